// The class editor: the list of the 15 class slots on its two pages, the choice of a slot and the
// fields of both pages.
#include <cmath>
#include <string>

#include "data/characters.h"
#include "data/classes.h"
#include "data/rules.h"
#include "platform/numfmt.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ruleedit/rules/system_rules.h"
#include "ui/box.h"
#include "ui/text.h"
#include "ui/ui.h"

using plat::sj;

namespace sysrules {

namespace {

namespace rf = field::rules;
namespace cf = field::classes;

// Slot k's button is an 18-pixel row starting at y 72, so k = 0 spans y 72..89 and k = 14 spans
// 324..341. CLASS_EDITOR's click test uses the same rows and bounds, so both must change together.
Box slot_box(int k) { return {146, 72 + 18 * k, 254, 89 + 18 * k}; }

// Drawn once per entry to the editor, right after the screen is cleared. Neither page redraws
// these columns. Column s is tested against skill value 4 - s, so the leftmost column (s = 0)
// holds skill 4 and the rightmost holds skill 1.
void DRAW_SKILL_COLUMNS(Game& g) {
    constexpr const char* heads[4] = {"戦  神　魔　盗", "闘　聖　法　賊", "技　呪　呪　技", "能  文　文  能"};
    for (int r = 0; r < 4; ++r) write_at(g, r, 2, 7, sj(heads[r]));
    // Class rows start at text row 4, below the four heading rows.
    for (int k = 0; k < cf::rows; ++k)
        for (int s = 0; s < 4; ++s)
            if (class_has(g, k, static_cast<Skill>(4 - s))) print_at(g, k + 4, 2 + 4 * s, sj("Ｏ"));
}

// Every dialog in this editor starts here. It blanks text rows 20-23 and paints the pixel band y
// 360..431 black, which wipes earlier prompts and buttons.
void CLEAR_PROMPT_AREA(Game& g) {
    for (int r = 20; r <= 23; ++r) blanks(g, r, 0, 79);
    g.scr.fill_box(0, 360, 639, 431, 0);
}

// Colour 6 marks a slot in use and 2 marks an unused one. Both pages use this for dimming.
int colour_of(const Game& g, int k) { return class_in_use(g, k) ? 6 : 2; }

// The stored school code is used directly as an index into the eight texts, so it must be 0..7.
// PICK_SCHOOL_LIMIT returns values in that range. Holy limits print at column 54 and magic at
// column 63, each only for a class with that skill.
void SHOW_SCHOOL_LIMITS(Game& g, int k) {
    constexpr const char* shown[8] = {"ALL", " 1 ", " 2 ", " 3 ", "1,2", "1,3", "2,3", "共 "};
    if (class_has(g, k, Skill::holy)) print_at(g, k + 4, 54, sj(shown[class_holy_schools(g, k)]));
    if (class_has(g, k, Skill::magic)) print_at(g, k + 4, 63, sj(shown[class_magic_schools(g, k)]));
}

// The header puts 男 at column 74 and 女 at column 78. Rule 0 marks both columns, rule 1 marks only
// 78, and rule 2 marks only 74. This matches field_sex, where key 2 (男性のみ) stores 2 and key 3
// (女性のみ) stores 1.
void print_sex_marks(Game& g, int k) {
    const int rule = class_sex_rule(g, k);
    print_at(g, k + 4, 74, rule != 1 ? sj("Ｏ") : "  ");
    print_at(g, k + 4, 78, rule < 2 ? sj("Ｏ") : "  ");
}

// `editing` is s.stay, which is true while page_1_fields runs. In that state the slot keys and
// buttons are left off, so only the data columns are redrawn.
void draw_page_1(Game& g, bool editing) {
    for (int r = 0; r <= 20; ++r) blanks(g, r, 19, 61);
    print_at(g, 0, 22, sj("                  必要能力値"));
    print_at(g, 1, 22, sj("              　　　　　　              レベル"));
    print_at(g, 2, 22, sj("            体 健 知 信 敏 器 幸 魅　   アップ"));
    print_at(g, 3, 22, sj("名称        力 康 識 仰 捷 用 運 力　基準値  係数"));
    // Any nonzero value of the sexes rule shows the sex columns. Other rules on this page are
    // compared with 1.
    const bool sexes = g.RULES(rf::use_sexes) != 0;
    if (sexes) {
        print_at(g, 1, 75, sj("性別"));
        print_at(g, 3, 74, sj("男  女"));
    }
    for (int k = 0; k < cf::rows; ++k) {
        const bool used = class_in_use(g, k);
        blanks(g, k + 4, 17, 63);
        const Box b = slot_box(k);
        g.scr.fill_box(b.x1, b.y1, b.x2, b.y2, 0);
        g.scr.color(6);
        // Outside editing, each row gets its slot key and a button matching CLASS_EDITOR's click
        // rows.
        if (!editing) {
            print_at(g, k + 4, 17, slot_key(k));
            draw_button(g, b);
        }
        write_at(g, k + 4, 19, used ? 6 : 2, g.CLASS_NAMES(k));
        // Requirements 1..8 land at columns 34, 37, …, 55, one per header ability. Each is bright
        // only when that ability's rule is exactly 1 and the class is in use.
        for (int j = 1; j <= 8; ++j) {
            g.scr.color(g.RULES(rf::ability_in_use + j - 1) == 1 && used ? 6 : 2);
            g.scr.locate(k + 4, 31 + 3 * j);
            const float v = g.CLASSES(k, cf::min_ability + j - 1);
            // A requirement of 0 or below is shown as ＊ instead of a number.
            if (v > 0) g.scr.print_using("##", {static_cast<double>(v)});
            else g.scr.print(sj("＊"));
        }
        g.scr.color(used ? 6 : 2);
        g.scr.locate(k + 4, 60);
        // The experience base goes at column 60 and the level factor at column 65.
        // field_experience and field_factor redraw at the same columns.
        g.scr.print_using("####", {static_cast<double>(g.CLASSES(k, cf::exp_base))});
        g.scr.locate(k + 4, 65);
        g.scr.print_number(g.LEVEL_FACTORS(k));
        if (sexes) print_sex_marks(g, k);
    }
    g.scr.color(6);
}

// Prints the three HP numbers first_die, base and level_die at column 33. They are interleaved
// with the literal texts "D ", " + " and "   D " through the "@#@#@#" pattern.
void print_hp(Game& g, int k) {
    const HpCode hp = class_hp_code(g, k);
    g.scr.locate(k + 4, 33);
    g.scr.print_using("@#@#@#", {"D ", static_cast<double>(hp.first_die), " + ", static_cast<double>(hp.base),
                                 "   D ", static_cast<double>(hp.level_die)});
}

// For i = 1..3 the mark goes to columns 68, 73 and 78, under 善, 中立 and 悪 in the page-2 header. The
// mark shows when that alignment is not barred.
void print_alignment_marks(Game& g, int k) {
    for (int i = 1; i <= 3; ++i)
        print_at(g, k + 4, 63 + 5 * i, class_bars_alignment(g, k, i) ? "  " : sj("Ｏ"));
}

// Slot keys and buttons are drawn only for classes in use, because CLASS_EDITOR refuses unused
// slots on this page. The spell start and step values are printed only for classes with the
// matching skill.
void draw_page_2(Game& g) {
    for (int r = 0; r <= 19; ++r) blanks(g, r, 33, 47);
    for (int k = 0; k < cf::rows; ++k) {
        const Box b = slot_box(k);
        if (!class_in_use(g, k)) {
            write_at(g, k + 4, 17, 6, " ");
            g.scr.fill_box(b.x1, b.y1, b.x2, b.y2, 0);
            write_at(g, k + 4, 19, 2, g.CLASS_NAMES(k));
        } else {
            write_at(g, k + 4, 17, 6, slot_key(k));
            draw_button(g, b);
            print_at(g, k + 4, 19, g.CLASS_NAMES(k));
        }
    }
    write_at(g, 0, 33, 7, sj("     ＨＰ           呪文"));
    print_at(g, 1, 33, sj("初期値　増加値　神聖　   魔法"));
    write_at(g, 2, 50, 4, "LV       LV");
    g.scr.color(7);
    // The school and alignment headers and columns appear only when their rule is exactly 1.
    const bool schools = g.RULES(rf::spell_schools) == 1, alignments = g.RULES(rf::use_alignments) == 1;
    if (schools) {
        print_at(g, 2, 53, sj("系統"));
        print_at(g, 2, 62, sj("系統"));
    }
    if (alignments) {
        print_at(g, 0, 66, sj("選択可能な性格"));
        print_at(g, 2, 68, sj("善　中立　悪"));
    }
    for (int k = 0; k < cf::rows; ++k) {
        g.scr.color(colour_of(g, k));
        print_hp(g, k);
        if (class_has(g, k, Skill::holy)) {
            g.scr.locate(k + 4, 49);
            g.scr.print_using("#@#", {static_cast<double>(g.CLASSES(k, cf::holy_start)), "  ",
                                      static_cast<double>(g.CLASSES(k, cf::holy_step))});
        }
        if (class_has(g, k, Skill::magic)) {
            g.scr.locate(k + 4, 58);
            g.scr.print_using("#@#", {static_cast<double>(g.CLASSES(k, cf::magic_start)), "  ",
                                      static_cast<double>(g.CLASSES(k, cf::magic_step))});
        }
        if (alignments) print_alignment_marks(g, k);
        if (schools) SHOW_SCHOOL_LIMITS(g, k);
    }
}

// Page 0 is the abilities/experience page and any other value is page 2. Only page 1 needs the
// editing flag.
void DRAW_CLASS_LIST(Game& g, const State& s) {
    if (s.CLASS_PAGE == 0) draw_page_1(g, s.stay);
    else draw_page_2(g);
}

// ---- page (1) ----

// The experience check's working values, in single precision.
struct Growth {
    // T is the experience after the growth count chosen from R. step is the last increment before
    // that count. E20 extends T by step for the remaining levels up to 19 - R.
    float T = 0, step = 0, E20 = 0;
};

// The experience needed after `times` growths by f from e2, without rounding.
float grown(float e2, float f, int times) { return experience_for_level_single(e2, f, times + 1, times + 2); }

// Order matters only for readability. Callers compare against fits and too_small.
enum class Verdict { fits, too_small, too_large };

// Whether E2 and f give an experience table that fits; written so that NaN fits nowhere.
Verdict experience_verdict(float e2, float f, int R, Growth& out) {
    // The first growth must add at least 1 point. For example, e2 = 10 with f = 1.05 adds 0.5 and
    // is too small, while f = 1.2 adds 2. The negated comparison also sends NaN here.
    if (!(e2 * f - e2 >= 1)) return Verdict::too_small;
    // With R = 10, T is grown(9), P is grown(8) and step = T - P. E20 is then T + 9 × step. With R
    // ≥ 20, T is fixed at grown(18) and E20 = T.
    out.T = grown(e2, f, R <= 19 ? R - 1 : 18);
    const float P = grown(e2, f, std::max(0, R - 2));
    out.step = out.T - P;
    out.E20 = R < 20 ? out.T + out.step * static_cast<float>(19 - R) : out.T;
    // NaN fails the comparison, so it reports too_large.
    return out.E20 <= 999999999.0f ? Verdict::fits : Verdict::too_large;
}

// The texts are passed to refuse for the too-small and too-large cases of one field.
struct Messages {
    const char* small;
    const char* large;
};

// False with the message when the verdict is no fit.
bool show_verdict(Game& g, Verdict v, const Messages& m) {
    // On fits it returns true at once with nothing drawn. Otherwise refuse shows the matching text
    // at row 21, column 11.
    if (v == Verdict::fits) return true;
    refuse(g, 21, 11, v == Verdict::too_small ? m.small : m.large, 50);
    return false;
}

// A non-finite stored stop falls back to 19. Otherwise the value is rounded and clamped to ±1000.
// The composition page stores picks 5..20 minus one, so it normally reads 4..19.
int growth_stop(const Game& g) {
    const float r = g.RULES(rf::exp_growth_stop);
    return std::isfinite(r) ? static_cast<int>(std::clamp(std::round(r), -1000.0f, 1000.0f)) : 19;
}

// The experience for level 2 (10-5000) and the factor (1-3 in millionths) each grow the table;
// a field is only asked while its least value that is not too small still fits.
Verdict least_experience_verdict(float f, int R) {
    // Scans e2 upward from 10 and stops at the first value not too small, returning that value's
    // verdict (fits or too_large). Example: with f = 1.0, e2·f - e2 is 0 for every e2, so the scan
    // ends with too_small and field 4 is refused before any question.
    Growth w;
    for (int e2 = 10; e2 <= 5000; ++e2)
        if (experience_verdict(static_cast<float>(e2), f, R, w) != Verdict::too_small)
            return experience_verdict(static_cast<float>(e2), f, R, w);
    return Verdict::too_small;
}

// Converts millionths to a factor through double. For example, 1500000 becomes 1.5.
float factor_of(long long millionths) { return static_cast<float>(static_cast<double>(millionths) / 1e6); }

Verdict least_factor_verdict(float e2, int R) {
    Growth w;
    // Millionths 1000000..3000000 are the factors 1..3 that field_factor accepts.
    long long lo = 1000000, hi = 3000000;
    // If even factor 3 is too small (e2 below about 1), no factor can help.
    if (experience_verdict(e2, factor_of(hi), R, w) == Verdict::too_small) return Verdict::too_small;
    // The too-small test only gets easier as the factor grows.
    while (lo < hi) {
        // Binary search for the least millionths that is not too small. For e2 = 10 the condition
        // is 10f - 10 ≥ 1, so lo settles near 1100000, give or take float rounding.
        const long long mid = lo + (hi - lo) / 2;
        if (experience_verdict(e2, factor_of(mid), R, w) == Verdict::too_small) lo = mid + 1;
        else hi = mid;
    }
    // The least passing factor's verdict decides whether a fitting factor exists at all.
    return experience_verdict(e2, factor_of(lo), R, w);
}

void level_cap_notice(Game& g, const Growth& w, int R) {
    // No notice is shown when the linear extension from T still stays under 1e9 at level 1000.
    if (w.T + w.step * static_cast<float>(1000 - R) < 1000000000.0f) return;
    g.scr.fill_box(1, 377, 638, 431, 0);
    write_at(g, 21, 21, 6, sj("レベル上限"));
    // Counts levels past 20 while E20 plus each step stays within 999999999. Example: E20 =
    // 999000000 and step = 600000 gives one more level (N = 21), because the next sum 1000200000
    // is over.
    int N = 20;
    float S = w.E20;
    // Stops at level 1000: a step too small for single precision would never move S.
    for (;;) {
        S += w.step;
        if (S > 999999999.0f || N >= 1000) break;
        ++N;
    }
    g.scr.locate(21, 34);
    g.scr.print_number(N);
    g.scr.color(4);
    // The notice stays on screen until a key or click, then the field returns.
    wait_key_or_click(g, 23, 31, "Click Left Button", "   Hit Any Key   ");
}

// The trailing full-width and ASCII spaces are part of each text written at row 21, column 11.
constexpr Messages kField4 = {"小さすぎます　　　　　　　　　　　　　　　　 　", "大きすぎます　　　　　　　　　　　　　　　　　　"};
constexpr Messages kField5 = {"小さすぎます　　　　　　　　　　　　　　　　　　       ",
                              "大きすぎます　　　　　　　　　　　　　　　　　　       "};

// Only turning a class off is guarded. It is refused while any of the 20 roster entries has this
// class with level above 0. Turning a class on always succeeds.
void field_use(Game& g, State& s, int k) {
    CLEAR_PROMPT_AREA(g);
    if (class_in_use(g, k)) {
        for (int r = 0; r < 20; ++r) {
            if (roster_class(g, r) == k && roster_level(g, r) > 0) {
                write_at(g, 22, 9, 3, sj("そのクラスのキャラクターが存在するので不使用にはできません"));
                g.scr.color(6);
                g.p.pause(100);
                return;
            }
        }
    }
    set_class_in_use(g, k, !class_in_use(g, k));
    // The redraw recolours the row for its new state. Because s.stay is true, no slot buttons come
    // back.
    DRAW_CLASS_LIST(g, s);
}

void field_name(Game& g, int k) {
    CLEAR_PROMPT_AREA(g);
    // The 12 passed here matches the prompt's limit of 12 bytes (6 full-width characters).
    ask_name(g, g.CLASS_NAMES(k), 12, 21, 11, sj("新しい名称は ?   "), {23, 19, "１２字（全角６字）以内"}, true);
    // Blanks 12 columns from column 19 before rewriting, so a shorter new name leaves no tail of
    // the old one.
    blanks(g, k + 4, 19, 12);
    write_at(g, k + 4, 19, 6, g.CLASS_NAMES(k));
}

// The requirement typed or clicked on the grid of 40 boxes. A typed fraction is taken up to the
// next quarter: with the file's offset a finer one needs more digits than the file carries, and as
// abilities are whole numbers the rounded requirement admits the same characters.
float ask_requirement(Game& g, const State& s, int n) {
    // The question names ability n, and ability names are indexed from 0.
    const std::string question = sj("いくつ以上の") + g.ABILITY_NAMES(n - 1) + sj("度を必要としますか　?");
    // INPUT_MODE 1 means the last menu answer came from a key. The value is then typed and asked
    // again until it is 1..40 without overflow.
    if (s.INPUT_MODE == 1) {
        for (;;) {
            write_at(g, 22, 17, 6, "Input 1 - 40");
            write_at(g, 21, 10, 7, question + "       ");
            g.scr.locate(21, 53);
            bool overflow = false;
            const double v = plat::val(g.p.input_line(""), &overflow);
            // Rounds up to the next quarter. For example, 12.1 gives ceil(48.4) / 4 = 12.25, and
            // 12 stays 12.
            if (!overflow && v >= 1 && v <= 40) return static_cast<float>(std::ceil(v * 4) / 4);
        }
    }
    write_at(g, 20, 9, 7, question);
    for (int v = 1; v <= 40; ++v) {
        // 20 columns of 32 pixels across two rows: values 1..20 sit at y 396..413 and values
        // 21..40 at y 414..431.
        const int c = (v - 1) % 20, r = (v - 1) / 20;
        draw_button(g, {32 * c, 396 + 18 * r, 32 * c + 30, 413 + 18 * r});
        // One-digit labels move 4 pixels right and are cut to 2 characters. Two-digit labels are
        // cut to 3.
        g.scr.draw_text(32 * c + (v <= 9 ? 4 : 0) - 1, 396 + 18 * r, plat::print_form(v).substr(0, v <= 9 ? 2 : 3), 13);
    }
    // Only clicks answer here; keys return -1. A click in column col returns col + 1 on the top
    // row and col + 21 below y 413.
    return static_cast<float>(wait_for(g, [](const Choice& c) {
        if (!c.click || c.y < 396) return -1;
        for (int col = 0; col < 20; ++col)
            if (32 * col - 1 < c.x && c.x < 32 * col + 31) return c.y > 413 ? col + 21 : col + 1;
        return -1;
    }));
}

// Loops so several requirements can be changed in turn, and returns only on 0.
void field_abilities(Game& g, State& s, int k) {
    for (;;) {
        CLEAR_PROMPT_AREA(g);
        write_at(g, 20, 17, 7, sj("どの能力値を変更しますか ?"));
        write_at(g, 20, 50, 6, sj("(現在 ") + g.CLASS_NAMES(k) + sj(" を変更中)"));
        for (int j = 0; j < 4; ++j) {
            draw_button(g, {128 + 104 * j, 379, 208 + 104 * j, 404});
            draw_button(g, {128 + 104 * j, 406, 208 + 104 * j, 431});
        }
        draw_button(g, {544, 379, 624, 404});
        g.scr.draw_text(112, 383, sj("1   体力度   2   健康度   3   知識度   4   信仰度   0    戻る"), 13);
        g.scr.draw_text(112, 410, sj("5   敏捷度   6   器用度   7   幸運度   8   魅力度"), 13);
        const int n = wait_for(g, [&](const Choice& c) {
            int a = -1;
            if (c.click) {
                // Each event records whether it was a click or a key in INPUT_MODE, even when
                // ignored. ask_requirement uses this to choose typing or the grid.
                s.INPUT_MODE = 0;
                if (c.y < 379 || c.x < 128) return -1;
                if (c.x > 543 && c.y > 378 && c.y < 405) return 0;
                // Column col accepts x from 104·col + 25 to 104·col + 104, so col 1 covers
                // 129..208, matching the first button at 128..208. Clicks below y 404 pick
                // abilities 5-8.
                for (int col = 1; col <= 4; ++col)
                    if (104 * col + 24 < c.x && c.x < 104 * col + 105) a = c.y > 404 ? col + 4 : col;
            } else {
                s.INPUT_MODE = 1;
                if (c.key == "0") return 0;
                const int v = key_value(c.key);
                if (v >= 1 && v <= 8) a = v;
            }
            // An ability whose rule is 0 cannot be chosen, by click or by key.
            if (a < 0 || g.RULES(rf::ability_in_use + a - 1) == 0) return -1;
            return a;
        });
        if (n == 0) return;
        g.scr.fill_box(112, 379, 630, 431, 0);
        const float v = ask_requirement(g, s, n);
        // Stores the rounded requirement, then prints it at column 31 + 3n, the same place
        // draw_page_1 uses. For example, n = 3 goes to column 40.
        g.CLASSES(k, cf::min_ability + n - 1) = v;
        blanks(g, 20, 15, 38);
        g.scr.fill_box(0, 389, 639, 431, 0);
        g.scr.color(6);
        g.scr.locate(k + 4, 31 + 3 * n);
        g.scr.print_using("##", {static_cast<double>(v)});
    }
}

void field_experience(Game& g, int k) {
    // R is read once per visit, so every verdict in this field uses the same stop.
    const int R = growth_stop(g);
    CLEAR_PROMPT_AREA(g);
    // With the class's current factor, if no base in 10..5000 fits, the field is refused before
    // asking.
    if (!show_verdict(g, least_experience_verdict(g.LEVEL_FACTORS(k), R), kField4)) return;
    for (;;) {
        CLEAR_PROMPT_AREA(g);
        write_at(g, 23, 19, 6, "Input  10 - 5000");
        const int e2 = ask_whole(g, 21, 11, sj("２レベルになるのに必要な経験値は　?   "), 10, 5000, true);
        Growth w;
        // Asks again until the typed base fits. `w` then keeps that base's working values for the
        // level-cap notice.
        if (!show_verdict(g, experience_verdict(static_cast<float>(e2), g.LEVEL_FACTORS(k), R, w), kField4)) continue;
        g.CLASSES(k, cf::exp_base) = static_cast<float>(e2);
        g.scr.color(6);
        g.scr.locate(k + 4, 60);
        g.scr.print_using("####", {static_cast<double>(e2)});
        // Runs only after the new base is stored and shown.
        level_cap_notice(g, w, R);
        return;
    }
}

void field_factor(Game& g, int k) {
    const int R = growth_stop(g);
    CLEAR_PROMPT_AREA(g);
    // The same guard as field 4, but searching factors for the current stored base.
    if (!show_verdict(g, least_factor_verdict(g.CLASSES(k, cf::exp_base), R), kField5)) return;
    for (;;) {
        CLEAR_PROMPT_AREA(g);
        write_at(g, 23, 19, 6, sj("１以上３以下の正の実数   (小数点以下５桁まで)"));
        g.scr.color(7);
        g.scr.locate(21, 11);
        bool overflow = false;
        double f = plat::val(g.p.input_line(sj("次のレベルへの経験値は今のレベルの値の何倍　?   ")), &overflow);
        // Overflowing input, values outside 1..3 and NaN are all asked again.
        if (overflow || !(f >= 1 && f <= 3)) continue;
        // Rounds to millionths, the same grid least_factor_verdict searched. For example,
        // 1.2345678 becomes 1.234568.
        f = std::round(f * 1e6) / 1e6;
        Growth w;
        if (!show_verdict(g, experience_verdict(g.CLASSES(k, cf::exp_base), static_cast<float>(f), R, w), kField5))
            continue;
        // The factor is stored through set_class_level_factor as a double and read back through
        // LEVEL_FACTORS for display.
        set_class_level_factor(g, k, f);
        g.scr.color(6);
        blanks(g, k + 4, 65, 9);
        g.scr.locate(k + 4, 65);
        g.scr.print_number(g.LEVEL_FACTORS(k));
        level_cap_notice(g, w, R);
        return;
    }
}

// Stores 0 for no limit, 2 for male only and 1 for female only. This is the encoding
// print_sex_marks reads.
void field_sex(Game& g, int k) {
    CLEAR_PROMPT_AREA(g);
    write_at(g, 20, 15, 6, g.CLASS_NAMES(k));
    write_at(g, 20, 30, 7, sj("選択可能な性別は ?"));
    for (int j = 0; j < 3; ++j) draw_button(g, {144 + 120 * j, 390, 240 + 120 * j, 420});
    write_at(g, 22, 16, 6, sj("1   制限なし   2   男性のみ   3   女性のみ"));
    const int rule = wait_for(g, [](const Choice& c) {
        if (c.click) {
            if (c.y < 390 || c.y > 420 || c.x < 144 || c.x > 480) return -1;
            // The buttons span x 144..240, 264..360 and 384..480. Left of 252 is no limit, right
            // of 372 is 女性のみ (1), and anything between is 男性のみ (2).
            return c.x < 252 ? 0 : c.x > 372 ? 1 : 2;
        }
        return c.key == "1" ? 0 : c.key == "2" ? 2 : c.key == "3" ? 1 : -1;
    });
    set_class_sex_rule(g, k, rule);
    g.scr.color(6);
    print_sex_marks(g, k);
}

// `used` and the sexes rule are read again on every pass. After item 1 turns a class on, the other
// fields open on the next menu.
void page_1_fields(Game& g, State& s, int k) {
    for (;;) {
        const bool used = class_in_use(g, k), sexes = g.RULES(rf::use_sexes) != 0;
        CLEAR_PROMPT_AREA(g);
        write_at(g, 20, 10, 7, sj("どれを変更しますか ?"));
        write_at(g, 20, 40, 6, sj("(現在 ") + g.CLASS_NAMES(k) + sj(" を変更中)"));
        // Keeps draw_page_1 from restoring slot keys and buttons while a field runs. Choice 0
        // clears it.
        s.stay = true;
        draw_button(g, {12, 379, 172, 404});
        g.scr.draw_text(2, 383, sj("1 使用不使用"), 13);
        // Labels for fields an unused class cannot reach are drawn in colour 5, without buttons.
        const int label = used ? 13 : 5;
        if (used) {
            draw_button(g, {188, 379, 332, 404});
            draw_button(g, {348, 379, 476, 404});
            draw_button(g, {12, 406, 172, 431});
            draw_button(g, {188, 406, 332, 431});
        }
        g.scr.draw_text(178, 383, sj("2 名称　            3 必要能力値"), label);
        g.scr.draw_text(2, 410, sj("4 レベルアップ基準値  5 レベルアップ係数"), label);
        if (sexes) {
            if (used) draw_button(g, {348, 406, 476, 431});
            g.scr.draw_text(338, 410, sj("6 性別"), label);
        }
        draw_button(g, {492, 379, 636, 431});
        g.scr.draw_text(482, 396, sj("0 クラス選択に戻る"), 13);
        const int n = wait_for(g, [&](const Choice& c) {
            if (c.click) {
                if (c.y < 379) return -1;
                // Item 1 answers even for an unused class. Everything else is refused until the
                // class is in use.
                if (c.x > 11 && c.x < 173 && c.y < 405) return 1;
                // The 0 button spans both rows, so any click right of x 491 leaves.
                if (c.x > 491) return 0;
                if (!used) return -1;
                if (c.y < 405) return c.x > 187 && c.x < 333 ? 2 : c.x > 347 && c.x < 477 ? 3 : -1;
                // Row 405 is the gap between the two button rows.
                if (c.y == 405) return -1;
                if (c.x > 11 && c.x < 173) return 4;
                if (c.x > 187 && c.x < 333) return 5;
                return sexes && c.x > 347 && c.x < 477 ? 6 : -1;
            }
            if (back_key(c.key)) return 0;
            const int v = key_value(c.key);
            // Keys follow the same rules as clicks: 6 needs the sexes rule, and an unused class
            // takes only 1.
            if (v < 1 || v > 6 || (v == 6 && !sexes) || (!used && v != 1)) return -1;
            return v;
        });
        switch (n) {
        case 0: s.stay = false; return;
        case 1: field_use(g, s, k); break;
        case 2: field_name(g, k); break;
        case 3: field_abilities(g, s, k); break;
        case 4: field_experience(g, k); break;
        case 5: field_factor(g, k); break;
        // The default is only reached with 6, since the answer filter allows nothing else.
        default: field_sex(g, k); break;
        }
    }
}

// ---- page (2) ----

bool no_spells(int k) { return k == 0 || k == 3 || k == 6; }
// Together with the line above, these fixed slot indices decide which spell rows field_spells dims
// and refuses.
bool holy_only(int k) { return k == 1 || k == 4 || k == 8 || k == 11; }
bool magic_only(int k) { return k == 2 || k == 5 || k == 9 || k == 12; }

// A digit lo..9 from a row of large digit boxes; no way back.
int PICK_LEVEL(Game& g, int lo) {
    for (int v = lo; v <= 9; ++v) {
        // Digit v's button spans x 64v + 5..64v + 60. Clicks are matched with one pixel of margin
        // on each side.
        draw_button(g, {64 * v + 5, 385, 64 * v + 60, 430});
        g.scr.draw_text(64 * v + 18, 390, std::to_string(v), 13, 4, 2);
    }
    return wait_for(g, [lo](const Choice& c) {
        if (c.click) {
            if (c.y < 385) return -1;
            for (int v = lo; v <= 9; ++v)
                if (64 * v + 4 < c.x && c.x < 64 * v + 61) return v;
            return -1;
        }
        if (c.key == "0") return lo == 0 ? 0 : -1;
        const int v = key_value(c.key);
        // v != 0 keeps a zero from key_value out when lo is above 0.
        return v != 0 && v >= lo && v <= 9 ? v : -1;
    });
}

// Returns 0..7, the same index SHOW_SCHOOL_LIMITS uses.
int PICK_SCHOOL_LIMIT(Game& g) {
    CLEAR_PROMPT_AREA(g);
    write_at(g, 20, 15, 7, sj("選択可能な呪文の系統は ?"));
    for (int j = 0; j < 4; ++j) {
        draw_button(g, {80 + 144 * j, 379, 192 + 144 * j, 404});
        draw_button(g, {80 + 144 * j, 406, 192 + 144 * j, 431});
    }
    g.scr.draw_text(64, 383, sj("0  制限なし       1  １のみ         2  ２のみ         3  ３のみ"), 13);
    g.scr.draw_text(64, 410, sj("4  １と２のみ     5  １と３のみ     6  ２と３のみ     7  共通呪文のみ"), 13);
    return wait_for(g, [](const Choice& c) {
        if (c.click) {
            if (c.y < 379 || c.x < 80 || c.x > 624) return -1;
            for (int j = 0; j < 4; ++j)
                if (144 * j + 79 < c.x && c.x < 144 * j + 193) return c.y > 404 ? j + 4 : j;
            return -1;
        }
        if (c.key == "0") return 0;
        const int v = key_value(c.key);
        return v >= 1 && v <= 7 ? v : -1;
    });
}

// Asks the three HP digits in order with no way back, then stores them together. For example,
// answers 8, 2, 6 store {8, 2, 6}.
void field_hp(Game& g, int k) {
    CLEAR_PROMPT_AREA(g);
    write_at(g, 20, 7, 6, g.CLASS_NAMES(k));
    write_at(g, 20, 23, 7, sj("ＨＰ初期値決定には何面ダイスを用いますか ?"));
    const int a = PICK_LEVEL(g, 0);
    print_at(g, 20, 23, sj("基本定数はいくつにしますか ?               "));
    const int b = PICK_LEVEL(g, 0);
    print_at(g, 20, 23, sj("ＨＰ増加値決定には何面ダイスを用いますか ?"));
    const int c = PICK_LEVEL(g, 0);
    set_class_hp_code(g, k, {a, b, c});
    g.scr.color(6);
    // Colour 6 is set because this field is only reached for a class in use.
    print_hp(g, k);
}

void field_spells(Game& g, int k) {
    // Classes in no_spells slots leave at once. page_2_fields still accepts item 2 for them but
    // dims it.
    if (no_spells(k)) return;
    // Read once. Changing the rule needs the composition page, so it cannot change during this
    // loop.
    const bool schools = g.RULES(rf::spell_schools) == 1;
    for (;;) {
        CLEAR_PROMPT_AREA(g);
        write_at(g, 20, 4, 7, sj("どれを変更しますか ?"));
        draw_button(g, {330, 360, 639, 382});
        g.scr.draw_text(321, 362, sj("0  戻る"), 13);
        // The holy pair on the left, the magic pair on the right; a school the class lacks is dimmed.
        const struct {
            int x;
            bool lacking;
            const char* keys[2];
            const char* texts[2];
        } pairs[] = {
            {0, magic_only(k), {"1", "2"},
             {"神聖呪文を覚え始めるキャラクターレベル", "次の段階の神聖呪文を覚えるレベルの間隔"}},
            {321, holy_only(k), {"3", "4"},
             {"魔法呪文を覚え始めるキャラクターレベル", "次の段階の魔法呪文を覚えるレベルの間隔"}},
        };
        // A lacking school keeps its text, dimmed to colour 5, but gets no buttons.
        for (const auto& school : pairs) {
            const int colour = school.lacking ? 5 : 13;
            if (!school.lacking) {
                draw_button(g, {school.x + 9, 384, school.x + 318, 406});
                draw_button(g, {school.x + 9, 408, school.x + 318, 430});
            }
            for (int r = 0; r < 2; ++r) {
                g.scr.draw_text(school.x, 386 + 24 * r, school.keys[r], colour);
                g.scr.draw_text(school.x + 12, 386 + 24 * r, sj(school.texts[r]), colour);
            }
        }
        const int n = wait_for(g, [k](const Choice& c) {
            int a = -1;
            if (c.click) {
                if (c.y > 359 && c.y < 383 && c.x > 329) return 0;
                if (c.y < 384) return -1;
                // Any click below y 383 picks a row by halves. Left of x 325 is holy (1 or 2), and
                // below y 407 is the interval row.
                a = c.x < 325 ? (c.y > 407 ? 2 : 1) : (c.y > 407 ? 4 : 3);
            } else {
                if (c.key == "0") return 0;
                const int v = key_value(c.key);
                if (v >= 1 && v <= 4) a = v;
            }
            // The same refusal as the dimmed text, checked here for both clicks and keys.
            if ((a == 1 || a == 2) && magic_only(k)) return -1;
            if ((a == 3 || a == 4) && holy_only(k)) return -1;
            return a;
        });
        if (n == 0) return;
        CLEAR_PROMPT_AREA(g);
        constexpr const char* questions[4] = {
            "神聖呪文を覚え始めるキャラクターレベルは ?",
            "何レベルごとに次の段階の呪文を覚えていきますか ?  ",
            "魔法呪文を覚え始めるキャラクターレベルは ?",
            "何レベルごとに次の段階の呪文を覚えていきますか ?　",
        };
        constexpr int cells[4] = {cf::holy_start, cf::holy_step, cf::magic_start, cf::magic_step};
        // The columns match draw_page_2's "#@#" layout. The start value sits two columns left of
        // the step value.
        constexpr int cols[4] = {49, 52, 58, 61};
        write_at(g, 20, 4, 7, sj(questions[n - 1]));
        // Levels are 1..9 with no cancel.
        const int v = PICK_LEVEL(g, 1);
        g.CLASSES(k, cells[n - 1]) = static_cast<float>(v);
        g.scr.color(6);
        g.scr.locate(k + 4, cols[n - 1]);
        g.scr.print_using("#", {static_cast<double>(v)});
        // When schools are in use, changing a step also asks the school limit for that school.
        if (schools && (n == 2 || n == 4)) {
            const int code = PICK_SCHOOL_LIMIT(g);
            if (n == 2) set_class_holy_schools(g, k, code);
            else set_class_magic_schools(g, k, code);
            g.scr.color(6);
            SHOW_SCHOOL_LIMITS(g, k);
        }
    }
}

void field_alignments(Game& g, int k) {
    CLEAR_PROMPT_AREA(g);
    write_at(g, 20, 15, 6, g.CLASS_NAMES(k));
    write_at(g, 20, 30, 7, sj("選択可能な性格は ?"));
    // Four buttons on top and three below. The empty fourth position on the bottom row (code 7) is
    // refused.
    for (int j = 0; j < 4; ++j) draw_button(g, {51 + 144 * j, 379, 173 + 144 * j, 404});
    for (int j = 0; j < 3; ++j) draw_button(g, {51 + 144 * j, 406, 173 + 144 * j, 431});
    g.scr.draw_text(40, 383, sj("0  制限なし       1  善のみ         2  中立のみ       3  悪のみ"), 13);
    g.scr.draw_text(40, 410, sj("4  善と中立のみ   5  悪と中立のみ   6  善と悪のみ"), 13);
    const int code = wait_for(g, [](const Choice& c) {
        if (c.click) {
            if (c.y < 379) return -1;
            for (int j = 0; j < 4; ++j)
                if (144 * j + 50 < c.x && c.x < 144 * j + 174) {
                    const int a = c.y > 404 ? j + 4 : j;
                    return a == 7 ? -1 : a;
                }
            return -1;
        }
        // A back key here selects code 0 (no limit); it does not cancel.
        if (back_key(c.key)) return 0;
        const int v = key_value(c.key);
        return v >= 1 && v <= 6 ? v : -1;
    });
    // Which of good, neutral and evil each code bars.
    constexpr bool bars[7][3] = {{false, false, false}, {false, true, true},  {true, false, true},
                                 {true, true, false},   {false, false, true}, {true, false, false},
                                 {false, true, false}};
    // Example: code 4 (善と中立のみ) bars only evil, and code 1 (善のみ) bars neutral and evil.
    for (int i = 1; i <= 3; ++i) set_class_bars_alignment(g, k, i, bars[code][i - 1]);
    // The colour matches draw_page_2: marks are bright only when the rule is 1 and the class is in
    // use.
    g.scr.color(g.RULES(rf::use_alignments) == 1 && class_in_use(g, k) ? 6 : 2);
    print_alignment_marks(g, k);
}

void page_2_fields(Game& g, int k) {
    for (;;) {
        // Read on every pass, like the menu text, so item 3 appears or disappears with the rule.
        const bool alignments = g.RULES(rf::use_alignments) == 1;
        CLEAR_PROMPT_AREA(g);
        write_at(g, 20, 7, 7, sj("どれを変更しますか ?"));
        write_at(g, 20, 34, 6, sj("(現在 ") + g.CLASS_NAMES(k) + sj(" を変更中)"));
        draw_button(g, {84, 390, 188, 420});
        print_at(g, 22, 9, sj("1     ＨＰ"));
        // Classes without spells get a dimmed label and no button. The click and key filters below
        // still accept 2.
        if (no_spells(k)) g.scr.color(2);
        else draw_button(g, {212, 390, 316, 420});
        print_at(g, 22, 25, sj("2     呪文"));
        g.scr.color(6);
        if (alignments) {
            draw_button(g, {340, 390, 448, 420});
            print_at(g, 22, 41, sj("3     性格"));
        }
        draw_button(g, {468, 390, 572, 420});
        print_at(g, 22, 57, sj("0     戻る"));
        const int n = wait_for(g, [alignments](const Choice& c) {
            if (c.click) {
                // The buttons span y 390..420. Clicks between them in x are refused by the tests
                // that follow.
                if (c.y < 390 || c.y > 420 || c.x < 84 || c.x > 572) return -1;
                if (c.x > 467) return 0;
                if (c.x < 189) return 1;
                if (c.x > 211 && c.x < 317) return 2;
                return alignments && c.x > 339 && c.x < 449 ? 3 : -1;
            }
            if (c.key == "0") return 0;
            const int v = key_value(c.key);
            return v >= 1 && v <= 3 && (v != 3 || alignments) ? v : -1;
        });
        if (n == 0) return;
        if (n == 1) field_hp(g, k);
        else if (n == 2) field_spells(g, k);
        else field_alignments(g, k);
    }
}

}  // namespace

// Returns only through choice 0 or a back key. Every other answer either switches pages or opens
// one class's fields and then comes back here.
Section CLASS_EDITOR(Game& g, State& s) {
    g.scr.cls();
    DRAW_SKILL_COLUMNS(g);
    // Clears the editing flag so the first list drawn carries slot keys and buttons.
    s.stay = false;
    for (;;) {
        CLEAR_PROMPT_AREA(g);
        DRAW_CLASS_LIST(g, s);
        draw_button(g, {184, 390, 288, 420});
        draw_button(g, {324, 390, 424, 420});
        write_at(g, 22, 21, 6, sj(s.CLASS_PAGE == 0 ? "G  クラス(2)へ    0     戻る" : "G  クラス(1)へ    0     戻る"));
        write_at(g, 20, 20, 7, sj("どのクラスを変更しますか ?"));
        // Both values differ from -1, the ignored answer, and from slot indices, which are 0 or
        // more.
        constexpr int kSwitch = -2, kBack = -3;
        const int k = wait_for(g, [&](const Choice& c) {
            int a = -1;
            if (c.click) {
                if (c.x > 183 && c.x < 285 && c.y > 389 && c.y < 421) return kSwitch;
                if (c.x > 323 && c.x < 425 && c.y > 389 && c.y < 421) return kBack;
                if (c.x < 146 || c.x > 254 || c.y < 72 || c.y > 341) return -1;
                // The rows match slot_box, since 71 + 18j < y < 90 + 18j is y 72 + 18j..89 + 18j.
                for (int j = 0; j < cf::rows; ++j)
                    if (71 + 18 * j < c.y && c.y < 90 + 18 * j) a = j;
            } else {
                if (back_key(c.key)) return kBack;
                if (c.key == "G" || c.key == "g") return kSwitch;
                // A letter counted by letter_index from 'F' maps to slot l + 9. Keys 1-9 map to
                // slots 0-8.
                if (const int l = letter_index(c.key, 'F'); l >= 0)
                    a = l + 9;
                else if (const int v = key_value(c.key); v >= 1 && v <= 9)
                    a = v - 1;
            }
            // Page 2 refuses unused slots, by key or click, matching the buttons it draws.
            if (a >= 0 && s.CLASS_PAGE == 1 && !class_in_use(g, a)) return -1;
            return a;
        });
        if (k == kBack) return Section::SYSTEM_MENU;
        if (k == kSwitch) {
            // Toggles between 0 and 1, and the loop redraws the list for the new page.
            s.CLASS_PAGE = 1 - s.CLASS_PAGE;
            continue;
        }
        // Removes keys and buttons from every row and recolours the names, so the chosen class is
        // edited under a plain list.
        for (int j = 0; j < cf::rows; ++j) {
            blanks(g, j + 4, 17, 14);
            const Box b = slot_box(j);
            g.scr.fill_box(b.x1, b.y1, b.x2, b.y2, 0);
            write_at(g, j + 4, 19, colour_of(g, j), g.CLASS_NAMES(j));
        }
        if (s.CLASS_PAGE == 0) page_1_fields(g, s, k);
        else page_2_fields(g, k);
    }
}

}  // namespace sysrules
