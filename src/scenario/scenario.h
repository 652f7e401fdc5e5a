#pragma once
// Loading a scenario for play and saving its characters: the sections and procedures that show
// their progress and failures on the screen.
#include "data/game.h"

// Title picture, system file, character file with its checks; falls into PREPARE_PLAY.
Section LOAD_SCENARIO(Game& g);
// Derived values, play settings, every floor file into the store of all floors.
Section PREPARE_PLAY(Game& g);

// Makes the floor that PARTY.floor_facing names the current floor, from the store of all floors.
// A floor whose file was missing offers to save the characters and ends the program.
void FLREAD(Game& g);
// Writes the character file with the play settings packed into it; on any failure it says that the
// save failed, waits for a key or a click and ends the program, and the old file stays whole.
void CHWRT(Game& g);

// A loaded scenario failed a check: the message, a wait, then RESTART.
Section DATA_ERROR(Game& g);

// ---- saving (local subroutines) ----
// Empties the party (PARTY 0-18), then saves the characters.
void DISBAND_SAVE(Game& g);
void SAVE_CHARACTERS(Game& g);
