// The character editor: the sheet with its field menu, and the dialog of every field.
#include <algorithm>
#include <string>

#include "data/arith.h"
#include "data/characters.h"
#include "data/classes.h"
#include "data/rules.h"
#include "data/spells.h"
#include "editor/pickers.h"
#include "editor/sections.h"
#include "platform/numfmt.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/box.h"
#include "ui/choice.h"
#include "ui/text.h"

using plat::sj;

namespace {

namespace rf = field::roster;
namespace tf = field::roster_totals;

// Text positions are given as (column, row), as the sheet's layout reads.
void put(Game& g, int col, int row, std::string_view text) { print_at(g, row, col, text); }
// Draws in the given colour; the plain form above passes none, so its text takes whatever colour
// the screen last had. The sheet depends on that after each scr.color call.
void put(Game& g, int col, int row, int colour, std::string_view text) {
    write_at(g, row, col, colour, text);
}

// Corners in pixels: left, top, right, bottom. Each menu row r runs from y 18*r to 18*r+17.
Box button(int x1, int y1, int x2, int y2) { return {x1, y1, x2, y2}; }

// The '0 戻る' button on the field menu and the spell page; field_of turns a click inside it into 0,
// which leaves.
const Box kExit{494, 386, 562, 423};

// What the sheet and the menu read of the row and the rules, damaged values held in range.
struct Sheet {
    Game& g;
    // Roster row 0 to 19, which LOOK2 checks before building the Sheet; the sheet shows it as c +
    // 1.
    int c;

    // The number of item rows shown and accepted: the rule rounded, then clamped to 0..10. A
    // damaged rule of 250 gives 10, and -3 gives 0.
    int item_slots() const {
        return static_cast<int>(
            std::clamp<long long>(arith::round_away(g.RULES(field::rules::item_slots)), 0, 10));
    }
    // Slots count from 1, so slot(1) reads column rf::items.
    float slot(int j) const { return g.ROSTER(c, rf::items + j - 1); }
    // A slot counts as filled when its item part is not 0, even when it names no item.
    bool slot_filled(int j) const { return packing::low(slot(j), 3) != 0; }
    // Negative when the character has no race; race_base then gives 0.
    int race() const { return roster_race(g, c); }
    int race_base(int k) const {
        if (race() < 0) return 0;
        const long long base = arith::round_away(g.RACES(race(), field::races::base + k));
        // Clamped so that a damaged race table cannot push ability_limit far out of range.
        return static_cast<int>(std::clamp<long long>(base, -999, 999));
    }
    // Spell levels in use, 0..9. In digit mode each level takes one decimal digit, so nine levels
    // are the most a value can hold.
    int levels(int rule) const {
        return static_cast<int>(std::clamp<long long>(arith::round_away(g.RULES(rule)), 0, 9));
    }
    // An ability maximum that offers an answer and keeps to one digit pair.
    int limit(int rule, int k) const { return std::clamp(ability_limit(g.RULES(rule), race_base(k)), 1, 99); }
    // Mode 2 keeps spell points as one whole number; any other mode keeps one digit per level.
    bool point_mode() const { return g.RULES(field::rules::spell_use_mode) == 2; }
    bool schools() const { return g.RULES(field::rules::spell_schools) != 0; }
};

// ---- the sheet ----

void print_spell_points(Game& g, const Sheet& s, std::int32_t max, int levels_rule) {
    // Point mode prints the whole maximum after two spaces. Otherwise one digit is printed per
    // level in use, with level 1 from digit 0, so a rule of 0 levels prints nothing.
    if (s.point_mode()) {
        g.scr.print("  ");
        g.scr.print_whole(max);
        return;
    }
    for (int l = 1; l <= s.levels(levels_rule); ++l) g.scr.print_number(packing::digit(max, l - 1));
}

// Prints at row 9, column 13. Names are indices into STATUS_NAMES.
void print_condition(Game& g, long long code) {
    const auto name = [&](int i) { g.scr.print(g.STATUS_NAMES(i)); };
    g.scr.locate(9, 13);
    // Lost, soul and dead are exact codes that print one name and stop. The remaining codes may
    // show poison together with one more state.
    if (code == field::condition::lost) return name(8);
    if (code == field::condition::soul) return name(7);
    if (code == field::condition::dead) return name(6);
    // Poison takes the first place and moves the cursor to column 20, so a stoned or paralysed
    // name can follow on the same row.
    if (poisoned(code)) {
        name(4);
        g.scr.locate(9, 20);
    }
    // Every code at or above stoned counts as stoned, whatever else it holds. The normal name
    // appears only for the exact normal code.
    if (code >= field::condition::stoned) {
        name(5);
    } else if (paralysed(code)) {
        name(3);
    } else if (code == field::condition::normal) {
        name(1);
    }
}

// Drawn both under the field menu and on the cleared screen of each dialog, so every dialog prompt
// sits from row 19 down, below the sheet's rows.
void DRAW_CHAR_SHEET(Game& g, const Sheet& s) {
    plat::Screen& scr = g.scr;
    const int c = s.c;
    put(g, 17, 0, 7, "Character  No. ");
    scr.print_number(c + 1);
    put(g, 2, 1, 6, "Name       ");
    // Cut at 12 by the same cut_whole call name_dialog uses before it stores a name.
    scr.print(plat::cut_whole(g.ROSTER_NAMES(c), 12));
    const int cls = roster_class(g, c);
    put(g, 2, 2, sj("クラス     "));
    if (cls >= 0) scr.print(g.CLASS_NAMES(cls));

    const bool align = alignments_in_use(g), sexes = sexes_in_use(g), races = races_in_use(g);
    // A feature not in use draws its label in colour 2 and its value in colour 0. The field menu
    // hides those same rows, and refused blocks them.
    put(g, 2, 3, align ? 6 : 2, sj("性格"));
    put(g, 13, 3, align ? 6 : 0, g.ALIGNMENT_NAMES(roster_alignment(g, c)));
    put(g, 2, 4, sexes ? 6 : 2, sj("性別"));
    put(g, 13, 4, sexes ? 6 : 0, sj(roster_sex(g, c) == 0 ? "男性" : "女性"));
    put(g, 2, 5, races ? 6 : 2, sj("種族      "));
    scr.color(races ? 6 : 0);
    if (s.race() >= 0) put(g, 13, 5, g.RACE_NAMES(s.race()));

    put(g, 2, 6, 6, sj("レベル　  "));
    scr.print_number(roster_level(g, c));
    put(g, 2, 7, sj("ＨＰ　    "));
    scr.print_number(g.ROSTER(c, rf::max_hp));
    put(g, 2, 8, sj("年齢　    "));
    scr.print_number(age_years(g.ROSTER(c, rf::age)));
    put(g, 2, 9, sj("状態"));
    print_condition(g, condition_code(g, c));
    // The eight abilities fill rows 10 to 17, the rows the keys A to H open as fields 10 to 17.
    for (int k = 0; k < 8; ++k) {
        put(g, 2, 10 + k, ability_in_use(g, k) ? 6 : 2, g.ABILITY_NAMES(k));
        scr.locate(10 + k, 13);
        scr.print_using("##", {static_cast<double>(ability(g, c, k))});
    }
    scr.color(6);
    // Digit 3 holds the holy school and digit 4 the magic school, both stored 0-based;
    // school_dialog writes answer - 1, and the sheet prints +1.
    const float schools = g.ROSTER(c, rf::schools);
    if (s.schools() && cls >= 0 && class_has(g, cls, Skill::holy)) {
        put(g, 27, 2, sj("神聖系統 "));
        scr.print_number(packing::digit(schools, 3) + 1);
    }
    if (s.schools() && cls >= 0 && class_has(g, cls, Skill::magic)) {
        put(g, 27, 3, sj("魔法系統 "));
        scr.print_number(packing::digit(schools, 4) + 1);
    }
    put(g, 41, 1, sj("経験値　   "));
    scr.print_whole(g.ROSTER_TOTALS(c, tf::experience));
    put(g, 41, 2, sj("所持金　   "));
    scr.print_whole(g.ROSTER_TOTALS(c, tf::gold));
    put(g, 41, 3, sj("ＭＰ(神)  "));
    print_spell_points(g, s, g.ROSTER_TOTALS(c, tf::holy_max), field::rules::holy_max_level);
    put(g, 41, 4, sj("ＭＰ(魔)  "));
    print_spell_points(g, s, g.ROSTER_TOTALS(c, tf::magic_max), field::rules::magic_max_level);
    put(g, 41, 5, sj("呪文"));
    // Item rows start at row 6, so ten slots reach row 15. A slot whose item part is 0 shows only
    // its label.
    for (int j = 1; j <= s.item_slots(); ++j) {
        put(g, 42, 5 + j, "Item");
        const int item = slot_item(s.slot(j));
        if (item > 0) put(g, 54, 5 + j, g.ITEM_NAMES(item, 0));
    }
    put(g, 41, 16, sj("能力値"));
}

// ---- the field menu ----

bool left_hidden(const Game& g, int r) {
    // Rows 3, 4, 5 and 10 to 17 vanish when their feature is not in use, the same tests refused
    // applies to fields with those numbers.
    if (r == 3) return !alignments_in_use(g);
    if (r == 4) return !sexes_in_use(g);
    if (r == 5) return !races_in_use(g);
    return r >= 10 && !ability_in_use(g, r - 10);
}

// Right row r is field r + 18. Row 6 is item slot 1, so row r shows item slot r - 5.
bool right_hidden(const Sheet& s, int r) {
    // Field 35 opens nothing, so its row is never drawn.
    if (r == 17) return true;
    if (r >= 6 && r <= 15 && r > s.item_slots() + 5) return true;
    // Row r for slot 2 and up shows only when the slot before it (r - 6) is not 0. Slots therefore
    // fill in order, with at most one empty row offered after the last filled one.
    return r >= 7 && r <= 15 && s.slot(r - 6) == 0;
}

void draw_menu(Game& g, const Sheet& s) {
    g.scr.cls();
    g.scr.color(6);
    for (int r = 1; r <= 17; ++r) {
        if (!left_hidden(g, r)) {
            put(g, 0, r, slot_key(r - 1));
            draw_button(g, button(12, 18 * r, 84, 18 * r + 17));
        }
        if (!right_hidden(s, r)) {
            put(g, 39, r, std::string(1, static_cast<char>('I' + r - 1)));
            draw_button(g, button(324, 18 * r, 396, 18 * r + 17));
        }
    }
    draw_button(g, kExit);
    put(g, 60, 22, 6, sj("0   戻る"));
    DRAW_CHAR_SHEET(g, s);
    put(g, 52, 16, 6, sj("(能力値をＦＵＬＬにします)"));
}

// The field a click or key names: 1-35, 0 for leaving, -1 for nothing.
int field_of(const Choice& ch) {
    if (ch.click) {
        if (kExit.contains(ch.x, ch.y)) return 0;
        // Above y 341 the row would be 18 or more; below 18 is row 0, which holds the title.
        if (ch.y < 18 || ch.y > 341) return -1;
        // Clicks between or beside the two button columns name nothing. Each band is 4 pixels
        // wider than its buttons.
        if (!((ch.x >= 8 && ch.x <= 88) || (ch.x >= 320 && ch.x <= 400))) return -1;
        const int r = ch.y / 18;
        if (r > 17) return -1;
        // For example, a click at (350, 100) falls in row 5 on the right and gives field 23, the
        // spell page.
        return ch.x > 300 ? r + 18 : r;
    }
    if (ch.key.size() != 1) return -1;
    char k = ch.key[0];
    if (k >= 'a' && k <= 'z') k = static_cast<char>(k - 'a' + 'A');
    if (k == '0') return 0;
    if (k >= 'A' && k <= 'H') return k - 'A' + 10;
    if (k == 'I') return 18;
    if (k >= 'J' && k <= 'X') return k - 'J' + 20;
    if (k >= '1' && k <= '9') return k - '0';
    return -1;
}

bool any_class_in_use(const Game& g) {
    for (int k = 0; k < field::classes::rows; ++k)
        if (class_in_use(g, k)) return true;
    return false;
}
bool any_race_in_use(const Game& g) {
    for (int r = 0; r < field::races::rows; ++r)
        if (g.RACES(r, field::races::in_use) != 0) return true;
    return false;
}

// Refused fields wait again behind a fresh prompt.
bool refused(const Game& g, const Sheet& s, int f) {
    // Hidden rows can still be clicked or keyed, so this check, not the drawing, keeps them shut.
    // With 8 item slots, fields 24 to 31 open and 32 and 33 are refused.
    if (f > 23 + s.item_slots()) return true;
    if (f == 5 && !races_in_use(g)) return true;
    if (f == 3 && !alignments_in_use(g)) return true;
    if (f == 4 && !sexes_in_use(g)) return true;
    if (f >= 10 && f <= 17 && !ability_in_use(g, f - 10)) return true;
    if (f >= 25 && f <= 33 && g.ROSTER(s.c, f - 11) == 0) return true;
    // A choice with no possible answer would wait for ever.
    if (f == 2 && !any_class_in_use(g)) return true;
    return f == 5 && !any_race_in_use(g);
}

// ---- typed answers ----

// A typed line at (col, row) after `prompt` in text colour 7.
std::string ask_line(Game& g, int col, int row, const char* prompt) {
    // Sets colour 7 and places the cursor at (row, col); the line is read after the prompt.
    g.scr.color(7);
    g.scr.locate(row, col);
    return g.p.input_line(sj(prompt));
}

// A typed whole number in lo..hi: INT of the answer, or with `even` halves to even; asked again at
// the same place until it fits (a value too large for a whole number never fits).
long long ask_number(Game& g, int col, int row, const char* prompt, long long lo, long long hi, bool even) {
    // For example, age asked without rounding to even: 180.7 becomes 180 and fits, while 181 is
    // asked again.
    for (;;) {
        bool overflow = false;
        const double v = plat::val(ask_line(g, col, row, prompt), &overflow);
        const double n = even ? static_cast<double>(arith::round_even(v)) : arith::int_floor(v);
        if (!overflow && n >= lo && n <= hi) return static_cast<long long>(n);
        // Clears from the prompt to column 79, so a rejected answer does not stay under the new
        // prompt.
        blanks(g, row, col, 79 - col);
    }
}

// The typed text is cut to 12 before the refusal check, so the check sees exactly what would be
// stored.
void name_dialog(Game& g, int c) {
    put(g, 29, 22, 6, sj("１２字（全角６字）以内"));
    for (;;) {
        const std::string typed = ask_line(g, 23, 20, "名前は何にしますか ?  ");
        std::string& name = g.ROSTER_NAMES(c);
        // An empty answer keeps a name the character already has. A character with an empty name
        // is asked until something is accepted.
        if (typed.empty()) {
            if (!name.empty()) return;
        } else {
            const std::string cut = plat::cut_whole(typed, 12);
            if (!name_refusal(cut)) {
                name = cut;
                return;
            }
            // A comma or colon would shift every later value of the character file.
            put(g, 19, 21, 3, sj(kNameRefusalMessage));
        }
        // Clears only the answer line; the refusal message on row 21 stays while the player types
        // again.
        blanks(g, 20, 23, 56);
    }
}

// ---- choices by button ----

// Waits for a click inside `area` or one of `keys`; returns the click or key.
Choice wait_answer(Game& g, const Box& area, const std::string& keys) {
    // Keys match exactly as given, so callers list the characters they accept. Any click outside
    // `area` is ignored.
    for (;;) {
        const Choice ch = wait_choice(g);
        if (ch.click ? area.contains(ch.x, ch.y)
                     : (ch.key.size() == 1 && keys.find(ch.key[0]) != std::string::npos))
            return ch;
    }
}

int ask_school(Game& g, const char* which) {
    put(g, 23, 20, 7, sj(which));
    // Buttons span x 232-280, 296-344 and 360-408. A click in a gap counts for the nearer answer
    // by the cuts at 288 and 352; x 284, for example, answers 1.
    const Choice ch = wait_answer(g, {232, 398, 408, kOpenHigh}, "123");
    if (!ch.click) return ch.key[0] - '0';
    return ch.x < 288 ? 1 : ch.x > 352 ? 3 : 2;
}

// Asks for the holy school first, then the magic school, each only when the class has that skill.
// A class with neither changes nothing.
void school_dialog(Game& g, int c, int cls) {
    blank_rows(g, 21, 23);
    put(g, 27, 20, 7, sj("呪文の系統は何にしますか ?  "));
    for (int i = 0; i < 3; ++i) draw_button(g, button(232 + 64 * i, 398, 280 + 64 * i, 431));
    g.scr.draw_text(248, 406, sj("１      ２      ３"), 13);
    float& v = g.ROSTER(c, rf::schools);
    if (class_has(g, cls, Skill::holy))
        v = static_cast<float>(packing::with_digit(v, 3, ask_school(g, "神聖") - 1));
    if (class_has(g, cls, Skill::magic))
        v = static_cast<float>(packing::with_digit(v, 4, ask_school(g, "魔法") - 1));
}

void class_dialog(Game& g, int c) {
    for (int k = 0; k < field::classes::rows; ++k) {
        const int col = k % 5, row = k / 5;
        const bool used = class_in_use(g, k);
        g.scr.color(used ? 6 : 2);
        if (used) draw_button(g, button(128 * col + 10, 18 * row + 378, 128 * col + 116, 18 * row + 395));
        put(g, 16 * col, 21 + row, slot_key(k));
        put(g, 16 * col + 2, 21 + row, plat::cut_whole(g.CLASS_NAMES(k), 12));
    }
    put(g, 23, 19, 7, sj("クラスは何にしますか ?"));
    // k stays -1 until a key or click names a class in use, so the loop keeps waiting through
    // misses and unused classes.
    int k = -1;
    while (k < 0) {
        const Choice ch = wait_choice(g);
        if (ch.click) {
            if (ch.y < 378) continue;
            // Three rows of 18 pixels from y 378. For example, a click at (140, 400) is row 1,
            // column 1, giving class 6.
            const int row = ch.y > 413 ? 2 : ch.y > 395 ? 1 : 0;
            for (int col = 0; col < 5; ++col)
                if (ch.x >= 128 * col + 8 && ch.x <= 128 * col + 120) k = col + 5 * row;
        } else if (ch.key.size() == 1) {
            const char key = ch.key[0];
            if (const int l = letter_index(ch.key, 'F'); l >= 0) k = l + 9;
            // Digit keys 1 to 9 give classes 0 to 8.
            if (key >= '1' && key <= '9') k = key - '1';
        }
        if (k >= 0 && !class_in_use(g, k)) k = -1;
    }
    set_roster_class(g, c, k);
    // Only when schools are in use, the same rule the sheet checks before showing the school
    // lines.
    if (g.RULES(field::rules::spell_schools) != 0) school_dialog(g, c, k);
}

void alignment_dialog(Game& g, int c) {
    put(g, 23, 21, 7, sj("性格は何にしますか ?"));
    for (int x : {184, 288, 392}) draw_button(g, button(x, 398, x + 64, 431));
    g.scr.draw_text(168, 406, sj("1    善      2   中立     3    悪"), 13);
    const Choice ch = wait_answer(g, {184, 398, 456, kOpenHigh}, "123");
    // Keys give 1 to 3 directly. A click left of 268 is 1, right of 372 is 3, and between is 2, so
    // the gaps between the three buttons count too.
    const int a = !ch.click ? ch.key[0] - '0' : ch.x < 268 ? 1 : ch.x > 372 ? 3 : 2;
    set_roster_alignment(g, c, a);
}

void sex_dialog(Game& g, int c) {
    put(g, 23, 21, 7, sj("性別は何にしますか ?"));
    draw_button(g, button(248, 398, 312, 431));
    draw_button(g, button(344, 398, 408, 431));
    g.scr.draw_text(232, 406, sj("1   男性    2   女性"), 13);
    const Choice ch = wait_answer(g, {248, 398, 408, kOpenHigh}, "12");
    // Key 1 or a click left of 328 stores 0, which the sheet shows as 男性; anything else stores 1.
    set_roster_sex(g, c, ch.click ? (ch.x < 328 ? 0 : 1) : ch.key[0] - '1');
}

void race_dialog(Game& g, int c) {
    put(g, 19, 20, 7, sj("種族は何にしますか ?"));
    for (int r = 0; r < field::races::rows; ++r) {
        // Four columns in two rows. Keys 1 to 8 give races 0 to 7.
        const int col = r % 4, row = r / 4;
        const bool used = g.RACES(r, field::races::in_use) != 0;
        g.scr.color(used ? 6 : 2);
        if (used) draw_button(g, button(128 * col + 66, 18 * row + 378, 128 * col + 182, 18 * row + 395));
        put(g, 16 * col + 7, 21 + row, std::string(1, static_cast<char>('1' + r)));
        put(g, 16 * col + 9, 21 + row, g.RACE_NAMES(r));
    }
    int r = -1;
    while (r < 0) {
        const Choice ch = wait_choice(g);
        if (ch.click) {
            // Clicks outside the grid, or in the 11-pixel gaps between its columns, leave r at -1
            // and wait again.
            if (ch.x < 66 || ch.x > 566 || ch.y < 378 || ch.y > 413) continue;
            const int row = ch.y > 395 ? 1 : 0;
            for (int col = 0; col < 4; ++col)
                if (ch.x >= 128 * col + 66 && ch.x <= 128 * col + 182) r = col + 4 * row;
        } else if (ch.key.size() == 1 && ch.key[0] >= '1' && ch.key[0] <= '8') {
            r = ch.key[0] - '1';
        }
        // A race not in use is not taken; the loop waits for another answer.
        if (r >= 0 && g.RACES(r, field::races::in_use) == 0) r = -1;
    }
    set_roster_race(g, c, r);
}

void condition_dialog(Game& g, int c) {
    put(g, 25, 20, 7, sj("どちらにしますか ?"));
    draw_button(g, button(148, 396, 544, 413));
    draw_button(g, button(148, 414, 544, 431));
    put(g, 17, 22, 6, sj("1  キャラクターの状態を正常に戻す"));
    put(g, 17, 23, sj("2  このキャラクターを消失させる（削除可能にする）"));
    const Choice ch = wait_answer(g, {148, 396, 544, kOpenHigh}, "12");
    // Key 1, or a click on the upper button (y below 414), restores the character. Key 2, or the
    // lower button, marks it lost.
    const int choice = ch.click ? (ch.y < 414 ? 1 : 2) : ch.key[0] - '0';
    if (choice == 2) {
        g.ROSTER(c, rf::status) = field::condition::lost;
        return;
    }
    // Restoring also repairs values that would otherwise leave it unplayable. A missing alignment
    // digit becomes 1, the first answer alignment_dialog offers. Level and maximum HP are raised
    // to at least 1, and HP is refilled.
    if (packing::digit(g.ROSTER(c, rf::profile), 2) == 0) set_roster_alignment(g, c, 1);
    if (roster_level(g, c) < 1) set_roster_level(g, c, 1);
    if (g.ROSTER(c, rf::max_hp) < 1) g.ROSTER(c, rf::max_hp) = 1;
    g.ROSTER(c, rf::hp) = g.ROSTER(c, rf::max_hp);
    g.ROSTER(c, rf::status) = field::condition::normal;
}

// ---- abilities, totals, spells and items ----

void ability_dialog(Game& g, const Sheet& s, int k, bool key_mode) {
    // The dialog's ceiling comes from ability_max_2. FULL_ABILITIES uses ability_max, so the two
    // need not agree.
    const int most = s.limit(field::rules::ability_max_2, k);
    const int now = ability(g, s.c, k);
    long long v;
    if (!key_mode) {
        g.scr.cls();
        put(g, 19, 5, 7, sj("能力値をいくつにしますか ?"));
        put(g, 19, 7, 6, sj("（キーボード入力はできません）"));
        put(g, 19, 9, sj("現在は "));
        g.scr.print_number(now);
        // The mouse path hands SENTAK a start of 1 and a maximum through EDIT_WORK, then reads the
        // chosen value back from the same field.
        g.EDIT_WORK.pick_value = 1;
        g.EDIT_WORK.pick_max = static_cast<float>(most);
        SENTAK(g);
        v = arith::round_away(g.EDIT_WORK.pick_value);
    } else {
        put(g, 23, 21, 6, "Input 1 -");
        g.scr.print_number(most);
        put(g, 19, 23, sj("現在は "));
        g.scr.print_number(now);
        // A fraction would spill into the partner ability of the pair.
        v = ask_number(g, 19, 19, "能力値をいくつにしますか ?  ", 1, most, true);
    }
    set_ability(g, s.c, k, v);
}

void FULL_ABILITIES(Game& g, const Sheet& s) {
    // Every ability is set, including those not in use.
    for (int k = 0; k < 8; ++k) set_ability(g, s.c, k, s.limit(field::rules::ability_max, k));
}

void total_dialog(Game& g, int c, int total, const char* prompt) {
    put(g, 23, 23, 6, "0 - 9999999");
    // Seven nines fit easily in the 32-bit total.
    g.ROSTER_TOTALS(c, total) = static_cast<std::int32_t>(ask_number(g, 19, 21, prompt, 0, 9999999, true));
}

void spell_points_dialog(Game& g, const Sheet& s, bool holy) {
    put(g, 23, 21, 7, sj("ＭＰを増加させますか ?"));
    // A no answer leaves both totals unchanged.
    if (!ask_small_yes_no(g, "Yy+5", "Nn-0")) return;
    const long long n = s.levels(holy ? field::rules::holy_max_level : field::rules::magic_max_level);
    long long full = 0;
    if (s.point_mode()) {
        // Point mode fills 9 points per level for every level up to n: n = 9 gives 9*45 = 405.
        full = 9 * n * (n + 1) / 2;
    } else {
        // Digit mode puts a 9 in each level's digit: n = 3 gives 999, and n = 0 gives 0.
        for (int l = 0; l < n; ++l) full = full * 10 + 9;
    }
    const int now = holy ? tf::holy_now : tf::magic_now;
    g.ROSTER_TOTALS(s.c, now) = static_cast<std::int32_t>(full);
    // Writes the column after `now` with the same value, so both hold the full amount.
    g.ROSTER_TOTALS(s.c, now + 1) = static_cast<std::int32_t>(full);
}

void spell_page(Game& g, int c) {
    for (;;) {
        g.scr.cls();
        // Up to 80 spells in four columns of 20. Colour 6 marks a spell the character knows and
        // colour 3 one it does not.
        for (int s = 1; s <= 80; ++s) {
            if (!spell_in_use(g, s)) continue;
            const int col = (s - 1) / 20, r = (s - 1) % 20;
            g.scr.color(knows_spell(g, c, s) ? 6 : 3);
            draw_button(g, button(160 * col + 4, 18 * r, 160 * col + 156, 18 * r + 17));
            put(g, 20 * col + 1, r, plat::cut_whole(g.SPELL_NAMES(s), 18));
        }
        draw_button(g, kExit);
        put(g, 64, 22, 6, sj("戻る"));
        put(g, 21, 23, sj("（キーボード入力はできません）"));
        put(g, 21, 22, 7, sj("どの呪文の記憶を変更しますか ?"));
        int s = 0;
        while (s == 0) {
            const Choice ch = wait_choice(g);
            if (!ch.click) continue;
            if (kExit.contains(ch.x, ch.y)) return;
            // Twenty rows of 18 pixels end at y 359.
            if (ch.y > 359 || ch.y < 0) continue;
            const int col = ch.x < 160 ? 0 : ch.x < 320 ? 1 : ch.x < 480 ? 2 : 3;
            // For example, a click at (170, 40) is column 1, row 2, giving spell 23. An unused
            // spell resets s, and the wait goes on.
            s = 20 * col + ch.y / 18 + 1;
            if (!spell_in_use(g, s)) s = 0;
        }
        // Each click flips one spell and redraws the page; only kExit leaves.
        set_knows_spell(g, c, s, !knows_spell(g, c, s));
    }
}

// Some slot after slot j holds an item: emptying j would leave a gap.
bool LATER_ITEM_CHECK(const Sheet& s, int j) {
    // Uses slot_filled, the item part, rather than the whole-value test right_hidden makes.
    for (int i = j + 1; i <= s.item_slots(); ++i)
        if (s.slot_filled(i)) return true;
    return false;
}

void item_dialog(Game& g, const Sheet& s, int j, bool key_mode) {
    float& slot = g.ROSTER(s.c, rf::items + j - 1);
    IHYOJI(g);
    put(g, 19, 22, 7, sj("アイテムは何にしますか ?"));
    g.scr.color(6);
    const bool later = LATER_ITEM_CHECK(s, j);
    // Sits over most of kExit's place; it is drawn only when emptying the slot would leave no gap.
    const Box none{510, 386, 562, 423};
    if (!key_mode) {
        put(g, 19, 23, sj("（キーボード入力はできません）"));
        if (!later) {
            draw_button(g, none);
            put(g, 65, 22, sj("無し"));
        }
        for (;;) {
            const Choice ch = wait_choice(g);
            if (!ch.click) continue;
            if (none.contains(ch.x, ch.y)) {
                // With a later item, clicks on the undrawn box are ignored.
                if (later) continue;
                slot = 0;
                return;
            }
            const int i = list_entry_at(ch.x, ch.y);
            if (i > 0) {
                // The same make_slot form as the keyboard path, with only the item number taken
                // from the list.
                slot = static_cast<float>(make_slot(1, 0, i));
                return;
            }
        }
    }
    for (;;) {
        blanks(g, 22, 46, 6);
        put(g, 21, 23, "Input 1 - 120");
        if (!later) put(g, 42, 23, sj("無しは 0"));
        g.scr.locate(22, 46);
        const std::string typed = g.p.input_line("");
        // Only the exact text 0 empties the slot. Other text that reads as 0 falls outside 1..120
        // and is asked again.
        if (typed == "0" && !later) {
            slot = 0;
            return;
        }
        bool overflow = false;
        // The typed value is rounded to even and must lie in 1..120.
        const long long v = arith::round_even(plat::val(typed, &overflow));
        if (!overflow && v >= 1 && v <= 120) {
            slot = static_cast<float>(make_slot(1, 0, static_cast<int>(v)));
            return;
        }
        // Wipes the typed answer so the next input starts on a clear field.
        blanks(g, 22, 46, 33);
    }
}

// One field's dialog on the cleared screen with the sheet drawn.
void field_dialog(Game& g, const Sheet& s, int f, bool key_mode) {
    const int c = s.c;
    // Fields 10 to 17 reach default as abilities 0 to 7. Items, spells and FULL are handled by
    // LOOK2 before this is called.
    switch (f) {
        case 1:
            return name_dialog(g, c);
        case 2:
            return class_dialog(g, c);
        case 3:
            return alignment_dialog(g, c);
        case 4:
            return sex_dialog(g, c);
        case 5:
            return race_dialog(g, c);
        case 6:
            put(g, 23, 22, 6, "Input  1 - 999");
            set_roster_level(
                g, c, static_cast<int>(ask_number(g, 19, 20, "レベルをいくつにしますか ?  ", 1, 999, false)));
            return;
        case 7: {
            put(g, 23, 22, 6, "Input  1 - 9999");
            const auto hp =
                static_cast<float>(ask_number(g, 19, 20, "ＨＰをいくつにしますか ?  ", 1, 9999, false));
            g.ROSTER(c, rf::hp) = hp;
            g.ROSTER(c, rf::max_hp) = hp;
            return;
        }
        case 8:
            put(g, 23, 22, 6, "Input  15 - 180");
            // The answer is in years and goes through age_stored; the sheet turns it back with
            // age_years.
            g.ROSTER(c, rf::age) = static_cast<float>(age_stored(
                static_cast<int>(ask_number(g, 19, 20, "年齢を何才にしますか ?  ", 15, 180, false))));
            return;
        case 9:
            return condition_dialog(g, c);
        case 18:
        case 19:
            return total_dialog(g, c, tf::experience, "経験値をいくつにしますか ?  ");
        case 20:
            return total_dialog(g, c, tf::gold, "所持金をいくらにしますか ?  ");
        case 21:
        case 22:
            return spell_points_dialog(g, s, f == 21);
        default:
            return ability_dialog(g, s, f - 10, key_mode);
    }
}

}  // namespace

void LOOK2(Game& g) {
    const double arg = g.EDIT_WORK.edit_arg;
    // NaN fails both comparisons and returns here as well.
    if (!(arg >= -0.5 && arg < 19.5)) return;
    const Sheet s{g, static_cast<int>(arith::round_away(arg))};
    // CHAR_EDIT_MENU: every dialog comes back here and the whole screen is drawn anew.
    for (;;) {
        draw_menu(g, s);
        int f = -1;
        bool key_mode = false;
        // The prompt is drawn on the first pass and again after each refused field. Presses that
        // name nothing just wait.
        for (bool prompt = true; f < 0;) {
            if (prompt) put(g, 25, 22, 7, sj("どれを変更しますか ?"));
            prompt = false;
            // CHAR_EDIT_WAIT
            const Choice ch = wait_choice(g);
            // A key press opens the keyboard form of the ability and item dialogs, and a click
            // opens the mouse form.
            key_mode = !ch.click;
            f = field_of(ch);
            if (f == 0) return;
            // The right-hand row 17 has no field.
            if (f == 35) f = -1;
            // FULL (34) and the spell page (23) skip refused, so they open at any item-slot count.
            if (f == 34 || f == 23) break;
            if (f > 0 && refused(g, s, f)) {
                f = -1;
                prompt = true;
            }
        }
        // Each branch returns to the top of the loop, which clears and redraws the menu and sheet
        // with the new values.
        if (f == 34) {
            FULL_ABILITIES(g, s);
        } else if (f == 23) {
            spell_page(g, s.c);
        } else if (f >= 24) {
            // Item fields 24 to 33 map to slots 1 to 10.
            item_dialog(g, s, f - 23, key_mode);
        } else {
            // The other dialogs run on the sheet alone, without the menu buttons.
            g.scr.cls();
            DRAW_CHAR_SHEET(g, s);
            field_dialog(g, s, f, key_mode);
        }
    }
}
