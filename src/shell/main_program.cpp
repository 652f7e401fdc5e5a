#include "data/play_load.h"
#include "dungeon/dungeon.h"
#include "platform/numfmt.h"
#include "shell/errors.h"
#include "shell/shell.h"
#include "town/town.h"

namespace {

// STAND-IN for the default vocabularies until the shell's start-up is built: only what the
// error handler and the music close need.
void fill_sound_formats(Game& g) {
    const char* v[9] = {"MID", "WAV", "MP3", "MIDI1", "WAVE1", "MP31", "SEQUENCER!", "", ""};
    for (int i = 0; i < 9; ++i) g.SOUND_FORMATS(i) = v[i];
}

// Start-up that runs once: the picture object, the random numbers, the error handler, the click routine.
void start_up(Game& g) {
    g.p.picture_create();
    const std::string t = g.p.time_of_day();
    g.p.randomize(static_cast<unsigned>(plat::val(t.substr(6, 2))));
    g.main_handler_armed = true;
    name_click_routine(g);
    fill_sound_formats(g);
}

// STAND-IN for RESTART until the shell's start-up and main menu are built: the title, a wait, the end.
Section restart(Game& g) {
    g.scr.cls();
    g.scr.fill_box(0, 0, plat::kWidth - 1, plat::kHeight - 1, 8);
    TITLE(g);
    WAT(g);
    return Section::END;
}

Section run_section(Game& g, Section s) {
    switch (s) {
        case Section::START:
        case Section::END:
            break;
        case Section::RESTART:
            return restart(g);
        case Section::LOAD_SCENARIO:
            return LOAD_SCENARIO(g);
        case Section::PREPARE_PLAY:
            return PREPARE_PLAY(g);
        case Section::TOWN_SCREEN:
            return TOWN_SCREEN(g);
        case Section::DUNGEON_ENTRY:
            return DUNGEON_ENTRY(g);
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
        g.p.files().close_all();
        return e.code;
    }
    return 0;
}
