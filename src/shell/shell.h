#pragma once
// The game shell's procedures that other subsystems call.
#include <string>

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

// ---- start-up and the main menu (named sections) ----
Section RESTART(Game& g);
Section MAIN_MENU(Game& g);
Section SCENARIO_LIST(Game& g);
Section ENTER_EDITOR(Game& g);
// The file stem of scenario slot (and music set) i, 0-35: "1"-"9", "A"-"Z", and "" for 35.
std::string slot_stem(int i);

// ---- vocabularies ----
// Every default word list, the start-up terms and the tables of sounds and monster action weights.
void FILL_DEFAULTS(Game& g);
// The texts made of terms: MIRACLE_TEXTS 1, 4, 5, 6, 9, 10 and STATUS_NAMES 9.
void BUILD_TERM_TEXTS(Game& g);

// ---- message time dialogs: the main layout and the battle layout ----
void TWC(Game& g);
void TCH(Game& g);

// ---- settings (a local subroutine: returns only through its entry 0) ----
void SETTINGS_MENU(Game& g);

// ---- background music ----
// Opens and plays a place's piece ("-PUB.", "-CAMP." ...) unless the music is off.
void start_place_music(Game& g, const std::string& tag);
// The town's piece, looked for first: the other of MIDI and WAVE when it is missing, else no music.
void start_town_music(Game& g);
// Closes the piece of the current kind; sent whether or not anything plays.
void stop_music(Game& g);

// ---- camp entries; each ends at the start of the camp menu, where the camp goes on ----
void MOVE_HELP(Game& g);
void SHARE_GOLD(Game& g);

// ---- party loss (named sections): both continue at TOWN_MENU ----
Section PARTY_WIPED(Game& g);
Section IN_ROCK(Game& g);

// ---- saving (local subroutines) ----
// Empties the party (PARTY 0-18), then saves the characters.
void DISBAND_SAVE(Game& g);
void SAVE_CHARACTERS(Game& g);
