/*
 * Keeps two layers: a pixel canvas drawn on by the graphics calls and an 80 x 24 grid of text
 * cells, each cell empty, a single-byte character, or the lead or trail half of a double-byte
 * Shift-JIS character. print and put_cell keep each lead cell paired with the trail cell to its
 * right, emptying the other half whenever one half is overwritten. compose copies the canvas,
 * draws each cell's glyph over it, then the cursor bar. Every visible change bumps version_, so a
 * caller can redraw only when the version moved; all canvas writes go through plot, which drops
 * off-screen pixels.
 */
#include "platform/screen.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "platform/font.h"
#include "platform/sjis.h"

namespace plat {

namespace {
constexpr std::uint32_t kPalette[16] = {
    0x000000, 0x808080, 0x000080, 0x0000FF, 0x800000, 0xFF0000, 0x800080, 0xFF00FF,
    0x008000, 0x00FF00, 0x008080, 0x00FFFF, 0x808000, 0xFFFF00, 0xC0C0C0, 0xFFFFFF,
};
// Maps text colours 0-7 to drawing colour indices: text colour 1 uses drawing colour 3, text
// colour 7 uses 15.
constexpr int kTextToDrawing[8] = {0, 3, 5, 7, 9, 11, 13, 15};
}  // namespace

// The double modulo wraps any int into 0-15, negatives included: -1 gives 15, 17 gives 1.
std::uint32_t palette(int colour) { return kPalette[((colour % 16) + 16) % 16]; }

// Wraps into 0-7 the same way, so text colour 9 is text colour 1, drawing colour 3.
std::uint32_t text_rgb(int colour) { return kPalette[kTextToDrawing[((colour % 8) + 8) % 8]]; }

Screen::Screen(Font& font)
    : font_(font),
      canvas_(static_cast<size_t>(kWidth * kHeight), 0),
      cells_(static_cast<size_t>(kCols * kRows)) {}

void Screen::locate(int row, int col, Where w) {
    // A cell outside the screen is the caller's layout fault: it goes to the caller's handler
    // instead of quietly overwriting another row.
    if (row < 0 || row >= kRows || col < 0 || col >= kCols) raise(kErrIllegalCall, w);
    pos_ = row * kCols + col;
    // A cursor move is only visible while the bar is shown, so only then does it count as a
    // change.
    if (cursor_shown_) ++version_;
}

void Screen::show_cursor(bool on) {
    if (on != cursor_shown_) ++version_;
    cursor_shown_ = on;
}

void Screen::put_cell(int pos, Kind kind, unsigned char byte) {
    Cell& c = cells_[static_cast<size_t>(pos)];
    // Overwriting one half of a double-byte character empties the other half.
    if (c.kind == Lead && pos + 1 < kCols * kRows && cells_[static_cast<size_t>(pos + 1)].kind == Trail &&
        kind != Lead)
        cells_[static_cast<size_t>(pos + 1)] = Cell{};
    if (c.kind == Trail && pos > 0 && cells_[static_cast<size_t>(pos - 1)].kind == Lead && kind != Trail)
        cells_[static_cast<size_t>(pos - 1)] = Cell{};
    // A printed blank becomes a truly empty cell, so cell_byte reads 0 for it.
    if (kind == Single && byte == ' ') {
        c = Cell{};
    } else {
        c = Cell{kind, byte, static_cast<std::uint8_t>(text_colour_)};
    }
}

void Screen::print(std::string_view s) {
    constexpr int kEnd = kCols * kRows;
    for (size_t i = 0; i < s.size(); ++i) {
        if (pos_ >= kEnd) break;
        unsigned char b = static_cast<unsigned char>(s[i]);
        // A lead byte as the last byte of the string has no partner and falls to the single-byte
        // branch; compose and text_line then show that cell as a blank.
        if (is_lead_byte(b) && i + 1 < s.size()) {
            // From column 79 the pair starts at column 0 of the next row (pos 79 becomes 80),
            // leaving column 79 as it was.
            if (pos_ % kCols == kCols - 1) ++pos_;  // the pair never straddles two rows
            if (pos_ >= kEnd) break;
            // A pair landing on the second half of another pair must clear that pair's first half.
            put_cell(pos_, Lead, b);
            if (pos_ + 1 < kEnd && cells_[static_cast<size_t>(pos_ + 1)].kind == Lead && pos_ + 2 < kEnd &&
                cells_[static_cast<size_t>(pos_ + 2)].kind == Trail)
                cells_[static_cast<size_t>(pos_ + 2)] = Cell{};
            // Written directly instead of through put_cell; the column check above keeps pos_ + 1
            // on the same row and inside the grid.
            cells_[static_cast<size_t>(pos_ + 1)] =
                Cell{Trail, static_cast<std::uint8_t>(s[i + 1]), static_cast<std::uint8_t>(text_colour_)};
            pos_ += 2;
            ++i;
        } else {
            put_cell(pos_, Single, b);
            ++pos_;
        }
    }
    // Counted as a change even when nothing was written.
    ++version_;
}

void Screen::cls() {
    std::fill(cells_.begin(), cells_.end(), Cell{});
    std::fill(canvas_.begin(), canvas_.end(), palette(0));
    pos_ = 0;
    ++version_;
}

void Screen::pset(int x, int y, int colour) {
    plot(x, y, palette(colour));
    ++version_;
}

void Screen::trace(int x1, int y1, int x2, int y2, int colour, bool dashed) {
    const std::uint32_t rgb = palette(colour);
    int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    // Integer error-term line stepping: both end points are drawn, and a diagonal step may move x
    // and y in the same pass.
    int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (int n = 0;; ++n) {
        // n counts plotted positions from (x1, y1), so the dash starts on: a dashed line from x 0
        // to 9 lights 0-3 and 8-9.
        if (!dashed || (n & 7) < 4) plot(x1, y1, rgb);
        if (x1 == x2 && y1 == y2) break;
        int e2 = 2 * err;
        if (e2 >= dy) err += dy, x1 += sx;
        if (e2 <= dx) err += dx, y1 += sy;
    }
    ++version_;
}

void Screen::line(int x1, int y1, int x2, int y2, int colour) { trace(x1, y1, x2, y2, colour, false); }

void Screen::dashed_line(int x1, int y1, int x2, int y2, int colour) { trace(x1, y1, x2, y2, colour, true); }

// Each corner is drawn by two lines; off-screen parts are dropped by plot.
void Screen::box(int x1, int y1, int x2, int y2, int colour) {
    line(x1, y1, x2, y1, colour);
    line(x2, y1, x2, y2, colour);
    line(x2, y2, x1, y2, colour);
    line(x1, y2, x1, y1, colour);
}

void Screen::fill_box(int x1, int y1, int x2, int y2, int colour) {
    const std::uint32_t rgb = palette(colour);
    // Swapping makes the corner order irrelevant; the edges are then clipped to the canvas.
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    x1 = std::max(x1, 0), y1 = std::max(y1, 0);
    x2 = std::min(x2, kWidth - 1), y2 = std::min(y2, kHeight - 1);
    for (int y = y1; y <= y2; ++y)
        std::fill(canvas_.begin() + y * kWidth + x1, canvas_.begin() + y * kWidth + x2 + 1, rgb);
    ++version_;
}

// Fills by scanline: each pixel row collects where the closed outline crosses it, sorts the
// crossings and fills between the first and second, third and fourth, and so on, then draws the
// outline over the fill in the same colour.
void Screen::polygon(const std::vector<std::pair<int, int>>& pts, int colour, bool filled) {
    if (pts.empty()) return;
    if (filled && pts.size() >= 3) {
        const std::uint32_t rgb = palette(colour);
        int ymin = INT_MAX, ymax = INT_MIN;
        for (auto [x, y] : pts) ymin = std::min(ymin, y), ymax = std::max(ymax, y);
        ymin = std::max(ymin, 0);
        ymax = std::min(ymax, kHeight - 1);
        std::vector<double> xs;
        // Pixel centres lie on whole coordinates, as the vertices and the border's pixels do, so the
        // fill never reaches past its own border.
        for (int y = ymin; y <= ymax; ++y) {
            xs.clear();
            const double yc = y;
            for (size_t i = 0; i < pts.size(); ++i) {
                auto [ax, ay] = pts[i];
                auto [bx, by] = pts[(i + 1) % pts.size()];
                // Half-open test: an edge counts only when exactly one end lies at or below the
                // row, so a shared vertex is not counted twice and horizontal edges are skipped.
                if ((ay <= yc) == (by <= yc)) continue;
                xs.push_back(ax + (yc - ay) * (bx - ax) / static_cast<double>(by - ay));
            }
            std::sort(xs.begin(), xs.end());
            for (size_t i = 0; i + 1 < xs.size(); i += 2) {
                // ceil and floor keep each span inside the crossings: crossings at 2.5 and 7.5
                // fill x 3 to 7.
                int xa = std::max(0, static_cast<int>(std::ceil(xs[i])));
                int xb = std::min(kWidth - 1, static_cast<int>(std::floor(xs[i + 1])));
                for (int x = xa; x <= xb; ++x) canvas_[static_cast<size_t>(y * kWidth + x)] = rgb;
            }
        }
    }
    for (size_t i = 0; i < pts.size(); ++i) {
        auto [ax, ay] = pts[i];
        auto [bx, by] = pts[(i + 1) % pts.size()];
        line(ax, ay, bx, by, colour);
    }
    ++version_;
}

void Screen::draw_text(int x, int y, std::string_view s, int colour, int mx, int my) {
    const std::uint32_t rgb = palette(colour);
    // Magnification outside 1-16 is clamped, so 0 draws at normal size.
    mx = std::clamp(mx, 1, 16);
    my = std::clamp(my, 1, 16);
    for (size_t i = 0; i < s.size();) {
        size_t n = (is_lead_byte(static_cast<unsigned char>(s[i])) && i + 1 < s.size()) ? 2 : 1;
        if (n == 1 && is_lead_byte(static_cast<unsigned char>(s[i]))) {
            // a lead byte cut off at the end draws nothing
        } else if (mx == 1 && my == 1) {
            const Glyph& g = font_.glyph(s.substr(i, n));
            for (int gy = 0; gy < 16; ++gy) {
                if (!g.rows[gy]) continue;
                for (int gx = 0; gx < g.w; ++gx)
                    if (g.ink(gx, gy)) plot(x + gx, y + gy, rgb);
            }
        } else {
            const ScaledGlyph& g = font_.glyph(s.substr(i, n), mx, my);
            for (int gy = 0; gy < g.h; ++gy)
                for (int gx = 0; gx < g.w; ++gx)
                    if (g.ink(gx, gy)) plot(x + gx, y + gy, rgb);
        }
        // The pen moves 8 * mx pixels per byte, so a double-byte character advances 16 * mx, and a
        // cut-off lead byte still advances 8 * mx.
        x += 8 * mx * static_cast<int>(n);
        i += n;
    }
    ++version_;
}

void Screen::draw_image(const Image& img, int x, int y, int w, int h) {
    if (img.w <= 0 || img.h <= 0 || w <= 0 || h <= 0) return;
    for (int j = 0; j < h; ++j) {
        // Nearest source row j * img.h / h, computed in 64 bits; drawing a 100-row image into 200
        // rows shows each source row twice.
        int sy = static_cast<int>(static_cast<long long>(j) * img.h / h);
        for (int i = 0; i < w; ++i) {
            int sx = static_cast<int>(static_cast<long long>(i) * img.w / w);
            plot(x + i, y + j, img.px[static_cast<size_t>(sy * img.w + sx)]);
        }
    }
    ++version_;
}

void Screen::compose(std::vector<std::uint32_t>& out) const {
    out = canvas_;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            const Cell& cell = cells_[static_cast<size_t>(r * kCols + c)];
            std::string ch;
            if (cell.kind == Single) {
                if (is_lead_byte(cell.byte)) continue;  // a cut double-byte character shows blank
                ch.assign(1, static_cast<char>(cell.byte));
            } else if (cell.kind == Lead && c + 1 < kCols &&
                       cells_[static_cast<size_t>(r * kCols + c + 1)].kind == Trail) {
                ch = {static_cast<char>(cell.byte),
                      static_cast<char>(cells_[static_cast<size_t>(r * kCols + c + 1)].byte)};
            } else {
                continue;
            }
            // glyph() is called through a non-const Font, hence the cast in this const method.
            const Glyph& g = const_cast<Font&>(font_).glyph(ch);
            const std::uint32_t rgb = text_rgb(cell.colour);
            // The glyph's 16 pixel rows start one pixel below the top of the 18-pixel cell.
            const int x0 = c * kCellW, y0 = r * kCellH + 1;
            for (int gy = 0; gy < 16; ++gy) {
                std::uint32_t* row = &out[static_cast<size_t>((y0 + gy) * kWidth + x0)];
                // Only the inked pixels are visited, lowest bit (rightmost pixel) first.
                for (unsigned bits = g.rows[gy]; bits != 0; bits &= bits - 1)
                    row[15 - std::countr_zero(bits)] = rgb;
            }
        }
    }
    // pos_ of 1920 (past the last cell) shows no bar.
    if (cursor_shown_ && pos_ < kRows * kCols) {
        // The bottom two pixel rows of the cell, below any glyph.
        const int x0 = col() * kCellW, y0 = row() * kCellH + kCellH - 2;
        for (int y = y0; y < y0 + 2; ++y)
            std::fill_n(out.begin() + y * kWidth + x0, kCellW, text_rgb(text_colour_));
    }
}

Image Screen::frame() const {
    Image img{kWidth, kHeight, {}};
    compose(img.px);
    return img;
}

// A pair adds two bytes for its two columns and skips the trail column; the UTF-8 result can
// therefore differ in byte count from 80.
std::string Screen::text_line(int row) const {
    std::string sjis;
    for (int c = 0; c < kCols; ++c) {
        const Cell& cell = cells_[static_cast<size_t>(row * kCols + c)];
        if (cell.kind == Empty || (cell.kind == Single && is_lead_byte(cell.byte)))
            sjis += ' ';
        else if (cell.kind == Lead && c + 1 < kCols &&
                 cells_[static_cast<size_t>(row * kCols + c + 1)].kind == Trail) {
            sjis += static_cast<char>(cell.byte);
            sjis += static_cast<char>(cells_[static_cast<size_t>(row * kCols + c + 1)].byte);
            ++c;
        } else if (cell.kind == Single)
            sjis += static_cast<char>(cell.byte);
        else
            sjis += ' ';
    }
    return to_utf8(sjis);
}

}  // namespace plat
