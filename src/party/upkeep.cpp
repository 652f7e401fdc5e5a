// Per-step hit-point upkeep: the items' change and poison.
#include <algorithm>

#include "data/arith.h"
#include "data/battle_state.h"
#include "data/characters.h"
#include "data/items.h"
#include "data/rules.h"
#include "party/party.h"
#include "party/party_detail.h"
#include "platform/platform.h"
#include "ui/text.h"

using namespace party_detail;

namespace {

// Hit-point switch: bit 11 of the item's carry mask.
constexpr int kHpSwitchBit = 11;

struct ItemChange {
    int gain = 0;  // sum of the positive changes
    int loss = 0;  // sum of the negative changes
    int net() const { return gain + loss; }
};

// The counted items of roster row r: equipped ones, belongings, and carried ones whose change
// works by being carried. Empty slots point to item row 0.
ItemChange item_change(const Game& g, int r) {
    ItemChange c;
    const long long slots = rule_item_slots(g);
    for (int j = 1; j <= slots; ++j) {
        const double code = roster_slot(g, r, j);
        const int i = slot_item(code);
        if (!item_effect_active(g, i, code, kHpSwitchBit)) continue;
        const int change = item_hp_per_step(g, i);
        if (change > 0) c.gain += change;
        if (change < 0) c.loss += change;
    }
    return c;
}

}  // namespace

void CCHEC5(Game& g) {
    const int n = party_size(g);
    for (int s = 1; s <= n; ++s)
        g.MEMBER_STATE(s - 1, field::member_state::hp_per_step) =
            static_cast<float>(item_change(g, member_row(g, s)).net());
}

void CCHEC(Game& g) {
    g.scr.color(6);
    const bool shown = g.WORK.test_play != 3 && g.WORK.display_mode < 2;
    bool died = false;
    const int n = party_size(g);
    for (int s = 1; s <= n; ++s) {
        const int r = member_row(g, s);
        const int row = 15 + s;
        float& change_cell = g.MEMBER_STATE(s - 1, field::member_state::hp_per_step);
        change_cell = 0;
        if (r < 0) continue;  // a damaged entry naming no roster row
        float& hp_cell = g.ROSTER(r, field::roster::hp);
        const double max_hp = g.ROSTER(r, field::roster::max_hp);

        if (g.ROSTER(r, field::roster::status) > 18000) {
            hp_cell = 0;
        } else {
            const ItemChange items = item_change(g, r);
            const int net = items.net();
            double hp = hp_cell;
            double poison = 0;
            if (poisoned(condition_code(g, r))) {
                poison = arith::int_floor(max_hp / 10);
                const double q = g.p.rnd();
                if (q * (5 * g.WORK.difficulty + 10) < 2 * ability(g, r, 1) + ability(g, r, 6))
                    poison = arith::int_floor(2 * poison / 3);
                if (poison < 1) poison = 1;
                // Poison cannot kill a member whose items regenerate more than they drain.
                if (net > 0 && hp - 1 < poison) poison = hp - 1;
                hp -= poison;
            }
            change_cell = static_cast<float>(net);
            // A drain pauses at a fifth of the maximum, but only while some item regenerates.
            if (net <= 0 && (items.gain == 0 || hp >= arith::int_floor(max_hp / 5 + 1))) hp += net;
            if (shown && (poison > 0 || net < 0)) print_at(g, row, 54, "-");
            if (net > 0) {
                hp += net;
                if (shown) print_at(g, row, 54, "+");
            }
            if (hp > max_hp) hp = max_hp;
            if (hp < 1) {
                hp = 0;
                g.ROSTER(r, field::roster::status) = field::condition::dead;
                died = true;
            }
            hp_cell = static_cast<float>(hp);
        }

        if (shown) {
            g.scr.locate(row, 55);
            print_hp(g, r);
            g.scr.locate(row, 61);
            g.scr.print_number(max_hp);
        }
    }
    if (died) CCHEC2(g);
}
