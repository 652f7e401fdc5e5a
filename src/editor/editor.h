#pragma once
// The scenario editor as the main menu calls it.
#include "data/game.h"

struct EditorFiles;

// The editor's named sections: where one visit of RPGEDIT goes on.
enum class EditorSection {
    EDITOR_OPEN_SCENARIO,
    EDITOR_TOP_MENU,
    NEW_SLOT_PICKER,
    SCENARIO_TYPE_MENU,
    MAP_EDITOR_MENU,
    MAP_EDIT_SCREEN,
    CLEAR_TEXT_PANEL,  // the map editor's floor-feature screen, from the blanking of its text panel
    EDITOR_EXIT,       // RPGEDIT returns; WORK.run_mode says where the main program goes
};

// "Continue at a named section of the editor" from inside any of its subroutines; RPGEDIT catches it.
struct EditorContinueAt {
    EditorSection section;
};

// Runs a section that a subsystem above the editor owns (the map editor's screens). The program
// supplies it, so the editor never includes the headers of the subsystems built on it.
using EditorSectionRunner = EditorSection (*)(Game& g, EditorFiles& ef, EditorSection s);

// Reads WORK.test_play, WORK.run_mode and FILE_STEMS(1); leaves its exit code in WORK.run_mode:
// 4 back to the main menu, 99 test play with the tables in memory, 1 play the scenario from its files.
void RPGEDIT(Game& g, EditorSectionRunner outer);

// STAND-IN sections until the editor shell is built. The slot picker for a new scenario: it starts
// a fresh scenario's visit (floor-read mark 0, no edit password).
EditorSection NEW_SLOT_PICKER(Game& g, EditorFiles& ef);
// STAND-IN: the choice of the kind of new scenario for the stem in FILE_STEMS(1).
EditorSection SCENARIO_TYPE_MENU(Game& g, EditorFiles& ef);
