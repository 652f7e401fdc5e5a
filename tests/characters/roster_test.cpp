/*
 * Drives the training grounds' character list and command menu through TRAIN. It checks the list's
 * condition column, renaming, class change (refusals, experience, level, age, equipment, spells,
 * abilities), deleting a lost character with the party renumbered, swapping rows, and deleting
 * everyone and starting over. ClassChangeGame sets up row 0 with experience 1999 at level 7, and
 * its change helper types the menu path to the class list. Cases that need an untouched game build
 * their own CharsGame or ClassChangeGame, so earlier runs leave nothing behind.
 */
#include "chars_fixture.h"
#include "data/arith.h"

namespace {

using plat::Script;
using plat::sj;

struct RosterTest : CharsTest {
    // Into the list, character `key`, then the command menu.
    static Script pick(const std::string& key) { return Script().key("2").key(key); }
};

TEST_F(RosterTest, TheListShowsEachConditionOnce) {
    struct Case {
        float status;
        float level;
        const char* shown;
    };
    // Each stored status and level pair, with the label the list must show in column 67. Roster
    // row i appears on screen row i + 1.
    const Case cases[] = {{10101, 1, "石化"},  {1111, 1, "麻痺"},  {1001, 1, "毒"},   {11, 1, "正常"},
                          {1, 3001, "迷宮内"}, {30000, 1, "消失"}, {20000, 1, "死亡"}};
    int r = 0;
    for (const Case& c : cases) {
        character(r, "者", 0, c.status);
        g.ROSTER(r, ro::level) = c.level;
        ++r;
    }
    // The label for the level-3001 case is read from this status name.
    g.STATUS_NAMES(9) = sj("迷宮内");
    g.RULES(ru::use_races) = 0;
    g.RACE_NAMES(0) = sj("人間");
    ASSERT_FALSE(run(TRAIN, Script().key("2")));
    for (int i = 0; i < r; ++i) EXPECT_EQ(at(i + 1, 67), cases[i].shown) << i;
    EXPECT_EQ(at(1, 0, 40), "1 者             Ｇ 戦士        人間");
    EXPECT_EQ(at(5, 44, 60), "  1       8 / 8");
    // A click on a band past the count, and a key of an empty row, choose nothing.
    EXPECT_FALSE(run(TRAIN, Script().key("2").click(50, 18 * 8 + 20).key("9")));
    EXPECT_EQ(at(22, 19), "どのキャラクターですか ?       0    戻る");
}

TEST_F(RosterTest, RenamingKeepsWholeCharactersAndRefusesSeparators) {
    character(0, "元");
    ASSERT_TRUE(
        run(TRAIN,
            pick("1").key("1").line("").key("1").line("新しい名前でもっと長い").key("0").key("0").key("0")));
    EXPECT_EQ(g.ROSTER_NAMES(0), sj("新しい名前で"));
    CharsGame t;
    t.character(0, "元");
    // The comma is refused: the message stays up waiting, so run returns false and the old name
    // remains.
    EXPECT_FALSE(t.run(TRAIN, pick("1").key("1").line("a,b")));
    EXPECT_EQ(t.at(21, 19), "「,」「:」、先頭の「\"」、前後の空白は使えません");
    EXPECT_EQ(t.g.ROSTER_NAMES(0), sj("元"));
}

struct ClassChangeGame : CharsGame {
    ClassChangeGame() {
        character(0, "転");
        // With class_change_experience at 50, the tests expect this 1999 to become 999 after a
        // change.
        g.ROSTER_TOTALS(0, tot::experience) = 1999;
        g.RULES(ru::class_change_experience) = 50;
        g.RULES(ru::class_change_ageing) = 0;
        g.RULES(ru::spells_after_class_change) = 2;
        set_roster_level(g, 0, 7);
    }
    // Gives row 0 three items, so a change can be checked for leaving none of them equipped.
    void give_equipped() {
        builder::give(g, 0, 1, 30, 1, 1);
        builder::give(g, 0, 2, 30, 2, 1);
        builder::give(g, 0, 3, 30, 0, 0);
    }
    // Chooses class row k + 1 by key, then leaves.
    bool change(const std::string& key) {
        // After the class key, three zeros back out to the end. If the class key is ignored, the
        // list keeps waiting and run returns false.
        return run(TRAIN, Script().key("2").key("1").key("4").key(key).key("0").key("0").key("0"));
    }
};

struct ClassChangeTest : ::testing::Test, ClassChangeGame {
    static Script pick(const std::string& key) { return Script().key("2").key(key); }
};

TEST_F(ClassChangeTest, RefusalsAndTheNewClassBasics) {
    // In the dungeon: refused, nothing changes.
    set_roster_left_floor(g, 0, 3);
    // The character has left for floor 3, so the change is refused before any list appears.
    ASSERT_FALSE(run(TRAIN, pick("1").key("4")));
    EXPECT_EQ(at(21, 5), "      どれにしますか ?");  // the message came and went
    EXPECT_EQ(roster_class(g, 0), 0);
    set_roster_left_floor(g, 0, 0);

    // The present class cannot be chosen; class 4 (row 3) can.
    give_equipped();
    EXPECT_FALSE(change("1"));  // ignored: the list still waits
    EXPECT_EQ(roster_class(g, 0), 0);
    ASSERT_TRUE(change("4"));
    EXPECT_EQ(roster_class(g, 0), 3);
    // Key "4" picks class row 3. The level drops to 1, and the age is unchanged because the ageing
    // rule is 0.
    EXPECT_EQ(g.ROSTER_TOTALS(0, tot::experience), 999);
    EXPECT_EQ(roster_level(g, 0), 1);
    EXPECT_EQ(g.ROSTER(0, ro::age), -32000);
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(slot_equip(roster_slot(g, 0, s)), 0) << s;
    EXPECT_EQ(roster_slot(g, 0, 2), 10030);  // identified digit kept, curse off
}

TEST_F(ClassChangeTest, AgeingRule) {
    struct Case {
        int rule;
        double draw;
        int days;
    };
    // Rule 1 adds 0 to 729 days across the draw's range, and rule 3 adds 730 to 1459. Rule 13 with
    // a low draw adds the same 730 as rule 3.
    for (const Case& c : {Case{1, 0.0001, 0}, Case{1, 0.9999, 729}, Case{3, 0.0001, 730},
                          Case{3, 0.9999, 1459}, Case{13, 0.0001, 730}}) {
        ClassChangeGame t;
        t.g.RULES(ru::class_change_ageing) = static_cast<float>(c.rule);
        t.p.script_draw(c.draw);
        ASSERT_TRUE(t.change("4"));
        EXPECT_EQ(t.g.ROSTER(0, ro::age), -32000 + c.days) << c.rule << " " << c.draw;
    }
}

TEST_F(ClassChangeTest, SpellRules) {
    // Spells 1 and 2 level 1, spell 41 level 3; the character knows 1, 2 and 41.
    for (int s : {1, 2, 41}) {
        g.SPELLS(s, 0) = 1 + 10 * 40;
        g.SPELLS(s, 1) = s == 41 ? 3 : 1;
        set_knows_spell(g, 0, s, true);
    }
    g.ROSTER_TOTALS(0, tot::holy_now) = 1;
    g.ROSTER_TOTALS(0, tot::holy_max) = 3;
    g.ROSTER_TOTALS(0, tot::magic_now) = 0;
    g.ROSTER_TOTALS(0, tot::magic_max) = 500;
    struct Case {
        int rule, mode;
        std::int32_t holy_max, magic_max;
        bool known;
    };
    // To class row 1 (holy from level 1): its first-spell rolls take two draws.
    for (const Case& c : {Case{0, 1, 2, 0, false}, Case{1, 1, 2, 100, true}, Case{1, 2, 2, 250, true},
                          Case{2, 1, 3, 500, true}}) {
        // Each case copies the spell table, the knowledge fields from ro::spells up, and the point
        // totals from the base game into a fresh game.
        ClassChangeGame t;
        for (int s : {1, 2, 41}) {
            t.g.SPELLS(s, 0) = g.SPELLS(s, 0);
            t.g.SPELLS(s, 1) = g.SPELLS(s, 1);
        }
        for (int f = ro::spells; f < 40; ++f) t.g.ROSTER(0, f) = g.ROSTER(0, f);
        for (int k = tot::holy_now; k <= tot::magic_max; ++k) t.g.ROSTER_TOTALS(0, k) = g.ROSTER_TOTALS(0, k);
        t.g.RULES(ru::spells_after_class_change) = static_cast<float>(c.rule);
        t.g.RULES(ru::spell_use_mode) = static_cast<float>(c.mode);
        // Two scripted draws for the first-spell rolls. The last check confirms that both were
        // used.
        t.p.script_draws({0.99, 0.99});
        // Sentinel values the change must leave as they are.
        for (int i = 2; i <= 10; ++i) t.g.WORK(i) = 77;
        ASSERT_TRUE(t.change("2"));
        for (int i = 2; i <= 10; ++i) EXPECT_EQ(t.g.WORK(i), 77) << i;  // tallies are the change's own
        // Rule 0 drops magic to 0 and forgets spell 41. Rule 1 sets magic to 100 in mode 1 or 250
        // in mode 2, and rule 2 keeps 500. Holy goes from 3 to 2 except under rule 2.
        EXPECT_EQ(t.g.ROSTER_TOTALS(0, tot::holy_max), c.holy_max) << c.rule << "/" << c.mode;
        EXPECT_EQ(t.g.ROSTER_TOTALS(0, tot::holy_now), c.holy_max) << c.rule << "/" << c.mode;
        EXPECT_EQ(t.g.ROSTER_TOTALS(0, tot::magic_max), c.magic_max) << c.rule << "/" << c.mode;
        EXPECT_EQ(knows_spell(t.g, 0, 41), c.known) << c.rule << "/" << c.mode;
        EXPECT_EQ(t.p.scripted_draws_left(), 0u);
    }
}

TEST_F(ClassChangeTest, AbilitiesGoBackToTheRaceWithLocalTallies) {
    g.RULES(ru::class_change_resets_abilities) = 1;
    g.RULES(ru::use_races) = 0;
    g.RULES(ru::use_sexes) = 1;
    g.RULES(ru::ability_in_use + 1) = 0;  // ability 1 follows ability 0
    g.RULES(ru::ability_in_use + 6) = 0;  // a pair both off keeps only what the race gives
    g.RULES(ru::ability_in_use + 7) = 0;
    g.ROSTER(0, ro::profile) = 10000 + 100;  // a woman
    set_rule_sex_ability_mod(g, 1, 0, 2);
    for (int a = 0; a < 8; ++a) g.RACES(0, field::races::base + a) = 6;
    // What an earlier call left in the adjustment cells must not reach the abilities.
    for (int a = 0; a < 8; ++a) g.WORK(work_run::sex_adjust + a) = 77;
    ASSERT_TRUE(change("4"));
    // Ability 0 is the race's 6 plus the woman's 2, giving 8. Ability 1, not in use, copies it,
    // and the stale 77s add nothing.
    EXPECT_EQ(ability(g, 0, 0), 8);
    EXPECT_EQ(ability(g, 0, 1), 8);
    EXPECT_EQ(ability(g, 0, 2), 6);
    EXPECT_EQ(ability(g, 0, 6), 6);
    EXPECT_EQ(ability(g, 0, 7), 6);
}

TEST_F(RosterTest, DeletingALostCharacterClosesTheGapAndThePartyFollows) {
    for (int r = 0; r < 6; ++r) character(r, "者");
    g.ROSTER_NAMES(4) = "E";
    // Only row 3 is lost, and key "4" names it.
    g.ROSTER(3, ro::status) = 30000;
    g.ROSTER(4, ro::floor_done) = 10000 + 1010;
    for (int r : {2, 4, 5}) join(r);
    ASSERT_TRUE(run(TRAIN, pick("4").key("3").key("Y").key("0").key("0")));
    EXPECT_EQ(g.ROSTER_NAMES(3), "E");
    EXPECT_EQ(g.ROSTER(3, ro::floor_done), 1010);  // the flag stays with row 4
    EXPECT_EQ(g.ROSTER(4, ro::floor_done), 10000 + 1010);
    EXPECT_EQ(g.ROSTER(19, ro::status), 0);
    EXPECT_EQ(g.PARTY(field::party::size), 3);
    // The members held rows 2, 4 and 5, stored as 3, 5 and 6. After the gap closes they become 3,
    // 4 and 5.
    EXPECT_EQ(g.PARTY(1), 3);
    EXPECT_EQ(g.PARTY(2), 4);
    EXPECT_EQ(g.PARTY(3), 5);

    // Refusals: not lost, or left in the dungeon; a lost member leaves the party.
    CharsGame t;
    for (int r = 0; r < 3; ++r) t.character(r, "者");
    for (int r = 0; r < 3; ++r) t.join(r);
    // Row 0 is not lost, so deletion is refused with a message.
    EXPECT_FALSE(t.run(TRAIN, pick("1").key("3")));
    EXPECT_EQ(t.at(22, 19), "削除できるのは消失したキャラクターだけです !");
    t.g.ROSTER(1, ro::status) = 30000;
    ASSERT_TRUE(t.run(TRAIN, pick("2").key("3").key("Y").key("0").key("0")));
    EXPECT_EQ(t.g.PARTY(field::party::size), 2);
    // Member 3 held row 2, stored as 3. After row 1 goes it moves up to slot 2 as 2, and slot 3 is
    // cleared.
    EXPECT_EQ(t.g.PARTY(2), 2);
    EXPECT_EQ(t.g.PARTY(3), 0);
}

TEST_F(RosterTest, ReorderingSwapsRowsAndKeepsTheCopyLocal) {
    for (int r = 0; r < 8; ++r) character(r, "者");
    g.ROSTER_NAMES(2) = "C";
    g.ROSTER_NAMES(7) = "H";
    set_ability(g, 2, 0, 33);
    g.ROSTER(7, ro::floor_done) = 10000 + 1010;
    for (int r = 0; r < 8; ++r) join(r);
    g.WORK.moved_flag = 1;
    // Row 2 (key "3") swaps with row 7 (key "8"): names, abilities and the party references are
    // exchanged.
    ASSERT_TRUE(run(TRAIN, pick("3").key("2").key("8").key("0").key("0")));
    EXPECT_EQ(g.ROSTER_NAMES(7), "C");
    EXPECT_EQ(g.ROSTER_NAMES(2), "H");
    EXPECT_EQ(ability(g, 7, 0), 33);
    EXPECT_EQ(g.ROSTER(7, ro::floor_done), 10000 + 3310);
    EXPECT_EQ(g.PARTY(3), 8);
    EXPECT_EQ(g.PARTY(8), 3);
    // The swap does not disturb this flag.
    EXPECT_EQ(g.WORK.moved_flag, 1);

    // One character: the reorder comes straight back.
    CharsGame one;
    one.character(0, "独");
    // With only one character there is nothing to swap with, so the menu prompt returns at once.
    EXPECT_FALSE(one.run(TRAIN, pick("1").key("2")));
    EXPECT_EQ(one.at(21, 5), "      どれにしますか ?");
}

TEST_F(RosterTest, DeletingAllAndStartingOver) {
    for (int r = 0; r < 3; ++r) character(r, "者");
    join(0);
    g.ROSTER(0, ro::floor_done) = 10000 + 1010;
    g.VISITED(1, 2, 0) = 5;
    g.SHOP_STOCK(7) = 1;
    g.INITIAL_STOCK(7) = 9;
    // Delete-all blanks every row to age 15 and empties the party. Of floor_done it keeps only the
    // 10000 part, and it leaves the visited map and shop stock alone.
    ASSERT_TRUE(run(TRAIN, Script().key("4").key("Y").key("0")));
    for (int r = 0; r < 20; ++r) {
        EXPECT_EQ(g.ROSTER_NAMES(r), "");
        EXPECT_EQ(age_years(g.ROSTER(r, ro::age)), 15);
    }
    EXPECT_EQ(g.ROSTER(0, ro::floor_done), 10000);
    EXPECT_EQ(g.PARTY(field::party::size), 0);
    EXPECT_EQ(g.VISITED(1, 2, 0), 5);
    EXPECT_EQ(g.SHOP_STOCK(7), 1);

    // The first "5" is declined with "N". Starting over then clears floor_done and the map and
    // refills the stock from its initial values.
    ASSERT_TRUE(run(TRAIN, Script().key("5").key("N").key("5").key("Y").key("0")));
    EXPECT_EQ(g.ROSTER(0, ro::floor_done), 0);
    EXPECT_EQ(g.VISITED(1, 2, 0), 0);
    EXPECT_EQ(g.SHOP_STOCK(7), 9);
}

}  // namespace
