#include "data/play_values.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/characters.h"
#include "data/scramble.h"
#include "data/rules.h"

using scramble::bint;
using scramble::bmod;

namespace {

// A real stored into one of the main program's whole numbers: 6 when it does not fit.
int whole_number(double v) {
    const double r = std::nearbyint(v);
    if (!(r >= std::numeric_limits<int>::min() && r <= std::numeric_limits<int>::max())) plat::raise(plat::kErrOverflow);
    return static_cast<int>(r);
}

// The abilities of row r against the scenario's special maximum, as loaded (99 not yet read as 65).
void cap_abilities(Game& g, int r) {
    const double rule = g.RULES(field::rules::ability_max_2);
    const int race = roster_race(g, r);
    // A race digit that names no race gives no limits to hold the abilities to.
    if (rule > 40 && race < 0) return;
    for (int j = field::roster::abilities; j < field::roster::abilities + 4; ++j) {
        double cap_upper = rule, cap_lower = rule;
        if (rule > 40) {
            const int a = 2 * (j - field::roster::abilities);
            cap_upper = g.RACES(race, a + 1) + rule - 50;
            cap_lower = g.RACES(race, a + 2) + rule - 50;
        }
        float& v = g.ROSTER(r, j);
        if (bmod(v, 100) > cap_lower) v = static_cast<float>(bint(v / 100.0) * 100 + cap_lower);
        if (bmod(bint(v / 100.0), 100) > cap_upper)
            v = static_cast<float>(bint(v / 10000.0) * 10000 + cap_upper * 100 + bmod(v, 100));
    }
}

void correct_roster(Game& g) {
    for (int r = 0; r < field::roster::rows; ++r) {
        float& hp = g.ROSTER(r, field::roster::hp);
        if (hp > g.ROSTER(r, field::roster::max_hp)) hp = g.ROSTER(r, field::roster::max_hp);
        // A per-floor flag of 2 or more is none.
        float& f10 = g.ROSTER(r, field::roster::floor_done);
        if (f10 > 19999) f10 = static_cast<float>(bmod(f10, 10000));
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
    float& music_off = g.ROSTER(field::roster::bgm_off_row, field::roster::settings_field);
    w.bgm_off = static_cast<float>(bint(music_off / 10000.0));
    music_off = static_cast<float>(bmod(music_off, 10000));
    float& music_kind = g.ROSTER(field::roster::bgm_kind_row, field::roster::settings_field);
    w.bgm_kind = static_cast<float>(bint(music_kind / 10000.0));
    music_kind = static_cast<float>(bmod(music_kind, 10000));

    correct_roster(g);

    w.message_time = g.SHOP_STOCK(0);
    if (w.message_time < 0 || w.message_time > 10000) w.message_time = 777;
    const float map_rule = g.INITIAL_STOCK(0);
    g.MAP_ACCESS = map_rule == 0 ? 0 : map_rule == 5 ? 1 : whole_number(map_rule + 1.0);

    if (g.RULES(field::rules::ability_max) == 99) g.RULES(field::rules::ability_max) = 60;
    if (g.RULES(field::rules::ability_max_2) == 99) g.RULES(field::rules::ability_max_2) = 65;
    if (g.RULES(field::rules::exp_growth_stop) > 19) g.RULES(field::rules::exp_growth_stop) = 19;
    if (bmod(g.ITEMS(120, 14), 1000) == 120) g.TERMS(13) = g.ITEM_NAMES(120, 1);

    for (int s = 1; s <= 80; ++s) {
        float& cost = g.SPELLS(s, 1);
        if (cost < 1000) cost = static_cast<float>(cost + bmod(cost, 10) * 1000);
    }
    auto count_spells = [&g](int from, int to) {
        int n = 0;
        for (int s = from; s <= to; ++s) {
            const float v = g.SPELLS(s, 0);
            n += bmod(v, 10) > 0 && bmod(bint(v / 10.0), 1000) > 0;
        }
        return static_cast<float>(n);
    };
    w.holy_spells = count_spells(1, 40);
    w.magic_spells = count_spells(41, 80);

    const float shown = g.PARTY(field::party::levitate);
    w.monster_pictures = static_cast<float>(bmod(shown, 10));
    w.spare_digit = static_cast<float>(bmod(bint(shown / 10.0), 10));
    w.display_mode = static_cast<float>(bmod(bint(shown / 100.0), 10));
    g.PARTY(field::party::levitate) = 0;

    w.difficulty = ability_scale(g);
}
