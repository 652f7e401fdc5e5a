// The first-person view at half size in a window beside the map: the map editor's preview, and the
// party's view beside the test-play and spell maps.
#include "data/arith.h"
#include "data/characters.h"
#include "data/floors.h"
#include "platform/sjis.h"
#include "view/view.h"
#include "view/view_internal.h"
#include "view/wireframe.h"

namespace {

constexpr int kPreviewMode = 0;       // the preview marker, edges only
constexpr int kDarkPreviewMode = 99;  // the preview marker with darkness
constexpr int kTestPlayMode = 4;

bool dark_cell(const Game& g, int x, int y) {
    return cell_code(g.FLOOR_MAP(x, y, field::planes::feature)) == field::features::darkness;
}

// The preview marker's cell.
int preview_x(const Game& g) { return view::wrap_coord(arith::round_away(g.EDIT_WORK.preview_x)); }
int preview_y(const Game& g) { return view::wrap_coord(arith::round_away(g.EDIT_WORK.preview_y)); }

// Built at the first inset drawn and kept: the shapes never change.
const view::HalvedFills& halved_fills() {
    static const view::HalvedFills fills;
    return fills;
}

void draw_inset(Game& g) {
    const float mode = g.WORK.map_mode;
    const bool party_mode = mode != kPreviewMode && mode != kDarkPreviewMode;
    // The window goes dark when the viewpoint stands in darkness no light pierces.
    bool dark_window = false;
    if (mode > 0 && mode < kDarkPreviewMode)
        dark_window = dark_cell(g, view::party_cell_x(g), view::party_cell_y(g)) &&
                      light_kind(g.PARTY(field::party::light)) < 2 &&
                      g.PARTY(field::party::light_timed) < 20000;
    else if (mode == kDarkPreviewMode)
        dark_window = dark_cell(g, preview_x(g), preview_y(g));
    if (dark_window) {
        g.scr.fill_box(352, 99, 638, 291, 1);
        return;
    }
    view::WireSight sight;
    sight.night_vision = 2;
    sight.secret_doors = view::secret_door_sight(g);
    view::WireSource src;
    if (mode == kPreviewMode) {
        src.compute = [&g](int c) {
            g.EDIT_WORK.preview_cell = static_cast<float>(c);
            CALC2(g);
        };
    } else if (mode == kDarkPreviewMode) {
        src.compute = [&g](int c) {
            g.WORK.view_cell = static_cast<float>(c);
            const float floor_facing = g.PARTY(field::party::floor_facing);
            const float position = g.PARTY(field::party::position);
            g.PARTY(field::party::floor_facing) = g.EDIT_WORK.preview_facing;
            g.PARTY(field::party::position) = static_cast<float>(preview_x(g) * 100 + preview_y(g));
            CALC(g);
            g.PARTY(field::party::floor_facing) = floor_facing;
            g.PARTY(field::party::position) = position;
        };
    } else {
        src.compute = [&g](int c) {
            g.WORK.view_cell = static_cast<float>(c);
            CALC(g);
        };
    }
    src.dark = [&g](int n) { return g.WORK.map_mode > 0 && g.VIEW_CELLS(n) == field::features::darkness; };
    // The party's effects are kept up only once the near cells are drawn, and the timed light
    // outlives its lasting twin here.
    if (party_mode) src.before_depth2 = [&g] { return view::effect_upkeep(g, false); };
    view::draw_wireframe(g, view::Pen(g.scr, true, &halved_fills()), src, sight);
}

}  // namespace

void XMAP2(Game& g) {
    g.scr.box(351, 98, 639, 292, 15);
    g.scr.fill_box(352, 99, 638, 291, 0);
    {
        view::MapModeKeeper keep(g);
        // The map editor opened from a test play (test_play 1) keeps its own preview.
        if (g.WORK.test_play > 1) g.WORK.map_mode = kTestPlayMode;
        draw_inset(g);
    }
    if (g.WORK.test_play > 1) {
        g.scr.locate(0, 9);
        g.scr.print(plat::sj("テストプレイ　　　　　　　　　　　　３キーで３Ｄ表示画面に戻ります"));
    }
}
