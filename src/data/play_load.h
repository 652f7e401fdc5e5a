#pragma once
// Loading a scenario for play: the main program's sections and the procedures play calls.
#include "data/game.h"

// Title picture, system file, character file with its checks; falls into PREPARE_PLAY.
Section LOAD_SCENARIO(Game& g);
// Derived values, play settings, every floor file into the store of all floors.
Section PREPARE_PLAY(Game& g);
