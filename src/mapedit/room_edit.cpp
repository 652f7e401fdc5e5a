// The choice of what to edit on a floor, and the room screen.
#include <string>

#include "data/floors.h"
#include "mapedit/map_editor.h"
#include "mapedit/map_editor_detail.h"
#include "platform/sjis.h"
#include "ui/box.h"
#include "ui/text.h"

using plat::sj;

namespace {

// row is the text row of the button's label and area its button and click box; the areas match
// room_click's bands at y 144-161 and 162-179.
struct ViewButton {
    int row;
    const char* text;
    Box area;
};
constexpr ViewButton kFloorView{8, "床を表示する           (* Key)", {392, 144, 582, 161}};
constexpr ViewButton kRoomView{9, "部屋表示に戻す         (+ Key)", {392, 162, 582, 179}};

// The view shown has its button erased, its text in colour 2; the other is a button.
void draw_view_button(Game& g, const ViewButton& b, bool shown) {
    if (shown) {
        g.scr.fill_box(b.area.x1, b.area.y1, b.area.x2, b.area.y2, 0);
        g.scr.color(2);
    } else {
        g.scr.color(6);
        draw_button(g, b.area);
    }
    print_at(g, b.row, 50, sj(b.text));
}

void draw_room_screen(Game& g, EditorFiles& ef) {
    MapEdit& m = ef.MAP_EDIT;
    REDRAW_EDITOR_SCREEN(g, ef);
    DRAW_CURSOR_BOX(g, ef);
    g.scr.fill_box(378, 23, 384, 29, 11);
    // Mode 2 keeps DESCRIBE_CURSOR_CELL from writing the feature description on row 1, which it
    // does only in mode 0; room_view 0 starts the screen on the room marks.
    m.mode = 2;
    g.scr.color(6);
    m.room_view = 0;
    print_at(g, 1, 49, sj("- 変更箇所"));
    print_at(g, 2, 50, sj("カーソルキーまたはマウスで移動"));
    draw_button(g, {392, 90, 582, 107});
    print_at(g, 5, 50, sj("廊下                   (C Key)"));
    draw_button(g, {392, 108, 582, 125});
    print_at(g, 6, 47, sj("+  部屋                   (R Key)"));
    struct Line {
        int col;
        const char* text;
    };
    static constexpr Line kNotice[] = {{49, "部屋に初めて入ると必ず"},       {47, "モンスターが出現します"},
                                       {49, "一度モンスターを倒すと"},       {47, "部屋は廊下に変わりますが"},
                                       {47, "他の階へ行ってからまた来ると"}, {47, "ふたたび部屋に戻っています"}};
    for (int i = 0; i < 6; ++i) print_at(g, 12 + i, kNotice[i].col, sj(kNotice[i].text));
    draw_button(g, {392, 360, 582, 377});
    print_at(g, 20, 50, sj("他の項目の変更         (O Key)"));
    draw_button(g, {392, 378, 582, 395});
    print_at(g, 21, 50, sj("この階の修正終了(SAVE) (Q Key)"));
    // Every cell 0-19 by 0-19 gets its room mark or a blank, then the cursor box is drawn a second
    // time over them.
    for (int y = 0; y <= 19; ++y)
        for (int x = 0; x <= 19; ++x) mapedit::print_room_mark(g, x, y);
    DRAW_CURSOR_BOX(g, ef);
}

// The command a click on the room panel stands for ("" for none).
std::string room_click(int x, int y) {
    // Clicks outside the panel's column give nothing; inside it, bands 18 pixels high name the
    // commands and the gaps between them (y 126-143, 180-359) give nothing. A click at y 150 gives
    // "*".
    if (!(x >= 392 && x <= 582 && y >= 90 && y <= 395)) return "";
    if (y > 359 && y < 378) return "O";
    if (y > 377) return "Q";
    if (y > 89 && y < 108) return "C";
    if (y > 107 && y < 126) return "R";
    if (y > 143 && y < 162) return "*";
    if (y > 161 && y < 180) return "+";
    return "";
}

}  // namespace

EditorSection EDIT_KIND_MENU(Game& g, EditorFiles& ef) {
    write_at(g, 4, 55, 7, sj("どれにしますか ?"));
    draw_button(g, {462, 129, 562, 176});
    draw_button(g, {462, 183, 562, 230});
    draw_button(g, {462, 237, 562, 284});
    write_at(g, 8, 56, 6, sj("1  壁の変更"));
    print_at(g, 11, 56, sj("2  床の変更"));
    print_at(g, 14, 56, sj("3  部屋の変更"));
    int kind = 0;
    while (kind == 0) {
        const mapedit::Input in = mapedit::wait_input(g, ef.MAP_EDIT);
        if (in.click) {
            if (!(in.x >= 462 && in.x <= 562 && in.y >= 129 && in.y <= 284)) continue;
            // A click in the 6-pixel gaps between the buttons (y 177-182, 231-236) leaves kind 0,
            // so the wait goes on.
            kind = in.y < 177 ? 1 : in.y > 182 && in.y < 231 ? 2 : in.y > 236 ? 3 : 0;
        } else if (in.key == "1" || in.key == "2" || in.key == "3") {
            kind = in.key[0] - '0';
        }
    }
    // DRAW_CURSOR_CELL restores the cell by kind, so kind is stored before any screen moves the
    // cursor.
    ef.MAP_EDIT.kind = kind;
    g.scr.fill_box(462, 129, 562, 284, 0);
    if (kind == 1) return EditorSection::WALL_EDIT_SCREEN;
    if (kind == 2) return EditorSection::CLEAR_TEXT_PANEL;
    return EditorSection::ROOM_EDIT_SCREEN;
}

EditorSection ROOM_EDIT_SCREEN(Game& g, EditorFiles& ef) {
    MapEdit& m = ef.MAP_EDIT;
    draw_room_screen(g, ef);
    for (;;) {
        draw_view_button(g, kFloorView, m.room_view == 1);
        draw_view_button(g, kRoomView, m.room_view == 0);
        // WAIT_INPUT_EDITOR has already moved the cursor for cursor keys and map clicks; such a
        // click gives "" from room_click and the loop simply waits again.
        WAIT_INPUT_EDITOR(g, ef);
        std::string k = m.key;
        if (g.WORK.mouse_button == 1) {
            k = room_click(static_cast<int>(g.WORK.mouse_x), static_cast<int>(g.WORK.mouse_y));
            if (k.empty()) continue;
        }
        if (k == "O" || k == "o") return EditorSection::MAP_EDIT_SCREEN;
        if (k == "Q" || k == "q") {
            SAVE_FLOOR_CHECKED(g, ef);
            return EditorSection::AFTER_FLOOR_MENU;
        }
        if (k == "+" || k == "*") {
            // "*" shows the floor features and "+" the room marks; the two view buttons are
            // redrawn at the top of the loop to match room_view.
            m.room_view = k == "*" ? 1 : 0;
            if (m.room_view == 1) DRAW_FLOOR_FEATURES(g, ef);
            else DRAW_ROOM_MARKS(g, ef);
            continue;
        }
        // with_new_code keeps the cell's parameter digits and changes only its code: R makes the
        // cursor cell a room, C a corridor.
        float& room = g.FLOOR_MAP(m.cursor_x, m.cursor_y, field::planes::room);
        if (k == "R" || k == "r") room = mapedit::with_new_code(room, field::rooms::room);
        if (k == "C" || k == "c") room = mapedit::with_new_code(room, field::rooms::corridor);
        // Every other key, the cursor keys too, shows the cursor cell's room mark again.
        g.scr.color(6);
        mapedit::print_room_mark(g, m.cursor_x, m.cursor_y);
    }
}
