// The step forward, the step through a door, the move itself and the upkeep of every step and turn.
#include "data/arith.h"
#include "data/characters.h"
#include "data/floors.h"
#include "dungeon/dungeon.h"
#include "dungeon/walk.h"
#include "party/party.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/text.h"
#include "ui/ui.h"
#include "view/view.h"

using plat::sj;

namespace walk {

namespace {

// View code of the edge ahead: 0 door, 1 secret door, 2 open, 3 wall.
int edge_ahead(Game& g) {
    // The cell index is set before CALC runs, and VIEW_CELLS(0) is read only afterwards; the
    // stored value is rounded away from zero to a whole code.
    g.WORK.view_cell = 0;
    CALC(g);
    return static_cast<int>(arith::round_away(g.VIEW_CELLS(0)));
}

// Answers a blocked step. An auto walk ends silently and returns to input; otherwise the refusal
// is printed, pending keys are drained, and after the wait its 14 columns are blanked.
Section refuse(Game& g) {
    const bool view = g.WORK.map_mode == 0;
    // In the view screen (map_mode 0) this box is blanked first, even when an auto walk is what
    // ends.
    if (view) g.scr.fill_box(310, 206, 330, 223, 0);
    if (g.AUTO_WALK == 1) {
        g.AUTO_WALK = 0;
        return Section::DUNGEON_INPUT;
    }
    // The message sits in the view's row and column, or higher and further right in any map mode.
    const int row = view ? 12 : 3, col = view ? 34 : 57;
    print_at(g, row, col, sj("通れません ！"));
    // Keys typed ahead are read until none remain, so none carries over past the wait.
    do {
        g.KEY_TEXT = g.p.inkey();
    } while (!g.KEY_TEXT.empty());
    TMWAIT(g);
    blanks(g, row, col, 14);
    // The party has not moved, so the section goes on at its own cell again.
    return Section::ARRIVE_CELL;
}

}  // namespace

Section STEP_FORWARD(Game& g) {
    blanks(g, 12, 29, 20);
    // Only an open edge lets a plain step through; a door, a secret door and a wall are all
    // refused.
    return edge_ahead(g) == 2 ? Section::MOVE_PARTY : refuse(g);
}

Section STEP_THROUGH_DOOR(Game& g) {
    // Either kind of door moves the party, but an open edge does not: the party stays put and
    // input resumes. A wall is refused.
    switch (edge_ahead(g)) {
        case 2:
            return Section::DUNGEON_INPUT;
        case 0:
        case 1:
            return Section::MOVE_PARTY;
        default:
            return refuse(g);
    }
}

Section MOVE_PARTY(Game& g) {
    // The floor, facing and position are copied before anything changes, so the cell left behind
    // is kept.
    g.PARTY(field::party::last_floor_facing) = g.PARTY(field::party::floor_facing);
    g.PARTY(field::party::last_position) = g.PARTY(field::party::position);
    // Counts down by one per step and stops at 0; WARP_MOVE sets it to 1 on a change of floor.
    if (g.WORK.moved_flag > 0) g.WORK.moved_flag -= 1;
    STEP_UPKEEP(g);
    const int facing = party_facing(g), x = party_x(g), y = party_y(g);
    // A negative facing or coordinate ends at DATA_ERROR, and the position is left unchanged.
    if (facing < 0 || x < 0 || y < 0) return Section::DATA_ERROR;
    const CellPos next = neighbour(x, y, facing);
    set_party_position(g, next.x, next.y);
    return Section::ARRIVE_CELL;
}

}  // namespace walk

void STEP_UPKEEP(Game& g) {
    CCHEC(g);
    struct Timer {
        int timer, effect;
    };
    // Each timer is paired with the field it clears. Light uses one field for both, so it is
    // zeroed whole: 1001 steps to 1000, its remainder is 0, and the field becomes 0.
    static constexpr Timer timers[] = {{field::party::light_timed, field::party::light_timed},
                                       {field::party::levitate_timer, field::party::levitate},
                                       {field::party::invisible_timer, field::party::invisible}};
    for (const Timer& t : timers) {
        float& v = g.PARTY(t.timer);
        // Only the remainder mod 1000 counts down. A remainder of 0, or of 999 and above, is left
        // alone. For example, 1005 steps to 1004.
        const double d = arith::mod(static_cast<double>(arith::round_away(v)), 1000);
        if (d <= 0 || d >= 999) continue;
        v -= 1;
        if (arith::mod(static_cast<double>(arith::round_away(v)), 1000) == 0) g.PARTY(t.effect) = 0;
    }
}
