// Identification, return to town, light, special movement and location spells.
#include "data/characters.h"
#include "party/party.h"
#include "spells/cast.h"
#include "spells/detail.h"
#include "view/view.h"

using namespace spells_detail;
namespace pa = field::party;

void identify_spell(Cast& c) {
    // Parameter 4 of 1 is ignored for spell codes below 90. Otherwise the caster and that value
    // are packed as caster × 1000 + d; caster 3 with d 2 gives 3002.
    const int d = c.param(4);
    if (d == 1 && c.code < 90) return;
    c.g.PARTY(pa::identify) = static_cast<float>(c.caster * 1000.0 + d);
}

void return_to_town(Cast& c) {
    Game& g = c.g;
    const int slots = item_slots(g);
    const double chance = c.param(3);
    for (int p = 1; p <= members(g); ++p) {
        const int r = c.slot_row(p);
        if (r < 0) continue;
        // Each slot is removed with param(3) percent chance, and the later slots shift down into
        // its place. Walking from the last slot to the first means an item that has shifted down
        // is never tested twice.
        for (int j = slots; j >= 1; --j) {
            if (rnd(g) * 100 > chance) continue;
            for (int k = j; k < slots; ++k) roster_slot(g, r, k) = roster_slot(g, r, k + 1);
            roster_slot(g, r, slots) = 0;
        }
    }
    KIKAN(g);
    g.WORK.spell_code = 2500;
}

void light_spell(Cast& c) {
    const int kind = c.param(3);
    const int steps = c.param(4);
    const int range = c.param(5);
    // Below 500 steps the light is timed and packed as kind × 10000 + range × 1000 + steps: kind
    // 2, range 3 and 120 steps give 23120. From 500 up it is packed with the caster instead, as
    // caster × 1000 + kind × 10 + range.
    if (steps < 500)
        c.g.PARTY(pa::light_timed) = static_cast<float>(kind * 10000.0 + range * 1000.0 + steps);
    else
        c.g.PARTY(pa::light) = static_cast<float>(c.caster * 1000.0 + kind * 10.0 + range);
}

void magic_place(Cast& c) {
    Game& g = c.g;
    if (c.T == 16) {
        const int which = c.param(3);
        // Only parameter 3 values 1 and 2 act. They write PARTY 16 or 17 with parameter 4 plus 1,
        // and PARTY 19 or 20 with parameter 5, where 0 becomes 999.
        if (which != 1 && which != 2) return;
        g.PARTY(15 + which) = static_cast<float>(c.param(4) + 1.0);
        g.PARTY(18 + which) = static_cast<float>(c.param(5) == 0 ? 999 : c.param(5));
        return;
    }
    g.WORK.map_mode = static_cast<float>(c.param(4));
    // map_detail is set only when floor rule 1 is 0. For map mode 0, XMAP runs with test_play
    // cleared, then test_play is put back and map_detail reset to 0.
    if (whole(g.FLOOR_RULES(1)) == 0) g.WORK.map_detail = static_cast<float>(c.param(3));
    if (g.WORK.map_mode == 0) {
        const float test_play = g.WORK.test_play;
        g.WORK.test_play = 0;
        XMAP(g);
        g.WORK.test_play = test_play;
        g.WORK.map_detail = 0;
    }
}
