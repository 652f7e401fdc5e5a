// The 120 monsters of a generated scenario, by formula from their row and the difficulty.
#include <array>
#include <string>

#include "data/monsters.h"
#include "data/packing.h"
#include "generator/run.h"

namespace {

namespace M = field::monsters;

// Row m takes grade m / 24 and base m % 24, so 120 rows use five grades of 24 bases and M::rows
// must stay within that. Prefix grades carry a trailing space and suffix grades a leading one.
constexpr std::array<const char*, 5> kGrades = {"Small ", "Large ", "Great ", " Lord", " King"};
constexpr std::array<const char*, 24> kBases = {
    "Goblin", "Slime",  "Frog",  "Skeleton", "Spider", "Wolf",   "Orc",    "Kobold",
    "Ogre",   "Spirit", "Bear",  "Zombie",   "Snake",  "Centaur", "Troll", "Ghost",
    "Giant",  "Mummy",  "Gorgon", "Faerie",  "Slug",   "Vampire", "Demon", "Dragon"};

// A value built from its digit groups; every group starts at 0.
struct Packed {
    // Kept as a double while the groups are built; value() narrows to float only at the end.
    double v = 0;
    // Each setter replaces v through packing and returns *this so that calls can chain.
    Packed& pair(int k, long long x) {
        v = packing::with_pair(v, k, x);
        return *this;
    }
    Packed& digit(int k, long long x) {
        v = packing::with_digit(v, k, x);
        return *this;
    }
    Packed& from(int k, long long x) {  // everything from place 10^k up
        v = packing::with_above(v, k, x);
        return *this;
    }
    // on(false) leaves v unchanged.
    Packed& on(bool set) {  // the ten-thousands switch
        if (set) v = packing::with_above(v, 4, 1);
        return *this;
    }
    float value() const { return static_cast<float>(v); }
};

// Rows 0-3 give 1 and rows 4-6 give 2; from row 7 on the level is (m - 6) / 8 + 3. For example, m
// = 7 gives 3, m = 14 gives 4 and m = 119 gives 17.
int level_of(int m) { return m <= 3 ? 1 : m <= 6 ? 2 : (m - 6) / 8 + 3; }

bool in(int b, std::initializer_list<int> kinds) {
    for (int k : kinds)
        if (b == k) return true;
    return false;
}

// Adds x at place 10^k of a stored value (the party pass's additions).
void add_at(Game& g, int m, int col, int k, long long x) {
    // k must be 0 to 4. The sum is taken in double and then narrowed to float.
    static constexpr double kPlace[] = {1, 10, 100, 1000, 10000};
    g.MONSTERS(m, col) = static_cast<float>(g.MONSTERS(m, col) + static_cast<double>(x) * kPlace[k]);
}

}  // namespace

void gen_monster_names(GenRun& run) {
    for (int m = 0; m < M::rows; ++m) {
        const std::string grade = kGrades[static_cast<std::size_t>(m / 24)];
        const std::string base = kBases[static_cast<std::size_t>(m % 24)];
        // For example, m = 25 gives "Large Slime", and m = 100 (grade 4, base 4) gives "Spider
        // King".
        run.g.MONSTER_NAMES(m, field::monster_names::name) = m <= 71 ? grade + base : base + grade;
        run.g.MONSTER_NAMES(m, field::monster_names::unidentified_name).clear();
    }
}

void gen_monsters(GenRun& run) {
    Game& g = run.g;
    const int d = run.difficulty;
    for (int m = 0; m < M::rows; ++m) {
        const int b = m % 24, grade = m / 24, t = level_of(m);
        // For example, m = 50 and d = 3 give a = 5 + 3 + 1 = 9 and k = 1; k runs 0 to 2 across the
        // 120 rows.
        const int a = m / 10 + d + 1, k = m / 40;
        // A lambda, so each use draws anew and each column built with c() gets its own count.
        auto c = [&] { return run.R(m / 60 + 1) + 1; };

        long long x = static_cast<long long>(m + 1) * (15 - d + run.R(m / 12));
        // Doubles when rnd() * 5 exceeds 4, and always for bases 22 and 23 (Demon, Dragon).
        if (g.p.rnd() * 5 > 4 || b >= 22) x *= 2;
        for (int col = 0; col < M::fields; ++col) g.MONSTERS(m, col) = 0;
        // Stored 30000 below x; gen_party_monsters relies on this offset. For example, x = 300 is
        // stored as -29700.
        g.MONSTERS(m, M::experience) = static_cast<float>(x - 30000);
        // The low pairs of columns 1-18 are the attack dice: faces a, count c(), constant k.
        g.MONSTERS(m, M::attack_count) = Packed{}.pair(0, a).digit(2, (t - 1) / 4 + 1).value();
        g.MONSTERS(m, M::level) = Packed{}.pair(0, c()).from(2, t).value();
        g.MONSTERS(m, M::armour_class) = Packed{}.pair(0, k).pair(2, 80 - t - run.R(3)).value();
        // Only the Gorgon base (18) sets the ten-thousands switch of the gaze column.
        g.MONSTERS(m, M::gaze) = Packed{}.pair(0, a).pair(2, t + run.R(4) + d).on(b == 18).value();
        const int hp_faces = t + run.R(4) + d;
        g.MONSTERS(m, M::poison_attack) = Packed{}.pair(0, c()).pair(2, hp_faces).on(b == 20).value();
        g.MONSTERS(m, M::hp_dice + 2) = Packed{}.pair(0, k).from(2, 3).value();
        g.MONSTERS(m, M::group_dice) = Packed{}.pair(0, a).digit(2, 1).value();
        g.MONSTERS(m, M::critical_attack) = Packed{}.pair(0, c()).digit(2, 1).on(b == 22).value();
        // Digit 3 is 1 only for the Dragon base (23).
        g.MONSTERS(m, M::breath) = Packed{}.pair(0, k).digit(3, b == 23 ? 1 : 0).value();
        // Vampires get 1 + grade; for example, m = 45 (Large Vampire) gets 2.
        g.MONSTERS(m, M::drain_level) = Packed{}.pair(0, a).digit(2, b == 21 ? 1 + grade : 0).value();
        // The grade is stored only for bases 20 to 23 (Slug, Vampire, Demon, Dragon).
        g.MONSTERS(m, M::regeneration) = Packed{}.pair(0, c()).pair(2, b >= 20 ? grade : 0).value();
        g.MONSTERS(m, M::agility_dice) = Packed{}.pair(0, k).digit(2, 1).digit(3, 7).value();
        g.MONSTERS(m, M::agility_dice + 1) = Packed{}.pair(0, a).pair(2, (t + d) / 2 + 1).value();
        // Wandering ranks run 0-14 (m / 8) and guard ranks run 15-29; only Faeries (19) set the
        // guard switch.
        g.MONSTERS(m, M::wandering_treasure_rank) = Packed{}.pair(0, c()).pair(2, m / 8).value();
        g.MONSTERS(m, M::guard_treasure_rank) = Packed{}.pair(0, k).pair(2, m / 8 + 15).on(b == 19).value();
    }
}

// Adds to and rewrites what gen_monsters stored, so it must run after it and only once; a second
// run would double experience again.
void gen_party_monsters(GenRun& run) {
    Game& g = run.g;
    for (int m = 0; m < M::rows; ++m) {
        const int b = m % 24;
        // Removes the 30000 offset, doubles, then restores it. For example, -29700 becomes 300 * 2
        // - 30000 = -29400.
        g.MONSTERS(m, M::experience) = (g.MONSTERS(m, M::experience) + 30000) * 2 - 30000;
        // For Spider, Snake and Slug the value from place 10^4 up is set to 1, and the lower
        // groups are kept.
        if (in(b, {4, 12, 20})) g.MONSTERS(m, M::poison_attack) = Packed{g.MONSTERS(m, M::poison_attack)}.from(4, 1).value();
        // Adds the sum of two draws to the hundreds group of the group dice.
        add_at(g, m, M::group_dice, 2, run.R(5) + run.R(5));
        if (in(b, {10, 16})) add_at(g, m, M::critical_attack, 4, 1);
        if (b == 22) add_at(g, m, M::magic_spell_level, 3, m / 15);
        if (in(b, {9, 15, 17})) add_at(g, m, M::magic_spell_level, 3, m / 25);
        if (in(b, {18, 22, 23})) add_at(g, m, M::fire_resistant, 4, 1);
        if (in(b, {11, 19, 21})) add_at(g, m, M::paralysis_attack, 3, 1);
        if (in(b, {3, 9, 11, 15, 19, 20, 23})) add_at(g, m, M::cold_resistant, 4, 1);
        if (in(b, {3, 9, 11, 15, 17, 19, 20, 21, 22, 23})) add_at(g, m, M::sleep_resistant, 4, 1);
        if (in(b, {0, 6, 7})) add_at(g, m, M::flees, 4, 1);
        if (in(b, {5, 12, 19})) add_at(g, m, M::calls_help, 4, 1);
        g.MONSTERS(m, M::no_escape) = static_cast<float>(packing::low(g.MONSTERS(m, M::no_escape), 4));
        // For example, m = 23 (Dragon) adds (11 + 10) * 100 = 2100.
        if (b >= 21) add_at(g, m, M::spell_evasion, 2, m / 2 + 10);
        // The companion row lies up to 23 rows below m for m above 20, and up to 7 rows below
        // otherwise. It is clamped at 0, so m = 5 with a draw of 7 gives row 0.
        int companion = m > 20 ? m - run.R(24) : m - run.R(8);
        if (companion < 0) companion = 0;
        add_at(g, m, M::companion, 2, companion);
        // For example, m = 40 adds (20 + 30) * 100 = 5000.
        add_at(g, m, M::companion_chance, 2, m / 2 + 30);
    }
}
