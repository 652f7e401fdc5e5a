// The training grounds: the menu and the creation of a character.
#include "characters/training.h"

#include <algorithm>
#include <optional>
#include <string>

#include "characters/characters.h"
#include "characters/detail.h"
#include "data/arith.h"
#include "data/characters.h"
#include "data/classes.h"
#include "data/rules.h"
#include "data/spells.h"
#include "party/party.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/text.h"
#include "ui/ui.h"

using plat::sj;

namespace chars {

namespace {

// The same limit bounds each single-ability roll, counted in steps of three draws, and the
// whole-set attempts in random_abilities.
constexpr int kTries = 1000;  // how often a roll may repeat before creation gives up

// Status 0 marks a free row; new_character sets 1 to claim a row, and abandon sets it back to 0.
bool row_free(const Game& g, int r) { return g.ROSTER(r, field::roster::status) == 0; }

// The count of abilities in use sets the range of the creation bonus in bonus_roll.
int abilities_in_use(const Game& g) {
    int n = 0;
    for (int k = 0; k < 8; ++k) n += ability_in_use(g, k) ? 1 : 0;
    return n;
}

bool any_race_in_use(const Game& g) {
    for (int r = 0; r < field::races::rows; ++r)
        if (g.RACES(r, field::races::in_use) != 0) return true;
    return false;
}

bool any_class_in_use(const Game& g) {
    for (int k = 0; k < field::classes::rows; ++k)
        if (class_in_use(g, k)) return true;
    return false;
}

std::string none_to_choose(const Game& g, int term) {
    return sj("選べる") + g.TERMS(term) + sj("がありません");
}

// A refusal on the menu's row 4 for half a second.
void menu_refusal(Game& g, const std::string& text) {
    write_at(g, 4, 30, 3, text);
    g.p.pause(50);
    // At least 30 columns are blanked, or more when the text is longer in bytes.
    blanks(g, 4, 30, std::max<int>(30, static_cast<int>(text.size())));
}

// A sex adjustment cell, WORK(2 + k).
int adjustment(const Game& g, int k) {
    // The cell is rounded away from zero; new_character clears all eight cells when sexes are not
    // in use, so no earlier value leaks in.
    return static_cast<int>(arith::round_away(g.WORK(work_run::sex_adjust + k)));
}

// The lowest an ability may be set to: the race's base and the sex adjustment, never below 0.
int ability_base(const Game& g, const Creation& c, int k) {
    // The value is also capped at 99: a base of 8 with an adjustment of -10 gives 0, not -2.
    const long long b = arith::round_away(g.RACES(c.race, field::races::base + k)) + adjustment(g, k);
    return static_cast<int>(std::clamp(b, 0LL, 99LL));
}

int ability_top(const Game& g, const Creation& c, int k) {
    const double rule = g.RULES(field::rules::ability_max);
    // A maximum above 40 with races in use is relative, the base plus the excess over 50, so 52 on
    // a base of 9 gives 11; otherwise the rule itself is the cap, clamped to -1..99.
    const long long top = rule > 40 && races_in_use(g) ? ability_base(g, c, k) + arith::round_away(rule - 50)
                                                       : arith::round_away(rule);
    return static_cast<int>(std::clamp(top, -1LL, 99LL));
}

// The class test of creation: 2 not in use, 0 not open to the character, 1 open.
int CLASS_CHECK(const Training& t, int k) {
    if (!class_in_use(t.g, k)) return 2;
    return meets_class(t.g, t.c.row, k, t.c.alignment) ? 1 : 0;
}

// A menu box of the creation screens (outline 15, filled 1).
void button(Game& g, int x1, int y1, int x2, int y2) { draw_button(g, Box{x1, y1, x2, y2}); }

void print_abilities(Game& g, const Creation& c) {
    for (int k = 0; k < 8; ++k) {
        if (!ability_in_use(g, k)) continue;
        g.scr.locate(8 + 2 * k, 2);
        g.scr.print_using("@@##",
                          {g.ABILITY_NAMES(k), sj("度   "), static_cast<double>(ability(g, c.row, k))});
    }
}

// Rewrites the class names in the colour of their test; returns whether one is open.
bool print_class_names(Training& t) {
    // Classes not in use are neither drawn nor counted; the others are drawn on row i + 2 in the
    // colour their test gives.
    bool open = false;
    for (int i = 0; i < field::classes::rows; ++i) {
        const int r = CLASS_CHECK(t, i);
        if (r == 2) continue;
        open = open || r == 1;
        write_at(t.g, i + 2, 42, r == 1 ? 6 : 2, t.g.CLASS_NAMES(i));
    }
    return open;
}

// Waits for a key value from 1 to n or a click in one of n bands; `band(y)` gives the band or 0.
template <class Band>
int pick(Game& g, int x1, int x2, int n, Band band) {
    // Returns only on a valid answer, so n must be at least 1; clicks outside x1..x2 or outside
    // every band are ignored, and keys are read through key_value.
    for (;;) {
        const Choice c = wait_choice(g);
        if (c.click) {
            if (c.x < x1 || c.x > x2) continue;
            const int q = band(c.y);
            if (q >= 1 && q <= n) return q;
            continue;
        }
        const int v = key_value(c.key);
        if (v >= 1 && v <= n) return v;
    }
}

void print_name_line(Game& g, const std::string& name) { write_at(g, 2, 2, 6, sj("Name   ") + name); }

// The name question; an empty line gives "".
std::string ask_name(Game& g) {
    write_at(g, 12, 23, 6, sj("１２字（全角６字）以内"));
    write_at(g, 16, 17, 6, sj("付けたい名前を入力したら「Ｅｎｔｅｒ」キーを押してください"));
    // A refused name clears the input row, shows the refusal through name_refused and asks again.
    for (;;) {
        write_at(g, 9, 19, 7, "");
        const std::string name = cut_name(g.p.input_line(sj("名前は何にしますか ?  ")));
        if (storable_name(name)) return name;
        blanks(g, 9, 19, 61);
        name_refused(g, 14);
    }
}

void choose_alignment(Training& t) {
    Game& g = t.g;
    // Clears the rows the name question used before drawing the three answers 54 pixels apart.
    blanks(g, 9, 19, 61);
    blanks(g, 12, 19, 61);
    blanks(g, 14, 19, 61);
    blanks(g, 16, 0, 80);
    write_at(g, 9, 23, 7, sj("性格は何にしますか ?"));
    static constexpr const char* names[] = {"善", "中立", "悪"};
    for (int i = 0; i < 3; ++i) {
        button(g, 200, 218 + 54 * i, 328, 268 + 54 * i);
        write_at(g, 13 + 3 * i, 23, 6, std::to_string(i + 1));
        write_at(g, 13 + 3 * i, 31, 6, sj(names[i]));
    }
    const int a = pick(g, 200, 328, 3, [](int y) {
        // Band q spans 163 + 54q to 215 + 54q, one pixel around button q, whose top is 218 + 54(q
        // - 1): q = 1 covers 217..269.
        for (int q = 1; q <= 3; ++q)
            if (between(y, 163 + 54 * q, 215 + 54 * q)) return q;
        return 0;
    });
    // The answer 1..3 is kept both in the creation state, for the class tests, and in the roster.
    t.c.alignment = a;
    set_roster_alignment(g, t.c.row, a);
    write_at(g, 3, 9, 6, g.ALIGNMENT_NAMES(a));
}

void choose_sex(Training& t, bool alignment_asked) {
    Game& g = t.g;
    for (int r = 9; r <= 19; ++r) blanks(g, r, 19, 61);
    // Without the alignment question, row 16 still holds the name instructions, so it is cleared
    // here.
    if (!alignment_asked) blanks(g, 16, 0, 80);
    g.scr.fill_box(200, 218, 328, 376, 0);
    write_at(g, 9, 27, 7, sj("性別は何にしますか ?"));
    button(g, 208, 218, 320, 268);
    button(g, 208, 272, 320, 322);
    write_at(g, 13, 24, 6, "1");
    write_at(g, 16, 24, 6, "2");
    write_at(g, 13, 31, 6, sj("男性"));
    write_at(g, 16, 31, 6, sj("女性"));
    for (int k = 0; k < 8; ++k) {
        if (!ability_in_use(g, k)) continue;
        print_at(g, 11, 41 + 5 * k, g.ABILITY_NAMES(k));
        g.scr.locate(13, 42 + 5 * k);
        // Each ability in use shows its male modifier on row 13 and its female modifier on row 16,
        // beside the matching answer.
        g.scr.print_number(rule_sex_ability_mod(g, 0, k));
        g.scr.locate(16, 42 + 5 * k);
        g.scr.print_number(rule_sex_ability_mod(g, 1, k));
    }
    const int s = pick(g, 208, 320, 2, [](int y) {
        return between(y, 217, 269) ? 1 : between(y, 271, 323) ? 2 : 0;
    });
    // Answer 1 stores sex 0 and answer 2 stores sex 1; the row is made the current character
    // before SEI(g) is called.
    set_roster_sex(g, t.c.row, s - 1);
    write_at(g, 4, 9, 6, sj(s == 1 ? "男性" : "女性"));
    g.WORK.current_char = static_cast<float>(t.c.row);
    SEI(g);
}

void choose_race(Training& t) {
    Game& g = t.g;
    g.scr.color(6);
    for (int k = 0; k < 8; ++k)
        if (ability_in_use(g, k)) print_at(g, 6, 25 + 5 * k, g.ABILITY_NAMES(k));
    print_at(g, 6, 69, sj("寿命  暗視"));
    // listed maps the position of each drawn race button to its race row, since races not in use
    // take no button.
    int listed[field::races::rows];
    int n = 0;
    for (int r = 0; r < field::races::rows; ++r) {
        if (g.RACES(r, field::races::in_use) == 0) continue;
        const int p = n;
        listed[n++] = r;
        button(g, 24, 138 + 36 * p, 184, 168 + 36 * p);
        g.scr.color(6);
        g.scr.locate(8 + 2 * p, 1);
        g.scr.print_using("#@@", {static_cast<double>(p + 1), std::string("  "), g.RACE_NAMES(r)});
        for (int k = 0; k < 8; ++k) {
            if (!ability_in_use(g, k)) continue;
            g.scr.locate(8 + 2 * p, 26 + 5 * k);
            // The values shown are the race base plus the sex adjustment, before any clamping.
            g.scr.print_using("##", {g.RACES(r, field::races::base + k) + g.WORK(work_run::sex_adjust + k)});
        }
        g.scr.locate(8 + 2 * p, 70);
        g.scr.print_using("###@#", {static_cast<double>(race_lifespan(g, r)), std::string("    "),
                                    static_cast<double>(g.RACES(r, field::races::night_vision))});
    }
    write_at(g, 5, 2, 7, sj("種族は何にしますか ?"));
    // Band q spans 36q + 101 to 36q + 133, around button q, whose top is 138 + 36(q - 1) = 102 +
    // 36q.
    const int q = pick(g, 24, 184, n, [n](int y) {
        for (int q = 1; q <= n; ++q)
            if (between(y, 36 * q + 101, 36 * q + 133)) return q;
        return 0;
    });
    t.c.race = listed[q - 1];
    set_roster_race(g, t.c.row, t.c.race);
}

// Frees the row of an abandoned character.
Train abandon(Training& t) {
    t.g.ROSTER_NAMES(t.c.row).clear();
    t.g.ROSTER(t.c.row, field::roster::status) = 0;
    return Train::TRAINING_MENU;
}

// ---- class, schools and first spells ----

void DRAW_SCHOOL_CHOICES(Game& g, int v) {
    // Only schools that school_allows accepts get a button; the common entry 4 gets one only when
    // v is 7.
    g.scr.fill_box(148, 390, 500, 420, 0);
    static constexpr int xs[] = {148, 244, 340};
    static constexpr int cols[] = {17, 29, 41};
    static constexpr int gx[] = {174, 272, 366};
    for (int s = 1; s <= 3; ++s) {
        const bool allowed = school_allows(v, s);
        g.scr.color(allowed ? 6 : 2);
        if (allowed) button(g, xs[s - 1], 390, xs[s - 1] + 64, 420);
        print_at(g, 22, cols[s - 1], std::to_string(s));
        g.scr.draw_text(gx[s - 1], 396, std::to_string(s), 13, 2, 1);
    }
    if (v == 7) {
        button(g, 436, 390, 500, 420);
        g.scr.draw_text(428, 396, sj("4  共通"), 13);
    } else {
        g.scr.draw_text(428, 396, sj("4  共通"), 5);
    }
}

// The school question of one kind; answers 1-3 a school, 4 the common spells only.
int ask_school(Game& g, int v, bool holy) {
    for (int r = 20; r <= 23; ++r) blanks(g, r, holy ? 15 : 0, holy ? 64 : 78);
    DRAW_SCHOOL_CHOICES(g, v);
    write_at(g, 20, 19, 7,
             sj("使用できる") + g.TERMS(holy ? field::terms::holy_spell : field::terms::magic_spell) +
                 sj("の系統はどれにしますか ?"));
    for (;;) {
        const Choice c = wait_choice(g);
        int s = 0;
        if (c.click) {
            if (c.x < 148 || c.x > 500 || c.y < 390 || c.y > 420) continue;
            // Clicks map by x: above 435 to 4, below 213 to 1, 243..309 to 2 and 339..405 to 3;
            // the gaps give 0 and are ignored.
            s = c.x > 435 ? 4 : c.x < 213 ? 1 : between(c.x, 243, 309) ? 2 : between(c.x, 339, 405) ? 3 : 0;
        } else {
            s = key_value(c.key);
        }
        // Answer 4 is accepted only when v is 7, and 1..3 only for a school the value allows;
        // anything else waits again.
        if (s == 4 && v == 7) return 4;
        if (s >= 1 && s <= 3 && school_allows(v, s)) return s;
    }
}

// The level-1 spells of one kind given at creation; returns how many were eligible (at most 2).
int give_first_spells(Game& g, int r, bool holy, int bonus) {
    const double schools = g.ROSTER(r, field::roster::schools);
    const int holy_digit = packing::digit(schools, 3);
    const int magic_digit = packing::digit(schools, 4);
    const bool split = g.RULES(field::rules::spell_schools) != 0;
    int count = 0;
    const int first = holy ? 1 : field::spells::first_magic;
    for (int n = first; n < first + 40; ++n) {
        if (!spell_in_use(g, n) || spell_level(g, n) > 1) continue;
        // With schools split, realm 0 spells go to everyone; any other spell is skipped when its
        // kind is set to common, and otherwise needs the stored school digit to equal realm - 1,
        // so a holy digit of 1 takes realm 2.
        if (split && spell_realm(g, n) != 0) {
            if (holy ? holy_digit == 3 : holy_digit > 3) continue;
            if ((holy ? holy_digit : magic_digit) != spell_realm(g, n) - 1) continue;
        }
        ++count;
        // A spell is learned when rnd() * 100 is at most its rate plus the bonus: a rate of 50
        // with a bonus of 8 succeeds for draws up to 0.58.
        if (g.p.rnd() * 100 <= spell_learning_rate(g, n) + bonus) set_knows_spell(g, r, n, true);
    }
    // The count covers eligible spells, learned or not, capped at 2, and becomes the uses of that
    // kind.
    return std::min(count, 2);
}

void set_uses(Game& g, int r, bool holy, int uses) {
    namespace tot = field::roster_totals;
    g.ROSTER_TOTALS(r, holy ? tot::holy_now : tot::magic_now) = uses;
    g.ROSTER_TOTALS(r, holy ? tot::holy_max : tot::magic_max) = uses;
}

// The derived values of a character that has just taken class k.
void derive_values(Game& g, int r, int k) {
    namespace ro = field::roster;
    set_roster_class(g, r, k);
    const HpCode hp = class_hp_code(g, k);
    // Maximum HP is the base plus 1..first_die, so a base of 4 with a die of 8 gives 5..12;
    // current HP starts full.
    g.ROSTER(r, ro::max_hp) = static_cast<float>(hp.base + arith::int_floor(g.p.rnd() * hp.first_die) + 1);
    g.ROSTER(r, ro::hp) = g.ROSTER(r, ro::max_hp);
    // Gold is the minimum plus 0..range - 1, rounded and held between 0 and the totals ceiling
    // before it is stored as a 32-bit total.
    const double gold = arith::int_floor(g.p.rnd() * rule_starting_gold_range(g)) + rule_starting_gold_min(g);
    g.ROSTER_TOTALS(r, field::roster_totals::gold) = static_cast<std::int32_t>(
        std::clamp<long long>(arith::round_even(gold), 0, total_ceiling(field::roster_totals::gold)));
    g.ROSTER(r, ro::level) = 1;
    double age = -32000;
    // Three draws of 0..364 days on top of -32000 give 0..1092 days, which the sheet shows as 15
    // to 17 years.
    for (int i = 0; i < 3; ++i) age += arith::int_floor(g.p.rnd() * 365);
    g.ROSTER(r, ro::age) = static_cast<float>(age);
}

// Which kinds of spell class row k is given at creation.
bool row_gets_holy(int k) { return k == 1 || k == 4 || k == 8 || k == 11 || k == 7 || k == 10 || k >= 13; }
// Rows 7, 10 and 13 upward appear in both lists, so those rows are given both kinds.
bool row_gets_magic(int k) { return k == 2 || k == 5 || k == 9 || k == 12 || k == 7 || k == 10 || k >= 13; }

void first_spells(Game& g, int r, int k) {
    namespace cl = field::classes;
    const bool split = g.RULES(field::rules::spell_schools) != 0;
    // Holy goes first: choosing common magic adds 4 to the holy digit, so the holy school must
    // already be stored there.
    if (row_gets_holy(k)) {
        if (split) {
            const int s = ask_school(g, class_holy_schools(g, k), true);
            const double v = g.ROSTER(r, field::roster::schools);
            // A holy answer of 4 stores 3, the common marker; answers 1..3 store 0..2.
            g.ROSTER(r, field::roster::schools) =
                static_cast<float>(packing::with_digit(v, 3, s == 4 ? 3 : s - 1));
        }
        // Starting spells are given only when the class's holy start level is at most 1, with a
        // bonus of twice the excess of ability 3 over 10; ability 14 gives 8.
        if (g.CLASSES(k, cl::holy_start) <= 1)
            set_uses(g, r, true, give_first_spells(g, r, true, (ability(g, r, 3) - 10) * 2));
    }
    if (row_gets_magic(k)) {
        if (split) {
            const int s = ask_school(g, class_magic_schools(g, k), false);
            const double v = g.ROSTER(r, field::roster::schools);
            g.ROSTER(r, field::roster::schools) =
                static_cast<float>(s == 4 ? packing::with_digit(v, 3, packing::digit(v, 3) + 4)
                                          : packing::with_digit(v, 4, s - 1));
        }
        // Magic works the same way, using ability 2 and the magic start level.
        if (g.CLASSES(k, cl::magic_start) <= 1)
            set_uses(g, r, false, give_first_spells(g, r, false, (ability(g, r, 2) - 10) * 2));
    }
}

}  // namespace

// ---- the menu ----

Train training_menu(Training& t) {
    Game& g = t.g;
    g.scr.cls();
    g.scr.fill_box(0, 0, 639, 431, 3);
    g.scr.fill_box(15, 8, 624, 424, 0);
    const std::string& guild = g.TERMS(field::terms::guild);
    g.scr.draw_text(308 - 8 * static_cast<int>(guild.size() / 2), 10, guild, 13);
    // roster_empty is recomputed on every draw from row 0 alone, and it decides whether entries 2
    // and 4 get buttons.
    t.roster_empty = false;
    // The top-right entry appears only while row 19's status is not above 0.
    if (!(g.ROSTER(19, field::roster::status) > 0)) {
        g.scr.box(514, 57, 622, 105, 1);
        g.scr.draw_text(502, 72, sj("7   暫定命名"), 12);
    }
    static constexpr const char* texts[] = {
        "1   キャラクターを新規に作成する",     "2   既成のキャラクターを操作する",
        "3   レベルアップに必要な経験値を見る", "4   既成のキャラクターをすべて削除する",
        "5   ゲームを最初から新規に始める",     "6   シナリオの基本設定データを見る",
    };
    for (int e = 1; e <= 7; ++e) {
        // Entries are 53 pixels apart from y 56, each box 50 high, except the last, which reaches
        // down to 423.
        const int top = 56 + 53 * (e - 1);
        const int bottom = e == 7 ? 423 : top + 50;
        if (e == 2) t.roster_empty = row_free(g, 0);
        if (!(t.roster_empty && (e == 2 || e == 4))) button(g, 180, top, 492, bottom);
        const std::string text =
            e == 7 ? sj("0   ") + g.TERMS(field::terms::town) + sj("に戻る") : sj(texts[e - 1]);
        g.scr.draw_text(168, top + 16, text, 13);
    }
    // The prompt is a separate step, so an unusable answer asks again without redrawing the menu.
    return Train::TRAINING_PROMPT;
}

Train training_prompt(Training& t) {
    Game& g = t.g;
    write_at(g, 2, 30, 7, sj("どれにしますか ?"));
    const Choice c = wait_choice(g);
    int choice = -1;
    if (c.click) {
        const int x = c.x, y = c.y;
        // The click bands follow the menu boxes, 53 pixels each from 55; the top-right box gives
        // 7, and entries 2 and 4 answer nothing on an empty roster.
        if (between(x, 513, 623) && between(y, 55, 107)) {
            choice = 7;
        } else if (x < 180 || x > 492) {
            choice = -1;
        } else if (between(y, 55, 107)) {
            choice = 1;
        } else if (between(y, 108, 160)) {
            choice = t.roster_empty ? -1 : 2;
        } else if (between(y, 161, 213)) {
            choice = 3;
        } else if (between(y, 214, 266)) {
            choice = t.roster_empty ? -1 : 4;
        } else if (between(y, 267, 319)) {
            choice = 5;
        } else if (between(y, 320, 372)) {
            choice = 6;
        } else if (between(y, 373, 424)) {
            choice = 0;
        }
    } else if (c.key == "0") {
        choice = 0;
    } else {
        const int v = key_value(c.key);
        // Keys 1..7 are taken as typed, with 2 and 4 refused on an empty roster.
        if (v >= 1 && v <= 7 && !(t.roster_empty && (v == 2 || v == 4))) choice = v;
    }
    // Both 1 and 7 lead to creation; t.choice records which one, so that new_character can name
    // the character after its row for 7.
    static constexpr Train next[] = {
        Train::LEAVE,      Train::NEW_CHARACTER, Train::CHARACTER_LIST,    Train::EXPERIENCE_TABLE,
        Train::DELETE_ALL, Train::START_OVER,    Train::RULES_DESCRIPTION, Train::NEW_CHARACTER};
    if (choice < 0) return Train::TRAINING_PROMPT;
    if (choice == 1 || choice == 7) t.choice = choice;
    return next[choice];
}

// ---- creation: identity ----

Train new_character(Training& t) {
    Game& g = t.g;
    int row = -1;
    // Takes the first free row; if none is left, the refusal is shown and the prompt runs again.
    for (int r = 0; r < field::roster::rows && row < 0; ++r)
        if (row_free(g, r)) row = r;
    if (row < 0) {
        menu_refusal(g, sj("これ以上つくれません"));
        return Train::TRAINING_PROMPT;
    }
    // A scenario without a race or a class to choose would hold creation in a question for ever.
    if (races_in_use(g) && !any_race_in_use(g)) {
        menu_refusal(g, none_to_choose(g, field::terms::race));
        return Train::TRAINING_PROMPT;
    }
    if (!any_class_in_use(g)) {
        menu_refusal(g, none_to_choose(g, field::terms::class_));
        return Train::TRAINING_PROMPT;
    }
    t.c = Creation{};
    t.c.row = row;
    g.scr.cls();
    namespace ro = field::roster;
    // Every field from 1 upward is reset; floor_done keeps only whether it was above 9999, stored
    // as 10000, and age starts at the -32000 zero point.
    for (int f = 1; f < ro::fields; ++f) {
        float& v = g.ROSTER(row, f);
        if (f == ro::floor_done) {
            v = v > 9999 ? 10000 : 0;
        } else {
            v = f == ro::age ? -32000 : 0;
        }
    }
    for (int k = 0; k < 6; ++k) g.ROSTER_TOTALS(row, k) = 0;
    // Status 1 claims the row before the name question; an empty name sets it back to 0 and
    // returns to the menu.
    g.ROSTER(row, ro::status) = 1;
    g.scr.color(6);
    g.scr.locate(0, 10);
    g.scr.print(sj("キャラクター　") + plat::print_form(row + 1));

    std::string name;
    if (t.choice == 7) {
        // Entry 7 skips the question and uses the row number, so row 4 is named 5.
        name = plat::text_form(row + 1);
    } else {
        name = ask_name(g);
        if (name.empty()) {
            g.ROSTER(row, ro::status) = 0;
            return Train::TRAINING_MENU;
        }
    }
    g.ROSTER_NAMES(row) = name;
    print_name_line(g, name);

    const bool alignment_asked = alignments_in_use(g);
    if (alignment_asked) choose_alignment(t);
    if (sexes_in_use(g)) {
        choose_sex(t, alignment_asked);
    } else {
        // Without sexes, the adjustment cells are zeroed so that ability bases and rolls ignore
        // older values.
        for (int k = 0; k < 8; ++k) g.WORK(work_run::sex_adjust + k) = 0;
    }
    for (int r = 8; r <= 19; ++r) blanks(g, r, 3, 77);
    g.scr.fill_box(200, 218, 328, 376, 0);
    // Without races, the abilities are rolled at random; with races, the race is asked for and
    // points are allotted by hand.
    if (!races_in_use(g)) return Train::RANDOM_ABILITIES;
    choose_race(t);
    return Train::BONUS_ROLL;
}

// ---- creation: abilities ----

Train bonus_roll(Training& t) {
    Game& g = t.g;
    const int n = abilities_in_use(g);
    int more = 0;
    while (38 - more > 50 * g.p.rnd()) ++more;
    // more is added to n + 3 when 10 * rnd() exceeds 5, and subtracted otherwise.
    int bonus = 10 * g.p.rnd() > 5 ? n + 3 + more : n + 3 - more;
    // A result outside n - 1..5n - 1 is replaced by n - 1 plus 0..5: with 8 abilities, 11 - 6 = 5
    // falls below 7 and becomes 7..12.
    if (bonus < n - 1 || bonus > 5 * n - 1)
        bonus = n - 1 + static_cast<int>(arith::int_floor(arith::int_floor(11 * g.p.rnd()) / 2));
    // Only with no ability in use can the bonus fall below 0, which this stops.
    t.c.bonus = std::max(bonus, 0);
    // Every ability starts at its lowest allowed value, so the whole bonus is still to be spent.
    for (int k = 0; k < 8; ++k) set_ability(g, t.c.row, k, ability_base(g, t.c, k));
    return Train::BONUS_SCREEN;
}

std::string finish_label(Game& g) { return sj("9  ") + g.TERMS(field::terms::ability) + sj("変更終了"); }

// The fixed part of the bonus screen: race, finish and abandon entries, abilities and the class table.
void draw_bonus_screen(Training& t) {
    Game& g = t.g;
    Creation& c = t.c;
    blank_rows(g, 5, 23);
    g.scr.fill_box(24, 138, 184, 430, 0);
    write_at(g, 5, 9, 6, g.RACE_NAMES(c.race));
    write_at(g, 22, 40, 2, finish_label(g));
    button(g, 500, 390, 620, 420);
    write_at(g, 22, 61, 6, sj("0  登録取り止め"));
    g.scr.color(6);
    print_abilities(g, c);
    // class_open is rebuilt here and kept current by change_ability; the finish button depends on
    // it.
    c.class_open = false;
    for (int i = 0; i < field::classes::rows; ++i) {
        const int r = CLASS_CHECK(t, i);
        if (r == 2) continue;
        c.class_open = c.class_open || r == 1;
        g.scr.fill_box(328, 36 + 18 * i, 440, 53 + 18 * i, 0);
        write_at(g, i + 2, 42, r == 1 ? 6 : 2, g.CLASS_NAMES(i));
        // A class's minimums are drawn in colour 2 when it bars the chosen alignment or sex; a sex
        // rule of s + 1 bars sex s.
        const bool barred = (alignments_in_use(g) && class_bars_alignment(g, i, c.alignment)) ||
                            (sexes_in_use(g) && class_sex_rule(g, i) == roster_sex(g, c.row) + 1);
        g.scr.color(barred ? 2 : 6);
        for (int a = 0; a < 8; ++a) {
            g.scr.locate(i + 2, 57 + 3 * a);
            g.scr.print_using("##", {g.CLASSES(i, field::classes::min_ability + a)});
        }
    }
}

// The UP, DOWN and finish buttons as the values now allow, and the bonus left.
void draw_allocation_buttons(Training& t) {
    Game& g = t.g;
    const Creation& c = t.c;
    for (int k = 0; k < 8; ++k) {
        if (!ability_in_use(g, k)) continue;
        const int v = ability(g, c.row, k);
        g.scr.fill_box(152, 138 + 36 * k, 296, 168 + 36 * k, 0);
        // UP needs a point left and a value below the top; DOWN needs a value above the base.
        // Buttons are placed by ability index at 36 pixels per ability, matching the value rows.
        const bool up = c.bonus >= 1 && v < ability_top(g, c, k);
        if (up) button(g, 152, 138 + 36 * k, 200, 168 + 36 * k);
        write_at(g, 8 + 2 * k, 16, up ? 6 : 2, plat::print_form(k + 1) + "  UP");
        const bool down = v > ability_base(g, c, k);
        if (down) button(g, 240, 138 + 36 * k, 288, 168 + 36 * k);
        write_at(g, 8 + 2 * k, 28, down ? 6 : 2, std::string(1, static_cast<char>('A' + k)) + "  DOWN");
    }
    // Finishing is offered only when no bonus is left and at least one class is open.
    const bool finish_offered = c.bonus == 0 && c.class_open;
    if (finish_offered) {
        button(g, 332, 390, 468, 420);
    } else {
        g.scr.fill_box(332, 390, 468, 420, 0);
    }
    write_at(g, 22, 40, finish_offered ? 6 : 2, finish_label(g));
    write_at(g, 18, 45, 6, sj("ボーナスポイント  ") + plat::print_form(c.bonus));
    write_at(g, 20, 45, 7, sj("どの") + g.TERMS(field::terms::ability) + sj("を変更しますか ?"));
}

// What the player asked for on the bonus screen: UP or DOWN of ability number q (1-8), or leaving.
struct BonusRequest {
    enum Kind { ABANDON, FINISH, CHANGE } kind = CHANGE;
    int q = 0;
    bool up = false;
};

// Waits for a click or key that asks for something; every other input waits again.
BonusRequest read_bonus_request(Game& g) {
    for (;;) {
        const Choice ch = wait_choice(g);
        if (ch.click) {
            if (between(ch.x, 499, 621) && between(ch.y, 389, 421)) return {BonusRequest::ABANDON};
            if (between(ch.x, 331, 467) && between(ch.y, 389, 421)) return {BonusRequest::FINISH};
            // Outside the abandon and finish boxes only the UP/DOWN area counts; band n spans 36n
            // + 101..36n + 133, and the gap between x 200 and 240 answers nothing.
            if (ch.x < 152 || ch.x > 288 || ch.y < 102 || ch.y > 420) continue;
            int q = 0;
            for (int n = 1; n <= 8 && q == 0; ++n)
                if (between(ch.y, 36 * n + 101, 36 * n + 133)) q = n;
            if (q == 0 || (ch.x >= 200 && ch.x <= 240)) continue;
            // Left of 200 means UP, and right of 240 means DOWN.
            return {BonusRequest::CHANGE, q, ch.x < 200};
        }
        if (ch.key == "0") return {BonusRequest::ABANDON};
        // An index from letter_index means DOWN for ability l + 1; digits 1..8 mean UP, 9 means
        // finish and 0 means abandon.
        if (const int l = letter_index(ch.key, 'H'); l >= 0) return {BonusRequest::CHANGE, l + 1, false};
        const int v = key_value(ch.key);
        if (v == 9) return {BonusRequest::FINISH};
        if (v >= 1 && v <= 8) return {BonusRequest::CHANGE, v, true};
    }
}

// UP or DOWN of ability k when the base, the limit and the bonus allow it; false when refused.
bool change_ability(Training& t, int k, bool up) {
    Game& g = t.g;
    Creation& c = t.c;
    // Abilities not in use can still be reached by key, and are refused like any other change.
    if (!ability_in_use(g, k)) return false;
    const int v = ability(g, c.row, k);
    // Each accepted change moves one point between the bonus and the value, so the bonus plus the
    // points above the bases stays the same.
    if (up && c.bonus > 0 && v < ability_top(g, c, k)) {
        set_ability(g, c.row, k, v + 1);
        --c.bonus;
    } else if (!up && v > ability_base(g, c, k)) {
        set_ability(g, c.row, k, v - 1);
        ++c.bonus;
    } else {
        return false;
    }
    g.scr.color(6);
    g.scr.locate(8 + 2 * k, 11);
    g.scr.print_using("##", {static_cast<double>(ability(g, c.row, k))});
    // class_open follows the new values at once, and the finish test of the next button draw reads
    // it.
    c.class_open = print_class_names(t);
    return true;
}

// Waits until an input changes something or leaves: the step left for, or nothing when the
// buttons want redrawing. A refused finish redraws them too.
std::optional<Train> allocation_wait(Training& t) {
    for (;;) {
        const BonusRequest r = read_bonus_request(t.g);
        if (r.kind == BonusRequest::ABANDON) return abandon(t);
        if (r.kind == BonusRequest::FINISH) {
            if (t.c.bonus > 0) return std::nullopt;
            for (int i = 0; i < field::classes::rows; ++i)
                if (CLASS_CHECK(t, i) == 1) return Train::CLASS_CHOICE;
            return std::nullopt;
        }
        if (change_ability(t, r.q - 1, r.up)) return std::nullopt;
    }
}

Train bonus_screen(Training& t) {
    // The fixed part is drawn once; the buttons are redrawn after each change or refused finish.
    draw_bonus_screen(t);
    for (;;) {
        draw_allocation_buttons(t);
        if (const std::optional<Train> next = allocation_wait(t)) return *next;
    }
}

Train random_abilities(Training& t) {
    Game& g = t.g;
    Creation& c = t.c;
    const double top = g.RULES(field::rules::ability_max);
    auto roll = [&](int k) {
        const int adj = adjustment(g, k);
        // A roll is 4 plus three draws of 0..4, giving 4..16 before the sex adjustment, and is
        // repeated until it stays within the maximum: a maximum of 18 with adjustment 2 accepts 13
        // + 2 = 15. draws advances by three per roll, so at most 334 rolls are made before falling
        // back to the maximum itself, not below 0 and without the adjustment.
        for (int draws = 0; draws < kTries; draws += 3) {
            double a = 4;
            for (int i = 0; i < 3; ++i) a += arith::int_floor(5 * g.p.rnd());
            if (!(a + adj > top)) return static_cast<long long>(a) + adj;
        }
        return std::max(0LL, arith::round_away(top));
    };
    for (int attempt = 0; attempt < kTries; ++attempt) {
        // Each attempt rolls a full new set with no bonus, including abilities not in use, until
        // some class is open.
        c.bonus = 0;
        g.scr.color(6);
        for (int k = 0; k < 8; k += 2) {
            const long long a = roll(k);
            const long long b = roll(k + 1);
            set_ability(g, c.row, k, a);
            set_ability(g, c.row, k + 1, b);
        }
        print_abilities(g, c);
        if (print_class_names(t)) return Train::REGISTER_QUESTION;
    }
    // No roll opens a class in this scenario: the character cannot be made.
    write_at(g, 21, 19, 3, none_to_choose(g, field::terms::class_));
    WAT(g);
    return abandon(t);
}

// ---- creation: registration and class ----

Train register_question(Training& t) {
    Game& g = t.g;
    for (int r = 18; r <= 22; ++r) blanks(g, r, 15, 65);
    g.scr.fill_box(200, 218, 328, 376, 0);
    write_at(g, 21, 21, 7, sj("このキャラクターを登録しますか ?"));
    const YesNo q{{{220, 400, 288, 428}, "5+Yy", {220, 400, 288, 428}},
                  {{308, 400, 376, 428}, "0-Nn", {308, 400, 376, 428}},
                  230,
                  326,
                  405};
    // No frees the row without rerolling; yes goes to the bonus screen when races are used, which
    // is how the back answer of the class choice returns there, and otherwise on to the class
    // choice.
    if (!ask_yes_no(g, q)) return abandon(t);
    blanks(g, 21, 21, 40);
    g.scr.fill_box(220, 400, 376, 428, 0);
    return races_in_use(g) ? Train::BONUS_SCREEN : Train::CLASS_CHOICE;
}

Train class_choice(Training& t) {
    Game& g = t.g;
    const int r = t.c.row;
    blanks(g, 22, 30, 49);
    // Up to column 34: the bonus screen's "A  DOWN" labels end there.
    for (int row = 8; row <= 23; ++row) blanks(g, row, 16, 19);
    blanks(g, 18, 45, 30);
    blanks(g, 20, 45, 30);
    for (int k = 0; k < field::classes::rows; ++k) {
        const int result = CLASS_CHECK(t, k);
        if (result == 2) continue;
        // Only open classes get a button; every class in use is listed with its key and name, in
        // the colour its test gives.
        if (result == 1) button(g, 328, 18 * k + 36, 440, 18 * k + 53);
        g.scr.color(result == 1 ? 6 : 2);
        print_at(g, k + 2, 39, row_key(k + 1));
        print_at(g, k + 2, 42, g.CLASS_NAMES(k));
    }
    g.scr.fill_box(152, 138, 288, 420, 0);
    g.scr.fill_box(332, 390, 620, 420, 0);
    button(g, 408, 390, 472, 420);
    write_at(g, 22, 49, 6, sj("0   戻る"));
    write_at(g, 20, 45, 7, sj("どの") + g.TERMS(field::terms::class_) + sj("にしますか ?    "));
    int k = -1;
    while (k < 0) {
        const Choice c = wait_choice(g);
        int candidate = -1;
        bool back = false;
        if (c.click) {
            if (between(c.x, 407, 473) && between(c.y, 389, 421)) {
                back = true;
            } else if (c.x < 328 || c.x > 440 || c.y < 36 || c.y > 305) {
                continue;
            } else {
                // Clicks inside the class box are mapped to a class by row_band from y 36, and
                // keys through keyed_index; either is taken only if the class test gives 1.
                candidate = row_band(c.y, 36, field::classes::rows);
            }
        } else if (c.key == "0") {
            back = true;
        } else {
            candidate = keyed_index(c.key, 'F');
        }
        if (back) {
            // Going back clears the back button and the key column before the registration
            // question.
            g.scr.fill_box(408, 390, 472, 420, 0);
            for (int row = 2; row <= 16; ++row) blanks(g, row, 39, 1);
            return Train::REGISTER_QUESTION;
        }
        if (candidate >= 0 && CLASS_CHECK(t, candidate) == 1) k = candidate;
    }
    g.scr.fill_box(264, 390, 328, 420, 0);
    g.scr.color(6);
    // Class values are set first; the row becomes the current character before NCHEC(g), and
    // first_spells may then ask the school questions.
    derive_values(g, r, k);
    g.WORK.current_char = static_cast<float>(r);
    NCHEC(g);
    first_spells(g, r, k);
    // The character keeps status 1 and stays in the roster.
    return Train::TRAINING_MENU;
}

}  // namespace chars

// ---- the procedure ----

void TRAIN(Game& g) {
    using chars::Train;
    // Each step returns the next one; t carries the creation state, the menu choice and
    // roster_empty from step to step.
    chars::Training t{g};
    Train at = Train::TRAINING_MENU;
    for (;;) {
        switch (at) {
            case Train::TRAINING_MENU:
                at = chars::training_menu(t);
                break;
            case Train::TRAINING_PROMPT:
                at = chars::training_prompt(t);
                break;
            case Train::NEW_CHARACTER:
                at = chars::new_character(t);
                break;
            case Train::BONUS_ROLL:
                at = chars::bonus_roll(t);
                break;
            case Train::BONUS_SCREEN:
                at = chars::bonus_screen(t);
                break;
            case Train::RANDOM_ABILITIES:
                at = chars::random_abilities(t);
                break;
            case Train::REGISTER_QUESTION:
                at = chars::register_question(t);
                break;
            case Train::CLASS_CHOICE:
                at = chars::class_choice(t);
                break;
            case Train::CHARACTER_LIST:
                at = chars::character_list(t);
                break;
            case Train::SHOW_CHOSEN_CHARACTER:
                at = chars::show_chosen_character(t);
                break;
            case Train::CHARACTER_COMMANDS:
                at = chars::character_commands(t);
                break;
            case Train::RENAME_CHARACTER:
                at = chars::rename_character(t);
                break;
            case Train::CHANGE_CLASS:
                at = chars::change_class(t);
                break;
            case Train::DELETE_CHARACTER:
                at = chars::delete_character(t);
                break;
            case Train::REORDER_CHARACTERS:
                at = chars::reorder_characters(t);
                break;
            case Train::DELETE_ALL:
                at = chars::delete_all(t);
                break;
            case Train::START_OVER:
                at = chars::start_over(t);
                break;
            case Train::EXPERIENCE_TABLE:
                at = chars::experience_table(t);
                break;
            case Train::RULES_DESCRIPTION:
                // The rules pages have no step of their own and always return to the menu.
                SETUMEI(g);
                at = Train::TRAINING_MENU;
                break;
            case Train::LEAVE:
                return;
        }
    }
}
