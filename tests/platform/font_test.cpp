#include "platform/font.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/sjis.h"

using plat::sj;

namespace {

// Rows holding a run of at least five inked pixels; touching rows make one stroke.
int horizontal_strokes(const plat::Glyph& g) {
    int strokes = 0;
    bool last = false;
    for (int y = 0; y < 16; ++y) {
        int run = 0, longest = 0;
        for (int x = 0; x < g.w; ++x) {
            run = g.ink(x, y) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        const bool stroke = longest >= 5;
        strokes += stroke && !last;
        last = stroke;
    }
    return strokes;
}

int inked(const plat::Glyph& g) {
    int n = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < g.w; ++x) n += g.ink(x, y);
    return n;
}

bool same(const plat::Glyph& a, const plat::Glyph& b) {
    return a.w == b.w && std::equal(std::begin(a.rows), std::end(a.rows), std::begin(b.rows));
}

TEST(Font, DenseKanjiKeepTheirStrokesAtTheNormalSize) {
    plat::Font& font = plat::Font::shared();
    for (const char* k : {"宮", "官", "語", "覧"}) EXPECT_EQ(horizontal_strokes(font.glyph(sj(k))), 5) << k;
    EXPECT_FALSE(same(font.glyph(sj("宮")), font.glyph(sj("官"))));
}

TEST(Font, JisRowAndCellOfShiftJisPairs) {
    struct Case {
        const char* bytes;
        std::uint16_t jis;
    };
    for (const Case& c : {Case{"\x81\x40", 0x2121}, {"\x82\xA0", 0x2422}, {"\x8B\x7B", 0x355C},
                          {"\x88\x9F", 0x3021}, {"\x9F\xFC", 0x5E7E}, {"\xE0\x40", 0x5F21},
                          {"\xEA\xA4", 0x7426}, {"\xEF\xFC", 0x7E7E}, {"\x81\x80", 0x2160},
                          {"\xFA\x40", 0}, {"\x81\x7F", 0}, {"\x81\x30", 0}, {"A", 0}})
        EXPECT_EQ(plat::to_jis(std::string_view(c.bytes)), c.jis) << c.bytes;
}

// Every cell of the double-byte set leaves its first and last row blank, so the letters never touch
// a box line drawn on the cell's edge, whichever font drew them.
TEST(Font, EveryDoubleByteCellKeepsItsEdgeRowsBlank) {
    plat::Font font;
    int drawn = 0;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (!plat::is_lead_byte(static_cast<unsigned char>(lead))) continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail == 0x7F) continue;
            const char pair[] = {static_cast<char>(lead), static_cast<char>(trail)};
            const plat::Glyph& g = font.glyph(std::string_view(pair, 2));
            ASSERT_EQ(g.w, 16);
            ASSERT_EQ(g.rows[0] | g.rows[15], 0) << std::hex << lead << " " << trail;
            drawn += inked(g) > 0;
        }
    }
    EXPECT_GT(drawn, 6000);
}

// Characters outside the bitmap's rows (the vendor rows) are drawn from the outline font, not as an
// empty cell or the substitute box.
TEST(Font, ACharacterTheBitmapLacksStillDraws) {
    plat::Font& font = plat::Font::shared();
    // A user-defined character: neither font has it, so it is the substitute box.
    const plat::Glyph& box = font.glyph(std::string_view("\xF0\x40", 2));
    ASSERT_GT(inked(box), 10);
    for (const char* k : {"①", "Ⅻ", "ⅰ", "髙"}) {
        const plat::Glyph& g = font.glyph(sj(k));
        EXPECT_GT(inked(g), 10) << k;
        EXPECT_FALSE(same(g, box)) << k;
    }
}

TEST(Font, AMissingFontFileNamesItsPackage) {
    struct Case {
        const char* outline;
        const char* bitmap;
        const char* package;
    };
    for (const Case& c : {Case{"/nonexistent/outline.ttf", plat::kBitmapFontPath, "fonts-ipafont-mincho"},
                          {plat::kFontPath, "/nonexistent/bitmap.pcf.gz", "xfonts-shinonome"}}) {
        try {
            plat::Font font(c.outline, c.bitmap);
            ADD_FAILURE() << "opened " << c.outline << " " << c.bitmap;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.package), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("/nonexistent/"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
