/*
 * Holds the shared spell helpers. whole and held turn stored float values into bounded ints, small
 * readers cover rules, battle groups and roster totals, and credit_kill, add_battle_experience and
 * leave_party change game state. Group, floor and slot values outside their tables become -1, 0 or
 * a bound rather than an index past the end. Packed per-level spell values are read one decimal
 * digit at a time through level_digit.
 */
#include "spells/detail.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/arith.h"
#include "data/characters.h"
#include "data/floors.h"
#include "data/monsters.h"
#include "data/rules.h"
#include "data/treasure.h"
#include "platform/numfmt.h"

namespace spells_detail {

long long whole(double v) { return arith::round_away(v); }

// The value is rounded first, then clamped: 12.6 gives 13, held at 10 for a range of 0-10.
int held(double v, int lo, int hi) { return static_cast<int>(std::clamp<long long>(whole(v), lo, hi)); }

bool points_mode(const Game& g) { return whole(g.RULES(field::rules::spell_use_mode)) == 2; }

int item_slots(const Game& g) { return held(g.RULES(field::rules::item_slots), 0, 10); }

int members(const Game& g) { return party_size(g); }

int group_monster(const Game& g, int grp) {
    const long long m = whole(g.GROUPS(grp));
    return m >= 0 && m < field::monsters::rows ? static_cast<int>(m) : -1;
}

const std::string& group_name(const Game& g, int grp) {
    // The empty string is static, so the reference returned for a missing group stays valid.
    static const std::string none;
    const int m = group_monster(g, grp);
    if (m < 0) return none;
    return g.MONSTER_NAMES(m, whole(g.GROUP_UNIDENTIFIED(grp)) != 0 ? 1 : 0);
}

bool alive_code(long long status) { return status <= 12000; }

void say(Game& g, std::string_view sjis) { g.scr.print(sjis); }

void say_number(Game& g, double v) { g.scr.print(plat::print_form(v)); }

void blank_at(Game& g, int row, int col, int n) {
    g.scr.locate(row, col);
    g.scr.print(std::string(static_cast<std::size_t>(n), ' '));
}

int level_digit(long long v, int L) {
    long long p = 1;
    for (int i = 1; i < L; ++i) p *= 10;
    // Level L is the L-th decimal digit from the right. For 305, level 1 gives 5, level 2 gives 0
    // and level 3 gives 3; a negative digit reads as 0.
    const long long d = (v / p) % 10;
    return static_cast<int>(d < 0 ? 0 : d);
}

void add_battle_experience(Game& g, long long n) {
    // The sum is taken in 64 bits and clamped before it is stored, so the 32-bit total cannot
    // wrap.
    const long long sum = static_cast<long long>(g.EXP_RESULTS(field::exp_results::battle)) + n;
    g.EXP_RESULTS(field::exp_results::battle) = static_cast<std::int32_t>(std::clamp<long long>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

void credit_kill(Game& g, int grp, int killer) {
    // A killer outside the roster gets no kill, and experience needs a known monster row. The
    // group's kill count and size change in either case, with the size held at 0.
    if (killer >= 0 && killer < field::roster::rows) add_kills(g, killer, 1);
    const int m = group_monster(g, grp);
    if (m >= 0) add_battle_experience(g, monster_experience(g, m));
    g.GROUP_KILLS(grp) += 1;
    g.GROUP_SIZES(grp) -= 1;
    if (g.GROUP_SIZES(grp) < 1) g.GROUP_SIZES(grp) = 0;
}

int floor_entry_rule(const Game& g, int floor, int column) {
    if (floor < 1 || floor > held(g.RULES(field::rules::floor_count), 1, 15)) return 0;
    return static_cast<int>(whole(g.FLOOR_ENTRY_RULES(floor - 1, column)));
}

bool floor_bars_party(const Game& g, int floor) {
    const int rule = floor_entry_rule(g, floor, field::floor_entry_rules::alignments);
    if (rule == 0) return false;
    for (int s = 1; s <= members(g); ++s) {
        const int r = member_row(g, s);
        if (r >= 0 && alignment_barred(rule, roster_alignment(g, r))) return true;
    }
    return false;
}

}  // namespace spells_detail

#include "party/party_detail.h"

namespace spells_detail {

void leave_party(Game& g, int s, bool marching) {
    const int size = party_size(g);
    if (s < 1 || s > size) return;
    // The leaving member's party value is read before the swaps move it to the last slot, because
    // the marching order is searched for it afterwards.
    const long long who = whole(g.PARTY(field::party::members - 1 + s));
    for (int q = s; q < size; ++q) party_detail::swap_slots(g, q, q + 1);
    for (int f = 0; f < field::member_state::fields; ++f) g.MEMBER_STATE(size - 1, f) = 0;
    g.PARTY(field::party::members - 1 + size) = 0;
    if (marching) {
        for (int k = 0; k < size; ++k) {
            if (whole(g.MARCHING_ORDER(k)) != who) continue;
            // Later entries shift left and the last used entry is zeroed. Only the first size
            // entries are searched.
            for (int m = k; m < size - 1; ++m) g.MARCHING_ORDER(m) = g.MARCHING_ORDER(m + 1);
            g.MARCHING_ORDER(size - 1) = 0;
            break;
        }
    }
    g.PARTY(field::party::size) = static_cast<float>(size - 1);
}

}  // namespace spells_detail

#include "data/spells.h"

namespace spells_detail {

bool learnable(const Game& g, int s) {
    const int lv = spell_level(g, s);
    return spell_in_use(g, s) && spell_learning_rate(g, s) >= 1 && lv >= 1 && lv <= 9 &&
           caster_allowed(spell_restriction(g, s), Caster::character);
}

std::vector<int> school_list(const Game& g, int school) {
    std::vector<int> list;
    for (int lv = 1; lv <= 9; ++lv)
        for (int s = 40 * school + 1; s <= 40 * school + 40; ++s)
            if (learnable(g, s) && spell_level(g, s) == lv) list.push_back(s);
    return list;
}

std::int32_t& uses_now(Game& g, int r, int school) {
    return g.ROSTER_TOTALS(r, school == 0 ? field::roster_totals::holy_now : field::roster_totals::magic_now);
}

std::int32_t& uses_max(Game& g, int r, int school) {
    return g.ROSTER_TOTALS(r, school == 0 ? field::roster_totals::holy_max : field::roster_totals::magic_max);
}

bool payable(const Game& g, int r, int s) {
    const std::int32_t now =
        g.ROSTER_TOTALS(r, s > 40 ? field::roster_totals::magic_now : field::roster_totals::holy_now);
    if (points_mode(g)) return spell_mp(g, s) <= now;
    const int lv = spell_level(g, s);
    return lv >= 1 && level_digit(now, lv) >= 1;
}

}  // namespace spells_detail
