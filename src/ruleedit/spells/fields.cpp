// The spell editor's learning-rate, memory, restriction, realm, MP and position fields.
#include <cmath>
#include <string>

#include "data/spells.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ruleedit/spells/local.h"
#include "ui/text.h"

namespace spled {

// Handles the spell fields other than the effect. Each handler opens the field for spell s through
// open_field, asks one value by click or key, and stores it with its set_spell_ setter. The
// learning rate, memory and realm redraw the new value in the spell's list row and return to the
// field menu. Restriction, MP and a move return to the top of the list. SPELL_POSITION_FIELD moves
// the current spell within its school's block of 40, then updates st.current_spell and the
// 20-spell page around it.
Section SPELL_LEARNING_RATE_FIELD(Game& g, State& st) {
    const int s = open_field(g, st, true, 22);
    text(g, 22, 15, 7, "習得率はいくつにしますか ?");
    set_spell_learning_rate(g, s, pick(g, st, Picker::small, 0, 100));
    g.scr.color(6);
    print_form(g, list_row(s), 38, "###", spell_learning_rate(g, s));
    CLEAR_LIST_COLUMN(g);
    CLEAR_PROMPT_AREA(g);
    draw_effect_list(g, st);
    return Section::SPELL_FIELD_MENU;
}

namespace {

// One of two answers on the bottom row: a click from x `left` to `right` (y from 413), split at
// `split`, or the keys "1" and "2".
int one_or_two(Game& g, int left, int split, int right) {
    return answer(
        g, [=](int x, int y) { return x < left || x > right || y < 413 ? kNone : x < split ? 1 : 2; },
        [](const std::string& k) { return digit_key(k, 1, 2); });
}

}  // namespace

Section SPELL_MEMORY_FIELD(Game& g, State& st) {
    const int s = open_field(g, st, false, 22);
    button(g, 64, 413, 240, 431);
    button(g, 272, 413, 616, 431);
    text(g, 23, 6, 6, "1   使用しても忘れない    2   一度使用すると再度習得しなければならない");
    text(g, 22, 29, 7, "どちらにしますか ?");
    const int a = one_or_two(g, 64, 256, 616);
    // The first pair of buttons is erased because the second question draws its pair at other
    // positions.
    g.scr.fill_box(64, 413, 616, 431, 0);
    button(g, 72, 413, 312, 431);
    button(g, 352, 413, 592, 431);
    text(g, 23, 6, 6, " 1  使用してもレベルは変わらない    2  使用するとレベルが低下する    ");
    const int b = one_or_two(g, 72, 332, 592);
    // The two answers pack into 0-3. Relearning after one use (a = 2) with no level loss (b = 1)
    // gives 2, printed as 3.
    set_spell_memory(g, s, 2 * (a - 1) + (b - 1));
    print_form(g, list_row(s), 42, "#", spell_memory(g, s) + 1);
    return Section::SPELL_FIELD_MENU;
}

namespace {

constexpr const char* kRestrictionLabels[7] = {
    "1 共通に使用する",         "2 キャラクターのみ使用", "3 固定モンスターのみ使用", "4 普通モンスターのみ使用",
    "5 キャラ・固定のみ使用", "6 キャラ・普通のみ使用", "7 モンスターのみ使用",
};
constexpr const char* kRestrictionNames[7] = {
    "共通",
    "キャラクターのみ",
    "固定モンスターのみ",
    "普通モンスターのみ",
    "キャラクターと固定モンスター",
    "キャラクターと普通モンスター",
    "モンスターのみ",
};

}  // namespace

Section SPELL_RESTRICTION_FIELD(Game& g, State& st) {
    const int s = open_field(g, st, true, 22);
    text(g, 23, 14, 6, "現在は ");
    // A damaged digit 7-9 has no short name.
    const int now = spell_restriction(g, s);
    if (now >= 0 && now <= 6) text(g, 23, 20, 6, kRestrictionNames[now]);
    // Button n spans y 54n + 8 to 54n + 46, around text row 3n + 1 where its label goes. n = 1
    // covers 62-100, and row 4 sits at y 72.
    for (int n = 1; n <= 7; ++n) button(g, 433, 54 * n + 8, 625, 54 * n + 46);
    text(g, 22, 12, 7, "使用制限はどれにしますか ?");
    for (int n = 1; n <= 7; ++n) text(g, 3 * n + 1, 53, 6, kRestrictionLabels[n - 1]);
    const int c = answer(
        g,
        [](int x, int y) {
            return x < 433 || x > 625 ? kNone : band(y, 1, 7, 8, 54, 38);
        },
        [](const std::string& k) { return digit_key(k, 1, 7); });
    // Stored as 0-6, one below the answer.
    set_spell_restriction(g, s, c - 1);
    return Section::SPELL_LIST_TOP;
}

Section SPELL_REALM_FIELD(Game& g, State& st) {
    const int s = open_field(g, st, false, 21);
    text(g, 22, 63, 6, "現在は ");
    g.scr.print_number(spell_realm(g, s));
    for (int n = 1; n <= 3; ++n) {
        // Realm n's button spans x 64n + 128 to 64n + 160, so realm 2 sits at 256-288. The 0
        // button at 400-560 answers any click from x 400 on.
        button(g, 64 * n + 128, 413, 64 * n + 160, 431);
        g.scr.draw_text(64 * n + 108, 414, plat::text_form(n), 13);
        g.scr.draw_text(64 * n + 120, 414, plat::text_form(n), 13, 2, 1);
    }
    button(g, 400, 413, 560, 431);
    text(g, 23, 48, 6, "0  すべての系統に共通");
    text(g, 21, 20, 7, "呪文の系統はどれにしますか ?");
    const int r = answer(
        g,
        [](int x, int y) {
            if (x < 192 || x > 560 || y < 413) return kNone;
            return x >= 400 ? 0 : band(x, 1, 3, 128, 64, 32);
        },
        // Only "0" itself means common to all realms.
        [](const std::string& k) { return k == "0" ? 0 : digit_key(k, 1, 3); });
    set_spell_realm(g, s, r);
    g.scr.color(7);
    print_form(g, list_row(s), 46, "#", r);
    blanks(g, 21, 20, 50);
    return Section::SPELL_FIELD_MENU;
}

Section SPELL_MP_FIELD(Game& g, State& st) {
    const int s = open_field(g, st, true, 22);
    text(g, 23, 14, 6, "現在は ");
    g.scr.print_number(spell_mp(g, s));
    text(g, 22, 12, 7, "必要ＭＰはいくつにしますか ?");
    set_spell_mp(g, s, pick(g, st, Picker::large, 1, 30));
    return Section::SPELL_LIST_TOP;
}

Section SPELL_POSITION_FIELD(Game& g, State& st) {
    const int p = st.current_spell;
    // Each school owns 40 positions: school 1 has 41-80. The usable end is the spell just before
    // the first one with level 0.
    const int first = 40 * st.school + 1;
    int last = first + 39;
    for (int s = first; s <= first + 39; ++s)
        if (g.SPELLS(s, field::spells::level) == 0) {
            last = s - 1;
            break;
        }
    CLEAR_PROMPT_AREA(g);
    if (last < first) {
        // No position could be accepted: say so rather than wait for ever.
        text(g, 22, 19, 3, "移動できる位置がありません");
        g.p.pause(100);
        return Section::SPELL_FIELD_MENU;
    }
    g.scr.color(6);
    g.scr.locate(23, 31);
    g.scr.print("Input");
    g.scr.print_number(first);
    g.scr.print("-");
    g.scr.print_number(last);
    for (;;) {
        double v = 0;
        if (!typed_value(g, 22, 27, "何番目の呪文にしますか ?  ", v)) continue;
        // Positions are whole: halves go to even, as every typed number of the editors.
        const double q = std::nearbyint(v);
        // The range comes first: an open spell beyond it cannot be "moved" onto itself.
        if (q < first || q > last) continue;
        // Choosing the spell's own position leaves without moving anything.
        if (q == p) return Section::SPELL_FIELD_MENU;
        const int to = static_cast<int>(q);
        move_spell(g, p, to);
        // The page is the block of 20 that holds the new position: 53 gives 41-60.
        st.page_start = (to - 1) / 20 * 20 + 1;
        st.page_end = st.page_start + 19;
        st.current_spell = to;
        return Section::SPELL_LIST_TOP;
    }
}

}  // namespace spled
