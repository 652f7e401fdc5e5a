#pragma once
// What the digit groups of an ITEMS row mean, the item groups kept in MONSTERS, the shop stock
// rules and the automap rule. i is the item number 0-120 (a subscript). Readers that give a
// table index return 0 (none) or -1 for a stored value outside that table, as noted.
#include "data/packing.h"

// Field and cell indexes by name. Where one stored value packs several settings, each setting's
// name gives the same index and the accessors below read the digits; a name that covers a run of
// fields gives the first field of the run.
namespace field {

namespace items {
constexpr int kind = 0;
constexpr int alignment = 0;
constexpr int armour_class = 0;
constexpr int cursed = 0;
constexpr int class_flags = 1;  // 1-3, five classes each
constexpr int damage_dice = 4;  // count and faces 4, constant 5
constexpr int hp_per_step = 5;
constexpr int ranged = 5;
constexpr int ability_change = 6;  // amount 6, ability 7
constexpr int attacks = 6;
constexpr int critical_hit = 6;
constexpr int resist_switches = 7;
constexpr int difficulty = 8;
constexpr int protect_flags = 8;  // also columns 4, 9, 10 and 14
constexpr int use_spell = 11;
constexpr int use_break_chance = 11;
constexpr int miracle = 12;
constexpr int power_break_chance = 12;
constexpr int weight = 13;
constexpr int broken_into = 13;
constexpr int price = 14;  // low four digits of 14 and 15
constexpr int sex = 16;
constexpr int violation = 16;
constexpr int race_mask = 16;
constexpr int breath_chance = 17;  // 17-19
constexpr int spell_nullify = 17;
constexpr int critical_frequency = 17;  // 17 and 18
constexpr int direct_nullify = 20;      // 20-22
constexpr int breath_degree = 20;
constexpr int gaze_mode = 20;  // and 25
constexpr int critical_resist = 22;
constexpr int spell_damage_chance = 23;  // fire 23, cold 24
constexpr int spell_damage_degree = 23;
constexpr int gaze_nullify = 25;
constexpr int carry_mask = 26;
constexpr int frequency = 26;         // high part: the monster row's appearance frequency
constexpr int trap_chance_code = 26;  // high part of row 120
constexpr int trap_chance_row = 120;
constexpr int rows = 121;
constexpr int fields = 27;
constexpr int first_tail_field = 16;
}  // namespace items

namespace item_names {
constexpr int name = 0;
constexpr int unidentified_name = 1;
}  // namespace item_names

namespace initial_stock {
constexpr int automap_rule = 0;
constexpr int unlimited = 9999;
}  // namespace initial_stock

namespace shop_stock {
constexpr int message_time = 0;
constexpr int unlimited_from = 9000;  // such a stock is not lowered by a purchase
constexpr int no_growth_from = 8000;  // nor raised by a sale from here
}  // namespace shop_stock

}  // namespace field

struct Game;

int item_kind(const Game& g, int i);          // 0-9
int item_alignment(const Game& g, int i);     // alignment rule 0-6
int item_armour_class(const Game& g, int i);  // -30 to 30
bool item_cursed(const Game& g, int i);
bool item_class_barred(const Game& g, int i, int cls);  // class 0-14
Dice item_damage_dice(const Game& g, int i);
bool item_protects(const Game& g, int i, int type);  // monster type 0-14; false for others
int item_hp_per_step(const Game& g, int i);          // -30 to 30
bool item_ranged(const Game& g, int i);
int item_ability_change(const Game& g, int i);   // amount -20 to 20
int item_changed_ability(const Game& g, int i);  // ability 0-7; -1 for a digit of 8 or 9
int item_attacks(const Game& g, int i);          // -10 to 30
bool item_critical_hit(const Game& g, int i);
int item_difficulty(const Game& g, int i);
int item_use_spell(const Game& g, int i);  // spell 1-80; 0 for none or above 80
int item_use_break_chance(const Game& g, int i);
int item_miracle(const Game& g, int i);  // miracle 1-38; 0 for none or above 38
int item_power_break_chance(const Game& g, int i);
int item_weight(const Game& g, int i);
int item_broken_into(const Game& g, int i);  // item 1-120; 0 otherwise

enum class ItemResist { cold, poison, spell, drain, petrify, fire, corrosion, paralysis, critical };
bool item_resists(const Game& g, int i, ItemResist r);

// Price = (column 15 MOD 10000) x 10000 + column 14 MOD 10000. Setting it keeps digit 4 of both.
long long item_price(const Game& g, int i);
void set_item_price(Game& g, int i, long long price);
// Column 14 of item 120 MOD 1000 is 120 (its price ends in 120): TERMS.boots is item 120's
// unidentified name.
bool boots_term_from_item_120(const Game& g);

int item_sex(const Game& g, int i);                     // 0 no rule, 1 male only, 2 female only
int item_violation(const Game& g, int i);               // three bits
int item_race_mask(const Game& g, int i);               // bit r set: race r may not equip it
bool item_race_barred(const Game& g, int i, int race);  // false for a race outside 0-7

// Chance in % that breath of a kind (MONSTERS.breath 1-5) is reduced; 0 for other kinds.
int item_breath_chance(const Game& g, int i, int breath);
int item_breath_degree(const Game& g, int i);       // %
int item_spell_nullify(const Game& g, int i);       // %
int item_critical_frequency(const Game& g, int i);  // code 1-4
// Chance in % to nullify a monster's special attack in direct attacks.
enum class DirectSpecial { poison, drain, petrify, paralysis };
int item_direct_nullify(const Game& g, int i, DirectSpecial s);
int item_critical_resist(const Game& g, int i);  // %
// Spell damage of element 0 fire / 1 cold: chance and signed degree of the reduction in %
// (negative: the damage rises).
int item_spell_damage_chance(const Game& g, int i, int element);
int item_spell_damage_degree(const Game& g, int i, int element);
int item_paralysis_nullify(const Game& g, int i);    // % against paralysing spells and gaze
int item_petrify_nullify(const Game& g, int i);      // % against petrifying spells and gaze
int item_paralysis_gaze_mode(const Game& g, int i);  // 0 spells and gaze, 1 spells, 2 gaze
int item_petrify_gaze_mode(const Game& g, int i);
int item_carry_mask(const Game& g, int i);  // low four digits of column 26
// Whether effect bit b of the item in a slot whose code is `slot` works now.
bool item_effect_active(const Game& g, int i, double slot, int b);

// ---- as play reads them ----
// Play takes some groups on terms of its own, kept here as they are: a switch at 10^4 is tested
// against its whole cell (>= 10000 or > 9999), a lower switch by its digit, and a chance gives its
// stored code, a low pair by MOD 100 (rounded), a pair at 10^2 by its digits.
double item_resist_cell(const Game& g, int i, ItemResist r);  // the whole cell of the switch
int item_resist_digit(const Game& g, int i, ItemResist r);    // the switch's own digit
double item_breath_stored(const Game& g, int i, int breath);  // breath 1-5; complement
double item_direct_nullify_stored(const Game& g, int i, DirectSpecial s);  // complement
double item_critical_resist_stored(const Game& g, int i);                  // complement
double item_paralysis_nullify_stored(const Game& g, int i);                // fold 40
double item_petrify_nullify_stored(const Game& g, int i);                  // fold 40
// Complement, from MONSTERS row i - 1; item 0 reads row 0.
double item_corrosion_resist_stored(const Game& g, int i);
// The spell damage of an element rises instead of falling: its cell is above 9999.
bool item_spell_damage_rises(const Game& g, int i, int element);
// The two digits of the critical frequency code: k 0 first (column 17), 1 second (column 18).
int item_critical_frequency_digit(const Game& g, int i, int k);
// The damage dice as an attack rolls them: the count by MOD 100 (rounded).
Dice item_attack_dice(const Game& g, int i);

// The two groups of item i (1-120) kept in MONSTERS row i - 1; item 0 has none (reads 0).
int item_nullified_spell(const Game& g, int i);  // spell 1-80; 0 for none or above 80
void set_item_nullified_spell(Game& g, int i, int spell);
int item_corrosion_resist(const Game& g, int i);  // %
void set_item_corrosion_resist(Game& g, int i, int chance);

// Chest-trap trigger chance: code in the high part of ITEMS(120, 26); 0 % or 2^(code - 1) %.
int trap_chance_code(const Game& g);
void set_trap_chance_code(Game& g, int code);  // 0-6; item 120's own four digits stay
int trap_trigger_chance(int code);

// Equipment rules of item i for the character in roster row r.
enum class EquipRule { may_equip, cannot_equip, curses };
EquipRule item_equip_rule(const Game& g, int i, int r);

// Shop stock of item i (1-120).
bool shop_offers(const Game& g, int i);
void buy_from_stock(Game& g, int i);
void sell_to_stock(Game& g, int i);
bool stock_unlimited(double stock);  // 9000 or more

// The map level (0-5) of an automap rule (INITIAL_STOCK.automap_rule): 0 for 0, 1 for 5,
// otherwise rule + 1.
int automap_level(double rule);

// Defaults. One row as a new scenario has it, with the high part of column 26 kept: columns,
// names, stock and its two groups in MONSTERS.
void set_default_item_row(Game& g, int i);
// All rows (column 26 wholly 0), "Broken Item" for item 1, INITIAL_STOCK and SHOP_STOCK 0.
void set_default_items(Game& g);

// ---- the item editor's writers ----
// Each takes whole numbers, rewrites only its own digits of the cell and keeps every other digit.
// A damaged cell (NaN, below 0, or beyond what a single holds digit for digit) is rebuilt from 0,
// so the written field reads back.
void set_item_kind(Game& g, int i, int kind);
void set_item_alignment(Game& g, int i, int rule);
void set_item_armour_class(Game& g, int i, int ac);
void set_item_cursed(Game& g, int i, bool cursed);
void set_item_class_barred(Game& g, int i, int cls, bool barred);
void set_item_damage_dice(Game& g, int i, const Dice& d);
void set_item_protects(Game& g, int i, int type, bool on);
void set_item_hp_per_step(Game& g, int i, int hp);
void set_item_ranged(Game& g, int i, bool ranged);
void set_item_ability_change(Game& g, int i, int amount);
void set_item_changed_ability(Game& g, int i, int ability);
void set_item_attacks(Game& g, int i, int attacks);
void set_item_critical_hit(Game& g, int i, bool on);
void set_item_difficulty(Game& g, int i, int difficulty);
void set_item_use_spell(Game& g, int i, int spell);  // 0 none, 1-80
void set_item_use_break_chance(Game& g, int i, int chance);
void set_item_miracle(Game& g, int i, int miracle);
void set_item_power_break_chance(Game& g, int i, int chance);
void set_item_weight(Game& g, int i, int weight);
void set_item_broken_into(Game& g, int i, int item);
void set_item_resists(Game& g, int i, ItemResist r, bool on);
void set_item_sex(Game& g, int i, int sex);
void set_item_violation(Game& g, int i, int bits);
void set_item_race_mask(Game& g, int i, int mask);
void set_item_breath_chance(Game& g, int i, int breath, int chance);  // breath 1-5
void set_item_breath_degree(Game& g, int i, int degree);               // 1-100
void set_item_spell_nullify(Game& g, int i, int chance);               // 1-100
void set_item_critical_frequency(Game& g, int i, int code);            // 1-4
void set_item_direct_nullify(Game& g, int i, DirectSpecial s, int chance);
void set_item_critical_resist(Game& g, int i, int chance);
void set_item_spell_damage_chance(Game& g, int i, int element, int chance);
void set_item_spell_damage_degree(Game& g, int i, int element, int degree);  // -20 to 100
void set_item_paralysis_nullify(Game& g, int i, int chance);                 // 1-100
void set_item_petrify_nullify(Game& g, int i, int chance);
void set_item_paralysis_gaze_mode(Game& g, int i, int mode);
void set_item_petrify_gaze_mode(Game& g, int i, int mode);
void set_item_carry_mask(Game& g, int i, int mask);  // the low four digits of column 26 only
// Item record s onto number d (both 1-120): names, stocks, columns 0-25, the carry mask and the
// item's two groups in MONSTERS; the monster's digits of the shared cells stay.
void move_item_record(Game& g, int s, int d);
