#pragma once
// A game as start-up leaves it, for calling the shell's procedures one by one.
#include <gtest/gtest.h>

#include "support/headless_game.h"

using ShellGame = harness::StartedGame;
struct ShellTest : ::testing::Test, ShellGame {};
