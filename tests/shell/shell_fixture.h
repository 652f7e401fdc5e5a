#pragma once
// A game as start-up leaves it, for calling the shell's procedures one by one.
#include <gtest/gtest.h>

#include "shell/shell.h"
#include "support/headless_game.h"

using ShellGame = harness::StartedGame;
struct ShellTest : ::testing::Test, ShellGame {};

// Opens entry `entry` of the settings menu, plays `input` there and leaves the menu by "0"; the
// whole script is taken.
inline void through_settings(ShellGame& t, const char* entry, const plat::Script& input) {
    t.play(plat::Script().key(entry));
    t.play(input);
    t.play(plat::Script().key("0"));
    SETTINGS_MENU(t.g);
    EXPECT_TRUE(t.p.script_done());
}
