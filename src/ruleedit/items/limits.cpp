// Who may equip an item, and the signed modifiers it gives: armour class, an ability, attacks and
// hit points per step.
#include <string>

#include "data/items.h"
#include "data/rules.h"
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

// The order indexes kQuestions in VIOLATION_MENU, so alignment, sex and race must stay 0, 1 and 2.
enum class Violation { alignment, sex, race };

// Waits until `pick` turns an answer into a choice above 0.
template <class F>
int wait_pick(Game& g, F pick) {
    // Any answer that `pick` maps to 0 or below is dropped and the next key or click is awaited,
    // so the only way out is a valid choice.
    for (;;) {
        const Choice c = wait_key_or_click(g, {});
        const int n = pick(c);
        if (n > 0) return n;
    }
}

// Asks what happens when a character outside the rule equips the item: 1 means it cannot be
// equipped, 2 means it is cursed. The answer is packed into one bit of the item's violation value:
// bit 0 for alignment, bit 1 for sex, bit 2 for race.
void VIOLATION_MENU(Game& g, const ItemEdit& e, Violation use) {
    static const char* const kQuestions[3] = {"装備可能でない性格のキャラクターが装備した場合は ?",
                                              "装備可能でない性別のキャラクターが装備した場合は ?",
                                              "装備可能でない種族のキャラクターが装備した場合は ?"};
    CLEAR_PROMPT_ROWS(g);
    write_at(g, 21, 4, 7, sj(kQuestions[static_cast<int>(use)]));
    draw_button(g, {80, 396, 176, 413});
    draw_button(g, {208, 396, 304, 413});
    write_at(g, 22, 8, 6, sj("1   装備不可    2   呪われる"));
    const int choice = wait_pick(g, [](const Choice& c) {
        // The hit area spans both buttons, with no lower edge: any y of 396 or more counts. Left
        // of x 192 is answer 1 and the rest is 2.
        if (c.click) return c.x >= 80 && c.x <= 304 && c.y >= 396 ? (c.x < 192 ? 1 : 2) : 0;
        // Keys above 2 become 0, and wait_pick rejects that along with anything negative.
        const int v = key_value(c.key);
        return v <= 2 ? v : 0;
    });
    const int i = e.current_item;
    int d = item_violation(g, i);
    switch (use) {
        case Violation::alignment:
            // Clears bit 0 and sets it only for "cannot equip". For example, d = 5 with choice 2
            // gives 5/2*2 + 0 = 4, so bit 0 clear reads as "cursed" in ALIGNMENT_RULE_EDIT.
            d = d / 2 * 2 + (2 - choice);
            break;
        case Violation::sex:
            // Clears bits 0-1, sets bit 1 for "cursed" and puts bit 0 back. For example, d = 5
            // with choice 2 gives 4 + 2 + 1 = 7.
            d = d / 4 * 4 + 2 * (choice - 1) + d % 2;
            break;
        case Violation::race:
            // Keeps bits 0-1 and sets the value 4 for "cursed". Any bit above bit 1 is dropped
            // either way.
            d = 4 * (choice - 1) + d % 4;
            break;
    }
    set_item_violation(g, i, d);
}

// With `curses` true it gives the word for "cursed when equipped", otherwise the word for "cannot
// equip". Each rule editor picks the flag from its own violation bit.
const char* rule_word(bool curses) { return curses ? "装備で呪" : "装備不可"; }

// ---- the signed modifiers ----

struct Modifier {
    // Shown on the mouse screen; `prompt` is the typed path's version, with two trailing spaces
    // before the input.
    const char* question;
    int prompt_col;
    const char* prompt;
    // Where the "Input" range line is printed on the typed path.
    int hint_row, hint_col;
    const char* hint;
    // The range is -n to p: n is the size of the negative bound and p the positive one.
    int n, p;
    // Colour of the "現在は" label on the mouse screen only.
    int now_colour;
};

// Printed with the attacks question on both paths: row 23 when typed, row 3 on the mouse screen.
const char* const kAttacksMeaning = "正の数の時はその回数になり，負の数の時はその数だけ減少";

// Armour class ranges from -30 to 30.
const Modifier kAc{"身につけるとＡＣをいくら増減させますか ?",
                   13,
                   "身につけるとＡＣをいくら増減させますか ?  ",
                   23,
                   21,
                   "Input -30 - 30",
                   30,
                   30,
                   6};
// The ability change ranges from -20 to 20, and its current value is labelled in colour 7.
const Modifier kAbility{"装備するといくつ変化しますか ?", 11, "装備するといくつ変化しますか ?  ", 23, 19,
                        "Input  -20  -  20",          20, 20,                                  7};
// The attacks range is -10 to 30. Its hint sits on row 22 because row 23 holds kAttacksMeaning.
const Modifier kAttacks{"装備すると攻撃回数はいくつに変化しますか ?",
                        11,
                        "装備すると攻撃回数はいくつに変化しますか ?  ",
                        22,
                        19,
                        "Input  -10  -  30",
                        10,
                        30,
                        6};
// Hit points per step range from -30 to 30. take_modifier recognises this object by its address.
const Modifier kHp{"ＨＰは１歩ごとにいくつ変化しますか ?", 11, "ＨＰは１歩ごとにいくつ変化しますか ?  ", 23, 19,
                   "Input  -30 - 30",                 30, 30,                                        6};

// The value by the typed or the mouse path; none for a typed value out of range.
std::optional<int> take_modifier(Game& g, ItemEdit& e, const Modifier& m, int now, bool attacks) {
    // chosen_by_key decides the path: 1 asks for a typed number in the prompt rows, and anything
    // else opens the full-screen click grid.
    if (e.chosen_by_key == 1) {
        CLEAR_PROMPT_ROWS(g);
        print_at(g, m.hint_row, m.hint_col, sj(m.hint));
        if (attacks) print_at(g, 23, 22, sj(kAttacksMeaning));
        // Hit points ask their question again without clearing the hint.
        for (;;) {
            // `floor` is true, so the typed real is cut with INT, not halved to even. For example,
            // -2.5 becomes -3, checked against -n..p.
            const auto v = ask_item_number(g, 21, m.prompt_col, m.prompt, -m.n, m.p, true);
            if (v) return static_cast<int>(*v);
            // Only kHp repeats here. The other modifiers return none, and modifier restarts them
            // from the cleared rows, which redraws the hint. A copy of kHp would not match this
            // address test.
            if (&m != &kHp) return std::nullopt;
        }
    }
    g.scr.cls();
    write_at(g, 2, 11, 7, sj(m.question));
    if (attacks) write_at(g, 3, 22, 6, sj(kAttacksMeaning));
    write_at(g, 4, 11, m.now_colour, sj("現在は "));
    g.scr.print_number(now);
    // lo is 0, so the grid offers -n to -1 and 0 to p, with no all-items box and no keys.
    SIGNED_VALUE_PICK(g, e, m.n, 0, m.p, false);
    // The picker leaves its answer as a float in pick_value, and it is truncated here.
    return static_cast<int>(g.EDIT_WORK.pick_value);
}

// The value, asked again from the member's start while a typed one is out of range.
int modifier(Game& g, ItemEdit& e, const Modifier& m, int now, bool attacks) {
    // Never returns without a value. For kHp, take_modifier itself never gives none.
    for (;;)
        if (const auto v = take_modifier(g, e, m, now, attacks)) return *v;
}

// The ability whose value the item changes; -1 when every ability is switched off.
int choose_ability(Game& g, ItemEdit& e) {
    CLEAR_PROMPT_ROWS(g);
    bool any = false;
    for (int a = 0; a < 8; ++a) {
        // Eight abilities sit in two rows of four. Column k spans x 120k+104 to 120k+184, and the
        // rows start at y 396 and 414.
        const int k = a % 4, top = a < 4 ? 396 : 414;
        const bool used = ability_in_use(g, a);
        any = any || used;
        // Only abilities in use get a button, but every ability gets its label: colour 13 when in
        // use, 5 when not.
        if (used) draw_button(g, {120 * k + 104, top, 120 * k + 184, top + 17});
        g.scr.draw_text(120 * k + 80, top, plat::text_form(a + 1) + "   " + g.ABILITY_NAMES(a) + sj("度"),
                        used ? 13 : 5);
    }
    write_at(g, 21, 11, 7, sj("装備すると変化する能力値は何ですか ?"));
    // Without an ability in use the wait would have no answer.
    if (!any) return -1;
    return wait_pick(g, [&](const Choice& c) {
               int choice = 0;
               if (c.click) {
                   // Column col is hit strictly between 120col-17 and 120col+65, and the lower row
                   // adds 4. For example, (350, 420) falls in column 3 and gives 7.
                   if (c.x < 104 || c.x > 544 || c.y < 396) return 0;
                   for (int col = 1; col <= 4; ++col)
                       if (120 * col - 17 < c.x && c.x < 120 * col + 65) choice = col + (c.y > 413 ? 4 : 0);
               } else {
                   choice = key_value(c.key);
                   // Keys above 8 become 0. Those, and abilities not in use, keep the wait going.
                   if (choice > 8) choice = 0;
               }
               if (choice == 0 || !ability_in_use(g, choice - 1)) return 0;
               // Records how the ability was chosen. take_modifier then asks for a typed value
               // after a key and opens the grid after a click.
               e.chosen_by_key = c.click ? 0 : 1;
               // The 1-8 choice becomes the 0-7 ability index.
               return choice;
           }) -
           1;
}

}  // namespace

ItemSection ALIGNMENT_RULE_EDIT(Game& g, ItemEdit& e) {
    const int i = e.current_item;
    CLEAR_PROMPT_ROWS(g);
    write_at(g, 21, 4, 7, sj("装備可能な性格は ?"));
    // Seven buttons, four on the upper row and three on the lower, matching choices 1-7.
    for (const Box& b : {Box{80, 396, 176, 413}, Box{208, 396, 304, 413}, Box{336, 396, 432, 413},
                         Box{464, 396, 560, 413}, Box{80, 414, 208, 431}, Box{256, 414, 384, 431},
                         Box{432, 414, 560, 431}})
        draw_button(g, b);
    write_at(g, 22, 8, 6, sj("1   制限なし    2   善のみ      3   中立のみ   4    悪のみ"));
    print_at(g, 23, 8, sj("5   善と中立のみ      6   悪と中立のみ      7   善と悪のみ"));
    print_at(g, 21, 34, sj("現在は"));
    static const char* const kNow[7] = {"制限なし",     "善以外",       "中立以外",  "悪以外",
                                        "善と中立以外", "悪と中立以外", "善と悪以外"};
    const int a = item_alignment(g, i);
    // A stored alignment outside 0-6 prints no "now" word. Each word names the alignments that are
    // barred.
    if (a >= 0 && a <= 6) g.scr.print(sj(kNow[a]));
    // Rule 0 has no violation. For 1-6, bit 0 clear means curses.
    if (a >= 1 && a <= 6) g.scr.print(sj(rule_word((item_violation(g, i) & 1) == 0)));
    const int choice = wait_pick(g, [](const Choice& c) {
        if (!c.click) {
            const int v = key_value(c.key);
            return v <= 7 ? v : 0;
        }
        // The hit area is x 104-536 and y 396 or more. The gaps between bands return 0 and keep
        // the wait going. For example, (250, 420) is on the lower row below x 233, which gives 5.
        if (c.x < 104 || c.x > 536 || c.y < 396) return 0;
        if (c.y <= 413) {
            if (c.x < 201) return 1;
            if (c.x > 215 && c.x < 313) return 2;
            if (c.x > 327 && c.x < 425) return 3;
            return c.x > 439 ? 4 : 0;
        }
        if (c.x < 233) return 5;
        if (c.x > 255 && c.x < 385) return 6;
        return c.x > 407 ? 7 : 0;
    });
    // Choice 1 stores 0, no restriction, and skips the violation question.
    set_item_alignment(g, i, choice - 1);
    if (choice > 1) VIOLATION_MENU(g, e, Violation::alignment);
    return ItemSection::ITEM_SCREEN;
}

ItemSection SEX_RULE_EDIT(Game& g, ItemEdit& e) {
    const int i = e.current_item;
    CLEAR_PROMPT_ROWS(g);
    write_at(g, 21, 4, 7, sj("使用可能な性別は ?"));
    for (const Box& b : {Box{80, 396, 176, 413}, Box{208, 396, 304, 413}, Box{336, 396, 432, 413}}) draw_button(g, b);
    write_at(g, 22, 8, 6, sj("1   制限なし    2   男性のみ    3   女性のみ"));
    print_at(g, 21, 34, sj("現在は"));
    const int s = item_sex(g, i);
    // Any stored value other than 0 or 1 is shown as the female-barred rule.
    g.scr.print(sj(s == 0 ? "制限なし" : s == 1 ? "男性以外" : "女性以外"));
    // Bit 1 set means curses.
    if (s != 0) g.scr.print(sj(rule_word((item_violation(g, i) & 2) != 0)));
    const int choice = wait_pick(g, [](const Choice& c) {
        if (!c.click) {
            const int v = key_value(c.key);
            return v <= 3 ? v : 0;
        }
        // The click must lie on the single button row, y 396-413. x exactly 190 or 320 gives 0.
        if (c.x < 80 || c.x > 432 || c.y < 396 || c.y > 413) return 0;
        return c.x < 190 ? 1 : c.x > 190 && c.x < 320 ? 2 : c.x > 320 ? 3 : 0;
    });
    // Stores 0-2. Choice 1, no restriction, skips the violation question.
    set_item_sex(g, i, choice - 1);
    if (choice > 1) VIOLATION_MENU(g, e, Violation::sex);
    return ItemSection::ITEM_SCREEN;
}

ItemSection RACE_FLAG_TOGGLE(Game& g, ItemEdit& e) {
    // Field selectors 22 upward map to race bits 0 upward.
    const int i = e.current_item, r = e.field_selector - 22;
    const int mask = item_race_mask(g, i);
    // When item_race_barred reports race r, its bit is cleared and nothing more is asked.
    // Otherwise the bit is set, and the shared race violation bit is asked again.
    if (item_race_barred(g, i, r)) {
        set_item_race_mask(g, i, mask & ~(1 << r));
        return ItemSection::ITEM_SCREEN;
    }
    set_item_race_mask(g, i, mask | (1 << r));
    VIOLATION_MENU(g, e, Violation::race);
    return ItemSection::ITEM_SCREEN;
}

ItemSection AC_EDIT(Game& g, ItemEdit& e) {
    set_item_armour_class(g, e.current_item, modifier(g, e, kAc, item_armour_class(g, e.current_item), false));
    return ItemSection::ITEM_SCREEN;
}

ItemSection ATTACKS_EDIT(Game& g, ItemEdit& e) {
    set_item_attacks(g, e.current_item, modifier(g, e, kAttacks, item_attacks(g, e.current_item), true));
    return ItemSection::ITEM_SCREEN;
}

ItemSection HP_PER_STEP_EDIT(Game& g, ItemEdit& e) {
    set_item_hp_per_step(g, e.current_item, modifier(g, e, kHp, item_hp_per_step(g, e.current_item), false));
    return ItemSection::ITEM_SCREEN;
}

// The changed ability is stored before its amount is asked. A typed amount out of range returns to
// the ability choice, with the new ability already kept.
ItemSection ABILITY_CHANGE_EDIT(Game& g, ItemEdit& e) {
    for (;;) {
        const int a = choose_ability(g, e);
        // With no ability in use, nothing is changed.
        if (a < 0) return ItemSection::ITEM_SCREEN;
        set_item_changed_ability(g, e.current_item, a);
        // The current amount shown is the item's stored change, whichever ability was just chosen.
        if (const auto v = take_modifier(g, e, kAbility, item_ability_change(g, e.current_item), false)) {
            set_item_ability_change(g, e.current_item, *v);
            return ItemSection::ITEM_SCREEN;
        }
    }
}

ItemSection CLASS_FLAG_TOGGLE(Game& g, ItemEdit& e) {
    // Field selectors 5 upward map to class indices 0 upward. Each call flips that class's flag.
    const int k = e.field_selector - 5;
    set_item_class_barred(g, e.current_item, k, !item_class_barred(g, e.current_item, k));
    return ItemSection::ITEM_SCREEN;
}
