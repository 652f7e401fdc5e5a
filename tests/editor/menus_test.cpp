// The top menu, the menu after a floor, the save and end of editing and its menu.
#include <gtest/gtest.h>

#include "data/characters.h"
#include "editor/editor_fixture.h"
#include "editor/sections.h"
#include "platform/sjis.h"

namespace {

using S = EditorSection;

std::string at(int col, const std::string& utf8) {
    return std::string(static_cast<std::size_t>(col), ' ') + utf8;
}

// What the top menu's stubs saw.
int g_called = 0;
const EditorCalls kCalls{nullptr, [](Game&) { g_called = 1; }, [](Game&) { g_called = 3; },
                         [](Game&) { g_called = 4; }, nullptr};

struct TopRun {
    edtest::EditorGame t;
    EditorFiles ef;
    std::string how;
    S next = S::EDITOR_EXIT;
};
void run_top(TopRun& r, const plat::Script& input, int menu_used = 0) {
    g_called = 0;
    r.ef.EDIT_SHELL.menu_used = menu_used;
    r.t.play(input);
    r.how = edtest::ended([&] { r.next = EDITOR_TOP_MENU(r.t.g, r.ef, kCalls); });
}

TEST(TopMenu, ClicksIncludeTheOutlinesAndSkipTheGaps) {
    struct Case {
        int x, y;
        S next;  // EDITOR_EXIT for ignored (the script runs out)
    };
    const Case cases[] = {
        {79, 190, S::EDITOR_EXIT},      {80, 190, S::EDITOR_TOP_MENU},  {580, 190, S::EDITOR_TOP_MENU},
        {581, 190, S::EDITOR_EXIT},     {300, 171, S::EDITOR_EXIT},     {300, 206, S::EDITOR_TOP_MENU},
        {300, 207, S::EDITOR_EXIT},     {300, 208, S::MAP_EDITOR_MENU}, {300, 350, S::ROSTER_EDIT_MENU},
        {300, 352, S::PASSWORD_CHANGE}, {300, 422, S::SAVE_AND_END},    {300, 423, S::EDITOR_EXIT},
    };
    for (const Case& c : cases) {
        TopRun r;
        run_top(r, plat::Script().click(c.x, c.y), 1);
        if (c.next == S::EDITOR_EXIT) {
            EXPECT_EQ(r.how, "script") << c.x << "," << c.y;
        } else {
            EXPECT_EQ(r.next, c.next) << c.x << "," << c.y;
        }
    }
}

TEST(TopMenu, EntriesSetTheModeAndClearThePlaySetUp) {
    struct Case {
        const char* keys;  // ignored keys first, then the entry
        S next;
        int called;
    };
    const Case cases[] = {
        {"089aZ1", S::EDITOR_TOP_MENU, 1}, {"2", S::MAP_EDITOR_MENU, 0},  {"3", S::EDITOR_TOP_MENU, 3},
        {"4", S::EDITOR_TOP_MENU, 4},      {"5", S::ROSTER_EDIT_MENU, 0}, {"6", S::PASSWORD_CHANGE, 0},
    };
    for (const Case& c : cases) {
        TopRun r;
        r.t.g.WORK.play_ready = 1;
        run_top(r, plat::Script().keys(c.keys));
        EXPECT_EQ(r.next, c.next) << c.keys;
        EXPECT_EQ(g_called, c.called) << c.keys;
        EXPECT_EQ(r.ef.EDIT_SHELL.menu_used, 1) << c.keys;
        // The next test play prepares the scenario as it now is.
        EXPECT_EQ(r.t.g.WORK.play_ready, 0) << c.keys;
    }
}

TEST(TopMenu, TheSeventhEntryIsTestPlayUntilAnotherEntryWasUsed) {
    struct Case {
        float test_play_before;
        float test_play_after;
    };
    for (const Case c : {Case{0, 1}, Case{1, 2}}) {
        TopRun r;
        r.t.g.WORK.test_play = c.test_play_before;
        r.t.g.WORK.play_ready = 1;
        r.t.g.PASSWORD_INPUT(0) = 77;
        run_top(r, plat::Script().key("7"));
        EXPECT_EQ(r.next, S::EDITOR_EXIT);
        EXPECT_EQ(r.t.g.WORK.run_mode, 99);
        EXPECT_EQ(r.t.g.WORK.test_play, c.test_play_after);
        EXPECT_EQ(r.t.g.WORK.play_ready, 1);
        EXPECT_EQ(r.t.g.PASSWORD_INPUT(0), 77);
        EXPECT_EQ(r.t.pixel(0, 0), plat::palette(10));
        EXPECT_FALSE(r.t.dir.exists("5-S.DAT"));
    }
    TopRun saved;
    run_top(saved, plat::Script().key("7"), 1);
    EXPECT_EQ(saved.next, S::SAVE_AND_END);
}

TEST(TopMenu, Screen) {
    TopRun r;
    run_top(r, {});
    const auto& s = r.t;
    EXPECT_EQ(s.at(8, 0), at(27, "どれを変更しますか ?"));
    EXPECT_EQ(s.at(10, 0), at(7, " 1") + at(21, "ＳＹＳＴＥＭ"));
    EXPECT_EQ(s.at(20, 0), at(7, " 6") + at(21, "暗証番号の変更"));
    EXPECT_EQ(s.at(22, 0), at(7, " 7") + at(21, "テストプレイ（ＳＡＶＥはしない）"));
    EXPECT_EQ(s.p.screen().cell_colour(8, 27), 7);
    EXPECT_EQ(s.p.screen().cell_colour(22, 30), 6);
    EXPECT_EQ(s.pixel(80, 172), plat::palette(15));
    EXPECT_EQ(s.pixel(81, 173), plat::palette(1));
    EXPECT_EQ(s.pixel(300, 207), plat::palette(6));
    TopRun used;
    run_top(used, {}, 1);
    EXPECT_EQ(used.t.at(22, 30), "ＳＡＶＥ(ＭＡＰ以外) および ＥＤＩＴ 終了");
}

struct EndRun {
    edtest::EditorGame t;
    std::string how;
    S next = S::EDITOR_EXIT;
};
void run_end(EndRun& r, const plat::Script& input) {
    r.t.play(input);
    r.how = edtest::ended([&] { r.next = EDIT_END_MENU(r.t.g); });
}

TEST(EndMenu, EntriesAndTheirClicks) {
    struct Case {
        plat::Script input;
        const char* how;
        S next;
        float run_mode, test_play, play_ready;
    };
    const Case cases[] = {
        {plat::Script().keys("05a").key("1"), "returned", S::EDITOR_EXIT, 4, 0, 0},
        {plat::Script().click(204, 190), "returned", S::EDITOR_EXIT, 4, 0, 0},
        {plat::Script().click(203, 200).click(452, 200).click(300, 225).click(451, 278), "returned",
         S::EDITOR_EXIT, 99, 1, 1},
        {plat::Script().key("3"), "returned", S::EDITOR_TOP_MENU, 2, 0, 1},
        {plat::Script().click(300, 332), "returned", S::EDITOR_TOP_MENU, 2, 0, 1},
        {plat::Script().key("4"), "end", S::EDITOR_EXIT, 2, 0, 1},
        {plat::Script().click(300, 386), "end", S::EDITOR_EXIT, 2, 0, 1},
    };
    for (const Case& c : cases) {
        EndRun r;
        r.t.g.WORK.run_mode = 2;
        r.t.g.WORK.play_ready = 1;
        r.t.g.PASSWORD_INPUT(0) = 5;
        r.t.g.FLOOR_ENTRY_RULES(3, 1) = 2;
        run_end(r, c.input);
        EXPECT_EQ(r.how, c.how) << c.run_mode;
        EXPECT_EQ(r.next, c.next);
        EXPECT_EQ(r.t.g.WORK.run_mode, c.run_mode);
        EXPECT_EQ(r.t.g.WORK.test_play, c.test_play);
        EXPECT_EQ(r.t.g.WORK.play_ready, c.play_ready);
        EXPECT_EQ(r.t.g.PASSWORD_INPUT(0), c.run_mode == 4 ? 0 : 5);
        if (c.next == S::EDITOR_TOP_MENU) {
            EXPECT_EQ(r.t.g.FLOOR_ENTRY_RULES_COPY(3, 1), 2);
        }
        if (std::string(c.how) == "end") {
            // No closing notice: the screen is cleared and the program ends.
            EXPECT_EQ(r.t.row(8), "");
            EXPECT_FALSE(r.t.g.main_handler_armed);
        }
    }
    // The end menu's test play only raises 0 to 1.
    EndRun again;
    again.t.g.WORK.test_play = 1;
    run_end(again, plat::Script().key("2"));
    EXPECT_EQ(again.t.g.WORK.test_play, 1);
    EXPECT_EQ(again.t.g.WORK.run_mode, 99);
}

TEST(EndMenu, SaveAndEndSavesAndClearsTheMode) {
    edtest::EditorGame t;
    EditorFiles ef;
    ef.EDIT_SHELL.menu_used = 1;
    EXPECT_EQ(SAVE_AND_END(t.g, ef), S::EDIT_END_MENU);
    EXPECT_EQ(ef.EDIT_SHELL.menu_used, 0);
    EXPECT_TRUE(t.dir.exists("5-S.DAT"));
    EXPECT_TRUE(t.dir.exists("5-C.DAT"));
    EXPECT_FALSE(t.dir.exists("5-1F.DAT"));
    EndRun r;
    run_end(r, {});
    EXPECT_EQ(r.t.at(8, 0), at(34, "どうしますか ?"));
    EXPECT_EQ(r.t.at(11, 0), at(24, "1   ＭＡＩＮ ＭＥＮＵ に戻る"));
    EXPECT_EQ(r.t.at(20, 0), at(24, "4   プログラムを終了する"));
    EXPECT_EQ(r.t.pixel(204, 352), plat::palette(15));
}

TEST(AfterFloorMenu, KeysClicksAndTheMapMode) {
    struct Case {
        plat::Script input;
        S next;  // EDITOR_EXIT: still waiting
    };
    const Case cases[] = {
        {plat::Script().keys("0a").key("2"), S::EDITOR_TOP_MENU},
        {plat::Script().key("1"), S::MAP_EDITOR_MENU},
        {plat::Script().click(240, 147), S::MAP_EDITOR_MENU},
        {plat::Script().click(400, 195), S::MAP_EDITOR_MENU},
        {plat::Script().click(300, 196).click(300, 200).click(300, 249).click(239, 220).click(401, 220),
         S::EDITOR_EXIT},
        {plat::Script().click(300, 201), S::EDITOR_TOP_MENU},
        {plat::Script().click(300, 248), S::EDITOR_TOP_MENU},
    };
    for (const Case& c : cases) {
        edtest::EditorGame t;
        t.g.WORK.map_mode = 99;
        t.play(c.input);
        S next = S::EDITOR_EXIT;
        const std::string how = edtest::ended([&] { next = AFTER_FLOOR_MENU(t.g); });
        EXPECT_EQ(next, c.next);
        EXPECT_EQ(how, c.next == S::EDITOR_EXIT ? "script" : "returned");
        EXPECT_EQ(t.g.WORK.map_mode, 0);
        EXPECT_EQ(t.at(5, 0), at(32, "どうしますか ?"));
        EXPECT_EQ(t.at(12, 0), at(28, "2   ＭＥＮＵに戻る"));
    }
}

}  // namespace
