#include "ui/errors.h"

#include <algorithm>

#include "platform/numfmt.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/ui.h"

using plat::sj;

namespace {

[[noreturn]] void no_scenario_notice(Game& g) {
    g.scr.print(sj("シナリオデータがありません"));
    wait_key_or_click(g, 15, 30, "Click Left Button", "   Hit Any Key   ");
    throw ContinueAt{Section::RESTART};
}

[[noreturn]] void show_fatal_error(Game& g, const plat::GameError& e) {
    for (;;) {
        g.scr.color(6);
        g.scr.locate(10, 26);
        g.scr.print(sj("回復不可能なエラーが発生しました"));
        g.scr.locate(12, 28);
        g.scr.print(sj("ウィンドウを閉じてください"));
        g.scr.locate(15, 30);
        g.scr.print_number(e.number);
        g.scr.print_number(e.where.line);
        // Nothing to read: wait on the window until it is closed.
        g.p.wait_idle(50);
    }
}

}  // namespace

void FATAL_ERROR_SCREEN(Game& g, const plat::GameError& e) {
    // The music's own settings may be what is damaged: closing it must not raise a second error
    // past the screen that reports the first.
    try {
        stop_music(g);
    } catch (const plat::GameError&) {
    }
    // Closing the window ends the program; its exit status says it failed.
    try {
        show_fatal_error(g, e);
    } catch (const plat::ProgramEnd&) {
        throw plat::ProgramEnd{1};
    }
}

Resume MAIN_ERROR_HANDLER(Game& g, const plat::GameError& e) {
    // An output cut short by the error must never replace the file it was to renew.
    g.p.files().discard_all();
    const int n = e.number;
    if (g.WORK.file_stage == 9 && n == 54) return Resume::SYSTEM_FILE_CLOSE;
    if (g.LOAD_MARK == 99 && (n == 63 || n == 72 || n == 60 || n == 1003)) {
        g.LOAD_MARK = 0;
        return Resume::SYSTEM_FILE_OPEN;
    }
    if (n == 63 && g.LOAD_MARK == 5) return Resume::MESSAGE_NOT_FOUND;
    if (n == 54 && g.LOAD_MARK == 5) return Resume::MESSAGE_WAIT;
    g.scr.color(6);
    g.scr.locate(11, 19);
    g.scr.print(std::string(50, ' '));
    g.scr.locate(11, 23);
    if (n != 63) FATAL_ERROR_SCREEN(g, e);
    if (g.LOAD_MARK == 3) return Resume::PICTURE_END;
    if (g.WORK.file_stage == 2) {
        g.FLOOR_RULES_ALL(g.PREPARE_FLOOR, 4) = 1;
        return Resume::NEXT_FLOOR;
    }
    no_scenario_notice(g);
}

Resume on_main_error(Game& g, const plat::GameError& e, std::initializer_list<Resume> here) {
    Resume r = MAIN_ERROR_HANDLER(g, e);
    if (std::find(here.begin(), here.end(), r) == here.end()) FATAL_ERROR_SCREEN(g, e);
    return r;
}
