#pragma once
// The dungeon's sections that other subsystems continue at.
#include "data/game.h"

Section DUNGEON_ENTRY(Game& g);
// A new expedition from the town: the party starts at the entrance.
Section NEW_EXPEDITION(Game& g);
// The camp menu, a local subroutine: returns when the walk resumes; its other ways out continue
// at a named section.
void CAMP(Game& g);
