// The chest-trap editor: each slot's adoption, name and level beside its fixed effect.
#include <string>

#include "chests/chests.h"
#include "data/treasure.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ruleedit/rules/system_rules.h"
#include "ui/box.h"
#include "ui/text.h"

using plat::sj;

namespace sysrules {

namespace {

// Edits the chest traps: the user chooses a slot from the list, then toggles whether it is
// adopted, renames it or sets its level 1-5, and the list redraws with the change.
// CHEST_TRAP_EDITOR holds the chosen slot in State.slot. After a toggle, State.stay brings the
// user straight back to that slot's field menu and skips the slot question, so the list shows the
// new colour first.
constexpr int kSlots = field::traps::rows;

int slot_colour(const Game& g, int t) { return trap_adopted(g, t) ? 6 : 2; }

void draw_slots(Game& g) {
    g.scr.cls();
    for (int t = 0; t < kSlots; ++t) {
        g.scr.color(6);
        draw_button(g, {12, 36 + 18 * t, 164, 53 + 18 * t});
        print_at(g, t + 2, 0, slot_key(t));
        g.scr.color(slot_colour(g, t));
        print_at(g, t + 2, 3, g.TRAP_NAMES(t));
        print_at(g, t + 2, 24, sj("レベル "));
        g.scr.print_number(trap_level(g, t));
    }
    WANA(g);
}

constexpr int kBack = -1;

// Returns a slot index, kBack, or -2 for nothing. Digits 1-9 give slots 0-8, and letters from the
// letter_index for 'F' follow from 9; a click gives (y - 36) / 18, so y 90 is slot 3, key "4".
int slot_answer(const Choice& c) {
    if (!c.click) {
        if (back_key(c.key)) return kBack;
        if (const int l = letter_index(c.key, 'F'); l >= 0) return l + 9;
        const int v = key_value(c.key);
        return v >= 1 && v <= 9 ? v - 1 : -2;
    }
    if (c.x >= 464 && c.x <= 592 && c.y >= 334 && c.y <= 403) return kBack;
    if (c.x < 12 || c.x > 164 || c.y < 36 || c.y > 305) return -2;
    return (c.y - 36) / 18;
}

void field_menu(Game& g, int t) {
    blanks(g, 19, 9, 68);
    blanks(g, 20, 56, 20);
    g.scr.fill_box(12, 36, 164, 305, 0);
    for (int k = 0; k < kSlots; ++k) {
        g.scr.color(slot_colour(g, k));
        print_at(g, k + 2, 0, " ");
        print_at(g, k + 2, 3, g.TRAP_NAMES(k));
    }
    g.scr.fill_box(464, 334, 592, 403, 0);
    write_at(g, 19, 15, 7, sj("どれを変更しますか ?"));
    write_at(g, 19, 35, 6, sj("     (現在 "));
    g.scr.print(g.TRAP_NAMES(t));
    g.scr.print(sj(" の罠を変更)"));
    for (int k = 0; k < 4; ++k) draw_button(g, {70 + 136 * k, 370, 170 + 136 * k, 403});
    print_at(g, 21, 7, sj("1  採用不採用　　2  名称　　  　  3  レベル        0  戻る"));
}

int field_answer(const Choice& c) {
    if (!c.click) {
        if (c.key == "0") return 0;
        const int v = key_value(c.key);
        return v >= 1 && v <= 3 ? v : -1;
    }
    if (c.y < 370 || c.y > 403) return -1;
    for (int k = 0; k < 4; ++k)
        if (c.x >= 70 + 136 * k && c.x <= 170 + 136 * k) return (k + 1) % 4;
    return -1;
}

void trap_level_question(Game& g, int t) {
    write_at(g, 19, 17, 7, sj("罠のレベルはいくつにしますか ?"));
    write_at(g, 21, 21, 6, sj("高いレベルの罠ほど解除しにくくなります"));
    const NumberStrip levels{1, 5, 80, 64, 48, 401, 431, 0, 407};
    draw_number_strip(g, levels);
    const int level = wait_for(g, [&levels](const Choice& c) {
        if (!c.click) {
            const int v = key_value(c.key);
            return v >= 1 && v <= 5 ? v : -1;
        }
        return number_at(levels, c.x, c.y);
    });
    set_trap_level(g, t, level);
    // Clears the number strip and writes the new level on the slot's row, so the list agrees
    // without a full redraw.
    g.scr.fill_box(144, 401, 450, 431, 0);
    g.scr.locate(t + 2, 31);
    g.scr.print_number(level);
}

}  // namespace

Section CHEST_TRAP_EDITOR(Game& g, State& s) {
    for (;;) {
        draw_slots(g);
        if (!s.stay) {
            draw_button(g, {464, 334, 592, 403});
            print_at(g, 20, 56, sj("0       戻る"));
            write_at(g, 19, 19, 7, sj("どの罠を変更しますか ?"));
            const int t = wait_for(g, [](const Choice& c) {
                const int a = slot_answer(c);
                // kBack is -1, which wait_for would treat as no answer, so it is passed on as
                // kSlots instead, and -2 becomes -1.
                return a == -2 ? -1 : a == kBack ? kSlots : a;
            });
            if (t == kSlots) return Section::SYSTEM_MENU;
            s.slot = t;
        }
        // stay lasts one pass: it is cleared once the slot question has been skipped.
        s.stay = false;
        for (;;) {
            field_menu(g, s.slot);
            const int f = wait_for(g, field_answer);
            g.scr.fill_box(69, 370, 580, 403, 0);
            blanks(g, 19, 0, 78);
            blanks(g, 21, 0, 78);
            if (f == 0) break;
            if (f == 1) {
                // A toggle leaves the field menu so that draw_slots repaints the list in the new
                // colour, and stay brings the same slot back.
                set_trap_adopted(g, s.slot, !trap_adopted(g, s.slot));
                s.stay = true;
                break;
            }
            if (f == 2) {
                // Names are cut to 16 bytes at a whole character and may not be left empty.
                ask_name(g, g.TRAP_NAMES(s.slot), 16, 19, 24, sj("新しい名称は ?   "),
                         {21, 29, "１６字（全角８字）以内"}, true);
                blanks(g, 21, 0, 78);
                blanks(g, s.slot + 2, 2, 20);
                write_at(g, s.slot + 2, 3, 6, g.TRAP_NAMES(s.slot));
            } else {
                trap_level_question(g, s.slot);
            }
        }
    }
}

}  // namespace sysrules
