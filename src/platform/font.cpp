#include "platform/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>
#include <string>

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
    FT_Face face = nullptr;
    int baseline = kInkTop + 12;  // glyph row of the baseline
};

const char* const kFontPath = VOLKA_FONT_PATH;

Font::Font(const char* path) : impl_(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&impl_->lib) != 0) throw std::runtime_error("FreeType could not start");
    if (FT_New_Face(impl_->lib, path, 0, &impl_->face) != 0) {
        FT_Done_FreeType(impl_->lib);
        throw std::runtime_error(std::string("font not found: ") + path);
    }
    FT_Set_Pixel_Sizes(impl_->face, kInkSize, kInkSize);
    // The em square's share above the baseline, from the design units: the rounded pixel metrics
    // together are taller than the em and would push the descenders out.
    const FT_Face f = impl_->face;
    if (f->units_per_EM > 0 && f->ascender > 0 && f->ascender <= f->units_per_EM)
        impl_->baseline = kInkTop + (f->ascender * kInkSize + f->units_per_EM / 2) / f->units_per_EM;
}

Font::~Font() {
    FT_Done_Face(impl_->face);
    FT_Done_FreeType(impl_->lib);
}

Font& Font::shared() {
    static Font font;
    return font;
}

const Glyph& Font::glyph(std::string_view ch) {
    std::uint16_t key = static_cast<unsigned char>(ch[0]);
    if (ch.size() > 1) key = static_cast<std::uint16_t>(key << 8 | static_cast<unsigned char>(ch[1]));
    auto it = cache_.find(key);
    if (it != cache_.end()) return it->second;

    Glyph g;
    g.w = ch.size() > 1 ? 16 : 8;
    char32_t cp = to_codepoint(ch);
    const bool printable = cp > 32 && cp != 0x3000;
    FT_UInt index = printable ? FT_Get_Char_Index(impl_->face, cp) : 0;
    if (printable && index == 0) {
        // No glyph: a substitute box so the cell never looks empty by mistake.
        for (int y = 2; y < 14; ++y)
            for (int x = 1; x < g.w - 1; ++x)
                if (y == 2 || y == 13 || x == 1 || x == g.w - 2)
                    g.rows[y] |= static_cast<std::uint16_t>(1u << (15 - x));
    } else if (index != 0 && FT_Load_Glyph(impl_->face, index,
                                           FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) == 0) {
        FT_GlyphSlot slot = impl_->face->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        // Centred across the cell as down it.
        const int shift = std::max(0, (g.w - static_cast<int>(slot->advance.x >> 6)) / 2);
        for (unsigned int by = 0; by < bm.rows; ++by) {
            int y = impl_->baseline - slot->bitmap_top + static_cast<int>(by);
            if (y < kInkTop || y >= kInkTop + kInkSize) continue;
            const unsigned char* row = bm.buffer + static_cast<long>(by) * bm.pitch;
            for (unsigned int bx = 0; bx < bm.width; ++bx) {
                int x = shift + slot->bitmap_left + static_cast<int>(bx);
                if (x < 0 || x >= g.w) continue;
                if (row[bx >> 3] & (0x80 >> (bx & 7)))
                    g.rows[y] |= static_cast<std::uint16_t>(1u << (15 - x));
            }
        }
    }
    return cache_.emplace(key, g).first->second;
}

}  // namespace plat
