#include "generator/maze.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <vector>

#include "data/floors.h"
#include "support/headless_game.h"

namespace {

namespace planes = field::planes;

struct Maze : harness::HeadlessGame {
    float v(int x, int y, int p) const { return g.FLOOR_MAP(x, y, p); }
    int code(int x, int y, int p) const { return cell_code(v(x, y, p)); }
    long long param(int x, int y, int p) const { return cell_param(v(x, y, p)); }
    void script(const std::vector<double>& d) {
        for (double x : d) p.script_draw(x);
    }
    // A floor built with `draws` first; seeds are tried until the first attempt is kept, so what the
    // scripted draws decided stays on the floor.
    int first_attempt(const std::vector<double>& draws, int floor, int floors, CellPos& stairs,
                      const MazeOptions& o = generator_maze(0)) {
        const CellPos start = stairs;
        for (unsigned seed = 1; seed < 200; ++seed) {
            p.randomize(seed);
            script(draws);
            stairs = start;
            if (MAKE_MAZE(g, floor, floors, o, stairs) == 1) return 1;
        }
        return 0;
    }
};

// Draws that steer floor 1's first walk up column 0, down column 1, along row 0 to (4, 0), up column 4
// and down column 5, where step `door_step` (going south) is a door into a left room whose exit draws
// all miss: the walk ends on (5, 80 - door_step) after `door_step` carving steps.
std::vector<double> walk_ending_at_step(int door_step) {
    std::vector<double> d;
    auto add = [&](std::initializer_list<double> v) { d.insert(d.end(), v); };
    auto straight = [&](int from, int to) {
        for (int s = from; s <= to; ++s) add({0.1, 0.99});
    };
    straight(2, 19);        // (0, 2) .. (0, 19)
    add({0.1, 0.99});       // 20: blocked ahead, right to (1, 19)
    add({0.9, 0.1, 0.99});  // 21: turn right, south to (1, 18)
    straight(22, 39);       // .. (1, 0)
    add({0.99});            // 40: ahead and right taken, left to (2, 0)
    straight(41, 42);       // (3, 0), (4, 0)
    add({0.9, 0.9, 0.99});  // 43: turn left, north to (4, 1)
    straight(44, 61);       // .. (4, 19)
    add({0.1, 0.99});       // 62: blocked ahead, right to (5, 19)
    add({0.9, 0.1, 0.99});  // 63: turn right, south to (5, 18)
    straight(64, door_step - 1);
    add({0.1, 0.01});       // the door step
    add({0.1, 0.1, 0.9});   // wide and right refused, a left room
    for (int i = 0; i < 100; ++i) d.push_back(0.05);  // exit draws: cell 1, taken
    d.push_back(0.1);                                 // the walk ends on room cell 3
    return d;
}

TEST(MazeWalker, FirstWalkOf79StepsIsDroppedAnd80IsKept) {
    struct Case {
        int floor, floors;
        MazeOptions o;
        float feature;
        long long p1, p2;
    };
    const Case cases[] = {
        {1, 3, generator_maze(0), 8, 5, 0},    // down stairs lead to the same cell below
        {1, 1, generator_maze(4), 723, 43, 42},  // guardian: monster 8, prizes 43 and 42
        {3, 3, generator_maze(0), 2323, 43, 42},
        {15, 15, generator_maze(9), 11923, 43, 42},
        {1, 1, kEditorMaze, 0, 5, 0},  // no guardian: the cell stays plain
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floors);
        Maze m;
        std::vector<double> d;
        if (c.floor > 1) d.push_back(0.1);  // facing north
        auto d79 = walk_ending_at_step(79), d80 = walk_ending_at_step(80);
        d.insert(d.end(), d79.begin(), d79.end());
        if (c.floor > 1) d.push_back(0.1);  // a new facing, north again
        d.insert(d.end(), d80.begin(), d80.end());
        m.script(d);
        // A later floor starts where the last one ended; (0, 0) for this walk.
        CellPos stairs{0, 0};
        const std::size_t before = m.p.scripted_draws_left();
        EXPECT_EQ(MAKE_MAZE(m.g, c.floor, c.floors, c.o, stairs), 2);
        EXPECT_EQ(before - m.p.scripted_draws_left(), d.size());  // the script drove both attempts
        EXPECT_EQ(stairs, (CellPos{5, 0}));
        if (c.feature == 0)
            EXPECT_TRUE(m.code(5, 0, planes::feature) == 0 || m.code(5, 0, planes::feature) == 21);
        else
            EXPECT_EQ(m.v(5, 0, planes::feature), c.feature);
        EXPECT_EQ(m.param(5, 0, planes::west_edge), c.feature == 0 ? 0 : c.p1);
        EXPECT_EQ(m.param(5, 0, planes::south_edge), c.feature == 0 ? 0 : c.p2);
        // The dropped attempt left nothing: (5, 1) is a room cell of the kept walk, open to (5, 0).
        EXPECT_EQ(m.v(0, 0, planes::feature), 7);
        EXPECT_EQ(m.code(5, 1, planes::south_edge), 0);
        EXPECT_EQ(m.code(5, 2, planes::south_edge), 2);  // the door into the room
    }
}

TEST(MazeWalker, DegenerateSourceEndsAfterTheBound) {
    Maze m;
    // A source that always curls floor 1's first walk into a pocket: (0, 1), (0, 2), (1, 2), (2, 2),
    // (2, 1), (2, 0), (1, 0), boxed in on (1, 1) after 8 steps.
    const std::vector<double> pocket{0.1, 0.99, 0.9, 0.1, 0.99, 0.1, 0.99, 0.9, 0.1,
                                     0.99, 0.1, 0.99, 0.9, 0.1, 0.99, 0.1, 0.99};
    for (int i = 0; i < kMazeMaxAttempts; ++i) m.script(pocket);
    CellPos stairs{0, 0};
    EXPECT_EQ(MAKE_MAZE(m.g, 1, 2, generator_maze(0), stairs), kMazeMaxAttempts);
    EXPECT_EQ(stairs, (CellPos{1, 1}));  // the last walk is kept
    EXPECT_EQ(m.v(1, 1, planes::feature), 8);
}

TEST(MazeWalker, WideRoomBehindADoor) {
    Maze m;
    // Floor 2 from (5, 4) facing north: the first step reaches (5, 5), the next is a door into (5, 6),
    // a wide room, its exit through cell 10 (5, 8).
    CellPos stairs{5, 4};
    ASSERT_EQ(m.first_attempt({0.1, 0.1, 0.01, 0.9, 0.5}, 2, 3, stairs), 1);
    for (auto [x, y] : {std::pair{5, 6}, {6, 6}, {5, 7}, {6, 7}}) EXPECT_EQ(m.code(x, y, planes::west_edge), 0);
    for (auto [x, y] : {std::pair{4, 7}, {5, 7}, {6, 7}}) EXPECT_EQ(m.code(x, y, planes::south_edge), 0);
    EXPECT_EQ(m.code(5, 6, planes::south_edge), 2);  // the way in
    EXPECT_EQ(m.code(5, 8, planes::south_edge), 2);  // the exit
    // The room's other outer edges stay closed (walls, or what the scatter made of them).
    for (auto [x, y, p] : {std::tuple{4, 6, 1}, {4, 7, 1}, {7, 6, 1}, {7, 7, 1}, {4, 6, 2}, {6, 6, 2},
                           {4, 8, 2}, {6, 8, 2}})
        EXPECT_NE(m.code(x, y, p), 0) << x << "," << y << "," << p;
}

TEST(MazeWalker, FirstStepOpensTheEdgeItCrossesAndWraps) {
    struct Case {
        CellPos start;
        double facing_draw;
        int x, y, plane;
        float value;
    };
    const Case cases[] = {
        {{3, 5}, 0.6, 3, 5, planes::south_edge, 500},  // south: the stairs' own edge keeps P2
        {{0, 4}, 0.8, 0, 4, planes::west_edge, 0},     // west from x 0 to 19
        {{6, 19}, 0.1, 6, 0, planes::south_edge, 0},   // north from y 19 to 0
        {{19, 2}, 0.3, 0, 2, planes::west_edge, 0},    // east from x 19 to 0
        {{8, 0}, 0.6, 8, 0, planes::south_edge, 0},    // south from y 0 to 19: the stairs' edge, P2 0
    };
    for (const Case& c : cases) {
        Maze m;
        CellPos stairs = c.start;
        ASSERT_EQ(m.first_attempt({c.facing_draw}, 2, 3, stairs), 1);
        EXPECT_EQ(m.v(c.x, c.y, c.plane), c.value) << c.start.x << "," << c.start.y;
        EXPECT_EQ(m.code(c.start.x, c.start.y, planes::feature), 7);
        EXPECT_EQ(m.param(c.start.x, c.start.y, planes::west_edge), c.start.x);
        EXPECT_EQ(m.param(c.start.x, c.start.y, planes::south_edge), c.start.y);
    }
}

// Cells reachable from `from` through open edges, doors and transparent walls.
std::set<std::pair<int, int>> reachable(const Maze& m, CellPos from) {
    std::set<std::pair<int, int>> seen{{from.x, from.y}};
    std::deque<CellPos> todo{from};
    while (!todo.empty()) {
        const CellPos c = todo.front();
        todo.pop_front();
        for (int f = 0; f < 4; ++f) {
            const EdgeRef e = crossed_edge(c.x, c.y, f);
            const int code = m.code(e.x, e.y, e.plane);
            if (code == 1) continue;
            const CellPos n = neighbour(c.x, c.y, f);
            if (seen.insert({n.x, n.y}).second) todo.push_back(n);
        }
    }
    return seen;
}

TEST(MazeWalker, FloorsOfOneRunHoldOnlyTheirCodesAndJoinUp) {
    const std::set<int> features{0, 3, 4, 7, 8, 21, 23}, edge_codes{0, 1, 2, 16};
    for (unsigned seed : {1u, 2u, 3u, 4u})
        for (int d : {0, 2, 3, 9})
            for (int floors : {1, 4, 15}) {
                SCOPED_TRACE(testing::Message() << "seed " << seed << " d " << d << " floors " << floors);
                Maze m;
                m.p.randomize(seed * 100 + static_cast<unsigned>(d * 16 + floors));
                CellPos stairs{7, 7};  // floor 1 ignores it
                for (int f = 1; f <= floors; ++f) {
                    const CellPos up = f == 1 ? CellPos{0, 0} : stairs;
                    ASSERT_GE(MAKE_MAZE(m.g, f, floors, generator_maze(d), stairs), 1);
                    EXPECT_EQ(m.v(up.x, up.y, planes::feature), 7);
                    EXPECT_EQ(m.param(up.x, up.y, planes::west_edge), up.x);
                    EXPECT_EQ(m.param(up.x, up.y, planes::south_edge), up.y);
                    const float end = f < floors ? 8.0f : static_cast<float>(100 * (8 * floors - 1) + 23);
                    EXPECT_EQ(m.v(stairs.x, stairs.y, planes::feature), end);
                    EXPECT_EQ(m.param(stairs.x, stairs.y, planes::west_edge), f < floors ? stairs.x : 43);
                    EXPECT_EQ(m.param(stairs.x, stairs.y, planes::south_edge), f < floors ? stairs.y : 42);
                    EXPECT_TRUE(reachable(m, up).count({stairs.x, stairs.y}));
                    int monsters = 0, ups = 0;
                    for (int x = 0; x < 20; ++x)
                        for (int y = 0; y < 20; ++y) {
                            const bool special = (x == up.x && y == up.y) || (x == stairs.x && y == stairs.y);
                            const int feature = m.code(x, y, planes::feature);
                            EXPECT_TRUE(features.count(feature)) << feature;
                            EXPECT_TRUE(edge_codes.count(m.code(x, y, planes::west_edge)));
                            EXPECT_TRUE(edge_codes.count(m.code(x, y, planes::south_edge)));
                            EXPECT_LE(m.v(x, y, planes::room), 1);
                            EXPECT_GE(m.v(x, y, planes::room), 0);
                            if (!special)
                                for (int p = 0; p < 3; ++p) {
                                    EXPECT_EQ(m.param(x, y, p), 0);
                                }
                            if (d < 3) {
                                EXPECT_NE(feature, 3);
                            }
                            if (d == 0) {
                                EXPECT_NE(feature, 4);
                            }
                            monsters += feature == 21;
                            ups += feature == 7;
                            // Room flags are settled: an open edge of a room cell leads to a room cell.
                            if (m.v(x, y, planes::room) == 1)
                                for (int k = 0; k < 4; ++k) {
                                    const EdgeRef e = crossed_edge(x, y, k);
                                    const CellPos n = neighbour(x, y, k);
                                    if (m.code(e.x, e.y, e.plane) == 0) {
                                        EXPECT_EQ(m.v(n.x, n.y, planes::room), 1);
                                    }
                                }
                        }
                    EXPECT_LE(monsters, 10);
                    EXPECT_EQ(ups, 1);
                    for (int i = 0; i < 4; ++i) EXPECT_EQ(m.g.FLOOR_RULES(i), 0);
                }
            }
}

TEST(MazeWalker, EditorMazeDrawsAsTheGeneratorsAtDifficultyZero) {
    // Below the last floor the two are the same floor for the same random sequence; on the last floor
    // only the guardian's cell differs.
    for (int floor : {1, 2}) {
        Maze a, b;
        a.p.randomize(42);
        b.p.randomize(42);
        CellPos sa{0, 0}, sb{0, 0};
        for (int f = 1; f <= floor; ++f) {
            MAKE_MAZE(a.g, f, 2, generator_maze(0), sa);
            MAKE_MAZE(b.g, f, 2, kEditorMaze, sb);
        }
        EXPECT_EQ(sa, sb);
        EXPECT_EQ(a.p.draws_taken(), b.p.draws_taken());
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 20; ++y)
                for (int p = 0; p < 4; ++p)
                    if (floor == 1 || !(x == sa.x && y == sa.y)) {
                        EXPECT_EQ(a.v(x, y, p), b.v(x, y, p)) << x << "," << y << "," << p;
                    }
    }
}

}  // namespace
