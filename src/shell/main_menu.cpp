#include "platform/numfmt.h"
#include "platform/sjis.h"
#include "ui/choice.h"
#include "shell/shell.h"
#include "ui/ui.h"
#include "platform/platform.h"

using plat::sj;

std::string slot_stem(int i) {
    if (i < 9) return std::string(1, static_cast<char>(i + 49));
    if (i < 35) return std::string(1, static_cast<char>(i + 56));
    return "";
}

namespace {

void draw_main_menu(Game& g) {
    g.scr.cls();
    g.scr.fill_box(0, 0, 639, 431, 8);
    TITLE(g);
    g.scr.draw_text(264, 145, sj("どれにしますか ?"), 15);
    static constexpr int tops[] = {175, 245, 295, 345};
    static constexpr int bottoms[] = {241, 291, 341, 391};
    static constexpr const char* digits[] = {"1", "2", "3", "0"};
    static constexpr int digit_y[] = {199, 259, 309, 359};
    static constexpr const char* labels[] = {"シナリオをプレイする", "シナリオを新規作成する", "既成シナリオを修正する",
                                             "プログラムを終了する"};
    static constexpr int label_y[] = {190, 250, 300, 350};
    for (int b = 0; b < 4; ++b) {
        g.scr.box(150, tops[b], 555, bottoms[b], 15);
        g.scr.fill_box(151, tops[b] + 1, 554, bottoms[b] - 1, 1);
        g.scr.draw_text(138, digit_y[b], digits[b], 13);
        g.scr.draw_text(180, label_y[b], sj(labels[b]), 13, 2, 2);
    }
    g.scr.draw_text(100, 408, sj("｢カーソルを合わせて Click Left Button｣  or  ｢Hit 0 - 3 Key｣"), 13);
}

// The slot a key names, or -1.
int slot_of_key(const std::string& k) {
    if (k.size() != 1) return -1;
    const char c = k[0];
    if (c == 13) return 35;
    if (c >= 'A' && c <= 'Z') return c - 'A' + 9;
    if (c >= 'a' && c <= 'z') return c - 'a' + 9;
    if (c >= '1' && c <= '9') return c - '1';
    return -1;
}

// The slot a click in the grid names, or -1 (a gap between columns or outside the grid). The rows
// are split by y alone, so the gaps between rows belong to a row.
int slot_of_click(int x, int y) {
    if (x < 37 || x > 604 || y < 195 || y > 390) return -1;
    int col = -1;
    for (int c = 0; c <= 8; ++c)
        if (x >= 37 + 64 * c && x <= 92 + 64 * c) {
            col = c;
            break;
        }
    if (col < 0) return -1;
    const int row = y > 342 ? 3 : y > 292 ? 2 : y > 242 ? 1 : 0;
    return col + 9 * row;
}

void draw_scenario_list(Game& g) {
    const bool play = g.WORK.run_mode == 1;
    g.scr.cls();
    g.scr.fill_box(0, 0, 639, 431, play ? 10 : 6);
    TITLE(g);
    for (int i = 0; i < 36; ++i) grid_box(g, i, g.SLOT_USED(i) == 1, slot_stem(i));
    button(g, 476, 151, 540, 190);
    write_at(g, 9, 58, 6, sj("0   戻る"));
    if (g.WORK.run_mode == 3)
        write_at(g, 23, 8, 6, sj("（サンプルシナリオ 1 , 2 , 3 , W , X のうち変更できるのは 3 だけです）"));
    write_at(g, 9, 30, 7, sj(play ? "プレイ" : "変更"));
    g.scr.print(sj("するシナリオは ?"));
}

}  // namespace

Section MAIN_MENU(Game& g) {
    draw_main_menu(g);
    for (;;) {
        const Choice c = wait_choice(g);
        if (c.click) {
            if (c.x < 150 || c.x > 555) continue;
            if (c.y >= 175 && c.y <= 241) {
                g.WORK.run_mode = 1;
                return Section::SCENARIO_LIST;
            }
            if (c.y >= 245 && c.y <= 291) {
                g.WORK.run_mode = 2;
                return Section::ENTER_EDITOR;
            }
            if (c.y >= 295 && c.y <= 341) {
                g.WORK.run_mode = 3;
                return Section::SCENARIO_LIST;
            }
            if (c.y >= 345 && c.y <= 391) return Section::QUIT_PROGRAM;
            continue;
        }
        if (c.key == "0") return Section::QUIT_PROGRAM;
        if (c.key == "1" || c.key == "2" || c.key == "3") {
            g.WORK.run_mode = static_cast<float>(key_value(c.key));
            return c.key == "2" ? Section::ENTER_EDITOR : Section::SCENARIO_LIST;
        }
    }
}

Section SCENARIO_LIST(Game& g) {
    draw_scenario_list(g);
    int slot = -1;
    while (slot < 0) {
        const Choice c = wait_choice(g);
        if (c.click) {
            if (c.x >= 476 && c.x <= 540 && c.y >= 151 && c.y <= 190) return Section::MAIN_MENU;
            slot = slot_of_click(c.x, c.y);
        } else {
            if (c.key == "0") return Section::MAIN_MENU;
            slot = slot_of_key(c.key);
        }
        if (slot >= 0 && g.SLOT_USED(slot) != 1) slot = -1;
    }
    g.FILE_STEMS(1) = slot_stem(slot);
    g.FILE_STEMS(2) = g.FILE_STEMS(1);
    return g.WORK.run_mode == 1 ? Section::LOAD_SCENARIO : Section::ENTER_EDITOR;
}
