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
    // the dungeon walk
    RESUME_WALK_CLEAR,
    RESUME_WALK,
    ARRIVE_CELL,
    ENCOUNTER_ROLL,
    QUIET_ROLL,
    DUNGEON_INPUT,
    STEP_FORWARD,
    STEP_THROUGH_DOOR,
    MOVE_PARTY,
    MAP_VIEW,
    SWITCH_TEST_DISPLAY,
    DIRECT_MOVE,
    START_BATTLE,
    START_RANDOM_BATTLE,
    START_WANDERING_BATTLE,
    // the dungeon's cell events
    STAIRS_UP,
    STAIRS_DOWN,
    ELEVATOR,
    FLOOR_TRAP,
    SEARCH_CELL,
    DUNGEON_SHOP,
    WARP_MOVE,
    ITEM_GATE,
    LEVEL_GATE,
    VEHICLE,
    ALTAR_CELL,
    FOUNTAIN_CELL,
    HIDDEN_MONSTER,
    MESSAGE_CELL,
    QUESTION_CELL,
    SHOW_MESSAGE_FILE,
    PICTURE_CELL,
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
