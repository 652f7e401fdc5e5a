// The wall screen: the edges of the floor by key or palette row, and its three-dimensional preview
// from the cursor cell.
#include <string>
#include <utility>
#include <vector>

#include "data/floors.h"
#include "mapedit/map_editor.h"
#include "mapedit/map_editor_detail.h"
#include "platform/sjis.h"
#include "ui/box.h"
#include "ui/text.h"
#include "view/view.h"

using plat::sj;

namespace {

// One palette row: its label, the upper-case letter that picks it, the FLOOR_MAP plane it writes
// (the left-edge rows use 1, the lower-edge rows 2) and the code stored there.
struct EdgeKind {
    const char* text;
    char key;
    int plane;
    int code;
};
// The palette's rows, top to bottom; row r is text row r.
constexpr EdgeKind kEdgeKinds[22] = {
    {"何も無い（左を修正）   (Z Key)", 'Z', 1, 0},  {"何も無い（下を修正）   (X Key)", 'X', 2, 0},
    {"壁（左を修正）         (C Key)", 'C', 1, 1},  {"壁（下を修正）         (V Key)", 'V', 2, 1},
    {"ドア（左を修正）       (R Key)", 'R', 1, 2},  {"ドア（下を修正）       (D Key)", 'D', 2, 2},
    {"隠しドア（左を修正）   (B Key)", 'B', 1, 3},  {"隠しドア（下を修正）   (N Key)", 'N', 2, 3},
    {"一方通行のドア（東へ） (E Key)", 'E', 1, 4},  {"一方通行のドア（西へ） (W Key)", 'W', 1, 5},
    {"一方通行のドア（北へ） (A Key)", 'A', 2, 6},  {"一方通行のドア（南へ） (S key)", 'S', 2, 7},
    {"一方通行透明壁(東へ)   (Y Key)", 'Y', 1, 8},  {"一方通行透明壁(西へ)   (T Key)", 'T', 1, 9},
    {"一方通行透明壁(北へ)   (F Key)", 'F', 2, 10}, {"一方通行透明壁(南へ)   (G Key)", 'G', 2, 11},
    {"一方通行隠しドア(東へ) (I Key)", 'I', 1, 12}, {"一方通行隠しドア(西へ) (U Key)", 'U', 1, 13},
    {"一方通行隠しドア(北へ) (H Key)", 'H', 2, 14}, {"一方通行隠しドア(南へ) (J Key)", 'J', 2, 15},
    {"通行自由の透明壁(左)   (K Key)", 'K', 1, 16}, {"通行自由の透明壁(下)   (L Key)", 'L', 2, 16},
};

// The palette row a letter names, -1 for none.
int edge_row_of_key(const std::string& k) {
    // Keys longer than one character, such as the arrow codes, never name a row.
    if (k.size() != 1) return -1;
    // Lower case is folded to upper, so "d" and "D" both give row 5, the door on the lower edge.
    const char c = k[0] >= 'a' && k[0] <= 'z' ? static_cast<char>(k[0] - 'a' + 'A') : k[0];
    // The 22 letters in the table are all different, so at most one row matches.
    for (int r = 0; r < 22; ++r)
        if (kEdgeKinds[r].key == c) return r;
    return -1;
}

// Matches a one-character key in either case; upper must be an upper-case letter.
bool is(const std::string& k, char upper) { return k.size() == 1 && (k[0] == upper || k[0] == upper - 'A' + 'a'); }

// Every rectangle drawn here is matched by a hit test in WALL_EDIT_PANEL or WAIT_INPUT_PREVIEW, so
// a moved box must be moved there as well.
void draw_wall_panel(Game& g) {
    plat::Screen& s = g.scr;
    s.color(6);
    for (int r = 0; r <= 23; ++r) blanks(g, r, 47, 32);
    s.fill_box(34, 23, 40, 29, 11);
    print_at(g, 1, 6, sj("- 変更箇所(カーソルキー・マウスで移動)"));
    s.box(392, 0, 582, 395, 15);
    s.fill_box(393, 1, 581, 394, 1);
    // Lines at y = 18r + 17 put text row r in the band 18r to 18r + 17, the band edge_row_of_click
    // maps back to row r.
    for (int r = 0; r <= 20; ++r) s.box(392, 18 * r + 17, 582, 18 * r + 18, 15);
    for (int r = 0; r < 22; ++r) print_at(g, r, 50, sj(kEdgeKinds[r].text));
    print_at(g, 22, 50, sj("床表示(* Key)  部屋表示(+ Key)"));
    // The preview button; on the preview screen the same place becomes the command-list box.
    draw_button(g, {392, 414, 582, 431});
    s.draw_text(400, 414, sj("３Ｄ表示の確認         (P Key)"), 13);
    draw_button(g, {4, 414, 124, 431});
    draw_button(g, {204, 414, 324, 431});
    print_at(g, 23, 1, sj("修正終了(SAVE) (Q Key)   他の項目の変更 (O Key)"));
}

// The way to the edit-kind menu by the other-items box, with the preview or without it.
[[noreturn]] void leave_by_other_items_box(Game& g, MapEdit& m) {
    // Clears the preview flag first, so the editor is never re-entered in preview mode; the throw
    // abandons the caller's loop, so nothing after a call runs.
    m.preview_shown = 0;
    g.scr.fill_box(351, 0, 639, 431, 0);
    g.scr.fill_box(0, 414, 324, 431, 0);
    blanks(g, 1, 0, 75);
    for (int r = 0; r <= 22; ++r) blanks(g, r, 47, 33);
    blanks(g, 23, 12, 24);
    throw EditorContinueAt{EditorSection::MAP_EDIT_SCREEN};
}

// The leave-floor flow from the wall screen, the preview closed.
[[noreturn]] void leave_floor(Game& g, EditorFiles& ef) {
    // The floor is saved through SAVE_FLOOR_CHECKED before the jump, and the throw means the
    // caller never resumes.
    ef.MAP_EDIT.preview_shown = 0;
    SAVE_FLOOR_CHECKED(g, ef);
    throw EditorContinueAt{EditorSection::AFTER_FLOOR_MENU};
}

// ---- the preview ----

// The triangle on the cursor cell pointing the way the preview looks.
void draw_marker(Game& g, const MapEdit& m) {
    // The marker fits the 7 by 7 cell at cursor_px, cursor_py: facing 1 points right, 2 down, 3
    // left, and any other value up.
    const int px = m.cursor_px, py = m.cursor_py;
    std::vector<std::pair<int, int>> pts;
    switch (static_cast<int>(g.EDIT_WORK.preview_facing)) {
        case 1:
            pts = {{px + 6, py + 3}, {px, py + 6}, {px, py}};
            break;
        case 2:
            pts = {{px, py}, {px + 6, py}, {px + 3, py + 6}};
            break;
        case 3:
            pts = {{px, py + 3}, {px + 6, py}, {px + 6, py + 6}};
            break;
        default:
            pts = {{px + 3, py}, {px + 6, py + 6}, {px, py + 6}};
    }
    // The cell is blanked first, so a triangle left from an earlier facing cannot show around the
    // new one.
    g.scr.fill_box(px, py, px + 6, py + 6, 0);
    g.scr.polygon(pts, 11, true);
}

void REDRAW_PREVIEW(Game& g, EditorFiles& ef) {
    const MapEdit& m = ef.MAP_EDIT;
    EditWork& e = g.EDIT_WORK;
    g.scr.color(6);
    // Masking with 3 keeps the name index within 0 to 3 whatever facing holds.
    print_at(g, 2, 54, g.DIR_NAMES(static_cast<int>(e.preview_facing) & 3) + sj(" を向いています"));
    // The preview position is set to the cursor cell before XMAP2 and DESCRIBE_CURSOR_CELL are
    // called.
    e.preview_x = static_cast<float>(m.cursor_x);
    e.preview_y = static_cast<float>(m.cursor_y);
    XMAP2(g);
    DESCRIBE_CURSOR_CELL(g, ef);
}

// The darkness switch, labelled with what the next toggle does.
void DRAW_DARKNESS_BOX(Game& g) {
    draw_button(g, {392, 70, 582, 90});
    // The label names the effect of the next toggle: with map_mode 99 it offers to stop showing
    // the darkness.
    print_at(g, 4, 51, sj(g.WORK.map_mode == 99 ? "暗闇を表示しない      (M Key)" : "暗闇を表示する        (M Key)"));
}

void toggle_darkness(Game& g) {
    // Swaps 0 and 99; any other value v becomes 99 - v.
    g.WORK.map_mode = 99 - g.WORK.map_mode;
    DRAW_DARKNESS_BOX(g);
}

// Callers set preview_shown to 1 first; the view always opens facing 0, with the upward marker.
void PREVIEW_3D(Game& g, EditorFiles& ef) {
    MapEdit& m = ef.MAP_EDIT;
    plat::Screen& s = g.scr;
    s.color(6);
    g.EDIT_WORK.preview_facing = 0;
    s.fill_box(34, 23, 40, 29, 0);
    s.polygon({{37, 23}, {40, 29}, {34, 29}}, 11, true);
    print_at(g, 1, 6, sj("- ３Ｄ表示の視点および表示方向         "));
    draw_marker(g, m);
    s.fill_box(392, 0, 639, 413, 0);
    for (int r = 0; r <= 22; ++r) blanks(g, r, 47, 33);
    // The preview button's place is turned into the command-list box; a click there returns to
    // WALL_EDIT_PANEL.
    s.fill_box(393, 415, 581, 430, 1);
    s.draw_text(400, 414, sj("コマンド一覧の表示"), 13);
    // Four buttons 18 pixels apart from y = 324, in the order of the printed lines: forward,
    // right, left, back; WAIT_INPUT_PREVIEW maps them to "8642".
    for (int i = 0; i < 4; ++i) draw_button(g, {368, 324 + 18 * i, 464, 341 + 18 * i});
    print_at(g, 18, 48, sj("前に進む    ↑ Key  or  ８ Key"));
    print_at(g, 19, 48, sj("右を向く    → Key  or  ６ Key"));
    print_at(g, 20, 48, sj("左を向く    ← Key  or  ４ Key"));
    print_at(g, 21, 48, sj("後を向く    ↓ Key  or  ２ Key"));
    REDRAW_PREVIEW(g, ef);
    DRAW_DARKNESS_BOX(g);
}

// The preview's wait: turns and steps are carried out here; any other key goes back to the wall
// screen in MAP_EDIT.key, and the command-list, other-items and save boxes leave it.
void WAIT_INPUT_PREVIEW(Game& g, EditorFiles& ef) {
    MapEdit& m = ef.MAP_EDIT;
    float& facing = g.EDIT_WORK.preview_facing;
    for (;;) {
        const mapedit::Input in = mapedit::wait_input(g, m);
        if (in.click) {
            const int x = in.x, y = in.y;
            // The command-list box closes the preview and throws, so WALL_EDIT_PANEL is entered
            // again and redraws the palette.
            if (x >= 392 && x <= 582 && y >= 414) {
                m.preview_shown = 0;
                g.scr.fill_box(351, 98, 639, 431, 0);
                throw EditorContinueAt{EditorSection::WALL_EDIT_PANEL};
            }
            if (x >= 204 && x <= 324 && y >= 414) leave_by_other_items_box(g, m);
            // Returns after the toggle; the panel loop finds no action for this click and waits
            // again.
            if (x >= 392 && x <= 582 && y >= 70 && y <= 90) {
                toggle_darkness(g);
                return;
            }
            if (x <= 124 && y >= 414) leave_floor(g, ef);
            // Clicks outside the four command buttons are ignored and the wait starts over.
            if (!(x >= 368 && x <= 464 && y >= 324 && y <= 395)) continue;
            // y runs from 324 to 395, so (y - 324) / 18 is 0 to 3; y = 350 gives 1, which is "6",
            // a right turn.
            m.key = std::string(1, "8642"[(y - 324) / 18]);
        }
        const std::string& k = m.key;
        const auto turn = [&](int by) {
            // Adding 3 is a left turn, 3 being -1 modulo 4: facing 0 turned left becomes 3.
            facing = static_cast<float>((static_cast<int>(facing) + by) % 4);
            draw_marker(g, m);
            REDRAW_PREVIEW(g, ef);
        };
        // Each digit is paired with the arrow key the command list names beside it.
        if (k == "6" || k == "\x1c") return turn(1);
        if (k == "4" || k == "\x1d") return turn(3);
        if (k == "2" || k == "\x1f") return turn(2);
        // Any other key returns with MAP_EDIT.key untouched, so the panel loop can act on it;
        // palette letters still set edges while the preview is open.
        if (k != "8" && k != "\x1e") return;
        // A step forward, through whatever edge lies ahead.
        g.scr.fill_box(m.cursor_px, m.cursor_py, m.cursor_px + 6, m.cursor_py + 6, 0);
        const CellPos to = neighbour(m.cursor_x, m.cursor_y, static_cast<int>(facing) & 3);
        // The cursor moves first, so the marker and the view are both drawn at the new cell.
        mapedit::set_cursor(m, to.x, to.y);
        draw_marker(g, m);
        REDRAW_PREVIEW(g, ef);
        return;
    }
}

// Writes the chosen edge into the cursor cell and draws it, with its copy on the far border.
void SET_EDGE(Game& g, EditorFiles& ef) {
    MapEdit& m = ef.MAP_EDIT;
    float& v = g.FLOOR_MAP(m.cursor_x, m.cursor_y, m.edge_plane);
    v = mapedit::with_new_code(v, m.edge_code);
    // DRAW_EDGE draws the cell named by cell_x and cell_y, so these are set before each call.
    m.cell_x = m.cursor_x;
    m.cell_y = m.cursor_y;
    DRAW_EDGE(g, ef);
    // The map value is written once, but a left edge at column 0 is drawn a second time at column
    // 20; with cursor_x 0, DRAW_EDGE runs for cell 0 and then cell 20.
    if (m.edge_plane == field::planes::west_edge && m.cursor_x == 0) {
        m.cell_x = 20;
        DRAW_EDGE(g, ef);
    }
    if (m.edge_plane == field::planes::south_edge && m.cursor_y == 0) {
        m.cell_y = 20;
        DRAW_EDGE(g, ef);
    }
    // With the preview open, it is redrawn so the new edge shows in the view.
    if (m.preview_shown == 1) REDRAW_PREVIEW(g, ef);
}

// The palette row of a click in the palette's columns.
int edge_row_of_click(int y) {
    // Callers pass only y up to 395; y = 100 gives row 5, and 390 is held at row 21.
    if (y < 18) return 0;
    if (y >= 378) return 21;
    return y / 18;
}

}  // namespace

EditorSection WALL_EDIT_SCREEN(Game& g, EditorFiles& ef) {
    // Mode 1 marks wall editing in MAP_EDIT; the preview always starts closed.
    ef.MAP_EDIT.mode = 1;
    ef.MAP_EDIT.preview_shown = 0;
    g.scr.color(6);
    return EditorSection::WALL_EDIT_PANEL;
}

EditorSection WALL_EDIT_PANEL(Game& g, EditorFiles& ef) {
    MapEdit& m = ef.MAP_EDIT;
    draw_wall_panel(g);
    for (;;) {
        // The loop: the cursor box drawn again after every edge set.
        g.scr.color(6);
        // The cursor box is drawn only without the preview; with it open, the facing marker fills
        // that cell.
        if (m.preview_shown == 0) {
            g.scr.fill_box(m.cursor_px, m.cursor_py, m.cursor_px + 6, m.cursor_py + 6, 0);
            DRAW_CURSOR_BOX(g, ef);
        }
        int row = -1;
        while (row < 0) {
            // WAIT_INPUT_PREVIEW carries out turns and steps itself and may throw to another
            // section.
            if (m.preview_shown == 0) WAIT_INPUT_EDITOR(g, ef);
            else WAIT_INPUT_PREVIEW(g, ef);
            const Work& w = g.WORK;
            if (w.mouse_button == 1) {
                const int x = static_cast<int>(w.mouse_x), y = static_cast<int>(w.mouse_y);
                // Opens the preview; with the preview open this box is caught in
                // WAIT_INPUT_PREVIEW, which throws before this point is reached.
                if (x > 391 && x < 583 && y > 413) {
                    m.preview_shown = 1;
                    PREVIEW_3D(g, ef);
                } else if (x > 203 && x < 325 && y > 413) {
                    leave_by_other_items_box(g, m);
                } else if (x < 125 && y > 413) {
                    leave_floor(g, ef);
                } else if (!(x < 392 || x > 582 || y > 395 || m.preview_shown == 1)) {
                    row = edge_row_of_click(y);
                }
                // Without a row the loop waits again.
                continue;
            }
            const std::string& k = m.key;
            row = edge_row_of_key(k);
            if (row >= 0) break;
            // M toggles the darkness only while the preview is open.
            if (is(k, 'M') && m.preview_shown == 1) toggle_darkness(g);
            // O leaves by returning a section rather than by throwing, after wiping the palette
            // and the bottom text.
            if (is(k, 'O')) {
                m.preview_shown = 0;
                g.scr.fill_box(351, 98, 639, 431, 0);
                for (int r = 0; r <= 23; ++r) blanks(g, r, 47, 32);
                blanks(g, 23, 12, 24);
                return EditorSection::MAP_EDIT_SCREEN;
            }
            if (is(k, 'P')) {
                // Closing the preview returns this same section, so the palette is drawn afresh;
                // opening it draws the preview and keeps waiting.
                m.preview_shown = 1 - m.preview_shown;
                if (m.preview_shown == 0) {
                    g.scr.fill_box(351, 98, 639, 431, 0);
                    return EditorSection::WALL_EDIT_PANEL;
                }
                PREVIEW_3D(g, ef);
            }
            if (is(k, 'Q')) leave_floor(g, ef);
            // These keys redraw parts of the map panel and leave the wait running.
            if (k == "=") CLEAR_MAP_PANEL(g, ef);
            if (k == "+") DRAW_ROOM_MARKS(g, ef);
            if (k == "*") DRAW_FLOOR_FEATURES(g, ef);
        }
        // row is 0 to 21 here, from a letter key or a palette click.
        m.edge_plane = kEdgeKinds[row].plane;
        m.edge_code = kEdgeKinds[row].code;
        SET_EDGE(g, ef);
    }
}
