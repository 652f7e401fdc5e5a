// The walking screen: frame, view or map or darkness, the party panel and the condition marks.
#include <algorithm>

#include "data/arith.h"
#include "data/characters.h"
#include "data/floors.h"
#include "dungeon/dungeon.h"
#include "dungeon/walk.h"
#include "party/party.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/text.h"
#include "view/view.h"

using plat::sj;

namespace {

// The light that pierces darkness: the party's light of kind 2 or 4, the timed light of kind 2,
// or a timed light of kind 4 and above.
bool light_pierces(const Game& g) {
    const double light = arith::round_away(g.PARTY(field::party::light));
    const double timed = arith::round_away(g.PARTY(field::party::light_timed));
    const double kind = arith::mod(arith::int_floor(light / 10), 10);
    return kind == 2 || kind == 4 || arith::int_floor(timed / 10000) == 2 || timed > 39999;
}

void darkness_picture(Game& g) {
    for (int i = 0; i <= 4; ++i) g.scr.box(7 + 50 * i, 22 + 40 * i, 633 - 50 * i, 408 - 40 * i, 1);
}

// The small bar left of each member's panel line (display mode 1).
void condition_marks(Game& g) {
    for (int i = 1; i <= walk::members(g); ++i) {
        const int r = member_row(g, i);
        if (r < 0) continue;
        const int top = 269 + 18 * i, bottom = 286 + 18 * i;
        g.scr.fill_box(65, top, 85, bottom, 0);
        const long long code = condition_code(g, r);
        if (code > 19000) {
            g.scr.draw_text(67, top, sj("Ｘ"), 3);
            continue;
        }
        const double hp = g.ROSTER(r, field::roster::hp), max_hp = g.ROSTER(r, field::roster::max_hp);
        if (code == 1 && hp == max_hp) {
            g.scr.fill_box(65, top, 85, bottom, 11);
            continue;
        }
        // Held inside its box; a maximum of 0 (damaged) or a share that is no number leaves the bar
        // empty.
        const double ratio = max_hp > 0 ? hp / max_hp : 0.0;
        const double share = ratio > 0 ? std::min(ratio, 1.0) : 0.0;
        const int w = 66 + static_cast<int>(arith::int_floor(20 * share));
        const int colour = code == 1 ? 13 : code == 1001 ? 7 : 5;
        g.scr.fill_box(65, top, w, bottom, colour);
    }
}

}  // namespace

void REDRAW_VIEW(Game& g) {
    Work& w = g.WORK;
    const bool full_map = w.test_play == 3;
    if (!full_map) {
        g.scr.cls();
        g.scr.box(5, 17, 635, 413, 15);
    }
    bool anyone = false;
    for (int i = 1; i <= walk::members(g) && !anyone; ++i) {
        const int r = member_row(g, i);
        anyone = r >= 0 && walk::can_go_on(condition_code(g, r));
    }
    if (!anyone) throw ContinueAt{Section::PARTY_WIPED};
    const bool map_allowed = g.FLOOR_RULES(field::floor_rules::location_magic) == 0;
    bool drawn = false;
    if (g.CELL_FEATURE == field::features::darkness && w.test_play == 0 && !light_pierces(g)) {
        g.PARTY(field::party::light) = 0;
        blanks(g, 0, 20, 4);
        g.PARTY(field::party::light_timed) = 0;
        if (!(w.map_mode > 0 && map_allowed)) {
            darkness_picture(g);
            w.view_cell = 0;
            CALC(g);
            drawn = true;
        }
    }
    if (!drawn) {
        if (full_map || (w.map_mode > 0 && map_allowed)) {
            XMAP(g);
            XMAP2(g);
        } else {
            MAP3D(g);
            if (w.test_play == 2 && g.CELL_FEATURE == field::features::darkness) darkness_picture(g);
        }
    }
    if (w.display_mode == 2) return;
    if (w.test_play < 3 || w.display_mode == 1) {
        w.panel_row = 15;
        HYOJI(g);
    }
    if (w.display_mode == 0 || full_map) return;
    condition_marks(g);
}
