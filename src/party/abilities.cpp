// Ability adjustments by sex, and the abilities a scenario switches off.
#include "data/arith.h"
#include "data/characters.h"
#include "data/rules.h"
#include "party/party.h"
#include "platform/errors.h"

void SEI(Game& g) {
    const int r = current_char_row(g);
    const int sex = roster_sex(g, r);
    for (int k = 0; k < 8; ++k) {
        if (g.RULES(field::rules::ability_in_use + k) == 0) continue;
        // A damaged sex digit names no rule: error 9, as its subscript would be.
        if (sex < 0) plat::raise(9);
        g.WORK(work_run::sex_adjust + k) = static_cast<float>(rule_sex_ability_mod(g, sex, k));
    }
}

void NCHEC(Game& g) {
    const int r = current_char_row(g);
    for (int j = 0; j < 4; ++j) {
        // The digits from 10^4 up belong to other data and stay.
        if (g.RULES(field::rules::ability_in_use + 2 * j) == 0)
            set_ability(g, r, 2 * j, ability(g, r, 2 * j + 1));
        if (g.RULES(field::rules::ability_in_use + 2 * j + 1) == 0)
            set_ability(g, r, 2 * j + 1, ability(g, r, 2 * j));
    }
}
