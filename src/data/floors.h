#pragma once
// What the values of a floor mean: cell codes and their parameters, edges, the wrap at the
// borders, and the packed parameters of question and priced-item cells.
#include "data/fields.h"

struct Game;

// Coordinate one cell on, across the border if need be: (c + 20) MOD 20 for c in -1..20.
int wrap20(int c);

struct CellPos {
    int x = 0;
    int y = 0;
    bool operator==(const CellPos&) const = default;
};
// The cell next to (x, y) in a facing direction (north y + 1, east x + 1, ...). Facing 0-3.
CellPos neighbour(int x, int y, int facing);

// A plane value: its code (value MOD 100) and its parameter Pk (INT(value / 100)).
int cell_code(double v);
long long cell_param(double v);
double with_code(double v, int code);          // keeps the parameter
double with_param(double v, long long param);  // keeps the code; 0 clears the parameter

// How an edge looks when crossed in a facing direction.
enum class EdgeWay { open, door, secret_door, wall };
EdgeWay edge_way(int code, int facing);
// Which stored edge a step from (x, y) in a facing direction crosses: the west edge (plane 1)
// of the cell to the east or of this cell, the south edge (plane 2) of the cell to the north
// or of this cell.
struct EdgeRef {
    int x = 0;
    int y = 0;
    int plane = 0;
    bool operator==(const EdgeRef&) const = default;
};
EdgeRef crossed_edge(int x, int y, int facing);

// Facing condition of message and picture cells (P1 0-14): whether the event shows while the
// party faces `facing`. A condition outside 0-14 lists no direction.
bool facing_allowed(int condition, int facing);

// Question cells: P0 = question text + 10 x right-answer x, P1 = answer text + 10 x right-answer y.
int question_text(long long param);   // param MOD 10
int question_coord(long long param);  // INT(param / 10)
long long question_param(int text, int coord);

// Priced item cells: price = P1 x 10,000 + P2 x 100 + P3.
struct PriceParams {
    long long p1 = 0;
    long long p2 = 0;
    long long p3 = 0;
    bool operator==(const PriceParams&) const = default;
};
PriceParams price_params(long long price);
long long price_from_params(const PriceParams& p);

// Monster and item numbers held in cell parameters.
int cell_monster(long long param);  // MONSTERS row 0-119; -1 otherwise
int cell_item(long long param);     // item 1-120; 0 for none or a number above 120

// ROOM_STATE: the cell counts as a room while its value MOD 100 is above 0.
bool is_room(double room_state);

// An alignment rule (floor entry, item) of codes 0-6 against alignment 1 good, 2 neutral,
// 3 evil: whether that alignment is barred.
bool alignment_barred(int code, int alignment);

// Places a feature without parameters on a cell of the current floor: plane 0 becomes the code
// and planes 1 to 3 keep only their codes.
void place_simple_feature(Game& g, int x, int y, int code);
