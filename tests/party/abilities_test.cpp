/*
 * Checks SEI, which fills WORK(2) to WORK(9) from the sex_ability_mods rules by the current
 * character's profile, and NCHEC, which rewrites a roster ability field when half of it belongs to
 * a switched-off ability.
 */
#include "data/characters.h"
#include "data/rules.h"
#include "party_fixture.h"

namespace {

TEST_F(PartyTest, SeiReadsTheAdjustmentsOfTheCharactersSex) {
    g.RULES(field::rules::sex_ability_mods) = 6473;
    g.RULES(field::rules::sex_ability_mods + 1) = 5555;
    g.RULES(field::rules::sex_ability_mods + 2) = 2858;
    g.RULES(field::rules::sex_ability_mods + 3) = 8255;
    g.WORK.current_char = 6;

    g.ROSTER(6, field::roster::profile) = 1203;  // male
    SEI(g);
    const float male[8] = {-2, 2, -1, 1, 0, 0, 0, 0};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(g.WORK(2 + k), male[k]) << k;

    g.ROSTER(6, field::roster::profile) = 11203;  // female
    // Switching off ability 2 and presetting its output cell WORK(4) to 77 shows that SEI leaves
    // that cell untouched.
    g.RULES(field::rules::ability_in_use + 2) = 0;
    g.WORK(4) = 77;
    SEI(g);
    const float female[8] = {3, 0, 77, -3, 0, 0, -3, 3};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(g.WORK(2 + k), female[k]) << k;
}

TEST_F(PartyTest, NchecGivesASwitchedOffAbilityItsPartnersValue) {
    const struct {
        int field;     // roster field 10-13
        float before;  // its stored value
        int off[2];    // abilities switched off (-1: none)
        float after;
    } cases[] = {
        {11, 1208, {2, -1}, 808}, {11, 1208, {3, -1}, 1212},  {10, 11512, {1, -1}, 11515},
        {12, 3040, {4, 5}, 4040}, {13, 1208, {-1, -1}, 1208}, {13, 99, {6, -1}, 9999},
    };
    // The upper half of 1208 is 12 and the lower is 08: with ability 2 off, the upper half takes
    // its partner's 8, giving 808; with ability 3 off, the lower half takes 12, giving 1212.
    for (const auto& c : cases) {
        PartyGame t;
        t.g.WORK.current_char = 3;
        t.g.ROSTER(3, c.field) = c.before;
        for (int k : c.off)
            if (k >= 0) t.g.RULES(field::rules::ability_in_use + k) = 0;
        NCHEC(t.g);
        EXPECT_EQ(t.g.ROSTER(3, c.field), c.after) << c.before;
    }
}

}  // namespace
