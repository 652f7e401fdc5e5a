// Stored values that no editor writes, as a damaged file can hold them: the helpers raise the
// program's own errors or hold the value, and never overflow.
#include <string>
#include <utility>

#include "data/characters.h"
#include "data/rules.h"
#include "party_fixture.h"

namespace {

using harness::error_of;

TEST_F(PartyTest, DamagedRosterCodesRaiseSubscriptErrors) {
    g.WORK.current_char = 2;
    g.ROSTER(2, field::roster::profile) = 3e38f;  // a sex digit that names no rule
    EXPECT_EQ(error_of([&] { SEI(g); }), 9);
}

// A party entry that names no roster row is nobody: it is passed over and stays as stored.
TEST_F(PartyTest, AnEntryNamingNoRosterRowIsPassedOver) {
    const std::pair<const char*, void (*)(Game&)> steps[] = {
        {"HYOJI", HYOJI},   {"HYOJI1", HYOJI1}, {"HYOJI5", HYOJI5}, {"HYOJI6", HYOJI6},
        {"HYOJI7", HYOJI7}, {"CCHEC", CCHEC},   {"CCHEC2", CCHEC2}, {"CCHEC3", CCHEC3},
        {"CCHEC4", CCHEC4}, {"KIKAN", KIKAN}};
    for (const auto& [name, step] : steps) {
        PartyGame t;
        t.join(0, "Ａ");
        t.join(1, "Ｂ");
        t.g.PARTY(field::party::members) = -2147483648.0f;
        t.g.WORK.panel_row = 15;
        EXPECT_EQ(error_of([&] { step(t.g); }), 0) << name;
        EXPECT_EQ(t.g.PARTY(field::party::size), 2) << name;
        EXPECT_EQ(t.g.PARTY(field::party::members), -2147483648.0f) << name;
        EXPECT_EQ(t.row_of_slot(2), 1) << name;
    }
    join(0, "Ａ");
    join(1, "Ｂ");
    g.PARTY(field::party::members) = 0;
    g.WORK.panel_row = 15;
    HYOJI(g);
    EXPECT_EQ(row(16), "");
    EXPECT_NE(row(17).find("Ｂ"), std::string::npos);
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
