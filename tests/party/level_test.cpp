#include <cstdint>
#include <limits>

#include "data/battle_state.h"
#include "data/characters.h"
#include "data/classes.h"
#include "data/rules.h"
#include "party_fixture.h"

namespace {

struct LevelCase {
    float base;
    float factor;
    int stop;     // RULES.exp_growth_stop
    float level;  // ROSTER.level as stored
    std::int32_t need;
};

// Growth by the class factor up to the stop level, then by the last step; every product rounds
// to the nearest whole number, halves to the even one; the level field rounds halves away.
constexpr LevelCase kCases[] = {
    {1000, 2, 15, 1, 1000},
    {1000, 2, 15, 2, 2000},
    {1000, 2, 15, 15, 16384000},
    {1000, 2, 15, 16, 24576000},
    {1000, 2, 15, 19, 49152000},
    {100, 2, 4, 0, 100},
    {100, 2, 4, 1, 100},
    {100, 2, 4, 2, 200},
    {100, 2, 4, 3, 400},
    {100, 2, 4, 4, 800},
    {100, 2, 4, 5, 1200},
    {100, 2, 4, 6, 1600},
    {100, 2, 4, 8, 2400},
    {11, 1.5f, 15, 2, 16},
    {11, 1.5f, 15, 3, 24},
    {11, 1.5f, 15, 4, 36},
    {1000, 1.5f, 15, 5, 5062},
    {1000, 1.5f, 15, 6, 7593},
    {100, 2, 4, 3004, 800},
    {100, 2, 4, 2.5f, 400},
    {10.5f, 2, 15, 1, 10},
    {10.5f, 2, 15, 2, 20},
    {11.5f, 2, 15, 2, 24},
    // A damaged stop far below any level: growth ends at once, every level costs the base.
    {1000, 2, -2147483647 - 1, 5, 1000},
};

TEST(Lvcalc, AnswersTheExperienceForTheNextLevel) {
    for (const LevelCase& c : kCases) {
        PartyGame t;
        t.g.CLASSES(3, field::classes::exp_base) = c.base;
        t.g.LEVEL_FACTORS(3) = c.factor;
        t.g.RULES(field::rules::exp_growth_stop) = static_cast<float>(c.stop);
        t.g.ROSTER(7, field::roster::profile) = 10203;  // female, alignment 2, class 3
        t.g.ROSTER(7, field::roster::level) = c.level;
        t.g.WORK.current_char = 7;
        const float before = t.g.ROSTER(7, field::roster::level);
        LVCALC(t.g);
        EXPECT_EQ(t.g.EXP_RESULTS(field::exp_results::next_level), c.need)
            << "base " << c.base << " factor " << c.factor << " stop " << c.stop << " level " << c.level;
        EXPECT_EQ(t.g.ROSTER(7, field::roster::level), before);
    }
}

TEST(Lvcalc, ALevelBeyondPlayIsHeldAtTheLargestAnswer) {
    PartyGame t;
    t.g.CLASSES(0, field::classes::exp_base) = 1000;
    t.g.LEVEL_FACTORS(0) = 2;
    t.g.RULES(field::rules::exp_growth_stop) = 15;
    t.g.WORK.current_char = 0;
    // 16,384,000 + 246 steps of 8,192,000, just inside the 32-bit range; 15 levels more are not.
    t.g.ROSTER(0, field::roster::level) = 261;
    LVCALC(t.g);
    EXPECT_EQ(t.g.EXP_RESULTS(field::exp_results::next_level), 2031616000);
    t.g.ROSTER(0, field::roster::level) = 276;
    LVCALC(t.g);
    EXPECT_EQ(t.g.EXP_RESULTS(field::exp_results::next_level), std::numeric_limits<std::int32_t>::max());
    t.g.CLASSES(0, field::classes::exp_base) = 5000;
    t.g.LEVEL_FACTORS(0) = 3;
    t.g.RULES(field::rules::exp_growth_stop) = 19;
    t.g.ROSTER(0, field::roster::level) = 999;
    LVCALC(t.g);
    EXPECT_EQ(t.g.EXP_RESULTS(field::exp_results::next_level), std::numeric_limits<std::int32_t>::max());
}

}  // namespace
