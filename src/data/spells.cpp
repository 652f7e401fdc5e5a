/*
 * Reads and edits the packed settings of SPELLS rows: column 0 holds in-use, learning rate and
 * memory as digit groups, column 1 holds level, restriction, realm and point cost, and columns 2-5
 * hold the effect and three parameters as plain numbers. Getters pull one digit group out through
 * packing. Setters go through `rewrite`, which rebuilds only the named cell, so other settings
 * sharing that cell keep their digits. The remaining functions reset rows, repair point costs
 * after a load, decide who may cast, and reorder records together with their names.
 */
#include "data/spells.h"

#include <string>
#include <utility>

#include "data/game.h"

namespace {

double col(const Game& g, int s, int c) { return g.SPELLS(s, c); }
int at(long long v) { return static_cast<int>(v); }
float& cell(Game& g, int s, int c) { return g.SPELLS(s, c); }
float whole(double v) { return static_cast<float>(v); }
// Rebuilds cell c of spell s from its old value.
template <class F>
void rewrite(Game& g, int s, int c, F f) {
    // The float cell is widened to double for f, and the result is narrowed back to float when
    // stored.
    float& v = cell(g, s, c);
    v = whole(f(v));
}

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
    // The getters accept row 0 through SPELLS' own bounds, but spell 0 has no school here and is
    // error 9.
    if (s < 1 || s > 80) plat::raise(9);
    return s < field::spells::first_magic ? 0 : 1;
}

bool caster_allowed(int restriction, Caster who) {
    // Bit 0 characters, bit 1 fixed monsters, bit 2 ordinary monsters.
    static constexpr int allowed[] = {7, 1, 2, 4, 3, 5, 6};
    // Caster values are 0, 1 and 2 in declaration order. Code 0 allows everyone, 1-3 one kind
    // each, 4 characters and fixed monsters, 5 characters and ordinary monsters, 6 both monster
    // kinds. For example, code 5 with an ordinary monster gives 5 >> 2 & 1 = 1, so it may cast.
    if (restriction < 0 || restriction > 6) return false;
    return (allowed[restriction] >> static_cast<int>(who)) & 1;
}

void repair_spell_costs(Game& g) {
    for (int s = 1; s < field::spells::rows; ++s) {
        float& v = g.SPELLS(s, field::spells::mp);
        // A cell below 1000 has no cost above the thousands, so the units digit (the level) is
        // added as the cost: 23 becomes 3023, cost 3. Row 0 is skipped.
        if (v < 1000) v = static_cast<float>(v + packing::low(v, 1) * 1000);
    }
}

void set_default_spells(Game& g) {
    for (int s = 0; s < field::spells::rows; ++s) {
        // 1000 reads as learning rate 100 and not in use; 1001 reads as level 1 with cost 1.
        g.SPELLS(s, 0) = 1000;
        g.SPELLS(s, 1) = 1001;
        for (int c = 2; c < 6; ++c) g.SPELLS(s, c) = 0;
        g.SPELL_NAMES(s).clear();
    }
}

void set_spell_in_use(Game& g, int s, bool on) { rewrite(g, s, field::spells::in_use, [&](double v) { return packing::with_low(v, 1, on ? 1 : 0); }); }
void set_spell_learning_rate(Game& g, int s, int rate) {
    rewrite(g, s, field::spells::learning_rate, [&](double v) { return packing::with_group(v, 1, 3, rate); });
}
void set_spell_memory(Game& g, int s, int memory) {
    rewrite(g, s, field::spells::memory, [&](double v) { return packing::with_high(v, memory); });
}
void set_spell_level(Game& g, int s, int level) {
    rewrite(g, s, field::spells::level, [&](double v) { return packing::with_low(v, 1, level); });
}
void set_spell_restriction(Game& g, int s, int restriction) {
    rewrite(g, s, field::spells::restriction, [&](double v) { return packing::with_digit(v, 1, restriction); });
}
void set_spell_realm(Game& g, int s, int realm) {
    rewrite(g, s, field::spells::realm, [&](double v) { return packing::with_digit(v, 2, realm); });
}
void set_spell_mp(Game& g, int s, int mp) {
    rewrite(g, s, field::spells::mp, [&](double v) { return packing::with_above(v, 3, mp); });
}
void set_spell_effect(Game& g, int s, int effect) { cell(g, s, field::spells::effect) = whole(effect); }
double spell_parameter(const Game& g, int s, int k) {
    if (k < 0 || k > 2) plat::raise(9);
    return col(g, s, field::spells::parameters + k);
}
void set_spell_parameter(Game& g, int s, int k, int value) {
    if (k < 0 || k > 2) plat::raise(9);
    cell(g, s, field::spells::parameters + k) = whole(value);
}

void clear_spell(Game& g, int s) {
    g.SPELL_NAMES(s).clear();
    cell(g, s, 0) = 1000;
    // Unlike the default's 1001, column 1 = 1 gives level 1 with cost 0.
    cell(g, s, 1) = 1;
    for (int c = 2; c < 6; ++c) cell(g, s, c) = 0;
}

void move_spell(Game& g, int p, int q) {
    if (p < 1 || p > 80 || q < 1 || q > 80) plat::raise(9);
    if (p == q) return;
    float row[6];
    for (int c = 0; c < 6; ++c) row[c] = g.SPELLS(p, c);
    std::string name = std::move(g.SPELL_NAMES(p));
    // For example, with p = 3 and q = 6, rows 4-6 move to 3-5 and the saved row 3 lands at 6. With
    // q < p the shift runs the other way. Row 0 can never be moved.
    const int step = q < p ? -1 : 1;
    for (int s = p; s != q; s += step) {
        for (int c = 0; c < 6; ++c) g.SPELLS(s, c) = g.SPELLS(s + step, c);
        g.SPELL_NAMES(s) = std::move(g.SPELL_NAMES(s + step));
    }
    for (int c = 0; c < 6; ++c) g.SPELLS(q, c) = row[c];
    g.SPELL_NAMES(q) = std::move(name);
}
