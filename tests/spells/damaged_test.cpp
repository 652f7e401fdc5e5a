// Damaged spell rows and battle tables take a no-effect path: no error, no hang.
#include <gtest/gtest.h>

#include <random>

#include "chests/chests.h"
#include "spells/spell_fixture.h"

namespace {

struct DamagedTest : ::testing::Test, SpellGame {};

// Each of the 300 rounds fills the party, roster, spell table, monster groups, member states, some
// rules and the work fields with either table values or small random numbers. It then runs a
// spell, a miracle or a chest, and error_of must return 0. The fixed seed makes every run of the
// test the same.
TEST_F(DamagedTest, SeededSweepEndsWithoutError) {
    std::mt19937 rng(20261214);
    // The edge values cover negatives, zero, small indices, limits around 30000 and huge floats up
    // to 3e38.
    const float values[] = {-1e6f, -5, -1, 0,  1,  2,   3,   4,   5,    9,     14,    15,    17,   18,
                            19,    25, 36, 38, 99, 100, 120, 999, 1000, 12000, 25000, 30000, 1e6f, 3e38f};
    const auto any = [&] { return values[rng() % std::size(values)]; };
    const char* keys[] = {"1", "0", "5", "3", "2", "0", "G"};
    std::size_t fed = 0;
    // Any wait is answered with the listed keys in turn or with a click inside the 640 by 432
    // area.
    p.set_feed([&] {
        if (fed % 5 == 4)
            return plat::ScriptItem{plat::ScriptItem::Click, "", static_cast<int>(rng() % 640),
                                    static_cast<int>(rng() % 432)};
        return plat::ScriptItem{plat::ScriptItem::Key, keys[fed++ % std::size(keys)]};
    });
    g.WORK.message_time = 10000;
    for (int round = 0; round < 300; ++round) {
        g.PARTY.fill(0);
        const int size = static_cast<int>(rng() % 9);
        g.PARTY(field::party::size) = static_cast<float>(size);
        // Party slots 1 to size take values 0 to 22, which reach past the 20 roster rows filled
        // below.
        for (int s = 1; s <= size; ++s) g.PARTY(s) = static_cast<float>(rng() % 23);
        // Floor and facing are built as 100 times 0–4 plus 0–3, for example 302.
        g.PARTY(field::party::floor_facing) = static_cast<float>(100 * (rng() % 5) + rng() % 4);
        g.PARTY(field::party::position) = rng() % 2 ? any() : static_cast<float>(rng() % 2020);
        for (int r = 0; r < 20; ++r)
            for (int f : {0, 1, 2, 4, 5, 10, 11, 14, 15, 24})
                g.ROSTER(r, f) = rng() % 3 ? static_cast<float>(rng() % 3) : any();
        for (int k : {2, 3, 4, 5}) g.ROSTER_TOTALS(rng() % 20, k) = static_cast<std::int32_t>(rng() % 1000);
        for (int s = 1; s <= 80; ++s)
            for (int col = 0; col < 6; ++col)
                g.SPELLS(s, col) = rng() % 2 ? static_cast<float>(rng() % 20) : any();
        for (int grp = 0; grp < 4; ++grp) {
            g.GROUPS(grp) = any();
            g.GROUP_SIZES(grp) = any();
            g.GROUP_KILLS(grp) = any();
            g.GROUP_UNIDENTIFIED(grp) = any();
            for (int m = 0; m < 9; ++m)
                for (int f = 0; f < 13; ++f) g.MONSTER_STATE(grp, m, f) = any();
        }
        for (int r = 0; r < 8; ++r)
            for (int f = 0; f < 35; ++f) g.MEMBER_STATE(r, f) = rng() % 2 ? 0 : any();
        for (int k : {28, 29, 36, 37, 39, 44, 45, 53, 54, 61, 63, 71, 72}) g.RULES(k) = any();
        g.WORK.spell_code = rng() % 2 ? static_cast<float>(rng() % 300) : any();
        g.WORK.caster_target = rng() % 2 ? static_cast<float>(rng() % 4000) : any();
        g.WORK.miracle_no = any();
        g.WORK.miracle_target = any();
        g.WORK.miracle_spell = any();
        ASSERT_EQ(harness::error_of([&] {
                      // Rounds cycle in fours: two run SPL, one runs MRCH then MIRACLE, and one
                      // runs OPEN_CHEST with a random battle site.
                      switch (round % 4) {
                          case 0:
                          case 1:
                              SPL(g);
                              break;
                          case 2:
                              MRCH(g);
                              MIRACLE(g);
                              break;
                          default:
                              g.WORK.battle_site = any();
                              g.WORK.chained_battle = static_cast<float>(rng() % 2);
                              OPEN_CHEST(g);
                      }
                  }),
                  0)
            << "round " << round;
    }
}

}  // namespace
