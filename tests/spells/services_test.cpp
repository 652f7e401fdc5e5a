// The spell window, payment, learning, recovery, teleport and the miracles.
#include <gtest/gtest.h>

#include "data/classes.h"
#include "spells/spell_fixture.h"

namespace {

namespace ro = field::roster;
namespace rt = field::roster_totals;
namespace pa = field::party;

// Fixture for the spell services: SpellGame's party, spells and casting helpers, plus know(),
// which marks spell s as learnt by roster row r.
struct ServiceTest : ::testing::Test, SpellGame {
    void know(int r, int s) { set_knows_spell(g, r, s, true); }
};

// With 36 spells, of which only spell 1 is known, SPS is run at three usable counts, and the ninth
// and tenth labels are expected to move right as the count falls.
TEST_F(ServiceTest, SpellListLayoutsByUsableCount) {
    join(0, "アレン");
    // Spells 1 to 20 get level 1 and spells 21 to 36 level 2, from 1 + (s - 1) / 20: spell 20
    // gives 1 + 19 / 20 = 1, and spell 21 gives 1 + 20 / 20 = 2.
    for (int s = 1; s <= 36; ++s) spell(s, 1, 1, 1, 1, 1 + (s - 1) / 20);
    know(0, 1);
    // Spell 1 is the only one learnt, with one holy use left of one, so only its label is expected
    // in the known-and-payable colour.
    g.ROSTER_TOTALS(0, rt::holy_now) = 1;
    g.ROSTER_TOTALS(0, rt::holy_max) = 1;
    struct Case {
        int N, col_of_9th;
    };
    for (const Case c : {Case{33, 16}, Case{25, 20}, Case{24, 24}}) {
        // The usable count is the only thing that differs between passes: 33, 25 and 24 put the
        // ninth label at columns 16, 20 and 24.
        g.WORK.holy_spells = static_cast<float>(c.N);
        g.WORK.current_char = 0;
        // Window and row are set again before each call because SPS leaves them at 0 and 36.
        g.WORK.spell_window = 154;
        g.WORK.spell_row = 8;
        SPS(g);
        EXPECT_EQ(g.WORK.spell_window, 0);
        EXPECT_EQ(g.WORK.spell_row, 36);
        EXPECT_EQ(at(7, c.col_of_9th, c.col_of_9th), "9");
        EXPECT_EQ(at(8, c.col_of_9th, c.col_of_9th), "A");
        EXPECT_EQ(g.p.screen().cell_colour(7, 0), 6);  // known and payable: yellow label
        EXPECT_EQ(g.p.screen().cell_colour(8, 0), 1);  // not learnt: blue
        // Only the count of 33 is checked for the 36th entry's mark, at row 10, column 64.
        if (c.N == 33) {
            EXPECT_EQ(at(10, 64, 64), "+");  // the 36th entry
        }
    }
}

// Both schools get a maximum of one, so SPS asks which one; the two scripted clicks, 23 and 30
// pixels below the window's top of 154, are expected to leave window 2 and row 0.
TEST_F(ServiceTest, SchoolQuestionClickBands) {
    join(0, "アレン");
    g.ROSTER_TOTALS(0, rt::holy_max) = 1;
    g.ROSTER_TOTALS(0, rt::magic_max) = 1;
    g.WORK.current_char = 0;
    g.WORK.spell_window = 154;
    g.WORK.spell_row = 8;
    play(plat::Script().click(300, 154 + 23).click(461, 154 + 30));
    SPS(g);
    EXPECT_EQ(g.WORK.spell_window, 2);
    EXPECT_EQ(g.WORK.spell_row, 0);
}

// SPK takes a list position in spell_result and hands back the spell code when that entry can be
// cast, or 0 when it cannot.
TEST_F(ServiceTest, CastabilityRefusals) {
    join(0, "アレン");
    spell(1, 1);
    spell(2, 1, 0, 0, 0, 2, 1, 1);  // costs a level
    spell(3, 1);
    know(0, 1);
    know(0, 2);
    g.ROSTER_TOTALS(0, rt::holy_now) = 11;
    g.CLASSES(0, field::classes::holy_start) = 1;
    g.CLASSES(0, field::classes::holy_step) = 3;
    g.WORK.current_char = 0;
    g.WORK.spell_window = 0;
    // The list: spell 1, spell 3 (level 1), spell 2 (level 2, costs a level from level 4 on).
    for (auto [n, expected] : {std::pair{1, 1}, {2, 0}, {3, 0}, {4, 0}, {0, 0}}) {
        // Position 1 gives spell 1; position 2 is spell 3, never learnt; position 3 is spell 2,
        // refused at level 1; 4 lies past the three entries, and 0 picks nothing.
        g.WORK.spell_result = static_cast<float>(n);
        SPK(g);
        EXPECT_EQ(g.WORK.spell_result, expected) << n;
    }
    // At level 4 the same third position now yields spell 2.
    set_roster_level(g, 0, 4);
    g.WORK.spell_result = 3;
    SPK(g);
    EXPECT_EQ(g.WORK.spell_result, 2);
}

TEST_F(ServiceTest, PaymentTakesPriceSpellAndLevel) {
    join(0, "アレン");
    // Spell 3 has level 3, cost 1 and memory rule 3, which the helper stores as 3 * 10000 + 501 =
    // 30501 and 1 * 1000 + 3 = 1003.
    spell(3, 1, 0, 0, 0, 3, 1, 3);
    know(0, 3);
    know(0, 4);
    // From holy uses of 332 the payment takes one from the hundreds digit, leaving 232; spell 3 is
    // expected forgotten while spell 4 stays known, and level 3005 drops to 3004.
    g.ROSTER_TOTALS(0, rt::holy_now) = 332;
    g.ROSTER(0, ro::level) = 3005;
    g.WORK.current_char = 0;
    g.WORK.spell_code = 3;
    SPU(g);
    EXPECT_EQ(g.ROSTER_TOTALS(0, rt::holy_now), 232);
    EXPECT_FALSE(knows_spell(g, 0, 3));
    EXPECT_TRUE(knows_spell(g, 0, 4));
    EXPECT_EQ(g.ROSTER(0, ro::level), 3004);

    // A character at level 1 cannot give up a level: the same payment is expected to lose the
    // character and clear its experience to 0.
    g.ROSTER(0, ro::level) = 1;
    g.ROSTER_TOTALS(0, rt::experience) = 500;
    SPU(g);
    EXPECT_EQ(status(0), field::condition::lost);
    EXPECT_EQ(g.ROSTER_TOTALS(0, rt::experience), 0);

    // In spell-use mode 2 the payment draws on magic instead: spell 50 costs 7, so magic of 20
    // becomes 13.
    g.RULES(field::rules::spell_use_mode) = 2;
    spell(50, 1, 0, 0, 0, 2, 7);
    g.ROSTER_TOTALS(0, rt::magic_now) = 20;
    g.WORK.spell_code = 50;
    SPU(g);
    EXPECT_EQ(g.ROSTER_TOTALS(0, rt::magic_now), 13);
}

// Each pass clears both holy counts first, so the maximum and the uses come from one SPM call
// alone; the caster index is expected to be unchanged afterwards.
TEST_F(ServiceTest, LearningCountsUsesPerLevel) {
    join(0, "アレン");
    g.CLASSES(0, field::classes::flags) = 1001;
    g.CLASSES(0, field::classes::holy_start) = 1;
    g.CLASSES(0, field::classes::holy_step) = 2;
    g.RULES(field::rules::holy_max_level) = 9;
    g.WORK.current_char = 0;
    for (auto [level, uses] : {std::pair{1, 2}, {2, 3}, {3, 24}, {5, 246}}) {
        g.ROSTER_TOTALS(0, rt::holy_now) = 0;
        g.ROSTER_TOTALS(0, rt::holy_max) = 0;
        g.WORK.spell_code = static_cast<float>(level);
        g.WORK.spell_result = 1;
        SPM(g);
        EXPECT_EQ(g.ROSTER_TOTALS(0, rt::holy_max), uses) << level;
        EXPECT_EQ(g.ROSTER_TOTALS(0, rt::holy_now), uses) << level;
        EXPECT_EQ(g.WORK.current_char, 0);
    }
}

// A recount that lowers one level's maximum moves each level by its own change: uses 30 with
// maximum 33 becoming 42 leave 40, not 39.
TEST_F(ServiceTest, RecountLendsNoUsesAcrossLevels) {
    join(0, "アレン");
    g.CLASSES(0, field::classes::flags) = 10001;
    g.RULES(field::rules::holy_max_level) = 9;
    // Level 1 has spells 1 to 3 and level 2 has spells 4 to 8; the character knows two of level 1
    // and four of level 2.
    for (int s = 1; s <= 3; ++s) spell(s, 1, 0, 0, 0, 1);
    for (int s = 4; s <= 7; ++s) spell(s, 1, 0, 0, 0, 2);
    spell(8, 1, 0, 0, 0, 2);
    for (int s : {1, 2, 4, 5, 6, 7}) know(0, s);
    // Read digit by digit, level 1 (units) has 0 of 3 uses and level 2 (tens) 3 of 3; the recount
    // gives maxima of 2 and 4, so the tens rise to 4 while the units, already 0, stay 0.
    g.ROSTER_TOTALS(0, rt::holy_now) = 30;
    g.ROSTER_TOTALS(0, rt::holy_max) = 33;
    g.WORK.current_char = 0;
    g.WORK.spell_code = 1;
    g.WORK.spell_result = 1;
    SPM(g);
    EXPECT_EQ(g.ROSTER_TOTALS(0, rt::holy_max), 42);
    EXPECT_EQ(g.ROSTER_TOTALS(0, rt::holy_now), 40);
}

TEST_F(ServiceTest, RecoveryAndLevelRestoration) {
    join(0, "アレン", 1, 3, 40);
    // The heal is capped at the maximum: 3 hit points with a maximum of 40 reach 40, reported as
    // 37 regained, though the spell's parameter is 99.
    spell(1, 1, 1, 99);
    watch();
    cast(1, 0);
    EXPECT_EQ(hp(0), 40);
    EXPECT_TRUE(shown(16, 24, "アレン は HP が  37  だけ回復した"));

    // Spell 2 uses effect 18; from level 5 with drained levels recorded, one cast is expected to
    // reach level 7 and clear the record.
    spell(2, 18);
    set_roster_level(g, 0, 5);
    g.MEMBER_STATE(0, field::member_state::drained_levels) = 1003;
    cast(2, 0);
    EXPECT_EQ(roster_level(g, 0), 7);
    EXPECT_EQ(g.MEMBER_STATE(0, field::member_state::drained_levels), 0);
    // A second cast, with nothing drained, leaves level 7 and shows the failure line instead.
    cast(2, 0);
    EXPECT_EQ(roster_level(g, 0), 7);
    EXPECT_TRUE(shown(16, 24, "アレン のレベル回復はできなかった"));
}

TEST_F(ServiceTest, ConditionSubKinds) {
    join(0, "アレン", 1, 5, 30);
    struct Case {
        int sub;
        float before, after;
    };
    // Each case resets the status, then casts effect 2 with sub-kind c.sub; sub-kinds 6 and 7 are
    // expected to leave the status untouched.
    for (const Case c : {Case{1, 11001, 10001}, Case{3, 11001, 1001}, Case{4, 1011, 1001},
                         Case{5, 1111, 1001}, Case{2, 1101, 1001}, Case{6, 20000, 20000}, Case{7, 1, 1}}) {
        spell(5, 2, 1, c.sub);
        status(0) = c.before;
        cast(5, 0);
        EXPECT_EQ(status(0), c.after) << c.sub;
    }
    // None of the sub-kinds is expected to change hit points.
    EXPECT_EQ(hp(0), 30);
}

TEST_F(ServiceTest, FailedRevivalLosesTheSoulAndTheMarchingOrderClosesUp) {
    join(0, "アレン");
    join(1, "ベル", field::condition::soul);
    join(2, "カイ");
    // The marching order starts as 1, 2, 3; slot 3's member state gets armour class 7 so that its
    // move up can be seen.
    for (int m = 0; m < 3; ++m) g.MARCHING_ORDER(m) = static_cast<float>(m + 1);
    g.MEMBER_STATE(2, field::member_state::ac) = 7;
    spell(9, 2, 3, 9);
    cast(9, 0);  // the caster's faith is 0: every revival fails
    // The later member shifts down: slot 2 now holds roster row 2 (stored as 3), slot 3 is empty,
    // the order's second entry becomes 3 and its third 0, member state 1 takes the armour class 7,
    // and the lost row's level is 0.
    EXPECT_EQ(status(1), field::condition::lost);
    EXPECT_EQ(g.PARTY(pa::size), 2);
    EXPECT_EQ(g.PARTY(pa::members + 1), 3);
    EXPECT_EQ(g.PARTY(pa::members + 2), 0);
    EXPECT_EQ(g.MARCHING_ORDER(1), 3);
    EXPECT_EQ(g.MARCHING_ORDER(2), 0);
    EXPECT_EQ(g.MEMBER_STATE(1, field::member_state::ac), 7);
    EXPECT_EQ(g.ROSTER(1, ro::level), 0);
}

// A revival that lowers a health of 0 keeps it at 0, and the floor mark in the same field.
TEST_F(ServiceTest, RevivalLowersNoAbilityBelowZero) {
    join(0, "アレン");
    join(1, "ベル", field::condition::dead);
    // Only abilities 0 and 1 are in use; the dead member has 7 and 0 in them.
    g.RULES(field::rules::ability_in_use) = 1;
    g.RULES(field::rules::ability_in_use + 1) = 1;
    set_ability(g, 0, 3, 20);
    // Floor 2 is marked 1 beforehand, so a change that reached the mark would show.
    set_floor_done(g, 2, 1);
    set_ability(g, 1, 0, 7);
    set_ability(g, 1, 1, 0);
    spell(9, 2, 1, 8);
    // The single scripted draw of 0.1 is expected to let the revival succeed, bringing the status
    // to 1.
    p.script_draws({0.1});
    cast(9, 1);
    EXPECT_EQ(status(1), 1);
    EXPECT_EQ(ability(g, 1, 1), 0);
    EXPECT_EQ(ability(g, 1, 0), 7);
    EXPECT_EQ(floor_done(g, 2), 1);
}

// Teleport fixture: one member at floor-facing 201 and position 5, three floors, and spell 54 with
// effect 14.
struct TeleportTest : ServiceTest {
    TeleportTest() {
        join(0, "アレン");
        g.RULES(field::rules::floor_count) = 3;
        g.PARTY(pa::floor_facing) = 201;
        g.PARTY(pa::position) = 5;  // x 0, y 5
        spell(54, 14);
    }
    // Counts the items given by the middle-row test's own feed; answer() queues a script and casts
    // spell 54.
    std::size_t fed = 0;
    void answer(const plat::Script& s) {
        play(s);
        cast(54, 0);
    }
};

TEST_F(TeleportTest, OnlyTheMiddleRowForThreeFloorsAndNineFliesOut) {
    std::vector<std::uint32_t> seen;
    // At the first wait the feed samples four pixels of the picker, then answers 9, 0, 0 and keeps
    // answering 0, because the index is clamped to 2.
    p.set_feed([&] {
        if (seen.empty())
            for (auto [x, y] :
                 {std::pair{56 * 3 + 6, 365}, {56 * 2 + 6, 365}, {56 + 6, 329}, {56 * 10 + 6, 401}})
                seen.push_back(pixel(x, y));
        const char* keys[] = {"9", "0", "0"};
        return plat::ScriptItem{plat::ScriptItem::Key, keys[std::min<std::size_t>(fed++, 2)]};
    });
    cast(54, 0);
    ASSERT_EQ(seen.size(), 4u);
    // Only the first sampled cell, at x 174 and y 365, is expected in palette colour 15; the other
    // three stay colour 0.
    EXPECT_EQ(seen[0], plat::palette(15));
    EXPECT_EQ(seen[1], plat::palette(0));
    EXPECT_EQ(seen[2], plat::palette(0));
    EXPECT_EQ(seen[3], plat::palette(0));
    // The answer 9, 0 is expected to end with code 9000 and floor-facing 0.
    EXPECT_EQ(g.WORK.spell_code, 9000);
    EXPECT_EQ(g.PARTY(pa::floor_facing), 0);
}

TEST_F(TeleportTest, EastOfTheWestEdgeIsRock) {
    // Keys 9, 0 and K are expected to end with code 8000 and leave the party where it was.
    answer(plat::Script().key("9").key("0").key("K"));
    EXPECT_EQ(g.WORK.spell_code, 8000);
    EXPECT_EQ(g.PARTY(pa::floor_facing), 201);
}

TEST_F(TeleportTest, ClickRightOfTheTenthColumnIsIgnored) {
    // The click at x 603 is expected to have no effect: the code stays 54 and the party does not
    // move.
    answer(plat::Script().click(603, 370).key("0").key("0").key("0"));
    EXPECT_EQ(g.WORK.spell_code, 54);
    EXPECT_EQ(g.PARTY(pa::floor_facing), 201);
}

TEST_F(TeleportTest, BarredAlignmentFailsAndAMoveWithinTheFloorKeepsTheNewPlace) {
    // With profile 300 and entry rule 4 for floor 2, the choice G is expected to fail with the
    // failure message and no move.
    g.ROSTER(0, ro::profile) = 300;  // evil
    g.FLOOR_ENTRY_RULES(2, 1) = 4;
    watch({" ", "G", "0", "0"});
    cast(54, 0);
    EXPECT_TRUE(shown(12, 24, "移動に失敗した"));
    EXPECT_EQ(g.PARTY(pa::floor_facing), 201);

    // The second answer, 0, 2, 3, is expected to move within the floor: code 1000, position and
    // last position both 307, and last floor-facing 201.
    watch({" ", "0", "2", "3"});
    cast(54, 0);
    EXPECT_EQ(g.WORK.spell_code, 1000);
    EXPECT_EQ(g.PARTY(pa::position), 307);
    EXPECT_EQ(g.PARTY(pa::last_position), 307);
    EXPECT_EQ(g.PARTY(pa::last_floor_facing), 201);
}

TEST_F(TeleportTest, InBattleARandomCellOfTheFloor) {
    // In battle (code 154) the three scripted draws choose the place: code 2000 and position 1005,
    // on the same floor-facing.
    p.script_draws({0.5, 0.25, 0.1});
    cast(154, 0);
    EXPECT_EQ(g.WORK.spell_code, 2000);
    EXPECT_EQ(g.PARTY(pa::position), 1005);
    EXPECT_EQ(g.PARTY(pa::floor_facing), 201);
}

TEST_F(ServiceTest, MiracleDrawsAndChoices) {
    // Only ability 3 is marked in use; the draw for spell 60 is expected to accept it and give
    // miracle 14.
    for (int k = 0; k < 8; ++k) g.RULES(field::rules::ability_in_use + k) = k == 3 ? 1 : 0;
    spell(60, 15, 2, 11, 18);
    g.WORK.miracle_spell = 60;
    MRCH(g);
    EXPECT_EQ(g.WORK.miracle_no, 14);

    // No number of the pool is accepted: the draw gives up, and the miracle does nothing.
    g.RULES(field::rules::ability_in_use + 3) = 0;
    // With no ability in use, nothing in the pool is accepted; the draw is expected to take
    // exactly 1000 random numbers and give 0.
    const long long before = p.draws_taken();
    MRCH(g);
    EXPECT_EQ(g.WORK.miracle_no, 0);
    EXPECT_EQ(p.draws_taken() - before, 1000);

    spell(61, 15, 3, 3, 3);
    g.WORK.miracle_spell = 61;
    // Spell 61 asks for a choice: key 0, a click and key 2 are expected to give miracle 2, with 3
    // stored in WORK(4).
    play(plat::Script().key("0").click(300, 23 * 1 + 162).key("2"));
    MRCH(g);
    EXPECT_EQ(g.WORK.miracle_no, 2);
    EXPECT_EQ(g.WORK(4), 3);
}

TEST_F(ServiceTest, AnnihilationMiracleCreditsOnlyAPartyMember) {
    join(3, "アレン");
    // The two groups, 2 monsters of row 0 and 1 of row 1, are wiped out by miracle 1 cast by
    // roster row 3, which is credited 2 + 1 = 3 kills.
    group(0, 0, 2);
    group(2, 1, 1);
    g.PARTY(pa::floor_facing) = 101;
    g.WORK.miracle_no = 1;
    g.WORK.caster_target = 300;
    MIRACLE(g);
    EXPECT_EQ(g.ROSTER(3, ro::kills), 3);
    EXPECT_EQ(g.GROUP_SIZES(0), 0);
    EXPECT_EQ(g.GROUP_SIZES(2), 0);

    group(0, 0, 2);
    // The same wipe cast by a monster empties the group again but credits nobody.
    g.WORK.caster_target = 1 * 1000 + 0 * 100 + 1;  // a monster's cast
    MIRACLE(g);
    EXPECT_EQ(g.ROSTER(3, ro::kills), 3);
    EXPECT_EQ(g.GROUP_SIZES(0), 0);
}

// The picker numbers by slot and takes no member who is not eligible.
TEST_F(ServiceTest, MiraclePickerSkipsTheDead) {
    // Slot 1 is dead with a maximum of 10 hit points; of key 1, the click and key 3, only slot 3's
    // member (roster row 2) is expected to gain, reaching 11, and the selected index 7 is
    // restored.
    join(0, "アレン", field::condition::dead, 0, 10);
    join(1, "ベル");
    join(2, "カイ");
    g.PARTY(pa::floor_facing) = 101;
    g.WORK.miracle_no = 10;
    g.WORK.miracle_target = 0;
    g.WORK.current_char = 7;
    play(plat::Script().key("1").click(215, 165).key("3"));
    MIRACLE(g);
    EXPECT_EQ(g.ROSTER(0, ro::max_hp), 10);
    EXPECT_EQ(g.ROSTER(2, ro::max_hp), 11);
    EXPECT_EQ(g.WORK.current_char, 7);
}

TEST_F(ServiceTest, ClassChangeTalliesKnownSpellsAndRemovalClosesTheParty) {
    join(0, "アレン");
    join(1, "ベル");
    join(2, "カイ");
    join(3, "ダン");
    // Roster row 1 knows three level-1 spells and one level-3 spell, so miracle 19 on slot 2 is
    // expected to set its holy uses and maximum to 103: 3 in the units and 1 in the hundreds.
    g.CLASSES(0, field::classes::flags) = 10001;
    g.RULES(field::rules::spells_after_class_change) = 1;
    g.RULES(field::rules::no_class_change) = 0;
    for (int s : {1, 2, 3}) spell(s, 1, 0, 0, 0, 1);
    spell(4, 1, 0, 0, 0, 3);
    for (int s : {1, 2, 3, 4}) know(1, s);
    g.WORK.miracle_no = 19;
    g.WORK.miracle_target = 2;
    MIRACLE(g);
    EXPECT_EQ(g.ROSTER_TOTALS(1, rt::holy_now), 103);
    EXPECT_EQ(g.ROSTER_TOTALS(1, rt::holy_max), 103);

    // Miracle 38 on slot 2 loses roster row 1: the party shrinks to 3, slot 2 takes roster row 2
    // (stored as 3), slot 4 empties, and member state 1 inherits armour class 4.
    g.MEMBER_STATE(2, field::member_state::ac) = 4;
    g.WORK.miracle_no = 38;
    g.WORK.miracle_target = 2;  // the tally used cells 2-10
    MIRACLE(g);
    EXPECT_EQ(status(1), field::condition::lost);
    EXPECT_EQ(g.PARTY(pa::size), 3);
    EXPECT_EQ(g.PARTY(pa::members + 1), 3);
    EXPECT_EQ(g.PARTY(pa::members + 3), 0);
    EXPECT_EQ(g.MEMBER_STATE(1, field::member_state::ac), 4);
}

}  // namespace
