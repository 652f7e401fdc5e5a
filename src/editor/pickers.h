#pragma once
// The pickers every editor shares: a number within a range, and the numbered lists of all item
// and all monster names.
#include "data/game.h"

// A number from EDIT_WORK.pick_value (lowest) to EDIT_WORK.pick_max (highest), left in
// EDIT_WORK.pick_value. WORK.mouse_button 2: typed at text row WORK.mouse_y, column WORK.mouse_x,
// the range shown on the row below, halves rounded to even, asked again when outside; otherwise a
// grid of boxes placed by value (17 to a row) answered by a click. Draws over the screen and clears
// nothing. Error 5 for a range that has no answer (lowest above highest; for the grid, below 0 or
// above 101).
void SENTAK(Game& g);

// The screen cleared and all 120 item (IHYOJI) or monster (MHYOJI) names in six framed columns of
// 20 rows, each cut to 10 bytes; text rows 20 to 23 stay free for the caller's question.
void IHYOJI(Game& g);
void MHYOJI(Game& g);
// The entry 1-120 of those lists that a click at (x, y) names, 0 for none.
int list_entry_at(int x, int y);
