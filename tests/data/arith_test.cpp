/*
 * Tests arith::mod, arith::int_floor and the two roundings against worked values, including
 * magnitudes no 64-bit integer holds and NaN or infinite input. error_of captures the numbered
 * error a call raises, or 0 when none is raised, so a divisor that rounds to zero is expected to
 * report 11.
 */
#include "data/arith.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/headless_game.h"

namespace {

using harness::error_of;

TEST(Arith, ModRoundsBothOperandsAndKeepsTheDividendsSign) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double a, b, want;
    };
    // Both operands round halves away from zero before the remainder is taken. 7.5 becomes 8, so 8
    // MOD 5 is 3. -2.5 becomes -3, giving -1 by 2 and -3 by 10. 10 MOD 2.5 is 10 MOD 3, which is
    // 1.
    const Case cases[] = {
        {7, 3, 1},
        {-7, 3, -1},
        {7, -3, 1},
        {-7, 5, -2},
        {7.5, 2, 0},
        {7.5, 5, 3},
        {-2.5, 2, -1},
        {-2.5, 10, -3},  // halves away from zero
        {1012.5, 1000, 13},
        {10, 2.5, 1},
        {-4, 2, 0},
        {0.4, 7, 0},
        // Exact for any magnitude a single-precision cell holds, where no whole-number type reaches.
        {1e30, 1000, std::fmod(1e30, 1000)},
        {-3e38, 89, std::fmod(-3e38, 89)},
        {9.3e18, 743, std::fmod(9.3e18, 743)},
        {2147483648.0, 10, 8},
        // A dividend that is no number has no remainder.
        {nan, 10, 0},
        {inf, 1000, 0},
        {-inf, 7, 0},
    };
    for (const Case& c : cases) {
        const double got = arith::mod(c.a, c.b);
        EXPECT_EQ(got, c.want) << c.a << " MOD " << c.b;
        // A zero remainder must come back as +0, even where the dividend is negative, as in -4 MOD
        // 2.
        if (c.want == 0) {
            EXPECT_FALSE(std::signbit(got)) << c.a << " MOD " << c.b << " gives -0";
        }
    }

    for (double divisor : {0.0, 0.4, -0.49, nan})
        EXPECT_EQ(error_of([&] { arith::mod(5, divisor); }), 11) << divisor;
    EXPECT_EQ(error_of([&] { arith::mod(5, 0.5); }), 0);  // 0.5 rounds to 1
}

TEST(Arith, IntFloorsAndTheRoundingsHoldWhatNoWholeNumberTakes) {
    EXPECT_EQ(arith::int_floor(-0.5), -1);
    EXPECT_EQ(arith::int_floor(2.9), 2);
    EXPECT_EQ(arith::int_floor(-3e38), -3e38);
    EXPECT_EQ(arith::int_floor(-2147483648.5), -2147483649.0);

    // For inputs too large to hold, round_away and round_even clamp to plus or minus this bound,
    // keeping the input's sign, and both give 0 for NaN.
    constexpr long long kHeld = 9200000000000000000LL;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double v;
        long long away, even;
    };
    const Case cases[] = {
        {2.5, 3, 2},  {-2.5, -3, -2}, {11.5, 12, 12},       {16.5, 17, 16},          {-16.5, -17, -16},
        {0.49, 0, 0}, {-0.5, -1, 0},  {1e30, kHeld, kHeld}, {-3e38, -kHeld, -kHeld}, {9.3e18, kHeld, kHeld},
        {nan, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(arith::round_away(c.v), c.away) << c.v;
        EXPECT_EQ(arith::round_even(c.v), c.even) << c.v;
    }
}

}  // namespace
