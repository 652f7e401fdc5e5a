#pragma once
// The rules, monster and item editors the editor's top menu calls. Each draws its own screens,
// works on the tables in memory, writes no file and returns at its "0".
#include "data/game.h"

void SYSTM(Game& g);
void MONST(Game& g);
void ITEM(Game& g);
