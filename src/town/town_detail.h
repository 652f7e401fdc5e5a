#pragma once
// What the town's places share: their sections, the member picker, the pub's lists, the ageing
// check, and small screen helpers.
#include <optional>
#include <string>
#include <string_view>

#include "data/characters.h"
#include "data/game.h"
#include "data/rules.h"
#include "ui/choice.h"

namespace town {

// The tables every place reads.
namespace fr = field::roster;
namespace frt = field::roster_totals;
namespace ft = field::terms;

// Whole numbers read from damaged rows (ages, maxima) are held within this, far beyond any that
// play reaches, so that no sum of them leaves 64 bits.
inline constexpr long long kHeld = 1000000000000LL;

// ---- the places' points ----
Section PUB_SCREEN(Game& g);
Section PUB_COMMANDS(Game& g);
Section SHOP_ENTRY(Game& g);
Section SHOP_SCREEN(Game& g);
Section SHOP_BUY(Game& g);
Section SHOP_SELL(Game& g);
Section SHOP_GATHER(Game& g);
Section SHOP_IDENTIFY(Game& g);
Section CASTLE_ENTRY(Game& g);
Section CASTLE_SCREEN(Game& g);
Section LEVEL_JUDGMENT(Game& g);
Section POINT_ALLOCATION(Game& g);
Section RANDOM_ABILITY_CHANGES(Game& g);
Section LEVEL_UP_FINISH(Game& g);
Section SHORTFALL_SCREEN(Game& g);
Section FURTHER_JUDGMENT(Game& g);
Section LEAVE_CASTLE(Game& g);
Section GOAL_ENDING(Game& g);
Section OFFER_GOAL_ITEM(Game& g);
Section TEMPLE_ENTRY(Game& g);
Section TEMPLE_HELP_LIST(Game& g);
Section TEMPLE_DISPEL(Game& g);
Section INN_ENTRY(Game& g);

// Builds and draws the buy screen's page that SHOP_PAGING names, with its controls (no wait).
void SHOP_BUY_PAGE(Game& g);

// ---- the castle's age subroutine: AGE_DAYS and LIFE_DAYS of WORK.current_char ----
void AGE_AND_LIFESPAN(Game& g);

// ---- the picker, the pub's lists and the ageing check ----
// Asks which member a facility serves; returns with PICKED_SLOT set. "0" closes the music and
// continues at TOWN_SCREEN; "9" shares the gold out and waits on.
void PICK_TOWN_MEMBER(Game& g);
// Number boxes with keys on the pub's waiting list; WAITING_COUNT the rows.
void SHOW_WAITING_CHOICES(Game& g);
// Takes those boxes and keys away again; WAITING_COUNT the rows.
void HIDE_WAITING_CHOICES(Game& g);
// Takes the number boxes off the pub's party list.
void HIDE_PARTY_CHOICES(Game& g);
// Retires WORK.current_char (party slot PICKED_SLOT) when past its lifespan; RETIRED_FLAG says so.
void AGE_CHECK(Game& g);

// Roster row r waits in town to join: normal, not left in the dungeon, not in the party.
bool waiting(const Game& g, int r);
// The roster row of the n-th waiting character (from 1), -1 for none.
int nth_waiting(const Game& g, int n);
// The members' limit as a loop bound, 1-8.
int party_limit(const Game& g);
// Item slots per character as a loop bound, 1-10.
int item_slots(const Game& g);

// ---- screen helpers ----
// Text centred on `centre` at `row`: from column centre - INT(bytes / 2), at least column 0, and cut
// at a whole character to the row so that it never wraps.
void centred(Game& g, int row, int centre, int colour, std::string_view text);
// `text` at (row, col) cut to the end of the row; the current colour.
void print_in_row(Game& g, int row, int col, std::string_view text);
// A facility's frame: the window cleared, a filled box in `colour`, the black inside.
void facility_frame(Game& g, int colour);
// Removes slot i (1-based) of roster row r: later slots move up, the last becomes empty.
void remove_slot(Game& g, int r, int i);
// The member in PICKED_SLOT as WORK.current_char; its roster row, or -1 when the slot names none.
int serve_picked(Game& g);
// The row 1..n of the item list HYOJI2 drew that a key or a click (from x 216 to `right_edge`)
// chooses; -1 for "0" or a click on `back`. Waits until one of them comes.
int list_choice(Game& g, int n, const Box& back, int right_edge);
// Leaves a facility: the music's close command, then the town screen.
Section leave_facility(Game& g);

}  // namespace town
