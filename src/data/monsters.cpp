#include "data/monsters.h"

#include "data/game.h"
#include "data/packing.h"
#include "platform/numfmt.h"

namespace {

double col(const Game& g, int m, int c) { return g.MONSTERS(m, c); }

int within(long long v, int lo, int hi, int none) { return v >= lo && v <= hi ? static_cast<int>(v) : none; }

int above2(const Game& g, int m, int c) { return static_cast<int>(pk::above(col(g, m, c), 2)); }

}  // namespace

int monster_experience(const Game& g, int m) {
    return static_cast<int>(plat::round_away(col(g, m, monsters::experience)) + 30000);
}
int monster_attack_count(const Game& g, int m) { return pk::digit(col(g, m, monsters::attack_count), 2); }
int monster_type(const Game& g, int m) { return within(pk::above(col(g, m, monsters::type), 3), 0, 14, -1); }
int monster_level(const Game& g, int m) { return above2(g, m, monsters::level); }
int monster_armour_class(const Game& g, int m) { return pk::pair(col(g, m, monsters::armour_class), 2) - 70; }
bool monster_unhittable(const Game& g, int m) { return pk::pair(col(g, m, monsters::armour_class), 2) == 0; }
bool monster_large(const Game& g, int m) { return monster_switch(g, m, MonsterSwitch::large); }

Dice monster_attack(const Game& g, int m, int k) {
    if (k < 1 || k > 6) plat::raise(9);
    return {pk::pair(col(g, m, 3 * k - 2), 0), pk::pair(col(g, m, 3 * k - 1), 0), pk::pair(col(g, m, 3 * k), 0)};
}
Dice monster_hp_dice(const Game& g, int m) {
    return {pk::pair(col(g, m, 5), 2), above2(g, m, 6), pk::pair(col(g, m, 4), 2)};
}
Dice monster_group_dice(const Game& g, int m) {
    return {pk::digit(col(g, m, 7), 2), pk::digit(col(g, m, 8), 2), pk::digit(col(g, m, 9), 2)};
}
Dice monster_agility_dice(const Game& g, int m) {
    double v = col(g, m, monsters::agility_dice);
    return {pk::digit(v, 3), pk::digit(v, 2), pk::pair(col(g, m, 13), 2)};
}

int monster_gaze(const Game& g, int m) { return pk::digit(col(g, m, monsters::gaze), 4); }
int monster_holy_spell_level(const Game& g, int m) { return pk::digit(col(g, m, monsters::holy_spell_level), 3); }
int monster_magic_spell_level(const Game& g, int m) { return pk::digit(col(g, m, monsters::magic_spell_level), 3); }
int monster_breath(const Game& g, int m) { return pk::digit(col(g, m, monsters::breath), 3); }
int monster_drain_level(const Game& g, int m) { return pk::digit(col(g, m, monsters::drain_level), 2); }
int monster_regeneration(const Game& g, int m) { return pk::pair(col(g, m, monsters::regeneration), 2); }
int monster_spell_evasion(const Game& g, int m) { return above2(g, m, monsters::spell_evasion); }
int monster_companion(const Game& g, int m) { return within(above2(g, m, monsters::companion), 0, 119, -1); }
int monster_companion_chance(const Game& g, int m) { return above2(g, m, monsters::companion_chance); }
int monster_unidentified_picture(const Game& g, int m) {
    return pk::pair(col(g, m, monsters::unidentified_picture), 0);
}
int monster_picture(const Game& g, int m) { return above2(g, m, monsters::picture); }
int monster_wandering_treasure_row(const Game& g, int m) {
    return within(pk::pair(col(g, m, monsters::wandering_treasure_rank), 2), 0, treasure_ranks::rows - 1, -1);
}
int monster_guard_treasure_row(const Game& g, int m) {
    return within(pk::pair(col(g, m, monsters::guard_treasure_rank), 2), 0, treasure_ranks::rows - 1, -1);
}
int monster_attack_pattern(const Game& g, int m) {
    return within(pk::pair(col(g, m, monsters::attack_pattern), 0), 0, 27, -1);
}
int monster_intelligence(const Game& g, int m) {
    return pk::rot9.decode(pk::digit(col(g, m, monsters::intelligence), 2));
}
int monster_wake_up(const Game& g, int m) { return pk::rot10.decode(pk::digit(col(g, m, monsters::wake_up), 3)); }

bool monster_switch(const Game& g, int m, MonsterSwitch s) {
    struct Place {
        int column;
        int digit;
    };
    static constexpr Place places[] = {
        {3, 4},  {5, 4},  {7, 4},  {8, 4},  {9, 4},  {10, 3}, {10, 4}, {11, 4},
        {12, 4}, {13, 4}, {14, 4}, {15, 4}, {20, 4}, {21, 4}, {22, 4}, {23, 4},
    };
    const Place& p = places[static_cast<int>(s)];
    return pk::digit(col(g, m, p.column), p.digit) == 1;
}

int monster_damage_reduction(const Game& g, int m, int element) {
    if (element < 0 || element > 2) plat::raise(9);
    return pk::fold50.decode(pk::pair(col(g, m, monsters::damage_reduction + element), 0));
}
int monster_cold_vulnerability(const Game& g, int m) { return pk::fold20.decode(pk::pair(col(g, m, 22), 2)); }
int monster_fire_vulnerability(const Game& g, int m) { return pk::fold20.decode(pk::pair(col(g, m, 23), 2)); }
int monster_corrosion_on_miss(const Game& g, int m) {
    return pk::zero_for_100_decode(pk::pair(col(g, m, monsters::corrosion_rates), 0));
}
int monster_corrosion_on_hit(const Game& g, int m) {
    return pk::zero_for_100_decode(pk::pair(col(g, m, monsters::corrosion_rates), 2));
}
int monster_corrosion_mode(const Game& g, int m) { return pk::digit(col(g, m, monsters::corrosion_mode), 4); }
int monster_weapon_corrosion(const Game& g, int m) { return above2(g, m, monsters::weapon_corrosion); }

int monster_frequency(const Game& g, int m) {
    if (m < 0 || m >= monsters::rows) plat::raise(9);
    int h = static_cast<int>(pk::high(g.ITEMS(m, items::frequency)));
    return h == 0 ? 10 : h;
}
void set_monster_frequency(Game& g, int m, int frequency) {
    if (m < 0 || m >= monsters::rows) plat::raise(9);
    float& v = g.ITEMS(m, items::frequency);
    v = static_cast<float>(pk::with_high(v, frequency == 10 ? 0 : frequency));
}

void set_default_monster_row(Game& g, int m) {
    static constexpr float record[monsters::fields] = {
        -29999, 101, 101, 8000, 100, 100, 100, 100, 100, 0, 0, 0, 1100, 0, 0, 1500,
    };
    for (int c = 0; c < monsters::fields; ++c) {
        float& v = g.MONSTERS(m, c);
        if (c == monsters::item_nullified_spell) {
            v = static_cast<float>(pk::pair(v, 2) * 100);  // only the item's pair stays
        } else if (c == monsters::item_corrosion_resist) {
            v = static_cast<float>(pk::pair(v, 0));
        } else {
            v = record[c];
        }
    }
    set_monster_frequency(g, m, 10);
}

void set_default_monsters(Game& g) {
    for (int m = 0; m < monsters::rows; ++m) {
        set_default_monster_row(g, m);
        g.MONSTERS(m, monsters::item_nullified_spell) = 0;
        g.MONSTERS(m, monsters::item_corrosion_resist) = 0;
        g.MONSTER_NAMES(m, monster_names::name).clear();
        g.MONSTER_NAMES(m, monster_names::unidentified_name).clear();
    }
    for (int i = 0; i < items::rows; ++i) g.ITEMS(i, items::carry_mask) = 0;
}
