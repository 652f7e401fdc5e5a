#pragma once
// What the digit groups of a MONSTERS row mean, as shown values. m is the monster's row 0-119
// (a subscript: outside it is error 9). Readers that give a table row return -1 for a stored
// value outside that table.
#include "data/packing.h"

// Field and cell indexes by name. Where one stored value packs several settings, each setting's
// name gives the same index and the accessors below read the digits; a name that covers a run of
// fields gives the first field of the run.
namespace field {

namespace monsters {
constexpr int experience = 0;
constexpr int attack_dice = 1;  // attack k (1-6): faces 3k - 2, count 3k - 1, constant 3k
constexpr int attack_count = 1;
constexpr int type = 1;
constexpr int level = 2;
constexpr int armour_class = 3;
constexpr int large = 3;
constexpr int hp_dice = 4;  // constant 4, faces 5, count 6
constexpr int gaze = 4;
constexpr int poison_attack = 5;
constexpr int group_dice = 7;  // faces 7, count 8, constant 9
constexpr int holy_spell_level = 7;
constexpr int petrify_attack = 7;
constexpr int magic_spell_level = 8;
constexpr int critical_attack = 8;
constexpr int breath = 9;
constexpr int fire_resistant = 9;
constexpr int drain_level = 10;
constexpr int paralysis_attack = 10;
constexpr int cold_resistant = 10;
constexpr int regeneration = 11;
constexpr int sleep_resistant = 11;
constexpr int agility_dice = 12;  // count and faces 12, constant 13
constexpr int flees = 12;
constexpr int calls_help = 13;
constexpr int wandering_treasure_rank = 14;
constexpr int not_negotiable = 14;
constexpr int guard_treasure_rank = 15;
constexpr int no_escape = 15;
constexpr int spell_evasion = 16;
constexpr int companion = 17;
constexpr int companion_chance = 18;
constexpr int unidentified_picture = 19;
constexpr int picture = 19;
constexpr int attack_pattern = 20;
constexpr int intelligence = 20;
constexpr int wake_up = 20;
constexpr int blast_resistant = 20;
constexpr int damage_reduction = 21;  // explosion 21, fire 22, cold 23
constexpr int paralysis_resist = 21;
constexpr int vulnerability = 22;  // to cold 22, to fire 23
constexpr int petrify_resist = 22;
constexpr int critical_resist = 23;
constexpr int corrosion_rates = 24;
constexpr int corrosion_mode = 24;
constexpr int weapon_corrosion = 25;
// Groups of item m + 1 kept in monster row m.
constexpr int item_nullified_spell = 21;   // pair at 10^2
constexpr int item_corrosion_resist = 25;  // pair at 10^0
constexpr int rows = 120;
constexpr int fields = 26;
}  // namespace monsters

namespace monster_names {
constexpr int name = 0;
constexpr int unidentified_name = 1;
}  // namespace monster_names

}  // namespace field

struct Game;

int monster_experience(const Game& g, int m);    // stored + 30000
int monster_attack_count(const Game& g, int m);  // 0-6
int monster_type(const Game& g, int m);          // MONSTER_TYPE_NAMES index 0-14; -1 above
int monster_level(const Game& g, int m);
int monster_armour_class(const Game& g, int m);  // pair - 70
bool monster_unhittable(const Game& g, int m);   // armour-class pair 0: every attack fails
bool monster_large(const Game& g, int m);
Dice monster_attack(const Game& g, int m, int k);  // attack k 1-6
Dice monster_hp_dice(const Game& g, int m);
Dice monster_group_dice(const Game& g, int m);
Dice monster_agility_dice(const Game& g, int m);
int monster_gaze(const Game& g, int m);              // 0 none, 1 sleep, 2 stone, 3 paralysis
int monster_holy_spell_level(const Game& g, int m);  // 0 none
int monster_magic_spell_level(const Game& g, int m);
int monster_breath(const Game& g, int m);  // 0 none, 1 fire, 2 cold, 3 poison, 4 stone, 5 drain
int monster_drain_level(const Game& g, int m);
int monster_regeneration(const Game& g, int m);
int monster_spell_evasion(const Game& g, int m);
int monster_companion(const Game& g, int m);  // MONSTERS row 0-119; -1 above
int monster_companion_chance(const Game& g, int m);
int monster_unidentified_picture(const Game& g, int m);  // 0 none
int monster_picture(const Game& g, int m);               // 0 none
// TREASURE_RANKS row (rank - 1) for a wandering or a guarding win: 0-29; -1 above.
int monster_wandering_treasure_row(const Game& g, int m);
int monster_guard_treasure_row(const Game& g, int m);
// The stored parts as the editor shows them, unchecked, so that a damaged value shows as it is:
// the evasion and the companion chance (the parts from 10^2 up), the treasure pair at 10^2.
double monster_spell_evasion_stored(const Game& g, int m);
double monster_companion_chance_stored(const Game& g, int m);
int monster_treasure_pair_stored(const Game& g, int m, bool wandering);
int monster_attack_pattern(const Game& g, int m);  // RATIO_PATTERNS row 0-27; -1 above
int monster_intelligence(const Game& g, int m);    // 1-9 (5 average)
int monster_wake_up(const Game& g, int m);         // 0 never wakes, 9 always

// One-digit switches (digit 4 of a column unless said otherwise).
enum class MonsterSwitch {
    large,             // column 3
    poison_attack,     // 5
    petrify_attack,    // 7
    critical_attack,   // 8
    fire_resistant,    // 9
    paralysis_attack,  // 10, digit 3
    cold_resistant,    // 10
    sleep_resistant,   // 11
    flees,             // 12
    calls_help,        // 13
    not_negotiable,    // 14
    no_escape,         // 15
    blast_resistant,   // 20
    paralysis_resist,  // 21
    petrify_resist,    // 22
    critical_resist,   // 23
};
bool monster_switch(const Game& g, int m, MonsterSwitch s);
// As play reads a switch: one at 10^4 is tested against its whole cell (>= 10000 or > 9999), a
// lower one by its digit.
double monster_switch_cell(const Game& g, int m, MonsterSwitch s);
int monster_switch_digit(const Game& g, int m, MonsterSwitch s);

// Damage reduction in % of element 0 explosion/electric, 1 fire, 2 cold.
int monster_damage_reduction(const Game& g, int m, int element);
int monster_cold_vulnerability(const Game& g, int m);  // extra % from cold while fire resistant
int monster_fire_vulnerability(const Game& g, int m);  // extra % from fire while cold resistant
int monster_corrosion_on_miss(const Game& g, int m);   // %
int monster_corrosion_on_hit(const Game& g, int m);    // %
// The stored code of the rate on misses as play reads it: MOD 100 (rounded), 0 for 100 %.
double monster_corrosion_on_miss_stored(const Game& g, int m);
int monster_corrosion_mode(const Game& g, int m);      // 0 none, 1 on hits, 2 on misses too
int monster_weapon_corrosion(const Game& g, int m);    // %

// Appearance frequency 1-10, kept in the high part of ITEMS(m, 26) with 10 stored as 0.
int monster_frequency(const Game& g, int m);
void set_monster_frequency(Game& g, int m, int frequency);

// Defaults: the record of a new scenario for one row, names empty. The row's item groups (nullified spell,
// corrosion resistance) and the low four digits of ITEMS(m, 26) stay; the frequency becomes 10.
void set_default_monster_row(Game& g, int m);
// All rows, empty names, and the item groups and all of ITEMS column 26 at 0.
void set_default_monsters(Game& g);

// ---- the monster editor's stores: each rebuilds its cell from the new whole value and keeps
// every other field's digits ----
void set_monster_experience(Game& g, int m, long long experience);  // stored as experience - 30000
void set_monster_type(Game& g, int m, int type);                    // column 1 from 10^3 up
void set_monster_attack_count(Game& g, int m, int count);           // column 1 digit 10^2
void set_monster_level(Game& g, int m, int level);                  // column 2 from 10^2 up
void set_monster_armour_class(Game& g, int m, int ac);              // pair ac + 70
void set_monster_unhittable(Game& g, int m);                        // pair 0
// Attack k (1-6): part 0 faces, 1 count, 2 constant; each the low pair of its column.
void set_monster_attack_part(Game& g, int m, int k, int part, int value);
// Hit-point dice: part 0 faces, 1 count (0-300), 2 constant.
void set_monster_hp_part(Game& g, int m, int part, int value);
// Group dice: part 0 faces, 1 count, 2 constant, one digit each.
void set_monster_group_part(Game& g, int m, int part, int value);
void set_monster_agility_faces_count(Game& g, int m, int faces, int count);
void set_monster_agility_constant(Game& g, int m, int constant);
void set_monster_gaze(Game& g, int m, int gaze);  // replaces everything from 10^4 up
void set_monster_holy_spell_level(Game& g, int m, int level);
void set_monster_magic_spell_level(Game& g, int m, int level);
void set_monster_breath(Game& g, int m, int breath);
void set_monster_drain_level(Game& g, int m, int level);
void set_monster_regeneration(Game& g, int m, int hp);
void set_monster_spell_evasion(Game& g, int m, int percent);
void set_monster_companion(Game& g, int m, int row);  // MONSTERS row 0-119
void set_monster_companion_chance(Game& g, int m, int percent);
void set_monster_picture(Game& g, int m, int picture);
void set_monster_unidentified_picture(Game& g, int m, int picture);
void set_monster_wandering_treasure_row(Game& g, int m, int row);  // rank - 1
void set_monster_guard_treasure_row(Game& g, int m, int row);
void set_monster_attack_pattern(Game& g, int m, int row);  // RATIO_PATTERNS row 0-27
void set_monster_intelligence(Game& g, int m, int shown);  // 1-9
void set_monster_wake_up(Game& g, int m, int shown);       // 0-9
// The switch as the record reads it: its part from the switch's digit up is not 0 (a damaged
// 2 or -1 reads as on).
bool monster_switch_shown(const Game& g, int m, MonsterSwitch s);
// Switches on or off. A digit-4 switch replaces everything from 10^4 up; the paralysis attack
// only its digit 10^3.
void set_monster_switch(Game& g, int m, MonsterSwitch s, bool on);
void set_monster_damage_reduction(Game& g, int m, int element, int percent);  // 1-100
void set_monster_cold_vulnerability(Game& g, int m, int percent);             // 0-50, column 22
void set_monster_fire_vulnerability(Game& g, int m, int percent);             // 0-50, column 23
void set_monster_corrosion_mode(Game& g, int m, int mode);                    // replaces 10^4 up
void set_monster_corrosion_on_hit(Game& g, int m, int percent);               // 1-100
void set_monster_corrosion_on_miss(Game& g, int m, int percent);              // 1-100
void set_monster_weapon_corrosion(Game& g, int m, int percent);               // 0-100

// Moves monster record s onto row d: names, every cell but the item digits of columns 21 and 25,
// and the frequency; the item digits of row d stay.
void move_monster_record(Game& g, int s, int d);
