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

// Runs the main program from start-up until it ends; returns the exit code.
int run_main_program(Game& g);
