#pragma once
// The map editor's screens and subroutines that the editor's floor files use.
#include "data/game.h"
#include "editor/editor.h"

struct EditorFiles;

// STAND-IN until the map editor is built: the coordinate rulers and every cell of the current floor
// from FLOOR_MAP (plane 0 only).
void DRAW_FULL_MAP(Game& g);

// STAND-IN: the editing screen of ef.current_floor: the screen cleared, the whole map drawn, then
// the choice of what to edit (here only Q, the floor save; anything else goes to the top menu).
EditorSection MAP_EDIT_SCREEN(Game& g, EditorFiles& ef);

// STAND-IN: blanks the right-hand text panel (column 47 onward on rows 0 to 22, and row 23), then
// the floor-feature screen's input as MAP_EDIT_SCREEN has it.
EditorSection CLEAR_TEXT_PANEL(Game& g, EditorFiles& ef);
