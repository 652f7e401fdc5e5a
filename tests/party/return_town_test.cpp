/*
 * Tests KIKAN, the return to town. The dungeon fields of PARTY, from floor_facing to
 * invisible_timer, are zeroed. Members drop their level's thousands, left_position and ac_bonus,
 * and map_mode is reset. Free temple cures are applied first, and then members not in normal
 * condition leave. Survivors close up in order, taking their MEMBER_STATE rows with them.
 */
#include <vector>

#include "data/battle_state.h"
#include "data/characters.h"
#include "data/rules.h"
#include "party_fixture.h"

namespace {

struct KikanTest : PartyTest {
    std::vector<int> members() const {
        std::vector<int> out;
        for (int s = 1; s <= static_cast<int>(g.PARTY(field::party::size)); ++s)
            out.push_back(row_of_slot(s));
        return out;
    }
};

TEST_F(KikanTest, ClearsTheDungeonStateAndKeepsAWholeParty) {
    // Distinct nonzero values c + 300 expose any field left uncleared.
    for (int c = field::party::floor_facing; c <= field::party::invisible_timer; ++c)
        g.PARTY(c) = static_cast<float>(c + 300);
    join(5, "Ａ");
    join(2, "Ｂ");
    // 3012 must come back as 12, with the thousands gone.
    g.ROSTER(5, field::roster::level) = 3012;
    g.ROSTER(5, field::roster::left_position) = 10304;
    g.ROSTER(2, field::roster::ac_bonus) = 4;
    g.WORK.map_mode = 3;
    KIKAN(g);
    EXPECT_EQ(members(), (std::vector<int>{5, 2}));
    for (int c = field::party::floor_facing; c <= field::party::invisible_timer; ++c)
        EXPECT_EQ(g.PARTY(c), 0) << c;
    EXPECT_EQ(g.ROSTER(5, field::roster::level), 12);
    EXPECT_EQ(g.ROSTER(5, field::roster::left_position), 0);
    EXPECT_EQ(g.ROSTER(2, field::roster::ac_bonus), 0);
    EXPECT_EQ(g.WORK.map_mode, 0);
}

TEST_F(KikanTest, MembersNotInNormalConditionStayBehindInOrder) {
    // Cures that cost 50 are not free, so conditions stay and the dead and sleeping members leave.
    g.RULES(field::rules::temple_service) = 50;
    g.RULES(field::rules::temple_service + 1) = 50;
    join(0, "Ａ");
    join(1, "Ｂ", 20000);
    join(2, "Ｃ");
    join(3, "Ｄ", 10011);
    for (int s = 1; s <= 4; ++s)
        g.MEMBER_STATE(s - 1, field::member_state::ability_boosts) = static_cast<float>(s);
    KIKAN(g);
    EXPECT_EQ(members(), (std::vector<int>{0, 2}));
    EXPECT_EQ(g.PARTY(field::party::members + 2), 0);
    EXPECT_EQ(g.PARTY(field::party::members + 3), 0);
    EXPECT_EQ(g.ROSTER(1, field::roster::status), 20000);
    EXPECT_EQ(g.ROSTER(3, field::roster::status), 10011);
    // Each MEMBER_STATE row goes with its member; the freed rows are empty.
    EXPECT_EQ(g.MEMBER_STATE(1, field::member_state::ability_boosts), 3);
    EXPECT_EQ(g.MEMBER_STATE(2, field::member_state::ability_boosts), 0);
}

// The way home cures what the temple cures for nothing.
TEST_F(KikanTest, FreeTempleCuresEaseConditionsOnTheWayHome) {
    const struct {
        float poison_cure, paralysis_cure, status, after;
        bool stays;
    } cases[] = {
        {0, 50, 1001, 1, true},      {0, 50, 11, 11, false},      {0, 50, 101, 101, false},
        {0, 50, 1011, 11, false},    {50, 0, 1011, 1001, false},  {50, 0, 111, 1, true},
        {50, 50, 1001, 1001, false}, {50, 50, 11, 11, false},     {0, 0, 1111, 1, true},
        {0, 0, 2000, 1, true},       {0, 0, 11001, 11001, false}, {0, 0, 30000, 30000, false},
    };
    // A cost of 0 makes that cure happen on the way. 1011 with only poison free becomes 11, a
    // condition that still leaves. 1111 with both free becomes 1 and stays.
    for (const auto& c : cases) {
        PartyGame t;
        t.g.RULES(field::rules::temple_service) = c.poison_cure;
        t.g.RULES(field::rules::temple_service + 1) = c.paralysis_cure;
        t.join(9, "Ａ", c.status);
        KIKAN(t.g);
        EXPECT_EQ(t.g.ROSTER(9, field::roster::status), c.after) << c.status;
        EXPECT_EQ(t.g.PARTY(field::party::size), c.stays ? 1 : 0) << c.status;
        // The slot holds roster row 9 + 1.
        EXPECT_EQ(t.g.PARTY(field::party::members), c.stays ? 10 : 0) << c.status;
    }
}

TEST_F(KikanTest, AnEmptyPartyOnlyLosesItsDungeonState) {
    g.PARTY(field::party::position) = 1204;
    // Row 0 is not a member, so its level keeps the thousands.
    g.ROSTER(0, field::roster::level) = 2005;
    KIKAN(g);
    EXPECT_EQ(g.PARTY(field::party::size), 0);
    EXPECT_EQ(g.PARTY(field::party::position), 0);
    EXPECT_EQ(g.ROSTER(0, field::roster::level), 2005);
}

}  // namespace
