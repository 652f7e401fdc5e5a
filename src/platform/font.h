#pragma once
// The fixed-pitch Japanese serif font, rendered once per character and kept.
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

namespace plat {

// A monochrome glyph 16 pixels high, 8 (single-byte) or 16 (double-byte) wide.
struct Glyph {
    int w = 8;
    std::uint16_t rows[16] = {};  // bit (15 - x) set when pixel x is inked
    bool ink(int x, int y) const { return (rows[y] >> (15 - x)) & 1; }
};

// The font file the program draws with.
extern const char* const kFontPath;

class Font {
public:
    // Opens the font file; throws std::runtime_error when it cannot.
    explicit Font(const char* path = kFontPath);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Glyph of one Shift-JIS character of one or two bytes. An undecodable pair gives a substitute box.
    const Glyph& glyph(std::string_view sjis_char);

    // One font for the whole process.
    static Font& shared();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::unordered_map<std::uint16_t, Glyph> cache_;
};

}  // namespace plat
