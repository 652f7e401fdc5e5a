/*
 * Reads and builds the values of a floor: the wrap at the 20 x 20 borders, the split of plane
 * values into code and parameter, passage through edges by facing, and the packed question, price,
 * monster and item parameters. Each function works only on its arguments except
 * place_simple_feature, which writes the current floor.
 */
#include "data/floors.h"

#include "data/arith.h"
#include "data/characters.h"
#include "data/game.h"
#include "data/packing.h"

namespace {

void need_facing(int facing) {
    // Facing must be 0-3 because it indexes four-entry tables below; any other value raises error
    // 9.
    if (facing < 0 || facing > 3) plat::raise(9);
}

}  // namespace

// Adding 20 first keeps -1 in range: -1 gives 19 and 20 gives 0.
int wrap20(int c) { return static_cast<int>(arith::mod(c + 20, 20)); }

CellPos neighbour(int x, int y, int facing) {
    need_facing(facing);
    static constexpr int dx[] = {0, 1, 0, -1};
    static constexpr int dy[] = {1, 0, -1, 0};
    // Facing north from (0, 19) gives (0, 0).
    return {wrap20(x + dx[facing]), wrap20(y + dy[facing])};
}

int cell_code(double v) { return static_cast<int>(packing::low(v, 2)); }
long long cell_param(double v) { return packing::above(v, 2); }
double with_code(double v, int code) { return packing::with_low(v, 2, code); }
double with_param(double v, long long param) { return packing::with_above(v, 2, param); }

EdgeWay edge_way(int code, int facing) {
    need_facing(facing);
    switch (code) {
        case field::edges::none:
        case field::edges::transparent:
            return EdgeWay::open;
        case field::edges::door:
            return EdgeWay::door;
        case field::edges::secret_door:
            return EdgeWay::secret_door;
        default:
            break;
    }
    // Wall (1), negative codes and codes above 15 are walls from every side.
    if (code < field::edges::one_way_door || code > 15) return EdgeWay::wall;
    // One-way codes come in fours: eastward, westward, northward, southward.
    static constexpr int order_of_facing[] = {2, 0, 3, 1};  // north, east, south, west
    // kind picks door, open or secret door, and direction picks the one facing that passes. Code 9
    // gives kind 1 and direction 1 (westward), so facing west (3) sees it open and any other
    // facing sees a wall.
    int kind = (code - field::edges::one_way_door) / 4;
    int direction = (code - field::edges::one_way_door) % 4;
    if (direction != order_of_facing[facing]) return EdgeWay::wall;
    static constexpr EdgeWay way[] = {EdgeWay::door, EdgeWay::open, EdgeWay::secret_door};
    return way[kind];
}

EdgeRef crossed_edge(int x, int y, int facing) {
    need_facing(facing);
    // Both edges of a cell are stored on it, so moving north or east uses the next cell's edge,
    // wrapped.
    switch (facing) {
        case field::compass::north:
            return {x, wrap20(y + 1), field::planes::south_edge};
        case field::compass::east:
            return {wrap20(x + 1), y, field::planes::west_edge};
        case field::compass::south:
            return {x, y, field::planes::south_edge};
        default:
            return {x, y, field::planes::west_edge};
    }
}

bool facing_allowed(int condition, int facing) {
    need_facing(facing);
    // Bit f for facing f: north 1, east 2, south 4, west 8.
    static constexpr int allowed[] = {15, 1, 2, 4, 8, 3, 6, 12, 9, 5, 10, 7, 14, 13, 11};
    // Conditions 1-4 allow one facing, 5-10 two, 11-14 three and 0 all four; condition 6 is 6,
    // that is east and south. A bad facing raises error 9 even when the condition is out of range.
    if (condition < 0 || condition > 14) return true;
    return (allowed[condition] >> facing) & 1;
}

int question_text(long long param) { return static_cast<int>(arith::mod(static_cast<double>(param), 10)); }
int question_coord(long long param) {
    return static_cast<int>(packing::above(static_cast<double>(param), 1));
}
// Text 3 and coord 7 give 73.
long long question_param(int text, int coord) { return text + 10LL * coord; }

PriceParams price_params(long long price) {
    double p = static_cast<double>(price);
    return {packing::above(p, 4), packing::group(p, 2, 2), packing::low(p, 2)};
}
// {1, 23, 45} gives 10000 + 2300 + 45 = 12345.
long long price_from_params(const PriceParams& p) {
    // Parameters of a damaged cell may be as large as any whole number: the price is held, not wrapped.
    return arith::round_away(static_cast<double>(p.p1) * 10000 + static_cast<double>(p.p2) * 100 +
                             static_cast<double>(p.p3));
}

int cell_monster(long long param) { return param >= 0 && param <= 119 ? static_cast<int>(param) : -1; }
// Item 0 is none, so the range starts at 1, unlike the monster range.
int cell_item(long long param) { return param >= 1 && param <= 120 ? static_cast<int>(param) : 0; }

bool is_room(double room_state) { return packing::low(room_state, 2) > 0; }

bool alignment_barred(int code, int alignment) {
    // Code 0 bars no alignment, and an alignment outside 1-3 is never barred.
    switch (alignment) {
        case 1:
            return code == 2 || code == 3 || code == 5;
        case 2:
            return code == 1 || code == 3 || code == 6;
        case 3:
            return code == 1 || code == 2 || code == 4;
        default:
            return false;
    }
}

void place_simple_feature(Game& g, int x, int y, int code) {
    g.FLOOR_MAP(x, y, field::planes::feature) = static_cast<float>(code);
    // Planes 1-3 keep their codes with parameter 0; plane 0 was set whole, which drops its
    // parameter.
    for (int k = field::planes::west_edge; k <= field::planes::room; ++k) {
        float& v = g.FLOOR_MAP(x, y, k);
        v = static_cast<float>(with_param(v, 0));
    }
}
