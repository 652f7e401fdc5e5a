#include "data/play_values.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/arith.h"
#include "data/characters.h"
#include "data/classes.h"
#include "data/items.h"
#include "data/rules.h"
#include "data/spells.h"

namespace {

// The abilities of row r against the scenario's special maximum, as loaded (99 not yet read as 65).
void cap_abilities(Game& g, int r) {
    const double rule = g.RULES(field::rules::ability_max_2);
    const int race = roster_race(g, r);
    // A race digit that names no race gives no limits to hold the abilities to.
    if (rule > 40 && race < 0) return;
    for (int k = 0; k < 8; ++k) {
        const long long cap =
            arith::round_away(rule > 40 ? g.RACES(race, field::races::base + k) + rule - 50 : rule);
        if (ability(g, r, k) > cap) set_ability(g, r, k, cap);
    }
}

void correct_roster(Game& g) {
    for (int r = 0; r < field::roster::rows; ++r) {
        float& hp = g.ROSTER(r, field::roster::hp);
        if (hp > g.ROSTER(r, field::roster::max_hp)) hp = g.ROSTER(r, field::roster::max_hp);
        repair_floor_done(g, r);
        cap_abilities(g, r);
    }
}

// The ability scale: the flat normal maximum, or, when it is the races' own, the second largest base
// value of the races in use plus the maximum's offset.
float ability_scale(const Game& g) {
    const float max = g.RULES(field::rules::ability_max);
    if (g.RULES(field::rules::use_races) == 1 || max < 40) return max;
    float a = -std::numeric_limits<float>::infinity();
    for (int i = 0; i < 8; ++i)
        if (g.RACES(i, 0) != 0)
            for (int k = 1; k <= 8; ++k) a = std::max(a, g.RACES(i, k));
    bool below = false;
    float b = 0;
    for (int i = 0; i < 8; ++i)
        if (g.RACES(i, 0) != 0)
            for (int k = 1; k <= 8; ++k)
                if (g.RACES(i, k) < a) {
                    b = below ? std::max(b, g.RACES(i, k)) : g.RACES(i, k);
                    below = true;
                }
    return b + max - 50;
}

}  // namespace

void derive_play_values(Game& g) {
    Work& w = g.WORK;
    w.bgm_off = static_cast<float>(roster_music_setting(g, field::roster::bgm_off_row));
    set_roster_music_setting(g, field::roster::bgm_off_row, 0);
    // A kind that names no music format (a damaged file) reads as MIDI, as an empty digit does:
    // every music command indexes the format table with it.
    const long long kind = roster_music_setting(g, field::roster::bgm_kind_row);
    w.bgm_kind = kind >= 0 && kind <= 2 ? static_cast<float>(kind) : 0.0f;
    set_roster_music_setting(g, field::roster::bgm_kind_row, 0);

    correct_roster(g);

    w.message_time = g.SHOP_STOCK(0);
    if (w.message_time < 0 || w.message_time > 10000) w.message_time = 777;
    const float map_rule = g.INITIAL_STOCK(0);
    g.MAP_ACCESS = automap_level(map_rule);

    if (g.RULES(field::rules::ability_max) == 99) g.RULES(field::rules::ability_max) = 60;
    if (g.RULES(field::rules::ability_max_2) == 99) g.RULES(field::rules::ability_max_2) = 65;
    if (g.RULES(field::rules::exp_growth_stop) > 19) g.RULES(field::rules::exp_growth_stop) = 19;
    if (boots_term_from_item_120(g)) g.TERMS(13) = g.ITEM_NAMES(120, 1);

    repair_spell_costs(g);
    auto count_spells = [&g](int from, int to) {
        int n = 0;
        for (int s = from; s <= to; ++s) n += spell_in_use(g, s) && spell_learning_rate(g, s) > 0;
        return static_cast<float>(n);
    };
    w.holy_spells = count_spells(1, 40);
    w.magic_spells = count_spells(41, 80);

    const float shown = g.PARTY(field::party::levitate);
    w.monster_pictures = static_cast<float>(settings_monster_pictures(shown));
    w.spare_digit = static_cast<float>(settings_spare_digit(shown));
    w.display_mode = static_cast<float>(settings_display_mode(shown));
    g.PARTY(field::party::levitate) = 0;

    w.difficulty = ability_scale(g);
}
