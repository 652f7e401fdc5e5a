/*
 * Draws the one button look: an outline and a filled interior.
 */
#include "ui/box.h"

#include "platform/platform.h"

void draw_button(Game& g, const Box& b) {
    g.scr.box(b.x1, b.y1, b.x2, b.y2, 15);
    g.scr.fill_box(b.x1 + 1, b.y1 + 1, b.x2 - 1, b.y2 - 1, 1);
}
