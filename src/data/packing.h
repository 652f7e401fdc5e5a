#pragma once
// Decimal digit groups packed into one table value, and the small codes in which several
// percentages and settings are stored. Every packed field of every table goes through these.
//
// For a value v:  digit k = INT(v / 10^k) MOD 10,  pair at 10^k = INT(v / 10^k) MOD 100,
// high part = INT(v / 10000), with INT and MOD of data/arith.h. A value no whole-number type takes
// (a damaged file's 1E+30) reads as held at +-9.2E+18, whose low digits are zeros.
#include <cstdint>

namespace packing {

// INT(v / 10^k): everything from place 10^k upwards.
long long above(double v, int k);
// INT(v / 10^k) MOD 10^n: the n digits from place 10^k.
long long group(double v, int k, int n);
inline int digit(double v, int k) { return static_cast<int>(group(v, k, 1)); }
inline int pair(double v, int k) { return static_cast<int>(group(v, k, 2)); }
inline long long high(double v) { return above(v, 4); }
// v MOD 10^n: the low n digits (the value itself rounded, not floored).
long long low(double v, int n);

// Writers. Each rebuilds the whole value from the part above the group, the new group and the
// part below it, so every other digit keeps its value.
double with_group(double v, int k, int n, long long g);
inline double with_digit(double v, int k, long long d) { return with_group(v, k, 1, d); }
inline double with_pair(double v, int k, long long p) { return with_group(v, k, 2, p); }
inline double with_low(double v, int n, long long g) { return with_group(v, 0, n, g); }
// Replaces INT(v / 10^k), keeping v MOD 10^k.
double with_above(double v, int k, long long a);
inline double with_high(double v, long long h) { return with_above(v, 4, h); }

// A cell a writer rebuilds: a damaged one (NaN, below 0, or beyond what a single holds digit for
// digit) counts as 0, so the written field reads back.
inline double held_exactly(double v) { return v >= 0 && v < 16777216.0 ? v : 0.0; }

// Bit b of a whole value: INT(v / 2^b) MOD 2.
int bit(double v, int b);
double with_bit(double v, int b, bool on);

// ---- percentage and setting codes ----

// Complement: a chance is stored as 100 - chance, so a stored 0 means 100 %. Its own inverse.
constexpr int complement(int v) { return 100 - v; }

// Zero for 100: a chance of 100 % is stored as 0; every other chance unchanged.
constexpr int zero_for_100_encode(int chance) { return chance == 100 ? 0 : chance; }
constexpr int zero_for_100_decode(int stored) { return stored == 0 ? 100 : stored; }

// Offset n: stored = shown + n.
struct Offset {
    int n;
    constexpr int encode(int shown) const { return shown + n; }
    constexpr int decode(int stored) const { return stored - n; }
};
inline constexpr Offset offset50{50};

// A fold turns a range so that a stored 0 means a useful middle value: shown values from
// `split` up are stored as value - split, lower ones as value + add; read back as
// stored + split while stored <= top - split, else stored - add. Out-of-range stored values
// read through the same two formulas, unclamped.
struct Fold {
    int split;
    int add;
    int top;
    constexpr int encode(int shown) const { return shown >= split ? shown - split : shown + add; }
    constexpr int decode(int stored) const { return stored <= top - split ? stored + split : stored - add; }
};
// Chances 1-100: 50-100 as value - 50, 1-49 as value + 50 (stored 0 = 50 %).
inline constexpr Fold fold50{50, 50, 100};
// Chances 1-100: 40-100 as value - 40, 1-39 as value + 60 (stored 0 = 40 %).
inline constexpr Fold fold40{40, 60, 100};
// Extra damage 0-50: 20-50 as value - 20, 0-19 as value + 80 (stored 0 = 20 %).
inline constexpr Fold fold20{20, 80, 99};
// One digit for a scale 1-9: (s + 4) MOD 9 (stored 0 = 5).
inline constexpr Fold rot9{5, 4, 9};
// One digit for a scale 0-9: (s + 6) MOD 10 (stored 0 = 4).
inline constexpr Fold rot10{4, 6, 9};

}  // namespace packing

// Three values of a dice roll: k plus c draws of INT(RND x f) + 1.
struct Dice {
    int faces = 0;
    int count = 0;
    int constant = 0;
    bool operator==(const Dice&) const = default;
};
