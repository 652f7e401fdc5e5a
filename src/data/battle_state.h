#pragma once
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

namespace exp_results {
constexpr int next_level = 0;  // LVCALC's answer
constexpr int battle = 1;      // gathered in the current battle
}  // namespace exp_results

}  // namespace field
