// The two-dimensional map: map level, cells drawn, sides, letters, legend, position texts, marker,
// wait or effects panel, and the map mode given back.
#include "view/view_internal.h"
#include "view_fixture.h"

namespace {

namespace party = field::party;

struct FloorMapTest : ViewTest {
    FloorMapTest() {
        all_edges(0);
        all_features(0);
        g.INITIAL_STOCK(field::initial_stock::automap_rule) = 2;  // the whole floor
        // Every wait is answered by one key, and the screen it waited on is kept.
        p.set_feed([this] {
            ++waits;
            for (int r = 0; r < plat::kRows; ++r) waited_rows[r] = row(r);
            waited_canvas = p.screen().canvas();
            return plat::ScriptItem{plat::ScriptItem::Key, " "};
        });
    }
    bool screen_blank() const {
        for (int r = 0; r < plat::kRows; ++r)
            if (!row(r).empty()) return false;
        return count(0) == plat::kWidth * plat::kHeight;
    }
    // The letter written in cell (x, y), or ' '.
    char letter(int x, int y) const {
        const unsigned char b = g.scr.cell_byte(21 - y, 2 * x + 3);
        return b ? static_cast<char>(b) : ' ';
    }
    static int px(int x) { return 16 * x + 19; }
    static int py(int y) { return 18 * (21 - y); }

    int waits = 0;
    std::string waited_rows[plat::kRows];
    std::vector<std::uint32_t> waited_canvas;
};

TEST_F(FloorMapTest, MapLevelFromRuleOrSpellDetail) {
    struct Case {
        float rule, detail;
        int level;
    } cases[] = {{0, 0, 0}, {5, 0, 1}, {1, 0, 2}, {2, 0, 3}, {3, 0, 4},
                 {4, 0, 5}, {4, 1, 1}, {0, 2, 2}, {0, 3, 4}, {5, 3, 4}};
    for (const auto& c : cases) {
        g.INITIAL_STOCK(field::initial_stock::automap_rule) = c.rule;
        g.WORK.map_detail = c.detail;
        EXPECT_EQ(view::map_level(g), c.level) << c.rule << " " << c.detail;
    }
}

TEST_F(FloorMapTest, CoordinatesOnlyScreenWaitsAndClears) {
    place(12, 5, 0, 3);
    struct Case {
        float rule, detail, location;
    } cases[] = {{0, 0, 0}, {5, 0, 0}, {4, 1, 0}, {4, 0, 1}};
    for (const auto& c : cases) {
        g.INITIAL_STOCK(field::initial_stock::automap_rule) = c.rule;
        g.WORK.map_detail = c.detail;
        g.FLOOR_RULES(field::floor_rules::location_magic) = c.location;
        waits = 0;
        g.scr.locate(0, 0);
        g.scr.print("x");
        XMAP(g);
        EXPECT_EQ(waits, 1);
        EXPECT_EQ(waited_rows[16], std::string(34, ' ') + "地下 3 階");
        EXPECT_EQ(waited_rows[18], std::string(34, ' ') + "北に 5");
        EXPECT_EQ(waited_rows[19], std::string(34, ' ') + "東に 12");
        EXPECT_EQ(waited_rows[20], std::string(42, ' ') + "の所にいます");
        EXPECT_EQ(waited_rows[22], std::string(34, ' ') + "北を向いています");
        EXPECT_EQ(waited_rows[1], "");  // no labels
        EXPECT_TRUE(screen_blank());
    }
}

TEST_F(FloorMapTest, RefusedLocationDrawsNothingOutsideATestPlay) {
    g.FLOOR_RULES(field::floor_rules::location_magic) = 2;
    g.scr.fill_box(0, 0, 10, 10, 4);
    g.WORK.map_mode = 3;
    XMAP(g);
    EXPECT_EQ(waits, 0);
    EXPECT_EQ(count(4), 121);
    EXPECT_EQ(g.WORK.map_mode, 3);
}

TEST_F(FloorMapTest, WalkedPartShowsOnlyVisitedCells) {
    g.INITIAL_STOCK(field::initial_stock::automap_rule) = 1;  // level 2
    g.WORK.map_key = 1;
    place(5, 5, 0, 7);
    for (auto [x, y] : {std::pair{5, 5}, {6, 5}, {2, 9}})
        g.VISITED(x, y, 1) = 10;  // floor 7: plane 1, digit 1
    g.VISITED(8, 8, 1) = 1;       // floor 6
    g.VISITED(9, 9, 1) = 100;     // floor 8
    feature(2, 9, 7);
    feature(3, 9, 8);
    all_edges(1);
    XMAP(g);
    int dots = 0;
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y) {
            const bool shown = (x == 5 && y == 5) || (x == 6 && y == 5) || (x == 2 && y == 9);
            dots += plat::palette(15) ==
                    waited_canvas[static_cast<size_t>((py(y) + 9) * plat::kWidth + px(x) + 8)];
            EXPECT_EQ(
                waited_canvas[static_cast<size_t>((py(y) + 8) * plat::kWidth + px(x))] == plat::palette(15),
                shown)
                << x << "," << y;
        }
    EXPECT_EQ(dots, 2);  // the party's own cell's dot lies under the marker
    EXPECT_EQ(waited_rows[21 - 9].substr(7, 1), "U");
    EXPECT_EQ(waited_rows[21 - 9].substr(9, 1), " ");
}

TEST_F(FloorMapTest, SidesOfOneWayAndSecretEdges) {
    // Cell (5, 5) has its origin at (99, 288), cell (6, 5) at (115, 288).
    struct Case {
        float code, light;
        std::vector<std::pair<int, int>> lit;
        std::vector<std::pair<int, int>> dark;
    } cases[] = {
        {4,
         0,
         {{114, 288}, {114, 305}, {112, 291}, {112, 302}, {115, 288}, {115, 305}},
         {{116, 291}, {113, 296}}},
        {13, 10, {{114, 288}, {115, 288}}, {{116, 291}, {113, 291}}},
        {13, 30, {{114, 288}, {115, 288}, {116, 291}, {116, 302}}, {{113, 291}}},
        {8, 20, {{115, 288}, {115, 305}}, {{114, 296}, {112, 296}}},
        {8, 40, {{114, 292}, {114, 301}, {112, 294}, {113, 299}}, {{114, 288}, {115, 296}}},
        {302, 0, {{114, 288}, {112, 291}, {115, 288}, {116, 291}}, {}},
        {16, 40, {}, {{114, 296}, {115, 296}}},
        {57, 0, {{114, 296}, {115, 296}}, {{112, 296}, {116, 296}}},
    };
    g.WORK.map_mode = 2;  // no wait, no dots, no labels
    for (const auto& c : cases) {
        all_edges(0);
        edge(6, 5, planes::west_edge, c.code);
        g.PARTY(party::light) = c.light;
        place(15, 15, 0);
        XMAP(g);
        for (auto [x, y] : c.lit)
            EXPECT_TRUE(colour_at(x, y, 15)) << c.code << " " << c.light << " at " << x << "," << y;
        for (auto [x, y] : c.dark)
            EXPECT_FALSE(colour_at(x, y, 15)) << c.code << " " << c.light << " at " << x << "," << y;
    }
}

TEST_F(FloorMapTest, EdgesWrapAtTheBorder) {
    g.WORK.map_mode = 2;
    edge(0, 7, planes::west_edge, 2);
    edge(3, 0, planes::south_edge, 2);
    XMAP(g);
    EXPECT_TRUE(colour_at(px(19) + 13, py(7) + 10, 15));  // east door box of (19, 7)
    EXPECT_TRUE(colour_at(px(3) + 8, py(19) + 2, 15));    // north door box of (3, 19)
}

TEST_F(FloorMapTest, DarknessHidesCellsUnlessALightSeesOrTheMapKeyAsks) {
    g.WORK.map_detail = 2;  // a spell's walked part, single look
    feature(8, 8, 6);
    g.VISITED(8, 8, 0) = 1;
    edge(8, 8, planes::west_edge, 1);
    struct Case {
        float light, timed, map_key;
        bool drawn;
    } cases[] = {{10, 0, 0, false},   {20, 0, 0, true},     {40, 0, 0, true},     {0, 20999, 0, true},
                 {0, 40999, 0, true}, {0, 30999, 0, false}, {0, 15999, 0, false}, {10, 0, 1, true}};
    for (const auto& c : cases) {
        g.PARTY(party::light) = c.light;
        g.PARTY(party::light_timed) = c.timed;
        g.WORK.map_key = c.map_key;
        XMAP(g);
        auto at = [&](int x, int y) { return waited_canvas[static_cast<size_t>(y * plat::kWidth + x)]; };
        EXPECT_EQ(at(px(8), py(8) + 5) == plat::palette(15), c.drawn) << c.light << " " << c.timed;
        EXPECT_EQ(at(px(8) + 8, py(8) + 9), plat::palette(15));  // the visited dot stays
    }
}

TEST_F(FloorMapTest, LettersOfBothSets) {
    for (int k = 0; k <= 38; ++k) feature(k % 20, k / 20, static_cast<float>(k));
    place(10, 10, 0);
    // The test play's redraw: the full set.
    g.WORK.test_play = 3;
    XMAP(g);
    std::string full, reduced;
    for (int k = 0; k <= 38; ++k) full += letter(k % 20, k / 20);
    EXPECT_EQ(full, " #EPTA?UDWMIKGFHJNSCBXVBILPPPBBC II    ");
    // The map key at level 5: the reduced set.
    g.WORK.test_play = 0;
    g.WORK.map_key = 1;
    g.INITIAL_STOCK(field::initial_stock::automap_rule) = 4;
    XMAP(g);
    for (int k = 0; k <= 38; ++k) reduced += waited_rows[21 - k / 20][static_cast<size_t>(2 * (k % 20) + 3)];
    EXPECT_EQ(reduced, " #EPTA?UDWMIWGFM NW MM MI PPPM  WII    ");
    // A spell's look: first-stage letters only.
    g.WORK.map_key = 0;
    g.WORK.map_detail = 3;
    XMAP(g);
    std::string first;
    for (int k = 0; k <= 38; ++k) first += waited_rows[21 - k / 20][static_cast<size_t>(2 * (k % 20) + 3)];
    EXPECT_EQ(first, "  E    UD                              ");  // the darkness cell stays hidden
}

TEST_F(FloorMapTest, MapKeyBelowLevelFourLettersOnlyVisitedCells) {
    g.WORK.map_key = 1;
    feature(3, 3, 7);
    feature(4, 4, 8);
    g.VISITED(4, 4, 0) = 1;
    XMAP(g);
    EXPECT_EQ(waited_rows[18].substr(9, 1), " ");
    EXPECT_EQ(waited_rows[17].substr(11, 1), "D");
    g.INITIAL_STOCK(field::initial_stock::automap_rule) = 3;
    XMAP(g);
    EXPECT_EQ(waited_rows[18].substr(9, 1), "U");
}

TEST_F(FloorMapTest, LegendAndTextsPerCaller) {
    place(12, 5, 0, 3);
    // The map key at level 2: four legend lines, texts from row 8, a wait, a cleared screen.
    g.INITIAL_STOCK(field::initial_stock::automap_rule) = 1;
    g.WORK.map_key = 1;
    XMAP(g);
    EXPECT_EQ(waits, 1);
    EXPECT_EQ(harness::trimmed(waited_rows[4].substr(57)), "?  暗黒地帯");
    EXPECT_EQ(waited_rows[5].size() > 57 ? waited_rows[5].substr(57) : "", "");
    EXPECT_EQ(waited_rows[8].substr(54), "地下 3 階");
    EXPECT_EQ(waited_rows[10].substr(54), "北に 5");
    EXPECT_EQ(waited_rows[11].substr(54), "東に 12");
    EXPECT_EQ(waited_rows[12].substr(62), "の所にいます");
    EXPECT_EQ(waited_rows[14].substr(54), "北を向いています");
    EXPECT_EQ(waited_rows[1].substr(0, 6), "   0 1");
    EXPECT_EQ(waited_rows[2].substr(0, 2), "19");
    EXPECT_EQ(waited_rows[2].substr(43, 2), "19");
    EXPECT_TRUE(screen_blank());
    // The map key at level 5: every line, the last as graphic text.
    g.INITIAL_STOCK(field::initial_stock::automap_rule) = 4;
    XMAP(g);
    EXPECT_EQ(harness::trimmed(waited_rows[22].substr(57)), "M  モンスター");
    EXPECT_LE(waited_rows[23].size(), 57u);  // nothing in text there
    bool inked = false;
    for (int y = 414; y < 432; ++y)
        for (int x = 456; x < 520; ++x)
            inked |= waited_canvas[static_cast<size_t>(y * plat::kWidth + x)] == plat::palette(13);
    EXPECT_TRUE(inked);
    // The lasting map view: three legend lines, texts from row 17, the effects panel, no wait.
    waits = 0;
    g.WORK.map_key = 0;
    g.WORK.map_mode = 2;
    g.PARTY(party::guard) = 5;
    g.VISITED(7, 7, 0) = 100;
    XMAP(g);
    EXPECT_EQ(waits, 0);
    EXPECT_EQ(at(3, 57), "E  エレベーター");
    EXPECT_EQ(at(4, 57), "");
    EXPECT_EQ(at(17, 54), "地下 3 階");
    EXPECT_EQ(at(23, 54), "北を向いています");
    EXPECT_EQ(at(1, 49), "      防御");
    EXPECT_EQ(at(1, 0, 45), "");  // no labels
    EXPECT_FALSE(colour_at(px(7) + 8, py(7) + 9, 15));
}

TEST_F(FloorMapTest, MarkerPointsTheFacingWay) {
    g.WORK.map_mode = 2;
    struct Case {
        int facing;
        std::pair<int, int> tip, blank;
    } cases[] = {{0, {3, 0}, {0, 0}}, {1, {6, 3}, {6, 0}}, {2, {3, 6}, {0, 6}}, {3, {0, 3}, {0, 0}}};
    for (const auto& c : cases) {
        place(4, 9, c.facing);
        g.scr.fill_box(0, 0, 639, 431, 4);
        XMAP(g);
        const int mx = 16 * 4 + 24, my = 18 * (21 - 9) + 6;
        EXPECT_TRUE(colour_at(mx + c.tip.first, my + c.tip.second, 11)) << c.facing;
        EXPECT_TRUE(colour_at(mx + c.blank.first, my + c.blank.second, 0)) << c.facing;
        EXPECT_TRUE(colour_at(mx + 3, my + 3, 11)) << c.facing;
    }
}

TEST_F(FloorMapTest, TestPlayShowsTheWholeFloorAndGivesTheModeBack) {
    g.WORK.test_play = 3;
    g.WORK.map_mode = 0;
    g.VISITED(2, 2, 0) = 1;
    feature(3, 3, 6);
    edge(3, 3, planes::west_edge, 13);      // a one-way secret door westward, seen from (3, 3)
    g.scr.fill_box(500, 400, 510, 410, 4);  // the rest of the screen stands
    XMAP(g);
    EXPECT_EQ(waits, 0);
    EXPECT_EQ(g.WORK.map_mode, 0);
    EXPECT_TRUE(colour_at(px(2) + 7, py(2) + 8, 7));
    EXPECT_TRUE(colour_at(px(2) + 8, py(2) + 9, 7));
    EXPECT_TRUE(colour_at(px(3) + 1, py(3) + 5, 15));  // the secret mark, as with light kind 3
    EXPECT_TRUE(colour_at(505, 405, 4));
    EXPECT_EQ(at(2, 43, 44), "");  // no right-hand labels with test_play 3
    EXPECT_EQ(at(1, 49, 52), "");
    // The map key during a test play does not wait either.
    g.WORK.test_play = 2;
    g.WORK.map_key = 1;
    XMAP(g);
    EXPECT_EQ(waits, 0);
    // Location refused: the whole map, then the wait and the clearing.
    g.FLOOR_RULES(field::floor_rules::location_magic) = 2;
    XMAP(g);
    EXPECT_EQ(waits, 1);
    EXPECT_TRUE(screen_blank());
}

// The test play's map stays on screen from floor to floor: a redraw leaves no letter of the old floor.
TEST_F(FloorMapTest, TestPlayRedrawLeavesNoLetterOfTheFloorBefore) {
    g.WORK.test_play = 3;
    place(10, 10, 0);
    for (auto [x, y, f] : {std::tuple{0, 0, 8}, {4, 7, 9}, {19, 19, 19}, {5, 5, 7}}) feature(x, y, f);
    XMAP(g);
    ASSERT_EQ(std::string() + letter(0, 0) + letter(4, 7) + letter(19, 19) + letter(5, 5), "DWCU");
    all_features(0);
    feature(5, 5, 8);
    XMAP(g);
    EXPECT_EQ(std::string() + letter(0, 0) + letter(4, 7) + letter(19, 19) + letter(5, 5), "   D");
    EXPECT_EQ(at(1, 2, 3), " 0");  // the labels around the map stand
}

TEST_F(FloorMapTest, ClosingTheWindowDuringTheWaitStillGivesTheModeBack) {
    g.WORK.test_play = 2;
    g.WORK.map_mode = 5;
    g.FLOOR_RULES(field::floor_rules::location_magic) = 1;
    p.set_feed([] { return plat::ScriptItem{plat::ScriptItem::Close}; });
    EXPECT_THROW(XMAP(g), plat::ProgramEnd);
    EXPECT_EQ(g.WORK.map_mode, 5);
}

TEST_F(FloorMapTest, AFloorOutsideTheStoreCountsNoCellVisited) {
    g.INITIAL_STOCK(field::initial_stock::automap_rule) = 1;
    g.WORK.map_key = 1;
    g.VISITED.fill(11111);
    for (int floor : {0, 16, 99}) {
        place(5, 5, 0, floor);
        EXPECT_NO_THROW(XMAP(g));
    }
}

}  // namespace
