// A seeded run over random floors, lights, effects, members and conditions: every view draws and
// none raises.
#include <random>

#include "view_fixture.h"

namespace {

// Two hundred rounds each fill the floor, visited marks, party, roster, races and work fields from
// fixed lists of ordinary, zero, negative, out-of-range and huge values, then run CALC for each of
// the 20 view cells and the three view routines; the fixed seed makes every run repeat the same
// rounds.
TEST(ViewRandomRun, EveryViewSurvivesDamagedCells) {
    ViewGame t;
    // Every key the feed supplies is a space, so any key read made while the views draw gets an
    // answer straight away.
    t.p.set_feed([] { return plat::ScriptItem{plat::ScriptItem::Key, " "}; });
    Game& g = t.g;
    std::mt19937 rng(2026);
    // Returns one element of v chosen uniformly: for a list of six, the index is drawn from 0 to
    // 5.
    auto pick = [&rng](std::initializer_list<float> v) {
        return *(v.begin() + std::uniform_int_distribution<std::size_t>(0, v.size() - 1)(rng));
    };
    std::uniform_real_distribution<float> wild(-100000, 100000);
    std::uniform_int_distribution<int> small(0, 120);
    for (int round = 0; round < 200; ++round) {
        // Every fifth round (0, 5, 10, …) puts values between -100000 and 100000 in all three
        // planes; the other rounds use whole numbers from 0 to 120.
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 20; ++y)
                for (int plane = 0; plane < 3; ++plane)
                    g.FLOOR_MAP(x, y, plane) = round % 5 == 0 ? wild(rng) : static_cast<float>(small(rng));
        // Every third round the visited marks get the same wide values; otherwise each is 0 or 1.
        for (auto& v : g.VISITED.v) v = round % 3 == 0 ? wild(rng) : static_cast<float>(small(rng) % 2);
        g.PARTY.fill(0);
        // The party sizes include 0 and -1 as well as 9, which is above the 8 member slots set on
        // the next lines.
        const int size = static_cast<int>(pick({0, 1, 3, 8, 9, -1}));
        g.PARTY(field::party::size) = static_cast<float>(size);
        for (int s = 1; s <= 8; ++s) g.PARTY(s) = pick({0, 1, 2, 5, 20, 21, -3});
        for (int r = 0; r < 20; ++r) {
            g.ROSTER(r, field::roster::status) = pick({0, 1, 11, 1001, 20000, 30000, -5});
            g.ROSTER(r, field::roster::profile) = pick({100, 1100, 8100, 9201, -1, 123456});
            g.ROSTER(r, field::roster::ac_bonus) = -2;
        }
        for (int k = 0; k < 8; ++k) g.RACES(k, field::races::night_vision) = pick({0, 1, 2, -1, 7});
        g.PARTY(field::party::floor_facing) = pick({100, 103, 1502, 0, 1604, 199, -101, 3e7f});
        g.PARTY(field::party::position) = pick({505, 1919, 0, 2020, -1, 99999, 1e9f});
        for (int cell : {field::party::light, field::party::light_timed, field::party::guard,
                         field::party::identify, field::party::levitate, field::party::invisible})
            g.PARTY(cell) = pick({0, 22, 43, 1033, 19013, 23500, 43999, -7, wild(rng)});
        g.WORK.map_mode = pick({0, 2, 99, -1, 4});
        g.WORK.test_play = pick({0, 1, 2, 3, -1});
        g.WORK.map_key = pick({0, 1});
        g.WORK.map_detail = pick({0, 1, 2, 3, 7, -2});
        g.WORK.display_mode = pick({0, 1, 2});
        g.RULES(field::rules::party_max) = pick({1, 8, 0, 12, -3});
        g.INITIAL_STOCK(field::initial_stock::automap_rule) = pick({0, 1, 2, 3, 4, 5, 9, -1});
        g.FLOOR_RULES(field::floor_rules::location_magic) = pick({0, 1, 2, 5});
        g.EDIT_WORK.preview_x = pick({0, 19, 25, -4});
        g.EDIT_WORK.preview_y = pick({0, 7, 40});
        g.EDIT_WORK.preview_facing = pick({0, 3, 4, -1, 2.6f});
        // Kept so that the check after the calls can show that no view left map_mode changed.
        const float mode = g.WORK.map_mode;
        // A throw anywhere in the calls fails the round, and the round number is printed so the
        // failing round can be found again.
        ASSERT_NO_THROW({
            t.calc_all();
            g.scr.cls();
            MAP3D(g);
            XMAP(g);
            XMAP2(g);
        }) << "round "
           << round;
        EXPECT_EQ(g.WORK.map_mode, mode);
    }
}

}  // namespace
