// The race rules editor: the use question, the field menu and the stored race cells.
#include <gtest/gtest.h>

#include "data/classes.h"
#include "data/rules.h"
#include "editor/editor_fixture.h"
#include "ruleedit/systm_run.h"
#include "platform/sjis.h"
#include "ruleedit/ruleedit.h"

namespace {

namespace rf = field::rules;
namespace rc = field::races;
using plat::Script;

using Races = SystmRun;

TEST(RaceEditor, CarryingClassAndLifespanKeepTheOtherGroup) {
    Races r;
    // Lifespan 125 goes to the low three digits while the carrying code already there stays in the
    // ten-thousands place, giving 30125.
    r.go(Script().key("A").key("Y").key("1").key("1").key("6").key("0").key("4").line("125"));
    EXPECT_EQ(r.how, "script");
    EXPECT_EQ(r.t.g.RULES(rf::use_races), 0);
    EXPECT_TRUE(race_in_use(r.t.g, 0));
    EXPECT_EQ(r.t.g.RACES(0, rc::lifespan), 30125);  // class 0 is code 3
    EXPECT_EQ(holding_shown(race_holding_code(r.t.g, 0)), 0);
}

TEST(RaceEditor, LifespanByClickAndNightVision) {
    Races r;
    // Race 2 by click, switched on, then lifespan 125 on the grid's second row and night vision 2.
    r.go(Script().key("A").click(200, 200).click(100, 110).click(150, 410).click(430, 410)
             .click(100, 420).click(520, 410).click(340, 410));
    EXPECT_EQ(race_lifespan(r.t.g, 1), 125);
    EXPECT_EQ(r.t.g.RACES(1, rc::night_vision), 2);
}

TEST(RaceEditor, NoIsRefusedUnderARaceBasedMaximum) {
    // The same refusal is checked once by keys and once by clicks.
    for (const Script& s : {Script().key("A").key("N").key("n"), Script().key("A").click(320, 200).click(460, 236)}) {
        Races r;
        r.t.g.RULES(rf::use_races) = 0;
        r.t.g.RULES(rf::ability_max) = 55;
        r.go(s);
        EXPECT_EQ(r.how, "script");
        EXPECT_EQ(r.t.g.RULES(rf::use_races), 0);
    }
}

TEST(RaceEditor, NoResetsEveryLifeButKeepsNames) {
    Races r;
    r.t.g.RULES(rf::use_races) = 0;
    r.t.g.RACES(3, rc::lifespan) = 30125;
    r.t.g.RACE_NAMES(3) = "Elf";
    // The click answers No, which sets use_races to 1, resets every race's lifespan cell to 80
    // (race 3's 30125 included) and keeps race names.
    r.go(Script().key("A").click(320, 200));
    EXPECT_EQ(r.t.g.RULES(rf::use_races), 1);
    for (int k = 0; k < rc::rows; ++k) EXPECT_EQ(r.t.g.RACES(k, rc::lifespan), 80);
    EXPECT_EQ(r.t.g.RACE_NAMES(3), "Elf");
}

TEST(RaceEditor, TypedBaseOutOfRangeStoresNothingAndHalvesGoToEven) {
    Races r;
    r.t.g.RULES(rf::ability_max) = 20;
    // With an ability maximum of 20, 25 is refused and base stays 0; the next base takes 7.5 and
    // stores 8.
    r.go(Script().key("A").key("Y").key("1").key("1").key("3").key("1").line("25").key("2").line("7.5"));
    EXPECT_EQ(r.t.g.RACES(0, rc::base), 0);
    EXPECT_EQ(r.t.g.RACES(0, rc::base + 1), 8);
}

TEST(RaceEditor, ANotUsedRaceAnswersOnlyBackAndUse) {
    Races r;
    r.t.g.RULES(rf::use_races) = 0;
    // The keys after the race is chosen store no name, and the last "0" brings back the rules menu
    // on row 5.
    r.go(Script().key("A").key("Y").key("1").key("2").key("4").key("0").key("0"));
    EXPECT_EQ(r.t.g.RACE_NAMES(0), "");
    EXPECT_EQ(r.how, "script");
    EXPECT_EQ(r.t.row(5), "                             どれを変更しますか ?");  // back at the menu
}

TEST(RaceEditor, SettersKeepTheNeighbouringDigits) {
    edtest::EditorGame t;
    // Lifespan 125 on 49999 gives 49125. Holding code 0 then clears the ten-thousands digit,
    // giving 9125. In-use false on 91 leaves 90.
    t.g.RACES(0, rc::lifespan) = 49999;
    set_race_lifespan(t.g, 0, 125);
    EXPECT_EQ(t.g.RACES(0, rc::lifespan), 49125);
    set_race_holding_code(t.g, 0, 0);
    EXPECT_EQ(t.g.RACES(0, rc::lifespan), 9125);
    t.g.RACES(0, rc::in_use) = 91;
    set_race_in_use(t.g, 0, false);
    EXPECT_EQ(t.g.RACES(0, rc::in_use), 90);
    set_race_in_use(t.g, 0, true);
    EXPECT_TRUE(race_in_use(t.g, 0));
}

}  // namespace

namespace {

// Night vision by click: below 288 is 0, above 328 is 2, else 1. The carrying class splits at
// 288, 328, 368 and 408 instead, so x 328 is class 2 there.
TEST(RaceEditor, ClickRowsOfNightVisionAndCarryingClass) {
    struct Case {
        const char* field;
        int x, value;
    };
    const Case cases[] = {{"5", 252, 0}, {"5", 287, 0}, {"5", 288, 1}, {"5", 328, 1}, {"5", 329, 2},
                          {"5", 364, 2}, {"6", 287, 0}, {"6", 327, 1}, {"6", 328, 2}, {"6", 367, 2},
                          {"6", 368, 3}, {"6", 408, 4}, {"6", 444, 4}};
    // Each case uses a fresh editor, so the stored value comes from that click alone.
    for (const Case& c : cases) {
        Races r;
        r.go(Script().key("A").key("Y").key("1").key("1").key(c.field).click(c.x, 410));
        // Field 5 reads night vision straight from its cell, while field 6 reads the carrying
        // class through holding_shown.
        const int got = c.field[0] == '5' ? static_cast<int>(r.t.g.RACES(0, rc::night_vision))
                                          : holding_shown(race_holding_code(r.t.g, 0));
        EXPECT_EQ(got, c.value) << c.field << " x " << c.x;
    }
}

}  // namespace
