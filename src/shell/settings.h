#pragma once
// The settings menu's stay: the menu and the music sections that always lead back to it. They
// run in one loop under the settings menu's single pending return, so going round them never
// deepens the stack.
#include "data/game.h"

enum class SettingsStep {
    SETTINGS_MENU,
    MUSIC_MENU,
    MUSIC_FILE_MENU,
    SOUND_FOLDER_MENU,
    BACK_TO_MUSIC_MENU,
    RETURN,  // entry 0 of the settings menu: back to the pub or the camp
};

SettingsStep settings_menu_screen(Game& g);
SettingsStep MUSIC_MENU(Game& g);
SettingsStep MUSIC_FILE_MENU(Game& g);
SettingsStep SOUND_FOLDER_MENU(Game& g);
SettingsStep BACK_TO_MUSIC_MENU(Game& g);

// Runs the stay from `first` until the settings menu's entry 0 is chosen.
void run_settings(Game& g, SettingsStep first);

// The folder part of a sound prefix: all of it when it ends in "\", else all but its stem.
std::string sound_folder_part(const std::string& prefix);
