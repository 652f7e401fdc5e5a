#include "platform/sjis.h"
#include "ui/ui.h"
#include "platform/platform.h"

using plat::sj;

void RECORD_CLICK(Game& g, int x, int y) {
    g.p.arm_click_trap(false);
    g.WORK.mouse_x = static_cast<float>(x);
    g.WORK.mouse_y = static_cast<float>(y);
    g.WORK.mouse_button = 1;
}

void name_click_routine(Game& g) {
    g.p.set_click_routine([&g](int x, int y) { RECORD_CLICK(g, x, y); });
}

// The prompt shows `first` for 50 passes, then `second` for 51.
void wait_key_or_click(Game& g, int row, int col, const char* first, const char* second) {
    int counter = 0;
    g.WORK.mouse_button = 0;
    g.p.arm_click_trap(true);
    for (;;) {
        std::string key = g.p.inkey();
        if (!key.empty() || g.WORK.mouse_button == 1) break;
        ++counter;
        g.p.pause(1);
        if (counter > 100) counter = 0;
        if (counter == 1) {
            g.scr.locate(row, col);
            g.scr.print(sj(first));
        } else if (counter == 51) {
            g.scr.locate(row, col);
            g.scr.print(sj(second));
        }
    }
    if (g.WORK.mouse_button == 0) g.p.arm_click_trap(false);
}

namespace {

constexpr const char* kHitAnyKey = "   Hit Any Key   ";
constexpr const char* kClickLeft = "Click Left Button";

}  // namespace

void TMWAIT(Game& g) {
    const float t = g.WORK.message_time;
    if (t == 0) return;
    if (t != 10000) {
        g.p.pause(static_cast<int>(t / 20));
        return;
    }
    g.scr.color(4);
    wait_key_or_click(g, 15, 32, kHitAnyKey, kClickLeft);
    g.scr.locate(15, 32);
    g.scr.print(std::string(18, ' '));
    g.scr.color(6);
}

void WAT(Game& g) {
    g.scr.color(4);
    wait_key_or_click(g, 23, 32, kClickLeft, kHitAnyKey);
}
