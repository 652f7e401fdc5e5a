/*
 * Runs the settings screens as a loop of steps. run_settings calls the function for the current
 * SettingsStep and takes the step it returns, until it gets RETURN. The main screen offers the
 * message time, the display mode, the music and, when the rules set monster graphics to 1, how
 * many monster pictures to show. The display and picture dialogs write their choice into WORK and
 * blank their band before the main screen is drawn again.
 */
#include "shell/settings.h"

#include <vector>

#include "data/rules.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "shell/shell.h"
#include "ui/choice.h"
#include "ui/text.h"
#include "ui/ui.h"

using plat::sj;

namespace {

bool pictures_offered(const Game& g) { return g.RULES(field::rules::monster_graphics) == 1; }

// Mode 0 is the overlay. Modes 1 and 2 show the party's or the dungeon's term with the word for
// priority, and any other value is labelled like 2.
std::string mode_label(const Game& g) {
    if (g.WORK.display_mode == 0) return sj("重ね合わせ");
    if (g.WORK.display_mode == 1) return g.TERMS(field::terms::party) + sj("優先");
    return g.TERMS(field::terms::dungeon) + sj("優先");
}

void display_mode_dialog(Game& g) {
    write_at(g, 19, 20, 7, sj("画面表示モードはどれにしますか ?"));
    write_at(g, 19, 56, 6, sj("(現在は") + mode_label(g) + ")");
    // Mode k is option k; the middle button also takes the rows between the buttons, the lowest
    // every click below its top.
    const Option modes[] = {
        {{196, 361, 492, 383}, "1"},
        {{196, 385, 492, 407}, "2", {196, 384, 492, 408}},
        {{196, 409, 492, 431}, "3", {196, 409, 492, kOpenHigh}},
    };
    draw_buttons(g, modes);
    g.scr.draw_text(184, 363, sj("1   重ね合わせ表示"), 13);
    g.scr.draw_text(184, 387, sj("2   ") + g.TERMS(field::terms::party) + sj("の状態を優先して表示"), 13);
    g.scr.draw_text(184, 411,
                    sj("3   ") + g.TERMS(field::terms::dungeon) + sj("のグラフィックを優先して表示"), 13);
    // The option's index is what gets stored, so key 1 gives mode 0, the overlay in mode_label.
    g.WORK.display_mode = static_cast<float>(choose(g, modes));
    g.scr.fill_box(184, 361, 492, 431, 0);
}

void monster_picture_dialog(Game& g) {
    write_at(g, 20, 19, 7,
             sj("何番目までの") + g.TERMS(field::terms::monster) + sj("のグラフィックを表示しますか ?"));
    write_at(g, 21, 29, 6, sj("( 現在は"));
    if (g.WORK.monster_pictures > 0) {
        g.scr.print_number(g.WORK.monster_pictures);
        g.scr.print(")");
    } else {
        g.scr.print(sj("表示しない )"));
    }
    // Entry n is option n; each takes every click below its top.
    std::vector<Option> entries{{{446, 398, 534, 431}, "0", {446, 398, 534, kOpenHigh}}};
    for (int n = 1; n <= 4; ++n) {
        // Buttons 1 to 4 start at x 166, 236, 306 and 376 and are each 38 wide; the 0 button at
        // 446 lies to their right.
        const int x = 70 * n + 96;
        entries.push_back({{x, 398, x + 38, 431}, std::to_string(n), {x, 398, x + 38, kOpenHigh}});
    }
    for (int n = 1; n <= 4; ++n) {
        draw_button(g, entries[static_cast<std::size_t>(n)].box);
        g.scr.draw_text(70 * n + 84, 406, std::to_string(n), 13);
        g.scr.draw_text(70 * n + 108, 406, std::to_string(n), 13, 2, 1);
    }
    draw_button(g, entries[0].box);
    g.scr.draw_text(434, 406, sj("0 表示しない"), 13);
    const int chosen = choose(g, entries);
    // The number picked is stored as it is. A stored 0 is shown as 表示しない in the current-value
    // line.
    g.WORK.monster_pictures = static_cast<float>(chosen);
    g.scr.fill_box(84, 398, 534, 431, 0);
}

}  // namespace

SettingsStep settings_menu_screen(Game& g) {
    blank_rows(g, 17, 23);
    write_at(g, 18, 27, 7, sj("どれを変更しますか ?"));
    const bool pictures = pictures_offered(g);
    // Entry n is option n; entry 4 only where the pictures are offered.
    std::vector<Option> entries{{{30, 355, 89, 418}, "0"},
                                {{126, 355, 353, 382}, "1"},
                                {{390, 355, 617, 382}, "2"},
                                {{126, 391, 353, 418}, "3"}};
    if (pictures) entries.push_back({{390, 391, 617, 418}, "4"});
    draw_buttons(g, entries);
    write_at(g, 20, 14, 6, sj("1  メッセージ表示時間            2  画面表示モード"));
    write_at(g, 22, 14, 6, sj("3  ＢＧＭサウンド"));
    if (pictures) write_at(g, 22, 47, 6, sj("4  ") + g.TERMS(field::terms::monster) + sj("グラフィック表示"));
    write_at(g, 21, 2, 6, sj("0  戻る"));

    const int entry = choose(g, entries);
    // Entry 0 ends the settings at once and clears nothing.
    if (entry == 0) return SettingsStep::RETURN;
    blank_rows(g, 18, 23);
    // The buttons are wiped before the chosen dialog draws in the same band.
    g.scr.fill_box(30, 355, 618, 418, 0);
    switch (entry) {
        case 1:
            TWC(g);
            break;
        case 2:
            display_mode_dialog(g);
            break;
        case 3:
            // The music screens run as further steps of run_settings and come back to this screen
            // through MUSIC_MENU.
            return SettingsStep::MUSIC_MENU;
        // Only entry 4 can reach this branch, and only when pictures are offered, because
        // otherwise the list has no option 4.
        default:
            monster_picture_dialog(g);
            break;
    }
    return SettingsStep::SETTINGS_MENU;
}

// Each step function returns the next step, and the loop ends only on RETURN.
void run_settings(Game& g, SettingsStep step) {
    for (;;) {
        switch (step) {
            case SettingsStep::SETTINGS_MENU:
                step = settings_menu_screen(g);
                break;
            case SettingsStep::MUSIC_MENU:
                step = MUSIC_MENU(g);
                break;
            case SettingsStep::MUSIC_FILE_MENU:
                step = MUSIC_FILE_MENU(g);
                break;
            case SettingsStep::SOUND_FOLDER_MENU:
                step = SOUND_FOLDER_MENU(g);
                break;
            case SettingsStep::BACK_TO_MUSIC_MENU:
                step = BACK_TO_MUSIC_MENU(g);
                break;
            case SettingsStep::RETURN:
                return;
        }
    }
}

void SETTINGS_MENU(Game& g) { run_settings(g, SettingsStep::SETTINGS_MENU); }
