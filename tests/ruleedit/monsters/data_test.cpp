// The monster editor's stores and the moving of whole monster records.
#include <gtest/gtest.h>

#include "data/items.h"
#include "data/monsters.h"
#include "support/headless_game.h"

namespace {

// Each case writes `before` into one column of monster 37, applies one store and expects only that
// store's digits to change. For example, 5214 with type 9 becomes 9214 and with type 0 becomes
// 214, so the low three digits 214 survive either way.
TEST(MonsterStores, EachKeepsTheOtherFieldsDigits) {
    // `column` is the MONSTERS column the store touches. `before` and `after` are whole cell
    // values, compared exactly as floats.
    struct Case {
        int column;
        float before;
        void (*store)(Game&, int);
        float after;
    };
    // Several stores share one cell. Column 1 holds the attack count in its hundreds digit and an
    // attack part in its low pair (308 → 320 → 520). Column 20 holds intelligence, wake-up and
    // attack pattern side by side, each case changing only its own digits (99999 → 99599, 99999 →
    // 96999, 30405 → 30419).
    const Case cases[] = {
        {1, 5214, [](Game& g, int m) { set_monster_type(g, m, 9); }, 9214},
        {1, 5214, [](Game& g, int m) { set_monster_type(g, m, 0); }, 214},
        {1, 308, [](Game& g, int m) { set_monster_attack_part(g, m, 1, 0, 20); }, 320},
        {1, 320, [](Game& g, int m) { set_monster_attack_count(g, m, 5); }, 520},
        {17, 99999, [](Game& g, int m) { set_monster_attack_part(g, m, 6, 1, 0); }, 99900},
        {2, 503, [](Game& g, int m) { set_monster_level(g, m, 12); }, 1203},
        {3, 99999, [](Game& g, int m) { set_monster_armour_class(g, m, 20); }, 99099},
        {3, 99999, [](Game& g, int m) { set_monster_unhittable(g, m); }, 90099},
        {7, 12345, [](Game& g, int m) { set_monster_holy_spell_level(g, m, 7); }, 17345},
        {8, 7000, [](Game& g, int m) { set_monster_magic_spell_level(g, m, 0); }, 0},
        {10, 345, [](Game& g, int m) { set_monster_switch(g, m, MonsterSwitch::paralysis_attack, true); },
         1345},
        {10, 11345, [](Game& g, int m) { set_monster_switch(g, m, MonsterSwitch::paralysis_attack, false); },
         10345},
        {21, 1234, [](Game& g, int m) { set_monster_switch(g, m, MonsterSwitch::paralysis_resist, true); },
         11234},
        {7, 12345, [](Game& g, int m) { set_monster_switch(g, m, MonsterSwitch::petrify_attack, false); },
         2345},
        {22, 2468, [](Game& g, int m) { set_monster_switch(g, m, MonsterSwitch::petrify_resist, true); },
         12468},
        {23, 123456, [](Game& g, int m) { set_monster_switch(g, m, MonsterSwitch::critical_resist, false); },
         3456},
        {23, 123456, [](Game& g, int m) { set_monster_switch(g, m, MonsterSwitch::critical_resist, true); },
         13456},
        {3, 99999, [](Game& g, int m) { set_monster_switch(g, m, MonsterSwitch::large, true); }, 19999},
        {10, 11525, [](Game& g, int m) { set_monster_drain_level(g, m, 3); }, 11325},
        {9, 99999, [](Game& g, int m) { set_monster_breath(g, m, 2); }, 92999},
        {4, 123456, [](Game& g, int m) { set_monster_gaze(g, m, 1); }, 13456},
        {24, 31234, [](Game& g, int m) { set_monster_corrosion_mode(g, m, 0); }, 1234},
        {24, 11234, [](Game& g, int m) { set_monster_corrosion_on_hit(g, m, 100); }, 10034},
        {24, 11234, [](Game& g, int m) { set_monster_corrosion_on_miss(g, m, 100); }, 11200},
        {25, 12399, [](Game& g, int m) { set_monster_weapon_corrosion(g, m, 100); }, 10099},
        {5, 19999, [](Game& g, int m) { set_monster_hp_part(g, m, 0, 5); }, 10599},
        {6, 17, [](Game& g, int m) { set_monster_hp_part(g, m, 1, 300); }, 30017},
        {4, 99999, [](Game& g, int m) { set_monster_hp_part(g, m, 2, 0); }, 90099},
        {7, 99999, [](Game& g, int m) { set_monster_group_part(g, m, 0, 3); }, 99399},
        {9, 99999, [](Game& g, int m) { set_monster_group_part(g, m, 2, 0); }, 99099},
        {11, 19999, [](Game& g, int m) { set_monster_regeneration(g, m, 12); }, 11299},
        {16, 99999, [](Game& g, int m) { set_monster_spell_evasion(g, m, 100); }, 10099},
        {12, 10045, [](Game& g, int m) { set_monster_agility_faces_count(g, m, 3, 2); }, 13245},
        {13, 19999, [](Game& g, int m) { set_monster_agility_constant(g, m, 90); }, 19099},
        {17, 99917, [](Game& g, int m) { set_monster_companion(g, m, 119); }, 11917},
        {18, 99, [](Game& g, int m) { set_monster_companion_chance(g, m, 100); }, 10099},
        {19, 1234, [](Game& g, int m) { set_monster_picture(g, m, 200); }, 20034},
        {19, 1234, [](Game& g, int m) { set_monster_unidentified_picture(g, m, 80); }, 1280},
        {14, 99999, [](Game& g, int m) { set_monster_wandering_treasure_row(g, m, 0); }, 90099},
        {15, 19999, [](Game& g, int m) { set_monster_guard_treasure_row(g, m, 29); }, 12999},
        {20, 30405, [](Game& g, int m) { set_monster_attack_pattern(g, m, 19); }, 30419},
        {20, 99999, [](Game& g, int m) { set_monster_intelligence(g, m, 1); }, 99599},
        {20, 99999, [](Game& g, int m) { set_monster_intelligence(g, m, 9); }, 99499},
        {20, 99999, [](Game& g, int m) { set_monster_wake_up(g, m, 0); }, 96999},
        {20, 99999, [](Game& g, int m) { set_monster_wake_up(g, m, 4); }, 90999},
        {21, 99999, [](Game& g, int m) { set_monster_damage_reduction(g, m, 0, 100); }, 99950},
        {22, 99999, [](Game& g, int m) { set_monster_damage_reduction(g, m, 1, 1); }, 99951},
        {22, 99999, [](Game& g, int m) { set_monster_cold_vulnerability(g, m, 0); }, 98099},
        {23, 99999, [](Game& g, int m) { set_monster_fire_vulnerability(g, m, 50); }, 93099},
        {0, 5, [](Game& g, int m) { set_monster_experience(g, m, 60000); }, 30000},
    };
    // One headless game serves every case, and each case overwrites the whole cell first, so
    // earlier cases leave nothing behind in it.
    harness::HeadlessGame t;
    const int m = 37;
    for (const Case& c : cases) {
        // Storing `before` first makes each case independent of the row's earlier contents and of
        // the cases run before it.
        t.g.MONSTERS(m, c.column) = c.before;
        c.store(t.g, m);
        // The streamed column and starting value name the failing case, since the lambdas
        // themselves cannot be printed.
        EXPECT_EQ(t.g.MONSTERS(m, c.column), c.after) << "column " << c.column << " from " << c.before;
    }
}

// Frequency lives in the ten-thousands digit of ITEMS column 26, above four item digits. Storing
// 10 clears that digit (31234 → 1234) and 9 writes it (→ 91234), so a frequency of 10 is kept
// there as a 0.
TEST(MonsterStores, TheFrequencyLeavesTheItemDigits) {
    harness::HeadlessGame t;
    t.g.ITEMS(0, 26) = 31234;
    set_monster_frequency(t.g, 0, 10);
    EXPECT_EQ(t.g.ITEMS(0, 26), 1234);
    set_monster_frequency(t.g, 0, 9);
    EXPECT_EQ(t.g.ITEMS(0, 26), 91234);
}

// A ten-thousands digit of 2 in column 11 is neither 0 nor 1. The switch still reads as shown, and
// turning it off removes the whole digit, leaving 1234.
TEST(MonsterStores, ADamagedSwitchReadsOnAndFlipsOff) {
    harness::HeadlessGame t;
    t.g.MONSTERS(3, 11) = 21234;
    EXPECT_TRUE(monster_switch_shown(t.g, 3, MonsterSwitch::sleep_resistant));
    set_monster_switch(t.g, 3, MonsterSwitch::sleep_resistant, false);
    EXPECT_EQ(t.g.MONSTERS(3, 11), 1234);
}

// Every cell of row s differs from row d's; the item digits of row d stay with it.
TEST(MonsterStores, MovingARecordLeavesTheItemDigitsOfItsTarget) {
    // Row 4 is the source and must stay as it is, so the comparisons below can read it after the
    // move; only row 8 is expected to change.
    harness::HeadlessGame t;
    Game& g = t.g;
    const int s = 4, d = 8;
    // With 101·c and 99·c + 3 the two rows differ in every column, so any column the move skipped
    // would fail the comparison.
    for (int c = 0; c < 26; ++c) {
        g.MONSTERS(s, c) = static_cast<float>(10000 + 101 * c);
        g.MONSTERS(d, c) = static_cast<float>(20000 + 99 * c + 3);
    }
    g.MONSTER_NAMES(s, 0) = "Orc";
    g.MONSTER_NAMES(s, 1) = "Shape";
    g.ITEMS(s, 26) = 51111;
    g.ITEMS(d, 26) = 72222;
    move_monster_record(g, s, d);
    for (int c = 0; c < 26; ++c) {
        // Columns 21 and 25 share their cells with item digits, so they are checked below against
        // worked values rather than against the source row.
        if (c == 21 || c == 25) continue;
        EXPECT_EQ(g.MONSTERS(d, c), g.MONSTERS(s, c)) << c;
    }
    // 12121 from s with 22082's item pair 20; 12525 from s with 22478's item pair 78.
    EXPECT_EQ(g.MONSTERS(d, 21), 12021);
    EXPECT_EQ(g.MONSTERS(d, 25), 12578);
    // 52222 is the source's frequency digit 5 over the target's item digits 2222.
    EXPECT_EQ(g.ITEMS(d, 26), 52222);
    EXPECT_EQ(g.MONSTER_NAMES(d, 0), "Orc");
    EXPECT_EQ(g.MONSTER_NAMES(d, 1), "Shape");
    // Onto itself nothing changes.
    move_monster_record(g, s, s);
    // Column 21 and the frequency cell keep exactly the values they held before the self-move.
    EXPECT_EQ(g.MONSTERS(s, 21), 12121);
    EXPECT_EQ(g.ITEMS(s, 26), 51111);
}

// The default row wipes the monster's own data but keeps every item digit that shares its cells.
TEST(MonsterStores, TheDefaultRowHasNoNamesAndKeepsTheItemDigits) {
    harness::HeadlessGame t;
    Game& g = t.g;
    g.MONSTER_NAMES(119, 0) = "Dragon";
    g.MONSTERS(119, 21) = 11234;
    g.MONSTERS(119, 25) = 9977;
    g.ITEMS(119, 26) = 44321;
    g.MONSTERS(119, 17) = 5000;
    set_default_monster_row(g, 119);
    EXPECT_TRUE(g.MONSTER_NAMES(119, 0).empty());
    // From 11234 only the item pair 12 in the hundreds survives, giving 1200. Column 25 keeps its
    // low pair 77 in the same way.
    EXPECT_EQ(g.MONSTERS(119, 21), 1200);
    EXPECT_EQ(g.MONSTERS(119, 25), 77);
    // The frequency digit 4 is cleared while the item digits 4321 stay.
    EXPECT_EQ(g.ITEMS(119, 26), 4321);
    EXPECT_EQ(g.MONSTERS(119, 17), 0);
    // Under the experience offset that the store case 60000 → 30000 shows, -29999 is an experience
    // of 1.
    EXPECT_EQ(g.MONSTERS(119, 0), -29999);
    EXPECT_EQ(g.MONSTERS(119, 15), 1500);
}

}  // namespace
