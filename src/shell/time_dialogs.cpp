#include "data/arith.h"
#include "platform/numfmt.h"
#include "platform/sjis.h"
#include "ui/choice.h"
#include "shell/shell.h"
#include "ui/ui.h"
#include "platform/platform.h"

using plat::sj;

namespace {

// Where one layout of the dialog puts its parts.
struct Layout {
    int entry_row_first, entry_row_last;
    int entry_x1, entry_y1, entry_x2, entry_y2;
    int y0, pitch, height, number_dy;
    int infinite_y1, infinite_y2, infinite_text_y;
    bool question_as_text;  // main layout: a text row; battle layout: graphic text
    int value_row, value_col;
    int help1_y, help2_y;
    int click_y1, click_y2;
    int infinite_click_y;  // a click below this (and right of x 555) is "無限"
    int leave_x1, leave_y1, leave_x2, leave_y2;
    int leave_row_first, leave_row_last;
};

constexpr Layout kMain{.entry_row_first = 8, .entry_row_last = 23,
                       .entry_x1 = 1, .entry_y1 = 144, .entry_x2 = 639, .entry_y2 = 431,
                       .y0 = 222, .pitch = 36, .height = 24, .number_dy = 3,
                       .infinite_y1 = 402, .infinite_y2 = 426, .infinite_text_y = 405,
                       .question_as_text = true, .value_row = 9, .value_col = 56,
                       .help1_y = 182, .help2_y = 201, .click_y1 = 222, .click_y2 = 426, .infinite_click_y = 401,
                       .leave_x1 = 13, .leave_y1 = 140, .leave_x2 = 630, .leave_y2 = 431,
                       .leave_row_first = 9, .leave_row_last = 11};
constexpr Layout kBattle{.entry_row_first = 6, .entry_row_last = 14,
                         .entry_x1 = 1, .entry_y1 = 100, .entry_x2 = 639, .entry_y2 = 285,
                         .y0 = 159, .pitch = 21, .height = 20, .number_dy = 1,
                         .infinite_y1 = 264, .infinite_y2 = 284, .infinite_text_y = 266,
                         .question_as_text = false, .value_row = 6, .value_col = 66,
                         .help1_y = 121, .help2_y = 140, .click_y1 = 159, .click_y2 = 284, .infinite_click_y = 263,
                         .leave_x1 = 1, .leave_y1 = 100, .leave_x2 = 639, .leave_y2 = 285,
                         .leave_row_first = 6, .leave_row_last = 6};

void message_time_dialog(Game& g, const Layout& L) {
    blank_rows(g, L.entry_row_first, L.entry_row_last);
    g.scr.fill_box(L.entry_x1, L.entry_y1, L.entry_x2, L.entry_y2, 0);
    for (int n = 0; n <= 99; ++n) {
        const int r = n / 17, c = n % 17;
        const int x = 16 + 36 * c, y = L.y0 + L.pitch * r;
        g.scr.box(x, y, x + 30, y + L.height, 15);
        g.scr.fill_box(x + 1, y + 1, x + 29, y + L.height - 1, 1);
        g.scr.draw_text(x + (n < 10 ? 4 : 0), y + L.number_dy, plat::text_form(n), 13);
    }
    g.scr.box(556, L.infinite_y1, 622, L.infinite_y2, 15);
    g.scr.fill_box(557, L.infinite_y1 + 1, 621, L.infinite_y2 - 1, 1);
    g.scr.draw_text(573, L.infinite_text_y, sj("無限"), 13);
    const std::string& question = sj("メッセージ表示時間はいくらにしますか ?");
    if (L.question_as_text) {
        write_at(g, 9, 12, 7, question);
    } else {
        g.scr.draw_text(96, 100, question, 15);
    }
    g.scr.color(6);
    g.scr.locate(L.value_row, L.value_col);
    if (g.WORK.message_time == 10000) {
        g.scr.print(sj("(現在 無限)"));
    } else {
        g.scr.print(sj("(現在 "));
        g.scr.print_number(arith::int_floor(g.WORK.message_time / 100));
        g.scr.print(")");
    }
    g.scr.draw_text(128, L.help1_y, sj("20 で 1 秒  （「無限」では Click するまで停止）"), 13);
    g.scr.draw_text(32, L.help2_y,
                    sj("[ キーボード    0 - 0   1 - 1   2 - 4 ････ 7 - 49   8 - 64   9 - 無限 ]"), 13);

    float chosen = -1;
    while (chosen < 0) {
        const Choice c = wait_choice(g);
        if (c.click) {
            if (c.x < 16 || c.x > 622 || c.y < L.click_y1 || c.y > L.click_y2) continue;
            if (c.x > 555 && c.y > L.infinite_click_y) {
                chosen = 10000;
                continue;
            }
            const int row = (c.y - L.y0) / L.pitch;
            for (int j = 0; j <= 16; ++j)
                if (36 * j + 16 < c.x && c.x < 36 * j + 46) chosen = static_cast<float>(100 * (17 * row + j));
        } else if (c.key == "0") {
            chosen = 0;
        } else if (c.key == "9") {
            chosen = 10000;
        } else if (c.key.size() == 1 && c.key[0] >= '1' && c.key[0] <= '8') {
            const int k = c.key[0] - '0';
            chosen = static_cast<float>(100 * k * k);
        }
    }
    g.WORK.message_time = chosen;
    g.scr.fill_box(L.leave_x1, L.leave_y1, L.leave_x2, L.leave_y2, 0);
    blank_rows(g, L.leave_row_first, L.leave_row_last);
}

}  // namespace

void TWC(Game& g) { message_time_dialog(g, kMain); }

void TCH(Game& g) { message_time_dialog(g, kBattle); }
