// The map editor's floor menu, the random mazes of every floor and the floor's edit screen entries.
#include <string>

#include "data/floors.h"
#include "data/rules.h"
#include "generator/maze.h"
#include "mapedit/features.h"
#include "mapedit/map_editor.h"
#include "mapedit/map_editor_detail.h"
#include "platform/numfmt.h"
#include "platform/sjis.h"
#include "ui/box.h"
#include "ui/text.h"

using plat::sj;

namespace {

// Floor f's box: five in a row, 96 pixels apart, rows 64 apart.
Box floor_box(int f) {
    // c is the column 0-4 and r the row: floor 7 gives c 1, r 1 and the box (189,217)-(254,272).
    const int c = (f - 1) % 5, r = (f - 1) / 5;
    return {93 + 96 * c, 153 + 64 * r, 158 + 96 * c, 208 + 64 * r};
}

// The creation area has no lower edge (kOpenHigh), so a click anywhere below the G button's top,
// within its x range, asks for the mazes.
constexpr Box kCreateArea{93, 363, 542, kOpenHigh};
constexpr Box kBackBox{381, 89, 542, 144};

void draw_menu(Game& g, int floors) {
    plat::Screen& s = g.scr;
    s.cls();
    s.color(6);
    s.draw_text(150, 30, sj("ＭＡＰ　ＥＤＩＴＯＲ"), 13, 2, 2);
    for (int f = 1; f <= floors; ++f) {
        const Box b = floor_box(f);
        draw_button(g, b);
        // The small label left of the box is the floor in hex form; the large number inside is
        // decimal, moved 8 pixels left from floor 10 on to fit two digits.
        s.draw_text(b.x1 - 21, b.y1 + 19, " " + plat::hex_form(f), 13);
        s.draw_text(f < 10 ? b.x1 + 11 : b.x1 + 3, b.y1 + 10, " " + std::to_string(f), 13, 2, 2);
    }
    draw_button(g, {93, 363, 542, 424});
    s.draw_text(80, 387, "G", 13);
    print_at(g, 21, 27, sj("全ＭＡＰを自動作成する"));
    print_at(g, 22, 17, sj("(従来の ＭＡＰ ＤＡＴＡ はすべて削除されます)"));
    draw_button(g, kBackBox);
    print_at(g, 6, 46, sj("0    ＭＥＮＵに戻る"));
    write_at(g, 6, 17, 7, sj("地下何階を変更しますか ?"));
}

// The floor a click names: 0 for none, -1 for the maze creation, -2 for the way back.
int floor_of_click(int x, int y, int floors) {
    // The creation area and the way back are tested before the floor boxes, so they win over any
    // floor box they overlap.
    if (kCreateArea.contains(x, y)) return -1;
    if (kBackBox.contains(x, y)) return -2;
    for (int f = 1; f <= floors; ++f)
        if (floor_box(f).contains(x, y)) return f;
    return 0;
}

// A key gives -2 for "0", -1 for "G" or "g", 10-15 for A-F in either case, or a value from 1 to 9;
// anything else gives 0. Floors from 16 on have no key and are reached only by a click.
int floor_of_key(const std::string& k) {
    if (k == "0") return -2;
    if (k == "G" || k == "g") return -1;
    if (k.size() == 1 && k[0] >= 'A' && k[0] <= 'F') return k[0] - 'A' + 10;
    if (k.size() == 1 && k[0] >= 'a' && k[0] <= 'f') return k[0] - 'a' + 10;
    const double v = plat::val(k);
    return v >= 1 && v <= 9 ? static_cast<int>(v) : 0;
}

// Every hand-made floor would be lost: the mazes are made only after a yes.
bool mazes_wanted(Game& g) {
    // The G button and rows 21-23 are cleared first, so the question and its boxes have the bottom
    // of the screen to themselves.
    g.scr.fill_box(72, 363, 639, 431, 0);
    for (int r = 21; r <= 23; ++r) blanks(g, r, 0, 80);
    write_at(g, 21, 21, 7, sj("全ＭＡＰを自動作成しますか ?"));
    return ask_yes_no(g, mapedit::bottom_question());
}

}  // namespace

namespace mapedit {

YesNo bottom_question() {
    // Each answer is its box, its keys and a click area with the box's x range that runs down
    // without limit.
    return {{{240, 403, 308, 431}, "Yy+", {240, 403, 308, kOpenHigh}},
            {{332, 403, 400, 431}, "Nn-", {332, 403, 400, kOpenHigh}},
            250,
            350,
            408};
}

// Replaces floors 1 to the floor count by random mazes, writing each floor's file.
void CREATE_ALL_FLOORS(Game& g, EditorFiles& ef) {
    MapEdit& m = ef.MAP_EDIT;
    // m.floor is the loop counter itself and is left one past the last floor; MAPM gets the floor
    // number through EDIT_WORK.edit_arg.
    const int floors = floors_in_dungeon(g.RULES(field::rules::floor_count));
    for (m.floor = 1; m.floor <= floors; ++m.floor) {
        // Each floor's five message texts are emptied before its maze is made.
        for (int i = 0; i < 5; ++i) g.MSG_TEXT(i).clear();
        g.EDIT_WORK.edit_arg = static_cast<float>(m.floor);
        MAPM(g, ef);
        // A teleport into the new floor must not obey the replaced floor's restrictions.
        g.FLOOR_ENTRY_RULES(m.floor - 1, 0) = 0;
        g.FLOOR_ENTRY_RULES(m.floor - 1, 1) = 0;
        WRITE_FLOOR_FILE(g, ef);
    }
}

void MAPM(Game& g, EditorFiles& ef) {
    MapEdit& m = ef.MAP_EDIT;
    // start is copied back into MAP_EDIT after the call, so a position MAKE_MAZE leaves there
    // carries on to the next floor's maze; MAKE_MAZE's return value is dropped.
    CellPos start{m.maze_start_x, m.maze_start_y};
    (void)MAKE_MAZE(g, static_cast<int>(g.EDIT_WORK.edit_arg), floors_in_dungeon(g.RULES(field::rules::floor_count)),
                    kEditorMaze, start);
    m.maze_start_x = start.x;
    m.maze_start_y = start.y;
}

}  // namespace mapedit

EditorSection run_map_editor_section(Game& g, EditorFiles& ef, EditorSection s) {
    using S = EditorSection;
    switch (s) {
        case S::MAP_EDITOR_MENU:
            return MAP_EDITOR_MENU(g, ef);
        case S::MAP_EDIT_START:
            return MAP_EDIT_START(g, ef);
        case S::MAP_EDIT_SCREEN:
            return MAP_EDIT_SCREEN(g, ef);
        case S::EDIT_KIND_MENU:
            return EDIT_KIND_MENU(g, ef);
        case S::ROOM_EDIT_SCREEN:
            return ROOM_EDIT_SCREEN(g, ef);
        case S::WALL_EDIT_SCREEN:
            return WALL_EDIT_SCREEN(g, ef);
        case S::WALL_EDIT_PANEL:
            return WALL_EDIT_PANEL(g, ef);
        case S::CLEAR_TEXT_PANEL:
            return CLEAR_TEXT_PANEL(g, ef);
        default:
            return run_feature_section(g, ef, s);
    }
}

EditorSection MAP_EDITOR_MENU(Game& g, EditorFiles& ef) {
    MapEdit& m = ef.MAP_EDIT;
    const int floors = floors_in_dungeon(g.RULES(field::rules::floor_count));
    draw_menu(g, floors);
    // The cursor is reset to (0,0), so every floor opens with the cursor on that cell.
    mapedit::set_cursor(m, 0, 0);
    int floor = 0;
    // Waits until a number from 1 to the floor count comes in: with 12 floors, key "F" gives 15
    // and the wait goes on.
    while (floor <= 0 || floor > floors) {
        const mapedit::Input in = mapedit::wait_input(g, m);
        floor = in.click ? floor_of_click(in.x, in.y, floors) : floor_of_key(in.key);
        if (floor == -2) return EditorSection::EDITOR_TOP_MENU;
        if (floor == -1) {
            if (mazes_wanted(g)) mapedit::CREATE_ALL_FLOORS(g, ef);
            // After the mazes, or after a no, the whole menu is drawn again from the start.
            return EditorSection::MAP_EDITOR_MENU;
        }
    }
    // Loading.
    for (int r = 6; r <= 22; ++r) blanks(g, r, 20, 50);
    g.scr.fill_box(1, 89, 639, 424, 0);
    // MAP_EDIT.floor is set only after the choice is settled; the screen is cleared and the
    // loading message shown before READ_FLOOR_FILE runs.
    m.floor = floor;
    print_at(g, 9, 26, sj("ただいま地下") + plat::print_form(floor) + sj("階"));
    print_at(g, 11, 26, sj("ＭＡＰ ＤＡＴＡ読み込み中"));
    READ_FLOOR_FILE(g, ef);
    return EditorSection::MAP_EDIT_START;
}

EditorSection MAP_EDIT_START(Game& g, EditorFiles& ef) {
    g.scr.cls();
    DRAW_FULL_MAP(g, ef);
    return EditorSection::MAP_EDIT_SCREEN;
}

EditorSection MAP_EDIT_SCREEN(Game& g, EditorFiles& ef) {
    // The map's rulers, edges and title stay; the panels, two small boxes and row 0 columns 29-48
    // are cleared before the kind menu.
    REDRAW_EDITOR_SCREEN(g, ef);
    g.scr.fill_box(248, 0, 312, 17, 0);
    g.scr.fill_box(34, 23, 40, 29, 0);
    blanks(g, 0, 29, 20);
    return EditorSection::EDIT_KIND_MENU;
}
