#include "data/packing.h"

#include <cmath>

#include "data/arith.h"
#include "platform/errors.h"

namespace packing {
namespace {

double pow10(int k) {
    static constexpr double table[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
    if (k < 0 || k > 10) plat::raise(9);
    return table[k];
}

// v MOD m of the value held as a whole number: a damaged file may hold a value no whole-number type
// can take, and its digits read as those of the held value.
long long held_mod(double v, double m) {
    return static_cast<long long>(arith::mod(static_cast<double>(arith::round_away(v)), m));
}

}  // namespace

long long above(double v, int k) { return arith::round_away(arith::int_floor(v / pow10(k))); }

long long group(double v, int k, int n) { return held_mod(static_cast<double>(above(v, k)), pow10(n)); }

long long low(double v, int n) { return held_mod(v, pow10(n)); }

double with_group(double v, int k, int n, long long g) {
    double upper = static_cast<double>(above(v, k + n)) * pow10(k + n);
    double lower = k > 0 ? static_cast<double>(held_mod(v, pow10(k))) : 0.0;
    return upper + static_cast<double>(g) * pow10(k) + lower;
}

double with_above(double v, int k, long long a) {
    double lower = k > 0 ? static_cast<double>(held_mod(v, pow10(k))) : 0.0;
    return static_cast<double>(a) * pow10(k) + lower;
}

int bit(double v, int b) {
    if (b < 0 || b > 30) plat::raise(9);
    return static_cast<int>(held_mod(arith::int_floor(v / std::ldexp(1.0, b)), 2));
}

double with_bit(double v, int b, bool on) {
    int now = bit(v, b);
    double step = std::ldexp(1.0, b);
    if (now == 1 && !on) return v - step;
    if (now == 0 && on) return v + step;
    return v;
}

}  // namespace packing
