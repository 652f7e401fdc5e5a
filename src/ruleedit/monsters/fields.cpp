// The monster editor's field editors: names, type and levels, attacks, special attacks, breath,
// gaze and corrosion, group and hit-point dice, armour class, regeneration and resistances,
// companion, experience, treasure, agility, intelligence and the on/off fields.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <string>

#include "data/arith.h"
#include "data/characters.h"
#include "data/monsters.h"
#include "data/rules.h"
#include "editor/pickers.h"
#include "platform/numfmt.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ruleedit/monsters/monster_editor.h"
#include "ui/box.h"
#include "ui/text.h"

using plat::sj;
using S = MonsterSection;

namespace {

// Each field editor below returns this section when it finishes, and the dispatcher passes it on.
// Only an unhandled field number gives MONSTER_EDITOR_WAIT instead.
constexpr S kBack = S::MONSTER_EDITOR_LOOP;

// ---- shared pieces ----

// A box of the row or a digit key from lo (0 or 1) to hi.
int pick_number_box(Game& g, int x0, int lo, int hi) {
    // Waits until a value in lo..hi arrives, ignoring everything else. A click is resolved through
    // number_at on foot_strip(x0, lo, hi), so callers must pass the same x0, lo and hi they gave
    // draw_number_strip, or the clicked boxes will not line up with the drawn ones.
    for (;;) {
        const Choice c = wait_choice(g);
        const int v = c.click ? number_at(foot_strip(x0, lo, hi), c.x, c.y) : key_digit(c.key);
        if (v >= lo && v <= hi) return v;
    }
}

// The picker as the field's input mode asks it: typed at (row, col) or the grid.
int pick(MonsterEditor& e, int lo, int hi, int row, int col) {
    // input_mode 1 asks for typed entry at (row, col); any other mode uses the grid. The picker's
    // result goes through arith::round_away before the int cast.
    return static_cast<int>(arith::round_away(pick_in_range(e.g, e.input_mode == 1, lo, hi, row, col)));
}

// The picker as the last click or key left it (1 or 0): its grid.
int pick_as_left(Game& g, int lo, int hi) { return sentak(g, lo, hi); }

// The question at (7, 11) in white and "現在は " with the value at (9, 11) in yellow.
void question_screen(Game& g, const char* question, double now, int qrow = 7, int qcol = 11, int nrow = 9,
                     int ncol = 11) {
    g.scr.cls();
    write_at(g, qrow, qcol, 7, sj(question));
    write_at(g, nrow, ncol, 6, sj("現在は "));
    g.scr.print_number(now);
}

// The number entry's hint after clearing the prompt area.
std::function<void()> hint(Game& g, int col, const char* text) {
    // The returned function holds g by reference and text by pointer, so it must not outlive the
    // Game. Every caller here passes a string literal for text.
    return [&g, col, text] {
        CLEAR_MONSTER_PROMPT(g);
        write_at(g, 23, col, 6, sj(text));
    };
}

// ---- names, type and levels ----

S EDIT_MONSTER_NAMES(MonsterEditor& e, int f) {
    Game& g = e.g;
    for (;;) {
        CLEAR_MONSTER_PROMPT(g);
        write_at(g, 23, 49, 6, sj("１６字（全角８字）以内"));
        g.scr.color(7);
        g.scr.locate(22, 11);
        const std::string typed = g.p.input_line(sj("新しい名称は ?   "));
        // f is 1 or 2 and picks which of the monster's two stored names is edited.
        std::string& name = g.MONSTER_NAMES(e.m(), f - 1);
        // An empty entry keeps the current name. If the stored name is itself empty, the prompt
        // repeats, so an empty name can never be left in place.
        if (typed.empty()) {
            if (name.empty()) continue;
            return kBack;
        }
        std::string cut = plat::cut_whole(typed, 16);
        // The scenario file would not give such a name back as typed.
        if (name_refusal(cut)) {
            CLEAR_MONSTER_PROMPT(g);
            write_at(g, 23, 11, 3, sj(kNameRefusalMessage));
            g.p.pause(100);
            continue;
        }
        // Pads with spaces to exactly 16 so every stored name has the same width. For example,
        // "ORC" is stored followed by 13 spaces.
        cut.resize(16, ' ');
        name = cut;
        return kBack;
    }
}

S EDIT_MONSTER_TYPE(MonsterEditor& e) {
    Game& g = e.g;
    CLEAR_MONSTER_PROMPT(g);
    // Two rows of buttons, 80 pixels apart: eight on top for types 0-7 (keys 1-8) and seven below
    // for types 8-14 (keys 9 and A-F).
    for (int i = 0; i < 8; ++i) draw_button(g, {10 + 80 * i, 396, 70 + 80 * i, 413});
    for (int i = 0; i < 7; ++i) draw_button(g, {10 + 80 * i, 414, 70 + 80 * i, 431});
    print_at(g, 22, 0, sj("1 戦士    2 魔術師  3 聖職者  4 盗賊    5 巨人    6 神仏    7 DRAGON  8 動物"));
    print_at(g, 23, 0, sj("9 獣人    A UNDEAD  B 悪魔    C 魔物    D 昆虫    E 幻獣    F 精霊"));
    write_at(g, 21, 11, 7, sj("モンスターのＴＹＰＥはどれにしますか ?"));
    for (;;) {
        const Choice c = wait_choice(g);
        int type = -1;
        if (c.click) {
            // Clicks left of x 10, right of 630 or above y 396 are ignored. A click in the gap
            // between two buttons matches no column and leaves type at -1.
            if (c.x < 10 || c.x > 630 || c.y < 396) continue;
            for (int i = 0; i < 8 && type < 0; ++i)
                if (9 + 80 * i < c.x && c.x < 71 + 80 * i) type = c.y <= 413 ? i : i + 8;
        } else if (c.key.size() == 1) {
            const char k = static_cast<char>(std::toupper(static_cast<unsigned char>(c.key[0])));
            if (k >= 'A' && k <= 'F') type = 9 + (k - 'A');
            if (key_digit(c.key) >= 1) type = key_digit(c.key) - 1;
        }
        // This also rejects a click under the eighth column in the lower row, which has no button
        // and would give type 15. For example, x 95 with y 420 gives column 1 in the lower row,
        // which is type 9, "A UNDEAD".
        if (type < 0 || type > 14) continue;
        set_monster_type(g, e.m(), type);
        return kBack;
    }
}

S EDIT_MONSTER_LEVEL(MonsterEditor& e) {
    const long long v =
        typed_number(e.g, hint(e.g, 19, "Input  1 - 200"), 22, 11,
                     "モンスターのＬＥＶＥＬはいくつにしますか ?  ", 1, 200, Range::of_whole, Whole::floor);
    set_monster_level(e.g, e.m(), static_cast<int>(v));
    return kBack;
}

S EDIT_SPELL_LEVEL(MonsterEditor& e, int f) {
    Game& g = e.g;
    // f 5 edits the holy spell level and f 6 the magic one. The strip's top box comes from the
    // matching maximum in the rules.
    const bool holy = f == 5;
    // A damaged maximum still offers the boxes one digit can hold.
    const int top = static_cast<int>(std::clamp<long long>(
        arith::round_away(g.RULES(holy ? field::rules::holy_max_level : field::rules::magic_max_level)), 0,
        9));
    CLEAR_MONSTER_PROMPT(g);
    // For example, a rules maximum of 12 is clamped to 9 and offers boxes 0-9. A negative maximum
    // offers only box 0.
    draw_number_strip(g, foot_strip(152, 0, top));
    write_at(g, 22, 11, 7,
             sj(holy ? "モンスターの使う神聖呪文のレベルはいくつにしますか ?"
                     : "モンスターの使う魔法呪文のレベルはいくつにしますか ?"));
    const int level = pick_number_box(g, 152, 0, top);
    if (holy) {
        set_monster_holy_spell_level(g, e.m(), level);
    } else {
        set_monster_magic_spell_level(g, e.m(), level);
    }
    return kBack;
}

// ---- attacks ----

S EDIT_ATTACK_COUNT(MonsterEditor& e) {
    Game& g = e.g;
    CLEAR_MONSTER_PROMPT(g);
    draw_number_strip(g, foot_strip(192, 0, 6));
    write_at(g, 22, 11, 7, sj("モンスターの攻撃回数はいくつにしますか ?"));
    // Picks an attack count of 0-6 from the strip at x 192.
    const int n = pick_number_box(g, 192, 0, 6);
    set_monster_attack_count(g, e.m(), n);
    // Zeroes the three dice parts of every attack above the new count, so dropped attacks keep no
    // leftover dice. For example, n = 2 clears attacks 6, 5, 4 and 3.
    for (int j = 6; j > n; --j)
        for (int part = 0; part < 3; ++part) set_monster_attack_part(g, e.m(), j, part, 0);
    return kBack;
}

S EDIT_ATTACK_DICE(MonsterEditor& e, int f) {
    Game& g = e.g;
    // f 8-13 selects attacks 1-6. Part 0 is the faces, 1 the count and 2 the constant.
    const int k = f - 7;
    const auto store = [&](int part, long long v) {
        // Every stored value is also left in EDIT_WORK.pick_value as a float.
        g.EDIT_WORK.pick_value = static_cast<float>(v);
        set_monster_attack_part(g, e.m(), k, part, static_cast<int>(v));
    };
    // Grid mode first shows the attack's current dice as faces, count and constant, then asks for
    // the three parts in turn, each 0-90.
    if (e.input_mode == 0) {
        const Dice d = monster_attack(g, e.m(), k);
        g.scr.cls();
        write_at(g, 7, 11, 7, sj("攻撃によるダメージ判定には何面ダイスを用いますか ?"));
        write_at(g, 9, 11, 6, sj("現在は "));
        g.scr.print_number(d.faces);
        g.scr.print(sj(" 面ダイス "));
        g.scr.print_number(d.count);
        g.scr.print(sj(" 個　＋ "));
        g.scr.print_number(d.constant);
        store(0, pick_as_left(g, 0, 90));
        blanks(g, 7, 11, 67);
        write_at(g, 7, 11, 7, sj("何個用いますか ?"));
        store(1, pick_as_left(g, 0, 90));
        write_at(g, 7, 11, 7, sj("基本定数はいくつにしますか ?"));
        store(2, pick_as_left(g, 0, 90));
        return kBack;
    }
    // Halves round away from zero: what the record shows of a typed 2.5 is what is stored.
    store(0, typed_number(g, hint(g, 19, "Input  0 - 90"), 22, 11,
                          "攻撃によるダメージ判定には何面ダイスを用いますか ?  ", 0, 90, Range::zero_or_typed,
                          Whole::round_away));
    // After the first question only the prompt line is blanked, not the whole hint area.
    const auto again = [&g] { blanks(g, 22, 11, 60); };
    store(1, typed_number(g, again, 22, 11, "何個用いますか ?  ", 0, 90, Range::zero_or_typed,
                          Whole::round_away));
    store(2, typed_number(g, again, 22, 11, "基本定数はいくつにしますか ?  ", 0, 90, Range::zero_or_typed,
                          Whole::round_away));
    return kBack;
}

// ---- special attacks and drain ----

void DRAW_SPECIAL_ATTACK_CHOICES(Game& g) {
    // Clears rows 21-23 and the pixel band y 378-431, then lays out four buttons in a 2-by-2 grid.
    blank_rows(g, 21, 23);
    g.scr.color(6);
    g.scr.fill_box(0, 378, 639, 431, 0);
    draw_button(g, {92, 396, 276, 413});
    draw_button(g, {332, 396, 516, 413});
    draw_button(g, {92, 414, 276, 431});
    draw_button(g, {332, 414, 516, 431});
    print_at(g, 22, 10, sj("1 特殊攻撃 YES  耐性 Yes      2 特殊攻撃 YES  耐性 No"));
    print_at(g, 23, 10, sj("3 特殊攻撃 No   耐性 Yes      4 特殊攻撃 No   耐性 No"));
}

int WAIT_SPECIAL_ATTACK_CHOICE(Game& g) {
    for (;;) {
        const Choice c = wait_choice(g);
        if (c.click) {
            if (c.x < 92 || c.x > 516 || c.y < 396) continue;
            // The left column (x up to 300) gives 1 and the right gives 2; the lower row adds 2.
            // For example, x 400 with y 420 gives 4, which is no attack and no resistance. A click
            // in the gap between the columns still counts for the side of x 300 it falls on.
            return (c.x > 300 ? 2 : 1) + (c.y > 413 ? 2 : 0);
        }
        const int d = key_digit(c.key);
        if (d >= 1 && d <= 4) return d;
    }
}

S EDIT_SPECIAL_ATTACK(MonsterEditor& e, int f) {
    struct Member {
        const char* question;
        MonsterSwitch attack, resist;
    };
    static const Member members[] = {
        {"モンスターの麻痺属性はどれにしますか ?", MonsterSwitch::paralysis_attack,
         MonsterSwitch::paralysis_resist},
        {"モンスターの石化属性はどれにしますか ?", MonsterSwitch::petrify_attack,
         MonsterSwitch::petrify_resist},
        {"モンスターのクリティカル属性はどれにしますか ?", MonsterSwitch::critical_attack,
         MonsterSwitch::critical_resist},
    };
    // f 15, 16 and 17 select paralysis, petrification and critical.
    const Member& mb = members[f - 15];
    DRAW_SPECIAL_ATTACK_CHOICES(e.g);
    write_at(e.g, 21, 11, 7, sj(mb.question));
    const int c = WAIT_SPECIAL_ATTACK_CHOICE(e.g);
    // Choices 1 and 2 turn the attack on, and the odd choices, 1 and 3, turn the resistance on.
    // This matches the four labels drawn above.
    set_monster_switch(e.g, e.m(), mb.attack, c < 3);
    set_monster_switch(e.g, e.m(), mb.resist, c % 2 == 1);
    return kBack;
}

S EDIT_DRAIN(MonsterEditor& e) {
    Game& g = e.g;
    CLEAR_MONSTER_PROMPT(g);
    draw_number_strip(g, foot_strip(192, 0, 9));
    write_at(g, 22, 11, 7, sj("モンスターは何レベルのドレイン能力を持っていますか ?"));
    // Drain level 0-9, picked from the strip at x 192.
    set_monster_drain_level(g, e.m(), pick_number_box(g, 192, 0, 9));
    return kBack;
}

// ---- breath, gaze and corrosion ----

// A row of n boxes at x0, x0 + 96, ... in the prompt area, their labels as one graphic text, the
// question on row 21; waits until `answer` names a value for a key or a click.
int strip_choice(Game& g, int x0, int width, int n, int text_x, const char* labels, const char* question,
                 const std::function<int(const Choice&)>& answer) {
    CLEAR_MONSTER_PROMPT(g);
    blanks(g, 21, 0, 78);
    // Boxes are spaced 96 pixels apart and each is width pixels wide, all between y 396 and 431.
    for (int i = 0; i < n; ++i) draw_button(g, {x0 + 96 * i, 396, x0 + width + 96 * i, 431});
    g.scr.draw_text(text_x, 404, sj(labels), 13);
    write_at(g, 21, 11, 7, sj(question));
    for (;;) {
        // Any negative answer, including one for an unrecognised key or click, keeps the wait
        // going.
        const int v = answer(wait_choice(g));
        if (v >= 0) return v;
    }
}

S EDIT_BREATH(MonsterEditor& e) {
    const int b = strip_choice(e.g, 50, 60, 6, 40,
                               "0  なし     1  FIRE     2  COLD     3 POISON    4  STONE    5  DRAIN",
                               "モンスターのブレスはどれにしますか ?", [](const Choice& c) {
                                   // A key value over 5 gives -1. A negative key_digit result is
                                   // passed back as it is and is also refused by strip_choice.
                                   if (!c.click) return key_digit(c.key) <= 5 ? key_digit(c.key) : -1;
                                   if (c.x < 50 || c.x > 590 || c.y < 396) return -1;
                                   for (int i = 0; i <= 5; ++i)
                                       if (96 * i + 49 < c.x && c.x < 96 * i + 111) return i;
                                   return -1;
                               });
    set_monster_breath(e.g, e.m(), b);
    return kBack;
}

S EDIT_GAZE(MonsterEditor& e) {
    const int gaze = strip_choice(e.g, 224, 64, 4, 208, "0   なし    1   眠り    2   麻痺    3   石化",
                                  "モンスターのゲイズの効果はどれにしますか ?", [](const Choice& c) {
                                      // The screen lists paralysis (stored 3) before petrification (2).
                                      static constexpr int stored_for_key[] = {0, 1, 3, 2};
                                      if (!c.click) {
                                          const int d = key_digit(c.key);
                                          return d >= 0 && d <= 3 ? stored_for_key[d] : -1;
                                      }
                                      if (c.x < 224 || c.x > 576 || c.y < 396) return -1;
                                      // x 500 lies between the two last boxes: it takes the nearer, petrification.
                                      return c.x < 304 ? 0 : c.x <= 400 ? 1 : c.x < 500 ? 3 : 2;
                                  });
    set_monster_gaze(e.g, e.m(), gaze);
    return kBack;
}

// Rows of three boxes 172-376 wide at y 158, 212, 266 (and 320): the choice a click names by its
// y, the gaps going to the nearer box; -1 outside.
int corrosion_row(const Choice& c, int bottom) {
    // The box rows span y 158-184, 212-238, 266-292 and 320-346. For example, y 300 gives 3, and y
    // 330 gives 0, the "0 戻る" row. With bottom 292, row 0 can never be clicked.
    if (c.x < 172 || c.x > 376 || c.y < 158 || c.y > bottom) return -1;
    if (c.y > 306) return 0;
    return c.y > 252 ? 3 : c.y < 198 ? 1 : 2;
}

// The corrosion field's raw cell. Callers compare it with 10000 and 20000 and show packing::high
// of it as the chosen mode.
double corrosion_cell(const MonsterEditor& e) { return e.g.MONSTERS(e.m(), field::monsters::corrosion_mode); }

// The weapon rate question; true when the menu follows.
bool weapon_rate(MonsterEditor& e) {
    Game& g = e.g;
    g.scr.cls();
    write_at(g, 3, 14, 7, sj("モンスターが直接攻撃を受けた際の腐食率はどれにしますか ?"));
    write_at(g, 5, 16, 6, sj("（直接攻撃を成功させたキャラクターの武器の腐食）"));
    print_at(g, 7, 20, sj("現在は "));
    g.scr.print_number(monster_weapon_corrosion(g, e.m()));
    g.scr.print(" %");
    // The weapon rate is picked from the grid, 0-100.
    set_monster_weapon_corrosion(g, e.m(), pick_as_left(g, 0, 100));
    // The cell is read after the rate is stored. A value under 10000 tells the caller to close the
    // rate menu.
    return corrosion_cell(e) >= 10000;
}

void armour_rate(MonsterEditor& e, bool on_hit) {
    Game& g = e.g;
    g.scr.cls();
    write_at(g, 3, 14, 7,
             sj(on_hit ? "攻撃成功時の腐食率はどれにしますか ?" : "攻撃失敗時の腐食率はどれにしますか ?"));
    write_at(g, 5, 20, 6, sj("現在は "));
    g.scr.print_number(on_hit ? monster_corrosion_on_hit(g, e.m()) : monster_corrosion_on_miss(g, e.m()));
    g.scr.print(" %");
    // Armour rates start at 1, unlike the weapon rate, which allows 0.
    const int r = pick_as_left(g, 1, 100);
    if (on_hit) {
        set_monster_corrosion_on_hit(g, e.m(), r);
    } else {
        set_monster_corrosion_on_miss(g, e.m(), r);
    }
}

// The menu of the three rates; returns when "0" leaves it.
void CORROSION_RATE_MENU(MonsterEditor& e) {
    Game& g = e.g;
    plat::Screen& s = g.scr;
    for (;;) {
        // Re-read on every pass. Below 20000, row 2 is drawn in colour 2 with no button.
        const bool hits_only = corrosion_cell(e) < 20000;
        s.cls();
        write_at(g, 3, 16, 7, sj("どれを変更しますか ?"));
        s.color(6);
        draw_button(g, {172, 158, 376, 184});
        s.locate(9, 20);
        s.print_using("@###@", {sj("1 　攻撃成功時の腐食率　　　　　　　現在は "),
                                static_cast<double>(monster_corrosion_on_hit(g, e.m())), " %"});
        s.color(hits_only ? 2 : 6);
        if (!hits_only) draw_button(g, {172, 212, 376, 238});
        s.locate(12, 20);
        s.print_using("@###@", {sj("2 　攻撃失敗時の腐食率　　　　　　　現在は "),
                                static_cast<double>(monster_corrosion_on_miss(g, e.m())), " %"});
        draw_button(g, {172, 266, 376, 292});
        s.color(6);
        s.locate(15, 20);
        s.print_using("@###@", {sj("3 　被攻撃時の腐食率　　　　　　　　現在は "),
                                static_cast<double>(monster_weapon_corrosion(g, e.m())), " %"});
        draw_button(g, {172, 320, 376, 346});
        print_at(g, 18, 20, sj("0 　戻る"));
        int choice = -1;
        while (choice < 0) {
            const Choice c = wait_choice(g);
            choice = c.click ? corrosion_row(c, 346) : key_digit(c.key);
            // Values above 3 are refused. Choice 2 is refused only when the cell is between 10000
            // and 19999. A negative key result keeps choice below 0, so the wait repeats.
            if (choice > 3 || (choice == 2 && hits_only && corrosion_cell(e) > 9999)) choice = -1;
        }
        if (choice == 0) return;
        if (choice == 3) {
            // After the weapon rate is set, the menu closes unless weapon_rate reports a cell of
            // 10000 or more.
            if (!weapon_rate(e)) return;
        } else {
            armour_rate(e, choice == 1);
        }
    }
}

S EDIT_CORROSION(MonsterEditor& e) {
    Game& g = e.g;
    g.scr.cls();
    write_at(g, 3, 14, 7, sj("モンスターの腐食能力はどれにしますか ?"));
    write_at(g, 5, 16, 6, sj("（直接攻撃時のキャラクターの防具の腐食）"));
    draw_button(g, {172, 158, 376, 184});
    draw_button(g, {172, 212, 376, 238});
    draw_button(g, {172, 266, 376, 292});
    g.scr.color(6);
    print_at(g, 9, 20, sj("1 　なし"));
    print_at(g, 12, 20, sj("2 　攻撃成功時のみ腐食"));
    print_at(g, 15, 20, sj("3 　攻撃失敗の場合も腐食"));
    print_at(g, 19, 22, sj("現在は "));
    // The stored mode is 0-2, so adding 1 shows it in the 1-3 numbering of the labels.
    g.scr.print_number(static_cast<double>(packing::high(corrosion_cell(e)) + 1));
    int choice = -1;
    // corrosion_row with bottom 292 never yields 0, so only rows 1-3 or keys 1-3 end this wait.
    while (choice < 1 || choice > 3) {
        const Choice c = wait_choice(g);
        choice = c.click ? corrosion_row(c, 292) : key_digit(c.key);
    }
    // The choice is stored as 0-2. For example, picking 3 ("also on a miss") stores 2.
    set_monster_corrosion_mode(g, e.m(), choice - 1);
    // "None" asks only for the weapon rate; the other two modes open the rate menu.
    if (choice == 1) {
        weapon_rate(e);
        return kBack;
    }
    CORROSION_RATE_MENU(e);
    return kBack;
}

// ---- group, frequency, hit points and armour class ----

S EDIT_GROUP_AND_FREQUENCY(MonsterEditor& e) {
    Game& g = e.g;
    CLEAR_MONSTER_PROMPT(g);
    write_at(g, 22, 11, 7, sj("モンスターの出現数決定には何面ダイスを用いますか ?"));
    draw_number_strip(g, foot_strip(152, 0, 9));
    // questions[0] is never read, because the faces question is written before the loop.
    static const char* const questions[] = {nullptr, "何個用いますか ?", "基本定数はいくつにしますか ?"};
    for (int part = 0; part < 3; ++part) {
        if (part > 0) {
            blanks(g, 22, 11, 66);
            write_at(g, 22, 11, 7, sj(questions[part]));
        }
        // Parts 0-2 of the group dice are each 0-9, picked from the strip at x 152.
        set_monster_group_part(g, e.m(), part, pick_number_box(g, 152, 0, 9));
    }
    CLEAR_MONSTER_PROMPT(g);
    draw_number_strip(g, foot_strip(112, 1, 9));
    // An extra button at x 512-560 stands for frequency 10, which a single digit cannot name.
    draw_button(g, {512, 414, 560, 431});
    g.scr.draw_text(520, 414, "10", 13, 2, 1);
    write_at(g, 22, 11, 7, sj("出現頻度はいくつにしますか ?  （１０のときはＡキーを押してください）"));
    for (;;) {
        const Choice c = wait_choice(g);
        int v = -1;
        if (c.click) {
            if (c.x < 152 || c.x > 560 || c.y < 414) continue;
            // Any click past x 507 gives 10. A digit key of 0 is refused below, so frequencies run
            // from 1 to 10.
            v = c.x > 507 ? 10 : number_at(foot_strip(112, 1, 9), c.x, c.y);
        } else if (c.key == "A" || c.key == "a") {
            v = 10;
        } else {
            v = key_digit(c.key);
        }
        if (v < 1 || v > 10) continue;
        set_monster_frequency(g, e.m(), v);
        return kBack;
    }
}

S EDIT_HIT_POINT_DICE(MonsterEditor& e) {
    struct Entry {
        const char* hint;
        const char* question;
        int top;
    };
    static const Entry entries[] = {
        {"Input  0 - 99", "モンスターのＨＰ決定には何面ダイスを用いますか ?  ", 99},
        {"Input  0 - 300", "何個用いますか ?  ", 300},
        {"Input  0 - 99", "基本定数はいくつにしますか ?  ", 99},
    };
    // Always typed, whatever the input mode. The faces run 0-99, the count 0-300 and the constant
    // 0-99.
    for (int part = 0; part < 3; ++part) {
        const Entry& en = entries[part];
        const long long v = typed_number(e.g, hint(e.g, 19, en.hint), 22, 11, en.question, 0, en.top,
                                         Range::of_whole, Whole::floor);
        set_monster_hp_part(e.g, e.m(), part, static_cast<int>(v));
    }
    return kBack;
}

// The armour class grid: value j - 60 in box j, 17 to a row.
Box ac_box(int j) {
    // For example, j = 60, which is AC 0, sits in column 9 of row 3, spanning x 340-370 and y
    // 310-334. Rows 0-4 are needed, and the last row holds only j 68-80.
    const int c = j % 17, r = j / 17;
    return {16 + 36 * c, 202 + 36 * r, 46 + 36 * c, 226 + 36 * r};
}

// The value a click on the grid names; kNone for none, kFails for the box of every attack failing.
constexpr int kNone = -999, kFails = 99;
int ac_clicked(int x, int y) {
    // The "attack always fails" box is tested first and lies above the grid's first row.
    if (239 < x && x < 385 && 155 < y && y < 185) return kFails;
    if (x < 16 || x > 622) return kNone;
    // Rows are 36 pixels apart starting at y 196. For example, y 320 gives row 3, and x 350 gives
    // column 9, so j = 60 and the value 0.
    const int r = static_cast<int>(std::floor((y - 196) / 36.0));
    for (int c = 0; c <= 16; ++c) {
        if (16 + 36 * c < x && x < 46 + 36 * c) {
            const int j = 17 * r + c;
            // A negative row, or a slot past j 80 in the last row, names no box.
            return j >= 0 && j <= 80 ? j - 60 : kNone;
        }
    }
    return kNone;
}

S EDIT_ARMOUR_CLASS(MonsterEditor& e) {
    Game& g = e.g;
    int ac = kNone;
    if (e.input_mode == 1) {
        while (ac == kNone) {
            const long long v = typed_number(
                g, hint(g, 17, "Input  -60  -  20    攻撃が必ず失敗するときは  99"), 22, 11,
                "モンスターの ARMOR CLASS はいくつにしますか ?  ", -60, 99, Range::of_whole, Whole::floor);
            // typed_number accepts -60 to 99. Values 21-98 are dropped here and the question
            // repeats.
            if (v <= 20 || v == 99) ac = static_cast<int>(v);
        }
    } else {
        g.scr.cls();
        write_at(g, 3, 11, 7, sj("モンスターの ARMOR CLASS はいくつにしますか ?"));
        for (int j = 0; j <= 80; ++j) {
            const Box b = ac_box(j);
            draw_button(g, b);
            // The label's horizontal offset depends on the value's range: -60 to -10, -9 to -1, 0
            // to 9, or 10 to 20.
            const int shift = j <= 50 ? 4 : j <= 59 ? 8 : j <= 69 ? 4 : 0;
            g.scr.draw_text(b.x1 + shift, b.y1 + 3, plat::text_form(j - 60), 13);
        }
        draw_button(g, {240, 156, 384, 184});
        write_at(g, 9, 32, 6, sj("攻撃は必ず失敗"));
        g.scr.draw_text(340, 98, sj("(キーボード入力はできません)"), 13);
        // Clicks only: keys typed meanwhile stay queued.
        while (ac == kNone) {
            const Choice c = wait_click(g);
            ac = ac_clicked(c.x, c.y);
        }
    }
    // 99 marks the monster as unhittable instead of storing an armour class.
    if (ac == kFails) {
        set_monster_unhittable(g, e.m());
    } else {
        set_monster_armour_class(g, e.m(), ac);
    }
    return kBack;
}

// ---- regeneration, evasion, resistances and wake-up ----

S EDIT_REGENERATION_OR_EVASION(MonsterEditor& e, int f) {
    Game& g = e.g;
    // f 26 edits regeneration (0-99) and f 27 spell evasion (0-100).
    const bool regen = f == 26;
    const int top = regen ? 99 : 100;
    int v = 0;
    if (e.input_mode == 0) {
        const double now = regen ? monster_regeneration(g, e.m()) : monster_spell_evasion_stored(g, e.m());
        question_screen(g,
                        regen ? "モンスターのＨＰ回復力はいくつにしますか ?"
                              : "モンスターの呪文回避率はいくつにしますか ?",
                        now);
        v = pick_as_left(g, 0, top);
    } else {
        v = static_cast<int>(typed_number(g, hint(g, 19, regen ? "Input  0  -  99" : "Input  0 - 100 (%)"),
                                          22, 11,
                                          regen ? "モンスターのＨＰ回復力はいくつにしますか ?  "
                                                : "モンスターの呪文回避率はいくつにしますか ?  ",
                                          0, top, Range::zero_or_whole, Whole::floor));
    }
    if (regen) {
        set_monster_regeneration(g, e.m(), v);
    } else {
        set_monster_spell_evasion(g, e.m(), v);
    }
    return kBack;
}

S ELEMENT_DAMAGE_DIALOG(MonsterEditor& e, int f) {
    Game& g = e.g;
    static const char* const words[] = {"爆発電撃", "火炎", "吹雪"};
    // f 28, 29 and 30 select the blast, fire and cold elements, which are 0, 1 and 2.
    const int element = f - 28;
    const std::string word = sj(words[element]);
    g.scr.cls();
    write_at(g, 5, 15, 7, word + sj("攻撃のダメージをどれだけ軽減させますか ?"));
    write_at(g, 9, 25, 6, sj("現在は "));
    g.scr.print_number(monster_damage_reduction(g, e.m(), element));
    // The reduction is 1-100. Blast stops after it, while fire and cold go on to ask for an
    // increase of 0-50.
    set_monster_damage_reduction(g, e.m(), element, pick(e, 1, 100, 5, 62));
    if (element == 0) return kBack;
    // The fire field keeps its increase in column 22, the cold field in column 23.
    const bool fire = element == 1;
    g.scr.cls();
    write_at(g, 5, 15, 7, word + sj("攻撃のダメージをどれだけ増加させますか ?"));
    write_at(g, 9, 25, 6, sj("現在は "));
    g.scr.print_number(fire ? monster_cold_vulnerability(g, e.m()) : monster_fire_vulnerability(g, e.m()));
    const int more = pick(e, 0, 50, 5, 62);
    if (fire) {
        set_monster_cold_vulnerability(g, e.m(), more);
    } else {
        set_monster_fire_vulnerability(g, e.m(), more);
    }
    return kBack;
}

S EDIT_RESISTANCE(MonsterEditor& e, int f) {
    static constexpr MonsterSwitch switches[] = {
        MonsterSwitch::blast_resistant, MonsterSwitch::fire_resistant, MonsterSwitch::cold_resistant};
    // Shares the f 28-30 order with ELEMENT_DAMAGE_DIALOG.
    const MonsterSwitch sw = switches[f - 28];
    const bool on = !monster_switch_shown(e.g, e.m(), sw);
    set_monster_switch(e.g, e.m(), sw, on);
    // Only turning the switch on opens the damage dialog. Turning it off leaves the stored
    // reduction and increase as they were.
    return on ? ELEMENT_DAMAGE_DIALOG(e, f) : kBack;
}

S EDIT_WAKE_UP(MonsterEditor& e) {
    Game& g = e.g;
    question_screen(g, "モンスターの眠りからの回復度はどれにしますか ?", monster_wake_up(g, e.m()), 5, 15, 9,
                    25);
    write_at(g, 7, 17, 6, sj("0 (困難)  -  9 (容易)     (自然には回復しないときは 0)"));
    print_at(g, 8, 43, sj("(自動的に必ず回復するときは 9)"));
    // Wake-up value 0-9, at (5, 62) when typed.
    set_monster_wake_up(g, e.m(), pick(e, 0, 9, 5, 62));
    return kBack;
}

// ---- companion, experience, treasure, agility and intelligence ----

S EDIT_COMPANION(MonsterEditor& e) {
    Game& g = e.g;
    MHYOJI(g);
    write_at(g, 23, 50, 6, sj("現在は "));
    const int now = monster_companion(g, e.m());
    // A negative stored companion shows no name after "現在は ".
    if (now >= 0) g.scr.print(plat::cut_whole(g.MONSTER_NAMES(now, 0), 16));
    const char* question = "他のどのモンスターを伴って出現しますか ?  ";
    if (e.input_mode == 1) {
        const auto before = [&g] {
            blanks(g, 22, 11, 68);
            write_at(g, 23, 15, 6, "Input 1 - 120");
        };
        const long long v = typed_number(g, before, 22, 11, question, 1, 120, Range::of_typed, Whole::floor);
        // Monsters are typed as 1-120 and stored 0-based. For example, typing 5 stores 4.
        set_monster_companion(g, e.m(), static_cast<int>(v) - 1);
    } else {
        write_at(g, 22, 11, 7, sj(question));
        // cancel_flag is reset before the grid pick, and the pick's e.selection is stored as the
        // companion.
        e.cancel_flag = 0;
        PICK_MONSTER_CELL(e);
        set_monster_companion(g, e.m(), e.selection);
    }
    question_screen(g, "他のモンスターを伴って出現する確率は ?", monster_companion_chance_stored(g, e.m()));
    // The chance runs 0-100 and is asked after the companion in both modes.
    set_monster_companion_chance(g, e.m(), pick(e, 0, 100, 7, 51));
    return kBack;
}

S EDIT_EXPERIENCE(MonsterEditor& e) {
    const long long v = typed_number(e.g, hint(e.g, 19, "Input  0 - 60000"), 22, 11,
                                     "モンスターを倒すと得られる経験値はいくつにしますか ?  ", 0, 60000,
                                     Range::of_whole, Whole::round_even);
    set_monster_experience(e.g, e.m(), v);
    return kBack;
}

S EDIT_TREASURE_RANK(MonsterEditor& e, int f) {
    Game& g = e.g;
    // f 39 edits the wandering monster's treasure and f 40 the room guard's.
    const bool wandering = f == 39;
    const int now = monster_treasure_pair_stored(g, e.m(), wandering) + 1;
    question_screen(g,
                    wandering ? "ワンダリングモンスターを倒すと得られる宝のランクはいくつにしますか ?"
                              : "部屋を守るモンスターを倒すと得られる宝のランクはいくつにしますか ?",
                    now, 7, wandering ? 4 : 6);
    print_at(g, 20, 11, sj("１～１５　宝箱無し　　１６～３０　宝箱有り"));
    // Ranks 1-30 are stored as rows 0-29. For example, rank 16, the first with a chest, stores row
    // 15.
    const int rank = pick(e, 1, 30, 7, 74);
    if (wandering) {
        set_monster_wandering_treasure_row(g, e.m(), rank - 1);
    } else {
        set_monster_guard_treasure_row(g, e.m(), rank - 1);
    }
    return kBack;
}

S EDIT_AGILITY(MonsterEditor& e) {
    Game& g = e.g;
    CLEAR_MONSTER_PROMPT(g);
    draw_number_strip(g, foot_strip(152, 0, 9));
    write_at(g, 22, 11, 7, sj("モンスターの敏捷度決定には何面ダイスを用いますか ?"));
    const int faces = pick_number_box(g, 152, 0, 9);
    blanks(g, 22, 11, 66);
    write_at(g, 22, 11, 7, sj("何個用いますか ?"));
    // Whether the count came by click or key sets e.input_mode. The mode persists in the editor
    // and decides how the constant here, and later fields, are entered.
    int count = -1;
    while (count < 0) {
        const Choice c = wait_choice(g);
        if (c.click) {
            // Clicks outside x 152-544 or above y 414 are ignored.
            if (c.x < 152 || c.x > 544 || c.y < 414) continue;
            e.input_mode = 0;
            count = number_at(foot_strip(152, 0, 9), c.x, c.y);
        } else {
            e.input_mode = 1;
            count = key_digit(c.key);
        }
    }
    // Faces and count are stored together before the constant is asked.
    set_monster_agility_faces_count(g, e.m(), faces, count);
    int constant = 0;
    if (e.input_mode == 1) {
        constant = static_cast<int>(typed_number(g, hint(g, 19, "Input  0 - 90"), 21, 11,
                                                 "基本定数はいくつにしますか ?  ", 0, 90,
                                                 Range::zero_or_typed, Whole::floor));
    } else {
        question_screen(g, "基本定数はいくつにしますか ?", monster_agility_dice(g, e.m()).constant);
        constant = pick_as_left(g, 0, 90);
    }
    set_monster_agility_constant(g, e.m(), constant);
    return kBack;
}

S EDIT_INTELLIGENCE(MonsterEditor& e) {
    Game& g = e.g;
    question_screen(g, "モンスターの知性度はどれにしますか ?", monster_intelligence(g, e.m()), 5, 15, 9, 25);
    write_at(g, 7, 17, 6, sj("1 (知性度低)  -  9 (知性度高)"));
    // Intelligence runs 1-9.
    set_monster_intelligence(g, e.m(), pick(e, 1, 9, 5, 62));
    return kBack;
}

// ---- the on/off fields ----

S flip(MonsterEditor& e, MonsterSwitch s) {
    // A damaged switch reads as on, so its flip writes off.
    set_monster_switch(e.g, e.m(), s, !monster_switch_shown(e.g, e.m(), s));
    // Every on/off field in the dispatcher goes through here.
    return kBack;
}

}  // namespace

// Maps field numbers 1-43 to their editors. Fields 8-13, the attack dice, are handled after the
// switch.
MonsterSection edit_monster_field(MonsterEditor& e, int f) {
    switch (f) {
        case 1:
        case 2:
            return EDIT_MONSTER_NAMES(e, f);
        case 3:
            return EDIT_MONSTER_TYPE(e);
        case 4:
            return EDIT_MONSTER_LEVEL(e);
        case 5:
        case 6:
            return EDIT_SPELL_LEVEL(e, f);
        case 7:
            return EDIT_ATTACK_COUNT(e);
        case 14:
            return flip(e, MonsterSwitch::poison_attack);
        case 15:
        case 16:
        case 17:
            return EDIT_SPECIAL_ATTACK(e, f);
        case 18:
            return EDIT_DRAIN(e);
        case 19:
            return EDIT_BREATH(e);
        case 20:
            return EDIT_GAZE(e);
        case 21:
            return EDIT_CORROSION(e);
        case 23:
            return EDIT_GROUP_AND_FREQUENCY(e);
        case 24:
            return EDIT_HIT_POINT_DICE(e);
        case 25:
            return EDIT_ARMOUR_CLASS(e);
        case 26:
        case 27:
            return EDIT_REGENERATION_OR_EVASION(e, f);
        case 28:
        case 29:
        case 30:
            return EDIT_RESISTANCE(e, f);
        case 31:
            return flip(e, MonsterSwitch::sleep_resistant);
        case 32:
            return EDIT_WAKE_UP(e);
        case 33:
            return EDIT_COMPANION(e);
        case 34:
            return flip(e, MonsterSwitch::calls_help);
        case 35:
            return flip(e, MonsterSwitch::flees);
        case 36:
            return flip(e, MonsterSwitch::not_negotiable);
        case 37:
            return flip(e, MonsterSwitch::no_escape);
        case 38:
            return EDIT_EXPERIENCE(e);
        case 39:
        case 40:
            return EDIT_TREASURE_RANK(e, f);
        case 41:
            return EDIT_AGILITY(e);
        case 42:
            return EDIT_INTELLIGENCE(e);
        case 43:
            return flip(e, MonsterSwitch::large);
        default:
            break;
    }
    // f 8-13 are attacks 1-6.
    if (f >= 8 && f <= 13) return EDIT_ATTACK_DICE(e, f);
    // Any other number, such as 22 or 0, runs no editor.
    return S::MONSTER_EDITOR_WAIT;
}
