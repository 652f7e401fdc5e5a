// The class editor: the slot list and choice, and the fields of both pages.
#include <gtest/gtest.h>

#include <limits>

#include "data/characters.h"
#include "data/classes.h"
#include "data/rules.h"
#include "editor/editor_fixture.h"
#include "ruleedit/systm_run.h"
#include "platform/sjis.h"
#include "ruleedit/ruleedit.h"

namespace {

namespace rf = field::rules;
namespace cf = field::classes;
using plat::Script;

struct Rules : SystmRun {
    float cell(int k, int f) const { return t.g.CLASSES(k, f); }
};

TEST(ClassSetters, EachKeepsTheOtherDigitGroups) {
    Rules r;
    Game& g = r.t.g;
    g.CLASSES(14, cf::good_barred) = 901;
    g.CLASSES(14, cf::neutral_barred) = 900;
    g.CLASSES(14, cf::evil_barred) = 901;
    g.CLASSES(14, cf::flags) = 11110;
    set_class_in_use(g, 14, true);
    EXPECT_EQ(g.CLASSES(14, cf::flags), 11111);
    set_class_holy_schools(g, 14, 0);
    EXPECT_EQ(g.CLASSES(14, cf::good_barred), 1);
    set_class_magic_schools(g, 14, 7);
    EXPECT_EQ(g.CLASSES(14, cf::neutral_barred), 700);
    set_class_sex_rule(g, 14, 2);
    EXPECT_EQ(g.CLASSES(14, cf::evil_barred), 201);
    set_class_bars_alignment(g, 14, 3, false);
    EXPECT_EQ(g.CLASSES(14, cf::evil_barred), 200);
    set_class_bars_alignment(g, 14, 2, true);
    EXPECT_EQ(g.CLASSES(14, cf::neutral_barred), 701);
    set_class_hp_code(g, 14, {9, 0, 9});
    EXPECT_EQ(g.CLASSES(14, cf::hp_code), 909);
    set_class_level_factor(g, 14, 1.2345678);
    EXPECT_FLOAT_EQ(g.LEVEL_FACTORS(14), 1.234568f);
}

// A school set or sex rule rebuilds its cell as the new hundreds value x 100 + the units digit:
// a damaged tens digit (or anything above the hundreds) goes.
TEST(ClassSetters, HundredsWritesKeepOnlyTheUnitsDigit) {
    struct Case {
        void (*set)(Game&, int, int);
        int column;
        float before;
        int code;
        float after;
    };
    const Case cases[] = {
        {set_class_holy_schools, cf::good_barred, 351, 4, 401},
        {set_class_magic_schools, cf::neutral_barred, 7090, 2, 200},
        {set_class_sex_rule, cf::evil_barred, 99, 1, 109},
        {set_class_sex_rule, cf::evil_barred, 201, 0, 1},
    };
    for (const Case& c : cases) {
        Rules r;
        r.t.g.CLASSES(3, c.column) = c.before;
        c.set(r.t.g, 3, c.code);
        EXPECT_EQ(r.cell(3, c.column), c.after) << c.before << " " << c.code;
    }
}

TEST(ClassList, ClicksPickTheSlotOnTheirSideOfEachBound) {
    struct Case {
        Script input;
        const char* row20;  // once the script is used up
    };
    const Case cases[] = {
        {Script().key("7").click(150, 89), "(現在"},
        {Script().key("7").click(150, 342), "どのクラスを変更しますか ?"},
        {Script().key("7").key("F"), "(現在"},
        // Page (2): slot 5 is not in use in a new scenario and cannot be chosen.
        {Script().key("8").key("6"), "どのクラスを変更しますか ?"},
        {Script().key("8").click(150, 90), "(現在"},
        {Script().key("7").key("g").key("2"), "(現在"},
    };
    for (const Case& c : cases) {
        Rules r;
        r.go(c.input);
        EXPECT_EQ(r.how, "script");
        EXPECT_NE(r.row(20).find(c.row20), std::string::npos) << r.row(20);
    }
    Rules r;
    r.go(Script().key("7").click(150, 90).key("0").key("0").key("0"));
    EXPECT_EQ(r.how, "returned");
}

TEST(ClassPage1, ExperienceAndFactorPassOnlyWithinTheLimits) {
    // 10 with factor 1.05 is too small; 100 with it passes.
    {
        Rules r;
        r.t.g.LEVEL_FACTORS(0) = 1.05f;
        r.go(Script().key("7").key("1").key("4").line("10"));
        EXPECT_EQ(r.how, "script");
        EXPECT_EQ(r.cell(0, cf::exp_base), 1000);
        r.go(Script().key("7").key("1").key("4").line("100").key("0"));
        EXPECT_EQ(r.cell(0, cf::exp_base), 100);
    }
    // R 14, experience 5000 and factor 3: too large.
    {
        Rules r;
        r.t.g.RULES(rf::exp_growth_stop) = 14;
        r.t.g.LEVEL_FACTORS(0) = 3;
        r.go(Script().key("7").key("1").key("4").line("5000"));
        EXPECT_EQ(r.cell(0, cf::exp_base), 1000);
        EXPECT_NE(r.row(21).find("２レベルになるのに"), std::string::npos);  // asked again
    }
    // R 19, 1000 and 2: stored, and the notice gives level 25.
    {
        Rules r;
        r.t.g.RULES(rf::exp_growth_stop) = 19;
        r.go(Script().key("7").key("1").key("5").line("2").idle(200));
        EXPECT_EQ(r.t.g.LEVEL_FACTORS(0), 2);
        // The notice clears the drawing only: it is written over the question's text.
        EXPECT_EQ(r.t.at(21, 21, 30), "レベル上限");
        EXPECT_EQ(r.t.at(21, 34, 36), " 25");  // the number form's leading blank
        EXPECT_EQ(r.t.at(23, 31, 47), "Click Left Button");
    }
}

TEST(ClassPage1, AFieldThatNoValueCanPassGoesBackToTheFieldMenu) {
    // A factor of 2.9 set under a low growth stop, the stop then raised to 19: no experience for
    // level 2 fits, so field 4 goes back at once and the factor can be lowered first.
    {
        Rules r;
        r.t.g.RULES(rf::exp_growth_stop) = 19;
        r.t.g.LEVEL_FACTORS(0) = 2.9f;
        r.go(Script().key("7").key("1").key("4").key("5").line("1.5").key("4").line("500").keys("000"));
        EXPECT_EQ(r.how, "returned");
        EXPECT_FLOAT_EQ(r.t.g.LEVEL_FACTORS(0), 1.5f);
        EXPECT_EQ(r.cell(0, cf::exp_base), 500);
    }
    // Each field tests the least value of its range that is not too small; values from a damaged
    // file take the same way back.
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* field;
        float factor, experience;
    };
    for (const Case& c : {Case{"4", 1.00001f, 1000}, Case{"4", nan, 1000}, Case{"4", inf, 1000},
                          Case{"5", 2, 0}, Case{"5", 2, -5}, Case{"5", 2, 1e30f}, Case{"5", 2, nan}}) {
        Rules r;
        r.t.g.RULES(rf::exp_growth_stop) = 19;
        r.t.g.LEVEL_FACTORS(0) = c.factor;
        r.t.g.CLASSES(0, cf::exp_base) = c.experience;
        r.go(Script().key("7").key("1").key(c.field));
        EXPECT_EQ(r.how, "script");
        EXPECT_NE(r.row(20).find("(現在"), std::string::npos) << c.field << " " << c.factor << " " << c.experience;
        EXPECT_TRUE(r.row(21).empty()) << r.row(21);
    }
}

TEST(ClassPage1, UseRequirementAndSex) {
    // A character of the class at level 1 keeps it in use; at level 0 it does not.
    for (int level : {1, 0}) {
        Rules r;
        set_roster_class(r.t.g, 19, 0);
        set_roster_level(r.t.g, 19, level);
        r.go(Script().key("7").key("1").key("1"));
        EXPECT_EQ(class_in_use(r.t.g, 0), level == 1);
    }
    // A typed requirement keeps its fraction; 41 asks again.
    {
        Rules r;
        r.go(Script().key("7").key("1").key("3").key("2").line("41").line("12.5"));
        EXPECT_EQ(r.cell(0, cf::min_ability + 1), 12.5f);
    }
    // Sex dialog: the third box is female only, right of it nothing.
    struct Case {
        int x;
        int rule;  // -1: still waiting
    };
    for (const Case& c : {Case{384, 1}, Case{480, 1}, Case{300, 2}, Case{144, 0}, Case{490, -1}}) {
        Rules r;
        r.t.g.RULES(rf::use_sexes) = 1;
        set_class_sex_rule(r.t.g, 0, 0);
        r.go(Script().key("7").key("1").key("6").click(c.x, 400));
        EXPECT_EQ(class_sex_rule(r.t.g, 0), c.rule < 0 ? 0 : c.rule) << c.x;
        EXPECT_EQ(r.row(20).find("選択可能な性別は") != std::string::npos, c.rule < 0) << c.x;
    }
}

TEST(ClassPage2, HitPointsSpellsAndAlignments) {
    {
        Rules r;
        r.go(Script().key("8").key("1").key("1").keys("000"));
        EXPECT_EQ(r.cell(0, cf::hp_code), 0);
    }
    // Holy only: "3" does nothing; "0" at the lowest 1 does nothing; the school set follows the step.
    {
        Rules r;
        r.t.g.RULES(rf::spell_schools) = 1;
        r.go(Script().key("8").key("2").key("2").key("3").key("2").key("0").key("4").key("7"));
        EXPECT_EQ(r.cell(1, cf::holy_step), 4);
        EXPECT_EQ(class_holy_schools(r.t.g, 1), 7);
        EXPECT_NE(r.row(5).find("共"), std::string::npos);
    }
    // Alignment code 1 keeps the sex rule and the school set.
    {
        Rules r;
        r.t.g.RULES(rf::use_alignments) = 1;
        r.t.g.CLASSES(0, cf::good_barred) = 501;
        r.t.g.CLASSES(0, cf::evil_barred) = 200;
        r.go(Script().key("8").key("1").key("3").click(490, 410).key("1"));
        EXPECT_EQ(r.cell(0, cf::good_barred), 500);
        EXPECT_EQ(r.cell(0, cf::neutral_barred), 1);
        EXPECT_EQ(r.cell(0, cf::evil_barred), 201);
    }
    // Slot 3 has no spells: its entry returns to the field menu at once.
    {
        Rules r;
        r.go(Script().key("8").key("4").key("2"));
        EXPECT_EQ(r.how, "script");
        EXPECT_NE(r.row(20).find("(現在"), std::string::npos);
    }
}

}  // namespace
