/*
 * Tests CCHEC2, which sorts the party by condition and drops lost members, and CCHEC4, which puts
 * the party back in marching order. form builds a party from roster rows and tags each
 * MEMBER_STATE row with 100 + its roster row. march fills MARCHING_ORDER with row + 1 values.
 * After each call, members reads the slots back and expect_rows_follow checks that every state row
 * moved with its member. Most tests try every starting order with next_permutation.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "data/battle_state.h"
#include "data/characters.h"
#include "data/rules.h"
#include "party_fixture.h"
#include "platform/platform.h"

namespace {

struct OrderTest : PartyTest {
    // Party slot s holds roster row rows[s - 1]; each member's MEMBER_STATE row is tagged with
    // 100 + its roster row in every field.
    void form(const std::vector<int>& rows, const std::vector<float>& status) {
        // Both tables are cleared, so floor_facing must be set again after the fill.
        g.PARTY.fill(0);
        g.MEMBER_STATE.fill(0);
        g.PARTY(field::party::floor_facing) = 100;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int r = rows[i];
            // A slot stores roster row + 1, leaving 0 for an empty slot.
            g.PARTY(field::party::members + static_cast<int>(i)) = static_cast<float>(r + 1);
            // status is indexed by roster row, so it must reach the highest row used.
            g.ROSTER(r, field::roster::status) = status[static_cast<std::size_t>(r)];
            for (int f = 0; f < field::member_state::fields; ++f)
                g.MEMBER_STATE(static_cast<int>(i), f) = static_cast<float>(100 + r);
        }
        g.PARTY(field::party::size) = static_cast<float>(rows.size());
    }
    void march(const std::vector<int>& rows) {
        g.MARCHING_ORDER.fill(0);
        for (std::size_t i = 0; i < rows.size(); ++i)
            g.MARCHING_ORDER(static_cast<int>(i)) = static_cast<float>(rows[i] + 1);
    }
    std::vector<int> members() const {
        std::vector<int> out;
        for (int s = 1; s <= static_cast<int>(g.PARTY(field::party::size)); ++s)
            out.push_back(row_of_slot(s));
        return out;
    }
    // Every member's MEMBER_STATE row went with it; the rows and slots past the party are empty.
    void expect_rows_follow() const {
        const int n = static_cast<int>(g.PARTY(field::party::size));
        for (int s = 1; s <= 8; ++s) {
            const float want = s <= n ? static_cast<float>(100 + row_of_slot(s)) : 0;
            for (int f = 0; f < field::member_state::fields; ++f)
                ASSERT_EQ(g.MEMBER_STATE(s - 1, f), want) << "slot " << s;
            if (s > n) {
                // members - 1 + s is the cell of slot s.
                ASSERT_EQ(g.PARTY(field::party::members - 1 + s), 0) << "slot " << s;
            }
        }
    }
};

// Runs all 5040 orders of seven members. Ranks are normal or poisoned, then below 20000, then the
// rest. Members keep their input order within a rank. Row 6 is lost: it leaves the party and the
// marching order, the entries behind it move up, and its level and hp become 0.
TEST_F(OrderTest, Cchec2SortsEveryOrderOfConditions) {
    // Roster rows 0-6: normal, poisoned, asleep, stoned, dead, soul, lost.
    const std::vector<float> status = {1, 1001, 11, 10001, 20000, 25000, 30000};
    auto rank = [&](int r) {
        const float c = status[static_cast<std::size_t>(r)];
        return c == 1 || c == 1001 ? 0 : c < 20000 ? 1 : 2;
    };
    // display_mode 2 is the mode in which CCHEC2 draws nothing, as the end of the redraw test
    // shows.
    g.WORK.display_mode = 2;
    std::vector<int> order = {0, 1, 2, 3, 4, 5, 6};
    do {
        form(order, status);
        march(order);
        // Nonzero values make the zeroing visible.
        g.ROSTER(6, field::roster::level) = 3007;
        g.ROSTER(6, field::roster::hp) = 5;
        CCHEC2(g);
        std::vector<int> want;
        for (int k = 0; k < 3; ++k)
            for (int r : order)
                if (r != 6 && rank(r) == k) want.push_back(r);
        ASSERT_EQ(members(), want);
        expect_rows_follow();
        std::vector<int> marching;
        for (int r : order)
            if (r != 6) marching.push_back(r + 1);
        marching.push_back(0);
        for (int k = 0; k < 7; ++k) ASSERT_EQ(g.MARCHING_ORDER(k), marching[static_cast<std::size_t>(k)]);
        ASSERT_EQ(g.ROSTER(6, field::roster::level), 0);
        ASSERT_EQ(g.ROSTER(6, field::roster::hp), 0);
    } while (std::next_permutation(order.begin(), order.end()));
}

// The party's only member is lost. Party, marching order and left_position are emptied, and
// nothing is drawn.
TEST_F(OrderTest, Cchec2WithOnlyALostMemberEmptiesTheParty) {
    join(4, "Ａ", 30000);
    g.ROSTER(4, field::roster::left_position) = 10203;
    g.MARCHING_ORDER(0) = 5;
    CCHEC2(g);
    EXPECT_EQ(g.PARTY(field::party::size), 0);
    EXPECT_EQ(g.PARTY(field::party::members), 0);
    EXPECT_EQ(g.MARCHING_ORDER(0), 0);
    EXPECT_EQ(g.ROSTER(4, field::roster::left_position), 0);
    for (int r = 0; r < 24; ++r) EXPECT_EQ(row(r), "") << r;
}

// Lost row 1 is absent from the marching order, so its entries stay, including 6 for row 5, which
// is outside the party.
TEST_F(OrderTest, Cchec2LeavesMarchingOrderAloneWhenTheLostMemberIsNotInIt) {
    form({0, 1, 2}, {1, 30000, 1});
    march({0, 2, 5});
    g.WORK.display_mode = 2;
    CCHEC2(g);
    EXPECT_EQ(members(), (std::vector<int>{0, 2}));
    EXPECT_EQ(g.MARCHING_ORDER(2), 6);
}

// display_mode 5 means a redraw, and CCHEC2 then leaves it at 2. Slot s is drawn on text row 15 +
// s.
TEST_F(OrderTest, Cchec2RedrawsRowsWithBarsAndConditions) {
    g.RULES(field::rules::use_alignments) = 0;
    join(0, "ふつう", 1, 20, 20);
    join(1, "どく", 1001, 20, 20);
    join(2, "けが", 1, 5, 20);
    join(3, "まひ", 101, 10, 20);
    join(4, "いし", 10001, 20, 20);
    join(5, "ねむり", 11, 20, 20);
    join(6, "しぼう", 20000, 0, 20);
    g.MEMBER_STATE(3, field::member_state::ac) = 4;
    g.ROSTER(3, field::roster::ac_bonus) = 6;
    g.WORK.display_mode = 5;
    CCHEC2(g);
    EXPECT_EQ(g.WORK.display_mode, 2);
    EXPECT_EQ(members(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(at(16, 0), "             ふつう                戦士           0      20 / 20");
    EXPECT_EQ(at(17, 13), "どく                  戦士           0   -  20 / 20");
    // The AC shown is MEMBER_STATE ac minus ac_bonus: 4 - 6 = -2. HYOJI shows 2 - 4 the same way.
    EXPECT_EQ(at(19, 49), "-2      10 / 20     麻痺");
    EXPECT_EQ(at(20, 69), "石化");
    EXPECT_EQ(at(21, 69), "眠り");
    EXPECT_EQ(at(22, 69), "死亡");

    // band(s) is the first pixel row of slot s's bar. Length follows the hp share and colour
    // follows the condition: 20 of 20 ends at 85, 5 of 20 at 71.
    auto band = [](int s) { return 18 * s + 270; };
    EXPECT_EQ(bar_end(band(1), 11), 85);  // whole and normal
    EXPECT_EQ(bar_end(band(2), 7), 86);   // whole but poisoned
    EXPECT_EQ(bar_end(band(3), 13), 71);  // 5 of 20
    EXPECT_EQ(bar_end(band(4), 5), 76);   // 10 of 20, paralysed
    EXPECT_EQ(bar_end(band(5), 5), 86);
    // The dead get a cross in colour 3 and no bar.
    bool cross = false;
    // Slot 7's band, pixel rows 395 to 412.
    for (int y = 18 * 7 + 269; y <= 18 * 7 + 286; ++y)
        for (int x = 65; x <= 85; ++x) {
            EXPECT_NE(pixel(x, y), plat::palette(5));
            cross = cross || pixel(x, y) == plat::palette(3);
        }
    EXPECT_TRUE(cross);

    // With pictures first nothing is drawn.
    g.scr.cls();
    // display_mode is now 2, so this call must leave the screen blank.
    CCHEC2(g);
    for (int r = 16; r <= 22; ++r) EXPECT_EQ(row(r), "") << r;
    EXPECT_EQ(pixel(70, band(1)), plat::palette(0));
}

// Every one of the 120 starting orders must come out as the marching order 3 0 4 1 2.
TEST_F(OrderTest, Cchec4RestoresTheMarchingOrderFromEveryOrder) {
    const std::vector<float> status(8, 1);
    const std::vector<int> marching = {3, 0, 4, 1, 2};
    std::vector<int> order = {0, 1, 2, 3, 4};
    do {
        form(order, status);
        march(marching);
        CCHEC4(g);
        ASSERT_EQ(members(), marching);
        expect_rows_follow();
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(OrderTest, Cchec4WithOneMemberGoneLeavesTheOtherInItsPlace) {
    // Marching order A B C D E; B left the party without leaving the marching order.
    const std::vector<float> status(8, 1);
    std::vector<int> order = {0, 2, 3, 4};
    do {
        form(order, status);
        march({0, 1, 2, 3, 4});
        CCHEC4(g);
        // Across all 24 orders the result is A E C D: E, the last, fills B's place.
        ASSERT_EQ(members(), (std::vector<int>{0, 4, 2, 3}));
        expect_rows_follow();
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(OrderTest, Cchec4WithTwoMembersGoneStillEnds) {
    // Marching order A B C D E F; B and C left without leaving it.
    const std::vector<float> status(8, 1);
    std::vector<int> order = {0, 3, 4, 5};
    do {
        form(order, status);
        march({0, 1, 2, 3, 4, 5});
        CCHEC4(g);
        ASSERT_EQ(members(), (std::vector<int>{0, 3, 4, 5}));
        expect_rows_follow();
    } while (std::next_permutation(order.begin(), order.end()));

    // Members the marching order does not name keep their order behind those it does.
    form({7, 2, 6, 1}, status);
    march({1, 5, 2, 0});
    CCHEC4(g);
    EXPECT_EQ(members(), (std::vector<int>{1, 2, 7, 6}));
    expect_rows_follow();
}

}  // namespace
