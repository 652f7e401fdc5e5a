/*
 * Tests the message time dialog in its two layouts, TWC and TCH, by scripting keys and clicks
 * against a started game and checking the stored WORK.message_time and mouse_button. The check
 * helper starts every case at 100 and queues a "5" after each input, so an input the dialog
 * ignores ends with 2500 instead of a wait that never ends. The other tests check the
 * current-value label each layout prints, and that leaving the dialog blanks its text rows and box
 * area.
 */
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "shell/shell.h"
#include "shell_fixture.h"
#include "ui/ui.h"

namespace {

// One scripted input, with the message_time and mouse_button values expected once the dialog
// returns.
struct Pick {
    plat::Script input;
    float stored;
    float mouse_button;
};

// Runs the dialog on each input from a message time of 100; a choice that selects nothing is followed
// by the key "5" (2500).
void check(void (*dialog)(Game&), const std::vector<Pick>& picks) {
    // Counts the cases so that a failed expectation names the entry of picks it came from.
    int n = 0;
    for (const Pick& c : picks) {
        // A fresh game for each case, so state left by one input cannot reach the next.
        ShellGame t;
        t.g.WORK.message_time = 100;
        t.play(c.input);
        // Queued after the case's input: if the input ends the dialog this key is never read, and
        // if the input is ignored "5" ends it with 2500, which is how ignored inputs are told
        // apart.
        t.play(plat::Script().key("5"));
        dialog(t.g);
        EXPECT_EQ(t.g.WORK.message_time, c.stored) << "case " << n;
        EXPECT_EQ(t.g.WORK.mouse_button, c.mouse_button) << "case " << n;
        // On every path the dialog must leave the screen's current colour at 6.
        EXPECT_EQ(t.g.scr.color(), 6);
        ++n;
    }
}

TEST(MessageTime, MainLayoutKeysAndClicks) {
    using S = plat::Script;
    // A key d stores (10d) squared, except that "0" stores 0: 5 gives 2500, 8 gives 6400, 9 gives
    // 10000, 1 gives 100. Other keys are ignored. Clicks store mouse_button 1 and keys leave it 0.
    // At y 230 the zero box takes x 31 but not 16 or 46, and y 221 misses. When a key and a click
    // come together, the click wins.
    check(TWC, {
                   {S().key("0"), 0, 0},
                   {S().key("5"), 2500, 0},
                   {S().key("8"), 6400, 0},
                   {S().key("9"), 10000, 0},
                   {S().key("1"), 100, 0},
                   {S().key("a"), 2500, 0},
                   {S().enter(), 2500, 0},
                   {S().key(28), 2500, 0},
                   {S().click(31, 230), 0, 1},
                   {S().click(140, 270), 2000, 1},
                   {S().click(530, 410), 9900, 1},
                   {S().click(556, 402), 10000, 1},
                   {S().click(600, 410), 10000, 1},
                   {S().click(622, 426), 10000, 1},
                   {S().click(553, 410), 2500, 0},
                   {S().click(46, 230), 2500, 0},
                   {S().click(16, 230), 2500, 0},
                   {S().click(31, 250), 0, 1},
                   {S().click(10, 300), 2500, 0},
                   {S().click(31, 221), 2500, 0},
                   {S().click(556, 401), 2500, 0},
                   {S().click(570, 401), 8300, 1},
                   {S().key_and_click("9", 31, 230), 0, 1},
               });
}

// The same dialog higher on the screen: the zero box at x 31 ends at y 179, and y 180 already
// falls on the scale, giving 1700.
TEST(MessageTime, BattleLayoutKeysAndClicks) {
    using S = plat::Script;
    check(TCH, {
                   {S().key("3"), 900, 0},
                   {S().click(31, 179), 0, 1},
                   {S().click(31, 180), 1700, 1},
                   {S().click(140, 190), 2000, 1},
                   {S().click(600, 270), 10000, 1},
                   {S().click(556, 264), 10000, 1},
                   {S().click(31, 300), 2500, 0},
                   {S().click(31, 158), 2500, 0},
                   {S().click(530, 270), 9900, 1},
               });
}

// The expected labels fit the value divided by 100 and truncated: 2500 shows 25 and 777 shows 7,
// while 10000 has a label of its own.
TEST(MessageTime, ShowsTheCurrentValue) {
    struct Case {
        float value;
        const char* shown;
    };
    for (Case c :
         {Case{10000, "(現在 無限)"}, {2500, "(現在  25 )"}, {0, "(現在  0 )"}, {777, "(現在  7 )"}}) {
        ShellGame main;
        main.g.WORK.message_time = c.value;
        // "x" is ignored, so the script runs out while the dialog still waits and the screen is
        // left as drawn for checking.
        main.play(plat::Script().key("x"));
        EXPECT_THROW(TWC(main.g), plat::ScriptEnded);
        EXPECT_EQ(main.at(9, 56), c.shown);
        EXPECT_EQ(main.at(9, 12, 55), "メッセージ表示時間はいくらにしますか ?");

        ShellGame battle;
        battle.g.WORK.message_time = c.value;
        // With no script at all, the battle dialog throws at its first wait.
        EXPECT_THROW(TCH(battle.g), plat::ScriptEnded);
        EXPECT_EQ(battle.at(6, 66), c.shown);
    }
}

TEST(MessageTime, TheDialogBlanksItsAreaOnLeaving) {
    ShellGame t;
    // The whole screen is filled with colour 9 first, so any pixel still 9 afterwards is one the
    // dialog did not clear.
    t.g.scr.fill_box(0, 0, 639, 431, 9);
    t.play(plat::Script().key("5"));
    TWC(t.g);
    for (int r = 9; r <= 11; ++r) EXPECT_EQ(t.row(r), "") << r;
    // x 13 is cleared while x 12 keeps colour 9, which pins the left edge of the cleared
    // rectangle.
    EXPECT_EQ(t.pixel(13, 140), plat::palette(0));
    EXPECT_EQ(t.pixel(31, 230), plat::palette(0));
    EXPECT_EQ(t.pixel(12, 140), plat::palette(9));
    // Outside both rectangles the screen stays.
    EXPECT_EQ(t.pixel(5, 143), plat::palette(9));

    ShellGame b;
    b.play(plat::Script().click(600, 270));
    TCH(b.g);
    EXPECT_EQ(b.row(6), "");
    EXPECT_EQ(b.pixel(556, 264), plat::palette(0));
    // Leaving by a click must also leave the click trap unarmed.
    EXPECT_FALSE(b.p.click_trap_armed());
}

}  // namespace
