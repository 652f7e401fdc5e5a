#pragma once
// What the values of a floor mean: cell codes and their parameters, edges, the wrap at the
// borders, and the packed parameters of question and priced-item cells.
#include "data/packing.h"

// Field and cell indexes by name. Where one stored value packs several settings, each setting's
// name gives the same index and the accessors below read the digits; a name that covers a run of
// fields gives the first field of the run.
namespace field {

namespace floor_rules {
constexpr int no_magic = 0;
constexpr int location_magic = 1;
constexpr int no_teleport = 2;
constexpr int alignments = 3;
}  // namespace floor_rules

namespace floor_rules_all {
constexpr int file_missing = 4;
}  // namespace floor_rules_all

namespace floor_ids {
constexpr int file_key = 0;
constexpr int identity_check = 1;
constexpr int floor_number_check = 2;
}  // namespace floor_ids

namespace planes {
constexpr int feature = 0;
constexpr int west_edge = 1;
constexpr int south_edge = 2;
constexpr int room = 3;
}  // namespace planes

// Edge codes of planes 1 and 2.
namespace edges {
constexpr int none = 0;
constexpr int wall = 1;
constexpr int door = 2;
constexpr int secret_door = 3;
constexpr int one_way_door = 4;         // 4-7: eastward, westward, northward, southward
constexpr int one_way_transparent = 8;  // 8-11
constexpr int one_way_secret = 12;      // 12-15
constexpr int transparent = 16;
}  // namespace edges

// Room codes of plane 3.
namespace rooms {
constexpr int corridor = 0;
constexpr int room = 1;
constexpr int cleared = 2;
}  // namespace rooms

// Floor feature codes of plane 0.
namespace features {
constexpr int plain = 0;
constexpr int rock = 1;
constexpr int elevator = 2;
constexpr int pit = 3;
constexpr int spinner = 4;
constexpr int anti_magic = 5;
constexpr int darkness = 6;
constexpr int up_stairs = 7;
constexpr int down_stairs = 8;
constexpr int warp = 9;
constexpr int monster_on_entry = 10;
constexpr int item_free = 11;
constexpr int warp_lacking_item = 12;
constexpr int altar = 13;
constexpr int fountain = 14;
constexpr int monster_on_search = 15;
constexpr int warp_carrying_item = 16;
constexpr int swamp = 17;
constexpr int chute = 18;
constexpr int message = 19;
constexpr int monster_returning = 20;
constexpr int random_monster = 21;
constexpr int picture = 22;
constexpr int monster_once = 23;
constexpr int item_priced = 24;
constexpr int question = 25;
constexpr int cave_in = 26;
constexpr int poison_pool = 27;
constexpr int poison_fog = 28;
constexpr int monster_lacking_item = 29;
constexpr int monster_carrying_item = 30;
constexpr int file_message = 31;
constexpr int warp_for_fee = 32;
constexpr int item_priced_named = 33;
constexpr int item_priced_unnamed = 34;
constexpr int warp_for_party = 35;
constexpr int alarm = 36;
constexpr int warp_highest_level = 37;
constexpr int warp_lowest_level = 38;
}  // namespace features

}  // namespace field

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
// party faces `facing`. A condition outside 0-14 shows to every facing.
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
