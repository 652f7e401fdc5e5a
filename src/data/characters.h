#pragma once
// What the packed fields of the roster, the party and the visited-cell marks mean.
//
// Readers that turn a stored value into a table index return -1 (or 0 where 0 already means
// "none") when the value lies outside the table; the value itself stays as stored. Indexes
// that the caller supplies (a roster row, an ability, a slot, a spell, a floor) are subscripts:
// one outside its range is error 9.
#include <cstdint>
#include <string>
#include <vector>

#include "data/packing.h"

// Field and cell indexes by name. Where one stored value packs several settings, each setting's
// name gives the same index and the accessors below read the digits; a name that covers a run of
// fields gives the first field of the run.
namespace field {

namespace roster {
constexpr int status = 0;
constexpr int profile = 1;        // sex x 10000 + race x 1000 + alignment x 100 + class
constexpr int level = 2;          // left floor x 1000 + level
constexpr int left_position = 3;  // facing x 10000 + x x 100 + y
constexpr int hp = 4;
constexpr int max_hp = 5;
constexpr int age = 6;  // days since the 15th birthday, minus 32000
constexpr int kills = 7;
constexpr int ac_bonus = 8;
constexpr int schools = 9;      // magic digit x 10000 + holy digit x 1000 + check digits
constexpr int abilities = 10;   // fields 10-13, two abilities each
constexpr int floor_done = 10;  // digit 4 of field 10, rows 0-14
constexpr int items = 14;       // slot s (1-10) is field 13 + s
constexpr int spells = 24;      // fields 24-39, one digit per spell
constexpr int fields = 40;
constexpr int rows = 20;
// Where the music settings ride while the character file is written: digit 4 of field 13.
constexpr int settings_field = 13;
constexpr int bgm_off_row = 18;
constexpr int bgm_kind_row = 19;
}  // namespace roster

// Condition codes of ROSTER.status.
namespace condition {
constexpr int free_row = 0;
constexpr int normal = 1;
constexpr int asleep_digit = 1;     // +10
constexpr int paralysed_digit = 2;  // +100
constexpr int poisoned_digit = 3;   // +1000
constexpr int stoned = 10000;       // 10000 to 19999
constexpr int dead = 20000;
constexpr int soul = 25000;
constexpr int lost = 30000;
}  // namespace condition

namespace roster_totals {
constexpr int experience = 0;
constexpr int gold = 1;
constexpr int holy_now = 2;
constexpr int holy_max = 3;
constexpr int magic_now = 4;
constexpr int magic_max = 5;
}  // namespace roster_totals

namespace party {
constexpr int size = 0;
constexpr int members = 1;  // cells 1-8
constexpr int floor_facing = 9;
constexpr int position = 10;
constexpr int light = 11;
constexpr int guard = 12;
constexpr int identify = 13;
constexpr int last_floor_facing = 14;
constexpr int last_position = 15;
constexpr int levitate = 16;  // also the display settings while the character file is written
constexpr int invisible = 17;
constexpr int light_timed = 18;
constexpr int levitate_timer = 19;
constexpr int invisible_timer = 20;
constexpr int max_members = 8;
}  // namespace party

// Facing codes, also the compass of DIR_NAMES.
namespace compass {
constexpr int north = 0;
constexpr int east = 1;
constexpr int south = 2;
constexpr int west = 3;
}  // namespace compass

}  // namespace field

struct Game;

// ---- ROSTER.status ----
long long condition_code(const Game& g, int r);  // the stored code rounded half away from zero
bool poisoned(long long code);                   // digit 3 is 1
bool paralysed(long long code);                  // digit 2 is 1
bool asleep(long long code);                     // digit 1 is 1
bool able(long long code);                       // exactly 1 or 1001
// The cures on the way home, for a code up to 2000: value MOD 1000 (the poison digit goes), and
// INT(value / 1000) x 1000 + 1 (paralysis and sleep go, the poison digit stays).
void cure_poison(Game& g, int r);
void cure_paralysis(Game& g, int r);

// ---- ROSTER.profile ----
// The part above 10^4: 0 male, 1 female; -1 for any other value.
int roster_sex(const Game& g, int r);
int roster_race(const Game& g, int r);       // RACES row 0-7; -1 for a digit of 8 or 9
int roster_alignment(const Game& g, int r);  // 1 good, 2 neutral, 3 evil; 0 for any other digit
int roster_class(const Game& g, int r);      // CLASSES row 0-14; -1 above 14
void set_roster_sex(Game& g, int r, int sex);
void set_roster_race(Game& g, int r, int race);
void set_roster_alignment(Game& g, int r, int alignment);
void set_roster_class(Game& g, int r, int cls);

// ---- ROSTER.level and the place where the character was left ----
int roster_level(const Game& g, int r);                 // value MOD 1000
void set_roster_level(Game& g, int r, int level);       // keeps the left floor
int roster_left_floor(const Game& g, int r);            // the thousands part: 0 in town, else the floor
void set_roster_left_floor(Game& g, int r, int floor);  // keeps the level
int roster_left_facing(const Game& g, int r);           // 0-3; -1 otherwise
int roster_left_x(const Game& g, int r);                // 0-19; -1 otherwise
int roster_left_y(const Game& g, int r);                // 0-19; -1 otherwise
// Row r stays where the party stands: left floor `floor`, and PARTY.floor_facing MOD 100 x 10000 +
// PARTY.position as the left position (the party's cells as stored).
void set_roster_left_place(Game& g, int r, int floor);

// ---- ROSTER.age ----
int age_years(double stored);  // 15 + INT((stored + 32000) / 365)
double age_stored(int years);  // (years - 15) x 365 - 32000

// ---- ROSTER.schools ----
// The realm (1-3) in which the character learns holy / magic spells; 0 = the common spells only.
int roster_holy_realm(const Game& g, int r);
int roster_magic_realm(const Game& g, int r);
void set_roster_realms(Game& g, int r, int holy, int magic);  // keeps the check digits
int roster_check_digits(const Game& g, int r);                // value MOD 1000
void set_roster_check_digits(Game& g, int r, int digits);     // keeps the realm digits

// ---- ROSTER.abilities and ROSTER.floor_done ----
int ability(const Game& g, int r, int k);                  // k 0-7
void set_ability(Game& g, int r, int k, long long value);  // held 0-99; keeps the other pair and digit 4
int floor_done(const Game& g, int floor);                  // floor 1-15: digit 4 of field 10 of row floor - 1
void set_floor_done(Game& g, int floor, int value);
// Load repair of any row: field 10 above 19999 (a per-floor flag of 2 or more) keeps value MOD 10000.
void repair_floor_done(Game& g, int r);

// ---- the music settings the character file carries above the two abilities of field 13 of rows
// bgm_off_row (music off) and bgm_kind_row (music kind); in play they are 0 there ----
long long roster_music_setting(const Game& g, int row);              // INT(value / 10000)
void set_roster_music_setting(Game& g, int row, long long setting);  // keeps the abilities

// ---- ROSTER_NAMES ----
// A typed name the character file could not give back as typed: a "," or ":" (either ends a
// value), a leading double quote, or a blank (half or full width) at either end. True when the
// name (Shift-JIS) must be refused.
bool name_refusal(const std::string& name);
// What a refused name is told (UTF-8).
inline constexpr const char* kNameRefusalMessage = "「,」「:」、先頭の「\"」、前後の空白は使えません";

// ---- ROSTER.items ----
float& roster_slot(Game& g, int r, int s);  // slot s 1-10
float roster_slot(const Game& g, int r, int s);
int slot_item(double code);        // 1-120; 0 for an empty slot or a number above 120
int slot_equip(double code);       // digit 3: 0 carried, 1 equipped, 2 equipped and cursed
int slot_identified(double code);  // the part above 10^4: 1 known, 0 not (held within int)
double make_slot(int identified, int equip, int item);

// ---- ROSTER.spells ----
bool knows_spell(const Game& g, int r, int s);  // s 1-80
void set_knows_spell(Game& g, int r, int s, bool known);

// ---- ROSTER_TOTALS spell uses, counted per level (RULES.spell_use_mode not 2) ----
int level_uses(std::int32_t packed, int level);  // level 1-9
std::int32_t with_level_uses(std::int32_t packed, int level, int uses);

// ---- counters that play raises, each held at the most its field can store ----
// A ROSTER field goes to the file as value + offset in the six-digit form, exact for every whole
// number below 1,000,000. A character changes rows, so the bound of field f is 999,999 less the
// largest offset any key adds to f in any row (scramble::largest_roster_offset): 997,302 for the
// kills and the age.
int max_storable_roster(int f);
// ROSTER_TOTALS are written with all their digits: only the 32-bit range bounds their stored form,
// 2,147,483,647 less the column's largest offset. Gold and experience stop lower, at the game's
// ceiling of 1,000,000,000.
std::int32_t total_ceiling(int k);
// Adds to the kills or the age (in days) of row r; the sum is held at the field's bound, and a
// value above it comes back to it.
void add_kills(Game& g, int r, int kills);
void add_age_days(Game& g, int r, int days);
// Adds n to ROSTER_TOTALS(r, k), rounded half to even; the sum is held at total_ceiling(k).
void add_total(Game& g, int r, int k, double n);

// ---- moving rows: the per-floor flag stays with the row number ----
// Deletes the character in row r: later rows move up, row 19 is cleared. PARTY is not touched.
void remove_roster_row(Game& g, int r);
void swap_roster_rows(Game& g, int a, int b);

// ---- PARTY ----
// Members 0-8: PARTY.size rounded half away from zero; 0 (no party) for any other value.
int party_size(const Game& g);
// Roster row of the member in party slot s (1-8); -1 for a cell that names no row.
int member_row(const Game& g, int s);
// Slot s names the same roster row as an earlier slot: a damaged party that names one character
// twice pays and counts that character once, at its first slot.
bool repeated_member(const Game& g, int s);
// The party slots 1..PARTY.size in marching order, each character once however often the cells
// name it (the repeated slots left out).
std::vector<int> distinct_member_slots(const Game& g);
// The slot a new member takes: PARTY.size + 1 while that is within `limit` and its cell names no
// roster row; 0 otherwise, so that a damaged size never puts a new member over a stored one.
int free_member_slot(const Game& g, int limit);
// The roster row `WORK.current_char` names, rounded as a subscript is (half away from zero);
// unchecked, so a row outside the roster fails at its first use.
int current_char_row(const Game& g);
int party_floor(const Game& g);   // 0 town, 1-15; -1 otherwise
int party_facing(const Game& g);  // 0-3; -1 otherwise
void set_party_floor_facing(Game& g, int floor, int facing);
bool party_in_dungeon(const Game& g);  // the floor part is above 0, a damaged floor above 15 too
int party_x(const Game& g);            // 0-19; -1 otherwise
int party_y(const Game& g);            // 0-19; -1 otherwise
void set_party_position(Game& g, int x, int y);
// Effect cells 11-13 (0 = no effect): the caster's roster row (-1 outside 0-19) and parameters.
int effect_caster(double v);
int effect_params(double v);
// Timer cells 18-20: steps left (999 = without end) and, for cell 18, the light's kind.
int timer_steps(double v);
int timer_kind(double v);
// The two lights: PARTY.light = caster row x 1000 + kind x 10 + range, PARTY.light_timed = kind x
// 10000 + range x 1000 + steps left. Kinds: 1 plain, 2 sees in darkness, 3 shows secret doors, 4 both.
int light_kind(double light);              // INT(v / 10) MOD 10
int light_range(double light);             // v rounded, MOD 10
long long timed_light_kind(double timed);  // INT(v / 10000)
int timed_light_range(double timed);       // INT(v / 1000) MOD 10
// Whether a light sees into darkness: the lasting one of kind 2 or 4-9, the timed one from 20000 on
// and not of kind 3.
bool light_sees_dark(double light);
bool timed_light_sees_dark(double timed);
// PARTY.levitate while the character file is written: the display settings, monster pictures +
// 10 x spare digit + 100 x display mode.
double display_settings(double monster_pictures, double spare_digit, double display_mode);
int settings_monster_pictures(double v);  // v MOD 10
int settings_spare_digit(double v);       // digit 1
int settings_display_mode(double v);      // digit 2

// ---- VISITED ----
bool visited(const Game& g, int x, int y, int floor);  // floor 1-15
void mark_visited(Game& g, int x, int y, int floor);
// The floor's visited digit of cell (x, y) as stored (any digit); 0 for a floor outside 1-15.
int visited_digit(const Game& g, int x, int y, int floor);

// ---- the rules editor's change to the point model of spell uses ----
// A total of uses kept one decimal digit per spell level L at 10^(L - 1) (levels 1 to `levels`,
// held to 0-9) as points: each use of level L is worth L; digits above `levels` count nothing.
long long spell_uses_as_points(double uses, int levels);
