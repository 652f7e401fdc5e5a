#pragma once
// The town's sections that other subsystems continue at.
#include "data/game.h"

Section TOWN_SCREEN(Game& g);
// A loaded scenario failed a check: the message, a wait, then RESTART.
Section DATA_ERROR(Game& g);
