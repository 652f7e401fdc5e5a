// The scenario composition page: its 24 rules with their values, and the dialog of each.
#include <algorithm>
#include <cmath>
#include <string>

#include "data/arith.h"
#include "data/characters.h"
#include "data/classes.h"
#include "data/items.h"
#include "data/rules.h"
#include "editor/pickers.h"
#include "platform/numfmt.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ruleedit/rules/system_rules.h"
#include "ui/box.h"
#include "ui/text.h"

using plat::sj;

namespace sysrules {

namespace {

namespace rf = field::rules;

// Returns a reference so callers can assign rule values directly.
float& rule(Game& g, int i) { return g.RULES(i); }
// An exact comparison with the stored float.
bool is(const Game& g, int i, double v) { return g.RULES(i) == v; }

// A stored count held where it bounds a loop or picks a row.
int held(double v, int lo, int hi) {
    // Round-away rounding is followed by a clamp, so a damaged count cannot stretch a loop or
    // index past its range. For example, a stored 12 read through party_max gives 8.
    return static_cast<int>(std::clamp<long long>(arith::round_away(v), lo, hi));
}
// party_max is used for front_attackers' buttons and key limit.
int party_max(const Game& g) { return held(g.RULES(rf::party_max), 1, 8); }

// A positive status in roster entry 0 is taken to mean characters exist.
bool characters_exist(const Game& g) { return g.ROSTER(0, field::roster::status) > 0; }

// Items 1-24 by their page number; the unavailable ones are refused.
bool available(const Game& g, int item) {
    // Each case names the only rule value that makes its item available. For example, item 7 needs
    // weapon_range nonzero, and item 22 needs unknown_item_names other than 1.
    switch (item) {
    case 7: return !is(g, rf::weapon_range, 0);
    case 8: return !is(g, rf::spell_schools, 1);
    case 11: return !is(g, rf::item_weight, 0);
    case 15: return !is(g, rf::no_class_change, 0);
    case 18: return rule_ability_gain(g) != 0;
    case 22: return !is(g, rf::unknown_item_names, 1);
    default: return true;
    }
}
// Items whose line turns red while unavailable (item 8 keeps its colour).
bool shown_red(const Game& g, int item) { return item != 8 && !available(g, item); }

// Item i sits at y 18(i - 1)..+17, so page_answer recovers it as y / 18 + 1. For example, y 40
// gives item 3.
Box item_box(int i) { return {12, 18 * (i - 1), 306, 18 * (i - 1) + 17}; }
// page_answer tests the same x 372..456 from y 414 down.
const Box kBackButton{372, 414, 456, 431};

// Indexed by item number. Entries 0 and 6 are empty because item 6's label is chosen from
// weapon_range when drawn.
const char* const kLabels[25] = {
    "",
    "1 シナリオ名",
    "2 地下迷宮",
    "3 終了アイテム",
    "4 パーティー人数",
    "5 武器の射程",
    "",
    "7 近距離武器で攻撃",
    "8 クラス変更",
    "9 アイテム所持数    ",
    "A アイテムの重量",
    "B 装備可能な重量の限度",
    "C キャラクターの年齢",
    "D ＡＣ",
    "E 呪文の使用可能量",
    "F 呪文の種類",
    "G レベルアップに必要な経験値の増加",
    "H レベルアップ時のＨＰの増加",
    "I レベルアップ時に変化する能力値",
    "J 名称の不確定名",
    "K アンデッド系モンスターの解呪",
    "L モンスターのグラフィック",
    "M 不確定アイテムの鑑別",
    "N 盗賊技能キャラクターの後衛攻撃",
    "P 迷宮内移動時のＭＡＰ簡易表示",
};

// The word of a map rule as the summary and item P show it.
const char* map_word(double v) {
    // The stored codes are not in display order. 0 is none, 5 is coordinates, and 1, 2, 3 are the
    // next words. Anything else, including the 4 that map_display stores, shows 完全.
    if (v == 0) return "無し";
    if (v == 5) return "座標";
    if (v == 1) return "一部";
    if (v == 2) return "全体";
    if (v == 3) return "詳細";
    return "完全";
}

// Text of value v among `texts` (index = value), or `other` for any other value.
const char* pick(double v, std::initializer_list<const char*> texts, const char* other) {
    // Matches only exact integers. For example, pick(1.0, {a, b}, c) gives b, while 2.5 or 7 gives
    // c.
    int i = 0;
    for (const char* t : texts) {
        if (v == i) return t;
        ++i;
    }
    return other;
}

// Values start at column 39 on row item - 1, next to the label.
void value_at(Game& g, int item, std::string_view text) { print_at(g, item - 1, 39, text); }
void number_at(Game& g, int item, double v, const char* after = nullptr) {
    g.scr.locate(item - 1, 39);
    g.scr.print_number(v);
    if (after != nullptr) g.scr.print(sj(after));
}

// Rows are drawn in order 1..24. Forcing no_class_change at row 8 happens before row 15's
// availability is read.
void DRAW_COMPOSITION_SUMMARY(Game& g) {
    const auto& R = g.RULES;
    for (int n = 1; n <= 24; ++n) {
        // With schools on, no_class_change becomes 1, which makes item 15 available in the same
        // pass.
        if (n == 8 && is(g, rf::spell_schools, 1)) rule(g, rf::no_class_change) = 1;
        g.scr.color(shown_red(g, n) ? 2 : 6);
        // Item 6's label follows weapon_range, and the two texts are padded to the same width.
        const char* label = n != 6 ? kLabels[n] : is(g, rf::weapon_range, 1) ? "6 近距離武器で攻撃 " : "6 直接攻撃         ";
        print_at(g, n - 1, 0, sj(label));
        switch (n) {
        case 1: value_at(g, n, g.TERMS(field::terms::scenario_name)); break;
        case 2: number_at(g, n, R(rf::floor_count), " 階まで"); break;
        case 3: {
            const double goal = R(rf::goal_item);
            // Only whole numbers 1..120 index item names. A goal of 0 or 130 leaves the value
            // blank.
            if (goal >= 1 && goal <= 120 && goal == std::floor(goal))
                value_at(g, n, g.ITEM_NAMES(static_cast<int>(goal), field::item_names::name));
            break;
        }
        case 4: number_at(g, n, R(rf::party_max), " 人"); break;
        case 5:
            value_at(g, n, sj(is(g, rf::weapon_range, 1) ? "あり (モンスターのサイズを設定できます)  "
                                                         : "なし (モンスターのサイズを設定できません)"));
            break;
        case 6:
            value_at(g, n, sj("前から "));
            g.scr.print_number(R(rf::front_attackers));
            g.scr.print(sj("人目までのキャラクターが可能"));
            break;
        case 7:
            value_at(g, n, sj("前から "));
            g.scr.print_number(rule_short_range_groups(g));
            g.scr.print(sj("グループまでのモンスターに可能"));
            break;
        case 8:
            value_at(g, n, sj(is(g, rf::no_class_change, 0) ? "あり  (呪文に系統を設定できません)"
                                                            : "なし  (呪文に系統を設定できます)　"));
            break;
        case 9: number_at(g, n, R(rf::item_slots)); break;
        case 10: value_at(g, n, sj(is(g, rf::item_weight, 1) ? "あり" : "なし")); break;
        case 11:
            // "@##@" places a text, a two-digit number and a text, so a limit of 5 reads 体力度の 5倍.
            value_at(g, n, plat::format_using("@##@", {sj("体力度の"), static_cast<double>(rule_weight_limit(g)),
                                                       sj("倍")}));
            print_at(g, n - 1, 54,
                     sj(rule_overweight_rule(g) == 1 ? "制限を越えることは出来ない" : "制限を越えると敏捷度が低下"));
            break;
        case 12: value_at(g, n, sj(rule_no_ages(g) == 0 ? "あり" : "なし")); break;
        case 13: value_at(g, n, sj(is(g, rf::ac_mode, 1) ? "命中率に影響" : "ダメージに影響")); break;
        case 14:
            value_at(g, n, sj(is(g, rf::spell_use_mode, 1) ? "回数制 (キャラクタ存在時の変更は復帰不可)"
                                                           : "ポイント制 (キャラクタ存在時には変更不可)"));
            break;
        case 15:
            value_at(g, n, sj("系統に分かれて"));
            g.scr.print(sj(is(g, rf::spell_schools, 0) ? "いない" : "いる"));
            break;
        // The stored stop is one below the level shown, the same offset growth_stop applies when
        // saving.
        case 16: number_at(g, n, R(rf::exp_growth_stop) + 1.0f, " レベルで停止"); break;
        case 17:
            value_at(g, n, sj(rule_hp_gain_mode(g) == 0 ? "レベルごとに１つのサイの目分だけ増加"
                                                        : "そのたびにすべてのサイを振って決める"));
            break;
        case 18:
            value_at(g, n, sj(pick(R(rf::levelup_ability_mode),
                                   {"ランダム(クラスに関係する)", "ランダム(クラスに無関係)"}, "自由選択制")));
            break;
        case 19:
            value_at(g, n, sj(is(g, rf::unknown_monster_names, 0) ? "モンスター　使用" : "モンスター　不使用"));
            print_at(g, n - 1, 62, sj(is(g, rf::unknown_item_names, 0) ? "アイテム　使用" : "アイテム　不使用"));
            break;
        case 20:
            value_at(g, n, sj(pick(rule_undead_dispel(g), {"神聖呪文使用可能クラスのみ可", "神聖呪文使用可能キャラクターは可"},
                                   "すべてのクラスで不可")));
            break;
        case 21: value_at(g, n, sj(is(g, rf::monster_graphics, 1) ? "使用" : "不使用")); break;
        case 22:
            value_at(g, n, sj(pick(rule_identify_rule(g),
                                   {"魔法呪文・神聖呪文使用可能クラスは可", "魔法呪文・神聖呪文のみ使用可能クラスが可",
                                    "キャラクターは鑑別不可（鑑別は商店のみ）"},
                                   "")));
            break;
        case 23:
            value_at(g, n, sj(pick(rule_back_row_thieves(g),
                                   {"不可", "盗賊技能のみを持つクラスが可", "盗賊技能と戦闘技能の両方を持つクラスが可",
                                    "盗賊のみと盗賊戦闘両技能のクラスが可", "盗賊技能を持つクラスすべてが可"},
                                   "")));
            break;
        // This value is read from INITIAL_STOCK instead of RULES, the same cell map_display
        // writes.
        case 24: value_at(g, n, sj(map_word(g.INITIAL_STOCK(field::initial_stock::automap_rule)))); break;
        default: break;
        }
    }
}

void build_page(Game& g) {
    g.scr.cls();
    // Under races, the class-change ability reset is forced to 0 on every rebuild.
    if (is(g, rf::use_races, 1)) rule(g, rf::class_change_resets_abilities) = 0;
    for (int i = 1; i <= 24; ++i) {
        const Box b = item_box(i);
        // An unavailable item 22 is skipped, so its area stays as cls left it instead of being
        // filled.
        if (i == 22 && !available(g, i)) continue;
        if (available(g, i)) {
            draw_button(g, b);
        } else {
            g.scr.fill_box(b.x1, b.y1, b.x2, b.y2, 0);
        }
    }
    draw_button(g, kBackButton);
    g.scr.draw_text(360, 414, sj("0 戻る"), 13);
    DRAW_COMPOSITION_SUMMARY(g);
    write_at(g, 23, 58, 7, sj("どれを変更しますか ?"));
}

// Items are numbered 1..24, so 0 and -1 never collide with them.
constexpr int kLeave = -1, kNoItem = 0;

int page_answer(const Choice& c) {
    if (c.click) {
        // The back button is tested before the list bounds.
        if (c.x >= 372 && c.x <= 456 && c.y >= 414) return kLeave;
        if (c.x < 8 || c.x > 306 || c.y < 0 || c.y > 431) return kNoItem;
        // y 431 is the lowest accepted row and gives item 24. Clicks in x 8..11, left of the
        // buttons, also count.
        return c.y / 18 + 1;
    }
    return back_key(c.key) ? kLeave : page_item_key(c.key);
}

// ---- dialogs on the page ----

void scenario_name(Game& g) {
    // The 36 passed here matches the prompt's limit of 36 bytes (18 full-width characters).
    ask_name(g, g.TERMS(field::terms::scenario_name), 36, 23, 29, "",
             {22, 14, "シナリオ名は何にしますか ?   ３６字（全角１８字）以内", 7}, false);
}

void front_attackers(Game& g) {
    const int most = party_max(g);
    for (int n = 1; n <= most; ++n) {
        // Button n spans x 20n + 460..20n + 479, so 1 is 480..499 and 8 is 620..639.
        draw_button(g, {20 * n + 460, 397, 20 * n + 479, 429});
        g.scr.draw_text(20 * n + 462, 404, std::to_string(n), 13, 2, 1);
    }
    write_at(g, 23, 1, 7,
             sj(is(g, rf::weapon_range, 1) ? "射程近距離の武器で攻撃が可能なのは前から何人目までですか ?"
                                           : "直接攻撃が可能なキャラクターは前から何人目までですか ?"));
    rule(g, rf::front_attackers) = static_cast<float>(wait_for(g, [&](const Choice& c) {
        if (c.click) {
            if (c.x < 480 || c.y < 395) return -1;
            for (int n = 1; n <= most; ++n)
                if (c.x >= 20 * n + 460 && c.x <= 20 * n + 479) return n;
            return -1;
        }
        const int v = key_value(c.key);
        // Keys above the clamped party maximum are refused.
        return v >= 1 && v <= most ? v : -1;
    }));
}

void short_range_groups(Game& g) {
    for (int n = 1; n <= 4; ++n) {
        // Button n spans x 22n + 520..22n + 539, so 1 is 542..561 and 4 is 608..627.
        draw_button(g, {22 * n + 520, 397, 22 * n + 539, 429});
        g.scr.draw_text(22 * n + 523, 404, std::to_string(n), 13, 2, 1);
    }
    write_at(g, 23, 1, 7, sj("射程近距離の武器で攻撃可能なモンスターは何グループまでですか ?"));
    set_rule_short_range_groups(g, wait_for(g, [&](const Choice& c) {
        if (c.click) {
            if (c.x < 480 || c.y < 395) return -1;
            for (int n = 1; n <= 4; ++n)
                if (c.x >= 22 * n + 520 && c.x <= 22 * n + 539) return n;
            return -1;
        }
        const int v = key_value(c.key);
        return v >= 1 && v <= 4 ? v : -1;
    }));
}

void item_slots(Game& g) {
    for (;;) {
        write_at(g, 23, 4, 7, sj("アイテムはいくつまで持てますか ?"));
        // The choices are 6, 8 and 10 (2j for j = 3..5). Their letters are ASCII 62 + j, that is
        // A, B, C.
        for (int j = 3; j <= 5; ++j) {
            draw_button(g, {88 * j + 68, 395, 88 * j + 128, 431});
            g.scr.draw_text(88 * j + 57, 406, std::string(1, static_cast<char>(62 + j)), 13);
            g.scr.draw_text(88 * j + 50 - (j == 5 ? 18 : 0), 397, plat::text_form(2 * j), 13, 4, 2);
        }
        const int count = wait_for(g, [](const Choice& c) {
            if (c.click) {
                if (c.x < 332 || c.x > 568 || c.y < 395) return -1;
                for (int j = 3; j <= 5; ++j)
                    if (c.x >= 88 * j + 68 && c.x <= 88 * j + 128) return 2 * j;
                return -1;
            }
            const int l = letter_index(c.key, 'C');
            // A letter counted from 'C' gives 2(l + 3), so index 0 picks 6.
            return l >= 0 ? 2 * (l + 3) : -1;
        });
        // A damaged count above 10 would refuse every answer.
        const double now = std::min<double>(g.RULES(rf::item_slots), 10);
        // Lowering is refused only while characters exist. For example, with 8 now, picking 6 is
        // refused and asked again, while 10 is stored.
        if (!(characters_exist(g) && count < now)) {
            rule(g, rf::item_slots) = static_cast<float>(count);
            return;
        }
        g.scr.fill_box(321, 395, 568, 431, 0);
        blanks(g, 23, 0, 78);
        refuse(g, 23, 10, "キャラクターが存在しているときは少なくはできません");
        blanks(g, 23, 0, 78);
    }
}

void spell_use_mode(Game& g) {
    // A current value of 1 means this call switches to mode 2, the points mode per the summary.
    const bool to_points = is(g, rf::spell_use_mode, 1);
    // Leaving mode 1 turns a spells_after_class_change of 1 into 2.
    if (to_points && is(g, rf::spells_after_class_change, 1)) rule(g, rf::spells_after_class_change) = 2;
    // Returning to mode 1 is refused while characters exist. Going to points is always allowed.
    if (!to_points && characters_exist(g)) {
        refuse(g, 23, 15, "キャラクターが存在しているときは回数制にはできません");
        return;
    }
    rule(g, rf::spell_use_mode) = to_points ? 2 : 1;
    if (!to_points) return;
    namespace tf = field::roster_totals;
    // Levels are clamped to 0..9 before being passed to spell_uses_as_points.
    const int holy = held(g.RULES(rf::holy_max_level), 0, 9);
    const int magic = held(g.RULES(rf::magic_max_level), 0, 9);
    for (int c = 0; c < 20; ++c) {
        auto convert = [&](int now, int max, int levels) {
            // A character with no maximum is left alone.
            if (g.ROSTER_TOTALS(c, max) == 0) return;
            const auto points = static_cast<std::int32_t>(spell_uses_as_points(g.ROSTER_TOTALS(c, max), levels));
            g.ROSTER_TOTALS(c, max) = points;
            // The current amount is capped at the new maximum and never raised.
            if (g.ROSTER_TOTALS(c, now) > points) g.ROSTER_TOTALS(c, now) = points;
        };
        convert(tf::holy_now, tf::holy_max, holy);
        convert(tf::magic_now, tf::magic_max, magic);
    }
}

// Waits for yes or no; a click left of `split` (within the area) is yes.
bool yes_no_at(Game& g, const Box& area, int split) {
    return wait_for(g, [&](const Choice& c) {
               // Clicks outside the area are ignored. Inside it, x left of `split` is yes.
               if (c.click) return area.contains(c.x, c.y) ? (c.x < split ? 1 : 0) : -1;
               return yes_key(c.key) ? 1 : no_key(c.key) ? 0 : -1;
           }) == 1;
}

void spell_schools(Game& g) {
    // Like spell mode, schools cannot change while characters exist.
    if (characters_exist(g)) {
        refuse(g, 23, 21, "キャラクターが存在しているときは変更できません");
        return;
    }
    write_at(g, 23, 1, 7, sj("神聖呪文および魔法呪文はそれぞれいくつかの系統に分かれていますか ?"));
    draw_button(g, {542, 397, 586, 429});
    draw_button(g, {594, 397, 638, 429});
    g.scr.draw_text(552, 405, "Yes    No", 13);
    // The split at 590 falls between the Yes (542..586) and No (594..638) buttons.
    rule(g, rf::spell_schools) = yes_no_at(g, {542, 397, kOpenHigh, kOpenHigh}, 590) ? 1 : 0;
}

void levelup_abilities(Game& g) {
    write_at(g, 23, 2, 7, sj("レベルアップ時に変化する能力値は ?"));
    draw_button(g, {326, 397, 410, 429});
    draw_button(g, {454, 397, 538, 429});
    g.scr.draw_text(312, 405, sj("1  ランダム     2 自由選択制"), 13);
    const int a = wait_for(g, [](const Choice& c) {
        if (c.click) {
            if (c.x < 326 || c.x > 538 || c.y < 397) return -1;
            return c.x > 432 ? 2 : 1;
        }
        return c.key == "1" ? 1 : c.key == "2" ? 2 : -1;
    });
    // A choice of 2 stores free choice at once. Choice 1 asks a second question.
    if (a == 2) {
        rule(g, rf::levelup_ability_mode) = 2;
        return;
    }
    blanks(g, 23, 2, 74);
    g.scr.fill_box(312, 397, 538, 429, 0);
    write_at(g, 23, 2, 7, sj("変化する能力値はキャラクターのクラスに影響されますか ?"));
    draw_button(g, {462, 397, 506, 429});
    draw_button(g, {514, 397, 558, 429});
    g.scr.draw_text(472, 405, "Yes    No", 13);
    // Yes (class matters) stores 0 and no stores 1, the order the summary's pick expects.
    rule(g, rf::levelup_ability_mode) = yes_no_at(g, {462, 397, 558, kOpenHigh}, 510) ? 0 : 1;
}

void unknown_names(Game& g) {
    g.scr.fill_box(332, 413, 576, 431, 0);
    write_at(g, 23, 4, 7, sj("どちらを変更しますか ?"));
    draw_button(g, {332, 413, 438, 431});
    g.scr.draw_text(321, 414, sj("1  モンスター"), 13);
    draw_button(g, {470, 413, 576, 431});
    g.scr.draw_text(459, 414, sj("2   アイテム"), 13);
    const int a = wait_for(g, [](const Choice& c) {
        if (c.click) {
            if (c.x < 332 || c.x > 576 || c.y < 413) return -1;
            // The two buttons meet at x 454: the monster button lies to the left and the item
            // button to the right.
            return c.x > 454 ? 2 : 1;
        }
        return c.key == "1" ? 1 : c.key == "2" ? 2 : -1;
    });
    float& v = rule(g, a == 1 ? rf::unknown_monster_names : rf::unknown_item_names);
    // Toggles the chosen rule between 0 and 1.
    v = 1 - v;
}

// ---- dialogs on their own pages ----

// Clears the screen, asks at (row, col) and shows the current value on row 9.
void own_page(Game& g, int row, int col, const char* question, double now) {
    // Clears the whole page, so COMPOSITION_SCREEN rebuilds it after the dialog.
    g.scr.cls();
    write_at(g, row, col, 7, sj(question));
    write_at(g, 9, 25, 6, sj("現在は "));
    g.scr.print_number(now);
}

void floor_count(Game& g, const State& s) {
    own_page(g, 7, 23, "迷宮は地下何階までですか ?", g.RULES(rf::floor_count));
    // Floors are 1..15 via pick_number, which reads the input mode from `s`.
    rule(g, rf::floor_count) = static_cast<float>(pick_number(g, s, 1, 15, 7, 51));
}

void goal_item(Game& g, const State& s) {
    IHYOJI(g);
    g.scr.fill_box(18, 0, 102, 17, 0);
    // Repaints entry 1's name in colour 5, the entry the loop below never accepts.
    g.scr.draw_text(21, 0, plat::cut_whole(g.ITEM_NAMES(1, field::item_names::name), 10), 5);
    write_at(g, 22, 15, 7, sj("シナリオ終了の条件となるアイテムは何番ですか ?"));
    int item = 0;
    // Answers below 2, typed or clicked, are asked again, so the goal is always 2..120 or a listed
    // entry.
    while (item < 2) {
        if (s.INPUT_MODE == 1) {
            item = ask_whole(g, 22, 63, "", 1, 120);
        } else {
            item = wait_for(g, [](const Choice& c) {
                return c.click && list_entry_at(c.x, c.y) != 0 ? list_entry_at(c.x, c.y) : -1;
            });
        }
    }
    rule(g, rf::goal_item) = static_cast<float>(item);
}

void party_size(Game& g, const State& s) {
    // Members are clamped to 0..8, so a damaged size cannot block every answer.
    const int members = held(g.PARTY(field::party::size), 0, 8);
    for (;;) {
        own_page(g, 7, 15, "パーティーに参加できるのは何人までですか ?", g.RULES(rf::party_max));
        const int n = pick_number(g, s, 1, 8, 7, 67);
        // A new maximum below the current party is refused. Accepting one lowers front_attackers
        // to it when needed. For example, party 5 refuses 4, and 6 with front_attackers 7 sets it
        // to 6.
        if (n >= members) {
            if (g.RULES(rf::front_attackers) > n) rule(g, rf::front_attackers) = static_cast<float>(n);
            rule(g, rf::party_max) = static_cast<float>(n);
            return;
        }
        refuse(g, 23, 0, "現在のパーティーの人数より少なくはできません");
        blanks(g, 23, 0, 44);
    }
}

void weight_limit(Game& g, const State& s) {
    own_page(g, 7, 15, "装備可能なアイテムの重量は体力度の何倍までですか ?", rule_weight_limit(g));
    // The multiple is stored before the overweight question, which has no way back.
    set_rule_weight_limit(g, pick_number(g, s, 1, 20, 7, 67));
    write_at(g, 20, 4, 7, sj("重量制限を越える場合は ?"));
    draw_button(g, {332, 357, 450, 379});
    g.scr.draw_text(321, 360, sj("1  越えられない"), 13);
    draw_button(g, {494, 357, 612, 379});
    g.scr.draw_text(483, 360, sj("2  敏捷度が低下"), 13);
    set_rule_overweight_rule(g, wait_for(g, [](const Choice& c) {
        if (c.click) {
            if (c.x < 332 || c.y < 356 || c.y > 380) return -1;
            // The buttons meet around x 472: left stores 1 (no crossing) and right stores 2
            // (agility drops).
            return c.x < 472 ? 1 : 2;
        }
        return c.key == "1" ? 1 : c.key == "2" ? 2 : -1;
    }));
}

void growth_stop(Game& g, const State& s) {
    own_page(g, 7, 9, "レベルアップに必要な経験値の増加停止は何レベルですか ?", g.RULES(rf::exp_growth_stop) + 1.0f);
    // Picks 5..20 and stores one less, so 12 stores 11. The classes page reads that value as its
    // stop R.
    rule(g, rf::exp_growth_stop) = static_cast<float>(pick_number(g, s, 5, 20, 7, 65) - 1);
}

// One of the own-page choice lists.
struct ChoiceList {
    int question_row, question_col;
    const char* question;
    int left;                       // the buttons' left edge
    // The buttons span x from `left` to 480. Button j spans y from step·j + top0 to that plus
    // height.
    int top0, step, height;         // button j spans y step x j + top0 to + height
    int text_col;
    std::initializer_list<const char*> texts;
    std::initializer_list<int> text_rows;
    int now_row, now_col;
    int min_y;                      // clicks above are ignored
};

// For undead_dispel (62, 72, 37), button 1 is y 134..171 and button 3 is 278..315.
Box list_button(const ChoiceList& l, int j) { return {l.left, l.step * j + l.top0, 480, l.step * j + l.top0 + l.height}; }

// `hidden` is a 1-based option drawn neither as button nor text, and 0 hides none. text_rows is
// walked alongside texts, so it needs at least as many entries.
void draw_choice_list(Game& g, const ChoiceList& l, int hidden) {
    g.scr.cls();
    write_at(g, l.question_row, l.question_col, 7, sj(l.question));
    int j = 1;
    auto row = l.text_rows.begin();
    for (const char* t : l.texts) {
        if (j != hidden) {
            draw_button(g, list_button(l, j));
            write_at(g, *row, l.text_col, 6, sj(t));
        }
        ++j;
        ++row;
    }
    // Callers print the current value right after this label.
    write_at(g, l.now_row, l.now_col, 6, sj("現在は"));
}

// Clicks count only inside a button, so gaps between buttons are ignored. A hidden option is
// refused by click or key.
int wait_list(Game& g, const ChoiceList& l, int hidden) {
    const int options = static_cast<int>(l.texts.size());
    return wait_for(g, [&](const Choice& c) {
        int j = -1;
        if (c.click) {
            if (c.x < l.left || c.x > 480 || c.y < l.min_y) return -1;
            for (int k = 1; k <= options; ++k)
                if (list_button(l, k).contains(c.x, c.y)) j = k;
        } else {
            const int v = key_value(c.key);
            if (v >= 1 && v <= options) j = v;
        }
        return j == hidden ? -1 : j;
    });
}

// The classes of one option's list, by their first 8 bytes, in red when not in use.
void class_list(Game& g, int r0, int h, bool (*listed)(const Game&, int)) {
    int n = 0;
    for (int k = 0; k < 15; ++k) {
        if (!listed(g, k)) continue;
        // Names stop at the last column.
        const int col = 61 + 9 * (n / h);
        if (col < 80) {
            const auto bytes = static_cast<std::size_t>(std::min(8, 80 - col));
            write_at(g, r0 + n % h, col, class_in_use(g, k) ? 6 : 2, plat::cut_whole(g.CLASS_NAMES(k), bytes));
        }
        ++n;
    }
    // Resets the colour the name writes left behind.
    g.scr.color(6);
}

bool spells_both(const Game& g, int k) { return class_has(g, k, Skill::magic) && class_has(g, k, Skill::holy); }
bool only_class_7(const Game&, int k) { return k == 7; }
bool only_class_3(const Game&, int k) { return k == 3; }
bool thief_fighter(const Game& g, int k) { return class_has(g, k, Skill::combat) && class_has(g, k, Skill::thief); }
bool thief_classes(const Game& g, int k) { return k == 3 || thief_fighter(g, k); }
bool any_thief(const Game& g, int k) { return class_has(g, k, Skill::thief); }

void undead_dispel(Game& g) {
    const ChoiceList l{4, 18, "アンデッドモンスターの解呪はどうしますか ?", 172, 62, 72, 37, 20,
                       {"1  神聖呪文使用可能クラスのみが可", "2  神聖呪文使用可能なキャラクターは可", "3  すべてのクラスが不可"},
                       {8, 12, 16}, 20, 36, 67};
    // Nothing is hidden, so the answer 1..3 stores 0..2, the indices the summary's pick reads.
    draw_choice_list(g, l, 0);
    g.scr.print_number(rule_undead_dispel(g) + 1);
    set_rule_undead_dispel(g, wait_list(g, l, 0) - 1);
}

void identify_rule(Game& g) {
    const bool seventh = class_in_use(g, 7);
    // Option 3 is hidden and refused unless class 7 is in use.
    const int hidden = seventh ? 0 : 3;  // a hidden option takes no answer
    const ChoiceList l{3, 22, "不確定アイテムの鑑別はどうしますか ?", 156, 62, 72, 37, 18,
                       {"1  すべてのクラスが不可", "2  魔法呪文と神聖呪文を持つクラスが可", "3  魔法呪文および神聖呪文のみのクラスが可"},
                       {8, 12, 16}, 20, 34, 134};
    draw_choice_list(g, l, hidden);
    class_list(g, 11, 2, spells_both);
    if (seventh) class_list(g, 16, 1, only_class_7);
    const int now = rule_identify_rule(g);
    g.scr.locate(20, 40);
    // Shows the option number for the stored rule: 2 shows 1, 0 shows 2, 1 shows 3, and other
    // values show unchanged.
    g.scr.print_number(now == 2 ? 1 : now == 0 ? 2 : now == 1 ? 3 : now);
    // Maps option j to (j + 1) % 3, so 1 stores 2, 2 stores 0 and 3 stores 1. This is the inverse
    // of the display above.
    set_rule_identify_rule(g, (wait_list(g, l, hidden) + 1) % 3);
}

void rear_attack(Game& g) {
    // top0 -10 with step 72 puts button 1 at y 62..99 and button 5 at 350..387. Clicks above 67
    // are ignored.
    const ChoiceList l{1, 26, "後衛の直接攻撃はどうしますか ?", 172, -10, 72, 37, 20,
                       {"1  すべてのクラスが不可", "2  盗賊技能のみを持つクラスが可", "3  盗賊技能と戦闘技能を持つクラスが可",
                        "4  盗賊のみおよび盗賊と戦闘のクラスが可", "5  盗賊技能を持つクラスのすべてが可"},
                       {4, 8, 12, 16, 20}, 23, 36, 67};
    draw_choice_list(g, l, 0);
    // Each option's matching classes are listed beside its row, with column heights 1 to 4.
    class_list(g, 8, 1, only_class_3);
    class_list(g, 11, 2, thief_fighter);
    class_list(g, 15, 3, thief_classes);
    class_list(g, 19, 4, any_thief);
    g.scr.locate(23, 42);
    g.scr.print_number(rule_back_row_thieves(g) + 1);
    // Answers 1..5 store 0..4, the indices the summary's pick reads.
    set_rule_back_row_thieves(g, wait_list(g, l, 0) - 1);
}

void map_display(Game& g) {
    const ChoiceList l{1, 18, "迷宮内移動時のＭＡＰ簡易表示はどうしますか ?", 172, 8, 54, 37, 20,
                       {"1  無し", "2  座標（現在位置の座標のみを常時表示）", "3  一部（既に歩いた部分のみ表示する）",
                        "4  全体（その階のＭＡＰ全部を表示する）", "5  詳細（階段・エレベータの位置を表示）",
                        "6  完全（ワープ・罠などの位置も表示）"},
                       {4, 7, 10, 13, 16, 19}, 22, 36, 67};
    draw_choice_list(g, l, 0);
    print_at(g, 22, 43, sj(map_word(g.INITIAL_STOCK(field::initial_stock::automap_rule))));
    const int j = wait_list(g, l, 0);
    // Option 1 stores 0 and option 2 stores 5. Options 3..6 store 1..4, which map_word shows as
    // 一部, 全体, 詳細 and 完全.
    g.INITIAL_STOCK(field::initial_stock::automap_rule) = static_cast<float>(j == 1 ? 0 : j == 2 ? 5 : j - 2);
}

void run_item(Game& g, const State& s, int item) {
    switch (item) {
    case 1: scenario_name(g); break;
    case 2: floor_count(g, s); break;
    case 3: goal_item(g, s); break;
    case 4: party_size(g, s); break;
    // Flips 0 and 1. Item 13 below flips between 1 and 2 with 3 - v.
    case 5: rule(g, rf::weapon_range) = 1 - g.RULES(rf::weapon_range); break;
    case 6: front_attackers(g); break;
    case 7: short_range_groups(g); break;
    case 8:
        // Turning this rule on also forces the ability reset to 1 and spells after class change to
        // 0.
        rule(g, rf::no_class_change) = 1 - g.RULES(rf::no_class_change);
        if (is(g, rf::no_class_change, 1)) {
            rule(g, rf::class_change_resets_abilities) = 1;
            rule(g, rf::spells_after_class_change) = 0;
        }
        break;
    case 9: item_slots(g); break;
    case 10: rule(g, rf::item_weight) = 1 - g.RULES(rf::item_weight); break;
    case 11: weight_limit(g, s); break;
    case 12: set_rule_no_ages(g, 1 - rule_no_ages(g)); break;
    case 13: rule(g, rf::ac_mode) = 3 - g.RULES(rf::ac_mode); break;
    case 14: spell_use_mode(g); break;
    case 15: spell_schools(g); break;
    case 16: growth_stop(g, s); break;
    case 17: set_rule_hp_gain_mode(g, 1 - rule_hp_gain_mode(g)); break;
    case 18: levelup_abilities(g); break;
    case 19: unknown_names(g); break;
    case 20: undead_dispel(g); break;
    case 21: rule(g, rf::monster_graphics) = 1 - g.RULES(rf::monster_graphics); break;
    case 22: identify_rule(g); break;
    case 23: rear_attack(g); break;
    default: map_display(g); break;
    }
}

}  // namespace

// Each pass rebuilds the page, takes one available item, runs its dialog and starts again. Only
// the back button or back key leaves.
Section COMPOSITION_SCREEN(Game& g, State& s) {
    for (;;) {
        build_page(g);
        int item = kNoItem;
        while (item == kNoItem) {
            const Choice c = wait_answer(g);
            // Records how the last answer came so dialogs taking `s` know whether to type or
            // click.
            s.INPUT_MODE = c.click ? 0 : 1;
            item = page_answer(c);
            if (item == kLeave) return Section::SYSTEM_MENU;
            // Unavailable items are swallowed and the prompt is written again.
            if (item != kNoItem && !available(g, item)) item = kNoItem;
            if (item == kNoItem) write_at(g, 23, 58, 7, sj("どれを変更しますか ?"));
        }
        // Wipes the item buttons and redraws the plain summary, so the list shows no buttons while
        // a dialog runs.
        g.scr.fill_box(0, 0, 306, 431, 0);
        DRAW_COMPOSITION_SUMMARY(g);
        // Clears the back button and rows 22-23, where most dialogs draw.
        g.scr.fill_box(0, 414, 456, 431, 0);
        blanks(g, 22, 0, 78);
        blanks(g, 23, 0, 78);
        run_item(g, s, item);
    }
}

}  // namespace sysrules
