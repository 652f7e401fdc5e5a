#pragma once
// The system-rules editor's own sections, its state for one call and the small dialog helpers its
// sub-editors share. Only the rules editor's units include this.
#include <string>

#include "data/game.h"
#include "ui/choice.h"

namespace sysrules {

// The sections of one call of SYSTM: the menu and one per menu entry.
enum class Section {
    SYSTEM_MENU,
    COMPOSITION_SCREEN,
    DIFFICULTY_SCREEN,
    ENCOUNTER_EDITOR,
    SHOP_EDITOR,
    INN_EDITOR,
    TEMPLE_EDITOR,
    CLASS_EDITOR,
    ABILITY_EDITOR,
    RACE_EDITOR,
    ALIGNMENT_EDITOR,
    SEX_EDITOR,
    HOLY_SPELL_EDITOR,
    MAGIC_SPELL_EDITOR,
    TREASURE_RANK_EDITOR,
    CHEST_TRAP_EDITOR,
    TERMS_EDITOR_1,
    TERMS_EDITOR_2,
    LEAVE,  // back to the editor's top menu
};

// Everything one call of SYSTM keeps; all 0 at entry.
struct State {
    int INPUT_MODE = 0;  // 1 the last menu was answered with a key, 0 with a click
    int CLASS_PAGE = 0;  // 0 page (1), 1 page (2)
    int slot = 0;        // the chosen class or trap slot
    bool stay = false;   // stay on the chosen slot after a change
    int rank = 0;        // the treasure rank being edited
    int floor = 0;       // the floor of the encounter editor
    int category = 0;    // the encounter editor's monster category
};

Section SYSTEM_MENU(Game& g, State& s);
Section COMPOSITION_SCREEN(Game& g, State& s);
Section DIFFICULTY_SCREEN(Game& g, State& s);
Section SHOP_EDITOR(Game& g, State& s);
Section INN_EDITOR(Game& g, State& s);
Section TEMPLE_EDITOR(Game& g, State& s);
Section CHEST_TRAP_EDITOR(Game& g, State& s);
Section ALIGNMENT_EDITOR(Game& g, State& s);
Section SEX_EDITOR(Game& g, State& s);
Section CLASS_EDITOR(Game& g, State& s);
Section RACE_EDITOR(Game& g, State& s);
Section TREASURE_RANK_EDITOR(Game& g, State& s);
Section ENCOUNTER_EDITOR(Game& g, State& s);
Section ABILITY_EDITOR(Game& g, State& s);
Section TERMS_EDITOR(Game& g, State& s, int page);

// ---- dialog helpers ----

// The editor's wait for a key or a click. A double-byte character typed at the wait is dropped
// whole: its second byte would otherwise act as a key of its own.
Choice wait_answer(Game& g);

// The numeric value of a key as a whole number; a key that is no number, or a fraction, gives 0.
int key_value(const std::string& key);
// Waits until `judge` names an answer (anything but -1); what it does not name is ignored.
template <class F>
int wait_for(Game& g, F judge) {
    for (;;) {
        const int a = judge(wait_answer(g));
        if (a != -1) return a;
    }
}
bool yes_key(const std::string& key);  // "Y", "y", "+", "5"
bool no_key(const std::string& key);   // "N", "n", "-", "0"
// "0", "O" or "o".
bool back_key(const std::string& key);
// The item 1-24 a key names on a page of 24 items keyed "1"-"9", "A"-"N" and "P" in either case;
// 0 for none ("O" is the way back, not an item).
int page_item_key(const std::string& key);
// A number lo..hi through SENTAK: typed at (row, col) when the last answer was a key, else the
// grid of number boxes.
int pick_number(Game& g, const State& s, int lo, int hi, int row, int col);
// A refusal: `text` at (row, col) in colour 3, then a pause of `steps` x 10 ms.
void refuse(Game& g, int row, int col, const char* text, int steps = 100);
// A typed number lo..hi read at (row, col) after `prompt` in colour 7, asked again there until it
// fits. Halves go to even, or with `int_floor` the number is taken down to a whole one; a number
// no whole number holds never fits.
int ask_whole(Game& g, int row, int col, const std::string& prompt, int lo, int hi, bool int_floor = false);
// The typed line as a whole number lo..hi into `out`, rounded as ask_whole rounds; false when no
// whole number of the range fits it.
bool typed_whole(const std::string& line, int lo, int hi, int& out, bool int_floor = false);
// The answer 0-10 of a percentage grid: keys "0"-"9" and "A"/"a"; clicks within x 110-562 and
// y top-bottom, in the box columns 110 + 80k to 162 + 80k, the lower row from y `split`.
int percent_answer(const Choice& c, int top, int split, int bottom);
// Text shown in colour 6 beside a question (a name's length limit).
struct Hint {
    int row, col;
    const char* text;
    int colour = 6;
};
// A new name for `name`: the hint, then a line typed at (row, col) after `prompt` (colour 7), cut
// to `bytes` at a whole character. An empty line keeps the name (asked again while the name is
// empty when `need_name`); a name that would break the system file is refused on the hint's row,
// 1 s, and asked again.
void ask_name(Game& g, std::string& name, std::size_t bytes, int row, int col, const std::string& prompt,
              const Hint& hint, bool need_name);
// Blanks rows first..last (text) and fills their pixel band with colour 0.
void clear_rows(Game& g, int first, int last);

}  // namespace sysrules
