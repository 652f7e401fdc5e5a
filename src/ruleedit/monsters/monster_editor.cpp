// The monster editor: its main screen and menu, the record screen, the chooser, the table
// operations, the attack pattern and the picture numbers.
#include "ruleedit/monsters/monster_editor.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/arith.h"
#include "data/items.h"
#include "data/monsters.h"
#include "data/rules.h"
#include "editor/pickers.h"
#include "platform/numfmt.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ruleedit/ruleedit.h"
#include "ui/box.h"
#include "ui/text.h"

using plat::sj;
using S = MonsterSection;

namespace {

namespace rf = field::rules;

// The rule cell is compared exactly with v, so a flag holding anything but 0 or 1 fails both
// tests; such a value is taken as "not 0" where the screen asks about 0 and as "not 1" where it
// asks about 1.
bool rule_is(const Game& g, int rule, double v) { return g.RULES(rule) == v; }

// Column c of the current row, read at the time of the call, so each read follows
// `current_monster` as it stands then.
double cell(const MonsterEditor& e, int c) { return e.g.MONSTERS(e.m(), c); }

// A name as the record shows it: never more than 16 bytes, never half a character.
std::string shown_name(const std::string& name) { return plat::cut_whole(name, 16); }

void yes_no(Game& g, bool yes, const char* no_text) { g.scr.print(yes ? "Yes" : no_text); }

// Faces, "面ダイス", count, `plus`, constant.
void print_dice(plat::Screen& s, const Dice& d, const char* plus = "個 ＋") {
    // Printed in the order faces, count, constant. For example, faces 6, count 2 and constant 3
    // print 6, "面ダイス", 2, `plus`, 3.
    s.print_number(d.faces);
    s.print(sj("面ダイス"));
    s.print_number(d.count);
    s.print(sj(plus));
    s.print_number(d.constant);
}

// ---- the record screen ----

void record_left(MonsterEditor& e) {
    Game& g = e.g;
    plat::Screen& s = g.scr;
    const int m = e.m();
    // Row r of the left column is field r - 2: row 3 is field 1, the one keyed '5'. Row 4 (field
    // 2) takes colour 2 unless the unknown-names rule is exactly 0.
    write_at(g, 3, 0, 6, sj("5 名称　　　　  "));
    s.print(shown_name(g.MONSTER_NAMES(m, 0)));
    write_at(g, 4, 0, rule_is(g, rf::unknown_monster_names, 0) ? 6 : 2, sj("6 不確定名　　　"));
    s.print(shown_name(g.MONSTER_NAMES(m, 1)));
    write_at(g, 5, 0, 6, sj("7 Ｔｙｐｅ  　  "));
    // A negative type prints nothing after the label.
    if (monster_type(g, m) >= 0) s.print(g.MONSTER_TYPE_NAMES(monster_type(g, m)));
    print_at(g, 6, 0, sj("8 ＬＥＶＥＬ　 "));
    s.print_number(static_cast<double>(packing::above(cell(e, 2), 2)));
    print_at(g, 7, 0, sj("9 神聖呪文  　 "));
    s.print_number(monster_holy_spell_level(g, m));
    s.print(sj(" レベル"));
    print_at(g, 8, 0, sj("A 魔法呪文  　 "));
    s.print_number(monster_magic_spell_level(g, m));
    s.print(sj(" レベル"));
    print_at(g, 9, 0, sj("B 攻撃回数  　 "));
    // Attack k goes on row 9 + k (rows 10-15, fields 8-13), and at most six rows are printed
    // whatever the count holds. For example, a count of 2 fills rows 10-11 and leaves rows 12-15
    // without a label or a button.
    s.print_number(e.attack_count);
    s.print(sj("回"));
    static const char* const attack_labels[] = {"C 攻撃力１　　 ", "D 攻撃力２　　 ", "E 攻撃力３　　 ",
                                                "F 攻撃力４　　 ", "G 攻撃力５　　 ", "H 攻撃力６　　 "};
    for (int k = 1; k <= std::min(e.attack_count, 6); ++k) {
        print_at(g, 9 + k, 0, sj(attack_labels[k - 1]));
        print_dice(s, monster_attack(g, m, k));
    }
    print_at(g, 16, 0, sj("I 毒    　　　  特殊攻撃 "));
    yes_no(g, monster_switch_shown(g, m, MonsterSwitch::poison_attack), "No ");
    struct Special {
        const char* label;
        MonsterSwitch attack;
        int resist_column;
    };
    static const Special specials[] = {
        {"J 麻痺    　　  特殊攻撃 ", MonsterSwitch::paralysis_attack, 21},
        {"K 石化      　  特殊攻撃 ", MonsterSwitch::petrify_attack, 22},
        {"L クリティカル  特殊攻撃 ", MonsterSwitch::critical_attack, 23},
    };
    // Paralysis, petrify and critical take rows 17-19. Each one's resistance counts as Yes when
    // its column (21, 22 or 23) holds more than 9999. The poison line above has no resistance.
    for (int i = 0; i < 3; ++i) {
        print_at(g, 17 + i, 0, sj(specials[i].label));
        yes_no(g, monster_switch_shown(g, m, specials[i].attack), "No ");
        print_at(g, 17 + i, 30, sj("耐性 "));
        yes_no(g, cell(e, specials[i].resist_column) > 9999, "No ");
    }
    print_at(g, 20, 0, sj("M ドレイン      "));
    s.print_number(monster_drain_level(g, m));
    s.print(sj(" レベル"));
    print_at(g, 21, 0, sj("N ブレス　      "));
    static const char* const breaths[] = {"No    ", "FIRE  ", "COLD  ", "POISON", "STONE "};
    // Any breath value outside 0-4, negative ones included, prints "DRAIN ".
    const int b = monster_breath(g, m);
    s.print(b >= 0 && b <= 4 ? breaths[b] : "DRAIN ");
    print_at(g, 22, 0, sj("O ゲイズ        "));
    // Only the values 1, 2 and 3 of packing::high of column 4 have a gaze name; any other value
    // prints "No".
    const long long gaze = packing::high(cell(e, 4));
    s.print(gaze == 3 ? sj("麻痺") : gaze == 2 ? sj("石化") : gaze == 1 ? sj("眠り") : std::string("No"));
    print_at(g, 23, 0, sj("P 腐食          "));
    // Corrosion shows "No " only while column 24 is below 10000 and column 25 below 100. This
    // return ends record_left, so this block must stay last.
    const double c24 = cell(e, 24), c25 = cell(e, 25);
    if (c24 < 10000 && c25 < 100) {
        s.print("No ");
        return;
    }
    // Each rate goes to row 23 at its own column: 16 for a hit, 23 for a miss, 30 for column 25. A
    // rate of exactly 100 is printed as the literal "100 %".
    const auto rate = [&](int col, int shown) {
        g.scr.locate(23, col);
        if (shown == 100) return s.print("100 %");
        s.print_number(shown);
        s.print("%");
    };
    // The thresholds stack. For example, column 24 at 15000 shows only the on-hit rate, while
    // 25000 shows both the on-hit and the on-miss rate.
    if (c24 > 9999) rate(16, monster_corrosion_on_hit(g, m));
    if (c24 > 19999) rate(23, monster_corrosion_on_miss(g, m));
    // Column 25's rate is shown whatever column 24 holds.
    if (c25 > 99) {
        g.scr.locate(23, 30);
        s.print_number(static_cast<double>(packing::above(c25, 2)));
        s.print("%");
    }
}

// The reduction of `element` and, for fire and cold, the increase kept beside it.
void resistance_line(MonsterEditor& e, int row, const char* label, MonsterSwitch sw, int element) {
    Game& g = e.g;
    print_at(g, row, 40, sj(label));
    // With the switch off, only " No" is printed and no percentages follow.
    if (!monster_switch_shown(g, e.m(), sw)) return g.scr.print(" No");
    g.scr.print_using("###@", {static_cast<double>(monster_damage_reduction(g, e.m(), element)), "%"});
    // Element 0 has no second figure. On element 1's row the extra percentage comes from
    // monster_cold_vulnerability, and on element 2's row from monster_fire_vulnerability.
    if (element == 0) return;
    const int more =
        element == 1 ? monster_cold_vulnerability(g, e.m()) : monster_fire_vulnerability(g, e.m());
    g.scr.print_using("@##@", {"(", static_cast<double>(more), "%)"});
}

void switch_line(MonsterEditor& e, int row, const char* label, MonsterSwitch sw, bool inverted) {
    print_at(e.g, row, 40, sj(label));
    const bool on = monster_switch_shown(e.g, e.m(), sw);
    // With `inverted` set, a switch that is off reads "Yes". Rows 14 and 15 use this.
    e.g.scr.print(on != inverted ? "Yes" : "No");
}

// The file name of picture n.
std::string picture_file(long long n) { return plat::hex_form(n) + "M.BMP"; }

// Loads and draws one picture; any failure skips it silently. The picture object is empty again
// afterwards on every path, for the next screen and the battle.
void draw_monster_picture(Game& g, long long n, int y) {
    // Only a plat::GameError from loading or drawing is swallowed; any other exception leaves the
    // function.
    try {
        g.p.picture_load(picture_file(n));
        g.p.picture_draw(518, y, 120, 120);
    } catch (const plat::GameError&) {}
    // This runs after the catch, so a picture that loaded but failed to draw is still released.
    if (g.p.picture_loaded()) g.p.picture_release();
}

void picture_line(MonsterEditor& e, int row, long long n, const char* format, int col) {
    plat::Screen& s = e.g.scr;
    // A stored 0 prints its text at column 69, whatever column the caller gave.
    if (n == 0) return print_at(e.g, row, 69, sj("表示しない"));
    s.locate(row, col);
    // A negative number prints empty parentheses, with no file name.
    s.print_using(format, {static_cast<double>(n), " (", n < 0 ? std::string() : picture_file(n), ")"});
}

void record_right(MonsterEditor& e) {
    Game& g = e.g;
    plat::Screen& s = g.scr;
    const int m = e.m();
    print_at(g, 0, 40, sj("Q 攻撃パターン   "));
    SHOW_ATTACK_PATTERN(e);
    print_at(g, 1, 40, sj("R 出現数  頻度 "));
    print_dice(s, monster_group_dice(g, m));
    s.locate(1, 76);
    // The frequency is read from the ITEMS table at row m. A value above 9999 shows its
    // packing::high part in parentheses; anything else prints "(10)".
    const double freq = g.ITEMS(m, field::items::frequency);
    if (freq > 9999) {
        s.print_using("@#@", {" (", static_cast<double>(packing::high(freq)), ")"});
    } else {
        s.print("(10)");
    }
    print_at(g, 2, 40, sj("S ＨＰ　    　 "));
    const Dice hp = monster_hp_dice(g, m);
    // When the count reaches 100 and gains a digit, the space before ＋ is dropped.
    print_dice(s, hp, hp.count < 100 ? "個 ＋" : "個＋");
    print_at(g, 3, 40, sj("T ＡＣ　    　  "));
    if (monster_unhittable(g, m)) {
        s.print(sj("攻撃不能"));
    } else {
        s.print_number(monster_armour_class(g, m));
    }
    print_at(g, 4, 40, sj("U 回復力    　 "));
    s.print_number(monster_regeneration(g, m));
    print_at(g, 5, 40, sj("V 呪文回避率　 "));
    s.print_number(static_cast<double>(packing::above(cell(e, 16), 2)));
    s.print("%");
    resistance_line(e, 6, "W 爆発電撃耐性 ", MonsterSwitch::blast_resistant, 0);
    resistance_line(e, 7, "X 火炎耐性　　 ", MonsterSwitch::fire_resistant, 1);
    resistance_line(e, 8, "Y 吹雪耐性   　", MonsterSwitch::cold_resistant, 2);
    switch_line(e, 9, "Z 眠り耐性  　  ", MonsterSwitch::sleep_resistant, false);
    print_at(g, 10, 40, sj("= 覚醒度        "));
    // 0 and 9 have words, 1-8 print as numbers, and any other value leaves the line empty after
    // its label.
    const int wake = monster_wake_up(g, m);
    if (wake == 0) {
        s.print(sj("回復しない"));
    } else if (wake == 9) {
        s.print(sj("必ず回復"));
    } else if (wake > 0 && wake < 9) {
        s.print_number(wake);
    }
    print_at(g, 11, 40, sj("^ 共同出現      "));
    // With no companion (negative), the name is left out, but column 18's rate is still printed at
    // column 73.
    if (monster_companion(g, m) >= 0) s.print(shown_name(g.MONSTER_NAMES(monster_companion(g, m), 0)));
    s.locate(11, 73);
    s.print_number(static_cast<double>(packing::above(cell(e, 18), 2)));
    s.print("%");
    switch_line(e, 12, "+ 仲間を呼ぶ　  ", MonsterSwitch::calls_help, false);
    switch_line(e, 13, "- 逃走する  　  ", MonsterSwitch::flees, false);
    switch_line(e, 14, "* 交渉可能      ", MonsterSwitch::not_negotiable, true);
    switch_line(e, 15, "/ 逃走可能      ", MonsterSwitch::no_escape, true);
    print_at(g, 16, 40, sj("@ 経験値        "));
    // Printed as a real: a damaged 1E+30 shows as such.
    s.print_number(std::round(static_cast<double>(cell(e, field::monsters::experience))) + 30000);
    print_at(g, 17, 40, sj("\\ 宝物ランク１  "));
    // Both treasure ranks are shown one above their stored pair; a stored 0 reads 1.
    s.print_number(packing::pair(cell(e, 14), 2) + 1);
    print_at(g, 18, 40, sj("& 宝物ランク２  "));
    s.print_number(packing::pair(cell(e, 15), 2) + 1);
    print_at(g, 19, 40, sj("# 敏捷度　　　  "));
    print_dice(s, monster_agility_dice(g, m));
    print_at(g, 20, 40, sj("% 知性度　　　  "));
    static const char* const minds[] = {"普通",         "やや高度",   "高度", "かなり高度", "きわめて高度",
                                        "きわめて低度", "かなり低度", "低度", "やや低度"};
    // The digit indexes `minds`; a digit outside 0-8 prints nothing.
    const int d = packing::digit(cell(e, 20), 2);
    if (d >= 0 && d <= 8) s.print(sj(minds[d]));
    // Row 21 on the right is field 43. It takes colour 6 only when the weapon-range rule is
    // exactly 1.
    write_at(g, 21, 40, rule_is(g, rf::weapon_range, 1) ? 6 : 2, sj("$ サイズ        "));
    s.print(sj(monster_switch_shown(g, m, MonsterSwitch::large) ? "大型" : "普通"));

    const bool pictures_on = !rule_is(g, rf::monster_graphics, 0);
    // Pictures are drawn only from the main screen, which sets picture_flag to 1, and only while
    // the graphics rule is not 0. The field screens and the table menu set picture_flag to 0
    // first.
    const bool drawn = e.picture_flag == 1 && pictures_on;
    write_at(g, 22, 40, rule_is(g, rf::monster_graphics, 1) ? 6 : 2, sj("! 確定時のグラフィック"));
    // The identified picture (field 44) is drawn only for 1-200, at y 58. The unidentified one
    // below (field 45) is drawn at y 219 for any value above 0.
    const long long p = packing::above(cell(e, 19), 2);
    picture_line(e, 22, p, "###@@@", 66);
    if (drawn && p > 0 && p <= 200) draw_monster_picture(g, p, 58);
    const bool plain = rule_is(g, rf::monster_graphics, 1) && rule_is(g, rf::unknown_monster_names, 0);
    write_at(g, 23, 40, plain ? 6 : 2, sj("? 不確定時のグラフィック"));
    const long long q = packing::pair(cell(e, 19), 0);
    picture_line(e, 23, q, "##@@@", 67);
    if (drawn && q > 0) draw_monster_picture(g, q, 219);
}

// ---- the main screen ----

const Box kMenuButtons[] = {
    {170, 0, 308, 17}, {10, 18, 148, 35}, {170, 18, 308, 35}, {10, 36, 148, 53}, {170, 36, 308, 53},
};

S MONSTER_EDITOR_LOOP(MonsterEditor& e) {
    Game& g = e.g;
    g.scr.cls();
    g.scr.color(7);
    g.scr.locate(0, 0);
    g.scr.print_using("@###", {"Monster No ", static_cast<double>(e.m() + 1)});
    // Refreshed on every redraw, so the record, the button rows and `refused` all use the same
    // count.
    e.attack_count = monster_attack_count(g, e.m());
    for (int r = 0; r <= 23; ++r) {
        // For example, with 3 attacks, rows 13-15 are "beyond" and get no left button. Row 4 loses
        // its button when the unknown-names rule is 1.
        const bool beyond = r < 16 && r > 9 + e.attack_count;
        if (r >= 3 && !beyond && !(r == 4 && rule_is(g, rf::unknown_monster_names, 1)))
            draw_button(g, {10, 18 * r, 118, 18 * r + 17});
        if (r <= 20 || (r == 21 && !rule_is(g, rf::weapon_range, 0)))
            draw_button(g, {330, 18 * r, 438, 18 * r + 17});
    }
    // The picture buttons exist only while graphics are on. The second one also needs the
    // unknown-names rule not to be 1, which matches the fields `refused` turns away.
    if (!rule_is(g, rf::monster_graphics, 0)) {
        draw_button(g, {330, 396, 514, 413});
        if (!rule_is(g, rf::unknown_monster_names, 1)) draw_button(g, {330, 414, 514, 431});
    }
    e.picture_flag = 1;
    MONSTER_RECORD_SCREEN(e);
    // The menu is drawn after the record. It uses left rows 0-2, which record_left leaves empty
    // because it starts at row 3.
    g.scr.color(6);
    for (const Box& b : kMenuButtons) draw_button(g, b);
    print_at(g, 0, 20, sj("0 ＭＥＮＵに戻る"));
    print_at(g, 1, 0, sj("1 次のモンスターへ  3 モンスターの選択"));
    print_at(g, 2, 0, sj("2 前のモンスターへ  4 データのコピー等"));
    return S::MONSTER_EDITOR_WAIT;
}

// What a menu answer asks for: a field 1-45, or one of these.
constexpr int kNothing = 0, kLeave = -1, kNext = -2, kPrevious = -3, kChoose = -4, kTable = -5;

int clicked(int x, int y) {
    // The menu boxes and picture buttons are tested before the column test, so a click on them
    // never reaches the field arithmetic; the picture buttons reach x 514, past the right column.
    if (x < 309 && y < 18) return kLeave;
    if (9 < x && x < 149 && 17 < y && y < 36) return kNext;
    if (9 < x && x < 149 && 35 < y && y < 54) return kPrevious;
    if (169 < x && x < 309 && 17 < y && y < 36) return kChoose;
    if (169 < x && x < 309 && 35 < y && y < 54) return kTable;
    if (329 < x && x < 515 && 395 < y && y < 414) return 44;
    if (329 < x && x < 515 && y > 413) return 45;
    if ((118 < x && x < 330) || x < 10 || x > 438) return kNothing;
    if (y < 0 || y > 431) return kNothing;
    // Rows are 18 pixels high. Left-column clicks give r - 2 and right-column clicks give r + 22.
    // For example, (50, 100) is row 5, field 3, and (400, 100) is field 27, the same field as key
    // 'V'.
    const int r = y / 18;
    const int f = x < 320 ? r - 2 : r + 22;
    // Left rows 0-2 give 0 or less and answer nothing. Clicks on rows with no button still return
    // their field for `refused` to turn away.
    return f < 1 ? kNothing : f;
}

int keyed(const std::string& k) {
    if (k.size() != 1) return kNothing;
    const char c = k[0];
    switch (c) {
        case '0':
            return kLeave;
        case '1':
            return kNext;
        case '2':
            return kPrevious;
        case '3':
            return kChoose;
        case '4':
            return kTable;
        default:
            break;
    }
    // Letters of either case give fields 6-31: 'A' is 6 (row 8, left) and 'Q' is 22 (row 0,
    // right).
    if (c >= 'A' && c <= 'Z') return 6 + (c - 'A');
    if (c >= 'a' && c <= 'z') return 6 + (c - 'a');
    static const std::string symbols = "=^+-*/@\\&#%$!?";
    const auto at = symbols.find(c);
    // The symbols give 32-45 in string order: '=' is 32 (right row 10), '!' is 44 and '?' is 45.
    // The digits '5'-'9' then give fields 1-5.
    if (at != std::string::npos) return 32 + static_cast<int>(at);
    if (c >= '5' && c <= '9') return c - '4';
    return kNothing;
}

S MONSTER_EDITOR_WAIT(MonsterEditor& e) {
    for (;;) {
        const Choice c = wait_choice(e.g);
        // Kept for the copy and choose screens, which ask by click when it is 0 and by typing when
        // it is 1.
        e.input_mode = c.click ? 0 : 1;
        const int answer = c.click ? clicked(c.x, c.y) : keyed(c.key);
        switch (answer) {
            case kNothing:
                continue;
            case kLeave:
                return S::MONSTER_EDITOR_EXIT;
            case kNext:
                // Both directions wrap: after 119 comes 0, and before 0 comes 119.
                e.current_monster = (e.current_monster + 1) % 120;
                return S::MONSTER_EDITOR_LOOP;
            case kPrevious:
                e.current_monster = e.current_monster == 0 ? 119 : e.current_monster - 1;
                return S::MONSTER_EDITOR_LOOP;
            case kChoose:
                CHOOSE_MONSTER(e);
                return S::MONSTER_EDITOR_LOOP;
            case kTable:
                MONSTER_TABLE_MENU(e);
                return S::MONSTER_EDITOR_LOOP;
            default:
                // Every field number goes through DISPATCH_MONSTER_FIELD. A refused field returns
                // straight to the wait, with nothing redrawn.
                e.selection = answer;
                return S::DISPATCH_MONSTER_FIELD;
        }
    }
}

bool refused(const MonsterEditor& e, int f) {
    const Game& g = e.g;
    // Attack fields beyond the count are refused; with a count of 3, fields 11-13. Fields 44 and
    // 45 are refused while graphics are off.
    if (f < 14 && f > 7 + e.attack_count) return true;
    if ((f == 2 || f == 45) && rule_is(g, rf::unknown_monster_names, 1)) return true;
    if (f == 43 && rule_is(g, rf::weapon_range, 0)) return true;
    return f > 43 && rule_is(g, rf::monster_graphics, 0);
}

// The fields whose editor starts on the record alone.
bool starts_on_record(int f) {
    // These fields clear the screen and redraw the record, without pictures, before their editor
    // runs. The others reach their editor with the main screen still on display.
    return (f >= 1 && f <= 7) || (f >= 15 && f <= 20) || (f >= 22 && f <= 24) || f == 38 || f == 41 ||
           f >= 44;
}

S DISPATCH_MONSTER_FIELD(MonsterEditor& e) {
    const int f = e.selection;
    if (refused(e, f)) return S::MONSTER_EDITOR_WAIT;
    if (starts_on_record(f)) {
        e.g.scr.cls();
        e.picture_flag = 0;
        MONSTER_RECORD_SCREEN(e);
    }
    // Field 22 is the attack pattern and fields 44-45 are the pictures; every other field goes to
    // edit_monster_field.
    if (f == 22) return ATTACK_PATTERN_CHOOSER(e);
    if (f >= 44) return MONSTER_PICTURE_FIELDS(e);
    return edit_monster_field(e, f);
}

// ---- table operations ----

bool confirmed(MonsterEditor& e, int fill_right, int col, const char* question) {
    Game& g = e.g;
    CLEAR_MONSTER_PROMPT(g);
    g.scr.fill_box(16, 396, fill_right, 431, 0);
    write_at(g, 21, col, 7, sj(question));
    // Yes is answered with Y, y or +, and No with N, n or -.
    return ask_small_yes_no(g, "Yy+", "Nn-");
}

void COPY_MONSTER(MonsterEditor& e) {
    Game& g = e.g;
    MHYOJI(g);
    int target = 0;
    if (e.input_mode == 0) {
        draw_button(g, {472, 386, 568, 423});
        write_at(g, 22, 61, 6, sj("取り消し"));
        write_at(g, 22, 10, 7, sj("何番のモンスターのところにコピーしますか ?"));
        // With cancel_flag at 1 the picker accepts the cancel box just drawn and then answers 999.
        e.cancel_flag = 1;
        PICK_MONSTER_CELL(e);
        if (e.selection == 999) return;
        target = e.selection;
    } else {
        for (;;) {
            write_at(g, 23, 15, 6, sj("Input 1 - 120    取り消しは 999"));
            g.scr.color(7);
            g.scr.locate(22, 11);
            const std::string line = g.p.input_line(sj("何番のモンスターのところにコピーしますか ?  "));
            if (line == "999") return;
            bool overflow = false;
            const double v = plat::val(line, &overflow);
            // An overflowing or out-of-range line asks again. A fraction is floored, so typing
            // 12.7 targets row 11.
            if (overflow || v < 1 || v > 120) continue;
            target = static_cast<int>(std::floor(v)) - 1;
            break;
        }
    }
    // The current row is passed as the source and the chosen row as the destination, in the same
    // order as the shifts in DELETE_MONSTER; the chosen row may be the current one.
    move_monster_record(g, e.m(), target);
}

void DELETE_MONSTER(MonsterEditor& e) {
    if (!confirmed(e, 606, 23, "本当に削除してかまいませんか ?")) return;
    // Each row from m+1 to 119 moves up by one, and then row 119 is reset. For example, m = 117
    // moves 118 to 117 and 119 to 118. With m = 119 only the reset runs.
    for (int r = e.m(); r <= 118; ++r) move_monster_record(e.g, r + 1, r);
    set_default_monster_row(e.g, 119);
}

void INSERT_MONSTER(MonsterEditor& e) {
    if (!confirmed(e, 602, 15, "１２０番のモンスターが削除されてもかまいませんか ?")) return;
    // The shift runs from the bottom up, so each row is moved on before it is overwritten;
    // starting at the top would copy one row down the whole table. The old row 119 is lost, and
    // row m is then reset.
    for (int r = 119; r >= e.m() + 1; --r) move_monster_record(e.g, r - 1, r);
    set_default_monster_row(e.g, e.m());
}

}  // namespace

// ---- shared screens ----

void CLEAR_MONSTER_PROMPT(Game& g) {
    blank_rows(g, 22, 23);
    g.scr.color(6);
    // Clears the whole pixel band under rows 22-23, buttons included, and leaves the colour at 6.
    g.scr.fill_box(0, 396, 639, 431, 0);
}

void SHOW_ATTACK_PATTERN(MonsterEditor& e) {
    const int p = monster_attack_pattern(e.g, e.m());
    // A negative pattern prints nothing. Otherwise the three parts of RATIO_PATTERNS row p are
    // printed as "a : b : c".
    if (p < 0) return;
    const auto part = [&](int k) { return static_cast<double>(e.g.RATIO_PATTERNS(p, k)); };
    e.g.scr.print_using("#@#@#", {part(0), " : ", part(1), " : ", part(2)});
}

void MONSTER_RECORD_SCREEN(MonsterEditor& e) {
    e.g.scr.color(6);
    record_left(e);
    e.g.scr.color(6);
    record_right(e);
}

void PICK_MONSTER_CELL(MonsterEditor& e) {
    Game& g = e.g;
    write_at(g, 23, 16, 6, sj("（キーボード入力はできません）"));
    for (;;) {
        const Choice c = wait_choice(g);
        // Keys are ignored here, as the hint on row 23 says. A click is accepted only on the
        // cancel box (while cancel_flag is 1) or on a list entry; list_entry_at numbers entries
        // from 1.
        if (!c.click) continue;
        if (e.cancel_flag == 1 && 471 < c.x && c.x < 569 && 385 < c.y && c.y < 424) {
            e.selection = 999;
            return;
        }
        const int n = list_entry_at(c.x, c.y);
        if (n > 0) {
            e.selection = n - 1;
            return;
        }
    }
}

void CHOOSE_MONSTER(MonsterEditor& e) {
    Game& g = e.g;
    MHYOJI(g);
    if (e.input_mode == 0) {
        write_at(g, 22, 19, 7, sj("どのモンスターを選択しますか ?"));
        // No cancel box here, so the loop ends only on a monster.
        e.cancel_flag = 0;
        PICK_MONSTER_CELL(e);
        e.current_monster = e.selection;
    } else {
        for (;;) {
            write_at(g, 23, 15, 6, "Input 1 - 120");
            g.scr.color(7);
            g.scr.locate(22, 19);
            bool overflow = false;
            const double v = plat::val(g.p.input_line(sj("どのモンスターを選択しますか ?  ")), &overflow);
            // The typed path has no way out: it asks again until a value of 1-120 arrives, then
            // floors it to a row.
            if (overflow || v < 1 || v > 120) continue;
            e.current_monster = static_cast<int>(std::floor(v)) - 1;
            break;
        }
    }
    g.scr.color(6);
}

void MONSTER_TABLE_MENU(MonsterEditor& e) {
    Game& g = e.g;
    g.scr.cls();
    // The table menu redraws the record without pictures, then covers rows 21-23 with its own four
    // buttons.
    e.picture_flag = 0;
    MONSTER_RECORD_SCREEN(e);
    g.scr.fill_box(1, 378, 639, 431, 0);
    blanks(g, 21, 0, 78);
    write_at(g, 21, 23, 7, sj("どれにしますか ?"));
    const Option entries[] = {
        {{98, 396, 338, 413}, "1"},
        {{378, 396, 586, 413}, "3"},
        {{98, 414, 338, 431}, "2"},
        {{378, 414, 586, 431}, "0"},
    };
    draw_buttons(g, entries);
    write_at(g, 22, 11, 6, sj("1 モンスターデータをコピーする     3 このモンスターを削除する"));
    print_at(g, 23, 11, sj("2 新規モンスターを挿入する         0 戻る"));
    // choose answers the index into `entries`, not the label: 0 is "1" (copy), 1 is "3" (delete)
    // and 2 is "2" (insert). Any other answer returns with no change.
    switch (choose(g, entries)) {
        case 0:
            return COPY_MONSTER(e);
        case 1:
            return DELETE_MONSTER(e);
        case 2:
            return INSERT_MONSTER(e);
        default:
            return;
    }
}

// ---- attack pattern and pictures ----

S ATTACK_PATTERN_CHOOSER(MonsterEditor& e) {
    Game& g = e.g;
    plat::Screen& s = g.scr;
    s.cls();
    write_at(g, 1, 12, 7, sj("モンスターの攻撃パターンはどれにしますか ?"));
    s.color(6);
    s.print(sj("      現在は "));
    SHOW_ATTACK_PATTERN(e);
    // The first column has ten bands; the other two have nine, so their tenth band (y above 396)
    // has no button.
    for (int k = 1; k <= 10; ++k) {
        draw_button(g, {52, 36 * k + 52, 204, 36 * k + 71});
        if (k == 10) continue;
        draw_button(g, {252, 36 * k + 52, 404, 36 * k + 71});
        draw_button(g, {452, 36 * k + 52, 604, 36 * k + 71});
    }
    s.draw_text(68, 54, sj("直接  呪文  特殊   　    直接  呪文  特殊   　    直接  呪文  特殊"), 13);
    const auto parts = [&](int row) {
        std::string t;
        for (int k = 0; k < 3; ++k) {
            if (k > 0) t += "  :  ";
            t += std::to_string(arith::round_away(g.RATIO_PATTERNS(row, k)));
        }
        return t;
    };
    s.color(6);
    // The first column lists patterns 0-8 under keys 1-9, the second patterns 10-18 under 'B'-'J',
    // and the third patterns 19-27 under 'K'-'S'.
    for (int k = 1; k <= 9; ++k) {
        print_at(g, 2 * k + 3, 5, std::to_string(k) + "    " + parts(k - 1));
        print_at(g, 2 * k + 3, 30, std::string(1, static_cast<char>(65 + k)) + "    " + parts(k + 9));
        print_at(g, 2 * k + 3, 55, std::string(1, static_cast<char>(74 + k)) + "    " + parts(k + 18));
    }
    // Pattern 9 (key 'A', the first column's tenth band) is printed as fixed text here, not read
    // from RATIO_PATTERNS.
    print_at(g, 23, 5, sj("A    0  :  3  :  3          （特殊攻撃 　ブレス・ゲイズ・仲間を呼ぶ）"));
    for (;;) {
        const Choice c = wait_choice(g);
        int row = -1;
        if (c.click) {
            if (c.y < 88 || c.y > 431 || c.x < 52 || c.x > 604) continue;
            int band = 0;
            for (int k = 1; k <= 10 && band == 0; ++k)
                if (36 * k + 51 < c.y && c.y < 36 * k + 72) band = k;
            if (band == 0) continue;
            if (c.x < 228) {
                row = band - 1;
            } else if (c.y > 396) {
                continue;
            } else {
                // The columns are split at x 228 and 428. For example, (300, 160) is band 3 in the
                // middle column: pattern 12, key 'D'.
                row = c.x > 428 ? band + 18 : band + 9;
            }
        } else if (c.key.size() == 1) {
            const char k = c.key[0];
            // 'A'-'S' give 9 + offset, so 'A' is 9 and 'S' is 27. A digit from key_digit of 1 or
            // more takes over as pattern d - 1.
            if (k >= 'A' && k <= 'S') row = 9 + (k - 'A');
            if (k >= 'a' && k <= 's') row = 9 + (k - 'a');
            const int d = key_digit(c.key);
            if (d >= 1) row = d - 1;
        }
        if (row < 0) continue;
        set_monster_attack_pattern(g, e.m(), row);
        return S::MONSTER_EDITOR_LOOP;
    }
}

S MONSTER_PICTURE_FIELDS(MonsterEditor& e) {
    Game& g = e.g;
    const bool identified = e.selection == 44;
    // Field 44 allows 0-200 and field 45 allows 0-80. The answer is floored before its range test,
    // so 200.9 is taken as 200.
    e.picture_limit = identified ? 200 : 80;
    const long long now = identified ? packing::above(cell(e, 19), 2) : packing::pair(cell(e, 19), 0);
    const long long v = typed_number(
        g,
        [&] {
            CLEAR_MONSTER_PROMPT(g);
            g.scr.locate(23, 23);
            g.scr.print("0 -");
            g.scr.print_number(e.picture_limit);
            g.scr.print(sj("    表示しない場合は 0        （現在は"));
            g.scr.print_number(static_cast<double>(now));
            g.scr.print(")");
        },
        22, 19, "何番のグラフィックを表示しますか ?  ", 0, e.picture_limit, Range::of_whole, Whole::floor);
    if (identified) {
        set_monster_picture(g, e.m(), static_cast<int>(v));
    } else {
        set_monster_unidentified_picture(g, e.m(), static_cast<int>(v));
    }
    return S::MONSTER_EDITOR_LOOP;
}

// ---- answers ----

long long typed_number(Game& g, const std::function<void()>& before, int row, int col, const char* prompt,
                       double lo, double hi, Range range, Whole whole) {
    for (;;) {
        // `before` runs on every try, so each retry starts with a redrawn prompt.
        if (before) before();
        g.scr.color(7);
        g.scr.locate(row, col);
        const std::string line = g.p.input_line(sj(prompt));
        const bool zero_rule = range == Range::zero_or_typed || range == Range::zero_or_whole;
        // Only the exact line "0" answers 0 under the zero_ rules; their lower bound then becomes
        // 1, so "0.0" is asked again.
        if (zero_rule && line == "0") return 0;
        bool overflow = false;
        const double v = plat::val(line, &overflow);
        if (overflow) continue;
        // With round_away 2.5 becomes 3. nearbyint uses the current rounding mode, which by
        // default sends 2.5 to 2.
        const double n = whole == Whole::floor        ? std::floor(v)
                         : whole == Whole::round_away ? std::round(v)
                                                      : std::nearbyint(v);
        // Testing the whole value matters at the edges. With hi 200, "200.5" passes of_whole
        // (floor 200) but is asked again under of_typed.
        const double tested = range == Range::of_whole || range == Range::zero_or_whole ? n : v;
        if (tested < (zero_rule ? 1 : lo) || tested > hi) continue;
        return static_cast<long long>(n);
    }
}

int sentak(Game& g, int lo, int hi) {
    // SENTAK starts from pick_value and stops at pick_max; its answer is read back from
    // pick_value, rounded half away from zero.
    g.EDIT_WORK.pick_value = static_cast<float>(lo);
    g.EDIT_WORK.pick_max = static_cast<float>(hi);
    SENTAK(g);
    return static_cast<int>(arith::round_away(g.EDIT_WORK.pick_value));
}

void MONST(Game& g) {
    // A fresh editor has input_mode 0, so the first choice is always made by click before the main
    // screen appears.
    MonsterEditor e{g};
    CHOOSE_MONSTER(e);
    S s = S::MONSTER_EDITOR_LOOP;
    // The sections run until one returns MONSTER_EDITOR_EXIT, which only a "0" on the main screen
    // produces.
    while (s != S::MONSTER_EDITOR_EXIT) {
        switch (s) {
            case S::MONSTER_EDITOR_LOOP:
                s = MONSTER_EDITOR_LOOP(e);
                break;
            case S::MONSTER_EDITOR_WAIT:
                s = MONSTER_EDITOR_WAIT(e);
                break;
            case S::DISPATCH_MONSTER_FIELD:
                s = DISPATCH_MONSTER_FIELD(e);
                break;
            case S::MONSTER_EDITOR_EXIT:
                break;
        }
    }
    e.key.clear();
}
