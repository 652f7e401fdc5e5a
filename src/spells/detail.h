#pragma once
// Small readers and steps that the spell and chest procedures share. Not for other subsystems.
#include <cstdint>
#include <string>
#include <string_view>

#include "data/game.h"

namespace spells_detail {

// RND: one fresh draw.
inline double rnd(Game& g) { return g.p.rnd(); }

// A stored value as a whole number, half away from zero.
long long whole(double v);
// A stored value as a whole number held within lo..hi.
int held(double v, int lo, int hi);

// RULES.spell_use_mode: points exactly when it is 2, uses per level for any other value.
bool points_mode(const Game& g);
// RULES.item_slots held within 0-10, as every loop over item slots takes it.
int item_slots(const Game& g);
// The party's size held within 0-8.
int members(const Game& g);

// The MONSTERS row of battle group grp (0-3): 0-119, or -1 for no group.
int group_monster(const Game& g, int grp);
// The name the group shows: identified or not by GROUP_UNIDENTIFIED.
const std::string& group_name(const Game& g, int grp);

// Alive: status at most 12000.
bool alive_code(long long status);

// Text at the cursor.
void say(Game& g, std::string_view sjis);
// A number at the cursor in the print form (" 3 ").
void say_number(Game& g, double v);
// n blanks at (row, col), the cursor staying on the row.
void blank_at(Game& g, int row, int col, int n);

// The spell-use digit of level L (1-9) of a packed per-level value.
int level_digit(long long v, int L);

// The kill of a monster of group grp by roster row `killer` (-1: nobody is credited).
void credit_kill(Game& g, int grp, int killer);

// Adds n to EXP_RESULTS(1), held within 32 bits.
void add_battle_experience(Game& g, long long n);

// Whether an alignment rule of floor g (1-15) bars anyone in the party.
bool floor_bars_party(const Game& g, int floor);
// FLOOR_ENTRY_RULES column of floor 1-15 (as a whole number); 0 for a floor outside.
int floor_entry_rule(const Game& g, int floor, int column);

}  // namespace spells_detail

namespace spells_detail {
// The member in party slot s leaves: later members move up with their MEMBER_STATE rows, the
// last row is cleared and the size falls by one; with `marching`, the member also leaves the
// first (old size) entries of MARCHING_ORDER.
void leave_party(Game& g, int s, bool marching);
}  // namespace spells_detail

#include <vector>

namespace spells_detail {
// The spells of a school (0 holy, 1 magic) that characters may learn and cast, in list order:
// in use, learning rate 1 or more, level 1-9, a restriction that lets characters cast; by level,
// then by number.
std::vector<int> school_list(const Game& g, int school);
// Whether spell s can be learnt at all (the same tests, one spell).
bool learnable(const Game& g, int s);
// The caster's uses or points now, and the maximum, of a school.
std::int32_t& uses_now(Game& g, int r, int school);
std::int32_t& uses_max(Game& g, int r, int school);
// Whether roster row r can pay for spell s now.
bool payable(const Game& g, int r, int s);
}  // namespace spells_detail
