/*
 * Runs the per-step upkeep routines CCHEC5 and CCHEC on a fixture party and checks roster hit
 * points, each member's hp_per_step change and the text on screen rows 16 and 17. CCHEC5 sums the
 * hp values of the counted items into MEMBER_STATE. The CCHEC cases apply that sum together with
 * poison damage, a resistance roll, the cap at the maximum and death. After a death, dead members
 * move behind living ones and their rows are redrawn.
 */
#include "data/battle_state.h"
#include "data/characters.h"
#include "party_fixture.h"
#include "platform/platform.h"

namespace {

struct UpkeepTest : PartyTest {
    UpkeepTest() {
        // Kind 5 counts whenever carried, kind 6 counts even unequipped despite hp_when_equipped,
        // and kind 0 with that flag counts only when equipped, as the first test's table shows.
        make_item(60, {.kind = 0, .hp = 2, .hp_when_equipped = true});  // regenerating sword
        make_item(61, {.kind = 5, .hp = 3});                            // ring, works when carried
        make_item(62, {.kind = 5, .hp = -5});                           // draining amulet
        make_item(63, {.kind = 6, .hp = 1, .hp_when_equipped = true});  // a belonging always works
        make_item(64, {.kind = 5, .hp = -2});
    }
    // Health and luck (stored abilities 1 and 6) of roster row r.
    void resist(int r, int health, int luck) {
        g.ROSTER(r, field::roster::abilities) = static_cast<float>(health);
        // Luck is stored times 100, so a luck of 99 is written as 9900.
        g.ROSTER(r, field::roster::abilities + 3) = static_cast<float>(luck * 100);
    }
    float hp(int r) const { return g.ROSTER(r, field::roster::hp); }
    // Slots are 1-based while MEMBER_STATE rows start at 0, so change(1) reads row 0.
    float change(int s) const { return g.MEMBER_STATE(s - 1, field::member_state::hp_per_step); }
};

TEST_F(UpkeepTest, Cchec5CountsEquippedItemsBelongingsAndItemsThatWorkWhenCarried) {
    const struct {
        int item, equip;
        float change;
    } cases[] = {
        {60, 0, 0}, {60, 1, 2}, {60, 2, 2}, {61, 0, 3}, {63, 0, 1}, {62, 1, -5},
    };
    join(3, "Ａ", 20000);  // conditions do not matter here
    for (const auto& c : cases) {
        g.ROSTER(3, field::roster::items) = 0;
        give(3, 1, c.item, c.equip);
        CCHEC5(g);
        EXPECT_EQ(change(1), c.change) << c.item << " " << c.equip;
    }
    // The equipped amulet from the last case stays on the member. Adding the carried ring (+3) and
    // an unequipped sword (not counted) gives -5 + 3.
    give(3, 2, 61);
    give(3, 3, 60);
    CCHEC5(g);
    EXPECT_EQ(change(1), -5 + 3);
}

TEST_F(UpkeepTest, PoisonDamageAndTheResistanceRoll) {
    const struct {
        float max_hp;
        int health, luck;
        float after;
        const char* shown;  // columns 54 to 64
    } cases[] = {
        {100, 0, 0, 90, "-  90 / 100"},    // a tenth of the maximum
        {100, 99, 99, 94, "-  94 / 100"},  // two thirds of it when the roll succeeds
        {5, 0, 0, 4, "-   4 / 5"},         // never less than 1
    };
    for (const auto& c : cases) {
        PartyGame t;
        t.join(4, "Ａ", 1001, c.max_hp, c.max_hp);
        t.g.ROSTER(4, field::roster::abilities) = static_cast<float>(c.health);
        t.g.ROSTER(4, field::roster::abilities + 3) = static_cast<float>(c.luck * 100);
        CCHEC(t.g);
        EXPECT_EQ(t.g.ROSTER(4, field::roster::hp), c.after) << c.max_hp << " " << c.health;
        EXPECT_EQ(t.at(16, 54, 64), c.shown);
    }
}

TEST_F(UpkeepTest, RegenerationSavesFromPoisonAndStopsAtTheMaximum) {
    join(4, "Ａ", 1001, 3, 100);
    give(4, 1, 60, 1);
    give(4, 2, 63);  // net +3
    CCHEC(g);
    // Damage 10 shrinks to 2: the member keeps 1 and regains 3.
    EXPECT_EQ(hp(4), 4);
    EXPECT_EQ(change(1), 3);
    EXPECT_EQ(at(16, 54, 64), "+   4 / 100");
    // At 99 hp the same +3 would pass the maximum of 100, so hp stops there.
    g.ROSTER(4, field::roster::status) = 1;
    g.ROSTER(4, field::roster::hp) = 99;
    CCHEC(g);
    EXPECT_EQ(hp(4), 100);
}

TEST_F(UpkeepTest, ADrainPausesOnlyWhileSomeItemRegenerates) {
    join(4, "Ａ", 1, 14, 50);
    give(4, 1, 61);  // +3
    give(4, 2, 62);  // -5
    // The net change is -5 + 3 = -2: hp goes from 14 to 12 to 10 and then holds at 10.
    const float pausing[] = {12, 10, 10, 10};
    for (float want : pausing) {
        CCHEC(g);
        EXPECT_EQ(hp(4), want);
        EXPECT_EQ(at(16, 54, 54), "-");
    }
    // Without a regenerating item the drain goes on to death.
    PartyGame t;
    t.join(5, "Ｂ", 1, 3, 50);
    t.join(6, "Ｃ", 1, 5, 50);
    t.make_item(64, {.kind = 5, .hp = -2});
    t.give(5, 1, 64, 1);
    // The equipped -2 item takes 3 hp to 1; the next step takes it to 0 and sets status 20000.
    CCHEC(t.g);
    EXPECT_EQ(t.g.ROSTER(5, field::roster::hp), 1);
    CCHEC(t.g);
    EXPECT_EQ(t.g.ROSTER(5, field::roster::hp), 0);
    EXPECT_EQ(t.g.ROSTER(5, field::roster::status), 20000);
    // The clean-up ran: the dead member went behind the living one and its row was redrawn.
    EXPECT_EQ(t.row_of_slot(1), 6);
    EXPECT_EQ(t.row_of_slot(2), 5);
    EXPECT_EQ(t.at(17, 69), "死亡");
}

TEST_F(UpkeepTest, PoisonKillsAndTheCleanUpRunsAfterEveryone) {
    join(1, "Ａ", 1001, 1, 100);
    join(2, "Ｂ", 1, 50, 50);
    join(3, "Ｃ", 1011, 4, 60);
    CCHEC(g);
    EXPECT_EQ(g.ROSTER(1, field::roster::status), 20000);
    EXPECT_EQ(g.ROSTER(3, field::roster::status), 20000);
    EXPECT_EQ(hp(1), 0);
    EXPECT_EQ(hp(3), 0);
    EXPECT_EQ(row_of_slot(1), 2);
    EXPECT_EQ(row_of_slot(2), 1);
    EXPECT_EQ(row_of_slot(3), 3);
    // Slot 2 is drawn on row 17, so after the move that row shows Ａ's name with the death mark.
    EXPECT_EQ(at(17, 13, 14), "Ａ");
    EXPECT_EQ(at(17, 69), "死亡");
    EXPECT_EQ(at(18, 69), "死亡");
}

TEST_F(UpkeepTest, TheFallenLoseTheirHitPointsWithoutARoll) {
    join(1, "Ａ", 25000, 7, 20);
    join(2, "Ｂ", 1, 5, 20);
    give(1, 1, 61);
    // A preset change of 4 and a carried +3 ring are both dropped: hp goes to 0 and the change is
    // reset to 0.
    g.MEMBER_STATE(0, field::member_state::hp_per_step) = 4;
    CCHEC(g);
    EXPECT_EQ(hp(1), 0);
    EXPECT_EQ(change(1), 0);
    EXPECT_EQ(at(16, 54, 64), "    0 / 20");
    // No random number was drawn.
    PartyGame fresh;
    // Equal rnd() results here and in an untouched game show that CCHEC drew nothing.
    EXPECT_EQ(p.rnd(), fresh.p.rnd());
}

TEST_F(UpkeepTest, AStonedMemberStillWearsAndSuffersPoison) {
    join(1, "Ａ", 11001, 50, 50);
    give(1, 1, 62, 1);
    CCHEC(g);
    // One 5 is the amulet's drain and the other is a tenth of the 50 maximum, as in the poison
    // cases.
    EXPECT_EQ(hp(1), 50 - 5 - 5);
}

TEST_F(UpkeepTest, NothingIsDrawnWithPicturesFirstOrOnTheTestPlayMap) {
    // Display modes 2 and 5, or a nonzero test_play, still apply the 10 damage but leave row 16
    // blank.
    for (auto [display, test_play] : {std::pair{2.0f, 0.0f}, {5.0f, 0.0f}, {0.0f, 3.0f}}) {
        PartyGame t;
        t.g.WORK.display_mode = display;
        t.g.WORK.test_play = test_play;
        t.join(4, "Ａ", 1001, 100, 100);
        CCHEC(t.g);
        EXPECT_EQ(t.g.ROSTER(4, field::roster::hp), 90);
        EXPECT_EQ(t.row(16), "");
    }
}

}  // namespace
