// The spell editor's parameter dialogs of miracles, the position spell and the magic school's
// enemy, party-support and movement effects.
#include <algorithm>
#include <string>

#include "data/arith.h"
#include "data/classes.h"
#include "data/rules.h"
#include "data/spells.h"
#include "data/work.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ruleedit/spells/local.h"
#include "spells/spells.h"
#include "ui/choice.h"
#include "ui/text.h"

namespace spled {

// ---- miracles ----

namespace {

bool any_class_in(const Game& g, int first, int last) {
    // The class range is inclusive, and the search stops at the first class in use.
    for (int c = first; c <= last; ++c)
        if (class_in_use(g, c)) return true;
    return false;
}

bool miracle_usable(const Game& g, int n) {
    // Miracles 1-10 and 37 up are always usable; 11-18 follow abilities 0-7 and 19-33 follow
    // classes 0-14, so 20 needs class 1; 34-36 each need some class in 0-3, 4-9 or 10-13, and with
    // realms on all of 19-36 are refused.
    if (n <= 10 || n >= 37) return true;
    if (n >= 19 && realms_on(g)) return false;
    if (n <= 18) return ability_in_use(g, n - 11);
    if (n <= 33) return class_in_use(g, n - 19);
    return n == 34 ? any_class_in(g, 0, 3) : n == 35 ? any_class_in(g, 4, 9) : any_class_in(g, 10, 13);
}

// With realms on, every class-bound miracle from 19 to 36 is barred, whatever classes are in use.
bool class_miracle_barred(const Game& g, int n) { return realms_on(g) && n >= 19 && n <= 36; }

void SHOW_MIRACLE_LIST(Game& g) {
    g.scr.cls();
    // Row r shows miracle r+1 on the left and r+19 on the right, and a button is drawn only where
    // miracle_usable would agree.
    for (int r = 0; r <= 19; ++r) {
        if (r <= 17 && (r <= 9 || ability_in_use(g, r - 10))) button(g, 20, 18 * r, 296, 18 * r + 17);
        const bool right = r >= 18 || (!realms_on(g) && (r >= 15 || class_in_use(g, r)));
        if (right) button(g, 340, 18 * r, 616, 18 * r + 17);
    }
    g.WORK.mouse_y = 1000;
    MIRACL2(g);
}

// A miracle number 1-38 by its label, 0 for the key "0".
int READ_MIRACLE_NUMBER(Game& g) {
    return answer(
        g,
        [](int x, int y) {
            // The left half maps 18-pixel rows to 1-18 (y 0-323) and the right half to 19-38 (y
            // 0-359); y 40 on the left gives 40/18+1 = 3.
            if (x <= 320) return y >= 0 && y <= 323 ? y / 18 + 1 : kNone;
            return y >= 0 && y <= 359 ? y / 18 + 19 : kNone;
        },
        [](const std::string& k) {
            // The key 0 gives 0, which no click can give.
            if (k == "0") return 0;
            if (k == "^") return 36;
            if (k == "@") return 37;
            if (k == "\\") return 38;
            const int l = letter_key(k, 'A', 'Z');
            // Letters give 10-35, so K is 20, and digits give 1-9.
            return l != kNone ? 10 + l : digit_key(k, 1, 9);
        });
}

int read_miracle_until(Game& g, const std::function<bool(int n)>& refused) {
    for (;;) {
        const int n = READ_MIRACLE_NUMBER(g);
        if (!refused(n)) return n;
    }
}

void fixed_miracle(Game& g, State& st) {
    SHOW_MIRACLE_LIST(g);
    text(g, 21, 19, 7, "奇跡の種類はどれにしますか ?");
    // Param 1 holds the miracle and param 2 is zeroed; 0 and barred numbers ask again.
    set_param(g, st, 1, read_miracle_until(g, [&](int n) { return n == 0 || class_miracle_barred(g, n); }));
    set_param(g, st, 2, 0);
}

constexpr const char* kUpTo = "何番目の奇跡までの中からですか ?　　";

void random_miracle(Game& g, State& st) {
    int f = 0;
    do {
        SHOW_MIRACLE_LIST(g);
        text(g, 21, 19, 7, "選択範囲は何番目の奇跡からですか ?");
        f = READ_MIRACLE_NUMBER(g);
    } while (f == 0 || f == 38 || class_miracle_barred(g, f));
    set_param(g, st, 1, f);
    for (;;) {
        text(g, 21, 19, 7, kUpTo);
        const int t = READ_MIRACLE_NUMBER(g);
        // The end must lie above f; a refused end asks again without redrawing the list.
        if (t == 0 || t == 1 || class_miracle_barred(g, t) || t <= f) continue;
        // The end is stored before the check below, so a range with no usable miracle is
        // overwritten by the next answer.
        set_param(g, st, 2, t);
        // The dialog ends only when some miracle from f to t is usable; otherwise the end is asked
        // again and f is kept.
        for (int n = f; n <= t; ++n)
            if (miracle_usable(g, n)) return;
    }
}

void chosen_miracle(Game& g, State& st) {
    SHOW_MIRACLE_LIST(g);
    int top = 0;
    do {
        text(g, 21, 19, 7, kUpTo);
        top = READ_MIRACLE_NUMBER(g);
    } while (top == 0 || top == 1 || class_miracle_barred(g, top));
    set_param(g, st, 1, top);
    // With top 2 the strip could offer only the count 2, so 2 is stored without asking.
    if (top == 2) {
        set_param(g, st, 2, 2);
        return;
    }
    g.scr.cls();
    // Offers counts from 2 up to the smaller of 5 and top; top 3 gives 2 and 3.
    const NumberStrip counts{2, std::min(5, top), 8, 72, 64, 160, 224, -16, 174, 4, 2, false};
    draw_number_strip(g, counts);
    text(g, 17, 23, 7, "いくつの中から選択できますか ?");
    set_param(g, st, 2,
              answer(
                  g, [&counts](int x, int y) { return number_at(counts, x, y); },
                  [top](const std::string& k) {
                      // Keys 2-5 are taken only up to top, so they match the strip.
                      const int c = digit_key(k, 2, 5);
                      return c != kNone && c <= top ? c : kNone;
                  }));
}

}  // namespace

Section miracle_questions(Game& g, State& st) {
    g.scr.cls();
    g.WORK.mouse_y = 1000;
    MIRACL2(g);
    const Ask q{{{24, 399, 200, 429}, {232, 399, 408, 429}, {440, 399, 616, 429}},
                405, 8, "1  決まった１つが起こる   2  ランダムに起こる       3  １つを選択できる",
                21, 19, "奇跡の起き方はどれにしますか ?", true};
    const int mode = ask_boxes(
        g, q, [](int x, int y) { return x < 24 || x > 616 || y < 399 ? kNone : x < 216 ? 1 : x > 424 ? 3 : 2; }, 3);
    // The mode 1-3 goes to param 0, and its branch fills params 1 and 2.
    set_param(g, st, 0, mode);
    if (mode == 1) fixed_miracle(g, st);
    if (mode == 2) random_miracle(g, st);
    if (mode == 3) chosen_miracle(g, st);
    g.WORK.mouse_y = 0;
    return Section::SPELL_LIST_TOP;
}

// ---- the position spell ----

Section position_questions(Game& g, State& st) {
    button(g, 344, 396, 568, 413);
    button(g, 88, 414, 312, 431);
    button(g, 344, 414, 568, 431);
    text(g, 22, 41, 6, "1  座標を表示するだけ");
    constexpr const char* kMaps = "2  歩いた部分の地図を表示する   3  全体の地図を表示する";
    text(g, 23, 9, 6, kMaps);
    text(g, 22, 10, 7, "効果はどれにしますか ?");
    const int shown = answer(
        g,
        [](int x, int y) {
            // Answer 1's box sits alone on the upper row at 344-568; answers 2 and 3 share the
            // lower row.
            if (x >= 344 && x <= 568 && y >= 396 && y <= 413) return 1;
            if (y < 414) return kNone;
            return x >= 88 && x <= 312 ? 2 : x >= 344 && x <= 568 ? 3 : kNone;
        },
        [](const std::string& k) { return digit_key(k, 1, 3); });
    // Params 1 and 2 start at 0, and 0 is what stays when only coordinates are shown or the map is
    // not kept.
    set_params(g, st, shown, 0, 0);
    if (shown == 1) return Section::SPELL_LIST_TOP;
    // Answer 1's box and both label rows are removed so the Yes/No question can reuse the two
    // lower boxes.
    g.scr.fill_box(344, 396, 568, 413, 0);
    blanks(g, 22, 41, 30);
    // Text lies on a layer of its own: the boxes drawn again would not hide the old labels.
    blanks(g, 23, 9, static_cast<int>(plat::sj(kMaps).size()));
    button(g, 88, 414, 312, 431);
    button(g, 344, 414, 568, 431);
    text(g, 23, 9, 6, "1     Ｙ ｅ ｓ");
    text(g, 23, 41, 6, "2  　　Ｎ ｏ");
    text(g, 22, 10, 7, "移動時にＭＡＰを常時表示し続けますか ?");
    const int keep = answer(
        g, [](int x, int y) { return x < 88 || x > 568 || y < 414 ? kNone : x <= 327 ? 1 : 2; },
        [](const std::string& k) { return digit_key(k, 1, 2); });
    // No leaves param 1 at 0 from set_params.
    if (keep == 2) return Section::SPELL_LIST_TOP;
    blanks(g, 22, 10, 60);
    g.scr.fill_box(88, 414, 568, 431, 0);
    blanks(g, 23, 0, 79);
    button(g, 282, 396, 460, 413);
    button(g, 74, 414, 252, 431);
    button(g, 282, 414, 460, 431);
    text(g, 22, 34, 6, "1  休息・階移動するまで　　いずれもＳＡＶＥで");
    text(g, 23, 8, 6, "2  その階にいるあいだ     3  街に戻るまで　　　　　　効果は無くなります");
    text(g, 22, 4, 7, "効果の持続はどれにしますか ?");
    set_param(g, st, 1,
              answer(
                  g,
                  [](int x, int y) {
                      if (x < 74 || x > 460 || y < 396) return kNone;
                      // The upper row holds only answer 1, at 282-460; the lower row splits at
                      // 268, between the box edges 252 and 282.
                      if (y <= 413) return x >= 268 ? 1 : kNone;
                      return x >= 268 ? 3 : 2;
                  },
                  [](const std::string& k) { return digit_key(k, 1, 3); }));
    return Section::SPELL_LIST_TOP;
}

// ---- the magic school's enemy effects ----

namespace {

void type_rows(Game& g, int count) {
    g.scr.color(6);
    for (int t = 0; t < count; ++t) {
        // Rows 2 to count+1 at column 51: the key label, then the type's name.
        print_at(g, t + 2, 51, slot_key(t));
        print_at(g, t + 2, 54, g.MONSTER_TYPE_NAMES(t));
    }
}

Section ability_damage(Game& g, State& st) {
    const Ask q{{{138, 414, 214, 431}, {234, 414, 310, 431}, {330, 414, 406, 431}, {426, 414, 502, 431}},
                23, 16, "1  体力度   2  知識度   3  信仰度   4  幸運度",
                22, 19, "ダメージの基準になる能力値はどれですか ?"};
    st.choice = ask_boxes(
        g, q, [](int x, int y) { return x < 138 || x > 502 || y < 414 ? kNone : x < 224 ? 1 : (x - 224) / 96 + 2; }, 4,
        &st.chosen_by_key);
    set_param(g, st, 1, st.choice);
    // The percentage picker is typed or a grid, depending on how the ability was chosen just
    // above.
    set_param(g, st, 2, ask_number(g, st, 3, "ダメージは (能力値×レベル) の何％ですか ?", Picker::small, 1, 100));
    return Section::SPELL_LIST_TOP;
}

Section vanish_rule(Game& g, State& st) {
    const Ask q{{{90, 414, 310, 431}, {346, 414, 566, 431}},
                23, 10, "1  ある種類のモンスター        2  あるレベル以下のモンスター",
                22, 23, "消滅するのはどちらですか ?"};
    st.choice = ask_boxes(
        g, q, [](int x, int y) { return x < 90 || x > 566 || y < 414 ? kNone : x < 328 ? 1 : 2; }, 2,
        &st.chosen_by_key);
    CLEAR_PROMPT_AREA(g);
    // Param 1 is 1 for a monster type and 2 for a level limit.
    set_param(g, st, 1, st.choice);
    if (st.choice == 2) {
        set_param(g, st, 2, ask_number(g, st, 3, "消滅するモンスターは何レベル以下ですか ?", Picker::small, 1, 50));
        return Section::SPELL_LIST_TOP;
    }
    CLEAR_LIST_COLUMN(g);
    for (int k = 0; k <= 14; ++k) button(g, 418, 36 + 18 * k, 574, 53 + 18 * k);
    type_rows(g, 15);
    text(g, 22, 19, 7, "対象とするモンスターの種類はどれですか ?");
    set_param(g, st, 2,
              answer(
                  g, [](int x, int y) { return x < 418 || x > 574 || y < 36 || y > 305 ? kNone : (y - 36) / 18; },
                  [](const std::string& k) { return type_key(k, 'F'); }));
    return Section::SPELL_LIST_TOP;
}

}  // namespace

Section magic_enemy_effects(Game& g, State& st) {
    CLEAR_LIST_COLUMN(g);
    // The target 1-3 goes to param 0, and how it was chosen decides the pickers that follow.
    PICK_MONSTER_TARGET(g, st);
    set_param(g, st, 0, st.choice);
    CLEAR_LIST_COLUMN(g);
    const int effect = effect_of(g, st);
    // Any effect code not tested below, such as 1-3, falls through to dice damage, with 43 blanks
    // between its two questions.
    if (effect == 5) return vanish_rule(g, st);
    if (effect == 6 || effect == 8 || effect == 9) return magic_special_effects(g, st);
    if (effect == 7) return state_question(g, st);
    if (effect == 4) return ability_damage(g, st);
    return damage_dice(g, st, 43);
}

Section magic_special_effects(Game& g, State& st) {
    const int effect = effect_of(g, st);
    int a = 0;
    if (effect == 6) {
        CLEAR_LIST_COLUMN(g);
        button(g, 418, 36, 574, 341);
        // One tall box divided by lines every 18 pixels, one row for each type.
        for (int t = 0; t <= 14; ++t) g.scr.line(418, 53 + 18 * t, 574, 53 + 18 * t, 15);
        type_rows(g, 15);
        // Row 17 adds choice G, answer 15, which both the click range up to y 323 and type_key
        // with 'G' can reach.
        print_at(g, 17, 51, plat::sj("G  すべてに効果あり"));
        CLEAR_PROMPT_AREA(g);
        text(g, 22, 19, 7, "効果の無いモンスターの種類はどれですか ?");
        a = answer(
            g, [](int x, int y) { return x < 416 || x > 576 || y < 36 || y > 323 ? kNone : (y - 36) / 18; },
            [](const std::string& k) { return type_key(k, 'G'); });
    } else if (effect == 9) {
        // Effect 9 takes a count from 1 to 20 on the large grid.
        a = ask_number(g, st, 15, "いくつ変化させますか ?", Picker::large, 1, 20);
    } else {
        struct Area {
            int x1, x2;
        };
        static constexpr Area kUpper[3] = {{34, 398}, {418, 478}, {498, 558}};
        static constexpr Area kLower[4] = {{34, 174}, {194, 334}, {354, 478}, {498, 558}};
        CLEAR_PROMPT_AREA(g);
        for (const Area& b : kUpper) button(g, b.x1, 396, b.x2, 413);
        for (const Area& b : kLower) button(g, b.x1, 414, b.x2, 431);
        text(g, 22, 3, 6, "1 直接戦闘（クリティカル･毒･麻痺･石化･ドレイン）2 ブレス  3 ゲイズ");
        text(g, 23, 3, 6, "4 直接戦闘・ブレス  5 直接戦闘・ゲイズ  6 ブレス・ゲイズ  7 すべて");
        text(g, 21, 20, 7, "どの特殊能力を失わせますか ?");
        a = answer(
            g,
            [](int x, int y) {
                // The upper row holds answers 1-3 and the lower row 4-7; a click on a row but
                // between boxes is refused.
                if (x < 34 || x > 558 || y < 396) return kNone;
                if (y < 414) {
                    for (int i = 0; i < 3; ++i)
                        if (kUpper[i].x1 <= x && x <= kUpper[i].x2) return i + 1;
                } else {
                    for (int i = 0; i < 4; ++i)
                        if (kLower[i].x1 <= x && x <= kLower[i].x2) return i + 4;
                }
                return kNone;
            },
            [](const std::string& k) { return digit_key(k, 1, 7); });
    }
    set_param(g, st, 1, a);
    // These effects use no param 2, so it is zeroed.
    set_param(g, st, 2, 0);
    return Section::SPELL_LIST_TOP;
}

// ---- status change, party support and movement ----

Section state_question(Game& g, State& st) {
    static constexpr const char* kStates[5] = {"1  眠り", "2  麻痺", "3  石化", "4  眠り・麻痺", "5  眠り・麻痺・石化"};
    CLEAR_LIST_COLUMN(g);
    for (int i = 1; i <= 5; ++i) button(g, 418, 36 * i - 1, 574, 36 * i + 17);
    for (int i = 1; i <= 5; ++i) text(g, 2 * i, 51, 6, kStates[i - 1]);
    text(g, 22, 19, 7, "どの状態に変化させますか ?");
    st.choice = answer(
        g,
        [](int x, int y) {
            // The boxes are 36n-1 to 36n+17, which band covers with start -1, step 36 and width
            // 18; y 80 falls in 71-89, answer 2.
            return x < 418 || x > 574 || y < 35 || y > 197 ? kNone : band(y, 1, 5, -1, 36, 18);
        },
        [](const std::string& k) { return digit_key(k, 1, 5); }, &st.chosen_by_key);
    set_param(g, st, 1, st.choice);
    // Strength 1-100 on the small grid, or typed when the state was chosen by key.
    set_param(g, st, 2, ask_number(g, st, 5, "呪文の強さはどの程度ですか ?", Picker::small, 1, 100));
    return Section::SPELL_LIST_TOP;
}

Section party_support_effects(Game& g, State& st) {
    PICK_PARTY_TARGET(g, st);
    set_param(g, st, 0, st.choice);
    const int effect = effect_of(g, st);
    // Effect 13 takes 1-100 on the small grid and stores it encoded by spell_protection; other
    // effects take 1-20 on the large grid.
    const bool ward = effect == 13;
    const int n = ask_number(g, st, 5, "いくつ変化させますか ?", ward ? Picker::small : Picker::large, 1, ward ? 100 : 20);
    if (ward) {
        set_param(g, st, 1, spell_protection.encode(n));
        set_param(g, st, 2, 0);
        return Section::SPELL_LIST_TOP;
    }
    set_param(g, st, 1, n);
    // Effect 11 goes on to the holy dialog's ability question.
    if (effect == 11) return holy_party_effects(g, st, Entry::ability);
    set_param(g, st, 2, 0);
    return Section::SPELL_LIST_TOP;
}

Section movement_questions(Game& g, State& st) {
    const Ask kind{{{154, 414, 310, 431}, {342, 414, 500, 431}},
                   23, 18, "1  飛行して移動する    2  姿を消して移動する",
                   22, 19, "効果はどれにしますか ?"};
    set_param(g, st, 0,
              ask_boxes(g, kind, [](int x, int y) { return x < 154 || x > 500 || y < 414 ? kNone : x < 326 ? 1 : 2; }, 2));
    for (;;) {
        CLEAR_PROMPT_AREA(g);
        text(g, 23, 25, 6, "1 - 800 歩   (制限なしならば 999)       ");
        double v = 0;
        // Overflow asks again.
        if (!typed_value(g, 22, 19, "特殊移動の持続時間はいくらにしますか ?  ", v)) continue;
        // The value is floored: 12.9 gives 12 and 999.5 gives 999, while 0 or 801 ask again.
        const double n = arith::int_floor(v);
        // 999 means no limit and is stored as 0.
        if (n == 999) {
            set_param(g, st, 2, 0);
            break;
        }
        if (n >= 1 && n <= 800) {
            set_param(g, st, 2, static_cast<int>(n));
            break;
        }
    }
    const Ask q{{{98, 414, 258, 431}, {286, 414, 448, 431}, {474, 414, 636, 431}},
                23, 11, "1 戦闘･休息で中断する  2  休息で中断する　     3 ＳＡＶＥで中断する",
                22, 19, "効果の期限はどれにしますか ?"};
    const int expiry = ask_boxes(
        g, q, [](int x, int y) { return x < 98 || x > 636 || y < 414 ? kNone : x < 272 ? 1 : x > 461 ? 3 : 2; }, 3);
    // Answers 1-3 are stored as 0-2.
    set_param(g, st, 1, expiry - 1);
    return Section::SPELL_LIST_TOP;
}

}  // namespace spled
