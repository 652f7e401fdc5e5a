// Golden frames of the map editor: the whole map with every edge code, the fifteen-floor menu, the
// room and wall screens, the preview without and with darkness, and the leave-floor screen with its
// two questions.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/floors.h"
#include "data/rules.h"
#include "editor/editor.h"
#include "editor/editor_files.h"
#include "mapedit/map_editor.h"
#include "mapedit/map_fixture.h"
#include "platform/sjis.h"
#include "support/harness.h"
#include "support/scenario_builder.h"
#include "ui/ui.h"
#include "view/golden.h"

namespace {

using S = EditorSection;
namespace planes = field::planes;

// Codes every plane value a map may hold draws by: the palette's, unlisted ones, a negative one and
// one with parameter digits.
constexpr float kEdgeValues[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 50, -1, 302};
constexpr int kEdgeValueCount = sizeof kEdgeValues / sizeof kEdgeValues[0];

struct Frame {
    std::vector<std::uint32_t> canvas;
    std::string text;
};

// A scenario of fifteen floors opened in the editor, floor 2 in memory as built here.
struct GoldenEditing {
    GoldenEditing() {
        name_click_routine(r.g);
        builder::write_sample(r, 15, [](Game& w) {
            w.RULES(field::rules::floor_count) = 15;
            w.RULES(field::rules::use_alignments) = 1;
        });
        EXPECT_EQ(EDITOR_OPEN_SCENARIO(r.g, ef), S::EDITOR_TOP_MENU);
        const char* dirs[] = {"北", "東", "南", "西"};
        for (int d = 0; d < 4; ++d) r.g.DIR_NAMES(d) = plat::sj(dirs[d]);
        ef.MAP_EDIT.floor = 2;
        build_floor();
        r.g.FLOOR_RULES = {};
        r.g.FLOOR_RULES(field::floor_rules::no_magic) = 1;
        r.g.FLOOR_RULES(field::floor_rules::location_magic) = 1;
        r.g.FLOOR_RULES(field::floor_rules::alignments) = 5;
        r.g.WORK.map_mode = 0;
    }

    float& cell(int x, int y, int plane) { return r.g.FLOOR_MAP(x, y, plane); }

    // Open floor with a walled corridor north from (3, 7) (a door across it, darkness inside), a
    // block of rooms, every edge code along rows 1 and 3, and a row of features.
    void build_floor() {
        r.g.FLOOR_MAP.fill(0);
        for (int y = 7; y <= 13; ++y) cell(3, y, planes::west_edge) = cell(4, y, planes::west_edge) = 1;
        cell(3, 11, planes::south_edge) = 2;
        cell(3, 9, planes::feature) = field::features::darkness;
        for (int x = 10; x <= 13; ++x)
            for (int y = 10; y <= 12; ++y) cell(x, y, planes::room) = 1;
        cell(11, 11, planes::room) = 1201;
        cell(12, 11, planes::room) = 2;   // won in play: marked, not restored under the cursor
        cell(13, 12, planes::room) = 1200;
        for (int x = 0; x < 17; ++x) {
            cell(x, 1, planes::west_edge) = static_cast<float>(x);
            cell(x, 3, planes::south_edge) = static_cast<float>(x);
        }
        const float features[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 17, 18, 19, 21, 22, 99};
        for (int x = 0; x < 20; ++x) cell(x, 16, planes::feature) = features[x];
        cell(15, 5, planes::feature) = 336;  // a feature with its parameter digits
    }

    // Every edge code on both planes, the borders included, laid out by `stride`.
    void every_edge_code(int stride) {
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 20; ++y)
                for (int p = 1; p <= 2; ++p)
                    cell(x, y, p) = kEdgeValues[(x + stride * y + 7 * p) % kEdgeValueCount];
    }

    void cursor(int x, int y) {
        MapEdit& m = ef.MAP_EDIT;
        m.cursor_x = x, m.cursor_y = y, m.cursor_px = 16 * x + 24, m.cursor_py = 384 - 18 * y;
    }

    // The screen as it stands when the map editor, run from `from` through `input`, waits again.
    Frame at_wait(S from, const plat::Script& input) {
        Frame f;
        bool taken = false;
        r.p.append(input);
        r.p.set_feed([&] {
            EXPECT_FALSE(taken) << "the frame was taken before";
            taken = true;
            f.canvas = r.g.scr.canvas();
            f.text = golden::text_dump(r.g.scr);
            return plat::ScriptItem{plat::ScriptItem::Close};
        });
        try {
            (void)maptest::run_sections(r.g, ef, from, {S::EDITOR_TOP_MENU, S::AFTER_FLOOR_MENU});
            ADD_FAILURE() << "left the map editor, or waited for input without a frame";
        } catch (const plat::ProgramEnd&) {
        }
        EXPECT_TRUE(taken);
        EXPECT_TRUE(r.p.script_done());
        return f;
    }

    void check(const std::string& name, const Frame& f) {
        EXPECT_EQ(golden::compare("map_editor_" + name, f.canvas, f.text), "");
    }

    harness::Run r;
    EditorFiles ef;
};

TEST(MapEditorGolden, FullMapsWithEveryEdgeCode) {
    for (auto [floor, stride] : {std::pair{3, 3}, std::pair{12, 5}}) {
        GoldenEditing e;
        e.every_edge_code(stride);
        e.ef.MAP_EDIT.floor = floor;
        e.r.g.scr.cls();
        DRAW_FULL_MAP(e.r.g, e.ef);
        e.check("full_map_" + std::to_string(floor), {e.r.g.scr.canvas(), golden::text_dump(e.r.g.scr)});
    }
}

TEST(MapEditorGolden, FifteenFloorMenu) {
    GoldenEditing e;
    e.check("menu_15", e.at_wait(S::MAP_EDITOR_MENU, plat::Script()));
}

TEST(MapEditorGolden, RoomScreenInBothViews) {
    GoldenEditing room;
    room.cursor(11, 11);
    room.check("rooms", room.at_wait(S::MAP_EDIT_START, plat::Script().key("3")));

    // The feature view, after the cursor left the won room (no "+" put back) for the room beside it.
    GoldenEditing features;
    features.cursor(12, 11);
    features.check("rooms_feature_view", features.at_wait(S::MAP_EDIT_START, plat::Script().key("3").key("*").key("6")));
}

TEST(MapEditorGolden, WallScreen) {
    GoldenEditing e;
    e.cursor(2, 7);
    e.check("walls", e.at_wait(S::MAP_EDIT_START, plat::Script().key("1").key("6")));
}

TEST(MapEditorGolden, PreviewWithoutAndWithDarkness) {
    for (float mode : {0.0f, 99.0f}) {
        GoldenEditing e;
        e.cursor(3, 7);
        e.r.g.WORK.map_mode = mode;
        // A step north puts the darkness cell two ahead, behind the door.
        e.check("preview_" + std::to_string(static_cast<int>(mode)),
                e.at_wait(S::MAP_EDIT_START, plat::Script().key("1").key("P").key("8")));
        EXPECT_EQ(e.r.g.WORK.map_mode, mode);
    }
}

TEST(MapEditorGolden, LeaveFloorScreenAndItsQuestions) {
    struct Case {
        const char* name;
        plat::Script input;  // after the wall screen's "Q"
    };
    const Case cases[] = {
        {"leave_floor", plat::Script()},
        {"leave_floor_location", plat::Script().key("4")},
        {"leave_floor_alignments", plat::Script().key("6")},
    };
    for (const Case& c : cases) {
        GoldenEditing e;
        plat::Script input = plat::Script().key("1").key("Q");
        for (const auto& item : c.input.items) input.items.push_back(item);
        e.check(c.name, e.at_wait(S::MAP_EDIT_START, input));
    }
}

}  // namespace
