// The members' derived combat values in MEMBER_STATE.
#include "data/characters.h"
#include "data/fields.h"
#include "data/items.h"
#include "data/packing.h"
#include "data/rules.h"
#include "party/party.h"
#include "party/party_detail.h"
#include "platform/numfmt.h"

using namespace party_detail;
namespace ms = member_state;

namespace {

// Agility after the overweight penalty: one point as soon as the limit is passed and one more
// per further tenth of the limit; nothing at or below the limit.
double overweight_agility(double agility, double weight, double limit) {
    if (!(limit < weight)) return agility;
    // Without any strength every weight is too much: the whole agility goes.
    if (limit <= 0) return 0;
    const double left = agility - (plat::int_floor(10 * weight / limit) + 1) + 10;
    return left < 0 ? 0 : left;
}

}  // namespace

void CCHEC3(Game& g) {
    const int weight_rule = pk::digit(g.RULES(rules::item_weight), 0);
    const bool weighed = weight_rule == 1;
    const int overweight = rule_overweight_rule(g);
    const long long slots = plat::round_away(g.RULES(rules::item_slots));
    const double thief_rule = g.RULES(rules::fighter_thief_ac_step);
    // Both digits of the rule taken as one number: critical code (ten-thousands) x 10 + step (thousands).
    const long long thief_step = 10 * pk::digit(thief_rule, 4) + pk::digit(thief_rule, 3);

    const int n = party_size(g);
    for (int s = 1; s <= n; ++s) {
        const int r = member_row(g, s);
        const int row = s - 1;
        auto field = [&g, row](int f) -> float& { return g.MEMBER_STATE(row, f); };

        for (int f = ms::equipment; f <= ms::spells_sealed; ++f) field(f) = 0;
        field(ms::damage_bonus) = 0;
        field(ms::hit_bonus) = 0;
        field(ms::extra_equipment) = 0;

        for (int k = 0; k < 8; ++k) {
            const int from = g.RULES(rules::ability_in_use + k) == 0 ? k ^ 1 : k;
            field(ms::abilities + k) = static_cast<float>(ability(g, r, from));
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
                field(kind < 6 ? ms::equipment + kind : ms::extra_equipment) = static_cast<float>(i);
            }
            if (overweight == 2 && weighed) weight += item_weight(g, i);
            ac += item_armour_class(g, i);
        }
        if (overweight != 1 && weight_rule != 0) {
            const double limit = static_cast<double>(rule_weight_limit(g)) * ability(g, r, 0);
            field(ms::abilities + 4) = static_cast<float>(overweight_agility(field(ms::abilities + 4), weight, limit));
        }

        const int cls = roster_class(g, r);
        const double flags = cls < 0 ? 0 : g.CLASSES(cls, classes::flags);
        const bool combat_thief = pk::digit(flags, 1) == 1 && pk::high(flags) == 1;
        if (combat_thief && !wears && thief_step != 0) {
            const double level = static_cast<double>(pk::low(g.ROSTER(r, roster::level), 3));
            ac = 8 - plat::int_floor(level / static_cast<double>(thief_step));
        }
        field(ms::ac) = static_cast<float>(ac);

        // At most one change from each equipment place, belongings excluded.
        static constexpr int places[] = {ms::equipment,     ms::equipment + 1, ms::equipment + 2,  ms::equipment + 3,
                                         ms::equipment + 4, ms::equipment + 5, ms::extra_equipment};
        for (int place : places) {
            const int i = static_cast<int>(field(place));
            if (i == 0) continue;
            const int change = item_ability_change(g, i);
            if (change == 0) continue;
            field(ms::abilities + pk::digit(g.ITEMS(i, items::ability_change + 1), 0)) += static_cast<float>(change);
        }
        for (int k = 0; k < 8; ++k) field(ms::abilities + k) += field(ms::ability_boosts + k);
    }
}
