// The ability rules: which of the eight abilities the scenario uses and the two ability maximums,
// each a number 10-30 or, while there are races, a race's base value plus an allowance.
#include <string>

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

// A stored maximum above 40 is race-based: 50 + the allowance.
constexpr float kRaceBased = 40, kAllowanceBase = 50;

void show_maximum(Game& g, int row, const char* label, float v) {
    write_at(g, row, 49, 6, sj(label));
    // A stored maximum shows as race-based only while races are in use. For example, 53 reads
    // "種族の値 ＋3" with races, but 53 without them.
    if (races_in_use(g) && v > kRaceBased) {
        g.scr.print(sj("種族の値 ＋"));
        g.scr.print_number(v - kAllowanceBase);
    } else {
        g.scr.print_number(v);
    }
}

void name_row(Game& g, int i, int col) {
    // The name takes colour 6 only when its flag is exactly 1, otherwise colour 2.
    write_at(g, i + 3, col, g.RULES(rf::ability_in_use + i) == 1 ? 6 : 2, g.ABILITY_NAMES(i) + sj("度"));
}

// The ability screen: entry 1-3, or 0 for the way back.
int ability_screen(Game& g) {
    g.scr.cls();
    show_maximum(g, 7, "最大値(通常)　", g.RULES(rf::ability_max));
    show_maximum(g, 9, "最大値(特殊)  ", g.RULES(rf::ability_max_2));
    for (int i = 0; i < 8; ++i) name_row(g, i, 29);
    for (int r = 14; r <= 22; ++r) blanks(g, r, 8, 70);
    write_at(g, 14, 19, 7, sj("どれを変更しますか ?"));
    for (int i = 0; i < 3; ++i) draw_button(g, {88 + 168 * i, 300, 216 + 168 * i, 330});
    draw_button(g, {256, 354, 384, 384});
    write_at(g, 17, 9, 6, sj("1    使用不使用      2   最大値(通常)     3   最大値(特殊)"));
    print_at(g, 20, 30, sj("0    MENUに戻る"));
    print_at(g, 22, 38, sj("「通常」は「特殊」より大きくはできません"));
    const int e = wait_for(g, [](const Choice& c) {
        if (c.click) {
            if (c.x >= 256 && c.x <= 416 && c.y >= 354 && c.y <= 384) return 0;
            if (c.x < 88 || c.x > 552 || c.y < 300 || c.y > 330) return -1;
            // Clicks in the button row split at x 235 and 405, so the gaps count toward the nearer
            // button: x 240 answers 2.
            return c.x <= 235 ? 1 : c.x >= 405 ? 3 : 2;
        }
        if (c.key == "0") return 0;
        return c.key == "1" ? 1 : c.key == "2" ? 2 : c.key == "3" ? 3 : -1;
    });
    // Entries 1-3 wipe the menu area so that their own prompt can use it; entry 0 leaves the
    // screen as it is.
    if (e != 0) {
        for (int r : {14, 17, 20, 22}) blanks(g, r, 8, 70);
        g.scr.fill_box(82, 300, 588, 384, 0);
    }
    return e;
}

void use_of_abilities(Game& g, State& s) {
    write_at(g, 14, 19, 7, sj("どの能力を変更しますか ?"));
    for (int i = 0; i < 8; ++i) {
        draw_button(g, {216, 18 * i + 54, 294, 18 * i + 71});
        write_at(g, i + 3, 24, 6, plat::text_form(i + 1));
        name_row(g, i, 28);
    }
    g.scr.color(6);
    print_at(g, 18, 10, sj("能力値は（体力・健康）,（知識・信仰）,（敏捷・器用）,（幸運・魅力）"));
    print_at(g, 19, 8, sj("の４グループに分かれていますが,各グループから少なくとも１つは使用を"));
    print_at(g, 20, 8, sj("選択しなければなりません"));
    print_at(g, 21, 10, sj("選択しなかった能力値がゲーム中に必要になった場合は"));
    print_at(g, 22, 8, sj("同じグループのもう一方の値で代用されます"));
    for (;;) {
        const Choice c = wait_answer(g);
        s.INPUT_MODE = c.click ? 0 : 1;
        int a = -1;
        if (c.click) {
            // The names are 18 pixels high: y 54 gives ability 0 and y 197 gives ability 7.
            if (c.x >= 216 && c.x <= 294 && c.y >= 54 && c.y <= 197) a = (c.y - 36) / 18 - 1;
        } else if (c.key.size() == 1 && c.key[0] >= '1' && c.key[0] <= '8') {
            a = c.key[0] - '1';
        }
        if (a < 0) continue;
        // Each pair keeps one ability in use; a damaged non-zero flag counts as in use, as play reads it.
        const bool on = ability_in_use(g, a);
        // a ^ 1 pairs abilities 0-1, 2-3, 4-5 and 6-7. Switching one off while its partner is
        // already off waits for another answer.
        if (on && !ability_in_use(g, a ^ 1)) continue;
        g.RULES(rf::ability_in_use + a) = on ? 0.0f : 1.0f;
        return;
    }
}

constexpr int kAnswerRaceBased = -2, kAnswerNone = -3;

// The number grid of 10-30 with the race-based button: a value, kAnswerRaceBased or kAnswerNone.
int number_grid(Game& g) {
    for (int r = 17; r <= 20; ++r) blanks(g, r, 15, 55);
    for (int n = 0; n <= 20; ++n) {
        // There are 11 buttons per row: 10-20 on the first row and 21-30 on the second.
        const int x = 36 * (n % 11) + 116, y = 36 * (n / 11) + 302;
        draw_button(g, {x, y, x + 30, y + 24});
        g.scr.draw_text(x, y + 3, plat::text_form(n + 10), 13);
    }
    draw_button(g, {116, 374, 324, 398});
    g.scr.draw_text(132, 377, sj("種族固有の能力値による"), 13);
    g.scr.draw_text(368, 400, sj("（キーボード入力はできません）"), 13);
    const bool races = races_in_use(g);
    return wait_for(g, [races](const Choice& c) {
        if (!c.click || c.x < 116 || c.x > 506 || c.y < 302 || c.y > 398) return -1;
        if (races && c.x <= 324 && c.y >= 374) return kAnswerRaceBased;
        if (c.y >= 363) return kAnswerNone;
        for (int j = 0; j <= 10; ++j)
            if (c.x >= 36 * j + 116 && c.x <= 36 * j + 146) return c.y <= 332 ? j + 10 : j + 21;
        return kAnswerNone;
    });
}

// The allowance 1-20 of a race-based maximum, from clicks alone: keys stay queued.
int allowance_grid(Game& g) {
    blanks(g, 18, 9, 60);
    g.scr.fill_box(116, 302, 506, 398, 0);
    for (int n = 0; n < 20; ++n) {
        const int x = 36 * (n % 10) + 152, y = 36 * (n / 10) + 302;
        draw_button(g, {x, y, x + 30, y + 24});
        g.scr.draw_text(x, y + 3, plat::text_form(n + 1), 13);
    }
    write_at(g, 14, 19, 7, sj("種族固有の能力値よりいくら多くまでにしますか ?"));
    for (;;) {
        const Choice c = wait_click(g);
        // Only clicks inside the two rows of buttons count; a click between buttons, or a key,
        // waits again.
        if (c.x < 152 || c.x > 506 || c.y < 302 || c.y > 372) continue;
        for (int j = 0; j <= 9; ++j)
            if (c.x >= 36 * j + 152 && c.x <= 36 * j + 182) return c.y <= 332 ? j + 1 : j + 11;
    }
}

// Entry 2 (the normal maximum) or 3 (the special one). The other maximum follows so that the normal
// one never stands above the special one.
void ask_maximum(Game& g, const State& s, bool special) {
    const int mine = special ? rf::ability_max_2 : rf::ability_max;
    const int other = special ? rf::ability_max : rf::ability_max_2;
    int value = 0;
    for (;;) {
        blanks(g, 14, 10, 60);
        write_at(g, 14, 19, 7,
                 sj(special ? "特殊アイテム使用による能力値上昇の限度は ?" : "レベルアップに伴う能力値上昇の限度は ?"));
        const bool races = races_in_use(g);
        // The mode is whatever State last recorded, and use_of_abilities is the only code here
        // that sets it.
        if (s.INPUT_MODE == 0) {
            value = number_grid(g);
            if (value == kAnswerRaceBased) break;
            if (value >= 10 && value <= 30) break;
            continue;
        }
        write_at(g, 16, 19, 6, "Input 10 - 30");
        if (races) g.scr.print(sj("    種族固有の能力値によるときは 99"));
        g.scr.color(7);
        g.scr.locate(14, special ? 62 : 60);
        const std::string typed = g.p.input_line("");
        // "99" means race-based only while races are in use; otherwise typed_whole must accept a
        // value of 10-30.
        if (races && typed == "99") {
            value = kAnswerRaceBased;
            break;
        }
        if (typed_whole(typed, 10, 30, value)) break;
    }
    if (value == kAnswerRaceBased) {
        g.RULES(mine) = kAllowanceBase + static_cast<float>(allowance_grid(g));
        // A race-based value is stored as 50 + the allowance. If the normal maximum then stands
        // above a race-based special one, both take the new value. For example, setting the
        // special to 52 while the normal is 55 moves the normal to 52.
        if (g.RULES(rf::ability_max_2) > kRaceBased && g.RULES(rf::ability_max) > g.RULES(rf::ability_max_2))
            g.RULES(other) = g.RULES(mine);
        return;
    }
    const float v = static_cast<float>(value);
    g.RULES(mine) = v;
    // A fixed value moves the other maximum only when that one is a fixed number below 40. For
    // example, a special of 15 pulls a normal of 20 down to 15, while a race-based other stays as
    // it is.
    if (g.RULES(other) < kRaceBased && (special ? g.RULES(other) > v : g.RULES(other) < v)) g.RULES(other) = v;
}

}  // namespace

Section ABILITY_EDITOR(Game& g, State& s) {
    for (;;) {
        // Each entry returns to a freshly drawn screen; only answer 0 leaves for the system menu.
        switch (ability_screen(g)) {
        case 0: return Section::SYSTEM_MENU;
        case 1: use_of_abilities(g, s); break;
        case 2: ask_maximum(g, s, false); break;
        default: ask_maximum(g, s, true); break;
        }
    }
}

}  // namespace sysrules
