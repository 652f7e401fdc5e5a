// Ability adjustments by sex, and the abilities a scenario switches off.
#include <algorithm>

#include "data/packing.h"
#include "party/party.h"
#include "platform/numfmt.h"
#include "data/characters.h"
#include "data/rules.h"

void SEI(Game& g) {
    const int r = static_cast<int>(plat::round_away(g.WORK.current_char));
    const long long sex = packing::high(g.ROSTER(r, field::roster::profile));
    for (int k = 0; k < 8; ++k) {
        if (g.RULES(field::rules::ability_in_use + k) == 0) continue;
        // A damaged sex digit still names a rule outside the table (error 9), without overflowing.
        const long long rule = field::rules::sex_ability_mods + 2 * std::clamp(sex, -100LL, 100LL) + k / 4;
        const double v = g.RULES(static_cast<int>(rule));
        g.WORK(work_run::sex_adjust + k) = static_cast<float>(packing::digit(v, k % 4) - 5);
    }
}

void NCHEC(Game& g) {
    const int r = static_cast<int>(plat::round_away(g.WORK.current_char));
    for (int j = 0; j < 4; ++j) {
        float& f = g.ROSTER(r, field::roster::abilities + j);
        // The digits from 10^4 up belong to other data and stay.
        if (g.RULES(field::rules::ability_in_use + 2 * j) == 0) f = static_cast<float>(packing::with_pair(f, 2, packing::pair(f, 0)));
        if (g.RULES(field::rules::ability_in_use + 2 * j + 1) == 0)
            f = static_cast<float>(packing::with_pair(f, 0, packing::pair(f, 2)));
    }
}
