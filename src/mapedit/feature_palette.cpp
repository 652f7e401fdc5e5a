// The floor-feature palette: its rows, its wait and the dispatch to placements and dialogs.
#include <array>
#include <string>

#include "data/floors.h"
#include "data/rules.h"
#include "mapedit/feature_dialogs.h"
#include "mapedit/features.h"
#include "mapedit/map_editor.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/box.h"
#include "ui/text.h"

using plat::sj;
using namespace field::features;

namespace {

// What a palette row does: place its code at once, write it and open a dialog, or open a dialog.
enum class Act { place, up, down, elevator, warp, chute, conditional, monster, trap, anti_magic, item, altar,
                 fountain, picture, message, alarm };

// One palette row. Its index in kRows is also its screen row, so a click picks a row by position,
// while a key press is matched against `key` after upper-casing.
struct PaletteRow {
    char key;
    const char* word;  // the row's text up to its key hint
    Act act;
    int code = 0;      // the code placed, or written before the message dialog
    char entry = 0;    // the monster dialog's entry
};

// The order matters: row r is drawn on text row r (row 0 by CLEAR_TEXT_PANEL, rows 1-22 by
// FEATURE_PALETTE_LOOP, row 23 in pixels at the bottom), and click_dispatch turns a pixel row
// straight into an index. Keys are searched first to last, so the first row with a key wins. The
// row whose word shows "?" is typed with 'Y', and its hint says so.
const std::array<PaletteRow, 24> kRows{{
    {'Z', "   単なる床", Act::place, plain},
    {'U', "U  登り階段", Act::up},
    {'D', "D  下り階段", Act::down},
    {'E', "E  エレベーター", Act::elevator},
    {'W', "W  ワープ", Act::warp},
    {'S', "S  シュート", Act::chute},
    {'J', "J  条件付きワープ　　　", Act::conditional},
    {'M', "M  モンスター(侵入で出現)", Act::monster, 0, 'M'},
    {'H', "H  モンスター(探索で出現)", Act::monster, 0, 'H'},
    {'B', "B  モンスター(条件で出現)", Act::monster, 0, 'B'},
    {'X', "X  モンスター(ランダム)", Act::place, random_monster},
    {'P', "P  トラップ", Act::trap},
    {'T', "T  回転床", Act::place, spinner},
    {'Y', "?  暗黒地帯", Act::place, darkness},
    {'A', "A  魔法封じ", Act::anti_magic},
    {'I', "I  アイテム", Act::item},
    {'G', "G  祭壇", Act::altar},
    {'F', "F  泉", Act::fountain},
    {'V', "V  グラフィック", Act::picture},
    {'C', "C  メッセージ", Act::message, message},
    {'L', "L  問答", Act::message, question},
    {'K', "K  警報", Act::alarm},
    {'N', "N  泥沼", Act::place, swamp},
    {'R', "R  岩　", Act::place, rock},
}};

// A row's 33 bytes: its word, blanks to byte 26, the key hint (the fountain's says "key").
std::string row_text(const PaletteRow& r) {
    // Padding to exactly 26 bytes puts every hint at the same column. The hint adds "(" + key + "
    // Key)", 7 bytes, giving 26 + 7 = 33. A word longer than 26 bytes is cut.
    std::string s = sj(r.word);
    s.resize(26, ' ');
    return s + "(" + r.key + (r.key == 'F' ? " key)" : " Key)");
}

// Pixel boxes of the Q (save) and O (menu) buttons under the map. click_dispatch tests some of
// their edges directly.
constexpr Box kSaveBox{4, 414, 124, 431};
constexpr Box kMenuBox{188, 414, 308, 431};

// True when the editor's floor is at or past the floor count derived from the rules, so no floor
// lies below it.
bool last_floor(const Game& g, const MapEdit& m) {
    return m.floor >= floors_in_dungeon(g.RULES(field::rules::floor_count));
}

// SAVE_FLOOR_CHECKED can throw EditorContinueAt instead of returning, for the first-floor
// staircase warning or the restriction screen's back choice. The after-floor menu is reached only
// when it returns.
EditorSection save_and_leave(Game& g, EditorFiles& ef) {
    SAVE_FLOOR_CHECKED(g, ef);
    return EditorSection::AFTER_FLOOR_MENU;
}

// What the palette row r does.
EditorSection act_on_row(Game& g, EditorFiles& ef, int r) {
    // r must lie in 0..23. key_dispatch passes a found index, and click_dispatch passes a row
    // already capped at 23.
    const PaletteRow& row = kRows[static_cast<std::size_t>(r)];
    MapEdit& m = ef.MAP_EDIT;
    // A reference into the feature plane at the cursor, so the place and message cases write the
    // cell directly.
    float& feature = g.FLOOR_MAP(m.cursor_x, m.cursor_y, field::planes::feature);
    switch (row.act) {
        case Act::place:
            // Only plane 0 is set here. FEATURE_PLACED then clears the cell's other parameters and
            // redraws it.
            feature = static_cast<float>(row.code);
            return EditorSection::FEATURE_PLACED;
        case Act::message:
            // The message and question rows write their code first, so the message dialog finds it
            // in the cell.
            feature = static_cast<float>(row.code);
            return MESSAGE_DIALOG(g, ef);
        case Act::up:
            return UP_STAIRS_DIALOG(g, ef);
        case Act::down:
            // On the last floor the row matches nothing.
            return last_floor(g, m) ? EditorSection::FEATURE_PALETTE_WAIT : DOWN_STAIRS_DIALOG(g, ef);
        case Act::elevator:
            return ELEVATOR_DIALOG(g, ef);
        case Act::warp:
            return WARP_DIALOG(g, ef);
        case Act::chute:
            return CHUTE_DIALOG(g, ef);
        case Act::conditional:
            return CONDITIONAL_WARP_DIALOG(g, ef);
        case Act::monster:
            return MONSTER_DIALOG(g, ef, row.entry);
        case Act::trap:
            return TRAP_DIALOG(g, ef);
        case Act::anti_magic:
            return ANTI_MAGIC_DIALOG(g, ef);
        case Act::item:
            return ITEM_DIALOG(g, ef);
        case Act::altar:
            return ALTAR_DIALOG(g, ef);
        case Act::fountain:
            return FOUNTAIN_DIALOG(g, ef);
        case Act::picture:
            return PICTURE_DIALOG(g, ef);
        case Act::alarm:
            return ALARM_DIALOG(g, ef);
    }
    // Reached only if `act` holds a value outside the enumerators, since the switch names each
    // one.
    return EditorSection::FEATURE_PALETTE_WAIT;
}

EditorSection key_dispatch(Game& g, EditorFiles& ef, const std::string& key) {
    // Any key text that is not a single character matches no row and leaves the palette waiting.
    if (key.size() != 1) return EditorSection::FEATURE_PALETTE_WAIT;
    // Lower-case letters are shifted by 32 to upper case, so 'z' and 'Z' both pick the plain floor
    // row. Any other character passes unchanged.
    const char k = key[0] >= 'a' && key[0] <= 'z' ? static_cast<char>(key[0] - 32) : key[0];
    // No row uses 'O' or 'Q', so these tests never shadow a placement. "+" and "*" redraw the map
    // panel with room marks or feature letters and keep waiting.
    if (k == 'O') return EditorSection::MAP_EDIT_SCREEN;
    if (k == 'Q') return save_and_leave(g, ef);
    if (k == '+') {
        DRAW_ROOM_MARKS(g, ef);
        return EditorSection::FEATURE_PALETTE_WAIT;
    }
    if (k == '*') {
        DRAW_FLOOR_FEATURES(g, ef);
        return EditorSection::FEATURE_PALETTE_WAIT;
    }
    for (std::size_t r = 0; r < kRows.size(); ++r)
        if (kRows[r].key == k) return act_on_row(g, ef, static_cast<int>(r));
    return EditorSection::FEATURE_PALETTE_WAIT;
}

EditorSection click_dispatch(Game& g, EditorFiles& ef, int x, int y) {
    // The menu box is tested before by_keyboard is cleared. Its x range is checked on both sides
    // but y only from the top, so any click at y >= 414 with x in 188..308 counts.
    if (kMenuBox.x1 <= x && x <= kMenuBox.x2 && y >= kMenuBox.y1) {
        g.scr.fill_box(0, 414, 582, 431, 0);
        blanks(g, 1, 0, 46);
        return EditorSection::MAP_EDIT_SCREEN;
    }
    // A click marks the input as not from the keyboard. FEATURE_PALETTE_WAIT sets the flag back to
    // 1 for keys, and dialogs such as the fee picker read it.
    ef.MAP_EDIT.by_keyboard = 0;
    // Only the save box's right and top edges are tested: any x up to 124 at y >= 414.
    if (x <= kSaveBox.x2 && y >= kSaveBox.y1) return save_and_leave(g, ef);
    // Clicks outside the palette's columns 392..582 do nothing.
    if (x < 392 || x > 582) return EditorSection::FEATURE_PALETTE_WAIT;
    int r = 0;
    while (r < 23 && y >= 18 * (r + 1)) ++r;
    return act_on_row(g, ef, r);
}

}  // namespace

EditorSection FEATURE_PALETTE_LOOP(Game& g, EditorFiles& ef) {
    // Whatever screen led here (a refused save from the wall or room screen), the palette's cursor
    // restores feature letters and shows its mark.
    ef.MAP_EDIT.kind = 2;
    // With preview_shown at 0, DRAW_CURSOR_BOX below draws the cursor mark.
    ef.MAP_EDIT.preview_shown = 0;
    // Rows 1-22 go to text rows 1-22 at column 47. Row 0 was printed by CLEAR_TEXT_PANEL. Row 23
    // is drawn in pixels at y 414, because text row 23 carries the Q/O prompt.
    for (int r = 1; r <= 22; ++r) print_at(g, r, 47, row_text(kRows[static_cast<std::size_t>(r)]));
    g.scr.draw_text(376, 414, row_text(kRows[23]), 13);
    draw_button(g, kSaveBox);
    draw_button(g, kMenuBox);
    print_at(g, 23, 1, sj("修正終了(SAVE) (Q Key) 他の項目の変更 (O Key)"));
    DRAW_CURSOR_BOX(g, ef);
    return EditorSection::FEATURE_PALETTE_WAIT;
}

EditorSection FEATURE_PALETTE_WAIT(Game& g, EditorFiles& ef) {
    // WAIT_INPUT_EDITOR fills the mouse fields of g.WORK and MAP_EDIT.key. Button 1 is treated as
    // a click, and anything else as a key.
    WAIT_INPUT_EDITOR(g, ef);
    if (g.WORK.mouse_button == 1) {
        return click_dispatch(g, ef, static_cast<int>(g.WORK.mouse_x), static_cast<int>(g.WORK.mouse_y));
    }
    ef.MAP_EDIT.by_keyboard = 1;
    return key_dispatch(g, ef, ef.MAP_EDIT.key);
}

EditorSection FEATURE_PLACED(Game& g, EditorFiles& ef) {
    MapEdit& m = ef.MAP_EDIT;
    // The code comes from plane 0, as act_on_row just wrote it. cell_x and cell_y are then set to
    // the cursor cell, so code that reads them sees this cell.
    place_simple_feature(g, m.cursor_x, m.cursor_y, cell_code(g.FLOOR_MAP(m.cursor_x, m.cursor_y, 0)));
    m.cell_x = m.cursor_x;
    m.cell_y = m.cursor_y;
    DRAW_CELL(g, m.cursor_x, m.cursor_y);
    // The cursor mark and the wait, without drawing the palette again.
    DRAW_CURSOR_BOX(g, ef);
    return EditorSection::FEATURE_PALETTE_WAIT;
}

EditorSection FEATURE_DIALOG_END(Game& g, EditorFiles& ef) {
    REDRAW_EDITOR_SCREEN(g, ef);
    // Colour 7 is restored before CLEAR_TEXT_PANEL rebuilds the palette frame and hands back to
    // FEATURE_PALETTE_LOOP.
    g.scr.color(7);
    return EditorSection::CLEAR_TEXT_PANEL;
}

// Any section not listed goes to the editor's top menu.
EditorSection run_feature_section(Game& g, EditorFiles& ef, EditorSection s) {
    switch (s) {
        case EditorSection::FEATURE_PALETTE_LOOP:
            return FEATURE_PALETTE_LOOP(g, ef);
        case EditorSection::FEATURE_PALETTE_WAIT:
            return FEATURE_PALETTE_WAIT(g, ef);
        case EditorSection::FEATURE_PLACED:
            return FEATURE_PLACED(g, ef);
        case EditorSection::FEATURE_DIALOG_END:
            return FEATURE_DIALOG_END(g, ef);
        default:
            return EditorSection::EDITOR_TOP_MENU;
    }
}
