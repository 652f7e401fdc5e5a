#pragma once
// What the packed and coded entries of RULES mean, and the words of TERMS and ABILITY_NAMES
// that a new scenario and the program's start give.
#include "data/packing.h"

// Field and cell indexes by name. Where one stored value packs several settings, each setting's
// name gives the same index and the accessors below read the digits; a name that covers a run of
// fields gives the first field of the run.
namespace field {

namespace rules {
constexpr int file_key = 0;
constexpr int encounter_rate = 1;
constexpr int use_races = 2;  // 0 = races are used
constexpr int use_alignments = 3;
constexpr int ability_in_use = 4;  // 4 + ability, 0-7
constexpr int class_change_resets_abilities = 12;
constexpr int ability_max = 13;
constexpr int ability_max_2 = 14;
constexpr int inn_price = 15;       // 15-19: lobby, large, two-person, private, special room
constexpr int temple_service = 20;  // 20-24: poison, paralysis, stone, dead, soul
constexpr int ambush_no_spells = 25;
constexpr int ambush_no_breath = 26;
constexpr int ambush_no_items = 27;
constexpr int floor_count = 28;
constexpr int spells_after_class_change = 29;
constexpr int party_max = 30;
constexpr int front_attackers = 31;
constexpr int mixed_alignments = 32;
constexpr int goal_item = 33;
constexpr int use_sexes = 34;
constexpr int thieves_steal = 35;
constexpr int no_class_change = 36;
constexpr int item_slots = 37;
constexpr int ac_mode = 38;
constexpr int spell_use_mode = 39;
constexpr int weapon_range = 40;
constexpr int inn_hp = 41;  // 41-43: two-person, private, special room
constexpr int holy_max_level = 44;
constexpr int magic_max_level = 45;
constexpr int buy_back_rate = 46;
constexpr int sex_ability_mods = 47;  // 47-50: male 0-3, male 4-7, female 0-3, female 4-7
constexpr int identify_fee = 51;
constexpr int uncurse_fee = 52;
constexpr int unknown_monster_names = 53;
constexpr int unknown_item_names = 54;
constexpr int item_weight = 55;
constexpr int overweight_rule = 56;
constexpr int ambush_ratio = 56;
constexpr int flee_rate = 56;
constexpr int levelup_ability_mode = 57;
constexpr int exp_growth_stop = 58;
constexpr int negotiation_rate = 59;
constexpr int initiative_weight = 59;
constexpr int monster_graphics = 60;
constexpr int short_range_groups = 61;
constexpr int back_row_thieves = 61;
constexpr int trap_identify_difficulty = 61;
constexpr int starting_gold = 62;
constexpr int class_change_ageing = 63;
constexpr int undead_dispel = 63;
constexpr int trap_disarm_difficulty = 63;
constexpr int clear_experience = 64;
constexpr int clear_gold = 65;
constexpr int dispel_experience = 66;
constexpr int sleep_recovery = 66;
constexpr int ambush_rate = 66;
constexpr int breath_power = 67;
constexpr int identify_rule = 67;
constexpr int class_change_experience = 68;
constexpr int ability_gain = 69;
constexpr int attack_step = 69;
constexpr int weight_limit = 70;
constexpr int max_attacks = 70;
constexpr int hp_gain_mode = 71;
constexpr int no_ages = 71;
constexpr int temple_revival_ageing = 71;
constexpr int spell_revival_ageing = 71;
constexpr int inn_time = 71;
constexpr int spell_schools = 72;
constexpr int pit_damage = 73;
constexpr int fighter_thief_ac_step = 73;
constexpr int fighter_thief_critical = 73;
constexpr int count = 74;
}  // namespace rules

namespace terms {
constexpr int scenario_name = 0;
constexpr int pub = 1;
constexpr int shop = 2;
constexpr int inn = 3;
constexpr int temple = 4;
constexpr int castle = 5;
constexpr int weapon = 6;  // item kinds 0-7 are named by terms 6-13
constexpr int armor = 7;
constexpr int helm = 8;
constexpr int shield = 9;
constexpr int gauntlet = 10;
constexpr int accessory = 11;
constexpr int belongings = 12;
constexpr int boots = 13;
constexpr int guild = 14;
constexpr int spell = 15;
constexpr int holy_spell = 16;
constexpr int magic_spell = 17;
constexpr int party = 18;
constexpr int monster = 19;
constexpr int town = 20;
constexpr int dungeon_title = 21;
constexpr int dungeon = 22;
constexpr int thief_skill = 23;
constexpr int class_ = 24;  // TERMS.class
constexpr int hp = 25;
constexpr int mp = 26;
constexpr int race = 27;
constexpr int breath = 28;
constexpr int chest = 29;
constexpr int ability = 30;
constexpr int dispel = 31;
constexpr int prayer = 32;
}  // namespace terms

}  // namespace field

struct Game;

// Codes of the coded RULES entries (encode = what the editor stores, decode = what it means).
namespace rule_codes {
inline constexpr packing::Fold ambush_ratio{5, 5, 9};            // party's share of surprises 0-9
inline constexpr packing::Fold flee_rate{95, 6, 100};            // 0-100 %
inline constexpr packing::Fold initiative_weight{6, 10, 15};     // 0-15; a stored 16 means random
inline constexpr packing::Fold trap_difficulty{50, 50, 99};      // 0-99
inline constexpr packing::Fold sleep_recovery = packing::rot10;  // 0-9
inline constexpr packing::Fold ambush_rate{10, 91, 100};         // 0-100 %
inline constexpr packing::Fold fighter_thief_critical{2, 4, 5};  // 0-5
inline constexpr packing::Fold raise_rate{75, 26, 100};          // temple services 3 and 4, 0-100 %
constexpr int initiative_random = 16;
}  // namespace rule_codes

// ---- switches ----
bool races_in_use(const Game& g);           // RULES.use_races is 0
bool alignments_in_use(const Game& g);      // RULES.use_alignments is 1
bool sexes_in_use(const Game& g);           // RULES.use_sexes is 1
bool ability_in_use(const Game& g, int a);  // RULES(4 + a) non-zero; a 0-7
bool weapon_range_in_use(const Game& g);         // RULES.weapon_range is 1
bool unknown_item_names_in_use(const Game& g);   // RULES.unknown_item_names is not 1
bool race_in_use(const Game& g, int r);          // units digit of RACES(r, 0) is 1; r 0-7
// Ability a, or the other ability of its pair when a is not in use.
int usable_ability(const Game& g, int a);
// An ability maximum (RULES.ability_max or ability_max_2) for a race's base value: values above
// 40 are the base plus (value - 50), others flat.
int ability_limit(double rule, int race_base);

// ---- temple services 0-4 (poison, paralysis, stone, dead, soul) ----
// A field is code x 10000 + cost, or -1 - cost for code 100, which no file could store otherwise.
int rule_temple_cost(const Game& g, int service);  // low four digits
int rule_temple_rate(const Game& g, int service);  // success rate in %

// ---- sex adjustment of ability k (0-7) for sex 0 male / 1 female: -3 to +3; 0 for another sex
int rule_sex_ability_mod(const Game& g, int sex, int k);
void set_rule_sex_ability_mod(Game& g, int sex, int k, int mod);

// ---- packed entries, decoded ----
int rule_item_weight(const Game& g);               // 55 digit 0
int rule_overweight_rule(const Game& g);           // 56 digit 0
int rule_ambush_ratio(const Game& g);              // 56 digit 1: party's share 0-9 of 10
int rule_flee_rate(const Game& g);                 // 56 above 10^2
int rule_negotiation_rate(const Game& g);          // 59 MOD 1000
int rule_initiative_weight(const Game& g);         // 59 above 10^3: 0-15, or initiative_random
int rule_short_range_groups(const Game& g);        // 61 digit 0
int rule_back_row_thieves(const Game& g);          // 61 digit 1
int rule_trap_identify_difficulty(const Game& g);  // 61 above 10^2
int rule_class_change_ageing(const Game& g);       // 63 digit 0
int rule_undead_dispel(const Game& g);             // 63 digit 1
int rule_trap_disarm_difficulty(const Game& g);    // 63 above 10^2
int rule_dispel_experience(const Game& g);         // 66 digit 0
int rule_sleep_recovery(const Game& g);            // 66 digit 1
int rule_ambush_rate(const Game& g);               // 66 above 10^2
int rule_breath_power(const Game& g);              // 67 MOD 1000
int rule_identify_rule(const Game& g);             // 67 above 10^4
int rule_ability_gain(const Game& g);              // 69 MOD 100
int rule_attack_step(const Game& g);               // 69 above 10^2, 0 read as 5
int rule_weight_limit(const Game& g);              // 70 MOD 100
int rule_max_attacks(const Game& g);               // 70 above 10^2, 0 read as 10
int rule_hp_gain_mode(const Game& g);              // 71 digit 0
int rule_no_ages(const Game& g);                   // 71 digit 1
int rule_temple_revival_ageing(const Game& g);     // 71 digit 2
int rule_spell_revival_ageing(const Game& g);      // 71 digit 3
int rule_inn_time(const Game& g);                  // 71 above 10^4
// Item slots per character as a loop bound: RULES.item_slots held 1-10.
int rule_item_slots(const Game& g);
int rule_pit_damage(const Game& g);             // 73 MOD 1000
int rule_fighter_thief_ac_step(const Game& g);  // 73 digit 3
// A combat thief's armour-class step: both digits of 73 above the pit damage as one number,
// 10 x digit 4 + digit 3.
int rule_combat_thief_ac_step(const Game& g);
int rule_fighter_thief_critical(const Game& g);  // 73 above 10^4
int rule_starting_gold_min(const Game& g);       // 62 above 10^2
int rule_starting_gold_range(const Game& g);     // 62 MOD 100

// ---- defaults ----
// RULES of a new hand-made scenario.
void set_default_rules(Game& g);
// TERMS(0..13) of a new scenario: an empty name and the default facility and item-kind words.
void set_default_terms(Game& g);
// TERMS(13..32) and ABILITY_NAMES as the program's start gives them.
void set_startup_terms(Game& g);

// ---- writers of the rules editor ----
// Each rewrites its own digits of the entry and keeps every other digit; values are whole numbers.
void set_rule_overweight_rule(Game& g, int v);       // 56 digit 0
void set_rule_ambush_ratio(Game& g, int share);      // 56 digit 1, coded
void set_rule_flee_rate(Game& g, int rate);          // 56 above 10^2, coded
void set_rule_negotiation_rate(Game& g, int v);      // 59 MOD 1000
void set_rule_initiative_weight(Game& g, int v);     // 59 above 10^3, coded; initiative_random kept as is
void set_rule_short_range_groups(Game& g, int v);    // 61 digit 0
void set_rule_back_row_thieves(Game& g, int v);      // 61 digit 1
void set_rule_trap_identify_difficulty(Game& g, int v);  // 61 above 10^2, coded
void set_rule_class_change_ageing(Game& g, int v);   // 63 digit 0
void set_rule_undead_dispel(Game& g, int v);         // 63 digit 1
void set_rule_trap_disarm_difficulty(Game& g, int v);  // 63 above 10^2, coded
void set_rule_dispel_experience(Game& g, int v);     // 66 digit 0
void set_rule_sleep_recovery(Game& g, int v);        // 66 digit 1, coded
void set_rule_ambush_rate(Game& g, int rate);        // 66 above 10^2, coded
void set_rule_breath_power(Game& g, int v);          // 67 MOD 1000
void set_rule_identify_rule(Game& g, int v);         // 67 above 10^4
void set_rule_ability_gain(Game& g, int v);          // 69 MOD 100
void set_rule_attack_step(Game& g, int v);           // 69 above 10^2
void set_rule_weight_limit(Game& g, int v);          // 70 MOD 100
void set_rule_max_attacks(Game& g, int v);           // 70 above 10^2
void set_rule_hp_gain_mode(Game& g, int v);          // 71 digit 0
void set_rule_no_ages(Game& g, int v);               // 71 digit 1
void set_rule_temple_revival_ageing(Game& g, int v); // 71 digit 2
void set_rule_spell_revival_ageing(Game& g, int v);  // 71 digit 3
void set_rule_inn_time(Game& g, int v);              // 71 above 10^4
void set_rule_pit_damage(Game& g, int v);            // 73 MOD 1000
void set_rule_fighter_thief_ac_step(Game& g, int v); // 73 digit 3
void set_rule_fighter_thief_critical(Game& g, int v);  // 73 above 10^4, coded
// Temple service 0-4: its cost (low four digits) and success rate in % (above, coded).
void set_rule_temple_cost(Game& g, int service, int cost);
void set_rule_temple_rate(Game& g, int service, int rate);
