#pragma once
// One cast of SPL: its working values and the steps every effect shares. Each effect handler is
// a function of the cast; returning from it is the common exit.
#include "data/characters.h"
#include "data/game.h"
#include "spells/detail.h"

struct Cast {
    Game& g;
    int code = 0;     // the spell code as given: s + 100 x kind
    int s = 0;        // spell 1-80
    int T = 0;        // effect type within the school
    int t = 0;        // target code
    int kind = 0;     // 0 a member outside battle, 1 a member in battle, 2 a monster
    int caster = -1;  // roster row of a party caster
    int mg = 0;       // group and index of a monster caster
    int mi = 0;
    int cast_slot = -1;  // 0-based party slot of a party caster
    int group = 0;       // the current group of an effect's walk
    int slot = 0;        // the current party slot (1-based) of an effect's walk
    int margin = 0;
    double R = 0;  // member resistance

    bool in_battle() const { return kind > 0; }
    bool monster_cast() const { return kind == 2; }
    // SPELLS(s, col) as a whole number; dice and amounts held within 0-999.
    int param(int col) const;
    int dice(int col) const;
    // The sum of `count` draws of INT(RND x faces + 1).
    long long roll(int faces, int count);

    // The shared steps.
    void member_spell_resistance();  // R for slot
    void monster_level_margin();     // margin for group and caster
    void member_level_margin();      // margin for slot and mg
    void say_monster_resisted();
    void say_member_resisted();
    void clear_spell_message();
    void place_spell_message();
    void clear_battle_rows();
    void end_of_spell();

    // Name of the member at party slot p; of the monsters of group grp.
    const std::string& member_name(int p) const;
    const std::string& monster_name(int grp) const;
    int slot_row(int p) const;      // roster row of party slot p, -1 for none
    long long status(int p) const;  // ROSTER.status of party slot p

    // A member's cast at monsters: groups 0-3 (the target's group alone for a scope below 3),
    // their live monsters 0-8 (the target alone for scope 1). `per_group` runs before a group's
    // monsters.
    template <class PerMonster, class PerGroup>
    void walk_monsters(PerMonster per_monster, PerGroup per_group);
    template <class PerMonster>
    void walk_monsters(PerMonster per_monster) {
        walk_monsters(per_monster, [] {});
    }
    // A monster's cast at members: slots 1 to the party size, passing over a status above
    // `above` (none when negative) and, for scope 1, every slot but the target.
    template <class PerMember>
    void walk_members(long long above, PerMember per_member);
    // A member's cast on members: slots 1 to the party size taken once, the member whose roster
    // row is the target alone for a scope below 3. Condition plays no part.
    template <class PerMember>
    void walk_reached(PerMember per_member);
    // The resistance tests of a monster target: its spell resistance, then cap-limited margin x
    // factor + base against RND x 100. Each draws only when the one before did not hold.
    bool monster_resists(int grp, int m, int cap, int factor, int base);
    // The same for a member target of a monster's cast.
    bool member_resists(int cap, int base);
    float& mstate(int grp, int m, int f) { return g.MONSTER_STATE(grp, m, f); }
};

template <class PerMonster, class PerGroup>
void Cast::walk_monsters(PerMonster per_monster, PerGroup per_group) {
    const int scope = param(3);
    for (int grp = 0; grp <= 3; ++grp) {
        group = grp;
        if (spells_detail::group_monster(g, grp) < 0) continue;
        if (scope < 3 && grp != t / 10) continue;
        per_group();
        for (int m = 0; m <= 8; ++m) {
            group = grp;
            if (g.MONSTER_STATE(grp, m, 1) < 1) continue;
            if (scope == 1 && m != t % 10) continue;
            per_monster(grp, m);
        }
    }
}

template <class PerMember>
void Cast::walk_reached(PerMember per_member) {
    const int n = party_size(g);
    const int scope = param(3);
    for (int i = 1; i <= n; ++i) {
        const int r = slot_row(i);
        if (r < 0 || (scope < 3 && r != t)) continue;
        slot = i;
        per_member(i, r);
    }
}

template <class PerMember>
void Cast::walk_members(long long above, PerMember per_member) {
    const int scope = param(3);
    const int n = party_size(g);
    for (int i = 1; i <= n; ++i) {
        slot = i;
        if (slot_row(i) < 0) continue;
        if (above >= 0 && status(i) > above) continue;
        if (scope == 1 && i != t) continue;
        per_member(i, slot_row(i));
    }
}

// The effect handlers, one family per unit.
void holy_damage(Cast& c);         // holy 6
void holy_drain(Cast& c);          // holy 7
void element_damage(Cast& c);      // magic 1-4
void annihilate(Cast& c);          // magic 5
void hp_recovery(Cast& c);         // holy 1
void level_restore(Cast& c);       // holy 18
void condition_recovery(Cast& c);  // holy 2
void armour_spell(Cast& c);        // holy 3, magic 10
void ability_boost(Cast& c);       // holy 4, magic 11
void hit_bonus(Cast& c);           // holy 5
void weapon_power(Cast& c);        // magic 12
void spell_guard(Cast& c);         // magic 13
void holy_disable(Cast& c);        // holy 8, 9, 10, 12
void rob_spells(Cast& c);          // holy 11
void magic_kill(Cast& c);          // magic 6
void magic_condition(Cast& c);     // magic 7
void ability_seal(Cast& c);        // magic 8
void armour_raise(Cast& c);        // magic 9
void identify_spell(Cast& c);      // holy 13
void return_to_town(Cast& c);      // holy 14
void light_spell(Cast& c);         // holy 16
void magic_place(Cast& c);         // magic 15-18
void teleport(Cast& c);            // magic 14

// Whether an item of the member in roster row r nullifies condition kind 2 (paralysis) or
// 3 (stone); one draw per qualifying item until one succeeds.
bool item_nullifies_condition(Game& g, int r, int kind);
