/*
 * Tests for entering the dungeon, each driving a fresh Walk with scripted keys and clicks. Every
 * test first prepares the floors with new_expedition or resume_at, because both call store. It
 * then runs from NEW_EXPEDITION or DUNGEON_ENTRY and checks the screen text, the party and roster
 * fields, the music commands, the files written to w.dir and the trail of sections passed through.
 */
#include <gtest/gtest.h>

#include "data/characters.h"
#include "data/rules.h"
#include "dungeon/floor_builder.h"
#include "platform/sjis.h"

namespace {

using dungeon_test::Walk;
using S = plat::Script;
namespace ft = field::features;

// Runs once with MAP_ACCESS 1 and once with 2. The 74-character scenario name leaves columns 0-3
// of row 4 blank and begins at column 4.
TEST(DungeonEntry, EntranceScreenCentresItsTermsAndShowsTheMapKeyFromLevelTwo) {
    for (int level : {1, 2}) {
        Walk w;
        w.g.TERMS(field::terms::scenario_name) = std::string(74, 'N');
        w.g.MAP_ACCESS = level;
        w.new_expedition();
        w.run(Section::NEW_EXPEDITION);
        EXPECT_EQ(w.at(1, 36, 45), "パーティは");
        EXPECT_EQ(w.at(4, 0, 3), "");
        EXPECT_EQ(w.at(4, 4, 6), "NNN");
        // The map-key line on row 21 must appear with MAP_ACCESS 2 and be absent with 1.
        EXPECT_EQ(w.at(21, 28).find("３･Ｖ  地図を見る") == 0, level == 2) << level;
    }
}

// Clicks at x 161 and 275 leave message_time at the constructor's 0, while 162 and 274 set it to
// 10000. The accepted outline therefore spans x 162 to 274, and the keys "1" and "c" reach 10000
// too.
TEST(DungeonEntry, TheMessageTimeBoxTakesClicksOnItsOutlineAndTheKeyOne) {
    struct Case {
        S input;
        float time;
    };
    // "9" in the message time dialog waits for a key or a click; at the entrance it does nothing.
    const Case cases[] = {{S().click(161, 220), 0},     {S().click(275, 220), 0},
                          {S().click(162, 220), 10000}, {S().click(274, 238), 10000},
                          {S().key("1"), 10000},        {S().key("c"), 10000}};
    for (const Case& c : cases) {
        Walk w(c.input);
        w.play(S().key("9").key("0"));
        w.new_expedition();
        w.run(Section::NEW_EXPEDITION);
        EXPECT_EQ(w.g.WORK.message_time, c.time);
        EXPECT_TRUE(w.went_through(Section::NEW_EXPEDITION));
    }
}

// Setting (0,0) to plain removes the constructor's default up staircase. In the first case the
// smallest x, 1, wins, giving (1,18). In the second both stairs share x 3, so the smaller y gives
// (3,2).
TEST(DungeonEntry, ANewExpeditionStartsOnTheFirstUpStaircaseByXThenY) {
    struct Case {
        std::vector<std::pair<int, int>> stairs;
        int x, y;
    };
    const Case cases[] = {{{{3, 15}, {3, 2}, {1, 18}}, 1, 18}, {{{3, 15}, {3, 2}}, 3, 2}};
    for (const Case& c : cases) {
        Walk w(S().key("0"));
        w.floor(1).feature(0, 0, ft::plain);
        for (auto [x, y] : c.stairs) w.floor(1).feature(x, y, ft::up_stairs);
        w.new_expedition();
        w.run(Section::NEW_EXPEDITION);
        EXPECT_EQ(party_x(w.g), c.x);
        EXPECT_EQ(party_y(w.g), c.y);
        // Every member is marked on floor 1 at that cell, and the characters are saved.
        EXPECT_EQ(w.g.ROSTER(1, field::roster::level), 1001);
        // The left position packs the cell as 100 x + y, so (1,18) gives 118.
        EXPECT_EQ(w.g.ROSTER(1, field::roster::left_position), 100 * c.x + c.y);
        EXPECT_TRUE(w.dir.exists("1-C.DAT"));
    }
}

// The constructor's up staircase at (0,0) on floor 1 is the start cell. The final "y" takes it
// back up, so the trail passes STAIRS_UP and ends at TOWN_MENU after camp music and then dungeon
// music.
TEST(DungeonEntry, TheCampOpensFirstAndTheStartStairsLeadHome) {
    Walk w(S().key("0").key("0").key("y"));
    w.new_expedition();
    w.run(Section::NEW_EXPEDITION);
    EXPECT_TRUE(w.went_through(Section::STAIRS_UP));
    EXPECT_EQ(w.trail.back(), Section::TOWN_MENU);
    EXPECT_EQ(w.media(), (std::vector<std::string>{"OPEN SEQUENCER!1-CAMP.MID ALIAS MIDI1", "PLAY MIDI1",
                                                   "CLOSE MIDI1", "OPEN SEQUENCER!1-DUNGEO.MID ALIAS MIDI1",
                                                   "PLAY MIDI1", "CLOSE MIDI1"}));
    // Home: the party's dungeon state and the members' marks are gone.
    EXPECT_EQ(w.g.PARTY(field::party::floor_facing), 0);
    // The level field drops back from the 1001 a new expedition leaves to 1.
    EXPECT_EQ(w.g.ROSTER(0, field::roster::level), 1);
}

// Replacing the only up staircase at (0,0) with plain floor leaves floor 1 without a start. The
// run reaches DATA_ERROR before any ARRIVE_CELL and writes no 1-C.DAT.
TEST(DungeonEntry, AFirstFloorWithoutUpStaircaseRefusesTheExpeditionUnsaved) {
    Walk w(S().key("0").key("0"));
    w.floor(1).feature(0, 0, ft::plain);
    w.new_expedition();
    w.run(Section::NEW_EXPEDITION);
    EXPECT_TRUE(w.went_through(Section::DATA_ERROR));
    EXPECT_FALSE(w.went_through(Section::ARRIVE_CELL));
    EXPECT_FALSE(w.dir.exists("1-C.DAT"));
}

// floor_facing packs 100 x floor + facing, so floor 2 facing south reads 202, and position 409 is
// x 4, y 9.
TEST(DungeonEntry, AResumedExpeditionKeepsItsPlaceAndMarksAndSavesNothing) {
    Walk w(S().key("0").key("0"));
    w.resume_at(2, 4, 9, field::compass::south);
    const float marks = w.g.ROSTER(0, field::roster::left_position);
    w.run(Section::DUNGEON_ENTRY);
    EXPECT_EQ(w.trail.back(), Section::DUNGEON_INPUT);
    EXPECT_EQ(w.g.PARTY(field::party::floor_facing), 202);
    EXPECT_EQ(w.g.PARTY(field::party::position), 409);
    EXPECT_EQ(w.g.ROSTER(0, field::roster::level), 2001);
    EXPECT_EQ(w.g.ROSTER(0, field::roster::left_position), marks);
    EXPECT_FALSE(w.dir.exists("1-C.DAT"));
    EXPECT_TRUE(visited(w.g, 4, 9, 2));
}

// With test_play set, the single "0" key is enough to reach DUNGEON_INPUT, and nothing is saved.
TEST(DungeonEntry, TestPlayHasNoEntranceScreen) {
    Walk w(S().key("0"));
    w.g.WORK.test_play = 2;
    w.resume_at(1, 5, 5, field::compass::north);
    w.run(Section::DUNGEON_ENTRY);
    EXPECT_EQ(w.trail.back(), Section::DUNGEON_INPUT);
    EXPECT_FALSE(w.dir.exists("1-C.DAT"));
}

TEST(DungeonEntry, DamagedResumePlacesAndMissingFloorsEndCleanly) {
    {
        Walk w(S().key("0"));
        w.resume_at(1, 5, 5, field::compass::north);
        // Position 2505 is x 25, y 5, outside the 20 x 20 cells that store writes.
        w.g.PARTY(field::party::position) = 2505;
        w.run(Section::DUNGEON_ENTRY);
        EXPECT_TRUE(w.went_through(Section::DATA_ERROR));
        EXPECT_FALSE(w.dir.exists("1-C.DAT"));
    }
    {
        Walk w(S().key("0").key("n"));
        w.resume_at(2, 5, 5, field::compass::north);
        // With the file_missing flag set, the run ends at the script's end with the missing map
        // file notice on row 11.
        w.g.FLOOR_RULES_ALL(1, field::floor_rules_all::file_missing) = 1;
        w.run(Section::DUNGEON_ENTRY);
        EXPECT_EQ(w.ended_by, "end");
        EXPECT_NE(w.row(11).find("移動先のマップデータファイルがありません"), std::string::npos);
    }
}

}  // namespace
