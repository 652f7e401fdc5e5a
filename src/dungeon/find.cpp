// The camp's search for characters left in the dungeon: those on the party's cell join it; for
// nobody here, a hint where someone is.
#include <vector>

#include "data/arith.h"
#include "data/characters.h"
#include "data/rules.h"
#include "dungeon/dungeon.h"
#include "dungeon/walk.h"
#include "platform/numfmt.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/box.h"
#include "ui/choice.h"
#include "ui/text.h"
#include "ui/ui.h"

using plat::sj;

namespace walk {

namespace {

// This is a linear scan over the capped member count.
bool in_party(const Game& g, int r) {
    for (int i = 1; i <= members(g); ++i)
        if (member_row(g, i) == r) return true;
    return false;
}

// The cell mark of row r, the facing digit left out.
int left_x(const Game& g, int r) {
    // Digits above the hundreds are dropped. For example, 20312 gives int_floor(203.12) = 203, and
    // mod 100 gives x = 3, while 20312 mod 100 gives y = 12.
    const double lp = arith::round_away(g.ROSTER(r, field::roster::left_position));
    return static_cast<int>(arith::mod(arith::int_floor(lp / 100), 100));
}
int left_y(const Game& g, int r) {
    return static_cast<int>(
        arith::mod(static_cast<double>(arith::round_away(g.ROSTER(r, field::roster::left_position))), 100));
}

// Collects, in roster order, every row not in the party that was left on the current floor at the
// party's exact cell.
std::vector<int> rows_here(const Game& g) {
    std::vector<int> here;
    for (int r = 0; r < field::roster::rows; ++r)
        if (!in_party(g, r) && roster_left_floor(g, r) == g.CURRENT_FLOOR && left_x(g, r) == g.PARTY_X &&
            left_y(g, r) == g.PARTY_Y)
            here.push_back(r);
    return here;
}

bool someone_on(const Game& g, int floor) {
    for (int r = 0; r < field::roster::rows; ++r)
        if (!in_party(g, r) && roster_left_floor(g, r) == floor) return true;
    return false;
}

// Only the first absent row on this floor gives the hint. The sign of dx picks the kWay row, with
// dx > 0 meaning east, and the sign of dy picks the column, with dy > 0 meaning north. The empty
// centre entry is never shown.
void hint(Game& g) {
    for (int r = 0; r < field::roster::rows; ++r) {
        if (in_party(g, r) || roster_left_floor(g, r) != g.CURRENT_FLOOR) continue;
        const int dx = left_x(g, r) - g.PARTY_X, dy = left_y(g, r) - g.PARTY_Y;
        static const char* const kWay[3][3] = {
            {"南西", "西", "北西"}, {"南", "", "北"}, {"南東", "東", "北東"}};
        const char* way = kWay[(dx > 0) - (dx < 0) + 1][(dy > 0) - (dy < 0) + 1];
        if (*way) write_at(g, 20, 31, 6, sj(way) + sj("に誰かいるようです"));
        TMWAIT(g);
        return;
    }
    // Without anyone on this floor, floors above are checked first, and any hit there wins over
    // floors below whatever the distance. For example, on floor 5 with people on floors 1 and 6,
    // the hint says above.
    const int count = std::min(15, static_cast<int>(arith::round_away(g.RULES(field::rules::floor_count))));
    bool above = false, below = false;
    for (int f = 1; f <= 14 && !above; ++f)
        above = g.CURRENT_FLOOR - f >= 1 && someone_on(g, g.CURRENT_FLOOR - f);
    for (int f = 1; f <= 14 && !above && !below; ++f)
        below = g.CURRENT_FLOOR + f <= count && someone_on(g, g.CURRENT_FLOOR + f);
    if (above)
        write_at(g, 20, 29, 6, sj("上の方に誰かいるようです"));
    else if (below)
        write_at(g, 20, 29, 6, sj("下の方に誰かいるようです"));
    else
        write_at(g, 20, 27, 7, sj("誰もいないようです"));
    TMWAIT(g);
}

// "1" adds, "0" leaves them where they are.
bool want_to_add(Game& g, int n) {
    // choose returns 0 for the first answer, the "1" box, so true means add.
    g.scr.draw_text(180, 40, plat::text_form(n) + sj(" 人見つかりました"), 13, 2, 2);
    g.scr.draw_text(240, 120, sj("どうしますか ?"), 15);
    const Option answers[] = {{{180, 176, 344, 209}, "1"}, {{384, 176, 532, 209}, "0"}};
    draw_buttons(g, answers);
    g.scr.draw_text(166, 184, sj("1  ") + g.TERMS(field::terms::party) + sj("に加える"), 13);
    g.scr.draw_text(370, 184, sj("0  その場に放置する"), 13);
    return choose(g, answers) == 0;
}

// The entry chosen from the list of those here: 1..m, 0 for nobody.
int choose_joiner(Game& g, const std::vector<int>& here) {
    g.scr.cls();
    g.scr.color(6);
    const int m = static_cast<int>(here.size());
    for (int k = 1; k <= m; ++k) {
        draw_button(g, {172, 18 * k + 72, 308, 18 * k + 89});
        print_at(g, k + 4, 19,
                 plat::print_form(k) + "  " + g.ROSTER_NAMES(here[static_cast<std::size_t>(k - 1)]));
    }
    draw_button(g, {440, 28, 520, 62});
    write_at(g, 2, 53, 6, sj("0  加えない"));
    write_at(g, 2, 29, 7, sj("だれを加えますか ?"));
    for (;;) {
        const Choice c = wait_choice(g);
        g.KEY_TEXT = c.key;
        if (c.click) {
            if (c.x >= 440 && c.x <= 520 && c.y >= 28 && c.y <= 62) return 0;
            if (c.x >= 172 && c.x <= 308 && c.y >= 90 && c.y <= 18 * m + 89) return (c.y - 90) / 18 + 1;
            continue;
        }
        if (c.key == "0") return 0;
        const int k = key_value(c.key);
        if (k >= 1 && k <= m) return k;
    }
}

}  // namespace

// Decodes the party's stored position the same way as a left position and collects the rows left
// here. If there are none it only hints. Otherwise it asks once, then adds chosen rows one at a
// time.
void FIND_CHARACTERS(Game& g) {
    g.scr.cls();
    const double position = arith::round_away(g.PARTY(field::party::position));
    g.PARTY_X = static_cast<int>(arith::mod(arith::int_floor(position / 100), 100));
    g.PARTY_Y = static_cast<int>(arith::mod(position, 100));
    std::vector<int> here = rows_here(g);
    if (here.empty()) {
        hint(g);
        return;
    }
    // A damaged party size leaves no slot that would not cover a stored member.
    if (free_member_slot(g, party_max(g)) == 0) return;
    if (!want_to_add(g, static_cast<int>(here.size()))) return;
    for (;;) {
        const int k = choose_joiner(g, here);
        if (k == 0) return;
        const int s = free_member_slot(g, party_max(g));
        if (s == 0) return;
        // The party size becomes the free slot's number. The roster row is stored one-based, so
        // row 0 is stored as 1.
        g.PARTY(field::party::size) = static_cast<float>(s);
        g.PARTY(field::party::members - 1 + s) =
            static_cast<float>(here[static_cast<std::size_t>(k - 1)] + 1);
        // A joiner is removed from the list so it cannot be offered twice.
        here.erase(here.begin() + (k - 1));
        // Adding stops once the list is empty or the slot reaches party_max or max_members.
        if (here.empty() || s >= party_max(g) || s >= field::party::max_members) return;
    }
}

}  // namespace walk
