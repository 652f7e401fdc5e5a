#pragma once
// Runs the editor on the headless platform: as the main program enters it, or one section or
// subroutine at a time.
#include <string>

#include "data/game.h"
#include "editor/editor.h"
#include "platform/errors.h"
#include "program/program.h"
#include "support/headless_game.h"

namespace edtest {

// How a call into the editor ended: "returned", "end" (the program ended), "script" (the script was
// used up while it waited), "error N" (a numbered error left it).
template <class F>
std::string ended(F&& f) {
    try {
        f();
        return "returned";
    } catch (const plat::ProgramEnd&) {
        return "end";
    } catch (const plat::ScriptEnded&) {
        return "script";
    } catch (const plat::GameError& e) {
        return "error " + std::to_string(e.number);
    }
}

// A started game (default word lists, the click routine) whose tables hold a new scenario of stem
// "5", as the editor keeps it in memory.
struct EditorGame : harness::StartedGame {
    EditorGame();
    // The editor as ENTER_EDITOR calls it; `next` is where the main program goes afterwards.
    std::string enter(plat::Script s);
    Section next = Section::END;
};

}  // namespace edtest
