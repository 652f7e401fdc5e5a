// The map editor's wait with its cursor moves, and the description of the cursor cell.
#include <cmath>
#include <string>
#include <vector>

#include "data/arith.h"
#include "data/floors.h"
#include "mapedit/map_editor.h"
#include "mapedit/map_editor_detail.h"
#include "platform/numfmt.h"
#include "platform/sjis.h"
#include "ui/choice.h"
#include "ui/text.h"

using plat::sj;

namespace {

constexpr char kUp = 30, kRight = 28, kLeft = 29, kDown = 31;

// Text on the description row, cut at a whole character so that a long name never runs on
// into the map's rows.
void put(Game& g, int col, const std::string& text) { print_at(g, 1, col, plat::cut_whole(text, 79 - col)); }

// [v]: a number in the print form, sign or blank before it and a blank after it.
// Whole numbers keep every digit (a price of 1000000); a damaged value too large for that prints in
// the short form.
std::string num(double v) {
    if (v > -1e15 && v < 1e15 && v == std::floor(v)) return plat::print_form_whole(static_cast<long long>(v));
    return plat::print_form(v);
}

// The name of item i, or nothing for a number no item has.
std::string item_name(const Game& g, long long i) { return i >= 1 && i <= 120 ? g.ITEM_NAMES(static_cast<int>(i), 0) : ""; }
std::string monster_name(const Game& g, long long m) {
    return m >= 0 && m <= 119 ? g.MONSTER_NAMES(static_cast<int>(m), 0) : "";
}
std::string first16(const std::string& s) { return plat::cut_whole(s, 16); }

// Floor message n (1-5) as stored; the zero bytes past a rebuilt text show as blanks and a lone
// lead byte at its end is dropped.
std::string message_text(const Game& g, long long n) {
    if (n < 1 || n > 5) return "";
    std::string t = g.MSG_TEXT(static_cast<int>(n - 1));
    for (char& c : t)
        if (c == '\0') c = ' ';
    return plat::cut_whole(t, t.size());
}

// The directions a facing condition (P1) lists.
std::string facing_text(const Game& g, long long p1) {
    const long long c = p1 + 1;
    const auto dir = [&](long long d) { return g.DIR_NAMES(static_cast<int>(d % 4)); };
    const std::string& to = sj("と");
    if (c >= 2 && c <= 5) return dir(c - 2);
    if (c >= 6 && c <= 9) return dir(c - 6) + to + dir(c - 5);
    if (c == 10) return sj("北と南");
    if (c == 11) return sj("東と西");
    if (c >= 12 && c <= 15) return dir(c - 12) + to + dir(c - 11) + to + dir(c - 10);
    return sj("全方向");
}

std::string fountain_text(const Game& g, long long p0) {
    if (p0 >= 1 && p0 <= 8) return g.ABILITY_NAMES(static_cast<int>(p0 - 1)) + sj("度が変化する");
    static const char* const kOthers[] = {"クラスが変化する", "年齢が変化する", "性格が変化する",
                                          "ＨＰが回復する", "ＭＰが回復する", "状態が変化する"};
    if (p0 >= 9 && p0 <= 14) return sj(kOthers[p0 - 9]);
    return "";
}

std::string alarm_text(long long p0) {
    static const char* const kAlarms[] = {"常に不意打ち", "透明以外は不意打ち", "浮遊以外は不意打ち",
                                          "透明または浮遊以外は不意打ち"};
    return sj(p0 >= 0 && p0 <= 3 ? kAlarms[p0] : "透明および浮遊以外は不意打ち");
}

// The destination of a warp: [P0] "階 北へ" [P2] " 東へ" [P1].
std::string destination(long long p0, long long p1, long long p2) {
    return num(static_cast<double>(p0)) + sj("階 北へ") + num(static_cast<double>(p2)) + sj(" 東へ") +
           num(static_cast<double>(p1));
}

// A warp condition (codes 12, 16, 32, 35, 37, 38) as it stands before its destination.
std::string condition_text(const Game& g, int code, long long p3) {
    switch (code) {
        case 12:
        case 16:
            return item_name(g, p3);
        case 32:
            return num(1000.0 * static_cast<double>(p3));
        case 37:
            return sj("最高") + num(static_cast<double>(p3));
        case 38:
            return sj("最低") + num(static_cast<double>(p3));
        default:
            return "";
    }
}

// Row 1's text for a cell that leads to the town, or nothing.
bool town_text(Game& g, int floor, int code, long long p0, long long p1, long long p2, long long p3) {
    const auto town = [&](const std::string& t) {
        put(g, 2, t);
        return true;
    };
    if (code == 7 && floor == 1) return town(sj("街へ戻る"));
    if (p0 != 0 || p1 != 0 || p2 != 0) return false;
    switch (code) {
        case 9:
        case 18:
            return town(sj("街へ戻る"));
        case 12:
            return town(condition_text(g, code, p3) + sj(" 無いと 街へ戻る"));
        case 16:
            return town(condition_text(g, code, p3) + sj(" 有ると 街へ戻る"));
        case 32:
            return town(condition_text(g, code, p3) + sj("GOLD    街へ戻る"));
        case 35:
            return town(sj("二人以上で街へ戻る"));
        case 37:
        case 38:
            return town(condition_text(g, code, p3) + sj("レベ ル    街へ戻る"));
        default:
            return false;
    }
}

void describe_cell(Game& g, const MapEdit& m) {
    const int x = m.cursor_x, y = m.cursor_y;
    const auto plane = [&](int p) { return g.FLOOR_MAP(x, y, p); };
    const int code = cell_code(plane(0));
    const long long p0 = cell_param(plane(0)), p1 = cell_param(plane(1)), p2 = cell_param(plane(2)),
                    p3 = cell_param(plane(3));
    const auto n = [](long long v) { return num(static_cast<double>(v)); };
    const auto tens = [](long long v) { return num(arith::int_floor(static_cast<double>(v) / 10)); };
    if (town_text(g, m.floor, code, p0, p1, p2, p3)) return;
    switch (code) {
        case 2:
            put(g, 2, n(p0) + sj("階  - ") + n(p1) + sj("階"));
            return;
        case 3:
            put(g, 10, sj("落とし穴"));
            return;
        case 26:
            put(g, 10, sj("落盤"));
            return;
        case 27:
            put(g, 10, sj("毒の池"));
            return;
        case 28:
            put(g, 10, sj("毒の霧"));
            return;
        case 5:
            put(g, 2, sj(p0 == 0 ? "その階すべて" : "その地点のみ"));
            return;
        case 7:
        case 8:
            put(g, 8, sj("北へ") + n(p2));
            put(g, 18, sj("東へ") + n(p1));
            return;
        case 9:
        case 18:
            put(g, 2, n(p0) + sj("階"));
            put(g, 14, sj("北へ") + n(p2));
            put(g, 22, sj("東へ") + n(p1));
            return;
        case 10:
        case 15:
        case 20:
        case 23:
            put(g, 2, monster_name(g, p0) + "  " + n(p1) + n(p2) + n(p3) + (code == 23 ? sj(" 一度") : ""));
            return;
        case 29:
        case 30:
            put(g, 2, monster_name(g, p0) + "  " + n(p1) + n(p3) + sj(code == 29 ? " 無" : " 有"));
            return;
        case 11:
            put(g, 2, item_name(g, p0));
            return;
        case 24:
        case 33:
        case 34: {
            const double price = 10000.0 * static_cast<double>(p1) + 100.0 * static_cast<double>(p2) +
                                 static_cast<double>(p3);
            const char* kind = code == 24 ? "  非表示" : code == 33 ? "  確定名" : "  不確定名";
            put(g, 2, item_name(g, p0) + "  " + num(price) + sj(kind));
            return;
        }
        case 12:
            put(g, 2, condition_text(g, code, p3) + sj(" 無 ") + destination(p0, p1, p2));
            return;
        case 16:
            put(g, 2, condition_text(g, code, p3) + sj(" 有 ") + destination(p0, p1, p2));
            return;
        case 35:
            put(g, 2, sj("二人以上で ") + n(p0) + sj("階北へ") + n(p2) + sj(" 東へ") + n(p1));
            return;
        case 37:
        case 38:
            put(g, 2, condition_text(g, code, p3) + sj("レベ ル ") + destination(p0, p1, p2));
            return;
        case 32:
            put(g, 2, condition_text(g, code, p3) + sj("GOLD   ") + destination(p0, p1, p2));
            return;
        case 13:
            put(g, 2, first16(item_name(g, p1)) + "  " + first16(item_name(g, p2)));
            return;
        case 14:
            put(g, 10, fountain_text(g, p0));
            return;
        case 19:
            put(g, 2, message_text(g, p0));
            put(g, 32, facing_text(g, p1));
            return;
        case 22:
        case 31:
            put(g, 2, n(p0) + "  (" + plat::hex_form(p0) + (code == 22 ? "G.BMP)" : "C.DAT)"));
            put(g, 32, facing_text(g, p1));
            return;
        case 25:
            // MOD keeps the dividend's sign, INT rounds down, as everywhere in the game.
            put(g, 2, n(p0 % 10) + n(p1 % 10) + tens(p1) + tens(p0) + n(p3) + n(p2));
            return;
        case 36:
            put(g, 2, alarm_text(p0));
            return;
        default:
            return;
    }
}

}  // namespace

namespace mapedit {

Input wait_input(Game& g, MapEdit& m) {
    const Choice c = wait_choice(g);
    m.key = c.click ? "" : c.key;
    return {c.click, c.key, c.x, c.y};
}

}  // namespace mapedit

void WAIT_INPUT_EDITOR(Game& g, EditorFiles& ef) {
    MapEdit& m = ef.MAP_EDIT;
    const mapedit::Input in = mapedit::wait_input(g, m);
    if (in.click) {
        // Only a click on the map moves the cursor; any other is left for the caller.
        if (!(in.x > 18 && in.x < 339 && in.y > 36 && in.y < 396)) return;
        DRAW_CURSOR_CELL(g, ef);
        mapedit::set_cursor(m, (in.x - 19) / 16, 19 - (in.y - 36) / 18);
    } else {
        const std::string& k = in.key;
        int dx = 0, dy = 0;
        if (k == "8" || k == std::string(1, kUp)) dy = 1;
        else if (k == "6" || k == std::string(1, kRight)) dx = 1;
        else if (k == "4" || k == std::string(1, kLeft)) dx = -1;
        else if (k == "2" || k == std::string(1, kDown)) dy = -1;
        else return;
        DRAW_CURSOR_CELL(g, ef);
        mapedit::set_cursor(m, wrap20(m.cursor_x + dx), wrap20(m.cursor_y + dy));
    }
    DESCRIBE_CURSOR_CELL(g, ef);
}

void DESCRIBE_CURSOR_CELL(Game& g, EditorFiles& ef) {
    MapEdit& m = ef.MAP_EDIT;
    g.scr.color(7);
    g.scr.locate(0, 9);
    g.scr.print_using("##@##", {static_cast<double>(m.cursor_y), std::string(" "), static_cast<double>(m.cursor_x)});
    g.scr.color(6);
    if (m.mode == 0) {
        blanks(g, 1, 0, 45);
        describe_cell(g, m);
        g.scr.color(6);
    }
    DRAW_CURSOR_BOX(g, ef);
}
