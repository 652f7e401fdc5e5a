#include "data/characters.h"
#include "editor/editor.h"
#include "generator/generator.h"
#include "mapedit/map_editor.h"
#include "program/program.h"
#include "ruleedit/ruleedit.h"

namespace {

// The editor's sections that the map editor owns.
const EditorCalls kEditorCalls{run_map_editor_section, SYSTM, MONST, ITEM, RPGMAKE};

}  // namespace

Section ENTER_EDITOR(Game& g) {
    Work& w = g.WORK;
    if (w.test_play > 1) w.test_play = 1;
    RPGEDIT(g, kEditorCalls);
    // The editor kept a handler of its own while it ran.
    g.main_handler_armed = true;
    if (w.test_play == 1) w.test_play = 2;
    if (w.run_mode == 4) return Section::MAIN_MENU;
    if (w.run_mode == 99) {
        if (w.play_ready == 0) return Section::PREPARE_PLAY;
        if (party_in_dungeon(g)) return Section::DUNGEON_ENTRY;
        return Section::TOWN_SCREEN;
    }
    // A generated scenario: its music is looked for under its own stem too.
    g.FILE_STEMS(2) = g.FILE_STEMS(1);
    return Section::LOAD_SCENARIO;
}
