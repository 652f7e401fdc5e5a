/*
 * Tests SETTINGS_MENU and its dialogs for message time, display mode and monster pictures, by
 * scripting keys and clicks on a started game. SettingsGame starts message_time at 100, so an
 * untouched value differs from the 2500 that key "5" stores, and it turns on the monster graphics
 * rule so that entry 4 is offered. Dialog cases go through through_settings, which opens one
 * entry, plays the case and leaves with "0", and requires the whole script to be read.
 */
#include <gtest/gtest.h>

#include "data/rules.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "shell/shell.h"
#include "shell_fixture.h"
#include "ui/ui.h"

namespace {

using S = plat::Script;

struct SettingsGame : ShellGame {
    SettingsGame() {
        g.WORK.message_time = 100;
        // Entry 4 is offered only while this rule is nonzero, as the test without it shows.
        g.RULES(field::rules::monster_graphics) = 1;
    }
};

struct SettingsTest : ::testing::Test, SettingsGame {};

// Row 17 is written first to show that the menu clears it. "x" is ignored, "0" leaves, and no
// music command is issued.
TEST_F(SettingsTest, MenuScreenAndItsWayBack) {
    g.scr.locate(17, 0);
    g.scr.print("OLD TEXT");
    play(S().key("x").key("0"));
    SETTINGS_MENU(g);
    EXPECT_EQ(row(17), "");
    EXPECT_EQ(at(18, 27), "どれを変更しますか ?");
    EXPECT_EQ(at(20, 14), "1  メッセージ表示時間            2  画面表示モード");
    EXPECT_EQ(at(21, 2), "0  戻る");
    EXPECT_EQ(at(22, 14, 46), "3  ＢＧＭサウンド");
    EXPECT_EQ(at(22, 47), "4  モンスターグラフィック表示");
    EXPECT_EQ(pixel(126, 355), plat::palette(15));
    EXPECT_EQ(pixel(127, 356), plat::palette(1));
    EXPECT_TRUE(p.script_done());
    EXPECT_TRUE(media().empty());
}

TEST_F(SettingsTest, EntryOneBoxCountsOnItsOutlineOnly) {
    // A click that opens the message time dialog lets "5" store 2500 there; otherwise "5" is ignored.
    struct Case {
        int x, y;
        bool opens;
    };
    // Entry 1's box counts from x 126 to 353 and from y 355 to 382; one pixel past any edge
    // misses.
    for (Case c : {Case{126, 360, true},
                   {353, 360, true},
                   {200, 355, true},
                   {200, 382, true},
                   {125, 360, false},
                   {354, 360, false},
                   {200, 354, false},
                   {200, 383, false}}) {
        SettingsGame t;
        t.play(S().click(c.x, c.y).key("5").key("0"));
        SETTINGS_MENU(t.g);
        EXPECT_EQ(t.g.WORK.message_time, c.opens ? 2500 : 100) << c.x << "," << c.y;
    }
}

TEST_F(SettingsTest, EntryZeroBoxReturnsAtOnce) {
    // A click in entry 0's box returns without any "0" key.
    play(S().click(30, 418));
    SETTINGS_MENU(g);
    EXPECT_TRUE(p.script_done());
}

TEST_F(SettingsTest, WithoutMonsterPicturesThereIsNoEntryFour) {
    g.RULES(field::rules::monster_graphics) = 0;
    // With the rule off, neither "4" nor a click where entry 4 would be opens anything.
    play(S().key("4").click(500, 400).key("0"));
    SETTINGS_MENU(g);
    EXPECT_EQ(at(22, 47), "");
    EXPECT_EQ(pixel(390, 391), plat::palette(0));
    EXPECT_TRUE(p.script_done());
}

TEST_F(SettingsTest, DisplayModeDialog) {
    struct Case {
        S input;
        float mode;
    };
    // Key n stores mode n-1, while "0" and "4" are ignored. Clicks at x 300 take mode 0 up to y
    // 383, mode 1 from y 384 and mode 2 from y 409; the misses at 195,370, 300,360 and 493,400
    // change nothing.
    const Case cases[] = {
        {S().key("0").key("4").click(195, 370).click(300, 360).click(300, 383), 0},
        {S().click(300, 384), 1},
        {S().click(492, 408), 1},
        {S().click(300, 409), 2},
        {S().click(196, 431), 2},
        {S().click(493, 400).key("2"), 1},
        {S().key("3"), 2},
    };
    for (const Case& c : cases) {
        SettingsGame t;
        // The mode starts at 5, outside the dialog's choices, so that each case must store a
        // value.
        t.g.WORK.display_mode = 5;
        through_settings(t, "2", c.input);
        EXPECT_EQ(t.g.WORK.display_mode, c.mode);
    }
}

TEST_F(SettingsTest, DisplayModeLabels) {
    for (float mode : {0.0f, 1.0f, 5.0f}) {
        SettingsGame t;
        t.g.WORK.display_mode = mode;
        t.play(S().key("2"));
        EXPECT_THROW(SETTINGS_MENU(t.g), plat::ScriptEnded);
        EXPECT_EQ(t.at(19, 20, 55), "画面表示モードはどれにしますか ?");
        // Any mode other than 0 and 1, here 5, gets the third label.
        const char* want = mode == 0   ? "(現在は重ね合わせ)"
                           : mode == 1 ? "(現在はパーティ優先)"
                                       : "(現在は迷宮優先)";
        EXPECT_EQ(t.at(19, 56), want);
    }
}

TEST_F(SettingsTest, MonsterPictureDialog) {
    struct Case {
        S input;
        float pictures;
    };
    // Keys "0" to "4" store their own number and "5" is ignored. Box 1 starts at x 166, so x 165
    // misses, as do the clicks at 95,420, 300,397, 204,431 and 215,400.
    const Case cases[] = {
        {S().click(450, 398), 0},
        {S().click(534, 431), 0},
        {S().click(215, 400).key("5").key("3"), 3},
        {S().click(166, 400), 1},
        {S().click(165, 400).click(204, 431), 1},
        {S().click(414, 420), 4},
        {S().click(95, 420).click(300, 397).key("0"), 0},
        {S().key("4"), 4},
    };
    for (const Case& c : cases) {
        SettingsGame t;
        t.g.WORK.monster_pictures = 2;
        through_settings(t, "4", c.input);
        EXPECT_EQ(t.g.WORK.monster_pictures, c.pictures);
    }
}

TEST_F(SettingsTest, MonsterPictureCurrentValue) {
    g.WORK.monster_pictures = 3;
    play(S().key("4"));
    EXPECT_THROW(SETTINGS_MENU(g), plat::ScriptEnded);
    EXPECT_EQ(at(20, 19), "何番目までのモンスターのグラフィックを表示しますか ?");
    EXPECT_EQ(at(21, 29), "( 現在は 3 )");

    SettingsGame t;
    // A count of 0 is shown as no pictures rather than as a number.
    t.g.WORK.monster_pictures = 0;
    t.play(S().key("4"));
    EXPECT_THROW(SETTINGS_MENU(t.g), plat::ScriptEnded);
    EXPECT_EQ(t.at(21, 29), "( 現在は表示しない )");
}

}  // namespace
