#include "support/file_keys.h"

#include <memory>

#include "data/scramble.h"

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
    scramble::character_tables(*zero, key, scramble::Dir::Add);
    return zero->ROSTER(row, f);
}

}  // namespace harness
