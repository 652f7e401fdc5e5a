#pragma once
// The monster actions that a monster's turn hands over to; each ends the turn.
#include "data/game.h"

namespace fight {

// Group `grp`, monster `k`; `slot` the target's party slot (1 to PARTY.size).
void monster_melee(Game& g, int grp, int k, int slot);
void monster_breath(Game& g, int grp, int k);
void monster_calls_help(Game& g, int grp, int k);
void monster_flees(Game& g, int grp, int k);
void monster_gaze(Game& g, int grp, int k, int slot);
void monster_wake_check(Game& g, int grp, int k);

}  // namespace fight
