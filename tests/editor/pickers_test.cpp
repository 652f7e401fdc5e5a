// The number picker and the item and monster name lists.
#include "editor/pickers.h"

#include <gtest/gtest.h>

#include "editor/editor_fixture.h"
#include "platform/sjis.h"
#include "support/headless_game.h"

namespace {

// One picker run: the editor game it drives and how SENTAK ended, "returned", "script" when the
// input ran out while it still waited, or an error.
struct PickRun {
    edtest::EditorGame t;
    std::string how;
};
// SENTAK on (lo, hi): typed at row 7, column 63 when `typed`, else the grid.
void run_pick(PickRun& r, float lo, float hi, bool typed, const plat::Script& input) {
    Game& g = r.t.g;
    g.EDIT_WORK.pick_value = lo;
    g.EDIT_WORK.pick_max = hi;
    // Button 2 asks for a typed line and 0 shows the grid; a value taken from the grid leaves 1
    // here, and a typed one leaves 2.
    g.WORK.mouse_button = typed ? 2 : 0;
    g.WORK.mouse_x = 63;
    g.WORK.mouse_y = 7;
    r.t.play(input);
    r.how = edtest::ended([&] { SENTAK(g); });
}

TEST(NumberPicker, GridClicksByValue) {
    struct Case {
        float lo, hi;
        plat::Script input;
        float picked;  // -1: nothing accepted
    };
    // Values sit 17 to a row, with v drawn at x 16 + 36 * (v mod 17), y 202 + 36 * (v div 17). So
    // 17 is row 1, column 0, hit at (30, 246), while (268, 282) names 41, outside 1 to 40, and
    // only the next click, 40, is taken. x 196 and x 52 lie on the outlines of the boxes of 5 and
    // 1 and are ignored.
    const Case cases[] = {
        {5, 5, plat::Script().key("5").click(16, 202).click(196, 205).click(200, 205), 5},
        {1, 40, plat::Script().click(20, 210).click(30, 210), -1},  // the empty place of 0
        {1, 40, plat::Script().click(30, 246), 17},
        {1, 40, plat::Script().click(268, 282).click(240, 282), 40},
        {1, 40, plat::Script().click(280, 282), -1},                 // 41 is outside the range
        {0, 100, plat::Script().click(46, 210).click(52, 210), -1},  // column borders and the gap
        {0, 100, plat::Script().click(140, 230), 3},
        {0, 100, plat::Script().click(140, 233), 20},
        {0, 100, plat::Script().click(570, 390), 100},
        {0, 100,
         plat::Script().click(600, 390).click(15, 300).click(623, 300).click(300, 201).click(300, 407), -1},
    };
    for (const Case& c : cases) {
        PickRun r;
        run_pick(r, c.lo, c.hi, false, c.input);
        if (c.picked < 0) {
            EXPECT_EQ(r.how, "script") << c.lo << "-" << c.hi;
        } else {
            EXPECT_EQ(r.how, "returned");
            EXPECT_EQ(r.t.g.EDIT_WORK.pick_value, c.picked);
            EXPECT_EQ(r.t.g.WORK.mouse_button, 1);
        }
    }
}

TEST(NumberPicker, GridScreen) {
    PickRun r;
    run_pick(r, 0, 100, false, {});
    const auto& t = r.t;
    // 100 sits in row 5, column 15, its label 4 pixels left; 101's place stays empty.
    EXPECT_EQ(t.pixel(16 + 36 * 15, 202 + 36 * 5), plat::palette(15));
    EXPECT_EQ(t.pixel(16 + 36 * 16, 202 + 36 * 5), plat::palette(0));
    PickRun one;
    run_pick(one, 1, 40, false, {});
    EXPECT_EQ(one.t.pixel(16, 202), plat::palette(0));
    EXPECT_EQ(one.t.pixel(52, 202), plat::palette(15));
}

TEST(NumberPicker, TypedEntryRoundsHalvesToEvenAndAsksAgainOutsideTheRange) {
    struct Case {
        float lo, hi;
        plat::Script input;
        float picked;
    };
    // "abc" reads as 0 and "  7xyz" as 7; 0.5 rounds to 0, below 1, and is refused like 150, 1E+30
    // and -1, so each script ends on an accepted line and must be used up.
    const Case cases[] = {
        {0, 100, plat::Script().line("abc"), 0},
        {0, 100, plat::Script().line("12.5"), 12},
        {0, 100, plat::Script().line("13.5"), 14},
        {0, 100, plat::Script().line("150").line("1E+30").line("-1").line("100"), 100},
        {1, 40, plat::Script().line("0.5").line("  7xyz"), 7},
    };
    for (const Case& c : cases) {
        PickRun r;
        run_pick(r, c.lo, c.hi, true, c.input);
        EXPECT_EQ(r.how, "returned");
        EXPECT_EQ(r.t.g.EDIT_WORK.pick_value, c.picked);
        EXPECT_EQ(r.t.g.WORK.mouse_button, 2);
        EXPECT_TRUE(r.t.p.script_done());
    }
    PickRun s;
    run_pick(s, 1, 40, true, {});
    EXPECT_EQ(s.t.at(8, 29), "Input 1 - 40");
}

TEST(NumberPicker, ARangeWithoutAnAnswerIsAnError) {
    struct Case {
        float lo, hi;
        bool typed;
    };
    // Besides an empty range in both forms, the grid refuses a low end of -1 and a high end of
    // 102.
    for (const Case& c : {Case{5, 4, false}, Case{5, 4, true}, Case{-1, 10, false}, Case{0, 102, false}}) {
        PickRun r;
        run_pick(r, c.lo, c.hi, c.typed, {});
        EXPECT_EQ(r.how, "error 5") << c.lo << "-" << c.hi;
    }
}

TEST(NameLists, EntriesNumbersAndCuts) {
    edtest::EditorGame t;
    t.g.ITEM_NAMES(1, 0) = plat::sj("Aあいうえおか");
    t.g.ITEM_NAMES(0, 0) = "ROW0";
    t.g.ITEM_NAMES(120, 0) = "LAST";
    IHYOJI(t.g);
    // Entries run 20 to a column down text rows 0 to 19, so 80 closes the fourth column and 81
    // opens the fifth, its three-digit label in columns 52 to 54.
    EXPECT_EQ(t.at(0, 0, 2), " 1");
    EXPECT_EQ(t.at(19, 39, 40), "80");
    EXPECT_EQ(t.at(0, 52, 54), " 81");
    EXPECT_EQ(t.at(19, 66, 68), "120");
    EXPECT_EQ(t.p.screen().color(), 7);
    EXPECT_EQ(t.row(21), "");
    EXPECT_EQ(t.pixel(18, 0), plat::palette(15));
    EXPECT_EQ(t.pixel(19, 1), plat::palette(1));
    EXPECT_EQ(t.pixel(638, 359), plat::palette(15));

    // The click that names an entry.
    struct Hit {
        int x, y, entry;
    };
    for (const Hit h :
         {Hit{18, 0, 1}, Hit{102, 359, 20}, Hit{122, 0, 21}, Hit{414, 359, 80}, Hit{442, 0, 81},
          Hit{638, 359, 120}, Hit{17, 0, 0}, Hit{103, 0, 0}, Hit{527, 0, 0}, Hit{300, 360, 0}}) {
        // Entry 1's box spans x 18 to 102 and y 0 to 359, with 18 pixels per row, so (102, 359) is
        // entry 20; x 17, 103 and 527 fall outside the boxes and y 360 below them, and all give 0.
        EXPECT_EQ(list_entry_at(h.x, h.y), h.entry) << h.x << "," << h.y;
    }

    // MHYOJI's entry n is monster row n - 1; a long name shows its first 10 bytes, whole characters.
    edtest::EditorGame m;
    // The 13-byte name keeps "Aあいうえ" (9 bytes), since a fifth double-byte character would reach
    // byte 11, and the 12-byte name keeps "あいうえお"; the cut game stores exactly those.
    m.g.MONSTER_NAMES(0, 0) = plat::sj("Aあいうえおか");
    m.g.MONSTER_NAMES(1, 0) = plat::sj("あいうえおか");
    MHYOJI(m.g);
    edtest::EditorGame cut;
    cut.g.MONSTER_NAMES(0, 0) = plat::sj("Aあいうえ");
    cut.g.MONSTER_NAMES(1, 0) = plat::sj("あいうえお");
    MHYOJI(cut.g);
    for (int y = 0; y < 36; ++y)
        for (int x = 18; x <= 102; ++x) EXPECT_EQ(m.pixel(x, y), cut.pixel(x, y)) << x << "," << y;
}

}  // namespace
