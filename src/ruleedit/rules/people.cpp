// Who the characters may be: the alignment and sex rules.
#include <string>

#include "data/characters.h"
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

// The on/off page's large Yes and No boxes over "現在" and the setting. The box gap at x 320
// belongs to Yes or to No as each editor says.
bool big_yes_no(Game& g, int now_row, int now_col, bool now, bool gap_is_yes) {
    // The box edges run 180-316 and 324-460, so pixels 317-323 are a gap that lands on one side
    // depending on gap_is_yes.
    write_at(g, now_row, now_col, 6, sj("現在  "));
    g.scr.print(now ? "Yes" : "No");
    draw_button(g, {180, 160, 316, 236});
    draw_button(g, {324, 160, 460, 236});
    g.scr.draw_text(200, 180, sj("Ｙｅｓ"), 13, 2, 2);
    g.scr.draw_text(360, 180, sj("Ｎｏ"), 13, 2, 2);
    return wait_for(g, [&](const Choice& c) {
               // A key counts only if yes_key or no_key accepts it; anything else returns -1, as
               // does a click outside the outer box.
               if (!c.click) return yes_key(c.key) ? 1 : no_key(c.key) ? 0 : -1;
               if (c.x < 180 || c.x > 460 || c.y < 160 || c.y > 236) return -1;
               // With gap_is_yes a click at x 320 returns 1 (Yes); without it, x 320 returns 0
               // (No).
               return (gap_is_yes ? c.x <= 320 : c.x < 320) ? 1 : 0;
           }) == 1;
}

}  // namespace

Section ALIGNMENT_EDITOR(Game& g, State&) {
    g.scr.cls();
    write_at(g, 6, 27, 7, sj("善悪の性格を使用しますか ?"));
    // Answering No clears both flags and skips the mixed-party question, so mixed_alignments never
    // stays 1 while alignments are off.
    if (!big_yes_no(g, 16, 29, g.RULES(rf::use_alignments) == 1, true)) {
        g.RULES(rf::use_alignments) = 0;
        g.RULES(rf::mixed_alignments) = 0;
        return Section::SYSTEM_MENU;
    }
    // Alignments are reset only when the flag was not already 1; if alignments were on before, the
    // existing ones are kept.
    if (g.RULES(rf::use_alignments) != 1) {
        // Every existing character becomes neutral.
        for (int r = 0; r < 20; ++r)
            if (g.ROSTER(r, field::roster::status) > 0) set_roster_alignment(g, r, 2);
        g.RULES(rf::use_alignments) = 1;
    }
    g.scr.cls();
    write_at(g, 8, 26, 7, sj("性格が異なるキャラクターが"));
    print_at(g, 9, 24, sj("同一パーティーに混在できますか ?"));
    write_at(g, 16, 33, 6, sj("現在  "));
    g.scr.print(g.RULES(rf::mixed_alignments) == 1 ? "Yes" : "No");
    draw_button(g, {224, 210, 312, 240});
    draw_button(g, {328, 210, 416, 240});
    write_at(g, 12, 32, 6, "Yes          No");
    // A click on x 320 or left of it stores 1 (Yes) and one right of it stores 0, so the 313-327
    // gap between the two buttons is split at 320; the result is kept as a float.
    g.RULES(rf::mixed_alignments) = static_cast<float>(wait_for(g, [](const Choice& c) {
        if (!c.click) return yes_key(c.key) ? 1 : no_key(c.key) ? 0 : -1;
        if (c.x < 224 || c.x > 416 || c.y < 210 || c.y > 240) return -1;
        return c.x > 320 ? 0 : 1;
    }));
    return Section::SYSTEM_MENU;
}

namespace {

// Text row 4 + 2k lines up with button y 66 + 36k; the male column is keyed by digits 1-8 and the
// female column by letters A-H.
void draw_sex_table(Game& g) {
    g.scr.cls();
    write_at(g, 2, 35, 6, sj("男性　　　　　 女性"));
    for (int k = 0; k < 8; ++k) {
        print_at(g, 4 + 2 * k, 19, g.ABILITY_NAMES(k) + sj("度"));
        print_at(g, 4 + 2 * k, 32, std::to_string(k + 1));
        g.scr.locate(4 + 2 * k, 36);
        g.scr.print_number(rule_sex_ability_mod(g, 0, k));
        print_at(g, 4 + 2 * k, 47, std::string(1, static_cast<char>('A' + k)));
        g.scr.locate(4 + 2 * k, 51);
        g.scr.print_number(rule_sex_ability_mod(g, 1, k));
        draw_button(g, {270, 66 + 36 * k, 330, 96 + 36 * k});
        draw_button(g, {390, 66 + 36 * k, 450, 96 + 36 * k});
    }
    draw_button(g, {480, 372, 544, 402});
    print_at(g, 21, 58, sj("0   戻る"));
    write_at(g, 21, 21, 7, sj("どの能力値修正を変更しますか ?"));
}

// 100 lies outside 0-17, the range that 10 x sex + ability can take, so it never clashes with a
// real choice.
constexpr int kSexBack = 100;

// The chosen value as 10 x sex + ability, or kSexBack.
int sex_table_answer(State& s, const Choice& c) {
    // This is set before the choice is judged, so a rejected key or click still changes
    // INPUT_MODE.
    s.INPUT_MODE = c.click ? 0 : 1;
    if (c.click) {
        if (c.x >= 480 && c.x <= 544 && c.y >= 372 && c.y <= 402) return kSexBack;
        if (c.x < 270 || c.x > 450 || c.y < 66 || c.y > 348) return -1;
        for (int k = 0; k < 8; ++k) {
            if (c.y < 66 + 36 * k || c.y > 96 + 36 * k) continue;
            // x 331-389 lies between the columns and gives -1; for example, a click at (400, 140)
            // falls in row k 2 and returns 12.
            return c.x <= 330 ? k : c.x >= 390 ? 10 + k : -1;
        }
        return -1;
    }
    if (back_key(c.key)) return kSexBack;
    if (c.key.size() != 1) return -1;
    // Any key that letter_index accepts, bounded by 'H', selects the female column as 10 + its
    // index.
    if (const int l = letter_index(c.key, 'H'); l >= 0) return 10 + l;
    return c.key[0] >= '1' && c.key[0] <= '8' ? c.key[0] - '1' : -1;
}

void sex_value(Game& g, int sex, int k) {
    g.scr.fill_box(270, 66, 450, 348, 0);
    g.scr.fill_box(480, 372, 544, 402, 0);
    blanks(g, 21, 5, 70);
    g.scr.color(6);
    for (int a = 0; a < 8; ++a) {
        blanks(g, 4 + 2 * a, 32, 1);
        blanks(g, 4 + 2 * a, 47, 1);
        g.scr.locate(4 + 2 * a, 36);
        g.scr.print_number(rule_sex_ability_mod(g, 0, a));
        g.scr.locate(4 + 2 * a, 51);
        g.scr.print_number(rule_sex_ability_mod(g, 1, a));
    }
    // Seven buttons for j from -3 to 3 sit 76 px apart and are labelled with character 68 + j, so
    // 'A' marks -3 and 'D' marks 0.
    for (int j = -3; j <= 3; ++j) {
        draw_button(g, {242 + 76 * j, 399, 294 + 76 * j, 429});
        g.scr.draw_text(232 + 76 * j, 405, std::string(1, static_cast<char>(68 + j)), 13);
        g.scr.draw_text(244 + 76 * j + (j < 0 ? 8 : 0), 405, plat::text_form(j), 13, 2, 1);
    }
    write_at(g, 20, 27, 7, sj(sex == 0 ? "男性の" : "女性の"));
    g.scr.print(g.ABILITY_NAMES(k));
    g.scr.print(sj("度修正はいくつにしますか ?"));
    blanks(g, 23, 27, 40);
    // Returns 0-6, which is the button index v + 3, or the letter index for keys bounded by 'G'.
    const int j = wait_for(g, [](const Choice& c) {
        if (c.click) {
            if (c.y < 399 || c.x < 14 || c.x > 522) return -1;
            for (int v = -3; v <= 3; ++v)
                if (c.x >= 242 + 76 * v && c.x <= 294 + 76 * v) return v + 3;
            return -1;
        }
        return letter_index(c.key, 'G');
    });
    // Subtracting 3 restores the modifier; for example, button 'B' gives 1, which stores -2.
    set_rule_sex_ability_mod(g, sex, k, j - 3);
}

}  // namespace

Section SEX_EDITOR(Game& g, State& s) {
    g.scr.cls();
    write_at(g, 6, 27, 7, sj("性別を使用しますか  ?"));
    // Answering No only turns off the flag, and the stored modifiers stay as they are.
    if (!big_yes_no(g, 16, 33, g.RULES(rf::use_sexes) == 1, true)) {
        g.RULES(rf::use_sexes) = 0;
        return Section::SYSTEM_MENU;
    }
    g.RULES(rf::use_sexes) = 1;
    for (;;) {
        draw_sex_table(g);
        const int a = wait_for(g, [&](const Choice& c) { return sex_table_answer(s, c); });
        if (a == kSexBack) return Section::SYSTEM_MENU;
        // For example, a = 12 edits the female value of ability 2; the loop then redraws the
        // table.
        sex_value(g, a / 10, a % 10);
    }
}

}  // namespace sysrules
