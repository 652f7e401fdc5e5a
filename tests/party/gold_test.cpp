/*
 * Checks GDD, which pools the party's gold and deals it back evenly, and GTAK, which gathers every
 * purse into the current character's row. Purses seats members in roster rows 10, 11, and so on,
 * and gold reads the purses back in slot order. The cases cover sums past the 32-bit range, a
 * ceiling of 1,000,000,000, damaged negative purses and one row named twice.
 */
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "data/characters.h"
#include "party_fixture.h"

namespace {

// A party whose members sit in roster rows 10, 11, ... with the given purses.
struct Purses : PartyGame {
    explicit Purses(const std::vector<std::int32_t>& gold) {
        for (std::size_t i = 0; i < gold.size(); ++i) {
            const int r = 10 + static_cast<int>(i);
            join(r, "仲間");
            g.ROSTER_TOTALS(r, field::roster_totals::gold) = gold[i];
        }
    }
    // This reads the row of every slot up to the stored party size, so a row named twice shows
    // twice.
    std::vector<std::int32_t> gold() const {
        std::vector<std::int32_t> out;
        for (int s = 1; s <= static_cast<int>(g.PARTY(field::party::size)); ++s)
            out.push_back(g.ROSTER_TOTALS(row_of_slot(s), field::roster_totals::gold));
        return out;
    }
};

TEST(Gdd, SharesEvenlyAndGivesTheRemainderToTheFirstMembers) {
    using V = std::vector<std::int32_t>;
    const std::int32_t full = 1000000000;
    const struct {
        V before, after;
    } cases[] = {
        {{57}, {57}},
        {{10, 0, 0}, {4, 3, 3}},
        {{1, 1, 1, 0}, {1, 1, 1, 0}},
        {{0, 0, 0, 3}, {1, 1, 1, 0}},
        {{7, 8, 9, 5, 5}, {7, 7, 7, 7, 6}},
        {V(8, full), V(8, full)},
        {{full, full, full, 1, 2, 0, 0, 0},
         {375000001, 375000001, 375000001, 375000000, 375000000, 375000000, 375000000, 375000000}},
    };
    // Remainders go to the first slots: 34 over five is 6 with 4 left, giving 7, 7, 7, 7, 6. The
    // last case sums to 3,000,000,003, past 32 bits, and deals 375,000,000 to each slot, with the
    // 3 left over going to slots 1 to 3.
    for (const auto& c : cases) {
        Purses t(c.before);
        GDD(t.g);
        EXPECT_EQ(t.gold(), c.after);
    }
}

TEST(Gtak, CollectsIntoOneMemberUpToTheCeiling) {
    Purses t({5, 7, 9});
    t.g.WORK.current_char = static_cast<float>(t.row_of_slot(2));
    GTAK(t.g);
    EXPECT_EQ(t.gold(), (std::vector<std::int32_t>{0, 21, 0}));

    Purses exact({600000000, 400000000});
    exact.g.WORK.current_char = static_cast<float>(exact.row_of_slot(1));
    GTAK(exact.g);
    EXPECT_EQ(exact.gold(), (std::vector<std::int32_t>{1000000000, 0}));

    // Beyond 1,000,000,000 nothing moves, also when the total passes the 32-bit range.
    for (const auto& purses : {std::vector<std::int32_t>{600000000, 400000001},
                               std::vector<std::int32_t>{1000000000, 1000000000, 1000000000}}) {
        // Both lists must stay as they are: 600,000,000 + 400,000,001 passes the ceiling by one,
        // and three full purses sum to 3,000,000,000.
        Purses over(purses);
        over.g.WORK.current_char = static_cast<float>(over.row_of_slot(2));
        GTAK(over.g);
        EXPECT_EQ(over.gold(), purses);
    }

    // Damaged negative purses may sum below what a purse holds: the sum is held at the least.
    constexpr std::int32_t least = std::numeric_limits<std::int32_t>::min();
    const struct {
        std::int32_t a, b, gathered;
    } low[] = {
        {least + 1000, -1000, least},
        {least + 1000, -1001, least},
        {least, least, least},
        {-2000000000, 1000000000, -1000000000},
    };
    // (least + 1000) + (−1001) falls one below the int32 range and is held at least, while
    // −2,000,000,000 + 1,000,000,000 stays in range.
    for (const auto& c : low) {
        Purses t({c.a, c.b});
        t.g.WORK.current_char = static_cast<float>(t.row_of_slot(2));
        GTAK(t.g);
        EXPECT_EQ(t.gold(), (std::vector<std::int32_t>{0, c.gathered})) << c.a << " + " << c.b;
    }
}

TEST(PartyGold, ACharacterNamedByTwoCellsCountsOnce) {
    namespace fp = field::party;
    // Purses 10 and 0 in slots 1 and 2, slot 3 naming slot 1's row again.
    auto damaged = [] {
        auto t = std::make_unique<Purses>(std::vector<std::int32_t>{10, 0, 0});
        t->g.PARTY(fp::members + 2) = t->g.PARTY(fp::members);
        return t;
    };
    // Slots 1 and 3 both name row 10, so GDD splits 10 between two characters at 5 each, and GTAK
    // moves the 10 only once, leaving row 10 at 0.
    auto shared = damaged();
    GDD(shared->g);
    EXPECT_EQ(shared->gold(), (std::vector<std::int32_t>{5, 5, 5}));

    auto gathered = damaged();
    gathered->g.WORK.current_char = static_cast<float>(gathered->row_of_slot(2));
    GTAK(gathered->g);
    EXPECT_EQ(gathered->gold(), (std::vector<std::int32_t>{0, 10, 0}));
}

}  // namespace
