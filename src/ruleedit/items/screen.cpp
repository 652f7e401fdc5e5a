// The item record screen: every field of the current item with its key, label and decoded value.
#include <string>

#include "data/classes.h"
#include "data/items.h"
#include "data/packing.h"
#include "data/rules.h"
#include "platform/numfmt.h"
#include "platform/sjis.h"
#include "ruleedit/items/item_editor.h"
#include "ui/text.h"

using plat::sj;

namespace {

using Args = std::vector<plat::UsingArg>;

void using_(Game& g, const char* form, const Args& args) { g.scr.print_using(form, args); }
// Numbers enter print_using argument lists as doubles.
double d(int v) { return static_cast<double>(v); }

// One digit after a power: 1 when it works while merely carried.
void SHOW_CARRY_FLAG(Game& g, int i, int p) {
    g.scr.color(3);
    // Bit p of the carry mask is read. For powers 2 and 11 the bit is inverted before printing, so
    // a stored 0 prints 1 there.
    const int b = (item_carry_mask(g, i) >> p) & 1;
    using_(g, "#", {d(p == 2 || p == 11 ? 1 - b : b)});
    g.scr.color(6);
}

// A label at (row, col) in `colour`, its value following at the cursor.
void label(Game& g, int row, int col, int colour, const char* text) { write_at(g, row, col, colour, sj(text)); }

// A value at (row, col) after `n` blanks there.
void value_at(Game& g, int row, int col, int n, const std::string& text) {
    // Blanking n cells first clears any longer value left from a previous item.
    blanks(g, row, col, n);
    print_at(g, row, col, text);
}

// The record shows what is stored, not what the game makes of it: a switch that fills the place
// from 10^4 up is on from 10000, a one-digit switch whenever its digit is not 0.
bool from_10000(const Game& g, int i, int c) { return g.ITEMS(i, c) >= 10000; }
bool digit_set(const Game& g, int i, int c, int k) { return packing::digit(g.ITEMS(i, c), k) != 0; }
bool above_set(const Game& g, int i, int c) { return packing::above(g.ITEMS(i, c), 4) != 0; }

const char* violation_word(bool curses) { return curses ? "装備で呪" : "装備不可"; }

void left_column(Game& g, int i, int kind) {
    // Kind 6 is not equippable: its class, alignment, sex and race cells all show the same
    // not-applicable text instead of a rule.
    const bool no_equip = kind == 6;
    label(g, 5, 0, 6, "7 ＴＹＰＥ　 ");
    std::string type;  // a damaged kind names no term
    // Kinds 0-7 name term 6 + kind. Kinds 8 and 9 reuse terms 6 and 9, cut to 10 to leave room for
    // the size suffix. Any other kind leaves the cell blank.
    if (kind >= 0 && kind <= 7) {
        type = plat::cut_whole(g.TERMS(6 + kind), 16);
    } else if (kind == 8 || kind == 9) {
        type = plat::cut_whole(g.TERMS(kind == 8 ? 6 : 9), 10) + "(" + sj("大型") + ")";
    }
    value_at(g, 5, 15, 8, type);
    label(g, 6, 0, 6, "8 価格        ");
    value_at(g, 6, 14, 10, plat::format_using("########", {static_cast<double>(item_price(g, i))}));
    for (int c = 0; c < 15; ++c) {
        // Colour 6 marks classes in use and colour 2 marks unused ones.
        const int colour = class_in_use(g, c) ? 6 : 2;
        write_at(g, 7 + c, 0, colour, sj("9 ") + plat::cut_whole(g.CLASS_NAMES(c), 10));
        const char* v = no_equip ? "装備非対象品" : item_class_barred(g, i, c) ? "装備不可" : "装備可";
        value_at(g, 7 + c, 14, 8, sj(v));
    }
    // Bits 0, 1 and 2 of this value go with the alignment, sex and race rules.
    const int violation = item_violation(g, i);
    label(g, 22, 0, alignments_in_use(g) ? 6 : 2, "A 性格　  　  ");
    static const char* const kAlign[] = {"制限なし", "善以外",   "中立以外", "悪以外",
                                         "善中以外", "悪中以外", "善悪以外"};
    std::string a;
    const int rule = item_alignment(g, i);
    if (no_equip) {
        a = sj("装備非対象品");
    } else if (rule >= 0 && rule <= 6) {
        a = sj(kAlign[rule]);
        // Only a restricting rule, 1-6, gets a violation word appended. Rule 0 stays plain, and a
        // rule outside 0-6 leaves the cell blank.
        if (rule > 0) a += sj(violation_word((violation & 1) == 0));
    }
    value_at(g, 22, 14, 8, a);
    label(g, 23, 0, sexes_in_use(g) ? 6 : 2, "B 性別　  　  ");
    const int sex = item_sex(g, i);
    // Any sex value other than 0 and 1 takes the third text.
    std::string s = sj(no_equip ? "装備非対象品" : sex == 0 ? "制限なし" : sex == 1 ? "男性以外" : "女性以外");
    if (!no_equip && sex != 0) s += sj(violation_word((violation & 2) != 0));
    value_at(g, 23, 14, 8, s);
}

std::string spell_name(const Game& g, int s, int bytes) { return plat::cut_whole(g.SPELL_NAMES(s), bytes); }

void middle_column(Game& g, int i, int kind) {
    const int violation = item_violation(g, i);
    for (int r = 0; r < 8; ++r) {
        // A race is drawn as active only when the race rules are in use and that race is in use.
        write_at(g, r, 31, race_in_use(g, r) && races_in_use(g) ? 6 : 2, sj("C ") + g.RACE_NAMES(r));
        const char* v = kind == 6 ? "装備非対象品"
                        : item_race_barred(g, i, r) ? violation_word((violation & 4) != 0)
                                                    : "装備可";
        print_at(g, r, 45, sj(v));
    }
    g.scr.color(6);
    const Dice dice = item_damage_dice(g, i);
    g.scr.locate(8, 31);
    // Each @ takes the next string and each ## a number of up to two digits. So dice 2, 6 and 3
    // print as the label followed by 2 D 6 + 3.
    using_(g, "@##@##@##", {sj("D ダメージ    "), d(dice.count), " D ", d(dice.faces), " + ", d(dice.constant)});
    label(g, 9, 31, 6, "E 追加能力値　");
    if (item_ability_change(g, i) == 0) {
        g.scr.print(sj(" なし"));
    } else {
        const int a = item_changed_ability(g, i);
        // A negative ability index prints no name, only the suffix and the amount.
        g.scr.print((a >= 0 ? g.ABILITY_NAMES(a) : std::string()) + sj("度 "));
        g.scr.print_number(item_ability_change(g, i));
    }
    label(g, 10, 31, 6, "F 呪文　      ");
    // Spell 0 means none, and the carry digit is printed only when there is a spell.
    if (const int s = item_use_spell(g, i); s == 0) {
        g.scr.print(sj(" なし"));
    } else {
        g.scr.print(spell_name(g, s, 14));
        SHOW_CARRY_FLAG(g, i, 0);
    }
    label(g, 11, 31, 6, "G 破壊率　　  ");
    g.scr.print_number(item_use_break_chance(g, i));
    g.scr.print(" %");
    label(g, 12, 31, 6, "H 奇跡　      ");
    // Any stored number shows, those the game does not know included.
    if (const long long m = packing::low(g.ITEMS(i, field::items::miracle), 2); m == 0) {
        g.scr.print(sj(" なし"));
    } else {
        g.scr.print_number(static_cast<double>(m));
        SHOW_CARRY_FLAG(g, i, 1);
    }
    label(g, 13, 31, 6, "I 破壊率　　  ");
    g.scr.print_number(item_power_break_chance(g, i));
    g.scr.print(" %");
    label(g, 14, 31, 6, "J 破壊後      ");
    const int b = item_broken_into(g, i);
    g.scr.print(b == 0 ? std::string() : plat::cut_whole(g.ITEM_NAMES(b, 0), 14));
}

void percent(Game& g, int v) { using_(g, "###@", {d(v), "%"}); }
void spaced_percent(Game& g, const char* lead, int v, const char* tail) { using_(g, "@###@", {lead, d(v), tail}); }

void power_lines(Game& g, int i, int kind) {
    const char* const off = "     なし";
    label(g, 15, 31, 6, "K 呪文　　　  ");
    // The same switch gating is used as on the spell resistance menu.
    if (item_resists(g, i, ItemResist::spell)) {
        percent(g, item_spell_nullify(g, i));
    } else {
        g.scr.print("  0%");
    }
    const int n = item_nullified_spell(g, i);
    g.scr.print(n == 0 ? sj("   なし") : spell_name(g, n, 10));
    // This carry digit is printed even when both spell values show none.
    SHOW_CARRY_FLAG(g, i, 2);

    for (int e = 0; e < 2; ++e) {
        const int row = 16 + e;
        label(g, row, 31, 6, e == 0 ? "K 火炎　　　  " : "K 吹雪　　　  ");
        // Row 0 is fire, switched on when field 15 reaches 10000. Row 1 is cold, on when digit 1
        // of field 7 is set. The breath kinds are 1 + e.
        if (e == 0 ? !from_10000(g, i, 15) : !digit_set(g, i, 7, 1)) {
            g.scr.print(sj(off));
            continue;
        }
        percent(g, item_breath_chance(g, i, 1 + e));
        percent(g, item_spell_damage_chance(g, i, e));
        const int degree = item_spell_damage_degree(g, i, e);
        // The degree prints as its magnitude in parentheses.
        spaced_percent(g, "(", degree < 0 ? -degree : degree, ")");
        SHOW_CARRY_FLAG(g, i, 3 + e);
        // The minus sign here comes from fields 23 and 24, not from the degree. At 10000 or more,
        // "-" is written over column 54 of the row.
        if (from_10000(g, i, 23 + e)) print_at(g, row, 54, "-");
    }
    // Poison to critical: each a switch, up to three percent columns and a carry flag.
    struct Percent {
        const char* lead;
        int value;
        const char* tail;
    };
    struct Row {
        const char* text;
        bool on;
        std::vector<Percent> columns;
        const char* off = "     なし";
    };
    // Each row lists, in order, its breath chance, its spell or gaze nullification where the kind
    // has one, and its direct-attack nullification.
    const Row rows[] = {
        {"K 毒　　　　  ", digit_set(g, i, 7, 2),
         {{"", item_breath_chance(g, i, 3), "%"}, {"    ", item_direct_nullify(g, i, DirectSpecial::poison), "% "}}},
        {"K 石化　　　  ", digit_set(g, i, 8, 4),
         {{"", item_breath_chance(g, i, 4), "%"},
          {"", item_petrify_nullify(g, i), "%"},
          {"", item_direct_nullify(g, i, DirectSpecial::petrify), "% "}}},
        {"K ＤＲＡＩＮ  ", digit_set(g, i, 7, 4),
         {{"", item_breath_chance(g, i, 5), "%"}, {"    ", item_direct_nullify(g, i, DirectSpecial::drain), "% "}}},
        {"K 麻痺        ", from_10000(g, i, 21),
         {{"    ", item_paralysis_nullify(g, i), "%"},
          {"", item_direct_nullify(g, i, DirectSpecial::paralysis), "% "}}},
        {"K CRITICAL     ", from_10000(g, i, 22), {{"       ", item_critical_resist(g, i), "% "}},
         "    なし"},
    };
    // The five rows take carry bits 5 to 9 in row order.
    for (int k = 0; k < 5; ++k) {
        label(g, 18 + k, 31, 6, rows[k].text);
        if (!rows[k].on) {
            g.scr.print(sj(rows[k].off));
            continue;
        }
        for (const Percent& c : rows[k].columns) spaced_percent(g, c.lead, c.value, c.tail);
        SHOW_CARRY_FLAG(g, i, 5 + k);
    }
    // Only kinds 0, 1 and 8 can corrode. The others are greyed and show the not-applicable text.
    const bool corrodes = kind == 0 || kind == 1 || kind == 8;
    label(g, 23, 31, corrodes ? 6 : 2, "K 腐食　　　   ");
    if (!corrodes) {
        g.scr.print(sj("　非対象品"));
    } else if (!from_10000(g, i, 19)) {
        g.scr.print(sj("    なし"));
    } else {
        spaced_percent(g, "       ", item_corrosion_resist(g, i), "%");
    }
    g.scr.color(6);
}

void graphic_texts(Game& g, int i) {
    // "(" lands in the blank before the number.
    g.scr.draw_text(360, 387, plat::text_form(item_breath_degree(g, i)) + ")", 7);
    g.scr.draw_text(360, 387, "(", 7);
    const char* const resist = "RESIST";
    // The letters are drawn one above another, 29 pixels apart, beside the resistance rows.
    for (int k = 0; k < 6; ++k) g.scr.draw_text(352, 270 + 29 * k, std::string(1, resist[k]), 13);
}

void right_column(Game& g, int i, int kind) {
    label(g, 0, 60, weapon_range_in_use(g) ? 6 : 2, "L 攻撃距離    ");
    // Only kinds 0 and 8 have an attack range. Otherwise the text for none is shown.
    g.scr.print(sj(kind != 0 && kind != 8 ? "なし" : above_set(g, i, 5) ? "遠距離" : "近距離"));
    label(g, 1, 60, rule_item_weight(g) == 1 ? 6 : 2, "M 重量         ");
    g.scr.print_number(item_weight(g, i));
    label(g, 2, 60, 6, "N 初期在庫  　 ");
    // Stocks of 9000 and above show as unlimited instead of as a number.
    if (g.INITIAL_STOCK(i) < 9000) {
        g.scr.print_number(g.INITIAL_STOCK(i));
    } else {
        g.scr.print(sj("無限"));
    }
    label(g, 3, 60, 6, "O ＡＣ　　　   ");
    g.scr.print_number(item_armour_class(g, i));
    label(g, 4, 60, 6, "P 増加攻撃数　 ");
    g.scr.print_number(item_attacks(g, i));
    label(g, 5, 60, 6, "Q クリティカル ");
    if (!above_set(g, i, 6)) {
        g.scr.print(" No");
    } else {
        const bool first = from_10000(g, i, 17), second = from_10000(g, i, 18);
        // The two switches map to 1-4: neither gives 2, only the second gives 1, only the first
        // gives 3, and both give 4.
        g.scr.print_number(first ? (second ? 4 : 3) : (second ? 1 : 2));
        SHOW_CARRY_FLAG(g, i, 10);
    }
    label(g, 6, 60, 6, "R ＨＰ回復  　 ");
    g.scr.print_number(item_hp_per_step(g, i));
    SHOW_CARRY_FLAG(g, i, 11);
    label(g, 7, 60, 6, "S 呪い         ");
    g.scr.print(sj(above_set(g, i, 0) ? "あり" : "なし"));
    label(g, 8, 60, 6, "T 入手難易度   ");
    g.scr.print_number(item_difficulty(g, i));
    for (int t = 0; t < 15; ++t) {
        write_at(g, 9 + t, 60, 6, sj("U ") + g.MONSTER_TYPE_NAMES(t));
        print_at(g, 9 + t, 76, item_protects(g, i, t) ? "Yes" : "No");
    }
    const char* const protect = "PROTECT";
    // The letters go down column 74 on every second row, 9 to 21, beside the Yes/No cells.
    for (int k = 0; k < 7; ++k) print_at(g, 9 + 2 * k, 74, std::string(1, protect[k]));
    // The protection carry digit goes below the last letter.
    g.scr.locate(23, 74);
    SHOW_CARRY_FLAG(g, i, 12);
}

}  // namespace

void ITEM_RECORD_SCREEN(Game& g, const ItemEdit& e) {
    const int i = e.current_item;
    g.scr.color(7);
    g.scr.locate(0, 0);
    using_(g, "@###", {"Item  No ", d(i)});
    label(g, 3, 0, 6, "5 名称        ");
    g.scr.print(g.ITEM_NAMES(i, 0));
    label(g, 4, 0, unknown_item_names_in_use(g) ? 6 : 2, "6 不確定名    ");
    g.scr.print(g.ITEM_NAMES(i, 1));
    // Item 1 shows only its number and names, and none of its other fields.
    if (i == 1) return;
    g.scr.color(6);
    const int kind = item_kind(g, i);
    left_column(g, i, kind);
    middle_column(g, i, kind);
    power_lines(g, i, kind);
    graphic_texts(g, i);
    right_column(g, i, kind);
    g.scr.color(6);
}
