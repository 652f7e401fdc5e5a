// The spell reference and the editors' miracle list.
#include <gtest/gtest.h>

#include "data/classes.h"
#include "spells/spell_fixture.h"

namespace {

struct ReferenceTest : ::testing::Test, SpellGame {
    // n holy spells of level 1, number order, usable by characters.
    void holy(int n) {
        for (int s = 1; s <= n; ++s) spell(s, 3, 0, 0, s == 1 ? 1 : 0);
    }
    int waits = 0;
    void count_waits(const char* last) {
        p.set_feed([this, last] {
            ++waits;
            return plat::ScriptItem{plat::ScriptItem::Key, waits == 1 ? "1" : " "};
        });
        (void)last;
    }
};

// The first answer is "1". After that, each wait checks whether "レベル" still stands at row 0,
// column 20. Once it is gone, the count less the first answer and this one gives the page waits: 0
// spells give 0, 20 give 1, and both 21 and 40 give 2.
TEST_F(ReferenceTest, PagesOfTwentyRowsEachEndedByAWait) {
    struct Case {
        int spells, waits;
    };
    for (const Case c : {Case{0, 0}, Case{20, 1}, Case{21, 2}, Case{40, 2}}) {
        SpellGame fresh_tables;
        g.SPELLS.fill(0);
        holy(c.spells);
        waits = 0;
        int page_waits = -1;
        p.set_feed([&] {
            ++waits;
            if (waits == 1) return plat::ScriptItem{plat::ScriptItem::Key, "1"};
            if (at(0, 20, 25) != "レベル") {
                page_waits = waits - 2;
                return plat::ScriptItem{plat::ScriptItem::Key, "0"};
            }
            return plat::ScriptItem{plat::ScriptItem::Key, " "};
        });
        SPR(g);
        EXPECT_EQ(page_waits, c.waits) << c.spells;
    }
}

// Twenty-one spells fill the first page and leave spell 21 alone on row 1 of the second. The first
// page's rows are read at the second wait, and the fourth answer, "0", ends the reference.
TEST_F(ReferenceTest, RowsShowNumberNameLevelTextAndType) {
    holy(21);
    g.SPELL_NAMES(1) = plat::sj("ヒール");
    std::vector<std::string> first_page;
    int waits = 0;
    p.set_feed([&] {
        ++waits;
        if (waits == 2)
            for (int r = 0; r < 3; ++r) first_page.push_back(at(r, 0));
        if (waits == 3) {
            EXPECT_EQ(at(1, 0, 2), "21");
            EXPECT_EQ(at(2, 0), "");
        }
        return plat::ScriptItem{plat::ScriptItem::Key, waits == 1 ? "1" : waits < 4 ? " " : "0"};
    });
    SPR(g);
    ASSERT_EQ(first_page.size(), 3u);
    EXPECT_EQ(first_page[1],
              " 1 ヒール              1   味方のＡＣを下げる(戦闘中)                       共通");
    EXPECT_EQ(first_page[2].substr(0, 3), " 2 ");
    EXPECT_EQ(at(0, 0, 12), " 1ヒール");  // the index: number straight into the name
}

// With every class flag at 11110 except the last at 11111, cell (14, 40) shows X in colour 6 and
// row 15 shows colour 2. Moving mouse_y from 1000 to 5 turns the top cell from colour 6 to 2 and
// row 2 to colour 6.
TEST_F(ReferenceTest, MiracleListColoursByEditorAndRules) {
    g.RULES(field::rules::spell_schools) = 0;
    for (int k = 0; k < 15; ++k) g.CLASSES(k, field::classes::flags) = k == 14 ? 11111 : 11110;
    g.WORK.mouse_y = 1000;
    MIRACL2(g);
    EXPECT_EQ(g.p.screen().cell_colour(0, 0), 6);
    EXPECT_EQ(at(14, 40, 40), "X");
    EXPECT_EQ(g.p.screen().cell_colour(14, 40), 6);
    EXPECT_EQ(g.p.screen().cell_colour(15, 40), 2);  // "Y": no class of one skill in use
    EXPECT_EQ(at(19, 40), "\\   本人を消失させる");

    g.WORK.mouse_y = 5;
    MIRACL2(g);
    EXPECT_EQ(g.p.screen().cell_colour(0, 0), 2);
    EXPECT_EQ(g.p.screen().cell_colour(2, 0), 6);
}

}  // namespace
