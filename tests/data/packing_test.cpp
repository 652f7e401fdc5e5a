/*
 * Checks the decimal packing helpers that keep several small fields inside one numeric cell. The
 * readers take out single digits, pairs, runs of digits and bits. The writers replace one run and
 * must leave every other digit alone. The percent codes fold or rotate a shown value into a stored
 * one. Each writer is read back through its reader, and an exhaustive loop checks untouched places
 * against plain integer division.
 */
#include "data/packing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Digit k of a non-negative whole value, by plain integer arithmetic.
int plain_digit(long long v, int k) {
    // Dividing by ten k times leaves digit k as the remainder. It does not depend on packing, so
    // it can judge the writers' output. It holds only for non-negative v, because C++ `%` keeps
    // the dividend's sign.
    for (int i = 0; i < k; ++i) v /= 10;
    return static_cast<int>(v % 10);
}

TEST(Packing, ReadsGroupsOfAValue) {
    const double v = 12345;
    // Places count from the units: digit 0 of 12345 is 5, digit 4 is 1, and a place above the top
    // digit reads 0.
    EXPECT_EQ(packing::digit(v, 0), 5);
    EXPECT_EQ(packing::digit(v, 4), 1);
    EXPECT_EQ(packing::digit(v, 5), 0);
    EXPECT_EQ(packing::pair(v, 0), 45);
    EXPECT_EQ(packing::pair(v, 2), 23);
    // group(v, 1, 3) takes three places from place 1: 12345 becomes 1234, then 234. above(v, 2)
    // drops the lowest two places, giving 123, and low(v, 3) keeps the lowest three, giving 345.
    EXPECT_EQ(packing::group(v, 1, 3), 234);
    EXPECT_EQ(packing::high(v), 1);
    EXPECT_EQ(packing::above(v, 2), 123);
    EXPECT_EQ(packing::low(v, 3), 345);
    // INT floors while MOD rounds: a value of 1012.5 has level 13 but a floored pair of 12.
    EXPECT_EQ(packing::low(1012.5, 2), 13);
    EXPECT_EQ(packing::pair(1012.5, 0), 12);
    // Negative values (monster experience) keep the sign of the dividend.
    EXPECT_EQ(packing::above(-29999, 2), -300);
    EXPECT_EQ(packing::digit(-1234, 1), -4);
}

TEST(Packing, ValuesNoWholeNumberTakesAreHeldAtItsEnds) {
    // A damaged file can hold 1E+30 in a single-precision cell: its groups still read, as zeros
    // of a held value, never as a wrapped or undefined conversion.
    const double huge = 1e30;
    EXPECT_GT(packing::above(huge, 2), 0);
    EXPECT_LT(packing::above(-huge, 2), 0);
    EXPECT_EQ(packing::above(std::nan(""), 0), 0);
    EXPECT_GE(packing::digit(huge, 4), 0);
    // A value beyond long long reads like one near its limit: 1e30 gives the same pair as 9.2e18,
    // and NaN reads 0.
    EXPECT_EQ(packing::pair(huge, 0), packing::pair(9.2e18, 0));
    EXPECT_GT(packing::with_digit(huge, 0, 7), 0);
}

TEST(Packing, WritingOneGroupKeepsItsNeighbours) {
    struct Case {
        double v;
        int k, n;
        long long g;
        double want;
    };
    // Here 11245 with places 2 and 3 (the "12") set to 55 gives 15545. Writing place 4 of 0
    // creates the digit, giving 10000. Zeroing places 1 to 3 of 123456 gives 120006.
    const std::vector<Case> cases = {
        {11245, 2, 2, 55, 15545}, {11245, 4, 1, 0, 1245},    {98765, 0, 1, 1, 98761},
        {98765, 0, 2, 0, 98700},  {123456, 1, 3, 0, 120006}, {5008, 2, 2, 80, 8008},
        {0, 4, 1, 1, 10000},      {3012, 0, 3, 999, 3999},   {10101, 1, 1, 1, 10111},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(packing::with_group(c.v, c.k, c.n, c.g), c.want) << c.v << " k=" << c.k << " n=" << c.n;
    }
    // with_above(3012, 3, 7) replaces everything from place 3 up, giving 7012, and with_low(3012,
    // 3, 5) replaces the lowest three places, giving 3005.
    EXPECT_EQ(packing::with_above(3012, 3, 7), 7012);
    EXPECT_EQ(packing::with_high(54321, 2), 24321);
    EXPECT_EQ(packing::with_low(3012, 3, 5), 3005);

    // Every group of every place, over values with all digits set: only the group changes.
    for (long long v : {0LL, 99999LL, 12345LL, 80706LL, 999999LL}) {
        for (int k = 0; k <= 4; ++k) {
            // k + n stays within six places. The group values 7 and 38 differ from the digits
            // around them, so a stray write shows up.
            for (int n = 1; n <= 2 && k + n <= 6; ++n) {
                long long g = n == 1 ? 7 : 38;
                // with_group returns a double, so it is rounded to an integer before plain_digit
                // compares places.
                long long out = std::llround(packing::with_group(static_cast<double>(v), k, n, g));
                EXPECT_EQ(packing::group(static_cast<double>(out), k, n), g);
                for (int d = 0; d < 6; ++d) {
                    if (d >= k && d < k + n) continue;
                    EXPECT_EQ(plain_digit(out, d), plain_digit(v, d))
                        << v << " k=" << k << " n=" << n << " d=" << d;
                }
            }
        }
    }
}

TEST(Packing, Bits) {
    // Bits are binary places of the value: 5 is 101, so bit 0 is set and bit 1 is clear.
    EXPECT_EQ(packing::bit(5, 0), 1);
    EXPECT_EQ(packing::bit(5, 1), 0);
    EXPECT_EQ(packing::bit(255, 7), 1);
    EXPECT_EQ(packing::with_bit(5, 1, true), 7);
    EXPECT_EQ(packing::with_bit(5, 2, false), 1);
    // Setting a bit that is already set leaves the value as it was.
    EXPECT_EQ(packing::with_bit(5, 0, true), 5);
}

TEST(Packing, PercentCodes) {
    struct Case {
        const char* name;
        packing::Fold code;
        int shown, stored;
    };
    // Each code stores (shown − offset) mod span. For fold50, 49 becomes 99, 50 becomes 0 and 1
    // becomes 51. For rot9, 1 − 5 wraps to 5, and for rot10, 0 − 4 wraps to 6.
    const std::vector<Case> cases = {
        {"fold 50", packing::fold50, 49, 99},  {"fold 50", packing::fold50, 50, 0},
        {"fold 50", packing::fold50, 100, 50}, {"fold 50", packing::fold50, 1, 51},
        {"fold 40", packing::fold40, 39, 99},  {"fold 40", packing::fold40, 40, 0},
        {"fold 40", packing::fold40, 100, 60}, {"fold 20", packing::fold20, 0, 80},
        {"fold 20", packing::fold20, 20, 0},   {"fold 20", packing::fold20, 50, 30},
        {"fold 20", packing::fold20, 19, 99},  {"rotation 9", packing::rot9, 5, 0},
        {"rotation 9", packing::rot9, 9, 4},   {"rotation 9", packing::rot9, 1, 5},
        {"rotation 10", packing::rot10, 4, 0}, {"rotation 10", packing::rot10, 0, 6},
        {"rotation 10", packing::rot10, 9, 5},
    };
    for (const Case& c : cases) {
        // Both directions are checked, so a code that only encodes correctly still fails.
        EXPECT_EQ(c.code.encode(c.shown), c.stored) << c.name << " " << c.shown;
        EXPECT_EQ(c.code.decode(c.stored), c.shown) << c.name << " " << c.stored;
    }
    // Every shown value survives the round trip.
    struct Range {
        packing::Fold code;
        int lo, hi;
    };
    for (const Range& r :
         {Range{packing::fold50, 1, 100}, Range{packing::fold40, 1, 100}, Range{packing::fold20, 0, 50},
          Range{packing::rot9, 1, 9}, Range{packing::rot10, 0, 9}}) {
        // The ranges differ: fold20 starts at 0 and stops at 50, and the rotations cover only 1–9
        // or 0–9.
        for (int v = r.lo; v <= r.hi; ++v) EXPECT_EQ(r.code.decode(r.code.encode(v)), v);
    }

    // complement maps 0 to 100 and undoes itself. zero_for_100 stores 100 as 0 and passes other
    // values through. offset50 stores value + 50, so −30 is stored as 20.
    EXPECT_EQ(packing::complement(0), 100);
    EXPECT_EQ(packing::complement(packing::complement(37)), 37);
    EXPECT_EQ(packing::zero_for_100_encode(100), 0);
    EXPECT_EQ(packing::zero_for_100_decode(0), 100);
    EXPECT_EQ(packing::zero_for_100_decode(35), 35);
    EXPECT_EQ(packing::offset50.encode(-30), 20);
    EXPECT_EQ(packing::offset50.decode(50), 0);
}

}  // namespace
