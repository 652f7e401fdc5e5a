/*
 * Reads and writes the packed fields of item records. Each ITEMS cell is a float that holds
 * several decimal places; a field is one digit, one pair of digits, or everything from a given
 * power of ten upward. Each reader picks its place from a known column and decodes it through a
 * packing codec. Each writer passes the cell through packing::held_exactly and a with_* helper, so
 * the cell's other places are left as they were. Two item fields are kept in MONSTERS at row i -
 * 1, so item 0 has none. The equip rule, the shop stock helpers, the default rows and the record
 * move are built on these accessors.
 */
#include "data/items.h"

#include "data/arith.h"
#include "data/characters.h"
#include "data/classes.h"
#include "data/floors.h"
#include "data/game.h"
#include "data/monsters.h"
#include "data/packing.h"
#include "data/rules.h"
#include "platform/sjis.h"

namespace {

// Widens the float cell to double before the packing arithmetic works on it.
double col(const Game& g, int i, int c) { return g.ITEMS(i, c); }

// Passes v through when it lies in lo..hi and returns the fallback otherwise; for example,
// within(85, 1, 80, 0) gives 0.
int within(long long v, int lo, int hi, int none) { return v >= lo && v <= hi ? static_cast<int>(v) : none; }

// Raises platform error 9 for an index outside lo..hi; the writers check their item, class and
// element numbers with it before touching a cell.
void need(int v, int lo, int hi) {
    if (v < lo || v > hi) plat::raise(9);
}

// A switch counts as on only when its digit is exactly 1; a stray digit from 2 to 9 reads as off.
bool on(const Game& g, int i, int c, int digit) { return packing::digit(col(g, i, c), digit) == 1; }

}  // namespace

// Kind 6 skips every equip check in item_equip_rule, and item_effect_active treats it as always in
// effect.
int item_kind(const Game& g, int i) { return packing::digit(col(g, i, field::items::kind), 0); }
int item_alignment(const Game& g, int i) { return packing::digit(col(g, i, field::items::alignment), 1); }
// The pair at 10^2 is decoded through offset50, the same codec set_item_armour_class encodes with.
int item_armour_class(const Game& g, int i) {
    return packing::offset50.decode(packing::pair(col(g, i, field::items::armour_class), 2));
}
bool item_cursed(const Game& g, int i) { return on(g, i, field::items::cursed, 4); }
// Five classes share each flag column: class cls sits in column class_flags + cls / 5 at digit 4 -
// cls % 5, so class 7 is column class_flags + 1, digit 2.
bool item_class_barred(const Game& g, int i, int cls) {
    need(cls, 0, field::classes::rows - 1);
    return on(g, i, field::items::class_flags + cls / 5, 4 - cls % 5);
}
Dice item_damage_dice(const Game& g, int i) {
    double v = col(g, i, field::items::damage_dice);
    return {packing::pair(v, 2), packing::pair(v, 0), packing::pair(col(g, i, 5), 2)};
}
// Monster types 0-2 are digits 2..0 of column 8, types 3-7 are digits 4..0 of column 9, types 8-12
// are digits 4..0 of column 10, and types 13 and 14 are the 10^4 switch of column 4 or column 14.
// Type 5, for example, is column 9, digit 2. Types outside 0-14 read as unprotected.
bool item_protects(const Game& g, int i, int type) {
    if (type < 0 || type > 14) return false;
    if (type <= 2) return on(g, i, 8, 2 - type);
    if (type <= 7) return on(g, i, 9, 4 - (type - 3));
    if (type <= 12) return on(g, i, 10, 4 - (type - 8));
    return on(g, i, type == 13 ? 4 : 14, 4);
}
int item_hp_per_step(const Game& g, int i) {
    return packing::offset50.decode(packing::pair(col(g, i, field::items::hp_per_step), 0));
}
bool item_ranged(const Game& g, int i) { return on(g, i, field::items::ranged, 4); }
int item_ability_change(const Game& g, int i) {
    return packing::offset50.decode(packing::pair(col(g, i, field::items::ability_change), 0));
}
// A ones digit of 8 or 9 is outside abilities 0-7 and reads as -1.
int item_changed_ability(const Game& g, int i) { return within(packing::digit(col(g, i, 7), 0), 0, 7, -1); }
int item_attacks(const Game& g, int i) {
    return packing::offset50.decode(packing::pair(col(g, i, field::items::attacks), 2));
}
bool item_critical_hit(const Game& g, int i) { return on(g, i, field::items::critical_hit, 4); }
int item_difficulty(const Game& g, int i) { return packing::digit(col(g, i, field::items::difficulty), 3); }
// A pair of 0, or one above 80, gives 0.
int item_use_spell(const Game& g, int i) {
    return within(packing::pair(col(g, i, field::items::use_spell), 0), 1, 80, 0);
}
// Takes everything from 10^2 upward, so the chance is not limited to two digits.
int item_use_break_chance(const Game& g, int i) {
    return static_cast<int>(packing::above(col(g, i, field::items::use_break_chance), 2));
}
// Only miracles 1-38 pass; any other pair gives 0.
int item_miracle(const Game& g, int i) {
    return within(packing::pair(col(g, i, field::items::miracle), 0), 1, 38, 0);
}
int item_power_break_chance(const Game& g, int i) {
    return static_cast<int>(packing::above(col(g, i, field::items::power_break_chance), 2));
}
int item_weight(const Game& g, int i) { return packing::pair(col(g, i, field::items::weight), 0); }
// Reads the item number from 10^2 upward; only numbers 1-120 pass, and any other value gives 0.
int item_broken_into(const Game& g, int i) {
    return within(packing::above(col(g, i, field::items::broken_into), 2), 1, 120, 0);
}

namespace {

// Where a field of several places lives: a column and a digit or pair.
struct Place {
    // The ITEMS column that holds the field.
    int column;
    // The power of ten at which the field's digit or pair starts.
    int place;
};
// ItemResist order: a switch digit each.
constexpr Place kResistPlaces[] = {{7, 1}, {7, 2}, {7, 3}, {7, 4}, {8, 4}, {15, 4}, {19, 4}, {21, 4}, {22, 4}};
// Breath 1 fire, 2 cold, 3 poison, 4 stone, 5 drain: a pair each.
constexpr Place kBreathPlaces[] = {{17, 0}, {18, 2}, {18, 0}, {19, 2}, {19, 0}};
// DirectSpecial order: a pair each.
constexpr Place kDirectPlaces[] = {{20, 0}, {21, 0}, {21, 2}, {22, 2}};

}  // namespace

// Indexes kResistPlaces by the enum's value, so the enumerators must stay in the same order as the
// table's nine entries.
bool item_resists(const Game& g, int i, ItemResist r) {
    const Place& p = kResistPlaces[static_cast<int>(r)];
    return on(g, i, p.column, p.place);
}

// The low four digits of each of two cells make up one price: column price + 1 holds the
// ten-thousands and column price holds the units. Low parts of 12 and 3456 give 123456.
long long item_price(const Game& g, int i) {
    return packing::low(col(g, i, field::items::price + 1), 4) * 10000 +
           packing::low(col(g, i, field::items::price), 4);
}
// Splits the price in the opposite way: 123456 puts 3456 in the low four digits of column price
// and 12 in those of column price + 1. Each cell keeps everything above its low four digits.
void set_item_price(Game& g, int i, long long price) {
    float& low = g.ITEMS(i, field::items::price);
    float& high = g.ITEMS(i, field::items::price + 1);
    double p = static_cast<double>(price);
    low = static_cast<float>(packing::with_low(low, 4, packing::low(p, 4)));
    high = static_cast<float>(packing::with_low(high, 4, packing::above(p, 4)));
}
// True only when the low three digits of item 120's price cell equal 120.
bool boots_term_from_item_120(const Game& g) {
    return packing::low(col(g, 120, field::items::price), 3) == 120;
}

// item_equip_rule checks the values 1 and 2 against the roster's sex; 0 sets no rule.
int item_sex(const Game& g, int i) { return packing::digit(col(g, i, field::items::sex), 0); }
// item_equip_rule reads this digit as bits: bit 0 for alignment, bit 1 for sex, bit 2 for race.
int item_violation(const Game& g, int i) { return packing::digit(col(g, i, field::items::violation), 1); }
int item_race_mask(const Game& g, int i) {
    return static_cast<int>(packing::above(col(g, i, field::items::race_mask), 2));
}
// A race outside the races table is never barred.
bool item_race_barred(const Game& g, int i, int race) {
    if (race < 0 || race >= field::races::rows) return false;
    return packing::bit(item_race_mask(g, i), race) == 1;
}

// Breaths 1-5 index kBreathPlaces. A number out of range returns 0 here, while item_breath_stored
// raises instead.
int item_breath_chance(const Game& g, int i, int breath) {
    if (breath < 1 || breath > 5) return 0;
    const Place& p = kBreathPlaces[breath - 1];
    return packing::complement(packing::pair(col(g, i, p.column), p.place));
}
int item_breath_degree(const Game& g, int i) {
    return packing::fold50.decode(packing::pair(col(g, i, field::items::breath_degree), 2));
}
int item_spell_nullify(const Game& g, int i) {
    return packing::fold50.decode(packing::pair(col(g, i, field::items::spell_nullify), 2));
}
// The 10^4 switches of columns 17 and 18 combine into code 1-4: neither set gives 2, only 18 gives
// 1, only 17 gives 3, and both give 4.
int item_critical_frequency(const Game& g, int i) {
    bool first = on(g, i, 17, 4);
    bool second = on(g, i, 18, 4);
    if (!first) return second ? 1 : 2;
    return second ? 4 : 3;
}
int item_direct_nullify(const Game& g, int i, DirectSpecial s) {
    const Place& p = kDirectPlaces[static_cast<int>(s)];
    return packing::complement(packing::pair(col(g, i, p.column), p.place));
}
int item_critical_resist(const Game& g, int i) {
    return packing::complement(packing::pair(col(g, i, field::items::critical_resist), 0));
}
// Element 0 or 1 picks one of two adjacent columns.
int item_spell_damage_chance(const Game& g, int i, int element) {
    need(element, 0, 1);
    return packing::complement(packing::pair(col(g, i, field::items::spell_damage_chance + element), 0));
}
// The pair at 10^2 holds the magnitude, and a 1 at 10^4 makes it negative: a stored magnitude of 5
// with the switch set reads as -5.
int item_spell_damage_degree(const Game& g, int i, int element) {
    need(element, 0, 1);
    double v = col(g, i, field::items::spell_damage_degree + element);
    int degree = packing::fold40.decode(packing::pair(v, 2));
    return packing::digit(v, 4) == 1 ? -degree : degree;
}
// The gaze_nullify cell holds paralysis in its ones pair and petrification in its pair at 10^2.
int item_paralysis_nullify(const Game& g, int i) {
    return packing::fold40.decode(packing::pair(col(g, i, field::items::gaze_nullify), 0));
}
int item_petrify_nullify(const Game& g, int i) {
    return packing::fold40.decode(packing::pair(col(g, i, field::items::gaze_nullify), 2));
}
int item_paralysis_gaze_mode(const Game& g, int i) { return packing::digit(col(g, i, 25), 4); }
int item_petrify_gaze_mode(const Game& g, int i) { return packing::digit(col(g, i, 20), 4); }
// Only the low four digits make up the mask, and the whole of it is read as one integer of bits.
int item_carry_mask(const Game& g, int i) {
    return static_cast<int>(packing::low(col(g, i, field::items::carry_mask), 4));
}

// A kind 6 item, or one for which slot_equip reports a nonzero value, is always in effect.
// Otherwise bit b of the carry mask decides: for b of 2 or 11 a clear bit means active, and for
// every other b a set bit does.
bool item_effect_active(const Game& g, int i, double slot, int b) {
    if (item_kind(g, i) == 6 || slot_equip(slot) != 0) return true;
    int bit = packing::bit(item_carry_mask(g, i), b);
    return b == 2 || b == 11 ? bit == 0 : bit == 1;
}

namespace {

// A stored chance pair at 10^place as play reads it.
double stored_pair(double v, int place) { return place == 0 ? arith::mod(v, 100) : packing::pair(v, place); }

}  // namespace

// Returns the whole cell that holds the switch, not the switch digit alone.
double item_resist_cell(const Game& g, int i, ItemResist r) {
    return col(g, i, kResistPlaces[static_cast<int>(r)].column);
}
int item_resist_digit(const Game& g, int i, ItemResist r) {
    const Place& p = kResistPlaces[static_cast<int>(r)];
    return packing::digit(col(g, i, p.column), p.place);
}
// Gives the raw stored pair, before complement; breaths outside 1-5 raise.
double item_breath_stored(const Game& g, int i, int breath) {
    need(breath, 1, 5);
    const Place& p = kBreathPlaces[breath - 1];
    return stored_pair(col(g, i, p.column), p.place);
}
double item_direct_nullify_stored(const Game& g, int i, DirectSpecial s) {
    const Place& p = kDirectPlaces[static_cast<int>(s)];
    return stored_pair(col(g, i, p.column), p.place);
}
double item_critical_resist_stored(const Game& g, int i) {
    return stored_pair(col(g, i, field::items::critical_resist), 0);
}
double item_paralysis_nullify_stored(const Game& g, int i) {
    return stored_pair(col(g, i, field::items::gaze_nullify), 0);
}
double item_petrify_nullify_stored(const Game& g, int i) {
    return stored_pair(col(g, i, field::items::gaze_nullify), 2);
}
// Item i is kept at MONSTERS row i - 1; an i of 0 is held to row 0.
double item_corrosion_resist_stored(const Game& g, int i) {
    return stored_pair(g.MONSTERS(i > 0 ? i - 1 : 0, field::monsters::item_corrosion_resist), 0);
}
// True when anything is stored at 10^4 or above, which is where set_item_spell_damage_degree puts
// the switch for a negative degree.
bool item_spell_damage_rises(const Game& g, int i, int element) {
    need(element, 0, 1);
    return col(g, i, field::items::spell_damage_degree + element) > 9999;
}
int item_critical_frequency_digit(const Game& g, int i, int k) {
    need(k, 0, 1);
    return packing::digit(col(g, i, field::items::critical_frequency + k), 4);
}
// The low part is taken with arith::mod(v, 100), and the constant comes from column damage_dice +
// 1.
Dice item_attack_dice(const Game& g, int i) {
    const double v = col(g, i, field::items::damage_dice);
    return {packing::pair(v, 2), static_cast<int>(arith::mod(v, 100)),
            packing::pair(col(g, i, field::items::damage_dice + 1), 2)};
}

// Item 0 has no MONSTERS row, so it gives 0. Other items read the pair at 10^2 of row i - 1, and
// only spells 1-80 pass.
int item_nullified_spell(const Game& g, int i) {
    if (i == 0) return 0;
    return within(packing::pair(g.MONSTERS(i - 1, field::monsters::item_nullified_spell), 2), 1, 80, 0);
}
// Only items 1-120 are accepted, since item i lives at row i - 1. Only the pair at 10^2 changes.
void set_item_nullified_spell(Game& g, int i, int spell) {
    need(i, 1, 120);
    float& v = g.MONSTERS(i - 1, field::monsters::item_nullified_spell);
    v = static_cast<float>(packing::with_pair(packing::held_exactly(v), 2, spell));
}
int item_corrosion_resist(const Game& g, int i) {
    if (i == 0) return 0;
    return packing::complement(packing::pair(g.MONSTERS(i - 1, field::monsters::item_corrosion_resist), 0));
}
// Stores complement(chance) % 100 in the ones pair; item_corrosion_resist applies complement again
// when it reads the value back.
void set_item_corrosion_resist(Game& g, int i, int chance) {
    need(i, 1, 120);
    float& v = g.MONSTERS(i - 1, field::monsters::item_corrosion_resist);
    v = static_cast<float>(packing::with_pair(packing::held_exactly(v), 0, packing::complement(chance) % 100));
}

// The code sits in the high part of a reserved ITEMS cell rather than in an item's own field.
int trap_chance_code(const Game& g) {
    return static_cast<int>(
        packing::high(g.ITEMS(field::items::trap_chance_row, field::items::trap_chance_code)));
}
// Accepts codes 0-6 only, and keeps the lower places of the cell.
void set_trap_chance_code(Game& g, int code) {
    need(code, 0, 6);
    float& v = g.ITEMS(field::items::trap_chance_row, field::items::trap_chance_code);
    v = static_cast<float>(packing::with_high(packing::held_exactly(v), code));
}
// Doubles with each code step and caps at 2^20: code 0 or less gives 0, code 1 gives 1, code 4
// gives 8 and code 6 gives 32.
int trap_trigger_chance(int code) { return code <= 0 ? 0 : 1 << (code - 1 > 20 ? 20 : code - 1); }

// Kind 6 may always be equipped. A negative class, or a class barred on the item, cannot equip it.
// The alignment, sex and race rules are checked only when the scenario uses each of them. A broken
// rule either bars the item or marks it cursed, by its violation bit. With violation 2, for
// example, a broken alignment rule curses, a broken sex rule curses, and a broken race rule bars.
// The item's own curse switch then turns a may_equip into curses.
EquipRule item_equip_rule(const Game& g, int i, int r) {
    if (item_kind(g, i) == 6) return EquipRule::may_equip;
    int cls = roster_class(g, r);
    if (cls < 0 || item_class_barred(g, i, cls)) return EquipRule::cannot_equip;
    bool curses = false;
    int violation = item_violation(g, i);
    // A broken rule either bars the item or lets it be equipped cursed, by its violation bit.
    auto broken = [&](bool bars) {
        if (bars) return true;
        curses = true;
        return false;
    };
    int rule = item_alignment(g, i);
    // A violation bit 0 that is set bars the item, while for sex and race it is a clear bit that
    // bars.
    if (alignments_in_use(g) && rule != 0 && alignment_barred(rule, roster_alignment(g, r))) {
        if (broken(packing::bit(violation, 0) == 1)) return EquipRule::cannot_equip;
    }
    int sex = item_sex(g, i);
    if (sexes_in_use(g) && sex != 0) {
        int s = roster_sex(g, r);
        // Item sex 2 rejects roster sex 0 and item sex 1 rejects roster sex 1.
        if ((s == 0 && sex == 2) || (s == 1 && sex == 1)) {
            if (broken(packing::bit(violation, 1) == 0)) return EquipRule::cannot_equip;
        }
    }
    if (races_in_use(g) && item_race_mask(g, i) != 0 && item_race_barred(g, i, roster_race(g, r))) {
        if (broken(packing::bit(violation, 2) == 0)) return EquipRule::cannot_equip;
    }
    if (item_cursed(g, i)) curses = true;
    return curses ? EquipRule::curses : EquipRule::may_equip;
}

// Offers an item only when it has stock, has a nonzero price and is not the scenario's goal item
// from RULES.
bool shop_offers(const Game& g, int i) {
    need(i, 1, 120);
    return g.SHOP_STOCK(i) >= 1 && item_price(g, i) != 0 &&
           arith::round_away(g.RULES(field::rules::goal_item)) != i;
}
// A stock at or above unlimited_from is never drawn down.
void buy_from_stock(Game& g, int i) {
    need(i, 1, 120);
    if (g.SHOP_STOCK(i) < field::shop_stock::unlimited_from) g.SHOP_STOCK(i) -= 1;
}
// The stock stops growing once it reaches no_growth_from.
void sell_to_stock(Game& g, int i) {
    need(i, 1, 120);
    if (g.SHOP_STOCK(i) < field::shop_stock::no_growth_from) g.SHOP_STOCK(i) += 1;
}
bool stock_unlimited(double stock) { return stock >= field::shop_stock::unlimited_from; }

// A rule of 0 gives 0 and 5 gives 1; any other value v gives v + 1, so 2 gives 3.
int automap_level(double rule) {
    long long v = arith::round_away(rule);
    if (v == 0) return 0;
    if (v == 5) return 1;
    return static_cast<int>(v + 1);
}

// ---- defaults ----

namespace {

// Zeroes every column below carry_mask and then sets fixed values in the kind cell and in columns
// 5, 6 and 13. Item 0 gets a different kind cell from the others.
void default_columns(Game& g, int i) {
    for (int c = 0; c < field::items::carry_mask; ++c) g.ITEMS(i, c) = 0;
    g.ITEMS(i, field::items::kind) = i == 0 ? 5006 : 5008;
    g.ITEMS(i, 5) = 50;
    g.ITEMS(i, 6) = 5050;
    g.ITEMS(i, 13) = 100;
}

}  // namespace

// Clears only the low four digits of the carry-mask cell, along with the names and both stocks.
// Items 1-120 also clear their two fields in MONSTERS.
void set_default_item_row(Game& g, int i) {
    default_columns(g, i);
    float& v = g.ITEMS(i, field::items::carry_mask);
    v = static_cast<float>(packing::with_low(v, 4, 0));
    g.ITEM_NAMES(i, field::item_names::name).clear();
    g.ITEM_NAMES(i, field::item_names::unidentified_name).clear();
    g.INITIAL_STOCK(i) = 0;
    g.SHOP_STOCK(i) = 0;
    if (i > 0) {
        set_item_nullified_spell(g, i, 0);
        float& r = g.MONSTERS(i - 1, field::monsters::item_corrosion_resist);
        r = static_cast<float>(packing::with_pair(r, 0, 0));
    }
}

// After each row is reset, the whole carry-mask cell is zeroed, not just its mask digits. Item 1
// then gets its name in both name slots.
void set_default_items(Game& g) {
    for (int i = 0; i < field::items::rows; ++i) {
        set_default_item_row(g, i);
        g.ITEMS(i, field::items::carry_mask) = 0;
    }
    g.ITEM_NAMES(1, field::item_names::name) = plat::sj("Broken Item");
    g.ITEM_NAMES(1, field::item_names::unidentified_name) = plat::sj("Broken Item");
}

// ---- the item editor's writers ----

namespace {

// Writes n places starting at 10^k, so the cell's other places are kept. Only items 1-120 pass, so
// item 0 is never changed here.
void put_group(Game& g, int i, int c, int k, int n, long long v) {
    need(i, 1, 120);
    float& cell = g.ITEMS(i, c);
    cell = static_cast<float>(packing::with_group(packing::held_exactly(cell), k, n, v));
}
// Replaces everything from 10^k upward and keeps the places below it.
void put_above(Game& g, int i, int c, int k, long long v) {
    need(i, 1, 120);
    float& cell = g.ITEMS(i, c);
    cell = static_cast<float>(packing::with_above(packing::held_exactly(cell), k, v));
}
void put_flag(Game& g, int i, int c, int k, bool on) { put_group(g, i, c, k, 1, on ? 1 : 0); }

}  // namespace

void set_item_kind(Game& g, int i, int kind) { put_group(g, i, field::items::kind, 0, 1, kind); }
void set_item_alignment(Game& g, int i, int rule) { put_group(g, i, field::items::alignment, 1, 1, rule); }
void set_item_armour_class(Game& g, int i, int ac) {
    put_group(g, i, field::items::armour_class, 2, 2, packing::offset50.encode(ac));
}
// The cursed switch is the whole of the cell's part from 10^4 upward.
void set_item_cursed(Game& g, int i, bool cursed) { put_above(g, i, field::items::cursed, 4, cursed ? 1 : 0); }
void set_item_class_barred(Game& g, int i, int cls, bool barred) {
    need(cls, 0, field::classes::rows - 1);
    put_flag(g, i, field::items::class_flags + cls / 5, 4 - cls % 5, barred);
}
// The count goes to the ones pair, the faces to the pair at 10^2, and the constant to the pair at
// 10^2 of the next column.
void set_item_damage_dice(Game& g, int i, const Dice& d) {
    put_group(g, i, field::items::damage_dice, 0, 2, d.count);
    put_group(g, i, field::items::damage_dice, 2, 2, d.faces);
    put_group(g, i, field::items::damage_dice + 1, 2, 2, d.constant);
}
// Uses the same places as item_protects, but a type outside 0-14 raises here instead of being
// ignored.
void set_item_protects(Game& g, int i, int type, bool on) {
    need(type, 0, 14);
    if (type <= 2) return put_flag(g, i, 8, 2 - type, on);
    if (type <= 7) return put_flag(g, i, 9, 4 - (type - 3), on);
    if (type <= 12) return put_flag(g, i, 10, 4 - (type - 8), on);
    put_above(g, i, type == 13 ? 4 : 14, 4, on ? 1 : 0);
}
void set_item_hp_per_step(Game& g, int i, int hp) {
    put_group(g, i, field::items::hp_per_step, 0, 2, packing::offset50.encode(hp));
}
void set_item_ranged(Game& g, int i, bool ranged) { put_above(g, i, field::items::ranged, 4, ranged ? 1 : 0); }
void set_item_ability_change(Game& g, int i, int amount) {
    put_group(g, i, field::items::ability_change, 0, 2, packing::offset50.encode(amount));
}
void set_item_changed_ability(Game& g, int i, int ability) { put_group(g, i, 7, 0, 1, ability); }
void set_item_attacks(Game& g, int i, int attacks) {
    put_group(g, i, field::items::attacks, 2, 2, packing::offset50.encode(attacks));
}
void set_item_critical_hit(Game& g, int i, bool on) { put_above(g, i, field::items::critical_hit, 4, on ? 1 : 0); }
void set_item_difficulty(Game& g, int i, int difficulty) {
    put_group(g, i, field::items::difficulty, 3, 1, difficulty);
}
void set_item_use_spell(Game& g, int i, int spell) { put_group(g, i, field::items::use_spell, 0, 2, spell); }
void set_item_use_break_chance(Game& g, int i, int chance) {
    put_above(g, i, field::items::use_break_chance, 2, chance);
}
void set_item_miracle(Game& g, int i, int miracle) { put_group(g, i, field::items::miracle, 0, 2, miracle); }
void set_item_power_break_chance(Game& g, int i, int chance) {
    put_above(g, i, field::items::power_break_chance, 2, chance);
}
void set_item_weight(Game& g, int i, int weight) { put_group(g, i, field::items::weight, 0, 2, weight); }
void set_item_broken_into(Game& g, int i, int item) { put_above(g, i, field::items::broken_into, 2, item); }
void set_item_resists(Game& g, int i, ItemResist r, bool on) {
    const Place& p = kResistPlaces[static_cast<int>(r)];
    // The switches at 10^4 are the whole high part of their cells.
    if (p.place == 4 && p.column != 7) return put_above(g, i, p.column, 4, on ? 1 : 0);
    // Column 7 also holds the changed ability in its ones digit, so its switches are written one
    // digit at a time.
    put_flag(g, i, p.column, p.place, on);
}
void set_item_sex(Game& g, int i, int sex) { put_group(g, i, field::items::sex, 0, 1, sex); }
void set_item_violation(Game& g, int i, int bits) { put_group(g, i, field::items::violation, 1, 1, bits); }
void set_item_race_mask(Game& g, int i, int mask) { put_above(g, i, field::items::race_mask, 2, mask); }
void set_item_breath_chance(Game& g, int i, int breath, int chance) {
    need(breath, 1, 5);
    const Place& p = kBreathPlaces[breath - 1];
    put_group(g, i, p.column, p.place, 2, packing::complement(chance) % 100);
}
void set_item_breath_degree(Game& g, int i, int degree) {
    put_group(g, i, field::items::breath_degree, 2, 2, packing::fold50.encode(degree));
}
void set_item_spell_nullify(Game& g, int i, int chance) {
    put_group(g, i, field::items::spell_nullify, 2, 2, packing::fold50.encode(chance));
}
// Writes the inverse of item_critical_frequency: codes 3 and 4 set the switch in column 17, and
// codes 1 and 4 set the one in column 18. Code 1 therefore gives 17 off and 18 on.
void set_item_critical_frequency(Game& g, int i, int code) {
    need(code, 1, 4);
    put_above(g, i, 17, 4, code >= 3 ? 1 : 0);
    put_above(g, i, 18, 4, code == 1 || code == 4 ? 1 : 0);
}
void set_item_direct_nullify(Game& g, int i, DirectSpecial s, int chance) {
    const Place& p = kDirectPlaces[static_cast<int>(s)];
    put_group(g, i, p.column, p.place, 2, packing::complement(chance) % 100);
}
void set_item_critical_resist(Game& g, int i, int chance) {
    put_group(g, i, field::items::critical_resist, 0, 2, packing::complement(chance) % 100);
}
void set_item_spell_damage_chance(Game& g, int i, int element, int chance) {
    need(element, 0, 1);
    put_group(g, i, field::items::spell_damage_chance + element, 0, 2, packing::complement(chance) % 100);
}
void set_item_spell_damage_degree(Game& g, int i, int element, int degree) {
    need(element, 0, 1);
    const int c = field::items::spell_damage_degree + element;
    // Stores the magnitude and the sign apart: -5 writes fold40's encoding of 5 at 10^2 and a 1 at
    // 10^4.
    put_group(g, i, c, 2, 2, packing::fold40.encode(degree < 0 ? -degree : degree));
    put_above(g, i, c, 4, degree < 0 ? 1 : 0);
}
void set_item_paralysis_nullify(Game& g, int i, int chance) {
    put_group(g, i, field::items::gaze_nullify, 0, 2, packing::fold40.encode(chance));
}
void set_item_petrify_nullify(Game& g, int i, int chance) {
    put_group(g, i, field::items::gaze_nullify, 2, 2, packing::fold40.encode(chance));
}
void set_item_paralysis_gaze_mode(Game& g, int i, int mode) { put_above(g, i, 25, 4, mode); }
void set_item_petrify_gaze_mode(Game& g, int i, int mode) { put_above(g, i, 20, 4, mode); }
void set_item_carry_mask(Game& g, int i, int mask) { put_group(g, i, field::items::carry_mask, 0, 4, mask); }

// Copies item s onto item d: names, both stocks, the columns below carry_mask, the mask digits,
// and the two fields kept in MONSTERS. Both numbers must be 1-120.
void move_item_record(Game& g, int s, int d) {
    need(s, 1, 120);
    need(d, 1, 120);
    for (int k = 0; k < 2; ++k) g.ITEM_NAMES(d, k) = g.ITEM_NAMES(s, k);
    g.INITIAL_STOCK(d) = g.INITIAL_STOCK(s);
    g.SHOP_STOCK(d) = g.SHOP_STOCK(s);
    for (int c = 0; c < field::items::carry_mask; ++c) g.ITEMS(d, c) = g.ITEMS(s, c);
    // Going through the setter copies only the four mask digits and keeps whatever d holds above
    // them.
    set_item_carry_mask(g, d, item_carry_mask(g, s));
    // Read both groups before writing: s may be d.
    const double nullified = packing::pair(g.MONSTERS(s - 1, field::monsters::item_nullified_spell), 2);
    const double corrosion = packing::pair(g.MONSTERS(s - 1, field::monsters::item_corrosion_resist), 0);
    float& n = g.MONSTERS(d - 1, field::monsters::item_nullified_spell);
    n = static_cast<float>(packing::with_pair(packing::held_exactly(n), 2, static_cast<long long>(nullified)));
    float& r = g.MONSTERS(d - 1, field::monsters::item_corrosion_resist);
    r = static_cast<float>(packing::with_pair(packing::held_exactly(r), 0, static_cast<long long>(corrosion)));
}
