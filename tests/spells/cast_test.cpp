// The casting frame and the effects that strike monsters and members.
#include <gtest/gtest.h>

#include "data/monsters.h"
#include "spells/spell_fixture.h"

namespace {

namespace ms = field::monster_state;
namespace ro = field::roster;

struct CastTest : ::testing::Test, SpellGame {};

// A group of one monster with 20 hit points is left untouched: no random draw is taken, no pause
// is made and its hit points stay at 20.
TEST_F(CastTest, CasterOutsideThePartyCastsNothing) {
    join(0, "アレン");
    group(0, 0, 1);
    spell(6, 6, 1, 6, 2);
    watch();
    cast(106, 5 * 100);
    EXPECT_EQ(p.draws_taken(), 0);
    EXPECT_TRUE(pauses.empty());
    EXPECT_EQ(mstate(0, 0, ms::hp), 20);
}

TEST_F(CastTest, SealedOrSpentMonsterIsStoppedAfterItsCastingLine) {
    join(0, "アレン", 1, 30, 30);
    group(0, 0, 2);
    spell(45, 1, 3, 6, 2);
    // Seals of 11 and 12 bring the two messages, sealed and lost. In both the casting line shows
    // first, the monster's knows_sealed flag becomes 1 and the member keeps all 30 hit points.
    for (int digit : {1, 2}) {
        pauses.clear();
        mstate(0, 1, ms::seals) = static_cast<float>(10 + digit);
        mstate(0, 1, ms::knows_sealed) = 0;
        watch();
        cast(245, 1 * 1000 + 0 * 100 + 1);
        EXPECT_TRUE(shown(8, 24, "スライム は ファイア を唱えた"));
        EXPECT_TRUE(shown(11, 24, digit == 1 ? "しかし呪文は封じられている" : "しかし呪文は失われている"));
        EXPECT_EQ(mstate(0, 1, ms::knows_sealed), 1);
        EXPECT_EQ(hp(0), 30);
        EXPECT_EQ(row(11), "");  // the exit blanks the battle rows
    }
}

// The same sealed member is stopped with the lost message under code 101 and keeps 5 hit points.
// Under code 1 the spell goes through and the member ends at the maximum of 40.
TEST_F(CastTest, SealedMemberFailsInBattleOnly) {
    join(0, "アレン", 1, 5, 40);
    spell(1, 1, 1, 99);
    g.MEMBER_STATE(0, field::member_state::spells_sealed) = 1;
    watch();
    cast(101, 0);
    EXPECT_TRUE(shown(11, 24, "しかし呪文は失われている"));
    EXPECT_EQ(hp(0), 5);
    cast(1, 0);
    EXPECT_EQ(hp(0), 40);
}

// The casting line is the spell's only result: exactly one pause, and the monster keeps its 20 hit
// points.
TEST_F(CastTest, BattleOnlyTypeInCampShowsTheCastingLineOnly) {
    join(0, "アレン");
    group(0, 0, 1);
    spell(6, 6, 3, 6, 2);
    watch();
    cast(6, 0);
    EXPECT_TRUE(shown(14, 24, "アレン は ファイア を唱えた"));
    EXPECT_EQ(pauses.size(), 1u);
    EXPECT_EQ(mstate(0, 0, ms::hp), 20);
    EXPECT_EQ(at(14, 19), "");
    EXPECT_EQ(at(16, 19), "");
}

// With 3 hit points against a roll of 5, the monster is left at 1 rather than 0, so its group
// still counts it.
TEST_F(CastTest, LeaveHpFormNeverKills) {
    join(0, "アレン");
    group(0, 0, 1, 3);
    spell(6, 6, 1, 99, 5);
    p.script_draws({0.5, 0.9});  // resistance, then a roll of 5 above the 3 hit points
    cast(106, 0);
    EXPECT_EQ(mstate(0, 0, ms::hp), 1);
    EXPECT_EQ(g.GROUP_SIZES(0), 1);
}

// Each of the two monsters takes three draws (0.5, 0.99, 0.99) and dies. Each is worth 30100, so
// the experience total is 2 × 30100 = 60200. The member's kills and the group's kill count both
// reach 2, one per monster.
TEST_F(CastTest, KillsAreCreditedOncePerMonster) {
    join(0, "アレン");
    group(0, 0, 2, 5);
    g.MONSTERS(0, 0) = 100;  // worth 30100
    spell(6, 6, 2, 6, 2);
    p.script_draws({0.5, 0.99, 0.99, 0.5, 0.99, 0.99});
    cast(106, 0);
    EXPECT_EQ(g.ROSTER(0, ro::kills), 2);
    EXPECT_EQ(g.EXP_RESULTS(1), 60200);
    EXPECT_EQ(g.GROUP_KILLS(0), 2);
    EXPECT_EQ(g.GROUP_SIZES(0), 0);
}

// Member drain: the roll of 12 exceeds the monster's 5 hit points, so the member gains only 5,
// going from 10 to 15. Monster drain: the member at 3 dies at 0, yet the monster gains the whole
// 12, from 10 to 22 under its maximum of 30.
TEST_F(CastTest, DrainHealsWhatTheMonsterHadAndTheMonsterDrainHealsTheWholeRoll) {
    join(0, "アレン", 1, 10, 30);
    group(0, 0, 1, 5);
    spell(7, 7, 1, 6, 2);
    watch();
    p.script_draws({0.5, 0.99, 0.99});
    cast(107, 0);
    EXPECT_TRUE(shown(10, 24, "スライム は  12  のダメージ"));
    EXPECT_TRUE(shown(12, 24, "アレン は HP が  5  だけ回復した"));
    EXPECT_EQ(hp(0), 15);
    EXPECT_EQ(mstate(0, 0, ms::hp), 0);

    group(1, 0, 1, 10);
    mstate(1, 0, ms::max_hp) = 30;
    hp(0) = 3;
    p.script_draws({0.99, 0.99, 0.99});
    cast(207, 0 * 1000 + 1 * 100 + 1);
    EXPECT_EQ(status(0), field::condition::dead);
    EXPECT_EQ(hp(0), 0);
    EXPECT_EQ(mstate(1, 0, ms::hp), 22);
}

// Fire of 20 points against stored reductions (fire resistant) and vulnerabilities (cold resistant).
TEST_F(CastTest, ElementReductionsAndVulnerabilities) {
    join(0, "アレン");
    spell(41, 1, 1, 1, 20);
    struct Case {
        int fire_col, cold_col, f22, f23, expected;
    };
    // The fire switch alone halves 20 to 10, and the cold switch alone raises it to 24. Column 22
    // gives 20, 15 or 0 for 51, 75 or 50, and column 23 gives 30 or 21 for 3000 or 8500, but each
    // only alongside its switch: 50 in column 22 with no fire switch leaves the full 20.
    const Case cases[] = {
        {10000, 0, 0, 0, 10}, {10000, 0, 51, 0, 20},   {10000, 0, 75, 0, 15},   {10000, 0, 50, 0, 0},
        {0, 10000, 0, 0, 24}, {0, 10000, 0, 3000, 30}, {0, 10000, 0, 8500, 21}, {0, 0, 50, 0, 20},
    };
    for (const Case& c : cases) {
        g.MONSTERS(0, 9) = static_cast<float>(c.fire_col);
        g.MONSTERS(0, 10) = static_cast<float>(c.cold_col);
        g.MONSTERS(0, 22) = static_cast<float>(c.f22);
        g.MONSTERS(0, 23) = static_cast<float>(c.f23);
        group(0, 0, 1, 100);
        cast(141, 0);
        EXPECT_EQ(100 - mstate(0, 0, ms::hp), c.expected) << c.fire_col << " " << c.f22 << " " << c.f23;
    }
}

// Both monsters lose 30 of their 100 hit points even though column 20 holds 10000. In the second
// cast, made by a caster at level 5, the monster with 300 in column 2 vanishes while the one with
// 400 resists and keeps all 100.
TEST_F(CastTest, RadiationIgnoresResistanceSwitchesAndAnnihilationByLevel) {
    join(0, "アレン");
    set_roster_level(g, 0, 5);
    set_ability(g, 0, 0, 12);
    g.MONSTERS(0, 20) = 10000;
    group(0, 0, 2, 100);
    spell(44, 4, 2, 1, 50);
    cast(144, 0);
    EXPECT_EQ(mstate(0, 0, ms::hp), 70);
    EXPECT_EQ(mstate(0, 1, ms::hp), 70);

    spell(45, 5, 3, 2, 3);
    g.MONSTERS(0, 2) = 300;
    g.MONSTERS(1, 2) = 400;
    group(1, 1, 1, 100);
    watch();
    cast(145, 0);
    EXPECT_EQ(mstate(0, 0, ms::hp), 0);
    EXPECT_EQ(mstate(1, 0, ms::hp), 100);
    EXPECT_TRUE(shown(10, 26, "スライム は消滅した"));
    EXPECT_TRUE(shown(10, 24, "ゴブリン は呪文に抵抗した"));
}

// The two carried items each cut the fire by half in turn, 20 to 10 to 5, so the member ends at 95
// of 100.
TEST_F(CastTest, MonsterFireIsCutByEachCarriedItemInTurn) {
    join(0, "アレン", 1, 100, 100);
    group(0, 0, 1);
    for (int i : {2, 3}) {
        make_item(i, {.kind = 6});
        g.ITEMS(i, 15) = 10000;  // fire switch
        g.ITEMS(i, 23) = 1000;   // always, degree 50 %
        give(0, i - 1, i);
    }
    spell(41, 1, 1, 1, 20);
    cast(241, 0 * 1000 + 0 * 100 + 1);
    EXPECT_EQ(hp(0), 95);
}

struct MarginCase {
    int type, monster_level;
    double draw;
    bool resisted;
};

// The second draw is set just below and exactly at each cutoff. For example, type 8 is resisted
// below 0.25 at monster level 0 and below 0.75 at level 50, while type 10 moves only from 0.2 to
// 0.4.
TEST_F(CastTest, DisablingChancesAtMarginZeroAndAtTheCap) {
    join(0, "アレン");
    const MarginCase cases[] = {
        {8, 0, 0.2499, true},  {8, 0, 0.25, false}, {8, 50, 0.7499, true},  {8, 50, 0.75, false},
        {9, 0, 0.4299, true},  {9, 0, 0.43, false}, {9, 50, 0.9499, true},  {9, 50, 0.95, false},
        {10, 0, 0.1999, true}, {10, 0, 0.2, false}, {10, 50, 0.3999, true}, {10, 50, 0.4, false},
    };
    for (const MarginCase& c : cases) {
        g.MONSTERS(0, 2) = static_cast<float>(100 * c.monster_level);
        group(0, 0, 1);
        mstate(0, 0, ms::condition) = 0;
        mstate(0, 0, ms::seals) = 0;
        spell(8 + c.type, c.type, 1);
        p.script_draws({0.99, c.draw});
        cast(108 + c.type, 0);
        // Any one of the three outcomes counts as a change: condition 1, no hit points left, or
        // seals of 1.
        const bool changed =
            mstate(0, 0, ms::condition) == 1 || mstate(0, 0, ms::hp) == 0 || mstate(0, 0, ms::seals) == 1;
        EXPECT_EQ(!changed, c.resisted) << c.type << " " << c.monster_level << " " << c.draw;
    }
}

// Holy points of 21 out of 33 are filled up to 33, the monster's spell_uses fall from 234 to 0 and
// its seals go from 1100 to 1102. Under spell_use_mode 2 the fill still reaches the maximum,
// taking 5 to 20.
TEST_F(CastTest, RobbingFillsTheCasterUpToItsMaximum) {
    join(0, "アレン");
    g.ROSTER_TOTALS(0, field::roster_totals::holy_now) = 21;
    g.ROSTER_TOTALS(0, field::roster_totals::holy_max) = 33;
    group(0, 0, 1);
    mstate(0, 0, ms::spell_uses) = 234;
    mstate(0, 0, ms::seals) = 1100;
    spell(11, 11, 1);
    p.script_draws({0.99, 0.99});
    cast(111, 0);
    EXPECT_EQ(g.ROSTER_TOTALS(0, field::roster_totals::holy_now), 33);
    EXPECT_EQ(mstate(0, 0, ms::spell_uses), 0);
    EXPECT_EQ(mstate(0, 0, ms::seals), 1102);

    g.RULES(field::rules::spell_use_mode) = 2;
    g.ROSTER_TOTALS(0, field::roster_totals::holy_now) = 5;
    g.ROSTER_TOTALS(0, field::roster_totals::holy_max) = 20;
    mstate(0, 0, ms::spell_uses) = 32;
    p.script_draws({0.99, 0.99});
    cast(111, 0);
    EXPECT_EQ(g.ROSTER_TOTALS(0, field::roster_totals::holy_now), 20);
}

// A seal cast on a monster already at 1 leaves 1111, and a member at 1011 is paralysed to 1111.
// After that, the item with 10000 in column 21 and 60 in column 25 keeps a member at 1 unchanged,
// taking a third draw of 0.5.
TEST_F(CastTest, SealsAndConditionsOfTheSecondSchool) {
    join(0, "アレン", 1011);
    group(0, 0, 1);
    mstate(0, 0, ms::seals) = 1;
    spell(48, 8, 1, 7);
    p.script_draws({0.99, 0.99});
    cast(148, 0);
    EXPECT_EQ(mstate(0, 0, ms::seals), 1111);

    // A monster's paralysis on an asleep, poisoned member; then an item that nullifies it.
    spell(47, 7, 1, 2, 100);
    mstate(0, 0, ms::seals) = 0;
    p.script_draws({0.99, 0.99});
    cast(247, 1);
    EXPECT_EQ(status(0), 1111);
    status(0) = 1;
    make_item(5, {.kind = 6});
    g.ITEMS(5, 21) = 10000;
    g.ITEMS(5, 25) = 60;  // 100 %, spells and gazes
    give(0, 1, 5);
    p.script_draws({0.99, 0.99, 0.5});
    cast(247, 1);
    EXPECT_EQ(status(0), 1);
}

// Stored 0 gives 20 protection and stored 99 gives 19; with 90 already set, 70 gives 100. With the
// guard at 3, spell 3 leaves member 0's AC bonus at 0. Spell 4 then sets member 0 to 4, leaves
// member 1 at 5 and turns the guard into 1004.
TEST_F(CastTest, ProtectionAndTheExpeditionGuard) {
    join(0, "アレン");
    join(1, "ベル");
    struct Case {
        int stored, before, after;
    };
    for (const Case& c : {Case{0, 0, 20}, Case{99, 0, 19}, Case{70, 90, 100}}) {
        spell(53, 13, 1, c.stored);
        g.MEMBER_STATE(0, field::member_state::spell_protection) = static_cast<float>(c.before);
        cast(153, 0);
        EXPECT_EQ(g.MEMBER_STATE(0, field::member_state::spell_protection), c.after);
    }
    spell(3, 3, 3, 3, 2);
    g.PARTY(field::party::guard) = 3;
    cast(3, 0);
    EXPECT_EQ(g.ROSTER(0, ro::ac_bonus), 0);
    spell(4, 3, 3, 4, 2);
    g.ROSTER(1, ro::ac_bonus) = 5;
    watch();
    cast(4, 1 * 100);
    EXPECT_EQ(g.ROSTER(0, ro::ac_bonus), 4);
    EXPECT_EQ(g.ROSTER(1, ro::ac_bonus), 5);
    EXPECT_EQ(g.PARTY(field::party::guard), 1004);
    EXPECT_TRUE(shown(16, 24, "パーティ は AC が  4  低下した"));
}

}  // namespace

namespace {

// A monster acts with the effect types its spell choice takes: first school 5-10, second school
// 1, 2, 3, 7 and 9. Any other stops at its casting line, whatever the spell table holds.
struct MonsterCastTest : ::testing::Test, SpellGame {};

// Each case builds its own SpellGame, so nothing one case leaves behind reaches the next. Only
// effect 5 acts, giving its 7 to the hit bonus. The others stop after the casting line with one
// pause and no draws; the party's position 505 and floor 201 stay unchanged, and the monster's
// spell resistance stays at its 40.
TEST_F(MonsterCastTest, OnlyTheTypesTheChoiceTakesAct) {
    struct Case {
        int s, effect, scope, amount;
        bool acts;
    };
    const Case cases[] = {
        {5, 5, 3, 7, true},    // the hit bonus goes to every member
        {12, 12, 3, 5, false}, // lowering the monsters' spell resistance
        {11, 11, 3, 0, false}, // robbing spells into a roster row
        {54, 14, 0, 0, false}, // moving the party
        {50, 10, 3, 5, false}, // a party guard
    };
    for (const Case& c : cases) {
        SpellGame t;
        t.join(0, "アレン", 1, 30, 30);
        t.group(0, 0, 2, 20, 40);
        t.spell(c.s, c.effect, c.scope, c.amount);
        t.g.PARTY(field::party::floor_facing) = 201;
        t.g.PARTY(field::party::position) = 505;
        t.watch();
        t.cast(200 + c.s, 1 * 1000 + 0 * 100 + 1);
        EXPECT_TRUE(t.shown(8, 24, "スライム は ファイア を唱えた")) << c.s;
        EXPECT_EQ(t.g.MEMBER_STATE(0, field::member_state::hit_bonus), c.acts ? c.amount : 0) << c.s;
        if (c.acts) continue;
        EXPECT_EQ(t.pauses.size(), 1u) << c.s;
        EXPECT_EQ(t.p.draws_taken(), 0) << c.s;
        EXPECT_EQ(t.g.PARTY(field::party::position), 505) << c.s;
        EXPECT_EQ(t.g.PARTY(field::party::floor_facing), 201) << c.s;
        EXPECT_EQ(t.mstate(0, 0, ms::spell_resistance), 40) << c.s;
    }
}

}  // namespace
