/*
 * Tests the two ways a party is lost, PARTY_WIPED and IN_ROCK, run as sections of the main program
 * on a sample scenario. LossRun writes scenario 1 to disk and keeps its character file, then sets
 * up six members with assorted statuses and levels at a known place. Each test runs one section
 * and checks the statuses and places written to the roster, the cleared party table, the media
 * log, the screen, and whether 1-C.DAT was rewritten. A later run in the same folder reads the
 * file back, showing that the save reached disk.
 */
#include <gtest/gtest.h>

#include "data/characters.h"
#include "data/vocabulary.h"
#include "platform/platform.h"
#include "shell/shell.h"
#include "support/harness.h"
#include "support/scenario_builder.h"
#include "ui/ui.h"

namespace {

// Keys of the script come after an idle moment: the sections drain the key queue before their wait,
// and a key given at once would be drained with the keys typed ahead.

// A scenario on disk and the same tables in memory, a party of six on floor 3 facing east at (4, 12).
struct LossRun {
    harness::Run r;
    std::string saved_before;

    explicit LossRun(plat::Script s) : r(std::move(s)) {
        builder::write_sample(r, 1);
        saved_before = r.file("1-C.DAT");
        Game& g = r.g;
        FILL_DEFAULTS(g);
        builder::fill_scenario(g);
        // Statuses for members 1 to 6. After a wipe, the values below 20000 (1, 1001, 10001)
        // become 20000, and 25000 and 30000 stay.
        const float status[6] = {1, 1001, 10001, 20000, 25000, 30000};
        g.PARTY(field::party::size) = 6;
        for (int m = 1; m <= 6; ++m) {
            g.PARTY(m) = static_cast<float>(7 - m);  // rows 5, 4, ..., 0 in marching order
            g.ROSTER(6 - m, field::roster::status) = status[m - 1];
        }
        // Levels carry a floor in the thousands: 7 has none and 2005 has floor 2. The loss
        // rewrites the floor to 3 and keeps the level, so 7 becomes 3007 and 2005 becomes 3005.
        g.ROSTER(5, field::roster::level) = 7;
        g.ROSTER(4, field::roster::level) = 2005;
        // These give the place 10412 that is recorded for every member after the loss.
        g.PARTY(field::party::floor_facing) = 301;
        g.PARTY(field::party::position) = 412;
        g.PARTY(field::party::levitate_timer) = 7;
        g.PARTY(field::party::invisible_timer) = 9;
        g.MEMBER_STATE(2, 5) = 4;
        g.CURRENT_FLOOR = 3;
    }
};

TEST(PartyLoss, AWipeMarksTheLivingDeadWhereTheyStoodAndSaves) {
    LossRun l(plat::Script().idle(20).key("x"));
    l.r.run(Section::PARTY_WIPED);
    Game& g = l.r.g;
    ASSERT_EQ(l.r.trail, (std::vector<Section>{Section::PARTY_WIPED, Section::TOWN_MENU}));
    const float want[6] = {20000, 20000, 20000, 20000, 25000, 30000};
    for (int m = 1; m <= 6; ++m) {
        const int row = 6 - m;
        EXPECT_EQ(g.ROSTER(row, field::roster::status), want[m - 1]) << row;
        // Every member gets the place recorded, whatever its status.
        EXPECT_EQ(g.ROSTER(row, field::roster::left_position), 10412) << row;
        EXPECT_EQ(static_cast<int>(g.ROSTER(row, field::roster::level)) / 1000, 3) << row;
    }
    EXPECT_EQ(g.ROSTER(5, field::roster::level), 3007);
    EXPECT_EQ(g.ROSTER(4, field::roster::level), 3005);
    // Entries 0 to 18 of the party table are cleared, while the two timers set earlier survive.
    for (int i = 0; i <= 18; ++i) EXPECT_EQ(g.PARTY(i), 0) << i;
    EXPECT_EQ(g.PARTY(field::party::levitate_timer), 7);
    EXPECT_EQ(g.PARTY(field::party::invisible_timer), 9);
    EXPECT_EQ(g.MEMBER_STATE(2, 5), 0);
    // The place's music was stopped first; the town menu starts none.
    EXPECT_EQ(l.r.media(), std::vector<std::string>{"CLOSE MIDI1"});

    // The character file read back through the main menu by a later run in the same folder.
    harness::Run back(l.r, plat::Script().key("1").key("1"));
    back.run();
    ASSERT_NE(back.ended_by, "error");
    ASSERT_TRUE(back.went_through(Section::PREPARE_PLAY));
    EXPECT_EQ(back.g.ROSTER(5, field::roster::level), 3007);
    EXPECT_EQ(back.g.ROSTER(4, field::roster::level), 3005);
    EXPECT_EQ(back.g.ROSTER(3, field::roster::status), 20000);
    EXPECT_EQ(back.g.ROSTER(0, field::roster::status), 30000);
    EXPECT_EQ(back.g.ROSTER(0, field::roster::left_position), 10412);
    // The party table read back is empty.
    EXPECT_EQ(back.g.PARTY(field::party::size), 0);
}

// In the rock every member becomes 30000 whatever its status, and the file is rewritten.
TEST(PartyLoss, RockLosesEveryone) {
    LossRun l(plat::Script().idle(20).click(5, 5));
    l.r.run(Section::IN_ROCK);
    for (int row = 0; row < 6; ++row) EXPECT_EQ(l.r.g.ROSTER(row, field::roster::status), 30000) << row;
    EXPECT_EQ(l.r.g.ROSTER(5, field::roster::level), 3007);
    EXPECT_NE(l.r.file("1-C.DAT"), l.saved_before);
    EXPECT_EQ(l.r.trail.back(), Section::TOWN_MENU);
}

// A test play still changes the roster in memory but leaves the character file on disk as it was.
TEST(PartyLoss, ATestPlayWritesNothing) {
    for (Section s : {Section::PARTY_WIPED, Section::IN_ROCK}) {
        LossRun l(plat::Script().idle(20).key("x"));
        l.r.g.WORK.test_play = 3;
        l.r.run(s);
        EXPECT_EQ(l.r.g.ROSTER(5, field::roster::level), 3007);
        EXPECT_EQ(l.r.trail.back(), Section::TOWN_MENU);
        EXPECT_EQ(l.r.file("1-C.DAT"), l.saved_before);
    }
}

TEST(PartyLoss, ScreenAndWait) {
    // Keys typed before the wait are drained: they do not end it.
    LossRun l(plat::Script().idle(2000));
    l.r.p.type_ahead("9x");
    l.r.g.WORK.bgm_kind = 1;
    l.r.run(Section::IN_ROCK);
    // The script ran out during the wait and the file is still unchanged, so the save comes after
    // the wait.
    EXPECT_EQ(l.r.ended_by, "script");
    EXPECT_EQ(l.r.row(11), std::string(31, ' ') + "岩の中にいる !!");
    EXPECT_EQ(l.r.row(13), std::string(31, ' ') + "ＳＡＶＥします");
    const std::string prompt = l.r.row(14).substr(30);
    // Either prompt wording is accepted.
    EXPECT_TRUE(prompt == "Click Left Button" || prompt == "   Hit Any Key") << prompt;
    EXPECT_EQ(l.r.file("1-C.DAT"), l.saved_before);
    // With kind 1 set, the stop names the wave device.
    EXPECT_EQ(l.r.media(), std::vector<std::string>{"CLOSE WAVE1"});

    LossRun w{plat::Script()};
    w.r.run(Section::PARTY_WIPED);
    EXPECT_EQ(w.r.row(11), std::string(29, ' ') + "全員倒れてしまった !");
    EXPECT_EQ(w.r.row(14), std::string(30, ' ') + "Click Left Button");
}

TEST(PartyLoss, WaitingMessagesAreConfirmedTwice) {
    LossRun l(plat::Script().key("a").idle(20).key("b"));
    // At 10000 the messages wait for input; both keys must be read before the town menu is
    // reached.
    l.r.g.WORK.message_time = 10000;
    l.r.run(Section::PARTY_WIPED);
    EXPECT_TRUE(l.r.p.script_done());
    EXPECT_EQ(l.r.trail.back(), Section::TOWN_MENU);
}

// With no members the roster is left alone, but the file is still saved.
TEST(PartyLoss, AnEmptyPartyStillSavesAndGoesToTown) {
    LossRun l(plat::Script().idle(20).key("x"));
    l.r.g.PARTY(field::party::size) = 0;
    l.r.run(Section::PARTY_WIPED);
    EXPECT_EQ(l.r.g.ROSTER(5, field::roster::level), 7);
    EXPECT_EQ(l.r.g.ROSTER(5, field::roster::status), 1);
    EXPECT_NE(l.r.file("1-C.DAT"), l.saved_before);
}

}  // namespace
