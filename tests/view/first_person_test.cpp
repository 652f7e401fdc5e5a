// The first-person view: gates, guards, door marks, darkness fills, the effect upkeep and the
// status line.
#include "view_fixture.h"

namespace {

namespace party = field::party;

struct FirstPersonTest : ViewTest {
    FirstPersonTest() {
        member(0);
        all_edges(0);
        all_features(0);
    }
    void draw() {
        g.VIEW_CELLS.fill(-1);
        MAP3D(g);
    }
    bool computed(int c) const { return view(c) != -1; }
};

TEST_F(FirstPersonTest, GatesOpenWithNightVisionOrLightRange) {
    struct Case {
        float night_vision, light, timed;
        bool depth2, depth3;
    } cases[] = {
        {0, 0, 0, false, false},   {1, 0, 0, true, false},       {2, 0, 0, true, true},
        {0, 12, 0, true, false},   {0, 13, 0, true, true},       {0, 0, 12005, true, false},
        {0, 0, 13005, true, true}, {0, 11, 11005, false, false}, {1, 12, 0, true, false},
    };
    for (const auto& c : cases) {
        g.RACES(0, field::races::night_vision) = c.night_vision;
        g.PARTY(party::light) = c.light;
        g.PARTY(party::light_timed) = c.timed;
        draw();
        EXPECT_TRUE(computed(9)) << c.night_vision << " " << c.light << " " << c.timed;
        EXPECT_EQ(computed(13), c.depth2) << c.night_vision << " " << c.light << " " << c.timed;
        EXPECT_EQ(computed(18), c.depth3) << c.night_vision << " " << c.light << " " << c.timed;
    }
}

TEST_F(FirstPersonTest, OnlyAbleMembersLendTheirNightVision) {
    g.RACES(1, field::races::night_vision) = 2;
    member(1, 11, 1);  // asleep
    draw();
    EXPECT_FALSE(computed(13));
    g.ROSTER(1, field::roster::status) = 1001;  // poisoned still acts
    draw();
    EXPECT_TRUE(computed(18));
    // A race digit of 8 names no race: no night vision, no error.
    set_roster_race(g, 1, 8);
    draw();
    EXPECT_FALSE(computed(13));
}

TEST_F(FirstPersonTest, AClosedFrontStopsAtTheDepthTwoGateButSideRoutesStillShow) {
    g.RACES(0, field::races::night_vision) = 2;
    edge(5, 6, planes::south_edge, 1);  // cell 0: wall ahead
    edge(4, 7, planes::south_edge, 1);  // cell 6: the left neighbour's front at depth 1
    draw();
    EXPECT_FALSE(computed(13));
    // The outer part of cell 6, seen past the open left side and the open left front.
    EXPECT_TRUE(colour_at(140, 143, 15));
    EXPECT_TRUE(colour_at(104, 200, 15));
    EXPECT_FALSE(colour_at(200, 143, 15));  // no inner part
    EXPECT_FALSE(colour_at(128, 200, 15));  // no door mark
}

TEST_F(FirstPersonTest, WallsDoorsAndSecretDoorsOfTheNearestCell) {
    edge(5, 6, planes::south_edge, 2);  // a door ahead
    edge(5, 5, planes::west_edge, 3);   // a secret door on the left
    edge(6, 5, planes::west_edge, 1);   // a wall on the right
    draw();
    for (auto [x, y] :
         {std::pair{176, 71}, {464, 359}, {224, 119}, {416, 200}, {32, 21}, {176, 200}, {126, 21}})
        EXPECT_TRUE(colour_at(x, y, 15)) << x << "," << y;
    EXPECT_FALSE(colour_at(68, 200, 15));   // the secret door looks like a wall
    EXPECT_FALSE(colour_at(500, 200, 15));  // a wall has no door mark
    g.PARTY(party::light) = 31;             // a light that shows secret doors
    g.scr.cls();
    draw();
    for (auto [x, y] : {std::pair{68, 37}, {68, 407}, {140, 95}, {104, 66}}) EXPECT_TRUE(colour_at(x, y, 15));
}

TEST_F(FirstPersonTest, FullFacesMarkOnlyPlainDoors) {
    g.PARTY(party::light) = 31;         // secret-door sight
    edge(4, 7, planes::south_edge, 3);  // cell 6: secret door, seen full face
    draw();
    EXPECT_TRUE(colour_at(104, 143, 15));   // the full face
    EXPECT_FALSE(colour_at(128, 200, 15));  // no door mark
    edge(4, 7, planes::south_edge, 2);
    g.scr.cls();
    draw();
    EXPECT_TRUE(colour_at(128, 200, 15));
}

TEST_F(FirstPersonTest, OpenEdgesIntoUnlitDarknessAreFilled) {
    feature(5, 6, 6);  // darkness ahead
    draw();
    EXPECT_TRUE(colour_at(177, 72, 1));
    EXPECT_TRUE(colour_at(463, 358, 1));
    EXPECT_FALSE(colour_at(176, 71, 1));
    EXPECT_FALSE(computed(13));  // dark 20 stops the depth-2 gate
    // A light that reaches it: entry 30, nothing drawn.
    g.PARTY(party::light) = 22;
    g.scr.cls();
    draw();
    EXPECT_EQ(count(1), 0);
    // Darkness on the left: the side polygon.
    g.PARTY(party::light) = 0;
    feature(5, 6, 0);
    feature(4, 5, 6);
    g.scr.cls();
    draw();
    EXPECT_TRUE(colour_at(33, 22, 1));
    EXPECT_TRUE(colour_at(100, 215, 1));
    EXPECT_FALSE(colour_at(32, 215, 1));
}

TEST_F(FirstPersonTest, DepthOneSidesReadTheNearerNeighboursEntry) {
    // Light of range 1 that sees in darkness: entry 21 (cell 1, within range) is lit, entry 28
    // (the same map cell as cell 8 sees it) is not.
    g.PARTY(party::light) = 21;
    feature(4, 6, 6);
    draw();
    EXPECT_EQ(view(21), 30);
    EXPECT_EQ(view(28), 6);
    EXPECT_FALSE(colour_at(200, 215, 1));
    EXPECT_EQ(count(1), 0);
}

TEST_F(FirstPersonTest, EffectsOfUnableCastersEnd) {
    member(1);
    struct Case {
        const char* what;
        int sleeper;
        float light, timed, guard, identify;
        float light_after, timed_after, guard_after, identify_after, ac_after;
    } cases[] = {
        // Effects that are off have no caster: row 0 asleep ends nothing (mended).
        {"nothing on", 0, 0, 23005, 0, 0, 0, 23005, 0, 0, -2},
        {"row 1's light takes the timed light", 1, 1022, 23005, 0, 0, 0, 0, 0, 0, -2},
        {"row 0's light stays", 1, 22, 23005, 0, 0, 22, 23005, 0, 0, -2},
        {"row 1's guard clears every AC change", 1, 0, 0, 1005, 0, 0, 0, 0, 0, 0},
        {"row 1's identify", 1, 0, 0, 0, 1003, 0, 0, 0, 0, -2},
    };
    for (const auto& c : cases) {
        for (int r : {0, 1}) {
            g.ROSTER(r, field::roster::status) = r == c.sleeper ? 11 : 1;
            g.ROSTER(r, field::roster::ac_bonus) = -2;
        }
        g.PARTY(party::light) = c.light;
        g.PARTY(party::light_timed) = c.timed;
        g.PARTY(party::guard) = c.guard;
        g.PARTY(party::identify) = c.identify;
        draw();
        EXPECT_EQ(g.PARTY(party::light), c.light_after) << c.what;
        EXPECT_EQ(g.PARTY(party::light_timed), c.timed_after) << c.what;
        EXPECT_EQ(g.PARTY(party::guard), c.guard_after) << c.what;
        EXPECT_EQ(g.PARTY(party::identify), c.identify_after) << c.what;
        EXPECT_EQ(g.ROSTER(0, field::roster::ac_bonus), c.ac_after) << c.what;
        EXPECT_EQ(g.ROSTER(1, field::roster::ac_bonus), c.ac_after) << c.what;
    }
}

TEST_F(FirstPersonTest, StatusLineShowsEffectsAndThePositionUnderTheCoordinatesRule) {
    place(12, 5, 0, 3);
    g.INITIAL_STOCK(field::initial_stock::automap_rule) = 5;
    g.PARTY(party::light_timed) = 23000;  // a timed light with no steps left
    g.PARTY(party::guard) = 5;
    g.PARTY(party::invisible) = 1;
    draw();
    EXPECT_EQ(at(0, 20),
              std::string(9, ' ') + "防御" + std::string(23, ' ') + "透明" + "  3階 北 5 東12 北向");
    EXPECT_EQ(g.scr.cell_colour(0, 29), 6);
    g.FLOOR_RULES(field::floor_rules::location_magic) = 2;
    g.scr.cls();
    draw();
    EXPECT_EQ(at(0, 61), "");
    g.FLOOR_RULES(field::floor_rules::location_magic) = 1;
    g.INITIAL_STOCK(field::initial_stock::automap_rule) = 4;
    g.scr.cls();
    draw();
    EXPECT_EQ(at(0, 61), "");
    g.WORK.test_play = 2;
    g.INITIAL_STOCK(field::initial_stock::automap_rule) = 5;
    g.scr.cls();
    draw();
    EXPECT_EQ(at(0, 0, 11), "テストプレイ");
    EXPECT_EQ(at(0, 64), "３キーで２Ｄ表示");
}

TEST_F(FirstPersonTest, PanelBoxFollowsThePartyLimit) {
    g.WORK.display_mode = 1;
    struct Case {
        float party_max;
        int bottom;
    } cases[] = {{1, 305}, {8, 431}, {0, 305}, {12, 431}};
    for (const auto& c : cases) {
        g.RULES(field::rules::party_max) = c.party_max;
        g.scr.cls();
        g.scr.fill_box(0, 0, 639, 431, 4);
        draw();
        EXPECT_TRUE(colour_at(62, 286, 13)) << c.party_max;
        EXPECT_TRUE(colour_at(639, c.bottom, 13)) << c.party_max;
        EXPECT_TRUE(colour_at(63, c.bottom - 1, 0)) << c.party_max;
        if (c.bottom < 431) {
            EXPECT_TRUE(colour_at(100, c.bottom + 1, 4)) << c.party_max;
        }
    }
}

}  // namespace
