// The temple: revival and cure of anyone in town who needs help, and the removal of items.
#include <algorithm>
#include <cstdint>

#include "data/arith.h"
#include "data/characters.h"
#include "data/floors.h"
#include "data/items.h"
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

// The help list has text rows 5-23; a 20th patient shows once one of the others is helped.
constexpr int kListRows = 19;

// The service values are passed to rule_temple_cost and rule_temple_rate to select that service's
// cost and success rate.
enum Service { poison = 0, paralysis = 1, stone = 2, dead = 3, soul = 4 };

void temple_title(Game& g) { centred(g, 2, 38, 6, g.TERMS(ft::temple)); }

bool needs_help(const Game& g, int r) {
    const float s = g.ROSTER(r, fr::status);
    // A status from 2 to 25000 and a level of at most 999 put a character on the list. A
    // successful treatment sets status 1, which takes the character off it.
    return s >= 2 && s <= 25000 && g.ROSTER(r, fr::level) <= 999;
}

// The roster row of list entry j (from 1), -1 for none.
int patient_row(const Game& g, int j) {
    // The walk uses the same order, test and kListRows cap as TEMPLE_HELP_LIST, so list entry j
    // maps back to the roster row shown on that line.
    int n = 0;
    for (int r = 0; r < fr::rows && n < kListRows; ++r)
        if (needs_help(g, r) && ++n == j) return r;
    return -1;
}

std::string condition_word(const Game& g, long long s) {
    if (s == field::condition::soul) return g.STATUS_NAMES(7);
    if (s == field::condition::dead) return g.STATUS_NAMES(6);
    // Soul and dead are matched exactly and stoned covers every code from it upward. Below that,
    // the poison and paralysis words are joined, and a code with neither gives an empty word.
    if (s >= field::condition::stoned) return g.STATUS_NAMES(5);
    std::string w;
    if (poisoned(s)) w += g.STATUS_NAMES(4);
    if (paralysed(s)) w += g.STATUS_NAMES(3);
    return w;
}

std::int64_t fee_of(const Game& g, int r) {
    const long long s = condition_code(g, r);
    const std::int64_t level = roster_level(g, r);
    // Each cost is the rule's cost times the patient's level.
    auto cost = [&](Service k) { return static_cast<std::int64_t>(rule_temple_cost(g, k)) * level; };
    if (s == field::condition::soul) return cost(soul);
    if (s == field::condition::dead) return cost(dead);
    std::int64_t fee = 0;
    // Stone, poison and paralysis costs add up. For example, a level 5 patient both poisoned and
    // paralysed, with costs 10 and 20, pays 50 + 100 = 150.
    if (s >= field::condition::stoned) fee += cost(stone);
    if (poisoned(s)) fee += cost(poison);
    if (paralysed(s)) fee += cost(paralysis);
    return fee;
}

// The rule a treatment follows; a patient only asleep is woken by the paralysis rule, the rule
// that wakes sleepers on the way home.
Service rule_of(long long s) {
    if (s == field::condition::soul) return soul;
    if (s == field::condition::dead) return dead;
    if (s >= field::condition::stoned) return stone;
    // When both apply, poison takes precedence over paralysis.
    if (poisoned(s)) return poison;
    return paralysis;
}

// The payer of `fee`: a party slot, or 0 for the back choice.
int choose_payer(Game& g, int patient, std::int64_t fee) {
    g.scr.cls();
    HYOJI5(g);
    const int n = party_size(g);
    for (int m = 1; m <= n; ++m) {
        const int r = member_row(g, m);
        blanks(g, 2 * m + 6, 49, 30);
        g.scr.locate(2 * m + 6, 9);
        g.scr.print_using("#", {static_cast<double>(m)});
        // A slot with no roster row shows only its number and cannot pay.
        if (r < 0) continue;
        g.scr.locate(2 * m + 6, 53);
        g.scr.print_whole(g.ROSTER_TOTALS(r, frt::gold));
    }
    write_at(g, 1, 23, 6, g.ROSTER_NAMES(patient));
    // A status below 12000 is labelled as a cure, anything higher as a revival.
    print_at(g, 2, 19, g.ROSTER(patient, fr::status) < 12000 ? sj("回復") : sj("蘇生"));
    print_at(g, 2, 23, sj("のための") + g.TERMS(ft::prayer) + sj("料は "));
    g.scr.print_whole(fee);
    g.scr.print(sj(" です"));
    write_at(g, 5, 10, 7, sj("だれが料金を支払いますか ?"));
    const Box back{392, 84, 440, 114};
    draw_button(g, back);
    write_at(g, 5, 47, 6, sj("0  戻る"));
    for (;;) {
        const Choice c = wait_choice(g);
        int m = 0;
        if (c.click) {
            if (back.contains(c.x, c.y)) return 0;
            if (c.x >= 86 && c.x <= 218)
                for (int k = 1; k <= n; ++k)
                    if (c.y >= 36 * k + 103 && c.y <= 36 * k + 130) m = k;
        } else {
            if (c.key == "0") return 0;
            const int k = key_value(c.key);
            if (k >= 1 && k <= n) m = k;
        }
        const int r = m > 0 ? member_row(g, m) : -1;
        if (r < 0) continue;
        std::int32_t& gold = g.ROSTER_TOTALS(r, frt::gold);
        // A payer with too little gold is ignored and the wait goes on.
        if (gold < fee) continue;
        // The fee is taken here, before treat runs, so a failed treatment is still paid for.
        gold = static_cast<std::int32_t>(gold - fee);
        return m;
    }
}

void treat(Game& g, int r) {
    g.scr.fill_box(86, 84, 540, 430, 0);
    for (int row = 1; row <= 22; ++row) blanks(g, row, 5, 70);
    g.scr.locate(8, 23);
    const double d = g.WORK.difficulty;
    const double a = ability(g, r, 1);
    // With a positive difficulty d, the bonus is floor((2a − d) · 20 / d). For example, a = 15 and
    // d = 10 give (30 − 10) · 20 / 10 = 40 points, which are added to the rule's rate.
    const double h = d > 0 ? arith::int_floor((2 * a - d) * 20 / d) : 0;
    const long long s = condition_code(g, r);
    const Service rule = rule_of(s);
    const bool success = g.p.rnd() * 100 < rule_temple_rate(g, rule) + h;
    float& status = g.ROSTER(r, fr::status);
    const std::string& name = g.ROSTER_NAMES(r);
    // A successful revival sets status 1, restores full HP and ages the patient unless the no-ages
    // rule is 1. A failure moves dead to soul and soul to lost.
    if (s == field::condition::dead || s == field::condition::soul) {
        if (success) {
            status = 1;
            g.ROSTER(r, fr::hp) = g.ROSTER(r, fr::max_hp);
            if (rule_no_ages(g) != 1) add_age_days(g, r, 365 * rule_temple_revival_ageing(g));
            g.scr.color(5);
            g.scr.print(name + sj(" は回復した"));
        } else {
            status = s == field::condition::dead ? field::condition::soul : field::condition::lost;
            g.scr.color(3);
            g.scr.print(name + sj(" は復活に失敗した !"));
        }
    } else if (success) {
        // A poison cure removes only the thousands digit of the code; for example, 21003 becomes
        // 20000 + 3 = 20003. Every other successful cure sets status 1.
        status = rule == poison ? static_cast<float>(s / 10000 * 10000 + s % 1000) : 1.0f;
        g.scr.color(5);
        g.scr.print(name + sj(" は回復した"));
    } else {
        g.scr.color(3);
        g.scr.print(name + sj(" は回復に失敗した !"));
    }
    g.scr.color(6);
    TMWAIT(g);
}

// Whether an equipped item troubles its wearer: stuck, cursed, or of another alignment.
bool troubles(const Game& g, int r, double code) {
    const int item = slot_item(code);
    // Equip state 2 or a cursed item always counts as trouble. An alignment clash counts only
    // while alignments are in use.
    if (slot_equip(code) == 2 || item_cursed(g, item)) return true;
    if (g.RULES(field::rules::use_alignments) == 0) return false;
    return alignment_barred(item_alignment(g, item), roster_alignment(g, r));
}

}  // namespace

Section TEMPLE_ENTRY(Game& g) {
    start_place_music(g, "-GOD.");
    facility_frame(g, 4);
    temple_title(g);
    write_at(g, 7, 29, 7, sj("目的はどちらですか ?"));
    const Option options[] = {
        {{260, 188, 372, 226}, "1"},
        {{260, 242, 372, 280}, "2"},
        {{260, 296, 372, 334}, "0"},
    };
    draw_buttons(g, options);
    g.scr.color(6);
    print_at(g, 11, 31, sj("1   蘇生･回復"));
    print_in_row(g, 14, 31, sj("2   ") + g.TERMS(ft::dispel));
    print_at(g, 17, 31, sj("0   外に出る"));
    // choose returns the index of the option picked: 0 for help, 1 for dispel, and anything else
    // leaves.
    switch (choose(g, options)) {
        case 0:
            return Section::TEMPLE_HELP_LIST;
        case 1:
            return Section::TEMPLE_DISPEL;
        default:
            return leave_facility(g);
    }
}

Section TEMPLE_HELP_LIST(Game& g) {
    g.scr.fill_box(20, 20, 619, 411, 0);
    for (int row = 2; row <= 17; ++row) blanks(g, row, 20, 50);
    int n = 0;
    g.scr.color(6);
    for (int r = 0; r < fr::rows && n < kListRows; ++r) {
        if (!needs_help(g, r)) continue;
        ++n;
        // The button spans y 18n + 72 to 18n + 89, the same range the click test below uses.
        draw_button(g, {96, 18 * n + 72, 240, 18 * n + 89});
        const int row = n + 4;
        g.scr.locate(row, 9);
        g.scr.print_using("##", {static_cast<double>(n)});
        print_at(g, row, 15, g.ROSTER_NAMES(r));
        g.scr.locate(row, 45);
        g.scr.print("Level ");
        g.scr.print_number(roster_level(g, r));
        print_in_row(g, row, 59, condition_word(g, condition_code(g, r)));
    }
    // With no one in need, the temple goes straight back to its menu.
    if (n == 0) return Section::TEMPLE_ENTRY;
    const Box back{382, 43, 450, 83};
    draw_button(g, back);
    write_at(g, 3, 46, 6, sj("0   戻る"));
    write_at(g, 3, 20, 7, sj("だれを助けますか ?"));
    int j = 0;
    while (j == 0) {
        const Choice c = wait_choice(g);
        if (c.click) {
            if (back.contains(c.x, c.y)) return Section::TEMPLE_ENTRY;
            if (c.x >= 96 && c.x <= 240)
                for (int k = 1; k <= n; ++k)
                    if (c.y >= 18 * k + 72 && c.y <= 18 * k + 89) j = k;
        } else {
            if (c.key == "0") return Section::TEMPLE_ENTRY;
            const int k = key_value(c.key);
            if (k >= 1 && k <= n) j = k;
        }
    }
    const int r = patient_row(g, j);
    // If the picked entry no longer maps to a row, the list is rebuilt.
    if (r < 0) return Section::TEMPLE_HELP_LIST;
    // A payer of 0 (the back choice) returns to the menu. Otherwise the fee is already paid and
    // treatment follows.
    if (choose_payer(g, r, fee_of(g, r)) == 0) return Section::TEMPLE_ENTRY;
    treat(g, r);
    return Section::TEMPLE_HELP_LIST;
}

Section TEMPLE_DISPEL(Game& g) {
    for (;;) {
        g.scr.fill_box(20, 20, 619, 411, 0);
        for (int row = 2; row <= 17; ++row) blanks(g, row, 20, 50);
        const bool one = party_size(g) == 1;
        // A lone member is picked as slot 1. With more members, each pass asks again who is
        // served.
        if (one) {
            g.PICKED_SLOT = 1;
        } else {
            temple_title(g);
            PICK_TOWN_MEMBER(g);
        }
        g.scr.cls();
        const int r = serve_picked(g);
        if (r < 0) return leave_facility(g);
        g.WORK.list_mode = 2;
        HYOJI2(g);
        const int n = static_cast<int>(g.WORK.list_result);
        // If nothing is listed, a lone member returns to the menu, while a larger party picks
        // someone else.
        if (n == 0) {
            if (one) return Section::TEMPLE_ENTRY;
            continue;
        }
        g.scr.color(3);
        for (int s = 0; s < item_slots(g); ++s) {
            const double code = roster_slot(g, r, s + 1);
            // A "!" at row 2s + 4 marks each equipped item that troubles its wearer.
            if (code >= 1 && slot_item(code) != 0 && slot_equip(code) != 0 && troubles(g, r, code))
                print_at(g, 2 * s + 4, 27, "!");
        }
        g.scr.draw_text(392, 45, g.TERMS(ft::prayer) + sj("料"), 13);
        write_at(g, 6, 65, 6, sj("所持金"));
        g.scr.locate(8, 65);
        g.scr.print_whole(g.ROSTER_TOTALS(r, frt::gold));
        const Box back{456, 12, 504, 42};
        draw_button(g, back);
        write_at(g, 1, 55, 6, sj("0  戻る"));
        g.scr.color(7);
        print_in_row(g, 1, 21, sj("どのアイテムを") + g.TERMS(ft::dispel) + sj("しますか ?"));
        bool removed = false;
        while (!removed) {
            const int i = list_choice(g, n, back, 360);
            if (i < 0) {
                if (one) return Section::TEMPLE_ENTRY;
                break;
            }
            const int item = slot_item(roster_slot(g, r, i));
            if (item == 0) continue;
            const long long fee = service_price(g, r, 2, item);
            std::int32_t& gold = g.ROSTER_TOTALS(r, frt::gold);
            // A fee above the member's gold is ignored and the list waits for another choice.
            if (fee > gold) continue;
            remove_slot(g, r, i);
            gold = static_cast<std::int32_t>(gold - fee);
            CCHEC5(g);
            // After a removal, the outer loop redraws everything and asks again who is served.
            removed = true;
        }
    }
}

}  // namespace town
