// The experience needed for the next level.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/arith.h"
#include "data/battle_state.h"
#include "data/characters.h"
#include "data/classes.h"
#include "data/rules.h"
#include "party/party.h"

void LVCALC(Game& g) {
    const int r = current_char_row(g);
    const int next = roster_level(g, r) + 1;
    const int k = roster_class(g, r);
    // A damaged stop far outside 4-19 is held where no level count around it can overflow.
    const int stop = static_cast<int>(
        std::clamp(arith::round_away(g.RULES(field::rules::exp_growth_stop)), -1000LL, 1000LL));
    // Worked out in doubles: a level set by hand far beyond play can pass the 32-bit range, and
    // such an answer is held at the largest the table takes, which no experience ever reaches.
    const double need =
        experience_for_level(g.CLASSES(k, field::classes::exp_base), g.LEVEL_FACTORS(k), stop, next);
    constexpr double kMost = std::numeric_limits<std::int32_t>::max();
    constexpr double kLeast = std::numeric_limits<std::int32_t>::min();
    const double held = !(need < kMost) ? kMost : need < kLeast ? kLeast : need;
    g.EXP_RESULTS(field::exp_results::next_level) = static_cast<std::int32_t>(held);
}
