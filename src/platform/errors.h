#pragma once
// Control-flow types shared by the platform and the game.
#include <source_location>
#include <stdexcept>
#include <string>

namespace plat {

// Where a failing statement stands; the fatal screen shows its line.
struct Where {
    const char* file = "";
    int line = 0;
    static Where here(std::source_location l = std::source_location::current()) {
        return Where{l.file_name(), static_cast<int>(l.line())};
    }
};

// A numbered run-time error (9 subscript, 54 end of file, 63 not found, ...).
struct GameError {
    int number = 0;
    Where where{};
    // Set only when a file was refused because one of its values could not be stored: the name of
    // the table holding it ("" when the writer does not know it).
    const char* unstorable = nullptr;
};

[[noreturn]] inline void raise(int number, Where w = Where::here()) { throw GameError{number, w}; }

// Numbers for the two failures that have none of their own.
constexpr int kErrIllegalCall = 5;       // an argument outside what a call takes
constexpr int kErrOverflow = 6;          // conversion overflow
constexpr int kErrFileAlreadyOpen = 55;  // a second file opened while one is open

// The program ends with this exit code.
struct ProgramEnd {
    int code = 0;
};

// Headless only: the input script is used up while the program waits.
struct ScriptEnded {
    std::string why;
};

}  // namespace plat
