// The town's member picker, the pub's list marks, the ageing check and the small helpers the
// places share.
#include <algorithm>

#include "data/arith.h"
#include "data/characters.h"
#include "data/classes.h"
#include "data/rules.h"
#include "party/party.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "town/town_detail.h"
#include "ui/box.h"
#include "ui/choice.h"
#include "ui/text.h"
#include "ui/ui.h"

using plat::sj;

namespace town {

// Rule party_max, rounded and held in 1..8. The pub, the town panel and waiting all size against
// it.
int party_limit(const Game& g) {
    return static_cast<int>(std::clamp(arith::round_away(g.RULES(field::rules::party_max)), 1LL, 8LL));
}

int item_slots(const Game& g) { return rule_item_slots(g); }

// A row waits in the pub when its status is 1, the floor of its level over 1000 is 0, and no party
// cell holds row+1. Party cells keep row+1, so 0 means empty.
bool waiting(const Game& g, int r) {
    if (g.ROSTER(r, fr::status) != 1) return false;
    if (arith::int_floor(g.ROSTER(r, fr::level) / 1000) != 0) return false;
    for (int s = 1; s <= party_limit(g); ++s)
        if (g.PARTY(field::party::members - 1 + s) == r + 1) return false;
    return true;
}

// n is 1-based, so the first waiting row is n=1. Returns -1 when fewer than n rows wait or when n
// is 0 or below.
int nth_waiting(const Game& g, int n) {
    for (int r = 0; r < fr::rows; ++r)
        if (waiting(g, r) && --n == 0) return r;
    return -1;
}

// Cuts the text to the kCols - col columns left on the row before printing.
void print_in_row(Game& g, int row, int col, std::string_view text) {
    g.scr.locate(row, col);
    g.scr.print(plat::cut_whole(text, static_cast<std::size_t>(plat::kCols - col)));
}

// Centres by byte count and never starts left of column 0. Example: a 10-byte text around 38
// starts at column 33.
void centred(Game& g, int row, int centre, int colour, std::string_view text) {
    const int col = std::max(0, centre - static_cast<int>(text.size() / 2));
    g.scr.color(colour);
    print_in_row(g, row, col, text);
}

void facility_frame(Game& g, int colour) {
    g.scr.cls();
    g.scr.fill_box(0, 0, 639, 431, colour);
    g.scr.fill_box(20, 20, 619, 419, 0);
}

// Shifts item slots i+1..n down one and clears slot n, where slots run 1..item_slots.
void remove_slot(Game& g, int r, int i) {
    const int n = item_slots(g);
    for (int s = i; s < n; ++s) roster_slot(g, r, s) = roster_slot(g, r, s + 1);
    roster_slot(g, r, n) = 0;
}

// Stores the row, even -1, as WORK.current_char before returning it.
int serve_picked(Game& g) {
    const int r = member_row(g, g.PICKED_SLOT);
    g.WORK.current_char = static_cast<float>(r);
    return r;
}

// Returns -1 for the back box or key 0. Returns i for key i, or for a click with x in
// 216..right_edge and y in 36i+31..36i+59. Key A or a means 10, but only in a ten-item list.
int list_choice(Game& g, int n, const Box& back, int right_edge) {
    for (;;) {
        const Choice c = wait_choice(g);
        if (c.click) {
            if (back.contains(c.x, c.y)) return -1;
            if (c.x < 216 || c.x > right_edge) continue;
            for (int i = 1; i <= n; ++i)
                if (c.y >= 36 * i + 31 && c.y <= 36 * i + 59) return i;
            continue;
        }
        if (c.key == "0") return -1;
        if ((c.key == "A" || c.key == "a") && n == 10) return 10;
        const int v = key_value(c.key);
        if (v >= 1 && v <= n) return v;
    }
}

Section leave_facility(Game& g) {
    stop_music(g);
    return Section::TOWN_SCREEN;
}

// ---- the picker ----

void PICK_TOWN_MEMBER(Game& g) {
    // Leaving throws ContinueAt to TOWN_SCREEN instead of returning, so nothing after the caller's
    // call runs. Key 9 or the share box runs GDD and keeps waiting. Member rows take clicks at x
    // 86..218 and y 36i+103..36i+130.
    write_at(g, 5, 28, 7, sj("誰が入りますか ?"));
    HYOJI5(g);
    const Box leave{414, 79, 482, 119};
    const Box share{510, 79, 610, 119};
    draw_button(g, leave);
    write_at(g, 5, 50, 6, sj("0   戻る"));
    draw_button(g, share);
    write_at(g, 5, 62, 6, sj("9   金を分配"));
    for (;;) {
        const Choice c = wait_choice(g);
        bool go = false, pool = false;
        int picked = 0;
        if (c.click) {
            go = leave.contains(c.x, c.y);
            pool = !go && share.contains(c.x, c.y);
            if (!go && !pool && c.x >= 86 && c.x <= 218)
                for (int i = 1; i <= party_size(g); ++i)
                    if (c.y >= 36 * i + 103 && c.y <= 36 * i + 130) picked = i;
        } else {
            go = c.key == "0";
            pool = c.key == "9";
            const int v = key_value(c.key);
            if (!go && !pool && v >= 1 && v <= party_size(g)) picked = v;
        }
        if (go) {
            stop_music(g);
            throw ContinueAt{Section::TOWN_SCREEN};
        }
        if (pool) GDD(g);
        // A party cell that names no roster row is never served.
        if (picked > 0 && member_row(g, picked) >= 0) {
            g.PICKED_SLOT = picked;
            return;
        }
    }
}

// ---- the pub's list marks ----

void SHOW_WAITING_CHOICES(Game& g) {
    // Numbers the waiting rows from 1 in WAITING_COUNT and gives each an 18-pixel button. From 10
    // up the label is the character 55+n, so 10 shows A and 11 shows B, matching add_member's
    // letter keys.
    g.WAITING_COUNT = 0;
    g.scr.color(6);
    for (int r = 0; r < fr::rows; ++r) {
        if (!waiting(g, r)) continue;
        const int n = ++g.WAITING_COUNT;
        draw_button(g, {12, 18 * n, 116, 18 * n + 17});
        g.scr.locate(n, 0);
        if (n < 10)
            g.scr.print_using("#", {static_cast<double>(n)});
        else
            g.scr.print(std::string(1, static_cast<char>(55 + n)));
        print_at(g, n, 2, g.ROSTER_NAMES(r));
    }
}

// Counts exactly as SHOW_WAITING_CHOICES does, but erases the buttons and labels and reprints only
// the names.
void HIDE_WAITING_CHOICES(Game& g) {
    g.WAITING_COUNT = 0;
    g.scr.color(6);
    for (int r = 0; r < fr::rows; ++r) {
        if (!waiting(g, r)) continue;
        const int n = ++g.WAITING_COUNT;
        g.scr.fill_box(12, 18 * n, 116, 18 * n + 17, 0);
        print_at(g, n, 0, "  " + g.ROSTER_NAMES(r));
    }
}

// Erases the pub's party buttons and reprints each name two columns further in.
void HIDE_PARTY_CHOICES(Game& g) {
    g.scr.color(6);
    for (int i = 1; i <= party_size(g); ++i) {
        g.scr.fill_box(363, 36 * i + 32, 476, 36 * i + 56, 0);
        const int r = member_row(g, i);
        if (r >= 0) print_at(g, 2 * i + 2, 45, "  " + g.ROSTER_NAMES(r));
    }
}

// ---- ageing ----

void AGE_CHECK(Game& g) {
    // Cleared first, so a caller never sees a stale retirement, even with ages turned off.
    g.RETIRED_FLAG = 0;
    const int r = current_char_row(g);
    // A damaged age is held far beyond any lifespan.
    const long long days = std::clamp(arith::round_away(g.ROSTER(r, fr::age)), -kHeld, kHeld) + 32000;
    if (rule_no_ages(g) == 1) return;
    int lifespan = 80;
    if (races_in_use(g)) {
        const int race = roster_race(g, r);
        if (race >= 0) lifespan = race_lifespan(g, race);
    }
    // Retires when 15 plus the whole years exceeds the lifespan. With a lifespan of 80, 24090 days
    // (66 years) gives 81 and retires, while 23725 days (65 years) gives 80 and stays.
    if (15 + arith::int_floor(static_cast<double>(days) / 365) <= lifespan) return;
    g.RETIRED_FLAG = 1;
    g.scr.cls();
    print_at(g, 12, 23, g.ROSTER_NAMES(r) + sj(" は高齢のため"));
    print_at(g, 14, 27, sj("引退しました"));
    // The row is marked lost and then removed from the party.
    g.ROSTER(r, fr::status) = field::condition::lost;
    g.scr.color(6);
    wait_key_or_click(g, 16, 21, "Click Left Button", "   Hit Any Key   ");
    const int n = party_size(g);
    // Cells from PICKED_SLOT, held in 1..n, move down one along with their MEMBER_STATE, so the
    // picked member is the one dropped.
    const int from = std::clamp(g.PICKED_SLOT, 1, std::max(n, 1));
    for (int i = from; i < n; ++i) {
        g.PARTY(field::party::members - 1 + i) = g.PARTY(field::party::members + i);
        for (int f = 0; f < field::member_state::fields; ++f) g.MEMBER_STATE(i - 1, f) = g.MEMBER_STATE(i, f);
    }
    // An empty party has no last cell to clear or size to lower.
    if (n < 1) return;
    for (int f = 0; f < field::member_state::fields; ++f) g.MEMBER_STATE(n - 1, f) = 0;
    g.PARTY(field::party::members - 1 + n) = 0;
    g.PARTY(field::party::size) = static_cast<float>(n - 1);
}

}  // namespace town
