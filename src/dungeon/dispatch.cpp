// The walk's sections by name, for the main program's loop.
#include "dungeon/dungeon.h"
#include "dungeon/walk.h"

// Maps each of the walk's sections to its handler and returns that handler's result, the next
// section to run.
Section DUNGEON_SECTION(Game& g, Section s) {
    using namespace walk;
    // Nothing is caught here, so a ContinueAt thrown by a handler, as FACING_CONDITION and CAMP
    // do, passes straight out to the caller.
    switch (s) {
        // This handler clears the screen and calls RESUME_WALK directly rather than coming back
        // through this switch.
        case Section::RESUME_WALK_CLEAR:
            return RESUME_WALK_CLEAR(g);
        case Section::RESUME_WALK:
            return RESUME_WALK(g);
        // RESUME_WALK names this section after redrawing the panel and starting the walk music.
        case Section::ARRIVE_CELL:
            return ARRIVE_CELL(g);
        case Section::ENCOUNTER_ROLL:
            return ENCOUNTER_ROLL(g);
        case Section::QUIET_ROLL:
            return QUIET_ROLL(g);
        case Section::DUNGEON_INPUT:
            return DUNGEON_INPUT(g);
        case Section::STEP_FORWARD:
            return STEP_FORWARD(g);
        case Section::STEP_THROUGH_DOOR:
            return STEP_THROUGH_DOOR(g);
        case Section::MOVE_PARTY:
            return MOVE_PARTY(g);
        case Section::MAP_VIEW:
            return MAP_VIEW(g);
        case Section::SWITCH_TEST_DISPLAY:
            return SWITCH_TEST_DISPLAY(g);
        case Section::DIRECT_MOVE:
            return DIRECT_MOVE(g);
        case Section::START_BATTLE:
            return START_BATTLE(g);
        case Section::START_RANDOM_BATTLE:
            return START_RANDOM_BATTLE(g);
        case Section::START_WANDERING_BATTLE:
            return START_WANDERING_BATTLE(g);
        case Section::STAIRS_UP:
            return STAIRS_UP(g);
        case Section::STAIRS_DOWN:
            return STAIRS_DOWN(g);
        case Section::ELEVATOR:
            return ELEVATOR(g);
        case Section::FLOOR_TRAP:
            return FLOOR_TRAP(g);
        case Section::SEARCH_CELL:
            return SEARCH_CELL(g);
        case Section::DUNGEON_SHOP:
            return DUNGEON_SHOP(g);
        case Section::WARP_MOVE:
            return WARP_MOVE(g);
        case Section::ITEM_GATE:
            return ITEM_GATE(g);
        case Section::LEVEL_GATE:
            return LEVEL_GATE(g);
        case Section::VEHICLE:
            return VEHICLE(g);
        case Section::ALTAR_CELL:
            return ALTAR_CELL(g);
        case Section::FOUNTAIN_CELL:
            return FOUNTAIN_CELL(g);
        case Section::HIDDEN_MONSTER:
            return HIDDEN_MONSTER(g);
        case Section::MESSAGE_CELL:
            return MESSAGE_CELL(g);
        case Section::QUESTION_CELL:
            return QUESTION_CELL(g);
        case Section::SHOW_MESSAGE_FILE:
            return SHOW_MESSAGE_FILE(g);
        case Section::PICTURE_CELL:
            return PICTURE_CELL(g);
        // Any section outside the walk's set returns END, so a new walk section needs its own case
        // here.
        default:
            return Section::END;
    }
}
