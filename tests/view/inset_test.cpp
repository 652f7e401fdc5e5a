// The inset view: its window, its modes, the halved shapes, and what it gives back.
#include <set>

#include "view/view_internal.h"
#include "view/wire_shapes.h"
#include "view/wireframe.h"
#include "view_fixture.h"

namespace {

namespace party = field::party;

struct InsetTest : ViewTest {
    InsetTest() {
        member(0);
        all_edges(0);
        all_features(0);
        preview(5, 5, 0);
    }
    void draw() {
        g.VIEW_CELLS.fill(-1);
        XMAP2(g);
    }
    bool computed(int c) const { return view(c) != -1; }
};

TEST_F(InsetTest, HalvedCoordinatesOfTheNearestCells) {
    edge(5, 5, planes::west_edge, 2);  // a door on the left
    edge(6, 5, planes::west_edge, 1);  // a wall on the right
    edge(5, 6, planes::south_edge, 1);
    draw();
    // The frame, the left wall without its near line, and its door mark.
    for (auto [x, y] : {std::pair{351, 98},
                        {639, 292},
                        {423, 123},
                        {423, 267},
                        {398, 98},
                        {398, 292},
                        {369, 106},
                        {369, 291},
                        {405, 135},
                        {405, 283},
                        {423, 200},
                        {567, 200}})
        EXPECT_TRUE(colour_at(x, y, 15)) << x << "," << y;
    EXPECT_TRUE(colour_at(352, 99, 0));
    EXPECT_FALSE(colour_at(567, 150, 0));  // the right wall's line
    EXPECT_TRUE(colour_at(368, 106, 0));
}

TEST_F(InsetTest, DoorMarkOfADepthTwoSide) {
    g.WORK.map_mode = 99;
    edge(5, 7, planes::west_edge, 2);  // the left side of the cell two ahead
    draw();
    for (auto [x, y] : {std::pair{463, 171}, {463, 226}, {472, 180}, {472, 217}})
        EXPECT_TRUE(colour_at(x, y, 15));
}

TEST_F(InsetTest, PreviewModeShowsNoDarknessAndSeesAllDepths) {
    all_features(6);
    g.WORK.map_mode = 0;
    draw();
    EXPECT_EQ(count(1), 0);
    EXPECT_TRUE(computed(18));
    EXPECT_EQ(g.EDIT_WORK.preview_cell, 17);
    EXPECT_EQ(g.WORK.map_mode, 0);
}

TEST_F(InsetTest, DarkPreviewModeDarkensTheWindowOrTheCellsAhead) {
    g.WORK.map_mode = 99;
    g.PARTY(party::light) = 22;
    feature(5, 5, 6);
    draw();
    EXPECT_TRUE(colour_at(352, 99, 1));
    EXPECT_TRUE(colour_at(638, 291, 1));
    EXPECT_TRUE(colour_at(351, 98, 15));
    EXPECT_FALSE(computed(0));
    EXPECT_EQ(g.WORK.map_mode, 99);
    // Darkness one ahead: filled, and the depth-2 gate stops, whatever the light.
    feature(5, 5, 0);
    feature(5, 6, 6);
    place(9, 9, 2, 4);
    draw();
    EXPECT_TRUE(colour_at(424, 124, 1));
    EXPECT_TRUE(colour_at(566, 266, 1));
    EXPECT_FALSE(colour_at(423, 123, 1));
    EXPECT_FALSE(computed(13));
    EXPECT_EQ(g.PARTY(party::floor_facing), 402);
    EXPECT_EQ(g.PARTY(party::position), 909);
}

TEST_F(InsetTest, TestPlayShowsThePartysViewWithTheBanner) {
    // The party looks east at a wall; the preview marker looks north at an open floor.
    place(5, 5, 1);
    edge(6, 5, planes::west_edge, 1);
    g.WORK.test_play = 2;
    g.WORK.map_mode = 0;
    draw();
    EXPECT_TRUE(colour_at(423, 200, 15));
    EXPECT_EQ(g.WORK.map_mode, 0);
    EXPECT_EQ(at(0, 9), "テストプレイ　　　　　　　　　　　　３キーで３Ｄ表示画面に戻ります");
    // The editor opened from a test play keeps the marker's view and prints no banner (mended).
    g.scr.cls();
    g.WORK.test_play = 1;
    draw();
    EXPECT_FALSE(colour_at(423, 200, 15));
    EXPECT_EQ(at(0, 0), "");
}

TEST_F(InsetTest, PartyModeDarkensForPlainLightsOnly) {
    g.WORK.map_mode = 2;
    feature(5, 5, 6);
    struct Case {
        float light, timed;
        bool dark;
    } cases[] = {{0, 0, true}, {12, 19999, true}, {22, 0, false}, {32, 0, false}, {0, 20000, false}};
    for (const auto& c : cases) {
        g.PARTY(party::light) = c.light;
        g.PARTY(party::light_timed) = c.timed;
        g.scr.cls();
        draw();
        EXPECT_EQ(colour_at(400, 200, 1), c.dark) << c.light << " " << c.timed;
    }
}

TEST_F(InsetTest, UpkeepRunsAfterDepthOneAndSparesTheTimedLight) {
    g.WORK.map_mode = 2;
    member(1, 11);
    g.PARTY(party::light) = 1033;         // kept by the sleeper: kind 3, range 3
    g.PARTY(party::light_timed) = 13009;  // range 3 keeps the far gates open
    edge(5, 9, planes::south_edge, 3);    // a secret door at depth 3
    draw();
    EXPECT_EQ(g.PARTY(party::light), 0);
    EXPECT_EQ(g.PARTY(party::light_timed), 13009);
    EXPECT_TRUE(computed(15));
    // Secret-door sight was taken before the light went out: the door mark at depth 3.
    EXPECT_TRUE(colour_at(489, 200, 15));
    // Without the timed light the gates see no lasting light any more.
    g.PARTY(party::light) = 1033;
    g.PARTY(party::light_timed) = 0;
    draw();
    EXPECT_FALSE(computed(13));
}

TEST_F(InsetTest, EveryHalvedFillStaysInsideItsShapeAndOffItsOutline) {
    struct Item {
        const view::Shape* shape;
        int cell;
    };
    std::vector<Item> items;
    for (const auto& c : view::kSideCells) items.push_back({&c.shape, c.cell});
    for (const auto& c : view::kFrontCells)
        if (c.cell != 1 && c.cell != 2) items.push_back({&c.shape, c.cell});
    for (const auto& c : view::kPartCells)
        for (const view::Shape* s : {&c.full, &c.outer, &c.inner}) items.push_back({s, c.cell});
    for (const Item& it : items) {
        plat::Screen fill(plat::Font::shared()), outline(plat::Font::shared());
        const view::Pen fill_pen(fill, true), outline_pen(outline, true);
        fill_pen.fill(*it.shape, 1);
        outline_pen.marks(it.shape->outline, 15);
        outline.box(351, 98, 639, 292, 15);
        // The halved real shape.
        std::vector<std::pair<double, double>> v;
        for (int i = 0; i < it.shape->fill.n; ++i)
            v.emplace_back(335 + it.shape->fill.pt[i].x / 2.0, 87.5 + it.shape->fill.pt[i].y / 2.0);
        if (!it.shape->fill.polygon) v = {v[0], {v[1].first, v[0].second}, v[1], {v[0].first, v[1].second}};
        int set = 0;
        for (int y = 0; y < plat::kHeight; ++y)
            for (int x = 0; x < plat::kWidth; ++x) {
                if (fill.canvas_pixel(x, y) != plat::palette(1)) continue;
                ++set;
                bool pos = false, neg = false;
                for (size_t i = 0; i < v.size(); ++i) {
                    auto [ax, ay] = v[i];
                    auto [bx, by] = v[(i + 1) % v.size()];
                    const double cross = (bx - ax) * (y - ay) - (by - ay) * (x - ax);
                    pos |= cross > 1e-9;
                    neg |= cross < -1e-9;
                }
                ASSERT_FALSE(pos && neg) << "cell " << it.cell << " sets " << x << "," << y;
                ASSERT_NE(outline.canvas_pixel(x, y), plat::palette(15))
                    << "cell " << it.cell << " at " << x << "," << y;
            }
        EXPECT_GT(set, 0) << it.cell;
    }
    // The side walls of the own cell give the polygons of the inset exactly.
    using P = std::vector<std::pair<int, int>>;
    EXPECT_EQ(view::Pen::halved_polygon(view::kSideCells[0].shape.fill, view::kSideCells[0].shape.outline),
              (P{{352, 99}, {352, 291}, {398, 291}, {422, 267}, {422, 123}, {398, 99}}));
    EXPECT_EQ(view::Pen::halved_polygon(view::kSideCells[1].shape.fill, view::kSideCells[1].shape.outline),
              (P{{638, 99}, {638, 291}, {592, 291}, {568, 267}, {568, 123}, {592, 99}}));
}

}  // namespace
