// The character editor: the field menu over the sheet, and the dialogs of its fields.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/characters.h"
#include "data/rules.h"
#include "data/system_file.h"
#include "editor/editor_files.h"
#include "editor/editor_fixture.h"
#include "editor/sections.h"
#include "platform/sjis.h"
#include "support/file_keys.h"

namespace {

namespace rf = field::roster;

std::string at(int col, const std::string& utf8) {
    return std::string(static_cast<std::size_t>(col), ' ') + utf8;
}

plat::Script then(plat::Script a, const plat::Script& b) {
    a.items.insert(a.items.end(), b.items.begin(), b.items.end());
    return a;
}

// Row 2 of a new scenario, registered: a good male of class 0, level 5, 20 hit points.
struct Look {
    edtest::EditorGame t;
    Game& g = t.g;
    std::string how;
    Look() {
        g.ROSTER(2, rf::status) = 1;
        g.ROSTER(2, rf::profile) = 100;
        g.ROSTER(2, rf::level) = 5;
        g.ROSTER(2, rf::hp) = 20;
        g.ROSTER(2, rf::max_hp) = 20;
        g.ROSTER_NAMES(2) = plat::sj("太郎");
        g.CLASS_NAMES(0) = plat::sj("戦士");
    }
    // The editor on row `row`; "0" at the end of `s` leaves it.
    void run(const plat::Script& s, float row = 2) {
        g.EDIT_WORK.edit_arg = row;
        t.play(s);
        how = edtest::ended([&] { LOOK2(g); });
    }
    float f(int field) const { return g.ROSTER(2, field); }
};

TEST(CharacterEditor, TheSheet) {
    Look l;
    Game& g = l.g;
    g.RULES(field::rules::spell_schools) = 1;
    g.CLASSES(0, 0) = 11001;  // in use, holy and combat
    g.ROSTER(2, rf::schools) = 2123;
    g.ROSTER(2, rf::age) = -32000 + 365 * 3;
    g.ROSTER(2, rf::status) = 1101;
    g.ROSTER_TOTALS(2, 0) = 999999999;
    g.ROSTER_TOTALS(2, 3) = 12345;
    set_ability(g, 2, 0, 17);
    set_ability(g, 2, 7, 3);
    g.ROSTER(2, rf::items) = 10001;
    l.run({});
    EXPECT_EQ(l.how, "script");
    const auto& t = l.t;
    EXPECT_EQ(t.row(0), at(17, "Character  No.  3"));
    EXPECT_EQ(t.at(1, 0, 38), "1" + at(1, "Name       太郎"));
    EXPECT_EQ(t.at(2, 0, 38), "2" + at(1, "クラス     戦士") + at(10, "神聖系統  3"));
    EXPECT_EQ(t.at(8, 2, 38), "年齢　     18");
    EXPECT_EQ(t.at(9, 2, 38), "状態" + at(7, "毒") + at(5, "麻痺"));
    EXPECT_EQ(t.at(10, 13, 14), "17");
    EXPECT_EQ(t.at(17, 13, 14), " 3");
    EXPECT_EQ(t.at(1, 39), "I 経験値　    999999999");
    EXPECT_EQ(t.at(3, 39), "K ＭＰ(神)   5  4  3  2  1  0  0  0  0");
    EXPECT_EQ(t.at(6, 39), "N  Item        Broken Item");
    EXPECT_EQ(t.at(16, 39), "X 能力値     (能力値をＦＵＬＬにします)");
    EXPECT_EQ(t.at(22, 0), at(25, "どれを変更しますか ?") + at(15, "0   戻る"));
    EXPECT_EQ(t.p.screen().cell_colour(22, 25), 7);
}

TEST(CharacterEditor, SwitchedOffFieldsAreHiddenAndRefused) {
    Look l;
    Game& g = l.g;
    g.RULES(field::rules::use_alignments) = 0;
    g.RULES(field::rules::use_sexes) = 0;
    g.RULES(field::rules::use_races) = 1;
    g.RULES(field::rules::ability_in_use + 2) = 0;
    g.RACES(0, 0) = 1;
    // 8 slots, 1 to 3 filled: N-Q and X are offered, R (slot 5) is refused.
    for (int j = 1; j <= 3; ++j) g.ROSTER(2, rf::items + j - 1) = 10002;
    l.run(plat::Script().keys("345CRrY").click(300, 400).key("0"));
    EXPECT_EQ(l.how, "returned");
    const auto& t = l.t;
    EXPECT_EQ(t.at(3, 0, 1), "");
    EXPECT_EQ(t.at(12, 0, 1), "");
    EXPECT_EQ(t.p.screen().cell_colour(3, 2), 2);
    EXPECT_EQ(t.p.screen().cell_colour(3, 13), 0);
    for (int r = 6; r <= 9; ++r)
        EXPECT_EQ(t.at(r, 39, 39), std::string(1, static_cast<char>('I' + r - 1))) << r;
    EXPECT_EQ(t.at(10, 39, 39), "");
    EXPECT_EQ(t.at(16, 39, 39), "X");
    EXPECT_EQ(t.at(17, 39, 39), "");
    EXPECT_EQ(t.pixel(12, 54), plat::palette(0));    // row 3: no button
    EXPECT_EQ(t.pixel(324, 90), plat::palette(15));  // row 5: the spell page
}

TEST(CharacterEditor, NoPossibleAnswerRefusesTheClassAndRaceDialogs) {
    Look l;
    Game& g = l.g;
    for (int k = 0; k < 15; ++k) g.CLASSES(k, 0) = 10;
    g.RULES(field::rules::use_races) = 0;  // races used, but none in use
    l.run(plat::Script().keys("25").key("0"));
    EXPECT_EQ(l.how, "returned");
    EXPECT_EQ(l.f(rf::profile), 100);
}

TEST(CharacterEditor, IdentityDialogs) {
    struct Case {
        plat::Script input;
        int field;
        float before, after;
    };
    const Case cases[] = {
        {plat::Script().key("6").line("9"), rf::level, 3005, 3009},
        {plat::Script().key("6").line("0").line("abc").line("1000").line("12.9"), rf::level, 5, 12},
        {plat::Script().key("8").line("180"), rf::age, 0, 28225},
        {plat::Script().key("8").line("14").line("15"), rf::age, 0, -32000},
        {plat::Script().key("7").line("9999"), rf::hp, 1, 9999},
        {plat::Script().key("3").click(260, 420), rf::profile, 10305, 10105},
        {plat::Script().key("3").click(370, 420), rf::profile, 10305, 10205},
        {plat::Script().key("3").click(183, 420).click(300, 397).key("3"), rf::profile, 100, 300},
        {plat::Script().key("4").key("2"), rf::profile, 100, 10100},
        {plat::Script().key("4").click(327, 420), rf::profile, 10100, 100},
    };
    for (const Case& c : cases) {
        Look l;
        l.g.RULES(field::rules::use_sexes) = 1;
        l.g.ROSTER(2, c.field) = c.before;
        l.run(plat::Script(c.input).key("0"));
        EXPECT_EQ(l.how, "returned") << c.after;
        EXPECT_EQ(l.f(c.field), c.after);
        if (c.field == rf::hp) {
            EXPECT_EQ(l.f(rf::max_hp), 9999);
        }
    }
}

TEST(CharacterEditor, ClassAndSchools) {
    Look l;
    Game& g = l.g;
    for (int k = 0; k < 15; ++k) g.CLASSES(k, 0) = 1;
    g.CLASSES(8, 0) = 1101;  // holy and magic
    g.CLASSES(14, 0) = 10;   // not in use
    g.RULES(field::rules::spell_schools) = 1;
    g.ROSTER(2, rf::schools) = 123;
    // "0" and class F (not in use) are ignored; "9" is class 8, then holy 2 and magic 3.
    l.run(plat::Script().key("2").keys("0F").key("9").key("2").click(400, 420).key("0"));
    EXPECT_EQ(l.how, "returned");
    EXPECT_EQ(packing::low(l.f(rf::profile), 2), 8);
    EXPECT_EQ(l.f(rf::schools), 21123);
}

TEST(CharacterEditor, Condition) {
    Look l;
    Game& g = l.g;
    g.ROSTER(2, rf::status) = 20000;
    g.ROSTER(2, rf::profile) = 10003;
    g.ROSTER(2, rf::level) = 2000;
    g.ROSTER(2, rf::hp) = 0;
    g.ROSTER(2, rf::max_hp) = 0;
    l.run(plat::Script().key("9").click(300, 413).key("0"));
    EXPECT_EQ(l.f(rf::status), 1);
    EXPECT_EQ(l.f(rf::profile), 10103);
    EXPECT_EQ(l.f(rf::level), 2001);
    EXPECT_EQ(l.f(rf::hp), 1);
    EXPECT_EQ(l.f(rf::max_hp), 1);
    Look lost;
    lost.run(plat::Script().key("9").click(300, 414).key("0"));
    EXPECT_EQ(lost.f(rf::status), 30000);
    EXPECT_EQ(lost.f(rf::level), 5);
}

TEST(CharacterEditor, NamesAreCutWholeAndRefusedWhenTheFileCouldNotKeepThem) {
    struct Case {
        plat::Script input;
        const char* name;
    };
    const Case cases[] = {
        {plat::Script().line(""), "太郎"},
        {plat::Script().line("Aあいうえおか"), "Aあいうえお"},
        {plat::Script().line("あいうえおかき"), "あいうえおか"},
        {plat::Script().line("a,b").line("a:b").line("\"q").line(" x").line("x ").line("　x").line("ok"),
         "ok"},
    };
    for (const Case& c : cases) {
        Look l;
        l.run(then(plat::Script().key("1"), c.input).key("0"));
        EXPECT_EQ(l.how, "returned") << c.name;
        EXPECT_EQ(l.g.ROSTER_NAMES(2), plat::sj(c.name));
    }
    Look refused;
    refused.run(plat::Script().key("1").line("a,b"));
    EXPECT_EQ(refused.t.at(21, 0), at(19, "「,」「:」、先頭の「\"」、前後の空白は使えません"));
    EXPECT_EQ(refused.t.p.screen().cell_colour(21, 19), 3);
    Look empty;
    empty.g.ROSTER_NAMES(2).clear();
    empty.run(plat::Script().key("1").line("").line("B").key("0"));
    EXPECT_EQ(empty.g.ROSTER_NAMES(2), "B");
}

TEST(CharacterEditor, Abilities) {
    Look l;
    Game& g = l.g;
    g.RULES(field::rules::use_races) = 0;
    g.RULES(field::rules::ability_max_2) = 65;
    g.RACES(0, 1 + 2) = 12;
    g.ROSTER(2, 10) = 10000 + 1203;  // row's floor flag, abilities 12 and 3
    g.ROSTER(2, 11) = 1520;
    // Key form: 28 and 0 are outside 1 - 27; 12.5 rounds to 12 (no spill into the partner).
    l.run(plat::Script().key("C").line("28").line("0").line("12.5").key("0"));
    EXPECT_EQ(l.g.ROSTER(2, 11), 1220);
    Look shown;
    shown.g.RULES(field::rules::ability_max_2) = 65;
    shown.g.RACES(0, 1 + 2) = 12;
    shown.run(plat::Script().key("C"));
    EXPECT_EQ(shown.t.at(21, 23), "Input 1 - 27");
    Look click;
    click.g.ROSTER(2, 10) = 10000 + 1203;
    click.g.RULES(field::rules::ability_max_2) = 20;
    // Click form: the grid from 1 to 20; 19 is row 1, column 2.
    click.run(plat::Script().click(50, 190).click(100, 250).key("0"));
    EXPECT_EQ(click.g.ROSTER(2, 10), 10000 + 1903);
    // FULL_ABILITIES: every ability, switched off or not, to the normal maximum held 1 - 99.
    Look full;
    full.g.RULES(field::rules::use_races) = 0;
    full.g.RULES(field::rules::ability_max) = 60;
    full.g.RULES(field::rules::ability_in_use + 5) = 0;
    for (int k = 0; k < 8; ++k) full.g.RACES(0, 1 + k) = k == 0 ? 95 : k == 1 ? -40 : 5;
    full.run(plat::Script().key("X").key("0"));
    EXPECT_EQ(ability(full.g, 2, 0), 99);
    EXPECT_EQ(ability(full.g, 2, 1), 1);
    for (int k = 2; k < 8; ++k) EXPECT_EQ(ability(full.g, 2, k), 15) << k;
}

TEST(CharacterEditor, TotalsAndSpellPoints) {
    struct Case {
        plat::Script input;
        float mode, levels;
        int total;
        std::int32_t want;
    };
    const Case cases[] = {
        {plat::Script().key("I").line(""), 1, 9, 0, 0},
        {plat::Script().click(330, 20).line("10000000").line("2.5"), 1, 9, 0, 2},
        {plat::Script().key("J").line("9999999"), 1, 9, 1, 9999999},
        {plat::Script().key("K").key("y"), 2, 9, 3, 405},
        {plat::Script().key("K").click(300, 420), 1, 9, 2, 999999999},
        {plat::Script().key("L").key("5"), 1, 7, 5, 9999999},
        {plat::Script().key("L").key("n"), 1, 7, 5, 77},
    };
    for (const Case& c : cases) {
        Look l;
        l.g.RULES(field::rules::spell_use_mode) = c.mode;
        l.g.RULES(field::rules::holy_max_level) = c.levels;
        l.g.RULES(field::rules::magic_max_level) = c.levels;
        l.g.ROSTER_TOTALS(2, c.total) = 77;
        l.run(plat::Script(c.input).key("0"));
        EXPECT_EQ(l.how, "returned");
        EXPECT_EQ(l.g.ROSTER_TOTALS(2, c.total), c.want) << c.total;
    }
}

TEST(CharacterEditor, SpellPage) {
    Look l;
    Game& g = l.g;
    g.SPELLS(1, 0) = 1001;
    g.SPELLS(21, 0) = 1001;
    g.SPELL_NAMES(1) = "ONE";
    // Keys do nothing, not even "0"; y 360 is ignored; x 158 is the first column; spell 2 is not in use.
    l.run(plat::Script()
              .click(330, 95)
              .keys("0a")
              .click(10, 360)
              .click(158, 5)
              .click(200, 0)
              .click(10, 18)
              .click(494, 386)
              .key("0"));
    EXPECT_EQ(l.how, "returned");
    EXPECT_TRUE(knows_spell(g, 2, 1));
    EXPECT_TRUE(knows_spell(g, 2, 21));
    EXPECT_FALSE(knows_spell(g, 2, 2));
}

TEST(CharacterEditor, ItemSlots) {
    Look l;
    Game& g = l.g;
    g.ROSTER(2, rf::items) = 12005;  // cursed and equipped
    g.ROSTER(2, rf::items + 1) = 3;
    g.ROSTER(2, rf::items + 2) = 999;  // names no item, still a filled slot
    // Slot 1 by click: no "無し" while later slots hold items; item 7 (row 6 of column 0).
    l.run(plat::Script().click(330, 110).click(520, 400).click(50, 110).key("0"));
    EXPECT_EQ(l.f(rf::items), 10007);
    // Slot 3 by key: "0" empties it (no later item), 120.4 rounds to 120.
    Look k;
    k.g.ROSTER(2, rf::items) = 1;
    k.g.ROSTER(2, rf::items + 1) = 2;
    k.g.ROSTER(2, rf::items + 2) = 3;
    k.run(plat::Script().key("O").line("0").line("121").line("120.4").key("P").line("0").key("0"));
    EXPECT_EQ(k.f(rf::items + 2), 0);
    EXPECT_EQ(k.f(rf::items + 1), 10120);
    EXPECT_EQ(k.how, "returned");
}

TEST(CharacterEditor, ARowOutsideTheRosterReturnsAtOnce) {
    for (float row : {-1.0f, 20.0f, 1e30f}) {
        Look l;
        l.run({}, row);
        EXPECT_EQ(l.how, "returned") << row;
    }
}

// Every typed answer of the sheet at the bottom, the top and inside its range with a fraction: the
// row then fits every file key, and the saved scenario opens again with it exactly.
TEST(CharacterEditor, EveryTypedAnswerFromLeastToMostSavesAndOpensAgain) {
    struct Question {
        const char* key;
        const char *least, *most, *fraction;
    };
    const Question questions[] = {
        {"6", "1", "999", "998.9"},          // level
        {"7", "1", "9999", "9998.5"},        // hit points
        {"8", "15", "180", "179.5"},         // age
        {"C", "1", "99", "12.5"},            // an ability
        {"I", "0", "9999999", "0.5"},        // experience
        {"J", "0", "9999999", "9999998.5"},  // gold
    };
    using Answer = const char* Question::*;
    for (const Answer answer : {&Question::least, &Question::most, &Question::fraction}) {
        Look l;
        Game& g = l.g;
        g.RULES(field::rules::use_races) = 0;
        g.RULES(field::rules::ability_max_2) = 99;
        g.RACES(0, 1 + 2) = 50;  // the race's base lifts the limit to 99
        plat::Script s;
        for (const Question& q : questions) s.key(q.key).line(q.*answer);
        l.run(s.key("0"));
        ASSERT_EQ(l.how, "returned");
        EXPECT_EQ(harness::first_misfit(g.ROSTER), -1);
        write_scenario_files(g);
        auto reopened = std::make_unique<Game>(l.t.p);
        reopened->FILE_STEMS(1) = "5";
        EditorFiles ef;
        ASSERT_EQ(EDITOR_OPEN_SCENARIO(*reopened, ef), EditorSection::EDITOR_TOP_MENU);
        EXPECT_TRUE(reopened->ROSTER == g.ROSTER);
        EXPECT_TRUE(reopened->ROSTER_TOTALS == g.ROSTER_TOTALS);
    }
}

}  // namespace
