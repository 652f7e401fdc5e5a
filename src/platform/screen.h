#pragma once
// The software renderer: a 640 x 432 canvas with an 80 x 24 text layer laid over it.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/errors.h"
#include "platform/image.h"
#include "platform/numfmt.h"

namespace plat {

constexpr int kWidth = 640;
constexpr int kHeight = 432;
constexpr int kCols = 80;
constexpr int kRows = 24;
constexpr int kCellW = 8;
constexpr int kCellH = 18;

// RGB of drawing colour 0-15 (dark and bright pairs; 14 light grey).
std::uint32_t palette(int colour);
// RGB of text colour c: the bright colour c MOD 8 (black, blue, red, magenta, green, cyan, yellow, white).
std::uint32_t text_rgb(int colour);

class Font;

class Screen {
public:
    explicit Screen(Font& font);

    // ---- text layer ----
    void locate(int row, int col, Where w = Where::here());  // row 0-23, column 0-79; else error 5
    int row() const { return pos_ / kCols; }
    int col() const { return pos_ % kCols; }
    void color(int c) { text_colour_ = c; }
    int color() const { return text_colour_; }
    // Writes Shift-JIS bytes at the cursor. Past column 79 text goes on at the next row; a double-byte
    // character starting in column 79 moves whole to the next row; past row 23 column 79 it is dropped.
    void print(std::string_view sjis);
    void print_number(double v) { print(print_form(v)); }
    // A 32-bit whole number (experience, gold) with all its digits: 999999999 -> " 999999999 ".
    void print_whole(std::int64_t v) { print(print_form_whole(v)); }
    void print_using(std::string_view format, const std::vector<UsingArg>& args) {
        print(format_using(format, args));
    }
    // Empties the text layer and fills the canvas with colour 0.
    void cls();
    // The typing cursor: a bar under the cell where the next character goes, in the text colour.
    // Only on the frame: it is not in the text layer.
    void show_cursor(bool on);
    bool cursor_shown() const { return cursor_shown_; }

    // ---- canvas ----
    void pset(int x, int y, int colour);
    void line(int x1, int y1, int x2, int y2, int colour);
    void dashed_line(int x1, int y1, int x2, int y2, int colour);  // 4 pixels on, 4 off
    void box(int x1, int y1, int x2, int y2, int colour);          // outline, corners inclusive
    void fill_box(int x1, int y1, int x2, int y2, int colour);     // filled, corners inclusive
    // Polygon of up to any number of vertices; a filled one has its border in the fill colour.
    void polygon(const std::vector<std::pair<int, int>>& pts, int colour, bool filled);
    // Graphic text with the top-left corner at (x, y), magnified mx across and my down; 8 * mx pixels per byte.
    void draw_text(int x, int y, std::string_view sjis, int colour, int mx = 1, int my = 1);
    // A picture stretched into the rectangle (x, y, w, h), nearest neighbour.
    void draw_image(const Image& img, int x, int y, int w, int h);

    // ---- output ----
    // The canvas with the text layer drawn over it, 640 x 432, 0x00RRGGBB.
    void compose(std::vector<std::uint32_t>& out) const;
    Image frame() const;
    const std::vector<std::uint32_t>& canvas() const { return canvas_; }
    std::uint32_t canvas_pixel(int x, int y) const { return canvas_[static_cast<size_t>(y * kWidth + x)]; }
    // One row of the text layer as UTF-8, empty cells as blanks, trailing blanks kept.
    std::string text_line(int row) const;
    // The raw Shift-JIS byte in a cell, 0 when empty.
    unsigned char cell_byte(int row, int col) const {
        return cells_[static_cast<size_t>(row * kCols + col)].byte;
    }
    int cell_colour(int row, int col) const { return cells_[static_cast<size_t>(row * kCols + col)].colour; }
    // Grows whenever anything visible changes.
    std::uint64_t version() const { return version_; }

private:
    enum Kind : std::uint8_t { Empty, Single, Lead, Trail };
    struct Cell {
        Kind kind = Empty;
        std::uint8_t byte = 0;
        std::uint8_t colour = 0;
    };
    void put_cell(int pos, Kind kind, unsigned char byte);
    // A straight line from end to end, every pixel or 4 on and 4 off.
    void trace(int x1, int y1, int x2, int y2, int colour, bool dashed);
    void plot(int x, int y, std::uint32_t rgb) {
        if (x >= 0 && y >= 0 && x < kWidth && y < kHeight) canvas_[static_cast<size_t>(y * kWidth + x)] = rgb;
    }

    Font& font_;
    std::vector<std::uint32_t> canvas_;
    std::vector<Cell> cells_;
    int pos_ = 0;  // cursor as row * 80 + column; 1920 = past the end
    int text_colour_ = 7;
    bool cursor_shown_ = false;
    std::uint64_t version_ = 0;
};

}  // namespace plat
