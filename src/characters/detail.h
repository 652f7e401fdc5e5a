#pragma once
// What the training grounds, the character menu and the sheet share inside this folder.
#include <string>
#include <string_view>

#include "data/game.h"
#include "ui/box.h"
#include "ui/choice.h"

namespace chars {

// ---- input ----
// a < v < b: the click tests of these screens are exclusive.
constexpr bool between(int v, int a, int b) { return a < v && v < b; }
// The rectangle of an exclusive click test as a Box (its first and last accepted pixels).
constexpr Box inside(int x1, int y1, int x2, int y2) { return {x1 + 1, y1 + 1, x2 - 1, y2 - 1}; }
// The row of a list of `rows` rows 18 pixels high, the first from y `top`, that a click at y
// names, or -1.
int row_band(int y, int top, int rows);
// The key of a roster row or class in lists: "1".."9", then "A", "B", ...
std::string row_key(int n);
// The 0-based row or class a list key names ("1".."9", then "A".."last" either case), or -1.
int keyed_index(const std::string& key, char last);

// ---- names ----
// A typed name cut to 12 bytes, whole characters only.
std::string cut_name(std::string_view typed);
// A name the character file reads back as written: no "," or ":", no leading double quote, no
// blank at either end.
bool storable_name(std::string_view name);
// The refusal of a name that would not survive the character file, in colour 3.
void name_refused(Game& g, int row);

// ---- the scenario's values, held where damaged files would index past a table ----
int party_limit(const Game& g);  // RULES.party_max, 0-8
int level_count(double rule);    // a spell level count, 0-9
int roster_row(double current);  // WORK.current_char as a row 0-19
// The status as stored, rounded; any value of the damaged kind is just another code.
long long status_of(const Game& g, int r);

// ---- items ----
// The name shown for a slot code: the own name when identified or names are all known, else the
// unidentified one (`unknown` tells which).
std::string shown_item_name(const Game& g, double code, bool* unknown = nullptr);
// The number of carried items and of the equipped ones among slots 1..item_slots.
struct ItemCount {
    int items = 0;
    int equipped = 0;
};
ItemCount count_items(const Game& g, int r);

// ---- classes ----
// A class test of the character in row r: in use, abilities in use at their minimums, sex and
// alignment not barred. `alignment` is the alignment to test (creation's chosen one).
bool meets_class(const Game& g, int r, int k, int alignment);

}  // namespace chars
