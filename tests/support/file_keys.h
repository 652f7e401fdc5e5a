#pragma once
// The file keys a save is about to draw and the offsets they add, so that a test can put a value's
// stored form exactly where it wants it.
#include <cstddef>

#include "data/game.h"
#include "support/headless_game.h"

namespace harness {

// The (skip + 1)-th file key drawn after seeding t's random numbers with `seed`. The seed is set
// again afterwards, so the save that runs next draws the same keys.
int next_file_key(HeadlessGame& t, unsigned seed, int skip = 0);

// What a character file saved with `key` adds to ROSTER(row, f).
float roster_offset(plat::Platform& p, int key, int row, int f);

// `v` is stored and given back exactly under every key: whatever offset (0 to 9,999) a writer adds,
// the six-digit print of the sum reads back as the sum, and taking the offset off again gives `v`.
bool fits_every_key(float v);
// The index in `table`'s values of the first one that does not, or -1.
template <class Table>
int first_misfit(const Table& table) {
    for (std::size_t i = 0; i < table.v.size(); ++i)
        if (!fits_every_key(table.v[i])) return static_cast<int>(i);
    return -1;
}

}  // namespace harness
