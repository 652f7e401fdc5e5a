/*
 * Two camp helpers: a help screen for moving in the dungeon, and an even split of the party's
 * gold. MOVE_HELP draws a corridor view, overlays the lines that divide the dungeon's click areas,
 * labels each area with its action and keys, and then waits. SHARE_GOLD sums the purses of the
 * party's members and writes an equal share back to each, placing the remainder so that no purse
 * passes 999999999.
 */
#include <cstdint>
#include <vector>

#include "data/arith.h"
#include "data/characters.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "shell/shell.h"
#include "ui/choice.h"
#include "ui/ui.h"

using plat::sj;

void MOVE_HELP(Game& g) {
    g.scr.cls();
    g.scr.color(5);
    // The corridor as the view draws it.
    g.scr.box(5, 17, 635, 413, 15);
    g.scr.box(302, 197, 338, 233, 15);
    static constexpr int verticals[][3] = {{32, 21, 409},   {608, 21, 409},  {176, 71, 359},
                                           {464, 71, 359},  {248, 143, 287}, {392, 143, 287},
                                           {284, 179, 251}, {356, 179, 251}};
    for (const auto& v : verticals) g.scr.line(v[0], v[1], v[0], v[2], 15);
    // These four diagonals join points at x 126 and 514 near the frame's top and bottom to the
    // corners of the small centre box.
    g.scr.line(126, 21, 302, 197, 15);
    g.scr.line(126, 409, 302, 233, 15);
    g.scr.line(338, 197, 514, 21, 15);
    g.scr.line(338, 233, 514, 409, 15);
    // Where the dungeon's input divides its click areas.
    for (int x : {200, 440}) {
        g.scr.line(x, 1, x, 140, 11);
        g.scr.line(x, 290, x, 431, 11);
    }
    for (int y : {140, 290}) {
        g.scr.line(1, y, 200, y, 11);
        g.scr.line(440, y, 639, y, 11);
    }
    g.scr.line(200, 140, 440, 290, 11);
    g.scr.line(440, 140, 200, 290, 11);

    struct Area {
        const char* name;
        int x, y;
        const char* keys;
        int row, col;
    };
    static constexpr Area areas[] = {
        {"直進する", 36, 52, "(Hit G or 7 or / Key)", 6, 2},
        {"前進する", 256, 72, "(Hit F or 8 or ↑ Key)", 8, 29},
        {"扉を開く", 476, 52, "(Hit P or 9 or * Key)", 6, 57},
        {"左を向く", 78, 197, "(Hit L or 4 or ← Key)", 14, 4},
        {"右を向く", 434, 197, "(Hit R or 6 or → Key)", 14, 55},
        {"後を向く", 256, 322, "(Hit B or 2 or ↓ Key)", 21, 29},
        {"休息する", 36, 342, "(Hit Z or 1 or = Key)", 23, 2},
    };
    for (const Area& a : areas) {
        g.scr.draw_text(a.x, a.y, sj(a.name), 11, 2, 2);
        g.scr.locate(a.row, a.col);
        g.scr.print(sj(a.keys));
    }
    // The V or 3 label means the 2D/3D switch in a test play, and otherwise the map when
    // MAP_ACCESS is above 1; with neither, no label is drawn.
    if (g.WORK.test_play > 0) {
        g.scr.draw_text(460, 320, sj("２Ｄ・３Ｄ"), 11, 2, 2);
        g.scr.draw_text(476, 354, sj("表示変更"), 11, 2, 2);
        g.scr.locate(23, 59);
        g.scr.print("(Hit V or 3 Key)");
    } else if (g.MAP_ACCESS > 1) {
        g.scr.draw_text(476, 342, sj("地図表示"), 11, 2, 2);
        g.scr.locate(23, 59);
        g.scr.print("(Hit V or 3 Key)");
    }
    WAT(g);
}

void SHARE_GOLD(Game& g) {
    constexpr double kCeiling = 999999999;
    const int size = party_size(g);
    if (size < 1) return;
    // A member entry that names no roster row holds no purse: nothing is shared.
    for (int m = 1; m <= size; ++m)
        if (member_row(g, m) < 0) return;
    const std::vector<int> members = distinct_member_slots(g);
    const int n = static_cast<int>(members.size());
    auto purse = [&g](int m) -> std::int32_t& {
        return g.ROSTER_TOTALS(member_row(g, m), field::roster_totals::gold);
    };
    // The sum is kept in double because several purses near the ceiling would overflow a 32-bit
    // sum.
    double total = 0;
    for (int m : members) total += purse(m);
    // If the total cannot be split evenly under the ceiling, every purse is left as it was.
    if (total > n * kCeiling) return;
    const double share = arith::int_floor(total / n);
    const auto remainder = static_cast<int>(total - share * n);
    // The remainder goes to the last member, unless that would lift the purse over the ceiling:
    // then the first members take one gold each of it.
    const bool spread = share + remainder > kCeiling;
    // Example: three members with 2999999996 in all get a share of 999999998 and a remainder of 2.
    // Since 999999998 + 2 passes the ceiling, the first two get 999999999 and the last gets
    // 999999998. With 10 in all, the shares are 3, 3 and 4.
    for (int i = 0; i < n; ++i) {
        double gold = share;
        if (spread && i < remainder) gold += 1;
        if (!spread && i == n - 1) gold += remainder;
        purse(members[static_cast<size_t>(i)]) = static_cast<std::int32_t>(gold);
    }
}
