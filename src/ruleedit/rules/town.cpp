// The town's rules: the shop's rates, the inn's rooms and lobby time, the temple's cures.
#include <string>

#include "data/rules.h"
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

// Edits the town's rules: the shop's buy-back and identification percentages, the inn's HP
// recovery, prices and lobby time, and the temple's cure costs, success rates and uncurse fee. The
// shop, inn and temple editors each draw a screen, wait through wait_for for an answer from their
// judge, and store the result in g.RULES or through the rule setters. The inn and temple editors
// loop, redrawing the whole screen after every change until 0 or the back button is chosen. The
// shop editor asks its one or two grids once and returns. Before a question, the item helpers
// clear the buttons and digits so that only the question's inputs remain.
void number_at(Game& g, int row, int col, double v) {
    g.scr.locate(row, col);
    g.scr.print_number(v);
}
void field_at(Game& g, int row, int col, const char* form, double v) {
    g.scr.locate(row, col);
    g.scr.print_using(form, {v});
}

// ---- shop ----

// The shop's percentage grid: boxes from y `top`, labels on text rows `r1` and `r2`.
void shop_grid(Game& g, int top, int r1, int r2) {
    g.scr.color(6);
    // The upper row's boxes are labelled 0-5 for 0-50 %, the lower row's 6-9 and A for 60-100 %,
    // matching what percent_answer returns times 10.
    for (int k = 0; k <= 5; ++k) {
        draw_button(g, {110 + 80 * k, top, 162 + 80 * k, top + 50});
        print_at(g, r1, 12 + 10 * k, std::to_string(k));
        field_at(g, r1, 16 + 10 * k, "##", 10 * k);
    }
    for (int k = 0; k <= 4; ++k) {
        draw_button(g, {110 + 80 * k, top + 70, 162 + 80 * k, top + 120});
        print_at(g, r2, 12 + 10 * k, k == 4 ? "A" : std::to_string(k + 6));
        number_at(g, r2, 15 + 10 * k, 10 * (k + 6));
    }
}

void rate_now(Game& g, int row, double v) {
    write_at(g, row, 33, 6, sj("現在 "));
    g.scr.print_number(v);
    g.scr.print("%");
}

// ---- inn ----

const char* const kRooms[5] = {"ロビー", "大部屋", "二人部屋", "個室", "特別室"};

// Codes 0-2 have their own text; 3 and any other code show the 1/7 chance of a week.
const char* inn_time_text(int code) {
    return code == 0 ? "１日" : code == 1 ? "無し" : code == 2 ? "１週" : "１／７の確率で１週";
}

// The lobby-time button is drawn unless rule_no_ages is 1, but it is only accepted when that value
// is 0.
bool lobby_time_offered(const Game& g) { return rule_no_ages(g) == 0; }

void inn_values(Game& g) {
    g.scr.color(6);
    // Only rooms 2-4 have an HP value, read from inn_hp onward; the lobby and the large room show
    // a fixed 0 and 1 in draw_inn.
    for (int k = 2; k <= 4; ++k) field_at(g, 2 * k + 6, 31, "##", g.RULES(rf::inn_hp + k - 2));
    for (int k = 0; k <= 4; ++k) field_at(g, 2 * k + 6, 63, "####", g.RULES(rf::inn_price + k));
}

void draw_inn(Game& g) {
    g.scr.cls();
    write_at(g, 1, 9, 6, sj("宿屋"));
    // Room k sits on text row 6 + 2k and pixel row 102 + 36k; its HP button is labelled k - 1
    // (rooms 2-4 only) and its price button k + 4.
    for (int k = 0; k <= 4; ++k) {
        if (k >= 2) {
            draw_button(g, {232, 102 + 36 * k, 280, 132 + 36 * k});
            print_at(g, 6 + 2 * k, 27, std::to_string(k - 1));
        }
        draw_button(g, {492, 102 + 36 * k, 540, 132 + 36 * k});
        print_at(g, 6 + 2 * k, 60, std::to_string(k + 4));
    }
    print_at(g, 3, 28, sj("ＨＰの回復（１週あたり）       宿泊の料金"));
    for (int k = 0; k <= 4; ++k) print_at(g, 6 + 2 * k, 12, sj(kRooms[k]));
    print_at(g, 6, 32, sj("0  (変更できません)"));
    print_at(g, 8, 32, sj("1  (変更できません)"));
    inn_values(g);
    if (rule_no_ages(g) != 1) {
        draw_button(g, {232, 300, 408, 330});
        print_at(g, 17, 27, sj("9   ロビーでの時間経過"));
        print_at(g, 17, 54, sj(inn_time_text(rule_inn_time(g))));
    }
    print_at(g, 19, 25, sj("ＭＰはどこに泊まっても１週で完全に回復します"));
    draw_button(g, {464, 372, 528, 402});
    print_at(g, 21, 56, sj("0   戻る"));
    write_at(g, 21, 24, 7, sj("どれを変更しますか ?"));
}

constexpr int kBack = 0, kLobbyTime = 9;

// Items 1-3 are the HP of rooms 2-4, 4-8 the prices of rooms 0-4, 9 the lobby time and 0 the way
// back; -1 means nothing.
int inn_answer(const Game& g, const Choice& c) {
    if (!c.click) {
        if (c.key == "0") return kBack;
        if (c.key == "9") return lobby_time_offered(g) ? kLobbyTime : -1;
        const int v = key_value(c.key);
        return v >= 1 && v <= 8 ? v : -1;
    }
    if (c.x >= 464 && c.x <= 528 && c.y >= 372 && c.y <= 402) return kBack;
    if (c.x >= 232 && c.x <= 408 && c.y >= 300 && c.y <= 329) return lobby_time_offered(g) ? kLobbyTime : -1;
    if (c.x < 232 || c.x > 540 || c.y < 102 || c.y > 276) return -1;
    for (int k = 0; k <= 4; ++k) {
        if (c.y < 102 + 36 * k || c.y > 132 + 36 * k) continue;
        // Right of x 381 is the price column. For example a click at (250, 180) lies in room 2 (y
        // 174-204) on the left and gives item 1; rooms 0 and 1 on the left give 0 or less and are
        // refused.
        const int item = c.x >= 381 ? k + 4 : k - 1;
        return item >= 1 ? item : -1;
    }
    return -1;
}

void lobby_time(Game& g) {
    g.scr.cls();
    write_at(g, 4, 26, 7, sj("ロビーで休んだ時の時間経過はどうしますか ?"));
    static const char* const kChoices[4] = {"1  時間は経過しない", "2  １日経過する", "3  １週経過する",
                                            "4  １／７の確率で１週経過する"};
    g.scr.color(6);
    for (int k = 1; k <= 4; ++k) {
        draw_button(g, {264, 102 + 36 * k, 492, 132 + 36 * k});
        print_at(g, 6 + 2 * k, 31, sj(kChoices[k - 1]));
    }
    const int choice = wait_for(g, [](const Choice& c) {
        if (!c.click) {
            const int v = key_value(c.key);
            return v >= 1 && v <= 4 ? v : -1;
        }
        if (c.x < 264 || c.x > 492) return -1;
        for (int k = 1; k <= 4; ++k)
            if (c.y >= 102 + 36 * k && c.y <= 132 + 36 * k) return k;
        return -1;
    });
    // Maps the on-screen choice to the stored code: 1 (none) to 1, 2 (one day) to 0, 3 (one week)
    // to 2, and 4 (the 1/7 chance) to 3, the same codes inn_time_text shows; slot 0 is never
    // chosen.
    static constexpr int kCodes[5] = {0, 1, 0, 2, 3};
    set_rule_inn_time(g, kCodes[choice]);
}

void inn_item(Game& g, int item) {
    g.scr.fill_box(464, 372, 528, 402, 0);
    g.scr.fill_box(232, 300, 408, 330, 0);
    for (int k = 0; k <= 4; ++k) {
        g.scr.fill_box(232, 102 + 36 * k, 280, 132 + 36 * k, 0);
        g.scr.fill_box(492, 102 + 36 * k, 540, 132 + 36 * k, 0);
        blanks(g, 6 + 2 * k, 27, 1);
        blanks(g, 6 + 2 * k, 60, 1);
    }
    inn_values(g);
    blanks(g, 21, 0, 79);
    if (item <= 3) {
        // The most HP each room may give: 20 for item 1, 30 for item 2, 50 for item 3. Item i
        // edits room i + 1 and stores at inn_hp + i - 1, the slot inn_values reads for that room.
        static constexpr int kMost[3] = {20, 30, 50};
        write_at(g, 23, 29, 6, "Input 1 - ");
        write_at(g, 21, 15, 7, sj(kRooms[item + 1]) + sj("での") + sj("ＨＰの回復はいくつにしますか ?       "));
        g.scr.color(6);
        number_at(g, 23, 38, kMost[item - 1]);
        // int_floor takes a typed fraction down, so "20.9" against a limit of 20 is stored as 20.
        g.RULES(rf::inn_hp + item - 1) = static_cast<float>(ask_whole(g, 21, 59, "", 1, kMost[item - 1], true));
    } else {
        write_at(g, 23, 29, 6, "Input 0 - 5000");
        write_at(g, 21, 17, 7, sj(kRooms[item - 4]) + sj("での") + sj("宿泊料はいくらにしますか ?      "));
        // Item i edits the price of room i - 4, from 0 to 5000.
        g.RULES(rf::inn_price + item - 4) = static_cast<float>(ask_whole(g, 21, 57, "", 0, 5000, true));
    }
}

// ---- temple ----

const char* const kCures[5] = {"毒からの回復", "麻痺からの回復", "石化からの回復", "死亡からの復活", "霊魂からの復活"};

void temple_values(Game& g) {
    g.scr.color(6);
    for (int c = 1; c <= 5; ++c) {
        // Cure c (1-5) is on text row 2c + 3; its cost and rate are read through the rule
        // functions at index c - 1.
        field_at(g, 2 * c + 3, 47, "####", rule_temple_cost(g, c - 1));
        field_at(g, 2 * c + 3, 67, "###", rule_temple_rate(g, c - 1));
    }
}

void draw_temple(Game& g) {
    g.scr.cls();
    write_at(g, 1, 9, 6, sj("神殿"));
    for (int k = 0; k <= 4; ++k) {
        draw_button(g, {360, 84 + 36 * k, 424, 114 + 36 * k});
        draw_button(g, {510, 84 + 36 * k, 574, 114 + 36 * k});
    }
    draw_button(g, {360, 282, 568, 312});
    draw_button(g, {408, 354, 472, 384});
    print_at(g, 2, 41, sj("状態の回復の費用　回復成功率の基本値"));
    print_at(g, 3, 41, sj("(１レベルあたり)（健康度修正最大２０）"));
    for (int c = 1; c <= 5; ++c) print_at(g, 2 * c + 3, 23, sj(kCures[c - 1]));
    temple_values(g);
    for (int c = 1; c <= 5; ++c) number_at(g, 2 * c + 3, 42, c);
    for (int c = 1; c <= 3; ++c) number_at(g, 2 * c + 3, 61, c + 6);
    print_at(g, 11, 62, "A");
    print_at(g, 13, 62, "B");
    print_at(g, 16, 23, sj("アイテムの解呪料金  6   アイテム価格の "));
    g.scr.print_number(g.RULES(rf::uncurse_fee));
    g.scr.print(sj(" ％"));
    print_at(g, 20, 49, sj("0   戻る"));
    write_at(g, 20, 24, 7, sj("どれを変更しますか ?"));
}

// Items 1-5 are the costs and 7-11 the rates of the five cures, keyed 7-9, A and B; 6 is the
// uncurse fee and 0 the way back.
int temple_answer(const Choice& c) {
    if (!c.click) {
        if (c.key == "0") return kBack;
        if (c.key == "A" || c.key == "a") return 10;
        if (c.key == "B" || c.key == "b") return 11;
        const int v = key_value(c.key);
        return v >= 1 && v <= 9 ? v : -1;
    }
    if (c.x >= 408 && c.x <= 472 && c.y >= 354 && c.y <= 384) return kBack;
    if (c.x >= 360 && c.x <= 568 && c.y >= 282 && c.y <= 312) return 6;
    if (c.x < 360 || c.x > 574 || c.y < 84 || c.y > 258) return -1;
    for (int k = 1; k <= 5; ++k)
        if (c.y >= 48 + 36 * k && c.y <= 78 + 36 * k) return c.x <= 466 ? k : k + 6;
    return -1;
}

void uncurse_grid(Game& g) {
    write_at(g, 18, 19, 7, sj("アイテムの解呪料金はアイテム価格の何％にしますか ?"));
    for (int k = 0; k <= 5; ++k) {
        draw_button(g, {110 + 80 * k, 347, 162 + 80 * k, 377});
        g.scr.draw_text(90 + 80 * k, 353, plat::text_form(k), 13);
        g.scr.draw_text(118 + 80 * k, 353, plat::text_form(10 * k), 13);
    }
    for (int k = 0; k <= 4; ++k) {
        draw_button(g, {110 + 80 * k, 401, 162 + 80 * k, 431});
        if (k == 4) {
            g.scr.draw_text(416, 407, "A", 13);
        } else {
            g.scr.draw_text(90 + 80 * k, 407, plat::text_form(k + 6), 13);
        }
        g.scr.draw_text(118 + 80 * k, 407, plat::text_form(10 * (k + 6)), 13);
    }
    // Clicks from y 390 down count as the lower row, whose boxes are drawn at y 401-431.
    const int a = wait_for(g, [](const Choice& c) { return percent_answer(c, 347, 390, kOpenHigh); });
    // An answer a of 0-10 is stored as 10a %, so A stores 100.
    g.RULES(rf::uncurse_fee) = static_cast<float>(10 * a);
}

void temple_item(Game& g, int item) {
    for (int k = 0; k <= 4; ++k) {
        g.scr.fill_box(360, 84 + 36 * k, 424, 114 + 36 * k, 0);
        g.scr.fill_box(510, 84 + 36 * k, 574, 114 + 36 * k, 0);
    }
    g.scr.fill_box(360, 282, 568, 312, 0);
    g.scr.fill_box(402, 354, 482, 384, 0);
    g.scr.color(6);
    for (int c = 1; c <= 5; ++c) {
        blanks(g, 2 * c + 3, 43, 4);
        blanks(g, 2 * c + 3, 61, 6);
    }
    temple_values(g);
    print_at(g, 16, 23, sj("アイテムの解呪料金      アイテム価格の "));
    g.scr.print_number(g.RULES(rf::uncurse_fee));
    g.scr.print(sj(" ％"));
    blanks(g, 20, 19, 58);
    // Item 6 takes the grid. Items 1-5 take a typed cost stored at cure index item - 1, and 7-11 a
    // typed rate at index item - 7, so key B (11) edits the fifth cure's rate.
    if (item == 6) {
        uncurse_grid(g);
    } else if (item <= 5) {
        write_at(g, 22, 31, 6, "Input 0 - 5000");
        set_rule_temple_cost(g, item - 1, ask_whole(g, 20, 19, sj("状態の回復の費用はいくらにしますか ?  "), 0, 5000, true));
    } else {
        write_at(g, 22, 31, 6, "Input 0 - 100");
        set_rule_temple_rate(g, item - 7, ask_whole(g, 20, 19, sj("回復成功率の基本値はいくらにしますか ?  "), 0, 100, true));
    }
}

}  // namespace

Section SHOP_EDITOR(Game& g, State&) {
    g.scr.cls();
    write_at(g, 1, 9, 6, sj("商店"));
    shop_grid(g, 108, 7, 11);
    rate_now(g, 4, g.RULES(rf::buy_back_rate));
    write_at(g, 3, 19, 7, sj("商品の買い取り価格は売値の何％にしますか ?"));
    // The boxes span y 108-158 and 178-228, so the split at 169 sits in the gap between the rows.
    int a = wait_for(g, [](const Choice& c) { return percent_answer(c, 108, 169, 228); });
    g.RULES(rf::buy_back_rate) = static_cast<float>(10 * a);
    // With unknown_item_names set to 1, the identification question is skipped and the editor
    // returns after one grid.
    if (g.RULES(rf::unknown_item_names) == 1) return Section::SYSTEM_MENU;
    g.scr.fill_box(110, 108, 562, 228, 0);
    for (int r = 7; r <= 11; ++r) blanks(g, r, 10, 60);
    rate_now(g, 4, g.RULES(rf::buy_back_rate));
    shop_grid(g, 310, 18, 22);
    rate_now(g, 15, g.RULES(rf::identify_fee));
    write_at(g, 14, 19, 7, sj("商品の鑑別料金は売値の何％にしますか ?"));
    a = wait_for(g, [](const Choice& c) { return percent_answer(c, 310, 371, 430); });
    g.RULES(rf::identify_fee) = static_cast<float>(10 * a);
    return Section::SYSTEM_MENU;
}

Section INN_EDITOR(Game& g, State&) {
    for (;;) {
        draw_inn(g);
        // The judge captures g because whether key 9 and the lobby button count depends on the
        // current rules.
        const int item = wait_for(g, [&](const Choice& c) { return inn_answer(g, c); });
        if (item == kBack) return Section::SYSTEM_MENU;
        if (item == kLobbyTime) {
            lobby_time(g);
        } else {
            inn_item(g, item);
        }
    }
}

Section TEMPLE_EDITOR(Game& g, State&) {
    for (;;) {
        draw_temple(g);
        const int item = wait_for(g, temple_answer);
        if (item == kBack) return Section::SYSTEM_MENU;
        temple_item(g, item);
    }
}

}  // namespace sysrules
