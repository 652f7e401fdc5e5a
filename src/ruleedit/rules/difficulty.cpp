// The difficulty page: 24 rules of how hard the scenario plays, and the dialog of each.
#include <string>

#include "data/arith.h"
#include "data/classes.h"
#include "data/items.h"
#include "data/rules.h"
#include "data/treasure.h"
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

// Exact equality test of rule i against v; callers use it for flag values such as 1, 2 and -2.
bool is(const Game& g, int i, double v) { return g.RULES(i) == v; }
bool no_class_change(const Game& g) { return is(g, rf::no_class_change, 1); }
bool no_age(const Game& g) { return rule_no_ages(g) == 1; }

// Decides whether item 1-24 can be chosen. DRAW_DIFFICULTY_SUMMARY greys out the labels of
// unavailable items (colour 2), and DIFFICULTY_SCREEN ignores picks of them. Item 8 needs
// rule_undead_dispel at 1 or below. Items 19-21 need class change allowed, and item 20 also needs
// use_races other than 1. Items 22 and 24 need ages on, and item 23 needs both class change and
// ages. Every other item is always available.
bool available(const Game& g, int item) {
    switch (item) {
    case 8: return !(rule_undead_dispel(g) > 1);
    case 19: case 21: return !no_class_change(g);
    case 20: return !no_class_change(g) && !is(g, rf::use_races, 1);
    case 22: case 24: return !no_age(g);
    case 23: return !no_class_change(g) && !no_age(g);
    default: return true;
    }
}

// Entry 0 is empty so that item n reads kLabels[n] directly.
const char* const kLabels[25] = {
    "",
    "1 ワンダリングモンスターの出現頻度",
    "2 モンスターとの交渉成功率",
    "3 奇襲の発生率の基本値",
    "4 戦闘の際に奇襲になった場合",
    "5 戦闘の際に奇襲になった場合",
    "6 戦闘の際に奇襲になった場合",
    "7 盗賊 TYPE の モンスター",
    "8 モンスターを解呪した場合",
    "9 モンスターのブレスの威力",
    "A 落とし穴に落ちた時のダメージ",
    "B キャラクター作成時の所持金",
    "C レベルアップ時の能力値増加の程度",
    "D レベルアップ時の攻撃回数の増加",
    "E 攻撃順位決定時の乱数の重み",
    "F 戦闘盗賊の両技能を持つクラス",
    "G 罠の判別・解除の難易度 罠の作動確率",
    "H 戦闘時逃走成功率・眠り回復率の基本値",
    "I シナリオクリア時に得られる経験値・金",
    "J クラス変更後の経験値",
    "K クラス変更後の能力値",
    "L クラス変更後",
    "M 蘇生時の年齢増加",
    "N クラス変更時の年齢増加",
    "P 街から迷宮に降りる際の年齢増加",
};

// Row r spans y 18r to 18r+17, so row 23 ends at pixel 431, the bottom of the list. page_answer
// inverts this: a click at y 40 gives 40/18 = 2, row 2, item 3.
Box row_box(int r) { return {12, 18 * r, 308, 18 * r + 17}; }
// Erasing with colour 0 means a button left from an earlier draw does not stay under an item that
// has since become unavailable.
void box_or_blank(Game& g, int r, bool shown) {
    const Box b = row_box(r);
    if (shown) {
        draw_button(g, b);
    } else {
        g.scr.fill_box(b.x1, b.y1, b.x2, b.y2, 0);
    }
}

// Each UTF-8 literal passes through sj before it is printed.
void text(Game& g, const char* utf8) { g.scr.print(sj(utf8)); }
void num(Game& g, double v) { g.scr.print_number(v); }
// Arguments are row first, then column.
void at(Game& g, int row, int col) { g.scr.locate(row, col); }

// Clear-reward column: three digit places and "0000", or "  0".
void reward(Game& g, int row, int col, double v) {
    at(g, row, col);
    if (v > 0) {
        g.scr.print_using("###@", {v, std::string("0000")});
    } else {
        g.scr.print("  0");
    }
}

// Writes item n's current setting on row n-1, starting at column 40. Several cases pad their words
// with trailing spaces so that the shorter word fully covers the longer one when the line is
// redrawn without clearing.
void summary_line(Game& g, int n) {
    const auto& R = g.RULES;
    const int row = n - 1;
    at(g, row, 40);
    switch (n) {
    case 1:
        // zero_frequency stores 0, -1 or -2. A value of 0 still prints as the number 0 here, -2
        // means no battles at all, and -1 (anything else below 0) means only monsters placed on
        // the map appear.
        if (R(rf::encounter_rate) > -1) {
            num(g, R(rf::encounter_rate));
        } else if (is(g, rf::encounter_rate, -2)) {
            text(g, "モンスターは出現しません（無戦闘モード）");
        } else {
            text(g, "マップ上で指定したモンスターのみ出現");
        }
        break;
    case 2: num(g, rule_negotiation_rate(g)), text(g, " ％"); break;
    case 3: {
        num(g, rule_ambush_rate(g)), text(g, " ％");
        // Item 3 also writes the attacker ratio to the right of rows 1 and 2. For example p = 3
        // shows "(パーティ 3:7 モンスター)".
        print_at(g, 1, 55, sj("奇襲を行う側の割合"));
        const int p = rule_ambush_ratio(g);
        at(g, 2, 50);
        text(g, "(パーティ "), num(g, p), g.scr.print(":"), num(g, 10 - p), text(g, " モンスター)");
        break;
    }
    case 4: text(g, "いずれの側も呪文が使え"), text(g, is(g, rf::ambush_no_spells, 1) ? "ない" : "る  "); break;
    case 5: text(g, "パーティーはアイテムが使え"), text(g, is(g, rf::ambush_no_items, 1) ? "ない" : "る  "); break;
    case 6: text(g, "モンスターはブレスが使え"), text(g, is(g, rf::ambush_no_breath, 1) ? "ない" : "る　"); break;
    case 7: text(g, "パーティーのアイテムを盗"), text(g, is(g, rf::thieves_steal, 1) ? "む    " : "まない"); break;
    case 8:
        text(g, "経験値を");
        // If the value is neither 0 nor 1, nothing follows "経験値を".
        if (rule_dispel_experience(g) == 0) text(g, "得られない");
        if (rule_dispel_experience(g) == 1) text(g, "得られる  ");
        break;
    case 9: text(g, "モンスターのＨＰの "), num(g, rule_breath_power(g)), text(g, " ％"); break;
    case 10: text(g, "キャラクターの本来のＨＰの "), num(g, rule_pit_damage(g)), text(g, " ％"); break;
    case 11: {
        const double lowest = rule_starting_gold_min(g);
        // starting_gold packs the two parts as lowest*100+range. Entering 150 and 20 is shown here
        // as "150 ～ 170".
        num(g, lowest), text(g, " ～ "), num(g, lowest + rule_starting_gold_range(g));
        break;
    }
    case 12: num(g, rule_ability_gain(g)); break;
    case 13:
        num(g, rule_attack_step(g)), text(g, "レベルごとに増加");
        at(g, row, 64);
        text(g, "最大"), num(g, rule_max_attacks(g)), text(g, "回まで");
        break;
    case 14:
        if (rule_initiative_weight(g) == rule_codes::initiative_random) {
            text(g, "ランダム");
        } else {
            num(g, rule_initiative_weight(g));
        }
        break;
    case 15: {
        // The AC text differs in length between its two branches, so the 38 columns are blanked
        // first to clear leftovers from a previous draw.
        blanks(g, row, 40, 38);
        at(g, row, 40);
        if (rule_fighter_thief_ac_step(g) == 0) {
            text(g, "レベルアップでＡＣ不変");
        } else {
            num(g, rule_fighter_thief_ac_step(g)), text(g, "レベルごとにＡＣ低下");
        }
        at(g, row, 65);
        const int critical = rule_fighter_thief_critical(g);
        if (critical == 0) {
            text(g, "クリティカル無");
        } else {
            g.scr.print_using("@#", {sj("クリティカル "), static_cast<double>(critical)});
        }
        break;
    }
    case 16: {
        num(g, rule_trap_identify_difficulty(g));
        at(g, row, 52);
        num(g, rule_trap_disarm_difficulty(g));
        at(g, row, 68);
        // The stored value is a code, and trap_trigger_chance turns it into the percentage shown.
        // This is the same lookup luck_check uses to label its boxes.
        const int chance = trap_trigger_chance(trap_chance_code(g));
        if (chance == 0) {
            text(g, " 0 ％");
        } else {
            num(g, chance), text(g, "％");
        }
        break;
    }
    case 17: {
        const int escape = rule_flee_rate(g);
        num(g, escape), text(g, " ％");
        if (escape == 0) text(g, "（逃走の選択は不可）");
        at(g, row, 67);
        const int sleep = rule_sleep_recovery(g);
        // 0 and 9 are special. Values 1-8 show as tens of percent, so 4 prints "40 ％", matching
        // the 0-9 range asked in item 17.
        if (sleep == 0) {
            text(g, "自然回復不能");
        } else if (sleep == 9) {
            text(g, "自動的に回復");
        } else {
            num(g, 10 * sleep), text(g, " ％");
        }
        break;
    }
    case 18: reward(g, row, 40, R(rf::clear_experience)), reward(g, row, 56, R(rf::clear_gold)); break;
    case 19: text(g, "変更前の経験値の "), num(g, R(rf::class_change_experience)), text(g, " ％"); break;
    case 20: text(g, "種族本来の値に戻"), text(g, is(g, rf::class_change_resets_abilities, 1) ? "る    " : "らない"); break;
    case 21: {
        const float v = R(rf::spells_after_class_change);
        text(g, "以前覚えた呪文は使え"), text(g, v > 0 ? "る  " : "ない");
        const int before = g.scr.color();
        // The use-count part is grey when the item is unavailable and colour 0 when spells are not
        // kept (v = 0), which is the same colour fill_box uses to erase. The previous colour is
        // restored afterwards so the next label is not affected.
        g.scr.color(!available(g, 21) ? 2 : v == 0 ? 0 : 6);
        at(g, row, 68);
        // spells_after_change stores 1 for fewer uses and 2 for unchanged, so only 1 prints "減".
        text(g, "使用回数"), text(g, v == 1 ? "減  " : "不変");
        g.scr.color(before);
        break;
    }
    case 22:
        text(g, "神殿"), num(g, rule_temple_revival_ageing(g)), text(g, "年        ");
        text(g, "呪文"), num(g, rule_spell_revival_ageing(g)), text(g, "年");
        break;
    case 23: num(g, rule_class_change_ageing(g)), text(g, " 年"); break;
    default: num(g, descent_ageing_days(g)), text(g, " 日"); break;
    }
}

// The first entry clears the screen and draws every box; the second draws only the box of row 23.
// Neither writes a rule: the page shows the digits as they are stored.
void DRAW_DIFFICULTY_SUMMARY(Game& g, bool first_entry) {
    if (first_entry) {
        g.scr.cls();
        for (int r = 0; r <= 17; ++r) draw_button(g, row_box(r));
        if (rule_undead_dispel(g) > 1) g.scr.fill_box(12, 126, 308, 143, 0);
        box_or_blank(g, 18, !no_class_change(g));
        box_or_blank(g, 19, available(g, 20));
        box_or_blank(g, 20, !no_class_change(g));
        if (no_age(g)) {
            g.scr.fill_box(12, 378, 308, 431, 0);
        } else {
            draw_button(g, row_box(21));
            box_or_blank(g, 22, !no_class_change(g));
        }
    }
    if (!first_entry || !no_age(g)) draw_button(g, row_box(23));
    // Every call rewrites all 24 labels and values. summary_line prints in the colour set here, so
    // unavailable values appear grey as well.
    for (int n = 1; n <= 24; ++n) {
        g.scr.color(available(g, n) ? 6 : 2);
        print_at(g, n - 1, 0, sj(kLabels[n]));
        summary_line(g, n);
    }
}

// Page results other than item numbers 1-24: -1 leaves the page and 0 means nothing was picked.
constexpr int kLeave = -1, kNoItem = 0;

// A click past x 461 and y 413 hits the "0 ＭＥＮＵに戻る" button (462-630, 414-431) and leaves. A click
// in the list maps y to row+1, so y 200 gives 200/18+1 = 12.
int page_answer(const Choice& c) {
    if (c.click) {
        if (c.y > 413 && c.x > 461) return kLeave;
        if (c.x < 8 || c.x > 300 || c.y < 0 || c.y > 431) return kNoItem;
        return c.y / 18 + 1;
    }
    return back_key(c.key) ? kLeave : page_item_key(c.key);
}

// ---- dialogs ----

// One number question on a cleared screen: the question, its other lines, the current value on
// row 9 and SENTAK's answer.
struct Question {
    // Screen row and column of the question text.
    int row, col;
    const char* text;
    // Only the column is variable; the "現在は" line is always written on row 9.
    int now_col;
    double now;
    // Printed after the current value. It may be null, in which case nothing follows the value.
    const char* unit;
    // lo and hi are the range given to pick_number; typed_row and typed_col are where the answer
    // is entered.
    int lo, hi, typed_row, typed_col;
    std::initializer_list<Hint> lines = {};
};

// Passing clear = false writes over the previous question instead of clearing the screen first;
// item 22 uses this for its second question.
int ask(Game& g, const State& s, const Question& q, bool clear = true) {
    if (clear) g.scr.cls();
    write_at(g, q.row, q.col, 7, sj(q.text));
    for (const Hint& h : q.lines) write_at(g, h.row, h.col, 6, sj(h.text));
    write_at(g, 9, q.now_col, 6, sj("現在は "));
    num(g, q.now);
    if (q.unit != nullptr) text(g, q.unit);
    return pick_number(g, s, q.lo, q.hi, q.typed_row, q.typed_col);
}

// Options 1, 2 and 3 store 1 - option, that is 0, -1 and -2, which summary_line case 1 decodes.
// The lambda returns -1 for anything that is not an option. Box k spans y 120+54k to 150+54k, so a
// click at y 180 gives option 2.
void zero_frequency(Game& g) {
    g.scr.cls();
    write_at(g, 3, 33, 7, sj("どれにしますか ?"));
    for (int k = 0; k <= 2; ++k) draw_button(g, {190, 120 + 54 * k, 524, 150 + 54 * k});
    write_at(g, 7, 22, 6, sj("1    ワンダリングモンスターのみ出現しない"));
    print_at(g, 10, 22, sj("2    マップ上で指定したモンスターのみ出現"));
    print_at(g, 13, 22, sj("3    すべてのモンスターが出現しない"));
    const int option = wait_for(g, [](const Choice& c) {
        if (!c.click) {
            const int v = key_value(c.key);
            return v >= 1 && v <= 3 ? v : -1;
        }
        if (c.x < 190 || c.x > 524) return -1;
        for (int k = 0; k <= 2; ++k)
            if (c.y >= 120 + 54 * k && c.y <= 150 + 54 * k) return k + 1;
        return -1;
    });
    g.RULES(rf::encounter_rate) = static_cast<float>(1 - option);
}

// The answer 0..last of a column of boxes 30 pixels apart, the first at `first`: the key "0" or
// the digit, or a click inside a box.
int box_column_answer(const Choice& c, const Box& first, int last) {
    // The key "0" is matched as a string, and other digits are accepted only from 1 to last.
    if (!c.click) {
        const int v = key_value(c.key);
        return c.key == "0" ? 0 : v >= 1 && v <= last ? v : -1;
    }
    // Box k is the first box moved down 30k pixels. With first = {160,100,450,126}, a click at y
    // 165 falls in box 2 (160-186). Clicks in the gaps between boxes return -1.
    for (int k = 0; k <= last; ++k)
        if (Box{first.x1, first.y1 + 30 * k, first.x2, first.y2 + 30 * k}.contains(c.x, c.y)) return k;
    return -1;
}

// The chosen box index k (0-9) is stored as the party's share, and the monsters get 10 - k. For
// example, box 3 reads "パーティ 3 : 7".
void surprise_share(Game& g) {
    g.scr.cls();
    write_at(g, 1, 18, 7, sj("奇襲を行う側の割合はどれにしますか ?"));
    const int p = rule_ambush_ratio(g);
    write_at(g, 3, 27, 6, sj("現在は "));
    num(g, p), g.scr.print(":"), num(g, 10 - p);
    for (int k = 0; k <= 9; ++k) {
        draw_button(g, {160, 100 + 30 * k, 450, 126 + 30 * k});
        if (k == 0) {
            g.scr.draw_text(148, 104, sj("0    パーティ  0 : 10  モンスター"), 13);
        } else {
            g.scr.draw_text(140, 104 + 30 * k,
                            plat::text_form(k) + sj("    パーティ ") + std::to_string(k) + " : " +
                                std::to_string(10 - k) + sj("  モンスター"),
                            13);
        }
    }
    set_rule_ambush_ratio(g, wait_for(g, [](const Choice& c) { return box_column_answer(c, {160, 100, 450, 126}, 9); }));
}

// Item B: both parts always typed at the bottom of the page.
int gold_part(Game& g, const char* hint, double now, const char* prompt, int most) {
    g.scr.cls();
    DRAW_DIFFICULTY_SUMMARY(g, false);
    blanks(g, 23, 1, 78);
    write_at(g, 23, 45, 6, sj(hint));
    num(g, now);
    return ask_whole(g, 23, 1, sj(prompt), 0, most, true);
}

void starting_gold(Game& g) {
    const int lowest = gold_part(g, "Input  0 - 250    現在は ", rule_starting_gold_min(g), "最低額はいくらにしますか ?  ", 250);
    const int range = gold_part(g, "Input  0 - 99     現在は ", rule_starting_gold_range(g), "範囲はどのくらいにしますか ?  ", 99);
    // range is at most 99, so it fits in the last two decimal digits and never overlaps lowest.
    // For example, 120 and 35 are stored as 12035, and the largest possible value is 25099.
    g.RULES(rf::starting_gold) = static_cast<float>(lowest * 100 + range);
}

// Seventeen boxes 36 pixels apart hold 0-16, and the on-screen note says 16 means random. Only
// clicks count; any key makes the lambda return -1.
void initiative_weight(Game& g) {
    g.scr.cls();
    write_at(g, 5, 11, 7, sj("戦闘時の順位決定における乱数の重みはどの程度にしますか ?"));
    write_at(g, 9, 21, 6, sj("現在は "));
    if (rule_initiative_weight(g) == rule_codes::initiative_random) {
        text(g, "ランダム");
    } else {
        num(g, rule_initiative_weight(g));
    }
    for (int k = 0; k <= 16; ++k) {
        draw_button(g, {16 + 36 * k, 202, 46 + 36 * k, 226});
        // Single-digit labels are shifted 4 pixels right.
        g.scr.draw_text(16 + 36 * k + (k < 10 ? 4 : 0), 205, plat::text_form(k), 13);
    }
    print_at(g, 16, 16, sj("キーボード入力はできません　　　（１６はランダム）"));
    set_rule_initiative_weight(g, wait_for(g, [](const Choice& c) {
        if (!c.click || c.x < 16 || c.x > 622 || c.y < 202 || c.y > 226) return -1;
        for (int k = 0; k <= 16; ++k)
            if (36 * k + 15 < c.x && c.x < 36 * k + 47) return k;
        return -1;
    }));
}

// Row 23's Yes/No buttons are pixel graphics, so the row needs a pixel fill as well as blanks for
// its text.
void CLEAR_BOTTOM_ROW(Game& g) {
    g.scr.fill_box(0, 414, 639, 431, 0);
    blanks(g, 23, 1, 78);
}
// Yes spans x 440-512 and No spans 528-600. Keys are mapped to x 500 and 540, inside those
// buttons. The chosen x is stored in WORK.mouse_x. The answer is Yes when x < 520, so a click in
// the gap at 513-519 counts as Yes and 520-527 as No.
bool ASK_YES_NO_BOTTOM(Game& g) {
    draw_button(g, {440, 414, 512, 431});
    draw_button(g, {528, 414, 600, 431});
    write_at(g, 23, 58, 6, "Yes        No");
    const int x = wait_for(g, [](const Choice& c) {
        if (c.click) return c.y < 414 || c.x < 440 || c.x > 600 ? -1 : c.x;
        return yes_key(c.key) ? 500 : no_key(c.key) ? 540 : -1;
    });
    g.WORK.mouse_x = static_cast<float>(x);
    return x < 520;
}

// Stores 0 when old spells are lost. When spell_use_mode is 2, it stores 2 (uses unchanged)
// without asking the second question. Otherwise it stores 1 if uses are reduced and 2 if they are
// not.
void spells_after_change(Game& g) {
    float& v = g.RULES(rf::spells_after_class_change);
    CLEAR_BOTTOM_ROW(g);
    write_at(g, 23, 4, 7, sj("クラスを変更した後にも以前覚えた呪文は使えますか ?"));
    if (!ASK_YES_NO_BOTTOM(g)) {
        v = 0;
        return;
    }
    if (is(g, rf::spell_use_mode, 2)) {
        v = 2;
        return;
    }
    CLEAR_BOTTOM_ROW(g);
    write_at(g, 23, 4, 7, sj("クラスを変更後には呪文の使用回数は減りますか ?    "));
    v = ASK_YES_NO_BOTTOM(g) ? 1 : 2;
}

void descent_days(Game& g) {
    for (;;) {
        g.scr.cls();
        write_at(g, 10, 23, 6, sj("Input 0 - 7300    現在は "));
        num(g, descent_ageing_days(g)), text(g, " 日");
        print_at(g, 15, 23, sj("（キーボード入力のみです）"));
        g.scr.color(7);
        g.scr.locate(7, 15);
        bool overflow = false;
        // The typed text is converted by plat::val and floored, so "12.7" becomes 12. An overflow,
        // or any value outside 0-7300, repeats the whole prompt.
        const double v = arith::int_floor(plat::val(g.p.input_line(sj("迷宮に降りる際に年齢は何日増加しますか ?  ")), &overflow));
        if (!overflow && v >= 0 && v <= 7300) {
            set_descent_ageing_days(g, static_cast<int>(v));
            return;
        }
    }
}

// ---- item G: the trap menu and its three dialogs ----

// The success rates a difficulty v gives by trap level, for the three kinds of class, at the
// lowest ability the thief class allows and at the highest. No table when the highest ability is
// not a plain 1-40: above 40 it is the race's own, and 0 or below would divide by 0.
void TRAP_SUCCESS_PREVIEW(Game& g, const char* heading, int v, bool disarm) {
    write_at(g, 0, 34, 6, sj(heading));
    // R is the rule for the highest ability and also serves as the divisor in both formulas.
    const double R = g.RULES(rf::ability_max);
    if (R > 40) {
        print_at(g, 12, 30, sj("種族によって異なります"));
        return;
    }
    if (!(R > 0)) return;
    const auto& C = g.CLASSES;
    // Column min_ability+5 of CLASSES row 3 is used as the lowest ability, falling back to +4 when
    // that is 0.
    double m = C(3, field::classes::min_ability + 5);
    if (m == 0) m = C(3, field::classes::min_ability + 4);
    write_at(g, 3, 11, 7, sj("罠レベル　　１　　　　２　　　　３　　　　４　　　　５"));
    print_at(g, 7, 0, sj("盗賊技能のみのクラス"));
    print_at(g, 13, 0, sj("盗賊技能も持つクラス"));
    print_at(g, 19, 0, sj("盗賊技能なしのクラス"));
    g.scr.color(6);
    constexpr int kRows[3] = {6, 12, 18};
    constexpr double kSkill[3] = {50, 45, 10};
    for (int kind = 0; kind < 3; ++kind) {
        for (int high = 0; high <= 1; ++high) {
            const double a = high == 1 ? R : m;
            const int row = kRows[kind] + 2 * high;
            for (int t = 1; t <= 5; ++t) {
                // For example, with skill 50, a = R = 20, v = 0 and t = 1: disarm gives
                // floor(100000/1001) = 99, and identify gives floor(999*2/20) = 99. A higher
                // difficulty v or trap level t lowers both rates.
                double rate = disarm ? arith::int_floor(100 * kSkill[kind] * a / (50 * R + (10.0 * v + 1) * t))
                                     : arith::int_floor((kSkill[kind] * a - (v + 1.0) * t) * 2 / R);
                // Only the identify formula can go below zero, and it is clamped to 0 %.
                if (!disarm && rate < 0) rate = 0;
                // Trap level t goes in column 10t+11, from 21 to 61, under the level headings. The
                // lowest-ability line sits on the kind's row, and the highest-ability line two
                // rows below.
                at(g, row, 10 * t + 11);
                g.scr.print_using("###@", {rate, std::string("%")});
            }
            if (kind == 0) text(g, high == 1 ? "   能力値最大時" : "   能力値最小時");
        }
    }
}

// A trap difficulty 0-99 asked on its own page, then its preview; stored once the preview is
// dismissed.
void trap_difficulty(Game& g, const State& s, bool disarm) {
    const int now = disarm ? rule_trap_disarm_difficulty(g) : rule_trap_identify_difficulty(g);
    const int v = ask(g, s, {5, 19, disarm ? "罠の解除の難易度は ?" : "罠の判別の難易度は ?", 21, static_cast<double>(now),
                             nullptr, 0, 99, 5, 41, {{7, 17, "0 (難易度小)  -  99 (難易度大)"}}});
    g.scr.cls();
    TRAP_SUCCESS_PREVIEW(g, disarm ? "罠解除成功率" : "罠判別成功率", v, disarm);
    write_at(g, 23, 32, 4, "Click Left Button");
    (void)wait_answer(g);
    if (disarm) {
        set_rule_trap_disarm_difficulty(g, v);
    } else {
        set_rule_trap_identify_difficulty(g, v);
    }
}

// Each box index k (0-6) is a code, and its percentage is looked up through trap_trigger_chance.
// The index picked is stored directly as the new code.
void luck_check(Game& g) {
    g.scr.cls();
    write_at(g, 2, 15, 7, sj("罠の解除に失敗した際に罠の作動の幸運度判定を行う確率"));
    write_at(g, 4, 27, 6, sj("（選択した罠が正しかった場合）"));
    print_at(g, 6, 11, sj("選択した罠が誤っていた場合は１００％の確率で幸運度判定を行います"));
    for (int k = 0; k <= 6; ++k) {
        draw_button(g, {310, 150 + 30 * k, 378, 174 + 30 * k});
        const int y = 152 + 30 * k;
        if (k == 0) {
            g.scr.draw_text(296, y, sj("0     0    ％"), 13);
            continue;
        }
        g.scr.draw_text(288, y, plat::text_form(k), 13);
        g.scr.draw_text(328, y, std::string(k <= 4 ? " " : "").append(plat::text_form(trap_trigger_chance(k))), 13);
        g.scr.draw_text(384, y, sj("％"), 13);
    }
    const int chance = trap_trigger_chance(trap_chance_code(g));
    at(g, 22, 33);
    if (chance == 0) {
        text(g, "現在は　0　％");
    } else {
        text(g, "現在は "), num(g, chance), text(g, " ％");
    }
    set_trap_chance_code(g, wait_for(g, [](const Choice& c) { return box_column_answer(c, {310, 150, 378, 174}, 6); }));
}

// Loops until 0 is picked. A click returns n and a key returns 10+n, so INPUT_MODE can be set
// before option = a % 10 is taken. For example, the key "2" gives 12, INPUT_MODE 1, and the disarm
// dialog.
void trap_menu(Game& g, State& s) {
    for (;;) {
        g.scr.cls();
        write_at(g, 3, 29, 7, sj("どれにしますか ?"));
        for (int k = 0; k <= 3; ++k) draw_button(g, {190, 120 + 54 * k, 424, 150 + 54 * k});
        write_at(g, 7, 22, 6, sj("1    罠の判別の難易度　　　　　　　現在は"));
        num(g, rule_trap_identify_difficulty(g));
        print_at(g, 10, 22, sj("2    罠の解除の難易度　　　　　　　現在は"));
        num(g, rule_trap_disarm_difficulty(g));
        print_at(g, 13, 22, sj("3    罠の作動確率　　　　　　　　　現在は"));
        num(g, trap_trigger_chance(trap_chance_code(g))), text(g, "％");
        print_at(g, 16, 22, sj("0    戻る"));
        // Back 0; an option n as n by a click, 10 + n by a key.
        const int a = wait_for(g, [](const Choice& c) {
            if (c.click) {
                if (c.x < 190 || c.x > 424 || c.y < 120 || c.y > 312) return -1;
                if (c.y > 281) return 0;
                for (int n = 1; n <= 3; ++n)
                    if (c.y >= 54 * n + 66 && c.y <= 54 * n + 94) return n;
                return -1;
            }
            if (c.key == "0") return 0;
            const int v = key_value(c.key);
            return v >= 1 && v <= 3 ? 10 + v : -1;
        });
        if (a == 0) return;
        s.INPUT_MODE = a > 10 ? 1 : 0;
        const int option = a % 10;
        if (option == 3) {
            luck_check(g);
        } else {
            trap_difficulty(g, s, option == 2);
        }
    }
}

// Toggles a 0/1 flag.
void flip(Game& g, int i) { g.RULES(i) = 1 - g.RULES(i); }

void run_item(Game& g, State& s, int item) {
    auto& R = g.RULES;
    switch (item) {
    case 1: {
        // Codes 0, -1 and -2 all show as a current value of 0. Answering 0 opens the three-way
        // choice instead of storing 0 directly.
        const int v = ask(g, s, {2, 19, "ワンダリングモンスターの出現頻度は ?", 25, R(rf::encounter_rate) < 1 ? 0 : R(rf::encounter_rate),
                                 nullptr, 0, 100, 5, 57,
                                 {{4, 10, "1 (頻度小)  -  100 (頻度大)       0 の場合はモンスターは出現しません"},
                                  {6, 14, "100 の場合で　およそ２０％（地下１階）～３０％（地下１５階）です"}}});
        if (v == 0) {
            zero_frequency(g);
        } else {
            R(rf::encounter_rate) = static_cast<float>(v);
        }
        break;
    }
    case 2:
        set_rule_negotiation_rate(g, ask(g, s, {7, 19, "モンスターとの交渉の成功率は ?", 25, static_cast<double>(rule_negotiation_rate(g)), "%", 0, 100, 7, 51}));
        break;
    case 3:
        set_rule_ambush_rate(g, ask(g, s, {7, 19, "奇襲の発生率の基本値は ?", 25, static_cast<double>(rule_ambush_rate(g)), "%", 0, 100, 7, 51}));
        surprise_share(g);
        break;
    case 4: flip(g, rf::ambush_no_spells); break;
    case 5: flip(g, rf::ambush_no_items); break;
    case 6: flip(g, rf::ambush_no_breath); break;
    case 7: flip(g, rf::thieves_steal); break;
    case 8: set_rule_dispel_experience(g, 1 - rule_dispel_experience(g)); break;
    case 9:
        set_rule_breath_power(g, ask(g, s, {7, 17, "ブレスの威力はモンスターのＨＰの何％にしますか ?", 25, static_cast<double>(rule_breath_power(g)), nullptr, 1, 100, 7, 67}));
        break;
    case 10:
        set_rule_pit_damage(g, ask(g, s, {7, 15, "落とし穴に落ちたときのダメージはＨＰの何％にしますか ?", 25, static_cast<double>(rule_pit_damage(g)), nullptr, 1, 100, 7, 71}));
        break;
    case 11: starting_gold(g); break;
    case 12:
        set_rule_ability_gain(g, ask(g, s, {5, 13, "レベルアップに伴う能力値増加の程度はいくらにしますか ?", 25, static_cast<double>(rule_ability_gain(g)), nullptr, 0, 10, 5, 69,
                                            {{7, 15, "1 (困難)  -  10 (容易)     (能力値が変わらないときは 0)"}}}));
        break;
    case 13:
        set_rule_attack_step(g, ask(g, s, {5, 11, "戦闘技能を持つクラスの攻撃回数は何レベルごとに増加しますか ?", 21,
                                           static_cast<double>(packing::above(R(rf::attack_step), 2)), nullptr, 1, 10, 5, 73,
                                           {{7, 15, "（戦闘技能を持たないクラスはその１０倍ごと）"}}}));
        set_rule_max_attacks(g, ask(g, s, {7, 15, "攻撃回数は最大何回まで増加しますか ?", 21,
                                           static_cast<double>(packing::above(R(rf::max_attacks), 2)), nullptr, 1, 30, 7, 53}));
        break;
    case 14: initiative_weight(g); break;
    case 15:
        set_rule_fighter_thief_ac_step(g, ask(g, s, {5, 7, "戦闘盗賊の両技能を持ったクラスは何レベルごとにＡＣが低下しますか ?", 25,
                                                     static_cast<double>(rule_fighter_thief_ac_step(g)), nullptr, 0, 9, 5, 75,
                                                     {{7, 25, "(低下しない場合は 0)"}}}));
        set_rule_fighter_thief_critical(g, ask(g, s, {5, 7, "戦闘盗賊の両技能を持ったクラスのクリティカルヒット発生度 ?", 25,
                                                      static_cast<double>(rule_fighter_thief_critical(g)), nullptr, 0, 5, 5, 75,
                                                      {{7, 25, "(発生しない場合は 0)"}}}));
        break;
    case 16: trap_menu(g, s); break;
    case 17:
        set_rule_flee_rate(g, ask(g, s, {5, 13, "戦闘時の逃走成功率の基本値はいくらにしますか ?", 25, static_cast<double>(rule_flee_rate(g)), "%", 0, 100, 5, 69,
                                         {{7, 15, "Input 0  -  100      (0 のときは逃走の選択ができなくなります)"}}}));
        set_rule_sleep_recovery(g, ask(g, s, {5, 13, "戦闘時の眠りからの回復の程度はいくらにしますか ?", 25, static_cast<double>(rule_sleep_recovery(g)), nullptr, 0, 9, 5, 69,
                                              {{7, 15, "0 (困難)  -  9 (容易)     (自然には回復しないときは 0)"},
                                               {8, 41, "(自動的に必ず回復するときは 9)"}}}));
        break;
    case 18:
        // Both values are in units of ten thousand (万単位), which is why reward appends "0000".
        R(rf::clear_experience) = static_cast<float>(ask(g, s, {7, 5, "シナリオクリア時に得られる経験値はいくらにしますか ?          （万単位）", 55, R(rf::clear_experience), nullptr, 0, 100, 7, 63}));
        R(rf::clear_gold) = static_cast<float>(ask(g, s, {7, 9, "シナリオクリア時に得られる金はいくらにしますか ?           （万単位）", 55, R(rf::clear_gold), nullptr, 0, 100, 7, 63}));
        break;
    case 19:
        R(rf::class_change_experience) = static_cast<float>(ask(g, s, {7, 17, "クラス変更後の経験値は元の値の何％になりますか ?", 25, R(rf::class_change_experience), nullptr, 0, 100, 7, 67}));
        break;
    case 20: flip(g, rf::class_change_resets_abilities); break;
    case 21: spells_after_change(g); break;
    case 22:
        set_rule_temple_revival_ageing(g, ask(g, s, {6, 11, "神殿での蘇生時に年齢はいくつ増加しますか ?", 25, static_cast<double>(rule_temple_revival_ageing(g)), "年", 0, 9, 7, 61}));
        // With clear = false and the same row and column, "呪文" overwrites the "神殿" at the start of
        // the first question, so the rest of that sentence is reused. The current value on row 9
        // is rewritten as well.
        set_rule_spell_revival_ageing(g, ask(g, s, {6, 11, "呪文", 25, static_cast<double>(rule_spell_revival_ageing(g)), "年", 0, 9, 7, 61}, false));
        break;
    case 23:
        set_rule_class_change_ageing(g, ask(g, s, {7, 19, "クラス変更時に年齢はいくつ増加しますか ?", 25, static_cast<double>(rule_class_change_ageing(g)), nullptr, 0, 9, 7, 61}));
        break;
    default: descent_days(g); break;
    }
}

}  // namespace

// Each pass redraws the full page and runs one item. Leaving returns SYSTEM_MENU.
Section DIFFICULTY_SCREEN(Game& g, State& s) {
    for (;;) {
        DRAW_DIFFICULTY_SUMMARY(g, true);
        draw_button(g, {462, 414, 630, 431});
        g.scr.draw_text(450, 415, sj("0 ＭＥＮＵに戻る"), 13);
        write_at(g, 22, 58, 7, sj("どれを変更しますか ?"));
        int item = kNoItem;
        while (item == kNoItem) {
            const Choice c = wait_answer(g);
            item = page_answer(c);
            if (item == kLeave) return Section::SYSTEM_MENU;
            if (item == kNoItem) continue;
            // INPUT_MODE follows the latest pick, keyboard 1 or click 0, before the availability
            // check, so an unavailable pick still sets it.
            s.INPUT_MODE = c.click ? 0 : 1;
            if (!available(g, item)) item = kNoItem;
        }
        // For the items not listed, the bottom two rows and the box column are wiped, and the
        // summary is redrawn without boxes before the dialog runs.
        if (item != 3 && item != 4 && item != 5 && item != 6 && item != 7 && item != 11 && item != 19) {
            blanks(g, 22, 0, 79);
            blanks(g, 23, 0, 79);
            g.scr.fill_box(0, 0, 308, 431, 0);
            DRAW_DIFFICULTY_SUMMARY(g, false);
            g.scr.color(6);
        }
        run_item(g, s, item);
    }
}

}  // namespace sysrules
