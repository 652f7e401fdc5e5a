#pragma once
// What the treasure ranks, chest traps and encounter tables mean. A rank is given by its row
// r (rank r + 1), a floor by its row f (floor f + 1), a trap by its row t.
#include "data/packing.h"

// Field and cell indexes by name. Where one stored value packs several settings, each setting's
// name gives the same index and the accessors below read the digits; a name that covers a run of
// fields gives the first field of the run.
namespace field {

namespace treasure_ranks {
constexpr int gold = 0;  // gold g (0-2): dice 2g, chance and constant 2g + 1
constexpr int gold_multiplier = 6;
constexpr int items = 7;  // chance and range 7, lowest item 8
constexpr int descent_ageing = 8;
constexpr int no_trap = 8;
constexpr int trap_flags = 9;  // 9-11
constexpr int rows = 30;
constexpr int first_chest_row = 15;
}  // namespace treasure_ranks

namespace traps {
constexpr int adopted = 0;
constexpr int level = 1;
constexpr int rows = 15;
constexpr int none = 15;  // the chest's trap draw for "no trap"
}  // namespace traps

namespace encounters {
constexpr int max_groups = 0;
constexpr int pattern_mode = 0;
constexpr int ranges = 1;  // kind k (1-3): first 2k - 1, last 2k
}  // namespace encounters

namespace floor_entry_rules {
constexpr int no_teleport = 0;
constexpr int alignments = 1;
}  // namespace floor_entry_rules

}  // namespace field

struct Game;

// Gold n (0-2) of a rank: its dice, the chance in % that it is given and the constant added.
Dice rank_gold_dice(const Game& g, int r, int n);
int rank_gold_chance(const Game& g, int r, int n);
Dice rank_gold_multiplier(const Game& g, int r);  // the constant is the base multiplier
// Chance in % of the chest's item n (1-3); items 2 and 3 of ranks 16-30 come from TRAPS.
// Ranks 1-15 give no chest: 0.
int rank_item_chance(const Game& g, int r, int n);
// The first item's chance as stored, also for ranks 1-15, which give no chest.
int rank_stored_item_chance(const Game& g, int r);
int rank_item_count(const Game& g, int r);  // items in the range
int rank_lowest_item(const Game& g, int r);
bool rank_no_trap(const Game& g, int r);             // the chest may have no trap
bool rank_allows_trap(const Game& g, int r, int t);  // false for t outside 0-14
void set_rank_allows_trap(Game& g, int r, int t, bool allowed);

// Days added to each member's age on the way down from the town, kept in the tens digits of
// column 8 of rows 0-3.
int descent_ageing_days(const Game& g);
void set_descent_ageing_days(Game& g, int days);

bool trap_adopted(const Game& g, int t);
int trap_level(const Game& g, int t);
// The chest's trap for a rank of 16-30: 0-14, or field::traps::none. Gives up after 301 rejected draws.
int draw_chest_trap(Game& g, int r);

// One chest item of rank r: lowest + INT(RND x count), drawn again while its acquisition
// difficulty v is above 0, RND x 90 < 3v + 2 x (floor count - floor) + 63 - INT(level / 6) and
// RND x 200 > 1 (level: the first group's monster level). 0 when a draw falls outside 1-120;
// at most 1000 draws.
int draw_chest_item(Game& g, int r, int monster_level, int floor);

// Most monster groups for an encounter kind 1-4.
int encounter_max_groups(const Game& g, int f, int kind);
struct MonsterRange {
    int first = 0;
    int last = 0;
};
MonsterRange encounter_range(const Game& g, int f, int category);  // category 1-3
// Attack pattern 1-5 for the random monsters or for monsters placed on cells.
int encounter_pattern(const Game& g, int f, bool placed);
int pattern_code(int pattern);     // (p + 2) MOD 5
int pattern_from_code(int digit);  // ((c + 2) MOD 5) + 1
// The first group's monster drawn from a range: rows above 119 and monsters whose appearance
// frequency rejects them are drawn again. -1 when the range holds no row 0-119 or no draw is
// accepted within 1000 draws.
int draw_range_monster(Game& g, int first, int last);

// Defaults of a new scenario: TREASURE_RANKS, TRAPS, TRAP_NAMES, ENCOUNTERS, FLOOR_ENTRY_RULES.
void set_default_treasure(Game& g);

// ---- writers of the rules editor: the units digit of a trap's cells, the chances above kept ----
void set_trap_adopted(Game& g, int t, bool adopted);
void set_trap_level(Game& g, int t, int level);

// ---- writers of the treasure-rank editor: every other digit group of each cell stays ----
void set_rank_gold_chance(Game& g, int r, int n, int chance);            // gold n 0-2; 0-100
void set_rank_gold_dice(Game& g, int r, int n, int faces, int count);    // each 0-90
void set_rank_gold_constant(Game& g, int r, int n, int constant);        // 0-90
void set_rank_gold_multiplier(Game& g, int r, const Dice& d);            // faces, count 0-30; base 0-9
// Item n (1-3); items 2 and 3 of ranks 16-30 above the units digit of TRAPS row r - 15.
void set_rank_item_chance(Game& g, int r, int n, int chance);            // 0-100
void set_rank_item_count(Game& g, int r, int count);                     // 1-91
void set_rank_lowest_item(Game& g, int r, int item);                     // 2-120
void set_rank_no_trap(Game& g, int r, bool no_trap);

// ---- writers of the encounter editor, on ENCOUNTERS row f ----
void set_encounter_max_groups(Game& g, int f, int category, int groups);  // category 1-3; 1-4
// Attack patterns 1-5 of the random monsters and of the monsters placed on cells.
void set_encounter_patterns(Game& g, int f, int pattern, int placed);
// First or last monster row (0-119) of a category's range.
void set_encounter_first(Game& g, int f, int category, int monster);
void set_encounter_last(Game& g, int f, int category, int monster);
