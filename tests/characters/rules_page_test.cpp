/*
 * Checks the rules explanation screen (SETUMEI). The first page's lines come from the rules, among
 * them depth, party size, alignment use, the ability cap and the class-change line. The class
 * table uses renamed terms written down the page one character per row, spell schools, a sex
 * restriction and all fifteen class rows.
 */
#include "chars_fixture.h"

namespace {

using plat::Script;
using plat::sj;

struct RulesPageTest : CharsTest {};

TEST_F(RulesPageTest, TheFirstPageReadsTheRules) {
    g.RULES(ru::ability_max) = 60;
    g.RULES(ru::class_change_ageing) = 20;  // tens digit: nobody dispels
    g.RULES(ru::use_alignments) = 0;
    // An empty script leaves the first page waiting on screen.
    ASSERT_FALSE(run(SETUMEI, Script()));
    EXPECT_EQ(row(1), std::string(21, ' ') + "地下迷宮" + std::string(12, ' ') + "地下 15 階まで");
    EXPECT_EQ(row(3), std::string(21, ' ') + "パーティの人数" + std::string(6, ' ') + " 8  人");
    EXPECT_EQ(row(5), std::string(27, ' ') + "( 前衛  4  人      後衛  4  人 )");
    EXPECT_EQ(at(7, 21), "善悪の性格" + std::string(10, ' ') + "使いません");
    EXPECT_EQ(at(9, 41), "種族固有の能力値 ＋ 10  まで");
    // The tens digit of 20 makes class change show as not possible.
    EXPECT_EQ(at(21, 41), "不可能");
}

TEST_F(RulesPageTest, TheClassTableTakesRenamedTermsAndFifteenClasses) {
    g.TERMS(field::terms::thief_skill) = sj("忍びの技");
    g.ABILITY_NAMES(0) = sj("腕力");
    g.TERMS(field::terms::magic_spell) = sj("A魔術字");  // an odd byte: slices keep whole characters
    g.RULES(ru::spell_schools) = 1;
    g.RULES(ru::use_sexes) = 1;
    g.RULES(ru::ability_in_use + 7) = 0;
    for (int k = 0; k < 15; ++k) {
        // Each class is in use, with its skill digits taken from class_skill_digits.
        g.CLASSES(k, field::classes::flags) = static_cast<float>(class_skill_digits(k) + 1);
        g.CLASS_NAMES(k) = sj("職") + std::to_string(k);
    }
    g.CLASSES(1, field::classes::holy_schools) = 500;  // schools 1 and 3
    g.CLASSES(0, field::classes::min_ability) = 0;
    g.CLASSES(0, field::classes::sex_rule) = 200;  // men only
    // "x" passes the first page to the class table.
    ASSERT_FALSE(run(SETUMEI, Script().key("x")));
    EXPECT_EQ(at(2, 29, 30), "忍");
    EXPECT_EQ(at(5, 29, 30), "技");
    EXPECT_EQ(at(4, 35, 36), "腕");
    EXPECT_EQ(at(5, 35, 36), "力");
    EXPECT_EQ(at(3, 21, 22), "聖");
    EXPECT_EQ(at(2, 25, 26), "A");
    EXPECT_EQ(at(3, 25, 26), "魔");
    // The default term keeps its fixed heading rather than a slice of the renamed term.
    EXPECT_EQ(at(5, 25, 26), "字");  // the default term keeps the fixed heading
    EXPECT_EQ(at(6, 22, 25), "系統");
    EXPECT_EQ(at(7, 0, 33), " 1  職0          Ｏ");
    EXPECT_EQ(at(7, 35, 36), "＊");
    EXPECT_EQ(at(7, 74), "Ｏ");  // men only: no mark under 女
    EXPECT_EQ(at(8, 21, 23), "1,3");
    // Colour 2 marks ability 8's column because that ability is switched off.
    EXPECT_EQ(p.screen().cell_colour(7, 57), 2);  // ability 8 not in use
    // The fifteenth class fills row 21, so row 22 stays empty.
    EXPECT_EQ(at(21, 0, 9), "15  職14");
    EXPECT_EQ(row(22), "");
}

}  // namespace
