// The spell editor's effect field: the choice of the effect type, its dispatch, and the parameter
// dialogs of the rates, the light and the holy school's party and enemy effects.
#include <string>

#include "data/arith.h"
#include "data/rules.h"
#include "data/spells.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ruleedit/spells/local.h"
#include "ui/choice.h"
#include "ui/text.h"

namespace spled {

namespace {

// Picks a spell's effect type, then asks the parameters that type needs. SPELL_EFFECT_FIELD draws
// a column of 18 effect slots and reads one by click or key. It stores the type with
// set_spell_effect and hands on by school: school 1 goes to route_magic, any other school to
// route_holy. The dialogs read the type back through effect_of and write the spell's parameters
// 0-2 through set_param or set_params before returning SPELL_LIST_TOP. st.choice carries the
// latest answer between steps: first the effect, then the picked target that becomes parameter 0.
void draw_effect_choice(Game& g, const State& st) {
    CLEAR_PROMPT_AREA(g);
    CLEAR_LIST_COLUMN(g);
    button(g, 387, 18, 623, 341);
    text(g, 0, 41, 6, " 記憶        ");
    for (int n = 1; n <= 18; ++n) {
        // Draws one line under each 18-pixel row, so slot n occupies y 18n to 18n + 17.
        g.scr.line(387, 18 * n + 17, 623, 18 * n + 17, 15);
        text(g, n, 44, 6, "   ");
        // Slots 1-9 show their digit. 55 + n gives 'A' for slot 10 up to 'I' for slot 18, the
        // letters the key reader maps from 10 onward.
        g.scr.print(std::string(1, static_cast<char>(n < 10 ? '0' + n : 55 + n)));
    }
    blanks(g, 19, 44, 4);
    blanks(g, 20, 44, 4);
    draw_effect_list(g, st);
}

Section route_holy(Game& g, State& st, int effect) {
    // Types below 6 are party effects. Type 13 presets st.choice to 3 and enters past the target
    // question, so 3 is stored as its parameter 0.
    if (effect < 6) return holy_party_effects(g, st, Entry::start);
    if (effect == 13) {
        st.choice = 3;
        return holy_enemy_effects(g, st, Entry::stored_scope);
    }
    // 6-12 are enemy effects with a target; 14 and 17 take a rate; 15 goes to miracle_questions;
    // 18 needs no parameters; 16 reaches the light questions.
    if (effect < 14) return holy_enemy_effects(g, st, Entry::start);
    if (effect == 14 || effect == 17) return rate_question(g, st);
    if (effect == 15) return miracle_questions(g, st);
    if (effect == 18) {
        set_params(g, st, 0, 0, 0);
        return Section::SPELL_LIST_TOP;
    }
    return light_questions(g, st);
}

Section route_magic(Game& g, State& st, int effect) {
    // Magic types: below 10 are enemy effects, 10-13 party support, 14 no parameters, 15 and 16
    // their own dialogs, 18 a rate, and 17 the position questions.
    if (effect < 10) return magic_enemy_effects(g, st);
    if (effect < 14) return party_support_effects(g, st);
    if (effect == 15) return miracle_questions(g, st);
    if (effect == 16) return movement_questions(g, st);
    if (effect == 14) {
        set_params(g, st, 0, 0, 0);
        return Section::SPELL_LIST_TOP;
    }
    if (effect == 18) return rate_question(g, st);
    return position_questions(g, st);
}

}  // namespace

Section SPELL_EFFECT_FIELD(Game& g, State& st) {
    draw_effect_choice(g, st);
    int effect = kNone;
    for (;;) {
        // The current colour: 6 the first time, 7 after a refusal.
        print_at(g, 22, 5, plat::sj("No "));
        g.scr.print_number(st.current_spell);
        text(g, 22, 19, 7, "呪文の効果はどれにしますか ?");
        // A click in the column gives its row, y / 18: y 200 is slot 11, labelled B.
        effect = answer(
            g, [](int x, int y) { return x >= 387 && y >= 18 && y <= 341 ? y / 18 : kNone; },
            [](const std::string& k) {
                const int l = letter_key(k, 'A', 'I');
                return l != kNone ? 10 + l : digit_key(k, 1, 9);
            },
            &st.chosen_by_key);
        st.choice = effect;
        // Type 13 reveals unidentified monsters, which a scenario without them never shows.
        if (st.school == 0 && true_names_only(g) && effect == 13) continue;
        break;
    }
    // The type is stored before routing, since the dialogs read it back with effect_of.
    set_spell_effect(g, st.current_spell, effect);
    CLEAR_PROMPT_AREA(g);
    CLEAR_LIST_COLUMN(g);
    draw_effect_list(g, st);
    return st.school == 1 ? route_magic(g, st, effect) : route_holy(g, st, effect);
}

// ---- rates and light ----

Section rate_question(Game& g, State& st) {
    const int effect = effect_of(g, st);
    // Type 14 asks a loss chance, 18 a disarm rate, and any other type (holy 17) an identification
    // rate. The answer 0-100 fills parameter 0 and zeroes the others.
    const char* question = effect == 14   ? "アイテム等を失う確率はいくらにしますか ?"
                           : effect == 18 ? "罠の解除成功率はいくらにしますか ?"
                                          : "罠の鑑別成功率はいくらにしますか ?";
    set_params(g, st, ask_number(g, st, 5, question, Picker::small, 0, 100), 0, 0);
    return Section::SPELL_LIST_TOP;
}

Section light_questions(Game& g, State& st) {
    const Ask kind{{{12, 414, 148, 431}, {172, 414, 308, 431}, {332, 414, 468, 431}, {492, 414, 628, 431}},
                   23, 0, "1 暗闇では見えない  2 暗闇でも見える    3 隠し扉も見える　  4 暗闇隠し扉両方",
                   22, 23, "明かりの性質はどちらにしますか ?"};
    // Parameter 0 is the light's kind 1-4, chosen from four boxes 160 pixels apart. x 200 gives
    // 200 / 160 + 1 = 2.
    set_param(g, st, 0,
              ask_boxes(g, kind, [](int x, int y) { return x < 12 || x > 628 || y < 414 ? kNone : x / 160 + 1; }, 4));
    for (;;) {
        CLEAR_PROMPT_AREA(g);
        text(g, 23, 25, 6, "1 - 400 歩   (期限なしならば 999)       ");
        double v = 0;
        if (!typed_value(g, 22, 19, "明かりの持続時間はいくらにしますか ?  ", v)) continue;
        const double n = arith::int_floor(v);
        // Parameter 1 is the duration in steps, 1-400, or 999 for no end. Other numbers, or text
        // that does not read, ask again.
        if (n == 999 || (n >= 1 && n <= 400)) {
            set_param(g, st, 1, static_cast<int>(n));
            break;
        }
    }
    CLEAR_PROMPT_AREA(g);
    text(g, 23, 5, 6, "(暗闇以外は呪文無しでも１歩先まで見えます)");
    const NumberStrip steps{0, 3, 452, 40, 32, 394, 415, -8, 396, 2, 1, false};
    draw_number_strip(g, steps);
    text(g, 22, 15, 7, "何歩先まで明るくなりますか ?");
    // Parameter 2 is how many steps ahead are lit, 0-3.
    set_param(g, st, 2,
              answer(
                  g, [&steps](int x, int y) { return number_at(steps, x, y); },
                  // Only "0" itself gives none ahead.
                  [](const std::string& k) { return k == "0" ? 0 : digit_key(k, 1, 3); }));
    return Section::SPELL_LIST_TOP;
}

// ---- holy party effects ----

namespace {

// The two boxes on row 23 that the AC duration and the revival question share: 1 or 2.
int two_box_question(Game& g, const char* labels, const char* question) {
    return ask_boxes(g, {{{152, 414, 312, 431}, {344, 414, 504, 431}}, 23, 17, labels, 22, 19, question},
                     [](int x, int y) { return x < 152 || x > 504 || y < 414 ? kNone : x < 328 ? 1 : 2; }, 2);
}

Section hp_cure_dice(Game& g, State& st) {
    CLEAR_LIST_COLUMN(g);
    CLEAR_PROMPT_AREA(g);
    text(g, 22, 5, 7, "回復判定には何面サイを用いますか ?");
    text(g, 23, 7, 6, "完全に回復させるときは 31");
    const int faces = pick(g, st, Picker::large, 1, 31);
    // 31 faces means a full cure, stored as 99 in parameter 1 and 0 in parameter 2.
    if (faces == 31) {
        set_param(g, st, 1, 99);
        set_param(g, st, 2, 0);
        return Section::SPELL_LIST_TOP;
    }
    set_param(g, st, 1, faces);
    set_param(g, st, 2, ask_number(g, st, 5, "何個用いますか ?", Picker::large, 1, 30));
    return Section::SPELL_LIST_TOP;
}

Section status_cure(Game& g, State& st) {
    static constexpr const char* kLabels[9] = {
        "1  毒", "2  麻痺", "3  石化", "4  眠り", "5  麻痺・眠り", "6  毒・麻痺・石化・眠り", "7  毒・麻痺・石化・眠り",
        "8  死亡", "9  霊魂・死亡",
    };
    CLEAR_LIST_COLUMN(g);
    for (int i = 1; i <= 9; ++i) button(g, 432, 36 * i - 1, 608, 36 * i + 17);
    for (int i = 1; i <= 9; ++i) text(g, 2 * i, 52, 6, kLabels[i - 1]);
    // Row 15 lies under label 7 on row 14. It sets option 7 apart from option 6 as the one that
    // also restores HP.
    text(g, 15, 52, 6, "(ＨＰも完全に回復させる)");
    text(g, 22, 19, 7, "どの状態から回復させますか ?");
    const int c = answer(
        g,
        [](int x, int y) {
            return x < 432 || x > 608 || y < 35 || y > 341 ? kNone : band(y, 1, 9, -1, 36, 18);
        },
        [](const std::string& k) { return digit_key(k, 1, 9); });
    set_param(g, st, 1, c);
    // Only the death states 8 and 9 ask whether revival lowers health. The answer 1 or 2 is stored
    // as 0 or 1.
    if (c <= 7) {
        set_param(g, st, 2, 0);
        return Section::SPELL_LIST_TOP;
    }
    const int r = two_box_question(g, "1   健康度は低下する    2   健康度は低下しない", "蘇生時に健康度は低下しますか ?");
    set_param(g, st, 2, r - 1);
    return Section::SPELL_LIST_TOP;
}

Section ability_question(Game& g, State& st) {
    CLEAR_LIST_COLUMN(g);
    bool any = false;
    for (int i = 1; i <= 8; ++i) {
        const bool on = ability_in_use(g, i - 1);
        // any records whether at least one ability is in use; that decides below whether unused
        // ones are refused.
        any = any || on;
        if (on) {
            button(g, 416, 36 * i - 6, 496, 36 * i + 24);
        } else {
            g.scr.box(416, 36 * i - 6, 496, 36 * i + 24, 1);
        }
        g.scr.color(on ? 6 : 2);
        print_form(g, 2 * i, 50, "#", i);
        g.scr.print("  ");
        g.scr.print(g.ABILITY_NAMES(i - 1));
    }
    CLEAR_PROMPT_AREA(g);
    text(g, 22, 19, 7, "どの能力値を変化させますか ?");
    // A file may switch every ability off; then any ability is taken rather than none.
    const auto usable = [&](int i) { return !any || ability_in_use(g, i - 1) ? i : kNone; };
    const int a = answer(
        g,
        [&](int x, int y) {
            const int i = x < 416 || x > 496 || y < 30 || y > 312 ? kNone : band(y, 1, 8, -6, 36, 30);
            return i == kNone ? kNone : usable(i);
        },
        [&](const std::string& k) {
            const int i = digit_key(k, 1, 8);
            return i == kNone ? kNone : usable(i);
        });
    // The ability number 1-8 goes to parameter 2. On the effect 4 path, parameter 1 already holds
    // the amount.
    set_param(g, st, 2, a);
    return Section::SPELL_LIST_TOP;
}

}  // namespace

Section holy_party_effects(Game& g, State& st, Entry at) {
    // Entry::ability skips the target and the amount and asks only which ability.
    if (at == Entry::ability) return ability_question(g, st);
    PICK_PARTY_TARGET(g, st);
    set_param(g, st, 0, st.choice);
    CLEAR_LIST_COLUMN(g);
    const int effect = effect_of(g, st);
    if (effect == 1) return hp_cure_dice(g, st);
    if (effect == 2) return status_cure(g, st);
    // Effect 5 takes an amount 1-50 and no second parameter. Effects 3 and 4 take 1-20; then 4
    // asks the ability and 3 asks a duration of one battle or one expedition.
    const bool hit = effect == 5;
    set_param(g, st, 1,
              ask_number(g, st, 5, "いくつ変化させますか ?", hit ? Picker::small : Picker::large, 1, hit ? 50 : 20));
    if (hit) {
        set_param(g, st, 2, 0);
        return Section::SPELL_LIST_TOP;
    }
    if (effect == 4) return ability_question(g, st);
    set_param(g, st, 2, two_box_question(g, "1   一回の戦闘中のみ    2   一回の探索中ずっと", "効果の持続はどちらですか ?"));
    return Section::SPELL_LIST_TOP;
}

// ---- holy enemy effects ----

Section damage_dice(Game& g, State& st, int blank) {
    // Faces go to parameter 1 and the count to parameter 2, both 1-30. blank is the width of the
    // faces question, cleared before the count question.
    set_param(g, st, 1, ask_number(g, st, 5, "ダメージ判定には何面サイを用いますか ?", Picker::large, 1, 30));
    blanks(g, 22, 5, blank);
    text(g, 22, 5, 7, "何個用いますか ?");
    set_param(g, st, 2, pick(g, st, Picker::large, 1, 30));
    return Section::SPELL_LIST_TOP;
}

namespace {

Section damage_form(Game& g, State& st) {
    const Ask form{{{56, 414, 312, 431}, {352, 414, 608, 431}},
                   23, 5, "1  サイの目と同じダメージを与える    2  サイの目と同じだけＨＰを残す",
                   22, 19, "与えるダメージはどちらの形式にしますか ?"};
    st.choice = ask_boxes(
        g, form, [](int x, int y) { return x < 56 || x > 608 || y < 414 ? kNone : x < 332 ? 1 : 2; }, 2,
        &st.chosen_by_key);
    // Form 1 deals the rolled damage from dice. Form 2 stores 99 in parameter 1 and asks only the
    // faces for the HP left, into parameter 2.
    if (st.choice == 1) return damage_dice(g, st, 42);
    set_param(g, st, 1, 99);
    set_param(g, st, 2, ask_number(g, st, 5, "残すＨＰ判定には何面サイを用いますか ?", Picker::large, 1, 30));
    return Section::SPELL_LIST_TOP;
}

Section identify_duration(Game& g, State& st) {
    const Ask q{{{56, 414, 216, 431}, {240, 414, 400, 431}, {424, 414, 584, 431}},
                23, 5, "1  その戦闘時のみ      2  その階のみ          3  一回の冒険中ずっと",
                22, 19, "正体識別の持続時間はいくらにしますか ?"};
    const int d = ask_boxes(
        g, q, [](int x, int y) { return x < 56 || x > 584 || y < 414 ? kNone : x < 228 ? 1 : x > 412 ? 3 : 2; }, 3);
    set_param(g, st, 1, d);
    set_param(g, st, 2, 0);
    return Section::SPELL_LIST_TOP;
}

}  // namespace

Section holy_enemy_effects(Game& g, State& st, Entry at) {
    // Entry::stored_scope keeps st.choice as the caller set it instead of picking a target.
    if (at == Entry::start) {
        CLEAR_LIST_COLUMN(g);
        PICK_MONSTER_TARGET(g, st);
    }
    set_param(g, st, 0, st.choice);
    CLEAR_LIST_COLUMN(g);
    const int effect = effect_of(g, st);
    if (effect == 13) return identify_duration(g, st);
    if (effect == 12) {
        set_param(g, st, 1, ask_number(g, st, 3, "呪文抵抗力を何％減らしますか ?", Picker::small, 1, 100));
        set_param(g, st, 2, 0);
        return Section::SPELL_LIST_TOP;
    }
    // 8-11 take no parameters beyond the target. 7 asks dice directly, and from route_holy only 6
    // reaches the damage form question.
    if (effect > 7) {
        set_param(g, st, 1, 0);
        set_param(g, st, 2, 0);
        return Section::SPELL_LIST_TOP;
    }
    if (effect == 7) return damage_dice(g, st, 42);
    return damage_form(g, st);
}

}  // namespace spled
