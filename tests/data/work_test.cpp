/*
 * Checks that WORK cells reject subscripts 52 and -1 with game error 9 carrying a source line, and
 * that cell 22 is message_time.
 */
#include <gtest/gtest.h>

#include "data/game.h"
#include "support/headless_game.h"

namespace {

TEST(WorkCells, SubscriptOutOfRangeIsError9) {
    harness::HeadlessGame t;
    Game& g = t.g;
    try {
        g.WORK(52) = 1;
        FAIL();
    } catch (const plat::GameError& e) {
        EXPECT_EQ(e.number, 9);
        EXPECT_GT(e.where.line, 0);
    }
    EXPECT_THROW(g.WORK(-1), plat::GameError);
    g.WORK(22) = 5;
    EXPECT_EQ(g.WORK.message_time, 5);
}

}  // namespace
