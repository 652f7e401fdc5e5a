// The per-floor encounter editor: for each floor the most monster groups and the monster range of
// each category, and the attack patterns of drawn and of placed monsters.
#include <string>

#include "data/floors.h"
#include "data/rules.h"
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

constexpr const char* kCategoryLines[3] = {
    "カテゴリー １    (通路に出現するワンダリングモンスター)",
    "カテゴリー ２    (部屋に出現するワンダリングモンスター)",
    "カテゴリー ３    (部屋に初めて入ると出現するモンスター)",
};
constexpr const char* kFirstPrompts[3] = {
    "出現するモンスターは何番からですか ?",
    "出現するモンスターは何番からですか ?       ",
    "出現するモンスターは何番からですか ?　     ",
};
constexpr const char* kLastPrompts[3] = {
    "出現するモンスターは何番までですか ?      ",
    "出現するモンスターは何番までですか ?       ",
    "出現するモンスターは何番までですか ?      ",
};

std::string form(double v) { return plat::print_form(v); }

void ENCOUNTER_TABLE(Game& g, int floors) {
    g.scr.cls();
    write_at(g, 0, 30, 6, sj("出現モンスター"));
    write_at(g, 1, 2, 7, sj("階数　　カテゴリー１　　  　カテゴリー２　　　  カテゴリー３　    攻撃パターン"));
    print_at(g, 2, 7, sj("グループ数　 範囲   グループ数　 範囲　 グループ数　 範囲     通常　固定"));
    g.scr.color(6);
    for (int f = 0; f < floors; ++f) {
        g.scr.locate(f + 3, 3);
        g.scr.print_using("##", {static_cast<double>(f + 1)});
        for (int c = 1; c <= 3; ++c) {
            print_at(g, f + 3, 20 * c - 10, form(encounter_max_groups(g, f, c)));
            const MonsterRange range = encounter_range(g, f, c);
            g.scr.locate(f + 3, 20 * c - 5);
            g.scr.print_using("###@###", {range.first + 1.0, sj("  ～ "), range.last + 1.0});
        }
        g.scr.locate(f + 3, 71);
        g.scr.print_using("#@#", {static_cast<double>(encounter_pattern(g, f, false)), std::string("     "),
                                  static_cast<double>(encounter_pattern(g, f, true))});
    }
}

void CLEAR_QUESTION_AREA(Game& g, int f) {
    for (int row = 20; row <= 23; ++row) blanks(g, row, 0, 77);
    g.scr.fill_box(0, 386, 630, 431, 0);
    write_at(g, 21, 1, 6, sj("地下") + form(f + 1) + sj("階"));
}

// Four buttons k = 1-4 along the bottom from y `top` to `bottom`, the key labels under them.
void draw_four(Game& g, int top, int bottom, int label_row, const char* labels) {
    for (int k = 1; k <= 4; ++k) draw_button(g, {136 * k - 28, top, 136 * k + 76, bottom});
    write_at(g, label_row, 12, 6, sj(labels));
}
// The button k (1-4, 4 the way back) a click with y from `top` names, or the key "1"-"3" or "0";
// 0 for none.
int four_answer(const Choice& c, int top) {
    if (!c.click) {
        if (c.key == "0") return 4;
        const int v = key_value(c.key);
        return v >= 1 && v <= 3 ? v : 0;
    }
    if (c.x < 108 || c.x > 620 || c.y < top) return 0;
    for (int k = 1; k <= 4; ++k)
        if (c.x >= 136 * k - 28 && c.x <= 136 * k + 76) return k;
    return 0;
}

// The number buttons 1..n of the group counts and the patterns.
void draw_numbers(Game& g, int n) {
    for (int k = 1; k <= n; ++k) {
        draw_button(g, {56 * k + 137, 395, 56 * k + 190, 431});
        g.scr.draw_text(56 * k + 148, 396, std::to_string(k), 13, 4, 2);
    }
}
// The number 1..n a click on those buttons or a key names; 0 for none.
int number_answer(const Choice& c, int n) {
    if (!c.click) {
        const int v = key_value(c.key);
        return v >= 1 && v <= n ? v : 0;
    }
    if (c.x < 193 || c.y < 395) return 0;
    for (int k = 1; k <= n; ++k)
        if (c.x >= 56 * k + 137 && c.x <= 56 * k + 190) return k;
    return 0;
}

// Waits for a key or click that `judge` names (anything but 0); records how it came.
template <class F>
int answer_setting_mode(Game& g, State& s, F judge) {
    for (;;) {
        const Choice c = wait_answer(g);
        const int a = judge(c);
        if (a == 0) continue;
        s.INPUT_MODE = c.click ? 0 : 1;
        return a;
    }
}

// The category 1-3, or 4 for back to the floor's item menu.
int CHOOSE_CATEGORY(Game& g, State& s) {
    blanks(g, 19, 10, 68);
    write_at(g, 20, 27, 7, sj("どこを変更しますか ?"));
    draw_four(g, 381, 426, 22, "1 カテゴリー１   2 カテゴリー２   3 カテゴリー３   0 戻る");
    const int k = answer_setting_mode(g, s, [](const Choice& c) { return four_answer(c, 380); });
    g.scr.fill_box(90, 377, 630, 431, 0);
    // The labels go with their buttons: the next question draws its own buttons here.
    blanks(g, 22, 12, 63);
    return k;
}

int CHOOSE_GROUP_COUNT(Game& g, State& s) {
    blanks(g, 20, 10, 65);
    write_at(g, 20, 21, 7, sj("出現するモンスターは最大何グループですか ?"));
    draw_numbers(g, 4);
    return answer_setting_mode(g, s, [](const Choice& c) { return number_answer(c, 4); });
}

int CHOOSE_PATTERN(Game& g) {
    return wait_for(g, [](const Choice& c) {
        const int n = number_answer(c, 5);
        return n == 0 ? -1 : n;
    });
}

// The monster row 0-119 of the name clicked in the monster list; keys are ignored.
int PICK_LISTED_MONSTER(Game& g) {
    return wait_for(g, [](const Choice& c) { return c.click ? list_entry_at(c.x, c.y) - 1 : -1; });
}

// ---- the screens of one floor ----

void group_counts(Game& g, State& s, int floors) {
    const int f = s.floor;
    for (;;) {
        CLEAR_QUESTION_AREA(g, f);
        write_at(g, 20, 15, 7, sj("グループ数"));
        s.category = CHOOSE_CATEGORY(g, s);
        if (s.category == 4) return;
        write_at(g, 19, 17, 6, sj(kCategoryLines[s.category - 1]));
        print_at(g, 22, 63, sj("現在 ") + form(encounter_max_groups(g, f, s.category)));
        set_encounter_max_groups(g, f, s.category, CHOOSE_GROUP_COUNT(g, s));
        ENCOUNTER_TABLE(g, floors);
    }
}

// A monster number from `lo` to 120 typed at (22, 57), halves to even; its row 0-119.
int typed_monster(Game& g, int lo, const std::string& hint) {
    write_at(g, 23, 50, 6, hint);
    return ask_whole(g, 22, 57, "", lo, 120) - 1;
}

void ranges(Game& g, State& s, int floors) {
    const int f = s.floor;
    for (;;) {
        ENCOUNTER_TABLE(g, floors);
        CLEAR_QUESTION_AREA(g, f);
        write_at(g, 20, 17, 7, sj("出現範囲"));
        s.category = CHOOSE_CATEGORY(g, s);
        if (s.category == 4) {
            CLEAR_QUESTION_AREA(g, f);
            return;
        }
        const int c = s.category;
        MHYOJI(g);
        CLEAR_QUESTION_AREA(g, f);
        const MonsterRange now = encounter_range(g, f, c);
        write_at(g, 21, 23, 6, sj(kCategoryLines[c - 1]));
        print_at(g, 23, 25, sj("現在 ") + form(now.first + 1.0) + " - " + form(now.last + 1.0));
        write_at(g, 22, 19, 7, sj(kFirstPrompts[c - 1]));
        int first = 0;
        if (s.INPUT_MODE == 0) {
            if (c == 1) write_at(g, 23, 48, 6, sj("（キーボード入力はできません）"));
            first = PICK_LISTED_MONSTER(g);
        } else {
            first = typed_monster(g, 1, "Input 1 - 120");
        }
        set_encounter_first(g, f, c, first);
        int last = -1;
        while (last < first) {
            write_at(g, 22, 19, 7, sj(kLastPrompts[c - 1]));
            last = s.INPUT_MODE == 0 ? PICK_LISTED_MONSTER(g)
                                     : typed_monster(g, first + 1, "Input" + form(first + 1) + "- 120");
        }
        set_encounter_last(g, f, c, last);
    }
}

void patterns(Game& g, int f) {
    CLEAR_QUESTION_AREA(g, f);
    write_at(g, 19, 15, 7, sj("通常モンスターの攻撃パターンは何番にしますか ?"));
    write_at(g, 20, 15, 6, sj("（各カテゴリーからランダムに選択されて出現するモンスター）"));
    draw_numbers(g, 5);
    g.scr.draw_text(150, 402, sj("単調"), 13);
    g.scr.draw_text(480, 402, sj("多様"), 13);
    const int drawn = CHOOSE_PATTERN(g);
    write_at(g, 19, 15, 7, sj("固定"));
    write_at(g, 20, 15, 6, sj("（マップエディターで指定した種類が出現するモンスター）    "));
    const int placed = CHOOSE_PATTERN(g);
    set_encounter_patterns(g, f, drawn, placed);
    g.scr.locate(f + 3, 71);
    g.scr.print_using("#@#", {static_cast<double>(drawn), std::string("     "), static_cast<double>(placed)});
    blanks(g, 20, 15, 63);
    blanks(g, 22, 15, 63);
    g.scr.fill_box(130, 395, 620, 431, 0);
}

// The item menu of the chosen floor, until its way back.
void floor_items(Game& g, State& s, int floors) {
    for (;;) {
        ENCOUNTER_TABLE(g, floors);
        CLEAR_QUESTION_AREA(g, s.floor);
        blanks(g, 19, 10, 68);
        write_at(g, 19, 21, 7, sj("どれを変更しますか ?"));
        draw_four(g, 377, 431, 22, "1 グループ数     2 範囲           3 攻撃パターン   0 戻る");
        const int item = answer_setting_mode(g, s, [](const Choice& c) { return four_answer(c, 377); });
        g.scr.fill_box(100, 377, 630, 431, 0);
        if (item == 1) group_counts(g, s, floors);
        if (item == 2) ranges(g, s, floors);
        if (item == 3) patterns(g, s.floor);
        if (item == 4) {
            CLEAR_QUESTION_AREA(g, s.floor);
            blanks(g, 21, 1, 60);
            g.scr.fill_box(100, 377, 630, 431, 0);
            return;
        }
    }
}

// The floor 0 to floors - 1 chosen on the table, -1 for back to the menu.
int choose_floor(Game& g, int floors) {
    draw_button(g, {312, 366, 600, 431});
    g.scr.draw_text(300, 390, sj("0         ＭＥＮＵに戻る"), 13);
    g.scr.color(6);
    for (int f = 0; f < floors; ++f) {
        draw_button(g, {12, 54 + 18 * f, 52, 71 + 18 * f});
        print_at(g, f + 3, 0, slot_key(f));
    }
    write_at(g, 19, 19, 7, sj("地下何階を変更しますか ?"));
    return wait_for(g, [floors](const Choice& c) {
        int f = -2;
        if (c.click) {
            if (c.x >= 312 && c.x <= 600 && c.y >= 366) return floors;
            if (c.y < 54 || c.y > 323 || c.x > 52) return -1;
            f = (c.y - 54) / 18;
        } else if (back_key(c.key)) {
            return floors;
        } else if (const int l = letter_index(c.key, 'F'); l >= 0) {
            f = l + 9;
        } else {
            const int v = key_value(c.key);
            if (v >= 1 && v <= 9) f = v - 1;
        }
        return f >= 0 && f < floors ? f : -1;
    });
}

}  // namespace

Section ENCOUNTER_EDITOR(Game& g, State& s) {
    // A damaged floor count still gives 1 to 15 rows.
    const int floors = floors_in_dungeon(g.RULES(field::rules::floor_count));
    ENCOUNTER_TABLE(g, floors);
    for (;;) {
        const int f = choose_floor(g, floors);
        if (f == floors) return Section::SYSTEM_MENU;
        s.floor = f;
        floor_items(g, s, floors);
    }
}

}  // namespace sysrules
