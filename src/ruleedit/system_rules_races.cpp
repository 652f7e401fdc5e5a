// The race rules: whether the scenario has races, and each race's use, name, base values,
// lifespan, night vision and carrying class.
#include <algorithm>
#include <string>

#include "data/arith.h"
#include "data/classes.h"
#include "data/rules.h"
#include "platform/numfmt.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ruleedit/system_rules.h"
#include "ui/box.h"
#include "ui/text.h"

using plat::sj;

namespace sysrules {

namespace {

namespace rf = field::rules;
namespace rc = field::races;

// When either maximum rule is above 40, races cannot be switched off in RACE_EDITOR, and
// base_limit fixes the top base value at 20.
bool race_based_max(const Game& g) { return g.RULES(rf::ability_max) > 40 || g.RULES(rf::ability_max_2) > 40; }
bool no_ages(const Game& g) { return rule_no_ages(g) == 1; }

// The highest base value; held to 1-30 so that a damaged maximum still leaves a grid and an end.
int base_limit(const Game& g) {
    // Traced examples: 50 gives 20, 25.4 rounds to 25, 35 is held to 30, and 0.5 fails the m >= 1
    // test and gives 1.
    const double m = g.RULES(rf::ability_max);
    if (m > 40) return 20;
    if (!(m >= 1)) return 1;  // 0, negative or NaN
    return static_cast<int>(std::min(arith::round_away(m), 30LL));
}

void put_number(Game& g, int row, int col, int colour, const char* form, double v) {
    write_at(g, row, col, colour, plat::format_using(form, {v}));
}

// Each race uses text row 4 + 2r, with the base values at columns 23 + 5k. A value is shown in
// colour 6 only when both the race and that ability are in use, and lifespans turn 2 when ages are
// off.
void draw_race_table(Game& g) {
    g.scr.cls();
    write_at(g, 2, 11, 6, sj("名称       体力 健康 知識 信仰 敏捷 器用 幸運 魅力   寿命  暗視　保持"));
    if (no_ages(g)) write_at(g, 2, 64, 2, sj("寿命"));
    for (int r = 0; r < rc::rows; ++r) {
        const bool on = race_in_use(g, r);
        const int row = 4 + 2 * r;
        write_at(g, row, 8, on ? 6 : 2, g.RACE_NAMES(r));
        for (int k = 0; k < 8; ++k)
            put_number(g, row, 23 + 5 * k, on && ability_in_use(g, k) ? 6 : 2, "##", g.RACES(r, rc::base + k));
        put_number(g, row, 65, on && !no_ages(g) ? 6 : 2, "###", race_lifespan(g, r));
        put_number(g, row, 72, on ? 6 : 2, "#", g.RACES(r, rc::night_vision));
        put_number(g, row, 78, on ? 6 : 2, "#", holding_shown(race_holding_code(g, r)));
    }
}

// The race list over the table: race 0-7, or -1 for back.
int choose_race(Game& g) {
    // Draws nine buttons 36 pixels apart and 30 high. Button 8 is the back button, and the other
    // eight show race numbers 1 to 8 with their names.
    for (int i = 0; i < 9; ++i) {
        draw_button(g, {48, 66 + 36 * i, 160, 96 + 36 * i});
        if (i == 8) {
            write_at(g, 20, 3, 6, sj(" 0   戻る"));
        } else {
            write_at(g, 4 + 2 * i, 3, race_in_use(g, i) ? 6 : 2, " " + std::to_string(i + 1) + "   " + g.RACE_NAMES(i));
        }
    }
    write_at(g, 21, 29, 7, sj("どの種族を変更しますか ?  "));
    const int a = wait_for(g, [](const Choice& c) {
        if (c.click) {
            // A click in the gap between two buttons, such as y 97 to 101, matches no button and
            // is ignored.
            if (c.x < 48 || c.x > 160 || c.y < 66 || c.y > 384) return -1;
            for (int i = 0; i < 9; ++i)
                if (c.y >= 66 + 36 * i && c.y <= 96 + 36 * i) return i;
            return -1;
        }
        // Key 0 maps to 8, which the return turns into -1 for back.
        if (c.key == "0") return 8;
        const int v = key_value(c.key);
        return v >= 1 && v <= 8 ? v - 1 : -1;
    });
    return a == 8 ? -1 : a;
}

// Text rows 20-23 from column 4.
void blank_tail(Game& g) {
    for (int row = 20; row <= 23; ++row) blanks(g, row, 4, 75);
}

// The field menu of race r: field 1-6, or 0 for back.
int choose_field(Game& g, State& s, int r) {
    const bool on = race_in_use(g, r);
    const bool ages = !no_ages(g);
    blank_tail(g);
    // Clears the lower area and the race buttons, then rewrites every race's name over the table's
    // name column, so the table stays readable under the field menu.
    g.scr.fill_box(0, 371, 639, 431, 0);
    for (int i = 0; i < 9; ++i) g.scr.fill_box(48, 66 + 36 * i, 160, 96 + 36 * i, 0);
    for (int i = 0; i < rc::rows; ++i) {
        blanks(g, 4 + 2 * i, 8, 10);
        write_at(g, 4 + 2 * i, 8, race_in_use(g, i) ? 6 : 2, g.RACE_NAMES(i));
    }
    write_at(g, 21, 14, 6, g.RACE_NAMES(r));
    write_at(g, 21, 29, 7, sj("どれを変更しますか ?"));
    draw_button(g, {12, 399, 124, 429});
    draw_button(g, {136, 399, 228, 429});
    for (int i = 2; i <= 6; ++i)
        if (i != 4 || ages) draw_button(g, {80 * i + 80, 399, 80 * i + 148, 429});
    g.scr.draw_text(2, 405, sj("0 戻る"), 13);
    g.scr.draw_text(126, 405, sj("1 使用不使用"), 13);
    g.scr.draw_text(230, 405, sj("2 名称    3 能力値  4 寿命    5 暗視    6 保持"), on ? 13 : 5);
    if (!ages) g.scr.draw_text(390, 405, sj("4 寿命"), 5);
    const int f = wait_for(g, [&](const Choice& c) {
        int v = -1;
        if (c.click) {
            if (c.x < 12 || c.x > 628 || c.y < 399 || c.y > 429) return -1;
            // Any click from x 12 to 129 is back, covering the button and the gap before field 1
            // at 136 to 228.
            if (c.x <= 129) return 0;
            if (c.x >= 136 && c.x <= 228) v = 1;
            for (int i = 2; i <= 6; ++i)
                if (c.x >= 80 * i + 80 && c.x <= 80 * i + 148) v = i;
        } else {
            if (c.key == "0") return 0;
            const int k = key_value(c.key);
            if (k >= 1 && k <= 6) v = k;
        }
        // Fields 2 to 6 are refused for an unused race, and field 4 is refused when ages are off.
        if (v < 0 || (v >= 2 && !on) || (v == 4 && !ages)) return -1;
        // Records whether the choice came from a click (0) or a key (1). The lifespan and
        // base-value fields use this to offer a button grid or typed input.
        s.INPUT_MODE = c.click ? 0 : 1;
        return v;
    });
    if (f == 0) return 0;
    blank_tail(g);
    g.scr.fill_box(2, 399, 636, 429, 0);
    if (f >= 2) write_at(g, 21, 5, 6, g.RACE_NAMES(r));
    return f;
}

// A digit button row 0..top at y 399-429 for night vision and carrying class.
int small_choice(Game& g, const char* question, int top) {
    write_at(g, 21, 21, 7, sj(question));
    for (int i = 0; i <= top; ++i) {
        // Boxes for 0 to top start at x 252, 40 pixels apart. top 2 ends at x 364 and top 4 at x
        // 444.
        draw_button(g, {40 * i + 252, 399, 40 * i + 284, 429});
        g.scr.draw_text(40 * i + 244, 405, plat::text_form(i), 13);
    }
    const int right = 40 * top + 284;
    return wait_for(g, [&](const Choice& c) {
        if (c.click) {
            if (c.x < 252 || c.x > right || c.y < 399 || c.y > 429) return -1;
            // Night vision's middle box takes x 328 too; the carrying classes split there.
            if (top == 2) return c.x < 288 ? 0 : c.x > 328 ? 2 : 1;
            // Each box owns x up to 40i + 288. For example, with top 4 a click at x 330 fails 288
            // and 328 and falls under 368, so it gives 2.
            for (int i = 0; i < top; ++i)
                if (c.x < 40 * i + 288) return i;
            return top;
        }
        const int v = key_value(c.key);
        // Only a single digit from 0 to top counts as a key answer.
        return c.key.size() == 1 && c.key[0] >= '0' && c.key[0] <= '0' + top ? v : -1;
    });
}

void lifespan_field(Game& g, const State& s, int r) {
    int years = 0;
    // Typed input accepts 30 to 180. Clicks use 31 buttons for 30, 35, and so on up to 180, 17 per
    // row; for example, n 17 opens the second row at x 18 with 115.
    if (s.INPUT_MODE == 1) {
        write_at(g, 23, 29, 6, "Input 30 - 180");
        years = ask_whole(g, 21, 25, sj("寿命はいくつにしますか ?  "), 30, 180);
    } else {
        for (int n = 0; n <= 30; ++n) {
            const int x = 36 * (n % 17) + 18, y = 18 * (n / 17) + 396;
            draw_button(g, {x, y, x + 30, y + 17});
            g.scr.draw_text(x, y, std::to_string(5 * n + 30), 13);
        }
        write_at(g, 21, 21, 7, sj("寿命はいくつにしますか ?"));
        years = wait_for(g, [](const Choice& c) {
            if (!c.click || c.x < 18 || c.x > 624 || c.y < 396 || c.y > 431) return -1;
            for (int j = 0; j <= 16; ++j) {
                if (c.x < 36 * j + 18 || c.x > 36 * j + 48) continue;
                // The first row gives 5j + 30 (30 to 110) and the second gives 5j + 115. The
                // second row has buttons only for j 0 to 13 (115 to 180); a click over a larger j
                // there would give more than 180 and is refused.
                const int v = c.y < 414 ? 5 * j + 30 : 5 * j + 115;
                return v <= 180 ? v : -1;
            }
            return -1;
        });
    }
    set_race_lifespan(g, r, years);
    put_number(g, 4 + 2 * r, 65, 6, "###", years);
    // Clears the button grid once the lifespan is stored and shown.
    g.scr.fill_box(18, 396, 624, 431, 0);
}

// kAbilityBack is 8, one past the ability indices 0 to 7. kRefused is returned for anything else,
// and the callers ask again while it comes back.
constexpr int kAbilityBack = 8, kRefused = -3;

// The ability choice of the base values: ability 0-7 or kAbilityBack; abilities not used are refused.
int choose_ability(Game& g, State& s) {
    return wait_for(g, [&](const Choice& c) {
        int k = -2;
        if (c.click) {
            // The back button at x 490 to 638, y 371 to 397, is tested before the ability row
            // below it.
            if (c.x >= 490 && c.x <= 638 && c.y >= 371 && c.y <= 397) return kAbilityBack;
            if (c.y < 399 || c.y > 429) return kRefused;
            for (int i = 0; i < 8; ++i)
                if (c.x >= 80 * i + 10 && c.x <= 80 * i + 78) k = i;
        } else {
            if (back_key(c.key)) return kAbilityBack;
            const int v = key_value(c.key);
            if (v >= 1 && v <= 8 && c.key.size() == 1) k = v - 1;
        }
        // An ability not in use cannot be chosen, even though its label is still shown.
        if (k < 0 || !ability_in_use(g, k)) return kRefused;
        s.INPUT_MODE = c.click ? 0 : 1;
        return k;
    } ) ;
}

void draw_ability_buttons(Game& g) {
    g.scr.fill_box(0, 396, 639, 431, 0);
    for (int i = 0; i < 8; ++i) {
        const bool used = ability_in_use(g, i);
        // Only abilities in use get a button; the labels of the others are drawn in colour 5.
        if (used) draw_button(g, {80 * i + 10, 399, 80 * i + 78, 429});
        g.scr.draw_text(80 * i - 6, 405, " " + std::to_string(i + 1) + "  " + g.ABILITY_NAMES(i), used ? 13 : 5);
    }
    draw_button(g, {490, 371, 638, 397});
    g.scr.draw_text(482, 375, sj("0   戻る"), 13);
    blanks(g, 21, 19, 60);
    blanks(g, 23, 19, 56);
    write_at(g, 21, 21, 7, sj("どの能力値を変更しますか ?"));
}

// Repeats ability choice, then value entry, until back is chosen. The top value is read from
// base_limit on every pass.
void base_values(Game& g, State& s, int r) {
    draw_ability_buttons(g);
    for (;;) {
        int k = choose_ability(g, s);
        while (k == kRefused) k = choose_ability(g, s);
        if (k == kAbilityBack) return;
        for (;;) {
            g.scr.fill_box(0, 371, 639, 431, 0);
            blanks(g, 21, 19, 60);
            const int top = base_limit(g);
            int value = 0;
            if (s.INPUT_MODE == 0) {
                // Draws buttons 1 to top, 15 per row. For example, top 20 gives 1-15 on the first
                // row and 16-20 on the second.
                for (int n = 0; n < top; ++n) {
                    const int x = 36 * (n % 15) + 54, y = 18 * (n / 15) + 396;
                    draw_button(g, {x, y, x + 30, y + 17});
                    g.scr.draw_text(x, y, std::to_string(n + 1), 13);
                }
                write_at(g, 21, 21, 7, sj("種族固有の") + g.ABILITY_NAMES(k) + sj("度はいくつにしますか ?"));
                value = wait_for(g, [&](const Choice& c) {
                    if (!c.click || c.x < 54 || c.x > 588 || c.y < 396 || c.y > 431) return -1;
                    for (int j = 0; j < 15; ++j) {
                        if (c.x < 36 * j + 54 || c.x > 36 * j + 84) continue;
                        // The row is chosen by y 414. For example, j 3 on the second row gives 19,
                        // refused if top is below 19.
                        const int v = c.y >= 414 ? j + 16 : j + 1;
                        return v <= top ? v : -1;
                    }
                    return -1;
                });
            } else {
                write_at(g, 23, 27, 6, "Input 1 - " + std::to_string(top));
                write_at(g, 21, 21, 7, sj("種族固有の") + g.ABILITY_NAMES(k) + sj("度はいくつにしますか ?    "));
                g.scr.locate(21, 59);
                const std::string typed = g.p.input_line("");
                if (back_key(typed)) return;
                bool overflow = false;
                const double v = plat::val(typed, &overflow);
                // The value is clamped before rounding so the conversion to long long stays in
                // range. Rounding goes to even, so 2.5 becomes 2.
                const long long n = arith::round_even(std::clamp(v, -1e9, 1e9));
                if (overflow || n < 1 || n > top) {
                    // Nothing stored: the next answer is another ability choice.
                    k = choose_ability(g, s);
                    while (k == kRefused) k = choose_ability(g, s);
                    if (k == kAbilityBack) return;
                    continue;
                }
                value = static_cast<int>(n);
            }
            // Stores the value and rewrites only that cell of the race's row.
            g.RACES(r, rc::base + k) = static_cast<float>(value);
            put_number(g, 4 + 2 * r, 23 + 5 * k, 6, "##", value);
            break;
        }
        draw_ability_buttons(g);
    }
}

}  // namespace

Section RACE_EDITOR(Game& g, State& s) {
    g.scr.cls();
    write_at(g, 6, 27, 7, sj("種族を使用しますか ?"));
    write_at(g, 16, 29, 6, sj("現在  "));
    g.scr.print(races_in_use(g) ? "Yes" : "No");
    // While locked, No is drawn in colour 5, and both its click and its key are ignored.
    const bool locked = race_based_max(g);
    draw_button(g, {180, 160, 316, 236});
    draw_button(g, {324, 160, 460, 236});
    g.scr.draw_text(200, 180, sj("Ｙｅｓ"), 13, 2, 2);
    g.scr.draw_text(360, 180, sj("Ｎｏ"), locked ? 5 : 13, 2, 2);
    if (locked) write_at(g, 18, 7, 6, sj("最大能力値に種族の基本値基準を採用しているときは不使用にできません"));
    const bool yes = wait_for(g, [&](const Choice& c) {
        int a = -1;
        if (!c.click) a = yes_key(c.key) ? 1 : no_key(c.key) ? 0 : -1;
        else if (c.x >= 180 && c.x <= 460 && c.y >= 160 && c.y <= 236) a = c.x < 320 ? 1 : 0;
        return a == 0 && locked ? -1 : a;
    }) == 1;
    if (!yes) {
        g.RULES(rf::use_races) = 1;
        for (int r = 0; r < rc::rows; ++r) g.RACES(r, rc::lifespan) = 80;
        return Section::SYSTEM_MENU;
    }
    g.RULES(rf::use_races) = 0;
    // Redraws the whole table each time a race is left, so colours follow any change of use.
    for (;;) {
        draw_race_table(g);
        const int r = choose_race(g);
        if (r < 0) return Section::SYSTEM_MENU;
        // Stays on race r until back is chosen or the race is switched off.
        for (bool listed = false; !listed;) {
            switch (choose_field(g, s, r)) {
            case 0: listed = true; break;
            case 1:
                set_race_in_use(g, r, !race_in_use(g, r));
                // Switching a race off returns to the race list. Switching it on redraws the table
                // so its values show in colour.
                listed = !race_in_use(g, r);
                if (!listed) draw_race_table(g);
                break;
            case 2: {
                std::string name = g.RACE_NAMES(r);
                ask_name(g, name, 10, 21, 23, sj("新しい名称は ?   "), {23, 23, "１０字（全角５字）以内"}, true);
                g.RACE_NAMES(r) = name;
                break;
            }
            case 3: base_values(g, s, r); break;
            case 4: lifespan_field(g, s, r); break;
            case 5:
                // Night vision is chosen from 0 to 2 and written as is.
                g.RACES(r, rc::night_vision) = static_cast<float>(small_choice(g, "暗視能力はいくつにしますか ?", 2));
                put_number(g, 4 + 2 * r, 71, 6, "##", g.RACES(r, rc::night_vision));
                break;
            case 6: {
                // The class is chosen as shown (0 to 4), converted by holding_code for storage,
                // and the shown number is written back to the table.
                const int shown = small_choice(g, "保持能力はいくつにしますか ?", 4);
                set_race_holding_code(g, r, holding_code(shown));
                put_number(g, 4 + 2 * r, 78, 6, "#", shown);
                break;
            }
            }
        }
    }
}

}  // namespace sysrules
