#pragma once
// The file keys a save is about to draw and the offsets they add, so that a test can put a value's
// stored form exactly where it wants it.
#include "data/game.h"
#include "support/headless_game.h"

namespace harness {

// The (skip + 1)-th file key drawn after seeding t's random numbers with `seed`. The seed is set
// again afterwards, so the save that runs next draws the same keys.
int next_file_key(HeadlessGame& t, unsigned seed, int skip = 0);

// What a character file saved with `key` adds to ROSTER(row, f).
float roster_offset(plat::Platform& p, int key, int row, int f);

}  // namespace harness
