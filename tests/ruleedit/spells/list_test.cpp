// The spell list, its pages and menu, the field menu and the use, name and level fields.
#include <gtest/gtest.h>

#include "data/rules.h"
#include "data/spells.h"
#include "platform/sjis.h"
#include "ruleedit/spells/fixture.h"

namespace {

using spledtest::Spled;
namespace rl = field::rules;

// Pads `utf8` with `col` spaces so a whole row can be compared when its text starts at that
// column, e.g. at(4, "x") gives "    x".
std::string at(int col, const std::string& utf8) { return std::string(static_cast<std::size_t>(col), ' ') + utf8; }

// The list heading gains the realm column only when spell_schools is 1 and the MP column only when
// spell_use_mode is 2; the row for spell 3 follows the same rule.
TEST(SpellList, HeadingsAndRowsFollowTheRules) {
    struct Case {
        float realms, mode;
        std::string heading;
    };
    const Case cases[] = {
        {0, 1, "      名称　     LEVEL 効果          習得記憶制限          呪文の効果"},
        {1, 2, "      名称　     LEVEL 効果          習得記憶制限系統ＭＰ  呪文の効果"},
        {0, 2, "      名称　     LEVEL 効果          習得記憶制限ＭＰ      呪文の効果"},
    };
    for (const Case& c : cases) {
        // A fresh editor for each case, so the rule settings of one case never reach the next.
        Spled e;
        e.g.RULES(rl::spell_schools) = c.realms;
        e.g.RULES(rl::spell_use_mode) = c.mode;
        e.g.SPELLS(3, 0) = 20501;
        e.g.SPELLS(3, 1) = 12315;
        e.g.SPELLS(3, 2) = 13;
        e.g.SPELLS(3, 4) = 85;
        // An empty script lets the editor draw the list and then run out of input, which the
        // fixture reports as "script".
        e.run({});
        EXPECT_EQ(e.how, "script");
        EXPECT_EQ(e.row(0), c.heading);
        // The expected row ends in " 3" for the realm only with realms on, and in " 12" for the MP
        // only in mode 2.
        const std::string realm = c.realms == 1 ? " 3" : "  ";
        const std::string mp = c.mode == 2 ? " 12" : "";
        // Holy type 13 shows its raw parameter.
        EXPECT_EQ(e.t.at(3, 0, 49), harness::trimmed("3                    5 13   0  85   0  50 3 2" + realm + mp))
            << c.realms;
        EXPECT_EQ(e.t.at(1, 0, 46).substr(0, 1), "1");
        // Row 20 is keyed "K": the rows take keys 1-9, then A-K for 10-20.
        EXPECT_EQ(e.t.at(20, 0, 1), "K");
        EXPECT_EQ(e.t.at(13, 50), "モンスターの正体を知る      13");
        EXPECT_EQ(e.t.at(20, 57), "最高 9 レベル");
        EXPECT_EQ(e.row(21), at(4, "どの呪文を変更しますか ?"));
    }
}

// Effect parameters are shown as what they mean rather than as stored, e.g. effect 16 with
// parameter 5 at 0 shows 999.
TEST(SpellList, MagicParametersShownAsTheyMean) {
    struct Case {
        float effect, p4, p5;
        std::string shown;  // columns 26-36
    };
    const Case cases[] = {
        {13, 0, 0, "  0  20   0"},  {13, 85, 0, "  0   5   0"}, {5, 1, 7, "  0   1   8"},
        {6, 4, 2, "  0   5   2"},  {16, 2, 0, "  0   3 999"}, {16, 2, 30, "  0   3  30"},
    };
    for (const Case& c : cases) {
        Spled e;
        e.g.SPELLS(41, 2) = c.effect;
        e.g.SPELLS(41, 4) = c.p4;
        e.g.SPELLS(41, 5) = c.p5;
        // School 1 starts at spell 41, so spell 41 is on the first list row.
        e.run({}, 1);
        EXPECT_EQ(e.t.at(1, 26, 36), c.shown) << c.effect << " " << c.p4;
    }
}

TEST(SpellList, PagesKeysAndClicks) {
    struct Case {
        float school;
        plat::Script input;
        int chosen;  // the spell whose field menu opens; 0 for none
    };
    // "M" pages and "m" pages back, so the second case ends on the first page, where "a" picks 10;
    // on school 1, "K" picks 60 and "M K" picks 80.
    const Case cases[] = {
        {0, plat::Script().key("M").key("1"), 21},
        {0, plat::Script().key("m").key("M").key("a"), 10},
        {1, plat::Script().key("K"), 60},
        {1, plat::Script().click(100, 300), 56},
        {1, plat::Script().key("M").key("K"), 80},
        {1, plat::Script().key("M").key("1"), 61},
        {0, plat::Script().click(14, 18), 1},
        {0, plat::Script().click(165, 377), 20},
        {0, plat::Script().click(12, 100).click(166, 100).click(100, 17).click(100, 378).key("Z").key(13), 0},
    };
    for (const Case& c : cases) {
        Spled e;
        e.run(c.input, c.school);
        EXPECT_EQ(e.how, "script");
        if (c.chosen == 0) {
            EXPECT_EQ(e.row(21), at(4, "どの呪文を変更しますか ?"));
        } else {
            EXPECT_EQ(e.t.at(21, 2, 20), "No  " + std::to_string(c.chosen)) << c.chosen;
        }
    }
    // Each of these keys leaves the list at once.
    for (const char* k : {"0", "O", "o"}) {
        Spled e;
        e.run(plat::Script().key(k));
        EXPECT_EQ(e.how, "returned") << k;
    }
    Spled e;
    // A click at this point also leaves the list, the same as "0".
    e.run(plat::Script().click(500, 410));
    EXPECT_EQ(e.how, "returned");
}

TEST(SpellList, UnusedSpellsMenuRefusesItsFields) {
    Spled e;
    // Column 0 at 1000 marks spell 2 as not in use.
    e.g.SPELLS(2, 0) = 1000;
    e.g.RULES(rl::spell_schools) = 1;
    e.g.RULES(rl::spell_use_mode) = 2;
    // Fields 2-9 are refused by key and by click; "O" does nothing; field A opens.
    e.run(plat::Script().key("2").keys("23456789O").click(200, 400).click(300, 420).click(130, 400));
    EXPECT_EQ(e.how, "script");
    EXPECT_EQ(e.row(21), "  No  2               どれを変更しますか ?       0   戻る");
    EXPECT_EQ(e.row(22), " 1 使用不使用    2 名称          3 呪文レベル    4 効果          5 習得率");
    // Colour 2 at row 22, column 17 and colour 6 at row 23, column 65 are what the screen shows
    // for this spell's field menu.
    EXPECT_EQ(e.g.p.screen().cell_colour(22, 17), 2);
    EXPECT_EQ(e.g.p.screen().cell_colour(23, 65), 6);
    // Field A still opens: it asks for the position.
    Spled a;
    a.g.SPELLS(2, 0) = 1000;
    a.run(plat::Script().key("2").click(600, 420));
    EXPECT_EQ(a.t.at(23, 31), "Input 1 - 40");
}

TEST(SpellUseField, SwitchingOnAndOff) {
    struct Case {
        float col0, col1;
        plat::Script answer;
        float want0, want1;
    };
    // An unused spell is switched on with no question; for a spell in use, "x", a click beside the
    // answer and "N" only clear the in-use digit, while "+" or the other click reset columns 0 and
    // 1 to 1000 and 1.
    const Case cases[] = {
        {1000, 300, {}, 1001, 301},
        {1000, 20, {}, 1001, 20},
        {1000, 0, {}, 1001, 1},
        {51234, 12315, plat::Script().key("x").click(250, 420).key("N"), 51230, 12315},
        {51234, 12315, plat::Script().click(321, 420), 51230, 12315},
        {51234, 12315, plat::Script().key("+"), 1000, 1},
        {51231, 12315, plat::Script().click(251, 398), 1000, 1},
    };
    for (const Case& c : cases) {
        Spled e;
        e.g.SPELLS(4, 0) = c.col0;
        e.g.SPELLS(4, 1) = c.col1;
        e.g.SPELLS(4, 3) = 9;
        e.g.SPELL_NAMES(4) = "AB";
        e.run(spledtest::then(plat::Script().key("4").key("1"), c.answer));
        EXPECT_EQ(e.how, "script");
        EXPECT_EQ(e.cell(4, 0), c.want0) << c.col0 << " " << c.col1;
        EXPECT_EQ(e.cell(4, 1), c.want1);
        // A spell counts as wiped when column 1 became 1 from a non-zero value; then column 3 and
        // the name are cleared too. In the case with 1000 and 0, column 1 also becomes 1, but from
        // 0, so column 3 stays 9 and the name stays "AB".
        const bool cleared = c.want1 == 1 && c.col1 != 0;
        EXPECT_EQ(e.cell(4, 3), cleared ? 0 : 9);
        EXPECT_EQ(e.g.SPELL_NAMES(4), cleared ? "" : "AB");
    }
}

TEST(SpellNameField, CutsRefusesAndAsksAgain) {
    struct Case {
        const char* before;
        std::vector<std::string> lines;
        std::string after;
        bool answered;
    };
    // A blank answer keeps an existing name and asks again for an empty one. Names keep at most 18
    // Shift_JIS bytes: nine kana, or "A" and eight kana (17 bytes), because a ninth kana would
    // make 19. "A,B" is refused and leaves the question open.
    const Case cases[] = {
        {"", {"", "ABC"}, "ABC", true},
        {"OLD", {""}, "OLD", true},
        {"OLD", {"あいうえおかきくけこ"}, "あいうえおかきくけ", true},
        {"OLD", {"Aあいうえおかきくけ"}, "Aあいうえおかき" "く", true},
        {"OLD", {"A,B"}, "OLD", false},
        {"OLD", {"A:B", "\"AB", " AB", "AB ", "　AB", "ヒール"}, "ヒール", true},
    };
    for (const Case& c : cases) {
        Spled e;
        e.g.SPELLS(1, 0) = 1001;
        e.g.SPELL_NAMES(1) = plat::sj(c.before);
        plat::Script s = plat::Script().key("1").key("2");
        for (const std::string& l : c.lines) s.line(l);
        e.run(s);
        EXPECT_EQ(plat::to_utf8(e.g.SPELL_NAMES(1)), c.after) << c.lines.back();
        if (c.answered) {
            EXPECT_EQ(e.row(21).substr(0, 9), "  No  1  ");
        }
    }
    // The refusal names the forbidden characters on row 21 from column 19.
    Spled e;
    e.g.SPELLS(1, 0) = 1001;
    e.run(plat::Script().key("1").key("2").line("A,B"));
    EXPECT_EQ(e.row(21), at(19, "「,」「:」、先頭の「\"」、前後の空白は使えません"));
}

TEST(SpellLevelField, OffersLevelsUpToTheSchoolsHighest) {
    struct Case {
        float holy, magic;
        float school;
        plat::Script input;
        float want;  // column 1 afterwards; 1001 unchanged
    };
    // The level is the last digit of column 1, so 1001 moved to level 5 reads 1005; keys above the
    // school's highest level are refused.
    const Case cases[] = {
        {5, 9, 0, plat::Script().keys("69").key("5"), 1005},
        {5, 9, 0, plat::Script().click(364, 420).click(43, 420).click(300, 394).click(300, 420), 1005},
        {5, 3, 1, plat::Script().key("4").click(106, 400), 1001},
        {5, 3, 1, plat::Script().key("3"), 1003},
        {0, 9, 0, plat::Script().key("2").click(44, 420), 1001},
        {12, 9, 0, plat::Script().click(616, 431), 1009},
        {12, 9, 0, plat::Script().click(235, 420), 1001},
        {12, 9, 0, plat::Script().click(236, 420), 1004},
    };
    for (const Case& c : cases) {
        Spled e;
        e.g.RULES(rl::holy_max_level) = c.holy;
        e.g.RULES(rl::magic_max_level) = c.magic;
        // Column 0 at 1001 puts the spell in use, so its field menu accepts field 3.
        e.g.SPELLS(c.school == 1 ? 41 : 1, 0) = 1001;
        e.run(spledtest::then(plat::Script().key("1").key("3"), c.input), c.school);
        const int s = c.school == 1 ? 41 : 1;
        EXPECT_EQ(e.cell(s, 1), c.want) << c.holy << " " << c.magic;
    }
}

TEST(MaxSpellLevel, RefusesBelowASpellOfTheSchool) {
    // Spell 7 at level 6 stops the holy highest level from going below 6, whether or not the spell
    // is in use; spell 50 belongs to the other school.
    Spled e;
    e.g.SPELLS(7, 1) = 6;
    e.g.SPELLS(7, 0) = 1000;  // not in use, still counts
    e.g.SPELLS(50, 1) = 9;    // the other school does not
    e.run(plat::Script().key("L").keys("05").click(226, 420).click(300, 420));
    EXPECT_EQ(e.how, "script");
    // Refused: the question again, the rule kept.
    EXPECT_EQ(e.t.at(22, 0, 60), at(19, "呪文レベルは最高いくつにしますか ?"));
    // A new scenario's holy highest level is 9, and the refused answers leave it there.
    EXPECT_EQ(e.g.RULES(rl::holy_max_level), 9);
    Spled ok;
    ok.g.SPELLS(7, 1) = 6;
    ok.run(plat::Script().key("l").key("6"));
    EXPECT_EQ(ok.g.RULES(rl::holy_max_level), 6);
    // The accepted 6 shows at once beneath the list.
    EXPECT_EQ(ok.t.at(20, 57), "最高 6 レベル");
    EXPECT_EQ(ok.row(21), at(4, "どの呪文を変更しますか ?"));
}

}  // namespace
