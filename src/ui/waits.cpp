/*
 * Supplies the click-trap routine and the message waits. RECORD_CLICK stores a click in WORK,
 * which ends the key-or-click loop. The alternating prompt drives that loop's form-based wait.
 * TMWAIT and WAT show it in colour 4.
 */
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/choice.h"
#include "ui/text.h"
#include "ui/ui.h"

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

// The prompt shows `first` for 50 reads, then `second` for 51, from the first pause on.
void wait_key_or_click(Game& g, int row, int col, const char* first, const char* second) {
    (void)wait_key_or_click(
        g,
        [](int read) {
            // Reads 1-50 give form 0, reads 51-101 give form 1, and read 102 returns to form 0.
            const int counter = read % 101;
            if (read == 0) return -1;
            return counter >= 1 && counter <= 50 ? 0 : 1;
        },
        [&](int form) { print_at(g, row, col, sj(form == 0 ? first : second)); });
}

namespace {

constexpr const char* kHitAnyKey = "   Hit Any Key   ";
constexpr const char* kClickLeft = "Click Left Button";

}  // namespace

void TMWAIT(Game& g) {
    const float t = g.WORK.message_time;
    if (t == 0) return;
    // A message_time of 0 skips the wait and 10000 asks for input. Any other value pauses t / 20,
    // e.g. 400 pauses 20.
    if (t != 10000) {
        g.p.pause(static_cast<int>(t / 20));
        return;
    }
    g.scr.color(4);
    wait_key_or_click(g, 15, 32, kHitAnyKey, kClickLeft);
    g.scr.locate(15, 32);
    // Eighteen blanks cover either 17-character prompt.
    g.scr.print(std::string(18, ' '));
    g.scr.color(6);
}

void WAT(Game& g) {
    g.scr.color(4);
    wait_key_or_click(g, 23, 32, kClickLeft, kHitAnyKey);
}
