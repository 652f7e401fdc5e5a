#pragma once
// The spell editor's sections, state and local subroutines, for its own files only.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "data/game.h"
#include "ui/box.h"

namespace spled {

enum class Section {
    SPELL_LIST_TOP,
    SPELL_LIST_ROWS,
    SPELL_LIST_PROMPT,
    SPELL_FIELD_MENU,
    MAX_SPELL_LEVEL_EDIT,
    EXIT,
};

// One visit of the editor; all zero at entry.
struct State {
    int school = 0;  // 0 holy (spells 1-40), 1 magic (41-80)
    int page_start = 0, page_end = 0;
    int menu_mode = 0;  // 1 while a spell's field menu is open
    int current_spell = 0;
    int chosen_by_key = 0;  // how the last choice that records it was made: 1 key, 0 click
    int field_number = 0;
    int choice = 0;
};

// ---- the rules the editor shows and refuses by; one predicate for each ----
bool points_mode(const Game& g);      // RULES.spell_use_mode is 2
bool realms_on(const Game& g);        // RULES.spell_schools is 1
bool true_names_only(const Game& g);  // units digit of RULES.unknown_monster_names is 1
// The school's highest spell level as the rule holds it, INT held to 1-9.
int max_level(const Game& g, int school);

// ---- screen ----
int list_row(int s);  // text row of spell s in the list
void CLEAR_PROMPT_AREA(Game& g);
void CLEAR_LIST_COLUMN(Game& g);
void DRAW_HOLY_EFFECT_LIST(Game& g);
void DRAW_MAGIC_EFFECT_LIST(Game& g);
void draw_effect_list(Game& g, const State& st);  // the school's list
// "No " and the number at (row, col) in text colour `colour`.
void print_spell_no(Game& g, int row, int col, int colour, int s);
void text(Game& g, int row, int col, int colour, std::string_view utf8);
void button(Game& g, int x1, int y1, int x2, int y2);
void gtext(Game& g, int x, int y, std::string_view utf8, int mx = 1, int my = 1);
// A number in a "#" form at (row, col).
void print_form(Game& g, int row, int col, const char* form, double v);

// ---- input ----
constexpr int kNone = -1;
// Waits until a click or a key gives an answer other than kNone. `by_key`, when given, records
// how the answer came.
int answer(Game& g, const std::function<int(int x, int y)>& click, const std::function<int(const std::string& key)>& key,
           int* by_key = nullptr);
// A digit key worth lo to hi (lo at least 1; a key that is no digit is worth 0), else kNone.
int digit_key(const std::string& key, int lo, int hi);
// A letter `first`..`last` in either case as 0, 1, ..., else kNone.
int letter_key(const std::string& key, char first, char last);
// The n in first..last whose band start + step x n to start + step x n + width holds v, else kNone.
int band(int v, int first, int last, int start, int step, int width);
// On the cleared prompt area: boxes, their labels (row, col, text colour 6) and the question (row,
// col, text colour 7); then the answer a click gives by `click` or a key 1 to `keys`.
// With `graphic` the labels are graphic text in colour 13 with their corner at (label_col, label_row).
struct Ask {
    std::initializer_list<Box> boxes;
    int label_row, label_col;
    const char* labels;
    int question_row, question_col;
    const char* question;
    bool graphic = false;
};
void draw_ask(Game& g, const Ask& q);
int ask_boxes(Game& g, const Ask& q, const std::function<int(int x, int y)>& click, int keys, int* by_key = nullptr);
// A typed line read at (row, col) after the prompt in text colour 7, and its value; false when it
// is too large for a number.
bool typed_value(Game& g, int row, int col, std::string_view prompt_utf8, double& v);

// ---- choices every effect dialog shares ----
void PICK_PARTY_TARGET(Game& g, State& st);
void PICK_MONSTER_TARGET(Game& g, State& st);
// Pickers of EDIT_WORK.pick_value (lowest) to EDIT_WORK.pick_max, the answer left in pick_value:
// typed when chosen_by_key is 1, else a grid in the list column.
void PICK_NUMBER_SMALL(Game& g, const State& st);
void PICK_NUMBER_LARGE(Game& g, const State& st);
enum class Picker { small, large };
// Sets the range cells, runs the picker, returns the answer.
int pick(Game& g, const State& st, Picker which, int lo, int hi);
// The list column and the prompt area cleared, the question at row 22 from `col`, then pick().
int ask_number(Game& g, const State& st, int col, const char* question, Picker which, int lo, int hi);

// A field's dialog begins: the list column (when asked) and the prompt area cleared, "No " and
// the open spell's number at (row, 5). Returns the spell.
int open_field(Game& g, const State& st, bool list_column, int row);

// ---- parameter cells of the open spell ----
void set_param(Game& g, const State& st, int k, int value);  // k 0-2
void set_params(Game& g, const State& st, int p1, int p2, int p3);
int effect_of(const Game& g, const State& st);

// ---- the fields of the field menu, each returning the section it continues at ----
Section SPELL_LEARNING_RATE_FIELD(Game& g, State& st);
Section SPELL_MEMORY_FIELD(Game& g, State& st);
Section SPELL_RESTRICTION_FIELD(Game& g, State& st);
Section SPELL_REALM_FIELD(Game& g, State& st);
Section SPELL_MP_FIELD(Game& g, State& st);
Section SPELL_POSITION_FIELD(Game& g, State& st);
Section SPELL_EFFECT_FIELD(Game& g, State& st);

// The effect dialogs after the choice; each ends at SPELL_LIST_TOP.
enum class Entry { start, stored_scope, ability };
Section rate_question(Game& g, State& st);
Section light_questions(Game& g, State& st);
Section miracle_questions(Game& g, State& st);
Section holy_party_effects(Game& g, State& st, Entry at);
Section holy_enemy_effects(Game& g, State& st, Entry at);
Section position_questions(Game& g, State& st);
Section magic_enemy_effects(Game& g, State& st);
Section magic_special_effects(Game& g, State& st);  // types 6, 8, 9 after the scope
Section state_question(Game& g, State& st);         // type 7 after the scope
Section party_support_effects(Game& g, State& st);
Section movement_questions(Game& g, State& st);
// Die faces then the number of dice, 1-30 each, with `blank` blanks between the two questions.
Section damage_dice(Game& g, State& st, int blank);
// The monster type a key names: "1"-"9" 0-8, "A" up to `last` from 9.
int type_key(const std::string& key, char last);

}  // namespace spled
