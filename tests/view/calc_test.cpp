// The view cells: which edge and cell each view cell reads, how an edge looks from each side, and
// which darkness the lights reveal.
#include <random>

#include "view/view_internal.h"
#include "view_fixture.h"

namespace {

// Where each column reads at depth 0, and how far one depth moves, by facing.
struct Reads {
    // Facing 0-3, also the row of kStep used for each depth step.
    int facing;
    // Column 0-4 of the view; depth d adds 5·d to give the view cell.
    int column;
    int plane;
    int ex, ey;  // the stored edge
    int fx, fy;  // the cell beyond
};
// One depth step for each facing: 0 moves +y, 1 moves +x, 2 moves −y, 3 moves −x.
constexpr int kStep[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
constexpr Reads kReads[] = {
    {0, 0, planes::south_edge, 0, 1, 0, 1},    {0, 1, planes::south_edge, -1, 1, -1, 1},
    {0, 2, planes::south_edge, 1, 1, 1, 1},    {0, 3, planes::west_edge, 0, 0, -1, 0},
    {0, 4, planes::west_edge, 1, 0, 1, 0},     {1, 0, planes::west_edge, 1, 0, 1, 0},
    {1, 1, planes::west_edge, 1, 1, 1, 1},     {1, 2, planes::west_edge, 1, -1, 1, -1},
    {1, 3, planes::south_edge, 0, 1, 0, 1},    {1, 4, planes::south_edge, 0, 0, 0, -1},
    {2, 0, planes::south_edge, 0, 0, 0, -1},   {2, 1, planes::south_edge, 1, 0, 1, -1},
    {2, 2, planes::south_edge, -1, 0, -1, -1}, {2, 3, planes::west_edge, 1, 0, 1, 0},
    {2, 4, planes::west_edge, 0, 0, -1, 0},    {3, 0, planes::west_edge, 0, 0, -1, 0},
    {3, 1, planes::west_edge, 0, -1, -1, -1},  {3, 2, planes::west_edge, 0, 1, -1, 1},
    {3, 3, planes::south_edge, 0, 0, 0, -1},   {3, 4, planes::south_edge, 0, 1, 0, 1},
};

TEST_F(ViewTest, EachViewCellReadsItsOwnEdgeAndTheCellBeyondAcrossTheWrap) {
    // Places at the floor's edges make the offsets wrap across the 20-cell floor.
    const int places[][2] = {{5, 5}, {0, 19}, {19, 0}};
    for (auto [x, y] : places) {
        for (const Reads& r : kReads) {
            for (int d = 0; d < 4; ++d) {
                const int c = 5 * d + r.column;
                all_edges(0);
                all_features(0);
                const int dx = kStep[r.facing][0] * d, dy = kStep[r.facing][1] * d;
                // Exactly one edge holds code 2 and every other edge holds 0. In "DSOW" order the
                // marked view cell sees a door (0) and every other cell sees open (2).
                edge(wrap20(x + r.ex + dx), wrap20(y + r.ey + dy), r.plane, 2);
                feature(wrap20(x + r.fx + dx), wrap20(y + r.fy + dy), 7);
                place(x, y, r.facing);
                calc_all();
                for (int o = 0; o < 20; ++o)
                    EXPECT_EQ(view(o), o == c ? 0 : 2) << "from " << x << "," << y << " facing " << r.facing
                                                       << " cell " << c << " other " << o;
                calc(c);
                // Entry 20 + c holds the code of the cell beyond the edge.
                EXPECT_EQ(view(20 + c), 7) << "facing " << r.facing << " cell " << c;
            }
        }
    }
}

TEST_F(ViewTest, EdgeCodesLookByTheLookingDirection) {
    // Codes 0-17, 99 and 305 as seen looking north, east, south and west: O open, W wall, D door,
    // S secret door.
    const float codes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 99, 305};
    const char* seen[4] = {"OWDSWWDWWWOWWWSWOWWW", "OWDSDWWWOWWWSWWWOWWW", "OWDSWWWDWWWOWWWSOWWW",
                           "OWDSWDWWWOWWWSWWOWWD"};
    for (int f = 0; f < 4; ++f) {
        for (int i = 0; i < 20; ++i) {
            // The edge crossed when looking from (5, 5) in facing f.
            const EdgeRef e = crossed_edge(5, 5, f);
            all_edges(0);
            edge(e.x, e.y, e.plane, codes[i]);
            place(5, 5, f);
            calc(0);
            // The letter's position in "DSOW" is the view value: door 0, secret 1, open 2, wall 3.
            // For example, code 4 looking east is 'D', so 0.
            const int expected = std::string("DSOW").find(seen[f][i]);
            EXPECT_EQ(view(0), expected) << "code " << codes[i] << " looking " << f;
        }
    }
}

TEST_F(ViewTest, SidesLookAcrossInTheirOwnDirection) {
    // A one-way door 4 between (5, 5) and (6, 5), opening eastwards.
    edge(6, 5, planes::west_edge, 4);
    struct Case {
        int x, facing, cell, expected;
    } cases[] = {{5, 1, 0, 0}, {6, 3, 0, 3}, {6, 0, 3, 3}, {5, 2, 3, 0}};
    for (const auto& c : cases) {
        place(c.x, 5, c.facing);
        calc(c.cell);
        EXPECT_EQ(view(c.cell), c.expected) << "from x " << c.x << " facing " << c.facing;
    }
}

TEST_F(ViewTest, LightsRevealDarknessWithinTheirRange) {
    struct Case {
        float light, timed, map_mode;
        int cell;
        float expected;
    } cases[] = {
        {22, 0, 0, 5, 30},    {21, 0, 0, 5, 6},     {32, 0, 0, 5, 6},    {12, 0, 0, 5, 6},
        {42, 0, 0, 9, 30},    {42, 0, 0, 10, 6},    {3022, 0, 0, 9, 30}, {0, 23500, 0, 14, 30},
        {0, 23500, 0, 15, 6}, {0, 33500, 0, 0, 6},  {0, 13500, 0, 0, 6}, {0, 43100, 0, 4, 30},
        {29, 0, 99, 0, 6},    {0, 23500, 99, 0, 6},
    };
    // Traced from the cases: a revealed darkness reads 30 and a hidden one reads 6. Light 22
    // reveals cell 5, but 21, 32 and 12 do not. Light 42 reveals cell 9 but not cell 10. Map mode
    // 99 hides darkness from either light.
    all_features(1406);  // darkness with a parameter
    for (const auto& c : cases) {
        g.PARTY(field::party::light) = c.light;
        g.PARTY(field::party::light_timed) = c.timed;
        g.WORK.map_mode = c.map_mode;
        calc(c.cell);
        EXPECT_EQ(view(20 + c.cell), c.expected)
            << "light " << c.light << " timed " << c.timed << " cell " << c.cell;
    }
    // A cell that is not darkness keeps its code, light or no light.
    all_features(7);
    g.WORK.map_mode = 0;
    g.PARTY(field::party::light) = 29;
    calc(0);
    EXPECT_EQ(view(20), 7);
}

TEST_F(ViewTest, OneCallChangesOnlyItsTwoEntries) {
    g.VIEW_CELLS.fill(-1);
    all_edges(1);
    calc(7);
    // All walls give 3 at entry 7, and entry 27 gets feature 0. Every other entry keeps −1.
    for (int e = 0; e < 40; ++e) EXPECT_EQ(view(e), e == 7 ? 3 : e == 27 ? 0 : -1) << e;
}

TEST_F(ViewTest, PreviewCellsAgreeWithThePartysOnARandomFloor) {
    // Seed 11 makes the random floor the same on every run.
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> code(0, 120);
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y) {
            edge(x, y, planes::west_edge, static_cast<float>(code(rng)));
            edge(x, y, planes::south_edge, static_cast<float>(code(rng)));
        }
    g.VIEW_CELLS.fill(-5);
    for (int f = 0; f < 4; ++f)
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 20; ++y) {
                place(x, y, f);
                preview(x, y, f);
                for (int c = 0; c < 20; ++c) {
                    g.EDIT_WORK.preview_cell = static_cast<float>(c);
                    CALC2(g);
                    const float seen = view(c);
                    // Preview entries 20–39 must still read −5.
                    EXPECT_EQ(view(20 + c), -5);  // the preview writes no feature marks
                    calc(c);
                    ASSERT_EQ(seen, view(c)) << x << "," << y << " facing " << f << " cell " << c;
                    // Restored to −5 so that the check above, at the next place with this cell,
                    // sees only the preview's writes.
                    g.VIEW_CELLS(20 + c) = -5;
                }
            }
}

TEST_F(ViewTest, AFacingOutsideTheCompassLooksNorth) {
    edge(5, 6, planes::south_edge, 2);  // the door ahead when facing north
    // Each out-of-range value is tried on both the preview and the party, and both must show the
    // door ahead as in facing north.
    for (float facing : {7.0f, -1.0f, 4.0f}) {
        preview(5, 5, 0);
        g.EDIT_WORK.preview_facing = facing;
        g.EDIT_WORK.preview_cell = 0;
        CALC2(g);
        EXPECT_EQ(view(0), 0) << facing;
        g.PARTY(field::party::floor_facing) = 100 + facing;
        calc(0);
        EXPECT_EQ(view(0), 0) << facing;
    }
    // A view cell outside 0-19 changes nothing.
    g.VIEW_CELLS.fill(-1);
    calc(20);
    g.WORK.view_cell = -1;
    // Cell 20 through calc and view cell −1 through CALC must both leave all 40 entries at −1.
    CALC(g);
    for (int e = 0; e < 40; ++e) EXPECT_EQ(view(e), -1);
}

}  // namespace
