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
    // The town's places: each point continues at the next.
    PUB_SCREEN,
    PUB_COMMANDS,
    SHOP_ENTRY,
    SHOP_SCREEN,
    SHOP_BUY,
    SHOP_SELL,
    SHOP_GATHER,
    SHOP_IDENTIFY,
    CASTLE_ENTRY,
    CASTLE_SCREEN,
    LEVEL_JUDGMENT,
    POINT_ALLOCATION,
    RANDOM_ABILITY_CHANGES,
    LEVEL_UP_FINISH,
    SHORTFALL_SCREEN,
    FURTHER_JUDGMENT,
    LEAVE_CASTLE,
    GOAL_ENDING,
    OFFER_GOAL_ITEM,
    TEMPLE_ENTRY,
    TEMPLE_HELP_LIST,
    TEMPLE_DISPEL,
    INN_ENTRY,
    END,
};

// "Continue at a named section" from inside any procedure; the main loop catches it.
struct ContinueAt {
    Section section;
};
