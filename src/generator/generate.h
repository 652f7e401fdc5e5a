#pragma once
// One generation after its two prompts: every table, the two scenario files and the floors.
#include <vector>

#include "data/game.h"
#include "editor/editor_files.h"

// What kind of scenario a generation makes (WORK.run_mode - 6).
namespace gen_kind {
constexpr int party = 1;  // a party of six
constexpr int hero = 2;   // a single hero
}  // namespace gen_kind

struct GenerationReport {
    std::vector<int> maze_attempts;  // per floor, 1 when the first walk was kept at once
};

// Builds the scenario of `kind` with `floors` floors (1-15) at difficulty 0-9 under the stem
// FILE_STEMS(1), from the identity draw to the closing text and pause. The tables are plain when it
// returns; EDIT_WORK.edit_arg holds the character file's key and WORK.play_ready is 0. File errors
// go through the editor's handler; when the generation is left by anything but its normal end, the
// files it wrote are removed again (the system file first) and the slot reads empty.
GenerationReport generate_scenario(Game& g, EditorFiles& ef, int kind, int floors, int difficulty);
