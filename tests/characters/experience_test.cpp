/*
 * Checks the training grounds' experience pages, reached with key 3. It covers the per-level
 * thresholds worked out from a class's base and level factor, the linear tail after the growth
 * stop with its increment and level limit, and that pages appear only for classes flagged in use.
 * Cases either use only_class on the fixture's game or build a fresh CharsGame each.
 */
#include "chars_fixture.h"

namespace {

using plat::Script;

// One class in use (row 0) with a base, a factor and a growth stop; the first page on screen.
struct ExperienceTest : CharsTest {
    // Clears the flags of all 15 classes but k. It also gives k a long name, so the heading shows
    // how that name is cut.
    void only_class(int k, float base, float factor, float stop) {
        for (int i = 0; i < 15; ++i) g.CLASSES(i, field::classes::flags) = i == k ? 1 : 0;
        g.CLASSES(k, field::classes::exp_base) = base;
        g.LEVEL_FACTORS(k) = factor;
        g.RULES(ru::exp_growth_stop) = stop;
        g.CLASS_NAMES(k) = plat::sj("長い名前のクラス");
    }
};

// Row `level` of the first column: the level and the value right-aligned in nine places.
std::string level_line(int level, const std::string& value) {
    // Level 2 with "11" gives " 2", six spaces, seven spaces of padding, then "11". A value of
    // nine characters or more gets no padding.
    std::string head = (level < 10 ? " " : "") + std::to_string(level) + std::string(6, ' ');
    return head + (value.size() < 9 ? std::string(9 - value.size(), ' ') : "") + value;
}

TEST_F(ExperienceTest, EachLevelRoundsHalvesToEven) {
    only_class(0, 11, 1.5, 15);
    // The page waits for a key when the script ends, so run returns false and the first page stays
    // on screen.
    ASSERT_FALSE(run(TRAIN, Script().key("3")));
    EXPECT_EQ(row(0), "LEVEL    長い名前");
    // Each value is the rounded value before it times 1.5, with halves going to the even
    // neighbour. For example, 11 × 1.5 = 16.5 → 16, and 81 × 1.5 = 121.5 → 122.
    const char* wanted[] = {"11", "16", "24", "36", "54", "81", "122"};
    for (int level = 2; level <= 8; ++level)
        EXPECT_EQ(at(level, 0, 16), level_line(level, wanted[level - 2]));
}

TEST_F(ExperienceTest, TheLinearTailItsIncrementAndTheLevelLimit) {
    struct Case {
        float base, factor, stop;
        const char* level20;
        const char* row21;
        const char* row22;
    };
    // With stop 15, level 15 is 1000 × 2^13 = 8192000 and each later level adds that much, so
    // level 20 is 6 × 8192000 = 49152000. With factor 1 the step is 0.
    const Case cases[] = {
        {1000, 2, 19, "262144000", "21以降 +131072000", "レベル上限     25"},
        {100, 1, 15, "100", "21以降         +0", "レベル上限    999"},
        {5000, 3, 19, "表示不能", "21以降 +表示不能", "レベル上限     20"},
        {1000, 2, 15, "49152000", "21以降   +8192000", "レベル上限    136"},
    };
    for (const Case& c : cases) {
        CharsGame t;
        for (int i = 1; i < 15; ++i) t.g.CLASSES(i, field::classes::flags) = 0;
        t.g.CLASSES(0, field::classes::exp_base) = c.base;
        t.g.LEVEL_FACTORS(0) = c.factor;
        t.g.RULES(ru::exp_growth_stop) = c.stop;
        ASSERT_FALSE(t.run(TRAIN, Script().key("3")));
        const std::string v = c.level20;
        // A first byte with its top bit set marks the non-numeric text. That text follows the
        // level and six spaces without right-alignment.
        EXPECT_EQ(t.at(20, 0, 16), v[0] & 0x80 ? "20      " + v : level_line(20, v)) << c.base;
        EXPECT_EQ(t.row(21), c.row21) << c.base;
        EXPECT_EQ(t.row(22), c.row22) << c.base;
    }
}

TEST_F(ExperienceTest, PagesShowOnlyWhereAClassIsInUse) {
    only_class(8, 1000, 2, 15);
    ASSERT_FALSE(run(TRAIN, Script().key("3")));
    EXPECT_EQ(row(0), "LEVEL    長い名前");  // class 8 stands where class 0 would
    CharsGame t;
    for (int i = 0; i < 15; ++i) t.g.CLASSES(i, field::classes::flags) = i == 8 ? 1 : 0;
    // With one class in use there is one page: "x" passes its wait and "0" leaves.
    EXPECT_TRUE(t.run(TRAIN, Script().key("3").key("x").key("0")));  // one page, one wait
    CharsGame none;
    for (int i = 0; i < 15; ++i) none.g.CLASSES(i, field::classes::flags) = 0;
    // With no class in use no page is shown, so "0" is read straight after "3".
    EXPECT_TRUE(none.run(TRAIN, Script().key("3").key("0")));
}

}  // namespace
