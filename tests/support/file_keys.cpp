/*
 * Helpers for tests that need a value's stored form under a file key: predicting the key a save
 * will draw, reading the offset a key adds to a roster cell, and checking that a real number
 * survives every offset.
 */
#include "support/file_keys.h"

#include <cmath>
#include <memory>

#include "data/scramble.h"
#include "platform/numfmt.h"

namespace harness {

int next_file_key(HeadlessGame& t, unsigned seed, int skip) {
    t.p.randomize(seed);
    for (int i = 0; i < skip; ++i) scramble::draw_file_key(t.g);
    const int key = scramble::draw_file_key(t.g);
    t.p.randomize(seed);
    return key;
}

float roster_offset(plat::Platform& p, int key, int row, int f) {
    // The element of a scrambled roster of zeros.
    auto zero = std::make_unique<Game>(p);
    // Scrambling a roster of zeros leaves only the added offset in each cell.
    scramble::character_tables(*zero, key, scramble::Dir::Add);
    return zero->ROSTER(row, f);
}

bool fits_every_key(float v) {
    constexpr int kLargestOffset = 9999;
    if (!std::isfinite(v)) return false;
    // A whole value only has to stay below a million.
    if (v == std::floor(v)) return v >= -999999 && v + kLargestOffset <= 999999;
    for (int o = 0; o <= kLargestOffset; ++o) {
        // The sum is formed in double, then rounded to float as it is stored.
        const auto stored = static_cast<float>(static_cast<double>(v) + o);
        if (static_cast<float>(plat::val(plat::print_form(stored))) != stored) return false;
        if (static_cast<float>(static_cast<double>(stored) - o) != v) return false;
    }
    return true;
}

}  // namespace harness
