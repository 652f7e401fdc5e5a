#pragma once
// The main program's error handler and the fatal-error screen.
#include <initializer_list>

#include "data/game.h"

// The fixed places where the main program goes on after an error it expected.
enum class Resume {
    SYSTEM_FILE_CLOSE,  // the system file's optional tail ended early
    SYSTEM_FILE_OPEN,   // the title picture could not be loaded
    MESSAGE_NOT_FOUND,  // the dungeon's message file is missing
    MESSAGE_WAIT,       // the dungeon's message file is shorter than it may be
    PICTURE_END,        // the dungeon's event picture could not be loaded
    NEXT_FLOOR,         // a floor file is missing while play is prepared
};

// Closes all files and decides by the error number and the markers. Returns where to go on when the
// error was expected; otherwise shows the no-scenario notice and continues at RESTART (error 63), or
// ends on the fatal-error screen (every other error). Never returns into the failing statement.
Resume MAIN_ERROR_HANDLER(Game& g, const plat::GameError& e);

// For a guarded statement: runs the handler and requires that it names one of the places the caller
// stands at; any other outcome ends on the fatal-error screen.
Resume on_main_error(Game& g, const plat::GameError& e, std::initializer_list<Resume> here);

// Closes the music and states the error's number and line until the window is closed.
[[noreturn]] void FATAL_ERROR_SCREEN(Game& g, const plat::GameError& e);
