#pragma once
// The scenario editor as the main menu calls it.
#include "data/game.h"

struct EditorFiles;

// The editor's named sections: where one visit of RPGEDIT goes on.
enum class EditorSection {
    EDITOR_OPEN_SCENARIO,
    NEW_SLOT_PICKER,
    SCENARIO_TYPE_MENU,
    PLAY_OR_MODIFY_MENU,
    NEW_SCENARIO_DEFAULTS,
    EDITOR_TOP_MENU,
    AFTER_FLOOR_MENU,
    SAVE_AND_END,
    EDIT_END_MENU,
    PASSWORD_CHANGE,
    ROSTER_EDIT_MENU,
    PARTY_POSITION_EDIT,
    // The map editor's sections; the map editor runs them (EditorCalls::sections).
    MAP_EDITOR_MENU,
    MAP_EDIT_START,  // the whole floor drawn afresh
    MAP_EDIT_SCREEN,
    EDIT_KIND_MENU,
    ROOM_EDIT_SCREEN,
    WALL_EDIT_SCREEN,
    WALL_EDIT_PANEL,
    CLEAR_TEXT_PANEL,  // the map editor's floor-feature screen, from the blanking of its text panel
    FEATURE_PALETTE_LOOP,
    FEATURE_PALETTE_WAIT,
    FEATURE_PLACED,
    FEATURE_DIALOG_END,
    EDITOR_EXIT,       // RPGEDIT returns; WORK.run_mode says where the main program goes
};

// "Continue at a named section of the editor" from inside any of its subroutines; RPGEDIT catches it.
struct EditorContinueAt {
    EditorSection section;
};

// Runs a section that a subsystem above the editor owns (the map editor's screens).
using EditorSectionRunner = EditorSection (*)(Game& g, EditorFiles& ef, EditorSection s);

// What the editor calls of the subsystems built on it. The program supplies them, so the editor
// never includes the headers of the subsystems above it.
struct EditorCalls {
    EditorSectionRunner sections = nullptr;          // every section the editor does not own
    void (*SYSTM)(Game&) = nullptr;                  // the rules editor
    void (*MONST)(Game&) = nullptr;                  // the monster editor
    void (*ITEM)(Game&) = nullptr;                   // the item editor
    void (*RPGMAKE)(Game&, EditorFiles&) = nullptr;  // the generator, WORK.run_mode 7 or 8
};

// Reads WORK.test_play, WORK.run_mode and FILE_STEMS(1); leaves its exit code in WORK.run_mode:
// 4 back to the main menu, 99 test play with the tables in memory, 1 play the scenario from its files.
void RPGEDIT(Game& g, const EditorCalls& calls);
