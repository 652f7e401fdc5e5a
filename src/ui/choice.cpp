#include "ui/choice.h"

#include "platform/numfmt.h"
#include "platform/platform.h"

Choice wait_choice(Game& g) {
    g.WORK.mouse_button = 0;
    g.p.arm_click_trap(true);
    std::string key;
    do {
        key = g.p.inkey();
        g.p.pause(1);
    } while (key.empty() && g.WORK.mouse_button == 0);
    Choice c;
    if (g.WORK.mouse_button != 0) {
        c.click = true;
        c.x = static_cast<int>(g.WORK.mouse_x);
        c.y = static_cast<int>(g.WORK.mouse_y);
        return c;
    }
    g.p.arm_click_trap(false);
    c.key = key;
    return c;
}

int key_value(const std::string& key) { return static_cast<int>(plat::val(key)); }

void button(Game& g, int x1, int y1, int x2, int y2) {
    g.scr.box(x1, y1, x2, y2, 15);
    g.scr.fill_box(x1 + 1, y1 + 1, x2 - 1, y2 - 1, 1);
}

void blank_rows(Game& g, int first, int last) {
    for (int r = first; r <= last; ++r) {
        g.scr.locate(r, 0);
        g.scr.print(std::string(79, ' '));
    }
}

void write_at(Game& g, int row, int col, int colour, const std::string& sjis) {
    g.scr.color(colour);
    g.scr.locate(row, col);
    g.scr.print(sjis);
}

void grid_box(Game& g, int i, bool present, const std::string& label) {
    const int c = i % 9, r = i / 9;
    const int x = 37 + 64 * c, y = 195 + 50 * r;
    if (present) {
        button(g, x, y, x + 55, y + 45);
    } else {
        g.scr.box(x, y, x + 55, y + 45, 4);
    }
    g.scr.draw_text(50 + 64 * c, 200 + 50 * r, label, present ? 13 : 4, 4, 2);
}
