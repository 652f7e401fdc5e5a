#pragma once
// The dungeon walk and the camp: the sections others continue at, and the screen's subroutines
// that the cell events and other subsystems share.
#include "data/game.h"

// Entry for a party that already stands in the dungeon (a saved expedition, a test play).
Section DUNGEON_ENTRY(Game& g);
// A new expedition from the town: the party starts on the first floor's up staircase.
Section NEW_EXPEDITION(Game& g);
// Runs one of the walk's sections (RESUME_WALK_CLEAR to PICTURE_CELL) and names the next.
Section DUNGEON_SECTION(Game& g, Section s);

// The camp menu, a local subroutine: returns when the walk resumes; its other ways out continue
// at a named section or end the program.
void CAMP(Game& g);

// Redraws the walking screen for the party's cell; continues at PARTY_WIPED when nobody can go on.
void REDRAW_VIEW(Game& g);
// Makes the floor PARTY.floor_facing names current; a member the floor's alignment rule bars sends
// the party home and continues at TOWN_SCREEN.
void CHANGE_FLOOR(Game& g);
// One step's upkeep: hit points, then the party's timed light, levitation and invisibility.
void STEP_UPKEEP(Game& g);
// The cell events' message box over the view, and its removal with the text rows 8-13.
void MESSAGE_BOX(Game& g);
void CLEAR_MESSAGE_ROWS(Game& g);
// The party panel at row 15, then the message box.
void SHOW_PARTY_AND_BOX(Game& g);
// Holds a message until any key or a left click; the key stays in KEY_TEXT.
void WAIT_ANY_INPUT(Game& g);
