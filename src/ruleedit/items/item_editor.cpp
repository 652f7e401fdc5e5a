// The item editor's shell: the screen with its field boxes and menu, the wait, the four choice
// menus, the field gate and the dispatch to the field editors.
#include "ruleedit/items/item_editor.h"

#include <string>

#include "data/classes.h"
#include "data/items.h"
#include "data/rules.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ruleedit/ruleedit.h"
#include "ui/box.h"
#include "ui/choice.h"
#include "ui/text.h"

using plat::sj;

namespace {

// Letters in either case.
char upper(const std::string& key) {
    // Keys longer than one byte become '\0', which matches no menu letter.
    const char c = key.size() == 1 ? key[0] : '\0';
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool class_offered(const Game& g, int k) { return class_in_use(g, k); }
bool race_offered(const Game& g, int r) { return races_in_use(g) && race_in_use(g, r); }

// Whether field s has its box for the current item.
bool offered(const Game& g, const ItemEdit& e, int s) {
    // Item 1 has only its name fields: everything past selector 2 is not offered for it.
    const int i = e.current_item;
    if (s == 1) return true;
    if (s == 2) return unknown_item_names_in_use(g);
    if (i == 1) return false;
    if (s >= 5 && s <= 19) return class_offered(g, s - 5);
    if (s == 20) return alignments_in_use(g);
    if (s == 21) return sexes_in_use(g);
    if (s >= 22 && s <= 29) return race_offered(g, s - 22);
    // Corrosion (field 45) is offered only for kinds 0, 1 and 8.
    if (s == 45) {
        const int k = item_kind(g, i);
        return k == 0 || k == 1 || k == 8;
    }
    if (s == 46) return weapon_range_in_use(g);
    if (s == 47) return rule_item_weight(g) == 1;
    // Every other selector from 3 to 69 is always offered; anything outside that range is not.
    return s >= 3 && s <= 69;
}

void field_box(Game& g, int x1, int x2, int row) {
    // Box row r spans y 18r to 18r+17; for example row 3 covers y 54-71.
    const int y1 = 18 * row, y2 = y1 + 17;
    g.scr.box(x1, y1, x2, y2, 15);
    g.scr.fill_box(x1 + 1, y1 + 1, x2 - 1, y2 - 1, 1);
}

}  // namespace

ItemSection ITEM_SCREEN(Game& g, ItemEdit& e) {
    g.scr.cls();
    const bool broken = e.current_item == 1;
    for (int r = 0; r < 24; ++r) {
        // The left column's row r shows field r-2, so row 3 is field 1; for item 1 only rows 3 and
        // 4 are boxed. The middle column shows r+22 and the right column r+46.
        if (r >= 3 && (!broken || r <= 4) && offered(g, e, r - 2)) field_box(g, 10, 102, r);
        if (broken) continue;
        if (offered(g, e, r + 22)) field_box(g, 258, 350, r);
        const int k = item_kind(g, e.current_item);
        // Row 0 of the right column is field 46 (range), boxed only for kinds 0 and 8, the kinds
        // RANGE_TOGGLE acts on.
        const bool range_box = r != 0 || k == 0 || k == 8;
        if (offered(g, e, r + 46) && range_box) field_box(g, 490, 591, r);
    }
    ITEM_RECORD_SCREEN(g, e);
    return ItemSection::ITEM_MENU;
}

namespace {

ItemSection ITEM_MENU(Game& g, const ItemEdit& e) {
    g.scr.color(6);
    // The four buttons are leave (0), next (1), choose (3) and previous (2), at the places clicked
    // tests.
    for (const Box& b : {Box{140, 0, 244, 17}, Box{10, 18, 118, 35}, Box{140, 18, 244, 35}, Box{10, 36, 118, 53}})
        draw_button(g, b);
    print_at(g, 0, 16, sj("0  MENUに戻る"));
    print_at(g, 1, 0, sj("1  次のITEMへ   3  ITEMの選択"));
    print_at(g, 2, 0, sj("2  前のITEMへ"));
    if (e.current_item == 1) {
        // For item 1 the fourth button is blanked out, and table_menu refuses it as well.
        g.scr.fill_box(140, 36, 244, 53, 0);
    } else {
        draw_button(g, {140, 36, 244, 53});
        print_at(g, 2, 16, sj("4  DataCopy等"));
    }
    return ItemSection::ITEM_INPUT;
}

// Steps forward through items 1-120, wrapping from 120 to 1.
void next_item(ItemEdit& e) { e.current_item = e.current_item % 120 + 1; }
void previous_item(ItemEdit& e) { e.current_item = e.current_item == 1 ? 120 : e.current_item - 1; }

ItemSection table_menu(Game& g, ItemEdit& e) {
    // For item 1 this returns to the menu without redrawing the screen.
    if (e.current_item == 1) return ItemSection::ITEM_MENU;
    ITEM_TABLE_MENU(g, e);
    return ItemSection::ITEM_SCREEN;
}

// ---- the choice menus, keys only ----

void choice_prompt(Game& g, int row, int col) {
    CLEAR_PROMPT_ROWS(g);
    // Also clears the button strip at y 396-431, where the kind menu and the digit strip are
    // drawn.
    g.scr.fill_box(0, 396, 639, 431, 0);
    write_at(g, row, col, 7, sj("どれを変更しますか ?"));
}

// Reads keys until `pick` names an entry (>= 0).
template <class F>
int read_entry(Game& g, F pick) {
    // Keys that pick rejects are dropped. Between polls it waits through wait_input(-1).
    for (;;) {
        const std::string key = g.p.inkey();
        if (!key.empty()) {
            const int n = pick(key);
            if (n >= 0) return n;
        }
        g.p.wait_input(-1);
    }
}

// Entry 0-14 of a "1"-"9", "A"-"F" list, -1 for another key.
int entry_of_15(const std::string& key) {
    const char c = upper(key);
    // Maps 1-9 to entries 0-8 and A-F to 9-14; for example 'c' gives 11.
    if (c >= '1' && c <= '9') return c - '1';
    if (c >= 'A' && c <= 'F') return c - 'A' + 9;
    return -1;
}

std::string entry_mark(int e) { return slot_key(e) + " "; }

int CLASS_PICK(Game& g) {
    choice_prompt(g, 20, 21);
    for (int e = 0; e < 15; ++e)
        write_at(g, 21 + e / 5, 16 * (e % 5), class_in_use(g, e) ? 6 : 2, entry_mark(e) + g.CLASS_NAMES(e));
    const int k = read_entry(g, [&](const std::string& key) {
        const int c = entry_of_15(key);
        return c >= 0 && class_in_use(g, c) ? c : -1;
    });
    g.scr.color(6);
    // The class entry 0-14 becomes field selector 5-19.
    return k + 5;
}

int RACE_PICK(Game& g) {
    choice_prompt(g, 21, 21);
    for (int e = 0; e < 8; ++e)
        write_at(g, 22 + e / 4, 16 * (e % 4) + 6, race_in_use(g, e) ? 6 : 2, entry_mark(e) + g.RACE_NAMES(e));
    const int r = read_entry(g, [&](const std::string& key) {
        const char c = upper(key);
        // Keys 1-8 give races 0-7, and only a race in use is accepted; the result becomes selector
        // 22-29.
        return c >= '1' && c <= '8' && race_in_use(g, c - '1') ? c - '1' : -1;
    });
    g.scr.color(6);
    return r + 22;
}

int POWER_PICK(Game& g, ItemEdit& e) {
    choice_prompt(g, 21, 26);
    write_at(g, 22, 6, 6, sj("1  呪文　       2  火炎         3　吹雪         4  毒　         5  石化"));
    print_at(g, 23, 6, sj("6  ＤＲＡＩＮ   7　麻痺　　　　 8　クリティカル 9  腐食"));
    const int n = read_entry(g, [](const std::string& key) {
        const char c = upper(key);
        return c >= '1' && c <= '9' ? c - '0' : -1;
    });
    e.chosen_by_key = 1;
    // Key 1 gives 37 (spell resist menu), keys 2-8 give 38-44 (resist switches) and key 9 gives 45
    // (corrosion).
    return n + 36;
}

int MONSTER_TYPE_PICK(Game& g) {
    choice_prompt(g, 20, 21);
    for (int e = 0; e < 15; ++e)
        write_at(g, 21 + e / 5, 16 * (e % 5) + 2, 6, entry_mark(e) + g.MONSTER_TYPE_NAMES(e));
    // All 15 types are shown and pickable, so the result is 55-69.
    return 55 + read_entry(g, entry_of_15);
}

bool any_class_in_use(const Game& g) {
    for (int k = 0; k < 15; ++k)
        if (class_in_use(g, k)) return true;
    return false;
}
bool any_race_in_use(const Game& g) {
    for (int r = 0; r < 8; ++r)
        if (race_in_use(g, r)) return true;
    return false;
}

// ---- the wait and its decoding ----

ItemSection clicked(Game& g, ItemEdit& e, int x, int y) {
    e.chosen_by_key = 0;
    // The whole area left of x 245 above y 18 leaves the editor, not only the leave button.
    if (x < 245 && y < 18) return ItemSection::LEAVE;
    // The strip right of x 607 below y 160 opens the carry-effect switches.
    if (x > 607 && y > 160) {
        CARRY_EFFECT_SWITCHES(g, e);
        return ItemSection::ITEM_SCREEN;
    }
    if (x > 9 && x < 119 && y > 17 && y < 36) {
        next_item(e);
        return ItemSection::ITEM_SCREEN;
    }
    if (x > 9 && x < 119 && y > 35 && y < 54) {
        previous_item(e);
        return ItemSection::ITEM_SCREEN;
    }
    if (x > 139 && x < 245 && y > 17 && y < 36) {
        CHOOSE_ITEM(g, e);
        return ItemSection::ITEM_SCREEN;
    }
    if (x > 139 && x < 245 && y > 35 && y < 54) return table_menu(g, e);
    const bool in_column = (x >= 10 && x <= 102) || (x >= 258 && x <= 350) || (x >= 490 && x <= 591);
    // Clicks outside the three field columns, or below row 23 (y 431), do nothing.
    if (!in_column || y < 0 || y > 431) return ItemSection::ITEM_INPUT;
    const int r = y / 18;
    if (x < 110) {
        const int s = r - 2;
        // Left column rows 0-2 are the menu and give s below 1; for item 1 only fields 1 and 2 are
        // taken.
        if (s < 1 || (e.current_item == 1 && s > 2)) return ItemSection::ITEM_INPUT;
        e.field_selector = s;
    } else {
        // Right of x 425 is the right column (r+46); otherwise the middle one (r+22), so its row 0
        // is field 22.
        e.field_selector = x > 425 ? r + 46 : r + 22;
    }
    return ItemSection::FIELD_GATE;
}

ItemSection keyed(Game& g, ItemEdit& e, const std::string& key) {
    e.chosen_by_key = 1;
    if (key.size() != 1) return ItemSection::ITEM_INPUT;  // a double-byte character chooses nothing
    const char c = upper(key);
    switch (c) {
        case '0':
            return ItemSection::LEAVE;
        case '1':
            next_item(e);
            return ItemSection::ITEM_SCREEN;
        case '2':
            previous_item(e);
            return ItemSection::ITEM_SCREEN;
        case '3':
            CHOOSE_ITEM(g, e);
            return ItemSection::ITEM_SCREEN;
        case '4':
            return table_menu(g, e);
        case '5':
        case '6':
            // Keys 5 and 6 choose the two name fields, which item 1 also has.
            e.field_selector = c - '4';
            return ItemSection::FIELD_GATE;
        default:
            break;
    }
    // Every key below this edits a field that item 1 does not have.
    if (e.current_item == 1) return ItemSection::ITEM_INPUT;
    if (c == '7' || c == '8') {
        // Keys 7 and 8 choose fields 3 and 4, kind and price.
        e.field_selector = c - '4';
    } else if (c == '9') {
        // Without a class in use the menu would have no answer.
        if (!any_class_in_use(g)) return ItemSection::ITEM_INPUT;
        e.field_selector = CLASS_PICK(g);
    } else if (c == 'A' || c == 'B') {
        // A and B choose fields 20 and 21, alignment and sex.
        e.field_selector = c - 'A' + 20;
    } else if (c == 'C') {
        // Races are asked only when the race rule is on and at least one race is in use.
        if (!races_in_use(g) || !any_race_in_use(g)) return ItemSection::ITEM_INPUT;
        e.field_selector = RACE_PICK(g);
    } else if (c >= 'D' && c <= 'J') {
        // Keys D-J choose fields 30-36.
        e.field_selector = c - 'D' + 30;
    } else if (c == 'K') {
        e.field_selector = POWER_PICK(g, e);
    } else if (c >= 'L' && c <= 'T') {
        // Keys L-T choose fields 46-54.
        e.field_selector = c - 'L' + 46;
    } else if (c == 'U') {
        e.field_selector = MONSTER_TYPE_PICK(g);
    } else if (c == 'V') {
        CARRY_EFFECT_SWITCHES(g, e);
        return ItemSection::ITEM_SCREEN;
    } else {
        return ItemSection::ITEM_INPUT;
    }
    return ItemSection::FIELD_GATE;
}

ItemSection ITEM_INPUT(Game& g, ItemEdit& e) {
    const Choice c = wait_key_or_click(g, {});
    return c.click ? clicked(g, e, c.x, c.y) : keyed(g, e, c.key);
}

ItemSection FIELD_GATE(Game& g, ItemEdit& e) {
    const int s = e.field_selector;
    const int i = e.current_item;
    // A refused field chosen from a key's choice menu redraws the screen it overwrote.
    const ItemSection refused = e.chosen_by_key ? ItemSection::ITEM_SCREEN : ItemSection::ITEM_INPUT;
    // Some refusals always go back to waiting, whichever way the field was chosen.
    if (i == 1 && s > 2) return ItemSection::ITEM_INPUT;
    if (s == 2 && !unknown_item_names_in_use(g)) return ItemSection::ITEM_INPUT;
    if (s >= 5 && s <= 19 && !class_in_use(g, s - 5)) return refused;
    if (s == 20 && !alignments_in_use(g)) return ItemSection::ITEM_INPUT;
    if (s == 21 && !sexes_in_use(g)) return ItemSection::ITEM_INPUT;
    if (s >= 22 && s <= 29 && !race_offered(g, s - 22)) return refused;
    if (s == 45) {
        const int k = item_kind(g, i);
        if ((k >= 2 && k <= 7) || k == 9) return refused;
    }
    if (s == 46 && !weapon_range_in_use(g)) return ItemSection::ITEM_INPUT;
    if (s == 47 && rule_item_weight(g) != 1) return ItemSection::ITEM_INPUT;
    // These fields start their editors on the screen as it is. All others first get a cleared
    // screen with the record redrawn but without field boxes.
    const bool keep = (s >= 5 && s <= 19) || s == 30 || (s >= 33 && s <= 36) || s == 46 || s == 47 || s == 51 ||
                      s == 53 || s >= 55;
    if (!keep) {
        g.scr.cls();
        ITEM_RECORD_SCREEN(g, e);
    }
    return ItemSection::FIELD_DISPATCH;
}

}  // namespace

void CLEAR_PROMPT_ROWS(Game& g) {
    // Clears text rows 20-23 and the pixel band y 360-431 beneath them, then leaves color 6 set
    // for what follows.
    blank_rows(g, 20, 23);
    g.scr.color(6);
    g.scr.fill_box(0, 360, 639, 431, 0);
}

NumberStrip big_digit_strip(int lo, int hi) { return {lo, hi, 2, 64, 60, 395, 431, -18, 397, 4, 2}; }

void ITEM(Game& g) {
    ItemEdit e;
    // Starts at item 1, then CHOOSE_ITEM picks the item to edit before the first screen.
    e.current_item = 1;
    CHOOSE_ITEM(g, e);
    ItemSection s = ItemSection::ITEM_SCREEN;
    for (;;) {
        switch (s) {
            case ItemSection::ITEM_SCREEN:
                s = ITEM_SCREEN(g, e);
                break;
            case ItemSection::ITEM_MENU:
                s = ITEM_MENU(g, e);
                break;
            case ItemSection::ITEM_INPUT:
                s = ITEM_INPUT(g, e);
                break;
            case ItemSection::FIELD_GATE:
                s = FIELD_GATE(g, e);
                break;
            case ItemSection::FIELD_DISPATCH:
                // The optional observer is told the editor's name and the field selector before
                // each field editor runs.
                if (g.on_editor_section) g.on_editor_section("ITEM", e.field_selector);
                s = FIELD_DISPATCH(g, e);
                break;
            case ItemSection::LEAVE:
                // LEAVE is the only way out of the editor loop.
                return;
        }
    }
}
