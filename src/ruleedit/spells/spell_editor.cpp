// The spell editor: its entry, the spell list with its menu, the field menu and the use, name and
// level fields, and the school's highest level.
#include "ruleedit/spells/spell_editor.h"

#include <string>

#include "data/arith.h"
#include "data/characters.h"
#include "data/packing.h"
#include "data/rules.h"
#include "data/spells.h"
#include "data/work.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ruleedit/spells/local.h"
#include "ui/choice.h"
#include "ui/text.h"

namespace spled {

namespace {

// Reads column c of spell s's row in the SPELLS table. The list shows columns 2 to 5 beside the
// level, and magic_overrides compares column 2 against effect numbers.
double cell(const Game& g, int s, int c) { return g.SPELLS(s, c); }

// Sets the colour of row s's number and values and returns the colour for its name through
// name_colour. A spell in use gets 6 and 13, an unused one gets 2 and 5, so the list and the field
// menu colour rows alike.
void set_row_colours(Game& g, int s, int& name_colour) {
    const bool on = spell_in_use(g, s);
    g.scr.color(on ? 6 : 2);
    name_colour = on ? 13 : 5;
}

// Places the name on the row's pixel line (18 pixels per text row, from list_row), cut to 18 by
// plat::cut_whole. The list passes x 18 and the field menu and name field pass x 20.
void draw_name(Game& g, int x, int s, int colour) {
    g.scr.draw_text(x, 18 * list_row(s), plat::cut_whole(g.SPELL_NAMES(s), 18), colour);
}

// The magic school shows some parameters as what they mean rather than as stored.
void magic_overrides(Game& g, int s, int row) {
    // Runs after SPELL_LIST_ROWS has printed the stored values, so each print here overwrites one
    // column of the same row. For example, effect 13 with p4 90 shows 10 (90 - 80), and with p4 30
    // it shows 50 (30 + 20).
    const double effect = cell(g, s, 2), p4 = cell(g, s, 4), p5 = cell(g, s, 5);
    if (effect == 5 && p4 == 1) print_form(g, row, 34, "###", p5 + 1);
    if (effect == 6) print_form(g, row, 30, "###", p4 + 1);
    if (effect == 13) print_form(g, row, 30, "###", p4 > 80 ? p4 - 80 : p4 + 20);
    if (effect == 16) {
        print_form(g, row, 30, "###", p4 + 1);
        // With p5 0, an effect-16 row shows 999 in column 34 instead of the stored value.
        if (p5 == 0) print_at(g, row, 34, "999");
    }
}

}  // namespace

// Clears the screen and writes the headings, then always hands over to SPELL_LIST_ROWS. The realm
// heading appears only with realms on and the MP heading only in points mode; the MP heading's
// colour depends on whether the realm heading is also shown.
Section SPELL_LIST_TOP(Game& g, State& st) {
    g.scr.cls();
    text(g, 0, 6, 6, "名称　     LEVEL 効果          習得");
    text(g, 0, 41, 7, "記憶");
    text(g, 0, 45, 6, "制限");
    if (realms_on(g)) {
        g.scr.color(7);
        g.scr.print(plat::sj("系統"));
    }
    if (points_mode(g)) {
        g.scr.color(realms_on(g) ? 6 : 7);
        g.scr.print(plat::sj("ＭＰ"));
    }
    text(g, 0, 59, 7, "呪文の効果");
    CLEAR_LIST_COLUMN(g);
    draw_effect_list(g, st);
    return Section::SPELL_LIST_ROWS;
}

Section SPELL_LIST_ROWS(Game& g, State& st) {
    // Blanks text rows 1 to 20 from column 0 for 43 columns, so no value from the previous page
    // stays on screen.
    for (int r = 1; r <= 20; ++r) blanks(g, r, 0, 43);
    // The name column's grid is drawn only in list mode (menu_mode 0). It is an outer box from y
    // 18 to 377 plus one line per row 2 to 20, 18 pixels apart. In field-menu mode draw_field_menu
    // paints that column instead.
    if (st.menu_mode == 0) {
        g.scr.box(13, 18, 165, 377, 15);
        g.scr.fill_box(14, 19, 164, 376, 1);
        for (int r = 2; r <= 20; ++r) g.scr.box(13, 18 * r - 1, 165, 18 * r, 15);
    }
    for (int s = st.page_start; s <= st.page_end; ++s) {
        const int row = list_row(s), p = s - st.page_start + 1;
        int name_colour = 0;
        set_row_colours(g, s, name_colour);
        // Gives the row's key label. Positions 1 to 9 show as digits, and p + 55 turns 10 into 'A'
        // (65) up through 20 into 'K' (75), the letters the prompt accepts.
        print_at(g, row, 0, std::string(1, static_cast<char>(p < 10 ? '0' + p : p + 55)));
        draw_name(g, 18, s, name_colour);
        g.scr.locate(row, 21);
        // Writes level, columns 2 to 5, learning rate and memory + 1 in one formatted line from
        // column 21.
        g.scr.print_using("# ## ### ### ### ### #", {static_cast<double>(spell_level(g, s)), cell(g, s, 2),
                                                     cell(g, s, 3), cell(g, s, 4), cell(g, s, 5),
                                                     static_cast<double>(spell_learning_rate(g, s)),
                                                     static_cast<double>(spell_memory(g, s) + 1)});
        if (st.school == 1) magic_overrides(g, s, row);
        // The restriction is shown one higher than stored.
        print_form(g, row, 44, "#", spell_restriction(g, s) + 1);
        if (realms_on(g)) print_form(g, row, 46, "#", spell_realm(g, s));
        if (points_mode(g)) print_form(g, row, 48, "##", spell_mp(g, s));
    }
    // A redraw made while the field menu is open (menu_mode 1) returns to that menu instead of the
    // spell prompt.
    return st.menu_mode == 1 ? Section::SPELL_FIELD_MENU : Section::SPELL_LIST_PROMPT;
}

Section SPELL_LIST_PROMPT(Game& g, State& st) {
    // The answer codes start at 100, so they can never equal a row position 1 to 20.
    enum { next_page = 100, level_edit, leave };
    draw_ask(g, {{{64, 398, 208, 428}, {256, 398, 400, 428}, {448, 398, 592, 428}},
                 404, 45, "M  次のページ           L  最高レベルの変更     0  MENUに戻る",
                 21, 4, "どの呪文を変更しますか ?", true});
    const int a = answer(
        g,
        [](int x, int y) {
            if (y > 397 && x > 63 && x < 209) return int{next_page};
            if (y > 397 && x > 255 && x < 401) return int{level_edit};
            if (y > 397 && x > 447 && x < 593) return int{leave};
            // A click outside the name column's box, from x 13 to 165 and y 18 to 377, is ignored.
            if (y < 18 || y > 377 || x < 13 || x > 165) return kNone;
            return y / 18;  // rows 1-20 are the page's positions
        },
        [](const std::string& k) {
            if (k == "0" || k == "O" || k == "o") return int{leave};
            if (k == "L" || k == "l") return int{level_edit};
            if (k == "M" || k == "m") return int{next_page};
            const int l = letter_key(k, 'A', 'K');
            // Letters go through letter_key offset by 10; digits 1 to 9 pick positions 1 to 9
            // directly.
            return l != kNone ? 10 + l : digit_key(k, 1, 9);
        });
    if (a == leave) return Section::EXIT;
    if (a == level_edit) return Section::MAX_SPELL_LEVEL_EDIT;
    if (a == next_page) {
        // The two pages of the school alternate.
        const int base = st.school == 1 ? 41 : 1;
        st.page_start = st.page_start == base ? base + 20 : base;
        st.page_end = st.page_start + 19;
        return Section::SPELL_LIST_ROWS;
    }
    // Turns the position 1 to 20 into a spell number. For example, page_start 61 and position 3
    // give spell 63.
    st.current_spell = st.page_start + a - 1;
    return Section::SPELL_FIELD_MENU;
}

// ---- the field menu and its first three fields ----

namespace {

Section SPELL_USE_FIELD(Game& g, State& st) {
    const int s = st.current_spell;
    // Toggles use first. A spell just switched on gets level 1 when the low part packing::low
    // takes from column 1 is 0, and the whole screen is rebuilt.
    set_spell_in_use(g, s, !spell_in_use(g, s));
    if (spell_in_use(g, s)) {
        if (packing::low(cell(g, s, 1), 2) == 0) set_spell_level(g, s, 1);
        return Section::SPELL_LIST_TOP;
    }
    // A spell just switched off offers to clear its data. Either answer redraws the rows, and
    // since menu_mode is still 1 the redraw leads back to the field menu.
    CLEAR_PROMPT_AREA(g);
    text(g, 21, 23, 7, "データをクリアしますか ?");
    button(g, 251, 398, 301, 431);
    button(g, 339, 398, 389, 431);
    gtext(g, 240, 406, "Y  Yes     N   No");
    const int yes = answer(
        g, [](int x, int y) { return y < 398 || x < 251 || x > 389 ? kNone : x > 320 ? 0 : 1; },
        [](const std::string& k) {
            if (k == "Y" || k == "y" || k == "+") return 1;
            if (k == "N" || k == "n" || k == "-") return 0;
            return kNone;
        });
    if (yes == 1) clear_spell(g, s);
    return Section::SPELL_LIST_ROWS;
}

Section SPELL_NAME_FIELD(Game& g, State& st) {
    const int s = st.current_spell;
    CLEAR_PROMPT_AREA(g);
    text(g, 23, 29, 6, "１８字（全角９字）以内");
    print_spell_no(g, 22, 5, 6, s);
    // Repeats until a name is stored, or until an empty answer is given for a spell that already
    // has a name.
    for (;;) {
        g.scr.color(7);
        g.scr.locate(22, 19);
        const std::string typed = g.p.input_line(plat::sj("新しい名称は ?   "));
        blanks(g, 22, 19, 60);
        if (typed.empty()) {
            // A spell without a name must get one.
            if (g.SPELL_NAMES(s).empty()) continue;
            return Section::SPELL_FIELD_MENU;
        }
        // The input is cut before the refusal check, so the check sees exactly the text that would
        // be stored.
        const std::string cut = plat::cut_whole(typed, 18);
        if (name_refusal(cut)) {
            // Names are stored unquoted: a comma would shift every later value of the system file.
            text(g, 21, 19, 3, kNameRefusalMessage);
            g.p.pause(100);
            continue;
        }
        g.SPELL_NAMES(s) = cut;
        const int r = list_row(s);
        // Blanks the old name's cell first, because a shorter new name would otherwise leave
        // characters of the old one.
        g.scr.fill_box(17, 18 * r, 165, 18 * r + 17, 0);
        draw_name(g, 20, s, spell_in_use(g, s) ? 13 : 5);
        return Section::SPELL_FIELD_MENU;
    }
}

Section SPELL_LEVEL_FIELD(Game& g, State& st) {
    const int s = open_field(g, st, false, 21);
    text(g, 21, 19, 7, "呪文レベルはいくつにしますか ?");
    // The choices run from 1 to the highest level set for the spell's school, for both keys and
    // clicks.
    const int top = max_level(g, spell_school(s));
    const NumberStrip levels{1, top, -20, 64, 60, 395, 431, -18, 397, 4, 2};
    draw_number_strip(g, levels);
    const int level = answer(
        g, [&levels](int x, int y) { return number_at(levels, x, y); },
        [top](const std::string& k) { return digit_key(k, 1, top); });
    set_spell_level(g, s, level);
    g.scr.color(6);
    // Only the level column of the spell's row is rewritten.
    print_form(g, list_row(s), 21, "#", level);
    return Section::SPELL_FIELD_MENU;
}

void draw_field_menu(Game& g, const State& st) {
    const int s = st.current_spell;
    const bool on = spell_in_use(g, s);
    // Replaces the list's grid column with spell numbers and names. The field buttons are drawn
    // only where refused() would accept the field, and the matching labels turn colour 2
    // otherwise.
    g.scr.fill_box(0, 18, 165, 377, 0);
    for (int t = st.page_start; t <= st.page_end; ++t) {
        int name_colour = 0;
        set_row_colours(g, t, name_colour);
        print_form(g, list_row(t), 0, "##", t);
        draw_name(g, 20, t, name_colour);
    }
    text(g, 21, 2, 5, "No ");
    g.scr.print_number(s);
    text(g, 21, 22, 7, "どれを変更しますか ?");
    button(g, 17, 396, 127, 413);
    text(g, 22, 1, 6, "1 使用不使用");
    if (on) {
        // Buttons 2 to 5 span x 128k - 111 to 128k - 1, the same columns the field menu's click
        // test uses.
        for (int k = 2; k <= 5; ++k) button(g, 128 * k - 111, 396, 128 * k - 1, 413);
        button(g, 17, 414, 127, 431);
        button(g, 145, 414, 255, 431);
    }
    text(g, 22, 17, on ? 6 : 2, "2 名称          3 呪文レベル    4 効果          5 習得率");
    text(g, 23, 1, on ? 6 : 2, "6 記憶          7 制限");
    const bool realm = on && realms_on(g), mp = on && points_mode(g);
    if (realm) button(g, 273, 414, 383, 431);
    text(g, 23, 33, realm ? 6 : 2, "8 系統");
    if (mp) button(g, 401, 414, 511, 431);
    text(g, 23, 49, mp ? 6 : 2, "9 必要ＭＰ");
    button(g, 529, 414, 639, 431);
    text(g, 23, 65, 6, "A 登録順の変更");
    button(g, 401, 378, 639, 395);
    text(g, 21, 49, 6, "0   戻る");
}

// Fields 2 to 9 need the spell in use, 8 also needs realms and 9 also needs points mode. Fields 1
// and 10 are never refused here.
bool refused(const Game& g, int s, int field) {
    if (field >= 2 && field <= 9 && !spell_in_use(g, s)) return true;
    if (field == 8 && !realms_on(g)) return true;
    return field == 9 && !points_mode(g);
}

}  // namespace

Section SPELL_FIELD_MENU(Game& g, State& st) {
    constexpr int back = 0;
    CLEAR_PROMPT_AREA(g);
    st.menu_mode = 1;
    draw_field_menu(g, st);
    const int s = st.current_spell;
    const int field = answer(
        g,
        [&](int x, int y) {
            // The back button strip (x above 400, y 378 to 395) is tested before the two field
            // rows below it.
            if (x > 400 && y > 377 && y < 396) return back;
            if (y < 396 || x < 17 || x > 639) return kNone;
            // Column k covers x from 128k - 111 to 128k - 1, and y above 413 selects the lower
            // row, fields 6 to 10. For example, a click at x 300, y 420 is k 3, field 8.
            for (int k = 1; k <= 5; ++k)
                if (128 * k - 112 < x && x < 128 * k) {
                    const int f = y > 413 ? k + 5 : k;
                    return refused(g, s, f) ? kNone : f;
                }
            return kNone;
        },
        [&](const std::string& k) {
            if (k == "0") return back;
            // 'A' selects field 10, the position change.
            const int f = k == "A" || k == "a" ? 10 : digit_key(k, 1, 9);
            return f == kNone || refused(g, s, f) ? kNone : f;
        },
        &st.chosen_by_key);
    st.field_number = field;
    switch (field) {
        // Going back resets menu_mode to 0, so the rows are redrawn with their grid and control
        // passes to the spell prompt.
        case back: st.menu_mode = 0; return Section::SPELL_LIST_ROWS;
        case 1: return SPELL_USE_FIELD(g, st);
        case 2: return SPELL_NAME_FIELD(g, st);
        case 3: return SPELL_LEVEL_FIELD(g, st);
        case 4: return SPELL_EFFECT_FIELD(g, st);
        case 5: return SPELL_LEARNING_RATE_FIELD(g, st);
        case 6: return SPELL_MEMORY_FIELD(g, st);
        case 7: return SPELL_RESTRICTION_FIELD(g, st);
        case 8: return SPELL_REALM_FIELD(g, st);
        case 9: return SPELL_MP_FIELD(g, st);
        // Reached for field 10, chosen by 'A' or by the bottom-right button.
        default: return SPELL_POSITION_FIELD(g, st);
    }
}

Section MAX_SPELL_LEVEL_EDIT(Game& g, State& st) {
    // The school number offsets the rule index from holy_max_level, so school 1 uses the next rule
    // slot.
    const int rule = field::rules::holy_max_level + st.school;
    for (;;) {
        CLEAR_PROMPT_AREA(g);
        text(g, 22, 65, 6, "現在は ");
        g.scr.print_number(g.RULES(rule));
        text(g, 22, 19, 7, "呪文レベルは最高いくつにしますか ?");
        const NumberStrip levels = foot_strip(152, 1, 9);
        draw_number_strip(g, levels);
        const int n = answer(
            g, [&levels](int x, int y) { return number_at(levels, x, y); },
            [](const std::string& k) { return digit_key(k, 1, 9); });
        bool higher = false;
        // Checks the school's 40 spells, 1-40 for school 0 and 41-80 for school 1. A maximum below
        // any existing level is refused, and the question is asked again after a pause.
        for (int s = 40 * st.school + 1; s <= 40 * st.school + 40; ++s) higher = higher || spell_level(g, s) > n;
        if (!higher) {
            text(g, 20, 57, 7, "最高");
            g.scr.print_number(n);
            g.scr.print(plat::sj("レベル"));
            // Stored as a float in RULES; no spell's level changes.
            g.RULES(rule) = static_cast<float>(n);
            return Section::SPELL_LIST_PROMPT;
        }
        CLEAR_PROMPT_AREA(g);
        text(g, 22, 19, 3, "それより高レベルの呪文があるため変更できません");
        g.p.pause(100);
    }
}

}  // namespace spled

void SPLED(Game& g) {
    // Drives the editor as a state machine. Each section returns the next one, and all of them
    // share st until EXIT.
    spled::State st;
    // Any value but 0 opens the magic school.
    st.school = g.WORK.spell_school == 0 ? 0 : 1;
    // Opens on the school's first page, 41-60 for magic and 1-20 otherwise.
    st.page_start = st.school == 1 ? 41 : 1;
    st.page_end = st.page_start + 19;
    spled::Section s = spled::Section::SPELL_LIST_TOP;
    while (s != spled::Section::EXIT) {
        switch (s) {
            case spled::Section::SPELL_LIST_TOP: s = spled::SPELL_LIST_TOP(g, st); break;
            case spled::Section::SPELL_LIST_ROWS: s = spled::SPELL_LIST_ROWS(g, st); break;
            case spled::Section::SPELL_LIST_PROMPT: s = spled::SPELL_LIST_PROMPT(g, st); break;
            case spled::Section::SPELL_FIELD_MENU: s = spled::SPELL_FIELD_MENU(g, st); break;
            case spled::Section::MAX_SPELL_LEVEL_EDIT: s = spled::MAX_SPELL_LEVEL_EDIT(g, st); break;
            case spled::Section::EXIT: break;
        }
    }
}
