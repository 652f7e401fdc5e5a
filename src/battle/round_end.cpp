// The end of a round, the victory and every way out of the battle.
#include <algorithm>
#include <array>
#include <cstdint>

#include "battle/fight.h"
#include "chests/chests.h"
#include "data/arith.h"
#include "data/characters.h"
#include "data/monsters.h"
#include "data/rules.h"
#include "party/party.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/text.h"
#include "ui/ui.h"

using plat::sj;

namespace fight {

namespace {

namespace mf = field::monster_state;
namespace rf = field::roster;

// Copies identity, size and all nine monsters' agility and state. The source slot is left as it
// was.
void copy_group(Game& g, int to, int from) {
    g.GROUPS(to) = g.GROUPS(from);
    g.GROUP_UNIDENTIFIED(to) = g.GROUP_UNIDENTIFIED(from);
    g.GROUP_SIZES(to) = g.GROUP_SIZES(from);
    for (int i = 0; i < 9; ++i) {
        g.MONSTER_AGILITY(to, i) = g.MONSTER_AGILITY(from, i);
        for (int f = 0; f < mf::fields; ++f) mon(g, to, i, f) = mon(g, from, i, f);
    }
}

void clear_group(Game& g, int grp) {
    // A row of -1 marks an empty slot for every GROUPS(...) < 0 test.
    g.GROUPS(grp) = -1;
    g.GROUP_UNIDENTIFIED(grp) = 0;
    g.GROUP_SIZES(grp) = 0;
    for (int i = 0; i < 9; ++i) {
        g.MONSTER_AGILITY(grp, i) = 0;
        for (int f = 0; f < mf::fields; ++f) mon(g, grp, i, f) = 0;
    }
}

// Saves slot a, copies b over a, then writes the saved values into b.
void swap_groups(Game& g, int a, int b) {
    const float groups = g.GROUPS(a), unidentified = g.GROUP_UNIDENTIFIED(a), sizes = g.GROUP_SIZES(a);
    std::array<float, 9> agility{};
    std::array<float, 9 * mf::fields> state{};
    for (int i = 0; i < 9; ++i) {
        agility[static_cast<std::size_t>(i)] = g.MONSTER_AGILITY(a, i);
        for (int f = 0; f < mf::fields; ++f)
            state[static_cast<std::size_t>(i * mf::fields + f)] = mon(g, a, i, f);
    }
    copy_group(g, a, b);
    g.GROUPS(b) = groups;
    g.GROUP_UNIDENTIFIED(b) = unidentified;
    g.GROUP_SIZES(b) = sizes;
    for (int i = 0; i < 9; ++i) {
        g.MONSTER_AGILITY(b, i) = agility[static_cast<std::size_t>(i)];
        for (int f = 0; f < mf::fields; ++f)
            mon(g, b, i, f) = state[static_cast<std::size_t>(i * mf::fields + f)];
    }
}

void remove_dead(Game& g, int grp) {
    for (bool again = true; again;) {
        // A dead slot pulls later monsters up and zeroes slot 8. Because m moves on after a shift,
        // hp 5,0,0,7 becomes 5,0,7,0, and the repeat pass gives 5,7,0,0.
        for (int m = 0; m <= 8; ++m) {
            if (mon(g, grp, m, mf::hp) > 0) continue;
            for (int c = m; c < 8; ++c)
                for (int f = 0; f < mf::fields; ++f) mon(g, grp, c, f) = mon(g, grp, c + 1, f);
            for (int f = 0; f < mf::fields; ++f) mon(g, grp, 8, f) = 0;
        }
        // Another pass runs while any living monster sits behind a dead one.
        again = false;
        bool dead_seen = false;
        for (int m = 0; m <= 8; ++m) {
            if (mon(g, grp, m, mf::hp) > 0) {
                if (dead_seen) again = true;
            } else {
                dead_seen = true;
            }
        }
    }
    // A group can only hold the monsters that still live in its rows.
    int live = 0;
    while (live < 9 && mon(g, grp, live, mf::hp) > 0) ++live;
    // Size 4 with two leading live monsters becomes 2.
    if (g.GROUP_SIZES(grp) > live) g.GROUP_SIZES(grp) = static_cast<float>(live);
}

void remove_beaten_groups(Game& g) {
    // One pass: the groups still standing move up in their order and the other slots are cleared,
    // so no damaged group or size can keep the battle here.
    int kept = 0;
    for (int grp = 0; grp <= 3; ++grp) {
        // A slot survives with size at least 1 and a non-negative row. Sizes 0,3,0,2 become 3,2 in
        // slots 0 and 1, and the others are cleared.
        if (!(g.GROUP_SIZES(grp) >= 1 && g.GROUPS(grp) >= 0)) continue;
        if (grp != kept) copy_group(g, kept, grp);
        ++kept;
    }
    for (int grp = kept; grp <= 3; ++grp) clear_group(g, grp);
}

// A valid row (0..119) whose large field is at least 10000 counts as large.
bool large_row(const Game& g, double m) {
    const long long t = ival(m);
    return t >= 0 && t <= 119 && g.MONSTERS(static_cast<int>(t), field::monsters::large) >= 10000;
}

void redraw_party(Game& g) {
    if (g.WORK.display_mode == 2) g.WORK.display_mode = 5;
    CCHEC2(g);
}

}  // namespace

Step ROUND_END(Game& g) {
    clear_messages(g);
    // Living monsters regenerate, up to their maximum, before the dead are compacted out.
    for (int grp = 0; grp < 4; ++grp) {
        if (g.GROUPS(grp) < 0) continue;
        const int t = static_cast<int>(std::min(119LL, ival(g.GROUPS(grp))));
        const int regen = monster_regeneration(g, t);
        for (int m = 0; m <= 8; ++m) {
            if (!(mon(g, grp, m, mf::hp) > 0)) continue;
            mon(g, grp, m, mf::hp) = std::min(mon(g, grp, m, mf::hp) + regen, mon(g, grp, m, mf::max_hp));
        }
        remove_dead(g, grp);
    }
    remove_beaten_groups(g);
    if (weapon_range_on(g)) {
        // With weapon range on, a large group ahead of a non-large one moves back on a rnd*10 <= 7
        // draw. Pairs run front to back, so L,s,s can become s,s,L in one round.
        for (int grp = 0; grp < 3; ++grp) {
            if (g.GROUPS(grp) < 0 || g.GROUPS(grp + 1) < 0) continue;
            const double d = rnd(g);
            if (d * 10 <= 7 && large_row(g, g.GROUPS(grp)) && !large_row(g, g.GROUPS(grp + 1)))
                swap_groups(g, grp, grp + 1);
        }
    }
    // Rule 0 means no waking and 9 wakes every sleeper. Otherwise (health*3+luck)*w must beat
    // rnd*difficulty*40, so health 10, luck 12 and w 2 give 84. Each slot takes its draw before
    // the presence test.
    const int w = rule_sleep_recovery(g);
    if (w != 0) {
        for (int s = 1; s <= members(g); ++s) {
            const int r = row_of(g, s);
            const double d = rnd(g);
            if (r < 0) continue;
            const double health = ms(g, s - 1, field::member_state::abilities + 1);
            const double luck = ms(g, s - 1, field::member_state::abilities + 6);
            const bool wakes = w == 9 || (health * 3 + luck) * w > d * g.WORK.difficulty * 40;
            if (wakes && asleep(status_of(g, r))) g.ROSTER(r, rf::status) -= 10;
        }
    }
    CCHEC(g);
    CCHEC4(g);
    redraw_party(g);
    // light, guard and identify store the caster's row times 1000. A member who cannot act loses
    // any of these it cast: 3005 belongs to row 3. Losing guard also clears every present member's
    // AC bonus.
    for (int s = 1; s <= members(g); ++s) {
        const int r = row_of(g, s);
        if (r < 0 || can_act(g, r)) continue;
        if (g.PARTY(field::party::light) != 0 && arith::int_floor(g.PARTY(field::party::light) / 1000) == r)
            g.PARTY(field::party::light) = 0;
        if (g.PARTY(field::party::guard) != 0 && arith::int_floor(g.PARTY(field::party::guard) / 1000) == r) {
            g.PARTY(field::party::guard) = 0;
            for (int t = 1; t <= members(g); ++t)
                if (row_of(g, t) >= 0) g.ROSTER(row_of(g, t), rf::ac_bonus) = 0;
        }
        if (g.PARTY(field::party::identify) != 0 &&
            arith::int_floor(g.PARTY(field::party::identify) / 1000) == r)
            g.PARTY(field::party::identify) = 0;
    }
    bool stands = false;
    for (int s = 1; s <= members(g); ++s) {
        const int r = row_of(g, s);
        if (r < 0) continue;
        // Hit points above the maximum are trimmed.
        if (g.ROSTER(r, rf::hp) > g.ROSTER(r, rf::max_hp)) g.ROSTER(r, rf::hp) = g.ROSTER(r, rf::max_hp);
        const float st = g.ROSTER(r, rf::status);
        // The party fights on while any present member has status below 100, or exactly 1001 or
        // 1011.
        if (st < 100 || st == 1001 || st == 1011) stands = true;
    }
    return stands ? Step::CHECK_VICTORY : Step::LEAVE_BATTLE;
}

Step CHECK_VICTORY(Game& g) {
    // Blanks both picture columns every round; groups with a size left keep the fight going.
    g.scr.fill_box(1, 1, 135, 270, 0);
    g.scr.fill_box(510, 1, 638, 270, 0);
    for (int grp = 0; grp < 4; ++grp)
        if (g.GROUP_SIZES(grp) > 0) return Step::NEXT_ROUND;
    g.scr.fill_box(140, 14, 500, 93, 0);
    return Step::VICTORY;
}

Step VICTORY(Game& g) {
    Battle& b = g.BATTLE;
    // All eight member slots have sealed spells cleared, present or not.
    for (int s = 0; s < 8; ++s) ms(g, s, field::member_state::spells_sealed) = 0;
    for (int row = 0; row <= 14; ++row) blanks(g, row, 0, 80);
    for (int s = 1; s <= members(g); ++s) {
        const int r = row_of(g, s);
        if (r < 0) continue;
        const float st = g.ROSTER(r, rf::status);
        // Statuses 11 and 1011 drop by 10, and kills are capped at 30001.
        if (st == 11 || st == 1011) g.ROSTER(r, rf::status) = st - 10;
        if (g.ROSTER(r, rf::kills) > 30001) g.ROSTER(r, rf::kills) = 30001;
    }
    CCHEC4(g);
    redraw_party(g);
    int survivors = 0;
    for (int s = 1; s <= members(g); ++s)
        if (can_act(g, row_of(g, s)) && !repeated_member(g, s)) ++survivors;
    b.survivors = static_cast<float>(survivors);
    if (survivors > 0) {
        // Integer division drops the remainder: 1000 over 3 survivors gives 333 each.
        const std::int32_t share = g.EXP_RESULTS(field::exp_results::battle) / survivors;
        write_at(g, 9, 28, 6, g.TERMS(field::terms::party) + sj("のメンバーは"));
        g.scr.locate(11, 26);
        g.scr.print(sj("それぞれ "));
        g.scr.print_whole(share);
        g.scr.print(sj(" の経験値を得た"));
        for (int s = 1; s <= members(g); ++s) {
            const int r = row_of(g, s);
            if (!can_act(g, r) || repeated_member(g, s)) continue;
            std::int32_t& e = g.ROSTER_TOTALS(r, field::roster_totals::experience);
            // The sum is formed in double so the total can exceed int32 before the ceiling caps
            // it.
            const double sum = static_cast<double>(e) + share;
            e = static_cast<std::int32_t>(
                std::min(sum, static_cast<double>(total_ceiling(field::roster_totals::experience))));
        }
        TMWAIT(g);
    }
    // An identify value ending in 1 (mod 1000) lasts only for this battle.
    if (arith::mod(g.PARTY(field::party::identify), 1000) == 1) g.PARTY(field::party::identify) = 0;
    if (survivors > 0) {
        // OPEN_CHEST runs with battle_site raised by 10 per survivor, so site 2 with three
        // survivors becomes 32.
        g.WORK.battle_site += static_cast<float>(10 * survivors);
        OPEN_CHEST(g);
    }
    g.WORK.spell_code = 0;
    // A chained battle restarts at category 3 without charging drained levels or marking the room;
    // chained_battle is cleared only in BATTLE_FINALE.
    if (g.WORK.chained_battle == 1) {
        b.encounter_category = 3;
        return Step::ENCOUNTER_OPENING;
    }
    return Step::CHARGE_DRAINED_LEVELS;
}

Step CHARGE_DRAINED_LEVELS(Game& g) {
    for (int row = 7; row <= 15; ++row) blanks(g, row, 0, 80);
    for (int s = 1; s <= members(g); ++s) {
        const int r = row_of(g, s);
        blanks(g, 10, 24, 50);
        blanks(g, 12, 24, 45);
        float& d = ms(g, s - 1, field::member_state::drained_levels);
        // Slots with no drained levels or no roster row are passed over.
        if (d == 0 || r < 0) continue;
        // current_char is set to the row before LVCALC runs.
        g.WORK.current_char = static_cast<float>(r);
        g.scr.locate(10, 24);
        g.scr.print(g.ROSTER_NAMES(r) + sj(" は "));
        g.scr.print_number(arith::mod(d, 1000));
        g.scr.print(sj(" レベル分の経験値を失った"));
        TMWAIT(g);
        const int level = roster_level(g, r);
        std::int32_t& e = g.ROSTER_TOTALS(r, field::roster_totals::experience);
        // A member below level 1 has experience zeroed and is marked lost, and the drained count
        // is kept.
        if (level < 1) {
            e = 0;
            g.ROSTER(r, rf::status) = field::condition::lost;
            continue;
        }
        if (level == 1) {
            e = 0;
        } else {
            set_roster_level(g, r, level - 1);
            LVCALC(g);
            set_roster_level(g, r, level);
            e = std::min(g.EXP_RESULTS(field::exp_results::next_level),
                         total_ceiling(field::roster_totals::experience));
        }
        // d mod 1000 minus d/1000, so 2003 leaves 1.
        d = static_cast<float>(arith::mod(d, 1000) - arith::int_floor(d / 1000));
    }
    CCHEC4(g);
    redraw_party(g);
    return Step::MARK_ROOM_CLEARED;
}

Step MARK_ROOM_CLEARED(Game& g) {
    Battle& b = g.BATTLE;
    const double pos = g.PARTY(field::party::position);
    b.cell_x = static_cast<float>(arith::int_floor(pos / 100));
    b.cell_y = static_cast<float>(arith::mod(pos, 100));
    // A position off the 20 by 20 map leaves without marking.
    if (b.cell_x < 0 || b.cell_x > 19 || b.cell_y < 0 || b.cell_y > 19) return Step::LEAVE_BATTLE;
    const int x = static_cast<int>(b.cell_x), y = static_cast<int>(b.cell_y);
    auto code = [&g](int cx, int cy, int plane) { return arith::mod(g.FLOOR_MAP(cx, cy, plane), 100); };
    auto mark = [&g](int cx, int cy) {
        float& v = g.FLOOR_MAP(cx, cy, 3);
        // Keeps the hundreds and sets the code to 2, so 1501 becomes 1502.
        v = static_cast<float>(arith::int_floor(v / 100) * 100 + 2);
    };
    // Feature 20 resets the cell. Plane 0 is cleared, planes 1 and 2 keep only their last two
    // digits, and plane 3 becomes 1 so it is marked below.
    if (code(x, y, 0) == 20) {
        g.FLOOR_MAP(x, y, 0) = 0;
        g.FLOOR_MAP(x, y, 1) = static_cast<float>(code(x, y, 1));
        g.FLOOR_MAP(x, y, 2) = static_cast<float>(code(x, y, 2));
        g.FLOOR_MAP(x, y, 3) = 1;
    }
    if (code(x, y, 3) != 1) return Step::LEAVE_BATTLE;
    mark(x, y);
    // Flood fill: passes repeat until none marks a cell. A code-1 cell is marked when a neighbour
    // holds 2 and the wall between reads 0. East-west pairs use plane 1 of the eastern cell;
    // north-south pairs use plane 2 of the cell with the higher y.
    for (bool marked = true; marked;) {
        marked = false;
        for (int cx = 0; cx <= 19; ++cx) {
            for (int cy = 0; cy <= 19; ++cy) {
                if (code(cx, cy, 3) != 1) continue;
                const bool spread = (cx > 0 && code(cx - 1, cy, 3) == 2 && code(cx, cy, 1) == 0) ||
                                    (cx < 19 && code(cx + 1, cy, 3) == 2 && code(cx + 1, cy, 1) == 0) ||
                                    (cy > 0 && code(cx, cy - 1, 3) == 2 && code(cx, cy, 2) == 0) ||
                                    (cy < 19 && code(cx, cy + 1, 3) == 2 && code(cx, cy + 1, 2) == 0);
                if (!spread) continue;
                mark(cx, cy);
                marked = true;
            }
        }
    }
    return Step::LEAVE_BATTLE;
}

Step LEAVE_BATTLE(Game& g) {
    CCHEC3(g);
    return Step::BATTLE_FINALE;
}

Step BATTLE_FINALE(Game& g) {
    for (int s = 1; s <= members(g); ++s) {
        const int r = row_of(g, s);
        if (r >= 0) {
            // Present members' maximum hit points are printed down column 61 from row 16.
            g.scr.locate(15 + s, 61);
            g.scr.print_number(g.ROSTER(r, rf::max_hp));
        }
        // Boost and extra-equipment fields are zeroed for every slot, present or not.
        for (int f = field::member_state::ability_boosts; f <= field::member_state::extra_equipment; ++f)
            ms(g, s - 1, f) = 0;
    }
    g.scr.cls();
    g.WORK.chained_battle = 0;
    stop_music(g);
    return Step::DONE;
}

}  // namespace fight
