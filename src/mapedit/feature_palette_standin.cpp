// STAND-IN for the floor-feature palette until it is built: its bottom boxes and a wait taking O, Q,
// "+" and "*"; nothing is placed.
#include "mapedit/features.h"
#include "mapedit/map_editor.h"
#include "platform/sjis.h"
#include "ui/text.h"

using plat::sj;

// Draws the two buttons, each outlined in colour 15 and filled in colour 1 one pixel inside, then
// the prompt and the cursor mark. It then loops on input until O or Q ends it.
EditorSection FEATURE_PALETTE_LOOP(Game& g, EditorFiles& ef) {
    plat::Screen& s = g.scr;
    s.box(4, 414, 124, 431, 15);
    s.fill_box(5, 415, 123, 430, 1);
    s.box(188, 414, 308, 431, 15);
    s.fill_box(189, 415, 307, 430, 1);
    g.scr.locate(23, 1);
    g.scr.print(sj("修正終了(SAVE) (Q Key) 他の項目の変更 (O Key)"));
    DRAW_CURSOR_BOX(g, ef);
    for (;;) {
        WAIT_INPUT_EDITOR(g, ef);
        const Work& w = g.WORK;
        const std::string& k = ef.MAP_EDIT.key;
        const bool click = w.mouse_button == 1;
        const int x = static_cast<int>(w.mouse_x), y = static_cast<int>(w.mouse_y);
        // A click is judged by position and a key by its text. The menu box's x is checked on both
        // sides, but its y only from 414 down.
        if (click ? (x >= 188 && x <= 308 && y >= 414) : (k == "O" || k == "o"))
            return EditorSection::MAP_EDIT_SCREEN;
        if (click ? (x <= 124 && y >= 414) : (k == "Q" || k == "q")) {
            SAVE_FLOOR_CHECKED(g, ef);
            return EditorSection::AFTER_FLOOR_MENU;
        }
        // Other clicks are ignored. A key other than "+" or "*" simply waits again.
        if (click) continue;
        if (k == "+") DRAW_ROOM_MARKS(g, ef);
        if (k == "*") DRAW_FLOOR_FEATURES(g, ef);
    }
}

EditorSection run_feature_section(Game& g, EditorFiles& ef, EditorSection s) {
    // Only the palette's entry section is handled here, and the rest go to the top menu.
    if (s == EditorSection::FEATURE_PALETTE_LOOP) return FEATURE_PALETTE_LOOP(g, ef);
    return EditorSection::EDITOR_TOP_MENU;
}
