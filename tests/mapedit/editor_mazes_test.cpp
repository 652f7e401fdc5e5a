// The random mazes the floor menu's "G" makes, read back from their files: what the editor adds to
// the walker (the floors in order with their stairs joined, the floor count held to 1-15, no guardian,
// cleared messages, restrictions and entry rules, untouched files above the count).
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <memory>
#include <string>

#include "data/floor_file.h"
#include "data/floors.h"
#include "data/rules.h"
#include "editor/editor.h"
#include "editor/editor_files.h"
#include "generator/maze.h"
#include "mapedit/map_editor.h"
#include "mapedit/map_fixture.h"
#include "support/harness.h"
#include "support/scenario_builder.h"
#include "ui/ui.h"

namespace {

using S = EditorSection;
namespace planes = field::planes;

bool passable(int code) {
    return code == field::edges::none || code == field::edges::door || code == field::edges::transparent;
}

// Whether `to` can be walked to from `from` through open edges, doors and transparent walls.
bool reachable(const Game& g, CellPos from, CellPos to) {
    std::array<std::array<bool, 20>, 20> seen{};
    std::deque<CellPos> todo{from};
    seen[from.x][from.y] = true;
    while (!todo.empty()) {
        const CellPos c = todo.front();
        todo.pop_front();
        if (c.x == to.x && c.y == to.y) return true;
        for (int f = 0; f < 4; ++f) {
            const EdgeRef e = crossed_edge(c.x, c.y, f);
            const CellPos n = neighbour(c.x, c.y, f);
            if (seen[n.x][n.y] || !passable(cell_code(g.FLOOR_MAP(e.x, e.y, e.plane)))) continue;
            seen[n.x][n.y] = true;
            todo.push_back(n);
        }
    }
    return false;
}

// Checks one floor read back from its file whose up staircase should stand on `stairs`, and sets
// `stairs` to its down staircase.
void check_floor(const Game& g, int floor, int floors, CellPos& stairs, const std::string& at) {
    const CellPos up = stairs;
    CellPos down{-1, -1};
    int ups = 0, downs = 0, monsters = 0;
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y) {
            const float feature = g.FLOOR_MAP(x, y, planes::feature);
            const int code = cell_code(feature);
            ASSERT_EQ(feature, static_cast<float>(code)) << at << " (" << x << "," << y << ")";
            ASSERT_TRUE(code == 0 || code == field::features::up_stairs || code == field::features::down_stairs ||
                        code == field::features::random_monster)
                << at << " feature " << code;
            ups += code == field::features::up_stairs;
            monsters += code == field::features::random_monster;
            if (code == field::features::down_stairs) ++downs, down = {x, y};
            const bool stairs = code == field::features::up_stairs || code == field::features::down_stairs;
            // Only a staircase carries digits: its own x in its west edge and y in its south edge.
            for (int p : {planes::west_edge, planes::south_edge}) {
                const float v = g.FLOOR_MAP(x, y, p);
                ASSERT_TRUE(passable(cell_code(v)) || cell_code(v) == field::edges::wall) << at << " edge " << v;
                ASSERT_EQ(cell_param(v), stairs ? (p == planes::west_edge ? x : y) : 0) << at << " edge " << v;
            }
            const float room = g.FLOOR_MAP(x, y, planes::room);
            ASSERT_TRUE(room == 0 || room == 1) << at << " room " << room;
            // A room cell is open only to room cells.
            for (int f = 0; f < 4; ++f) {
                const EdgeRef e = crossed_edge(x, y, f);
                const CellPos n = neighbour(x, y, f);
                if (cell_code(g.FLOOR_MAP(e.x, e.y, e.plane)) == field::edges::none) {
                    ASSERT_EQ(room, g.FLOOR_MAP(n.x, n.y, planes::room)) << at << " (" << x << "," << y << ") " << f;
                }
            }
        }
    EXPECT_EQ(ups, 1) << at;
    EXPECT_EQ(cell_code(g.FLOOR_MAP(up.x, up.y, planes::feature)), field::features::up_stairs) << at;
    EXPECT_LE(monsters, 10) << at;
    EXPECT_EQ(downs, floor == floors ? 0 : 1) << at;
    if (downs == 1) {
        EXPECT_TRUE(reachable(g, up, down)) << at;
    }
    stairs = down;
}

TEST(EditorMazes, EveryFloorUpToTheCountIsTheGeneratorsMazeReadBackWithItsInvariants) {
    struct Case {
        unsigned seed;
        float floor_count;  // RULES in memory
        int floors;         // floors made
    };
    const Case cases[] = {
        {11, 1, 1}, {12, 4, 4}, {13, 15, 15}, {14, 0, 1}, {15, 99, 15}, {16, 2.5f, 3}, {17, 7, 7},
    };
    for (const Case& c : cases) {
        const std::string at = "seed " + std::to_string(c.seed);
        harness::Run r(plat::Script().key("G").key("Y"));
        name_click_routine(r.g);
        builder::write_sample(r, 15, [](Game& w) { w.RULES(field::rules::floor_count) = 15; });
        EditorFiles ef;
        ASSERT_EQ(EDITOR_OPEN_SCENARIO(r.g, ef), S::EDITOR_TOP_MENU);
        r.g.RULES(field::rules::floor_count) = c.floor_count;
        for (int f = 0; f < 15; ++f) r.g.FLOOR_ENTRY_RULES(f, 0) = r.g.FLOOR_ENTRY_RULES(f, 1) = 1;
        // A maze made earlier in the visit leaves its start cell: floor 1 starts at (0, 0) anyway.
        ef.MAP_EDIT.maze_start_x = 9;
        ef.MAP_EDIT.maze_start_y = 4;
        std::array<std::string, 16> before;
        for (int f = 1; f <= 15; ++f) before[f] = r.file(floor_file_name("1", f));

        r.p.randomize(c.seed);
        const long long draws_before = r.p.draws_taken();
        ASSERT_EQ(maptest::run_sections(r.g, ef, S::MAP_EDITOR_MENU, {S::MAP_EDITOR_MENU}), S::MAP_EDITOR_MENU) << at;
        EXPECT_TRUE(r.p.script_done()) << at;
        for (int f = 1; f <= 15; ++f) {
            EXPECT_EQ(r.file(floor_file_name("1", f)) == before[f], f > c.floors) << at << " floor " << f;
            const float entry = f > c.floors ? 1.0f : 0.0f;
            EXPECT_EQ(r.g.FLOOR_ENTRY_RULES(f - 1, 0), entry) << at << " floor " << f;
            EXPECT_EQ(r.g.FLOOR_ENTRY_RULES(f - 1, 1), entry) << at << " floor " << f;
        }

        // The same random sequence through the generator's walker: its maze at difficulty 0 below
        // the last floor, and one draw for each floor file's key.
        harness::HeadlessGame ref;
        ref.p.randomize(c.seed);
        CellPos ref_stairs{0, 0};
        CellPos up{0, 0};
        for (int f = 1; f <= c.floors; ++f) {
            const std::string floor_at = at + " floor " + std::to_string(f);
            MAKE_MAZE(ref.g, f, c.floors, f < c.floors ? generator_maze(0) : kEditorMaze, ref_stairs);
            (void)ref.p.rnd();
            ef.MAP_EDIT.floor = f;
            READ_FLOOR_FILE(r.g, ef);
            EXPECT_TRUE(r.g.FLOOR_MAP == ref.g.FLOOR_MAP) << floor_at;
            for (int i = 0; i < 5; ++i) EXPECT_EQ(r.g.MSG_TEXT(i), std::string(28, '\0')) << floor_at;
            for (int i = 0; i < 4; ++i) EXPECT_EQ(r.g.FLOOR_RULES(i), 0) << floor_at;
            check_floor(r.g, f, c.floors, up, floor_at);
        }
        EXPECT_EQ(r.p.draws_taken() - draws_before, ref.p.draws_taken()) << at;
    }
}

}  // namespace
