#pragma once
// What the map editor's own files share, beside its public header.
#include <string>

#include "data/game.h"
#include "editor/editor_files.h"
#include "ui/choice.h"

namespace mapedit {

// The rulers: 0-19 under the map on row 22 and beside it in columns 0-1, in the text colour in force.
void draw_rulers(Game& g);
// A cell's room mark shows: its room value, rounded, MOD 10 is not 0.
bool room_mark(float room_value);
// "+" or a blank at cell (x, y)'s text position, in the text colour in force.
void print_room_mark(Game& g, int x, int y);
// A plane value with a new code and its parameter digits kept; a value too large to keep its code
// in single precision takes the bare code, so the edit always shows.
float with_new_code(float v, int code);

// Sets the cursor on cell (x, y) with its box position.
void set_cursor(MapEdit& m, int x, int y);

// The wait of the map editor's menus: a key (MAP_EDIT.key) or a click (WORK.mouse_button 1 and
// its position in WORK.mouse_x, mouse_y).
struct Input {
    bool click = false;
    std::string key;
    int x = 0, y = 0;
};
Input wait_input(Game& g, MapEdit& m);

// The editor's yes/no question along the bottom rows: "ＹＥＳ" and "ＮＯ" boxes at y 403, answered by
// "Y", "y", "+" or "N", "n", "-" or a click in a box or below it.
YesNo bottom_question();

// Replaces floors 1 to the floor count by random mazes, writing each floor's file.
void CREATE_ALL_FLOORS(Game& g, EditorFiles& ef);
// The random maze of floor EDIT_WORK.edit_arg into the current floor.
void MAPM(Game& g, EditorFiles& ef);

}  // namespace mapedit
