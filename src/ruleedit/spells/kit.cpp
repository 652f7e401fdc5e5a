// The spell editor's screen regions, effect lists, target choices and number entries.
#include <algorithm>
#include <cmath>
#include <string>

#include "data/arith.h"
#include "data/edit_work.h"
#include "data/packing.h"
#include "data/rules.h"
#include "data/spells.h"
#include "data/work.h"
#include "platform/numfmt.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ruleedit/spells/local.h"
#include "ui/choice.h"
#include "ui/text.h"

namespace spled {

using plat::sj;

bool points_mode(const Game& g) { return g.RULES(field::rules::spell_use_mode) == 2; }
bool realms_on(const Game& g) { return g.RULES(field::rules::spell_schools) == 1; }
bool true_names_only(const Game& g) { return packing::low(g.RULES(field::rules::unknown_monster_names), 1) == 1; }

int max_level(const Game& g, int school) {
    // A stored 0 would leave no level to choose, and a damaged file any value.
    const double rule = arith::int_floor(g.RULES(field::rules::holy_max_level + school));
    // int_floor then clamp: a rule of 12.7 becomes 12 and then 9, and -3 becomes 1, so callers
    // always get a level from 1 to 9.
    return static_cast<int>(std::clamp(rule, 1.0, 9.0));
}

// Each page shows 20 spells, so spells 1 and 21 both go on row 1 and spell 40 on row 20; magic
// spells 41-80 map the same way, with 41 on row 1.
int list_row(int s) { return (s - 1) % 20 + 1; }

void text(Game& g, int row, int col, int colour, std::string_view utf8) { write_at(g, row, col, colour, sj(utf8)); }
void button(Game& g, int x1, int y1, int x2, int y2) { draw_button(g, {x1, y1, x2, y2}); }
// Graphic text in colour 13 with its corner at pixel (x, y), scaled by mx across and my down.
void gtext(Game& g, int x, int y, std::string_view utf8, int mx, int my) { g.scr.draw_text(x, y, sj(utf8), 13, mx, my); }

void print_form(Game& g, int row, int col, const char* form, double v) {
    g.scr.locate(row, col);
    g.scr.print_using(form, {v});
}

void print_spell_no(Game& g, int row, int col, int colour, int s) {
    text(g, row, col, colour, "No ");
    g.scr.print_number(s);
}

// Clears rows 21-23 on the text layer and in the pixel box behind them, then leaves colour 6 set
// for any later print that sets no colour of its own.
void CLEAR_PROMPT_AREA(Game& g) {
    g.scr.fill_box(0, 378, 639, 431, 0);
    for (int r = 21; r <= 23; ++r) blanks(g, r, 0, 79);
    g.scr.color(6);
}

// Clears text columns 47-79 of rows 1-20 and the matching pixel area on the right, where effect
// lists, target choices and number grids are drawn.
void CLEAR_LIST_COLUMN(Game& g) {
    for (int r = 1; r <= 20; ++r) blanks(g, r, 47, 33);
    g.scr.fill_box(387, 18, 639, 377, 0);
}

namespace {

constexpr const char* kHolyEffects[18] = {
    "ＨＰの回復", "状態の回復", "味方のＡＣを下げる", "味方の能力値を増す(戦闘中)", "攻撃の命中率を増す(戦闘中)",
    "敵にダメージを与える(戦闘中)", "敵のＨＰを奪って回復(戦闘中)", "敵を麻痺させる(戦闘中)",
    "敵を死亡させる(戦闘中)", "敵の呪文能力を無くす(戦闘中)", "敵の呪文の残りを奪う(戦闘中)",
    "敵の呪文抵抗力を減す(戦闘中)", "モンスターの正体を知る", "街にテレポートで戻る", "奇跡を起こす",
    "迷宮内を明るくする", "罠の種類を判別する(非戦闘時)", "失ったレベルの回復(非戦闘時)",
};
constexpr const char* kMagicEffects[18] = {
    "火炎でダメージ与える(戦闘中)", "吹雪でダメージ与える(戦闘中)", "爆発・電撃でダメージ(戦闘中)",
    "能力値放射でダメージ(戦闘中)", "敵を確実に消滅させる(戦闘中)", "敵を死亡させる(戦闘中)",
    "敵の状態を変える(戦闘中)", "敵の特殊能力を無くす(戦闘中)", "敵のＡＣを増加させる(戦闘中)",
    "味方のＡＣを減少する(戦闘中)", "味方の能力値を増す(戦闘中)", "味方の武器の力を増す(戦闘中)",
    "敵の呪文から守る(戦闘中)", "テレポートする", "奇跡を起こす", "特殊な移動をする(非戦闘時)",
    "位置を確認する(非戦闘時)", "宝箱の罠を解除する(非戦闘時)",
};

// Type `red` (1-18; 0 none) in colour 2, the rest white numbers and yellow names.
void draw_list(Game& g, const char* const (&names)[18], int red, double level) {
    for (int n = 1; n <= 18; ++n) {
        // print_form sets no colour, so the colour is chosen before each number.
        g.scr.color(n == red ? 2 : 7);
        print_form(g, n, 78, "##", n);
    }
    // Names go at column 50 in colour 6, except the marked one in colour 2.
    for (int n = 1; n <= 18; ++n) text(g, n, 50, n == red ? 2 : 6, names[n - 1]);
    text(g, 20, 57, 7, "最高");
    g.scr.print_number(level);
    g.scr.print(sj("レベル"));
    // Leaves colour 6 set, and PICK_PARTY_TARGET's options print in it.
    g.scr.color(6);
}

}  // namespace

void DRAW_HOLY_EFFECT_LIST(Game& g) {
    // Entry 13 is drawn in colour 2 when true_names_only holds; otherwise no entry is marked.
    draw_list(g, kHolyEffects, true_names_only(g) ? 13 : 0, g.RULES(field::rules::holy_max_level));
}

void DRAW_MAGIC_EFFECT_LIST(Game& g) { draw_list(g, kMagicEffects, 0, g.RULES(field::rules::magic_max_level)); }

void draw_effect_list(Game& g, const State& st) {
    // School 1 gets the magic list; 0, and any other value, gets the holy list.
    if (st.school == 1)
        DRAW_MAGIC_EFFECT_LIST(g);
    else
        DRAW_HOLY_EFFECT_LIST(g);
}

// ---- input ----

int answer(Game& g, const std::function<int(int x, int y)>& click, const std::function<int(const std::string& key)>& key,
           int* by_key) {
    for (;;) {
        const Choice c = wait_choice(g);
        // Only one of the two handlers runs for each input, chosen by whether the input was a
        // click.
        const int a = c.click ? click(c.x, c.y) : key(c.key);
        // A rejected input is dropped and the wait starts over, so by_key is written only for the
        // input that answers.
        if (a == kNone) continue;
        if (by_key) *by_key = c.click ? 0 : 1;
        return a;
    }
}

int band(int v, int first, int last, int start, int step, int width) {
    // Bands are inclusive at both ends and scanned from first, so the lowest matching n wins; with
    // start 8, step 54 and width 38 the bands are 62-100, 116-154 and 170-208, and y 105 falls in
    // none of them.
    for (int n = first; n <= last; ++n)
        if (start + step * n <= v && v <= start + step * n + width) return n;
    return kNone;
}

void draw_ask(Game& g, const Ask& q) {
    CLEAR_PROMPT_AREA(g);
    for (const Box& b : q.boxes) draw_button(g, b);
    // gtext takes x before y, so the column goes first here, while text takes the row first.
    if (q.graphic)
        gtext(g, q.label_col, q.label_row, q.labels);
    else
        text(g, q.label_row, q.label_col, 6, q.labels);
    text(g, q.question_row, q.question_col, 7, q.question);
}

int ask_boxes(Game& g, const Ask& q, const std::function<int(int x, int y)>& click, int keys, int* by_key) {
    draw_ask(g, q);
    // Keys are accepted from 1 to keys, so the click handler should give answers in that same
    // range.
    return answer(g, click, [keys](const std::string& k) { return digit_key(k, 1, keys); }, by_key);
}

int digit_key(const std::string& key, int lo, int hi) {
    const double v = plat::val(key);
    // A value outside lo..hi becomes kNone; it is not clamped.
    return v >= lo && v <= hi ? static_cast<int>(v) : kNone;
}

int letter_key(const std::string& key, char first, char last) {
    if (key.size() != 1) return kNone;
    // Only ASCII lowercase is folded to uppercase; 'c' with first 'A' gives 2.
    const char c = static_cast<char>(key[0] >= 'a' && key[0] <= 'z' ? key[0] - 'a' + 'A' : key[0]);
    return c >= first && c <= last ? c - first : kNone;
}

bool typed_value(Game& g, int row, int col, std::string_view prompt_utf8, double& v) {
    g.scr.color(7);
    g.scr.locate(row, col);
    bool overflow = false;
    v = plat::val(g.p.input_line(sj(prompt_utf8)), &overflow);
    // Only overflow is reported; negative, zero or fractional values come back as typed, and the
    // caller must check the range.
    return !overflow;
}

// ---- targets ----

void PICK_PARTY_TARGET(Game& g, State& st) {
    CLEAR_LIST_COLUMN(g);
    for (int k = 0; k < 3; ++k) button(g, 408, 60 + 54 * k, 504, 102 + 54 * k);
    // The options keep the colour the caller left (yellow after an effect list).
    print_at(g, 4, 49, sj("1     本人"));
    print_at(g, 7, 49, sj("2     個人"));
    print_at(g, 10, 49, sj("3     全員"));
    text(g, 22, 19, 7, "効果の対象はどれにしますか ?");
    st.choice = answer(
        g,
        [](int x, int y) {
            if (x < 408 || x > 504 || y < 60 || y > 210) return kNone;
            // A click between boxes goes to a neighbour: the boxes are 60-102, 114-156 and
            // 168-210, so y 105 gives 1 and y 110 gives 2.
            return y < 108 ? 1 : y > 162 ? 3 : 2;
        },
        [](const std::string& k) { return digit_key(k, 1, 3); }, &st.chosen_by_key);
}

void PICK_MONSTER_TARGET(Game& g, State& st) {
    for (int k = 1; k <= 3; ++k) button(g, 408, 54 * k + 8, 584, 54 * k + 46);
    text(g, 4, 49, 6, "1  モンスター１匹");
    text(g, 7, 49, 6, "2  モンスター１グループ");
    text(g, 10, 49, 6, "3  モンスター全部");
    text(g, 22, 19, 7, "効果の対象はどれにしますか ?");
    st.choice = answer(
        g,
        [](int x, int y) {
            return x < 408 || x > 584 ? kNone : band(y, 1, 3, 8, 54, 38);
        },
        [](const std::string& k) { return digit_key(k, 1, 3); }, &st.chosen_by_key);
}

// ---- number entry ----

namespace {

// Layout of a number grid in the list column: kSmall puts 7 places in a row in 36 x 26 steps, and
// kLarge puts 4 in a row in 64 x 48 steps with labels twice as large.
struct Grid {
    int per_row;
    int w, h;         // a place's step across and down
    int bw, bh;       // its box's width and height less one
    int label_dy;     // the label below the box's top
    int label_x0;     // the label's x at column 0 without its shift
    int y_last;       // the lowest click considered
    int row_base;     // a click's row is INT((y - row_base) / h)
    int mag;          // label magnification
    int range_col;    // typed mode: the range line on row 23
    int typed_col;    // and the typed line on row 22
    // Moves a label by its digit count: in the small grid one digit moves 4 right and 100 moves 4
    // left; in the large grid one digit moves 8 right.
    int shift(int n) const { return per_row == 7 ? (n < 10 ? 4 : n == 100 ? -4 : 0) : (n < 10 ? 8 : 0); }
};
constexpr Grid kSmall{7, 36, 26, 30, 24, 3, 391, 418, 29, 1, 30, 70};
constexpr Grid kLarge{4, 64, 48, 54, 42, 4, 387, 408, 27, 2, 40, 60};

int grid_click(const Grid& gr, int x, int y) {
    if (x < 392 || x > 638 || y < 30 || y > gr.y_last) return kNone;
    // The row is taken without checking the vertical gap between boxes; only the x test below
    // refuses gaps. In kSmall, y 60 gives (60-29)/26 = 1.
    const int row = (y - gr.row_base) / gr.h;
    for (int c = 0; c < gr.per_row; ++c)
        if (391 + gr.w * c < x && x < 393 + gr.bw + gr.w * c) return gr.per_row * row + c;
    return kNone;
}

void pick_number(Game& g, const State& st, const Grid& gr) {
    EditWork& e = g.EDIT_WORK;
    const int lo = static_cast<int>(arith::round_away(e.pick_value));
    const int hi = static_cast<int>(arith::round_away(e.pick_max));
    // How the previous choice was made decides between typed entry and a grid to click.
    if (st.chosen_by_key == 1) {
        // Loops until a value in range is typed; overflow and out-of-range values simply ask
        // again.
        for (;;) {
            g.scr.color(6);
            g.scr.locate(23, gr.range_col);
            g.scr.print("Input ");
            g.scr.print_number(lo);
            g.scr.print("-");
            g.scr.print_number(hi);
            // The answer field starts empty: an earlier answer would stand under the new question.
            blanks(g, 22, gr.typed_col, plat::kCols - 1 - gr.typed_col);
            g.scr.locate(22, gr.typed_col);
            bool overflow = false;
            const double v = plat::val(g.p.input_line(""), &overflow);
            // A fraction would spill into the digits beside a packed field: halves go to even.
            const double n = std::nearbyint(v);
            // With a range of 1-100, typing 0.4 rounds to 0 and is refused, while 100.4 gives 100.
            if (!overflow && n >= lo && n <= hi) {
                e.pick_value = static_cast<float>(n);
                return;
            }
        }
    }
    // A place follows the number itself, not its offset from lo, so with lo 1 place 0 stays empty;
    // in kSmall, 100 lands in row 14, column 2, at y 394-418, which is that grid's y_last.
    for (int n = lo; n <= hi; ++n) {
        const int c = n % gr.per_row, r = n / gr.per_row;
        const int x = 392 + gr.w * c, y = 30 + gr.h * r;
        button(g, x, y, x + gr.bw, y + gr.bh);
        g.scr.draw_text(gr.label_x0 + gr.w * c + gr.shift(n), y + gr.label_dy, plat::text_form(n), 13, gr.mag, gr.mag);
    }
    e.pick_value = static_cast<float>(answer(
        g,
        [&](int x, int y) {
            const int n = grid_click(gr, x, y);
            return n >= lo && n <= hi ? n : kNone;
        },
        [](const std::string&) { return kNone; }));
}

}  // namespace

void PICK_NUMBER_SMALL(Game& g, const State& st) { pick_number(g, st, kSmall); }
void PICK_NUMBER_LARGE(Game& g, const State& st) { pick_number(g, st, kLarge); }

int pick(Game& g, const State& st, Picker which, int lo, int hi) {
    // pick_value holds the lowest value on entry and the answer on return; pick_max holds the
    // highest.
    g.EDIT_WORK.pick_value = static_cast<float>(lo);
    g.EDIT_WORK.pick_max = static_cast<float>(hi);
    if (which == Picker::small)
        PICK_NUMBER_SMALL(g, st);
    else
        PICK_NUMBER_LARGE(g, st);
    return static_cast<int>(g.EDIT_WORK.pick_value);
}

int open_field(Game& g, const State& st, bool list_column, int row) {
    if (list_column) CLEAR_LIST_COLUMN(g);
    CLEAR_PROMPT_AREA(g);
    print_spell_no(g, row, 5, 6, st.current_spell);
    return st.current_spell;
}

int ask_number(Game& g, const State& st, int col, const char* question, Picker which, int lo, int hi) {
    CLEAR_LIST_COLUMN(g);
    CLEAR_PROMPT_AREA(g);
    text(g, 22, col, 7, question);
    return pick(g, st, which, lo, hi);
}

// ---- the open spell's parameters ----

void set_param(Game& g, const State& st, int k, int value) { set_spell_parameter(g, st.current_spell, k, value); }
void set_params(Game& g, const State& st, int p1, int p2, int p3) {
    set_param(g, st, 0, p1);
    set_param(g, st, 1, p2);
    set_param(g, st, 2, p3);
}
int effect_of(const Game& g, const State& st) {
    // The stored effect is rounded, so a dispatch that compares it with whole numbers sees a whole
    // code.
    return static_cast<int>(arith::round_away(g.SPELLS(st.current_spell, field::spells::effect)));
}

int type_key(const std::string& key, char last) {
    // Digits 1-9 give types 0-8 and letters from A give 9 onward, so 'F' is 14 and 'G' is 15; any
    // other key is kNone.
    const int d = digit_key(key, 1, 9);
    if (d != kNone) return d - 1;
    const int l = letter_key(key, 'A', last);
    return l == kNone ? kNone : 9 + l;
}

}  // namespace spled
