#pragma once
// The file scramble: every number a data file stores carries an offset formed from that file's key,
// the element's subscripts and constants of its table, and every file carries check values that bind
// it to its scenario. One set of constants (scramble.cpp) serves every writer and every reader.
#include <cstdint>
#include <string>

#include "data/game.h"

namespace scramble {

// Adding the offsets (writers) or removing them (readers).
enum class Dir { Add, Remove };

// A new file key, 1000 to 9999: one random draw.
int draw_file_key(Game& g);
// A new scenario identity number, 1000 to 9999: one random draw.
int draw_scenario_identity(Game& g);

// Offsets of the single check values, by the key of their file.
double system_identity_offset(double key);
double character_identity_offset(double key);
double progress_offset(double key);
double floor_identity_offset(double key);
double floor_number_offset(double key);

// Offsets of the floor file's elements (the play store decodes one floor at a time).
double floor_plane_offset(int plane, double key, int x, int y);
double floor_rule_offset(double key, int r);
double message_code_offset(double key, int i, int j);

// The largest offset a writer adds to ROSTER field j (0-39) or to ROSTER_TOTALS column k (0-5) of
// any row under any key; error 9 outside those.
int largest_roster_offset(int j);
int largest_total_offset(int k);
// The largest plain ROSTER_TOTALS column k (0-5) that every key stores again in every row.
std::int32_t largest_storable_total(int k);

// Whole tables in place. The system tables: SCENARIO_ID(1..2) when `password_groups`, CLASSES, RACES,
// RULES(1..73), ENCOUNTERS, TRAPS, SPELLS, TREASURE_RANKS, FLOOR_ENTRY_RULES, ITEMS, MONSTERS and
// INITIAL_STOCK; removing skips the tail columns of ITEMS (16-26) and MONSTERS (20-25) that hold 0 or
// less. SCENARIO_ID(0), RULES(0) and LEVEL_FACTOR_PARTS are not touched.
void system_tables(Game& g, double key, Dir d, bool password_groups);
// ROSTER, ROSTER_TOTALS, VISITED, PARTY(0..18), SHOP_STOCK. A plain total below -2^31 or above
// largest_storable_total is error 67 naming ROSTER_TOTALS when adding, raised before any table
// changes; when removing, the totals stay as they were and false marks the file as damaged.
bool character_tables(Game& g, double key, Dir d);
// The current floor: the four planes of FLOOR_MAP, FLOOR_RULES(0..3) and MSG_CODES(0..4, 1..28).
void current_floor(Game& g, double key, Dir d);

// LEVEL_FACTORS split into the two whole parts, each stored with its offset, and rebuilt from them.
void split_level_factors(Game& g, double key);
void rebuild_level_factors(Game& g, double key);

// The character check digits of a roster row from its plain values: 0 to 999 whatever the fields
// hold (a negative age included).
int character_check_digits(const Game& g, int row);
// Puts each row's digits into the low three digits of ROSTER(row, 9), keeping the digits above.
void set_character_check_digits(Game& g);
// The row's low three digits of field 9 are its check digits.
bool character_row_passes(const Game& g, int row);
// The sum the progress check carries, from the plain VISITED and SHOP_STOCK(1..120).
double progress_sum(const Game& g);

}  // namespace scramble

// The two password groups of an edit password (0 = none), plain, into SCENARIO_ID(1..2): a one-way
// digest salted with the scenario identity SCENARIO_ID(0), never both 0 for a password.
void set_password_groups(Game& g, long long password);
// The scenario has an edit password: one of the plain groups is not 0.
bool has_password(const Game& g);
// A typed password line as the program takes it: the first 8 bytes read as a number, rounded to whole.
double password_value(const std::string& typed);
// The typed line opens the scenario (always true without a password).
bool password_matches(const Game& g, const std::string& typed);

// Removes the scramble from every numeric table of the system file (key RULES(0)) and of the
// character file (`character_key`), leaving SCENARIO_ID(0), RULES(0), LEVEL_FACTOR_PARTS and the
// floor tables alone. False when a character total could not be unscrambled or could not be stored
// again (a damaged file).
bool WRTCAL(Game& g, int character_key);
