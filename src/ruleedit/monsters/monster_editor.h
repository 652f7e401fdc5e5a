#pragma once
// The monster editor's own state, sections and shared screens, for its files only.
#include <functional>
#include <string>

#include "data/game.h"
#include "ui/choice.h"

// Where one pass of the editor's loop goes on.
enum class MonsterSection {
    MONSTER_EDITOR_LOOP,     // the main screen, drawn afresh
    MONSTER_EDITOR_WAIT,     // the menu's wait, nothing redrawn
    DISPATCH_MONSTER_FIELD,  // the field in `selection` is checked and edited
    MONSTER_EDITOR_EXIT,
};

// The editor's variables: all 0 when MONST is entered, shared by every screen of one call.
struct MonsterEditor {
    Game& g;
    int current_monster = 0;  // row 0-119
    int attack_count = 0;     // as the top of the loop read it
    int input_mode = 0;       // 1 chosen by key, 0 by click
    int selection = 0;        // the field number, then a screen's own answer
    int picture_flag = 0;
    std::string key;
    int cancel_flag = 0;
    int picture_limit = 0;

    int m() const { return current_monster; }
};

// ---- shared screens ----
void MONSTER_RECORD_SCREEN(MonsterEditor& e);
void SHOW_ATTACK_PATTERN(MonsterEditor& e);
void CLEAR_MONSTER_PROMPT(Game& g);
void CHOOSE_MONSTER(MonsterEditor& e);
// A click on a name of the grid MHYOJI drew: its row in `selection`, or 999 on the cancel box
// while `cancel_flag` is 1.
void PICK_MONSTER_CELL(MonsterEditor& e);
void MONSTER_TABLE_MENU(MonsterEditor& e);

// ---- field editors: each returns where the loop goes on ----
MonsterSection edit_monster_field(MonsterEditor& e, int f);
MonsterSection ATTACK_PATTERN_CHOOSER(MonsterEditor& e);
MonsterSection MONSTER_PICTURE_FIELDS(MonsterEditor& e);

// ---- answers ----
// How a typed number becomes whole once it passed its range test.
enum class Whole { floor, round_away, round_even };
// Which value a typed line's range test takes: the whole value, the value as typed, or, after the
// exact line "0", which answers 0, the value as typed (zero_or_typed) or the whole value
// (zero_or_whole). Both zero_ rules test from 1: any other line worth 0 is asked again.
enum class Range { of_whole, of_typed, zero_or_typed, zero_or_whole };
// A typed line at (row, col) after `prompt` (UTF-8) in text colour 7, `before` drawn first, asked
// again until it passes its range test; then made whole. A line too large for a single never fits.
long long typed_number(Game& g, const std::function<void()>& before, int row, int col, const char* prompt,
                       double lo, double hi, Range range, Whole whole);
// The picker on lo..hi as WORK.mouse_button already asks it; its answer.
int sentak(Game& g, int lo, int hi);
