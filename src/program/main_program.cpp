/*
 * Runs the main program as a loop over named sections, where each section function returns the
 * section to run next. run_section maps every Section value onto its handler, and it hands the
 * many dungeon and town sections together to DUNGEON_SECTION and TOWN_PLACE along with the section
 * itself. start_up runs once before the loop. A ContinueAt thrown from anywhere inside a section
 * jumps straight to the section it carries. A GameError goes to on_main_error only while
 * main_handler_armed is set, and a ProgramEnd leaves the loop with its code as the exit code.
 */
#include "dungeon/dungeon.h"
#include "platform/numfmt.h"
#include "platform/platform.h"
#include "program/program.h"
#include "scenario/scenario.h"
#include "shell/shell.h"
#include "town/town.h"
#include "ui/errors.h"
#include "ui/ui.h"

namespace {

// Start-up that runs once: the picture object, the random numbers, the error handler, the click
// routine. The media channel is the platform's own and needs no creating.
void start_up(Game& g) {
    // Saves cut short by a killed process or a power loss leave their temporary files behind.
    g.p.files().remove_leftover_temporaries();
    g.p.picture_create();
    const std::string t = g.p.time_of_day();
    // The seed is plat::val of the last two characters of the time-of-day string, so that string
    // must be at least two characters long.
    g.p.randomize(static_cast<unsigned>(plat::val(t.substr(t.size() - 2))));
    // Armed, a GameError that reaches the main loop goes to on_main_error instead of leaving
    // run_main_program.
    g.main_handler_armed = true;
    name_click_routine(g);
}

Section run_section(Game& g, Section s) {
    switch (s) {
        // START and END have no handler; they drop to the END return below, which stops the loop.
        case Section::START:
        case Section::END:
            break;
        case Section::RESTART:
            return RESTART(g);
        case Section::MAIN_MENU:
            return MAIN_MENU(g);
        case Section::SCENARIO_LIST:
            return SCENARIO_LIST(g);
        case Section::ENTER_EDITOR:
            return ENTER_EDITOR(g);
        case Section::LOAD_SCENARIO:
            return LOAD_SCENARIO(g);
        case Section::PREPARE_PLAY:
            return PREPARE_PLAY(g);
        case Section::TOWN_SCREEN:
            return TOWN_SCREEN(g);
        case Section::TOWN_MENU:
            return TOWN_MENU(g);
        case Section::DUNGEON_ENTRY:
            return DUNGEON_ENTRY(g);
        case Section::NEW_EXPEDITION:
            return NEW_EXPEDITION(g);
        case Section::RESUME_WALK_CLEAR:
        case Section::RESUME_WALK:
        case Section::ARRIVE_CELL:
        case Section::ENCOUNTER_ROLL:
        case Section::QUIET_ROLL:
        case Section::DUNGEON_INPUT:
        case Section::STEP_FORWARD:
        case Section::STEP_THROUGH_DOOR:
        case Section::MOVE_PARTY:
        case Section::MAP_VIEW:
        case Section::SWITCH_TEST_DISPLAY:
        case Section::DIRECT_MOVE:
        case Section::START_BATTLE:
        case Section::START_RANDOM_BATTLE:
        case Section::START_WANDERING_BATTLE:
        case Section::STAIRS_UP:
        case Section::STAIRS_DOWN:
        case Section::ELEVATOR:
        case Section::FLOOR_TRAP:
        case Section::SEARCH_CELL:
        case Section::DUNGEON_SHOP:
        case Section::WARP_MOVE:
        case Section::ITEM_GATE:
        case Section::LEVEL_GATE:
        case Section::VEHICLE:
        case Section::ALTAR_CELL:
        case Section::FOUNTAIN_CELL:
        case Section::HIDDEN_MONSTER:
        case Section::MESSAGE_CELL:
        case Section::QUESTION_CELL:
        case Section::SHOW_MESSAGE_FILE:
        case Section::PICTURE_CELL:
            // The section itself is passed on, so DUNGEON_SECTION can tell which of these it is to
            // run.
            return DUNGEON_SECTION(g, s);
        case Section::PARTY_WIPED:
            return PARTY_WIPED(g);
        case Section::IN_ROCK:
            return IN_ROCK(g);
        case Section::DATA_ERROR:
            return DATA_ERROR(g);
        case Section::QUIT_PROGRAM:
            return QUIT_PROGRAM(g);
        case Section::PROGRAM_END:
            return PROGRAM_END(g);
        case Section::PUB_SCREEN:
        case Section::PUB_COMMANDS:
        case Section::SHOP_ENTRY:
        case Section::SHOP_SCREEN:
        case Section::SHOP_BUY:
        case Section::SHOP_SELL:
        case Section::SHOP_GATHER:
        case Section::SHOP_IDENTIFY:
        case Section::CASTLE_ENTRY:
        case Section::CASTLE_SCREEN:
        case Section::LEVEL_JUDGMENT:
        case Section::POINT_ALLOCATION:
        case Section::RANDOM_ABILITY_CHANGES:
        case Section::LEVEL_UP_FINISH:
        case Section::SHORTFALL_SCREEN:
        case Section::FURTHER_JUDGMENT:
        case Section::LEAVE_CASTLE:
        case Section::GOAL_ENDING:
        case Section::OFFER_GOAL_ITEM:
        case Section::TEMPLE_ENTRY:
        case Section::TEMPLE_HELP_LIST:
        case Section::TEMPLE_DISPEL:
        case Section::INN_ENTRY:
            // As with the dungeon sections, TOWN_PLACE is told which town section was asked for.
            return TOWN_PLACE(g, s);
    }
    // Reached for START, for END and for any value no case names; returning END ends the loop.
    return Section::END;
}

}  // namespace

int run_main_program(Game& g, Section first) {
    try {
        start_up(g);
        Section s = first;
        while (s != Section::END) {
            // The optional observer sees every section before it runs, including those reached
            // through ContinueAt or the error handler.
            if (g.on_section) g.on_section(s);
            try {
                s = run_section(g, s);
            } catch (const ContinueAt& c) {
                s = c.section;
            } catch (const plat::GameError& e) {
                // Disarmed, the error passes out of run_main_program to its caller.
                if (!g.main_handler_armed) throw;
                try {
                    // An error no guarded statement took: no place of the main program awaits it.
                    on_main_error(g, e, {});
                } catch (const ContinueAt& c) {
                    // If on_main_error returns without throwing, s is unchanged and the section
                    // that failed runs again.
                    s = c.section;
                }
            }
        }
    } catch (const plat::ProgramEnd& e) {
        // A ProgramEnd skips the normal return: the files' discard_all runs first, then its code
        // is returned.
        g.p.files().discard_all();
        return e.code;
    }
    // Reached only when a section returned END.
    return 0;
}
