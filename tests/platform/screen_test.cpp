#include "platform/screen.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/font.h"
#include "platform/sjis.h"

using plat::sj;

namespace {

struct ScreenTest : ::testing::Test {
    plat::Screen s{plat::Font::shared()};
    bool set(int x, int y, int colour) const { return s.canvas_pixel(x, y) == plat::palette(colour); }
};

struct Shape {
    const char* name;
    void (*draw)(plat::Screen&);
    std::vector<std::pair<int, int>> inked;
    std::vector<std::pair<int, int>> blank;
};

TEST_F(ScreenTest, ShapesSetTheirPixelsAndNoOthers) {
    const std::vector<Shape> shapes = {
        {"filled box, corners inclusive, any corner order",
         [](plat::Screen& s) { s.fill_box(30, 20, 10, 10, 5); },
         {{10, 10}, {30, 20}, {20, 15}, {10, 20}, {30, 10}},
         {{9, 10}, {31, 20}, {10, 9}, {30, 21}}},
        {"box outline leaves the inside",
         [](plat::Screen& s) { s.box(10, 10, 20, 16, 5); },
         {{10, 10}, {20, 16}, {15, 10}, {10, 13}, {20, 13}, {15, 16}},
         {{15, 13}, {11, 11}, {21, 16}}},
        {"line includes both end points",
         [](plat::Screen& s) { s.line(0, 0, 9, 3, 5); },
         {{0, 0}, {9, 3}},
         {{10, 3}, {0, 3}}},
        {"pixel", [](plat::Screen& s) { s.pset(639, 431, 5); }, {{639, 431}}, {{638, 431}, {639, 430}}},
        {"filled triangle: inside and border in the fill colour",
         [](plat::Screen& s) {
             s.polygon({{100, 100}, {140, 100}, {100, 140}}, 5, true);
         },
         {{100, 100}, {140, 100}, {100, 140}, {110, 110}, {120, 100}, {100, 120}},
         {{130, 130}, {99, 100}, {141, 100}}},
        {"filled polygon stays within its border",
         [](plat::Screen& s) {
             s.polygon({{592, 99}, {600, 99}, {600, 123}, {568, 123}}, 5, true);
         },
         {{592, 99}, {580, 111}, {596, 110}},
         {{591, 99}, {579, 110}}},
        {"outlined polygon leaves the inside",
         [](plat::Screen& s) {
             s.polygon({{100, 100}, {140, 100}, {100, 140}}, 5, false);
         },
         {{100, 100}, {120, 100}, {100, 120}},
         {{110, 110}}},
        {"dashed line: 4 on, 4 off",
         [](plat::Screen& s) { s.dashed_line(0, 50, 15, 50, 5); },
         {{0, 50}, {3, 50}, {8, 50}, {11, 50}},
         {{4, 50}, {7, 50}, {12, 50}, {15, 50}}},
        {"drawing off the canvas is clipped",
         [](plat::Screen& s) {
             s.fill_box(-50, -50, 2, 2, 5);
             s.line(630, 422, 700, 492, 5);
         },
         {{0, 0}, {2, 2}, {639, 431}},
         {{3, 3}}},
    };
    for (const auto& shape : shapes) {
        plat::Screen s{plat::Font::shared()};
        shape.draw(s);
        for (auto [x, y] : shape.inked)
            EXPECT_EQ(s.canvas_pixel(x, y), plat::palette(5)) << shape.name << " at " << x << "," << y;
        for (auto [x, y] : shape.blank)
            EXPECT_EQ(s.canvas_pixel(x, y), plat::palette(0)) << shape.name << " at " << x << "," << y;
    }
}

TEST_F(ScreenTest, PaletteAndTextColours) {
    EXPECT_EQ(plat::palette(0), 0x000000u);
    EXPECT_EQ(plat::palette(14), 0xC0C0C0u);
    EXPECT_EQ(plat::palette(15), 0xFFFFFFu);
    // Text colour c shows bright colour c MOD 8.
    EXPECT_EQ(plat::text_rgb(1), plat::palette(3));
    EXPECT_EQ(plat::text_rgb(6), plat::palette(13));
    EXPECT_EQ(plat::text_rgb(7), plat::palette(15));
    EXPECT_EQ(plat::text_rgb(12), plat::palette(9));
    EXPECT_EQ(plat::text_rgb(0), plat::palette(0));
}

// Bounding box of the pixels of one colour.
struct Box {
    int x0 = 9999, y0 = 9999, x1 = -1, y1 = -1;
};
Box inked_box(const plat::Screen& s, int colour) {
    Box b;
    for (int y = 0; y < plat::kHeight; ++y)
        for (int x = 0; x < plat::kWidth; ++x)
            if (s.canvas_pixel(x, y) == plat::palette(colour)) {
                b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
            }
    return b;
}

// Magnified graphic text is rendered from the font at the larger size: it fills the magnified
// cells where the unmagnified letters stand, and a dense kanji keeps strokes and gaps one pixel
// wide instead of turning into a block of doubled pixels.
TEST_F(ScreenTest, MagnifiedGraphicTextIsRenderedAtItsSize) {
    plat::Screen one{plat::Font::shared()};
    one.draw_text(0, 0, sj("ＶＯ"), 13, 1, 1);
    const Box a = inked_box(one, 13);
    for (const auto& [mx, my] : {std::pair{2, 1}, {2, 2}, {3, 2}}) {
        plat::Screen big{plat::Font::shared()};
        big.draw_text(0, 0, sj("ＶＯ"), 13, mx, my);
        const Box b = inked_box(big, 13);
        EXPECT_NEAR(b.x0, a.x0 * mx, 2 * mx) << mx << "x" << my;
        EXPECT_NEAR(b.x1, a.x1 * mx, 2 * mx) << mx << "x" << my;
        EXPECT_NEAR(b.y0, a.y0 * my, 2 * my) << mx << "x" << my;
        EXPECT_NEAR(b.y1, a.y1 * my, 2 * my) << mx << "x" << my;
        // The letters keep the blank first and last rows of their cells.
        EXPECT_GE(b.y0, my);
        EXPECT_LT(b.y1, 15 * my);
        EXPECT_LT(b.x1, 32 * mx);
    }

    plat::Screen dense{plat::Font::shared()};
    dense.draw_text(0, 0, sj("覧"), 15, 2, 2);
    // Pixel doubling leaves every aligned 2 x 2 block all inked or all blank.
    int mixed = 0;
    for (int y = 0; y < 32; y += 2)
        for (int x = 0; x < 32; x += 2) {
            int inked = 0;
            for (int d = 0; d < 4; ++d)
                inked += dense.canvas_pixel(x + d % 2, y + d / 2) == plat::palette(15);
            mixed += inked > 0 && inked < 4;
        }
    EXPECT_GT(mixed, 40);
}

TEST_F(ScreenTest, GraphicTextAdvancesEightPixelsPerByte) {
    s.draw_text(100, 50, "A", 15, 1, 1);
    s.draw_text(100, 80, sj("  A"), 15, 1, 1);
    Box a = inked_box(s, 15);
    // The same glyph 16 pixels to the right in the second line.
    int first = 9999, second = 9999;
    for (int y = 50; y < 66; ++y)
        for (int x = 0; x < plat::kWidth; ++x)
            if (s.canvas_pixel(x, y) == plat::palette(15)) first = std::min(first, x);
    for (int y = 80; y < 96; ++y)
        for (int x = 0; x < plat::kWidth; ++x)
            if (s.canvas_pixel(x, y) == plat::palette(15)) second = std::min(second, x);
    EXPECT_EQ(second - first, 16);
    EXPECT_GE(a.x0, 100);
}

TEST_F(ScreenTest, TextLayerDoubleByteAndEdges) {
    s.locate(0, 0);
    s.print(sj("居酒屋 A"));
    EXPECT_EQ(s.text_line(0).substr(0, 11), "居酒屋 A");
    EXPECT_EQ(s.col(), 8);

    // A double-byte character starting in column 79 moves whole to the next row.
    s.locate(2, 79);
    s.print(sj("漢"));
    EXPECT_EQ(s.cell_byte(2, 79), 0);
    EXPECT_EQ(s.text_line(3).substr(0, 3), "漢");
    EXPECT_EQ(s.col(), 2);

    // Single-byte text past column 79 goes on at column 0 of the next row.
    s.locate(5, 78);
    s.print("XYZ");
    EXPECT_EQ(s.cell_byte(5, 78), 'X');
    EXPECT_EQ(s.cell_byte(5, 79), 'Y');
    EXPECT_EQ(s.cell_byte(6, 0), 'Z');

    // Past row 23 column 79 everything is dropped; nothing scrolls.
    s.locate(23, 78);
    s.print("ABCD");
    EXPECT_EQ(s.cell_byte(23, 79), 'B');
    EXPECT_EQ(s.cell_byte(0, 0), static_cast<unsigned char>(sj("居")[0]));

    // 79 blanks from column 0 leave column 79 as it was.
    s.locate(10, 79);
    s.print("Q");
    s.locate(10, 0);
    s.print(std::string(79, ' '));
    EXPECT_EQ(s.cell_byte(10, 79), 'Q');
}

TEST_F(ScreenTest, ACellOutsideTheScreenIsAnIllegalCall) {
    s.locate(23, 79);  // the last cell is on the screen
    EXPECT_EQ(s.row(), 23);
    EXPECT_EQ(s.col(), 79);
    s.locate(4, 9);
    for (auto [row, col] : {std::pair{-1, 0}, {24, 0}, {0, -1}, {0, 80}, {100, 100}}) {
        try {
            s.locate(row, col);
            ADD_FAILURE() << row << "," << col << " was taken";
        } catch (const plat::GameError& e) {
            EXPECT_EQ(e.number, 5) << row << "," << col;
        }
        // The refused call moves nothing: the next print still goes where it went.
        EXPECT_EQ(s.row(), 4);
        EXPECT_EQ(s.col(), 9);
    }
}

TEST_F(ScreenTest, OverwritingHalfADoubleByteCharacterEmptiesTheOtherHalf) {
    s.locate(0, 0);
    s.print(sj("漢字"));
    s.locate(0, 1);
    s.print("x");  // over the trail of the first character
    EXPECT_EQ(s.text_line(0).substr(0, 5), " x字");
    s.locate(0, 3);
    s.print("y");  // over the trail of the second
    EXPECT_EQ(s.text_line(0).substr(0, 5), " x y ");
}

TEST_F(ScreenTest, NumbersAndFormattedOutput) {
    s.locate(1, 0);
    s.print_number(3);
    s.print_number(-12);
    s.print_number(0.5);
    EXPECT_EQ(s.text_line(1).substr(0, 13), " 3 -12  .5   ");
    s.locate(3, 0);
    s.print_number(999999999);
    s.print_whole(999999999);
    EXPECT_EQ(s.text_line(3).substr(0, 19), " 1E+09  999999999  ");
    s.locate(2, 61);
    s.print_using(sj("##@##@##@@@"),
                  {3.0, sj("階 北"), 5.0, sj(" 東"), 12.0, std::string(" "), sj("北"), sj("向")});
    EXPECT_EQ(s.text_line(2).substr(61), " 3階 北 5 東12 北向");
    EXPECT_EQ(s.col(), 0);  // 19 bytes from column 61 fill the row to column 79
}

TEST_F(ScreenTest, ClsEmptiesTextAndBlackensCanvas) {
    s.fill_box(0, 0, 639, 431, 8);
    s.locate(3, 3);
    s.print("abc");
    s.cls();
    EXPECT_EQ(s.text_line(3), std::string(80, ' '));
    EXPECT_TRUE(set(320, 200, 0));
}

TEST_F(ScreenTest, TextIsDrawnOverTheCanvasInItsColour) {
    s.fill_box(0, 0, 639, 431, 8);
    s.locate(1, 2);
    s.color(6);
    s.print(sj("■"));
    plat::Image f = s.frame();
    int yellow = 0;
    for (int y = 18; y < 36; ++y)
        for (int x = 16; x < 32; ++x) yellow += f.px[static_cast<size_t>(y * 640 + x)] == plat::text_rgb(6);
    EXPECT_GT(yellow, 100);
    // The canvas beneath keeps its colour; blanks keep lines beneath.
    EXPECT_EQ(s.canvas_pixel(20, 20), plat::palette(8));
    s.locate(1, 2);
    s.print("  ");
    EXPECT_EQ(s.frame().px[static_cast<size_t>(25 * 640 + 20)], plat::palette(8));
}

}  // namespace
