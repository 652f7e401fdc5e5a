#include <string>

#include "data/characters.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "shell/shell.h"
#include "ui/choice.h"
#include "ui/ui.h"

using plat::sj;

namespace {
// Shown on the closing notice; the address is a setting of ours.
constexpr const char* kMakerPage = "https://volka.example.org/";
// "閉じる": a click on the top row of its outline does not count; the area has no bottom edge.
const Option kClose{{270, 392, 370, 431}, "", {270, 393, 370, kOpenHigh}};
}  // namespace

Section QUIT_PROGRAM(Game& g) {
    for (int c = 0; c < 20; ++c) {
        if (roster_level(g, c) > 4) return PROGRAM_END(g);
    }
    g.scr.cls();
    g.scr.fill_box(0, 0, 639, 431, 12);
    g.scr.draw_text(128, 48, sj("バグに関する情報  および"), 15, 2, 2);
    g.scr.draw_text(96, 120, sj("バージョンアップのお知らせは"), 15, 2, 2);
    g.scr.draw_text(96, 192, sj("Ｔａｖｏの"), 15, 2, 2);
    g.scr.draw_text(96, 264, sj("ホームページをご覧ください"), 15, 2, 2);
    g.scr.locate(19, 20);
    g.scr.color(7);
    g.scr.print(kMakerPage);
    draw_button(g, kClose.box);
    g.scr.draw_text(296, 404, sj("閉じる"), 13, 1, 1);
    stop_music(g);
    for (;;) {
        g.WORK.mouse_button = 0;
        g.p.arm_click_trap(true);
        // Keys are not read here: only the window is serviced until a click arrives.
        while (g.WORK.mouse_button == 0) g.p.wait_idle(-1);
        if (kClose.area.contains(static_cast<int>(g.WORK.mouse_x), static_cast<int>(g.WORK.mouse_y)))
            return PROGRAM_END(g);
    }
}

Section PROGRAM_END(Game& g) {
    g.scr.cls();
    g.main_handler_armed = false;
    g.p.files().discard_all();
    throw plat::ProgramEnd{0};
}
