// Encounter table, chest traps, treasure ranks and floor-entry rules of a generated scenario.
#include <array>

#include "data/treasure.h"
#include "generator/run.h"
#include "platform/sjis.h"

using plat::sj;

namespace {

namespace E = field::encounters;
namespace T = field::traps;
namespace TR = field::treasure_ranks;

// Written to trap rows 0-5 by gen_party_traps.
constexpr std::array<const char*, 6> kTrapNames = {"毒針", "投槍", "落石", "毒煙", "爆弾", "警報"};

// Column 7 of a chest rank row r: first-item chance 4r - 26 - d % and an item range of
// `range_base` + 2 (r - floors); rows from floors + 15 on offer no item.
float first_item(const GenRun& run, int r, int range_base) {
    // Rows from floors + 15 on return 0.
    if (r >= run.floors + 15) return 0;
    const int d = run.difficulty;
    // For example, floors = 5, d = 2, r = 15 and range_base = 11 give 2400 + 800 + 9 + 22 = 3231.
    return static_cast<float>(400 * (r - 9) + 100 * (10 - d) + range_base - 2 + 2 * (r - run.floors + 1));
}

}  // namespace

void gen_encounters_traps(GenRun& run) {
    Game& g = run.g;
    // Floor 0 spans monsters 0-7 and floor f spans 8f - 8 to 8f + 7; for example, f = 3 gives
    // 16-31. The same range fills all three column pairs.
    for (int f = 0; f < 15; ++f) {
        g.ENCOUNTERS(f, E::max_groups) = 1;
        const int first = f == 0 ? 0 : 8 * f - 8;
        for (int c = 1; c <= 3; ++c) {
            g.ENCOUNTERS(f, 2 * c - 1) = static_cast<float>(first);
            g.ENCOUNTERS(f, 2 * c) = static_cast<float>(8 * f + 7);
        }
    }
    for (int t = 0; t < T::rows; ++t) {
        g.TRAPS(t, T::adopted) = 0;
        g.TRAPS(t, T::level) = 1;
    }
}

void gen_treasure_entry_rules(GenRun& run) {
    Game& g = run.g;
    const int d = run.difficulty;
    for (int r = 0; r < TR::rows; ++r) {
        for (int c = 2; c < 12; ++c) g.TREASURE_RANKS(r, c) = 0;
        // For example, r = 17 and d = 3 give (2 + 6 - 1) * 100 + 2 = 702.
        g.TREASURE_RANKS(r, TR::gold) = static_cast<float>(((r % 15) + 6 - d / 2) * 100 + 2);
        g.TREASURE_RANKS(r, TR::gold + 1) = 10000;
        g.TREASURE_RANKS(r, TR::gold_multiplier) = 1010;
        // Only chest rows get an item entry and the no_trap value; earlier rows keep the zeroes
        // set above.
        if (r >= TR::first_chest_row) {
            g.TREASURE_RANKS(r, TR::items) = first_item(run, r, 11);
            g.TREASURE_RANKS(r, TR::no_trap) = 201;
        }
    }
    for (int f = 0; f < 15; ++f) {
        g.FLOOR_ENTRY_RULES(f, field::floor_entry_rules::no_teleport) = 0;
        g.FLOOR_ENTRY_RULES(f, field::floor_entry_rules::alignments) = 0;
    }
}

void gen_party_encounters(GenRun& run) {
    // Floors 0, 1 and 2 allow 1, 2 and 3 groups; every later floor allows 4.
    for (int f = 0; f < 15; ++f) run.g.ENCOUNTERS(f, E::max_groups) = static_cast<float>(f <= 2 ? f + 1 : 4);
}

void gen_party_traps(GenRun& run) {
    Game& g = run.g;
    for (std::size_t t = 0; t < kTrapNames.size(); ++t) g.TRAP_NAMES(static_cast<int>(t)) = sj(kTrapNames[t]);
    for (int t = 0; t < T::rows; ++t) {
        // For example, t = 2 gives level 41 and adopted 61. Rows 0-5 add 1 to adopted and later
        // rows do not, so t = 6 gives 180.
        g.TRAPS(t, T::level) = static_cast<float>(20 * t + 1);
        g.TRAPS(t, T::adopted) = static_cast<float>(30 * t + (t <= 5 ? 1 : 0));
    }
}

void gen_party_treasure(GenRun& run) {
    Game& g = run.g;
    const int d = run.difficulty;
    for (int r = 0; r < TR::rows; ++r) {
        const int faces = (r % 15) + d / 2;
        g.TREASURE_RANKS(r, TR::gold) = static_cast<float>(faces * 100 + 104);
        g.TREASURE_RANKS(r, TR::gold + 1) = 10001;
        g.TREASURE_RANKS(r, TR::gold_multiplier) = 2010;
        g.TREASURE_RANKS(r, TR::gold + 2) = static_cast<float>(faces * 100 + 102);
        g.TREASURE_RANKS(r, TR::gold + 3) = 5001;
        // Uses the same cut-off as first_item, so rows past it keep the 0 that
        // gen_treasure_entry_rules stored.
        if (r >= TR::first_chest_row && r < run.floors + 15) g.TREASURE_RANKS(r, TR::items) = first_item(run, r, 12);
        // Unlike the hero pass, this sets no_trap on every row, not only on chest rows.
        g.TREASURE_RANKS(r, TR::no_trap) = 201;
        // At difficulty 0 the trap flag columns are left as earlier steps wrote them.
        if (d >= 1) {
            g.TREASURE_RANKS(r, TR::trap_flags) = 11111;
            g.TREASURE_RANKS(r, TR::trap_flags + 1) = 10000;
        }
    }
}
