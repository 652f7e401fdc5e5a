/*
 * Checks that drawing the title over its own picture changes no pixel.
 */
#include <gtest/gtest.h>

#include "support/headless_game.h"
#include "ui/ui.h"

namespace {

TEST(Title, TwiceWithoutClearingLeavesTheSamePicture) {
    harness::HeadlessGame t;
    Game& g = t.g;
    g.scr.fill_box(0, 0, 639, 431, 8);
    TITLE(g);
    auto once = g.scr.canvas();
    TITLE(g);
    EXPECT_EQ(once, g.scr.canvas());
}

}  // namespace
