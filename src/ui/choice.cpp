/*
 * Implements how screens wait for and read a choice. key_or_click_loop polls the key queue until a
 * key comes or the click routine sets WORK.mouse_button, and hands back a Choice. The two public
 * waits steer that loop: one by an opaque callback, the other by a prompt's forms. choose repeats
 * wait_choice until chosen_option matches, and the yes/no helpers draw their buttons before
 * calling choose. The number strips and the 4 x 9 grid supply boxes to draw and areas to test
 * clicks against.
 */
#include "ui/choice.h"

#include "platform/numfmt.h"
#include "platform/platform.h"
#include "platform/sjis.h"

using plat::sj;

namespace {

// Reads the next form change is looked for at most; a prompt that never changes wakes this seldom.
constexpr int kLookAhead = 100000;

// The loop of both waits. `limit(n)` says how many reads may pass after read n brought nothing
// before the prompt needs its next look (-1: none needed until input).
Choice key_or_click_loop(Game& g, const std::function<void(int read)>& before_read,
                         const std::function<int(int read)>& limit) {
    // Clearing the flag before arming the trap means that only a click made during this wait ends
    // it.
    g.WORK.mouse_button = 0;
    g.p.arm_click_trap(true);
    std::string key;
    for (int read = 0;;) {
        if (before_read) before_read(read);
        key = g.p.inkey();
        if (!key.empty() || g.WORK.mouse_button != 0) break;
        // The count that wait_input returns moves `read` on, so forms stay tied to elapsed reads
        // even while the loop sleeps.
        read += g.p.wait_input(limit(read));
    }
    Choice c;
    if (g.WORK.mouse_button != 0) {
        c.click = true;
        c.x = static_cast<int>(g.WORK.mouse_x);
        c.y = static_cast<int>(g.WORK.mouse_y);
        return c;
    }
    // A click has already switched the trap off in its routine; a key leaves it armed, so it is
    // switched off here.
    g.p.arm_click_trap(false);
    c.key = key;
    return c;
}

}  // namespace

Choice wait_key_or_click(Game& g, const std::function<void(int read)>& before_read) {
    // An opaque prompt is looked at every read; none needs no look at all.
    return key_or_click_loop(g, before_read, [&](int) { return before_read ? 1 : -1; });
}

Choice wait_key_or_click(Game& g, const std::function<int(int read)>& form,
                         const std::function<void(int form)>& show) {
    // Starting at -1 means a form of -1 at read 0 draws nothing.
    int shown = -1;
    return key_or_click_loop(
        g,
        [&](int read) {
            const int f = form(read);
            if (f != shown) show(f);
            shown = f;
        },
        [&](int read) {
            // Counts how many following reads keep the drawn form. With the town prompt at read 1,
            // forms 2-50 match and read 51 differs, so the wait may sleep up to 50 reads.
            int ahead = 1;
            while (ahead < kLookAhead && form(read + ahead) == shown) ++ahead;
            return ahead;
        });
}

Choice wait_choice(Game& g) {
    Choice c = wait_key_or_click(g, {});
    g.p.pause(1);
    return c;
}

// A click is tested against the area, which may be wider than the button. A key must be exactly
// one character from `keys`, so longer key names never match.
bool Option::chosen_by(const Choice& c) const {
    if (c.click) return area.contains(c.x, c.y);
    return c.key.size() == 1 && keys.find(c.key[0]) != std::string::npos;
}

// Options are tested in order, so where areas or keys overlap the earlier one wins.
int chosen_option(std::span<const Option> options, const Choice& c) {
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i].chosen_by(c)) return static_cast<int>(i);
    return -1;
}

// Input that names no option is ignored, and the wait starts again.
int choose(Game& g, std::span<const Option> options) {
    for (;;) {
        const int i = chosen_option(options, wait_choice(g));
        if (i >= 0) return i;
    }
}

void draw_buttons(Game& g, std::span<const Option> options) {
    for (const Option& o : options) draw_button(g, o.box);
}

bool ask_yes_no(Game& g, const YesNo& q) {
    draw_button(g, q.yes.box);
    g.scr.draw_text(q.yes_x, q.caption_y, sj("ＹＥＳ"), 13);
    draw_button(g, q.no.box);
    g.scr.draw_text(q.no_x, q.caption_y, sj("ＮＯ"), 13);
    // Yes comes first, so index 0 means yes.
    const Option answers[] = {q.yes, q.no};
    return choose(g, answers) == 0;
}

std::array<Option, 2> small_yes_no(const char* yes_keys, const char* no_keys) {
    // The yes area ends at x 312 and the no area begins at 313, so the gap up to 327 answers no.
    // Both areas reach kOpenHigh downward.
    return {{{{256, 398, 312, 431}, yes_keys, {256, 398, 312, kOpenHigh}},
             {{328, 398, 384, 431}, no_keys, {313, 398, 384, kOpenHigh}}}};
}

void draw_small_yes_no(Game& g) {
    draw_button(g, {256, 398, 312, 431});
    draw_button(g, {328, 398, 384, 431});
    g.scr.draw_text(272, 406, "Yes      No", 13);
}

bool ask_small_yes_no(Game& g, const char* yes_keys, const char* no_keys) {
    draw_small_yes_no(g);
    return choose(g, small_yes_no(yes_keys, no_keys)) == 0;
}

// Box n spans x0 + 40n to x0 + 40n + 32. For foot_strip(0, 1, 3), box 2 covers x 80-112.
NumberStrip foot_strip(int x0, int lo, int hi) { return {lo, hi, x0, 40, 32, 414, 431, -8, 414}; }

void draw_number_strip(Game& g, const NumberStrip& s) {
    for (int n = s.lo; n <= s.hi; ++n) {
        const int x = s.x0 + s.step * n;
        draw_button(g, {x, s.y1, x + s.width, s.y2});
        g.scr.draw_text(x + s.label_dx, s.label_y, plat::text_form(n), 13, s.mx, s.my);
    }
}

int number_at(const NumberStrip& s, int x, int y) {
    // A click above the strip never matches; one below y2 is refused only when open_below is
    // false.
    if (y < s.y1 || (!s.open_below && y > s.y2)) return -1;
    for (int n = s.lo; n <= s.hi; ++n) {
        const int left = s.x0 + s.step * n;
        if (x >= left && x <= left + s.width) return n;
    }
    return -1;
}

Box row_area(int x1, int x2, int r, int rows) {
    const int top = 195 + 50 * r;
    // Boxes cover top to top + 45. Inner rows reach 2 pixels up and 2 down into each gap. For 4
    // rows, row 0 covers 195-242 and row 1 covers 243-292.
    return {x1, r == 0 ? top : top - 2, x2, r == rows - 1 ? top + 45 : top + 47};
}

Box grid_button(int i) {
    // For i = 10: column 1, row 1, box x 101-156, y 245-290.
    const int x = 37 + 64 * (i % 9), y = 195 + 50 * (i / 9);
    return {x, y, x + 55, y + 45};
}

Box grid_area(int i, int rows) {
    const Box b = grid_button(i);
    return row_area(b.x1, b.x2, i / 9, rows);
}

void grid_box(Game& g, int i, bool present, const std::string& label) {
    const Box b = grid_button(i);
    if (present) {
        draw_button(g, b);
    } else {
        g.scr.box(b.x1, b.y1, b.x2, b.y2, 4);
    }
    // The label stands 13 pixels right of and 5 below the box's corner, with the same colour
    // choice as the outline.
    g.scr.draw_text(50 + 64 * (i % 9), 200 + 50 * (i / 9), label, present ? 13 : 4, 4, 2);
}

int slot_of_click(int x, int y) {
    // Columns are 64 apart and 56 wide, so a click in the 8-pixel gaps names no slot.
    for (int i = 0; i < 36; ++i)
        if (grid_area(i, 4).contains(x, y)) return i;
    return -1;
}

int key_value(const std::string& key) {
    const int d = key_digit(key);
    return d < 0 ? 0 : d;
}

int key_digit(const std::string& key) {
    return key.size() == 1 && key[0] >= '0' && key[0] <= '9' ? key[0] - '0' : -1;
}

int letter_index(const std::string& key, char last) {
    if (key.size() != 1) return -1;
    const char c = key[0];
    if (c >= 'A' && c <= last) return c - 'A';
    // The lower-case bound is derived from `last`; for 'C', "c" gives 2.
    const char lower = static_cast<char>(last - 'A' + 'a');
    if (c >= 'a' && c <= lower) return c - 'a';
    return -1;
}

// Indices 0-8 give '1'-'9'; index 9 gives 'A' and index 12 gives 'D'.
std::string slot_key(int i) { return std::string(1, static_cast<char>(i < 9 ? '1' + i : 'A' + i - 9)); }
