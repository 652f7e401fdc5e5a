// The field dispatch, and the editors of an item's names, kind, price and starting stock.
#include <string>

#include "data/characters.h"
#include "data/items.h"
#include "data/rules.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ruleedit/items/item_editor.h"
#include "ui/box.h"
#include "ui/choice.h"
#include "ui/text.h"

using plat::sj;

namespace {

// A typed number asked again from the cleared prompt rows until it lies in lo-hi.
template <class Show>
long long ask_until(Game& g, Show show, int row, int col, const char* prompt, long long lo, long long hi,
                    bool floor) {
    // Each round clears the prompt rows and calls show before asking. It returns only once
    // ask_item_number gives a value, with floor passed through.
    for (;;) {
        CLEAR_PROMPT_ROWS(g);
        show();
        if (const auto v = ask_item_number(g, row, col, prompt, lo, hi, floor)) return *v;
    }
}

}  // namespace

ItemSection ITEM_NAME_EDIT(Game& g, ItemEdit& e) {
    // Field selectors 1 and 2 edit name slots 0 and 1 of the item.
    const int i = e.current_item, n = e.field_selector - 1;
    for (;;) {
        CLEAR_PROMPT_ROWS(g);
        print_at(g, 23, 19, sj("１６字（全角８字）以内"));
        g.scr.color(7);
        g.scr.locate(21, 11);
        const std::string typed = g.p.input_line(sj("新しい名称は ?   "));
        std::string& name = g.ITEM_NAMES(i, n);
        // An empty answer keeps the old name. If there is no name yet, the question is asked again
        // instead.
        if (typed.empty()) {
            if (name.empty()) continue;
            return ItemSection::ITEM_SCREEN;
        }
        // Input is cut to the sixteen that the prompt allows before the refusal check, so the
        // check sees what would be stored.
        const std::string cut = plat::cut_whole(typed, 16);
        if (name_refusal(cut)) {
            // A comma or colon would shift every later value of the system file.
            write_at(g, 23, 19, 3, sj(kNameRefusalMessage));
            // The refusal message stays up for the pause, then the prompt is cleared and asked
            // again.
            g.p.pause(100);
            continue;
        }
        name = cut;
        // The second name of item 120 also becomes the boots term when boots_term_from_item_120
        // says it should.
        if (n == 1 && i == 120 && boots_term_from_item_120(g)) g.TERMS(field::terms::boots) = cut;
        return ItemSection::ITEM_SCREEN;
    }
}

ItemSection ITEM_KIND_MENU(Game& g, ItemEdit& e) {
    CLEAR_PROMPT_ROWS(g);
    write_at(g, 21, 19, 7, sj("どれにしますか ?"));
    g.scr.color(6);
    for (int k = 1; k <= 5; ++k) {
        // Button k spans x 112k-46 to 112k+46; the top row (y 396-413) holds choices 1-5 and the
        // bottom row (y 414-431) holds 6-10.
        draw_button(g, {112 * k - 46, 396, 112 * k + 46, 413});
        print_at(g, 22, 14 * k - 7, std::to_string(k) + " " + plat::cut_whole(g.TERMS(k + 5), 10));
        draw_button(g, {112 * k - 46, 414, 112 * k + 46, 431});
    }
    print_at(g, 23, 7, "6 " + plat::cut_whole(g.TERMS(13), 10));
    print_at(g, 23, 21, "7 " + plat::cut_whole(g.TERMS(11), 10));
    print_at(g, 23, 35, "8 " + plat::cut_whole(g.TERMS(12), 10));
    print_at(g, 23, 49, "9 " + plat::cut_whole(g.TERMS(6), 10) + sj("（大型）"));
    print_at(g, 23, 63, "A " + plat::cut_whole(g.TERMS(9), 10) + sj("（大型）"));
    // A choice n stores kind kKinds[n-1], so the menu order differs from the stored kind numbers;
    // for example key 6 stores kind 7.
    static constexpr int kKinds[10] = {0, 1, 2, 3, 4, 7, 5, 6, 8, 9};
    int choice = 0;
    while (choice == 0) {
        const Choice c = wait_key_or_click(g, {});
        if (c.click) {
            // Clicks left of x 66, right of x 606 or above y 396 choose nothing, and so do the
            // gaps between columns, such as x 159-177.
            if (c.x < 66 || c.x > 606 || c.y < 396) continue;
            static constexpr int kLeft[5] = {kOpenLow, 178, 290, 402, 514}, kRight[5] = {158, 270, 382, 494, kOpenHigh};
            for (int k = 0; k < 5; ++k)
                if (c.x >= kLeft[k] && c.x <= kRight[k]) choice = k + 1 + (c.y > 413 ? 5 : 0);
        } else if (c.key == "A" || c.key == "a") {
            choice = 10;
        } else if (c.key.size() == 1 && c.key[0] >= '1' && c.key[0] <= '9') {
            choice = c.key[0] - '0';
        }
    }
    // choice is 1-10 here, since the loop ends only on one of those values.
    set_item_kind(g, e.current_item, kKinds[choice - 1]);
    return ItemSection::ITEM_SCREEN;
}

ItemSection ITEM_PRICE_EDIT(Game& g, ItemEdit& e) {
    // Halves to even before the range test, so the two halves split exactly.
    const long long v = ask_until(
        g, [&] { print_at(g, 23, 23, "0 - 50000000"); }, 21, 19, "販売価格はいくらですか ?  ", 0, 50000000,
        false);
    // The range 0-50000000 was already held by ask_until, which asks again for anything outside
    // it.
    set_item_price(g, e.current_item, v);
    return ItemSection::ITEM_SCREEN;
}

ItemSection INITIAL_STOCK_EDIT(Game& g, ItemEdit& e) {
    for (;;) {
        CLEAR_PROMPT_ROWS(g);
        print_at(g, 23, 17, sj("Input 0 - 999      無制限の場合は 9999"));
        const auto n = ask_item_number(g, 21, 15, "ゲーム開始時の商店の在庫はいくつにしますか ?  ", 0, 9999, true);
        // Accepts 0-999, or exactly 9999 for unlimited stock; 1000-9998 and no answer both ask
        // again.
        if (!n || (*n > 999 && *n != 9999)) continue;
        // Both the starting stock and the shop's current stock take the new value.
        g.INITIAL_STOCK(e.current_item) = static_cast<float>(*n);
        g.SHOP_STOCK(e.current_item) = static_cast<float>(*n);
        return ItemSection::ITEM_SCREEN;
    }
}

ItemSection FIELD_DISPATCH(Game& g, ItemEdit& e) {
    // Selectors 1-29 come from the left and middle screen columns and 46-69 from the right one;
    // key menus give the same numbers.
    const int s = e.field_selector;
    if (s == 1 || s == 2) return ITEM_NAME_EDIT(g, e);
    if (s == 3) return ITEM_KIND_MENU(g, e);
    if (s == 4) return ITEM_PRICE_EDIT(g, e);
    if (s == 48) return INITIAL_STOCK_EDIT(g, e);
    if (s >= 5 && s <= 19) return CLASS_FLAG_TOGGLE(g, e);
    if (s == 20) return ALIGNMENT_RULE_EDIT(g, e);
    if (s == 21) return SEX_RULE_EDIT(g, e);
    if (s >= 22 && s <= 29) return RACE_FLAG_TOGGLE(g, e);
    if (s == 31) return ABILITY_CHANGE_EDIT(g, e);
    if (s == 49) return AC_EDIT(g, e);
    if (s == 50) return ATTACKS_EDIT(g, e);
    if (s == 52) return HP_PER_STEP_EDIT(g, e);
    if (s == 30) return DAMAGE_DICE_EDIT(g, e);
    if (s == 51) return CRITICAL_EDIT(g, e);
    if (s == 32) return USE_SPELL_EDIT(g, e);
    if (s == 34) return POWER_MIRACLE_EDIT(g, e);
    if (s == 33) return USE_BREAK_EDIT(g, e);
    if (s == 35) return POWER_BREAK_EDIT(g, e);
    if (s == 36) return BROKEN_INTO_EDIT(g, e);
    if (s == 47) return WEIGHT_EDIT(g, e);
    if (s == 46) return RANGE_TOGGLE(g, e);
    if (s == 53) return CURSE_TOGGLE(g, e);
    if (s == 54) return DIFFICULTY_EDIT(g, e);
    if (s >= 55 && s <= 69) return TYPE_FLAG_TOGGLE(g, e);
    if (s == 37) return SPELL_RESIST_MENU(g, e);
    if (s >= 38 && s <= 44) return RESIST_SWITCH(g, e);
    if (s == 45) return CORROSION_EDIT(g, e);
    // Every selector 1-69 has a case above, so only numbers outside that range return here.
    return ItemSection::ITEM_SCREEN;
}
