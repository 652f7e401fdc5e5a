// The view cells: which stored edge and which cell each of the 20 cells in front of a viewpoint
// reads, and what the edge looks like from the viewer's side.
#include "data/arith.h"
#include "data/characters.h"
#include "data/floors.h"
#include "data/packing.h"
#include "view/view.h"
#include "view/view_internal.h"

namespace {

struct Offset {
    int x;
    int y;
};

// Per facing: the step from one depth to the next, and per column the offset from the centre cell
// at that depth to the cell that stores the edge (an edge lives with the cell east of it as its west
// edge, or with the cell north of it as its south edge) and to the cell beyond the edge.
struct FacingRow {
    Offset step;
    Offset edge[5];
    Offset beyond[5];
};
constexpr FacingRow kFacings[4] = {
    {{0, 1}, {{0, 1}, {-1, 1}, {1, 1}, {0, 0}, {1, 0}}, {{0, 1}, {-1, 1}, {1, 1}, {-1, 0}, {1, 0}}},
    {{1, 0}, {{1, 0}, {1, 1}, {1, -1}, {0, 1}, {0, 0}}, {{1, 0}, {1, 1}, {1, -1}, {0, 1}, {0, -1}}},
    {{0, -1}, {{0, 0}, {1, 0}, {-1, 0}, {1, 0}, {0, 0}}, {{0, -1}, {1, -1}, {-1, -1}, {1, 0}, {-1, 0}}},
    {{-1, 0}, {{0, 0}, {0, -1}, {0, 1}, {0, 0}, {0, 1}}, {{-1, 0}, {-1, -1}, {-1, 1}, {0, -1}, {0, 1}}},
};

// View codes by how the edge looks when crossed in the looking direction.
int view_code_of(EdgeWay way) {
    switch (way) {
        case EdgeWay::door:
            return view::kDoor;
        case EdgeWay::secret_door:
            return view::kSecretDoor;
        case EdgeWay::open:
            return view::kOpen;
        case EdgeWay::wall:
            break;
    }
    return view::kWall;
}

struct Viewed {
    int x;
    int y;
    int facing;
};

// Entry c of VIEW_CELLS (the view code) for a viewpoint; returns the map cell beyond the edge.
CellPos classify(Game& g, int c, const Viewed& v) {
    const FacingRow& row = kFacings[v.facing >= 0 && v.facing <= 3 ? v.facing : 0];
    const int d = c / 5;
    const int k = c % 5;
    const int cx = v.x + row.step.x * d;
    const int cy = v.y + row.step.y * d;
    // North and south look across south edges at the front and west edges at the sides; east and
    // west the reverse.
    const bool north_south = row.step.x == 0;
    const bool front = k < 3;
    const int plane = front == north_south ? field::planes::south_edge : field::planes::west_edge;
    const int ex = wrap20(cx + row.edge[k].x);
    const int ey = wrap20(cy + row.edge[k].y);
    const int code = cell_code(g.FLOOR_MAP(ex, ey, plane));
    const int f = v.facing >= 0 && v.facing <= 3 ? v.facing : 0;
    const int looking = k == 3 ? (f + 3) % 4 : k == 4 ? (f + 1) % 4 : f;
    g.VIEW_CELLS(c) = static_cast<float>(view_code_of(edge_way(code, looking)));
    return {wrap20(cx + row.beyond[k].x), wrap20(cy + row.beyond[k].y)};
}

// A view cell number 0-19 from its cell, or -1 for one outside.
int view_cell_number(double v) {
    const long long c = arith::round_away(v);
    return c >= 0 && c < 20 ? static_cast<int>(c) : -1;
}

}  // namespace

namespace view {

int wrap_coord(long long v) { return static_cast<int>((v % 20 + 20) % 20); }
int party_cell_x(const Game& g) { return wrap_coord(packing::above(g.PARTY(field::party::position), 2)); }
int party_cell_y(const Game& g) { return wrap_coord(packing::low(g.PARTY(field::party::position), 2)); }

}  // namespace view

void CALC(Game& g) {
    const int c = view_cell_number(g.WORK.view_cell);
    if (c < 0) return;
    const Viewed v{view::party_cell_x(g), view::party_cell_y(g),
                   static_cast<int>(packing::low(g.PARTY(field::party::floor_facing), 2))};
    const CellPos beyond = classify(g, c, v);
    int mark = cell_code(g.FLOOR_MAP(beyond.x, beyond.y, field::planes::feature));
    if (mark == field::features::darkness && g.WORK.map_mode != 99) {
        const double light = g.PARTY(field::party::light);
        const double timed = g.PARTY(field::party::light_timed);
        const bool lit = (light_sees_dark(light) && c <= 5 * light_range(light) - 1) ||
                         (timed_light_sees_dark(timed) && c <= 5 * timed_light_range(timed) - 1);
        if (lit) mark = view::kLitDarkness;
    }
    g.VIEW_CELLS(20 + c) = static_cast<float>(mark);
}

void CALC2(Game& g) {
    const int c = view_cell_number(g.EDIT_WORK.preview_cell);
    if (c < 0) return;
    // A facing outside 0-3 takes the north row.
    const long long row = arith::round_away(g.EDIT_WORK.preview_facing + 1.0);
    const Viewed v{view::wrap_coord(arith::round_away(g.EDIT_WORK.preview_x)),
                   view::wrap_coord(arith::round_away(g.EDIT_WORK.preview_y)),
                   row >= 1 && row <= 4 ? static_cast<int>(row - 1) : 0};
    classify(g, c, v);
}
