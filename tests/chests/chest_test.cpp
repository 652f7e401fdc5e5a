// The chest after a victory: presence, menu, actions, traps, items and gold; the trap lists.
#include <gtest/gtest.h>

#include "chests/chest_detail.h"
#include "chests/chests.h"
#include "data/treasure.h"
#include "spells/spell_fixture.h"

namespace {

namespace ro = field::roster;
namespace pa = field::party;

// Every test starts with the party at floor_facing 101 and position 304, and with all 15 traps off
// in column 0. A chest can then carry only the traps a test turns on, and the names 罠0 to 罠14 let
// screen checks tell which trap was picked.
struct ChestTest : ::testing::Test, SpellGame {
    ChestTest() {
        g.PARTY(pa::floor_facing) = 101;
        g.PARTY(pa::position) = 304;
        g.RULES(field::rules::party_max) = 6;
        g.FILE_STEMS(1) = "1";
        g.FILE_STEMS(2) = "1";
        g.SOUND_FORMATS(0) = "MID";
        g.SOUND_FORMATS(3) = "MIDI1";
        g.SOUND_FORMATS(6) = "SEQUENCER!";
        group(0, 0, 0);
        for (int t = 0; t < 15; ++t) {
            g.TRAPS(t, 0) = 0;
            g.TRAPS(t, 1) = 2;
            g.TRAP_NAMES(t) = plat::sj("罠") + std::to_string(t);
        }
    }
    // The first group's monster leaves wandering and guard ranks (rows 0-29).
    void ranks(int wandering, int guard) {
        // Ranks are stored times 100, so ranks(20, 5) writes 2000 and 500.
        g.MONSTERS(0, 14) = static_cast<float>(wandering * 100);
        g.MONSTERS(0, 15) = static_cast<float>(guard * 100);
    }
    // Gold of rank row r: roll 1 of 2 dice of 6 at 100 % plus 10, multiplier 1.
    void gold_rank(int r) {
        g.TREASURE_RANKS(r, 0) = 602;
        g.TREASURE_RANKS(r, 1) = 10010;
        g.TREASURE_RANKS(r, 6) = 1;
    }
    // A chest of rank row 20 that can only carry trap t.
    void only_trap(int t) {
        ranks(20, 5);
        g.TRAPS(t, 0) = 1;
        set_rank_allows_trap(g, 20, t, true);
        // The single scripted draw lies in the middle of the t-th sixteenth of the unit range: t =
        // 1 gives 1.5 / 16 = 0.09375.
        p.script_draws({(t + 0.5) / 16});
    }
    void open(int kind, int able) {
        // The kind goes in the units of battle_site and able in the tens, so open(1, 3) stores 31.
        // After a gold chest, only the kind, 1, is left.
        g.WORK.battle_site = static_cast<float>(kind + 10 * able);
        OPEN_CHEST(g);
    }
    // A chest of rank row 5 that holds gold only.
    void gold_chest() {
        ranks(5, 5);
        gold_rank(5);
        watch();
    }
    // Opened by the party, its two gold dice drawn at `roll`.
    void open_for_gold(double roll) {
        p.script_draws({roll, roll, 0.5, 0.5, 0.5});
        open(1, 3);
    }
    std::int32_t gold(int r) { return g.ROSTER_TOTALS(r, field::roster_totals::gold); }
};

// Row 0 sits in the party twice, yet it ends with 24 like row 1, not 48.
TEST_F(ChestTest, AMemberNamedTwiceTakesOneShareOfGold) {
    for (int r = 0; r < 2; ++r) join(r, "アレン");
    builder::add_to_party(g, 0);  // row 0 again
    gold_chest();
    open_for_gold(0.001);
    EXPECT_EQ(gold(0), 24);
    EXPECT_EQ(gold(1), 24);
}

// The dead row 3 still receives its 24. Row 1 stops at 1000000000, although 999999990 + 24 would
// pass it.
TEST_F(ChestTest, NoChestStillPaysTheShareOfGold) {
    for (int r = 0; r < 4; ++r) join(r, "アレン");
    status(3) = field::condition::dead;
    g.ROSTER_TOTALS(1, field::roster_totals::gold) = 999999990;
    gold_chest();
    open_for_gold(0.001);
    EXPECT_EQ(gold(0), 24);
    EXPECT_EQ(gold(1), 1000000000);
    EXPECT_EQ(gold(3), 24);
    EXPECT_TRUE(shown(9, 28, "パーティのメンバーは"));
    EXPECT_TRUE(shown(11, 26, "それぞれ  24  の金を手にいれた"));
    EXPECT_EQ(g.WORK.battle_site, 1);

    // A second chest with both dice drawn at 0.999 adds 44, against 24 from draws at 0.001.
    open_for_gold(0.999);
    EXPECT_EQ(gold(0), 24 + 44);
}

TEST_F(ChestTest, GoldRulesAtTheirEdges) {
    join(0, "アレン");
    ranks(5, 5);
    watch();
    // Without gold_rank, rank row 5 has no gold, so the chest reports none and row 0 keeps 0.
    open(1, 1);  // the rank defines no gold
    EXPECT_TRUE(shown(10, 30, "金は手に入らなかった"));
    EXPECT_EQ(gold(0), 0);

    gold_rank(5);
    g.TREASURE_RANKS(5, 6) = 1000;  // a multiplier of 0: each member still gets 2 to 5
    p.script_draws({0.5, 0.5, 0.5, 0.5, 0.5, 0.99});
    open(1, 1);
    EXPECT_EQ(gold(0), 5);
}

TEST_F(ChestTest, ForcedOpenTrapStrikesTheOpenerThenTheChestEnds) {
    join(0, "アレン", 1, 50, 50);
    only_trap(1);
    watch({"1"});
    p.script_draws({0.5, 0.5, 0.5});  // INT(7.5 + 7.5 + 7.5 + 3) = 25 damage
    open(1, 1);
    EXPECT_TRUE(shown(4, 35, "宝箱をどうしますか ?"));
    EXPECT_TRUE(shown(6, 28, "罠1 の罠が作動してしまった !"));
    EXPECT_EQ(hp(0), 25);
    EXPECT_EQ(g.BATTLE.backdrop_stage, 0);
    // The media log opens with a CLOSE command and then names a -BOX.MID file.
    ASSERT_GE(media().size(), 3u);
    EXPECT_EQ(media()[0].rfind("CLOSE", 0), 0u);
    EXPECT_NE(media()[1].find("-BOX.MID"), std::string::npos);
}

// Trap 5 chains a battle and pays nothing. Reopening with kind 3 pays gold at once, skips the
// chest menu and clears chained_battle.
TEST_F(ChestTest, AlarmChainsABattleWhoseVictoryOpensTheChestDirectly) {
    join(0, "アレン");
    only_trap(5);
    gold_rank(20);
    watch({"1"});
    open(1, 1);
    EXPECT_EQ(g.WORK.chained_battle, 1);
    EXPECT_EQ(gold(0), 0);

    pauses.clear();
    p.script_draws({0.5, 0.5, 0.5, 0.5, 0.5});
    open(3, 1);
    EXPECT_EQ(g.WORK.chained_battle, 0);
    EXPECT_GT(gold(0), 0);
    EXPECT_FALSE(shown(4, 35, "宝箱をどうしますか ?"));
}

TEST_F(ChestTest, DisarmByNamingFollowsItsFormula) {
    join(0, "アレン");
    g.CLASSES(0, field::classes::flags) = 11;  // thieves only: factor 50
    g.MEMBER_STATE(0, field::member_state::abilities + 5) = 10;
    g.RULES(field::rules::trap_disarm_difficulty) = 5000;  // shown 0
    // 10 x 50 + 0 > RND x (20 x 50 + 2 x 1 + 0): success below 500 / 1002.
    for (auto [draw, opened] : {std::pair{0.49, true}, {0.5, false}}) {
        // Each pass rebuilds the trap-1 chest and clears the pause log. The draws 0.49 and 0.5 lie
        // either side of 500 / 1002, about 0.499.
        only_trap(1);
        pauses.clear();
        watch({"2", "1", " ", "0"});
        p.script_draws({draw});
        open(1, 1);
        EXPECT_EQ(shown(9, 26, "罠の解除に成功した"), opened);
        EXPECT_EQ(shown(9, 26, "罠は解除できなかった"), !opened);
    }
}

// The inputs inspect the chest twice with a key between. The trap's name is shown, and WORK(2) is
// 1 after both inspections.
TEST_F(ChestTest, InspectionReadsTheTrapOncePerMember) {
    join(0, "アレン");
    g.CLASSES(0, field::classes::flags) = 11;
    g.MEMBER_STATE(0, field::member_state::abilities + 5) = 20;
    only_trap(3);
    watch({"3", " ", "3", "0"});
    p.script_draws({0.1});
    open(1, 1);
    EXPECT_TRUE(shown(6, 28, "罠は 罠3 です"));
    EXPECT_TRUE(shown(16, 67, "罠3"));
    EXPECT_EQ(g.WORK(2), 1);
}

// Row 0's slots 1 to 8 are filled, so the two prizes of map cell (3, 4) land in slots 1 and 2 of
// row 1, though that member is dead. Floor 1 is then marked done.
TEST_F(ChestTest, FixedMonsterPrizesGoToFreeSlotsAndMarkTheFloor) {
    join(0, "アレン", 1);
    join(1, "ベル", field::condition::dead);
    for (int s = 1; s <= 8; ++s) give(0, s, 2);
    make_item(7, {.name = "剣"});
    make_item(9, {.name = "盾"});
    g.FLOOR_MAP(3, 4, 0) = 23;
    g.FLOOR_MAP(3, 4, 1) = 700;
    g.FLOOR_MAP(3, 4, 3) = 900;
    g.TRAPS(0, 0) = 1;
    set_rank_allows_trap(g, 0, 0, true);
    p.script_draws({0.01});
    watch({"1", "1"});
    open(4, 1);
    EXPECT_EQ(slot_item(roster_slot(g, 1, 1)), 7);
    EXPECT_EQ(slot_item(roster_slot(g, 1, 2)), 9);
    EXPECT_EQ(floor_done(g, 1), 1);

    // Feature 10 without a first prize leaves no chest.
    g.FLOOR_MAP(3, 4, 0) = 10;
    g.FLOOR_MAP(3, 4, 1) = 0;
    pauses.clear();
    open(4, 1);
    EXPECT_FALSE(shown(4, 35, "宝箱をどうしますか ?"));
}

// Row 0 is alive with 40 of 40 hit points, row 1 holds status 10001 with 5 of 8, and row 2 is dead
// with 0 of 30. Each trap is applied without a chest.
TEST_F(ChestTest, TrapEffects) {
    join(0, "アレン", 1, 40, 40);
    join(1, "ベル", 10001, 5, 8);
    join(2, "カイ", field::condition::dead, 0, 30);
    g.WORK.difficulty = 20;

    TRAP_EFFECT(g, 0, 1, 1);
    EXPECT_EQ(status(0), 1001);
    TRAP_EFFECT(g, 2, 1, 1);
    // Trap 2 takes 4 from row 0's 40 and leaves the dead row 2 at 0.
    EXPECT_EQ(hp(0), 36);
    EXPECT_EQ(hp(1), 5);  // max below 10: nothing
    EXPECT_EQ(hp(2), 0);
    p.script_draws({0.99, 0.99});
    // With both draws at 0.99, trap 3 moves row 1 from 10001 to 11001 and leaves the dead row 2
    // unchanged.
    TRAP_EFFECT(g, 3, 1, 1);
    EXPECT_EQ(status(1), 11001);
    EXPECT_EQ(status(2), field::condition::dead);

    g.ROSTER_TOTALS(0, field::roster_totals::holy_now) = 10203;
    p.script_draws({0.99, 0.99, 0.99});
    // Trap 11 cuts holy_now from 10203 to 102 under three 0.99 draws.
    TRAP_EFFECT(g, 11, 1, 1);
    EXPECT_EQ(g.ROSTER_TOTALS(0, field::roster_totals::holy_now), 102);

    // An ability at 0 stays 0; the floor mark in the same field stays.
    set_floor_done(g, 1, 1);
    set_ability(g, 0, 0, 0);
    p.script_draws({0.01, 0.01, 0.9});
    TRAP_EFFECT(g, 13, 1, 1);
    EXPECT_EQ(ability(g, 0, 0), 0);
    EXPECT_EQ(floor_done(g, 1), 1);
}

// Trap 0 leaves a lost opener lost; trap 14 ends when everyone is lost.
TEST_F(ChestTest, TrapsOnTheLost) {
    join(0, "アレン", field::condition::lost);
    TRAP_EFFECT(g, 0, 1, 1);
    EXPECT_EQ(status(0), field::condition::lost);
    TRAP_EFFECT(g, 14, 1, 1);
    EXPECT_EQ(status(0), field::condition::lost);
    // Once a living row 1 joins, trap 14 makes it a soul.
    join(1, "ベル");
    TRAP_EFFECT(g, 14, 1, 1);
    EXPECT_EQ(status(1), field::condition::soul);
}

// The "Y" answer lets trap 9 end the program. The party keeps floor_facing 202 and position 304
// all the same.
TEST_F(ChestTest, TeleportTrapKeepsTheBattlePlaceForAMissingFloor) {
    join(0, "アレン");
    g.PARTY(pa::floor_facing) = 202;
    g.FLOOR_ENTRY_RULES(1, 0) = 1;  // floor 2 bars teleports: floor 1 it is
    g.FLOOR_RULES_ALL(0, 4) = 1;    // and floor 1's file was missing
    play(plat::Script().key("Y"));
    EXPECT_THROW(TRAP_EFFECT(g, 9, 1, 2), plat::ProgramEnd);
    EXPECT_EQ(g.PARTY(pa::floor_facing), 202);
    EXPECT_EQ(g.PARTY(pa::position), 304);
}

// WND lists only traps 2, 5 and 14, with the scenario's monster term, and leaves row 6 empty.
// WANA, on a cleared screen, shows trap t at row t + 2 with the word モンスター, and leaves colour 6
// set.
TEST_F(ChestTest, TrapListsShowUsedTrapsWithTheScenarioTerms) {
    for (int t : {2, 5, 14}) g.TRAPS(t, 0) = 1;
    g.TERMS(field::terms::monster) = plat::sj("まもの");
    play(plat::Script().key(" "));
    WND(g);
    EXPECT_EQ(at(3, 9, 20), "罠2");
    EXPECT_EQ(at(4, 39), "まものを呼び寄せる");
    EXPECT_EQ(at(5, 39), "誰か１人が霊魂となる");
    EXPECT_EQ(at(6, 0), "");

    g.scr.cls();
    WANA(g);
    EXPECT_EQ(at(7, 39), "モンスターを呼び寄せる");
    EXPECT_EQ(at(16, 39), "誰か１人が霊魂となる");
    EXPECT_EQ(g.scr.color(), 6);
}

}  // namespace
