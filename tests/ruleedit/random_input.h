#pragma once
// Random input for the editors' random-run tests: keys, clicks anywhere and typed lines.
#include <random>
#include <string>
#include <vector>

#include "platform/headless.h"

namespace edtest {

// `n` random events added to `s`: half of them keys from `keys`, four in ten clicks anywhere on
// the canvas, one in ten lines from `lines`.
inline void add_random_input(plat::Script& s, std::mt19937& rng, int n, const std::string& keys,
                             const std::vector<std::string>& lines) {
    const auto any = [&](int m) { return static_cast<int>(rng() % static_cast<unsigned>(m)); };
    for (int i = 0; i < n; ++i) {
        const int kind = any(10);
        if (kind < 5) {
            s.key(std::string(1, keys[static_cast<std::size_t>(any(static_cast<int>(keys.size())))]));
        } else if (kind < 9) {
            s.click(any(640), any(432));
        } else {
            s.line(lines[static_cast<std::size_t>(any(static_cast<int>(lines.size())))]);
        }
    }
}

}  // namespace edtest
