#pragma once
// Text at a cell of the text layer.
#include <string_view>

#include "data/game.h"

// Text at (row, col) in the current text colour.
void print_at(Game& g, int row, int col, std::string_view sjis);
// Text at (row, col) in text colour `colour`, which stays the current colour.
void write_at(Game& g, int row, int col, int colour, std::string_view sjis);
// `n` blanks from (row, col).
void blanks(Game& g, int row, int col, int n);
// 79 blanks from column 0 on each row from `first` to `last`.
void blank_rows(Game& g, int first, int last);
