/*
 * Checks the bitmap decoder plat::decode_bmp, the PNG writer plat::write_png and the picture_*
 * calls that load and draw a bitmap in a headless game. Bmp assembles a file from its fields, so
 * each case can vary one header size, depth, compression or row order. good_cases pairs valid
 * files with the exact pixels they must decode to. The rejection and corruption tests reuse those
 * builders to produce broken files and require that decoding fails cleanly or yields a whole
 * picture. write_png output is read back through libpng's simplified API, and the picture tests
 * compare canvas pixels and error numbers.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/headless.h"
#include "platform/image.h"
#include "support/headless_game.h"

namespace {

using Px = std::vector<std::uint32_t>;

// Appends the low 16 bits of v as two bytes, low byte first, the little-endian order used by every
// bitmap field.
void put16(std::string& s, unsigned v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}
// Writes the low half first, so the four bytes come out little-endian.
void put32(std::string& s, std::uint32_t v) {
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}
// Each int in the list becomes one byte of the string, so pixel and RLE data can be written as
// plain numbers.
std::string bytes(std::initializer_list<int> b) {
    std::string s;
    for (int v : b) s += static_cast<char>(v);
    return s;
}

// A bitmap file put together field by field.
struct Bmp {
    std::uint32_t header = 40;  // 12 (OS/2 core), 40, 108 or 124
    std::int32_t w = 1, h = 1;
    int bpp = 24;
    std::uint32_t compression = 0;
    std::uint32_t clr_used = 0;
    Px palette;                        // 0xRRGGBB
    std::vector<std::uint32_t> masks;  // inside a V4/V5 header, or after a 40-byte one
    std::vector<std::string> rows;     // in file order, unpadded
    std::string raw;                   // the pixel array as is (RLE) when there are no rows

    // Lays out the 14-byte file header, the info header, the palette and the pixel array in that
    // order. The file size and pixel offset are computed from the parts already built, so any
    // field change stays consistent.
    std::string build() const {
        std::string info;
        // The 12-byte core header stores width and height as 16-bit values and has no compression,
        // colour-count or resolution fields.
        if (header == 12) {
            put32(info, 12);
            put16(info, static_cast<unsigned>(w));
            put16(info, static_cast<unsigned>(h));
            put16(info, 1);
            put16(info, static_cast<unsigned>(bpp));
        } else {
            put32(info, header);
            put32(info, static_cast<std::uint32_t>(w));
            put32(info, static_cast<std::uint32_t>(h));
            put16(info, 1);
            put16(info, static_cast<unsigned>(bpp));
            put32(info, compression);
            // The image-size field is left 0 and the two resolution fields are filled; the
            // decoder's output in these tests does not depend on either.
            put32(info, 0);
            put32(info, 2835);
            put32(info, 2835);
            put32(info, clr_used);
            put32(info, 0);
            // In V4/V5 headers the masks sit inside the header, which is then zero-filled to its
            // declared size. With a 40-byte header they are appended right after it, where
            // bitfield data follows.
            if (header > 40) {
                for (std::uint32_t m : masks) put32(info, m);
                info.resize(header, '\0');
            } else {
                for (std::uint32_t m : masks) put32(info, m);
            }
        }
        // Palette entries are stored blue, green, red, with a zero fourth byte except in the
        // core-header format, which uses three-byte triples.
        for (std::uint32_t c : palette) {
            info += static_cast<char>(c & 0xFF);
            info += static_cast<char>((c >> 8) & 0xFF);
            info += static_cast<char>((c >> 16) & 0xFF);
            if (header != 12) info += '\0';
        }
        std::string pixels = raw;
        // Each row is padded to a multiple of four bytes: a 9-byte row gets (4 - 9 % 4) % 4 = 3
        // zeros, and a 12-byte row gets none.
        for (const std::string& r : rows) pixels += r + std::string((4 - r.size() % 4) % 4, '\0');
        std::string f = "BM";
        // The file size and the pixel offset both count the 14-byte file header; the zero between
        // them fills the reserved fields.
        put32(f, static_cast<std::uint32_t>(14 + info.size() + pixels.size()));
        put32(f, 0);
        put32(f, static_cast<std::uint32_t>(14 + info.size()));
        return f + info + pixels;
    }
};

// Four distinct palette colours, so a wrong palette index shows up as a wrong pixel.
constexpr std::uint32_t P0 = 0x102030, P1 = 0x405060, P2 = 0x708090, P3 = 0xA0B0C0;

struct Case {
    const char* name;
    Bmp bmp;
    int w, h;
    Px want;  // top row first
};

// A positive h means rows are stored bottom-up, so the first row in rows becomes the last row of
// want. A negative h means top-down, and rows map to want in order. Pixels with no palette entry
// are expected as 0.
std::vector<Case> good_cases() {
    std::vector<Case> cs;
    {
        Bmp b{.w = 9, .h = 2, .bpp = 1, .palette = {P0, P1}};
        b.rows = {bytes({0x40, 0x00}), bytes({0x81, 0x80})};
        cs.push_back({"1 bit, bottom-up, row across two bytes",
                      b,
                      9,
                      2,
                      {P1, P0, P0, P0, P0, P0, P0, P1, P1,  //
                       P0, P1, P0, P0, P0, P0, P0, P0, P0}});
    }
    {
        Bmp b{.w = 3, .h = -2, .bpp = 4, .clr_used = 3, .palette = {P0, P1, P2}};
        b.rows = {bytes({0x01, 0x20}), bytes({0x27, 0x00})};
        cs.push_back({"4 bit, top-down, index 7 beyond a 3-colour palette is black",
                      b,
                      3,
                      2,
                      {P0, P1, P2, P2, 0, P0}});
    }
    {
        Bmp b{.w = 3, .h = 2, .bpp = 8, .clr_used = 4, .palette = {P0, P1, P2, P3}};
        b.rows = {bytes({1, 2, 3}), bytes({3, 0, 200})};
        cs.push_back({"8 bit, bottom-up, short palette", b, 3, 2, {P3, P0, 0, P1, P2, P3}});
    }
    {
        Bmp b{.w = 3, .h = 2, .bpp = 16};
        b.rows = {bytes({0x10, 0x42, 0xFF, 0xFF, 0x21, 0x04}), bytes({0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00})};
        cs.push_back({"16 bit 5-5-5, bottom-up, channels widened to full range",
                      b,
                      3,
                      2,
                      {0xFF0000, 0x00FF00, 0x0000FF, 0x848484, 0xFFFFFF, 0x080808}});
    }
    {
        // Compression 3 makes the decoder read channel masks, which here follow the 40-byte
        // header.
        Bmp b{.w = 3, .h = -1, .bpp = 16, .compression = 3, .masks = {0xF800, 0x07E0, 0x001F}};
        b.rows = {bytes({0xE0, 0x07, 0x00, 0x04, 0x1F, 0xF8})};
        cs.push_back({"16 bit 5-6-5 bitfields, top-down", b, 3, 1, {0x00FF00, 0x008200, 0xFF00FF}});
    }
    {
        Bmp b{.w = 3, .h = 2, .bpp = 24};
        b.rows = {bytes({0xFF, 0xFF, 0xFF, 0x03, 0x02, 0x01, 0x00, 0x00, 0x80}),
                  bytes({0x56, 0x34, 0x12, 0xEF, 0xCD, 0xAB, 0x01, 0x00, 0x00})};
        cs.push_back(
            {"24 bit, bottom-up", b, 3, 2, {0x123456, 0xABCDEF, 0x000001, 0xFFFFFF, 0x010203, 0x800000}});
        // Swapping the rows and negating the height describe the same picture top-down, so the
        // expected pixels are unchanged.
        std::swap(b.rows[0], b.rows[1]);
        b.h = -2;
        cs.push_back(
            {"24 bit, top-down", b, 3, 2, {0x123456, 0xABCDEF, 0x000001, 0xFFFFFF, 0x010203, 0x800000}});
    }
    {
        Bmp b{.w = 2, .h = -2, .bpp = 32};
        b.rows = {bytes({0x33, 0x22, 0x11, 0xEE, 0x66, 0x55, 0x44, 0xEE}),
                  bytes({0x99, 0x88, 0x77, 0xEE, 0xCC, 0xBB, 0xAA, 0xEE})};
        cs.push_back(
            {"32 bit, top-down, fourth byte ignored", b, 2, 2, {0x112233, 0x445566, 0x778899, 0xAABBCC}});
    }
    {
        // The fourth mask selects the byte that the expected colours leave out, so that byte has
        // no effect on the result.
        Bmp b{.header = 124,
              .w = 2,
              .h = 1,
              .bpp = 32,
              .compression = 3,
              .masks = {0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000}};
        b.rows = {bytes({0x11, 0x22, 0x33, 0x44, 0xAA, 0xBB, 0xCC, 0x00})};
        cs.push_back({"32 bit bitfields in a V5 header", b, 2, 1, {0x112233, 0xAABBCC}});
    }
    {
        Bmp b{.w = 2, .h = 1, .bpp = 32, .compression = 3, .masks = {0x3FF00000, 0x000FFC00, 0x000003FF}};
        b.rows = {bytes({0xFF, 0xFF, 0xFF, 0x3F, 0x00, 0x00, 0x00, 0x20})};
        cs.push_back({"32 bit 10-10-10 bitfields after a 40-byte header", b, 2, 1, {0xFFFFFF, 0x800000}});
    }
    {
        // Only the header size differs from a 40-byte file, so this checks that the pixel data is
        // found after the longer header.
        Bmp b{.header = 108, .w = 1, .h = 1, .bpp = 24};
        b.rows = {bytes({0xEF, 0xCD, 0xAB})};
        cs.push_back({"24 bit, V4 header", b, 1, 1, {0xABCDEF}});
    }
    {
        Bmp b{.header = 12, .w = 2, .h = 2, .bpp = 8, .palette = {P1, P2}};
        b.rows = {bytes({1, 0}), bytes({0, 5})};
        cs.push_back({"OS/2 core header, 8 bit, two RGB triples", b, 2, 2, {P1, 0, P2, P1}});
    }
    {
        // Bottom row: a run. Middle: an absolute run (padded), a run. Top: a delta, a run, end of bitmap.
        Bmp b{.w = 4, .h = 3, .bpp = 8, .compression = 1, .clr_used = 3, .palette = {P0, P1, P2}};
        b.raw = bytes({4, 1, 0, 0,                    //
                       0, 3, 0, 2, 1, 0, 1, 2, 0, 0,  //
                       0, 2, 2, 0, 2, 0, 0, 1});
        cs.push_back({"RLE8; skipped pixels stay black",
                      b,
                      4,
                      3,
                      {0, 0, P0, P0,    //
                       P0, P2, P1, P2,  //
                       P1, P1, P1, P1}});
    }
    {
        // Compression 2 with 4 bits per pixel is RLE4, where each run byte holds two indices that
        // alternate along the run.
        Bmp b{.w = 5, .h = 2, .bpp = 4, .compression = 2, .clr_used = 4, .palette = {P0, P1, P2, P3}};
        b.raw = bytes({5, 0x12, 0, 0,  //
                       0, 3, 0x30, 0x10, 2, 0x22, 0, 1});
        cs.push_back({"RLE4", b, 5, 2, {P3, P0, P1, P2, P2, P1, P2, P1, P2, P1}});
    }
    return cs;
}

// SCOPED_TRACE names the failing case, and ASSERT_TRUE stops that case before its pixels are
// compared.
TEST(DecodeBmp, DecodesEveryDepthAndLayout) {
    for (const Case& c : good_cases()) {
        SCOPED_TRACE(c.name);
        plat::Image img;
        ASSERT_TRUE(plat::decode_bmp(c.bmp.build(), img));
        EXPECT_EQ(img.w, c.w);
        EXPECT_EQ(img.h, c.h);
        EXPECT_EQ(img.px, c.want);
    }
}

// A 3x2 24-bit picture whose 9-byte rows pad to 12 bytes; it is the base for the rejection and
// padding tests.
Bmp plain24() {
    Bmp b{.w = 3, .h = 2, .bpp = 24};
    b.rows = {std::string(9, '\x11'), std::string(9, '\x22')};
    return b;
}

// Overwrites four bytes at offset at with v, little-endian, to corrupt one header field of an
// already built file.
void set32(std::string& f, std::size_t at, std::uint32_t v) {
    std::string s;
    put32(s, v);
    f.replace(at, 4, s);
}

// Produces real PNG bytes by writing a 1x1 image, so the decoder can be shown to refuse another
// format.
std::string png_bytes() {
    harness::TempDir dir;
    const std::string path = (dir.path() / "x.png").string();
    EXPECT_TRUE(plat::write_png(path, plat::Image{1, 1, {0}}));
    return dir.read("x.png");
}

TEST(DecodeBmp, RejectsWhatIsNotAUsableBitmap) {
    auto with = [](auto change) {
        Bmp b = plain24();
        change(b);
        return b.build();
    };
    std::string full = plain24().build();
    // A BM signature followed by filler bytes, with no valid header behind it.
    std::string garbage = "BM" + std::string(60, '\xA5');
    std::string bad_offset_low = full, bad_offset_high = full, bad_header_size = full;
    // Offset 10 holds the pixel offset: 20 points inside the headers, and 0xFFFFFFF0 points far
    // past the end of the file.
    set32(bad_offset_low, 10, 20);
    set32(bad_offset_high, 10, 0xFFFFFFF0u);
    // Offset 14 is the info header's size field, and 20 is none of the accepted sizes 12, 40, 108
    // or 124.
    set32(bad_header_size, 14, 20);
    Bmp rle{.w = 4, .h = 1, .bpp = 8, .compression = 1, .palette = {P0}};
    rle.raw = bytes({0, 5, 0, 0});  // absolute run of 5 with 2 bytes present

    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"file header only", full.substr(0, 14)},
        {"BM and garbage", garbage},
        {"PNG", png_bytes()},
        {"pixels cut short", full.substr(0, full.size() - 4)},
        {"offset inside the headers", bad_offset_low},
        {"offset past the end", bad_offset_high},
        {"unknown header size", bad_header_size},
        {"zero width", with([](Bmp& b) { b.w = 0; })},
        {"negative width", with([](Bmp& b) { b.w = -3; })},
        {"zero height", with([](Bmp& b) { b.h = 0; })},
        {"huge width", with([](Bmp& b) { b.w = 100000; })},
        {"huge negative height", with([](Bmp& b) { b.h = -100000; })},
        {"most negative height", with([](Bmp& b) { b.h = INT32_MIN; })},
        {"largest size, no data for it", with([](Bmp& b) { b.w = b.h = 16384; })},
        {"2 bits per pixel", with([](Bmp& b) { b.bpp = 2; })},
        {"JPEG compression", with([](Bmp& b) { b.compression = 4; })},
        {"RLE8 on 24 bits", with([](Bmp& b) { b.compression = 1; })},
        {"bitfields on 24 bits", with([](Bmp& b) { b.compression = 3; })},
        {"RLE8 top-down", with([](Bmp& b) {
             b.bpp = 8, b.h = -2, b.compression = 1, b.rows = {}, b.raw = bytes({0, 1});
         })},
        {"RLE8 cut inside an absolute run", rle.build()},
        {"RLE8 giant picture from two bytes", with([](Bmp& b) {
             // 16384 x 16384 is within the size limits checked below, yet with two bytes of data
             // the decode is still expected to fail.
             b.bpp = 8, b.w = b.h = 16384, b.compression = 1, b.rows = {}, b.raw = bytes({0, 1});
         })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The image starts as 7x7, so a failed decode that wrote anything into it would show.
        plat::Image img{7, 7, {}};
        EXPECT_FALSE(plat::decode_bmp(c.bytes, img));
        EXPECT_EQ(img.w, 7) << "a failed decode leaves the image alone";
    }
}

TEST(DecodeBmp, OnlyTheLastRowsPaddingMayBeMissing) {
    const std::string full = plain24().build();  // rows of 9 bytes padded to 12
    plat::Image img;
    // Dropping 3 bytes removes only the last row's padding and still decodes, while dropping 4
    // cuts into pixel data and fails.
    EXPECT_TRUE(plat::decode_bmp(full.substr(0, full.size() - 3), img));
    // The first pixel belongs to the top row, which in this bottom-up file is the second,
    // 0x22-filled row.
    EXPECT_EQ(img.px[0], 0x222222u);
    EXPECT_FALSE(plat::decode_bmp(full.substr(0, full.size() - 4), img));
}

// Every prefix and many single-byte corruptions of valid files: no crash, no read out of bounds
// (the sanitizers watch), and whatever decodes is a whole picture within the limits.
TEST(DecodeBmp, SurvivesTruncationAndCorruption) {
    for (const Case& c : good_cases()) {
        SCOPED_TRACE(c.name);
        const std::string f = c.bmp.build();
        auto check = [](const std::string& bytes) {
            plat::Image img;
            if (!plat::decode_bmp(bytes, img)) return;
            // Any accepted result must have both dimensions in 1..16384 and exactly w*h pixels;
            // the product is taken in size_t.
            ASSERT_TRUE(img.w > 0 && img.w <= 16384 && img.h > 0 && img.h <= 16384);
            ASSERT_EQ(img.px.size(), static_cast<std::size_t>(img.w) * static_cast<std::size_t>(img.h));
        };
        // Every prefix is tried, from 0 bytes up to one byte short of the full file.
        for (std::size_t n = 0; n < f.size(); ++n) check(f.substr(0, n));
        for (std::size_t i = 0; i < f.size(); ++i) {
            // Each byte is replaced in turn by zero, one, the values on either side of the sign
            // bit, and all ones.
            for (int v : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
                std::string g = f;
                g[i] = static_cast<char>(v);
                check(g);
            }
        }
    }
}

TEST(WritePng, LibpngReadsBackTheSamePixels) {
    harness::TempDir dir;
    const plat::Image img{3, 2, {0x123456, 0xABCDEF, 0x000000, 0xFFFFFF, 0x010203, 0x800000}};
    const std::string path = (dir.path() / "out.png").string();
    ASSERT_TRUE(plat::write_png(path, img));

    // The simplified libpng reader requires a zeroed png_image carrying PNG_IMAGE_VERSION before
    // begin_read.
    png_image pi;
    std::memset(&pi, 0, sizeof pi);
    pi.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&pi, path.c_str()));
    ASSERT_EQ(pi.width, 3u);
    ASSERT_EQ(pi.height, 2u);
    // Asking for PNG_FORMAT_RGB returns three bytes per pixel, which the loop packs back into
    // 0xRRGGBB for comparison.
    pi.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(pi));
    ASSERT_TRUE(png_image_finish_read(&pi, nullptr, rgb.data(), 0, nullptr));
    Px back;
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3)
        back.push_back((std::uint32_t{rgb[i]} << 16) | (std::uint32_t{rgb[i + 1]} << 8) | rgb[i + 2]);
    EXPECT_EQ(back, img.px);

    // These calls fail for three reasons: a missing folder, a pixel count (2) that does not match
    // 3x2, and an empty image.
    EXPECT_FALSE(plat::write_png((dir.path() / "no" / "such" / "folder.png").string(), img));
    EXPECT_FALSE(plat::write_png(path, plat::Image{3, 2, {1, 2}}));
    EXPECT_FALSE(plat::write_png(path, plat::Image{}));
}

// Mixes a gtest fixture with harness::HeadlessGame, so each test gets its own headless game and
// folder.
struct PictureTest : ::testing::Test, harness::HeadlessGame {};

using harness::error_of;

TEST_F(PictureTest, DrawsStretchedNearestNeighbour) {
    // 2 x 2, bottom-up: red green over blue yellow.
    Bmp b{.w = 2, .h = 2, .bpp = 24};
    b.rows = {bytes({0xFF, 0, 0, 0, 0xFF, 0xFF}), bytes({0, 0, 0xFF, 0, 0xFF, 0})};
    dir.write("PIC.BMP", b.build());
    // Sampled before drawing, to show that pixels outside the target rectangle stay unchanged.
    const std::uint32_t background = p.screen().canvas_pixel(0, 0);

    p.picture_create();
    p.picture_load("PIC.BMP");
    EXPECT_TRUE(p.picture_loaded());
    // A 2x2 source drawn into 4x6 scales x by 2 and y by 3, so destination (x, y) takes source (x
    // / 2, y / 3). For example, (3, 4) takes source (1, 1), which is yellow.
    p.picture_draw(10, 20, 4, 6);

    const std::uint32_t src[2][2] = {{0xFF0000, 0x00FF00}, {0x0000FF, 0xFFFF00}};
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(p.screen().canvas_pixel(10 + x, 20 + y), src[y / 3][x / 2]) << x << "," << y;
    // These points lie one pixel beyond each edge of the 4x6 rectangle at (10, 20): x 9 and 14,
    // and y 19 and 26.
    for (auto [x, y] : {std::pair{9, 20}, {14, 20}, {10, 19}, {10, 26}, {13, 26}, {14, 25}})
        EXPECT_EQ(p.screen().canvas_pixel(x, y), background) << x << "," << y;
}

TEST_F(PictureTest, Errors) {
    dir.write("TEXT.BMP", "not a bitmap");
    dir.write("PIC.BMP", plain24().build());
    // Both loading and drawing give 1003 before picture_create has been called.
    EXPECT_EQ(error_of([&] { p.picture_load("PIC.BMP"); }), 1003);
    EXPECT_EQ(error_of([&] { p.picture_draw(0, 0, 1, 1); }), 1003);
    p.picture_create();
    // A missing file gives 63 and a file that is not a bitmap gives 75; after the failed load
    // nothing is loaded.
    EXPECT_EQ(error_of([&] { p.picture_load("MISSING.BMP"); }), 63);
    EXPECT_EQ(error_of([&] { p.picture_load("TEXT.BMP"); }), 75);
    EXPECT_FALSE(p.picture_loaded());
    EXPECT_EQ(error_of([&] { p.picture_load("PIC.BMP"); }), 0);
    EXPECT_EQ(error_of([&] { p.picture_load("PIC.BMP"); }), 1003) << "the object is already full";
}

}  // namespace
