#pragma once
// The game shell's procedures that other subsystems call.
#include "data/game.h"

// Title texts over whatever the canvas shows.
void TITLE(Game& g);
// The pause after a message by WORK.message_time, or a wait for a key or a click.
void TMWAIT(Game& g);
// A wait for any key or a left click.
void WAT(Game& g);
// The left-button trap routine: records the click and switches the trap off.
void RECORD_CLICK(Game& g, int x, int y);
// Names RECORD_CLICK as the routine of the left-button trap (the trap stays off).
void name_click_routine(Game& g);

// Waits for a key or a left click while `first` and `second` alternate every half second at
// (row, col) in the current text colour. Leaves the trap off after a key; after a click RECORD_CLICK switched it off.
void wait_key_or_click(Game& g, int row, int col, const char* first, const char* second);

// Runs the main program from start-up until it ends; returns the exit code. `first` is the section
// after start-up (tests may enter a later one).
int run_main_program(Game& g, Section first = Section::RESTART);
