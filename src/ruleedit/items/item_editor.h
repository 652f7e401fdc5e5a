#pragma once
// The item editor's parts: its state, its sections and the subroutines its units share. Only ITEM
// (ruleedit.h) is called from outside.
#include <optional>
#include <string>

#include "data/game.h"
#include "ui/choice.h"

// One per call of ITEM, zero at entry.
struct ItemEdit {
    int current_item = 0;    // 1-120
    int field_selector = 0;  // 1-69
    int chosen_by_key = 0;   // 1 when the last choice came from a key
    int all_items_flag = 0;  // the pickers' all-items box
    int bulk_mode = 0;       // the carry screen's all-items mode
    int inverted_switch = 0;
};

enum class ItemSection { ITEM_SCREEN, ITEM_MENU, ITEM_INPUT, FIELD_GATE, FIELD_DISPATCH, LEAVE };

// ---- screens and subroutines ----
// The screen cleared, the boxes of the fields offered, the record; ITEM_MENU follows.
ItemSection ITEM_SCREEN(Game& g, ItemEdit& e);
void ITEM_RECORD_SCREEN(Game& g, const ItemEdit& e);
void CLEAR_PROMPT_ROWS(Game& g);
// The big digit boxes lo..hi, 60 wide and 64 apart along the foot (y 395-431), of the questions
// asked in the prompt rows.
NumberStrip big_digit_strip(int lo, int hi);
void CHOOSE_ITEM(Game& g, ItemEdit& e);
void ITEM_TABLE_MENU(Game& g, ItemEdit& e);
void CARRY_EFFECT_SWITCHES(Game& g, ItemEdit& e);

// The number grid with the all-items box; typed when WORK.mouse_button is 2.
void ALL_ITEMS_VALUE_PICK(Game& g, ItemEdit& e);
// The number grid lo-hi with the all-items box; keys read and dropped unless `clicks_only`.
int all_items_grid(Game& g, ItemEdit& e, int lo, int hi, bool clicks_only);
// 1-100 typed at column 62 of row 3, its range line before it; halves to even; asked again outside.
int typed_percent_at_row_3(Game& g);
// Clicks only: -n to -1 above lo to hi; the all-items box when `all_items` is offered.
void SIGNED_VALUE_PICK(Game& g, ItemEdit& e, int n, int lo, int hi, bool all_items);

// A typed whole number at (row, col) after `prompt` (UTF-8) in `colour`: halves to even, or INT
// when `floor`; range-checked as a real before any conversion; none when outside lo-hi.
std::optional<long long> ask_item_number(Game& g, int row, int col, const char* prompt, long long lo,
                                         long long hi, bool floor, int colour = 7);

// "現在は ", a percentage and `tail` at (row, col) in colour 6.
void show_now_percent(Game& g, int row, int col, int value, const char* tail);

// The editor of field_selector; the next section.
ItemSection FIELD_DISPATCH(Game& g, ItemEdit& e);

// ---- field editors, each returning the next section ----
ItemSection ITEM_NAME_EDIT(Game& g, ItemEdit& e);
ItemSection ITEM_KIND_MENU(Game& g, ItemEdit& e);
ItemSection ITEM_PRICE_EDIT(Game& g, ItemEdit& e);
ItemSection INITIAL_STOCK_EDIT(Game& g, ItemEdit& e);
ItemSection CLASS_FLAG_TOGGLE(Game& g, ItemEdit& e);
ItemSection ALIGNMENT_RULE_EDIT(Game& g, ItemEdit& e);
ItemSection SEX_RULE_EDIT(Game& g, ItemEdit& e);
ItemSection RACE_FLAG_TOGGLE(Game& g, ItemEdit& e);
ItemSection AC_EDIT(Game& g, ItemEdit& e);
ItemSection ABILITY_CHANGE_EDIT(Game& g, ItemEdit& e);
ItemSection ATTACKS_EDIT(Game& g, ItemEdit& e);
ItemSection HP_PER_STEP_EDIT(Game& g, ItemEdit& e);
ItemSection DAMAGE_DICE_EDIT(Game& g, ItemEdit& e);
ItemSection CRITICAL_EDIT(Game& g, ItemEdit& e);
ItemSection USE_SPELL_EDIT(Game& g, ItemEdit& e);
ItemSection POWER_MIRACLE_EDIT(Game& g, ItemEdit& e);
ItemSection USE_BREAK_EDIT(Game& g, ItemEdit& e);
ItemSection POWER_BREAK_EDIT(Game& g, ItemEdit& e);
ItemSection WEIGHT_EDIT(Game& g, ItemEdit& e);
ItemSection BROKEN_INTO_EDIT(Game& g, ItemEdit& e);
ItemSection CURSE_TOGGLE(Game& g, ItemEdit& e);
ItemSection RANGE_TOGGLE(Game& g, ItemEdit& e);
ItemSection TYPE_FLAG_TOGGLE(Game& g, ItemEdit& e);
ItemSection DIFFICULTY_EDIT(Game& g, ItemEdit& e);
ItemSection SPELL_RESIST_MENU(Game& g, ItemEdit& e);
// Resistances 38-44 (fire, cold, poison, petrify, drain, paralysis, critical): the switch flips;
// switched on, the kind's values follow.
ItemSection RESIST_SWITCH(Game& g, ItemEdit& e);
// Kind k 0-5 (fire, cold, poison, petrify, drain, paralysis): its values until "0".
ItemSection RESIST_MENU(Game& g, ItemEdit& e, int k);
ItemSection CRITICAL_NULLIFY_EDIT(Game& g, ItemEdit& e);
ItemSection CORROSION_EDIT(Game& g, ItemEdit& e);
