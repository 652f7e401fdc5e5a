/*
 * Draws the first-person wireframe from fixed shape tables, either at full size or halved for the
 * inset window. draw_wireframe walks kDrawOrder, and for each view cell it first asks the
 * WireSource to compute that cell. Loop then decides from open edges, darkness and the sight
 * settings which outline, door mark or darkness fill the Pen draws. The Pen maps points through
 * halved_x and halved_y when halved, snapping polygon fills to whole points inside the shape and
 * off its outline; HalvedFills caches those per table shape. A failed depth gate ends the walk, so
 * deeper cells are never computed.
 */
#include "view/wireframe.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "data/characters.h"
#include "data/floors.h"
#include "view/view_internal.h"

namespace view {

namespace {

constexpr int kEdgeColour = 15;
constexpr int kDarkColour = 1;
constexpr int kEraseColour = 0;

// Full-size pixel to inset pixel: x 100 maps to 385 and y 100 to 137.5, before rounding.
double halved_x(int x) { return 335 + x / 2.0; }
double halved_y(int y) { return 87.5 + y / 2.0; }

// Inside or on the border of a convex polygon (every fill is convex).
bool inside_convex(const std::vector<std::pair<double, double>>& v, double px, double py) {
    // Tolerance, so points on an edge count as inside.
    constexpr double eps = 1e-9;
    bool any_pos = false, any_neg = false;
    for (std::size_t i = 0; i < v.size(); ++i) {
        auto [ax, ay] = v[i];
        auto [bx, by] = v[(i + 1) % v.size()];
        const double cross = (bx - ax) * (py - ay) - (by - ay) * (px - ax);
        if (cross > eps) any_pos = true;
        if (cross < -eps) any_neg = true;
    }
    // Inside when the cross products never take both signs, which holds for either winding.
    return !(any_pos && any_neg);
}

// Whether the line tracer, going from (x1, y1) to (x2, y2), sets pixel (px, py).
bool traced(int x1, int y1, int x2, int y2, int px, int py) {
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        if (x1 == px && y1 == py) return true;
        if (x1 == x2 && y1 == y2) return false;
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x1 += sx;
        if (e2 <= dx) err += dx, y1 += sy;
    }
}

}  // namespace

Pt Pen::halved_end(Pt p) {
    // Rounds down: x 3 maps to 336.5 and gives 336.
    return {static_cast<int>(std::floor(halved_x(p.x))), static_cast<int>(std::floor(halved_y(p.y)))};
}

std::pair<Pt, Pt> Pen::halved_box_fill(Pt lo, Pt hi) {
    // Rounds inward, so the fill stays within the halved box: lo y 0 maps to 87.5 and becomes 88,
    // and hi y 3 maps to 89 and stays 89.
    return {{static_cast<int>(std::ceil(halved_x(lo.x))), static_cast<int>(std::ceil(halved_y(lo.y)))},
            {static_cast<int>(std::floor(halved_x(hi.x))), static_cast<int>(std::floor(halved_y(hi.y)))}};
}

// Each vertex goes to the nearest whole point inside the halved shape that the halved outline does
// not cover; of two as near, the one farther from the shape's centre, so the fill keeps as much of
// the shape as it can.
std::vector<std::pair<int, int>> Pen::halved_polygon(const Fill& f, const Marks& outline) {
    // Uses the same halved_end rounding as draw_marks, so the test matches the ends the halved
    // outline is drawn from.
    auto on_outline = [&outline](int x, int y) {
        for (int i = 0; i < outline.n; ++i) {
            const Pt a = halved_end(outline.seg[i].a), b = halved_end(outline.seg[i].b);
            if (traced(a.x, a.y, b.x, b.y, x, y)) return true;
        }
        return false;
    };
    std::vector<std::pair<double, double>> v;
    double cx = 0, cy = 0;
    for (int i = 0; i < f.n; ++i) {
        v.emplace_back(halved_x(f.pt[i].x), halved_y(f.pt[i].y));
        cx += v.back().first / f.n;
        cy += v.back().second / f.n;
    }
    std::vector<std::pair<int, int>> out;
    for (auto [vx, vy] : v) {
        // Falls back to the rounded vertex when no point in the window qualifies.
        std::pair<int, int> best{static_cast<int>(std::lround(vx)), static_cast<int>(std::lround(vy))};
        double best_d = std::numeric_limits<double>::max(), best_c = 0;
        const int bx = static_cast<int>(std::floor(vx)), by = static_cast<int>(std::floor(vy));
        // Searches a 6-by-6 window from 2 below to 3 above the vertex's floored point.
        for (int dy = -2; dy <= 3; ++dy) {
            for (int dx = -2; dx <= 3; ++dx) {
                const int x = bx + dx, y = by + dy;
                if (!inside_convex(v, x, y) || on_outline(x, y)) continue;
                const double d = (x - vx) * (x - vx) + (y - vy) * (y - vy);
                const double c = (x - cx) * (x - cx) + (y - cy) * (y - cy);
                // The nearer point wins; on a tie within 1e-9, the one farther from the vertex
                // centroid wins.
                if (d < best_d - 1e-9 || (std::abs(d - best_d) <= 1e-9 && c > best_c)) {
                    best = {x, y};
                    best_d = d;
                    best_c = c;
                }
            }
        }
        out.push_back(best);
    }
    return out;
}

// Keyed by the shape's address, so only shapes taken from the three tables themselves are found
// later.
HalvedFills::HalvedFills() {
    auto keep = [this](const Shape& s) {
        if (s.fill.polygon) polygons_.emplace(&s, Pen::halved_polygon(s.fill, s.outline));
    };
    for (const PlainCell& c : kSideCells) keep(c.shape);
    for (const PlainCell& c : kFrontCells) keep(c.shape);
    for (const PartCell& c : kPartCells) {
        keep(c.full);
        keep(c.outer);
        keep(c.inner);
    }
}

// Gives nullptr for box fills and for shapes not held in the tables; Pen::fill then computes the
// polygon on the spot.
const std::vector<std::pair<int, int>>* HalvedFills::find(const Shape& s) const {
    auto it = polygons_.find(&s);
    return it == polygons_.end() ? nullptr : &it->second;
}

// The first `skip` segments are left out; when halving, each end is rounded down.
void Pen::draw_marks(const Marks& m, int colour, int skip, bool halve) const {
    for (int i = skip; i < m.n; ++i) {
        Pt a = m.seg[i].a, b = m.seg[i].b;
        if (halve) a = halved_end(a), b = halved_end(b);
        if (m.box)
            scr_.box(a.x, a.y, b.x, b.y, colour);
        else
            scr_.line(a.x, a.y, b.x, b.y, colour);
    }
}

void Pen::marks(const Marks& m, int colour, int skip) const { draw_marks(m, colour, skip, half_); }
void Pen::marks_as_given(const Marks& m, int colour) const { draw_marks(m, colour, 0, false); }

void Pen::fill(const Shape& s, int colour) const {
    const Fill& f = s.fill;
    // The full-size pen draws fills exactly as the tables give them.
    if (!half_) return fill_as_given(f, colour);
    if (f.polygon) {
        if (const auto* known = halved_ ? halved_->find(s) : nullptr)
            scr_.polygon(*known, colour, true);
        else
            scr_.polygon(halved_polygon(f, s.outline), colour, true);
    } else {
        auto [lo, hi] = halved_box_fill(f.pt[0], f.pt[1]);
        scr_.fill_box(lo.x, lo.y, hi.x, hi.y, colour);
    }
}

// Used for shapes already given in inset pixels, and by the full-size pen.
void Pen::fill_as_given(const Fill& f, int colour) const {
    if (f.polygon) {
        std::vector<std::pair<int, int>> pts;
        for (int i = 0; i < f.n; ++i) pts.emplace_back(f.pt[i].x, f.pt[i].y);
        scr_.polygon(pts, colour, true);
    } else {
        scr_.fill_box(f.pt[0].x, f.pt[0].y, f.pt[1].x, f.pt[1].y, colour);
    }
}

namespace {

// State for one draw. sight is a copy, so the depth-2 hook can change night vision without
// touching the caller's value.
struct Loop {
    Game& g;
    const Pen& pen;
    const WireSource& src;
    WireSight sight;

    bool open(int c) const { return g.VIEW_CELLS(c) == kOpen; }
    bool dark(int n) const { return src.dark(n); }
    int code(int c) const { return static_cast<int>(g.VIEW_CELLS(c)); }
    bool shows_door(int c) const {
        return code(c) == kDoor || (code(c) == kSecretDoor && sight.secret_doors);
    }
    // A route is clear when both of its edges are open and the cell past it is not dark.
    bool clear(const Route& r) const { return open(r.open_a) && open(r.open_b) && !dark(r.not_dark); }

    const Shape& shape_of(const PlainCell& pc) const {
        if (pen.half() && pc.cell == 1) return kInsetLeftFront;
        if (pen.half() && pc.cell == 2) return kInsetRightFront;
        return pc.shape;
    }

    void plain(const PlainCell& pc) {
        // The cell is computed before its guard, so its VIEW_CELLS entries are set even when
        // nothing is drawn for it.
        src.compute(pc.cell);
        // A guard_open of -1 skips the test.
        if (pc.guard_open >= 0 && !(open(pc.guard_open) && !dark(pc.guard_dark))) return;
        const Shape& s = shape_of(pc);
        // The inset's clipped neighbour fronts are given in its own pixels.
        const bool as_given = pen.half() && (pc.cell == 1 || pc.cell == 2);
        // An open edge has no outline; only darkness beyond it is filled.
        if (open(pc.cell)) {
            if (!dark(pc.dark_test)) return;
            if (as_given) return pen.fill_as_given(s.fill, kDarkColour);
            // The inset erases the centre front at depth 1 before darkening it.
            if (pen.half() && pc.cell == 5) pen.fill(s, kEraseColour);
            pen.fill(s, kDarkColour);
            return;
        }
        if (as_given) {
            pen.marks_as_given(s.outline, kEdgeColour);
            if (shows_door(pc.cell)) pen.marks_as_given(s.door, kEdgeColour);
            return;
        }
        // In the inset the near line of the own cell's side walls would lie on the window's frame.
        const int skip = pen.half() && (pc.cell == 3 || pc.cell == 4) ? 1 : 0;
        pen.marks(s.outline, kEdgeColour, skip);
        if (shows_door(pc.cell)) pen.marks(s.door, kEdgeColour);
    }

    void part(const PartCell& pc) {
        const bool centre = clear(pc.centre);
        const bool side = clear(pc.side);
        const bool guard = !dark(pc.skip) && (centre || side);
        const bool farthest = pc.cell == 16 || pc.cell == 17;
        // The farthest fronts are computed only when they are drawn.
        if (farthest && !guard) return;
        src.compute(pc.cell);
        if (!guard) return;
        if (open(pc.cell)) {
            if (!dark(pc.dark_test)) return;
            const bool all_open = open(pc.centre.open_a) && open(pc.centre.open_b) && open(pc.side.open_a) &&
                                  open(pc.side.open_b);
            const bool side_open = open(pc.side.open_a) && open(pc.side.open_b);
            // All four route edges open gives the full fill; only the side route's edges open
            // gives the outer part; otherwise the inner part.
            pen.fill(all_open ? pc.full : side_open ? pc.outer : pc.inner, kDarkColour);
            return;
        }
        // Both routes clear gives the full face; only the side route gives the outer part; only
        // the centre route gives the inner part.
        const Shape& s = centre && side ? pc.full : side ? pc.outer : pc.inner;
        pen.marks(s.outline, kEdgeColour);
        // The full face and the outer part mark only a plain door.
        const bool door = &s == &pc.inner ? shows_door(pc.cell) : code(pc.cell) == kDoor;
        if (door) pen.marks(s.door, kEdgeColour);
    }

    // Depth 2 needs night vision or a light range of 2 or more, then an open edge ahead with no
    // darkness beyond. Depth 3 needs night vision of 2 or a range of 3 or more, then cell 5 open
    // and cell 25 not dark.
    bool gate(int depth) {
        const double light = g.PARTY(field::party::light);
        const double timed = g.PARTY(field::party::light_timed);
        if (depth == 2) {
            if (sight.night_vision == 0 && light_range(light) < 2 && timed_light_range(timed) < 2)
                return false;
            return open(0) && !dark(20);
        }
        if (sight.night_vision < 2 && light_range(light) < 3 && timed_light_range(timed) < 3) return false;
        return open(5) && !dark(25);
    }
};

template <std::size_t N, class T>
const T* find_cell(const T (&table)[N], int c) {
    for (const T& t : table)
        if (t.cell == c) return &t;
    return nullptr;
}

}  // namespace

void draw_wireframe(Game& g, const Pen& pen, const WireSource& src, WireSight sight) {
    Loop loop{g, pen, src, sight};
    for (int c : kDrawOrder) {
        if (c == kGate2) {
            // Runs once, after depths 0 and 1 are drawn; its result replaces the night vision used
            // by both gates.
            if (src.before_depth2) loop.sight.night_vision = src.before_depth2();
            if (!loop.gate(2)) return;
        } else if (c == kGate3) {
            if (!loop.gate(3)) return;
        } else if (const PartCell* p = find_cell(kPartCells, c)) {
            loop.part(*p);
        } else if (const PlainCell* s = find_cell(kSideCells, c)) {
            loop.plain(*s);
        } else {
            loop.plain(*find_cell(kFrontCells, c));
        }
    }
}

}  // namespace view
