// The learning-rate, memory, restriction, realm, MP and position fields.
#include <gtest/gtest.h>

#include "data/items.h"
#include "data/rules.h"
#include "data/spells.h"
#include "platform/sjis.h"
#include "ruleedit/spell_editor_fixture.h"

namespace {

using plat::Script;
using spledtest::Spled;
using spledtest::then;
namespace rl = field::rules;

struct Case {
    float col0, col1;
    Script input;  // after the spell's field menu opened on spell 3
    float want0, want1;
};

void run_cases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        Spled e;
        e.g.RULES(rl::spell_schools) = 1;
        e.g.RULES(rl::spell_use_mode) = 2;
        e.g.SPELLS(3, 0) = c.col0;
        e.g.SPELLS(3, 1) = c.col1;
        e.run(then(Script().key("3"), c.input));
        EXPECT_EQ(e.how, "script");
        EXPECT_EQ(e.cell(3, 0), c.want0) << c.col0 << " " << c.col1;
        EXPECT_EQ(e.cell(3, 1), c.want1) << c.col0 << " " << c.col1;
    }
}

TEST(SpellFields, LearningRateAndMemory) {
    run_cases({
        {20501, 1, Script().key("5").line("100"), 21001, 1},
        {20501, 1, Script().key("5").line("12.5"), 20121, 1},
        {20501, 1, Script().click(600, 400).click(464, 400), 21001, 1},
        {20501, 1, Script().key("6").keys("03").key("1").click(200, 420), 501, 1},
        {20501, 1, Script().key("6").key("1").key("2"), 10501, 1},
        {501, 1, Script().key("6").click(255, 420).click(331, 420), 501, 1},
        {501, 1, Script().key("6").click(256, 420).click(332, 420), 30501, 1},
        {501, 1, Script().key("6").click(63, 420).click(617, 420).click(100, 412).click(256, 413).click(71, 413)
                     .click(593, 420).key("2"),
         30501, 1},
    });
    Spled e;
    e.g.SPELLS(3, 0) = 20501;
    e.run(Script().key("3").key("5").line("0").key("6").key("2").key("2"));
    EXPECT_EQ(e.t.at(3, 38, 42), "  0 4");
    EXPECT_EQ(e.t.at(20, 57), "最高 9 レベル");  // the effect list is back
}

TEST(SpellFields, RestrictionRealmAndMp) {
    run_cases({
        {1001, 12315, Script().key("8").key("0"), 1001, 12015},
        {1001, 12315, Script().key("8").keys("4a").click(191, 420).click(230, 420).click(400, 412).click(560, 420),
         1001, 12015},
        {1001, 12315, Script().key("8").click(192, 413), 1001, 12115},
        {1001, 12315, Script().key("7").keys("08").click(432, 70).click(500, 105).key("7"), 1001, 12365},
        {1001, 12315, Script().key("7").click(625, 62), 1001, 12305},
        {1001, 12315, Script().key("9").line("30"), 1001, 30315},
        {1001, 12315, Script().key("9").line("0.5").line("1.5"), 1001, 2315},
        {1001, 12315, Script().click(450, 420).click(584, 366).click(530, 370), 1001, 30315},
    });
    // The current value before the question; a damaged digit has no short name.
    Spled e;
    e.g.SPELLS(3, 0) = 1001;
    e.g.SPELLS(3, 1) = 12375;
    e.run(Script().key("3").key("7"));
    EXPECT_EQ(e.row(23), "              現在は");
    Spled f;
    f.g.SPELLS(3, 0) = 1001;
    f.g.SPELLS(3, 1) = 12315;
    f.run(Script().key("3").key("7"));
    EXPECT_EQ(f.row(23), "              現在はキャラクターのみ");
    // Fields 8 and 9 stay shut while the rules do not use them.
    Spled off;
    off.g.SPELLS(3, 0) = 1001;
    off.g.SPELLS(3, 1) = 12315;
    off.run(Script().key("3").keys("89").click(300, 420).click(450, 420));
    EXPECT_EQ(off.t.at(21, 2, 8), "No  3");
}

TEST(SpellFields, PositionMovesTheRecordAndItsPage) {
    struct Move {
        float school;
        int from_key_page;  // the key that opens the spell on the first page, after "M" pages when negative
        std::vector<std::string> lines;
        int opened;        // the spell whose menu is open afterwards
        std::string name;  // the name now at `opened`
    };
    const Move moves[] = {
        {0, 5, {"2"}, 2, "5"},
        {0, 2, {"5"}, 5, "2"},
        {0, 15, {"25"}, 25, "15"},
        {0, 5, {"0", "41", "1E+30", "4.5"}, 4, "5"},
        {0, 5, {"5.4"}, 5, "5"},
        {1, 5, {"40", "1", "41"}, 41, "45"},
    };
    for (const Move& m : moves) {
        Spled e;
        for (int s = 1; s <= 80; ++s) e.g.SPELL_NAMES(s) = std::to_string(s);
        e.g.ITEMS(9, field::items::use_spell) = 5;
        e.g.ROSTER(0, 24) = 12345;
        const int pos = m.from_key_page;
        const std::string key(1, static_cast<char>(pos < 10 ? '0' + pos : 'A' + pos - 10));
        Script s = Script().key(key).key("A");
        for (const std::string& l : m.lines) s.line(l);
        e.run(s, m.school);
        EXPECT_EQ(e.t.at(21, 2, 8), "No  " + std::to_string(m.opened)) << m.lines.back();
        EXPECT_EQ(e.g.SPELL_NAMES(m.opened), m.name);
        EXPECT_EQ(e.g.ITEMS(9, field::items::use_spell), 5);
        EXPECT_EQ(e.g.ROSTER(0, 24), 12345);
        // The page that holds the moved spell is shown.
        const int first = (m.opened - 1) / 20 * 20 + 1;
        EXPECT_EQ(e.t.at(1, 0, 1), std::to_string(first).size() == 1 ? " " + std::to_string(first)
                                                                       : std::to_string(first));
    }
    // Spells 41-58 set and 59 unset: the range ends at 58.
    Spled e;
    e.g.SPELLS(59, 1) = 0;
    e.run(Script().key("1").key("A").line("59").line("60"), 1);
    EXPECT_EQ(e.t.at(23, 31), "Input 41 - 58");
    EXPECT_EQ(e.g.SPELLS(41, 1), 1001);
    // The open spell beyond the range: its own number is out of range like any other.
    Spled beyond;
    for (int s = 1; s <= 80; ++s) beyond.g.SPELL_NAMES(s) = std::to_string(s);
    beyond.g.SPELLS(8, 1) = 0;
    beyond.run(Script().key("9").key("A").line("9").line("3"));
    EXPECT_EQ(beyond.t.at(21, 2, 8), "No  3");
    EXPECT_EQ(beyond.g.SPELL_NAMES(3), "9");
    EXPECT_EQ(beyond.g.SPELL_NAMES(9), "8");
    // The school's first record unset: nothing to move to, said so, back to the menu.
    Spled none;
    none.g.SPELLS(1, 1) = 0;
    none.g.SPELLS(3, 1) = 0;
    none.run(Script().key("3").key("A").key("0"));
    EXPECT_EQ(none.how, "script");
    EXPECT_EQ(none.row(21), std::string(4, ' ') + "どの呪文を変更しますか ?");
}

TEST(SpellFields, PositionWithNothingToMoveToSaysSo) {
    Spled none;
    none.g.SPELLS(1, 1) = 0;
    none.run(Script().key("1").key("A"));
    EXPECT_EQ(none.how, "script");
    EXPECT_EQ(none.t.at(21, 2, 8), "No  1");
    EXPECT_EQ(none.row(21).substr(22), "どれを変更しますか ?       0   戻る");
}

}  // namespace
