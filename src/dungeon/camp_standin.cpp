// STAND-IN for the camp until the camp is built: its entries that lead into the game shell.
#include "data/characters.h"
#include "data/rules.h"
#include "dungeon/dungeon.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "scenario/scenario.h"
#include "shell/shell.h"
#include "ui/choice.h"
#include "ui/errors.h"
#include "ui/text.h"
#include "ui/ui.h"

using plat::sj;

namespace {

// Its box takes clicks even when it is not drawn: a lone member then shares nothing.
const Option kShareGold{{242, 364, 403, 395}, "9Vv"};
const Option kMoveHelp{{458, 364, 611, 395}, "MmAa"};

// The members stay where the party stands.
void leave_members_here(Game& g) {
    // Each member's row gets CURRENT_FLOOR as the place it was left, so the camp's leave paths
    // record where every member stands before anything is saved or cleared.
    for (int i = 1; i <= party_size(g); ++i) set_roster_left_place(g, member_row(g, i), g.CURRENT_FLOOR);
}

}  // namespace

// Each pass redraws the whole menu and waits for one choice. Gold sharing, click help and settings
// return into the loop, which redraws. Key "0" is the only plain return, which resumes the walk.
// Keys D, S and # first leave the members on this floor. S then saves and continues at
// QUIT_PROGRAM. D clears each member's AC bonus and MEMBER_STATE, saves, and continues at
// TOWN_SCREEN. Any other input is ignored.
void CAMP(Game& g) {
    for (;;) {
        g.scr.cls();
        start_place_music(g, "-CAMP.");
        // This is recomputed on every pass. With one member the share box is not drawn, its label
        // is drawn in colour 5 instead of 13, and choosing it does nothing.
        const bool shares = party_size(g) > 1;
        write_at(g, 2, 30, 7, sj("キャンプ"));
        write_at(g, 5, 20, 6, sj("0 歩き出す"));
        write_at(g, 7, 20, 6, sj("3 ") + g.TERMS(field::terms::party) + sj("を解散する (D)"));
        write_at(g, 9, 20, 6, sj("6 現在の状態をＳＡＶＥしゲームを中断する (S)"));
        write_at(g, 11, 20, 6, sj("8 設定を変更する       (C)"));
        write_at(g, 13, 20, 6, sj("# ＳＡＶＥしないで終了する"));
        if (g.WORK.test_play > 0) write_at(g, 15, 20, 6, sj("B シナリオ編集に戻る"));
        if (shares) draw_button(g, kShareGold.box);
        g.scr.draw_text(250, 372, sj("9 所持金を分配する    (V)"), shares ? 13 : 5);
        draw_button(g, kMoveHelp.box);
        g.scr.draw_text(462, 372, sj("A 移動時のClick位置  (M)"), 13);
        const Choice c = wait_choice(g);
        const std::string& k = c.key;
        // The two Option tests run before the key comparisons, so a choice that matches either box
        // never reaches the plain key branches below.
        const bool share = kShareGold.chosen_by(c);
        const bool help = kMoveHelp.chosen_by(c);
        if (share) {
            if (shares) SHARE_GOLD(g);
        } else if (help) {
            MOVE_HELP(g);
        } else if (k == "8" || k == "C" || k == "c") {
            SETTINGS_MENU(g);
        } else if (k == "0") {
            // Music is stopped only on the ways out; after a sub-menu the next pass restarts the
            // camp music.
            stop_music(g);
            return;
        } else if (k == "D" || k == "S" || k == "#") {
            stop_music(g);
            leave_members_here(g);
            if (k == "#") PROGRAM_END(g);
            if (k == "S") {
                SAVE_CHARACTERS(g);
                throw ContinueAt{Section::QUIT_PROGRAM};
            }
            // Only the disband path reaches here, because S throws and # has already been handled.
            for (int i = 1; i <= party_size(g); ++i) g.ROSTER(member_row(g, i), field::roster::ac_bonus) = 0;
            g.MEMBER_STATE.fill(0);
            DISBAND_SAVE(g);
            throw ContinueAt{Section::TOWN_SCREEN};
        } else if ((k == "B" || k == "b") && g.WORK.test_play > 0) {
            throw ContinueAt{Section::ENTER_EDITOR};
        }
    }
}
