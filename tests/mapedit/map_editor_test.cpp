/*
 * Tests the map editor's floor menu, the generation of mazes for all floors, cursor input and the
 * description of the cell under the cursor. MapEditing writes a sample scenario with a chosen
 * floor count, opens it in the editor and fills one floor in memory. Its run() drives the editor
 * sections through maptest::run_sections until a stop section comes next or the script runs out.
 * Tests then check the section reached, the floor loaded, the files on disk, screen text and
 * pixels. describe() sets up one cell plus the names it may show and returns the text of the
 * description.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/floor_file.h"
#include "data/floors.h"
#include "data/rules.h"
#include "editor/editor.h"
#include "editor/editor_files.h"
#include "mapedit/map_editor.h"
#include "platform/numfmt.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "mapedit/map_fixture.h"
#include "support/harness.h"
#include "support/scenario_builder.h"
#include "ui/ui.h"

namespace {

using S = EditorSection;
// Arrow keys as single characters. The tests show the cursor's y grows upward: kDown takes y 5 to
// 4, and kUp wraps y from 19 to 0.
constexpr char kUp = 30, kRight = 28, kLeft = 29, kDown = 31;

// A scenario of `floors` floors on disk, opened in the editor, with floor `floor` plain in memory.
struct MapEditing {
    // floor_count is set to the number of floors written, so the menu offers exactly those floors.
    explicit MapEditing(plat::Script input, int floors = 3, int floor = 2) : r(std::move(input)) {
        name_click_routine(r.g);
        builder::write_sample(r, floors,
                              [&](Game& w) { w.RULES(field::rules::floor_count) = static_cast<float>(floors); });
        EXPECT_EQ(EDITOR_OPEN_SCENARIO(r.g, ef), S::EDITOR_TOP_MENU);
        ef.MAP_EDIT.floor = floor;
        builder::fill_floor(r.g, floor);
    }

    // Runs the map editor's sections from `s` until one of `stops` comes next ("stop", the section in
    // `reached`) or the script runs out ("script").
    std::string run(S s, const std::set<S>& stops = {S::EDITOR_TOP_MENU, S::AFTER_FLOOR_MENU}) {
        // run_sections reports EDITOR_EXIT when the input runs out. This is mapped to "script" so
        // a test can tell it from reaching a stop section.
        reached = maptest::run_sections(r.g, ef, s, stops);
        return reached == S::EDITOR_EXIT ? "script" : "stop";
    }

    harness::Run r;
    EditorFiles ef;
    S reached = S::EDITOR_EXIT;
};

// The text of row n from column col to last.
std::string text(const harness::Run& r, int row, int col, int last = plat::kCols - 1) { return r.at(row, col, last); }

using maptest::cols;

// ---- the floor menu ----

TEST(MapEditorMenu, KeysAndClicksChooseAFloorTheMazesOrTheWayBack) {
    // Keys 1 to 9 choose those floors and a to f (either case) choose floors 10 to 15, so "a" is
    // 10 and "F" is 15. A floor key beyond the count, like "2" with one floor, is ignored along
    // with stray keys and clicks. G asks the all-floors question and Y or N answers it.
    struct Case {
        int floors;
        plat::Script input;
        S reached;  // EDITOR_TOP_MENU, MAP_EDIT_START or MAP_EDITOR_MENU (after the mazes)
        int floor;  // loaded
    };
    const Case cases[] = {
        {1, plat::Script().key("0"), S::EDITOR_TOP_MENU, 0},
        {1, plat::Script().click(381, 89), S::EDITOR_TOP_MENU, 0},
        {1, plat::Script().click(542, 144), S::EDITOR_TOP_MENU, 0},
        {1, plat::Script().keys("2F9x+").key("1"), S::MAP_EDIT_START, 1},
        // Floor 2's place, a gap, the box edges, the band below the boxes: nothing; then floor 1.
        {1, plat::Script().click(200, 180).click(170, 180).click(92, 153).click(93, 152).click(100, 340).click(93, 208),
         S::MAP_EDIT_START, 1},
        {1, plat::Script().click(158, 153), S::MAP_EDIT_START, 1},
        {1, plat::Script().key("G").key("Y"), S::MAP_EDITOR_MENU, 0},
        {1, plat::Script().key("g").key("N"), S::MAP_EDITOR_MENU, 0},
        {1, plat::Script().click(93, 431).key("y"), S::MAP_EDITOR_MENU, 0},   // below the G box
        {1, plat::Script().click(542, 363).key("n"), S::MAP_EDITOR_MENU, 0},
        {1, plat::Script().click(92, 400).click(543, 400).key("0"), S::EDITOR_TOP_MENU, 0},
        {15, plat::Script().key("f"), S::MAP_EDIT_START, 15},
        {15, plat::Script().key("F"), S::MAP_EDIT_START, 15},
        {15, plat::Script().key("a"), S::MAP_EDIT_START, 10},
        {15, plat::Script().key("9"), S::MAP_EDIT_START, 9},
        {15, plat::Script().click(477, 281), S::MAP_EDIT_START, 15},
        {15, plat::Script().click(542, 336), S::MAP_EDIT_START, 15},
        {15, plat::Script().click(543, 336).click(542, 337).click(285, 272), S::MAP_EDIT_START, 8},
    };
    int i = 0;
    for (const Case& c : cases) {
        MapEditing e(c.input, c.floors);
        // The cursor is moved away first to show the menu resets it in every outcome: cell (0, 0)
        // and pixel (24, 384), which is 16 * 0 + 24 and 384 - 18 * 0.
        e.ef.MAP_EDIT.cursor_x = 7;
        e.ef.MAP_EDIT.cursor_y = 9;
        EXPECT_EQ(e.run(S::MAP_EDITOR_MENU, {S::EDITOR_TOP_MENU, S::MAP_EDIT_START, S::MAP_EDITOR_MENU}), "stop")
            << i;
        EXPECT_EQ(e.reached, c.reached) << i;
        EXPECT_TRUE(e.r.p.script_done()) << i;
        EXPECT_EQ(e.ef.MAP_EDIT.cursor_x, 0) << i;
        EXPECT_EQ(e.ef.MAP_EDIT.cursor_y, 0) << i;
        EXPECT_EQ(e.ef.MAP_EDIT.cursor_px, 24) << i;
        EXPECT_EQ(e.ef.MAP_EDIT.cursor_py, 384) << i;
        if (c.reached == S::MAP_EDIT_START) {
            EXPECT_EQ(e.ef.MAP_EDIT.floor, c.floor) << i;
        }
        ++i;
    }
}

TEST(MapEditorMenu, FifteenFloorsAndTheLoadingOfFloorTwelve) {
    // "C" picks floor 12, whose loading message rows are checked. The map must equal what
    // fill_floor gives floor 12 on a fresh Game.
    MapEditing e(plat::Script().key("C"), 15);
    EXPECT_EQ(e.run(S::MAP_EDITOR_MENU, {S::MAP_EDIT_START}), "stop");
    EXPECT_EQ(text(e.r, 9, 26), "ただいま地下 12 階");
    EXPECT_EQ(text(e.r, 11, 26), "ＭＡＰ ＤＡＴＡ読み込み中");
    EXPECT_EQ(text(e.r, 6, 20), "");
    // The floor read is floor 12's.
    auto expected = std::make_unique<Game>(e.r.p);
    builder::fill_floor(*expected, 12);
    EXPECT_TRUE(e.r.g.FLOOR_MAP == expected->FLOOR_MAP);

    // With no input the menu stays up, drawn in color 7. The pixels prove the boxes of floors 5,
    // 11 and 15 are placed where the clicks in the table above land.
    MapEditing menu(plat::Script(), 15);
    EXPECT_EQ(menu.run(S::MAP_EDITOR_MENU), "script");
    EXPECT_EQ(menu.r.row(6), cols({{17, "地下何階を変更しますか ?"}, {46, "0    ＭＥＮＵに戻る"}}));
    EXPECT_EQ(text(menu.r, 21, 27), "全ＭＡＰを自動作成する");
    EXPECT_EQ(menu.r.g.scr.color(), 7);
    // Boxes of floors 5, 11 and 15 stand at their places; the gap right of floor 1 stays dark.
    EXPECT_EQ(menu.r.pixel(477, 153), plat::palette(15));
    EXPECT_EQ(menu.r.pixel(95, 283), plat::palette(1));
    EXPECT_EQ(menu.r.pixel(542, 336), plat::palette(15));
    EXPECT_EQ(menu.r.pixel(170, 180), plat::palette(0));
}

// With the floor file removed, Y creates it and starts editing on an all-zero map, while N goes
// back to the menu and creates no file.
TEST(MapEditorMenu, AMissingFloorIsCreatedOrNot) {
    for (bool yes : {true, false}) {
        MapEditing e(plat::Script().key("3").key(yes ? "Y" : "N"), 3);
        std::filesystem::remove(e.r.dir.path() / "1-3F.DAT");
        EXPECT_EQ(e.run(S::MAP_EDITOR_MENU, {S::MAP_EDIT_START, S::MAP_EDITOR_MENU}), "stop");
        EXPECT_TRUE(e.r.p.script_done());
        EXPECT_EQ(e.reached, yes ? S::MAP_EDIT_START : S::MAP_EDITOR_MENU);
        EXPECT_EQ(e.r.dir.exists("1-3F.DAT"), yes);
        if (yes) {
            for (float v : e.r.g.FLOOR_MAP.v) ASSERT_EQ(v, 0);
        }
    }
}

// Floor 2's file saved under floor 3's name is refused with a mismatch message. The unsaved
// monster name shows the refusal does not reload the scenario data in memory.
TEST(MapEditorMenu, AForeignFloorKeepsTheOtherEditorsChanges) {
    MapEditing e(plat::Script().key("3"), 3);
    // Floor 2's file under floor 3's name; a monster changed in memory and not saved.
    e.r.dir.write("1-3F.DAT", e.r.file("1-2F.DAT"));
    e.r.g.MONSTER_NAMES(5, 0) = "changed";
    EXPECT_EQ(e.run(S::MAP_EDITOR_MENU, {S::MAP_EDITOR_MENU, S::NEW_SLOT_PICKER, S::MAP_EDIT_START}), "stop");
    EXPECT_EQ(e.reached, S::MAP_EDITOR_MENU);
    EXPECT_EQ(text(e.r, 15, 29), "  ＤＡＴＡが違います");
    EXPECT_EQ(e.r.g.MONSTER_NAMES(5, 0), "changed");
}

// ---- all floors replaced by mazes ----

TEST(CreateAllFloors, EveryFloorUpToTheCountIsAMazeWhoseStairsLineUp) {
    // Floors 1 to count are checked. Entry rules are first set to 1 so their clearing shows. The
    // seed 7 fixes the random mazes.
    for (int count : {3, 15}) {
        MapEditing e(plat::Script().key("G").key("Y"), count);
        // A floor above the count keeps its file byte for byte.
        e.r.dir.write(floor_file_name("1", count == 15 ? 15 : 4), "untouched");
        const std::string above = e.r.file(floor_file_name("1", 4));
        for (int f = 0; f < 15; ++f) e.r.g.FLOOR_ENTRY_RULES(f, 0) = e.r.g.FLOOR_ENTRY_RULES(f, 1) = 1;
        e.r.g.WORK.play_ready = 1;
        e.r.p.randomize(7);
        EXPECT_EQ(e.run(S::MAP_EDITOR_MENU, {S::MAP_EDITOR_MENU}), "stop");
        if (count == 3) {
            EXPECT_EQ(e.r.file(floor_file_name("1", 4)), above);
        }
        EXPECT_EQ(e.r.g.WORK.play_ready, 0);  // a test play loads the new floors
        // Starts at (0, 0), where floor 1's up staircase must stand with parameters 0. Each later
        // floor's up staircase stands where the floor before put its single down staircase,
        // carrying that cell's x and y.
        CellPos down{0, 0};
        for (int f = 1; f <= count; ++f) {
            e.ef.MAP_EDIT.floor = f;
            READ_FLOOR_FILE(e.r.g, e.ef);
            const Game& g = e.r.g;
            // Each generated floor has five message slots of 28 NUL bytes, all restrictions 0, and
            // zero entry rules for its row.
            for (int i = 0; i < 5; ++i) EXPECT_EQ(g.MSG_TEXT(i), std::string(28, '\0')) << f;
            for (int i = 0; i < 4; ++i) EXPECT_EQ(g.FLOOR_RULES(i), 0) << f;
            EXPECT_EQ(g.FLOOR_ENTRY_RULES(f - 1, 0), 0) << f;
            EXPECT_EQ(g.FLOOR_ENTRY_RULES(f - 1, 1), 0) << f;
            // The up staircase stands on the last floor's down staircase, P1/P2 its own x/y.
            EXPECT_EQ(cell_code(g.FLOOR_MAP(down.x, down.y, 0)), 7) << f;
            EXPECT_EQ(cell_param(g.FLOOR_MAP(down.x, down.y, 1)), f == 1 ? 0 : down.x) << f;
            EXPECT_EQ(cell_param(g.FLOOR_MAP(down.x, down.y, 2)), f == 1 ? 0 : down.y) << f;
            int downs = 0;
            for (int x = 0; x < 20; ++x)
                for (int y = 0; y < 20; ++y)
                    if (cell_code(g.FLOOR_MAP(x, y, 0)) == 8) {
                        ++downs;
                        down = {x, y};
                        EXPECT_EQ(cell_param(g.FLOOR_MAP(x, y, 1)), x);
                        EXPECT_EQ(cell_param(g.FLOOR_MAP(x, y, 2)), y);
                    }
            // Every floor but the last has exactly one down staircase, and the last has none.
            EXPECT_EQ(downs, f == count ? 0 : 1) << f;
        }
    }
}

// Clicks in no box and keys that are no answer leave the question waiting. A yes is given only by
// the Y box click or the "+" key, while N and "-" answer no. Row 21 keeps the question text in
// every case, and the floor files change only after a yes.
TEST(CreateAllFloors, OnlyAYesToTheQuestionReplacesTheFloors) {
    struct Case {
        plat::Script input;
        bool made;
    };
    const Case cases[] = {
        // Above the boxes, between them, and keys that answer nothing: the question waits.
        {plat::Script().key("G").click(300, 300).click(320, 420).click(239, 420).keys("50 ").key("N"), false},
        {plat::Script().click(300, 380).click(400, 431), false},
        {plat::Script().key("g").key("-"), false},
        {plat::Script().key("G").click(240, 431), true},
        {plat::Script().click(93, 363).key("+"), true},
    };
    int i = 0;
    for (const Case& c : cases) {
        MapEditing e(c.input, 3);
        std::string before[4];
        for (int f = 1; f <= 3; ++f) before[f] = e.r.file(floor_file_name("1", f));
        EXPECT_EQ(e.run(S::MAP_EDITOR_MENU, {S::MAP_EDITOR_MENU}), "stop") << i;
        EXPECT_TRUE(e.r.p.script_done()) << i;
        EXPECT_EQ(text(e.r, 21, 21), "全ＭＡＰを自動作成しますか ?") << i;
        for (int f = 1; f <= 3; ++f) EXPECT_EQ(e.r.file(floor_file_name("1", f)) != before[f], c.made) << i << " " << f;
        ++i;
    }
}

// ---- cursor, description, cells and edges ----

TEST(MapEditorWait, KeysWrapAndClicksOnTheMapMoveTheCursor) {
    // Clicks inside x 19 to 338 and y 37 to 395 move the cursor to the cell under them. For
    // example, (19, 37) is cell (0, 19) and (35, 54) is cell (1, 18). Every click sets
    // mouse_button to 1 and leaves key empty, including clicks just outside that area that move
    // nothing. Keys 6, 4, 8 and 2 move right, left, up and down, wrapping at 0 and 19. Other keys
    // are only recorded.
    struct Case {
        int x, y;  // cursor before
        plat::Script input;
        int to_x, to_y;
        float button;
        std::string key;
    };
    const Case cases[] = {
        {19, 4, plat::Script().key("6"), 0, 4, 0, "6"},
        {0, 4, plat::Script().key(kLeft), 19, 4, 0, std::string(1, kLeft)},
        {3, 19, plat::Script().key(kUp), 3, 0, 0, std::string(1, kUp)},
        {3, 0, plat::Script().key("2"), 3, 19, 0, "2"},
        {3, 5, plat::Script().key(kRight), 4, 5, 0, std::string(1, kRight)},
        {3, 5, plat::Script().key(kDown), 3, 4, 0, std::string(1, kDown)},
        {3, 5, plat::Script().key("8"), 3, 6, 0, "8"},
        {3, 5, plat::Script().key("4"), 2, 5, 0, "4"},
        {3, 5, plat::Script().key("x"), 3, 5, 0, "x"},
        {3, 5, plat::Script().key(13), 3, 5, 0, std::string(1, 13)},
        {3, 5, plat::Script().click(19, 37), 0, 19, 1, ""},
        {3, 5, plat::Script().click(338, 395), 19, 0, 1, ""},
        {3, 5, plat::Script().click(34, 53), 0, 19, 1, ""},
        {3, 5, plat::Script().click(35, 54), 1, 18, 1, ""},
        {3, 5, plat::Script().click(18, 100), 3, 5, 1, ""},
        {3, 5, plat::Script().click(339, 100), 3, 5, 1, ""},
        {3, 5, plat::Script().click(100, 36), 3, 5, 1, ""},
        {3, 5, plat::Script().click(100, 396), 3, 5, 1, ""},
    };
    int i = 0;
    for (const Case& c : cases) {
        MapEditing e(c.input);
        MapEdit& m = e.ef.MAP_EDIT;
        // Pixel position of a cell: px = 16x + 24 and py = 384 - 18y, so cell (3, 5) is at (72,
        // 294).
        m.cursor_x = c.x, m.cursor_y = c.y, m.cursor_px = 16 * c.x + 24, m.cursor_py = 384 - 18 * c.y;
        m.mode = 1;
        m.kind = 1;
        WAIT_INPUT_EDITOR(e.r.g, e.ef);
        EXPECT_EQ(m.cursor_x, c.to_x) << i;
        EXPECT_EQ(m.cursor_y, c.to_y) << i;
        EXPECT_EQ(m.cursor_px, 16 * c.to_x + 24) << i;
        EXPECT_EQ(m.cursor_py, 384 - 18 * c.to_y) << i;
        EXPECT_EQ(e.r.g.WORK.mouse_button, c.button) << i;
        EXPECT_EQ(m.key, c.key) << i;
        const bool moved = c.to_x != c.x || c.to_y != c.y;
        // A move shows the coordinates and the box on the new cell.
        if (moved) {
            EXPECT_EQ(e.r.pixel(m.cursor_px + 3, m.cursor_py + 3), plat::palette(11)) << i;
            // The coordinates are shown y first, then x, at row 0 columns 9 to 13.
            const std::string yx = plat::format_using("##@##", {double(c.to_y), std::string(" "), double(c.to_x)});
            EXPECT_EQ(text(e.r, 0, 9, 13), harness::trimmed(yx)) << i;
        }
        ++i;
    }
}

// The description of cell (3, 12) holding the four plane values, on floor `floor`.
std::string describe(std::array<float, 4> planes, int floor = 2, const std::function<void(Game&)>& edit = {}) {
    // The names are given values so that the features that show them can be checked, including one
    // item name longer than some fields show.
    MapEditing e(plat::Script(), 3, floor);
    Game& g = e.r.g;
    for (int p = 0; p < 4; ++p) g.FLOOR_MAP(3, 12, p) = planes[static_cast<std::size_t>(p)];
    g.ITEM_NAMES(5, 0) = plat::sj("ロングソード");
    g.ITEM_NAMES(7, 0) = plat::sj("とても長い名前のアイテム");
    g.MONSTER_NAMES(9, 0) = plat::sj("スライム");
    g.MSG_TEXT(1) = plat::sj("こんにちは") + std::string(3, '\0');
    g.ABILITY_NAMES(2) = plat::sj("知恵");
    const char* dirs[] = {"北", "東", "南", "西"};
    for (int d = 0; d < 4; ++d) g.DIR_NAMES(d) = plat::sj(dirs[d]);
    if (edit) edit(g);
    MapEdit& m = e.ef.MAP_EDIT;
    // Pixel (72, 168) is the cell (3, 12) position, 16 * 3 + 24 and 384 - 18 * 12. Mode 0 is the
    // one that writes a description.
    m.cursor_x = 3, m.cursor_y = 12, m.cursor_px = 72, m.cursor_py = 168;
    m.mode = 0;
    g.scr.locate(1, 0);
    // Row 1 is filled with '#' first so the check below can show the description stops before
    // column 45 and leaves the rest untouched.
    g.scr.print(std::string(79, '#'));
    DESCRIBE_CURSOR_CELL(g, e.ef);
    EXPECT_EQ(text(e.r, 0, 9, 13), "12  3");
    EXPECT_EQ(g.scr.color(), 6);
    EXPECT_EQ(e.r.pixel(75, 171), plat::palette(11));
    // Columns 45 on keep what stood there.
    EXPECT_EQ(text(e.r, 1, 45), std::string(34, '#'));
    return text(e.r, 1, 0, 44);
}

// A zero cell, codes without a feature and huge values all leave the description blank. The same
// cell reads differently on floor 1 and floor 2, and a monster or item without a name shows its
// numbers with blank name space.
TEST(DescribeCursorCell, EachFeatureReadsBackItsParameters) {
    struct Case {
        std::array<float, 4> planes;
        int floor;
        std::string shown;
    };
    const auto c2 = [](const std::string& t) { return cols({{2, t}}); };
    const Case cases[] = {
        {{0, 1, 1, 1}, 2, ""},
        {{4, 0, 0, 0}, 2, ""},
        {{50, 0, 0, 0}, 2, ""},
        {{-1, 0, 0, 0}, 2, ""},
        {{1e30f, 1e30f, -1e30f, 0}, 2, ""},
        {{7, 301, 1101, 0}, 1, c2("街へ戻る")},
        {{7, 301, 1101, 0}, 2, cols({{8, "北へ 11"}, {18, "東へ 3"}})},
        {{9, 0, 0, 0}, 2, c2("街へ戻る")},
        {{109, 0, 0, 0}, 2, cols({{2, " 1 階"}, {14, "北へ 0"}, {22, "東へ 0"}})},
        {{1518, 501, 701, 0}, 2, cols({{2, " 15 階"}, {14, "北へ 7"}, {22, "東へ 5"}})},
        {{12, 0, 0, 700}, 2, c2("とても長い名前のアイテム 無いと 街へ戻る")},
        {{32, 0, 0, 0}, 2, c2(" 0 GOLD    街へ戻る")},
        {{32, 0, 0, 10000}, 2, c2(" 100000 GOLD    街へ戻る")},
        {{37, 0, 0, 500}, 2, c2("最高 5 レベ ル    街へ戻る")},
        {{38, 100, 0, 500}, 2, c2("最低 5 レベ ル  0 階 北へ 0  東へ 1")},
        {{335, 1201, 701, 0}, 2, c2("二人以上で  3 階北へ 7  東へ 12")},
        {{1002, 500, 0, 0}, 2, c2(" 10 階  -  5 階")},
        {{105, 0, 0, 0}, 2, c2("その地点のみ")},
        {{26, 0, 0, 0}, 2, cols({{10, "落盤"}})},
        {{923, 501, 0, 0}, 2, c2("スライム   5  0  0  一度")},
        {{930, 0, 0, 700}, 2, c2("スライム   0  7  有")},
        {{12010, 0, 0, 0}, 2, c2("   0  0  0")},  // monster 120 has no name
        {{533, 10001, 0, 0}, 2, c2("ロングソード   1000000   確定名")},
        {{12124, 0, 0, 0}, 2, c2("   0   非表示")},  // item 121 has no name
        {{713, 500, 700, 0}, 2, c2("ロングソード  とても長い名前の")},
        {{314, 0, 0, 0}, 2, cols({{10, "知恵度が変化する"}})},
        {{1514, 0, 0, 0}, 2, ""},
        {{219, 300, 0, 0}, 2, cols({{2, "こんにちは"}, {32, "南"}})},
        {{919, 1300, 0, 0}, 2, cols({{32, "南と西と北"}})},
        {{1022, 0, 0, 0}, 2, cols({{2, " 10   (AG.BMP)"}, {32, "全方向"}})},
        {{30031, 1400, 0, 0}, 2, cols({{2, " 300   (12CC.DAT)"}, {32, "西と北と東"}})},
        {{7225, 11401, 0, 1900}, 2, c2(" 2  4  11  7  19  0")},
        {{436, 0, 0, 0}, 2, c2("透明および浮遊以外は不意打ち")},
        {{36, 0, 0, 0}, 2, c2("常に不意打ち")},
    };
    int i = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(describe(c.planes, c.floor), c.shown) << i;
        ++i;
    }
}

// Mode 2 updates only the coordinates and leaves row 1 as it was. With preview_shown set, no
// cursor box is drawn: the area painted 0 beforehand is still 0.
TEST(DescribeCursorCell, TheWallAndRoomScreensShowOnlyTheCoordinates) {
    MapEditing e{plat::Script()};
    MapEdit& m = e.ef.MAP_EDIT;
    m.mode = 2;
    m.cursor_x = 0, m.cursor_y = 0;
    e.r.g.scr.locate(1, 0);
    e.r.g.scr.print("kept");
    DESCRIBE_CURSOR_CELL(e.r.g, e.ef);
    EXPECT_EQ(text(e.r, 0, 9, 13), " 0  0");
    EXPECT_EQ(e.r.row(1), "kept");
    // No cursor box while the preview shows.
    m.preview_shown = 1;
    e.r.g.scr.fill_box(24, 384, 30, 390, 0);
    DESCRIBE_CURSOR_CELL(e.r.g, e.ef);
    EXPECT_EQ(e.r.pixel(27, 387), plat::palette(0));
}

}  // namespace
