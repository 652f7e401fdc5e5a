#pragma once
// The chest's sections shared by its units. Not for other subsystems.
#include "data/game.h"

// The effect of trap t (0-14) sprung by the member in party slot v, on battle floor f.
void TRAP_EFFECT(Game& g, int t, int v, int f);

// The chest's last sections: the items of the victory, its gold, and the end.
enum class ChestNext { items, gold, end };
ChestNext CHEST_ITEMS(Game& g);
ChestNext CHEST_GOLD(Game& g);
void CHEST_END(Game& g);
