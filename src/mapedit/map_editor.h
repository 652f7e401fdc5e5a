#pragma once
// The map editor: the floor menu, the edit screens of walls and rooms, the preview, leaving a floor,
// and the drawing and waiting subroutines the floor-feature screens share. Its working cells are
// ef.MAP_EDIT (editor/editor_files.h).
#include "data/game.h"
#include "editor/editor.h"
#include "editor/editor_files.h"

// Runs one of the map editor's sections (the editor's EditorCalls::sections); sections it does not
// own go to the floor-feature screens.
EditorSection run_map_editor_section(Game& g, EditorFiles& ef, EditorSection s);

// ---- sections ----

// The floor choice: loads the chosen floor (continues at MAP_EDIT_START), "G" replaces every floor
// by a random maze, "0" goes back to the top menu. The cursor starts at (0,0).
EditorSection MAP_EDITOR_MENU(Game& g, EditorFiles& ef);
// Clears the screen, draws the whole floor and runs into MAP_EDIT_SCREEN.
EditorSection MAP_EDIT_START(Game& g, EditorFiles& ef);
// Clears the panels around the map (the map stays) and runs into EDIT_KIND_MENU.
EditorSection MAP_EDIT_SCREEN(Game& g, EditorFiles& ef);
// "どれにしますか ?": walls, floor features or rooms.
EditorSection EDIT_KIND_MENU(Game& g, EditorFiles& ef);
// The room screen: marks cells as room or corridor.
EditorSection ROOM_EDIT_SCREEN(Game& g, EditorFiles& ef);
// The wall screen: builds its palette, then runs into WALL_EDIT_PANEL.
EditorSection WALL_EDIT_SCREEN(Game& g, EditorFiles& ef);
// The wall screen's wait loop (edge keys, preview, views, O and Q).
EditorSection WALL_EDIT_PANEL(Game& g, EditorFiles& ef);
// The floor-feature screen's entry: sets MAP_EDIT.mode 0, blanks the right-hand panel, draws every
// cell's feature letter, the rulers, the palette frame and its first row, then continues at
// FEATURE_PALETTE_LOOP.
EditorSection CLEAR_TEXT_PANEL(Game& g, EditorFiles& ef);

// ---- subroutines ----

// Leaves the floor: floor 1 without an up staircase is refused (continues at CLEAR_TEXT_PANEL),
// then the restriction screen: save, leave unsaved (both return; the caller continues at
// AFTER_FLOOR_MENU) or back (continues at MAP_EDIT_SCREEN).
void SAVE_FLOOR_CHECKED(Game& g, EditorFiles& ef);

// The map editor's wait for a key (in MAP_EDIT.key) or a click (WORK.mouse_button 1); cursor keys
// and clicks on the map move the cursor and end with DESCRIBE_CURSOR_CELL.
void WAIT_INPUT_EDITOR(Game& g, EditorFiles& ef);
// The cursor's coordinates at row 0 and, on the feature palette (MAP_EDIT.mode 0), the cell's
// feature on row 1; ends with DRAW_CURSOR_BOX. Leaves text colour 6.
void DESCRIBE_CURSOR_CELL(Game& g, EditorFiles& ef);

// The rulers, every edge of the floor and "地下 n 階", over whatever the screen shows. Leaves text
// colour 7.
void DRAW_FULL_MAP(Game& g, EditorFiles& ef);
// One edge: MAP_EDIT.cell_x, cell_y (0-20) on MAP_EDIT.edge_plane (1 west, 2 south).
void DRAW_EDGE(Game& g, EditorFiles& ef);
// The map's cell marks blanked, then every cell's feature letter; leaves text colour 6.
void DRAW_FLOOR_FEATURES(Game& g, EditorFiles& ef);
// The map's cell marks blanked, then "+" on every room cell.
void DRAW_ROOM_MARKS(Game& g, EditorFiles& ef);
// The map's cell marks blanked and the cursor box drawn (also while the preview shows).
void CLEAR_MAP_PANEL(Game& g, EditorFiles& ef);

// The feature letter of cell (x, y) at its text position, in text colour 6 ("!" in 3 for a code no
// letter stands for); leaves text colour 6.
void DRAW_CELL(Game& g, int x, int y);
// Clears the panels around the map, the cell marks and the cursor box; the rulers, the floor title
// and the edges stay.
void REDRAW_EDITOR_SCREEN(Game& g, EditorFiles& ef);
// The cursor box in drawing colour 11, unless the preview shows.
void DRAW_CURSOR_BOX(Game& g, EditorFiles& ef);
// Takes the cursor box off and restores the cell by MAP_EDIT.kind: 1 nothing, 2 its feature letter,
// otherwise "+" on a room cell (room code 1) in the text colour in force.
void DRAW_CURSOR_CELL(Game& g, EditorFiles& ef);
