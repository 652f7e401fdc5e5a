// Protection and strengthening spells: armour class, ability boosts, hit and damage bonuses and
// spell protection.
#include <string>

#include "data/characters.h"
#include "data/rules.h"
#include "platform/sjis.h"
#include "spells/cast.h"
#include "spells/detail.h"
#include "ui/ui.h"

using plat::sj;
using namespace spells_detail;
namespace mst = field::member_state;

namespace {

// Positions the spell message, overwrites 50 columns with spaces, and positions it again, so the
// next say starts on a cleared line in colour 5.
void fresh_line(Cast& c) {
    c.place_spell_message();
    say(c.g, std::string(50, ' '));
    c.place_spell_message();
    c.g.scr.color(5);
}

}  // namespace

void armour_spell(Cast& c) {
    Game& g = c.g;
    const int x = c.param(4);
    const int d = c.param(5);
    const int scope = c.param(3);
    float& guard = g.PARTY(field::party::guard);
    // Outside battle, only d of 2 or more acts. A party-wide (scope 3) d-2 cast stops early when
    // the last three digits of the guard already reach x.
    if ((!c.in_battle() && d < 2) || (d == 2 && scope == 3 && whole(guard) % 1000 >= x)) return;
    bool changed = false;
    c.walk_reached([&](int i, int r) {
        double shown = x;
        if (d == 1) {
            // d 1 lowers this battle's AC by x for every reached member. Any other d raises the
            // roster AC bonus to x, and only when that is higher; the shown amount is the
            // difference, so a bonus of 3 and x of 5 shows 2. The guard is then packed as caster ×
            // 1000 + x.
            g.MEMBER_STATE(i - 1, mst::ac) -= static_cast<float>(x);
        } else {
            float& bonus = g.ROSTER(r, field::roster::ac_bonus);
            if (bonus >= x) return;
            shown = x - bonus;
            bonus = static_cast<float>(x);
            if (scope == 3 && whole(guard) % 1000 < x) guard = static_cast<float>(c.caster * 1000.0 + x);
        }
        fresh_line(c);
        say(g, scope == 3 ? g.TERMS(field::terms::party) : g.ROSTER_NAMES(r));
        say(g, sj(" は AC が "));
        say_number(g, shown);
        say(g, sj(" 低下した"));
        // Single targets wait after each message; a party-wide cast waits once at the end, and
        // only if some member changed.
        if (scope < 3) TMWAIT(g);
        changed = true;
    });
    if (scope == 3 && changed) TMWAIT(g);
}

void ability_boost(Cast& c) {
    Game& g = c.g;
    const int x = c.param(4);
    const int k = c.param(5) - 1;
    // Parameter 5 selects ability 1-8; other values do nothing.
    if (k < 0 || k > 7) return;
    c.walk_reached([&](int i, int r) {
        g.MEMBER_STATE(i - 1, mst::ability_boosts + k) += static_cast<float>(x);
        g.MEMBER_STATE(i - 1, mst::abilities + k) += static_cast<float>(x);
        // Boosting ability 4, or ability 5 when ability 4 is unused, also adds 2x to initiative.
        if (k == 4 || (k == 5 && !ability_in_use(g, 4)))
            g.INITIATIVE(0, i - 1) += static_cast<float>(2.0 * x);
        // Abilities pair as 0-1, 2-3, 4-5 and 6-7. When the partner is not in use, it receives the
        // same boost, so k 2 with ability 3 unused raises both.
        const int partner = k % 2 == 0 ? k + 1 : k - 1;
        if (!ability_in_use(g, partner)) {
            g.MEMBER_STATE(i - 1, mst::ability_boosts + partner) += static_cast<float>(x);
            g.MEMBER_STATE(i - 1, mst::abilities + partner) += static_cast<float>(x);
        }
        fresh_line(c);
        say(g, g.ROSTER_NAMES(r));
        say(g, sj(" は "));
        say(g, g.ABILITY_NAMES(k));
        say(g, sj("度が "));
        say_number(g, x);
        say(g, sj(" だけ増加した"));
        TMWAIT(g);
    });
}

void hit_bonus(Cast& c) {
    c.walk_reached([&](int i, int r) {
        c.clear_spell_message();
        say(c.g, c.g.ROSTER_NAMES(r));
        say(c.g, sj(" は攻撃の命中率が増した"));
        TMWAIT(c.g);
        c.g.MEMBER_STATE(i - 1, mst::hit_bonus) += static_cast<float>(c.param(4));
    });
}

void weapon_power(Cast& c) {
    c.walk_reached([&](int i, int r) {
        c.clear_spell_message();
        say(c.g, c.g.ROSTER_NAMES(r));
        say(c.g, sj(" は攻撃ダメージが増した"));
        TMWAIT(c.g);
        c.g.MEMBER_STATE(i - 1, mst::damage_bonus) += static_cast<float>(c.param(4));
    });
}

void spell_guard(Cast& c) {
    const int w = c.param(4);
    // Values above 80 give w - 80 and others w + 20: 90 gives 10 and 30 gives 50. The total is
    // capped at 100.
    const int p = w > 80 ? w - 80 : w + 20;
    c.walk_reached([&](int i, int r) {
        c.clear_spell_message();
        say(c.g, c.g.ROSTER_NAMES(r));
        say(c.g, sj(" は"));
        say(c.g, c.g.TERMS(field::terms::spell));
        say(c.g, sj("への抵抗力が増した"));
        TMWAIT(c.g);
        float& prot = c.g.MEMBER_STATE(i - 1, mst::spell_protection);
        prot += static_cast<float>(p);
        if (prot > 100) prot = 100;
    });
}
