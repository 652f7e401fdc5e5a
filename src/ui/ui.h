#pragma once
// The screen kit's waits, title and music channel that every subsystem calls.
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

// ---- background music ----
// Opens and plays a place's piece ("-PUB.", "-CAMP." ...) unless the music is off.
void start_place_music(Game& g, const std::string& tag);
// The town's piece, looked for first: the other of MIDI and WAVE when it is missing, else no music.
void start_town_music(Game& g);
// The town's piece of kind k (0 MIDI, 1 WAVE, 2 MP3) under the music stem `prefix` exists.
bool town_piece(Game& g, const std::string& prefix, int k);
// A music file of that name (no wildcards) exists, in any case of its letters.
bool music_file_exists(Game& g, const std::string& name);
// A place's piece ("-ENCOUN." ...) of the current kind exists under the music stem.
bool place_piece(Game& g, const std::string& tag);
// The extension of the music files of the current kind.
const std::string& music_extension(const Game& g);
// Closes the piece of the current kind; sent whether or not anything plays.
void stop_music(Game& g);
