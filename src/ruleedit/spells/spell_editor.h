#pragma once
// The spell editor, opened by the rules editor for the school in WORK.spell_school.
#include "data/game.h"

// Edits the spells of WORK.spell_school in memory; writes no file; returns at its "0".
void SPLED(Game& g);
