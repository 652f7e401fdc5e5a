#pragma once
// Runs the real main program on the headless platform in a fresh temporary folder.
#include <string>

#include "support/headless_game.h"

namespace harness {

// One run of the program: folder, platform and game state, fresh each time.
class Run : public HeadlessGame {
public:
    using HeadlessGame::HeadlessGame;

    // Runs the main program until it ends or the script is used up.
    void run();
    // The same, entering `first` after start-up instead of RESTART.
    void run(Section first);

    // How the run ended: "end" (the program ended), "script" (the script was used up while the
    // program waited for input), "error" (an unhandled numbered error).
    std::string ended_by;
    int exit_code = 0;
    int error_number = 0;
    std::string script_note;
};

}  // namespace harness
