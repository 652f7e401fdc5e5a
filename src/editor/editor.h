#pragma once
// The scenario editor as the main menu calls it.
#include "data/game.h"

// Reads WORK.test_play, WORK.run_mode and FILE_STEMS(1); leaves its exit code in WORK.run_mode:
// 4 back to the main menu, 99 test play with the tables in memory, 1 play the scenario from its files.
void RPGEDIT(Game& g);
