#pragma once
// What the packed and coded entries of RULES mean, and the words of TERMS and ABILITY_NAMES
// that a new scenario and the program's start give.
#include "data/fields.h"
#include "data/packing.h"

struct Game;

// Codes of the coded RULES entries (encode = what the editor stores, decode = what it means).
namespace rule_codes {
inline constexpr pk::Fold ambush_ratio{5, 5, 9};            // party's share of surprises 0-9
inline constexpr pk::Fold flee_rate{95, 6, 100};            // 0-100 %
inline constexpr pk::Fold initiative_weight{6, 10, 15};     // 0-15; a stored 16 means random
inline constexpr pk::Fold trap_difficulty{50, 50, 99};      // 0-99
inline constexpr pk::Fold sleep_recovery = pk::rot10;       // 0-9
inline constexpr pk::Fold ambush_rate{10, 91, 100};         // 0-100 %
inline constexpr pk::Fold fighter_thief_critical{2, 4, 5};  // 0-5
inline constexpr pk::Fold raise_rate{75, 26, 100};          // temple services 3 and 4, 0-100 %
constexpr int initiative_random = 16;
}  // namespace rule_codes

// ---- switches ----
bool races_in_use(const Game& g);           // RULES.use_races is 0
bool alignments_in_use(const Game& g);      // RULES.use_alignments is 1
bool sexes_in_use(const Game& g);           // RULES.use_sexes is 1
bool ability_in_use(const Game& g, int a);  // RULES(4 + a) non-zero; a 0-7
// Ability a, or the other ability of its pair when a is not in use.
int usable_ability(const Game& g, int a);
// An ability maximum (RULES.ability_max or ability_max_2) for a race's base value: values above
// 40 are the base plus (value - 50), others flat.
int ability_limit(double rule, int race_base);

// ---- temple services 0-4 (poison, paralysis, stone, dead, soul) ----
int rule_temple_cost(const Game& g, int service);  // low four digits
int rule_temple_rate(const Game& g, int service);  // success rate in %

// ---- sex adjustment of ability k (0-7) for sex 0 male / 1 female: -3 to +3; 0 for another sex
int rule_sex_ability_mod(const Game& g, int sex, int k);
void set_rule_sex_ability_mod(Game& g, int sex, int k, int mod);

// ---- packed entries, decoded ----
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
int rule_pit_damage(const Game& g);                // 73 MOD 1000
int rule_fighter_thief_ac_step(const Game& g);     // 73 digit 3
int rule_fighter_thief_critical(const Game& g);    // 73 above 10^4
int rule_starting_gold_min(const Game& g);         // 62 above 10^2
int rule_starting_gold_range(const Game& g);       // 62 MOD 100

// ---- defaults ----
// RULES of a new hand-made scenario.
void set_default_rules(Game& g);
// TERMS(0..13) of a new scenario: an empty name and the default facility and item-kind words.
void set_default_terms(Game& g);
// TERMS(13..32) and ABILITY_NAMES as the program's start gives them.
void set_startup_terms(Game& g);
