#include "data/play_load.h"
#include "dungeon/dungeon.h"
#include "platform/numfmt.h"
#include "shell/errors.h"
#include "shell/shell.h"
#include "town/town.h"

namespace {

// Start-up that runs once: the picture object, the random numbers, the error handler, the click
// routine. The media channel is the platform's own and needs no creating.
void start_up(Game& g) {
    g.p.picture_create();
    const std::string t = g.p.time_of_day();
    g.p.randomize(static_cast<unsigned>(plat::val(t.substr(t.size() - 2))));
    g.main_handler_armed = true;
    name_click_routine(g);
}

// Which slots have a system file: opening one is the whole test, nothing is read.
void SLOT_PROBE(Game& g) {
    g.SLOT_PROBE_MARK = 7;
    for (int i = 0; i < 36; ++i) {
        try {
            g.p.files().open_input(slot_stem(i) + "-S.DAT");
            g.p.files().close_all();
            g.SLOT_USED(i) = 1;
        } catch (const plat::GameError& e) {
            on_main_error(g, e, {Resume::SLOT_MISSING});
            g.SLOT_USED(i) = 0;
        }
    }
    g.SLOT_PROBE_MARK = 0;
}

Section run_section(Game& g, Section s) {
    switch (s) {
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
    }
    return Section::END;
}

}  // namespace

Section RESTART(Game& g) {
    // A test play that ends here is over: otherwise the editor would open the next slot at its top
    // menu, without its edit password, with the old scenario's tables still in memory.
    g.WORK.test_play = 0;
    g.WORK.play_ready = 0;
    g.scr.cls();
    g.scr.fill_box(0, 0, plat::kWidth - 1, plat::kHeight - 1, 8);
    TITLE(g);
    SLOT_PROBE(g);
    FILL_DEFAULTS(g);
    return Section::MAIN_MENU;
}

int run_main_program(Game& g, Section first) {
    try {
        start_up(g);
        Section s = first;
        while (s != Section::END) {
            g.section_trail.push_back(s);
            try {
                s = run_section(g, s);
            } catch (const ContinueAt& c) {
                s = c.section;
            } catch (const plat::GameError& e) {
                if (!g.main_handler_armed) throw;
                try {
                    // An error no guarded statement took: no place of the main program awaits it.
                    on_main_error(g, e, {});
                } catch (const ContinueAt& c) {
                    s = c.section;
                }
            }
        }
    } catch (const plat::ProgramEnd& e) {
        g.p.files().discard_all();
        return e.code;
    }
    return 0;
}
