#pragma once
// Treasure chests and traps.
#include "data/game.h"

void OPEN_CHEST(Game& g);  // after a victory: the chest, its trap and its gold
void WND(Game& g);         // from the camp
void WANA(Game& g);        // the trap effect lists
