#include <gtest/gtest.h>

#include "data/items.h"
#include "platform/platform.h"
#include "town/town_detail.h"
#include "town/town_fixture.h"
#include "ui/ui.h"

namespace {

namespace fr = field::roster;
namespace frt = field::roster_totals;
namespace rl = field::rules;

struct Castle : TownRun {
    explicit Castle(S s = {}) : TownRun(std::move(s)) {
        join(0, "太郎", 1, 20, 20);
        g.PICKED_SLOT = 1;
        g.RULES(rl::ability_gain) = 0;
        g.ROSTER_TOTALS(0, frt::experience) = 1000;  // enough for level 2
        for (int k = 0; k < 8; ++k) set_ability(g, 0, k, 10);
    }
    int max_hp() const { return static_cast<int>(g.ROSTER(0, fr::max_hp)); }
};

TEST(Castle, HitPointsOfOneLevelDie) {
    struct Case {
        double draw;
        int old_max, new_max;
        const char* line;  // row 6 from column 23, "" for none
        float code = 846;
    };
    const Case cases[] = {
        {0.01, 20, 21, "ＨＰが  1  上昇した        21"},
        {0.99, 20, 26, "ＨＰが  6  上昇した        26"},
        {0.9, 9995, 9999, "ＨＰが  4  上昇した        9999"},
        {0.99, 9990, 9999, "ＨＰが  9  上昇した        9999", 849},
        {0.5, 9999, 9999, ""},
    };
    for (const Case& c : cases) {
        Castle t;
        t.g.CLASSES(0, field::classes::hp_code) = c.code;
        t.g.ROSTER(0, fr::max_hp) = static_cast<float>(c.old_max);
        t.g.ROSTER(0, fr::hp) = 5;
        t.p.script_draws({c.draw});
        t.enter(Section::CASTLE_SCREEN);
        EXPECT_EQ(t.max_hp(), c.new_max);
        EXPECT_EQ(t.g.ROSTER(0, fr::hp), 5 + c.new_max - c.old_max);
        EXPECT_EQ(t.at(6, 23), c.line);
        EXPECT_EQ(t.g.ROSTER(0, fr::level), 2);
        EXPECT_TRUE(t.has(3, "太郎 は  2  レベルになった"));
    }
}

TEST(Castle, TheWholeRerollEndsAfterAThousandRolls) {
    // No roll of 846 at level 3 beats 5000 and the health test always passes: old + 1.
    Castle t;
    t.g.CLASSES(0, field::classes::hp_code) = 846;
    t.g.RULES(rl::hp_gain_mode) = 1;
    t.g.ROSTER(0, fr::level) = 2;
    t.g.ROSTER_TOTALS(0, frt::experience) = 100000;
    t.g.ROSTER(0, fr::max_hp) = 5000;
    set_ability(t.g, 0, 1, 99);
    t.enter(Section::CASTLE_SCREEN);
    EXPECT_EQ(t.max_hp(), 5001);
    EXPECT_EQ(t.p.draws_taken(), 4000);

    // A roll above the old maximum stands: 4 + INT(8 x .5 + .999) + two dice of 6 x .5 + 1.
    Castle once;
    once.g.CLASSES(0, field::classes::hp_code) = 846;
    once.g.RULES(rl::hp_gain_mode) = 1;
    once.g.ROSTER(0, fr::level) = 2;
    once.g.ROSTER_TOTALS(0, frt::experience) = 100000;
    once.g.ROSTER(0, fr::max_hp) = 10;
    once.p.script_draws({0.5, 0.5, 0.5, 0.5});
    once.enter(Section::CASTLE_SCREEN);
    EXPECT_EQ(once.max_hp(), 4 + 4 + 4 + 4);
}

TEST(Castle, JudgmentByExperience) {
    // One less than needed: the shortfall, where yes does nothing and no leaves.
    Castle short_of(S().key("Y").click(250, 410));
    short_of.g.ROSTER_TOTALS(0, frt::experience) = 999;
    short_of.enter(Section::CASTLE_SCREEN);
    EXPECT_TRUE(short_of.has(9, "経験値が  1  不足です"));
    EXPECT_TRUE(short_of.has(7, "LEVEL   1"));
    EXPECT_EQ(short_of.g.ROSTER(0, fr::level), 1);
    EXPECT_EQ(std::count(short_of.trail.begin(), short_of.trail.end(), Section::LEVEL_JUDGMENT), 1);
    Castle leave(S().key("N"));
    leave.g.ROSTER_TOTALS(0, frt::experience) = 999;
    leave.enter(Section::CASTLE_SCREEN);
    EXPECT_TRUE(leave.went_through(Section::LEAVE_CASTLE));
    EXPECT_EQ(leave.media().back(), "CLOSE MIDI1");

    // Ten times the experience: one level per judgment; yes judges again at once.
    Castle rich(S().key("Y"));
    rich.g.ROSTER_TOTALS(0, frt::experience) = 10000;
    rich.enter(Section::CASTLE_SCREEN);
    EXPECT_EQ(rich.g.ROSTER(0, fr::level), 3);

    // Level 999: a party of one is back in town without a word.
    Castle top;
    top.g.ROSTER(0, fr::level) = 999;
    top.enter(Section::CASTLE_SCREEN);
    EXPECT_TRUE(top.went_through(Section::TOWN_SCREEN));
    EXPECT_EQ(top.g.ROSTER(0, fr::level), 999);
}

TEST(Castle, RandomChangesAtGrowthTen) {
    // A fighter favours ability 0 and disfavours ability 2; abilities at 10, fixed maximum 20.
    auto run = [](int ability5, std::initializer_list<double> draws, bool two) {
        auto t = std::make_unique<Castle>(two ? S().key("1") : S());
        t->g.RULES(rl::ability_gain) = 10;
        t->g.RULES(rl::levelup_ability_mode) = 0;
        set_ability(t->g, 0, 3, 20);  // at its maximum
        set_ability(t->g, 0, 5, ability5);
        t->p.script_draws(draws);
        if (two) t->join(1, "花子");
        t->enter(Section::CASTLE_SCREEN);
        return t;
    };
    // The hit-point die, then per ability the chance and the roll: 96, 50, 90, 1, 70, 97, 66, 65.
    const auto draws = {0.5, 0.5,  .955, 0.5,  .495, 0.5,  .895, 0.5, 0.0,
                        0.5, .695, 0.5,  .965, 0.5,  .655, 0.5,  .645};
    auto t = run(10, draws, false);
    const char* rows[] = {"", "健康度が増加した", "知識度が減少した", "", "", "器用度が減少した",
                          "", "魅力度が増加した"};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(t->at(7 + k, 25), rows[k]) << k;
    const int values[] = {10, 11, 9, 20, 10, 9, 10, 11};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(ability(t->g, 0, k), values[k]) << k;
    EXPECT_TRUE(t->went_through(Section::LEVEL_UP_FINISH));

    // Ability 5 at 1 falls to 0: lost at once, the rest untouched, on to the member choice.
    auto lost = run(1, draws, true);
    EXPECT_EQ(ability(lost->g, 0, 5), 0);
    EXPECT_EQ(ability(lost->g, 0, 6), 10);
    EXPECT_EQ(lost->g.ROSTER(0, fr::status), 30000);
    EXPECT_EQ(std::count(lost->trail.begin(), lost->trail.end(), Section::CASTLE_SCREEN), 2);
    EXPECT_FALSE(lost->went_through(Section::LEVEL_UP_FINISH));
    // The member keeps its place.
    EXPECT_EQ(lost->party(), 2);
}

struct Points : Castle {
    explicit Points(S s, double draw, float age = kYoung, int growth = 10) : Castle(std::move(s)) {
        g.RULES(rl::ability_gain) = static_cast<float>(growth);
        g.RULES(rl::levelup_ability_mode) = 2;
        g.ROSTER(0, fr::age) = age;
        p.script_draws({0.5, draw});  // the hit-point die, then the points
    }
};

TEST(Castle, PointsByAgeAndGrowth) {
    struct Case {
        float age;
        double draw;
        int growth;
        const char* line;
    };
    // Without races the adult lifespan is 23725 days; AGE_DAYS = age + 32000.
    const Case cases[] = {
        {kYoung, 0.5, 10, "能力値の上昇 4 ポイント"},   // first third: INT(.5 x 8)
        {kYoung, 0.5, 4, "能力値の上昇 2 ポイント"},    // INT(4 x 6 / 12)
        {kYoung, 0.3, 1, "能力値の上昇 0 ポイント"},    // 2 x 3 / 12
        {-20000, 0.99, 10, "能力値の上昇-4 ポイント"},  // last third: 4 - 10.3, held at -4
        {-17000, 0.8, 10, "能力値の上昇-3 ポイント"},   // past half: 4 - 6.4
    };
    for (const Case& c : cases) {
        Points t({}, c.draw, c.age, c.growth);
        t.enter(Section::CASTLE_SCREEN);
        EXPECT_EQ(t.at(8, 19), c.line) << &c - cases;
    }
}

TEST(Castle, AllocationRaisesLowersAndEnds) {
    // Four points on abilities 1-4, one each; the same ability twice counts once.
    Points raise(S().key("1").key("1").click(170, 240).key("3").click(330, 220).key("N"), 0.5);
    raise.enter(Section::CASTLE_SCREEN);
    EXPECT_EQ(ability(raise.g, 0, 0), 11);
    EXPECT_EQ(ability(raise.g, 0, 1), 11);
    EXPECT_EQ(ability(raise.g, 0, 2), 11);
    EXPECT_EQ(ability(raise.g, 0, 4), 11);
    EXPECT_TRUE(raise.went_through(Section::LEVEL_UP_FINISH));

    // The end question: no brings the end box back, yes drops the points left.
    Points end(S().key("2").key("0").key("N").click(170, 320).key("Y").key("N"), 0.5);
    end.enter(Section::CASTLE_SCREEN);
    EXPECT_EQ(ability(end.g, 0, 1), 11);
    EXPECT_EQ(ability(end.g, 0, 0), 10);
    EXPECT_TRUE(end.went_through(Section::LEVEL_UP_FINISH));

    // Negative points: "0" does nothing; lowering an ability of 1 loses the character at once.
    Points lower(S().key("0").key("2"), 0.99, -20000);
    set_ability(lower.g, 0, 1, 1);
    lower.enter(Section::CASTLE_SCREEN);
    EXPECT_EQ(ability(lower.g, 0, 1), 0);
    EXPECT_EQ(lower.g.ROSTER(0, fr::status), 30000);
    EXPECT_TRUE(lower.went_through(Section::LEVEL_UP_FINISH));
}

TEST(Castle, AbilitiesStayWithinTheirPair) {
    // Lowering an ability at 0 keeps it 0 (and loses the character); the partner is untouched.
    Points zero(S().key("1"), 0.99, -20000);
    set_ability(zero.g, 0, 0, 0);
    set_ability(zero.g, 0, 1, 7);
    zero.enter(Section::CASTLE_SCREEN);
    EXPECT_EQ(ability(zero.g, 0, 0), 0);
    EXPECT_EQ(ability(zero.g, 0, 1), 7);
    EXPECT_EQ(zero.g.ROSTER(0, fr::status), 30000);

    // A race-based maximum past 99: a raise at 99 is refused like a raise at the limit.
    Points top(S().key("2").key("1"), 0.5);
    top.g.RULES(rl::ability_max) = 99;
    top.g.RACES(0, field::races::base + 1) = 60;
    set_ability(top.g, 0, 1, 99);
    set_ability(top.g, 0, 0, 5);
    top.enter(Section::CASTLE_SCREEN);
    EXPECT_EQ(ability(top.g, 0, 1), 99);
    EXPECT_EQ(ability(top.g, 0, 0), 6);
    // Random changes hold 99 too.
    Castle random;
    random.g.RULES(rl::ability_gain) = 10;
    random.g.RULES(rl::ability_max) = 40;
    for (int k = 1; k < 8; ++k) random.g.RULES(rl::ability_in_use + k) = 0;
    set_ability(random.g, 0, 0, 99);
    random.p.script_draws({0.5, 0.5, 0.0});
    random.enter(Section::CASTLE_SCREEN);
    EXPECT_EQ(ability(random.g, 0, 0), 99);
    EXPECT_EQ(random.g.ROSTER(0, field::roster::abilities), 9999);
}

// ---- the goal and the ending ----

struct Goal : TownRun {
    explicit Goal(S s = {}) : TownRun(std::move(s)) {
        join(0, "太郎");
        join(1, "花子");
        builder::make_item(g, 120, builder::ItemSpec{.kind = 6, .price = 5, .name = "聖杯", .unknown = "杯"});
    }
};

TEST(Castle, TheEndingShowsItsLinesInTheirColours) {
    Goal t;
    t.give(1, 3, 120, 1);
    t.g.WORK.message_time = 10000;
    t.enter(Section::CASTLE_ENTRY);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(t.at(2 * i + 2, 25), "ＣＯＮＧＲＡＴＵＬＡＴＩＯＮ");
        EXPECT_EQ(t.p.screen().cell_colour(2 * i + 2, 25), (15 - i) % 7 + 1);
    }
}

TEST(Castle, OfferingTakesTheCopiesAndRewardsEveryone) {
    Goal t(S().key("Y").key("0"));
    t.g.RULES(rl::item_slots) = 8;
    for (int s = 1; s <= 8; ++s) t.give(0, s, 10 + s);
    for (int s : {2, 5, 8}) t.give(0, s, 120, s == 5 ? 2 : 0);
    t.give(1, 1, 120, 0, 0);  // unidentified: stays
    t.g.ROSTER_TOTALS(1, frt::gold) = 999950000;
    t.g.ROSTER_TOTALS(1, frt::experience) = 1100000000;
    t.enter(Section::CASTLE_ENTRY);
    const std::vector<double> left = {10011, 10013, 10014, 10016, 10017, 0, 0, 0};
    for (int s = 1; s <= 8; ++s) EXPECT_EQ(t.g.ROSTER(0, fr::items - 1 + s), left[s - 1]) << s;
    EXPECT_EQ(t.g.ROSTER(1, fr::items), 120);
    EXPECT_EQ(t.gold(0), 100000);
    EXPECT_EQ(t.g.ROSTER_TOTALS(0, frt::experience), 100000);
    EXPECT_EQ(t.gold(1), 1000000000);
    EXPECT_EQ(t.g.ROSTER_TOTALS(1, frt::experience), 1000000000);
    EXPECT_EQ(t.trail.back(), Section::TOWN_MENU);
}

TEST(Castle, AMemberNamedTwiceIsRewardedOnce) {
    Goal t(S().key("Y").key("0"));
    builder::add_to_party(t.g, 0);  // row 0 again
    t.give(1, 1, 120);
    t.enter(Section::CASTLE_ENTRY);
    EXPECT_EQ(t.gold(0), 100000);
    EXPECT_EQ(t.g.ROSTER_TOTALS(0, frt::experience), 100000);
    EXPECT_EQ(t.gold(1), 100000);
}

TEST(Castle, DecliningKeepsTheItemAndRevealedNamesTakeUnmarkedCopies) {
    // "N" keeps it: the next visit ends in the ending again.
    Goal no(S().key("N").key("0").key("5"));
    no.give(0, 1, 120);
    no.enter(Section::CASTLE_ENTRY);
    EXPECT_EQ(no.g.ROSTER(0, fr::items), 10120);
    EXPECT_EQ(std::count(no.trail.begin(), no.trail.end(), Section::GOAL_ENDING), 2);
    // Not identified while unidentified names are used: the reminder.
    Goal hidden;
    hidden.give(0, 1, 120, 0, 0);
    hidden.enter(Section::CASTLE_ENTRY);
    EXPECT_TRUE(hidden.has(7, "探索を命じた品はまだ見つからんのか"));
    // Every item known: an unmarked copy starts the ending and goes with the offering, so the
    // next visit shows the reminder and pays nothing again.
    Goal revealed(S().key("Y").key("0").key("5"));
    revealed.g.RULES(rl::unknown_item_names) = 1;
    revealed.give(0, 1, 120, 0, 0);
    revealed.enter(Section::CASTLE_ENTRY);
    EXPECT_EQ(revealed.g.ROSTER(0, fr::items), 0);
    EXPECT_EQ(revealed.gold(0), 100000);
    EXPECT_TRUE(revealed.has(7, "探索を命じた品はまだ見つからんのか"));
    // A goal outside 2-120 is none.
    Goal none;
    none.g.RULES(rl::goal_item) = 500;
    none.give(0, 1, 120);
    none.enter(Section::CASTLE_ENTRY);
    EXPECT_FALSE(none.went_through(Section::GOAL_ENDING));
}

// ---- ageing ----

TEST(Castle, AgeCheckRetiresPastTheLifespan) {
    struct Case {
        float age;
        bool retires;
    };
    const Case cases[] = {{-8275, false}, {-7911, false}, {-7910, true}};
    for (const Case& c : cases) {
        TownRun t(S().key("x"));
        for (int r = 0; r < 3; ++r) t.join(r, "員");
        t.g.RULES(rl::use_races) = 0;
        t.g.RACES(2, field::races::lifespan) = 10080;
        t.g.ROSTER(1, fr::profile) = 2100;  // race 2
        t.g.ROSTER(1, fr::age) = c.age;
        for (int s = 0; s < 3; ++s) t.g.MEMBER_STATE(s, 9) = static_cast<float>(s + 1);
        t.g.PICKED_SLOT = 2;
        t.g.WORK.current_char = 1;
        town::AGE_CHECK(t.g);
        EXPECT_EQ(t.g.RETIRED_FLAG, c.retires ? 1 : 0);
        if (!c.retires) continue;
        EXPECT_EQ(t.g.ROSTER(1, fr::status), 30000);
        EXPECT_EQ(t.party(), 2);
        EXPECT_EQ(t.g.PARTY(field::party::members + 1), 3);
        EXPECT_EQ(t.g.PARTY(field::party::members + 2), 0);
        EXPECT_EQ(t.g.MEMBER_STATE(1, 9), 3);
        EXPECT_EQ(t.g.MEMBER_STATE(2, 9), 0);
        EXPECT_TRUE(t.has(12, "員 は高齢のため"));
    }
    // Without races the lifespan is 80; with ages off nobody retires.
    TownRun off;
    off.join(0, "員");
    off.g.ROSTER(0, fr::age) = 0;
    off.g.RULES(rl::no_ages) = 10;
    off.g.PICKED_SLOT = 1;
    town::AGE_CHECK(off.g);
    EXPECT_EQ(off.g.RETIRED_FLAG, 0);
}

TEST(Castle, PickerClicksAndKeys) {
    struct Case {
        S input;
        int picked;  // 3 when the first input chose nothing (the key "3" follows)
    };
    const Case cases[] = {
        {S().click(86, 139), 1},  {S().click(86, 138), 3},  {S().click(85, 150), 3},
        {S().click(219, 150), 3}, {S().click(218, 166), 1}, {S().click(218, 175), 2},
        {S().click(413, 100), 3}, {S().key("4"), 3},        {S().key("8"), 3},
        {S().key("a"), 3},        {S().key("2"), 2},
    };
    for (const Case& c : cases) {
        TownRun t(S(c.input).key("3"));
        name_click_routine(t.g);
        for (int r = 0; r < 3; ++r) t.join(r, "員");
        town::PICK_TOWN_MEMBER(t.g);
        EXPECT_EQ(t.g.PICKED_SLOT, c.picked) << &c - cases;
    }
    // "9" and its box share the gold and wait on; "0" and the leave box close the music and leave.
    TownRun share(S().key("9").click(510, 100).click(482, 119));
    share.join(0, "員");
    share.join(1, "員");
    share.set_gold(0, 7);
    share.g.WORK.bgm_off = 1;
    name_click_routine(share.g);
    try {
        town::PICK_TOWN_MEMBER(share.g);
        ADD_FAILURE();
    } catch (const ContinueAt& c) {
        EXPECT_EQ(c.section, Section::TOWN_SCREEN);
    }
    EXPECT_EQ(share.gold(0), 4);
    EXPECT_EQ(share.gold(1), 3);
    EXPECT_EQ(share.media(), std::vector<std::string>{"CLOSE MIDI1"});
}

}  // namespace
