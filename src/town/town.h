#pragma once
// The town's sections that other subsystems continue at.
#include "data/game.h"

Section TOWN_SCREEN(Game& g);
// The town's heading and menu; the party-loss sections continue here after clearing the window.
Section TOWN_MENU(Game& g);
