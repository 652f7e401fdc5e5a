/*
 * Shared number pickers and name lists. SENTAK takes its range from EDIT_WORK and its mode from
 * WORK.mouse_button, then either waits for a click on the grid that draw_number_grid draws and
 * grid_number_at decodes, or reads a typed line at the position held in WORK.mouse_y and mouse_x;
 * pick_in_range fills those cells before calling it. IHYOJI and MHYOJI draw one six-frame layout
 * through draw_name_list, and list_entry_at and list_entry_cell map clicks and entry numbers back
 * onto it.
 */
#include "editor/pickers.h"

#include <string>

#include "data/arith.h"
#include "platform/numfmt.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/box.h"
#include "ui/choice.h"

namespace {

// ---- the number grid ----

constexpr int kGridColumns = 17;

// Value n sits in column n mod 17, row n / 17: n = 20 gives column 3, row 1, the box (124,
// 238)-(154, 262).
Box number_box(int n) {
    const int c = n % kGridColumns, r = n / kGridColumns;
    return {16 + 36 * c, 202 + 36 * r, 46 + 36 * c, 226 + 36 * r};
}

// Keys are ignored, and grid_number_at knows nothing of the range, so a click on a box outside
// lo..hi just waits again.
int pick_from_grid(Game& g, int lo, int hi) {
    draw_number_grid(g, lo, hi);
    for (;;) {
        const Choice c = wait_key_or_click(g, {});
        if (!c.click) continue;
        const int n = grid_number_at(c.x, c.y);
        if (n >= lo && n <= hi) return n;
    }
}

// ---- typed entry ----

long long pick_typed(Game& g, int lo, int hi) {
    const int row = static_cast<int>(arith::round_away(g.WORK.mouse_y));
    const int col = static_cast<int>(arith::round_away(g.WORK.mouse_x));
    for (;;) {
        g.scr.locate(row + 1, 29);
        g.scr.print("Input");
        g.scr.print_number(lo);
        g.scr.print("-");
        g.scr.print_number(hi);
        g.scr.locate(row, col);
        bool overflow = false;
        const double v = plat::val(g.p.input_line(""), &overflow);
        if (overflow) continue;
        // A fraction would spill into the digits beside the value the caller packs it into.
        const long long n = arith::round_even(v);
        if (n >= lo && n <= hi) return n;
    }
}

// ---- the name lists ----

// Column g of the lists: its frame's left and right pixel.
int frame_left(int g) { return g < 4 ? 18 + 104 * g : 442 + 112 * (g - 4); }
int frame_right(int g) { return frame_left(g) + 84; }

void draw_name_list(Game& g, const std::function<const std::string&(int n)>& name) {
    plat::Screen& s = g.scr;
    s.cls();
    for (int col = 0; col < 6; ++col) {
        const int xl = frame_left(col), xr = frame_right(col);
        s.box(xl, 0, xr, 359, 15);
        s.fill_box(xl + 1, 1, xr - 1, 358, 1);
        for (int j = 0; j <= 18; ++j) s.box(xl, 17 + 18 * j, xr, 18 + 18 * j, 15);
    }
    s.color(7);
    // Entry n lands in frame (n - 1) / 20, row (n - 1) mod 20; frames 4 and 5 hold three-digit
    // numbers and so take a wider text column.
    for (int n = 1; n <= 120; ++n) {
        const int r = (n - 1) % 20, col = (n - 1) / 20;
        if (n <= 80) {
            s.locate(r, 13 * col);
            s.print_using("##", {static_cast<double>(n)});
        } else {
            s.locate(r, 52 + 14 * (col - 4));
            s.print_using("###", {static_cast<double>(n)});
        }
        s.draw_text(frame_left(col) + 3, 18 * r, plat::cut_whole(name(n), 10), 13);
    }
}

}  // namespace

float pick_in_range(Game& g, bool typed, int lo, int hi, int row, int col) {
    g.WORK.mouse_button = typed ? 2 : 0;
    if (typed) {
        g.WORK.mouse_x = static_cast<float>(col);
        g.WORK.mouse_y = static_cast<float>(row);
    }
    g.EDIT_WORK.pick_value = static_cast<float>(lo);
    g.EDIT_WORK.pick_max = static_cast<float>(hi);
    SENTAK(g);
    return g.EDIT_WORK.pick_value;
}

void SENTAK(Game& g) {
    EditWork& e = g.EDIT_WORK;
    // The float cells are rounded away from zero, so a range of 2.5 to 5 becomes 3 to 5.
    const long long lo = arith::round_away(e.pick_value), hi = arith::round_away(e.pick_max);
    const bool typed = g.WORK.mouse_button == 2;
    // A range without an answer would wait for ever.
    if (lo > hi || (!typed && (lo < 0 || hi > 101)) || lo < -99999999 || hi > 99999999)
        plat::raise(plat::kErrIllegalCall);
    const int l = static_cast<int>(lo), h = static_cast<int>(hi);
    e.pick_value = static_cast<float>(typed ? pick_typed(g, l, h) : pick_from_grid(g, l, h));
}

void draw_number_grid(Game& g, int lo, int hi) {
    for (int n = lo; n <= hi; ++n) {
        const Box b = number_box(n);
        draw_button(g, b);
        // One-digit labels move 4 pixels right and 100 moves 4 left, to sit nearer the middle of
        // the 30-pixel box.
        const int shift = n < 10 ? 4 : n == 100 ? -4 : 0;
        g.scr.draw_text(b.x1 + shift, b.y1 + 3, plat::text_form(n), 13);
    }
}

// y 202 gives 0 and y 240 gives 1; the bands start 6 pixels above the first box, so a click in the
// gap between two rows names one of them.
int grid_row_at(int y) { return static_cast<int>(arith::int_floor((y - 196) / 36.0)); }

int grid_column_at(int x) {
    if (x < 16 || x > 622) return -1;
    for (int c = 0; c < kGridColumns; ++c)
        if (36 * c + 16 < x && x < 36 * c + 46) return c;
    return -1;
}

// Rows are 36-pixel bands from y 196; columns take neither border line nor the gap beside them.
int grid_number_at(int x, int y) {
    if (y < 202 || y > 406) return -1;
    const int c = grid_column_at(x);
    return c < 0 ? -1 : kGridColumns * grid_row_at(y) + c;
}

Choice wait_click(Game& g) {
    g.WORK.mouse_button = 0;
    // mouse_button is zeroed first so an earlier click cannot end the wait at once; only a change
    // to it made while idling ends the loop.
    g.p.arm_click_trap(true);
    while (g.WORK.mouse_button == 0) g.p.wait_idle(-1);
    return {true, "", static_cast<int>(g.WORK.mouse_x), static_cast<int>(g.WORK.mouse_y)};
}

void IHYOJI(Game& g) {
    draw_name_list(g, [&](int n) -> const std::string& { return g.ITEM_NAMES(n, 0); });
}

void MHYOJI(Game& g) {
    // Monster names are indexed from 0, so entry n shows monster n - 1; item names use n as it is.
    draw_name_list(g, [&](int n) -> const std::string& { return g.MONSTER_NAMES(n - 1, 0); });
}

Box list_entry_cell(int n) {
    const int col = (n - 1) / 20, row = (n - 1) % 20;
    return {frame_left(col), 18 * row, frame_right(col), 18 * row + 17};
}

int list_entry_at(int x, int y) {
    if (y < 0 || y > 359) return 0;
    // Each 18-pixel row is one entry: x 130, y 40 gives frame 1, row 2, entry 23; a click between
    // frames gives 0.
    const int q = y / 18;
    for (int col = 0; col < 6; ++col)
        if (x >= frame_left(col) && x <= frame_right(col)) return 20 * col + q + 1;
    return 0;
}
