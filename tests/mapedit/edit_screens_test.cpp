/*
 * Tests the map editor's screens: the edit-kind menu, the room and wall edit screens, the wall
 * preview, full-map and edge drawing, and a soak of random input. Most tests build a Screen, which
 * opens a three-floor sample scenario and draws floor 2, then drive one section with
 * maptest::run_sections until a stop section is reached. Each test then compares the returned
 * section, the MapEdit state, text cells and pixels. Edits are checked by copying FLOOR_MAP before
 * the run and setting only the expected value in the copy. Case tables run in a loop, and the
 * index i is streamed into every expectation to name the failing case.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/floor_file.h"
#include "data/floors.h"
#include "data/packing.h"
#include "data/rules.h"
#include "editor/editor.h"
#include "editor/editor_files.h"
#include "mapedit/map_editor.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "mapedit/map_fixture.h"
#include "support/harness.h"
#include "support/scenario_builder.h"
#include "ui/ui.h"

namespace {

using S = EditorSection;

// Floor 2 of a scenario of three floors, opened in the editor and plain in memory, its map drawn.
struct Screen {
    // The order matters: the sample's floor count is set to 3 before it is written, the scenario
    // must open to the top menu, and floor 2 is filled before the clear and full draw. The canvas
    // therefore starts out showing floor 2. A test that changes cells afterwards must redraw if it
    // checks pixels, as the first WallEditScreen test does.
    explicit Screen(plat::Script input) : r(std::move(input)) {
        name_click_routine(r.g);
        builder::write_sample(r, 3, [](Game& w) { w.RULES(field::rules::floor_count) = 3; });
        EXPECT_EQ(EDITOR_OPEN_SCENARIO(r.g, ef), S::EDITOR_TOP_MENU);
        ef.MAP_EDIT.floor = 2;
        builder::fill_floor(r.g, 2);
        r.g.scr.cls();
        DRAW_FULL_MAP(r.g, ef);
    }

    // Passes the fixture's game and editor files to maptest::run_sections, starting at s with the
    // given stop set. The tests compare the returned section with the expected one.
    S run(S s, const std::set<S>& stops) { return maptest::run_sections(r.g, ef, s, stops); }
    // Returns a reference into FLOOR_MAP, so tests can seed values before running and read results
    // after. As used here, plane 0 holds the feature letter, planes 1 and 2 the two edge kinds,
    // and plane 3 the room mark.
    float& cell(int x, int y, int plane) { return r.g.FLOOR_MAP(x, y, plane); }

    // Owns the game, the platform and the scripted input; ef holds the editor's file state,
    // including MAP_EDIT with its cursor, kind and floor.
    harness::Run r;
    EditorFiles ef;
};

// The stop set for the room and wall screen tests: every section those screens can hand control
// to, so a run returns where a key or click leads instead of carrying on into that screen.
const std::set<S> kLeaving = {S::MAP_EDIT_SCREEN, S::AFTER_FLOOR_MENU, S::CLEAR_TEXT_PANEL,
                              S::WALL_EDIT_SCREEN, S::ROOM_EDIT_SCREEN, S::EDITOR_TOP_MENU};

TEST(MapEditorRoad, OneFloorEditFromTheTopMenuToItsSave) {
    // Top menu 2, floor 3, walls; cursor to (1, 1); a wall on its west edge; the preview on and off;
    // Q, save, back to the top menu.
    harness::Run r(plat::Script().key("2").key("3").key("1").key("6").key("8").key("C").key("P").key("M").key("P")
                       .key("Q").key("1").key("2").close());
    // The sample is written before the run, so the editor finds three floors and the key "3" can
    // choose floor 3.
    builder::write_sample(r, 3, [](Game& w) { w.RULES(field::rules::floor_count) = 3; });
    // These are set before entering, so the later expectations show that the save path clears
    // play_ready and leaves map_mode at 0.
    r.g.WORK.run_mode = 3;
    r.g.WORK.play_ready = 1;
    r.run(Section::ENTER_EDITOR);
    EXPECT_TRUE(r.p.script_done());
    EXPECT_EQ(r.g.WORK.map_mode, 0);
    EXPECT_EQ(r.g.WORK.play_ready, 0);
    // The expected map is built from the same platform: floor 3 filled as the editor saw it, plus
    // the one edit the script makes, code 1 on plane 1 of cell (1, 1).
    auto expected = std::make_unique<Game>(r.p);
    builder::fill_floor(*expected, 3);
    expected->FLOOR_MAP(1, 1, 1) = static_cast<float>(with_code(expected->FLOOR_MAP(1, 1, 1), 1));
    // A second game reads floor 3 back from the saved file; the scenario identity and file stem
    // "1" (the slot chosen) are set first so the read finds that slot's file.
    auto check = std::make_unique<Game>(r.p);
    check->SCENARIO_ID(0) = builder::kIdentity;
    check->FILE_STEMS(1) = "1";
    const FloorChecks checks = read_floor_file(*check, 3);
    EXPECT_TRUE(floor_checks_pass(*check, checks, 3));
    EXPECT_TRUE(check->FLOOR_MAP == expected->FLOOR_MAP);
    EXPECT_GE(expected->FLOOR_MAP(1, 1, 1), 100);  // the parameter digits stayed
}

TEST(EditKindMenu, KeysAndClicksChooseTheScreen) {
    struct Case {
        plat::Script input;
        S next;
        int kind;
    };
    // The button rows, as the cases locate them, span x 462-562 and y 129-176, 183-230 and
    // 237-284. For example, (500, 183) is the first pixel of the middle button, so it picks kind 2
    // after the five misses before it. "0O9q" are keys the menu ignores before "2".
    const Case cases[] = {
        {plat::Script().key("1"), S::WALL_EDIT_SCREEN, 1},
        {plat::Script().keys("0O9q").key("2"), S::CLEAR_TEXT_PANEL, 2},
        {plat::Script().key("3"), S::ROOM_EDIT_SCREEN, 3},
        {plat::Script().click(462, 129), S::WALL_EDIT_SCREEN, 1},
        {plat::Script().click(562, 176), S::WALL_EDIT_SCREEN, 1},
        // The gaps 177-182 and 231-236, beside and above the buttons: nothing.
        {plat::Script().click(500, 180).click(500, 182).click(461, 150).click(563, 150).click(500, 128).click(500, 183),
         S::CLEAR_TEXT_PANEL, 2},
        {plat::Script().click(500, 231).click(500, 236).click(500, 230), S::CLEAR_TEXT_PANEL, 2},
        {plat::Script().click(500, 285).click(500, 237), S::ROOM_EDIT_SCREEN, 3},
        {plat::Script().click(562, 284), S::ROOM_EDIT_SCREEN, 3},
    };
    int i = 0;
    for (const Case& c : cases) {
        // A fresh fixture for each case, so one case's cursor, kind or canvas cannot leak into the
        // next.
        Screen e(c.input);
        // Stopping at the three edit screens returns the screen chosen without entering it.
        EXPECT_EQ(e.run(S::MAP_EDIT_SCREEN, {S::WALL_EDIT_SCREEN, S::CLEAR_TEXT_PANEL, S::ROOM_EDIT_SCREEN}), c.next)
            << i;
        EXPECT_TRUE(e.r.p.script_done()) << i;
        EXPECT_EQ(e.ef.MAP_EDIT.kind, c.kind) << i;
        EXPECT_EQ(e.r.at(4, 55), "どれにしますか ?") << i;
        // (462, 129) is the top-left pixel of the first button, so palette 0 there shows the
        // buttons were cleared.
        EXPECT_EQ(e.r.pixel(462, 129), plat::palette(0)) << i;  // the buttons erased
        ++i;
    }
}

TEST(RoomEditScreen, RoomsAndCorridorsKeepTheirParameterDigits) {
    struct Case {
        float before;
        plat::Script input;
        float after;
    };
    // Plane 3 keeps parameter digits above a last digit of 0 for corridor or 1 for room. So 1200
    // with R becomes 1201, while 2 (no digits) becomes a bare 1. Clicks at x 391 and 583 and at y
    // 89 and 130 fall just outside the buttons and change nothing.
    const Case cases[] = {
        {1200, plat::Script().key("R"), 1201},
        {1201, plat::Script().key("c"), 1200},
        {2, plat::Script().key("r"), 1},
        {1201, plat::Script().click(400, 100), 1200},  // the corridor button
        {1200, plat::Script().click(582, 108), 1201},  // the room button
        {1200, plat::Script().click(391, 100).click(583, 100).click(400, 89).click(400, 130), 1200},
        {3e7f, plat::Script().key("C"), 0},  // too large to keep its digits: the bare code
    };
    int i = 0;
    for (const Case& c : cases) {
        Screen e(c.input);
        e.ef.MAP_EDIT.kind = 3;
        // Seeded after the constructor's draw; the screen edits cell (0, 0), which sits at text
        // row 21, column 3.
        e.cell(0, 0, 3) = c.before;
        const auto before = e.r.g.FLOOR_MAP;
        EXPECT_EQ(e.run(S::ROOM_EDIT_SCREEN, kLeaving), S::EDITOR_EXIT) << i;
        EXPECT_EQ(e.cell(0, 0, 3), c.after) << i;
        // After the room screen has run, mode is left at 2 in every case.
        EXPECT_EQ(e.ef.MAP_EDIT.mode, 2) << i;
        auto changed = before;
        changed(0, 0, 3) = c.after;
        EXPECT_TRUE(e.r.g.FLOOR_MAP == changed) << i;
        // The "+" room mark shows at cell (0, 0)'s text position only when the value's last digit
        // is nonzero.
        EXPECT_EQ(e.r.at(21, 3, 3), packing::low(c.after, 1) != 0 ? "+" : "") << i;
        ++i;
    }
}

TEST(RoomEditScreen, ButtonsLeaveOrSwitchTheView) {
    struct Case {
        plat::Script input;
        S next;  // EDITOR_EXIT: still waiting
        int view;
    };
    // "*" or a click at y 144 flips room_view. A second click at y 179 flips it back, but y 180
    // misses. Clicks at y 378 and 395 open the save prompt, answered with "2"; y 396 misses.
    const Case cases[] = {
        {plat::Script().key("O"), S::MAP_EDIT_SCREEN, 0},
        {plat::Script().click(392, 360), S::MAP_EDIT_SCREEN, 0},
        {plat::Script().click(582, 377), S::MAP_EDIT_SCREEN, 0},
        {plat::Script().click(500, 378).key("2"), S::AFTER_FLOOR_MENU, 0},
        {plat::Script().click(500, 395).key("2"), S::AFTER_FLOOR_MENU, 0},
        {plat::Script().click(500, 396), S::EDITOR_EXIT, 0},
        {plat::Script().key("*"), S::EDITOR_EXIT, 1},
        {plat::Script().click(500, 144), S::EDITOR_EXIT, 1},
        {plat::Script().key("*").click(500, 179), S::EDITOR_EXIT, 0},
        {plat::Script().key("*").click(500, 180), S::EDITOR_EXIT, 1},
    };
    int i = 0;
    for (const Case& c : cases) {
        Screen e(c.input);
        e.ef.MAP_EDIT.kind = 3;
        EXPECT_EQ(e.run(S::ROOM_EDIT_SCREEN, kLeaving), c.next) << i;
        EXPECT_EQ(e.ef.MAP_EDIT.room_view, c.view) << i;
        ++i;
    }
    // The feature view shows the letters and leaves text colour 6 for the "+" a move restores.
    Screen e(plat::Script().key("*").key("6"));
    e.ef.MAP_EDIT.kind = 3;
    // Cell (0, 0) is a room with feature 9 and cell (1, 0) a corridor with feature 8, so the
    // feature view has letters to show at both before the move.
    e.cell(0, 0, 3) = 1;
    e.cell(0, 0, 0) = 9;
    e.cell(1, 0, 0) = 8;
    e.cell(1, 0, 3) = 0;
    e.run(S::ROOM_EDIT_SCREEN, kLeaving);
    // The room's "+" back on (0, 0); the corridor cell arrived at shows its blank mark over its letter.
    EXPECT_EQ(e.r.at(21, 3, 5), "+");
    EXPECT_EQ(e.r.g.scr.cell_colour(21, 3), 6);
}

TEST(WallEditScreen, EdgesKeepTheirDigitsAndDrawOnBothBorders) {
    // Cursor pixels follow px = 16x + 24 and py = 384 − 18y, so cell (0, 5) gives (24, 294). The
    // key "C" turns 1203 into 1201, keeping the digits 12.
    Screen e(plat::Script().key("C"));
    MapEdit& m = e.ef.MAP_EDIT;
    m.kind = 1;
    m.cursor_x = 0, m.cursor_y = 5, m.cursor_px = 24, m.cursor_py = 294;
    e.cell(0, 5, 1) = 1203;
    // With the east neighbour's edge cleared, any line drawn at x 339 can come only from the
    // edited edge.
    e.cell(19, 5, 1) = 0;
    // Redrawn so the canvas shows the seeded 1203 edge before editing, which makes the erased door
    // box a real change.
    e.r.g.scr.cls();
    DRAW_FULL_MAP(e.r.g, e.ef);
    const auto before = e.r.g.FLOOR_MAP;
    EXPECT_EQ(e.run(S::WALL_EDIT_SCREEN, kLeaving), S::EDITOR_EXIT);
    EXPECT_EQ(e.cell(0, 5, 1), 1201);
    auto changed = before;
    changed(0, 5, 1) = 1201;
    EXPECT_TRUE(e.r.g.FLOOR_MAP == changed);
    // Edges draw from L = 16x, T = 18(21 − y). For y 5 the line spans rows 288-305. Column 0's
    // west line is at x 19 and is drawn again at x 339 = 16·20 + 19, past column 19.
    for (int y = 288; y <= 305; ++y) {
        EXPECT_EQ(e.r.pixel(19, y), plat::palette(15)) << y;
        EXPECT_EQ(e.r.pixel(339, y), plat::palette(15)) << y;
    }
    EXPECT_EQ(e.r.pixel(17, 296), plat::palette(0));  // the door's box is gone
    EXPECT_EQ(e.r.at(0, 9, 13), "");                  // no move, no coordinates
}

TEST(WallEditScreen, KeysAndClicksPickTheEdgeOrLeave) {
    struct Case {
        plat::Script input;
        int plane, code;  // written to cell (3, 0); 0 plane: nothing written
        S next;
    };
    // Cursor at (3, 0), so px 72 = 16·3 + 24 and py 384. Keys pick the plane and code: s and S
    // give plane 2 code 7, K gives plane 1 code 16, l gives plane 2 code 16, and z gives plane 1
    // code 0. Clicks at y 17 and 18 fall on either side of the split between the two planes.
    const Case cases[] = {
        {plat::Script().key("s"), 2, 7, S::EDITOR_EXIT},
        {plat::Script().key("S"), 2, 7, S::EDITOR_EXIT},
        {plat::Script().key("K"), 1, 16, S::EDITOR_EXIT},
        {plat::Script().key("l"), 2, 16, S::EDITOR_EXIT},
        {plat::Script().key("z"), 1, 0, S::EDITOR_EXIT},
        {plat::Script().click(400, 17), 1, 0, S::EDITOR_EXIT},
        {plat::Script().click(400, 18), 2, 0, S::EDITOR_EXIT},
        {plat::Script().click(582, 377), 1, 16, S::EDITOR_EXIT},
        {plat::Script().click(392, 378), 2, 16, S::EDITOR_EXIT},
        {plat::Script().click(500, 395), 2, 16, S::EDITOR_EXIT},
        {plat::Script().click(500, 396).click(391, 100).click(583, 100).key("M").key("m"), 0, 0, S::EDITOR_EXIT},
        {plat::Script().click(391, 420).click(583, 420).click(125, 420).click(203, 420).click(325, 420), 0, 0,
         S::EDITOR_EXIT},
        {plat::Script().click(204, 414), 0, 0, S::MAP_EDIT_SCREEN},
        {plat::Script().click(324, 431), 0, 0, S::MAP_EDIT_SCREEN},
        {plat::Script().key("o"), 0, 0, S::MAP_EDIT_SCREEN},
        {plat::Script().click(124, 414).key("2"), 0, 0, S::AFTER_FLOOR_MENU},
        {plat::Script().key("q").key("2"), 0, 0, S::AFTER_FLOOR_MENU},
        {plat::Script().key("=").key("+").key("*"), 0, 0, S::EDITOR_EXIT},
    };
    int i = 0;
    for (const Case& c : cases) {
        Screen e(c.input);
        MapEdit& m = e.ef.MAP_EDIT;
        m.kind = 1;
        m.cursor_x = 3, m.cursor_y = 0, m.cursor_px = 72, m.cursor_py = 384;
        e.cell(3, 0, 1) = 505;
        e.cell(3, 0, 2) = 1203;
        const auto before = e.r.g.FLOOR_MAP;
        EXPECT_EQ(e.run(S::WALL_EDIT_SCREEN, kLeaving), c.next) << i;
        EXPECT_TRUE(e.r.p.script_done()) << i;
        auto changed = before;
        // with_code is applied to the seeded value, so the expected result keeps the digits of 505
        // or 1203 and changes only the code.
        if (c.plane > 0) changed(3, 0, c.plane) = static_cast<float>(with_code(before(3, 0, c.plane), c.code));
        EXPECT_TRUE(e.r.g.FLOOR_MAP == changed) << i;
        // Whatever the input, each case ends with the preview hidden and map_mode at 0.
        EXPECT_EQ(m.preview_shown, 0) << i;
        EXPECT_EQ(e.r.g.WORK.map_mode, 0) << i;
        ++i;
    }
}

TEST(WallPreview, OpensNorthWalksTurnsAndEveryExitClosesIt) {
    // P at (3, 7): the marker points north, the facing and the coordinates show.
    Screen e(plat::Script().key("P"));
    MapEdit& m = e.ef.MAP_EDIT;
    m.kind = 1;
    m.cursor_x = 3, m.cursor_y = 7, m.cursor_px = 72, m.cursor_py = 258;
    // Seeded with a non-zero facing, so the expectation of 0 shows that opening the preview resets
    // the facing to north.
    e.r.g.EDIT_WORK.preview_facing = 2;
    // A known name for facing 0, so the facing line can be compared as text.
    e.r.g.DIR_NAMES(0) = plat::sj("北");
    EXPECT_EQ(e.run(S::WALL_EDIT_SCREEN, kLeaving), S::EDITOR_EXIT);
    EXPECT_EQ(m.preview_shown, 1);
    EXPECT_EQ(e.r.g.EDIT_WORK.preview_facing, 0);
    EXPECT_EQ(e.r.at(2, 54), "北 を向いています");
    EXPECT_EQ(e.r.at(0, 9, 13), " 7  3");
    EXPECT_EQ(e.r.at(4, 51), "暗闇を表示する        (M Key)");
    // The marker's tip is 3 pixels right of the cursor's pixel (72, 258).
    EXPECT_EQ(e.r.pixel(75, 258), plat::palette(11));  // the marker's tip
    EXPECT_EQ(e.r.pixel(72, 258), plat::palette(0));
    EXPECT_EQ(e.r.g.EDIT_WORK.preview_x, 3);
    EXPECT_EQ(e.r.g.EDIT_WORK.preview_y, 7);

    struct Case {
        int x, y;
        plat::Script input;  // after P
        int to_x, to_y, facing;
        S next;
        float map_mode;
    };
    // Moves wrap around the 20 × 20 map. From (5, 19), "8" steps north to row 0. From (0, 5), "4"
    // turns to facing 3 and key 30 steps west to column 19. "6666" turns four times back to facing
    // 0. M or a click at (582, 90) toggles map_mode to 99; clicking (392, 70) first toggles it
    // back.
    const Case cases[] = {
        {5, 19, plat::Script().key("8"), 5, 0, 0, S::EDITOR_EXIT, 0},
        {0, 5, plat::Script().key("4").key(30), 19, 5, 3, S::EDITOR_EXIT, 0},
        {5, 5, plat::Script().keys("6666"), 5, 5, 0, S::EDITOR_EXIT, 0},
        {5, 5, plat::Script().keys("22"), 5, 5, 0, S::EDITOR_EXIT, 0},
        {5, 5, plat::Script().click(368, 324), 5, 6, 0, S::EDITOR_EXIT, 0},
        {5, 5, plat::Script().click(464, 342), 5, 5, 1, S::EDITOR_EXIT, 0},
        {5, 5, plat::Script().click(400, 377), 5, 5, 3, S::EDITOR_EXIT, 0},
        {5, 5, plat::Script().click(400, 395), 5, 5, 2, S::EDITOR_EXIT, 0},
        {5, 5, plat::Script().click(465, 330).click(100, 100).click(583, 80), 5, 5, 0, S::EDITOR_EXIT, 0},
        {5, 5, plat::Script().key("M"), 5, 5, 0, S::EDITOR_EXIT, 99},
        {5, 5, plat::Script().click(392, 70).click(582, 90), 5, 5, 0, S::EDITOR_EXIT, 0},
        {5, 5, plat::Script().click(582, 90), 5, 5, 0, S::EDITOR_EXIT, 99},
        // Exits: the command list and P back to the palette, the other-items box and O, Q and the save box.
        {5, 5, plat::Script().key("8").click(392, 414), 5, 6, 0, S::EDITOR_EXIT, 0},
        {5, 5, plat::Script().key("p"), 5, 5, 0, S::EDITOR_EXIT, 0},
        {5, 5, plat::Script().click(204, 431), 5, 5, 0, S::MAP_EDIT_SCREEN, 0},
        {5, 5, plat::Script().key("O"), 5, 5, 0, S::MAP_EDIT_SCREEN, 0},
        {5, 5, plat::Script().key("Q").key("2"), 5, 5, 0, S::AFTER_FLOOR_MENU, 0},
        {5, 5, plat::Script().click(124, 431).key("2"), 5, 5, 0, S::AFTER_FLOOR_MENU, 0},
    };
    int i = 0;
    for (const Case& c : cases) {
        // Every case first opens the preview with P, then its own items follow.
        plat::Script input = plat::Script().key("P");
        for (const auto& item : c.input.items) input.items.push_back(item);
        Screen s(input);
        MapEdit& sm = s.ef.MAP_EDIT;
        sm.kind = 1;
        // For example, (5, 19) gives px 104 and py 42.
        sm.cursor_x = c.x, sm.cursor_y = c.y, sm.cursor_px = 16 * c.x + 24, sm.cursor_py = 384 - 18 * c.y;
        const auto before = s.r.g.FLOOR_MAP;
        EXPECT_EQ(s.run(S::WALL_EDIT_SCREEN, kLeaving), c.next) << i;
        EXPECT_TRUE(s.r.p.script_done()) << i;
        EXPECT_EQ(sm.cursor_x, c.to_x) << i;
        EXPECT_EQ(sm.cursor_y, c.to_y) << i;
        EXPECT_EQ(sm.cursor_px, 16 * c.to_x + 24) << i;
        EXPECT_EQ(sm.cursor_py, 384 - 18 * c.to_y) << i;
        EXPECT_EQ(s.r.g.EDIT_WORK.preview_facing, c.facing) << i;
        EXPECT_EQ(s.r.g.WORK.map_mode, c.map_mode) << i;
        // Neither walking nor turning in the preview changes any map value.
        EXPECT_TRUE(s.r.g.FLOOR_MAP == before) << i;
        // Cases still waiting in the screen may keep the preview up; only those that left must
        // have hidden it.
        if (c.next != S::EDITOR_EXIT) {
            EXPECT_EQ(sm.preview_shown, 0) << i;
        }
        ++i;
    }
}

TEST(WallPreview, AnEdgeSetWhileShownRedrawsTheMapAndTheView) {
    Screen e(plat::Script().key("P").key("2").key("V"));
    MapEdit& m = e.ef.MAP_EDIT;
    m.kind = 1;
    m.cursor_x = 7, m.cursor_y = 0, m.cursor_px = 136, m.cursor_py = 384;
    // Every plane is cleared, so the only edge on the floor is the one V sets.
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y)
            for (int p = 0; p < 4; ++p) e.cell(x, y, p) = 0;
    e.run(S::WALL_EDIT_SCREEN, kLeaving);
    EXPECT_EQ(e.cell(7, 0, 2), 1);
    // For cell (7, 0) on plane 2, L = 112 and T = 378, so the line spans x 132-148 at y 395. It is
    // drawn again at y 35 (T + 17 for row 20), above row 19, where the map wraps.
    for (int x = 132; x <= 148; ++x) {
        EXPECT_EQ(e.r.pixel(x, 395), plat::palette(15)) << x;
        EXPECT_EQ(e.r.pixel(x, 35), plat::palette(15)) << x;
    }
    // The view now has a wall right in front: something drawn inside the view box.
    bool drawn = false;
    // Row 195 runs across the preview box; one lit pixel anywhere in it is enough to show the view
    // was redrawn.
    for (int x = 352; x <= 638 && !drawn; ++x) drawn = e.r.pixel(x, 195) == plat::palette(15);
    EXPECT_TRUE(drawn);
}

TEST(DrawFullMap, ADrawOverAMapEqualsADrawOnAClearScreen) {
    // 21 codes, including out-of-range, negative and digit-carrying ones; the index (x + 3y + p) %
    // 21 spreads all of them over both edge planes.
    const float codes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 50, -1, 302};
    Screen a{plat::Script()};
    Screen b{plat::Script()};
    // a: every code on both planes; b: another floor drawn first, then a's.
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y)
            for (int p = 1; p <= 2; ++p) {
                a.cell(x, y, p) = codes[(x + 3 * y + p) % 21];
                b.cell(x, y, p) = codes[(2 * x + y) % 21];
            }
    a.ef.MAP_EDIT.floor = 12;
    a.r.g.scr.cls();
    DRAW_FULL_MAP(a.r.g, a.ef);
    // b first draws its own floor 2 map, then takes a's map and floor and draws again. Equal
    // canvases mean the full draw erases everything an earlier map left behind.
    b.r.g.scr.cls();
    DRAW_FULL_MAP(b.r.g, b.ef);
    b.r.g.FLOOR_MAP = a.r.g.FLOOR_MAP;
    b.ef.MAP_EDIT.floor = 12;
    DRAW_FULL_MAP(b.r.g, b.ef);
    EXPECT_TRUE(a.r.g.scr.canvas() == b.r.g.scr.canvas());
    EXPECT_EQ(a.r.at(0, 0, 7), "地下12階");
    EXPECT_EQ(a.r.g.scr.color(), 7);
    a.ef.MAP_EDIT.floor = 3;
    DRAW_FULL_MAP(a.r.g, a.ef);
    // Single-digit floors are padded to two characters.
    EXPECT_EQ(a.r.at(0, 0, 7), "地下 3階");
    // Row 22 labels columns, x 0 at text column 3 and x 1 at column 5 (2x + 3); row 2 carries the
    // label for y 19.
    EXPECT_EQ(a.r.at(22, 2, 5), " 0 1");
    EXPECT_EQ(a.r.at(2, 0, 1), "19");
}

TEST(DrawEdge, EachCodeHasItsMarks) {
    struct Case {
        int plane;
        float value;
        std::vector<std::pair<int, int>> lit;   // offsets from (L, T) in colour 15
        std::vector<std::pair<int, int>> dark;  // offsets left at colour 0
        int line_colour;                        // of the full line's middle, 0 when it has none
    };
    const Case cases[] = {
        {1, 0, {}, {{19, 8}}, 0},
        {1, 1, {{19, 0}, {19, 17}}, {{17, 8}}, 15},
        {1, 302, {{17, 4}, {21, 13}}, {}, 15},
        {1, 3, {{18, 4}, {20, 13}}, {{17, 8}}, 15},
        {1, 4, {{17, 4}}, {{21, 8}}, 15},
        {1, 8, {{17, 6}}, {{19, 1}}, 15},
        {1, 16, {{19, 1}, {19, 16}}, {{19, 6}}, 15},
        {1, 50, {{19, 0}}, {{17, 8}}, 15},
        {1, -1, {{19, 0}}, {{17, 8}}, 15},
        {2, 1, {{20, 17}, {36, 17}}, {{23, 15}}, 15},
        {2, 2, {{23, 15}, {31, 19}}, {}, 15},
        {2, 4, {}, {{23, 15}}, 7},
        {2, 10, {{25, 18}}, {{20, 17}}, 15},
        {2, 16, {{20, 17}, {35, 17}}, {{24, 17}}, 15},
        {2, 17, {}, {}, 7},
        {2, -1, {}, {}, 7},
    };
    int i = 0;
    for (const Case& c : cases) {
        Screen e{plat::Script()};
        // Filled with colour 9 first, so a "dark" pixel reads 0 only if DRAW_EDGE cleared it
        // itself.
        e.r.g.scr.fill_box(0, 0, 639, 431, 9);
        e.cell(4, 6, c.plane) = c.value;
        MapEdit& m = e.ef.MAP_EDIT;
        m.cell_x = 4, m.cell_y = 6, m.edge_plane = c.plane;
        DRAW_EDGE(e.r.g, e.ef);
        // Cell (4, 6) gives L = 16·4 and T = 18·(21 − 6).
        const int L = 64, T = 18 * 15;
        for (auto [dx, dy] : c.lit) EXPECT_EQ(e.r.pixel(L + dx, T + dy), plat::palette(15)) << i << " " << dx << "," << dy;
        for (auto [dx, dy] : c.dark) EXPECT_EQ(e.r.pixel(L + dx, T + dy), plat::palette(0)) << i << " " << dx << "," << dy;
        // Plane 1 edges are vertical lines with their middle at (19, 8); plane 2 edges are
        // horizontal with their middle at (28, 17).
        const auto mid = c.plane == 1 ? std::pair{19, 8} : std::pair{28, 17};
        if (c.line_colour) {
            EXPECT_EQ(e.r.pixel(L + mid.first, T + mid.second), plat::palette(c.line_colour)) << i;
        }
        ++i;
    }
}

}  // namespace

namespace {

// Random keys and clicks over every map editor screen, on floors of damaged plane values: the run
// ends only when the window closes after the last event.
TEST(MapEditorSoak, RandomInputOnDamagedFloorsNeverFails) {
    for (unsigned seed : {1u, 2u, 3u}) {
        Screen e{plat::Script()};
        std::mt19937 rng(seed);
        // Damaged values mixed with random ones from 0 to 9999: about a quarter of the map's
        // values and all four floor rules come from this list.
        const float odd[] = {-1, -250, -7, 0.5f, 99, 3999, 1201, 9999};
        // Each pass randomizes the whole map and the floor rules anew, so floors 1-3 are written
        // with different damage.
        for (int f = 1; f <= 3; ++f) {
            for (float& v : e.r.g.FLOOR_MAP.v)
                v = rng() % 4 == 0 ? odd[rng() % 8] : static_cast<float>(rng() % 10000);
            for (int i = 0; i < 4; ++i) e.r.g.FLOOR_RULES(i) = odd[rng() % 8];
            e.r.g.EDIT_WORK.edit_arg = static_cast<float>(f);
            WRITE_FLOOR_FILE(e.r.g, e.ef);
        }
        const std::string keys = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcgmopqz+*=?\x1c\x1d\x1e\x1f\r";
        int events = 0;
        // Events come from the feed rather than a script: the 4001st call closes the window.
        e.r.p.set_feed([&]() -> plat::ScriptItem {
            if (++events > 4000) return {plat::ScriptItem::Close};
            // A click only where one is taken: a typed line waits for keys alone.
            if (rng() % 3 == 0 && e.r.p.click_trap_armed())
                return {plat::ScriptItem::Click, "", static_cast<int>(rng() % 640), static_cast<int>(rng() % 432)};
            return {plat::ScriptItem::Key, std::string(1, keys[rng() % keys.size()])};
        });
        std::string how = "running";
        try {
            // Sections run without end; only ProgramEnd or a GameError leaves the loop.
            // EditorContinueAt redirects to the section it carries.
            for (S s = S::MAP_EDITOR_MENU;;) {
                try {
                    s = run_map_editor_section(e.r.g, e.ef, s);
                } catch (const EditorContinueAt& c) {
                    s = c.section;
                }
                // The editor's own screens are not the map editor's: back to the floor menu.
                if (s == S::EDITOR_TOP_MENU || s == S::AFTER_FLOOR_MENU) s = S::MAP_EDITOR_MENU;
            }
        } catch (const plat::ProgramEnd&) {
            how = "closed";
        } catch (const plat::GameError& err) {
            how = "error " + std::to_string(err.number);
        }
        EXPECT_EQ(how, "closed") << seed << " after " << events;
        // More than 4000 events proves the close came from the feed's last call and not from
        // something earlier.
        EXPECT_GT(events, 4000) << seed;
    }
}

}  // namespace
