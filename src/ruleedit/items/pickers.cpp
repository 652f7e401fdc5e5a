// The item editor's two value pickers, built on the editors' number grid, and its typed numbers.
#include <string>

#include "data/arith.h"
#include "editor/pickers.h"
#include "platform/numfmt.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ruleedit/items/item_editor.h"
#include "ui/box.h"
#include "ui/text.h"

using plat::sj;

namespace {

// The label is toggled at row 8, column 20, with the longer text while the box is off.
void all_items_label(Game& g, const ItemEdit& e) {
    print_at(g, 8, 20,
             sj(e.all_items_flag == 0 ? "全アイテム一括設定　　（すべてのアイテムを同じ数値にします）"
                                      : "一括設定キャンセル"));
}

void signed_all_items_label(Game& g, const ItemEdit& e) {
    print_at(g, 7, 22,
             sj(e.all_items_flag == 0 ? "全アイテム一括設定　（すべてのアイテムを同じ数値にします）"
                                      : "　　　　　　一括設定キャンセル"));
}

// Button k sits in column k%17. Each further block of 17 moves up 36 pixels, so k = 5 is at x 196,
// y 166, and k = 17 is at x 16, y 130. Two-digit labels start 4 pixels further left.
void draw_negative_grid(Game& g, int n) {
    for (int k = 1; k <= n; ++k) {
        const int a = k % 17, b = k / 17;
        draw_button(g, {16 + 36 * a, 166 - 36 * b, 46 + 36 * a, 190 - 36 * b});
        g.scr.draw_text(16 + 36 * a + (k < 10 ? 8 : 4), 169 - 36 * b, std::string("-").append(std::to_string(k)), 13);
    }
}

}  // namespace

void ALL_ITEMS_VALUE_PICK(Game& g, ItemEdit& e) {
    // The box always starts off, so a previous pick's choice does not carry over.
    e.all_items_flag = 0;
    // The typed path is the editors' own: halves to even, range-checked before any conversion.
    if (g.WORK.mouse_button == 2) return SENTAK(g);
    // On entry pick_value and pick_max hold the bounds. The result then overwrites pick_value.
    const int lo = static_cast<int>(arith::round_away(g.EDIT_WORK.pick_value));
    const int hi = static_cast<int>(arith::round_away(g.EDIT_WORK.pick_max));
    g.EDIT_WORK.pick_value = static_cast<float>(all_items_grid(g, e, lo, hi, false));
}

int all_items_grid(Game& g, ItemEdit& e, int lo, int hi, bool clicks_only) {
    e.all_items_flag = 0;
    draw_number_grid(g, lo, hi);
    draw_button(g, {150, 139, 314, 167});
    all_items_label(g, e);
    for (;;) {
        const Choice c = clicks_only ? wait_click(g) : wait_key_or_click(g, {});
        // Keys are read and dropped, so only clicks choose.
        if (!c.click) continue;
        if (c.x > 149 && c.x < 315 && c.y > 138 && c.y < 168) {
            // The two labels differ in length, so 60 columns are blanked before redrawing.
            blanks(g, 8, 20, 60);
            e.all_items_flag = 1 - e.all_items_flag;
            all_items_label(g, e);
            continue;
        }
        const int v = grid_number_at(c.x, c.y);
        // Values below 0 are ignored even when lo is negative. A miss or an out-of-range number
        // waits for the next click.
        if (v >= lo && v <= hi && v >= 0) return v;
    }
}

int typed_percent_at_row_3(Game& g) {
    for (;;) {
        print_at(g, 3, 29, "Input  1 - 100");
        g.scr.locate(3, 62);
        bool overflow = false;
        const double v = plat::val(g.p.input_line(""), &overflow);
        // Halving to even means 1.5 gives 2, 100.5 gives 100 (accepted) and 0.5 gives 0 (asked
        // again).
        const double n = static_cast<double>(arith::round_even(v));
        if (!overflow && n >= 1 && n <= 100) return static_cast<int>(n);
    }
}

void SIGNED_VALUE_PICK(Game& g, ItemEdit& e, int n, int lo, int hi, bool all_items) {
    e.all_items_flag = 0;
    draw_negative_grid(g, n);
    draw_number_grid(g, lo, hi);
    g.scr.draw_text(340, 98, sj("(キーボード入力はできません)"), 13);
    if (all_items) {
        draw_button(g, {166, 121, 638, 148});
        signed_all_items_label(g, e);
    }
    for (;;) {
        const Choice c = wait_click(g);
        // The box's hit area has no right edge: any x above 165 between y 121 and 148 toggles it.
        if (all_items && c.x > 165 && c.y > 120 && c.y < 149) {
            blanks(g, 7, 22, 58);
            e.all_items_flag = 1 - e.all_items_flag;
            signed_all_items_label(g, e);
            continue;
        }
        const int a = grid_column_at(c.x);
        if (a < 0) continue;
        const int r = grid_row_at(c.y);
        int v = 0;
        // Clicks above y 196 are in the negative grid drawn by draw_negative_grid. Values outside
        // -n to -1 are ignored there, just as values outside lo-hi are below it.
        if (c.y < 196) {
            v = 17 * r - a + 17;
            if (v < -n || v > -1) continue;
        } else {
            v = 17 * r + a;
            if (v > hi || v < lo) continue;
        }
        g.EDIT_WORK.pick_value = static_cast<float>(v);
        return;
    }
}

std::optional<long long> ask_item_number(Game& g, int row, int col, const char* prompt, long long lo,
                                         long long hi, bool floor, int colour) {
    // The colour and position are set before input_line, so the prompt appears at (row, col) in
    // `colour`.
    g.scr.color(colour);
    g.scr.locate(row, col);
    bool overflow = false;
    const double v = plat::val(g.p.input_line(sj(prompt)), &overflow);
    // Checked as a real first: 1E+30 is out of range, never converted.
    const double n = floor ? arith::int_floor(v) : static_cast<double>(arith::round_even(v));
    // A value that plat::val flags as overflow is rejected whatever it converted to. With halving,
    // 2.5 gives 2 and 3.5 gives 4.
    if (overflow || n < static_cast<double>(lo) || n > static_cast<double>(hi)) return std::nullopt;
    return static_cast<long long>(n);
}
