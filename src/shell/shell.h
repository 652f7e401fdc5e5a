#pragma once
// The game shell's procedures and sections: start-up, the main menu, settings, party loss, quitting.
#include <string>

#include "data/game.h"

// ---- start-up and the main menu (named sections) ----
Section RESTART(Game& g);
Section MAIN_MENU(Game& g);
Section SCENARIO_LIST(Game& g);
// The file stem of scenario slot (and music set) i, 0-35: "1"-"9", "A"-"Z", and "" for 35.
std::string slot_stem(int i);
// The keys that name slot i: its stem in either case, Enter for slot 35.
std::string slot_keys(int i);

// ---- message time dialogs: the main layout and the battle layout ----
void TWC(Game& g);
void TCH(Game& g);

// ---- settings (a local subroutine: returns only through its entry 0) ----
void SETTINGS_MENU(Game& g);

// ---- camp entries; each ends at the start of the camp menu, where the camp goes on ----
void MOVE_HELP(Game& g);
void SHARE_GOLD(Game& g);

// ---- party loss (named sections): both continue at TOWN_MENU ----
Section PARTY_WIPED(Game& g);
Section IN_ROCK(Game& g);

// ---- quitting ----
// The common end when the player quits: at once when a character is above level 4, otherwise after
// the closing notice's "閉じる" box is clicked.
Section QUIT_PROGRAM(Game& g);
// Clears the window, switches error trapping off and ends the program with exit code 0.
[[noreturn]] Section PROGRAM_END(Game& g);
