// The carry-effect switches: whether each power of an item works when merely carried.
#include <algorithm>
#include <string>

#include "data/items.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ruleedit/item_editor.h"
#include "ui/box.h"
#include "ui/choice.h"
#include "ui/text.h"

using plat::sj;

namespace {

// Where a switch label is printed, in text rows and columns, and its text before sj converts it.
struct SwitchLabel {
    int row, col;
    const char* text;
};
// Switches 1-7 fill the left column three rows apart from row 4; switches 8-13 fill the right
// column at column 41. Keys 1-9 and A-D name them in this order.
const SwitchLabel kLabels[13] = {
    {4, 1, "1 呪文"},           {7, 1, "2 奇跡"},        {10, 1, "3 呪文 RESIST"},
    {13, 1, "4 火炎 RESIST"},   {16, 1, "5 吹雪 RESIST"}, {19, 1, "6 毒 RESIST"},
    {22, 1, "7 石化 RESIST"},   {4, 41, "8 DRAIN RESIST"}, {7, 41, "9 麻痺 RESIST"},
    {10, 41, "A CRITICAL RESIST"}, {13, 41, "B クリティカル"}, {16, 41, "C ＨＰ回復"},
    {19, 41, "D プロテクト"},
};

// Switches 3 and 12 store bit 1 for "only when equipped".
bool inverted(int n) { return n == 3 || n == 12; }

void draw_switches(Game& g, const ItemEdit& e) {
    g.scr.cls();
    write_at(g, 0, 24, 7, sj("どれを変更しますか ?"));
    g.scr.color(6);
    for (int k = 1; k <= 7; ++k) {
        // Button k spans y 54k+8 to 54k+44, the band of label k's row; for k=1 that is y 62-98
        // around row 4.
        draw_button(g, {19, 54 * k + 8, 152, 54 * k + 44});
        draw_button(g, {339, 54 * k + 8, 472, 54 * k + 44});
    }
    const int m = item_carry_mask(g, e.current_item);
    draw_button(g, {150, 31, 314, 59});
    print_at(g, 2, 17,
             sj(e.bulk_mode == 0 ? "Z  全アイテム一括変換　　（すべてのアイテムを同じ状態にします）"
                                 : "Z  一括設定キャンセル"));
    for (const SwitchLabel& l : kLabels) print_at(g, l.row, l.col, sj(l.text));
    print_at(g, 22, 41, sj("0      戻る"));
    // In bulk mode the current item's states are not shown, since the next change applies to every
    // item alike.
    if (e.bulk_mode != 0) return;
    for (int j = 0; j < 13; ++j) {
        // Bit j stores switch j+1. For switches 3 and 12 a set bit means "only when equipped", so
        // comparing with inverted flips them. Example: m=4 sets bit 2, and switch 3 then reads as
        // not carried.
        const bool carried = (((m >> j) & 1) == 1) != inverted(j + 1);
        // The state text goes to row 3(j%7)+4, column 20 or 60; for j=8 that is row 7, column 60.
        write_at(g, 3 * (j % 7) + 4, 40 * (j / 7) + 20, 6, sj(carried ? "所持だけで効果発現" : "装備時のみ効果発現"));
        // The digit shows the effect, 1 when the power works while carried, whatever the stored
        // bit sense.
        write_at(g, g.scr.row(), g.scr.col(), 3, carried ? " 1" : " 0");
        g.scr.color(6);
    }
}

// The switch (1-13) an answer names, 14 for back, 0 for "Z", -1 for nothing.
int switch_of(const Choice& c) {
    if (c.click) {
        // The hit tests use exclusive bounds one pixel outside the drawn button edges, so the
        // edges themselves count.
        if (c.x > 149 && c.x < 315 && c.y > 30 && c.y < 60) return 0;
        for (int k = 1; k <= 7; ++k) {
            // A click between two button rows, or in neither column, falls through to -1.
            if (c.y <= 54 * k + 7 || c.y >= 54 * k + 45) continue;
            if (c.x > 18 && c.x < 153) return k;
            if (c.x > 338 && c.x < 473) return k + 7;
        }
        return -1;
    }
    if (c.key.size() != 1) return -1;
    const char ch = c.key[0];
    if (ch == '0') return 14;
    if (ch == 'Z' || ch == 'z') return 0;
    // Letters A-D in either case give switches 10-13, after keys 1-9.
    if (ch >= 'A' && ch <= 'D') return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'd') return ch - 'a' + 10;
    if (ch >= '1' && ch <= '9') return ch - '0';
    return -1;
}

// The all-items answer: 1 only when equipped, 2 when carried.
int BULK_CHOICE(Game& g, ItemEdit& e) {
    g.scr.cls();
    write_at(g, 3, 24, 7, sj("どちらにしますか ?"));
    g.scr.color(6);
    draw_button(g, {240, 100, 416, 134});
    draw_button(g, {240, 154, 416, 188});
    const char* const lines[2] = {"1　　装備時のみ効果発現     （", "2　　所持だけで効果発現  　 （"};
    for (int k = 0; k < 2; ++k) {
        write_at(g, 6 + 3 * k, 27, 6, sj(lines[k]));
        write_at(g, g.scr.row(), g.scr.col(), 3, k == 0 ? "0" : "1");
        write_at(g, g.scr.row(), g.scr.col(), 6, sj(" と表示）"));
    }
    for (;;) {
        const Choice c = wait_key_or_click(g, {});
        e.chosen_by_key = c.click ? 0 : 1;
        if (c.click) {
            if (c.x > 239 && c.x < 417 && c.y > 99 && c.y < 135) return 1;
            if (c.x > 239 && c.x < 417 && c.y > 153 && c.y < 189) return 2;
        } else if (c.key == "1" || c.key == "2") {
            return c.key[0] - '0';
        }
    }
}

// The mask a switch changes: a damaged negative one counts as 0.
int mask_of(const Game& g, int i) { return std::max(item_carry_mask(g, i), 0); }

// A damaged mask whose four digits cannot take the bit keeps its value: the bit would spill into
// the monster's frequency above it. False when refused.
bool put_mask(Game& g, int i, int m) {
    // Example: a mask of 9000 given switch 11 (bit 1024) would become 10024, so it is refused and
    // the mask stays.
    if (m > 9999) return false;
    set_item_carry_mask(g, i, m);
    return true;
}

}  // namespace

void CARRY_EFFECT_SWITCHES(Game& g, ItemEdit& e) {
    e.bulk_mode = 0;
    bool refused = false;
    for (;;) {
        draw_switches(g, e);
        // Right of the question, the one place the screen leaves free.
        if (refused) write_at(g, 0, 48, 3, sj("壊れた値のため変更できません"));
        refused = false;
        int n = -1;
        // Input that names nothing keeps waiting without redrawing the screen.
        while (n < 0) {
            const Choice c = wait_key_or_click(g, {});
            e.chosen_by_key = c.click ? 0 : 1;
            n = switch_of(c);
        }
        if (n == 14) return;
        if (n == 0) {
            // Z toggles bulk mode and redraws, so a second Z cancels it.
            e.bulk_mode = 1 - e.bulk_mode;
            continue;
        }
        e.inverted_switch = inverted(n) ? 1 : 0;
        // Switch n is bit n-1; for example switch 13 is 4096.
        const int v = 1 << (n - 1);
        if (e.bulk_mode == 1) {
            // Answer 2 (carried) sets the bit for normal switches and clears it for switches 3 and
            // 12; answer 1 does the reverse.
            const bool set = (BULK_CHOICE(g, e) == 2) != (e.inverted_switch == 1);
            // Every item 1-120 is changed. Items whose new mask would pass 9999 are skipped
            // without a message.
            for (int k = 1; k <= 120; ++k) {
                const int m = mask_of(g, k);
                put_mask(g, k, set ? (m | v) : (m & ~v));
            }
        } else {
            // A single item's bit is flipped with XOR; it is refused only when the result would
            // pass 9999.
            refused = !put_mask(g, e.current_item, mask_of(g, e.current_item) ^ v);
        }
        // Any switch change, single or bulk, leaves bulk mode off for the next redraw.
        e.bulk_mode = 0;
    }
}
