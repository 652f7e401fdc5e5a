#include "platform/headless.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/sjis.h"
#include "support/headless_game.h"

namespace {

struct HeadlessTest : ::testing::Test, harness::HeadlessGame {
    // Polls the way a wait loop does: a key read, then a 10 ms pause.
    std::string wait_key() {
        for (;;) {
            std::string k = p.inkey();
            if (!k.empty()) return k;
            p.pause(1);
        }
    }
};

TEST_F(HeadlessTest, ScriptKeysArriveOnlyWhileTheProgramWaits) {
    p.append(plat::Script().key("a").key(13).key(28));
    // A drain (reading until empty, without pausing) takes nothing from the script.
    EXPECT_EQ(p.inkey(), "");
    EXPECT_EQ(p.inkey(), "");
    EXPECT_EQ(wait_key(), "a");
    // Nor does a drain after a message pause that followed the key.
    p.pause(5);
    EXPECT_EQ(p.inkey(), "");
    EXPECT_EQ(wait_key(), "\r");
    EXPECT_EQ(wait_key(), std::string(1, '\x1c'));
    EXPECT_TRUE(p.script_done());
}

TEST_F(HeadlessTest, ClicksWaitForTheTrapAndDisarmIt) {
    int calls = 0, cx = -1, cy = -1;
    p.set_click_routine([&](int x, int y) { ++calls, cx = x, cy = y; });
    p.append(plat::Script().click(320, 200).key("k"));
    p.arm_click_trap(true);
    EXPECT_EQ(p.inkey(), "");  // a wait loop: an empty read, a pause, the next read
    p.pause(1);
    EXPECT_EQ(p.inkey(), "");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(cx, 320);
    EXPECT_EQ(cy, 200);
    EXPECT_FALSE(p.click_trap_armed());
    // A press while the trap is off is dropped.
    p.click_now(1, 1);
    EXPECT_EQ(wait_key(), "k");
    EXPECT_EQ(calls, 1);
}

TEST_F(HeadlessTest, TheFeedIsAskedOnlyWhenTheScriptIsUsedUpAndTheProgramWaits) {
    int asked = 0;
    p.set_feed([&] {
        ++asked;
        return plat::ScriptItem{plat::ScriptItem::Key, std::string(1, static_cast<char>('0' + asked))};
    });
    p.append(plat::Script().key("a"));
    EXPECT_EQ(p.inkey(), "");  // a drain asks nothing
    EXPECT_EQ(wait_key(), "a");
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(wait_key(), "1");
    EXPECT_EQ(wait_key(), "2");
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(p.inputs_taken(), 3u);
}

TEST_F(HeadlessTest, AFedProgramThatTakesNoInputForTenMinutesOfWaitingIsStuck) {
    p.set_feed([] { return plat::ScriptItem{plat::ScriptItem::Key, "x"}; });
    // Keys pile up unread while the program waits on the window alone.
    try {
        for (int i = 0; i < 2000; ++i) p.wait_idle(50);
        FAIL() << "never gave up";
    } catch (const plat::ScriptEnded& e) {
        EXPECT_NE(e.why.find("hang"), std::string::npos);
    }
    EXPECT_EQ(p.inputs_taken(), 0u);
    // Taking input starts the count again.
    EXPECT_EQ(p.inkey(), "x");
    EXPECT_NO_THROW(for (int i = 0; i < 1000; ++i) p.wait_idle(50));
}

// A test enters the program again on the same platform after an ending: the wait that gave up
// must not count against the next entry.
TEST_F(HeadlessTest, AfterAnEndingTheNextEntryWaitsAfresh) {
    int clicks = 0;
    p.set_click_routine([&](int, int) { ++clicks; });
    // Stuck: a click the program does not arm for; entered again, it arms after a while.
    p.append(plat::Script().click(5, 5));
    EXPECT_THROW(wait_key(), plat::ScriptEnded);
    EXPECT_NO_THROW(p.pause(100));
    p.arm_click_trap(true);
    EXPECT_NO_THROW(p.pause(1); p.inkey(); p.pause(1); p.inkey());
    EXPECT_EQ(clicks, 1);

    // Hang: fed keys the program leaves unread; entered again, it waits a while, then reads.
    p.set_feed([] { return plat::ScriptItem{plat::ScriptItem::Key, "x"}; });
    EXPECT_THROW(for (;;) p.wait_idle(50), plat::ScriptEnded);
    EXPECT_NO_THROW(for (int i = 0; i < 100; ++i) p.wait_idle(50));
    EXPECT_EQ(p.inkey(), "x");
}

// However the program waits for input that never comes (none is left, or a click waits for a trap
// that is not armed), the run ends the same way at the same virtual time as a loop of reads and
// 10 ms pauses.
TEST(HeadlessGiveUp, EveryWaitForInputThatNeverComesEndsAsTenMillisecondPausesDo) {
    using Wait = std::function<void(plat::HeadlessPlatform&)>;
    const auto ending = [](const plat::Script& rest, const Wait& wait) {
        plat::Script s = plat::Script().key("b");
        s.items.insert(s.items.end(), rest.items.begin(), rest.items.end());
        harness::HeadlessGame t(s);
        t.p.pause(1);
        while (t.p.inkey() != "b") t.p.pause(1);
        // Some waiting already done before the wait.
        t.p.inkey();
        t.p.pause(3);
        try {
            wait(t.p);
        } catch (const plat::ScriptEnded& e) {
            return e.why + " at " + std::to_string(t.p.virtual_ms());
        }
        return std::string("returned");
    };
    const Wait stepwise = [](plat::HeadlessPlatform& p) {
        for (;;) {
            p.inkey();
            p.pause(1);
        }
    };
    const std::vector<std::pair<const char*, Wait>> waits = {
        {"key reads",
         [](plat::HeadlessPlatform& p) {
             for (;;) {
                 p.inkey();
                 p.wait_input(-1);
             }
         }},
        {"window", [](plat::HeadlessPlatform& p) { p.wait_idle(-1); }},
        {"line", [](plat::HeadlessPlatform& p) { p.input_line(""); }},
    };
    for (const auto& [rest, why] : {std::pair{plat::Script(), "script used up"},
                                    std::pair{plat::Script().click(1, 1).key("k"), "script stuck"}}) {
        const std::string expected = ending(rest, stepwise);
        EXPECT_NE(expected.find(why), std::string::npos) << expected;
        for (const auto& [name, wait] : waits) EXPECT_EQ(ending(rest, wait), expected) << name;
    }
}

TEST_F(HeadlessTest, PausesAdvanceTheVirtualClockAndKeysTypedMeanwhileQueue) {
    p.set_start_time((1 * 3600 + 2 * 60 + 3) * 1000LL);
    EXPECT_EQ(p.time_of_day(), "01:02:03");
    p.pause(150);
    EXPECT_EQ(p.time_of_day(), "01:02:04");
    EXPECT_EQ(p.virtual_ms(), (3723 * 1000LL) + 1500);
}

TEST_F(HeadlessTest, LineEditorEchoesAndConvertsToShiftJis) {
    p.append(plat::Script().line("太郎A"));
    p.screen().locate(4, 10);
    std::string got = p.input_line(plat::sj("名前は ? "));
    EXPECT_EQ(got, plat::sj("太郎A"));
    EXPECT_EQ(row(4), std::string(10, ' ') + "名前は ? 太郎A");
}

TEST_F(HeadlessTest, LineEditorBackspaceAndMask) {
    p.append(plat::Script().keys("12x").key(8).keys("3").enter());
    p.screen().locate(2, 0);
    EXPECT_EQ(p.input_line("? ", true), "123");
    EXPECT_EQ(row(2), "? ***");
}

TEST_F(HeadlessTest, LineEditorStopsAtColumn79) {
    p.append(plat::Script().line(std::string(100, 'w')));
    p.screen().locate(0, 70);
    EXPECT_EQ(p.input_line(""), std::string(9, 'w'));
}

// The first column whose cell has its bottom two pixel rows in `rgb`, -1 for none.
int cursor_column(const plat::Image& frame, int row, std::uint32_t rgb) {
    for (int c = 0; c < plat::kCols; ++c) {
        bool bar = true;
        for (int y = row * plat::kCellH + plat::kCellH - 2; y < (row + 1) * plat::kCellH; ++y)
            for (int x = c * plat::kCellW; x < (c + 1) * plat::kCellW; ++x)
                bar = bar && frame.px[static_cast<std::size_t>(y * plat::kWidth + x)] == rgb;
        if (bar) return c;
    }
    return -1;
}

TEST_F(HeadlessTest, LineEditorShowsACursorWhereTheNextCharacterGoesUntilEnter) {
    const std::uint32_t yellow = plat::text_rgb(6);
    for (bool masked : {false, true}) {
        p.screen().cls();
        p.screen().color(6);
        p.screen().locate(3, 10);
        const std::vector<std::string> keys = {"a", plat::sj("漢"), "b", "\b", "\r"};
        std::vector<int> seen;
        std::size_t next = 0;
        p.set_feed([&] {
            seen.push_back(cursor_column(p.screen().frame(), 3, yellow));
            return plat::ScriptItem{plat::ScriptItem::Key, keys.at(next++)};
        });
        EXPECT_EQ(p.input_line("? ", masked), plat::sj("a漢"));
        // Before each key: after the prompt, then after each character shown (a masked one is one "*").
        EXPECT_EQ(seen,
                  masked ? std::vector<int>({12, 13, 14, 15, 14}) : std::vector<int>({12, 13, 15, 16, 15}));
        EXPECT_EQ(cursor_column(p.screen().frame(), 3, yellow), -1);
        p.set_feed({});
    }
}

TEST_F(HeadlessTest, LineEditorTakesQueuedKeysAndLeavesThoseTypedAfterEnter) {
    p.type_ahead("xa");
    EXPECT_EQ(p.inkey(), "x");  // "a" stays in the key queue
    p.type_ahead("b\rz");
    EXPECT_EQ(p.input_line(""), "ab");
    EXPECT_EQ(p.inkey(), "z");
}

TEST_F(HeadlessTest, DoubleByteCharactersAreNoKeys) {
    // "ア" is 83 41 and "１" 82 50: neither second byte may pass for "A" or "P".
    p.append(plat::Script().line("ア").line("１").key("x"));
    EXPECT_EQ(wait_key(), "\r");
    EXPECT_EQ(wait_key(), "\r");
    EXPECT_EQ(wait_key(), "x");

    // Typed just before the line editor opened, the character is still the editor's.
    p.append(plat::Script().line("ア"));
    p.wait_idle(1);
    EXPECT_EQ(p.input_line(""), plat::sj("ア"));
}

TEST_F(HeadlessTest, ClosingTheWindowEndsTheLineEditor) {
    p.append(plat::Script().keys("ab").close());
    EXPECT_THROW(p.input_line(""), plat::ProgramEnd);
    EXPECT_EQ(p.screen().text_line(0).substr(0, 2), "ab");
}

TEST_F(HeadlessTest, RandomNumbersAreInTheOpenIntervalAndRepeatForASeed) {
    p.randomize(42);
    std::vector<double> a;
    for (int i = 0; i < 1000; ++i) {
        double v = p.rnd();
        ASSERT_GT(v, 0.0);
        ASSERT_LT(v, 1.0);
        a.push_back(v);
    }
    p.randomize(42);
    for (double v : a) ASSERT_EQ(p.rnd(), v);
}

TEST_F(HeadlessTest, ScriptedDrawsComeFirstAndEveryDrawIsCounted) {
    p.randomize(7);
    const double first = p.rnd();
    p.randomize(7);
    const long long before = p.draws_taken();
    p.script_draws({0.25, 0.999});
    EXPECT_EQ(p.rnd(), 0.25);
    EXPECT_EQ(p.rnd(), 0.999);
    EXPECT_EQ(p.scripted_draws_left(), 0u);
    EXPECT_EQ(p.rnd(), first);  // the seeded sequence was not advanced by the scripted values
    EXPECT_EQ(p.draws_taken(), before + 3);
}

TEST_F(HeadlessTest, MediaCommandsAreLoggedAsTheirCanonicalStrings) {
    p.media_open("SEQUENCER!", "1-CITY.MID", "MIDI1");
    p.media_play("MIDI1");
    p.media_close("MIDI1");
    EXPECT_EQ(p.media_log(), (std::vector<std::string>{"OPEN SEQUENCER!1-CITY.MID ALIAS MIDI1", "PLAY MIDI1",
                                                       "CLOSE MIDI1"}));
}

TEST_F(HeadlessTest, PngOfTheFrame) {
    p.screen().fill_box(0, 0, 10, 10, 5);
    auto path = (dir.path() / "frame.png").string();
    ASSERT_TRUE(p.save_png(path));
    EXPECT_TRUE(dir.exists("frame.png"));
}

}  // namespace
