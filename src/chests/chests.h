#pragma once
// Treasure chests and traps. The chest's state lives among FIGHT's variables (ChestState in
// g.BATTLE.chest).
#include "data/battle_state.h"
#include "data/game.h"

void OPEN_CHEST(Game& g);  // after a victory: the chest, its trap, its items and gold
void WND(Game& g);         // the trap list of the camp
void WANA(Game& g);        // the trap effect texts beside the rules editor's trap page
