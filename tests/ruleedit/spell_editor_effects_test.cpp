// The effect field: every type of both schools, chosen by key and by click, with its dialog.
#include <gtest/gtest.h>

#include "data/rules.h"
#include "data/spells.h"
#include "platform/sjis.h"
#include "ruleedit/spell_editor_fixture.h"

namespace {

using plat::Script;
using spledtest::large_click;
using spledtest::small_click;
using spledtest::Spled;
using spledtest::then;

// One effect-field run: the school (0 holy, 1 magic), the effect type, whether it is chosen by key
// or by click, the answers to its questions, and the values expected in cells 3 to 5.
struct Case {
    int school, type;
    bool by_key;
    Script answers;
    int p1, p2, p3;
};

// Wraps the fixture's small-grid click for number n into a script of its own, so it can be chained
// with then.
Script sm(int n) {
    Script s;
    return small_click(s, n);
}
// Same as sm but for the large number grid.
Script lg(int n) {
    Script s;
    return large_click(s, n);
}
Script k(const std::string& keys) { return Script().keys(keys); }

// Every effect type of both schools appears once by key and once by click. The 77 pre-fill makes
// each expected 0 prove that the writer cleared that cell.
std::vector<Case> index_cases() {
    std::vector<Case> c = {
        // holy
        {0, 1, true, k("2").line("8").line("3"), 2, 8, 3},
        {0, 1, true, k("3").line("31"), 3, 99, 0},
        {0, 1, false, then(then(Script().click(450, 130), lg(8)), lg(3)), 2, 8, 3},
        {0, 2, true, k("192"), 1, 9, 1},
        {0, 2, true, k("37"), 3, 7, 0},
        {0, 2, false, Script().click(450, 70).click(500, 324).click(400, 420), 1, 9, 1},
        {0, 3, true, k("3").line("20").key("2"), 3, 20, 2},
        {0, 3, false, then(Script().click(450, 200), lg(20)).click(200, 420), 3, 20, 1},
        {0, 4, true, k("1").line("5").key("8"), 1, 5, 8},
        {0, 4, false, then(Script().click(450, 70), lg(5)).click(450, 108), 1, 5, 3},
        {0, 5, true, k("2").line("50"), 2, 50, 0},
        {0, 5, false, then(Script().click(450, 130), sm(50)), 2, 50, 0},
        {0, 6, true, k("11").line("8").line("3"), 1, 8, 3},
        {0, 6, false, then(Script().click(450, 80).click(400, 420), lg(12)), 1, 99, 12},
        {0, 7, true, k("3").line("8").line("3"), 3, 8, 3},
        {0, 7, false, then(then(Script().click(450, 190), lg(8)), lg(3)), 3, 8, 3},
        {0, 12, true, k("1").line("100"), 1, 100, 0},
        {0, 12, false, then(Script().click(450, 80), sm(100)), 1, 100, 0},
        {0, 13, true, k("2"), 3, 2, 0},
        {0, 13, false, Script().click(300, 420), 3, 2, 0},
        {0, 14, true, Script().line("0"), 0, 0, 0},
        {0, 14, false, sm(0), 0, 0, 0},
        {0, 15, true, k("1J"), 1, 19, 0},
        {0, 15, false, Script().click(100, 410).click(400, 5), 1, 19, 0},
        {0, 16, true, k("2").line("120").key("3"), 2, 120, 3},
        {0, 16, false, Script().click(200, 420).line("999").click(590, 400), 2, 999, 3},
        {0, 17, true, Script().line("100"), 100, 0, 0},
        {0, 17, false, sm(37), 37, 0, 0},
        {0, 18, true, {}, 0, 0, 0},
        {0, 18, false, {}, 0, 0, 0},
        // magic
        {1, 4, true, k("24").line("60"), 2, 4, 60},
        {1, 4, false, then(Script().click(450, 130).click(150, 420), sm(60)), 2, 1, 60},
        {1, 5, true, k("32").line("50"), 3, 2, 50},
        {1, 5, false, Script().click(450, 190).click(200, 420).click(450, 36 + 18 * 14), 3, 1, 14},
        {1, 6, true, k("1G"), 1, 15, 0},
        {1, 6, false, Script().click(450, 80).click(450, 40), 1, 0, 0},
        {1, 7, true, k("25").line("100"), 2, 5, 100},
        {1, 7, false, then(Script().click(450, 130).click(450, 36), sm(1)), 2, 1, 1},
        {1, 8, true, k("17"), 1, 7, 0},
        {1, 8, false, Script().click(450, 80).click(500, 420), 1, 7, 0},
        {1, 9, true, k("3").line("20"), 3, 20, 0},
        {1, 9, false, then(Script().click(450, 190), lg(1)), 3, 1, 0},
        {1, 10, true, k("2").line("20"), 2, 20, 0},
        {1, 10, false, then(Script().click(450, 130), lg(5)), 2, 5, 0},
        {1, 11, true, k("1").line("3").key("2"), 1, 3, 2},
        {1, 11, false, then(Script().click(450, 70), lg(3)).click(450, 72), 1, 3, 2},
        {1, 12, true, k("3").line("1"), 3, 1, 0},
        {1, 12, false, then(Script().click(450, 200), lg(1)), 3, 1, 0},
        {1, 13, true, k("2").line("20"), 2, 0, 0},
        {1, 13, false, then(Script().click(450, 130), sm(19)), 2, 99, 0},
        {1, 14, true, {}, 0, 0, 0},
        {1, 14, false, {}, 0, 0, 0},
        {1, 15, true, k("3").key("3").key("2"), 3, 3, 2},
        {1, 15, false, Script().click(300, 410).click(10, 5).click(10, 60), 2, 1, 4},
        {1, 16, true, k("2").line("999").key("3"), 2, 2, 0},
        {1, 16, false, Script().click(200, 420).line("800").click(300, 420), 1, 1, 800},
        {1, 17, true, k("312"), 3, 2, 0},
        {1, 17, false, Script().click(400, 420).click(200, 420).click(300, 405), 3, 1, 0},
        {1, 18, true, Script().line("0"), 0, 0, 0},
        {1, 18, false, sm(100), 100, 0, 0},
    };
    // Magic types 1 to 3 share the same answers and expected values, so they are added in a loop.
    for (int t = 1; t <= 3; ++t) {
        c.push_back({1, t, true, k("1").line("8").line("3"), 1, 8, 3});
        c.push_back({1, t, false, then(then(Script().click(450, 80), lg(8)), lg(3)), 1, 8, 3});
    }
    // Holy types 8 to 11 take only the scope, leaving cells 4 and 5 at 0.
    for (int t = 8; t <= 11; ++t) {
        c.push_back({0, t, true, k("2"), 2, 0, 0});
        c.push_back({0, t, false, Script().click(450, 130), 2, 0, 0});
    }
    return c;
}

// A typed answer does not stay beside the next question that asks for one.
TEST(SpellEffectField, TheNextTypedQuestionShowsNoEarlierAnswer) {
    Spled e;
    e.g.SPELLS(1, 0) = 1001;
    e.run(Script().key("1").key("4").key("7").key("3").line("8"), 0);
    EXPECT_EQ(e.how, "script");
    EXPECT_EQ(e.t.at(22, 0), "     何個用いますか ?");
    EXPECT_EQ(e.t.at(23, 40, 53), "Input  1 - 30");
}

// Magic cases edit spell 41 and holy cases spell 1. Cells 3-5 start at 77, so every parameter must
// be rewritten, including those the type does not use.
TEST(SpellEffectField, EveryTypeOfBothSchoolsWritesAllThreeParameters) {
    for (const Case& c : index_cases()) {
        Spled e;
        const int s = c.school == 1 ? 41 : 1;
        for (int p = 3; p <= 5; ++p) e.g.SPELLS(s, p) = 77;
        e.g.SPELLS(s, 0) = 1001;
        // Types below 10 use a digit key and higher ones a letter, so 10 is A and 15 is F.
        const std::string label(1, static_cast<char>(c.type < 10 ? '0' + c.type : 'A' + c.type - 10));
        // The click path picks the type's row at y = 18 * type + 5, so type 4 is at y 77.
        Script open = c.by_key ? Script().key("1").key("4").key(label)
                               : Script().key("1").click(450, 400).click(500, 18 * c.type + 5);
        e.run(then(open, c.answers), static_cast<float>(c.school));
        const std::string what = std::to_string(c.school) + "/" + std::to_string(c.type) + (c.by_key ? " key" : " click");
        EXPECT_EQ(e.how, "script") << what;
        EXPECT_EQ(e.cell(s, 2), c.type) << what;
        EXPECT_EQ(e.cell(s, 3), c.p1) << what;
        EXPECT_EQ(e.cell(s, 4), c.p2) << what;
        EXPECT_EQ(e.cell(s, 5), c.p3) << what;
        // Back at the spell's field menu.
        EXPECT_EQ(e.t.at(21, 2, 8), "No  " + std::to_string(s)) << what;
    }
}

// The refused keys and clicks must leave the effect type at 0. The screen then shows the choice
// list, its prompt and their colours.
TEST(SpellEffectField, ChoiceScreenAndItsRefusals) {
    Spled e;
    e.g.SPELLS(1, 0) = 1001;
    e.g.RULES(field::rules::unknown_monster_names) = 1;
    e.run(Script().key("1").key("4").keys("0J").key(13).key(28).click(386, 100).click(500, 17).click(500, 342).key("D").click(500, 240));
    EXPECT_EQ(e.how, "script");
    EXPECT_EQ(e.cell(1, 2), 0);
    EXPECT_EQ(e.t.at(0, 41, 53), " 記憶");
    EXPECT_EQ(e.t.at(1, 44, 59), "   1  ＨＰの回復");
    EXPECT_EQ(e.t.at(1, 78), " 1");
    EXPECT_EQ(e.t.at(18, 44), "   I  失ったレベルの回復(非戦闘時)18");
    EXPECT_EQ(e.t.at(22, 0), "     No  1         呪文の効果はどれにしますか ?");
    EXPECT_EQ(e.g.p.screen().cell_colour(22, 5), 7);
    EXPECT_EQ(e.g.p.screen().cell_colour(13, 78), 2);
    EXPECT_EQ(e.g.p.screen().cell_colour(13, 50), 2);
    // A magic spell takes type 13 in any scenario; "b" is 11.
    Spled m;
    m.g.SPELLS(41, 0) = 1001;
    m.g.RULES(field::rules::unknown_monster_names) = 1;
    m.run(Script().key("1").key("4").click(639, 35), 1);
    EXPECT_EQ(m.cell(41, 2), 1);
    Spled b;
    b.g.SPELLS(41, 0) = 1001;
    b.run(Script().key("1").key("4").key("b"), 1);
    EXPECT_EQ(b.cell(41, 2), 11);
}

// The 77 pre-fill is not set here, so the stored 2 comes only from the key answering the second
// question.
TEST(SpellEffectField, PositionSecondQuestionShowsOnlyYesAndNo) {
    Spled e;
    e.g.SPELLS(41, 0) = 1001;
    e.run(Script().key("1").key("4").key("H").click(320, 420).key("2"), 1);
    EXPECT_EQ(e.cell(41, 3), 77 * 0 + 2);
    EXPECT_EQ(e.t.at(23, 0, 40), "         1     Ｙ ｅ ｓ");
    EXPECT_EQ(e.t.at(23, 41), "2  　　Ｎ ｏ");
    EXPECT_EQ(e.row(22), "          移動時にＭＡＰを常時表示し続けますか ?");
}

// Bit a of off_mask switches off ability a through its in-use rule. With ability 1 off, clicks
// aimed at it take nothing, while key 3 is still taken.
TEST(SpellEffectField, AbilityQuestionWithAbilitiesSwitchedOff) {
    struct Case {
        int off_mask;  // bit a: ability a switched off
        Script input;
        int want;  // 0: nothing taken
    };
    const Case cases[] = {
        {0x02, k("2").click(450, 70).click(450, 61).click(415, 40), 0},
        {0x02, k("2").key("3"), 3},
        {0xFF, k("2"), 2},
        {0xFF, Script().click(450, 300), 8},
    };
    for (const Case& c : cases) {
        Spled e;
        e.g.SPELLS(1, 0) = 1001;
        // Bit a of the mask switches ability a off: a set bit stores 0 in its in-use rule, a clear
        // bit stores 1.
        for (int a = 0; a < 8; ++a) e.g.RULES(field::rules::ability_in_use + a) = (c.off_mask >> a) & 1 ? 0 : 1;
        e.run(then(Script().key("1").key("4").key("4").key("1").line("5"), c.input));
        EXPECT_EQ(e.cell(1, 5), c.want) << c.off_mask;
    }
}

// Type 14 asks a 0-100 rate on the small grid and stores it in cell 3. Type 1 first asks the
// scope, then dice faces on the large grid, stored in cell 4. Clicks off the grid's cells leave
// the cell at its starting value.
TEST(SpellNumberEntry, GridCornersAndTypedFractions) {
    struct Case {
        int type;  // holy type whose first number is asked: 14 rate 0-100 small, 1 faces 1-31 large
        Script input;
        float want;  // -1: nothing taken
    };
    const Case cases[] = {
        {14, Script().click(392, 30), 0},
        {14, Script().click(493, 418), 100},
        {14, Script().click(425, 40).click(600, 419).click(391, 40), -1},
        {14, Script().click(440, 55), 8},
        {14, Script().click(460, 55), -1},
        {1, Script().click(400, 40).click(639, 408), -1},
        {1, Script().click(637, 408), 99},  // 31: full recovery
        {1, Script().click(400, 74), -1},
        {1, Script().click(460, 74), 1},
        {1, Script().click(460, 75), 5},
    };
    for (const Case& c : cases) {
        Spled e;
        e.g.SPELLS(1, 0) = 1001;
        // Starts cell 3 at -1 so a refused type-14 click is told apart from a chosen 0.
        e.g.SPELLS(1, 3) = -1;
        const std::string label = c.type == 14 ? "E" : "1";
        Script open = Script().key("1").click(450, 400).click(500, 18 * c.type + 5);
        // Type 1 asks the scope first, so the number grid only appears after this click.
        if (c.type == 1) open.click(450, 70);  // the scope
        e.run(then(open, c.input));
        const int cell = c.type == 14 ? 3 : 4;
        const float untouched = c.type == 14 ? -1 : 0;
        EXPECT_EQ(e.cell(1, cell), c.want < 0 ? untouched : c.want) << c.type;
    }
    struct Typed {
        int type;
        std::vector<std::string> lines;
        float want;
    };
    // Typed fractions are truncated (12.5 gives 12). Out-of-range answers are asked again: for the
    // rate, 1E+30 and 100.6 are refused and "abc" ends at 0. For faces, 31.4 gives 31, stored as
    // 99, and the empty answer is refused before 30.5 gives 30.
    const Typed typed[] = {
        {14, {"12.5"}, 12}, {14, {"100.4"}, 100}, {14, {"1E+30", "100.6", "abc"}, 0}, {14, {""}, 0},
        {1, {"0.5", "31.4"}, 99}, {1, {"1E+30", "", "30.5"}, 30},
    };
    for (const Typed& c : typed) {
        Spled e;
        e.g.SPELLS(1, 0) = 1001;
        Script s = Script().key("1").key("4").key(c.type == 14 ? "E" : "1");
        // The scope of type 1 is answered by key here rather than by the click used in the grid
        // cases.
        if (c.type == 1) s.key("1");
        for (const std::string& l : c.lines) s.line(l);
        e.run(s);
        EXPECT_EQ(e.cell(1, c.type == 14 ? 3 : 4), c.want) << c.lines.front();
    }
}

}  // namespace
