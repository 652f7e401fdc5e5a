// The inn: a member stays in one of five grades, regaining spell uses and hit points while ageing.
#include <algorithm>
#include <cstdint>

#include "data/arith.h"
#include "data/characters.h"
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

namespace {

// Upper bound for one stay's fee, applied after rounding.
constexpr long long kFeeCeiling = 999999999;

// The fee of one stay in grade 1-5.
std::int64_t fee(const Game& g, int grade) {
    // Grade k reads the rule k-1 places after inn_price, so grade 1 is inn_price itself. The value
    // is rounded away from zero and held in 0..kFeeCeiling, so a negative rule makes the stay
    // free.
    return std::clamp(arith::round_away(g.RULES(field::rules::inn_price - 1 + grade)), 0LL, kFeeCeiling);
}

// Hit points one stay restores in grade 2-5; at least 1, so that the stays come to an end.
std::int64_t recovery(const Game& g, int grade) {
    // Grade 2 gives 1 whatever the rules say. Grades 3-5 read inn_hp, inn_hp+1 and inn_hp+2, held
    // in 1..9999.
    if (grade == 2) return 1;
    return std::clamp(arith::round_away(g.RULES(field::rules::inn_hp - 3 + grade)), 1LL, 9999LL);
}

// Boxes are 28 pixels high on a 36-pixel pitch, so k=6 gives 118,319 to 498,347, the leave button.
Box grade_box(int k) { return {118, 139 + 36 * (k - 1), 498, 167 + 36 * (k - 1)}; }

void inn_title(Game& g, int row) { centred(g, row, 38, g.scr.color(), g.TERMS(ft::inn)); }

std::int64_t gold(const Game& g, int r) { return g.ROSTER_TOTALS(r, frt::gold); }

void gold_line(Game& g, int r) {
    g.scr.locate(4, 54);
    g.scr.print(sj("所持金   "));
    g.scr.print_whole(gold(g, r));
}

// The fill erases the whole grade area before the five grades are redrawn with their fees and
// recoveries for this member's gold.
void inn_screen(Game& g, int r) {
    g.scr.cls();
    inn_title(g, 0);
    write_at(g, 2, 27, 7, g.ROSTER_NAMES(r) + sj(" はどこで休みますか ?"));
    g.scr.color(6);
    gold_line(g, r);
    print_in_row(g, 5, 33, g.TERMS(ft::hp));
    g.scr.locate(5, 40);
    g.scr.print_number(g.ROSTER(r, fr::hp));
    g.scr.print("/");
    g.scr.print_number(g.ROSTER(r, fr::max_hp));
    print_at(g, 6, 66, sj("宿泊料"));
    g.scr.fill_box(118, 139, 498, 311, 0);
    const std::string& hp = g.TERMS(ft::hp);
    for (int k = 1; k <= 5; ++k) {
        // A grade the member cannot afford gets colour 2 and no button but stays selectable, and
        // INN_ENTRY refuses it afterwards.
        const bool dear = fee(g, k) > gold(g, r);
        g.scr.color(dear ? 2 : 6);
        if (!dear) draw_button(g, grade_box(k));
        const int row = 6 + 2 * k;
        g.scr.locate(row, 13);
        if (k == 1) {
            g.scr.print(sj("1   ") + g.TERMS(ft::spell) + sj("の回復のためにロビーで休息するだけ"));
        } else if (k == 2) {
            g.scr.print(sj("2   大部屋              (１週に  1 ") + hp + sj("回復)"));
        } else {
            static const char* const rooms[] = {"3   二人部屋            (１週に ",
                                                "4   個室　　            (１週に ",
                                                "5   特別室　            (１週に "};
            g.scr.print_using("@##@@@", {sj(rooms[k - 3]), static_cast<double>(recovery(g, k)),
                                         std::string(" "), hp, sj("回復)")});
        }
        g.scr.locate(row, 68);
        g.scr.print_using("####", {static_cast<double>(fee(g, k))});
    }
    draw_button(g, grade_box(6));
    write_at(g, 18, 13, 6, sj("0   外に出る"));
}

// The grade chosen, 0 for leaving.
int choose_grade(Game& g) {
    // A click counts only strictly between a box's top and bottom edges, and box 6 or key 0 means
    // leaving. The caller checks affordability and full hit points.
    for (;;) {
        const Choice c = wait_choice(g);
        if (c.click) {
            for (int k = 1; k <= 6; ++k)
                if (grade_box(k).contains(c.x, c.y) && c.y != grade_box(k).y1 && c.y != grade_box(k).y2)
                    return k == 6 ? 0 : k;
            continue;
        }
        if (c.key == "0") return 0;
        const int v = key_value(c.key);
        if (v >= 1 && v <= 5) return v;
    }
}

// The days a lobby stay ages, by rule_inn_time: 0 gives 1, 1 gives 0 and 2 gives 7. Any other
// value gives 7 when 70 times rnd() falls below 10, and 0 otherwise.
int lobby_days(Game& g) {
    switch (rule_inn_time(g)) {
        case 0:
            return 1;
        case 1:
            return 0;
        case 2:
            return 7;
        default:
            return 70 * g.p.rnd() < 10 ? 7 : 0;
    }
}

// screen redraws the grade screen, restart re-enters INN_ENTRY, and leave takes the exit step.
enum class After { screen, restart, leave };

// Stays in grade k until the hit points are full, the gold runs short, or the lobby's one stay.
After stays(Game& g, int r, int k) {
    for (;;) {
        // Every pass refills both spell pools, charges the fee and ages the member. Even the lobby
        // (k=1) therefore costs fee(1), and it ends after one pass.
        g.ROSTER_TOTALS(r, frt::holy_now) = g.ROSTER_TOTALS(r, frt::holy_max);
        g.ROSTER_TOTALS(r, frt::magic_now) = g.ROSTER_TOTALS(r, frt::magic_max);
        g.ROSTER_TOTALS(r, frt::gold) = static_cast<std::int32_t>(gold(g, r) - fee(g, k));
        add_age_days(g, r, k == 1 ? lobby_days(g) : 7);
        if (rule_no_ages(g) == 0) {
            AGE_CHECK(g);
            // A retirement from AGE_CHECK ends the stays at once, before hit points change.
            if (g.RETIRED_FLAG == 1) return After::leave;
        }
        if (k == 1) return After::leave;
        // Example: at 10/30 hit points in grade 2, reaching full takes 20 stays of 7 days each,
        // unless the gold runs out first. An overshoot is clipped to max_hp below.
        g.ROSTER(r, fr::hp) = static_cast<float>(static_cast<double>(g.ROSTER(r, fr::hp)) + recovery(g, k));
        g.scr.color(6);
        gold_line(g, r);
        print_in_row(g, 5, 33, g.TERMS(ft::hp));
        g.scr.locate(5, 40);
        g.scr.print_number(g.ROSTER(r, fr::hp));
        if (g.ROSTER(r, fr::hp) >= g.ROSTER(r, fr::max_hp)) {
            g.ROSTER(r, fr::hp) = g.ROSTER(r, fr::max_hp);
            return After::restart;
        }
        // Checked after each stay, since INN_ENTRY has already checked that the first one is
        // affordable.
        if (gold(g, r) < fee(g, k)) return After::screen;
    }
}

}  // namespace

Section INN_ENTRY(Game& g) {
    start_place_music(g, "-HOTEL.");
    // A one-member party skips the picker. Otherwise PICK_TOWN_MEMBER may throw ContinueAt to
    // leave.
    if (party_size(g) == 1) {
        g.PICKED_SLOT = 1;
    } else {
        facility_frame(g, 12);
        inn_title(g, 2);
        PICK_TOWN_MEMBER(g);
    }
    const int r = serve_picked(g);
    // A picked slot with no roster row leaves the inn.
    if (r < 0) return leave_facility(g);
    for (;;) {
        inn_screen(g, r);
        int k = 0;
        for (;;) {
            k = choose_grade(g);
            if (k == 0) break;
            // Grades 2-5 are ignored while hit points are full, but the lobby still works for
            // spell uses.
            if (k >= 2 && g.ROSTER(r, fr::hp) == g.ROSTER(r, fr::max_hp)) continue;
            break;
        }
        After next = After::leave;
        if (k != 0) {
            if (fee(g, k) > gold(g, r)) {
                write_at(g, 21, 23, 6, g.ROSTER_NAMES(r) + sj(" の所持金では足りません"));
                // With too little gold, the message shows, a pause of 30 follows, and the grade
                // screen is redrawn.
                g.p.pause(30);
                continue;
            }
            next = stays(g, r, k);
        }
        if (next == After::screen) continue;
        if (next == After::restart) return Section::INN_ENTRY;
        // The exit step.
        if (party_size(g) == 1) return leave_facility(g);
        // Reached only with more than one member, so the inn goes back to the picker for the next
        // one.
        return Section::INN_ENTRY;
    }
}

}  // namespace town
