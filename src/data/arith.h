#pragma once
// The game's whole-number arithmetic: INT, MOD and the two roundings. Every part of the game takes
// them from here; none works them out on its own.
//
// A damaged file can hold any single-precision value, 3E+38 included: nothing here overflows or
// converts out of range. MOD and INT are exact for any magnitude; the roundings, which give a whole
// number type, hold a value beyond it at its ends.
#include "platform/errors.h"

namespace arith {

// INT: the next whole number down (-0.5 -> -1, 2.9 -> 2).
double int_floor(double v);

// a MOD b: both operands rounded half away from zero, the remainder of truncating division, so the
// result has the sign of the dividend (-7 MOD 3 = -1, 7.5 MOD 2 = 0). Error 11 when b rounds to 0.
// Exact for any finite a; a dividend that is no finite number (only arithmetic makes one) gives 0.
double mod(double a, double b, plat::Where w = plat::Where::here());

// Rounding half away from zero (2.5 -> 3, -2.5 -> -3): subscripts and arguments.
long long round_away(double v);
// Rounding half to even (11.5 -> 12, 16.5 -> 16): a real stored into a whole-number cell.
long long round_even(double v);
// Both hold a value beyond +-9.2E+18 at that bound, and read NaN as 0.

}  // namespace arith
