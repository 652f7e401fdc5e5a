// STAND-IN for the map editor's screens until they are built: the floor choice, the floor drawn as
// boxes and a way out through the floor save.
#include <string>

#include "data/floors.h"
#include "data/rules.h"
#include "mapedit/features.h"
#include "mapedit/map_editor.h"
#include "platform/sjis.h"
#include "ui/choice.h"
#include "ui/text.h"

using plat::sj;

// Only the four sections this file gives bodies for are run here; every other section, the wall
// and room screens included, goes to run_feature_section.
EditorSection run_map_editor_section(Game& g, EditorFiles& ef, EditorSection s) {
    switch (s) {
        case EditorSection::MAP_EDITOR_MENU:
            return MAP_EDITOR_MENU(g, ef);
        case EditorSection::MAP_EDIT_START:
            return MAP_EDIT_START(g, ef);
        case EditorSection::MAP_EDIT_SCREEN:
            return MAP_EDIT_SCREEN(g, ef);
        case EditorSection::CLEAR_TEXT_PANEL:
            return CLEAR_TEXT_PANEL(g, ef);
        default:
            return run_feature_section(g, ef, s);
    }
}

// Clears the screen, asks which floor to edit and waits until a key names a floor, or "0" returns
// to the top menu.
EditorSection MAP_EDITOR_MENU(Game& g, EditorFiles& ef) {
    g.scr.cls();
    write_at(g, 5, 24, 7, sj("どの階を修正しますか ?"));
    for (;;) {
        const Choice c = wait_choice(g);
        if (c.key == "0") return EditorSection::EDITOR_TOP_MENU;
        // Only a single digit 1-9 names a floor, and a digit above the rules' floor count keeps
        // the wait going: with a floor count of 2, key "3" is ignored.
        const int floor = c.key.size() == 1 && c.key[0] >= '1' && c.key[0] <= '9' ? c.key[0] - '0' : 0;
        if (floor == 0 || floor > g.RULES(field::rules::floor_count)) continue;
        ef.MAP_EDIT.floor = floor;
        READ_FLOOR_FILE(g, ef);
        return EditorSection::MAP_EDIT_START;
    }
}

EditorSection MAP_EDIT_START(Game& g, EditorFiles& ef) {
    g.scr.cls();
    DRAW_FULL_MAP(g, ef);
    return EditorSection::MAP_EDIT_SCREEN;
}

// Each edit screen leads straight to CLEAR_TEXT_PANEL, so a loaded floor opens on the feature
// palette.
EditorSection MAP_EDIT_SCREEN(Game&, EditorFiles&) { return EditorSection::CLEAR_TEXT_PANEL; }
EditorSection EDIT_KIND_MENU(Game&, EditorFiles&) { return EditorSection::CLEAR_TEXT_PANEL; }
EditorSection ROOM_EDIT_SCREEN(Game&, EditorFiles&) { return EditorSection::CLEAR_TEXT_PANEL; }
EditorSection WALL_EDIT_SCREEN(Game&, EditorFiles&) { return EditorSection::CLEAR_TEXT_PANEL; }
EditorSection WALL_EDIT_PANEL(Game&, EditorFiles&) { return EditorSection::CLEAR_TEXT_PANEL; }

EditorSection CLEAR_TEXT_PANEL(Game& g, EditorFiles& ef) {
    ef.MAP_EDIT.mode = 0;
    // Rows 0-22 are blanked from column 47 for 33 columns, through column 79; row 23 gets one
    // column fewer, through column 78.
    for (int r = 0; r <= 22; ++r) blanks(g, r, 47, 33);
    blanks(g, 23, 47, 32);
    return EditorSection::FEATURE_PALETTE_LOOP;
}

// A click leaves MAP_EDIT.key empty, so callers that compare key strings see no command there; the
// cursor is not moved.
void WAIT_INPUT_EDITOR(Game& g, EditorFiles& ef) {
    const Choice c = wait_choice(g);
    ef.MAP_EDIT.key = c.click ? "" : c.key;
}
// The drawing subroutines below have empty bodies, so MAP_EDIT_START leaves a cleared screen.
void DESCRIBE_CURSOR_CELL(Game&, EditorFiles&) {}
void DRAW_FULL_MAP(Game&, EditorFiles&) {}
void DRAW_EDGE(Game&, EditorFiles&) {}
void DRAW_FLOOR_FEATURES(Game&, EditorFiles&) {}
void DRAW_ROOM_MARKS(Game&, EditorFiles&) {}
void CLEAR_MAP_PANEL(Game&, EditorFiles&) {}
void DRAW_CELL(Game&, int, int) {}
void REDRAW_EDITOR_SCREEN(Game&, EditorFiles&) {}
void DRAW_CURSOR_BOX(Game&, EditorFiles&) {}
void DRAW_CURSOR_CELL(Game&, EditorFiles&) {}
