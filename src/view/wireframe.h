#pragma once
// The one drawing loop of the first-person view, at full size and in the inset window.
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "data/game.h"
#include "view/wire_shapes.h"

namespace view {

// The halved darkness polygons of the fixed shape tables, worked out once: halving one is costly
// and the inset fills the same shapes every frame. Only the tables' own shapes, which live as long
// as the program, are kept.
class HalvedFills {
public:
    HalvedFills();
    // The halved polygon of a table's shape; null for any other shape.
    const std::vector<std::pair<int, int>>* find(const Shape& s) const;

private:
    std::map<const Shape*, std::vector<std::pair<int, int>>> polygons_;
};

// Draws the shapes either as they stand or halved into the inset window, (x, y) going to
// (335 + x / 2, 87.5 + y / 2): line and box ends take the whole value below, fills go inwards so
// that no halved fill leaves its shape. Without `halved`, every halved polygon is worked out anew.
class Pen {
public:
    Pen(plat::Screen& screen, bool half, const HalvedFills* halved = nullptr)
        : scr_(screen), half_(half), halved_(halved) {}
    bool half() const { return half_; }
    // Outline or door mark; the first `skip` lines are left out.
    void marks(const Marks& m, int colour, int skip = 0) const;
    // A shape's darkness fill; its outline is what a halved fill must not cover.
    void fill(const Shape& s, int colour) const;
    // Shapes already in canvas pixels.
    void marks_as_given(const Marks& m, int colour) const;
    void fill_as_given(const Fill& f, int colour) const;

    // The halving itself, for the shapes above and for tests.
    static Pt halved_end(Pt p);
    static std::pair<Pt, Pt> halved_box_fill(Pt lo, Pt hi);
    static std::vector<std::pair<int, int>> halved_polygon(const Fill& f, const Marks& outline);

private:
    void draw_marks(const Marks& m, int colour, int skip, bool halve) const;
    plat::Screen& scr_;
    bool half_;
    const HalvedFills* halved_;
};

// What differs between the full view and the inset: where the view cells come from, what counts
// as dark, and where the effect upkeep runs.
struct WireSource {
    std::function<void(int cell)> compute;  // fills VIEW_CELLS for one view cell
    std::function<bool(int entry)> dark;    // the darkness test on a feature mark
    // Run between the last cell of depth 1 and the depth-2 gate, when set; returns the party's
    // night vision.
    std::function<float()> before_depth2;
};

struct WireSight {
    float night_vision = 0;
    bool secret_doors = false;
};

// The drawing loop over the view cells, with its gates.
void draw_wireframe(Game& g, const Pen& pen, const WireSource& src, WireSight sight);

}  // namespace view
