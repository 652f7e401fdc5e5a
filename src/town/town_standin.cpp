// STAND-IN for the town until the town facilities are built: the heading, the town music and the
// few entries that lead out of the town (settings through the pub, the dungeon, saving, quitting).
#include "data/rules.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "scenario/scenario.h"
#include "shell/shell.h"
#include "town/town.h"
#include "ui/choice.h"
#include "ui/text.h"
#include "ui/ui.h"

using plat::sj;

Section TOWN_SCREEN(Game& g) {
    g.scr.cls();
    start_town_music(g);
    return Section::TOWN_MENU;
}

Section TOWN_MENU(Game& g) {
    const std::string& name = g.TERMS(field::terms::scenario_name);
    write_at(g, 0, 38 - static_cast<int>(name.size()) / 2, 5, name);
    write_at(g, 2, 31, 7, sj("どこへ行きますか ?"));
    write_at(g, 6, 20, 6, sj("1   ") + g.TERMS(field::terms::pub) + sj("で設定を変更する"));
    write_at(g, 8, 20, 6, sj("5   ") + g.TERMS(field::terms::dungeon) + sj("へ"));
    write_at(g, 10, 20, 6, sj("9   ＳＡＶＥしてプログラムを終了する"));
    write_at(g, 12, 20, 6, sj("#   ＳＡＶＥしないで終了する"));
    if (g.WORK.test_play > 0) write_at(g, 14, 20, 6, sj("B  シナリオ編集に戻る"));
    for (;;) {
        const Choice c = wait_choice(g);
        if (c.click) {
            if (c.x < 20 && c.y < 20) return Section::QUIT_PROGRAM;
            continue;
        }
        if (c.key == "1") {
            // The pub's own settings entry: its piece, the lower part blanked, the menu.
            stop_music(g);
            start_place_music(g, "-PUB.");
            g.scr.fill_box(1, 320, 638, 430, 0);
            SETTINGS_MENU(g);
            stop_music(g);
            return Section::TOWN_SCREEN;
        }
        if (c.key == "5") {
            stop_music(g);
            g.CURRENT_FLOOR = 1;
            return Section::DUNGEON_ENTRY;
        }
        if (c.key == "9") {
            CHWRT(g);
            stop_music(g);
            return Section::QUIT_PROGRAM;
        }
        if (c.key == "#") {
            stop_music(g);
            return Section::QUIT_PROGRAM;
        }
        if ((c.key == "B" || c.key == "b") && g.WORK.test_play > 0) return Section::ENTER_EDITOR;
    }
}
