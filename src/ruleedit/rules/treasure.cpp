// The treasure-rank editor: the rank choice, the rank screen with its summary and allowed traps,
// and the questions that change one field of a rank.
#include <string>

#include "data/arith.h"
#include "data/treasure.h"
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

namespace tr = field::treasure_ranks;

bool chest_rank(int r) { return r >= tr::first_chest_row; }
std::string form(double v) { return plat::print_form(v); }
void at(Game& g, int row, int col) { g.scr.locate(row, col); }

// ---- the rank choice ----

// The rank 1-30 to edit, 0 for back to the menu.
int choose_rank(Game& g, const State& s) {
    g.scr.cls();
    write_at(g, 21, 20, 6, sj("1 - 15 は　Ｇｏｌｄ　のみ　　　　　（宝箱無し）"));
    print_at(g, 22, 19, sj("16 - 30 は　Ｇｏｌｄ　と　ＩＴＥＭ　（宝箱有り）"));
    // Keyboard mode: the prompt comes back until the line is exactly "0", or a number that reads
    // without overflow and lies in 1-30.
    if (s.INPUT_MODE == 1) {
        for (;;) {
            blanks(g, 5, 19, 58);
            write_at(g, 7, 23, 6, sj("Input 0 - 30    0 で戻る"));
            write_at(g, 5, 19, 7, "");
            g.scr.color(7);
            at(g, 5, 19);
            const std::string line = g.p.input_line(sj("どのランクの宝物を変更しますか ?  "));
            if (line == "0") return 0;
            bool overflow = false;
            // arith::int_floor makes the value whole before the range check, so a line that reads
            // as a fraction still names a rank.
            const double v = arith::int_floor(plat::val(line, &overflow));
            if (!overflow && v >= 1 && v <= 30) return static_cast<int>(v);
        }
    }
    // Mouse mode: a way-back button and a grid of 30 rank buttons, five to a row. Keys are not
    // read here.
    draw_button(g, {430, 26, 594, 99});
    print_at(g, 3, 62, sj("戻る"));
    for (int n = 1; n <= 30; ++n) {
        // c is the column 0-4 and w the row 0-5. Rank 12 gives c = 1, w = 2 and the box 208,192 to
        // 256,222.
        const int c = (n - 1) % 5, w = (n - 1) / 5;
        draw_button(g, {144 + 64 * c, 120 + 36 * w, 192 + 64 * c, 150 + 36 * w});
        g.scr.draw_text(152 + 64 * c + (n < 10 ? 8 : 0), 126 + 36 * w, plat::text_form(n), 13);
    }
    write_at(g, 2, 19, 7, sj("どのランクの宝物を変更しますか ?"));
    write_at(g, 4, 19, 6, sj("（キーボード入力はできません）"));
    return wait_for(g, [](const Choice& c) {
        if (!c.click) return -1;
        if (Box{430, 26, 594, 99}.contains(c.x, c.y)) return 0;
        for (int n = 1; n <= 30; ++n) {
            const int k = (n - 1) % 5, w = (n - 1) / 5;
            if (Box{144 + 64 * k, 120 + 36 * w, 192 + 64 * k, 150 + 36 * w}.contains(c.x, c.y)) return n;
        }
        return -1;
    });
}

// ---- the rank screen ----

void chance_line(Game& g, int row, const char* label, double chance) {
    print_at(g, row, 2, sj(label));
    g.scr.print_using("###@", {chance, std::string(" %")});
}
void dice_line(Game& g, int row, int col, const char* label, const Dice& d) {
    print_at(g, row, col, sj(label));
    g.scr.print_using("##@##@##", {static_cast<double>(d.faces), sj(" 面ダイス "), static_cast<double>(d.count),
                                   sj(" 個 ＋ "), static_cast<double>(d.constant)});
}

void DRAW_RANK_TRAPS(Game& g, int r) {
    for (int t = 0; t < field::traps::rows; ++t) {
        const bool adopted = trap_adopted(g, t);
        write_at(g, t + 2, 53, adopted ? 6 : 2, g.TRAP_NAMES(t));
        // "No " carries a trailing space so that redrawing this column in place after a toggle
        // fully covers an earlier "Yes". A trap that is not adopted shows its not-adopted mark
        // instead of either.
        write_at(g, t + 2, 73, 6, !adopted ? sj("不採用") : rank_allows_trap(g, r, t) ? "Yes" : "No ");
    }
    print_at(g, 17, 54, sj("罠無し"));
    print_at(g, 17, 73, rank_no_trap(g, r) ? "Yes" : "No ");
}

void DRAW_RANK_SUMMARY(Game& g, int r) {
    constexpr const char* kGold[3] = {"Ｇｏｌｄ １ 出現確率  ", "Ｇｏｌｄ ２ 出現確率  ", "Ｇｏｌｄ ３ 出現確率  "};
    g.scr.color(6);
    for (int n = 0; n < 3; ++n) {
        // Gold line n takes two rows: its chance on row 2 + 2n and its dice, indented to column
        // 14, on the row below. The three lines therefore fill rows 2-7.
        chance_line(g, 2 + 2 * n, kGold[n], rank_gold_chance(g, r, n));
        dice_line(g, 3 + 2 * n, 14, "出現数     ", rank_gold_dice(g, r, n));
    }
    dice_line(g, 8, 2, "Ｇｏｌｄ 倍数          ", rank_gold_multiplier(g, r));
    chance_line(g, 10, "アイテム出現確率      ", rank_stored_item_chance(g, r));
    if (!chest_rank(r)) return;
    // Writes over part of the row-10 label from column 10, so the first item chance reads numbered
    // like those on rows 11 and 12.
    print_at(g, 10, 10, sj(" １ 出現確率"));
    chance_line(g, 11, "アイテム ２ 出現確率  ", rank_item_chance(g, r, 2));
    chance_line(g, 12, "アイテム ３ 出現確率  ", rank_item_chance(g, r, 3));
    const double lowest = rank_lowest_item(g, r), count = rank_item_count(g, r);
    print_at(g, 13, 2, sj("最低アイテムＮｏ.     "));
    g.scr.print_using("###", {lowest});
    print_at(g, 14, 2, sj("アイテム範囲           "));
    g.scr.print_using("##", {count});
    // The range runs from the lowest item over count items: lowest 20 and count 10 show ( 20 - 29
    // ).
    print_at(g, 14, 31, "( " + form(lowest) + " - " + form(lowest + count - 1) + " )");
    DRAW_RANK_TRAPS(g, r);
}

// Field buttons H-O: their tops and bottoms.
constexpr int kFieldTop[8] = {36, 72, 108, 144, 180, 198, 216, 234};
// Button f spans these pixel rows beside the summary lines it edits. They are 36 px tall for the
// two-row gold lines and the two-row item range O, and 18 px for K and L-N. Pixels 162-179 (row 9)
// belong to no field.
constexpr int kFieldBottom[8] = {71, 107, 143, 161, 197, 215, 233, 269};
// A text row is 18 pixels, so kFieldRow[f] is kFieldTop[f] / 18. For example, 180 / 18 = 10 puts L
// beside the item 1 chance.
constexpr int kFieldRow[8] = {2, 4, 6, 8, 10, 11, 12, 13};

void draw_rank_screen(Game& g, int r) {
    g.scr.cls();
    write_at(g, 0, 9, 7, sj("宝物ランク　"));
    g.scr.print_number(r + 1);
    const int fields = chest_rank(r) ? 8 : 4;
    for (int f = 0; f < fields; ++f) draw_button(g, {10, kFieldTop[f], 184, kFieldBottom[f]});
    if (chest_rank(r)) {
        g.scr.color(6);
        for (int t = 0; t < field::traps::rows; ++t) {
            if (!trap_adopted(g, t)) continue;
            // Trap slot t sits on text row t + 2, the row its name and Yes/No take in
            // DRAW_RANK_TRAPS. A trap that is not adopted gets no button or key letter.
            draw_button(g, {418, 36 + 18 * t, 568, 53 + 18 * t});
            print_at(g, t + 2, 51, slot_key(t));
        }
        draw_button(g, {418, 306, 568, 323});
        print_at(g, 17, 51, "G");
    }
    DRAW_RANK_SUMMARY(g, r);
    g.scr.color(6);
    for (int f = 0; f < fields; ++f) print_at(g, kFieldRow[f], 0, std::string(1, static_cast<char>('H' + f)));
    draw_button(g, {432, 350, 592, 423});
    print_at(g, 21, 52, sj("0         戻る"));
    write_at(g, 18, 11, 7, sj("どれを変更しますか ?"));
}

// Before a field question: the buttons go, and with them their letters, keys and the way back,
// which would otherwise stand in the question's row.
void erase_buttons(Game& g) {
    blanks(g, 18, 11, 24);
    blanks(g, 20, 56, 12);
    blanks(g, 21, 52, 14);
    for (int f = 0; f < 8; ++f) blanks(g, kFieldRow[f], 0, 1);
    for (int row = 2; row <= 17; ++row) blanks(g, row, 51, 1);
    g.scr.fill_box(0, 36, 184, 269, 0);
    g.scr.fill_box(408, 36, 568, 323, 0);
    g.scr.fill_box(432, 350, 592, 423, 0);
}

// Answers of the rank screen: back, a field 0-7 (H-O), a trap slot 0-14, the no-trap flag.
constexpr int kIgnored = -1, kBack = -2, kNoTrap = 100, kFieldBase = 200;

// Turns one click or key into a trap slot 0-14, kNoTrap, kFieldBase + field, kBack or kIgnored.
// The caller waits again on kIgnored.
int rank_answer(const Game& g, int r, const Choice& c) {
    const bool chest = chest_rank(r);
    int a = kIgnored;
    if (c.click) {
        // The way back takes any click from x 432-592 at or below y 350, even below the drawn
        // button's bottom at 423.
        if (c.x >= 432 && c.x <= 592 && c.y >= 350) return kBack;
        if ((c.x >= 185 && c.x <= 417) || c.y < 36 || c.x > 568) return kIgnored;
        if (c.x >= 418) {
            if (!chest || c.y > 323) return kIgnored;
            // Slot b covers y 36 + 18b to 53 + 18b. So y 100 gives slot 3, and y 306-323 gives b =
            // 15, the no-trap button G.
            for (int b = 0; b <= 15; ++b)
                if (c.y >= 36 + 18 * b && c.y <= 53 + 18 * b) a = b == 15 ? kNoTrap : b;
        } else {
            for (int f = 0; f < 8; ++f)
                if (c.y >= kFieldTop[f] && c.y <= kFieldBottom[f]) a = kFieldBase + f;
        }
    } else {
        if (c.key == "0") return kBack;
        const int l = letter_index(c.key, 'Z');
        const char k = l >= 0 ? static_cast<char>('A' + l) : '\0';
        const int v = key_value(c.key);
        if (k >= 'H' && k <= 'O') {
            a = kFieldBase + k - 'H';
        } else if (!chest) {
            return kIgnored;
        } else if (k >= 'A' && k <= 'F') {
            // A-F are trap slots 9-14, following the digits 1-9 for slots 0-8. Key C gives slot 11
            // and key 4 gives slot 3.
            a = k - 'A' + 9;
        } else if (k == 'G') {
            a = kNoTrap;
        } else if (v >= 1 && v <= 9) {
            a = v - 1;
        }
    }
    if (a >= kFieldBase + 4 && !chest) return kIgnored;
    // A slot whose trap is not adopted has no button, and its key is refused the same way.
    if (a >= 0 && a < field::traps::rows && !trap_adopted(g, a)) return kIgnored;
    return a;
}

// ---- the field questions ----

// A whole number lo..hi typed at (row, col) after `prompt`; the fraction is dropped.
int typed(Game& g, int row, int col, const std::string& prompt, int lo, int hi) {
    return ask_whole(g, row, col, prompt, lo, hi, true);
}
void hint(Game& g, int col, const char* text) { write_at(g, 23, col, 6, sj(text)); }
// "Ｇｏｌｄ", line n and the rest of the question, on the question row.
void gold_question(Game& g, int n, const char* rest) {
    write_at(g, 21, 11, 7, sj("Ｇｏｌｄ"));
    g.scr.print_number(n);
    g.scr.print(sj(rest));
}

void gold_line(Game& g, int r, int n) {
    hint(g, 19, "Input  0 - 100");
    gold_question(g, n + 1, "の出現確率はいくらですか ?     ");
    const int chance = typed(g, 21, 51, "", 0, 100);
    if (chance == 0) {
        set_rank_gold_chance(g, r, n, 0);
        set_rank_gold_constant(g, r, n, 0);
        set_rank_gold_dice(g, r, n, 0, 0);
        return;
    }
    set_rank_gold_chance(g, r, n, chance);
    hint(g, 19, "Input  0 - 90 ");
    gold_question(g, n + 1, "の出現数決定には何面ダイスを用いますか ?       ");
    const int faces = typed(g, 21, 64, "", 0, 90);
    blanks(g, 21, 11, 65);
    set_rank_gold_dice(g, r, n, faces, typed(g, 21, 11, sj("何個用いますか ?  "), 0, 90));
    blanks(g, 21, 11, 65);
    set_rank_gold_constant(g, r, n, typed(g, 21, 11, sj("定数はいくつにしますか ?  "), 0, 90));
}

void multiplier(Game& g, int r) {
    hint(g, 19, "Input  0 - 30");
    // The multiplier is written back after each of its three answers, so each value is stored as
    // soon as it is typed.
    Dice d{typed(g, 21, 11, sj("全体の倍数決定には何面ダイスを用いますか ?  "), 0, 30), 0, 0};
    set_rank_gold_multiplier(g, r, d);
    blanks(g, 21, 11, 60);
    d.count = typed(g, 21, 11, sj("何個用いますか ?  "), 0, 30);
    set_rank_gold_multiplier(g, r, d);
    hint(g, 19, "Input  0 - 9  ");
    d.constant = typed(g, 21, 11, sj("基本定数はいくつにしますか ?  "), 0, 9);
    set_rank_gold_multiplier(g, r, d);
}

void item_chance(Game& g, int r, int n) {
    hint(g, 19, "Input 0 - 100");
    g.scr.color(7);
    at(g, 21, 11);
    g.scr.print_number(n);
    g.scr.print(sj("番目のアイテムの出現確率はいくらですか ?        "));
    set_rank_item_chance(g, r, n, typed(g, 21, 58, "", 0, 100));
}

// An item 1-120 the click names in the item list, -1 for none.
int clicked_item(const Choice& c) {
    const int n = c.click ? list_entry_at(c.x, c.y) : 0;
    return n == 0 ? -1 : n;
}

void lowest_item(Game& g, const State& s, int r) {
    IHYOJI(g);
    // Item 1, the broken item, cannot be chosen: its name stands unframed.
    g.scr.fill_box(18, 0, 102, 17, 0);
    g.scr.draw_text(21, 0, plat::cut_whole(g.ITEM_NAMES(1, 0), 10), 13);
    const double lowest = rank_lowest_item(g, r);
    write_at(g, 23, 39, 6, sj("現在  ") + form(lowest) + "   (" + form(lowest) + " - " +
                               form(lowest + rank_item_count(g, r) - 1) + ")");
    blanks(g, 21, 11, 60);
    write_at(g, 21, 11, 7, sj("出現する最低限のアイテムはどれですか ?"));
    int m = 0;
    if (s.INPUT_MODE == 1) {
        hint(g, 15, "Input 2 - 120");
        m = typed(g, 21, 52, "", 2, 120);
    } else {
        write_at(g, 22, 13, 6, sj("（キーボード入力はできません）"));
        m = wait_for(g, [](const Choice& c) { return clicked_item(c) == 1 ? -1 : clicked_item(c); });
    }
    // Only the lowest item changes here. item_range, which ask_field asks right after, starts its
    // range from this item.
    set_rank_lowest_item(g, r, m);
}

// The item list again, with a button only over the items lo..hi.
void draw_range_grid(Game& g, int lo, int hi) {
    for (int n = 1; n <= 120; ++n) {
        // Items fill six columns of 20 rows: j is the row and q the column. Item 95 gives j = 14
        // and q = 4, so its number goes to row 14, column 52.
        const int j = (n - 1) % 20, q = (n - 1) / 20;
        const Box cell = list_entry_cell(n);
        if (n >= lo && n <= hi) draw_button(g, cell);
        g.scr.color(7);
        if (n <= 80) {
            at(g, j, 13 * q);
            g.scr.print_using("##", {static_cast<double>(n)});
        } else {
            at(g, j, 52 + 14 * (q - 4));
            g.scr.print_using("###", {static_cast<double>(n)});
        }
        g.scr.draw_text(cell.x1 + 3, 18 * j, plat::cut_whole(g.ITEM_NAMES(n, 0), 10), 13);
    }
}

void item_range(Game& g, const State& s, int r) {
    const int m = rank_lowest_item(g, r);
    // The range ends at most 90 past the lowest item and never past 120. Lowest 20 allows 20-110;
    // lowest 40 allows 40-120.
    const int last = m + 90 > 120 ? 120 : m + 90;
    const std::string now = sj("現在  ") + form(m + static_cast<double>(rank_item_count(g, r)) - 1);
    const std::string prompt = sj("出現アイテムの範囲はどこまですか ?  ");
    blanks(g, 21, 11, 60);
    int e = 0;
    if (s.INPUT_MODE == 1) {
        blanks(g, 23, 11, 60);
        write_at(g, 23, 19, 6, "Input" + form(m) + "-" + form(last) + "   ");
        print_at(g, 23, 39, now);
            e = typed(g, 21, 11, prompt, m, last);
    } else {
        g.scr.cls();
        write_at(g, 23, 39, 6, now);
        write_at(g, 21, 11, 7, prompt);
        draw_range_grid(g, m, last);
        e = wait_for(g, [&](const Choice& c) {
            const int n = clicked_item(c);
            return n >= m && n <= last ? n : -1;
        });
    }
    set_rank_item_count(g, r, e - m + 1);
}

void ask_field(Game& g, const State& s, int r, int f) {
    // f 0-2 are the gold lines H-J and 3 is the multiplier K. 4-6 are the item chances L-N, as
    // items 1-3. 7 (O) asks the lowest item, then the range.
    if (f < 3) {
        gold_line(g, r, f);
    } else if (f == 3) {
        multiplier(g, r);
    } else if (f < 7) {
        item_chance(g, r, f - 3);
    } else {
        lowest_item(g, s, r);
        item_range(g, s, r);
    }
}

}  // namespace

Section TREASURE_RANK_EDITOR(Game& g, State& s) {
    for (;;) {
        s.rank = choose_rank(g, s);
        if (s.rank == 0) return Section::SYSTEM_MENU;
        const int r = s.rank - 1;
        // kBack leaves this loop for the rank choice. A field question leaves only the inner loop,
        // so the screen is drawn afresh with the new values.
        for (bool back = false; !back;) {
            draw_rank_screen(g, r);
            for (;;) {
                const Choice c = wait_answer(g);
                // The next question follows this answer's device: a typed H-O gives typed
                // questions, and a clicked field gives clicks wherever the question offers them.
                s.INPUT_MODE = c.click ? 0 : 1;
                const int a = rank_answer(g, r, c);
                if (a == kIgnored) continue;
                if (a == kBack) {
                    back = true;
                    break;
                }
                if (a < kFieldBase) {
                    if (a == kNoTrap) {
                        set_rank_no_trap(g, r, !rank_no_trap(g, r));
                    } else {
                        set_rank_allows_trap(g, r, a, !rank_allows_trap(g, r, a));
                    }
                    g.scr.color(6);
                    DRAW_RANK_TRAPS(g, r);
                    continue;
                }
                erase_buttons(g);
                DRAW_RANK_SUMMARY(g, r);
                ask_field(g, s, r, a - kFieldBase);
                break;
            }
        }
    }
}

}  // namespace sysrules
