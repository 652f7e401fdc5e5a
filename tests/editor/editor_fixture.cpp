/*
 * Sets up the fixture's scenario tables and runs the editor's entry against a scripted input,
 * reporting how it ended.
 */
#include "editor/editor_fixture.h"

#include "data/tables.h"

namespace edtest {

EditorGame::EditorGame() {
    set_default_scenario(g);
    g.SCENARIO_ID(0) = 4321;
    g.FILE_STEMS(1) = "5";
    g.main_handler_armed = true;
}

std::string EditorGame::enter(plat::Script s) {
    play(s);
    // If the editor throws, `next` keeps its earlier value, because the assignment only runs when
    // ENTER_EDITOR returns.
    return ended([&] { next = ENTER_EDITOR(g); });
}

}  // namespace edtest
