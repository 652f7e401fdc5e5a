/*
 * Tests the camp's commands: sharing gold across the party and the movement help screen. Each gold
 * case builds a fresh ShellGame whose party cells name roster rows, runs SHARE_GOLD and compares
 * every purse afterwards. The help tests run MOVE_HELP after scripted input and read the text
 * grid, cell colours and pixels to check which prompts and arrows are drawn.
 */
#include <gtest/gtest.h>

#include "data/characters.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "shell/shell.h"
#include "shell_fixture.h"
#include "ui/ui.h"

namespace {

using S = plat::Script;

TEST(ShareGold, SharesEvenlyWithTheRemainderLast) {
    struct Case {
        std::vector<std::int32_t> purses, after;
    };
    // Worked cases: 10 over three gives 3 each, and the remainder 1 goes to the last member, so 3,
    // 3, 4. In {0, 999999999, 1999999997} the pool 2999999996 gives 999999998 each with remainder
    // 2, but the last member would then reach 1000000000, so the first two take one each instead.
    // Pools such as 3 x 999999999 pass the range of a 32-bit int.
    const Case cases[] = {
        {{10, 0, 0}, {3, 3, 4}},
        {{1, 0, 2, 0, 0, 0}, {0, 0, 0, 0, 0, 3}},
        {{0, 0, 0, 5, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 5}},
        {{999999999, 999999999, 999999999}, {999999999, 999999999, 999999999}},
        {{0, 1999999998, 999999999}, {999999999, 999999999, 999999999}},
        // One gold over the ceiling of the pool: refused, every purse as it was.
        {{0, 1999999998, 1000000000}, {0, 1999999998, 1000000000}},
        // The last member would pass the ceiling: the first members take the remainder instead.
        {{0, 999999999, 1999999997}, {999999999, 999999999, 999999998}},
        {{1999999990, 7}, {999999998, 999999999}},
    };
    for (const Case& c : cases) {
        ShellGame t;
        const int n = static_cast<int>(c.purses.size());
        // Party cell m holds the 1-based roster row, so member m's purse is in ROSTER_TOTALS row m
        // - 1.
        t.g.PARTY(field::party::size) = static_cast<float>(n);
        for (int m = 1; m <= n; ++m) {
            t.g.PARTY(m) = static_cast<float>(m);
            t.g.ROSTER_TOTALS(m - 1, field::roster_totals::gold) = c.purses[static_cast<size_t>(m - 1)];
        }
        SHARE_GOLD(t.g);
        std::vector<std::int32_t> got;
        for (int m = 0; m < n; ++m) got.push_back(t.g.ROSTER_TOTALS(m, field::roster_totals::gold));
        EXPECT_EQ(got, c.after) << c.purses[0] << " " << c.purses[1];
    }
}

// The cells name rows 2, 0, 1, so the 10 gold gives 3, 3, 4 and the remainder goes to row 1. Row 1
// is last in marching order, though not the highest row.
TEST_F(ShellTest, ShareGoldFollowsTheMarchingOrder) {
    g.PARTY(field::party::size) = 3;
    g.PARTY(1) = 3;
    g.PARTY(2) = 1;
    g.PARTY(3) = 2;
    g.ROSTER_TOTALS(0, field::roster_totals::gold) = 10;
    g.ROSTER_TOTALS(4, field::roster_totals::gold) = 50;  // not in the party
    SHARE_GOLD(g);
    EXPECT_EQ(g.ROSTER_TOTALS(2, field::roster_totals::gold), 3);
    EXPECT_EQ(g.ROSTER_TOTALS(0, field::roster_totals::gold), 3);
    EXPECT_EQ(g.ROSTER_TOTALS(1, field::roster_totals::gold), 4);
    EXPECT_EQ(g.ROSTER_TOTALS(4, field::roster_totals::gold), 50);
}

// A damaged party naming one row in two cells: that purse counts once and gold is neither made
// nor lost.
TEST(ShareGold, ARowNamedTwiceCountsOnce) {
    struct Case {
        std::vector<int> cells;            // roster rows, 0-based, in marching order
        std::vector<std::int32_t> purses;  // rows 0, 1, 2
        std::vector<std::int32_t> after;
    };
    // In {1, 0, 1, 2} the distinct rows are 1, 0, 2 and the pool is 11. That is 3 each with
    // remainder 2, which goes to row 2, the last new row in order, so row 2 ends at 5.
    const Case cases[] = {
        {{0, 1, 0}, {100, 0, 0}, {50, 50, 0}},
        {{0, 0}, {7, 0, 0}, {7, 0, 0}},
        {{1, 0, 1, 2}, {0, 10, 1}, {3, 3, 5}},
        {{2, 2, 2}, {0, 0, 999999999}, {0, 0, 999999999}},
    };
    for (const Case& c : cases) {
        ShellGame t;
        t.g.PARTY(field::party::size) = static_cast<float>(c.cells.size());
        for (size_t m = 0; m < c.cells.size(); ++m)
            t.g.PARTY(static_cast<int>(m) + 1) = static_cast<float>(c.cells[m] + 1);
        for (int r = 0; r < 3; ++r)
            t.g.ROSTER_TOTALS(r, field::roster_totals::gold) = c.purses[static_cast<size_t>(r)];
        SHARE_GOLD(t.g);
        std::vector<std::int32_t> got;
        for (int r = 0; r < 3; ++r) got.push_back(t.g.ROSTER_TOTALS(r, field::roster_totals::gold));
        EXPECT_EQ(got, c.after) << c.cells.size() << " cells";
    }
}

// Whether drawing colour c shows anywhere in the rectangle.
bool shows(const ShellGame& t, int x1, int y1, int x2, int y2, int c) {
    // Both corners are included in the scan.
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (t.pixel(x, y) == plat::palette(c)) return true;
    return false;
}

// In these cases any nonzero test_play shows the 3D switch. The map shows only with map_access 2
// or 4 and test_play 0. The prompt and the lower box appear for either, and the upper box only for
// the switch.
TEST(MoveHelp, TheViewSwitchByPlayAndMapRule) {
    struct Case {
        float test_play;
        int map_access;
        bool switch_3d, map;
    };
    for (Case c : {Case{0, 0, false, false},
                   {0, 1, false, false},
                   {0, 2, false, true},
                   {0, 4, false, true},
                   {2, 0, true, false},
                   {3, 4, true, false}}) {
        ShellGame t;
        t.g.WORK.test_play = c.test_play;
        t.g.MAP_ACCESS = c.map_access;
        t.play(S().key("x"));
        MOVE_HELP(t.g);
        EXPECT_EQ(t.at(23, 59), c.switch_3d || c.map ? "(Hit V or 3 Key)" : "")
            << c.test_play << c.map_access;
        // This upper rectangle carries colour 11 only when the switch is offered.
        EXPECT_EQ(shows(t, 460, 320, 630, 340, 11), c.switch_3d) << c.test_play << c.map_access;
        EXPECT_EQ(shows(t, 476, 342, 540, 373, 11), c.switch_3d || c.map) << c.test_play << c.map_access;
    }
}

TEST_F(ShellTest, MoveHelpScreen) {
    play(S().click(1, 1));
    MOVE_HELP(g);
    EXPECT_EQ(at(6, 2, 30), "(Hit G or 7 or / Key)");
    EXPECT_EQ(at(8, 29, 60), "(Hit F or 8 or ↑ Key)");
    EXPECT_EQ(at(14, 55), "(Hit R or 6 or → Key)");
    EXPECT_EQ(at(21, 29), "(Hit B or 2 or ↓ Key)");
    EXPECT_EQ(at(23, 2, 30), "(Hit Z or 1 or = Key)");
    // The first prompt's cell is drawn in colour 5.
    EXPECT_EQ(p.screen().cell_colour(6, 2), 5);
    EXPECT_EQ(pixel(5, 17), plat::palette(15));
    EXPECT_EQ(pixel(32, 300), plat::palette(15));
    EXPECT_EQ(pixel(200, 100), plat::palette(11));
    EXPECT_EQ(pixel(320, 215), plat::palette(11));  // where the diagonals cross
    EXPECT_TRUE(shows(*this, 36, 52, 100, 83, 11));
    // The camp's piece plays on.
    EXPECT_TRUE(media().empty());
    EXPECT_EQ(g.WORK.mouse_button, 1);
}

}  // namespace
