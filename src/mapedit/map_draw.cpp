// The map editor's drawing: the floor map with its edges and rulers, the cell marks, the cursor box
// and the clearing of the panels around the map.
#include <string>

#include "data/floors.h"
#include "data/packing.h"
#include "mapedit/map_editor.h"
#include "mapedit/map_editor_detail.h"
#include "platform/sjis.h"
#include "ui/text.h"

using plat::sj;

namespace {

// The feature letter of each code 0-38; "!" marks a code no letter stands for.
constexpr char kCellLetters[] = " REPTA?UDWMIJGFHJNSCBXVBILPPPBBCJIIJKJJ";
// 39 letters plus the terminating zero, one per code 0 to 38.
static_assert(sizeof kCellLetters == 40);

// A west (plane 1) or south (plane 2) edge's marks, as offsets from the map square's corner.
void draw_west_edge(plat::Screen& s, int c, int L, int T) {
    // The line runs at x = L+19 down the 18-pixel cell. Code 0 draws nothing, and each listed code
    // adds a small box at fixed offsets. Codes 8 and 9 shorten the line to T+4..T+13, and 16 draws
    // three 4-pixel dashes from T+1, T+7 and T+13. Any other code draws the plain line.
    const auto full = [&] { s.line(L + 19, T, L + 19, T + 17, 15); };
    const auto mark = [&](int x1, int y1, int x2, int y2) { s.box(L + x1, T + y1, L + x2, T + y2, 15); };
    switch (c) {
        case 0:
            return;
        case 2:
            full(), mark(17, 4, 21, 13);
            return;
        case 3:
            full(), mark(18, 4, 20, 13);
            return;
        case 4:
            full(), mark(17, 4, 19, 13);
            return;
        case 5:
            full(), mark(19, 4, 21, 13);
            return;
        case 8:
            s.line(L + 19, T + 4, L + 19, T + 13, 15), mark(17, 6, 18, 11);
            return;
        case 9:
            s.line(L + 19, T + 4, L + 19, T + 13, 15), mark(20, 6, 21, 11);
            return;
        case 12:
            full(), mark(18, 4, 19, 13);
            return;
        case 13:
            full(), mark(19, 4, 20, 13);
            return;
        case 16:
            for (int d : {1, 7, 13}) s.line(L + 19, T + d, L + 19, T + d + 3, 15);
            return;
        default:
            full();
    }
}

void draw_south_edge(plat::Screen& s, int c, int L, int T) {
    // The line runs at y = T+17 from L+20 to L+36. A code not listed is drawn in colour 7 rather
    // than 15.
    const auto full = [&](int colour) { s.line(L + 20, T + 17, L + 36, T + 17, colour); };
    const auto mark = [&](int x1, int y1, int x2, int y2) { s.box(L + x1, T + y1, L + x2, T + y2, 15); };
    switch (c) {
        case 0:
            return;
        case 1:
            full(15);
            return;
        case 2:
            full(15), mark(23, 15, 31, 19);
            return;
        case 3:
            full(15), mark(23, 16, 31, 18);
            return;
        case 6:
            full(15), mark(23, 17, 31, 19);
            return;
        case 7:
            full(15), mark(23, 15, 31, 17);
            return;
        case 10:
            s.line(L + 23, T + 17, L + 31, T + 17, 15), mark(25, 18, 29, 19);
            return;
        case 11:
            s.line(L + 23, T + 17, L + 31, T + 17, 15), mark(25, 15, 29, 16);
            return;
        case 14:
            full(15), mark(23, 17, 31, 18);
            return;
        case 15:
            full(15), mark(23, 16, 31, 17);
            return;
        case 16:
            for (int d : {20, 26, 32}) s.line(L + d, T + 17, L + d + 3, T + 17, 15);
            return;
        default:
            // The east- and west-bound kinds never belong on a south edge.
            full(7);
    }
}

// The map's cell marks, rows 2 to 21 from column 2.
void blank_cell_marks(Game& g) {
    for (int r = 2; r <= 21; ++r) blanks(g, r, 2, 40);
}

void fill_cursor_square(Game& g, const MapEdit& m, int colour) {
    // A 7×7 pixel square whose corner is the cursor pixel that set_cursor derives.
    g.scr.fill_box(m.cursor_px, m.cursor_py, m.cursor_px + 6, m.cursor_py + 6, colour);
}

}  // namespace

namespace mapedit {

// Column numbers 0-19 go on text row 22 every second column from 2. Row numbers go at column 0
// counting up from text row 21, so y = 0 is the bottom row.
void draw_rulers(Game& g) {
    for (int i = 1; i <= 20; ++i) {
        g.scr.locate(22, 2 * i);
        g.scr.print_using("##", {static_cast<double>(i - 1)});
    }
    for (int i = 1; i <= 20; ++i) {
        g.scr.locate(22 - i, 0);
        g.scr.print_using("##", {static_cast<double>(i - 1)});
    }
}

bool room_mark(float room_value) { return packing::low(room_value, 1) != 0; }

void print_room_mark(Game& g, int x, int y) {
    // Text row 21 - y flips y, so cell (0,0) prints at row 21, column 3.
    print_at(g, 21 - y, 2 * x + 3, room_mark(g.FLOOR_MAP(x, y, field::planes::room)) ? "+" : " ");
}

}  // namespace mapedit

void DRAW_EDGE(Game& g, EditorFiles& ef) {
    const MapEdit& m = ef.MAP_EDIT;
    const int x = m.cell_x, y = m.cell_y;
    const bool south = m.edge_plane == field::planes::south_edge;
    // x % 20 folds the border index 20 back to 0 before wrap20 is applied. A south edge reads
    // plane 2 and a west edge reads plane 1.
    const int c = cell_code(g.FLOOR_MAP(wrap20(x % 20), wrap20(y % 20), south ? 2 : 1));
    // Cell origin in pixels: cell (0,0) gives L = 0, T = 378, and cell (1,19) gives L = 16, T =
    // 36.
    const int L = 16 * x, T = 18 * (21 - y);
    plat::Screen& s = g.scr;
    if (south) {
        // The old line and box are cleared in colour 0 first, so a changed code leaves no trace of
        // the previous mark.
        s.fill_box(L + 23, T + 15, L + 31, T + 19, 0);
        s.line(L + 20, T + 17, L + 36, T + 17, 0);
        draw_south_edge(s, c, L, T);
    } else {
        s.fill_box(L + 17, T + 3, L + 21, T + 14, 0);
        s.line(L + 19, T, L + 19, T + 17, 0);
        draw_west_edge(s, c, L, T);
    }
}

// Loops through cell_x, cell_y and edge_plane themselves. It ends with cell_x 20, cell_y 21 and
// the south plane selected, so callers must set these again.
void DRAW_FULL_MAP(Game& g, EditorFiles& ef) {
    MapEdit& m = ef.MAP_EDIT;
    mapedit::draw_rulers(g);
    m.edge_plane = field::planes::west_edge;
    for (m.cell_y = 0; m.cell_y <= 19; ++m.cell_y)
        for (m.cell_x = 0; m.cell_x <= 20; ++m.cell_x) DRAW_EDGE(g, ef);
    m.edge_plane = field::planes::south_edge;
    for (m.cell_x = 0; m.cell_x <= 19; ++m.cell_x)
        for (m.cell_y = 0; m.cell_y <= 20; ++m.cell_y) DRAW_EDGE(g, ef);
    g.scr.color(7);
    g.scr.locate(0, 0);
    g.scr.print_using("@##@", {sj("地下"), static_cast<double>(m.floor), sj("階")});
}

void DRAW_CELL(Game& g, int x, int y) {
    const int c = cell_code(g.FLOOR_MAP(x, y, field::planes::feature));
    // Codes outside 0-38 print "!" in colour 3. Colour 6 is restored afterwards in either case.
    const char letter = c >= 0 && c <= 38 ? kCellLetters[c] : '!';
    g.scr.locate(21 - y, 2 * x + 3);
    if (letter == '!') {
        g.scr.color(3);
        g.scr.print("!");
    } else {
        g.scr.color(6);
        g.scr.print(std::string(1, letter));
    }
    g.scr.color(6);
}

void REDRAW_EDITOR_SCREEN(Game& g, EditorFiles& ef) {
    plat::Screen& s = g.scr;
    // Clears the text and panels around the map but not the edge lines. The blanks in rows 1-21
    // from column 2 remove the cell letters.
    s.fill_box(136, 0, 384, 17, 0);
    s.fill_box(82, 23, 88, 29, 0);
    s.fill_box(376, 0, 639, 431, 0);
    s.fill_box(4, 414, 308, 431, 0);
    fill_cursor_square(g, ef.MAP_EDIT, 0);
    for (int r = 1; r <= 21; ++r) blanks(g, r, 2, 40);
    blanks(g, 23, 2, 40);
    for (int r = 0; r <= 22; ++r) blanks(g, r, 45, 35);
    blanks(g, 0, 15, 60);
    blanks(g, 23, 0, 79);
}

void DRAW_CURSOR_BOX(Game& g, EditorFiles& ef) {
    // While preview_shown is 1, the cursor mark is not drawn.
    if (ef.MAP_EDIT.preview_shown == 1) return;
    fill_cursor_square(g, ef.MAP_EDIT, 11);
}

void DRAW_CURSOR_CELL(Game& g, EditorFiles& ef) {
    MapEdit& m = ef.MAP_EDIT;
    // Kind 1 leaves the square blank. Kind 2 redraws the cell's feature letter. Any other kind
    // restores the room "+".
    fill_cursor_square(g, m, 0);
    if (m.kind == 1) return;
    if (m.kind == 2) {
        m.cell_x = m.cursor_x;
        m.cell_y = m.cursor_y;
        DRAW_CELL(g, m.cell_x, m.cell_y);
        return;
    }
    // Only a room not yet won in play gets its mark back.
    if (packing::low(g.FLOOR_MAP(m.cursor_x, m.cursor_y, field::planes::room), 1) == 1)
        print_at(g, 21 - m.cursor_y, 2 * m.cursor_x + 3, "+");
}

void CLEAR_MAP_PANEL(Game& g, EditorFiles& ef) {
    blank_cell_marks(g);
    // After the letters are cleared, the cursor square is drawn again in colour 11.
    fill_cursor_square(g, ef.MAP_EDIT, 11);
}

void DRAW_FLOOR_FEATURES(Game& g, EditorFiles& ef) {
    MapEdit& m = ef.MAP_EDIT;
    CLEAR_MAP_PANEL(g, ef);
    for (m.cell_y = 0; m.cell_y <= 19; ++m.cell_y)
        for (m.cell_x = 0; m.cell_x <= 19; ++m.cell_x) DRAW_CELL(g, m.cell_x, m.cell_y);
}

void DRAW_ROOM_MARKS(Game& g, EditorFiles& ef) {
    MapEdit& m = ef.MAP_EDIT;
    CLEAR_MAP_PANEL(g, ef);
    g.scr.color(6);
    for (m.cell_y = 0; m.cell_y <= 19; ++m.cell_y)
        for (m.cell_x = 0; m.cell_x <= 19; ++m.cell_x) mapedit::print_room_mark(g, m.cell_x, m.cell_y);
}

EditorSection CLEAR_TEXT_PANEL(Game& g, EditorFiles& ef) {
    MapEdit& m = ef.MAP_EDIT;
    // Resets mode and redraws every feature letter. It then draws the palette frame, whose 23
    // separators at y 18k+17..18k+18 split it into 24 rows of 18 pixels, matching click_dispatch's
    // row arithmetic.
    m.mode = 0;
    for (int r = 0; r <= 22; ++r) blanks(g, r, 47, 33);
    blanks(g, 23, 47, 32);
    for (m.cell_y = 0; m.cell_y <= 19; ++m.cell_y)
        for (m.cell_x = 0; m.cell_x <= 19; ++m.cell_x) DRAW_CELL(g, m.cell_x, m.cell_y);
    plat::Screen& s = g.scr;
    s.color(6);
    s.fill_box(370, 0, 639, 431, 0);
    mapedit::draw_rulers(g);
    s.box(392, 0, 582, 431, 15);
    s.fill_box(393, 1, 581, 430, 1);
    for (int k = 0; k <= 22; ++k) s.box(392, 18 * k + 17, 582, 18 * k + 18, 15);
    // The palette's first row; the palette prints the others.
    print_at(g, 0, 47, sj("   単なる床               (Z Key)"));
    return EditorSection::FEATURE_PALETTE_LOOP;
}

namespace mapedit {

// Replaces the code in a packed cell value. A value of magnitude 2^24 or more is not passed to
// with_code and comes back as the bare code.
float with_new_code(float v, int code) {
    // 2^24: from here on a single no longer holds every whole number.
    if (v >= 16777216.0f || v <= -16777216.0f) return static_cast<float>(code);
    return static_cast<float>(with_code(v, code));
}

void set_cursor(MapEdit& m, int x, int y) {
    m.cursor_x = x;
    m.cursor_y = y;
    // Puts the square over the cell's letter at text column 2x+3 and text row 21 - y, 6 pixels
    // down. Cell (0,0) gives (24, 384), and (19,19) gives (328, 42).
    m.cursor_px = 16 * x + 24;
    m.cursor_py = 384 - 18 * y;
}

}  // namespace mapedit
