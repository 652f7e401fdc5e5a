// The party's clean-up and its battle order.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "data/arith.h"
#include "data/battle_state.h"
#include "data/characters.h"
#include "party/party.h"
#include "party/party_detail.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/text.h"

using namespace party_detail;

namespace {

constexpr long long kFallenFrom = 20000;
constexpr long long kLowUpTo = 12000;

long long slot_code(const Game& g, int s) { return condition_code(g, member_row(g, s)); }

// Lost members leave the party, the battle's marching order and the dungeon.
void remove_lost(Game& g) {
    for (int s = 1; s <= party_size(g);) {
        const int r = member_row(g, s);
        if (r < 0 || condition_code(g, r) < field::condition::lost) {
            ++s;
            continue;
        }
        g.ROSTER(r, field::roster::level) = 0;
        g.ROSTER(r, field::roster::left_position) = 0;
        g.ROSTER(r, field::roster::hp) = 0;
        const int size = party_size(g);
        for (int t = s; t < size; ++t) swap_slots(g, t, t + 1);
        for (int f = 0; f < field::member_state::fields; ++f) g.MEMBER_STATE(size - 1, f) = 0;
        for (int k = 0; k < size; ++k) {
            if (arith::round_away(g.MARCHING_ORDER(k)) != r + 1) continue;
            for (int m = k; m < size - 1; ++m) g.MARCHING_ORDER(m) = g.MARCHING_ORDER(m + 1);
            g.MARCHING_ORDER(size - 1) = 0;
            break;
        }
        g.PARTY(field::party::members - 1 + size) = 0;
        g.PARTY(field::party::size) = static_cast<float>(size - 1);
    }
}

// Passes over adjacent slots exchanging where `behind(first, second)` says, until none does.
template <class Behind>
void settle(Game& g, Behind behind) {
    for (bool moved = true; moved;) {
        moved = false;
        const int n = party_size(g);
        for (int s = 1; s < n; ++s) {
            // A damaged entry naming no roster row keeps its place.
            if (member_row(g, s) < 0 || member_row(g, s + 1) < 0) continue;
            if (!behind(slot_code(g, s), slot_code(g, s + 1))) continue;
            swap_slots(g, s, s + 1);
            moved = true;
        }
    }
}

void redraw_rows(Game& g) {
    g.scr.color(6);
    const int n = party_size(g);
    for (int s = 1; s <= n; ++s) {
        const int r = member_row(g, s);
        const int row = 15 + s;
        const int top = 18 * s + 269;
        const int bottom = 18 * s + 286;
        blanks(g, row, 9, 70);
        g.scr.fill_box(65, top, 85, bottom, 0);
        if (r < 0) continue;  // a damaged entry naming no roster row leaves its line blank
        const long long code = condition_code(g, r);

        const double hp = g.ROSTER(r, field::roster::hp);
        const double max_hp = g.ROSTER(r, field::roster::max_hp);
        if (g.ROSTER(r, field::roster::status) > 19000) {
            g.scr.draw_text(67, top, plat::sj("×"), 3);
        } else if (hp == max_hp && code == field::condition::normal) {
            g.scr.fill_box(65, top, 85, bottom, 11);
        } else {
            const int colour = code == field::condition::normal          ? 13
                               : code == 1000 + field::condition::normal ? 7
                                                                         : 5;
            // A maximum of 0 only comes with broken data: the bar stays empty. Damaged hit points
            // are held to a reach the canvas clips anyway.
            double width = max_hp > 0 ? arith::int_floor(20 * hp / max_hp) : 0;
            width = std::isnan(width) ? 0 : std::clamp(width, -1000.0, 1000.0);
            g.scr.fill_box(65, top, static_cast<int>(width) + 66, bottom, colour);
        }
        member_line(g, row, s, r, kPanelColumns);
        if (const std::string* word = condition_word(g, code)) print_at(g, row, 69, *word);
    }
}

bool marching_in_place(const Game& g, int s) {
    return arith::round_away(g.PARTY(field::party::members - 1 + s)) ==
           arith::round_away(g.MARCHING_ORDER(s - 1));
}

// Marching slots among the first `n` whose member is no longer in the party.
int unfillable_slots(const Game& g, int n) {
    int holes = 0;
    for (int k = 0; k < n; ++k) {
        const long long want = arith::round_away(g.MARCHING_ORDER(k));
        bool present = false;
        for (int s = 1; s <= n && !present; ++s)
            present = arith::round_away(g.PARTY(field::party::members - 1 + s)) == want;
        if (!present) ++holes;
    }
    return holes;
}

// Members named in MARCHING_ORDER first, in its order, then the others in their present order;
// each MEMBER_STATE row goes with its member.
void place_directly(Game& g, int n) {
    std::vector<int> order;  // the present slots in their new order
    std::vector<bool> taken(static_cast<std::size_t>(n) + 1, false);
    for (int k = 0; k < g.MARCHING_ORDER.size(); ++k) {
        const long long want = arith::round_away(g.MARCHING_ORDER(k));
        for (int s = 1; s <= n; ++s) {
            if (taken[static_cast<std::size_t>(s)]) continue;
            if (arith::round_away(g.PARTY(field::party::members - 1 + s)) != want) continue;
            taken[static_cast<std::size_t>(s)] = true;
            order.push_back(s);
            break;
        }
    }
    for (int s = 1; s <= n; ++s)
        if (!taken[static_cast<std::size_t>(s)]) order.push_back(s);

    std::vector<float> members;
    std::vector<std::array<float, field::member_state::fields>> rows;
    for (int s : order) {
        members.push_back(g.PARTY(field::party::members - 1 + s));
        std::array<float, field::member_state::fields>& row = rows.emplace_back();
        for (int f = 0; f < field::member_state::fields; ++f)
            row[static_cast<std::size_t>(f)] = g.MEMBER_STATE(s - 1, f);
    }
    for (int t = 0; t < n; ++t) {
        const auto at = static_cast<std::size_t>(t);
        g.PARTY(field::party::members + t) = members[at];
        for (int f = 0; f < field::member_state::fields; ++f)
            g.MEMBER_STATE(t, f) = rows[at][static_cast<std::size_t>(f)];
    }
}

// One pass of exchanges between slots that both hold the wrong member; true when any was made.
bool exchange_pass(Game& g, int n) {
    bool moved = false;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            if (j == i || marching_in_place(g, i) || marching_in_place(g, j)) continue;
            swap_slots(g, i, j);
            moved = true;
        }
    }
    return moved;
}

}  // namespace

const std::string* party_detail::condition_word(const Game& g, long long code) {
    if (code == field::condition::lost) return &g.STATUS_NAMES(8);
    if (code == field::condition::soul) return &g.STATUS_NAMES(7);
    if (code == field::condition::dead) return &g.STATUS_NAMES(6);
    if (code >= field::condition::stoned) return &g.STATUS_NAMES(5);
    if (paralysed(code)) return &g.STATUS_NAMES(3);
    if (asleep(code)) return &g.STATUS_NAMES(2);
    return nullptr;
}

void CCHEC2(Game& g) {
    remove_lost(g);
    settle(g, [](long long first, long long second) { return first >= kFallenFrom && second <= kLowUpTo; });
    settle(g, [](long long first, long long second) { return !able(first) && able(second); });
    if (g.WORK.display_mode == 2) return;
    if (g.WORK.display_mode == 5) g.WORK.display_mode = 2;
    redraw_rows(g);
}

void CCHEC4(Game& g) {
    const int n = party_size(g);
    // With two marching slots or more that nobody can fill, the exchanges could swap the
    // homeless members back and forth for ever: those members are placed directly instead.
    constexpr int kEnoughPasses = 16;
    if (unfillable_slots(g, n) < 2) {
        for (int pass = 0; pass < kEnoughPasses; ++pass)
            if (!exchange_pass(g, n)) return;
    }
    place_directly(g, n);
}
