// The two-dimensional map of the current floor: grid, walls, feature letters, legend, position
// texts, the party's marker and the effects panel.
#include <algorithm>

#include "data/arith.h"
#include "data/characters.h"
#include "data/floors.h"
#include "data/items.h"
#include "data/packing.h"
#include "platform/sjis.h"
#include "ui/ui.h"
#include "view/view.h"
#include "view/view_internal.h"
#include "view/wire_shapes.h"

namespace {

constexpr int kTextColour = 6;
constexpr int kEdgeColour = 15;
// Forced during a test play; MapModeKeeper restores the caller's map mode afterwards.
constexpr int kTestPlayMapMode = 99;

// ---- sides of a cell ----

// A side's own codes: the one-way door, secret door and transparent wall that open the way the
// side faces, and the transparent wall that opens the other way.
struct SideCodes {
    int door;
    int secret;
    int mark;
    int hidden;
};
// Offsets from the cell origin (px, py); boxes are outlines between their corners.
struct SideShapes {
    view::Seg line;
    view::Seg door_box;
    view::Seg secret_box;
    view::Seg mark_line;
    view::Seg mark_box;
};
// One side of a cell: the codes that draw specially on that side, and where its marks go.
struct Side {
    SideCodes codes;
    SideShapes shapes;
};
// West, east, south, north, in drawing order.
constexpr Side kSides[4] = {
    {{5, 13, 9, 8},
     {{{0, 0}, {0, 17}}, {{0, 3}, {2, 14}}, {{1, 3}, {1, 14}}, {{0, 4}, {0, 13}}, {{1, 6}, {2, 11}}}},
    {{4, 12, 8, 9},
     {{{15, 0}, {15, 17}},
      {{13, 3}, {15, 14}},
      {{14, 3}, {14, 14}},
      {{15, 4}, {15, 13}},
      {{13, 6}, {14, 11}}}},
    {{7, 15, 11, 10},
     {{{1, 17}, {16, 17}},
      {{4, 15}, {12, 17}},
      {{4, 16}, {12, 16}},
      {{4, 17}, {12, 17}},
      {{6, 15}, {10, 16}}}},
    {{6, 14, 10, 11},
     {{{1, 0}, {16, 0}}, {{4, 0}, {12, 2}}, {{4, 1}, {12, 1}}, {{4, 0}, {12, 0}}, {{6, 1}, {10, 2}}}},
};

// ---- feature letters ----

// First-stage letters, shown on every map that shows letters.
char first_stage_letter(int f) {
    // Any other code returns 0, meaning no letter at this stage.
    switch (f) {
        case field::features::elevator:
            return 'E';
        case field::features::up_stairs:
            return 'U';
        case field::features::down_stairs:
            return 'D';
        case field::features::darkness:
            return '?';
        default:
            return 0;
    }
}
// The full set (test-play redraws) and the reduced set (the map key); codes not listed show none.
struct Letter {
    int code;
    char letter;
};
// Several codes share one letter. A code that is not listed shows no letter.
constexpr Letter kFullSet[] = {
    {1, '#'},  {3, 'P'},  {26, 'P'}, {27, 'P'}, {28, 'P'}, {4, 'T'},  {5, 'A'},  {9, 'W'},
    {10, 'M'}, {11, 'I'}, {24, 'I'}, {33, 'I'}, {34, 'I'}, {12, 'K'}, {13, 'G'}, {14, 'F'},
    {15, 'H'}, {16, 'J'}, {17, 'N'}, {18, 'S'}, {19, 'C'}, {31, 'C'}, {20, 'B'}, {23, 'B'},
    {29, 'B'}, {30, 'B'}, {21, 'X'}, {22, 'V'}, {25, 'L'},
};
// Folds more codes together than the full set: codes 12 and 18 show W here but K and S in the full
// set, and 15, 20, 21, 23 and 29 all show M.
constexpr Letter kReducedSet[] = {
    {1, '#'},  {9, 'W'},  {12, 'W'}, {18, 'W'}, {32, 'W'}, {3, 'P'},  {26, 'P'}, {27, 'P'},
    {28, 'P'}, {4, 'T'},  {5, 'A'},  {10, 'M'}, {15, 'M'}, {20, 'M'}, {21, 'M'}, {23, 'M'},
    {29, 'M'}, {11, 'I'}, {24, 'I'}, {33, 'I'}, {34, 'I'}, {13, 'G'}, {14, 'F'}, {17, 'N'},
};
template <std::size_t N>
char set_letter(const Letter (&set)[N], int f) {
    for (const Letter& l : set)
        if (l.code == f) return l.letter;
    return 0;
}

// ---- legend ----

struct LegendLine {
    // Text row on the screen. legend() stops at row 4 or at rows after it, and draws row 23 in
    // pixels.
    int row;
    const char* text;
};
constexpr LegendLine kLegend[] = {
    {1, "U  登り階段"}, {2, "D  下り階段"}, {3, "E  エレベーター"}, {4, "?  暗黒地帯"},  {5, "W  ワープ"},
    {6, "#  岩"},       {16, "T  回転床"},  {17, "P  トラップ"},    {18, "A  魔法封じ"}, {19, "I  アイテム"},
    {20, "G  祭壇"},    {21, "F  泉"},      {22, "M  モンスター"},  {23, "N  泥沼"},
};
// At 8 pixels per column this is x 456, the x used for row 23's pixel text.
constexpr int kLegendColumn = 57;

// ---- marker ----

// The party's triangle by facing, as offsets from the marker's corner.
constexpr view::Pt kMarker[4][3] = {
    {{3, 0}, {6, 6}, {0, 6}},
    {{6, 3}, {0, 6}, {0, 0}},
    {{0, 0}, {6, 0}, {3, 6}},
    {{0, 3}, {6, 0}, {6, 6}},
};

// One map draw's settings. cell() draws each grid cell through side() and letter(), while labels,
// legend, position texts and marker are separate passes that XMAP orders.
struct MapCall {
    Game& g;
    int level;
    int light_kind;  // K: a test play sees as kind 3
    int floor;
    bool test_play;
    bool map_key;

    plat::Screen& scr() const { return g.scr; }

    void labels() const {
        // Row labels count down from 19 at text row 2 to 0 at row 21, so north is at the top.
        // Column labels run along rows 1 and 22 every two columns. The right-hand row labels are
        // left out from test_play 3 up.
        for (int i = 0; i < 20; ++i) {
            number_at(i + 2, 0, 19 - i);
            if (g.WORK.test_play < 3) number_at(i + 2, 43, 19 - i);
            number_at(1, 2 * i + 2, i);
            number_at(22, 2 * i + 2, i);
        }
    }
    void number_at(int row, int col, int n) const {
        scr().locate(row, col);
        scr().print_using("##", {static_cast<double>(n)});
    }

    // Shape offsets are added to the cell's pixel origin; a box is drawn as an outline between the
    // two corners.
    void seg(int px, int py, const view::Seg& s, bool box) const {
        const int x1 = px + s.a.x, y1 = py + s.a.y, x2 = px + s.b.x, y2 = py + s.b.y;
        if (box)
            scr().box(x1, y1, x2, y2, kEdgeColour);
        else
            scr().line(x1, y1, x2, y2, kEdgeColour);
    }

    void side(int px, int py, const Side& s, int c) const {
        // With a light of kind 3 or more, the side's hidden code draws nothing and its mark code
        // draws the mark line and box. Without that light, a hidden code falls through and draws
        // as a plain wall, and a mark code draws nothing.
        const bool sees = light_kind > 2;
        if (c == field::edges::none || c == field::edges::transparent || (c == s.codes.hidden && sees))
            return;
        if (c == s.codes.mark) {
            if (sees) seg(px, py, s.shapes.mark_line, false), seg(px, py, s.shapes.mark_box, true);
            return;
        }
        // Every other code draws the whole side line. A two-way door or this side's one-way door
        // adds the door box, and a secret door adds its box only with sight.
        seg(px, py, s.shapes.line, false);
        if (c == field::edges::door || c == s.codes.door)
            seg(px, py, s.shapes.door_box, true);
        else if (sees && (c == field::edges::secret_door || c == s.codes.secret))
            seg(px, py, s.shapes.secret_box, true);
    }

    void cell(int x, int y) const {
        // 16 pixels per column from x 19 and 18 per row with y flipped: cell (0,0) has origin (19,
        // 378) and cell (19,19) has (323, 36), which is the span XMAP blanks during a test play.
        const int px = 16 * x + 19, py = 18 * (21 - y);
        const bool visited = visited_digit(g, x, y, floor) != 0;
        // A test play marks visited cells with a small filled square and draws every cell.
        // Otherwise an unvisited cell is drawn only from level 3 up, and a visited one gets a dot
        // only while map_mode is not above 0.
        if (test_play) {
            if (visited) scr().fill_box(px + 7, py + 8, px + 8, py + 9, 7);
        } else if (!visited) {
            if (level < 3) return;
        } else if (!(g.WORK.map_mode > 0)) {
            scr().pset(px + 8, py + 9, kEdgeColour);
        }
        const int feature = cell_code(g.FLOOR_MAP(x, y, field::planes::feature));
        // An unlit darkness cell hides its sides and letter unless this is the map key or a test
        // play.
        if (feature == field::features::darkness && !map_key && !test_play &&
            !light_sees_dark(g.PARTY(field::party::light)) &&
            !timed_light_sees_dark(g.PARTY(field::party::light_timed)))
            return;
        // Own west and south edges, plus the east neighbour's west edge and the north neighbour's
        // south edge. These wrap at 20, so column 19's east side reads column 0.
        const int codes[4] = {cell_code(g.FLOOR_MAP(x, y, field::planes::west_edge)),
                              cell_code(g.FLOOR_MAP((x + 1) % 20, y, field::planes::west_edge)),
                              cell_code(g.FLOOR_MAP(x, y, field::planes::south_edge)),
                              cell_code(g.FLOOR_MAP(x, (y + 1) % 20, field::planes::south_edge))};
        for (int i = 0; i < 4; ++i) side(px, py, kSides[i], codes[i]);
        letter(x, y, feature, visited);
    }

    void letter(int x, int y, int f, bool visited) const {
        // In the map key below level 4 an unvisited cell shows no letter, even though level 3
        // draws its sides.
        if (!test_play && map_key && level < 4 && !visited) return;
        // Text cell 2x+3 starts 5 pixels right of the cell's pixel origin, so the letter sits
        // inside the cell.
        scr().locate(21 - y, 2 * x + 3);
        char ch = first_stage_letter(f);
        // Letters beyond the first stage come only in a test play or in a level-5 map key;
        // whenever map_key is set the reduced set is used, even in a test play.
        if (!ch && (test_play || (map_key && level == 5)))
            ch = map_key ? set_letter(kReducedSet, f) : set_letter(kFullSet, f);
        // The test play redraws over its old map without clearing the screen: a cell without a letter
        // is blanked, or the letter of a floor left behind would stay on it.
        if (ch || test_play) scr().print(std::string(1, ch ? ch : ' '));
    }

    void legend() const {
        // kLegend is in row order, so each return ends the list at the first failing row. For
        // example, a level-3 map key shows rows 1-4, and without the map key only rows 1-3 appear.
        if (map_key && level < 2) return;
        for (const auto& l : kLegend) {
            if (l.row == 4 && !map_key) return;
            if (l.row > 4 && level != 5) return;
            if (l.row == 23) {
                scr().draw_text(8 * kLegendColumn, 18 * 23, plat::sj(l.text), 13);
                return;
            }
            scr().locate(l.row, kLegendColumn);
            scr().print(plat::sj(l.text));
        }
    }

    // Uses text rows r to r+6 from column c. The facing line goes on row r+6 before the floor and
    // coordinates are printed above it.
    void position_texts(int r, int c) const {
        const double ff = g.PARTY(field::party::floor_facing);
        const double pos = g.PARTY(field::party::position);
        scr().color(kTextColour);
        scr().locate(r + 6, c);
        scr().print(view::facing_name(g, ff) + plat::sj("を向いています"));
        scr().locate(r, c);
        scr().print(plat::sj("地下"));
        scr().print_number(static_cast<double>(packing::above(ff, 2)));
        scr().print(plat::sj("階"));
        scr().locate(r + 2, c);
        scr().print(plat::sj("北に"));
        scr().print_number(static_cast<double>(packing::low(pos, 2)));
        scr().locate(r + 3, c);
        scr().print(plat::sj("東に"));
        scr().print_number(static_cast<double>(packing::above(pos, 2)));
        scr().locate(r + 4, c + 8);
        scr().print(plat::sj("の所にいます"));
    }

    void marker() const {
        // The marker's 7-by-7 square starts 5 pixels right and 6 down from the party cell's
        // origin. It is cleared first, so dots or letters under it do not show through the
        // triangle.
        const int mx = 16 * view::party_cell_x(g) + 24, my = 18 * (21 - view::party_cell_y(g)) + 6;
        scr().fill_box(mx, my, mx + 6, my + 6, 0);
        const long long f = packing::low(g.PARTY(field::party::floor_facing), 2);
        // A facing outside 0-3 takes the first triangle.
        const auto& tri = kMarker[f >= 0 && f <= 3 ? f : 0];
        std::vector<std::pair<int, int>> pts;
        for (const auto& p : tri) pts.emplace_back(mx + p.x, my + p.y);
        scr().polygon(pts, 11, true);
    }

    // The map leaves the screen to the caller, or waits and clears it.
    void wait_and_clear() const {
        WAT(g);
        scr().cls();
    }
};

}  // namespace

namespace view {

// How much of the floor the map shows (0-5): a mapping spell's detail, else the scenario's rule.
int map_level(const Game& g) {
    if (g.WORK.map_detail > 0) {
        // A detail of 3 is raised to 4; other values are rounded and capped at 99.
        const long long d = arith::round_away(g.WORK.map_detail);
        return d == 3 ? 4 : static_cast<int>(std::min<long long>(d, 99));
    }
    return automap_level(g.INITIAL_STOCK(field::initial_stock::automap_rule));
}

}  // namespace view

void XMAP(Game& g) {
    // Restores map_mode on every return below, including after the test play's forced value.
    view::MapModeKeeper keep(g);
    const bool test_play = g.WORK.test_play > 0;
    if (test_play) g.WORK.map_mode = kTestPlayMapMode;
    const float location = g.FLOOR_RULES(field::floor_rules::location_magic);
    // Outside a test play, location rule 2 shows no map at all.
    if (location == 2 && g.WORK.test_play == 0) return;
    // A floor outside 1-15 has no visited marks.
    const long long floor = packing::above(g.PARTY(field::party::floor_facing), 2);
    MapCall m{g,         view::map_level(g), 0, floor >= 1 && floor <= 15 ? static_cast<int>(floor) : 0,
              test_play, g.WORK.map_key == 1};
    // Below level 2 or under location rule 1, only the position texts are shown on a cleared
    // screen, and the map waits and clears.
    if (g.WORK.test_play == 0 && (m.level < 2 || location == 1)) {
        g.scr.cls();
        m.position_texts(16, 34);
        m.wait_and_clear();
        return;
    }
    m.light_kind = test_play ? 3 : light_kind(g.PARTY(field::party::light));
    g.scr.color(kTextColour);
    // A test play blanks only the grid's pixel span, so the rest of its screen stays as drawn.
    if (g.WORK.test_play == 0)
        g.scr.cls();
    else
        g.scr.fill_box(19, 36, 338, 395, 0);
    if (!(g.WORK.map_mode > 0 && g.WORK.test_play == 0)) m.labels();
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) m.cell(x, y);
    m.legend();
    // Row 8 with map_mode 0; otherwise row 17, which leaves room for the effect words on row 1.
    const int row = g.WORK.map_mode == 0 ? 8 : 17;
    m.position_texts(row, 54);
    // The marker needs level 2 or a test play, and location rule 0; without them the map waits and
    // clears.
    if (!((m.level >= 2 || test_play) && location == 0)) return m.wait_and_clear();
    m.marker();
    // With map_mode 0 outside a test play the map waits and clears. Otherwise the effect words are
    // added and the screen is left to the caller.
    if (g.WORK.map_mode == 0 && g.WORK.test_play == 0) return m.wait_and_clear();
    g.scr.color(kTextColour);
    view::effect_words(g, 1, 49, 6);
}
