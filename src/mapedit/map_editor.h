#pragma once
// The map editor's screens and subroutines.
#include "data/game.h"
#include "editor/editor_files.h"

struct EditorFiles;

// STAND-IN until the map editor is built: the coordinate rulers and every cell of the current floor
// from FLOOR_MAP (plane 0 only).
void DRAW_FULL_MAP(Game& g);

// STAND-IN: the choice of a floor to edit: a floor key (up to RULES.floor_count) reads that floor
// and continues at MAP_EDIT_SCREEN, "0" goes back to the top menu.
EditorSection MAP_EDITOR_MENU(Game& g, EditorFiles& ef);

// STAND-IN: the editing screen of ef.current_floor: the screen cleared, the whole map drawn, then
// the choice of what to edit (here only Q, the floor save, then AFTER_FLOOR_MENU; anything else
// goes to the top menu).
EditorSection MAP_EDIT_SCREEN(Game& g, EditorFiles& ef);

// STAND-IN: blanks the right-hand text panel (column 47 onward on rows 0 to 22, and row 23), then
// the floor-feature screen's input as MAP_EDIT_SCREEN has it.
EditorSection CLEAR_TEXT_PANEL(Game& g, EditorFiles& ef);

// What the map editor runs when the user leaves a floor. Floor 1 without an up staircase is refused
// (a wait, then it continues at CLEAR_TEXT_PANEL); otherwise the restriction screen lets the user
// change the floor's four restrictions, then: 1 saves the floor (its restrictions 2 and 3 into
// FLOOR_ENTRY_RULES, and the system and character files too when a restriction changed) and
// returns; 2 returns without writing; 0 continues at MAP_EDIT_SCREEN.
void SAVE_FLOOR_CHECKED(Game& g, EditorFiles& ef);
