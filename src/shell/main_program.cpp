#include <cstdio>

#include "platform/numfmt.h"
#include "shell/shell.h"

namespace {

// Start-up that runs once: the picture object, the random numbers, the click routine.
Section start_up(Game& g) {
    g.p.picture_create();
    const std::string t = g.p.time_of_day();
    g.p.randomize(static_cast<unsigned>(plat::val(t.substr(6, 2))));
    name_click_routine(g);
    return Section::FIRST_SCREEN;
}

// Stand-in until the start-up and main menu are built: the title, a wait, the end.
Section first_screen(Game& g) {
    g.scr.cls();
    g.scr.fill_box(0, 0, plat::kWidth - 1, plat::kHeight - 1, 8);
    TITLE(g);
    WAT(g);
    return Section::END;
}

Section run_section(Game& g, Section s) {
    switch (s) {
        case Section::START:
            return start_up(g);
        case Section::FIRST_SCREEN:
            return first_screen(g);
        case Section::END:
            break;
    }
    return Section::END;
}

}  // namespace

int run_main_program(Game& g) {
    Section s = Section::START;
    try {
        while (s != Section::END) {
            try {
                s = run_section(g, s);
            } catch (const ContinueAt& c) {
                s = c.section;
            }
        }
    } catch (const plat::ProgramEnd& e) {
        return e.code;
    }
    return 0;
}
