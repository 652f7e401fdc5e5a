#pragma once
// The pickers every editor shares: a number within a range, and the numbered lists of all item
// and all monster names.
#include "data/game.h"
#include "ui/choice.h"

// A number from EDIT_WORK.pick_value (lowest) to EDIT_WORK.pick_max (highest), left in
// EDIT_WORK.pick_value. WORK.mouse_button 2: typed at text row WORK.mouse_y, column WORK.mouse_x,
// the range shown on the row below, halves rounded to even, asked again when outside; otherwise a
// grid of boxes placed by value (17 to a row) answered by a click. Draws over the screen and clears
// nothing. Error 5 for a range that has no answer (lowest above highest; for the grid, below 0 or
// above 101).
void SENTAK(Game& g);
// SENTAK over lo..hi, typed at text row `row`, column `col` when `typed`, else on the grid; the
// answer as SENTAK leaves it.
float pick_in_range(Game& g, bool typed, int lo, int hi, int row, int col);

// The screen cleared and all 120 item (IHYOJI) or monster (MHYOJI) names in six framed columns of
// 20 rows, each cut to 10 bytes; text rows 20 to 23 stay free for the caller's question.
void IHYOJI(Game& g);
void MHYOJI(Game& g);
// The entry 1-120 of those lists that a click at (x, y) names, 0 for none.
int list_entry_at(int x, int y);
// The cell of entry n (1-120) in those lists, framed or not.
Box list_entry_cell(int n);

// ---- SENTAK's grid, for the pickers that build on it ----
// The boxes of values lo to hi (0-101), 17 to a row from (16, 202), each value in colour 13.
void draw_number_grid(Game& g, int lo, int hi);
// The grid row of a click at y: INT((y - 196) / 36), negative above the grid.
int grid_row_at(int y);
// The grid column (0-16) of a click at x, -1 on a border, in a gap or beside the grid.
int grid_column_at(int x);
// The value a click names on SENTAK's grid (rows at y 202-406), -1 for none.
int grid_number_at(int x, int y);

// A wait for a left click alone: keys typed meanwhile stay queued for the next screen.
Choice wait_click(Game& g);
