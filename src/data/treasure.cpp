/*
 * Reads and edits the digit groups that TREASURE_RANKS, TRAPS and ENCOUNTERS pack into their
 * cells, and draws chest traps, chest items and encounter monsters from them. Getters extract
 * groups through packing. Setters that take ranges check them with error 9, and most rebuild only
 * their own cell, so the other settings in it keep their digits. Some settings span tables: item
 * chances 2 and 3 of chest ranks live in TRAPS, and the descent ageing days spread over four rank
 * rows. Each draw uses g.p.rnd() with a fixed limit of attempts and a fallback result.
 */
#include "data/treasure.h"

#include <algorithm>

#include "data/arith.h"
#include "data/game.h"
#include "data/items.h"
#include "data/monsters.h"
#include "data/packing.h"
#include "data/rules.h"
#include "platform/platform.h"

namespace {

int at(long long v) { return static_cast<int>(v); }

void need(int v, int lo, int hi) {
    if (v < lo || v > hi) plat::raise(9);
}

// Rebuilds a cell through `with` from what it holds, a damaged cell counting as 0.
template <class F>
void rewrite(float& cell, F with) {
    cell = static_cast<float>(with(packing::held_exactly(cell)));
}

}  // namespace

Dice rank_gold_dice(const Game& g, int r, int n) {
    need(n, 0, 2);
    double dice = g.TREASURE_RANKS(r, field::treasure_ranks::gold + 2 * n);
    double extra = g.TREASURE_RANKS(r, field::treasure_ranks::gold + 2 * n + 1);
    // Gold group n uses two cells. Column gold + 2n keeps faces above the hundreds and the dice
    // count in the low two digits. Column gold + 2n + 1 keeps the chance above the hundreds and a
    // constant below. For example, 610 and 5003 give 6 faces, 10 dice, constant 3 and chance 50.
    return {at(packing::above(dice, 2)), at(packing::low(dice, 2)), at(packing::low(extra, 2))};
}
int rank_gold_chance(const Game& g, int r, int n) {
    need(n, 0, 2);
    return at(packing::above(g.TREASURE_RANKS(r, field::treasure_ranks::gold + 2 * n + 1), 2));
}
Dice rank_gold_multiplier(const Game& g, int r) {
    double v = g.TREASURE_RANKS(r, field::treasure_ranks::gold_multiplier);
    // Faces come from the thousands up, count from the tens and hundreds, and the constant from
    // the units: 2153 gives 2, 15 and 3.
    return {at(packing::above(v, 3)), at(packing::group(v, 1, 2)), at(packing::low(v, 1))};
}
int rank_item_chance(const Game& g, int r, int n) {
    need(n, 1, 3);
    need(r, 0, field::treasure_ranks::rows - 1);
    // Ranks below the first chest row have no item chances. Chance 1 is stored in TREASURE_RANKS.
    // Chances 2 and 3 sit above the units digit of TRAPS row r - first_chest_row, columns 0 and 1.
    if (r < field::treasure_ranks::first_chest_row) return 0;
    if (n == 1) return rank_stored_item_chance(g, r);
    return at(packing::above(g.TRAPS(r - field::treasure_ranks::first_chest_row, n - 2), 1));
}
int rank_stored_item_chance(const Game& g, int r) {
    return at(packing::above(g.TREASURE_RANKS(r, field::treasure_ranks::items), 2));
}
int rank_item_count(const Game& g, int r) {
    return at(packing::low(g.TREASURE_RANKS(r, field::treasure_ranks::items), 2));
}
int rank_lowest_item(const Game& g, int r) {
    return at(packing::above(g.TREASURE_RANKS(r, field::treasure_ranks::items + 1), 2));
}
bool rank_no_trap(const Game& g, int r) {
    return packing::low(g.TREASURE_RANKS(r, field::treasure_ranks::no_trap), 1) == 1;
}
bool rank_allows_trap(const Game& g, int r, int t) {
    if (t < 0 || t > 14) return false;
    // Five traps share one flag cell: t / 5 picks the cell, trap t % 5 = 0 sits at digit 4 and t %
    // 5 = 4 at the units. For example, trap 7 is the hundreds digit of the second cell.
    return packing::digit(g.TREASURE_RANKS(r, field::treasure_ranks::trap_flags + t / 5), 4 - t % 5) == 1;
}
void set_rank_allows_trap(Game& g, int r, int t, bool allowed) {
    need(t, 0, 14);
    float& v = g.TREASURE_RANKS(r, field::treasure_ranks::trap_flags + t / 5);
    v = static_cast<float>(packing::with_digit(v, 4 - t % 5, allowed ? 1 : 0));
}

int descent_ageing_days(const Game& g) {
    int s = 0;
    for (int k = 3; k >= 0; --k)
        s = s * 10 + packing::digit(g.TREASURE_RANKS(k, field::treasure_ranks::descent_ageing), 1);
    if (s == 7300) return 0;
    if (s == 7400) return 1;
    return s + 2;
}
void set_descent_ageing_days(Game& g, int days) {
    int s = days == 0 ? 7300 : days == 1 ? 7400 : days - 2;
    for (int k = 0; k < 4; ++k) {
        float& v = g.TREASURE_RANKS(k, field::treasure_ranks::descent_ageing);
        v = static_cast<float>(packing::with_digit(v, 1, packing::digit(s, k)));
    }
}

bool trap_adopted(const Game& g, int t) { return packing::low(g.TRAPS(t, field::traps::adopted), 1) == 1; }
int trap_level(const Game& g, int t) { return at(packing::low(g.TRAPS(t, field::traps::level), 1)); }

int draw_chest_trap(Game& g, int r) {
    // Up to 301 draws. The no-trap value is returned only if the rank allows no trap; any other
    // trap needs to be adopted and to have its rank flag set. If every draw fails, the result is
    // no trap anyway.
    for (int draw = 0; draw < 301; ++draw) {
        int t = at(packing::above(g.p.rnd() * 16, 0));
        if (t == field::traps::none) {
            if (rank_no_trap(g, r)) return t;
        } else if (trap_adopted(g, t) && rank_allows_trap(g, r, t)) {
            return t;
        }
    }
    return field::traps::none;
}

int draw_chest_item(Game& g, int r, int monster_level, int floor) {
    // Whole numbers wide enough for any stored value: a damaged rank only misses the items.
    const long long lowest = packing::above(g.TREASURE_RANKS(r, field::treasure_ranks::items + 1), 2);
    const long long count = packing::low(g.TREASURE_RANKS(r, field::treasure_ranks::items), 2);
    const double floors = g.RULES(field::rules::floor_count);
    // Each draw is lowest + INT(rnd x count); for example, lowest 20 with count 5 gives 20
    // upwards.
    auto draw = [&] { return lowest + packing::above(g.p.rnd() * static_cast<double>(count), 0); };
    long long item = draw();
    for (int n = 0; n < 1000; ++n) {
        // A draw outside items 1-120, such as one from a damaged rank, gives 0 at once.
        if (item < 1 || item > 120) return 0;
        const int v = item_difficulty(g, static_cast<int>(item));
        if (v <= 0) return static_cast<int>(item);
        // Both chances are drawn on every pass.
        const bool hard =
            g.p.rnd() * 90 < 3 * v + 2 * (floors - floor) + 63 - packing::above(monster_level / 6.0, 0);
        const bool again = g.p.rnd() * 200 > 1;
        if (!(hard && again)) return static_cast<int>(item);
        item = draw();
    }
    // After 1000 redraws, the last draw is kept if it names an item.
    return item >= 1 && item <= 120 ? static_cast<int>(item) : 0;
}

int encounter_max_groups(const Game& g, int f, int kind) {
    need(kind, 1, 4);
    // Kind 4 always allows 4 groups. Kinds 1-3 read digits 0-2 of the cell, and a 0 digit falls
    // back to the units digit, so a cell of 4 gives every kind 4 groups.
    if (kind == 4) return 4;
    double v = g.ENCOUNTERS(f, field::encounters::max_groups);
    int groups = packing::digit(v, kind - 1);
    return groups == 0 ? packing::digit(v, 0) : groups;
}
MonsterRange encounter_range(const Game& g, int f, int category) {
    need(category, 1, 3);
    int c = field::encounters::ranges + 2 * (category - 1);
    return {at(arith::round_away(g.ENCOUNTERS(f, c))), at(arith::round_away(g.ENCOUNTERS(f, c + 1)))};
}
int encounter_pattern(const Game& g, int f, bool placed) {
    long long code = packing::above(g.ENCOUNTERS(f, field::encounters::pattern_mode), 3);
    // The code above the thousands is 5 x pattern code + placed code. For example, pattern 2 and
    // placed 4 store 21: 21 MOD 5 = 1 decodes to 4, and INT(21 / 5) = 4 decodes to 2.
    int digit = placed ? at(static_cast<long long>(arith::mod(static_cast<double>(code), 5)))
                       : at(packing::above(static_cast<double>(code) / 5, 0));
    return pattern_from_code(digit);
}
// Maps patterns 1-5 to codes 3, 4, 0, 1, 2; pattern_from_code reverses this.
int pattern_code(int pattern) { return at(static_cast<long long>(arith::mod(pattern + 2, 5))); }
// A negative code (a damaged file) still names one of the five patterns.
int pattern_from_code(int digit) {
    return at((static_cast<long long>(arith::mod(digit + 2.0, 5)) + 5) % 5) + 1;
}

int draw_range_monster(Game& g, int first, int last) {
    // A range wholly outside the monster rows gives -1 at once. In a range partly outside them,
    // numbers drawn outside are simply redrawn.
    if (std::max(first, last) < 0 || std::min(first, last) > field::monsters::rows - 1) return -1;
    for (int draw = 0; draw < 1000; ++draw) {
        const double span = static_cast<double>(last) - first + 1;
        const long long m = first + packing::above(g.p.rnd() * span, 0);
        if (m < 0 || m > field::monsters::rows - 1) continue;
        int frequency = monster_frequency(g, static_cast<int>(m));
        // Frequency 10 always accepts. Otherwise the monster is kept when rnd x 10 is at most its
        // frequency, and redrawn if not, up to 1000 draws.
        if (frequency == 10 || g.p.rnd() * 10 <= frequency) return static_cast<int>(m);
    }
    return -1;
}

void set_default_treasure(Game& g) {
    for (int r = 0; r < field::treasure_ranks::rows; ++r) {
        for (int c = 0; c < 12; ++c) g.TREASURE_RANKS(r, c) = 0;
        // 1 and 201 mean item chance 0, one item, and lowest item 2.
        g.TREASURE_RANKS(r, field::treasure_ranks::items) = 1;
        g.TREASURE_RANKS(r, field::treasure_ranks::items + 1) = 201;
    }
    for (int t = 0; t < field::traps::rows; ++t) {
        g.TRAPS(t, field::traps::adopted) = 0;
        g.TRAPS(t, field::traps::level) = 1;
        g.TRAP_NAMES(t).clear();
    }
    for (int f = 0; f < 15; ++f) {
        // 4 in the units digit gives every encounter kind 4 groups through the fallback in
        // encounter_max_groups.
        g.ENCOUNTERS(f, field::encounters::max_groups) = 4;
        for (int c = 1; c < 7; ++c) g.ENCOUNTERS(f, c) = 0;
        g.FLOOR_ENTRY_RULES(f, field::floor_entry_rules::no_teleport) = 0;
        g.FLOOR_ENTRY_RULES(f, field::floor_entry_rules::alignments) = 0;
    }
}

void set_trap_adopted(Game& g, int t, bool adopted) {
    float& v = g.TRAPS(t, field::traps::adopted);
    v = static_cast<float>(packing::with_digit(v, 0, adopted ? 1 : 0));
}
void set_trap_level(Game& g, int t, int level) {
    float& v = g.TRAPS(t, field::traps::level);
    v = static_cast<float>(packing::with_digit(v, 0, level));
}

void set_rank_gold_chance(Game& g, int r, int n, int chance) {
    need(n, 0, 2);
    need(chance, 0, 100);
    rewrite(g.TREASURE_RANKS(r, field::treasure_ranks::gold + 2 * n + 1),
            [&](double v) { return packing::with_above(v, 2, chance); });
}
void set_rank_gold_dice(Game& g, int r, int n, int faces, int count) {
    need(n, 0, 2);
    need(faces, 0, 90);
    need(count, 0, 90);
    // Faces go above the hundreds and the count into the low two digits; the count is held to 90
    // so it stays below 100.
    rewrite(g.TREASURE_RANKS(r, field::treasure_ranks::gold + 2 * n),
            [&](double v) { return packing::with_low(packing::with_above(v, 2, faces), 2, count); });
}
void set_rank_gold_constant(Game& g, int r, int n, int constant) {
    need(n, 0, 2);
    need(constant, 0, 90);
    rewrite(g.TREASURE_RANKS(r, field::treasure_ranks::gold + 2 * n + 1),
            [&](double v) { return packing::with_low(v, 2, constant); });
}
void set_rank_gold_multiplier(Game& g, int r, const Dice& d) {
    need(d.faces, 0, 30);
    need(d.count, 0, 30);
    need(d.constant, 0, 9);
    rewrite(g.TREASURE_RANKS(r, field::treasure_ranks::gold_multiplier), [&](double v) {
        return packing::with_low(packing::with_group(packing::with_above(v, 3, d.faces), 1, 2, d.count), 1, d.constant);
    });
}
void set_rank_item_chance(Game& g, int r, int n, int chance) {
    need(n, 1, 3);
    need(r, 0, field::treasure_ranks::rows - 1);
    need(chance, 0, 100);
    if (n == 1) {
        rewrite(g.TREASURE_RANKS(r, field::treasure_ranks::items), [&](double v) { return packing::with_above(v, 2, chance); });
        return;
    }
    // Chances 2 and 3 exist only for chest ranks: for other ranks this raises error 9, where the
    // getter returns 0.
    need(r, field::treasure_ranks::first_chest_row, field::treasure_ranks::rows - 1);
    rewrite(g.TRAPS(r - field::treasure_ranks::first_chest_row, n - 2),
            [&](double v) { return packing::with_above(v, 1, chance); });
}
void set_rank_item_count(Game& g, int r, int count) {
    need(count, 1, 91);
    rewrite(g.TREASURE_RANKS(r, field::treasure_ranks::items), [&](double v) { return packing::with_low(v, 2, count); });
}
void set_rank_lowest_item(Game& g, int r, int item) {
    need(item, 2, 120);
    rewrite(g.TREASURE_RANKS(r, field::treasure_ranks::items + 1),
            [&](double v) { return packing::with_above(v, 2, item); });
}
void set_rank_no_trap(Game& g, int r, bool no_trap) {
    rewrite(g.TREASURE_RANKS(r, field::treasure_ranks::no_trap),
            [&](double v) { return packing::with_digit(v, 0, no_trap ? 1 : 0); });
}

void set_encounter_max_groups(Game& g, int f, int category, int groups) {
    need(category, 1, 3);
    need(groups, 1, 4);
    rewrite(g.ENCOUNTERS(f, field::encounters::max_groups),
            [&](double v) { return packing::with_digit(v, category - 1, groups); });
}
void set_encounter_patterns(Game& g, int f, int pattern, int placed) {
    need(pattern, 1, 5);
    need(placed, 1, 5);
    // Both patterns share the digits above the thousands, in the form encounter_pattern reads.
    rewrite(g.ENCOUNTERS(f, field::encounters::pattern_mode),
            [&](double v) { return packing::with_above(v, 3, 5 * pattern_code(pattern) + pattern_code(placed)); });
}
void set_encounter_first(Game& g, int f, int category, int monster) {
    need(category, 1, 3);
    need(monster, 0, field::monsters::rows - 1);
    // Range ends are stored as plain monster numbers and read back through arith::round_away.
    g.ENCOUNTERS(f, field::encounters::ranges + 2 * (category - 1)) = static_cast<float>(monster);
}
void set_encounter_last(Game& g, int f, int category, int monster) {
    need(category, 1, 3);
    need(monster, 0, field::monsters::rows - 1);
    g.ENCOUNTERS(f, field::encounters::ranges + 2 * (category - 1) + 1) = static_cast<float>(monster);
}
