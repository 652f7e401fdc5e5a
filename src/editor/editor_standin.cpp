// STAND-IN for the scenario editor until it is built: a test play of the tables in memory, a play
// of the chosen scenario from its files, or the way back to the main menu.
#include "editor/editor.h"
#include "platform/sjis.h"
#include "shell/choice.h"
#include "shell/shell.h"

using plat::sj;

void RPGEDIT(Game& g) {
    Work& w = g.WORK;
    g.scr.cls();
    g.scr.fill_box(0, 0, 639, 431, 6);
    TITLE(g);
    write_at(g, 10, 24, 7, sj("シナリオエディタ（準備中）"));
    write_at(g, 13, 24, 6, sj("T  テストプレイ"));
    write_at(g, 15, 24, 6, sj("P  ファイルからプレイ"));
    write_at(g, 17, 24, 6, sj("0  メインメニューに戻る"));
    for (;;) {
        const Choice c = wait_choice(g);
        const std::string& k = c.key;
        if (k == "T" || k == "t") {
            w.test_play = w.test_play == 0 ? 1 : 2;
            w.run_mode = 99;
            return;
        }
        if (k == "P" || k == "p") {
            w.run_mode = 1;
            return;
        }
        if (k == "0") {
            // The editor's save-and-end way back.
            w.test_play = 0;
            w.play_ready = 0;
            w.run_mode = 4;
            return;
        }
    }
}
