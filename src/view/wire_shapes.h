#pragma once
// The wireframe's fixed shapes: every outline, door mark and darkness fill of the 20 view cells
// in full-size canvas pixels, with the tests that decide whether each cell is drawn. Nothing is
// projected at run time.

namespace view {

struct Pt {
    int x;
    int y;
};
struct Seg {
    Pt a;
    Pt b;
};
// An outline or door mark: a box between two corners (seg[0]), or up to four lines, each drawn
// from its first point to its second.
struct Marks {
    bool box;
    int n;
    Seg seg[4];
};
// A darkness fill: a filled box between two corners (pt[0], pt[1]) or a filled polygon whose
// vertices are listed in drawing order.
struct Fill {
    bool polygon;
    int n;
    Pt pt[6];
};
struct Shape {
    Marks outline;
    Marks door;
    Fill fill;
};

// Side edges, centre fronts and the depth-0 neighbour fronts: drawn when the guard holds (open
// guard_open and not dark guard_dark; guard_open -1 always).
struct PlainCell {
    int cell;
    int guard_open;
    int guard_dark;
    int dark_test;
    Shape shape;
};

// Left and right fronts at depth 1-3, seen past the centre cell or past the nearer neighbour.
struct Route {
    int open_a;
    int open_b;
    int not_dark;
};
struct PartCell {
    int cell;
    int skip;
    Route centre;
    Route side;
    int dark_test;
    Shape full;
    Shape outer;
    Shape inner;
};

extern const PlainCell kSideCells[8];
extern const PlainCell kFrontCells[6];
extern const PartCell kPartCells[6];
// The depth-0 neighbour fronts in the inset window, where they end at its frame (inset pixels).
extern const Shape kInsetLeftFront;
extern const Shape kInsetRightFront;

// The drawing order; kGate2 and kGate3 mark where the depth-2 and depth-3 gates are tested.
constexpr int kGate2 = -2;
constexpr int kGate3 = -3;
constexpr int kDrawOrder[22] = {3,  4,  0,  1,  2,  8,      9,  5,  6,  7,  kGate2,
                                13, 14, 10, 11, 12, kGate3, 18, 19, 15, 16, 17};

}  // namespace view
