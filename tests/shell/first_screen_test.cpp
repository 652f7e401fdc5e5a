/*
 * Runs the whole program from start under a script and checks the opening: the sections passed
 * through, the title drawn over the main menu, and that closing the window ends the run.
 */
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/screen.h"
#include "shell/shell.h"
#include "support/harness.h"
#include "ui/ui.h"

namespace {

TEST(FirstScreen, ShowsTheTitleOverTheMainMenu) {
    harness::Run r(plat::Script().idle(100).key("x"));
    r.run();
    EXPECT_EQ(r.ended_by, "script");
    EXPECT_EQ(r.trail, (std::vector<Section>{Section::RESTART, Section::MAIN_MENU}));
    EXPECT_EQ(r.pixel(630, 420), plat::palette(8));
    // The product name in colour 5 at 2 x 2 from (40, 5): glyph rows 5..36.
    int red = 0;
    for (int y = 5; y < 37; ++y)
        for (int x = 40; x < 200; ++x) red += r.pixel(x, y) == plat::palette(5);
    EXPECT_GT(red, 200);
    // Row 3 lies above the title's first glyph row at y = 5, so no colour 5 may appear there.
    for (int x = 0; x < 640; ++x) ASSERT_NE(r.pixel(x, 3), plat::palette(5));
}

TEST(FirstScreen, ClosingTheWindowEndsTheProgram) {
    harness::Run r(plat::Script().close());
    r.run();
    EXPECT_EQ(r.ended_by, "end");
}

}  // namespace
