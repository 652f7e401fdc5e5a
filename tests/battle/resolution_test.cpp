// The battle's sections and subroutines one by one, on prepared battle tables.
#include <string>
#include <vector>

#include "battle/fight.h"
#include "battle/monster_actions.h"
#include "battle_fixture.h"
#include "data/battle_state.h"
#include "party/battle_screen.h"
#include "party/party.h"

namespace {

namespace ms = field::member_state;
namespace mf = field::monster_state;
namespace rf = field::roster;

// Fixture that writes the battle tables directly, so single sections such as ROUND_END or VICTORY
// can run without going through FIGHT and its encounter setup.
struct Resolution : BattleGame {
    // Group `grp` of monster row `m` with the given hit points.
    void group(int grp, int m, const std::vector<float>& hp) {
        // The monster row goes into GROUPS and the group size is the length of `hp`, so group(0,
        // 0, {8, 0, 0, 5}) gives size 4 unless the caller overwrites GROUP_SIZES afterwards.
        g.GROUPS(grp) = static_cast<float>(m);
        g.GROUP_SIZES(grp) = static_cast<float>(hp.size());
        for (std::size_t i = 0; i < hp.size(); ++i) {
            g.MONSTER_STATE(grp, static_cast<int>(i), mf::hp) = hp[i];
            // Every monster's maximum is 20 whatever its starting hit points.
            // RegenerationIsCappedAtTheMaximum relies on this: 18 plus 7 stops at 20.
            g.MONSTER_STATE(grp, static_cast<int>(i), mf::max_hp) = 20;
        }
    }
    void no_groups() {
        // -1 marks an empty group slot. The compaction tests expect the emptied slots to read -1
        // again.
        g.GROUPS.fill(-1);
        g.GROUP_SIZES.fill(0);
        g.MONSTER_STATE.fill(0);
    }
    // Victory with no group left and `exp` experience to share.
    fight::Step victory(std::int32_t exp) {
        // EXP_RESULTS(1) holds the experience that VICTORY divides among the party.
        g.EXP_RESULTS(1) = exp;
        no_groups();
        // The share is shown while the message waits; the chest draws over it afterwards.
        g.WORK.message_time = 10000;
        // Twenty space keys answer the message waits. Once they run out, the feed returns Close.
        answer(keys(" ", 20));
        return fight::VICTORY(g);
    }
};

struct ResolutionTest : ::testing::Test, Resolution {};

// Each pair is {group size rolled, size after halving} for a one-member, level-1 party: 1→1, 2→2,
// 3→2, 4→2, 5→3, 9→5.
TEST_F(ResolutionTest, HalvingOfAWeakPartysFirstGroup) {
    const int cases[][2] = {{1, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 3}, {9, 5}};
    for (const auto& c : cases) {
        BattleGame t;
        // Kind 1 replaces the fixture's 4, so the group is a rolled encounter rather than the
        // monster placed on the cell.
        t.g.WORK.encounter_kind = 1;
        t.monster(0, {.hp = 1, .group = c[0]});
        t.join(0, "太郎");
        // With no answers, the first wait ends the run. The group size is already set by then, so
        // the result of fight() is not needed.
        t.answer({});
        t.fight();
        EXPECT_EQ(t.g.GROUP_SIZES(0), c[1]) << c[0];
    }
    // A placed monster is never halved.
    monster(0, {.hp = 1, .group = 9});
    join(0, "太郎");
    answer({});
    fight();
    EXPECT_EQ(g.GROUP_SIZES(0), 9);
}

// Stored rate 90 reads as 100 %: the share roll decides; stored 91 reads as 0 %: nobody is surprised.
TEST_F(ResolutionTest, SurpriseRatesAtTheFoldOfTheCode) {
    struct Case {
        float stored;
        std::vector<double> draws;  // site, rate, share
        float surprise;
    };
    // Stored 9000 still surprises even with a rate draw of 0.99. Stored 9100 never surprises, even
    // with a rate draw of 0.01.
    const Case cases[] = {{9000, {0.5, 0.99, 0.0}, 1}, {9100, {0.5, 0.01, 0.0}, 0}};
    for (const Case& c : cases) {
        BattleGame t;
        t.join(0, "太郎", 30);
        t.monster(0, {.hp = 5});
        t.g.GROUPS(0) = 0;
        t.g.GROUP_SIZES(0) = 1;
        t.g.RULES(field::rules::ambush_rate) = c.stored;
        // Each call queues one draw, so the three values are consumed in the order site, rate,
        // share.
        for (double d : c.draws) t.p.script_draws({d});
        // Both cases return FULL_ENCOUNTER. Only BATTLE.surprise tells them apart.
        EXPECT_EQ(fight::SURPRISE(t.g), fight::Step::FULL_ENCOUNTER);
        EXPECT_EQ(t.g.BATTLE.surprise, c.surprise) << c.stored;
    }
}

TEST_F(ResolutionTest, SpellSupplyOfAMonster) {
    // The third argument names the first of two adjacent state columns that are written. The
    // fourth argument and spell_use_mode both change the packed values expected.
    fight::MONSTER_SPELL_USES(g, 0, 0, 4, 3);
    EXPECT_EQ(g.MONSTER_STATE(0, 0, 4), 234);
    EXPECT_EQ(g.MONSTER_STATE(0, 0, 5), 0);
    fight::MONSTER_SPELL_USES(g, 0, 1, 6, 9);
    EXPECT_EQ(g.MONSTER_STATE(0, 1, 6), 7899);
    EXPECT_EQ(g.MONSTER_STATE(0, 1, 7), 23456);
    // In this mode the preset 7 in the following column is overwritten with 0.
    g.RULES(field::rules::spell_use_mode) = 2;
    g.MONSTER_STATE(0, 2, 5) = 7;
    fight::MONSTER_SPELL_USES(g, 0, 2, 4, 9);
    EXPECT_EQ(g.MONSTER_STATE(0, 2, 4), 162);
    EXPECT_EQ(g.MONSTER_STATE(0, 2, 5), 0);
}

// Attacks (8, 1, 2) and (4, 2, 0), poison and a level drain, intelligence 7, pattern mode 3.
struct EstimateTest : ResolutionTest {
    // Following put_monster's packing, 208 gives 2 attacks of 8 faces, 101 gives level 1 with
    // count 1, and 8002 gives AC 10 with constant 2.
    void SetUp() override {
        join(0, "太郎", 30);
        auto& M = g.MONSTERS;
        M(0, 1) = 208;
        M(0, 2) = 101;
        M(0, 3) = 8002;
        M(0, 4) = 2004;
        M(0, 5) = 10002;
        M(0, 6) = 0;
        // Column 10 drains levels. DrainHoldsTheMaximumAtOne uses 300 for three levels, so 100
        // here drains one.
        M(0, 10) = 100;
        no_groups();
        group(0, 0, {20});
        g.BATTLE.pattern_mode = 3;
        // There is one targetable member, and it is the next one struck in melee.
        g.BATTLE.next_melee_target = 1;
        g.BATTLE.targetable_count = 1;
    }
    float estimate(int pattern, int ac_mode, float member_ac = 10) {
        g.MONSTERS(0, 20) = static_cast<float>(200 + pattern);  // intelligence 7
        g.RULES(field::rules::ac_mode) = static_cast<float>(ac_mode);
        g.MEMBER_STATE(0, ms::ac) = member_ac;
        // Plans every group, and the group's estimate is read back from BATTLE.melee_estimate.
        fight::choose_all_monsters(g);
        return g.BATTLE.melee_estimate;
    }
};

TEST_F(EstimateTest, GroupEstimateByDirectWeight) {
    // The member's AC stays at the default 10. Only the pattern row in column 20 changes between
    // the three calls.
    EXPECT_EQ(estimate(0, 1), 57);  // weights 2 2 2
    EXPECT_EQ(estimate(4, 1), 19);  // weights 1 3 2
    EXPECT_EQ(estimate(9, 1), 0);   // weights 0 3 3
}

TEST_F(EstimateTest, MonsterEstimateAgainstTheArmour) {
    // Under AC mode 2 the estimate holds at 67 down to AC -5 and falls to 0 at AC -6.
    EXPECT_EQ(estimate(0, 2, 2), 67);
    EXPECT_EQ(estimate(0, 2, -5), 67);
    EXPECT_EQ(estimate(0, 2, -6), 0);
}

// The first school's effect 11 serves members only: a monster never plans it, however keen on spells.
TEST_F(ResolutionTest, MonstersNeverPlanTheMembersOnlyEffect) {
    join(0, "太郎", 30);
    monster(0, {.hp = 20, .pattern = 26, .intelligence = 5});  // spells only; intelligence 1
    set_monster_holy_spell_level(g, 0, 9);
    // With every other spell switched off, spell 1 is the only one a monster could plan.
    for (int sp = 1; sp <= 80; ++sp) set_spell_in_use(g, sp, false);
    set_spell_in_use(g, 1, true);
    set_spell_level(g, 1, 1);
    set_spell_restriction(g, 1, 0);
    set_spell_effect(g, 1, 11);
    no_groups();
    group(0, 0, std::vector<float>(9, 20));
    // Nine monsters, each with a supply of nine, so a refusal cannot come from a lack of uses.
    for (int m = 0; m < 9; ++m) g.MONSTER_STATE(0, m, mf::spell_uses) = 9;  // nine of level 1
    g.BATTLE.pattern_mode = 3;
    fight::choose_all_monsters(g);
    for (int m = 0; m < 9; ++m) {
        EXPECT_NE(g.MONSTER_STATE(0, m, mf::spell), 1) << m;
        EXPECT_NE(static_cast<int>(g.MONSTER_STATE(0, m, mf::action)) % 10, 1) << m;
    }
}

// A slot whose spells are barred goes on as a monster without any supply does: V stays 0 and no
// draw is taken for the intelligence-5 jitter or the spell weighting.
TEST(MonsterPlanning, ABarredSpellSlotDrawsNothingMore) {
    struct Case {
        const char* why;
        int wd, ws, intelligence;
        // Applies the condition that bars spells to a freshly built game, after the group is set
        // up.
        void (*bar)(Game&);
    };
    const Case cases[] = {
        {"anti-magic", 3, 3, 5, [](Game& g) { g.FLOOR_MAP(5, 5, 0) = 5; }},
        {"anti-magic, spells only", 0, 6, 5, [](Game& g) { g.FLOOR_MAP(5, 5, 0) = 5; }},
        {"ambush", 3, 3, 5,
         [](Game& g) {
             g.BATTLE.surprise = 2;
             g.RULES(field::rules::ambush_no_spells) = 1;
         }},
        {"knows its spells sealed", 3, 3, 7, [](Game& g) { g.MONSTER_STATE(0, 0, mf::knows_sealed) = 1; }},
    };
    struct Planned {
        float action, spell, value;
        long long draws;
    };
    // Builds a new game on each call, so the draw counts of the two runs both start from zero.
    auto plan = [](const Case& c, bool supply) {
        BattleGame t;
        Game& g = t.g;
        t.join(0, "太郎", 30);
        t.monster(0, {.hp = 20, .pattern = 25});
        set_monster_intelligence(g, 0, c.intelligence);
        g.RATIO_PATTERNS(25, 0) = static_cast<float>(c.wd);
        g.RATIO_PATTERNS(25, 1) = static_cast<float>(c.ws);
        g.RATIO_PATTERNS(25, 2) = 0;
        g.GROUPS.fill(-1);
        g.GROUP_SIZES.fill(0);
        g.MONSTER_STATE.fill(0);
        g.GROUPS(0) = 0;
        g.GROUP_SIZES(0) = 1;
        g.MONSTER_STATE(0, 0, mf::hp) = 20;
        g.MONSTER_STATE(0, 0, mf::max_hp) = 20;
        // The spell supply is the only difference between the barred run and the run with no
        // supply.
        if (supply) g.MONSTER_STATE(0, 0, mf::spell_uses) = 9;
        g.BATTLE.pattern_mode = 3;
        // Points the battle at cell (5, 5), where the anti-magic cases write feature 5.
        g.BATTLE.cell_x = 5;
        g.BATTLE.cell_y = 5;
        c.bar(g);
        // Queues far more draws than a plan uses. draws_taken then shows exactly how many each run
        // consumed.
        for (int k = 0; k < 500; ++k) t.p.script_draws({0.99});  // the jitter would add 1
        fight::choose_all_monsters(g);
        return Planned{g.MONSTER_STATE(0, 0, mf::action), g.MONSTER_STATE(0, 0, mf::spell),
                       g.BATTLE.best_spell_value, t.p.draws_taken()};
    };
    for (const Case& c : cases) {
        const Planned barred = plan(c, true), none = plan(c, false);
        EXPECT_EQ(barred.value, 0) << c.why;
        EXPECT_EQ(barred.draws, none.draws) << c.why;
        EXPECT_EQ(barred.action, none.action) << c.why;
        EXPECT_EQ(barred.spell, 0) << c.why;
    }
}

TEST_F(ResolutionTest, WeakestMemberScan) {
    for (int r = 0; r < 4; ++r) join(r, "x", 30);
    const float hp[] = {30, 25, 5, 0};
    const float ac[] = {5, 8, 10, 10};
    for (int r = 0; r < 4; ++r) {
        // Overrides the 30 hit points that join gave, leaving rows at 30, 25, 5 and 0. Row 3 is
        // also dead.
        g.ROSTER(r, rf::hp) = hp[r];
        g.MEMBER_STATE(r, ms::ac) = ac[r];
    }
    g.ROSTER(3, rf::status) = field::condition::dead;
    g.RULES(field::rules::front_attackers) = 2;
    g.RULES(field::rules::weapon_range) = 1;
    g.RULES(field::rules::short_range_groups) = 4;
    monster(0, {.hp = 20, .intelligence = 4});
    no_groups();
    group(0, 0, {20});
    g.BATTLE.pattern_mode = 3;
    fight::choose_all_monsters(g);
    // Members count from 1, so member 2 is row 1 with 25 hit points, the weaker of the two front
    // attackers. Row 2's 5 hit points still set lowest_party_hp.
    EXPECT_EQ(g.BATTLE.weakest_member, 2);
    EXPECT_EQ(g.BATTLE.target_hp, 25);
    EXPECT_EQ(g.BATTLE.lowest_party_hp, 5);
    g.MONSTERS(0, 3) += 10000;  // large: reaches the back row
    fight::choose_all_monsters(g);
    // Once the back row can be reached, member 3 (row 2, 5 hit points) is the weakest. Dead row 3
    // is passed over.
    EXPECT_EQ(g.BATTLE.weakest_member, 3);
}

TEST_F(ResolutionTest, MeleeRoundRobins) {
    struct Case {
        int party;
        int dead_slot;  // 0 none
        std::vector<float> want;
    };
    // The tens digit of each action is the member struck. With six members it runs 1, 2, 3, 4, 1.
    // With three members and row 0 dead it runs 1, 2, 1, 2, 1.
    const Case cases[] = {{6, 0, {10, 20, 30, 40, 10}}, {3, 1, {10, 20, 10, 20, 10}}};
    for (const Case& c : cases) {
        BattleGame t;
        for (int r = 0; r < c.party; ++r) t.join(r, "x", 30);
        if (c.dead_slot) t.g.ROSTER(c.dead_slot - 1, rf::status) = field::condition::dead;
        t.monster(0, {.hp = 20, .pattern = 25});
        t.g.GROUPS.fill(-1);
        t.g.GROUPS(0) = 0;
        t.g.GROUP_SIZES(0) = 5;
        for (int i = 0; i < 5; ++i)
            t.g.MONSTER_STATE(0, i, mf::hp) = t.g.MONSTER_STATE(0, i, mf::max_hp) = 20;
        t.g.BATTLE.pattern_mode = 3;
        // Kept in step with the number of living members in each case: 6, or 3 less the dead one.
        t.g.BATTLE.targetable_count = static_cast<float>(c.party - (c.dead_slot ? 1 : 0));
        fight::choose_all_monsters(t.g);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(t.g.MONSTER_STATE(0, i, mf::action), c.want[static_cast<std::size_t>(i)]);
    }
}

TEST_F(ResolutionTest, BreathHalvedAndLessenedByAnItem) {
    join(0, "太郎", 30);
    monster(0, {.hp = 90});
    g.MONSTERS(0, 9) += 1000;  // fire breath
    g.RULES(field::rules::breath_power) = 50;
    no_groups();
    group(0, 0, {90});
    g.ITEMS(5, 15) = 10000;  // fire resistance, chance 100 %, degree 50 %
    g.ITEMS(5, 17) = 0;
    g.ITEMS(5, 20) = 0;
    // Row 0, slot 1 holds item 5, the resistance item configured just above.
    builder::give(g, 0, 1, 5, 1);
    g.MEMBER_STATE(0, ms::abilities + 6) = 10;  // luck
    // Queues the two draws the breath consumes. The expected loss is 11 of the member's 30 hit
    // points.
    p.script_draws({0.0, 0.5});
    fight::monster_breath(g, 0, 0);
    EXPECT_EQ(g.ROSTER(0, rf::hp), 30 - 11);
    EXPECT_EQ(at(10, 24), "太郎 は  11  のダメージ");
}

TEST_F(ResolutionTest, ThiefTakesTheHighestSlotItMay) {
    join(0, "太郎", 30);
    monster(0, {.type = 3, .hp = 20});
    g.RULES(field::rules::thieves_steal) = 1;
    g.RULES(field::rules::item_slots) = 8;
    no_groups();
    group(0, 0, {20});
    builder::give(g, 0, 1, 11, 1);
    builder::give(g, 0, 2, 12, 1);
    // Slots 3 and 5 are the only ones given with a last argument of 0, and the thief takes from
    // slot 5, the higher of the two.
    builder::give(g, 0, 3, 13, 0);
    builder::give(g, 0, 4, 14, 1);
    builder::give(g, 0, 5, 15, 0);
    builder::give(g, 0, 8, 18, 1);
    g.MEMBER_STATE(0, ms::abilities + 4) = 10;
    p.script_draws({0.0, 0.99});
    fight::monster_flees(g, 0, 0);
    // Slot 5 is emptied and the later slots each move down one. Item 18 therefore sits in slot 7,
    // slot 8 is empty, and slot 3 keeps item 13.
    EXPECT_EQ(slot_item(roster_slot(g, 0, 5)), 0);
    EXPECT_EQ(slot_item(roster_slot(g, 0, 7)), 18);
    EXPECT_EQ(roster_slot(g, 0, 8), 0);
    EXPECT_EQ(slot_item(roster_slot(g, 0, 3)), 13);
    // The thief's group leaves the battle and adds no experience.
    EXPECT_EQ(g.GROUP_SIZES(0), 0);
    EXPECT_EQ(g.EXP_RESULTS(1), 0);
}

TEST_F(ResolutionTest, GazeConditions) {
    struct Case {
        float gaze;  // MONSTERS(t, 4)
        float before, after;
    };
    // Each case is {gaze code, status before, status after}. The last case shows that a gaze
    // landing on a status that already carries its effect leaves the status unchanged.
    const Case cases[] = {{20000, 1001, 11001}, {30000, 11, 111}, {10000, 101, 111}, {10000, 11, 11}};
    for (const Case& c : cases) {
        BattleGame t;
        t.join(0, "太郎", 30);
        t.g.ROSTER(0, rf::status) = c.before;
        t.monster(0, {.hp = 20});
        // Column 4 also carries hit points in the hundreds, as put_monster writes it. Adding 100
        // keeps that part at 1 beneath the gaze code.
        t.g.MONSTERS(0, 4) = c.gaze + 100;
        t.g.GROUPS.fill(-1);
        t.g.GROUPS(0) = 0;
        t.g.GROUP_SIZES(0) = 1;
        t.g.MEMBER_STATE(0, ms::command) = 1;
        t.p.script_draws({0.99});
        fight::monster_gaze(t.g, 0, 0, 1);
        EXPECT_EQ(t.g.ROSTER(0, rf::status), c.after) << c.gaze << " " << c.before;
        // Every case clears the member's command, even the one where the status does not change.
        EXPECT_EQ(t.g.MEMBER_STATE(0, ms::command), 0);
    }
}

TEST_F(ResolutionTest, CompactionClosesRowsAndGroups) {
    join(0, "太郎", 30);
    monster(0, {});
    monster(1, {});
    no_groups();
    group(0, 0, {8, 0, 0, 5});
    // Two of the group's four rows are alive. Compaction closes the zero rows, leaving 8, 5, 0.
    g.GROUP_SIZES(0) = 2;
    group(1, 0, {0, 0});
    g.GROUP_SIZES(1) = 0;
    group(2, 0, {0});
    g.GROUP_SIZES(2) = 0;
    // Slots 1 and 2 are empty, so this group, with its unidentified flag, should move up to slot
    // 1.
    group(3, 1, {7});
    g.GROUP_UNIDENTIFIED(3) = 1;
    g.GROUP_KILLS(3) = 105;
    EXPECT_EQ(fight::ROUND_END(g), fight::Step::CHECK_VICTORY);
    EXPECT_EQ(g.MONSTER_STATE(0, 0, mf::hp), 8);
    EXPECT_EQ(g.MONSTER_STATE(0, 1, mf::hp), 5);
    EXPECT_EQ(g.MONSTER_STATE(0, 2, mf::hp), 0);
    EXPECT_EQ(g.GROUPS(1), 1);
    EXPECT_EQ(g.GROUP_SIZES(1), 1);
    EXPECT_EQ(g.GROUP_UNIDENTIFIED(1), 1);
    EXPECT_EQ(g.GROUPS(2), -1);
    EXPECT_EQ(g.GROUPS(3), -1);
    EXPECT_EQ(g.GROUP_KILLS(3), 105);  // kills stay with their slot
}

TEST_F(ResolutionTest, MonstersBornWithoutHitPointsDoNotHoldTheBattle) {
    join(0, "太郎", 30);
    monster(0, {});
    no_groups();
    // Three rows with 0 hit points and a size of 3. ROUND_END must empty the slot so that
    // CHECK_VICTORY can reach VICTORY.
    group(0, 0, {0, 0, 0});
    EXPECT_EQ(fight::ROUND_END(g), fight::Step::CHECK_VICTORY);
    EXPECT_EQ(g.GROUP_SIZES(0), 0);
    EXPECT_EQ(g.GROUPS(0), -1);
    EXPECT_EQ(fight::CHECK_VICTORY(g), fight::Step::VICTORY);
}

TEST(ResolutionRound, DamagedGroupsAreRemovedWithoutHoldingTheRound) {
    struct Case {
        float group, size;  // slot 0; slot 1 holds a standing group of monster 1
    };
    // Slot 0 holds an invalid monster row (-1 or -3) or a size below one (0.5 or 0.01). In each
    // case, slot 1's standing group must move into slot 0.
    const Case cases[] = {{-1, 1}, {-3, 2}, {0, 0.5f}, {0, 0.01f}};
    for (const Case& c : cases) {
        // A fresh fixture for each case, since ROUND_END rewrites every slot.
        Resolution t;
        t.join(0, "太郎", 30);
        t.monster(0, {});
        t.monster(1, {});
        t.no_groups();
        t.group(0, 0, {5, 5});
        t.g.GROUPS(0) = c.group;
        t.g.GROUP_SIZES(0) = c.size;
        t.group(1, 1, {7});
        EXPECT_EQ(fight::ROUND_END(t.g), fight::Step::CHECK_VICTORY) << c.group << " " << c.size;
        EXPECT_EQ(t.g.GROUPS(0), 1) << c.group << " " << c.size;
        EXPECT_EQ(t.g.GROUP_SIZES(0), 1) << c.group << " " << c.size;
        EXPECT_EQ(t.g.MONSTER_STATE(0, 0, mf::hp), 7) << c.group << " " << c.size;
        for (int grp = 1; grp <= 3; ++grp) EXPECT_EQ(t.g.GROUPS(grp), -1) << c.group << " " << c.size;
    }
}

TEST_F(ResolutionTest, RegenerationIsCappedAtTheMaximum) {
    join(0, "太郎", 30);
    monster(0, {});
    // Regeneration of 7 per round: 5 becomes 12, while 18 stops at the maximum of 20.
    g.MONSTERS(0, 11) = 700;
    no_groups();
    group(0, 0, {5, 18});
    fight::ROUND_END(g);
    EXPECT_EQ(g.MONSTER_STATE(0, 0, mf::hp), 12);
    EXPECT_EQ(g.MONSTER_STATE(0, 1, mf::hp), 20);
}

TEST_F(ResolutionTest, VictoryShareAndCeiling) {
    for (int r = 0; r < 3; ++r) join(r, "x", 30);
    g.ROSTER_TOTALS(2, field::roster_totals::experience) = 999999990;
    EXPECT_EQ(victory(100), fight::Step::CHARGE_DRAINED_LEVELS);
    // 100 split among three members gives 33 each. Row 2's 999999990 plus 33 is held at
    // 1000000000.
    EXPECT_EQ(g.ROSTER_TOTALS(0, field::roster_totals::experience), 33);
    EXPECT_EQ(g.ROSTER_TOTALS(2, field::roster_totals::experience), 1000000000);
    EXPECT_TRUE(shown(11, "それぞれ  33  の経験値を得た"));
}

TEST_F(ResolutionTest, AMemberNamedTwiceTakesOneShare) {
    join(0, "x", 30);
    join(1, "y", 30);
    // The party names row 0 twice, yet the share is divided by 2, not 3, and row 0 is paid once.
    builder::add_to_party(g, 0);  // row 0 again
    EXPECT_EQ(victory(100), fight::Step::CHARGE_DRAINED_LEVELS);
    EXPECT_EQ(g.ROSTER_TOTALS(0, field::roster_totals::experience), 50);
    EXPECT_EQ(g.ROSTER_TOTALS(1, field::roster_totals::experience), 50);
}

TEST_F(ResolutionTest, DrainedLevelsAreCharged) {
    join(0, "太郎", 30);
    g.ROSTER(0, rf::level) = 7;
    g.MEMBER_STATE(0, ms::drained_levels) = 2003;
    g.WORK.current_char = 0;
    // Level 6 is set only long enough for LVCALC to write into EXP_RESULTS(0) the figure the
    // charge must leave. Level 7 is restored before charging.
    g.ROSTER(0, rf::level) = 6;
    LVCALC(g);
    const std::int32_t need = g.EXP_RESULTS(0);
    g.ROSTER(0, rf::level) = 7;
    g.ROSTER_TOTALS(0, field::roster_totals::experience) = need + 500;
    EXPECT_EQ(fight::CHARGE_DRAINED_LEVELS(g), fight::Step::MARK_ROOM_CLEARED);
    // The extra 500 is charged away exactly, and drained_levels drops from 2003 to 1.
    EXPECT_EQ(g.ROSTER_TOTALS(0, field::roster_totals::experience), need);
    EXPECT_EQ(g.MEMBER_STATE(0, ms::drained_levels), 1);
}

TEST_F(ResolutionTest, ChargedExperienceStaysWithinTheCeiling) {
    join(0, "太郎", 30);
    g.CLASSES(0, field::classes::exp_base) = 900000000;
    g.LEVEL_FACTORS(0) = 3;
    g.ROSTER(0, rf::level) = 30;
    g.MEMBER_STATE(0, ms::drained_levels) = 1;
    // The class's large experience base would carry the charge past the ceiling, so the result is
    // held at 1000000000.
    fight::CHARGE_DRAINED_LEVELS(g);
    EXPECT_EQ(g.ROSTER_TOTALS(0, field::roster_totals::experience), 1000000000);
}

TEST_F(ResolutionTest, KillCountsStayBelowTheMonsterRow) {
    g.GROUP_KILLS(0) = 599;
    // add_group_kill adds one up to 599 and goes no further.
    fight::add_group_kill(g, 0);
    EXPECT_EQ(g.GROUP_KILLS(0), 599);
    g.GROUP_KILLS(1) = 598;
    fight::add_group_kill(g, 1);
    EXPECT_EQ(g.GROUP_KILLS(1), 599);
}

// A class with both skills at level 40, no critical weapon, the stored rate 0: 7 % when an item in
// the slots works for the member, 10.5 % when none does. A draw of 0.08 tells them apart.
TEST_F(ResolutionTest, CriticalChanceOfAFighterThief) {
    for (const bool item : {true, false}) {
        BattleGame t;
        t.join(0, "太郎", 30);
        t.g.CLASSES(0, field::classes::flags) = 10011;
        t.g.ROSTER(0, rf::level) = 40;
        // A single item slot when the worn item is present, and none otherwise.
        t.g.RULES(field::rules::item_slots) = item ? 1 : 0;
        if (item) {
            builder::give(t.g, 0, 1, 7, 1);
            t.g.ITEMS(7, 0) = 1;  // armour, no rules
        }
        t.monster(0, {.hp = 500});
        t.g.GROUPS.fill(-1);
        t.g.GROUPS(0) = 0;
        t.g.GROUP_SIZES(0) = 1;
        t.g.MONSTER_STATE(0, 0, mf::hp) = 500;
        t.g.MEMBER_STATE(0, ms::command) = 1;
        t.g.BATTLE.actor_index = 0;
        // The first draw is for the hit and the second for the critical. 0.08 falls inside 10.5 %
        // but outside 7 %.
        t.p.script_draws({0.5, 0.08});
        fight::MEMBER_MELEE(t.g);
        EXPECT_EQ(t.at(10, 24) == "攻撃して致命傷を与えた", !item) << item;
        // A critical empties the monster's 500 hit points. An ordinary blow does not.
        EXPECT_EQ(t.g.MONSTER_STATE(0, 0, mf::hp) == 0, !item) << item;
    }
}

// A picture file that is missing or is no bitmap: the number is drawn in its place.
TEST_F(ResolutionTest, MissingMonsterPictureShowsItsNumber) {
    for (const bool present : {false, true}) {
        BattleGame t;
        // Once with no file, once with a file that is not a bitmap. Both must fall back to the
        // number.
        if (present) t.dir.write("1AM.BMP", "not a bitmap");
        t.g.RULES(field::rules::monster_graphics) = 1;
        t.g.WORK.monster_pictures = 4;
        t.monster(0, {});
        t.g.MONSTERS(0, 19) = 2600;  // picture 26, file 1AM.BMP
        t.g.GROUPS.fill(-1);
        t.g.GROUPS(0) = 0;
        t.g.GROUP_SIZES(0) = 1;
        t.g.MONSTER_STATE(0, 0, mf::hp) = 5;
        t.g.GROUP_UNIDENTIFIED(0) = 0;
        t.g.BATTLE.picture_group = 0;
        fight::SHOW_MONSTER_PICTURE(t.g);
        bool drawn = false;
        // The number must show in white (palette 15) somewhere in this box, x 24 to 79 and y 72 to
        // 89.
        for (int y = 72; y < 90; ++y)
            for (int x = 24; x < 80; ++x)
                if (t.pixel(x, y) == plat::palette(15)) drawn = true;
        EXPECT_TRUE(drawn) << present;
        // Neither case may leave a picture loaded.
        EXPECT_FALSE(t.g.p.picture_loaded()) << present;
    }
}

TEST_F(ResolutionTest, DrainHoldsTheMaximumAtOne) {
    // Level 1 and maximum hit points 1, so a three-level drain has nothing left to take.
    join(0, "太郎", 1);
    g.ROSTER(0, rf::level) = 1;
    g.ROSTER(0, rf::max_hp) = 1;
    monster(0, {.level = 99, .attacks = 1, .attack_faces = 1});
    g.MONSTERS(0, 10) = 300;  // drains three levels
    no_groups();
    group(0, 0, {20});
    // hit roll, damage, the critical's two, drain, poison, paralysis, petrification, hit points
    p.script_draws({0.5, 0.5, 0.5, 0.5, 0.9, 0.5, 0.5, 0.5, 0.5});
    fight::monster_melee(g, 0, 0, 1);
    // The member is lost, but the maximum is not pushed below 1.
    EXPECT_EQ(g.ROSTER(0, rf::status), field::condition::lost);
    EXPECT_GE(g.ROSTER(0, rf::max_hp), 1);
}

}  // namespace

namespace {

struct PickerTest : BattleTest {
    // Queues the answers and returns the member number that PICK_BATTLE_MEMBER gives back, with 0
    // for going back.
    int pick(std::vector<plat::ScriptItem> items) {
        answer(std::move(items));
        return PICK_BATTLE_MEMBER(g);
    }
};

TEST_F(PickerTest, KeysClicksAndTheBackBox) {
    for (int r = 0; r < 6; ++r) join(r, "x", 30);
    // 9 and x are ignored with six members, and 6 then picks member 6.
    EXPECT_EQ(pick({key("9"), key("x"), key("6")}), 6);
    EXPECT_EQ(pick({key("O")}), 0);
    EXPECT_EQ(pick({click(524, 76)}), 0);                    // the back box's border
    EXPECT_EQ(pick({click(340, 150), click(220, 150)}), 1);  // a gap, then member 1
    EXPECT_EQ(pick({click(400, 240), click(360, 180)}), 6);  // an empty place, then member 6
    // The last pick is also kept in BATTLE.chosen_member.
    EXPECT_EQ(g.BATTLE.chosen_member, 6);
}

}  // namespace
