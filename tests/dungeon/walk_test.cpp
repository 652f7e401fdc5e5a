/*
 * Tests of the dungeon walk, mostly one section at a time: stepping forward and wrapping at the
 * floor's edges, doors and walls, timed effects, the input screen's click areas, direct moves in
 * test play and walking straight on. Each case builds a fresh Walk, draws what it needs on floor 1
 * and places the party. After stand_at, `section` runs one section and the test checks the section
 * it yields. After resume_at, `run` plays the script from DUNGEON_ENTRY and the test reads the
 * trail and the party's position.
 */
#include <gtest/gtest.h>

#include "data/characters.h"
#include "data/rules.h"
#include "dungeon/dungeon.h"
#include "dungeon/floor_builder.h"

namespace {

using dungeon_test::Walk;
using S = plat::Script;
namespace ft = field::features;
using field::compass::east;
using field::compass::north;
using field::compass::south;

TEST(StepForward, TheFloorWrapsAtItsEdges) {
    struct Case {
        int x, y, facing, to_x, to_y;
    };
    // Stepping east from x 19 lands on x 0, and stepping south from y 0 lands on y 19, so south
    // lowers y.
    for (const Case& c : {Case{19, 5, east, 0, 5}, Case{5, 0, south, 5, 19}}) {
        Walk w;
        w.stand_at(1, c.x, c.y, c.facing);
        EXPECT_EQ(w.section(Section::STEP_FORWARD), Section::MOVE_PARTY);
        EXPECT_EQ(w.section(Section::MOVE_PARTY), Section::ARRIVE_CELL);
        EXPECT_EQ(party_x(w.g), c.to_x);
        EXPECT_EQ(party_y(w.g), c.to_y);
        EXPECT_EQ(party_facing(w.g), c.facing);
        // The cell left behind is kept as 100 * x + y, so leaving (19, 5) stores 1905.
        EXPECT_EQ(w.g.PARTY(field::party::last_position), 100 * c.x + c.y);
    }
}

TEST(StepForward, DoorsPassOnlyByTheDoorKeysAndWallsNever) {
    struct Case {
        int edge;
        Section forward, door;
    };
    using enum Section;
    // An open edge passes only by the plain step, which the door step answers with DUNGEON_INPUT.
    // A door or secret door passes only by the door step. A wall refuses both and yields
    // ARRIVE_CELL.
    const Case cases[] = {{field::edges::none, MOVE_PARTY, DUNGEON_INPUT},
                          {field::edges::door, ARRIVE_CELL, MOVE_PARTY},
                          {field::edges::secret_door, ARRIVE_CELL, MOVE_PARTY},
                          {field::edges::wall, ARRIVE_CELL, ARRIVE_CELL}};
    for (const Case& c : cases) {
        Walk w;
        w.floor(1).edge(5, 5, north, c.edge);
        w.stand_at(1, 5, 5, north);
        EXPECT_EQ(w.section(STEP_FORWARD), c.forward) << c.edge;
        EXPECT_EQ(w.section(STEP_THROUGH_DOOR), c.door) << c.edge;
        // Walking on by itself stops at the obstacle without a word.
        w.g.AUTO_WALK = 1;
        // When walking on by itself, a blocked step yields DUNGEON_INPUT instead of the refusal
        // and clears AUTO_WALK.
        EXPECT_EQ(w.section(STEP_FORWARD), c.forward == MOVE_PARTY ? MOVE_PARTY : DUNGEON_INPUT);
        EXPECT_EQ(w.g.AUTO_WALK, c.forward == MOVE_PARTY ? 1 : 0);
    }
}

TEST(StepForward, TheRefusalDropsKeysTypedAheadAndWaitsItsMessageTime) {
    Walk w;
    w.floor(1).edge(5, 5, north, field::edges::wall);
    w.stand_at(1, 5, 5, north);
    w.g.WORK.message_time = 10000;
    // Both typed-ahead keys are dropped, so the 10000 message time finds no input and the section
    // stops at END.
    w.p.type_ahead("8x");
    EXPECT_EQ(w.section(Section::STEP_FORWARD), Section::END);  // still waiting
    EXPECT_EQ(w.at(12, 34, 46), "通れません ！");
    w.play(S().key("q"));
    // After the key the same refusal completes, and with map_mode 1 on a cleared screen it leaves
    // the cell at row 3, column 57 empty.
    w.g.WORK.map_mode = 1;
    w.g.scr.cls();
    EXPECT_EQ(w.section(Section::STEP_FORWARD), Section::ARRIVE_CELL);
    EXPECT_EQ(w.at(3, 57), "");
}

TEST(StepUpkeep, TimedEffectsRunOutByTheirSteps) {
    struct Case {
        int timer, effect;
        float value;
        int steps;
        float after, effect_after;
    };
    // Case by case: light at 21005 runs out within 5 steps, but at 23999 it stays put. Levitate at
    // 5003 falls one per step to 5000 and clears the effect. Invisible at 5003 falls to 5001 and
    // keeps its effect, and a timer already at 0 leaves the effect set.
    const Case cases[] = {
        {field::party::light_timed, field::party::light_timed, 21005, 5, 0, 0},
        {field::party::light_timed, field::party::light_timed, 23999, 5, 23999, 23999},
        {field::party::levitate_timer, field::party::levitate, 2, 2, 0, 0},
        {field::party::levitate_timer, field::party::levitate, 5003, 3, 5000, 0},
        {field::party::invisible_timer, field::party::invisible, 5003, 2, 5001, 1},
        {field::party::invisible_timer, field::party::invisible, 0, 2, 0, 1},
    };
    for (const Case& c : cases) {
        Walk w;
        w.stand_at(1, 5, 5, north);
        w.g.PARTY(c.timer) = c.value;
        // A separate effect flag is set to 1 so the case shows whether upkeep clears it.
        if (c.effect != c.timer) w.g.PARTY(c.effect) = 1;
        for (int i = 0; i < c.steps; ++i) STEP_UPKEEP(w.g);
        EXPECT_EQ(w.g.PARTY(c.timer), c.after) << c.value;
        EXPECT_EQ(w.g.PARTY(c.effect), c.effect_after) << c.value;
    }
}

TEST(DungeonInput, ClicksMapToTheKeypadLayout) {
    struct Case {
        int x, y;
        Section to;
        int facing;
        int auto_walk;
    };
    using enum Section;
    // One pixel decides between a plain step and walking on: (200, 100) steps once, (199, 100)
    // also sets AUTO_WALK. Turn areas yield ARRIVE_CELL with the new facing, and (100, 291)
    // resumes the walk.
    const Case cases[] = {
        {200, 100, STEP_FORWARD, north, 0},      {199, 100, STEP_FORWARD, north, 1},
        {441, 100, STEP_THROUGH_DOOR, north, 0}, {100, 140, ARRIVE_CELL, 3, 0},
        {441, 140, ARRIVE_CELL, east, 0},        {200, 291, ARRIVE_CELL, south, 0},
        {320, 215, STEP_FORWARD, north, 0},      {230, 220, ARRIVE_CELL, 3, 0},
        {410, 220, ARRIVE_CELL, east, 0},        {320, 280, ARRIVE_CELL, south, 0},
        {100, 291, RESUME_WALK, north, 0},
    };
    for (const Case& c : cases) {
        Walk w(S().click(c.x, c.y).key("0"));
        w.stand_at(1, 5, 5, north);
        EXPECT_EQ(w.section(Section::DUNGEON_INPUT), c.to) << c.x << "," << c.y;
        EXPECT_EQ(party_facing(w.g), c.facing) << c.x << "," << c.y;
        EXPECT_EQ(w.g.AUTO_WALK, c.auto_walk);
    }
}

TEST(DungeonInput, TheLowerRightCornerIsTheMapFromLevelTwoAndTheDisplaySwitchInTestPlay) {
    struct Case {
        int level, test_play;
        Section to;
    };
    // At level 1 the corner click is ignored and the "6" turns, giving ARRIVE_CELL. Level 2 opens
    // the map, and test play 2 switches the display.
    const Case cases[] = {
        {1, 0, Section::ARRIVE_CELL}, {2, 0, Section::MAP_VIEW}, {0, 2, Section::SWITCH_TEST_DISPLAY}};
    for (const Case& c : cases) {
        // An ignored click waits on; the "6" after it turns.
        Walk w(S().click(600, 400).key("6"));
        w.stand_at(1, 5, 5, north);
        w.g.MAP_ACCESS = c.level;
        w.g.WORK.test_play = static_cast<float>(c.test_play);
        EXPECT_EQ(w.section(Section::DUNGEON_INPUT), c.to);
    }
    // In test play "3" switches the display and "V" still shows the map.
    Walk w(S().key("3").key("V"));
    w.stand_at(1, 5, 5, north);
    w.g.WORK.test_play = 2;
    EXPECT_EQ(w.section(Section::DUNGEON_INPUT), Section::SWITCH_TEST_DISPLAY);
    EXPECT_EQ(w.section(Section::DUNGEON_INPUT), Section::MAP_VIEW);
}

TEST(DirectMove, JumpsToTheClickedMapCellAndIgnoresClicksOffTheMap) {
    struct Case {
        int x, y, to_x, to_y;
    };
    // The first five clicks fall just outside the map and are ignored. The last one picks the
    // cell: (19, 37) is (0, 19) and (338, 395) is (19, 0).
    const Case cases[] = {{19, 37, 0, 19}, {338, 395, 19, 0}, {35, 54, 1, 18}};
    for (const Case& c : cases) {
        Walk w(
            S().click(500, 60).click(18, 100).click(339, 100).click(100, 36).click(100, 396).click(c.x, c.y));
        w.stand_at(1, 5, 5, north);
        w.g.WORK.test_play = 3;
        EXPECT_EQ(w.section(Section::DUNGEON_INPUT), Section::DIRECT_MOVE);
        EXPECT_EQ(w.section(Section::DIRECT_MOVE), Section::DUNGEON_INPUT);
        EXPECT_EQ(party_x(w.g), c.to_x);
        EXPECT_EQ(party_y(w.g), c.to_y);
        EXPECT_EQ(party_facing(w.g), north);
    }
    // Switching twice returns to the first-person view with the party panel at row 15.
    Walk w;
    w.stand_at(1, 5, 5, north);
    w.g.WORK.test_play = 2;
    EXPECT_EQ(w.section(Section::SWITCH_TEST_DISPLAY), Section::DUNGEON_INPUT);
    // Each switch toggles test_play between 2 and 3.
    EXPECT_EQ(w.g.WORK.test_play, 3);
    EXPECT_EQ(w.section(Section::SWITCH_TEST_DISPLAY), Section::DUNGEON_INPUT);
    EXPECT_EQ(w.g.WORK.test_play, 2);
    EXPECT_NE(w.row(16).find("アオ"), std::string::npos);
}

// A straight corridor north from (5, 5) with a down staircase at (5, 9) and a wall beyond (5, 14).
Walk& corridor(Walk& w) {
    w.floor(1)
        .feature(5, 9, ft::down_stairs)
        .param(5, 9, 1, 1)
        .param(5, 9, 2, 1)
        .edge(5, 14, north, field::edges::wall);
    w.resume_at(1, 5, 5, north);
    return w;
}

TEST(GoStraight, WalksOnUntilAnEventAndStopsSilentlyAtAWall) {
    Walk w(S().key("0").key("0").key("G").key("n"));
    // The staircase at (5, 9) stops the walk after four steps from y 5.
    corridor(w).run(Section::DUNGEON_ENTRY);
    EXPECT_EQ(party_y(w.g), 9);
    EXPECT_EQ(std::count(w.trail.begin(), w.trail.end(), Section::STEP_FORWARD), 4);
    EXPECT_TRUE(w.went_through(Section::STAIRS_DOWN));
    EXPECT_EQ(w.g.AUTO_WALK, 2);  // the next arrival ends the walk

    Walk wall(S().key("0").key("0").key("G"));
    wall.floor(1).edge(5, 7, north, field::edges::wall);
    wall.resume_at(1, 5, 5, north);
    wall.run(Section::DUNGEON_ENTRY);
    EXPECT_EQ(party_y(wall.g), 7);
    EXPECT_EQ(wall.g.AUTO_WALK, 0);
    EXPECT_EQ(wall.trail.back(), Section::DUNGEON_INPUT);
    // Stopping at the wall prints nothing on row 12.
    EXPECT_EQ(wall.row(12), "");
}

TEST(GoStraight, OnlyCapitalZAndEqualsStopTheWalk) {
    for (const char* key : {"z", "Z", "="}) {
        Walk w(S().key("0").key("0").key("G"));
        w.floor(1).edge(5, 12, north, field::edges::wall);
        w.resume_at(1, 5, 5, north);
        auto trail = w.g.on_section;
        w.g.on_section = [&](Section s) {
            trail(s);
            // The key arrives only while walking on and once y reaches 7. Lowercase "z" is not a
            // stop key, so that walk goes on to the wall at y 12.
            if (s == Section::DUNGEON_INPUT && w.g.AUTO_WALK == 1 && party_y(w.g) == 7) w.p.type_ahead(key);
        };
        w.run(Section::DUNGEON_ENTRY);
        const bool stops = std::string(key) != "z";
        EXPECT_EQ(party_y(w.g), stops ? 7 : 12) << key;
        // The camp opens at once and waits.
        EXPECT_EQ(w.row(1).find("パーティは休息しています") != std::string::npos, stops) << key;
    }
}

}  // namespace
