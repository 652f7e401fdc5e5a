/*
 * Packs dialog answers into a cell's four planes, held as doubles. Plane 0 takes 100 x parameter +
 * code through whole. The west-edge, south-edge and room planes take P1-P3 through with_param,
 * which keeps each plane's own code. read_planes and write_planes copy planes 0-3 between the
 * float map and Planes. Each pack function takes Planes by value, sets plane 0 and some of P1-P3,
 * and returns the copy, so callers read, pack, then write back.
 */
#include "mapedit/feature_packing.h"

#include "data/floors.h"

namespace {

using field::planes::feature;
using field::planes::room;
using field::planes::south_edge;
using field::planes::west_edge;

Planes with_params(Planes p, long long p1, long long p2, long long p3) {
    // P1 goes to west_edge, P2 to south_edge and P3 to room; passing 0 clears a parameter but not
    // the plane's code.
    p[west_edge] = with_param(p[west_edge], p1);
    p[south_edge] = with_param(p[south_edge], p2);
    p[room] = with_param(p[room], p3);
    return p;
}

// For example, code 19 with parameter 3 gives 319.0; the sum is formed in long long, then
// converted.
double whole(int code, long long param) { return static_cast<double>(100 * param + code); }

}  // namespace

Planes read_planes(const Game& g, int x, int y) {
    Planes p{};
    for (int k = 0; k < 4; ++k) p[static_cast<std::size_t>(k)] = g.FLOOR_MAP(x, y, k);
    return p;
}

void write_planes(Game& g, int x, int y, const Planes& p) {
    // Each value is narrowed back to the map's float type.
    for (int k = 0; k < 4; ++k) g.FLOOR_MAP(x, y, k) = static_cast<float>(p[static_cast<std::size_t>(k)]);
}

Planes clear_params(Planes p) { return with_params(p, 0, 0, 0); }

Planes pack_elevator(Planes p, int top, int bottom) {
    p[feature] = whole(field::features::elevator, top);
    return with_params(p, bottom, 0, 0);
}

Planes pack_trap(Planes p, int choice) {
    // Choice 1 stores the pit code; choices 2-4 give 26-28 as 24 + choice. Only plane 0 changes.
    p[feature] = choice == 1 ? field::features::pit : 24 + choice;
    return p;
}

Planes pack_monster_prizes(Planes p, int kind, int monster, const std::array<int, 3>& prizes) {
    // The monster is stored as its list number less 1; for example, kind 10 with monster 5 gives
    // 410.
    p[feature] = whole(kind, monster - 1);
    // A none ends the prizes: every later one is none too.
    std::array<int, 3> kept{};
    // Copying stops at the first 0, so prizes {7, 0, 9} are kept as {7, 0, 0}.
    for (std::size_t i = 0; i < 3 && prizes[i] != 0; ++i) kept[i] = prizes[i];
    return with_params(p, kept[0], kept[1], kept[2]);
}

Planes pack_monster_condition(Planes p, int kind, int monster, int prize, int condition_item) {
    p[feature] = whole(kind, monster - 1);
    // P2 is cleared and P3 carries the condition item.
    return with_params(p, prize, 0, condition_item);
}

Planes pack_fountain(Planes p, int effect, int p1, int p2, int p3) {
    p[feature] = whole(field::features::fountain, effect);
    return with_params(p, p1, p2, p3);
}

Planes pack_altar(Planes p, int offered, int received) {
    // Only the code is replaced; plane 0's parameter stays.
    p[feature] = with_code(p[feature], field::features::altar);
    return with_params(p, offered, received, 0);
}

Planes pack_item_free(Planes p, int item) {
    p[feature] = whole(field::features::item_free, item);
    return clear_params(p);
}

Planes pack_item_priced(Planes p, int item, int d, long long price) {
    // A step d of 0, 9 or 10 shifts the code, and the price is spread over P1-P3.
    p[feature] = whole(field::features::item_priced + d, item);
    const PriceParams pp = price_params(price);
    return with_params(p, pp.p1, pp.p2, pp.p3);
}

Planes pack_stairs(Planes p, int code, int east, int north) {
    // Plane 0 holds the bare code, with no parameter.
    p[feature] = code;
    return with_params(p, east, north, 0);
}

Planes pack_up_stairs_to_town(Planes p) {
    p[feature] = field::features::up_stairs;
    return clear_params(p);
}

Planes pack_warp(Planes p, int code, int floor, int east, int north) {
    p[feature] = whole(code, floor);
    const bool keeps_condition = code == field::features::warp_lacking_item ||
                                 code == field::features::warp_carrying_item ||
                                 code == field::features::warp_for_fee ||
                                 code == field::features::warp_highest_level ||
                                 code == field::features::warp_lowest_level;
    // For the conditional codes, P3 already holds the condition from pack_warp_condition, so it is
    // read back and rewritten; any other code gets P3 0.
    return with_params(p, east, north, keeps_condition ? cell_param(p[room]) : 0);
}

Planes pack_warp_to_town(Planes p, int code) {
    p[feature] = code;
    p[west_edge] = with_param(p[west_edge], 0);
    // Room's P3 is left as it was.
    p[south_edge] = with_param(p[south_edge], 0);
    return p;
}

Planes pack_warp_condition(Planes p, int code, int value) {
    p[feature] = code;
    p[room] = with_param(p[room], value);
    return p;
}

Planes pack_anti_magic(Planes p, int choice) {
    // Choice 1 stores parameter 1; any other choice stores 0.
    p[feature] = whole(field::features::anti_magic, choice == 1 ? 1 : 0);
    return clear_params(p);
}

Planes pack_alarm(Planes p, int choice) {
    // Choices 1-5 are stored as parameters 0-4.
    p[feature] = whole(field::features::alarm, choice - 1);
    return clear_params(p);
}

Planes pack_shown(Planes p, int code, int number, int facing) {
    p[feature] = whole(code, number);
    // P1 carries the facing condition, and P2 and P3 are cleared.
    return with_params(p, facing, 0, 0);
}

Planes pack_question(Planes p, int question, int answer, int right_x, int right_y, int wrong_x, int wrong_y) {
    // question_param joins a message number with one coordinate: the question with the
    // right-answer x in plane 0, and the answer with the right-answer y in P1. The wrong-answer
    // cell fills P2 and P3.
    p[feature] = whole(field::features::question, question_param(question, right_x));
    return with_params(p, question_param(answer, right_y), wrong_x, wrong_y);
}
