// The ability rules: abilities in use and the two maximums, typed, from the grid and race-based.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "data/rules.h"
#include "platform/sjis.h"
#include "ruleedit/rules/systm_run.h"

namespace {

namespace rf = field::rules;
using plat::Script;

struct Abilities : SystmRun {
    Abilities(bool races = false, float normal = 20, float special = 20) {
        t.g.RULES(rf::use_races) = races ? 0 : 1;
        t.g.RULES(rf::ability_max) = normal;
        t.g.RULES(rf::ability_max_2) = special;
    }
    float rule(int i) const { return t.g.RULES(i); }
    bool shows(int n, const std::string& text) const { return row(n).find(text) != std::string::npos; }
};

// Where a click chooses grid value v (10-30, 31 the empty place) and allowance a (1-20).
int value_x(int v) { return 36 * ((v - 10) % 11) + 120; }
int value_y(int v) { return 36 * ((v - 10) / 11) + 310; }
int allowance_x(int a) { return 36 * ((a - 1) % 10) + 156; }
int allowance_y(int a) { return 36 * ((a - 1) / 10) + 310; }

TEST(AbilityRules, TheScreenShowsNamesMaximumsAndEntries) {
    Abilities r(true, 60, 25);
    r.t.g.RULES(rf::ability_in_use + 3) = 0;
    r.go(Script().key("9"));
    EXPECT_EQ(r.how, "script");
    const char* const names[] = {"体力度", "健康度", "知識度", "信仰度", "敏捷度", "器用度", "幸運度", "魅力度"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(r.t.at(3 + i, 29, 48), names[i]);
    EXPECT_EQ(r.t.at(7, 49), "最大値(通常)　種族の値 ＋ 10");
    EXPECT_EQ(r.t.at(9, 49), "最大値(特殊)   25");
    EXPECT_EQ(r.row(14), "                   どれを変更しますか ?");
    EXPECT_EQ(r.row(17), "         1    使用不使用      2   最大値(通常)     3   最大値(特殊)");
    EXPECT_EQ(r.row(20), "                              0    MENUに戻る");
    EXPECT_EQ(r.row(22), "                                      「通常」は「特殊」より大きくはできません");
    EXPECT_EQ(r.t.g.scr.cell_colour(6, 29), 2);  // ability 3 not in use
    EXPECT_EQ(r.t.g.scr.cell_colour(5, 29), 6);

    // Without races a stored 60 is only a number.
    Abilities plain(false, 60, 25);
    plain.go(Script().key("9"));
    EXPECT_EQ(plain.t.at(7, 49), "最大値(通常)　 60");
}

TEST(AbilityRules, ScreenClicksAndKeys) {
    struct Case {
        Script input;
        int row;
        const char* shows;
    };
    const Case cases[] = {
        {Script().click(256, 354), 5, "どれを変更しますか ?"},  // back to the menu
        {Script().click(416, 384), 5, "どれを変更しますか ?"},
        {Script().key("0"), 5, "どれを変更しますか ?"},
        {Script().click(417, 384).click(87, 300).click(300, 331).key("O").key("4"), 14, "どれを変更しますか ?"},
        {Script().click(235, 300), 14, "どの能力を変更しますか ?"},
        {Script().click(236, 330), 14, "レベルアップに伴う"},
        {Script().click(404, 315), 14, "レベルアップに伴う"},
        {Script().click(405, 315), 14, "特殊アイテム使用による"},
        {Script().click(552, 300), 14, "特殊アイテム使用による"},
        {Script().key("3"), 14, "特殊アイテム使用による"},
    };
    for (const Case& c : cases) {
        Abilities r;
        Script s = Script().key("9");
        s.items.insert(s.items.end(), c.input.items.begin(), c.input.items.end());
        r.go(s);
        EXPECT_EQ(r.how, "script");
        EXPECT_TRUE(r.shows(c.row, c.shows)) << r.row(c.row);
    }
}

TEST(AbilityRules, EachPairKeepsOneAbilityInUse) {
    // 0 off; then 1 off is refused and the same wait takes "1": 0 on again; then 1 off by a click.
    Abilities r;
    r.go(Script().key("9").key("1").key("1").key("1").key("2").key("1").key("1").click(250, 72));
    EXPECT_EQ(r.how, "script");
    EXPECT_EQ(r.rule(rf::ability_in_use + 0), 1);
    EXPECT_EQ(r.rule(rf::ability_in_use + 1), 0);
    EXPECT_TRUE(r.shows(14, "どれを変更しますか ?"));

    // Click bounds of the list: x 216-294, ability j for y 18j + 54 to 18j + 71.
    struct Case {
        int x, y, ability;  // -1: ignored
    };
    for (const Case& c : {Case{216, 54, 0}, Case{294, 71, 0}, Case{250, 197, 7}, Case{250, 180, 7},
                          Case{215, 60, -1}, Case{295, 60, -1}, Case{250, 53, -1}, Case{250, 198, -1}}) {
        Abilities a;
        a.go(Script().key("9").key("1").click(c.x, c.y));
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(a.rule(rf::ability_in_use + i), i == c.ability ? 0 : 1) << c.x << "," << c.y;
    }
}

TEST(AbilityRules, TypedMaximums) {
    struct Case {
        bool races;
        float normal, special;
        Script input;  // after entry "9"
        float normal_after, special_after;
    };
    const Case cases[] = {
        {false, 20, 20, Script().key("2").line("25"), 25, 25},
        {false, 25, 25, Script().key("3").line("15"), 15, 15},
        // A race-based normal maximum is not lowered by a number.
        {true, 60, 25, Script().key("3").line("12"), 60, 12},
        {true, 20, 55, Script().key("2").line("99").click(allowance_x(8), allowance_y(8)), 58, 58},
        {true, 20, 20, Script().key("3").line("99").click(allowance_x(11), 372), 20, 61},
        // Without races "99" is a number like any other, and too large.
        {false, 20, 20, Script().key("2").line("99"), 20, 20},
        // Halves go to even before the range test; no whole number holds 1E+30.
        {false, 20, 20, Script().key("2").line("10.5"), 10, 20},
        {false, 20, 30, Script().key("2").line("29.5"), 30, 30},
        {false, 20, 30, Script().key("2").line("9.5"), 10, 30},
        {false, 20, 30, Script().key("2").line("30.5"), 30, 30},
        {false, 20, 30, Script().key("2").line("1E+30").line("9.4").line("31"), 20, 30},
    };
    for (const Case& c : cases) {
        Abilities r(c.races, c.normal, c.special);
        Script s = Script().key("9");
        s.items.insert(s.items.end(), c.input.items.begin(), c.input.items.end());
        r.go(s);
        EXPECT_EQ(r.how, "script");
        EXPECT_EQ(r.rule(rf::ability_max), c.normal_after) << c.input.items.back().text;
        EXPECT_EQ(r.rule(rf::ability_max_2), c.special_after) << c.input.items.back().text;
    }
    // The hint names "99" only while races are used.
    Abilities r(true);
    r.go(Script().key("9").key("2"));
    EXPECT_EQ(r.row(16), "                   Input 10 - 30    種族固有の能力値によるときは 99");
}

TEST(AbilityRules, GridMaximums) {
    struct Case {
        bool races;
        Script input;  // after the normal maximum's grid is shown by clicks
        float normal_after, special_after;
        bool asked_again;
    };
    const Case cases[] = {
        {false, Script().click(value_x(25), value_y(25)), 25, 25, false},
        {false, Script().click(116, 302), 10, 20, false},
        {false, Script().click(146, 332), 10, 20, false},
        {false, Script().click(146, 333), 21, 21, false},
        {false, Script().click(value_x(31), value_y(31)), 20, 20, true},  // the empty place
        {false, Script().click(149, 310), 20, 20, true},                  // between two columns
        {false, Script().click(200, 380), 20, 20, true},                  // race-based, but no races
        {false, Script().key("5").click(507, 310).click(300, 399), 20, 20, true},
        {true, Script().click(200, 380).click(allowance_x(20), allowance_y(20)), 70, 20, false},
    };
    for (const Case& c : cases) {
        Abilities r(c.races);
        Script s = Script().click(300, 230).click(300, 310);
        s.items.insert(s.items.end(), c.input.items.begin(), c.input.items.end());
        r.go(s);
        EXPECT_EQ(r.how, "script");
        EXPECT_EQ(r.rule(rf::ability_max), c.normal_after);
        EXPECT_EQ(r.rule(rf::ability_max_2), c.special_after);
        EXPECT_EQ(r.shows(14, "レベルアップに伴う"), c.asked_again) << r.row(14);
    }
}

TEST(AbilityRules, TheAllowanceGridLeavesKeysForTheNextScreen) {
    // The "0" typed while the grid waits for a click is read by the ability screen afterwards.
    Abilities r(true);
    r.go(Script().key("9").key("2").line("99").key("0").click(allowance_x(8), allowance_y(8)));
    EXPECT_EQ(r.how, "script");
    EXPECT_EQ(r.rule(rf::ability_max), 58);
    EXPECT_TRUE(r.shows(5, "どれを変更しますか ?")) << r.row(5);
    // Clicks between the buttons or below them choose nothing.
    Abilities gaps(true);
    gaps.go(Script().key("9").key("2").line("99").click(183, 310).click(160, 373).click(151, 310));
    EXPECT_EQ(gaps.rule(rf::ability_max), 20);
    EXPECT_TRUE(gaps.shows(14, "種族固有の能力値よりいくら多く"));
}

TEST(AbilityRules, DamagedMaximumsShowAndEditWithoutError) {
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), 1e30f, -1e30f}) {
        Abilities r(true, bad, bad);
        r.go(Script().key("9").key("2").line("15").key("3").line("99").click(allowance_x(1), allowance_y(1)).key("0"));
        EXPECT_EQ(r.how, "script");
        EXPECT_EQ(r.rule(rf::ability_max), 15);
        EXPECT_EQ(r.rule(rf::ability_max_2), 51);
    }
}

}  // namespace
