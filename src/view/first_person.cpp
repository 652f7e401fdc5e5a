// The first-person wireframe view and its status line.
#include <algorithm>

#include "data/arith.h"
#include "data/characters.h"
#include "data/floors.h"
#include "data/items.h"
#include "data/packing.h"
#include "data/rules.h"
#include "platform/sjis.h"
#include "view/view.h"
#include "view/view_internal.h"
#include "view/wireframe.h"

namespace {

constexpr int kStatusColour = 6;
constexpr int kPanelBoxColour = 13;

// The effect words, the party-panel box and the banner or the position line on row 0.
void VIEW_STATUS(Game& g) {
    plat::Screen& s = g.scr;
    s.color(kStatusColour);
    view::effect_words(g, 0, 20, 9);
    // Display mode 1 draws the party panel box, 18 pixels high per member slot: the rule's
    // party_max is rounded and clamped to 1..max_members, so a rule of 4 gives h = 72 and an
    // outline from y 286 to 359.
    if (g.WORK.display_mode == 1) {
        const int h =
            18 * static_cast<int>(std::clamp<long long>(arith::round_away(g.RULES(field::rules::party_max)),
                                                        1, field::party::max_members));
        // The fill stops one pixel inside the outline drawn next, so the box edges stay intact.
        s.fill_box(63, 287, 638, 286 + h, 0);
        s.box(62, 286, 639, 287 + h, kPanelBoxColour);
    }
    // During a test play the banner takes row 0 in place of the position line, and nothing more is
    // drawn.
    if (g.WORK.test_play > 0) {
        s.locate(0, 0);
        s.print(plat::sj("テストプレイ"));
        s.locate(0, 64);
        s.print(plat::sj("３キーで２Ｄ表示"));
        return;
    }
    // The position line appears only under automap rule 5 while the floor's location-magic rule is
    // not 2.
    if (g.INITIAL_STOCK(field::initial_stock::automap_rule) == 5 &&
        g.FLOOR_RULES(field::floor_rules::location_magic) != 2) {
        const double ff = g.PARTY(field::party::floor_facing);
        const double pos = g.PARTY(field::party::position);
        s.locate(0, 61);
        // Fields in order: the floor (packing::above of floor_facing), the north coordinate (low
        // digits of position), the east coordinate (above digits) and the facing name.
        s.print_using("##@##@##@@@", {static_cast<double>(packing::above(ff, 2)), plat::sj("階 北"),
                                      static_cast<double>(packing::low(pos, 2)), plat::sj(" 東"),
                                      static_cast<double>(packing::above(pos, 2)), std::string(" "),
                                      view::facing_name(g, ff), plat::sj("向")});
    }
}

}  // namespace

void MAP3D(Game& g) {
    view::WireSight sight;
    // The full view ends the effects of members who cannot act, with the timed light ending
    // alongside a lost lasting light, before any cell is drawn.
    sight.night_vision = view::effect_upkeep(g, true);
    sight.secret_doors = view::secret_door_sight(g);
    // Each view cell is computed by setting WORK.view_cell and running CALC. Darkness is read from
    // VIEW_CELLS, and there is no before-depth-2 hook.
    const view::WireSource src{[&g](int c) {
                                   g.WORK.view_cell = static_cast<float>(c);
                                   CALC(g);
                               },
                               [&g](int n) { return g.VIEW_CELLS(n) == field::features::darkness; },
                               {}};
    view::draw_wireframe(g, view::Pen(g.scr, false), src, sight);
    // The status line is drawn after the wireframe, so it lies on top.
    VIEW_STATUS(g);
}
