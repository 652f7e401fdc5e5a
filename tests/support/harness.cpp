/*
 * Runs the main program from a chosen section and records whether it ended by itself, ran out of
 * script, or raised a numbered game error.
 */
#include "support/harness.h"

#include "program/program.h"

namespace harness {

void Run::run() { run(Section::RESTART); }

void Run::run(Section first) {
    try {
        exit_code = run_main_program(g, first);
        ended_by = "end";
    } catch (const plat::ScriptEnded& e) {
        ended_by = "script";
        script_note = e.why;
    } catch (const plat::GameError& e) {
        ended_by = "error";
        error_number = e.number;
    }
}

}  // namespace harness
