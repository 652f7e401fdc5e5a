#pragma once
// Two pieces of the battle screen that the chest uses as well as the battle.
#include <functional>

#include "data/game.h"

// Lets the player point at a party member on the battle screen or go back. Leaves the answer in
// BATTLE.chosen_member and returns it: 0 back, else the party slot 1 to PARTY.size.
int PICK_BATTLE_MEMBER(Game& g);

// Runs one picture step of the battle or the chest. A picture that is missing or cannot be loaded
// (errors 60, 63, 72, 1003, and 75 for a file that is no bitmap) ends the step: the picture is
// released and false returned. Any other error goes on to the caller's handler.
bool picture_step(Game& g, const std::function<void()>& step);
