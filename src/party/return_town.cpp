// The party's return to town.
#include "data/battle_state.h"
#include "data/characters.h"
#include "data/rules.h"
#include "party/party.h"
#include "party/party_detail.h"

using namespace party_detail;

void KIKAN(Game& g) {
    for (int c = field::party::floor_facing; c <= field::party::invisible_timer; ++c) g.PARTY(c) = 0;

    const int n = party_size(g);
    const bool free_poison_cure = g.RULES(field::rules::temple_service) == 0;
    const bool free_paralysis_cure = g.RULES(field::rules::temple_service + 1) == 0;
    for (int s = 1; s <= n; ++s) {
        const int r = member_row(g, s);
        if (r < 0) continue;  // a damaged entry naming no roster row
        set_roster_left_floor(g, r, 0);
        g.ROSTER(r, field::roster::left_position) = 0;
        g.ROSTER(r, field::roster::ac_bonus) = 0;
        if (condition_code(g, r) > 2000) continue;
        // Where the temple cures for nothing, the way home cures too.
        if (free_poison_cure) cure_poison(g, r);
        if (free_paralysis_cure) cure_paralysis(g, r);
    }

    // Everyone not in normal condition stays behind; the rest keep their order, each with its
    // MEMBER_STATE row.
    int size = n;
    for (int s = 1; s <= size;) {
        const int r = member_row(g, s);
        if (r < 0 || condition_code(g, r) == field::condition::normal) {
            ++s;
            continue;
        }
        for (int t = s; t < size; ++t) swap_slots(g, t, t + 1);
        g.PARTY(field::party::members - 1 + size) = 0;
        for (int f = 0; f < field::member_state::fields; ++f) g.MEMBER_STATE(size - 1, f) = 0;
        --size;
    }
    g.PARTY(field::party::size) = static_cast<float>(size);
    g.WORK.map_mode = 0;
}
