/*
 * The program's first menus. MAIN_MENU picks a run mode and sends play and change to
 * SCENARIO_LIST, new scenarios straight to the editor, and the way out to QUIT_PROGRAM.
 * SCENARIO_LIST shows the 36 slots that SLOT_USED marks and waits until a used one or the back
 * button is chosen. slot_stem and slot_keys give each grid slot its file stem and its keys, and
 * the music file chooser uses them too.
 */
#include <vector>

#include "platform/numfmt.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "shell/shell.h"
#include "ui/choice.h"
#include "ui/text.h"
#include "ui/ui.h"

using plat::sj;

std::string slot_stem(int i) { return i < 35 ? slot_key(i) : ""; }

std::string slot_keys(int i) {
    if (i < 9) return slot_stem(i);
    // Slots 9 to 34 also answer to the character with code i + 88, which runs from 97 for slot 9
    // to 122 for slot 34, the ASCII lower-case letters.
    if (i < 35) return slot_stem(i) + static_cast<char>(i + 88);
    // The last slot, 35, has no stem and is chosen with the Enter key.
    return "\r";
}

namespace {

// The four entries in the order of their run modes 1 to 3, then the way out.
struct MenuEntry {
    Option option;
    int digit_y;
    const char* label;
    int label_y;
};

const MenuEntry kMenuEntries[] = {
    {{{150, 175, 555, 241}, "1"}, 199, "シナリオをプレイする", 190},
    {{{150, 245, 555, 291}, "2"}, 259, "シナリオを新規作成する", 250},
    {{{150, 295, 555, 341}, "3"}, 309, "既成シナリオを修正する", 300},
    {{{150, 345, 555, 391}, "0"}, 359, "プログラムを終了する", 350},
};

void draw_main_menu(Game& g) {
    g.scr.cls();
    g.scr.fill_box(0, 0, 639, 431, 8);
    TITLE(g);
    g.scr.draw_text(264, 145, sj("どれにしますか ?"), 15);
    for (const MenuEntry& e : kMenuEntries) {
        draw_button(g, e.option.box);
        g.scr.draw_text(138, e.digit_y, e.option.keys, 13);
        g.scr.draw_text(180, e.label_y, sj(e.label), 13, 2, 2);
    }
    g.scr.draw_text(100, 408, sj("｢カーソルを合わせて Click Left Button｣  or  ｢Hit 0 - 3 Key｣"), 13);
}

const Option kListBack{{476, 151, 540, 190}, "0"};

// The back button and the slots of the scenario list, slot i as option i + 1.
std::vector<Option> scenario_list_options() {
    std::vector<Option> options{kListBack};
    for (int i = 0; i < 36; ++i) options.push_back({grid_button(i), slot_keys(i), grid_area(i, 4)});
    return options;
}

void draw_scenario_list(Game& g) {
    const bool play = g.WORK.run_mode == 1;
    g.scr.cls();
    g.scr.fill_box(0, 0, 639, 431, play ? 10 : 6);
    TITLE(g);
    for (int i = 0; i < 36; ++i) grid_box(g, i, g.SLOT_USED(i) == 1, slot_stem(i));
    draw_button(g, kListBack.box);
    write_at(g, 9, 58, 6, sj("0   戻る"));
    if (g.WORK.run_mode == 3)
        write_at(g, 23, 8, 6, sj("（サンプルシナリオ 1 , 2 , 3 , W , X のうち変更できるのは 3 だけです）"));
    write_at(g, 9, 30, 7, sj(play ? "プレイ" : "変更"));
    g.scr.print(sj("するシナリオは ?"));
}

}  // namespace

Section MAIN_MENU(Game& g) {
    draw_main_menu(g);
    std::vector<Option> options;
    for (const MenuEntry& e : kMenuEntries) options.push_back(e.option);
    const int i = choose(g, options);
    // Index 3 is the way out. The others store index + 1 as the run mode, and only mode 2 goes
    // straight to the editor.
    if (i == 3) return Section::QUIT_PROGRAM;
    g.WORK.run_mode = static_cast<float>(i + 1);
    return i == 1 ? Section::ENTER_EDITOR : Section::SCENARIO_LIST;
}

Section SCENARIO_LIST(Game& g) {
    draw_scenario_list(g);
    const std::vector<Option> options = scenario_list_options();
    int slot = -1;
    while (slot < 0) {
        const int i = choose(g, options);
        if (i == 0) return Section::MAIN_MENU;
        // An empty slot's box takes no click and its key chooses nothing.
        if (g.SLOT_USED(i - 1) == 1) slot = i - 1;
    }
    // Both stems start as the slot's own, so the sound prefix in FILE_STEMS(2) stays the
    // scenario's until the music settings change it.
    g.FILE_STEMS(1) = slot_stem(slot);
    g.FILE_STEMS(2) = g.FILE_STEMS(1);
    return g.WORK.run_mode == 1 ? Section::LOAD_SCENARIO : Section::ENTER_EDITOR;
}
