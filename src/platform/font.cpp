#include "platform/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/sjis.h"

namespace plat {

namespace {
// Letters are drawn 14 pixels high in the glyph's 16 rows, leaving its first and last row blank: a
// text cell is 18 rows, so a box line on either edge of the cell always has a blank row between it
// and the letters.
constexpr int kInkSize = 14;
constexpr int kInkTop = 1;
}  // namespace

struct Font::Impl {
    FT_Library lib = nullptr;
    FT_Face outline = nullptr;
    // Hand-drawn 14-dot double-byte characters for the unmagnified size: rendered from outlines at
    // 14 pixels, dense kanji lose strokes (宮 turns into 官).
    FT_Face bitmap = nullptr;

    // Pixels above the baseline in a face set to `size`. For outlines, the em square's share from the
    // design units: the rounded pixel metrics together are taller than the em and would push the
    // descenders out. A bitmap face's own ascent is exact.
    static int ascent(FT_Face f, int size) {
        if (!FT_IS_SCALABLE(f)) return static_cast<int>(f->size->metrics.ascender >> 6);
        if (f->units_per_EM > 0 && f->ascender > 0 && f->ascender <= f->units_per_EM)
            return (f->ascender * size + f->units_per_EM / 2) / f->units_per_EM;
        return size * 12 / kInkSize;
    }

    FT_Face open(const char* path, const char* package) {
        FT_Face f = nullptr;
        if (FT_New_Face(lib, path, 0, &f) != 0)
            throw std::runtime_error(std::string("the font file ") + path +
                                     " is missing: install the Debian package " + package);
        return f;
    }

    ~Impl() {
        if (bitmap) FT_Done_Face(bitmap);
        if (outline) FT_Done_Face(outline);
        if (lib) FT_Done_FreeType(lib);
    }
};

const char* const kFontPath = VOLKA_FONT_PATH;
const char* const kBitmapFontPath = VOLKA_BITMAP_FONT_PATH;

Font::Font(const char* outline_path, const char* bitmap_path) : impl_(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&impl_->lib) != 0) throw std::runtime_error("FreeType could not start");
    impl_->outline = impl_->open(outline_path, "fonts-ipafont-mincho");
    FT_Set_Pixel_Sizes(impl_->outline, kInkSize, kInkSize);
    impl_->bitmap = impl_->open(bitmap_path, "xfonts-shinonome");
    // Its one character map is keyed by JIS row and cell; FreeType selects none by itself.
    if (impl_->bitmap->num_charmaps < 1 || FT_Set_Charmap(impl_->bitmap, impl_->bitmap->charmaps[0]) != 0 ||
        FT_Set_Pixel_Sizes(impl_->bitmap, kInkSize, kInkSize) != 0)
        throw std::runtime_error(std::string("the font file ") + bitmap_path +
                                 " is not a 14-dot JIS font: reinstall the Debian package xfonts-shinonome");
}

Font::~Font() = default;

Font& Font::shared() {
    static Font font;
    return font;
}

namespace {

std::uint16_t char_key(std::string_view ch) {
    std::uint16_t key = static_cast<unsigned char>(ch[0]);
    if (ch.size() > 1) key = static_cast<std::uint16_t>(key << 8 | static_cast<unsigned char>(ch[1]));
    return key;
}

}  // namespace

// Renders one character into a cell of (8 or 16) x mx by 16 x my pixels, the letters mx x my times
// the unmagnified size in the same place of the cell; `ink(x, y)` is called for each inked pixel.
template <class Ink>
void Font::render(std::string_view ch, int mx, int my, Ink ink) {
    const int w = (ch.size() > 1 ? 16 : 8) * mx;
    const int ink_top = kInkTop * my, ink_rows = kInkSize * my;
    const char32_t cp = to_codepoint(ch);
    const bool printable = cp > 32 && cp != 0x3000;
    const bool magnified = mx != 1 || my != 1;
    FT_Face face = impl_->outline;
    FT_UInt index = 0;
    // The bitmap's own design when it has the character; the vendor rows fall back to outlines.
    if (printable && !magnified && ch.size() > 1) index = FT_Get_Char_Index(impl_->bitmap, to_jis(ch));
    if (index != 0)
        face = impl_->bitmap;
    else if (printable)
        index = FT_Get_Char_Index(impl_->outline, cp);
    if (printable && index == 0) {
        // No glyph: a substitute box so the cell never looks empty by mistake.
        for (int y = 2 * my; y < 14 * my; ++y)
            for (int x = mx; x < w - mx; ++x)
                if (y < 3 * my || y >= 13 * my || x < 2 * mx || x >= w - 2 * mx) ink(x, y);
        return;
    }
    if (index == 0) return;
    // The outline face stays at the unmagnified size between renders.
    if (magnified)
        FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(kInkSize * mx), static_cast<FT_UInt>(ink_rows));
    const FT_Error error =
        FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME);
    if (magnified) FT_Set_Pixel_Sizes(face, kInkSize, kInkSize);
    if (error != 0) return;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    const int baseline = ink_top + Impl::ascent(face, ink_rows);
    // Centred across the cell as down it.
    const int shift = std::max(0, (w - static_cast<int>(slot->advance.x >> 6)) / 2);
    for (unsigned int by = 0; by < bm.rows; ++by) {
        const int y = baseline - slot->bitmap_top + static_cast<int>(by);
        if (y < ink_top || y >= ink_top + ink_rows) continue;
        const unsigned char* row = bm.buffer + static_cast<long>(by) * bm.pitch;
        for (unsigned int bx = 0; bx < bm.width; ++bx) {
            const int x = shift + slot->bitmap_left + static_cast<int>(bx);
            if (x >= 0 && x < w && (row[bx >> 3] & (0x80 >> (bx & 7)))) ink(x, y);
        }
    }
}

const Glyph& Font::glyph(std::string_view ch) {
    const std::uint16_t key = char_key(ch);
    auto it = cache_.find(key);
    if (it != cache_.end()) return it->second;
    Glyph g;
    g.w = ch.size() > 1 ? 16 : 8;
    render(ch, 1, 1, [&g](int x, int y) { g.rows[y] |= static_cast<std::uint16_t>(1u << (15 - x)); });
    return cache_.emplace(key, g).first->second;
}

const ScaledGlyph& Font::glyph(std::string_view ch, int mx, int my) {
    mx = std::clamp(mx, 1, 16);
    my = std::clamp(my, 1, 16);
    const std::uint32_t key =
        static_cast<std::uint32_t>(char_key(ch)) << 16 | static_cast<std::uint32_t>(mx << 8 | my);
    auto it = scaled_cache_.find(key);
    if (it != scaled_cache_.end()) return it->second;
    ScaledGlyph g;
    g.w = (ch.size() > 1 ? 16 : 8) * mx;
    g.h = 16 * my;
    g.bits.assign(static_cast<std::size_t>(g.w * g.h), 0);
    render(ch, mx, my, [&g](int x, int y) { g.bits[static_cast<std::size_t>(y * g.w + x)] = 1; });
    return scaled_cache_.emplace(key, std::move(g)).first->second;
}

}  // namespace plat
