#pragma once
// A started game with an empty scenario slot "1" chosen, as the editor hands it to the generator.
#include <string>

#include "editor/editor_files.h"
#include "editor/editor_fixture.h"
#include "generator/generate.h"
#include "generator/generator.h"
#include "support/headless_game.h"

namespace gentest {

struct GenGame : harness::StartedGame {
    explicit GenGame(unsigned seed = 1) {
        g.FILE_STEMS(1) = "1";
        g.main_handler_armed = true;
        p.randomize(seed);
    }
    GenerationReport generate(int kind, int floors, int difficulty) {
        return generate_scenario(g, ef, kind, floors, difficulty);
    }
    // RPGMAKE with a script; how it ended.
    std::string make(int run_mode, const plat::Script& s) {
        g.WORK.run_mode = static_cast<float>(run_mode);
        play(s);
        return edtest::ended([&] { RPGMAKE(g, ef); });
    }
    EditorFiles ef;
};

// Text from column `col` on, as a row dump shows it.
inline std::string at(int col, const std::string& utf8) { return std::string(static_cast<std::size_t>(col), ' ') + utf8; }

}  // namespace gentest
