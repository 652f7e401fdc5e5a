// The system-rules editor: its menu, the loop over its sections and the dialog helpers that its
// sub-editors share.
#include "ruleedit/rules/system_rules.h"

#include "data/arith.h"
#include "data/characters.h"
#include "editor/pickers.h"
#include "platform/numfmt.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ruleedit/ruleedit.h"
#include "ruleedit/spells/spell_editor.h"
#include "ui/box.h"
#include "ui/text.h"

using plat::sj;

namespace sysrules {

namespace {

// Shows the system-rules menu, turns a click or key on it into a section, and runs sections one
// after another until the way back is chosen. SYSTM keeps one State per call and passes each
// section a handler returns back into run. The menu also records in State whether it was answered
// by key or click, which pick_number reads later. The helpers below read keys, clicks, numbers and
// names for the sub-editors and ask again until an answer fits.
constexpr const char* kMenuLines[7] = {
    "1   シナリオ構成        7   クラス（１）        D   呪文（神聖呪文）",
    "2   難易度（１）        8   クラス（２）        E   呪文（魔法呪文）",
    "3   難易度（２）        9   能力値              F   宝物ランク",
    "4   街の施設（商店）    A   種族　　　　　　    G   宝箱の罠",
    "5   街の施設（宿屋）    B   性格　　　　　　    H   用語（１）",
    "6   街の施設（神殿）    C   性別　　　　　　    I   用語（２）",
    "0                               戻る",
};

// Menu index 0-17 in the order of the entries "1" to "9" and "A" to "I".
constexpr Section kEntries[18] = {
    Section::COMPOSITION_SCREEN, Section::DIFFICULTY_SCREEN, Section::ENCOUNTER_EDITOR,
    Section::SHOP_EDITOR,        Section::INN_EDITOR,        Section::TEMPLE_EDITOR,
    Section::CLASS_EDITOR,       Section::CLASS_EDITOR,      Section::ABILITY_EDITOR,
    Section::RACE_EDITOR,        Section::ALIGNMENT_EDITOR,  Section::SEX_EDITOR,
    Section::HOLY_SPELL_EDITOR,  Section::MAGIC_SPELL_EDITOR, Section::TREASURE_RANK_EDITOR,
    Section::CHEST_TRAP_EDITOR,  Section::TERMS_EDITOR_1,    Section::TERMS_EDITOR_2,
};

// A 6 x 3 grid of buttons on a 192 px by 40 px pitch, then one wide back button; menu_answer tests
// clicks against these same bounds.
void draw_menu(Game& g) {
    g.scr.cls();
    g.scr.draw_text(102, 20, sj("ＳＹＳＴＥＭ　ＥＤＩＴＯＲ"), 13, 2, 2);
    write_at(g, 5, 29, 7, sj("どれを変更しますか ?"));
    g.scr.color(6);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 3; ++c) draw_button(g, {64 + 192 * c, 134 + 40 * r, 220 + 192 * c, 171 + 40 * r});
    draw_button(g, {64, 374, 604, 411});
    for (int r = 0; r < 6; ++r) g.scr.draw_text(48, 144 + 40 * r, sj(kMenuLines[r]), 13);
    g.scr.draw_text(48, 384, sj(kMenuLines[6]), 13);
}

constexpr int kBack = -1, kNone = -2;

// Gives a kEntries index, row + 6 x column, or kBack or kNone. For example a click at (300, 180)
// is row 1 and column 1, which is index 7, the second class page; the key "8" gives the same.
int menu_answer(const Choice& c) {
    if (c.click) {
        if (c.x > 63 && c.x < 605 && c.y > 373 && c.y < 412) return kBack;
        if (c.y < 134 || c.y > 371 || c.x < 64 || c.x > 604) return kNone;
        int row = -1;
        for (int r = 0; r < 6; ++r)
            if (133 + 40 * r < c.y && c.y < 172 + 40 * r) row = r;
        if (row < 0) return kNone;
        // Splitting at x 238 and 430, the middles of the gaps between button columns, gives a
        // click in a gap to the nearer column.
        const int col = c.x > 430 ? 2 : c.x > 238 ? 1 : 0;
        return row + 6 * col;
    }
    if (c.key == "0") return kBack;
    if (c.key.size() == 1) {
        const char k = c.key[0];
        if (k >= 'A' && k <= 'I') return k - 'A' + 9;
        if (k >= 'a' && k <= 'i') return k - 'a' + 9;
    }
    const int v = key_value(c.key);
    return v >= 1 && v <= 9 ? v - 1 : kNone;
}

// Puts the school, 0 holy or 1 magic, in the work area before SPLED, and always returns to the
// menu afterwards.
Section spell_editor(Game& g, int school) {
    g.WORK.spell_school = static_cast<float>(school);
    SPLED(g);
    return Section::SYSTEM_MENU;
}

Section run(Game& g, State& s, Section at) {
    switch (at) {
    case Section::SYSTEM_MENU: return SYSTEM_MENU(g, s);
    case Section::COMPOSITION_SCREEN: return COMPOSITION_SCREEN(g, s);
    case Section::DIFFICULTY_SCREEN: return DIFFICULTY_SCREEN(g, s);
    case Section::SHOP_EDITOR: return SHOP_EDITOR(g, s);
    case Section::INN_EDITOR: return INN_EDITOR(g, s);
    case Section::TEMPLE_EDITOR: return TEMPLE_EDITOR(g, s);
    case Section::CHEST_TRAP_EDITOR: return CHEST_TRAP_EDITOR(g, s);
    case Section::ALIGNMENT_EDITOR: return ALIGNMENT_EDITOR(g, s);
    case Section::SEX_EDITOR: return SEX_EDITOR(g, s);
    case Section::CLASS_EDITOR: return CLASS_EDITOR(g, s);
    case Section::RACE_EDITOR: return RACE_EDITOR(g, s);
    case Section::TREASURE_RANK_EDITOR: return TREASURE_RANK_EDITOR(g, s);
    case Section::ENCOUNTER_EDITOR: return ENCOUNTER_EDITOR(g, s);
    case Section::ABILITY_EDITOR: return ABILITY_EDITOR(g, s);
    case Section::TERMS_EDITOR_1: return TERMS_EDITOR(g, s, 1);
    case Section::TERMS_EDITOR_2: return TERMS_EDITOR(g, s, 2);
    case Section::HOLY_SPELL_EDITOR: return spell_editor(g, 0);
    case Section::MAGIC_SPELL_EDITOR: return spell_editor(g, 1);
    case Section::LEAVE: return Section::LEAVE;
    }
    return Section::LEAVE;
}

}  // namespace

Section SYSTEM_MENU(Game& g, State& s) {
    draw_menu(g);
    for (;;) {
        const Choice c = wait_answer(g);
        const int i = menu_answer(c);
        if (i == kBack) return Section::LEAVE;
        if (i == kNone) continue;
        // Key (1) or click (0): pick_number later asks for numbers by typing or by the box grid to
        // match.
        s.INPUT_MODE = c.click ? 0 : 1;
        // Both class entries open one editor; CLASS_PAGE tells it which page to show.
        if (i == 6) s.CLASS_PAGE = 0;
        if (i == 7) s.CLASS_PAGE = 1;
        return kEntries[i];
    }
}

// ---- dialog helpers ----

Choice wait_answer(Game& g) {
    // The lead byte of a double-byte character is dropped along with the answer after it; if that
    // answer is a click, the click is returned rather than lost.
    for (;;) {
        const Choice c = wait_choice(g);
        if (c.click || c.key.size() != 1 || !plat::is_lead_byte(static_cast<unsigned char>(c.key[0]))) return c;
        const Choice trail = wait_choice(g);
        if (trail.click) return trail;
    }
}

int key_value(const std::string& key) {
    const double v = plat::val(key);
    // Only whole values within -1000..1000 count, so "2.5" and "5000" both give 0, which callers
    // read as no number.
    return v == arith::int_floor(v) && v >= -1000 && v <= 1000 ? static_cast<int>(v) : 0;
}
bool yes_key(const std::string& key) { return key == "Y" || key == "y" || key == "+" || key == "5"; }
bool no_key(const std::string& key) { return key == "N" || key == "n" || key == "-" || key == "0"; }
bool back_key(const std::string& key) { return key == "0" || key == "O" || key == "o"; }

int page_item_key(const std::string& key) {
    // A letter gives its letter_index plus 10, "P" gives 24 and digits 1-9 give themselves;
    // anything else gives 0.
    if (const int l = letter_index(key, 'N'); l >= 0) return l + 10;
    if (key == "P" || key == "p") return 24;
    const int v = key_value(key);
    return v >= 1 && v <= 9 ? v : 0;
}

int pick_number(Game& g, const State& s, int lo, int hi, int row, int col) {
    return static_cast<int>(arith::round_even(pick_in_range(g, s.INPUT_MODE == 1, lo, hi, row, col)));
}

void refuse(Game& g, int row, int col, const char* text, int steps) {
    write_at(g, row, col, 3, sj(text));
    g.p.pause(steps);
}

bool typed_whole(const std::string& line, int lo, int hi, int& out, bool int_floor) {
    bool overflow = false;
    const double v = plat::val(line, &overflow);
    // Rounding comes before the range check: with lo 1 and hi 5, "5.4" rounds to 5 and fits, "5.6"
    // rounds to 6 and fails, and with int_floor "5.9" floors to 5 and fits.
    const long long n = int_floor ? arith::round_even(arith::int_floor(v)) : arith::round_even(v);
    // The negated test also turns away NaN, since every comparison with NaN is false.
    if (overflow || !(std::abs(v) < 1e15) || n < lo || n > hi) return false;
    out = static_cast<int>(n);
    return true;
}

int ask_whole(Game& g, int row, int col, const std::string& prompt, int lo, int hi, bool int_floor) {
    for (;;) {
        g.scr.color(7);
        g.scr.locate(row, col);
        int n = 0;
        if (typed_whole(g.p.input_line(prompt), lo, hi, n, int_floor)) return n;
        blanks(g, row, col, 79 - col);
    }
}

void ask_name(Game& g, std::string& name, std::size_t bytes, int row, int col, const std::string& prompt,
              const Hint& hint, bool need_name) {
    for (;;) {
        write_at(g, hint.row, hint.col, hint.colour, sj(hint.text));
        g.scr.color(7);
        g.scr.locate(row, col);
        const std::string typed = g.p.input_line(prompt);
        // An empty line keeps the name, unless the name is empty and need_name asks for one.
        if (typed.empty()) {
            if (!name.empty() || !need_name) return;
        } else {
            const std::string cut = plat::cut_whole(typed, bytes);
            if (!name_refusal(cut)) {
                name = cut;
                return;
            }
            // A comma or colon would shift every later value of the system file.
            blanks(g, hint.row, 0, 79);
            refuse(g, hint.row, 10, kNameRefusalMessage);
            blanks(g, hint.row, 0, 79);
        }
        blanks(g, row, col, 79 - col);
    }
}

int percent_answer(const Choice& c, int top, int split, int bottom) {
    if (!c.click) {
        if (c.key == "A" || c.key == "a") return 10;
        if (c.key == "0") return 0;
        const int v = key_value(c.key);
        return v >= 1 && v <= 9 ? v : -1;
    }
    if (c.x < 110 || c.x > 562 || c.y < top || c.y > bottom) return -1;
    // A click in a gap between box columns matches no k. For example x 200 lies in box 1 (190-242)
    // and gives 7, meaning 70 %, from y `split` down, or 1 above it; column 5 of the lower row
    // would give 11, which has no box and is refused.
    for (int k = 0; k <= 5; ++k) {
        if (c.x < 110 + 80 * k || c.x > 162 + 80 * k) continue;
        const int a = c.y >= split ? k + 6 : k;
        return a <= 10 ? a : -1;
    }
    return -1;
}

void clear_rows(Game& g, int first, int last) {
    blank_rows(g, first, last);
    // Text rows are 18 px high, so rows 5-7 fill y 90-143.
    g.scr.fill_box(0, 18 * first, 639, 18 * last + 17, 0);
}

}  // namespace sysrules

// Each call starts at the menu with a fresh State; on_editor_section, when set, is given each
// section's number before that section runs.
void SYSTM(Game& g) {
    sysrules::State s;
    sysrules::Section at = sysrules::Section::SYSTEM_MENU;
    while (at != sysrules::Section::LEAVE) {
        if (g.on_editor_section) g.on_editor_section("SYSTM", static_cast<int>(at));
        at = sysrules::run(g, s, at);
    }
}
