#pragma once
// Where control goes on: the main program's named sections, and the jump to one of them.

// The main program's named sections: hand-over points between the shell, the town and the dungeon.
enum class Section {
    START,
    RESTART,
    LOAD_SCENARIO,
    PREPARE_PLAY,
    TOWN_SCREEN,
    DUNGEON_ENTRY,
    NEW_EXPEDITION,
    MAIN_MENU,
    SCENARIO_LIST,
    ENTER_EDITOR,
    TOWN_MENU,
    PARTY_WIPED,
    IN_ROCK,
    DATA_ERROR,
    QUIT_PROGRAM,
    PROGRAM_END,
    END,
};

// "Continue at a named section" from inside any procedure; the main loop catches it.
struct ContinueAt {
    Section section;
};
