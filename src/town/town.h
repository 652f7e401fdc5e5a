#pragma once
// The town's sections that other subsystems continue at, and the dispatch of its places.
#include "data/game.h"

Section TOWN_SCREEN(Game& g);
// The town's heading and menu; the party-loss sections continue here after clearing the window.
Section TOWN_MENU(Game& g);
// Runs one of the town's own points (the pub, shop, castle, temple and inn sections).
Section TOWN_PLACE(Game& g, Section s);
