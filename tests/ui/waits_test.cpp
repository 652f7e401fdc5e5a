/*
 * Tests the waits against the headless platform's virtual clock. Below a message time of 10000,
 * TMWAIT pauses and reads no input. At 10000 a queued key or a click ends it. WAT waits for input
 * whatever the message time, showing a prompt that alternates. wait_key_or_click redraws its
 * prompt only when the form function's answer changes. timed measures the virtual milliseconds of
 * one call.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/platform.h"
#include "platform/sjis.h"
#include "support/harness.h"
#include "ui/choice.h"
#include "ui/ui.h"

namespace {

struct WaitTest : ::testing::Test, harness::HeadlessGame {
    WaitTest() { name_click_routine(g); }
    std::int64_t timed(void (*f)(Game&)) {
        auto t0 = p.virtual_ms();
        f(g);
        return p.virtual_ms() - t0;
    }
};

TEST_F(WaitTest, PauseLengthFollowsMessageTime) {
    struct Case {
        float message_time;
        std::int64_t ms;
    };
    // The pause is half the message time, rounded down to 10 ms: 777 gives 388.5, so 380.
    for (Case c : {Case{0, 0}, {100, 50}, {2000, 1000}, {9900, 4950}, {777, 380}}) {
        g.WORK.message_time = c.message_time;
        p.type_ahead("k");
        g.scr.color(3);
        EXPECT_EQ(timed(TMWAIT), c.ms) << c.message_time;
        // A pause reads no key and leaves the colour and the trap alone.
        EXPECT_EQ(p.inkey(), "k");
        EXPECT_EQ(g.scr.color(), 3);
        EXPECT_FALSE(p.click_trap_armed());
    }
}

TEST_F(WaitTest, QueuedKeyEndsTheWaitAtOnceAndIsTaken) {
    g.WORK.message_time = 10000;
    p.type_ahead("abc");
    g.scr.locate(15, 30);
    g.scr.print("XXXXXXXXXXXXXXXXXXXXXXXX");
    // Each of the three queued keys ends one wait at once, so all three are used up.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(timed(TMWAIT), 0);
    EXPECT_EQ(p.inkey(), "");
    // The wait blanks 18 columns from column 32 of row 15 and leaves the marks on either side.
    EXPECT_EQ(g.scr.text_line(15).substr(30, 22), "XX" + std::string(18, ' ') + "XX");
    EXPECT_EQ(g.scr.color(), 6);
    EXPECT_EQ(g.WORK.mouse_button, 0);
    EXPECT_FALSE(p.click_trap_armed());
}

TEST_F(WaitTest, ClickEndsTheWaitAndLeavesItsPosition) {
    g.WORK.message_time = 10000;
    p.append(plat::Script().idle(300).click(123, 234));
    EXPECT_GE(timed(TMWAIT), 300);
    EXPECT_EQ(g.WORK.mouse_button, 1);
    EXPECT_EQ(g.WORK.mouse_x, 123);
    EXPECT_EQ(g.WORK.mouse_y, 234);
    EXPECT_FALSE(p.click_trap_armed());
    EXPECT_EQ(g.scr.text_line(15).substr(32, 18), std::string(18, ' '));
}

TEST_F(WaitTest, KeyAndClickInOnePassBothCount) {
    g.WORK.message_time = 10000;
    p.append(plat::Script().key_and_click("z", 5, 6));
    TMWAIT(g);
    EXPECT_EQ(g.WORK.mouse_button, 1);
    EXPECT_EQ(p.inkey(), "");  // the key was taken
}

// The trap records this click before the wait starts. The wait clears mouse_button, so only input
// arriving during the wait counts.
TEST_F(WaitTest, ClickBeforeTheWaitDoesNotCount) {
    p.arm_click_trap(true);
    p.click_now(1, 2);
    EXPECT_EQ(p.inkey(), "");
    EXPECT_EQ(g.WORK.mouse_button, 1);
    g.WORK.message_time = 10000;
    p.append(plat::Script().key("q"));
    TMWAIT(g);
    EXPECT_EQ(g.WORK.mouse_button, 0);
}

// An idle time of 200 ms still shows the first form. An idle time of 700 ms falls in the second
// half second and shows the other form.
TEST_F(WaitTest, PromptAlternatesEveryHalfSecond) {
    // WAT shows "Click Left Button" first, then "   Hit Any Key   ", on row 23, and leaves it there.
    p.append(plat::Script().idle(200).key("a"));
    WAT(g);
    EXPECT_EQ(g.scr.text_line(23).substr(32, 17), "Click Left Button");
    EXPECT_EQ(g.scr.color(), 4);
    p.append(plat::Script().idle(700).key("a"));
    WAT(g);
    EXPECT_EQ(g.scr.text_line(23).substr(32, 17), "   Hit Any Key   ");
}

TEST_F(WaitTest, WatWaitsWhateverTheMessageTime) {
    g.WORK.message_time = 0;
    p.append(plat::Script().idle(50).click(7, 8));
    EXPECT_GE(timed(WAT), 50);
    EXPECT_EQ(g.WORK.mouse_button, 1);
    EXPECT_EQ(g.scr.color(), 4);
}

TEST_F(WaitTest, AnAlternatingPromptIsDrawnWhenItsFormChangesAndAtTheSameVirtualTimes) {
    p.append(plat::Script().idle(260).key("k"));
    const std::int64_t t0 = p.virtual_ms();
    std::vector<std::pair<std::int64_t, int>> drawn;
    // Passes come 10 ms apart. Read 0 gives -1, so nothing is drawn. Read 1 draws form 0 at 10 ms,
    // read 10 draws form 1 at 100 ms, and read 20 draws form 0 at 200 ms. The key at 260 ms then
    // ends the wait.
    const Choice c = wait_key_or_click(
        g, [](int read) { return read == 0 ? -1 : read / 10 % 2; },
        [&](int form) { drawn.emplace_back(p.virtual_ms() - t0, form); });
    EXPECT_EQ(c.key, "k");
    EXPECT_EQ(drawn, (std::vector<std::pair<std::int64_t, int>>{{10, 0}, {100, 1}, {200, 0}}));
}

// No input is queued, so the script runs out and the wait throws.
TEST_F(WaitTest, AWaitWithNothingLeftToGiveEndsTheRun) { EXPECT_THROW(WAT(g), plat::ScriptEnded); }

}  // namespace
