#include "data/arith.h"

#include <cmath>

namespace arith {
namespace {

// The bound at which a rounded value is held: within long long, and a whole number of thousands so
// that the digits of a held value read as zeros.
constexpr double kHeld = 9.2e18;

long long to_whole(double v) {
    if (std::isnan(v)) return 0;
    if (v >= kHeld) return 9200000000000000000LL;
    if (v <= -kHeld) return -9200000000000000000LL;
    return static_cast<long long>(v);
}

}  // namespace

double int_floor(double v) { return std::floor(v); }

double mod(double a, double b, plat::Where w) {
    const double y = std::round(b);
    if (y == 0 || std::isnan(y)) plat::raise(11, w);
    if (!std::isfinite(a)) return 0;
    const double x = std::round(a);
    // Both whole and within 64 bits, as nearly always: the integer remainder is the same exact
    // value, and far cheaper than fmod.
    if (std::fabs(x) < 9.2e18 && std::fabs(y) < 9.2e18)
        return static_cast<double>(static_cast<long long>(x) % static_cast<long long>(y));
    // fmod is exact; adding 0 turns the -0 of a negative multiple into 0.
    return std::fmod(x, y) + 0.0;
}

long long round_away(double v) { return to_whole(std::round(v)); }

long long round_even(double v) { return to_whole(std::nearbyint(v)); }

}  // namespace arith
