// The spell resistance field, the resistance switches and the menu of each kind's values.
#include <string>

#include "data/items.h"
#include "data/rules.h"
#include "data/spells.h"
#include "editor/pickers.h"
#include "platform/numfmt.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ruleedit/items/item_editor.h"
#include "ui/box.h"
#include "ui/choice.h"
#include "ui/text.h"

using plat::sj;

namespace {

// SENTAK over lo-hi: typed at (row, column 62) after a key, the grid after a click.
int pick_percent(Game& g, const ItemEdit& e, int lo, int hi, int row) {
    // pick_value goes in holding the lower bound and comes back holding the answer, and pick_max
    // holds the upper bound, so SENTAK reads and writes the same EDIT_WORK fields.
    g.EDIT_WORK.pick_value = static_cast<float>(lo);
    g.EDIT_WORK.pick_max = static_cast<float>(hi);
    // Button code 2 follows a menu choice made by key and 0 a choice made by click. mouse_x and
    // mouse_y are set to column 62 and the given row for the typed entry.
    g.WORK.mouse_button = e.chosen_by_key == 1 ? 2 : 0;
    g.WORK.mouse_x = 62;
    g.WORK.mouse_y = static_cast<float>(row);
    SENTAK(g);
    return static_cast<int>(g.EDIT_WORK.pick_value);
}

int spell_chance_now(const Game& g, int i) {
    // The stored chance counts only while the spell resistance switch is on. With the switch off,
    // 0 is reported whatever number is stored.
    return item_resists(g, i, ItemResist::spell) ? item_spell_nullify(g, i) : 0;
}

void spell_chance_screen(Game& g, ItemEdit& e) {
    const int i = e.current_item;
    g.scr.cls();
    write_at(g, 2, 15, 7, sj("どのくらいの確率で呪文を無効化しますか ?"));
    show_now_percent(g, 4, 25, spell_chance_now(g, i), "");
    // The range starts at 0 here, unlike the 1-100 pickers, because picking 0 is how the switch is
    // turned off.
    const int c = pick_percent(g, e, 0, 100, 5);
    // A 0 switches off and returns before anything is written, so the old chance stays stored but
    // unseen. A pick of 35 stores 35 and then turns the switch on.
    if (c == 0) {
        set_item_resists(g, i, ItemResist::spell, false);
        return;
    }
    set_item_spell_nullify(g, i, c);
    set_item_resists(g, i, ItemResist::spell, true);
}

// The box of the n-th listed spell of a school, or the spell a click names.
template <class F>
void list_school(const Game& g, int school, F each) {
    // n counts the listed spells across both loops, so they are ordered by level first and spell
    // number second: all level-1 spells of the school, then level 2, up to level 9.
    int n = 0;
    for (int level = 1; level <= 9; ++level) {
        // School 0 covers spells 1-40 and school 1 covers 41-80. Unused spells and spells of
        // another level are skipped without taking a place.
        for (int s = 1 + 40 * school; s <= 40 + 40 * school; ++s) {
            if (!spell_in_use(g, s) || spell_level(g, s) != level) continue;
            // Twenty rows make a column. For example, n = 22 gives column 1, row 2: in school 0
            // that is the box x 164-316, y 54-71, with its text at column 21, row 3.
            const int c = n / 20, r = n % 20;
            // The box is for pixel hit-tests and the column and row are for the text. School 1 is
            // shifted 320 pixels and 40 text columns to the right.
            each(s, Box{4 + 320 * school + 160 * c, 18 + 18 * r, 156 + 320 * school + 160 * c, 35 + 18 * r},
                 1 + 40 * school + 20 * c, 1 + r);
            ++n;
        }
    }
}

// false: "なし" chosen, leave to the item screen.
bool NULLIFIED_SPELL_PICK(Game& g, ItemEdit& e) {
    const int i = e.current_item;
    g.scr.cls();
    g.scr.color(6);
    for (int school = 0; school < 2; ++school)
        list_school(g, school, [&](int s, const Box& b, int col, int row) {
            draw_button(g, b);
            print_at(g, row, col, g.SPELL_NAMES(s));
        });
    write_at(g, 22, 2, 7, sj("どの") + g.TERMS(field::terms::spell) + sj("を無効化しますか ?"));
    draw_button(g, {484, 387, 556, 423});
    write_at(g, 22, 63, 6, sj("なし"));
    print_at(g, 22, 30, sj("(キーボード入力はできません)"));
    // 0 in this field means no spell is fully nullified.
    const int now = item_nullified_spell(g, i);
    print_at(g, 23, 10, sj("現在は") + (now == 0 ? sj("なし") : g.SPELL_NAMES(now)));
    print_at(g, 23, 33, sj("（無効化率は１００％です）"));
    for (;;) {
        const Choice c = wait_click(g);
        // The none button clears the field to 0 and returns false, so SPELL_RESIST_MENU goes back
        // to the item screen.
        if (c.x >= 484 && c.x <= 556 && c.y >= 387 && c.y <= 423) {
            set_item_nullified_spell(g, i, 0);
            return false;
        }
        // Clicks above or below the list band are dropped at once. A click inside the band that
        // misses every box also keeps the wait going.
        if (c.y < 18 || c.y > 378) continue;
        int chosen = 0;
        for (int school = 0; school < 2; ++school)
            list_school(g, school, [&](int s, const Box& b, int, int) {
                if (chosen == 0 && b.contains(c.x, c.y)) chosen = s;
            });
        if (chosen != 0) {
            // Returning true makes SPELL_RESIST_MENU redraw its menu, now showing the new spell.
            set_item_nullified_spell(g, i, chosen);
            return true;
        }
    }
}

}  // namespace

ItemSection SPELL_RESIST_MENU(Game& g, ItemEdit& e) {
    const int i = e.current_item;
    for (;;) {
        g.scr.cls();
        write_at(g, 5, 30, 7, sj("どちらを変更しますか ?"));
        draw_button(g, {180, 142, 460, 200});
        draw_button(g, {180, 214, 460, 272});
        write_at(g, 9, 21, 6, sj("1   呪文全般の無効化確率"));
        print_at(g, 9, 60, sj("現在 "));
        // This uses the same rule as spell_chance_now: the stored chance shows only while the
        // switch is on.
        if (item_resists(g, i, ItemResist::spell)) {
            g.scr.print_number(item_spell_nullify(g, i));
            g.scr.print("% ");
        } else {
            g.scr.print("0%");
        }
        print_at(g, 13, 21, sj("2   特定の呪文の完全無効化"));
        const int n = item_nullified_spell(g, i);
        print_at(g, 13, 60, sj("現在 ") + (n == 0 ? sj("なし") : plat::cut_whole(g.SPELL_NAMES(n), 14)));
        draw_button(g, {180, 286, 460, 344});
        print_at(g, 17, 21, sj("3   装備状況による効果の有無"));
        draw_button(g, {180, 358, 460, 416});
        print_at(g, 21, 21, sj("0   戻る"));
        int option = -1;
        while (option < 0) {
            const Choice c = wait_key_or_click(g, {});
            if (c.click) {
                // Buttons 1 and 2 are tested as one band, 142-272, split at y 207, so a click in
                // the gap between them picks the nearer one. The gaps 273-285 and 345-357 pick
                // nothing.
                if (c.x < 180 || c.x > 460) continue;
                if (c.y >= 358 && c.y <= 416) return ItemSection::ITEM_SCREEN;
                if (c.y >= 286 && c.y <= 344) {
                    option = 3;
                } else if (c.y >= 142 && c.y <= 272) {
                    // Only options 1 and 2 record how they were chosen, since only their pickers
                    // read chosen_by_key. Option 3 leaves the field as it was.
                    e.chosen_by_key = 0;
                    option = c.y <= 207 ? 1 : 2;
                }
            } else {
                const int k = key_digit(c.key);
                if (k == 0) return ItemSection::ITEM_SCREEN;
                if (k >= 1 && k <= 3) option = k;
                if (k == 1 || k == 2) e.chosen_by_key = 1;
            }
        }
        // After options 1 and 3 the loop redraws the menu. Option 2 returns to the item screen
        // only when none was picked.
        if (option == 3) {
            CARRY_EFFECT_SWITCHES(g, e);
        } else if (option == 1) {
            spell_chance_screen(g, e);
        } else if (!NULLIFIED_SPELL_PICK(g, e)) {
            return ItemSection::ITEM_SCREEN;
        }
    }
}

ItemSection CRITICAL_NULLIFY_EDIT(Game& g, ItemEdit& e) {
    const int i = e.current_item;
    g.scr.cls();
    write_at(g, 2, 6, 7, sj("モンスターの特殊攻撃のクリティカルを無効化する確率はどれくらいですか ?"));
    show_now_percent(g, 5, 25, item_critical_resist(g, i), "の確率で無効化します");
    // 0 is not offered because the switch is toggled by RESIST_SWITCH before this screen is
    // reached.
    set_item_critical_resist(g, i, pick_percent(g, e, 1, 100, 6));
    return ItemSection::ITEM_SCREEN;
}

ItemSection RESIST_SWITCH(Game& g, ItemEdit& e) {
    static constexpr ItemResist kKinds[7] = {ItemResist::fire,  ItemResist::cold,      ItemResist::poison,
                                             ItemResist::petrify, ItemResist::drain, ItemResist::paralysis,
                                             ItemResist::critical};
    // field_selector values 38 to 44 select the seven kinds in table order. For example, 40 gives
    // k = 2, poison.
    const int k = e.field_selector - 38;
    const ItemResist r = kKinds[k];
    const int i = e.current_item;
    // The switch is toggled first. Turning it off returns at once, and turning it on goes on to
    // the values screen.
    set_item_resists(g, i, r, !item_resists(g, i, r));
    if (!item_resists(g, i, r)) return ItemSection::ITEM_SCREEN;
    if (r == ItemResist::critical) return CRITICAL_NULLIFY_EDIT(g, e);
    // The first six kinds are in the same order as the Kind numbering that RESIST_MENU uses.
    return RESIST_MENU(g, e, k);
}
