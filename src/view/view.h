#pragma once
// The dungeon view: view cells, the first-person wireframe, the two-dimensional map and the inset
// view. Inputs and results pass through the agreed cells of the game state.
#include "data/game.h"

// The view cells of WORK.view_cell's cell (0 the party's own) into VIEW_CELLS, for the party.
void CALC(Game& g);
// The same for the map editor's preview cells.
void CALC2(Game& g);
// The first-person wireframe view, ending with its status line.
void MAP3D(Game& g);
// The two-dimensional map of the current floor.
void XMAP(Game& g);
// The inset wireframe view beside the map.
void XMAP2(Game& g);
