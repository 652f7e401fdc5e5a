// Arriving on a cell: the visited mark, the effects that need no screen, the event of the cell's
// feature, and the wandering-monster roll.
#include "data/arith.h"
#include "data/characters.h"
#include "data/floors.h"
#include "data/rules.h"
#include "dungeon/dungeon.h"
#include "dungeon/walk.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/text.h"

using plat::sj;
namespace ft = field::features;

namespace walk {

namespace {

double encounter_rate(const Game& g) { return g.RULES(field::rules::encounter_rate); }

// A warp's target (floor P0, 0 the town; x P1; y P2) lies where the party can stand.
bool warp_target_ok(const Game& g) {
    const long long f = param(g, 0);
    return (f == 0 || valid_floor(g, f) != 0) && valid_coord(param(g, 1)) && valid_coord(param(g, 2));
}

bool item_ok(const Game& g, int k) { return cell_item(param(g, k)) != 0; }

// The stairs' target on the next floor up or down.
bool stairs_ok(const Game& g, int step) {
    if (step < 0 && g.CURRENT_FLOOR == 1) return true;  // the way out to the town
    return valid_floor(g, g.CURRENT_FLOOR + step) != 0 && valid_coord(param(g, 1)) &&
           valid_coord(param(g, 2));
}

// The elevator serves at least one floor of the scenario.
bool elevator_ok(const Game& g) {
    const long long top = std::max<long long>(param(g, 0), 1);
    const long long bottom = std::min<long long>(param(g, 1), 15);
    for (long long f = top; f <= bottom; ++f)
        if (valid_floor(g, f)) return true;
    return false;
}

// The features that move the party at once, before the screen is drawn; ARRIVE_CELL's own
// section when none applies.
Section moving_feature(Game& g, bool chained) {
    const int c = g.CELL_FEATURE;
    const bool levitating = g.PARTY(field::party::levitate) != 0;
    if (c == ft::warp_for_party && party_size(g) > 1 && warp_target_ok(g)) {
        // A party warp reached by another party warp, with no command between, arrives quietly:
        // a chain of them (or one that targets itself) never moves the party on its own.
        if (chained) {
            g.STEP_FLAG = 0;
            return Section::ARRIVE_CELL;
        }
        return Section::WARP_MOVE;
    }
    if (((c == ft::chute && !levitating) || c == ft::warp) && warp_target_ok(g)) {
        g.STEP_FLAG = 0;
        return Section::WARP_MOVE;
    }
    if ((c == ft::warp_carrying_item || c == ft::warp_lacking_item) && warp_target_ok(g) && item_ok(g, 3)) {
        g.STEP_FLAG = 0;
        return Section::ITEM_GATE;
    }
    if (c == ft::warp_for_fee && warp_target_ok(g)) {
        g.STEP_FLAG = 0;
        return Section::VEHICLE;
    }
    if ((c == ft::warp_lowest_level || c == ft::warp_highest_level) && warp_target_ok(g)) {
        g.STEP_FLAG = 0;
        return Section::LEVEL_GATE;
    }
    return Section::ARRIVE_CELL;
}

// The event of a step arrival, by the cell's feature.
Section cell_event(Game& g) {
    const int c = g.CELL_FEATURE;
    const bool levitating = g.PARTY(field::party::levitate) != 0;
    switch (c) {
        case ft::plain:
            return Section::ENCOUNTER_ROLL;
        case ft::rock:
            return Section::IN_ROCK;
        case ft::elevator:
            return elevator_ok(g) ? Section::ELEVATOR : Section::ENCOUNTER_ROLL;
        default:
            break;
    }
    if ((c == ft::poison_pool || c == ft::pit) && !levitating) return Section::FLOOR_TRAP;
    if (c == ft::anti_magic) {
        // The whole-floor kind is stored without a parameter.
        if (plane(g, field::planes::feature) < 100) g.FLOOR_RULES(field::floor_rules::no_magic) = 1;
        return Section::ENCOUNTER_ROLL;
    }
    if (c == ft::up_stairs) return stairs_ok(g, -1) ? Section::STAIRS_UP : Section::ENCOUNTER_ROLL;
    if (c == ft::down_stairs) return stairs_ok(g, 1) ? Section::STAIRS_DOWN : Section::ENCOUNTER_ROLL;
    if (c == ft::item_free) return item_ok(g, 0) ? Section::SEARCH_CELL : Section::ENCOUNTER_ROLL;
    if (c == ft::altar) return item_ok(g, 1) && item_ok(g, 2) ? Section::ALTAR_CELL : Section::ENCOUNTER_ROLL;
    if (c == ft::fountain) return Section::FOUNTAIN_CELL;
    if (c == ft::item_priced_unnamed || c == ft::item_priced_named || c == ft::item_priced)
        return item_ok(g, 0) ? Section::DUNGEON_SHOP : Section::ENCOUNTER_ROLL;
    if (c == ft::poison_fog || c == ft::cave_in) return Section::FLOOR_TRAP;
    if (encounter_rate(g) == -2) return Section::ENCOUNTER_ROLL;
    if (c == ft::monster_on_search) return Section::HIDDEN_MONSTER;
    if (c == ft::monster_returning || c == ft::monster_on_entry) return Section::START_BATTLE;
    if (c == ft::random_monster) return Section::START_RANDOM_BATTLE;
    if (c == ft::monster_once && floor_done(g, g.CURRENT_FLOOR) == 0) return Section::START_BATTLE;
    if ((c == ft::monster_carrying_item || c == ft::monster_lacking_item) && item_ok(g, 3))
        return Section::ITEM_GATE;
    return Section::ENCOUNTER_ROLL;
}

// The wandering roll: a battle when the rate beats (t - 10 x floor) x RND.
bool wandering(Game& g, int room_t, int corridor_t) {
    const int t = is_room(g.ROOM_STATE(g.PARTY_X, g.PARTY_Y)) ? room_t : corridor_t;
    return encounter_rate(g) > (t - 10.0 * g.CURRENT_FLOOR) * g.p.rnd();
}

}  // namespace

Section ARRIVE_CELL(Game& g) {
    while (!g.p.inkey().empty()) {}
    blanks(g, 12, 29, 20);
    const int x = party_x(g), y = party_y(g), f = party_facing(g);
    if (x < 0 || y < 0 || f < 0 || valid_floor(g, g.CURRENT_FLOOR) == 0) return Section::DATA_ERROR;
    g.PARTY_X = x;
    g.PARTY_Y = y;
    g.CELL_FEATURE = cell_code(plane(g, field::planes::feature));
    const bool chained = g.chained_warp;
    g.chained_warp = false;
    mark_visited(g, x, y, g.CURRENT_FLOOR);
    if (g.AUTO_WALK == 2) g.AUTO_WALK = 0;
    if (g.AUTO_WALK == 1) g.AUTO_WALK = 2;
    const bool levitating = g.PARTY(field::party::levitate) != 0;
    if (!levitating && g.STEP_FLAG == 1 && g.CELL_FEATURE == ft::spinner)
        set_party_floor_facing(g, g.CURRENT_FLOOR, (f + static_cast<int>(4 * g.p.rnd())) % 4);
    const bool swamp = !levitating && g.CELL_FEATURE == ft::swamp;
    blanks(g, 10, 36, 9);
    if (g.STEP_FLAG == 1) {
        const Section moved = moving_feature(g, chained);
        if (moved != Section::ARRIVE_CELL) return moved;
    }
    REDRAW_VIEW(g);
    // After the redraw, where the notice can be read.
    if (swamp) print_at(g, 10, 36, sj("泥沼だ !"));
    const int c = g.CELL_FEATURE;
    if (c == ft::file_message || c == ft::question || c == ft::message) return Section::MESSAGE_CELL;
    if (c == ft::picture) return Section::PICTURE_CELL;
    if (g.STEP_FLAG == 0) return Section::QUIET_ROLL;
    g.STEP_FLAG = 0;
    return cell_event(g);
}

Section ENCOUNTER_ROLL(Game& g) {
    if (g.WORK.moved_flag > 0) return Section::DUNGEON_INPUT;
    if (encounter_rate(g) > -1 &&
        cell_code(g.FLOOR_MAP(g.PARTY_X, g.PARTY_Y, field::planes::room)) == field::rooms::room)
        return Section::START_RANDOM_BATTLE;
    if (wandering(g, 490, 530)) return Section::START_WANDERING_BATTLE;
    if (g.AUTO_WALK == 2) g.AUTO_WALK = 1;
    return Section::DUNGEON_INPUT;
}

Section QUIET_ROLL(Game& g) {
    if (wandering(g, 2490, 2930)) return Section::START_WANDERING_BATTLE;
    return Section::DUNGEON_INPUT;
}

}  // namespace walk
