// The item chooser and the table operations on whole item records: copy, delete and insert.
#include <string>

#include "data/arith.h"
#include "data/characters.h"
#include "data/items.h"
#include "data/rules.h"
#include "editor/pickers.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ruleedit/items/item_editor.h"
#include "ui/box.h"
#include "ui/choice.h"
#include "ui/text.h"

using plat::sj;

namespace {

// The slots the walks look at: a damaged RULES.item_slots is held to the ten a character has.
int slots_looked_at(const Game& g) {
    const long long n = arith::round_away(g.RULES(field::rules::item_slots));
    return n < 0 ? 0 : n > 10 ? 10 : static_cast<int>(n);
}

// Waits for a click in an item cell of the list (keys dropped); `cancel` ends the wait with 0.
int click_list_item(Game& g, const Box* cancel) {
    for (;;) {
        const Choice c = wait_key_or_click(g, {});
        if (!c.click) continue;
        if (cancel && cancel->contains(c.x, c.y)) return 0;
        const int n = list_entry_at(c.x, c.y);
        if (n > 0) return n;
    }
}

// Removes slot s of roster row r: the later slots move forward and the last becomes empty.
void remove_slot(Game& g, int r, int s, int last) {
    for (int k = s; k < last; ++k) roster_slot(g, r, k) = roster_slot(g, r, k + 1);
    roster_slot(g, r, last) = 0;
}

// Every character's slots: `removed` items go, items `from`-`to` move by `step`.
void renumber_slots(Game& g, int removed, int from, int to, int step) {
    const int last = slots_looked_at(g);
    for (int r = 0; r < 20; ++r) {
        for (int s = 1; s <= last;) {
            const float code = roster_slot(g, r, s);
            const int item = slot_item(code);
            if (item == removed && item != 0) {
                remove_slot(g, r, s, last);  // the slot that moved here is looked at next
                continue;
            }
            if (item >= from && item <= to && item != 0)
                roster_slot(g, r, s) =
                    static_cast<float>(make_slot(slot_identified(code), slot_equip(code), item + step));
            ++s;
        }
    }
}

bool confirm(Game& g, const char* question, int col) {
    CLEAR_PROMPT_ROWS(g);
    g.scr.fill_box(16, 396, 602, 431, 0);
    write_at(g, 21, col, 7, sj(question));
    draw_small_yes_no(g);
    // No pause after the answer, unlike the menus' wait.
    const auto answers = small_yes_no("Yy+5", "Nn-0");
    for (;;) {
        const int a = chosen_option(answers, wait_key_or_click(g, {}));
        if (a >= 0) return a == 0;
    }
}

void COPY_ITEM(Game& g, ItemEdit& e) {
    IHYOJI(g);
    int d = 0;
    if (e.chosen_by_key == 0) {
        const Box cancel{472, 386, 568, 423};
        draw_button(g, cancel);
        write_at(g, 22, 13, 7, sj("何番のアイテムのところにコピーしますか ?"));
        write_at(g, 22, 61, 6, sj("取り消し"));
        print_at(g, 23, 15, sj("（キーボード入力はできません）"));
        d = click_list_item(g, &cancel);
    } else {
        std::optional<long long> v;
        do {
            CLEAR_PROMPT_ROWS(g);
            print_at(g, 23, 19, sj("Input 0 - 120      0 で取り消し"));
            v = ask_item_number(g, 22, 11, "何番のアイテムのところにコピーしますか ?  ", 0, 120, true);
        } while (!v);
        d = static_cast<int>(*v);
    }
    if (d == 0) return;
    move_item_record(g, e.current_item, d);
    // The copies the characters carry of the overwritten item come off, cursed or not.
    const int last = slots_looked_at(g);
    for (int r = 0; r < 20; ++r) {
        for (int s = 1; s <= last; ++s) {
            float& code = roster_slot(g, r, s);
            if (slot_item(code) == d) code = static_cast<float>(make_slot(slot_identified(code), 0, d));
        }
    }
}

void DELETE_ITEM(Game& g, ItemEdit& e) {
    if (!confirm(g, "本当に削除してかまいませんか ?", 23)) return;
    const int i = e.current_item;
    for (int n = i; n <= 119; ++n) move_item_record(g, n + 1, n);
    set_default_item_row(g, 120);
    renumber_slots(g, i, i + 1, 120, -1);
}

void INSERT_ITEM(Game& g, ItemEdit& e) {
    if (!confirm(g, "１２０番のアイテムが削除されてもかまいませんか ?", 15)) return;
    const int i = e.current_item;
    for (int n = 120; n >= i + 1; --n) move_item_record(g, n - 1, n);
    set_default_item_row(g, i);
    renumber_slots(g, 120, i, 119, 1);
}

}  // namespace

void CHOOSE_ITEM(Game& g, ItemEdit& e) {
    IHYOJI(g);
    if (e.chosen_by_key == 0) {
        write_at(g, 22, 19, 7, sj("何番のアイテムを選択しますか ?"));
        write_at(g, 23, 19, 6, sj("（キーボード入力はできません）"));
        e.current_item = click_list_item(g, nullptr);
    } else {
        std::optional<long long> v;
        do {
            write_at(g, 23, 19, 6, "Input 1 - 120");
            v = ask_item_number(g, 22, 11, "何番のアイテムを選択しますか ?  ", 1, 120, true);
        } while (!v);
        e.current_item = static_cast<int>(*v);
    }
    g.scr.color(6);
}

void ITEM_TABLE_MENU(Game& g, ItemEdit& e) {
    g.scr.cls();
    ITEM_RECORD_SCREEN(g, e);
    write_at(g, 21, 31, 7, sj("どれにしますか ?    "));
    // Tested in this order; between the buttons nothing.
    const Option options[] = {
        {{354, 414, 546, 431}, "0Oo", {354, 414, 546, kOpenHigh}},
        {{354, 396, 546, 413}, "2", {354, 396, 546, 413}},
        {{98, 414, 322, 431}, "3", {98, 414, 322, kOpenHigh}},
        {{98, 396, 322, 413}, "1", {98, 396, 322, 413}},
    };
    for (const Option& o : {options[3], options[1], options[2], options[0]}) draw_button(g, o.box);
    write_at(g, 22, 11, 6, sj("1 アイテムデータをコピーする    2 このアイテムを削除する"));
    print_at(g, 23, 11, sj("3 新規アイテムを挿入する        0   戻る"));
    switch (choose(g, options)) {
        case 1:
            return DELETE_ITEM(g, e);
        case 2:
            return INSERT_ITEM(g, e);
        case 3:
            return COPY_ITEM(g, e);
        default:
            return;
    }
}
