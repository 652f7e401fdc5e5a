/*
 * Reads the small numeric answers the floor-feature dialogs ask for. Keys become numbers through
 * key_number. Clicks become numbers through the box geometry of a four-column grid or a
 * three-column grid. The four-column grid uses grid_box both to draw and to hit-test, so the two
 * always agree. ASK_NORTH clears the right-hand panel and draws the 20-box coordinate grid, and
 * ASK_EAST relies on that grid still being on screen, so it must come after ASK_NORTH. The pickers
 * loop on wait_choice until they get an acceptable answer, and typed_whole reads a line and
 * range-checks it through whole_in_range.
 */
#include "mapedit/feature_inputs.h"

#include <cmath>

#include "data/arith.h"
#include "editor/pickers.h"
#include "platform/numfmt.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/text.h"

using plat::sj;

namespace {

// Labels for facing conditions 1-15, indexed by condition less 1; each label begins with the key
// that selects it through key_number, so A-F give 10-15.
const char* const kFacings[15] = {"1  全方向",   "2  北",       "3  東",       "4  南",      "5  西",
                                  "6  北と東",   "7  東と南",   "8  南と西",   "9  西と北",  "A  北と南",
                                  "B  東と西",   "C  北と東と南", "D  東と南と西", "E  南と西と北", "F  西と北と東"};

// Box i sits at column i % 4 and row i / 4, 50 by 55 pixels on a 66 by 60 pitch; for example, i =
// 5 gives column 1, row 1, box (450, 185)-(500, 240).
Box grid_box(int i) {
    const int c = i % 4, r = i / 4;
    return {384 + 66 * c, 125 + 60 * r, 434 + 66 * c, 180 + 60 * r};
}

// The key that names number n on a grid: its digit with a leading blank, or a letter from 10 on.
std::string grid_key(int n) { return n <= 9 ? plat::text_form(n) : std::string(1, static_cast<char>('A' + n - 10)); }

// The coordinate the wait names: "0", "O", "o" 0, "1"-"9", "A"-"J" 10-19, or a grid box.
int wait_coordinate(Game& g) {
    // Clicks left of x 384 or outside y 125-420 are dropped before the hit test, and a click
    // between boxes also waits again.
    for (;;) {
        const Choice c = wait_choice(g);
        if (c.click) {
            if (c.x < 384 || c.y < 125 || c.y > 420) continue;
            const int i = number_grid_at(c.x, c.y, 20);
            if (i >= 0) return i;
            continue;
        }
        // The letter O is read as zero here, before key_number, which would give it 24 and reject
        // it.
        if (c.key == "O" || c.key == "o") return 0;
        const int n = key_number(c);
        // Letters A-J give 10-19; later letters exceed 19 and are ignored.
        if (n >= 0 && n <= 19) return n;
    }
}

}  // namespace

int key_number(const Choice& c) {
    // Only single-character keys count, so any longer key name yields -1; upper- and lower-case
    // letters map alike.
    if (c.click || c.key.size() != 1) return -1;
    const char k = c.key[0];
    if (k >= '0' && k <= '9') return k - '0';
    if (k >= 'A' && k <= 'Z') return k - 'A' + 10;
    if (k >= 'a' && k <= 'z') return k - 'a' + 10;
    return -1;
}

std::vector<Option> digit_boxes(Game& g, int count, const std::function<Box(int i)>& box) {
    std::vector<Option> out;
    for (int i = 0; i < count; ++i) {
        // Each box is drawn as soon as it is added; box i answers to the character '1' + i, so box
        // 0 answers to "1".
        out.push_back({box(i), std::string(1, static_cast<char>('1' + i))});
        draw_button(g, out.back().box);
    }
    return out;
}

void draw_coordinate_grid(Game& g, int first, int count) {
    for (int i = 0; i < count; ++i) {
        const Box b = grid_box(i);
        const int n = first + i, c = i % 4, r = i / 4;
        draw_button(g, b);
        // A one-digit number is shifted 12 pixels right of a two-digit one, and its key, which
        // carries a leading blank, starts 8 pixels further left than a letter key.
        g.scr.draw_text(360 + 66 * c + (n <= 9 ? 12 : 0), 137 + 60 * r, plat::text_form(n), 13, 3, 2);
        g.scr.draw_text((n <= 9 ? 366 : 374) + 66 * c, 146 + 60 * r, grid_key(n), 13);
    }
}

int number_grid_at(int x, int y, int count) {
    for (int i = 0; i < count; ++i) {
        const Box b = grid_box(i);
        // The margins turn the strict tests into inclusive ones, so the box's edge pixels count:
        // b.x1 - 1 < x means x >= b.x1. The first box in index order wins.
        if (b.x1 - 1 < x && x < b.x2 + 1 && b.y1 - 1 < y && y < b.y2 + 1) return i;
    }
    return -1;
}

Box three_box(int k) {
    // Box k sits at column k % 3 and row k / 3, 55 by 55 pixels on an 80 by 60 pitch; for example,
    // k = 4 gives (473, 185)-(528, 240).
    const int c = k % 3, r = k / 3;
    return {393 + 80 * c, 125 + 60 * r, 448 + 80 * c, 180 + 60 * r};
}

void draw_three_box(Game& g, int k, const std::string& key) {
    const Box b = three_box(k);
    const int n = k + 1, c = k % 3, r = k / 3;
    draw_button(g, b);
    // Compared with two-digit numbers, a one-digit number sits 8 pixels further right and its key
    // 8 pixels further left.
    if (n <= 9) {
        if (!key.empty()) g.scr.draw_text(375 + 80 * c, 146 + 60 * r, key, 13);
        g.scr.draw_text(399 + 80 * c, 137 + 60 * r, plat::text_form(n), 13, 2, 2);
    } else {
        if (!key.empty()) g.scr.draw_text(383 + 80 * c, 146 + 60 * r, key, 13);
        g.scr.draw_text(391 + 80 * c, 137 + 60 * r, plat::text_form(n), 13, 2, 2);
    }
}

int ASK_NORTH(Game& g) {
    // Blanks the panel (372, 125)-(639, 431) so no earlier boxes remain under the fresh grid of
    // 0-19.
    g.scr.fill_box(372, 125, 639, 431, 0);
    draw_coordinate_grid(g, 0, 20);
    write_at(g, 3, 47, 7, sj("北にいくつの所ですか ?"));
    return wait_coordinate(g);
}

int ASK_EAST(Game& g) {
    write_at(g, 3, 47, 7, sj("東にいくつの所ですか ?"));
    return wait_coordinate(g);
}

int PICK_FROM_LIST(Game& g, int offer_none) {
    print_at(g, 23, 19, sj("（キーボード入力はできません）"));
    if (offer_none == 1) {
        // The box area is blanked when none is not offered, so a box drawn by an earlier call does
        // not stay on screen.
        draw_button(g, {510, 386, 562, 423});
        write_at(g, 22, 65, 6, sj("無し"));
    } else {
        g.scr.fill_box(510, 386, 562, 423, 0);
    }
    for (;;) {
        const Choice c = wait_choice(g);
        if (!c.click) continue;
        // The strict bounds 509-563 and 385-424 match the drawn box (510, 386)-(562, 423)
        // inclusive.
        if (offer_none == 1 && c.x > 509 && c.x < 563 && c.y > 385 && c.y < 424) return 0;
        const int n = list_entry_at(c.x, c.y);
        // Only a positive entry number is accepted; anything else from list_entry_at waits again.
        if (n > 0) return n;
    }
}

int ASK_FACING(Game& g) {
    write_at(g, 3, 47, 7, sj("どの方向を向いている時に"));
    write_at(g, 4, 45, 7, sj("表示しますか ?"));
    g.scr.color(6);
    for (int i = 1; i <= 15; ++i) {
        draw_button(g, {392, 108 + 18 * i, 488, 125 + 18 * i});
        print_at(g, 6 + i, 47, sj(kFacings[i - 1]));
    }
    for (;;) {
        const Choice c = wait_choice(g);
        if (c.click) {
            if (c.x < 392 || c.x > 488 || c.y < 102 || c.y > 395) continue;
            for (int i = 1; i <= 15; ++i)
                if (107 + 18 * i < c.y && c.y < 126 + 18 * i) return i;
            continue;
        }
        const int n = key_number(c);
        // Keys 1-9 and A-F (or a-f) give 1-15, matching the labels' leading characters.
        if (n >= 1 && n <= 15) return n;
    }
}

bool whole_in_range(const std::string& line, long long lo, long long hi, long long& out) {
    bool overflow = false;
    const double v = plat::val(line, &overflow);
    // Compared as a real first: a value beyond the range never reaches a whole-number type.
    if (overflow || !(v > static_cast<double>(lo) - 1) || !(v < static_cast<double>(hi) + 1)) return false;
    // Halves go to the even neighbour: "2.5" gives 2. With lo 1, hi 120, "0.4" passes the real
    // test but rounds to 0.
    const long long n = arith::round_even(v);
    // Needed because the real test admits values up to one beyond each end; for example, 120.6
    // rounds to 121 and is refused.
    if (n < lo || n > hi) return false;
    out = n;
    return true;
}

bool typed_whole(Game& g, int row, int col, long long lo, long long hi, long long& out, const std::string& prompt) {
    // The cursor is placed first so the typed line echoes at (row, col); on false, out is left
    // untouched and callers loop to ask again.
    g.scr.locate(row, col);
    return whole_in_range(g.p.input_line(prompt), lo, hi, out);
}
