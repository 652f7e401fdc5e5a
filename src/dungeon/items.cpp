// Cells that give, sell or take items: the free item, the dungeon shop and the altar; and the
// hidden monster's search question.
#include <algorithm>

#include "data/arith.h"
#include "data/characters.h"
#include "data/floors.h"
#include "data/rules.h"
#include "dungeon/dungeon.h"
#include "dungeon/walk.h"
#include "party/party.h"
#include "platform/numfmt.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/box.h"
#include "ui/choice.h"
#include "ui/text.h"
#include "ui/ui.h"

using plat::sj;
namespace ft = field::features;

namespace walk {

namespace {

// Callers show true item names when this rule equals 1.
bool names_known(const Game& g) { return g.RULES(field::rules::unknown_item_names) == 1; }

// The item is received with its identified mark: shown under its true name by the shop, or in a
// scenario without unidentified names.
bool identified_on_receipt(const Game& g) {
    return g.CELL_FEATURE == ft::item_priced_named || names_known(g);
}

// Which name the cell's item is shown under: -1 none (the hidden shop), 0 true, 1 unidentified.
int shown_name(const Game& g) {
    if (g.CELL_FEATURE == ft::item_priced) return -1;
    return identified_on_receipt(g) ? 0 : 1;
}

// The first free slot (1..RULES.item_slots) of roster row r, 0 for none.
int free_slot(const Game& g, int r) {
    for (int s = 1; s <= item_slots(g); ++s)
        if (arith::mod(static_cast<double>(arith::round_away(roster_slot(g, r, s))), 1000) == 0) return s;
    return 0;
}

void ask_search(Game& g) {
    MESSAGE_BOX(g);
    write_at(g, 8, 32, 6, sj("何かがあります"));
    write_at(g, 10, 33, 7, sj("探しますか ?"));
}

}  // namespace

void FOUND_ITEM(Game& g, int r, int s) {
    // The item code comes from cell parameter 0, through `cell_item`.
    const int item = cell_item(param(g, 0));
    MESSAGE_BOX(g);
    print_at(g, 9, 32, g.ROSTER_NAMES(r) + sj(" は"));
    const int shown = shown_name(g);
    if (shown < 0)
        print_at(g, 11, 30, sj("何かを手にいれた"));
    else
        print_at(g, 11, 26, g.ITEM_NAMES(item, shown) + sj(shown == 0 ? "を手に入れた" : "を手にいれた"));
    // The plain item code is stored first; the identified mark is added after the wait. For
    // example, item 42 becomes 10042.
    roster_slot(g, r, s) = static_cast<float>(item);
    WAIT_ANY_INPUT(g);
    if (identified_on_receipt(g)) roster_slot(g, r, s) += 10000;
}

Section SEARCH_CELL(Game& g) {
    ask_search(g);
    // The first member with a free slot gets the item. The feature is cleared only then, so a
    // party with no room can come back and search again.
    if (ask_box_yes_no(g)) {
        blanks(g, 8, 32, 16);
        blanks(g, 10, 32, 16);
        g.scr.fill_box(240, 210, 400, 238, 0);
        for (int i = 1; i <= members(g); ++i) {
            const int r = member_row(g, i);
            // A member without a roster row (r < 0) is skipped.
            const int s = r < 0 ? 0 : free_slot(g, r);
            if (s == 0) continue;
            FOUND_ITEM(g, r, s);
            g.FLOOR_MAP(g.PARTY_X, g.PARTY_Y, field::planes::feature) = 0;
            break;
        }
    }
    CLEAR_MESSAGE_ROWS(g);
    REDRAW_VIEW(g);
    return Section::DUNGEON_INPUT;
}

Section HIDDEN_MONSTER(Game& g) {
    ask_search(g);
    const bool yes = ask_box_yes_no(g);
    CLEAR_MESSAGE_ROWS(g);
    REDRAW_VIEW(g);
    // The screen is restored whichever answer is given; only a yes leads to the battle.
    return yes ? Section::START_BATTLE : Section::DUNGEON_INPUT;
}

Section DUNGEON_SHOP(Game& g) {
    const int item = cell_item(param(g, 0));
    // The price comes from parameters 1 to 3, and a negative price becomes 0.
    const long long price = std::max(0LL, price_from_params({param(g, 1), param(g, 2), param(g, 3)}));
    SHOW_PARTY_AND_BOX(g);
    const int shown = shown_name(g);
    if (shown < 0)
        print_at(g, 8, 30, sj("何かを売っている"));
    else
        print_at(g, 8, 26, g.ITEM_NAMES(item, shown) + sj("を売っている"));
    print_at(g, 9, 32, sj("代金 ") + plat::print_form_whole(price));
    draw_member_boxes(g);
    // The question repeats after each refusal; choosing 0 leaves without a purchase.
    for (;;) {
        const int i = choose_member(g, sj("だれが買いますか ?"), 212);
        if (i == 0) break;
        const int r = member_row(g, i);
        std::int32_t& gold = g.ROSTER_TOTALS(r, field::roster_totals::gold);
        if (gold < price) {
            refuse_in_box(g, "所持金が足りません");
            continue;
        }
        const int s = free_slot(g, r);
        if (s == 0) {
            refuse_in_box(g, "これ以上持てません");
            continue;
        }
        // The item is given before the gold is taken, and the new total is stored back as a 32-bit
        // value.
        g.scr.fill_box(200, 135, 440, 242, 0);
        FOUND_ITEM(g, r, s);
        gold = static_cast<std::int32_t>(gold - price);
        break;
    }
    CLEAR_MESSAGE_ROWS(g);
    REDRAW_VIEW(g);
    return Section::DUNGEON_INPUT;
}

namespace {

// The item list of roster row r in the altar's window; the count of listed lines.
int list_offerings(Game& g, int r) {
    CLEAR_MESSAGE_ROWS(g);
    for (int row = 4; row <= 22; ++row) blanks(g, row, 0, 80);
    blanks(g, 23, 0, 79);
    g.scr.box(160, 40, 480, 340, 9);
    g.scr.fill_box(161, 41, 479, 339, 0);
    // The chosen row is recorded as the current character.
    g.WORK.current_char = static_cast<float>(r);
    g.scr.color(6);
    int count = 0;
    // Each slot keeps its own row (k + 6) and button (y = 18k + 108). Empty slots are skipped, and
    // slot 10 is labelled "A".
    for (int k = 1; k <= item_slots(g); ++k) {
        const double code = roster_slot(g, r, k);
        const int item = slot_item(code);
        if (item == 0) continue;
        ++count;
        draw_button(g, {230, 18 * k + 108, 378, 18 * k + 125});
        print_at(g, k + 6, 27, k < 10 ? std::to_string(k) : "A");
        // The true name is shown when the slot carries the identified mark or the rule shows true
        // names.
        print_at(g, k + 6, 30, g.ITEM_NAMES(item, slot_identified(code) >= 1 || names_known(g) ? 0 : 1));
    }
    return count;
}

// The line chosen in the altar's list: 1..10, or 0 to back out.
int choose_offering(Game& g, int r, int count) {
    write_at(g, 3, 25, 6, g.ROSTER_NAMES(r));
    write_at(g, 4, 23, 7, sj("どのアイテムを捧げますか ?"));
    draw_button(g, {424, 68, 476, 93});
    g.scr.draw_text(410, 72, sj("0  戻る"), 13);
    for (;;) {
        const Choice c = wait_choice(g);
        g.KEY_TEXT = c.key;
        int n = 0;
        if (c.click) {
            if (c.x > 423 && c.x < 477 && c.y > 67 && c.y < 94) return 0;
            if (c.x >= 230 && c.x <= 378 && c.y >= 126 && c.y <= 18 * count + 125) n = (c.y - 108) / 18;
        } else if (c.key == "0") {
            return 0;
        } else if (c.key == "A" || c.key == "a") {
            n = 10;
        } else {
            // Any other key gives its numeric value through `key_value`, and the checks below
            // filter it.
            n = key_value(c.key);
        }
        // Only a line the list shows.
        if (n >= 1 && n <= count && n <= item_slots(g) && slot_item(roster_slot(g, r, n)) != 0) return n;
    }
}

void offer(Game& g, int r, int n) {
    for (int row = 2; row <= 19; ++row) blanks(g, row, 19, 50);
    g.scr.fill_box(160, 40, 480, 340, 0);
    float& slot = roster_slot(g, r, n);
    const double offered = slot;
    slot = 0;
    // The offered item must match the one in parameter 1. The reward from parameter 2 then takes
    // its slot, without the identified mark.
    if (slot_item(offered) == cell_item(param(g, 1))) {
        g.scr.box(200, 135, 440, 242, 13);
        slot = static_cast<float>(cell_item(param(g, 2)));
        write_at(g, 9, 34, 7, g.ROSTER_NAMES(r) + sj(" は"));
        print_at(g, 11, 32, sj("何かを得た"));
        g.p.pause(20);
        TMWAIT(g);
        return;
    }
    // A wrong offering is lost; the later items move up.
    const int last = item_slots(g);
    for (int s = n; s < last; ++s) roster_slot(g, r, s) = roster_slot(g, r, s + 1);
    if (n < last) roster_slot(g, r, last) = 0;
}

}  // namespace

// The altar asks again when a member has no items or backs out of the list. One offering, right or
// wrong, ends the visit.
Section ALTAR_CELL(Game& g) {
    for (;;) {
        SHOW_PARTY_AND_BOX(g);
        print_at(g, 9, 34, sj("祭壇があります"));
        draw_member_boxes(g);
        const int i = choose_member(g, sj("だれが奉納しますか ?"), 206);
        if (i == 0) break;
        const int r = member_row(g, i);
        const int count = list_offerings(g, r);
        // A member with nothing to offer gets no message; the member question simply returns.
        if (count == 0) continue;
        const int n = choose_offering(g, r, count);
        if (n == 0) {
            g.scr.fill_box(160, 40, 480, 320, 0);
            g.WORK.panel_row = 15;
            REDRAW_VIEW(g);
            HYOJI(g);
            continue;
        }
        offer(g, r, n);
        break;
    }
    g.scr.cls();
    return Section::RESUME_WALK;
}

}  // namespace walk
