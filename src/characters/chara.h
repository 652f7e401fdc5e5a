#pragma once
// The character menu's commands and what they share.
#include <functional>

#include "characters/detail.h"
#include "data/game.h"

namespace chars {

// Where a command goes when it ends.
enum class After {
    menu_after_look,  // the sheet again, then the command menu
    cast_again,       // the casting screen from its school choice
    leave,            // out of the character menu
};

struct Menu {
    Game& g;
    int slot = 1;         // the chosen member's party slot
    bool direct = false;  // the caller chose the member
    int command = 0;      // the entry being carried out
    ItemCount count;      // of the current character, as last counted
};

int current(const Menu& m);  // WORK.current_char as a row

After give_gold(Menu& m);
After give_item(Menu& m);
After equip(Menu& m);
After cast(Menu& m);
After use_item(Menu& m);
After discard(Menu& m);
After identify(Menu& m);

// The grid of the current character's items; equipped ones are marked unavailable with the flag.
ItemCount ITEM_LIST(Menu& m, bool equipped_unavailable);
// The number (1-10) of a box of ITEM_LIST's grid chosen by key or click, among those `listed`
// holds for; 0 goes back.
int choose_item(Game& g, const std::function<bool(int number)>& listed);
// The slot of an item ITEM_LIST shows for the current character, chosen the same way.
int choose_slot(Menu& m);
// A grid box of item list position p (0-based) at x from `left`.
Box grid_box_of(int p, int left, int width);
// The member a spell or item works on: its party slot, or 0 to go back.
int choose_target(Game& g);
// Whether a slot code's item breaks now (one draw); a broken one is replaced and shown.
void break_roll(Game& g, int slot, int chance);
bool in_town(const Game& g);
// Magic does not work where the party stands in the dungeon.
bool magic_blocked(const Game& g);
// Whether row r has no free item slot left.
bool pack_full(const Game& g, int r);

}  // namespace chars
