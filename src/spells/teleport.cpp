// The teleport spell: three questions in camp, a random cell in battle.
#include <string>

#include "data/arith.h"
#include "data/characters.h"
#include "data/rules.h"
#include "data/treasure.h"
#include "party/party.h"
#include "platform/numfmt.h"
#include "platform/sjis.h"
#include "scenario/scenario.h"
#include "spells/cast.h"
#include "spells/detail.h"
#include "ui/box.h"
#include "ui/choice.h"
#include "ui/text.h"
#include "ui/ui.h"

using plat::sj;
using namespace spells_detail;
namespace pa = field::party;

namespace {

// One box of column i (1-10) between top and bottom, with its key and value labels at label_y.
void teleport_box(Game& g, int i, int top, int bottom, int label_y, const std::string& key, int key_x,
                  int value, int value_x) {
    // Column i spans x 56i+6 to 56i+42, so column 1 starts at 62 and column 10 ends at 602. The
    // outline is colour 15 with a colour 1 fill.
    g.scr.box(56 * i + 6, top, 56 * i + 42, bottom, 15);
    g.scr.fill_box(56 * i + 7, top + 1, 56 * i + 41, bottom - 1, 1);
    g.scr.draw_text(key_x, label_y, key, 13);
    g.scr.draw_text(value_x, label_y, plat::text_form(value), 13);
}

// The labels are the same characters floor_key and distance_key accept, so a box and its key give
// the same answer.
std::string letter(int code) { return std::string(1, static_cast<char>(code)); }

// Three rows cover the answers 1-F to F. The top row holds 6 to F and the bottom 1-F to -5, both
// only when F is 6 or more. For F = 8, the top shows 6, 7 and 8; the middle holds -4 to 5 under
// keys J to G and digits; the bottom holds -7 to -5 under keys M, L and K.
void draw_floor_boxes(Game& g, int F) {
    if (F >= 6)
        for (int i = 1; i <= F - 5; ++i)
            teleport_box(g, i, 329, 357, 334, i <= 4 ? plat::text_form(i + 5) : letter(i + 60),
                         i <= 4 ? 56 * i - 15 : 56 * i - 7, i + 5, 56 * i + 9);
    for (int i = std::max(1, 6 - F); i <= std::min(10, F + 5); ++i)
        teleport_box(g, i, 365, 393, 370, i >= 5 ? plat::text_form(i - 5) : letter(75 - i),
                     i >= 5 ? 56 * i - 15 : 56 * i - 7, i - 5, 56 * i + 17);
    if (F >= 6)
        for (int i = 16 - F; i <= 10; ++i)
            teleport_box(g, i, 401, 429, 406, letter(85 - i), 56 * i - 7, i - 15, 56 * i + 13);
}

// The rows hold 10 to 19 on keys A-J, 0 to 9 on digits, -10 to -1 on keys T down to K, and -19 to
// -11 on %, $, # and Z down to U.
void draw_distance_boxes(Game& g) {
    g.scr.fill_box(10, 329, 626, 429, 0);
    for (int i = 1; i <= 10; ++i)
        teleport_box(g, i, 329, 351, 332, letter(i + 64), 56 * i - 7, i + 9, 56 * i + 9);
    for (int i = 1; i <= 10; ++i)
        teleport_box(g, i, 355, 377, 358, plat::text_form(i - 1), 56 * i - 15, i - 1, 56 * i + 17);
    for (int i = 1; i <= 10; ++i)
        teleport_box(g, i, 381, 403, 384, letter(85 - i), 56 * i - 7, i - 11,
                     i == 1 ? 56 * i + 9 : 56 * i + 17);
    for (int i = 1; i <= 9; ++i)
        teleport_box(g, i, 407, 429, 410, letter(i <= 3 ? 38 - i : 94 - i), 56 * i - 7, i - 20, 56 * i + 9);
}

// The answer of a key; false for a key outside the question's table.
bool floor_key(char k, int& v) {
    // Floor answers run from -14 to 15: G gives -1 and T gives -14.
    if (k >= 'a' && k <= 'z') k = static_cast<char>(k - 'a' + 'A');
    if (k >= '0' && k <= '9') return v = k - '0', true;
    if (k >= 'A' && k <= 'F') return v = k - 'A' + 10, true;
    if (k >= 'G' && k <= 'T') return v = -(k - 'G' + 1), true;
    return false;
}

bool distance_key(char k, int& v) {
    // Digits give 0 to 9, A-J give 10 to 19, K-Z give -1 to -16, and #, $ and % give -17 to -19.
    if (k >= 'a' && k <= 'z') k = static_cast<char>(k - 'a' + 'A');
    if (k >= '0' && k <= '9') return v = k - '0', true;
    if (k >= 'A' && k <= 'J') return v = k - 'A' + 10, true;
    if (k >= 'K' && k <= 'Z') return v = -(k - 'K' + 1), true;
    if (k == '#') return v = -17, true;
    if (k == '$') return v = -18, true;
    if (k == '%') return v = -19, true;
    return false;
}

// Waits for one answer of the floors-up (floors) or a distance question.
int read_answer(Game& g, bool floors) {
    for (;;) {
        const Choice c = wait_choice(g);
        int v = 0;
        if (c.click) {
            // A click outside the rows or between columns keeps the wait going.
            if (c.y < 329 || c.y > 429) continue;
            int i = 1;
            while (i <= 10 && !(56 * i + 5 < c.x && c.x < 56 * i + 43)) ++i;
            if (i > 10) continue;
            // Floors split the rows at y 360 and 397; distances split them at 352, 378 and 405.
            if (floors) return c.y <= 360 ? i + 5 : c.y <= 397 ? i - 5 : i - 15;
            return c.y <= 352 ? i + 9 : c.y <= 378 ? i - 1 : c.y <= 405 ? i - 11 : i - 20;
        }
        // Keys outside the table, or keys longer than one character, are ignored.
        if (c.key.size() == 1 && (floors ? floor_key(c.key[0], v) : distance_key(c.key[0], v))) return v;
    }
}

// The party stays put and spell_code is left untouched.
void teleport_failed(Game& g) {
    g.scr.fill_box(10, 329, 626, 429, 0);
    for (int row = 14; row <= 22; ++row) blank_at(g, row, 0, 79);
    g.scr.locate(12, 24);
    say(g, sj("移動に失敗した"));
    TMWAIT(g);
}

bool no_teleport(const Game& g, int floor) {
    return floor_entry_rule(g, floor, field::floor_entry_rules::no_teleport) == 1;
}

// The old place into last_*, the new floor, then the floor itself.
void change_floor(Game& g, int floor, long long facing, bool camp) {
    // The previous place is saved before FLREAD. spell_move holds the camp flag only for that
    // call.
    g.PARTY(pa::last_floor_facing) = g.PARTY(pa::floor_facing);
    g.PARTY(pa::last_position) = g.PARTY(pa::position);
    g.PARTY(pa::floor_facing) = static_cast<float>(floor * 100 + facing);
    g.WORK.spell_move = camp ? 1.0f : 0.0f;
    FLREAD(g);
    g.WORK.spell_move = 0;
}

void arrive(Game& g, long long x, long long y, float result) {
    // Position packs x*100 + y, so x 5, y 12 gives 512. last_* takes the new place, and spell_code
    // reports 1000 for a chosen move or 2000 for a random one.
    g.PARTY(pa::position) = static_cast<float>(x * 100 + y);
    g.PARTY(pa::last_position) = g.PARTY(pa::position);
    g.PARTY(pa::last_floor_facing) = g.PARTY(pa::floor_facing);
    g.WORK.spell_code = result;
}

void random_teleport(Game& g, long long f, long long facing) {
    // A floor outside 1 to the floor count fails at once.
    if (f < 1 || f > held(g.RULES(field::rules::floor_count), 1, 15)) return teleport_failed(g);
    long long to = f;
    // The search steps down to the nearest floor that allows teleport and does not bar the party.
    // Falling below floor 1 fails.
    while (to >= 1 && (no_teleport(g, static_cast<int>(to)) || floor_bars_party(g, static_cast<int>(to))))
        --to;
    if (to < 1) return teleport_failed(g);
    if (to != f) {
        change_floor(g, static_cast<int>(to), facing, false);
    } else {
        g.PARTY(pa::last_floor_facing) = g.PARTY(pa::floor_facing);
        g.PARTY(pa::last_position) = g.PARTY(pa::position);
    }
    int x, y;
    double r;
    // Cells of the 20 by 20 map are drawn until one comes up whose code does not end in 01. Such a
    // cell is still accepted when the third draw times 50 is at most 1.
    do {
        x = static_cast<int>(arith::int_floor(rnd(g) * 20));
        y = static_cast<int>(arith::int_floor(rnd(g) * 20));
        r = rnd(g) * 50;
    } while (whole(g.FLOOR_MAP(x, y, 0)) % 100 == 1 && r > 1);
    arrive(g, x, y, 2000);
}

}  // namespace

void teleport(Cast& c) {
    Game& g = c.g;
    const long long ff = whole(g.PARTY(pa::floor_facing));
    const long long f = ff / 100;
    const long long facing = ff % 100;
    const long long pos = whole(g.PARTY(pa::position));
    const long long x = pos / 100;
    const long long y = pos % 100;
    // A code above 90 takes the random form.
    if (c.code > 90) return random_teleport(g, f, facing);

    const int F = held(g.RULES(field::rules::floor_count), 1, 15);
    draw_floor_boxes(g, F);
    g.scr.color(7);
    print_at(g, 17, 21, sj("何階上に移動しますか ?"));
    const int u = read_answer(g, true);
    draw_distance_boxes(g);
    print_at(g, 17, 21, sj("北にどれだけ移動しますか ?"));
    const int n = read_answer(g, false);
    print_at(g, 17, 21, sj("東にどれだけ移動しますか ?"));
    const int e = read_answer(g, false);

    // All-zero answers end the spell with nothing changed and no result code.
    if (u == 0 && n == 0 && e == 0) return;
    // The map bounds are checked before any floor is looked at.
    if (x + e < 0 || x + e > 19 || y + n < 0 || y + n > 19) {
        g.WORK.spell_code = 8000;
        return;
    }
    if (u != 0) {
        // On floor 3, answering 2 gives floor 1. Answering 3 gives t = 0, so KIKAN runs without a
        // code. Answering 5 gives t = -2, so KIKAN runs and 9000 is set. Answering -6 with F = 8
        // gives 9, which is past F, so 8000 is set.
        const long long t = f - u;
        if (t < 1) {
            KIKAN(g);
            if (t < 0) g.WORK.spell_code = 9000;
            return;
        }
        if (t > F) {
            g.WORK.spell_code = 8000;
            return;
        }
        if (floor_bars_party(g, static_cast<int>(t)) || no_teleport(g, static_cast<int>(t)))
            return teleport_failed(g);
        change_floor(g, static_cast<int>(t), facing, true);
    } else if (no_teleport(g, static_cast<int>(f))) {
        return teleport_failed(g);
    }
    // North adds to y and east to x, so from 512 north 3 and east -2 lands on 315.
    arrive(g, x + e, y + n, 1000);
}
