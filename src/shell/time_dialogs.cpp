/*
 * Asks for the message display time in one of two layouts: TWC uses the main one and TCH the
 * battle one. Both share one routine and differ only in the coordinates held by a Layout. The
 * routine clears the entry area and draws 100 numbered buttons plus a "無限" button from
 * time_options. It then prints the question, the current value and the key help, and waits in
 * choose until an option is picked. The pick is stored in WORK.message_time and the leave area is
 * cleared before returning.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "data/arith.h"
#include "platform/numfmt.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "shell/shell.h"
#include "ui/choice.h"
#include "ui/text.h"
#include "ui/ui.h"

using plat::sj;

namespace {

// Where one layout of the dialog puts its parts.
struct Layout {
    int entry_row_first, entry_row_last;
    Box entry_clear;
    // y0 is the top of the first button row and pitch the step between rows; number_dy moves the
    // digits down inside a button.
    int y0, pitch, height, number_dy;
    Box infinite;  // also where a click chooses it
    int infinite_text_y;
    bool question_as_text;  // main layout: a text row; battle layout: graphic text
    int value_row, value_col;
    int help1_y, help2_y;
    Box leave_clear;
    int leave_row_first, leave_row_last;
};

// 100 buttons at 17 per row make 6 rows, so the last row starts at y 222 + 5 x 36 = 402, level
// with the top of the "無限" box, and button 99 ends at x 550, left of that box's 556.
constexpr Layout kMain{.entry_row_first = 8,
                       .entry_row_last = 23,
                       .entry_clear = {1, 144, 639, 431},
                       .y0 = 222,
                       .pitch = 36,
                       .height = 24,
                       .number_dy = 3,
                       .infinite = {556, 402, 622, 426},
                       .infinite_text_y = 405,
                       .question_as_text = true,
                       .value_row = 9,
                       .value_col = 56,
                       .help1_y = 182,
                       .help2_y = 201,
                       .leave_clear = {13, 140, 630, 431},
                       .leave_row_first = 9,
                       .leave_row_last = 11};
// The same grid packed tighter: the last row starts at 159 + 5 x 21 = 264, again level with the
// "無限" box.
constexpr Layout kBattle{.entry_row_first = 6,
                         .entry_row_last = 14,
                         .entry_clear = {1, 100, 639, 285},
                         .y0 = 159,
                         .pitch = 21,
                         .height = 20,
                         .number_dy = 1,
                         .infinite = {556, 264, 622, 284},
                         .infinite_text_y = 266,
                         .question_as_text = false,
                         .value_row = 6,
                         .value_col = 66,
                         .help1_y = 121,
                         .help2_y = 140,
                         .leave_clear = {1, 100, 639, 285},
                         .leave_row_first = 6,
                         .leave_row_last = 6};

void clear(Game& g, const Box& b) { g.scr.fill_box(b.x1, b.y1, b.x2, b.y2, 0); }

// Option n is the time 100 x n, n from 0 to 99, and option 100 is "無限". A number takes the clicks
// inside its outline and down to the next row, the last row down to the bottom of "無限"; the key k
// chooses 100 x k x k, and 9 "無限".
std::vector<Option> time_options(const Layout& L) {
    std::vector<Option> options;
    for (int n = 0; n <= 99; ++n) {
        // Row-major grid of 17 columns: n = 40 is row 2, column 6, so x = 16 + 216 = 232 and, in
        // the main layout, y = 222 + 72 = 294.
        const int r = n / 17, c = n % 17;
        const int x = 16 + 36 * c, y = L.y0 + L.pitch * r;
        std::string keys;
        // Only the squares 0, 1, 4, ..., 64 get a key: 49 takes "7", while 50 has none and can
        // only be clicked.
        for (int k = 0; k <= 8; ++k)
            if (k * k == n) keys = std::to_string(k);
        // The click area fills the gap below a button down to the next row; for the last row it is
        // cut at the bottom of "無限", 426 in the main layout instead of 437.
        options.push_back({{x, y, x + 30, y + L.height},
                           keys,
                           {x + 1, y, x + 29, std::min(y + L.pitch - 1, L.infinite.y2)}});
    }
    // Index 100; its drawn box is also its click area.
    options.push_back({L.infinite, "9"});
    return options;
}

void message_time_dialog(Game& g, const Layout& L) {
    blank_rows(g, L.entry_row_first, L.entry_row_last);
    clear(g, L.entry_clear);
    const std::vector<Option> options = time_options(L);
    for (int n = 0; n <= 99; ++n) {
        const Box& b = options[static_cast<std::size_t>(n)].box;
        draw_button(g, b);
        // One-digit numbers move right by 4 pixels.
        g.scr.draw_text(b.x1 + (n < 10 ? 4 : 0), b.y1 + L.number_dy, plat::text_form(n), 13);
    }
    draw_button(g, L.infinite);
    g.scr.draw_text(573, L.infinite_text_y, sj("無限"), 13);
    const std::string& question = sj("メッセージ表示時間はいくらにしますか ?");
    if (L.question_as_text) {
        write_at(g, 9, 12, 7, question);
    } else {
        g.scr.draw_text(96, 100, question, 15);
    }
    g.scr.color(6);
    g.scr.locate(L.value_row, L.value_col);
    // 10000 is what a "無限" pick stores, so it is shown by name; any other value is shown in
    // hundreds, 4900 as 49.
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

    const int n = choose(g, options);
    // Option 100 stores 10000, any other n stores 100 x n, so key 8 gives 6400.
    g.WORK.message_time = n == 100 ? 10000.0f : static_cast<float>(100 * n);
    clear(g, L.leave_clear);
    blank_rows(g, L.leave_row_first, L.leave_row_last);
}

}  // namespace

void TWC(Game& g) { message_time_dialog(g, kMain); }

void TCH(Game& g) { message_time_dialog(g, kBattle); }
