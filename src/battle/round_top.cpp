// The top of every round: pictures, identification, battle music, group list, initiative and the
// party panel's columns, then the command entry.
#include <algorithm>

#include "battle/fight.h"
#include "data/arith.h"
#include "data/characters.h"
#include "data/rules.h"
#include "party/party_detail.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/text.h"
#include "ui/ui.h"

using plat::sj;

namespace fight {

// Clears the side text strips at columns 0-12 and 66-78 on rows 2-11 and two picture boxes, then
// works through all four groups in turn, identifying and redrawing each.
Step NEXT_ROUND(Game& g) {
    for (int row = 2; row <= 11; ++row) {
        blanks(g, row, 0, 13);
        blanks(g, row, 66, 13);
    }
    g.scr.fill_box(10, 10, 130, 270, 0);
    g.scr.fill_box(510, 10, 630, 270, 0);
    for (int grp = 0; grp < 4; ++grp) {
        // The identification roll draws one random value for every group, empty or not, so the
        // number of draws per round is fixed at four. A larger best_knowledge helps and a larger
        // difficulty hurts.
        const bool draw = rnd(g) * g.WORK.difficulty * 3 < g.BATTLE.best_knowledge * 2;
        // Any party identify value whose remainder mod 1000 is positive clears the unidentified
        // flag of every group, whatever the roll gave.
        if (draw || arith::mod(g.PARTY(field::party::identify), 1000) > 0) g.GROUP_UNIDENTIFIED(grp) = 0;
        if (g.GROUP_SIZES(grp) > 0 && g.GROUPS(grp) >= 0) {
            // SHOW_MONSTER_PICTURE takes its group from picture_group, so the field is set before
            // each call. Only groups with members and a non-negative GROUPS entry are drawn.
            g.BATTLE.picture_group = static_cast<float>(grp);
            SHOW_MONSTER_PICTURE(g);
        }
    }
    return Step::ROUND_MUSIC;
}

Step ROUND_MUSIC(Game& g) {
    Battle& b = g.BATTLE;
    start_place_music(g, "-FIGHT.");
    g.scr.color(6);
    for (int grp = 0; grp < 4; ++grp) {
        blanks(g, grp + 1, 14, 50);
        if (g.GROUPS(grp) < 0 || g.GROUP_SIZES(grp) < 1) continue;
        print_at(g, grp + 1, 24, group_name(g, grp));
        // Only the first nine monsters are checked for the ready count, while the printed size is
        // the full GROUP_SIZES value.
        const int n = static_cast<int>(std::min(9LL, ival(g.GROUP_SIZES(grp))));
        int ready = 0;
        for (int i = 0; i < n; ++i)
            if (mon(g, grp, i, field::monster_state::condition) == 0) ++ready;
        g.scr.locate(grp + 1, 44);
        g.scr.print_number(g.GROUP_SIZES(grp));
        g.scr.print(sj(" (行動可能 "));
        g.scr.print_number(ready);
        g.scr.print(")");
    }
    // Position packs x*100+y: for example 1207 gives cell_x 12 and cell_y 7.
    const double pos = g.PARTY(field::party::position);
    b.cell_x = static_cast<float>(arith::int_floor(pos / 100));
    b.cell_y = static_cast<float>(arith::mod(pos, 100));
    double here = 0;
    // A position off the 20 by 20 map reads as tile 0, so it is never swamp.
    if (b.cell_x >= 0 && b.cell_x <= 19 && b.cell_y >= 0 && b.cell_y <= 19)
        here = g.FLOOR_MAP(static_cast<int>(b.cell_x), static_cast<int>(b.cell_y), 0);
    // Tile kind 17 (the map value mod 100) counts as swamp unless levitate is at least 2.
    b.in_swamp = arith::mod(here, 100) == 17 && g.PARTY(field::party::levitate) < 2 ? 1 : 0;

    const long long t = packing::above(g.RULES(field::rules::initiative_weight), 3);
    long long w = 0;
    // Initiative spread w follows from t. For 16, w starts at 5 and grows while each fresh roll
    // times 10 exceeds 3, stopping at 15. Above 16, w is fixed at 6. Below 10, w is t+6 (3 gives
    // 9). From 10 to 15, w is t-10 (12 gives 2).
    if (t == 16) {
        w = 5;
        while (rnd(g) * 10 > 3) {
            ++w;
            if (w >= 15) break;
        }
    } else if (t > 16) {
        w = 6;
    } else if (t < 10) {
        w = t + 6;
    } else {
        w = t - 10;
    }
    for (int m = 0; m < members(g); ++m) {
        // The swamp penalty of 0-3 applies only to party members and is rolled for each member.
        // Monsters get none.
        const double penalty = b.in_swamp == 1 ? arith::int_floor(rnd(g) * 4) : 0;
        const double v =
            ms(g, m, field::member_state::abilities + 4) * 2 + arith::int_floor(rnd(g) * w) - penalty;
        // Members fill INITIATIVE row 0. Monster group grp fills row grp+1. Both are capped at
        // 300.
        g.INITIATIVE(0, m) = static_cast<float>(std::min(v, 300.0));
    }
    for (int grp = 0; grp < 4; ++grp) {
        // Clamped to 0-9, so a negative or oversized group size cannot index past nine monsters.
        const int n = static_cast<int>(std::clamp(ival(g.GROUP_SIZES(grp)), 0LL, 9LL));
        for (int i = 0; i < n; ++i) {
            const double v = g.MONSTER_AGILITY(grp, i) * 2 + arith::int_floor(rnd(g) * w);
            g.INITIATIVE(grp + 1, i) = static_cast<float>(std::min(v, 300.0));
        }
    }
    // The new round's melee targeting starts again from 1.
    b.next_melee_target = 1;
    return Step::START_COMMANDS;
}

// Redraws the party panel's AC and condition columns and counts who can be targeted and who can
// act. It then picks the first command step.
Step START_COMMANDS(Game& g) {
    Battle& b = g.BATTLE;
    const int n = members(g);
    g.scr.color(6);
    for (int s = 1; s <= n; ++s) blanks(g, 15 + s, 67, 12);
    // Rows below the last member, down to the party maximum, are blanked so that a smaller party
    // leaves no stale lines.
    for (int row = 16 + n; row <= 15 + party_max(g); ++row) blanks(g, row, 0, 79);
    g.scr.fill_box(180, 138, 444, 240, 0);
    g.GROUP_NEXT_TARGET.fill(0);
    int targetable = 0, ready = 0;
    for (int s = 1; s <= n; ++s) {
        const int r = row_of(g, s);
        if (r < 0) continue;
        g.scr.locate(15 + s, 49);
        // The AC shown is the battle-state AC minus the roster's ac_bonus.
        g.scr.print_number(ms(g, s - 1, field::member_state::ac) - g.ROSTER(r, field::roster::ac_bonus));
        if (const std::string* word = party_detail::condition_word(g, status_of(g, r)))
            print_at(g, 15 + s, 70, *word);
        const bool alive = g.ROSTER(r, field::roster::hp) > 0;
        // Only living members whose status is below 13000 count toward targetable_count.
        if (alive && g.ROSTER(r, field::roster::status) < 13000) ++targetable;
        if (alive && can_act(g, r)) ++ready;
    }
    b.targetable_count = static_cast<float>(targetable);
    // On surprise 2 the party enters no commands. All eight command cells are zeroed, and
    // able_count and the flee and win fields are left as they were.
    if (b.surprise == 2) {
        for (int s = 0; s < 8; ++s) ms(g, s, field::member_state::command) = 0;
        return Step::CHOOSE_MONSTER_ACTIONS;
    }
    b.able_count = static_cast<float>(ready);
    b.flee_slot = b.flee_chosen = b.win_chosen = 0;
    b.entry_slot = 1;
    // An empty party skips command entry and goes straight to confirmation.
    return n >= 1 ? Step::ASK_MEMBER : Step::COMMANDS_CONFIRMED;
}

}  // namespace fight
