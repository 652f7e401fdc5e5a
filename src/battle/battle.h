#pragma once
// The battle procedure.
#include "data/game.h"

// One battle from WORK.encounter_kind and WORK.fixed_encounter; returns with the screen cleared and
// the battle music closed.
void FIGHT(Game& g);
