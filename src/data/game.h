#pragma once
// The game state: every shared table, and the platform it runs on.
#include "data/work.h"
#include "platform/platform.h"

// The main program's named sections: hand-over points between the shell, the town and the dungeon.
enum class Section {
    START,
    FIRST_SCREEN,
    END,
};

// "Continue at a named section" from inside any procedure; the main loop catches it.
struct ContinueAt {
    Section section;
};

struct Game {
    explicit Game(plat::Platform& platform) : p(platform), scr(platform.screen()) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    plat::Platform& p;
    plat::Screen& scr;

    Work WORK;
};
