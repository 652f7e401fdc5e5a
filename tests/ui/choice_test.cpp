#include "ui/choice.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"
#include "support/harness.h"
#include "ui/box.h"
#include "ui/ui.h"

namespace {

Choice click(int x, int y) { return {true, "", x, y}; }
Choice key(const std::string& k) { return {false, k}; }

TEST(Option, AClickCountsInItsAreaCornersIncludedAndAKeyByItsCharacters) {
    // Drawn at one place, clicked at another: the area alone decides, the keys only for keys.
    const Option o{{10, 20, 30, 40}, "Yy+", {12, 18, 28, kOpenHigh}};
    struct Case {
        Choice c;
        bool chosen;
    };
    const Case cases[] = {
        {click(12, 18), true},
        {click(28, 18), true},
        {click(20, 100000), true},
        {click(11, 30), false},
        {click(29, 30), false},
        {click(20, 17), false},
        {click(10, 20), false},
        {key("y"), true},
        {key("+"), true},
        {key("N"), false},
        {key(""), false},
        {key("Yy"), false},
        // A click carries no key, whatever was typed with it.
        {{true, "y", 0, 0}, false},
    };
    int n = 0;
    for (const Case& c : cases) EXPECT_EQ(o.chosen_by(c.c), c.chosen) << "case " << n++;
}

TEST(Option, TheFirstOptionNamedWins) {
    const std::vector<Option> options{{{0, 0, 9, 9}, "a"}, {{5, 5, 20, 20}, "ab"}, {{30, 30, 40, 40}, ""}};
    EXPECT_EQ(chosen_option(options, click(7, 7)), 0);
    EXPECT_EQ(chosen_option(options, click(15, 15)), 1);
    EXPECT_EQ(chosen_option(options, click(40, 40)), 2);
    EXPECT_EQ(chosen_option(options, click(25, 25)), -1);
    EXPECT_EQ(chosen_option(options, key("a")), 0);
    EXPECT_EQ(chosen_option(options, key("b")), 1);
    EXPECT_EQ(chosen_option(options, key("c")), -1);
}

TEST(RowArea, TheGapBetweenTwoRowsGoesHalfToEach) {
    // Rows of boxes at y 195-240, 245-290, 295-340, 345-390: the outer edges stay where the boxes end.
    struct Case {
        int y, rows, row;  // row -1: no row takes it
    };
    const Case cases[] = {{194, 4, -1}, {195, 4, 0}, {242, 4, 0}, {243, 4, 1},  {292, 4, 1}, {293, 4, 2},
                          {342, 4, 2},  {343, 4, 3}, {390, 4, 3}, {391, 4, -1}, {340, 3, 2}, {341, 3, -1}};
    for (const Case& c : cases) {
        int found = -1;
        for (int r = 0; r < c.rows; ++r)
            if (row_area(64, 532, r, c.rows).contains(300, c.y)) found = r;
        EXPECT_EQ(found, c.row) << "y " << c.y << " of " << c.rows << " rows";
    }
}

TEST(GridArea, ColumnsTakeOnlyTheirOwnPixels) {
    // Box 10 is column 1 of row 1: x 101-156; the gaps between columns belong to no box.
    const Box b = grid_area(10, 4);
    EXPECT_TRUE(b.contains(101, 243));
    EXPECT_TRUE(b.contains(156, 292));
    EXPECT_FALSE(b.contains(100, 260));
    EXPECT_FALSE(b.contains(157, 260));
    EXPECT_EQ(grid_area(35, 4).x2, 604);
}

TEST(Keys, DigitsAndSlotKeys) {
    // key_value reads every other key as 0, key_digit as -1, so that "0" stays an answer of its own.
    struct Case {
        std::string key;
        int value, digit;
    };
    const Case cases[] = {{"0", 0, 0},  {"1", 1, 1},  {"9", 9, 9},   {"A", 0, -1},
                          {"/", 0, -1}, {":", 0, -1}, {"12", 0, -1}, {"", 0, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(key_value(c.key), c.value) << c.key;
        EXPECT_EQ(key_digit(c.key), c.digit) << c.key;
    }
    // The slot keys run "1"-"9" then "A"-"Z", which letter_index reads back from 9 on.
    EXPECT_EQ(slot_key(0), "1");
    EXPECT_EQ(slot_key(8), "9");
    for (int i = 9; i < 35; ++i) EXPECT_EQ(letter_index(slot_key(i), 'Z') + 9, i) << i;
}

TEST(NumberStrip, AClickNamesTheBoxHoldingItEdgesIncluded) {
    // Boxes 1-9 at x 192-224, 232-264, ...; rows 414-431.
    const NumberStrip foot = foot_strip(152, 1, 9);
    NumberStrip closed = foot;
    closed.open_below = false;
    struct Case {
        int x, y, foot, closed;
    };
    const Case cases[] = {{192, 414, 1, 1},   {224, 431, 1, 1}, {225, 420, -1, -1}, {231, 420, -1, -1},
                          {232, 420, 2, 2},   {544, 420, 9, 9}, {545, 420, -1, -1}, {191, 420, -1, -1},
                          {200, 413, -1, -1}, {200, 500, 1, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(number_at(foot, c.x, c.y), c.foot) << c.x << "," << c.y;
        EXPECT_EQ(number_at(closed, c.x, c.y), c.closed) << c.x << "," << c.y;
    }
}

struct YesNoTest : ::testing::Test {
    harness::TempDir dir;
    plat::HeadlessPlatform p{dir.path()};
    Game g{p};
    YesNoTest() { name_click_routine(g); }

    const YesNo question{{{215, 320, 293, 358}, "Yy5+"}, {{303, 320, 381, 358}, "Nn0-"}, 230, 326, 330};
    bool ask(const plat::Script& s) {
        p.append(s);
        return ask_yes_no(g, question);
    }
};

TEST_F(YesNoTest, EachScreenAnswersWithItsOwnKeys) {
    EXPECT_TRUE(ask(plat::Script().key("5")));
    EXPECT_FALSE(ask(plat::Script().key("0")));
    // Keys of no answer, and clicks between or beside the buttons, leave the question open.
    EXPECT_TRUE(ask(plat::Script().keys("Xx1").click(298, 330).click(214, 330).click(250, 359).key("y")));
    const YesNo narrow{{{220, 340, 288, 368}, "Yy+"}, {{308, 340, 376, 368}, "Nn-"}, 230, 326, 345};
    p.append(plat::Script().key("5").key("-"));
    EXPECT_FALSE(ask_yes_no(g, narrow));
    EXPECT_FALSE(p.click_trap_armed());
}

TEST_F(YesNoTest, ClicksAnswerOnTheButtonsOutlinesIncluded) {
    EXPECT_TRUE(ask(plat::Script().click(293, 358)));
    EXPECT_FALSE(ask(plat::Script().click(303, 320)));
    EXPECT_FALSE(ask(plat::Script().click(381, 358)));
}

TEST_F(YesNoTest, DrawsBothButtonsWithTheirCaptions) {
    ask(plat::Script().key("y"));
    for (const Box& b : {question.yes.box, question.no.box}) {
        EXPECT_EQ(p.screen().canvas_pixel(b.x1, b.y1), plat::palette(15));
        EXPECT_EQ(p.screen().canvas_pixel(b.x2, b.y2), plat::palette(15));
        EXPECT_EQ(p.screen().canvas_pixel(b.x1 + 1, b.y1 + 1), plat::palette(1));
    }
    int caption = 0;  // the glyphs of "ＹＥＳ" and "ＮＯ"
    for (int x = 230; x < 358; ++x)
        for (int y = 330; y < 348; ++y) caption += p.screen().canvas_pixel(x, y) == plat::palette(13);
    EXPECT_GT(caption, 100);
}

}  // namespace
