#pragma once
#include <array>
#include <cstddef>
#include <string>
// Field indexes of MEMBER_STATE (row s - 1 belongs to party slot s), MARCHING_ORDER and
// EXP_RESULTS. A name that covers a run of fields gives the first field of the run.

namespace field {

namespace member_state {
constexpr int command =
    0;  // 0 none, 1 fight, 2 spell, 3 dispel, 10 x slot + 4 item, 5 hide, 6 flee, 9 defeat all
constexpr int target = 1;  // a monster: 10 x group + index; a member: its roster row
constexpr int spell = 2;
constexpr int equipment = 3;      // 3-8: the equipped item of kind 0-5 in field 3 + kind
constexpr int ac = 9;             // armour class in battle
constexpr int abilities = 10;     // 10-17: ability k in field 10 + k, as it counts in battle
constexpr int regeneration = 18;  // cleared with the rebuilt fields
constexpr int spell_protection = 19;
constexpr int spells_sealed = 20;
constexpr int drained_levels = 21;
constexpr int damage_bonus = 22;
constexpr int hit_bonus = 23;
constexpr int ability_boosts = 24;   // 24-31: boost of ability k in field 24 + k
constexpr int extra_equipment = 32;  // the equipped item of kind 7, 8 or 9
constexpr int hp_per_step = 33;      // net hit-point change per step from items and poison
constexpr int cover = 34;
constexpr int fields = 35;
constexpr int rows = 8;
}  // namespace member_state

namespace monster_state {
constexpr int max_hp = 0;
constexpr int hp = 1;         // below 1: dead or an empty place
constexpr int condition = 2;  // 0 able, 1 held for now, 2 held for the battle
constexpr int seals =
    3;  // digits: units spells (1 sealed, 2 spent), tens specials, hundreds breath, thousands gaze
constexpr int spell_uses = 4;  // 4-5 first school, 6-7 second school
constexpr int action = 8;      // target slot x 10 + kind
constexpr int ac = 9;
constexpr int spell = 10;
constexpr int spell_resistance = 11;
constexpr int knows_sealed = 12;
constexpr int fields = 13;
}  // namespace monster_state

namespace exp_results {
constexpr int next_level = 0;  // LVCALC's answer
constexpr int battle = 1;      // gathered in the current battle
}  // namespace exp_results

}  // namespace field

// The treasure chest's state, among FIGHT's variables and kept while its menu loops.
struct ChestState {
    float trap = 0;      // 0-14, or 15 for no trap
    float rank_row = 0;  // TREASURE_RANKS row of the chest's rank
    float floor = 0;     // the battle floor
    float able_count = 0;
    float identify_spell = 0;  // the trap-identifying spell, its success % and requirement
    float identify_percent = 0;
    float identify_need = 0;
    float disarm_spell = 0;  // the trap-disarming spell, likewise
    float disarm_percent = 0;
    float disarm_need = 0;
    // The battle cell as it stood when the chest began: feature code and prizes P1-P3.
    float cell_feature = 0;
    float prizes[3] = {0, 0, 0};
    float choice = 0;  // the chest menu's choice being carried out
};

// FIGHT's own variables, shared by its sections and local subroutines and carried through a chained
// battle. Zeroed when FIGHT is entered. The chest adds its state here.
struct Battle {
    float floor = 0;
    float cell_x = 0;
    float cell_y = 0;
    float encounter_category = 0;
    float best_level = 0;
    float best_knowledge = 0;
    float best_luck = 0;
    float first_type = 0;
    float surprise = 0;
    float backdrop_stage = 0;  // picture being loaded: 1, 3, 4 the battle backdrop, 2, 5 the chest's
    float group_arg = 0;
    float picture_group = 0;
    float picture_number = 0;  // of the latest monster picture, for the missing-picture notice
    float pattern_mode = 0;
    float in_swamp = 0;
    float targetable_count = 0;
    float able_count = 0;
    float entry_slot = 0;
    float choice = 0;
    std::string key;
    float chosen_spell = 0;
    float chosen_school = 0;
    float flee_chosen = 0;
    float flee_slot = 0;
    float win_chosen = 0;
    float escape_failed = 0;
    float chosen_member = 0;  // PICK_BATTLE_MEMBER's answer: 0 back, else the party slot

    // ---- the action phase: the count and the actor offered the turn ----
    float action_count = 0;
    float actor_row = 0;    // 0 the party, 1-4 group 0-3
    float actor_index = 0;  // party slot - 1, or the monster's index
    // ---- one melee attack, the party's or a monster's ----
    float attack_count = 0;
    float hit_chance = 0;
    float hit_penalty = 0;
    float hit_roll = 0;
    float hits = 0;
    float hit_damage = 0;
    // ---- the monsters' choice of action ----
    float direct_weight = 0;
    float spell_weight = 0;
    float special_weight = 0;
    float intelligence = 0;
    float weakest_member = 0;
    float lowest_party_hp = 0;
    float target_member = 0;
    float target_hp = 0;
    float back_target = 0;
    float melee_estimate = 0;
    float breath_estimate = 0;
    float has_attack_spell = 0;
    float party_casters = 0;
    float seal_spells_chosen = 0;
    float next_melee_target = 0;
    // Per group, monster and plan slot: entries 0-2 the action codes, 3-5 their spells.
    std::array<float, 4 * 9 * 6> plans{};
    float plan_slot = 0;
    float spell_retried = 0;
    float spell_value = 0;
    float spell_targets = 0;
    float best_spell_value = 0;
    float monster_spell_level = 0;
    // Members able to act at the victory.
    float survivors = 0;

    float& plan(int group, int monster, int entry) {
        return plans[static_cast<std::size_t>((group * 9 + monster) * 6 + entry)];
    }

    ChestState chest;
};
