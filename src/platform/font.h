#pragma once
// The fixed-pitch Japanese serif font, rendered once per character and kept.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace plat {

// A monochrome glyph 16 pixels high, 8 (single-byte) or 16 (double-byte) wide.
struct Glyph {
    int w = 8;
    std::uint16_t rows[16] = {};  // bit (15 - x) set when pixel x is inked
    bool ink(int x, int y) const { return (rows[y] >> (15 - x)) & 1; }
};

// A glyph drawn magnified: mx times across and my times down, rendered from the font at that size
// so that dense characters stay legible. Cell (8 or 16) x mx wide, 16 x my high.
struct ScaledGlyph {
    int w = 0;
    int h = 0;
    std::vector<std::uint8_t> bits;  // row by row, 1 where inked
    bool ink(int x, int y) const { return bits[static_cast<std::size_t>(y * w + x)] != 0; }
};

// The font files the program draws with: the outline font for every size, and the 14-dot bitmap
// font for double-byte characters at the unmagnified size.
extern const char* const kFontPath;
extern const char* const kBitmapFontPath;

class Font {
public:
    // Opens both font files; throws std::runtime_error naming the missing file and its package.
    explicit Font(const char* outline_path = kFontPath, const char* bitmap_path = kBitmapFontPath);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Glyph of one Shift-JIS character of one or two bytes. An undecodable pair gives a substitute box.
    const Glyph& glyph(std::string_view sjis_char);

    // The same character rendered at mx x my times the size (each 1 to 16).
    const ScaledGlyph& glyph(std::string_view sjis_char, int mx, int my);

    // One font for the whole process.
    static Font& shared();

private:
    template <class Ink>
    void render(std::string_view sjis_char, int mx, int my, Ink ink);

    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::unordered_map<std::uint16_t, Glyph> cache_;
    std::unordered_map<std::uint32_t, ScaledGlyph> scaled_cache_;
};

}  // namespace plat
