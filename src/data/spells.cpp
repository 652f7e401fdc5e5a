#include "data/spells.h"

#include "data/game.h"

namespace {

double col(const Game& g, int s, int c) { return g.SPELLS(s, c); }
int at(long long v) { return static_cast<int>(v); }

}  // namespace

bool spell_in_use(const Game& g, int s) { return packing::low(col(g, s, field::spells::in_use), 1) > 0; }
int spell_learning_rate(const Game& g, int s) {
    return at(packing::group(col(g, s, field::spells::learning_rate), 1, 3));
}
int spell_memory(const Game& g, int s) { return at(packing::high(col(g, s, field::spells::memory))); }
int spell_level(const Game& g, int s) { return at(packing::low(col(g, s, field::spells::level), 1)); }
int spell_restriction(const Game& g, int s) {
    return packing::digit(col(g, s, field::spells::restriction), 1);
}
int spell_realm(const Game& g, int s) { return packing::digit(col(g, s, field::spells::realm), 2); }
int spell_mp(const Game& g, int s) { return at(packing::above(col(g, s, field::spells::mp), 3)); }
int spell_school(int s) {
    if (s < 1 || s > 80) plat::raise(9);
    return s < field::spells::first_magic ? 0 : 1;
}

bool caster_allowed(int restriction, Caster who) {
    // Bit 0 characters, bit 1 fixed monsters, bit 2 ordinary monsters.
    static constexpr int allowed[] = {7, 1, 2, 4, 3, 5, 6};
    if (restriction < 0 || restriction > 6) return false;
    return (allowed[restriction] >> static_cast<int>(who)) & 1;
}

void repair_spell_costs(Game& g) {
    for (int s = 1; s < field::spells::rows; ++s) {
        float& v = g.SPELLS(s, field::spells::mp);
        if (v < 1000) v = static_cast<float>(v + packing::low(v, 1) * 1000);
    }
}

void set_default_spells(Game& g) {
    for (int s = 0; s < field::spells::rows; ++s) {
        g.SPELLS(s, 0) = 1000;
        g.SPELLS(s, 1) = 1001;
        for (int c = 2; c < 6; ++c) g.SPELLS(s, c) = 0;
        g.SPELL_NAMES(s).clear();
    }
}
