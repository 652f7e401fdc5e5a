// STAND-IN for the map editor until it is built: enough of its screens to reach the floor save.
#include <string>

#include "data/floors.h"
#include "data/rules.h"
#include "editor/editor_files.h"
#include "mapedit/map_editor.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/choice.h"
#include "ui/text.h"

using plat::sj;

namespace {

// The map's cells, 17 pixels square, north at the top, left of the text panel.
constexpr int kCell = 17;
constexpr int kLeft = 32;
constexpr int kTop = 20;

// STAND-IN: the floor-feature screen's input; Q leaves the floor through its save, the rest leads
// back to the top menu.
EditorSection map_edit_input(Game& g, EditorFiles& ef) {
    write_at(g, 10, 48, 7, sj("ＭＡＰエディタ（準備中）"));
    write_at(g, 12, 48, 6, sj("Q  終了"));
    const Choice c = wait_choice(g);
    if (c.key != "Q" && c.key != "q") return EditorSection::EDITOR_TOP_MENU;
    SAVE_FLOOR_CHECKED(g, ef);
    return EditorSection::AFTER_FLOOR_MENU;
}

// The floor a key names: "1"-"9", "A"-"F" in either case; 0 for any other key.
int floor_of_key(const std::string& k) {
    if (k.size() != 1) return 0;
    const char c = k[0];
    if (c >= '1' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return 0;
}

}  // namespace

void DRAW_FULL_MAP(Game& g) {
    plat::Screen& s = g.scr;
    for (int i = 0; i < 20; i += 5) {
        const std::string n = std::to_string(i);
        s.draw_text(kLeft + kCell * i, kTop + kCell * 20 + 4, n, 7);
        s.draw_text(8, kTop + kCell * (19 - i), n, 7);
    }
    for (int x = 0; x < 20; ++x) {
        for (int y = 0; y < 20; ++y) {
            const int px = kLeft + kCell * x, py = kTop + kCell * (19 - y);
            const float code = g.FLOOR_MAP(x, y, 0);
            const int feature = code >= 0 && code < 1e6f ? cell_code(code) : 0;
            if (feature != 0) s.fill_box(px + 1, py + 1, px + kCell - 1, py + kCell - 1, 1 + feature % 15);
            s.box(px, py, px + kCell, py + kCell, 8);
        }
    }
}

EditorSection MAP_EDITOR_MENU(Game& g, EditorFiles& ef) {
    g.scr.cls();
    write_at(g, 5, 24, 7, sj("どの階を修正しますか ?"));
    write_at(g, 8, 24, 6, sj("1 - 9, A - F  その階"));
    print_at(g, 10, 24, sj("0  戻る"));
    for (;;) {
        const Choice c = wait_choice(g);
        if (c.key == "0") return EditorSection::EDITOR_TOP_MENU;
        const int floor = floor_of_key(c.key);
        if (floor == 0 || floor > g.RULES(field::rules::floor_count)) continue;
        ef.current_floor = floor;
        g.scr.cls();
        READ_FLOOR_FILE(g, ef);
        return EditorSection::MAP_EDIT_SCREEN;
    }
}

EditorSection MAP_EDIT_SCREEN(Game& g, EditorFiles& ef) {
    g.scr.cls();
    DRAW_FULL_MAP(g);
    return map_edit_input(g, ef);
}

EditorSection CLEAR_TEXT_PANEL(Game& g, EditorFiles& ef) {
    for (int r = 0; r <= 22; ++r) {
        g.scr.locate(r, 47);
        g.scr.print(std::string(33, ' '));
    }
    g.scr.locate(23, 0);
    g.scr.print(std::string(79, ' '));
    return map_edit_input(g, ef);
}
