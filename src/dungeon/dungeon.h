#pragma once
// The dungeon's sections that other subsystems continue at.
#include "data/game.h"

Section DUNGEON_ENTRY(Game& g);
