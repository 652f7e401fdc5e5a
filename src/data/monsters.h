#pragma once
// What the digit groups of a MONSTERS row mean, as shown values. m is the monster's row 0-119
// (a subscript: outside it is error 9). Readers that give a table row return -1 for a stored
// value outside that table.
#include "data/fields.h"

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

// Damage reduction in % of element 0 explosion/electric, 1 fire, 2 cold.
int monster_damage_reduction(const Game& g, int m, int element);
int monster_cold_vulnerability(const Game& g, int m);  // extra % from cold while fire resistant
int monster_fire_vulnerability(const Game& g, int m);  // extra % from fire while cold resistant
int monster_corrosion_on_miss(const Game& g, int m);   // %
int monster_corrosion_on_hit(const Game& g, int m);    // %
int monster_corrosion_mode(const Game& g, int m);      // 0 none, 1 on hits, 2 on misses too
int monster_weapon_corrosion(const Game& g, int m);    // %

// Appearance frequency 1-10, kept in the high part of ITEMS(m, 26) with 10 stored as 0.
int monster_frequency(const Game& g, int m);
void set_monster_frequency(Game& g, int m, int frequency);

// Defaults: the record of a new scenario for one row. The row's item groups (nullified spell,
// corrosion resistance) and the low four digits of ITEMS(m, 26) stay; the frequency becomes 10.
void set_default_monster_row(Game& g, int m);
// All rows, empty names, and the item groups and all of ITEMS column 26 at 0.
void set_default_monsters(Game& g);
