/*
 * Reads and writes the settings of a MONSTERS row, each packed as a decimal digit group (a digit,
 * a pair or the part from 10^k up) of a float cell. Readers pull their group out through packing
 * and then apply an offset, a range check or a codec. Writers replace only their own group and
 * store the cell back as a float. Two cells and one outside column are shared: columns 21 and 25
 * also hold a pair belonging to item m + 1, and the high part of ITEMS(m, 26) holds the frequency.
 * The defaulting and move routines keep those foreign digits. The switches are found through one
 * table that maps each MonsterSwitch to its column and digit.
 */
#include "data/monsters.h"

#include "data/arith.h"
#include "data/game.h"
#include "data/items.h"
#include "data/packing.h"
#include "data/treasure.h"

namespace {

// Every reader goes through here, so the float cell is widened to double before any digit
// arithmetic.
double col(const Game& g, int m, int c) { return g.MONSTERS(m, c); }

// Gives v when it lies in lo..hi and `none` otherwise: a companion part of 130 gives -1.
int within(long long v, int lo, int hi, int none) { return v >= lo && v <= hi ? static_cast<int>(v) : none; }

// The part from 10^2 up as an int, so a cell of 4512 reads 45.
int above2(const Game& g, int m, int c) { return static_cast<int>(packing::above(col(g, m, c), 2)); }

}  // namespace

int monster_experience(const Game& g, int m) {
    // The stored value is offset by -30000, so the default record's -29999 reads as 1 experience.
    return static_cast<int>(arith::round_away(col(g, m, field::monsters::experience)) + 30000);
}
int monster_attack_count(const Game& g, int m) {
    // Digit 10^2 of column 1; the type sits from 10^3 up in the same cell, and attack 1's faces in
    // its low pair.
    return packing::digit(col(g, m, field::monsters::attack_count), 2);
}
int monster_type(const Game& g, int m) {
    return within(packing::above(col(g, m, field::monsters::type), 3), 0, 14, -1);
}
int monster_level(const Game& g, int m) { return above2(g, m, field::monsters::level); }
int monster_armour_class(const Game& g, int m) {
    // The pair at 10^2 carries an offset of 70: the default cell 8000 has pair 80 and reads AC 10.
    // A pair of 0 marks the monster unhittable instead, and would read -70 here.
    return packing::pair(col(g, m, field::monsters::armour_class), 2) - 70;
}
bool monster_unhittable(const Game& g, int m) {
    return packing::pair(col(g, m, field::monsters::armour_class), 2) == 0;
}
bool monster_large(const Game& g, int m) { return monster_switch(g, m, MonsterSwitch::large); }

Dice monster_attack(const Game& g, int m, int k) {
    // k outside 1-6 is error 9. Attack k reads the low pairs of columns 3k - 2, 3k - 1 and 3k, so
    // attack 6 takes columns 16-18, whose parts from 10^2 up hold the evasion and companion
    // settings.
    if (k < 1 || k > 6) plat::raise(9);
    return {packing::pair(col(g, m, 3 * k - 2), 0), packing::pair(col(g, m, 3 * k - 1), 0),
            packing::pair(col(g, m, 3 * k), 0)};
}
Dice monster_hp_dice(const Game& g, int m) {
    // The count is the part of column 6 from 10^2 up rather than a pair, so it can pass 99. The
    // default cells of 100 give faces 1, count 1 and constant 1.
    return {packing::pair(col(g, m, 5), 2), above2(g, m, 6), packing::pair(col(g, m, 4), 2)};
}
Dice monster_group_dice(const Game& g, int m) {
    // One digit at 10^2 from each of columns 7-9; the defaults 100, 100 and 0 give faces 1, count
    // 1 and constant 0.
    return {packing::digit(col(g, m, 7), 2), packing::digit(col(g, m, 8), 2),
            packing::digit(col(g, m, 9), 2)};
}
Dice monster_agility_dice(const Game& g, int m) {
    double v = col(g, m, field::monsters::agility_dice);
    // Faces are digit 10^3 and count is digit 10^2 of column 12, so the default 1100 gives faces 1
    // and count 1.
    return {packing::digit(v, 3), packing::digit(v, 2), packing::pair(col(g, m, 13), 2)};
}

// Only digit 10^4 is read, while set_monster_gaze replaces everything from 10^4 up.
int monster_gaze(const Game& g, int m) { return packing::digit(col(g, m, field::monsters::gaze), 4); }
int monster_holy_spell_level(const Game& g, int m) {
    return packing::digit(col(g, m, field::monsters::holy_spell_level), 3);
}
int monster_magic_spell_level(const Game& g, int m) {
    return packing::digit(col(g, m, field::monsters::magic_spell_level), 3);
}
int monster_breath(const Game& g, int m) { return packing::digit(col(g, m, field::monsters::breath), 3); }
int monster_drain_level(const Game& g, int m) {
    return packing::digit(col(g, m, field::monsters::drain_level), 2);
}
int monster_regeneration(const Game& g, int m) {
    return packing::pair(col(g, m, field::monsters::regeneration), 2);
}
int monster_spell_evasion(const Game& g, int m) { return above2(g, m, field::monsters::spell_evasion); }
int monster_companion(const Game& g, int m) {
    return within(above2(g, m, field::monsters::companion), 0, 119, -1);
}
int monster_companion_chance(const Game& g, int m) { return above2(g, m, field::monsters::companion_chance); }
int monster_unidentified_picture(const Game& g, int m) {
    return packing::pair(col(g, m, field::monsters::unidentified_picture), 0);
}
int monster_picture(const Game& g, int m) { return above2(g, m, field::monsters::picture); }
int monster_wandering_treasure_row(const Game& g, int m) {
    return within(packing::pair(col(g, m, field::monsters::wandering_treasure_rank), 2), 0,
                  field::treasure_ranks::rows - 1, -1);
}
int monster_guard_treasure_row(const Game& g, int m) {
    return within(packing::pair(col(g, m, field::monsters::guard_treasure_rank), 2), 0,
                  field::treasure_ranks::rows - 1, -1);
}
double monster_spell_evasion_stored(const Game& g, int m) {
    return static_cast<double>(packing::above(col(g, m, field::monsters::spell_evasion), 2));
}
double monster_companion_chance_stored(const Game& g, int m) {
    return static_cast<double>(packing::above(col(g, m, field::monsters::companion_chance), 2));
}
int monster_treasure_pair_stored(const Game& g, int m, bool wandering) {
    using field::monsters::guard_treasure_rank, field::monsters::wandering_treasure_rank;
    return packing::pair(col(g, m, wandering ? wandering_treasure_rank : guard_treasure_rank), 2);
}
int monster_attack_pattern(const Game& g, int m) {
    return within(packing::pair(col(g, m, field::monsters::attack_pattern), 0), 0, 27, -1);
}
int monster_intelligence(const Game& g, int m) {
    // The digit is stored through the rot9 codec, and set_monster_intelligence encodes with the
    // same codec, so the stored digit differs from the shown one.
    return packing::rot9.decode(packing::digit(col(g, m, field::monsters::intelligence), 2));
}
int monster_wake_up(const Game& g, int m) {
    return packing::rot10.decode(packing::digit(col(g, m, field::monsters::wake_up), 3));
}

namespace {
struct SwitchPlace {
    int column;
    int digit;
};
const SwitchPlace& switch_place(MonsterSwitch s) {
    // One entry per MonsterSwitch in declaration order, 16 in all, because the cast below indexes
    // this table unchecked. A new switch needs its entry at the matching position.
    static constexpr SwitchPlace places[] = {
        {3, 4},  {5, 4},  {7, 4},  {8, 4},  {9, 4},  {10, 3}, {10, 4}, {11, 4},
        {12, 4}, {13, 4}, {14, 4}, {15, 4}, {20, 4}, {21, 4}, {22, 4}, {23, 4},
    };
    return places[static_cast<int>(s)];
}
}  // namespace

bool monster_switch(const Game& g, int m, MonsterSwitch s) {
    const SwitchPlace& p = switch_place(s);
    // On only for a digit of exactly 1; a digit of 2 reads off here but on in
    // monster_switch_shown.
    return packing::digit(col(g, m, p.column), p.digit) == 1;
}

double monster_switch_cell(const Game& g, int m, MonsterSwitch s) { return col(g, m, switch_place(s).column); }
int monster_switch_digit(const Game& g, int m, MonsterSwitch s) {
    const SwitchPlace& p = switch_place(s);
    return packing::digit(col(g, m, p.column), p.digit);
}

int monster_damage_reduction(const Game& g, int m, int element) {
    if (element < 0 || element > 2) plat::raise(9);
    // Element 0-2 selects column 21-23, and any other element is error 9. The low pair goes
    // through the fold50 codec; column 21's pair at 10^2 belongs to the item.
    return packing::fold50.decode(packing::pair(col(g, m, field::monsters::damage_reduction + element), 0));
}
int monster_cold_vulnerability(const Game& g, int m) {
    // The pair at 10^2 of column 22 goes through fold20; that column's low pair is the fire damage
    // reduction.
    return packing::fold20.decode(packing::pair(col(g, m, 22), 2));
}
int monster_fire_vulnerability(const Game& g, int m) {
    return packing::fold20.decode(packing::pair(col(g, m, 23), 2));
}
int monster_corrosion_on_miss(const Game& g, int m) {
    // Column 24 holds the miss rate in its low pair, the hit rate in its pair at 10^2 and the mode
    // at 10^4. Both rates go through zero_for_100, which pairs a stored 0 with 100 %.
    return packing::zero_for_100_decode(packing::pair(col(g, m, field::monsters::corrosion_rates), 0));
}
int monster_corrosion_on_hit(const Game& g, int m) {
    return packing::zero_for_100_decode(packing::pair(col(g, m, field::monsters::corrosion_rates), 2));
}
double monster_corrosion_on_miss_stored(const Game& g, int m) {
    // Undecoded, as play reads it, so a stored 0 stays 0 here.
    return arith::mod(col(g, m, field::monsters::corrosion_rates), 100);
}
int monster_corrosion_mode(const Game& g, int m) {
    return packing::digit(col(g, m, field::monsters::corrosion_mode), 4);
}
int monster_weapon_corrosion(const Game& g, int m) { return above2(g, m, field::monsters::weapon_corrosion); }

int monster_frequency(const Game& g, int m) {
    if (m < 0 || m >= field::monsters::rows) plat::raise(9);
    // ITEMS row m, not m + 1, holds monster m's frequency. The range check stops at 119, so ITEMS
    // row 120, whose high part is the trap chance code, is never touched.
    int h = static_cast<int>(packing::high(g.ITEMS(m, field::items::frequency)));
    // A high part of 0 reads 10, so a column zeroed by set_default_monsters gives every monster
    // frequency 10.
    return h == 0 ? 10 : h;
}
void set_monster_frequency(Game& g, int m, int frequency) {
    if (m < 0 || m >= field::monsters::rows) plat::raise(9);
    float& v = g.ITEMS(m, field::items::frequency);
    // with_high keeps the low four digits, which are that ITEMS row's carry mask.
    v = static_cast<float>(packing::with_high(v, frequency == 10 ? 0 : frequency));
}

void set_default_monster_row(Game& g, int m) {
    // Columns 16-25 are left out of the initialiser and so default to 0.
    static constexpr float record[field::monsters::fields] = {
        -29999, 101, 101, 8000, 100, 100, 100, 100, 100, 0, 0, 0, 1100, 0, 0, 1500,
    };
    for (int c = 0; c < field::monsters::fields; ++c) {
        float& v = g.MONSTERS(m, c);
        if (c == field::monsters::item_nullified_spell) {
            // Keeps just the item's pair at 10^2 of column 21, which clears the low pair of
            // explosion reduction and everything above.
            v = static_cast<float>(packing::pair(v, 2) * 100);  // only the item's pair stays
        } else if (c == field::monsters::item_corrosion_resist) {
            // Keeps the item's low pair of column 25 and clears the weapon corrosion from 10^2 up.
            v = static_cast<float>(packing::pair(v, 0));
        } else {
            v = record[c];
        }
    }
    // Stores 0 in the high part and leaves the carry mask digits as they are.
    set_monster_frequency(g, m, 10);
    g.MONSTER_NAMES(m, field::monster_names::name).clear();
    g.MONSTER_NAMES(m, field::monster_names::unidentified_name).clear();
}

void set_default_monsters(Game& g) {
    for (int m = 0; m < field::monsters::rows; ++m) {
        set_default_monster_row(g, m);
        // Unlike a single-row default, the item groups are cleared here too.
        g.MONSTERS(m, field::monsters::item_nullified_spell) = 0;
        g.MONSTERS(m, field::monsters::item_corrosion_resist) = 0;
        g.MONSTER_NAMES(m, field::monster_names::name).clear();
        g.MONSTER_NAMES(m, field::monster_names::unidentified_name).clear();
    }
    // Covers all 121 ITEMS rows, so the carry masks and row 120's trap chance code go to 0 as
    // well.
    for (int i = 0; i < field::items::rows; ++i) g.ITEMS(i, field::items::carry_mask) = 0;
}

// ---- the monster editor's stores ----

namespace {

// The value is narrowed to float, which holds about seven significant decimal digits, so digits of
// a very large cell are lost.
void store(Game& g, int m, int c, double v) { g.MONSTERS(m, c) = static_cast<float>(v); }
double cell(const Game& g, int m, int c) { return g.MONSTERS(m, c); }
// Column c's digit, pair or part from 10^k up replaced by v.
void digit_at(Game& g, int m, int c, int k, long long v) {
    store(g, m, c, packing::with_digit(cell(g, m, c), k, v));
}
void pair_at(Game& g, int m, int c, int k, long long v) {
    store(g, m, c, packing::with_pair(cell(g, m, c), k, v));
}
void above_at(Game& g, int m, int c, int k, long long v) {
    store(g, m, c, packing::with_above(cell(g, m, c), k, v));
}

}  // namespace

void set_monster_experience(Game& g, int m, long long experience) {
    // Experience 1 is stored as -29999, the inverse of monster_experience.
    store(g, m, field::monsters::experience, static_cast<double>(experience - 30000));
}
// Replaces the part from 10^3 up and keeps the attack count digit and attack 1's faces pair.
void set_monster_type(Game& g, int m, int type) { above_at(g, m, 1, 3, type); }
void set_monster_attack_count(Game& g, int m, int count) { digit_at(g, m, 1, 2, count); }
void set_monster_level(Game& g, int m, int level) { above_at(g, m, 2, 2, level); }
// AC 10 is stored as pair 80; an AC of -70 would write 0, which reads as unhittable.
void set_monster_armour_class(Game& g, int m, int ac) { pair_at(g, m, 3, 2, ac + 70); }
void set_monster_unhittable(Game& g, int m) { pair_at(g, m, 3, 2, 0); }
void set_monster_attack_part(Game& g, int m, int k, int part, int value) {
    if (k < 1 || k > 6 || part < 0 || part > 2) plat::raise(9);
    // Part selects the column within attack k's three columns: k 2, part 1 writes the low pair of
    // column 5.
    pair_at(g, m, 3 * k - 2 + part, 0, value);
}
void set_monster_hp_part(Game& g, int m, int part, int value) {
    if (part < 0 || part > 2) plat::raise(9);
    // The count is written from 10^2 up of column 6 so that it can exceed 99, while faces and
    // constant are pairs at 10^2 of columns 5 and 4.
    if (part == 1) return above_at(g, m, 6, 2, value);
    pair_at(g, m, part == 0 ? 5 : 4, 2, value);
}
void set_monster_group_part(Game& g, int m, int part, int value) {
    if (part < 0 || part > 2) plat::raise(9);
    digit_at(g, m, 7 + part, 2, value);
}
void set_monster_agility_faces_count(Game& g, int m, int faces, int count) {
    // A two-digit group at 10^2: faces 3 and count 2 write 32, so faces land on digit 10^3 and
    // count on digit 10^2, as monster_agility_dice reads them.
    store(g, m, 12, packing::with_group(cell(g, m, 12), 2, 2, 10LL * faces + count));
}
void set_monster_agility_constant(Game& g, int m, int constant) { pair_at(g, m, 13, 2, constant); }
void set_monster_gaze(Game& g, int m, int gaze) { above_at(g, m, 4, 4, gaze); }
void set_monster_holy_spell_level(Game& g, int m, int level) { digit_at(g, m, 7, 3, level); }
void set_monster_magic_spell_level(Game& g, int m, int level) { digit_at(g, m, 8, 3, level); }
void set_monster_breath(Game& g, int m, int breath) { digit_at(g, m, 9, 3, breath); }
void set_monster_drain_level(Game& g, int m, int level) { digit_at(g, m, 10, 2, level); }
void set_monster_regeneration(Game& g, int m, int hp) { pair_at(g, m, 11, 2, hp); }
void set_monster_spell_evasion(Game& g, int m, int percent) { above_at(g, m, 16, 2, percent); }
void set_monster_companion(Game& g, int m, int row) { above_at(g, m, 17, 2, row); }
void set_monster_companion_chance(Game& g, int m, int percent) { above_at(g, m, 18, 2, percent); }
void set_monster_picture(Game& g, int m, int picture) { above_at(g, m, 19, 2, picture); }
void set_monster_unidentified_picture(Game& g, int m, int picture) { pair_at(g, m, 19, 0, picture); }
void set_monster_wandering_treasure_row(Game& g, int m, int row) { pair_at(g, m, 14, 2, row); }
void set_monster_guard_treasure_row(Game& g, int m, int row) { pair_at(g, m, 15, 2, row); }
void set_monster_attack_pattern(Game& g, int m, int row) { pair_at(g, m, 20, 0, row); }
void set_monster_intelligence(Game& g, int m, int shown) {
    digit_at(g, m, 20, 2, packing::rot9.encode(shown));
}
void set_monster_wake_up(Game& g, int m, int shown) { digit_at(g, m, 20, 3, packing::rot10.encode(shown)); }

bool monster_switch_shown(const Game& g, int m, MonsterSwitch s) {
    const SwitchPlace& p = switch_place(s);
    // Only the paralysis attack sits at digit 3; the digit-4 switches test the whole part from
    // 10^4 up, so a damaged 2 or -1 reads as on.
    if (p.digit == 3) return packing::digit(col(g, m, p.column), 3) != 0;
    return packing::high(col(g, m, p.column)) != 0;
}
void set_monster_switch(Game& g, int m, MonsterSwitch s, bool on) {
    const SwitchPlace& p = switch_place(s);
    // Writing only digit 10^3 keeps the cold-resistant switch at 10^4 of the same column 10.
    if (p.digit == 3) return digit_at(g, m, p.column, 3, on);
    above_at(g, m, p.column, 4, on);
}
void set_monster_damage_reduction(Game& g, int m, int element, int percent) {
    if (element < 0 || element > 2) plat::raise(9);
    pair_at(g, m, field::monsters::damage_reduction + element, 0, packing::fold50.encode(percent));
}
void set_monster_cold_vulnerability(Game& g, int m, int percent) {
    pair_at(g, m, 22, 2, packing::fold20.encode(percent));
}
void set_monster_fire_vulnerability(Game& g, int m, int percent) {
    pair_at(g, m, 23, 2, packing::fold20.encode(percent));
}
void set_monster_corrosion_mode(Game& g, int m, int mode) { above_at(g, m, 24, 4, mode); }
void set_monster_corrosion_on_hit(Game& g, int m, int percent) {
    // Hit rate at 10^2 and miss rate in the low pair, both in zero_for_100 coding; the mode at
    // 10^4 stays.
    pair_at(g, m, 24, 2, packing::zero_for_100_encode(percent));
}
void set_monster_corrosion_on_miss(Game& g, int m, int percent) {
    pair_at(g, m, 24, 0, packing::zero_for_100_encode(percent));
}
void set_monster_weapon_corrosion(Game& g, int m, int percent) { above_at(g, m, 25, 2, percent); }

void move_monster_record(Game& g, int s, int d) {
    if (s < 0 || s >= field::monsters::rows || d < 0 || d >= field::monsters::rows) plat::raise(9);
    // Moving a row onto itself would change nothing, so the routine returns at once.
    if (s == d) return;
    for (int k = 0; k < 2; ++k) g.MONSTER_NAMES(d, k) = g.MONSTER_NAMES(s, k);
    for (int c = 0; c < field::monsters::fields; ++c) {
        const double from = cell(g, s, c);
        if (c == field::monsters::item_nullified_spell) {
            // The pair at 10^2 is the item's: everything else comes from s.
            store(g, d, c, packing::with_pair(from, 2, packing::pair(cell(g, d, c), 2)));
        } else if (c == field::monsters::item_corrosion_resist) {
            store(g, d, c, packing::with_pair(from, 0, packing::pair(cell(g, d, c), 0)));
        } else {
            // Copied float to float, so an unshared cell arrives unchanged without passing through
            // double.
            g.MONSTERS(d, c) = g.MONSTERS(s, c);
        }
    }
    float& freq = g.ITEMS(d, field::items::frequency);
    // Only the high part is copied; ITEMS row d's low four digits, item d's carry mask, stay.
    freq = static_cast<float>(packing::with_high(freq, packing::high(g.ITEMS(s, field::items::frequency))));
}
