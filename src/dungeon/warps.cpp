// Warps: the move itself, and the gates that move (or fight) by an item, a level or a fee.
#include <algorithm>

#include "data/characters.h"
#include "data/floors.h"
#include "dungeon/dungeon.h"
#include "dungeon/walk.h"
#include "party/party.h"
#include "platform/numfmt.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/text.h"
#include "ui/ui.h"

using plat::sj;
namespace ft = field::features;

namespace walk {

namespace {

// Some member carries item `item`, equipped or not.
bool carried(const Game& g, int item) {
    // Stops at the first slot that holds the item; party slots without a roster row are skipped.
    for (int i = 1; i <= members(g); ++i) {
        const int r = member_row(g, i);
        if (r < 0) continue;
        for (int s = 1; s <= item_slots(g); ++s)
            if (slot_item(roster_slot(g, r, s)) == item) return true;
    }
    return false;
}

Section nothing_happens(Game& g, bool clear) {
    // LEVEL_GATE and VEHICLE clear the message rows; ITEM_GATE passes false.
    if (clear) CLEAR_MESSAGE_ROWS(g);
    REDRAW_VIEW(g);
    return Section::DUNGEON_INPUT;
}

}  // namespace

Section WARP_MOVE(Game& g) {
    // The party warp keeps the step: the arrival it makes must not warp again on its own.
    g.chained_warp = g.CELL_FEATURE == ft::warp_for_party && g.STEP_FLAG == 1;
    g.PARTY(field::party::last_position) = g.PARTY(field::party::position);
    g.PARTY(field::party::last_floor_facing) = g.PARTY(field::party::floor_facing);
    // Parameter 0 is the target floor, and parameters 1 and 2 are x and y. The position is set
    // before the floor is compared.
    const int floor = static_cast<int>(param(g, 0));
    set_party_position(g, static_cast<int>(param(g, 1)), static_cast<int>(param(g, 2)));
    // Within one floor, only the position changes; the arrival is handled at the new cell without
    // a redraw.
    if (floor == g.CURRENT_FLOOR) return Section::ARRIVE_CELL;
    REDRAW_VIEW(g);
    // Floor 0 leaves the dungeon: the walk music is closed before KIKAN and the town screen.
    if (floor == 0) {
        close_walk_music(g);
        KIKAN(g);
        return Section::TOWN_SCREEN;
    }
    g.WORK.moved_flag = 1;
    // The new floor is stored with the old facing, and CURRENT_FLOOR is updated before
    // CHANGE_FLOOR runs.
    set_party_floor_facing(g, floor, party_facing(g));
    g.CURRENT_FLOOR = floor;
    CHANGE_FLOOR(g);
    return Section::ARRIVE_CELL;
}

Section ITEM_GATE(Game& g) {
    // The gate's item comes from parameter 3 through cell_item. The two "lacking" features act
    // only when no member carries it, and the other two only when some member does.
    const bool found = carried(g, cell_item(param(g, 3)));
    switch (g.CELL_FEATURE) {
        case ft::warp_lacking_item:
            return found ? nothing_happens(g, false) : Section::WARP_MOVE;
        case ft::warp_carrying_item:
            return found ? Section::WARP_MOVE : nothing_happens(g, false);
        case ft::monster_lacking_item:
            return found ? nothing_happens(g, false) : Section::START_BATTLE;
        default:
            return found ? Section::START_BATTLE : nothing_happens(g, false);
    }
}

Section LEVEL_GATE(Game& g) {
    const long long limit = param(g, 3);
    bool any_reaches = false, any_lacks = false;
    for (int i = 1; i <= members(g); ++i) {
        const int r = member_row(g, i);
        if (r < 0) continue;
        (roster_level(g, r) >= limit ? any_reaches : any_lacks) = true;
    }
    // With a limit of 10 and levels 12 and 8, both flags are set. The highest-level warp then
    // stays, since someone reaches the limit, while the other gate warps, since someone lacks it.
    const bool moves = g.CELL_FEATURE == ft::warp_highest_level ? !any_reaches : any_lacks;
    return moves ? Section::WARP_MOVE : nothing_happens(g, true);
}

Section VEHICLE(Game& g) {
    // Parameter 3 is clamped to 0..1000000 and then multiplied by 1000. A parameter of 5 costs
    // 5000, and the largest fee, 1e9, fits in an int32.
    const long long fee = 1000 * std::clamp<long long>(param(g, 3), 0, 1000000);
    // Backing out of the chooser returns here, redrawing the view and asking again whether to use
    // the vehicle.
    for (;;) {
        REDRAW_VIEW(g);
        MESSAGE_BOX(g);
        write_at(g, 8, 32, 6, sj("乗り物があります"));
        print_at(g, 9, 36, sj("（利用料") + plat::print_form_whole(fee) + sj("）"));
        write_at(g, 10, 33, 7, sj("利用しますか ?"));
        if (!ask_box_yes_no(g)) return nothing_happens(g, true);
        blanks(g, 10, 33, 15);
        g.scr.fill_box(240, 210, 400, 238, 0);
        draw_member_boxes(g);
        for (;;) {
            const int i = choose_member(g, sj("だれが払いますか ?"), 212);
            if (i == 0) break;
            std::int32_t& gold = g.ROSTER_TOTALS(member_row(g, i), field::roster_totals::gold);
            // A member who lacks the fee is refused, and the chooser asks again.
            if (fee > gold) {
                refuse_in_box(g, "所持金が足りません");
                continue;
            }
            // Only the chosen member pays. Gold is at least the fee here, so the result is never
            // negative.
            gold = static_cast<std::int32_t>(gold - fee);
            return Section::WARP_MOVE;
        }
    }
}

}  // namespace walk
