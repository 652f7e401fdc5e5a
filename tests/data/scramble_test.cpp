#include "data/scramble.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/headless_game.h"
#include "support/scenario_builder.h"

namespace {

using scramble::Dir;

using Blank = harness::HeadlessGame;

// Scrambling all-zero tables leaves each element's offset: every one must lie within 0 to 9,999,
// and within 1 to 9,999 in ITEMS and MONSTERS, whatever the key.
TEST(Scramble, OffsetsStayWithinTheirBoundsForEveryKey) {
    Blank b;
    Game& g = b.g;
    for (int key = 1000; key <= 9999; key += key < 9900 ? 53 : 1) {
        g.ITEMS.fill(0), g.MONSTERS.fill(0), g.CLASSES.fill(0), g.RULES.fill(0), g.SPELLS.fill(0);
        g.INITIAL_STOCK.fill(0), g.SCENARIO_ID.fill(0), g.RACES.fill(0), g.TREASURE_RANKS.fill(0);
        g.ROSTER.fill(0), g.ROSTER_TOTALS.fill(0), g.VISITED.fill(0), g.PARTY.fill(0), g.SHOP_STOCK.fill(0);
        g.FLOOR_MAP.fill(0), g.FLOOR_RULES.fill(0), g.MSG_CODES.fill(0), g.ENCOUNTERS.fill(0),
            g.TRAPS.fill(0);
        g.FLOOR_ENTRY_RULES.fill(0), g.LEVEL_FACTORS.fill(0);
        scramble::system_tables(g, key, Dir::Add, true);
        scramble::split_level_factors(g, key);
        scramble::character_tables(g, key, Dir::Add);
        scramble::current_floor(g, key, Dir::Add);
        auto in = [key](float v, float low) {
            EXPECT_TRUE(v >= low && v <= 9999) << "offset " << v << " for key " << key;
        };
        for (float v : g.ITEMS.v) in(v, 1);
        for (float v : g.MONSTERS.v) in(v, 1);
        auto all = [&in](const auto& table) {
            for (auto v : table.v) in(static_cast<float>(v), 0);
        };
        all(g.CLASSES), all(g.RACES), all(g.RULES), all(g.SPELLS), all(g.TREASURE_RANKS),
            all(g.INITIAL_STOCK);
        all(g.SCENARIO_ID), all(g.ROSTER), all(g.ROSTER_TOTALS), all(g.VISITED), all(g.PARTY),
            all(g.SHOP_STOCK);
        all(g.FLOOR_MAP), all(g.FLOOR_RULES), all(g.ENCOUNTERS), all(g.TRAPS), all(g.FLOOR_ENTRY_RULES);
        all(g.LEVEL_FACTOR_PARTS);
        for (int i = 0; i < 5; ++i)
            for (int j = 1; j <= 28; ++j) in(g.MSG_CODES(i, j), 0);
        for (double o : {scramble::system_identity_offset(key), scramble::character_identity_offset(key),
                         scramble::progress_offset(key), scramble::floor_identity_offset(key),
                         scramble::floor_number_offset(key)})
            in(static_cast<float>(o), 0);
        if (HasFailure()) return;
    }
}

// WRTCAL takes off exactly what the writers put on, except the tail rule's values of 0 and below.
TEST(Scramble, WrtcalUndoesTheWritersAndKeepsTheTailRule) {
    Blank a, b;
    builder::fill_scenario(a.g);
    builder::fill_scenario(b.g);
    Game& g = b.g;
    g.RULES(0) = 5120;
    scramble::system_tables(g, 5120, Dir::Add, true);
    scramble::character_tables(g, 7777, Dir::Add);
    EXPECT_NE(g.ITEMS(3, 4), a.g.ITEMS(3, 4));
    WRTCAL(g, 7777);
    a.g.RULES(0) = 5120;
    builder::expect_same_tables(a.g, g);

    // Tail columns holding 0 or less are not decoded; a base column always is.
    g.ITEMS(9, 16) = 0, g.ITEMS(9, 26) = -4, g.MONSTERS(2, 25) = 0, g.ITEMS(9, 15) = 0;
    scramble::system_tables(g, 5120, Dir::Remove, false);
    EXPECT_EQ(g.ITEMS(9, 16), 0);
    EXPECT_EQ(g.ITEMS(9, 26), -4);
    EXPECT_EQ(g.MONSTERS(2, 25), 0);
    EXPECT_LT(g.ITEMS(9, 15), 0);
}

TEST(Scramble, CheckDigitsStayInRangeAndCoverEveryFieldButNine) {
    Blank b;
    Game& g = b.g;
    // All rows empty: every row's digits are 0 and pass.
    scramble::set_character_check_digits(g);
    for (int c = 0; c < 20; ++c) {
        EXPECT_EQ(g.ROSTER(c, 9), 0);
        EXPECT_TRUE(scramble::character_row_passes(g, c));
    }
    // Negative fields (the age, an AC change) never push the digits below 0 or into the schools.
    g.ROSTER(2, 9) = 14000;
    g.ROSTER(2, 6) = -32000;
    g.ROSTER(2, 8) = -7;
    scramble::set_character_check_digits(g);
    const int d = scramble::character_check_digits(g, 2);
    EXPECT_GE(d, 0);
    EXPECT_LT(d, 1000);
    EXPECT_EQ(g.ROSTER(2, 9), 14000 + d);
    EXPECT_TRUE(scramble::character_row_passes(g, 2));
    for (int j : {0, 6, 10, 39}) {
        g.ROSTER(2, j) += 1;
        EXPECT_FALSE(scramble::character_row_passes(g, 2)) << "field " << j;
        g.ROSTER(2, j) -= 1;
    }
    g.ROSTER_TOTALS(2, 5) += 1;
    EXPECT_FALSE(scramble::character_row_passes(g, 2));
}

TEST(Scramble, PasswordGroupsAreADigestOfPasswordAndIdentity) {
    Blank b;
    Game& g = b.g;
    g.SCENARIO_ID(0) = 4321;
    set_password_groups(g, 0);
    EXPECT_FALSE(has_password(g));
    EXPECT_TRUE(password_matches(g, "123"));

    set_password_groups(g, 12345678);
    EXPECT_TRUE(has_password(g));
    for (float v : {g.SCENARIO_ID(1), g.SCENARIO_ID(2)}) EXPECT_TRUE(v >= 0 && v <= 9999);
    // Neither group shows the password's digits.
    EXPECT_FALSE(g.SCENARIO_ID(1) == 1234 && g.SCENARIO_ID(2) == 5678);
    EXPECT_TRUE(password_matches(g, "12345678"));
    EXPECT_TRUE(password_matches(g, "123456789999"));  // only the first 8 bytes count
    EXPECT_FALSE(password_matches(g, "12345679"));
    EXPECT_FALSE(password_matches(g, "0"));
    EXPECT_FALSE(password_matches(g, ""));

    // A short password has a group in use, and another scenario's digest differs.
    set_password_groups(g, 7);
    EXPECT_TRUE(has_password(g));
    EXPECT_TRUE(password_matches(g, "6.6"));  // rounded to whole
    const float g1 = g.SCENARIO_ID(1), g2 = g.SCENARIO_ID(2);
    g.SCENARIO_ID(0) = 4322;
    set_password_groups(g, 7);
    EXPECT_FALSE(g.SCENARIO_ID(1) == g1 && g.SCENARIO_ID(2) == g2);
}

TEST(Scramble, LevelFactorsSurviveTheirSplit) {
    Blank b;
    Game& g = b.g;
    const float factors[] = {1.23456f, 1.004f, 2.001f, 1.5f, 2.99999f, 3.0f, 1.0f};
    for (int c = 0; c < 7; ++c) g.LEVEL_FACTORS(c) = factors[c];
    scramble::split_level_factors(g, 8765);
    g.LEVEL_FACTORS.fill(0);
    scramble::rebuild_level_factors(g, 8765);
    for (int c = 0; c < 7; ++c) EXPECT_EQ(g.LEVEL_FACTORS(c), factors[c]) << c;
}

}  // namespace
