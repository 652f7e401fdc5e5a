#include "data/characters.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "scenario/scenario.h"
#include "shell/shell.h"
#include "ui/text.h"
#include "ui/ui.h"

using plat::sj;

namespace {

// Every member dead (a wipe) or lost (rock) where the party stands, the party emptied and saved.
Section lose_party(Game& g, int loss_code) {
    g.scr.locate(13, 31);
    g.scr.color(3);
    g.scr.print(sj("ＳＡＶＥします"));
    TMWAIT(g);
    g.p.pause(100);
    // Keys pressed during the message and the pause are thrown away.
    while (!g.p.inkey().empty()) {}
    g.scr.color(4);
    wait_key_or_click(g, 14, 30, "Click Left Button", "   Hit Any Key   ");

    const int n = party_size(g);
    for (int i = 1; i <= n; ++i) {
        const int r = member_row(g, i);
        float& status = g.ROSTER(r, field::roster::status);
        if (status < field::condition::dead || loss_code == field::condition::lost)
            status = static_cast<float>(loss_code);
        set_roster_left_place(g, r, g.CURRENT_FLOOR);
    }
    for (int i = 0; i <= field::party::light_timed; ++i) g.PARTY(i) = 0;
    g.MEMBER_STATE.fill(0);
    // A test play plays from memory: nothing of it reaches the disk.
    if (g.WORK.test_play == 0) CHWRT(g);
    g.scr.cls();
    return Section::TOWN_MENU;
}

// The head both sections share: the place's music stops first, so the town's next open is free.
void head(Game& g, int row, int col, const char* message) {
    stop_music(g);
    g.scr.cls();
    write_at(g, row, col, 6, sj(message));
}

}  // namespace

Section PARTY_WIPED(Game& g) {
    head(g, 11, 29, "全員倒れてしまった !");
    return lose_party(g, field::condition::dead);
}

Section IN_ROCK(Game& g) {
    head(g, 11, 31, "岩の中にいる !!");
    return lose_party(g, field::condition::lost);
}
