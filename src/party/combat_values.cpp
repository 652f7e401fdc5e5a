// The members' derived combat values in MEMBER_STATE.
#include <algorithm>

#include "data/arith.h"
#include "data/battle_state.h"
#include "data/characters.h"
#include "data/classes.h"
#include "data/items.h"
#include "data/rules.h"
#include "party/party.h"
#include "party/party_detail.h"

using namespace party_detail;

namespace {

// Agility after the overweight penalty: one point as soon as the limit is passed and one more
// per further tenth of the limit; nothing at or below the limit.
double overweight_agility(double agility, double weight, double limit) {
    if (!(limit < weight)) return agility;
    // Without any strength every weight is too much: the whole agility goes.
    if (limit <= 0) return 0;
    const double left = agility - (arith::int_floor(10 * weight / limit) + 1) + 10;
    return left < 0 ? 0 : left;
}

}  // namespace

void CCHEC3(Game& g) {
    const int weight_rule = rule_item_weight(g);
    const bool weighed = weight_rule == 1;
    const int overweight = rule_overweight_rule(g);
    const long long slots = rule_item_slots(g);
    const long long thief_step = rule_combat_thief_ac_step(g);

    const int n = party_size(g);
    for (int s = 1; s <= n; ++s) {
        const int r = member_row(g, s);
        const int row = s - 1;
        auto field = [&g, row](int f) -> float& { return g.MEMBER_STATE(row, f); };

        for (int f = field::member_state::equipment; f <= field::member_state::spells_sealed; ++f)
            field(f) = 0;
        field(field::member_state::damage_bonus) = 0;
        field(field::member_state::hit_bonus) = 0;
        field(field::member_state::extra_equipment) = 0;
        // A damaged party entry naming no roster row has no values to derive.
        if (r < 0) continue;

        for (int k = 0; k < 8; ++k) {
            const int from = g.RULES(field::rules::ability_in_use + k) == 0 ? k ^ 1 : k;
            field(field::member_state::abilities + k) = static_cast<float>(ability(g, r, from));
        }

        double ac = 10;
        bool wears = false;
        double weight = 0;
        for (int j = 1; j <= slots; ++j) {
            const double code = roster_slot(g, r, j);
            if (code == 0 || slot_equip(code) != 1) continue;
            const int i = slot_item(code);
            const int kind = item_kind(g, i);
            if (kind != 6) {
                wears = true;
                field(kind < 6 ? field::member_state::equipment + kind
                               : field::member_state::extra_equipment) = static_cast<float>(i);
            }
            if (overweight == 2 && weighed) weight += item_weight(g, i);
            ac += item_armour_class(g, i);
        }
        if (overweight != 1 && weight_rule != 0) {
            const double limit = static_cast<double>(rule_weight_limit(g)) * ability(g, r, 0);
            field(field::member_state::abilities + 4) = static_cast<float>(
                overweight_agility(field(field::member_state::abilities + 4), weight, limit));
        }

        const int cls = roster_class(g, r);
        const bool combat_thief =
            cls >= 0 && class_has(g, cls, Skill::thief) && class_has(g, cls, Skill::combat);
        if (combat_thief && !wears && thief_step != 0) {
            const double level = roster_level(g, r);
            ac = 8 - arith::int_floor(level / static_cast<double>(thief_step));
        }
        field(field::member_state::ac) = static_cast<float>(ac);

        // At most one change from each equipment place, belongings excluded.
        static constexpr int places[] = {
            field::member_state::equipment,      field::member_state::equipment + 1,
            field::member_state::equipment + 2,  field::member_state::equipment + 3,
            field::member_state::equipment + 4,  field::member_state::equipment + 5,
            field::member_state::extra_equipment};
        for (int place : places) {
            const int i = static_cast<int>(field(place));
            if (i == 0) continue;
            const int change = item_ability_change(g, i);
            if (change == 0) continue;
            // A digit that names no ability changes none.
            const int changed = item_changed_ability(g, i);
            if (changed < 0) continue;
            field(field::member_state::abilities + changed) += static_cast<float>(change);
        }
        for (int k = 0; k < 8; ++k)
            field(field::member_state::abilities + k) += field(field::member_state::ability_boosts + k);
    }
}
