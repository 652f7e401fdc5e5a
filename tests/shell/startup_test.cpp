/*
 * Tests RESTART: how it probes the scenario slots on disk into SLOT_USED, and which game state it
 * resets. The slot cases run the whole program, or call RESTART directly, on files written to the
 * game folder, then inspect SLOT_USED and the scenario list as drawn. The last test sets play
 * flags, the message time and scenario terms, builds the term texts, and checks which of them a
 * restart keeps.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "data/rules.h"
#include "data/vocabulary.h"
#include "platform/headless.h"
#include "platform/sjis.h"
#include "shell/shell.h"
#include "shell_fixture.h"
#include "support/harness.h"
#include "ui/ui.h"

namespace {

using plat::sj;

TEST(SlotProbe, NoScenarioFilesLeaveEverySlotAbsent) {
    // Play: the list shows 36 bare outlines on cyan and takes no slot; "0" goes back.
    harness::Run r(plat::Script().key("1").keys("1A").enter().click(60, 210).key("0"));
    r.run();
    // 36 slots are probed: "1" to "9", "A" to "Z" and the unnamed one.
    for (int i = 0; i < 36; ++i) EXPECT_EQ(r.g.SLOT_USED(i), 0) << i;
    EXPECT_EQ(r.trail, (std::vector<Section>{Section::RESTART, Section::MAIN_MENU, Section::SCENARIO_LIST,
                                             Section::MAIN_MENU}));
    EXPECT_EQ(r.ended_by, "script");
}

TEST(SlotProbe, TheUnnamedSlotAndTheNamedOnes) {
    harness::Run r(plat::Script().key("1"));
    r.dir.write("-S.DAT", "x");
    r.dir.write("0-S.DAT", "x");
    r.dir.write("z-s.dat", "x");  // names are found whatever their case
    // An empty file still counts. The expected slots give "9" slot 8, "z" slot 34 and the unnamed
    // file slot 35, while "0" names no slot.
    r.dir.write("9-S.DAT", "");
    std::filesystem::create_directories(r.dir.path() / "5-S.DAT");  // a folder is no scenario
    r.run();
    std::set<int> present;
    for (int i = 0; i < 36; ++i)
        if (r.g.SLOT_USED(i) == 1) present.insert(i);
    EXPECT_EQ(present, (std::set<int>{8, 34, 35}));
    // The list draws present slots filled, absent ones as a red outline on the play colour.
    EXPECT_EQ(r.pixel(37 + 64 * 8, 195), plat::palette(15));
    EXPECT_EQ(r.pixel(40 + 64 * 8, 236), plat::palette(1));
    EXPECT_EQ(r.pixel(37, 195), plat::palette(4));
    EXPECT_EQ(r.pixel(40, 236), plat::palette(10));
}

TEST(SlotProbe, ASlotDeletedBetweenTwoRestartsIsAbsentAfterTheSecond) {
    ShellGame t;
    t.dir.write("1-S.DAT", "x");
    t.dir.write("2-S.DAT", "x");
    // RESTART returns the section to go to next.
    EXPECT_EQ(RESTART(t.g), Section::MAIN_MENU);
    EXPECT_EQ(t.g.SLOT_USED(0), 1);
    EXPECT_EQ(t.g.SLOT_USED(1), 1);
    std::filesystem::remove(t.dir.path() / "1-S.DAT");
    // Each restart probes again, so a slot whose file is gone is cleared.
    RESTART(t.g);
    EXPECT_EQ(t.g.SLOT_USED(0), 0);
    EXPECT_EQ(t.g.SLOT_USED(1), 1);
}

// The restart clears test_play and play_ready and keeps message_time. It keeps the pub term, puts
// the monster and prayer terms back to their defaults, and rebuilds the ability and miracle texts.
TEST(Restart, EndsATestPlayAndRefillsTheDefaultsButNotTheScenarioTerms) {
    ShellGame t;
    Game& g = t.g;
    g.WORK.test_play = 3;
    g.WORK.play_ready = 1;
    g.WORK.message_time = 2500;
    g.TERMS(field::terms::pub) = "PUB";
    g.TERMS(field::terms::monster) = "MON";
    g.TERMS(field::terms::prayer) = "";
    g.ABILITY_NAMES(3) = "X";
    BUILD_TERM_TEXTS(g);
    RESTART(g);
    EXPECT_EQ(g.WORK.test_play, 0);
    EXPECT_EQ(g.WORK.play_ready, 0);
    EXPECT_EQ(g.WORK.message_time, 2500);
    EXPECT_EQ(g.TERMS(field::terms::pub), "PUB");
    EXPECT_EQ(g.TERMS(field::terms::monster), sj("モンスター"));
    EXPECT_EQ(g.TERMS(field::terms::prayer), sj("祈祷"));
    EXPECT_EQ(g.ABILITY_NAMES(3), sj("信仰"));
    EXPECT_EQ(g.MIRACLE_TEXTS(1), sj("モンスターをすべて消滅させる"));
}

}  // namespace
