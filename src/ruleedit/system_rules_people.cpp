// Who the characters may be: the alignment rules.
#include "data/characters.h"
#include "data/rules.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ruleedit/system_rules.h"
#include "ui/box.h"
#include "ui/text.h"

using plat::sj;

namespace sysrules {

namespace {

namespace rf = field::rules;

// The on/off page's large Yes and No boxes over "現在" and the setting. The box gap at x 320
// belongs to Yes or to No as each editor says.
bool big_yes_no(Game& g, int now_row, int now_col, bool now, bool gap_is_yes) {
    write_at(g, now_row, now_col, 6, sj("現在  "));
    g.scr.print(now ? "Yes" : "No");
    draw_button(g, {180, 160, 316, 236});
    draw_button(g, {324, 160, 460, 236});
    g.scr.draw_text(200, 180, sj("Ｙｅｓ"), 13, 2, 2);
    g.scr.draw_text(360, 180, sj("Ｎｏ"), 13, 2, 2);
    return wait_for(g, [&](const Choice& c) {
               if (!c.click) return yes_key(c.key) ? 1 : no_key(c.key) ? 0 : -1;
               if (c.x < 180 || c.x > 460 || c.y < 160 || c.y > 236) return -1;
               return (gap_is_yes ? c.x <= 320 : c.x < 320) ? 1 : 0;
           }) == 1;
}

}  // namespace

Section ALIGNMENT_EDITOR(Game& g, State&) {
    g.scr.cls();
    write_at(g, 6, 27, 7, sj("善悪の性格を使用しますか ?"));
    if (!big_yes_no(g, 16, 29, g.RULES(rf::use_alignments) == 1, true)) {
        g.RULES(rf::use_alignments) = 0;
        g.RULES(rf::mixed_alignments) = 0;
        return Section::SYSTEM_MENU;
    }
    if (g.RULES(rf::use_alignments) != 1) {
        // Every existing character becomes neutral.
        for (int r = 0; r < 20; ++r)
            if (g.ROSTER(r, field::roster::status) > 0) set_roster_alignment(g, r, 2);
        g.RULES(rf::use_alignments) = 1;
    }
    g.scr.cls();
    write_at(g, 8, 26, 7, sj("性格が異なるキャラクターが"));
    print_at(g, 9, 24, sj("同一パーティーに混在できますか ?"));
    write_at(g, 16, 33, 6, sj("現在  "));
    g.scr.print(g.RULES(rf::mixed_alignments) == 1 ? "Yes" : "No");
    draw_button(g, {224, 210, 312, 240});
    draw_button(g, {328, 210, 416, 240});
    write_at(g, 12, 32, 6, "Yes          No");
    g.RULES(rf::mixed_alignments) = static_cast<float>(wait_for(g, [](const Choice& c) {
        if (!c.click) return yes_key(c.key) ? 1 : no_key(c.key) ? 0 : -1;
        if (c.x < 224 || c.x > 416 || c.y < 210 || c.y > 240) return -1;
        return c.x > 320 ? 0 : 1;
    }));
    return Section::SYSTEM_MENU;
}

}  // namespace sysrules
