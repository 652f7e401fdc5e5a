// Stored values that no editor writes, as a damaged file can hold them: the helpers raise the
// program's own errors or hold the value, and never overflow.
#include "data/characters.h"
#include "data/rules.h"
#include "party_fixture.h"

namespace {

using harness::error_of;

TEST_F(PartyTest, DamagedRosterAndPartyCodesRaiseSubscriptErrors) {
    g.WORK.current_char = 2;
    g.ROSTER(2, field::roster::profile) = 3e38f;  // a sex digit that names no rule
    EXPECT_EQ(error_of([&] { SEI(g); }), 9);

    join(0, "Ａ");
    g.PARTY(field::party::members) = -2147483648.0f;  // a slot that names no roster row
    g.WORK.panel_row = 15;
    EXPECT_EQ(error_of([&] { HYOJI(g); }), 9);
}

TEST_F(PartyTest, GtakRaisesOverflowForATotalNoPurseHolds) {
    for (int r = 0; r < 3; ++r) {
        join(r, "仲間");
        g.ROSTER_TOTALS(r, field::roster_totals::gold) = -2000000000;
    }
    g.WORK.current_char = 1;
    EXPECT_EQ(error_of([&] { GTAK(g); }), plat::kErrOverflow);
}

TEST_F(PartyTest, KikanSendsADamagedConditionHome) {
    g.RULES(field::rules::temple_service) = 50;  // poison is not cured for nothing
    g.RULES(field::rules::temple_service + 1) = 0;
    join(0, "Ａ", -3e38f);
    join(1, "Ｂ");
    KIKAN(g);
    EXPECT_EQ(g.PARTY(field::party::size), 1);
    EXPECT_EQ(row_of_slot(1), 1);
}

TEST_F(PartyTest, Hyoji7ShowsNineSpellLevelsAtMost) {
    join(0, "Ａ");
    g.ROSTER_TOTALS(0, field::roster_totals::holy_now) = 987654321;
    g.ROSTER_TOTALS(0, field::roster_totals::magic_now) = 123456789;
    g.RULES(field::rules::holy_max_level) = 1e9f;
    g.RULES(field::rules::magic_max_level) = 1e9f;
    HYOJI7(g);
    EXPECT_EQ(at(1, 40), "1 2 3 4 5 6 7 8 9    9 8 7 6 5 4 3 2 1");
}

}  // namespace
