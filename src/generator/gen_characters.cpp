// The roster and party of a generated scenario: one hero, or a party of six.
#include <array>

#include "data/characters.h"
#include "generator/run.h"
#include "platform/sjis.h"

using plat::sj;

namespace {

namespace Ro = field::roster;
namespace Tot = field::roster_totals;
namespace P = field::party;

constexpr int kRows = Ro::rows;

// One of the six: name, profile, the ability raised to at least 12, and the spell field it knows
// (two spells, its school's totals at 2), or 0.
struct Member {
    const char* name;
    int profile;
    // An index 0 to 7 of the abilities that set_ability writes; the fighters raise ability 0.
    int raised_ability;
    // A roster field set to 11 when it is not 0, with total_now and total_max the roster totals
    // then set to 2.
    int spell_field;
    int total_now, total_max;
};
constexpr std::array<Member, 6> kSix = {{
    {"Fighter1", 100, 0, 0, 0, 0},
    {"Fighter2", 100, 0, 0, 0, 0},
    {"Fighter3", 100, 0, 0, 0, 0},
    {"Cleric", 101, 3, Ro::spells, Tot::holy_now, Tot::holy_max},
    {"Thief", 103, 5, 0, 0, 0},
    {"Wizard", 102, 2, Ro::spells + 8, Tot::magic_now, Tot::magic_max},
}};

void clear_row(Game& g, int r) {
    for (int f = 0; f < Ro::fields; ++f) g.ROSTER(r, f) = 0;
    g.ROSTER(r, Ro::age) = -32000;
    g.ROSTER_NAMES(r).clear();
}

// Condition, level 1, hit points, the eight abilities and the experience every generated
// character starts with.
void start_character(GenRun& run, int r) {
    Game& g = run.g;
    const int d = run.difficulty;
    g.ROSTER(r, Ro::status) = field::condition::normal;
    g.ROSTER(r, Ro::level) = 1;
    // Difficulty lowers every start: d = 3 gives 22 hit points and abilities of 16; only d = 0
    // grants 10000 experience.
    g.ROSTER(r, Ro::hp) = g.ROSTER(r, Ro::max_hp) = static_cast<float>(25 - d);
    for (int k = 0; k < 8; ++k) set_ability(g, r, k, 19 - d);
    g.ROSTER_TOTALS(r, Tot::experience) = d == 0 ? 10000 : 0;
}

}  // namespace

void gen_hero(GenRun& run) {
    Game& g = run.g;
    for (int r = 0; r < kRows; ++r) {
        clear_row(g, r);
        // Each row is first marked with status soul and level 500; row 0 is then overwritten by
        // start_character as the hero.
        g.ROSTER(r, Ro::status) = field::condition::soul;
        g.ROSTER(r, Ro::level) = 500;
        for (int t = 0; t < 6; ++t) g.ROSTER_TOTALS(r, t) = 0;
    }
    g.ROSTER_NAMES(0) = sj("勇者");
    start_character(run, 0);
    g.ROSTER(0, Ro::profile) = 100;
    roster_slot(g, 0, 1) = 11041;
    roster_slot(g, 0, 2) = 11004;
    roster_slot(g, 0, 3) = 11005;

    g.VISITED.fill(0);
    // Party fields 2 to 18 are zeroed, then the size and first member are set to 1; members are
    // stored as roster row + 1, so member 1 is the hero on row 0.
    for (int c = 2; c <= 18; ++c) g.PARTY(c) = 0;
    g.PARTY(P::size) = 1;
    g.PARTY(P::members) = 1;
}

void gen_party_roster_cleared(GenRun& run) {
    Game& g = run.g;
    for (int r = 0; r < kRows; ++r) {
        g.ROSTER(r, Ro::status) = field::condition::free_row;
        g.ROSTER(r, Ro::level) = 0;
    }
    // Row 0 is cleared after the loop, so it ends with status 0 rather than free_row.
    clear_row(g, 0);
}

void gen_party_emptied(GenRun& run) {
    run.g.PARTY(P::size) = 0;
    run.g.PARTY(P::members) = 0;
}

void gen_party_of_six(GenRun& run) {
    Game& g = run.g;
    const int d = run.difficulty;
    for (std::size_t i = 0; i < kSix.size(); ++i) g.ROSTER_NAMES(static_cast<int>(i)) = sj(kSix[i].name);
    for (int r = 0; r < 6; ++r) {
        start_character(run, r);
        g.ROSTER_TOTALS(r, Tot::gold) = 300 - 10 * d;
        // Members are stored as roster row + 1, so row 0 is member 1.
        g.PARTY(P::members + r) = static_cast<float>(r + 1);
    }
    g.PARTY(P::size) = 6;
    for (int r = 0; r < 6; ++r) {
        const Member& m = kSix[static_cast<std::size_t>(r)];
        g.ROSTER(r, Ro::profile) = static_cast<float>(m.profile);
        if (m.spell_field == 0) continue;
        // Only the Cleric and the Wizard get this far: their spell field gets 11 and their
        // school's totals 2 of 2.
        g.ROSTER(r, m.spell_field) = 11;
        g.ROSTER_TOTALS(r, m.total_now) = 2;
        g.ROSTER_TOTALS(r, m.total_max) = 2;
    }
    // This runs after start_character, which would reset the abilities: d = 9 gives 10, raised to
    // 12, while d up to 7 leaves 12 or more untouched.
    for (int r = 0; r < 6; ++r) {
        const int k = kSix[static_cast<std::size_t>(r)].raised_ability;
        if (ability(g, r, k) < 12) set_ability(g, r, k, 12);
    }
}
