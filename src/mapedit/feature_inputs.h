#pragma once
// The questions the floor-feature dialogs share: the wait for a choice, the numbered box grids,
// the coordinates, the pick from a name list, the facing condition and a typed whole number.
#include <functional>
#include <string>
#include <vector>

#include "data/game.h"
#include "ui/box.h"
#include "ui/choice.h"

// The number a key names: "0"-"9" their value, a letter 10 onward ("A"/"a" 10 ... "Z"/"z" 35);
// -1 for any other key. A click names none.
int key_number(const Choice& c);

// Boxes box(0) .. box(count - 1) drawn as buttons; their options take the keys "1", "2", ...
std::vector<Option> digit_boxes(Game& g, int count, const std::function<Box(int i)>& box);

// ---- the grid of four columns (floors, coordinates, levels) ----
// Boxes for the numbers first .. first + count - 1, box i at column i MOD 4, row INT(i / 4); each
// number's key (a digit, or the letter of number - 10 + "A") just left of its box.
void draw_coordinate_grid(Game& g, int first, int count);
// The box index (0 .. count - 1) a click names, -1 for none (gaps and borders choose nothing).
int number_grid_at(int x, int y, int count);

// ---- the grid of three columns (the elevator's floors, the fountain's amounts) ----
Box three_box(int k);
// Box k (for number k + 1) with its number magnified 2 x 2 and, when `key` is not empty, that key
// just left of it.
void draw_three_box(Game& g, int k, const std::string& key);
// The box a click names among those `offered(k)` allows, -1 for none.
template <class Offered>
int three_box_at(int x, int y, int boxes, Offered offered) {
    for (int k = 0; k < boxes; ++k)
        if (offered(k) && three_box(k).contains(x, y)) return k;
    return -1;
}

// ---- the shared questions ----
// The arrival cell's north coordinate, 0-19, on a grid drawn afresh.
int ASK_NORTH(Game& g);
// Its east coordinate on the grid ASK_NORTH left.
int ASK_EAST(Game& g);
// A number 1-120 clicked in the name list on screen; 0 for the "無し" box when `offer_none` is 1.
int PICK_FROM_LIST(Game& g, int offer_none);
// The facing condition 1-15 (callers store it less 1).
int ASK_FACING(Game& g);

// A line typed at (row, col) after `prompt`, read as a whole number: halves to the even neighbour,
// 0 for no number. False for a value too large to hold or outside lo..hi (compared as reals first,
// so no conversion overflows).
bool typed_whole(Game& g, int row, int col, long long lo, long long hi, long long& out,
                 const std::string& prompt = "");
// The same check on a line already read.
bool whole_in_range(const std::string& line, long long lo, long long hi, long long& out);
