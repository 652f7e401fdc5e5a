// What an item does: its damage dice, its critical hits, the spell it casts when used and the
// miracle of its special power.
#include <string>

#include "data/classes.h"
#include "data/items.h"
#include "data/rules.h"
#include "data/spells.h"
#include "editor/pickers.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ruleedit/items/item_editor.h"
#include "spells/spells.h"
#include "ui/box.h"
#include "ui/choice.h"
#include "ui/text.h"

using plat::sj;

namespace {

// 0-90 typed after `prompt`, asked again from the cleared rows while outside.
int typed_dice_part(Game& g, const char* prompt) {
    // Each retry clears the prompt rows and redraws the 0-90 hint before asking again.
    for (;;) {
        CLEAR_PROMPT_ROWS(g);
        print_at(g, 23, 19, "Input 0 - 90");
        if (const auto v = ask_item_number(g, 21, 11, prompt, 0, 90, true, 6)) return static_cast<int>(*v);
    }
}

int picked_dice_part(Game& g) {
    // pick_value and pick_max set the grid's range to 0-90. mouse_button 1, rather than the 2 that
    // ALL_ITEMS_VALUE_PICK treats as typed, keeps SENTAK on its mouse path. The answer comes back
    // in pick_value.
    g.EDIT_WORK.pick_value = 0;
    g.EDIT_WORK.pick_max = 90;
    g.WORK.mouse_button = 1;
    SENTAK(g);
    return static_cast<int>(g.EDIT_WORK.pick_value);
}

// ---- miracles an item may carry ----

bool class_group_in_use(const Game& g, int first, int last) {
    // True when any class from `first` to `last`, inclusive, is in use.
    for (int k = first; k <= last; ++k)
        if (class_in_use(g, k)) return true;
    return false;
}
// The groups are classes 0-3, 4-9 and 10-13, tied to miracles 34-36. Class 14 is in no group.
constexpr int kGroupFirst[3] = {0, 4, 10}, kGroupLast[3] = {3, 9, 13};
// When the spell_schools rule is 1, the class and group miracles are neither drawn nor accepted.
bool schools_split(const Game& g) { return g.RULES(field::rules::spell_schools) == 1; }

}  // namespace

ItemSection DAMAGE_DICE_EDIT(Game& g, ItemEdit& e) {
    const int i = e.current_item;
    Dice d = item_damage_dice(g, i);
    // Any nonzero chosen_by_key takes the typed path. Each part is 0-90, floored, and asked again
    // until in range.
    if (e.chosen_by_key != 0) {
        d.faces = typed_dice_part(g, "攻撃によるダメージ判定には何面ダイスを用いますか ?  ");
        d.count = typed_dice_part(g, "何個用いますか ?  ");
        // Faces and count are saved before the constant is asked.
        set_item_damage_dice(g, i, d);
        d.constant = typed_dice_part(g, "基本定数はいくつにしますか ?  ");
        set_item_damage_dice(g, i, d);
        return ItemSection::ITEM_SCREEN;
    }
    g.scr.cls();
    write_at(g, 5, 15, 7, sj("攻撃によるダメージ判定には何面ダイスを用いますか ?"));
    write_at(g, 7, 19, 6, sj("（キーボード入力はできません）"));
    g.scr.locate(9, 11);
    g.scr.print(sj("現在は "));
    g.scr.print_number(d.faces);
    g.scr.print(sj(" 面ダイス "));
    g.scr.print_number(d.count);
    g.scr.print(sj(" 個　＋ "));
    g.scr.print_number(d.constant);
    d.faces = picked_dice_part(g);
    // The trailing spaces blank the rest of the longer faces question.
    write_at(g, 5, 15, 7, sj("ダイスは何個用いますか ?                          "));
    d.count = picked_dice_part(g);
    set_item_damage_dice(g, i, d);
    write_at(g, 5, 15, 7, sj("基本定数はいくつにしますか ?"));
    d.constant = picked_dice_part(g);
    set_item_damage_dice(g, i, d);
    return ItemSection::ITEM_SCREEN;
}

ItemSection CRITICAL_EDIT(Game& g, ItemEdit& e) {
    const int i = e.current_item;
    // The flag flips first. Switching it off ends the edit without asking for a frequency.
    set_item_critical_hit(g, i, !item_critical_hit(g, i));
    if (!item_critical_hit(g, i)) return ItemSection::ITEM_SCREEN;
    for (;;) {
        CLEAR_PROMPT_ROWS(g);
        write_at(g, 21, 10, 7, sj("クリティカルの発生頻度はどのくらいですか ?"));
        write_at(g, 21, 60, 6, sj("現在は "));
        g.scr.print(std::to_string(item_critical_frequency(g, i)));
        const NumberStrip frequencies = big_digit_strip(1, 4);
        draw_number_strip(g, frequencies);
        draw_button(g, {362, 395, 602, 431});
        g.scr.draw_text(348, 406, sj("5   装備状況による効果の有無"), 13);
        int choice = 0;
        while (choice <= 0) {
            const Choice c = wait_key_or_click(g, {});
            if (!c.click) {
                // Keys above 5 give 0. Any result of 0 or below keeps the loop waiting.
                choice = key_value(c.key) <= 5 ? key_value(c.key) : 0;
            } else if (c.y >= 395) {
                // Clicks above y 395 are ignored. Right of x 361 is the carry-effect button;
                // elsewhere the strip's digit 1-4, or a miss, is used.
                choice = c.x > 361 ? 5 : number_at(frequencies, c.x, c.y);
            }
        }
        if (choice <= 4) {
            set_item_critical_frequency(g, i, choice);
            return ItemSection::ITEM_SCREEN;
        }
        // Choice 5 stores nothing. After the carry screen, the question is asked again on a
        // cleared screen.
        CARRY_EFFECT_SWITCHES(g, e);
        g.scr.cls();
    }
}

ItemSection USE_SPELL_EDIT(Game& g, ItemEdit& e) {
    const int i = e.current_item;
    for (;;) {
        g.scr.cls();
        const bool keys = e.chosen_by_key == 1;
        for (int n = 1; n <= 80; ++n) {
            // Spells fill four columns of 20. For example, spell 27 is column 1, row 6.
            const int c = (n - 1) / 20, r = (n - 1) % 20;
            g.scr.locate(r, 20 * c + (keys ? 0 : 1));
            // Spells not in use show only their name, in colour 2, with no number or button.
            if (!spell_in_use(g, n)) {
                g.scr.color(2);
                g.scr.print(g.SPELL_NAMES(n));
                continue;
            }
            g.scr.color(6);
            if (keys) {
                // Typed mode shows the number before each name, with the name cut to 16.
                g.scr.print_using("##@@", {static_cast<double>(n), " ", plat::cut_whole(g.SPELL_NAMES(n), 16)});
            } else {
                draw_button(g, {160 * c + 4, 18 * r, 160 * c + 156, 18 * r + 17});
                g.scr.print(g.SPELL_NAMES(n));
            }
        }
        const int now = item_use_spell(g, i);
        write_at(g, 23, 13, 6, sj("現在は ") + (now == 0 ? sj("なし") : g.SPELL_NAMES(now)));
        // -1 stands for no answer yet. 0 means none, and 81 is the carry-effect screen.
        int n = -1;
        if (!keys) {
            draw_button(g, {432, 407, 638, 430});
            g.scr.draw_text(440, 410, sj("装備状況による効果の有無"), 13);
            draw_button(g, {432, 370, 496, 404});
            print_at(g, 21, 56, sj("なし"));
            print_at(g, 22, 13, sj("（キーボード入力はできません）"));
            write_at(g, 21, 11, 7, sj("使用するとどの呪文が唱えられますか ?"));
            while (n < 0) {
                const Choice c = wait_key_or_click(g, {});
                if (!c.click) continue;
                // The carry-effect button is tested first. It covers everything from x 432 and y
                // 407 onward.
                if (c.x >= 432 && c.y >= 407) {
                    n = 81;
                } else if (c.x >= 432 && c.x <= 496 && c.y >= 370 && c.y <= 404) {
                    n = 0;
                } else if (c.y < 360) {
                    const int r = c.y / 18;
                    for (int col = 0; col < 4; ++col)
                        if (c.x >= 160 * col + 4 && c.x <= 160 * col + 156 && spell_in_use(g, r + 1 + 20 * col))
                            n = r + 1 + 20 * col;
                }
            }
        } else {
            for (;;) {
                write_at(g, 22, 13, 6, sj("Input 0 - 81         0  なし     81  装備状況による効果の有無"));
                const auto v = ask_item_number(g, 21, 11, "使用するとどの呪文が唱えられますか ?  ", 0, 81, true);
                // An out-of-range answer reprints the hint and asks again. An unused spell blanks
                // the typed answer first.
                if (!v) continue;
                n = static_cast<int>(*v);
                if (n == 0 || n == 81 || spell_in_use(g, n)) break;
                blanks(g, 21, 48, 10);
            }
        }
        // 81 is never stored. After the carry screen, the whole list is redrawn.
        if (n == 81) {
            CARRY_EFFECT_SWITCHES(g, e);
            continue;
        }
        set_item_use_spell(g, i, n);
        return ItemSection::ITEM_SCREEN;
    }
}

ItemSection POWER_MIRACLE_EDIT(Game& g, ItemEdit& e) {
    const int i = e.current_item;
    for (;;) {
        g.scr.cls();
        // Left rows 2-4 and 6-9 always get buttons. Rows 10-17 get one only for abilities in use.
        for (int r : {2, 3, 4, 6, 7, 8, 9}) draw_button(g, {20, 18 * r, 296, 18 * r + 17});
        for (int r = 10; r <= 17; ++r)
            if (ability_in_use(g, r - 10)) draw_button(g, {20, 18 * r, 296, 18 * r + 17});
        for (int r : {18, 19}) draw_button(g, {340, 18 * r, 616, 18 * r + 17});
        // Class rows 0-14 and group rows 15-17 on the right get buttons only while schools are not
        // split. Rows 18-19 always do.
        if (!schools_split(g)) {
            for (int r = 0; r <= 14; ++r)
                if (class_in_use(g, r)) draw_button(g, {340, 18 * r, 616, 18 * r + 17});
            for (int k = 0; k < 3; ++k)
                if (class_group_in_use(g, kGroupFirst[k], kGroupLast[k]))
                    draw_button(g, {340, 18 * (15 + k), 616, 18 * (15 + k) + 17});
        }
        // Below 1000 the list marks the effects an item may not carry.
        g.WORK.mouse_y = 0;
        MIRACL2(g);
        write_at(g, 7, 4, 6, sj("本"));
        // Rows 10-17 of abilities not in use are marked in colour 2, and the other rows in colour
        // 6.
        for (int r = 9; r <= 17; ++r) write_at(g, r, 4, r >= 10 && !ability_in_use(g, r - 10) ? 2 : 6, sj("本"));
        write_at(g, 22, 11, 7, sj("特殊能力を使うとどの奇跡が行えますか ?"));
        draw_button(g, {432, 388, 496, 422});
        write_at(g, 22, 52, 6, sj("0   なし"));
        draw_button(g, {20, 334, 296, 359});
        g.scr.draw_text(0, 338, sj("/   装備状況による効果の有無"), 13);
        g.scr.locate(22, 68);
        g.scr.print(sj("現在は "));
        const int now = item_miracle(g, i);
        // The current miracle is shown as the key that selects it: digits for 1-9, and now+55 for
        // 10-35, so 10 is 'A'. After that come '^', '@' and a backslash.
        if (now == 0) {
            g.scr.print(sj("なし"));
        } else if (now <= 9) {
            g.scr.print_number(now);
        } else {
            g.scr.print(std::string(1, now <= 35 ? static_cast<char>(now + 55) : now == 36 ? '^' : now == 37 ? '@' : '\\'));
        }
        bool redraw = false;
        while (!redraw) {
            const Choice c = wait_key_or_click(g, {});
            int v = -1;
            bool carry = false;
            if (c.click) {
                if (c.x >= 20 && c.x <= 296 && c.y >= 334 && c.y <= 359) {
                    carry = true;
                } else if (c.x >= 432 && c.x <= 496 && c.y >= 388 && c.y <= 422) {
                    v = 0;
                } else if (c.x >= 321) {
                    // The right column gives v = 19 + row: rows 0-14 are classes 19-33, rows 15-17
                    // are groups 34-36, and rows 18-19 are 37-38. For example, y 300 is row 16,
                    // which gives 35.
                    if (c.y >= 0 && c.y <= 359) v = 19 + c.y / 18;
                } else if (c.y >= 0 && c.y <= 323) {
                    // The left column gives 1 + row, so row 2 is 3 and the ability rows 10-17 are
                    // 11-18.
                    v = 1 + c.y / 18;
                }
            } else if (c.key.size() == 1) {
                const char k = c.key[0];
                if (k == '0') v = 0;
                else if (k == '/') carry = true;
                else if (k >= 'A' && k <= 'Z') v = k - 'A' + 10;
                else if (k >= 'a' && k <= 'z') v = k - 'a' + 10;
                else if (k == '^') v = 36;
                else if (k == '@') v = 37;
                else if (k == '\\') v = 38;
                else if (key_value(c.key) > 0) v = key_value(c.key);
            }
            if (carry) {
                CARRY_EFFECT_SWITCHES(g, e);
                redraw = true;
                continue;
            }
            // 1, 2 and 6 are the left rows with no button, so they are never accepted.
            if (v < 0 || v == 1 || v == 2 || v == 6) continue;
            if (v >= 11 && v <= 18 && !ability_in_use(g, v - 11)) continue;
            if (v >= 19 && v <= 36 && schools_split(g)) continue;
            if (v >= 19 && v <= 33 && !class_in_use(g, v - 19)) continue;
            // An unused group redraws the whole screen rather than only waiting for the next
            // answer.
            if (v >= 34 && v <= 36 && !class_group_in_use(g, kGroupFirst[v - 34], kGroupLast[v - 34])) {
                redraw = true;
                continue;
            }
            // Stores 0 for none, or a miracle from 3 to 38 that passed the checks above.
            set_item_miracle(g, i, v);
            return ItemSection::ITEM_SCREEN;
        }
    }
}
