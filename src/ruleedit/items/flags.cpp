// The break chances, the weight and the item a broken one becomes; the curse, the range, the
// monster-type flags and the acquisition difficulty.
#include <string>

#include "data/items.h"
#include "editor/pickers.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ruleedit/items/item_editor.h"
#include "ui/box.h"
#include "ui/choice.h"
#include "ui/text.h"

using plat::sj;

namespace {

// One number field's prompts: its top value, the grid screen's question with its column, the
// column of the no-keyboard note, the typed prompt and its range hint.
struct NumberField {
    int top;
    const char* question;
    int question_col, note_col;
    const char* prompt;
    const char* range;
};

// Both break chances run 0-100 and share the same row of the grid screen's question.
const NumberField kUseBreak{100, "使用時に壊れる確率はいくつですか ?", 15, 17, "使用時に壊れる確率はいくつですか ?  ",
                            "Input 0 - 100"};
const NumberField kPowerBreak{100,
                              "特殊能力使用時に壊れる確率はいくつですか ?",
                              11,
                              15,
                              "特殊能力使用時に壊れる確率はいくつですか ?  ",
                              "Input 0 - 100"};
// Weight runs 0-99.
const NumberField kWeight{99, "重量はいくらですか ?", 17, 17, "重量はいくらですか ?  ", "Input 0 - 99"};

// A number 0 to f.top, typed (INT) or picked on the grid.
int take_number(Game& g, const ItemEdit& e, const NumberField& f, int now) {
    // A field chosen by key is typed; a field chosen by click is picked on the grid screen.
    if (e.chosen_by_key == 1) {
        for (;;) {
            CLEAR_PROMPT_ROWS(g);
            print_at(g, 23, 19, f.range);
            if (const auto v = ask_item_number(g, 21, 11, f.prompt, 0, f.top, true)) return static_cast<int>(*v);
        }
    }
    g.scr.cls();
    write_at(g, 7, f.question_col, 7, sj(f.question));
    write_at(g, 8, f.note_col, 6, sj("（キーボード入力はできません）"));
    print_at(g, 9, 19, sj("現在は "));
    g.scr.print_number(now);
    // The grid picker SENTAK works through EDIT_WORK: pick_value starts at 0 and pick_max is the
    // field's top, and its answer is read back from pick_value.
    g.EDIT_WORK.pick_value = 0;
    g.EDIT_WORK.pick_max = static_cast<float>(f.top);
    g.WORK.mouse_button = 1;
    SENTAK(g);
    return static_cast<int>(g.EDIT_WORK.pick_value);
}

}  // namespace

ItemSection USE_BREAK_EDIT(Game& g, ItemEdit& e) {
    const int i = e.current_item;
    // The current chance is shown on the grid screen as the starting point for the change.
    set_item_use_break_chance(g, i, take_number(g, e, kUseBreak, item_use_break_chance(g, i)));
    return ItemSection::ITEM_SCREEN;
}

ItemSection POWER_BREAK_EDIT(Game& g, ItemEdit& e) {
    const int i = e.current_item;
    set_item_power_break_chance(g, i, take_number(g, e, kPowerBreak, item_power_break_chance(g, i)));
    return ItemSection::ITEM_SCREEN;
}

ItemSection WEIGHT_EDIT(Game& g, ItemEdit& e) {
    const int i = e.current_item;
    set_item_weight(g, i, take_number(g, e, kWeight, item_weight(g, i)));
    return ItemSection::ITEM_SCREEN;
}

ItemSection BROKEN_INTO_EDIT(Game& g, ItemEdit& e) {
    IHYOJI(g);
    int n = 0;
    if (e.chosen_by_key == 1) {
        for (;;) {
            CLEAR_PROMPT_ROWS(g);
            print_at(g, 23, 19, "Input 1 - 120");
            // The typed item number must lie in 1-120 and is asked again until it does.
            if (const auto v = ask_item_number(g, 21, 11, "破壊後にはどのアイテムになりますか ?  ", 1, 120, true)) {
                n = static_cast<int>(*v);
                break;
            }
        }
    } else {
        write_at(g, 22, 15, 7, sj("破壊後にはどのアイテムになりますか ?"));
        write_at(g, 23, 15, 6, sj("（キーボード入力はできません）"));
        // Only clicks choose here; keys are ignored, and a click where list_entry_at finds no
        // entry gives 0 and keeps waiting.
        while (n == 0) {
            const Choice c = wait_key_or_click(g, {});
            if (c.click) n = list_entry_at(c.x, c.y);
        }
    }
    set_item_broken_into(g, e.current_item, n);
    return ItemSection::ITEM_SCREEN;
}

ItemSection CURSE_TOGGLE(Game& g, ItemEdit& e) {
    set_item_cursed(g, e.current_item, !item_cursed(g, e.current_item));
    return ItemSection::ITEM_SCREEN;
}

ItemSection RANGE_TOGGLE(Game& g, ItemEdit& e) {
    const int i = e.current_item, k = item_kind(g, i);
    // The range flag changes only for kinds 0 and 8; for any other kind the screen is simply
    // redrawn.
    if (k == 0 || k == 8) set_item_ranged(g, i, !item_ranged(g, i));
    return ItemSection::ITEM_SCREEN;
}

ItemSection TYPE_FLAG_TOGGLE(Game& g, ItemEdit& e) {
    // Selectors 55-69 give monster types 0-14.
    const int t = e.field_selector - 55;
    set_item_protects(g, e.current_item, t, !item_protects(g, e.current_item, t));
    return ItemSection::ITEM_SCREEN;
}

ItemSection DIFFICULTY_EDIT(Game& g, ItemEdit& e) {
    const int i = e.current_item;
    CLEAR_PROMPT_ROWS(g);
    write_at(g, 21, 13, 7, sj("入手難易度はどのくらいですか ?"));
    write_at(g, 21, 50, 6, sj("現在は"));
    g.scr.print_number(item_difficulty(g, i));
    const NumberStrip levels = big_digit_strip(0, 9);
    draw_number_strip(g, levels);
    int d = -1;
    while (d < 0) {
        const Choice c = wait_key_or_click(g, {});
        // Clicks are read through the strip's number_at and keys through key_digit; a negative
        // result keeps waiting.
        d = c.click ? number_at(levels, c.x, c.y) : key_digit(c.key);
    }
    set_item_difficulty(g, i, d);
    return ItemSection::ITEM_SCREEN;
}
