/*
 * Reads and writes the numbers packed as decimal digits into the float cells of the roster, party
 * and visited tables, through packing's digit, pair, low, above and high helpers. Readers pass
 * through `within`, so a damaged value out of range becomes a marker (-1 or 0) instead of a bad
 * index. Writers replace only their own digit places and keep the rest of the cell. Row moves keep
 * the per-floor flags fixed to their rows, counters stay below what the scramble can store, and
 * name_refusal screens names for separators and blanks.
 */
#include "data/characters.h"

#include <algorithm>
#include <array>
#include <climits>
#include <limits>
#include <utility>
#include <vector>

#include "data/arith.h"
#include "data/classes.h"
#include "data/game.h"
#include "data/packing.h"
#include "data/scramble.h"
#include "platform/sjis.h"

namespace {

// Gives v as an int only when it lies in [lo, hi], otherwise `none`; within(7, 0, 1, -1) is -1, so
// a damaged digit reads as absent.
int within(long long v, int lo, int hi, int none) { return v >= lo && v <= hi ? static_cast<int>(v) : none; }

// Raises error 9 before any cell is touched, so an out-of-range index never reaches the tables.
void need(int i, int lo, int hi) {
    if (i < lo || i > hi) plat::raise(9);
}

float& cell(Game& g, int r, int f) { return g.ROSTER(r, f); }
double cell(const Game& g, int r, int f) { return g.ROSTER(r, f); }

// Field and place of ability k: even k in the pair at 10^2, odd k in the pair at 10^0.
int ability_field(int k) {
    // Four fields hold the eight abilities two apiece: k = 5 is field abilities + 2, place 0.
    need(k, 0, 7);
    return field::roster::abilities + k / 2;
}
int ability_place(int k) { return k % 2 == 0 ? 2 : 0; }

}  // namespace

// ---- status ----

long long condition_code(const Game& g, int r) {
    // Rounded half away from zero, so a status stored with a fraction still compares exactly with
    // the condition codes.
    return arith::round_away(cell(g, r, field::roster::status));
}
bool poisoned(long long code) {
    return packing::digit(static_cast<double>(code), field::condition::poisoned_digit) == 1;
}
bool paralysed(long long code) {
    return packing::digit(static_cast<double>(code), field::condition::paralysed_digit) == 1;
}
bool asleep(long long code) {
    return packing::digit(static_cast<double>(code), field::condition::asleep_digit) == 1;
}
bool able(long long code) {
    // Only the plain normal code, or that code plus 1000, counts as able; any other digit set
    // makes the member unable.
    return code == field::condition::normal || code == 1000 + field::condition::normal;
}
void cure_poison(Game& g, int r) {
    float& v = cell(g, r, field::roster::status);
    // Keeps the low three digits and drops every digit from place 3 up.
    v = static_cast<float>(packing::low(v, 3));
}
void cure_paralysis(Game& g, int r) {
    float& v = cell(g, r, field::roster::status);
    // Replaces the low three digits with the normal code and keeps every higher digit.
    v = static_cast<float>(packing::with_low(v, 3, field::condition::normal));
}

// ---- profile ----

int roster_sex(const Game& g, int r) {
    // Any highest part other than 0 or 1 reads as -1.
    return within(packing::high(cell(g, r, field::roster::profile)), 0, 1, -1);
}
int roster_race(const Game& g, int r) {
    return within(packing::digit(cell(g, r, field::roster::profile), 3), 0, field::races::rows - 1, -1);
}
int roster_alignment(const Game& g, int r) {
    // Alignment out of 1-3 reads as 0, not -1, unlike the other profile readers.
    return within(packing::digit(cell(g, r, field::roster::profile), 2), 1, 3, 0);
}
int roster_class(const Game& g, int r) {
    return within(packing::pair(cell(g, r, field::roster::profile), 0), 0, field::classes::rows - 1, -1);
}
void set_roster_sex(Game& g, int r, int sex) {
    float& v = cell(g, r, field::roster::profile);
    v = static_cast<float>(packing::with_high(v, sex));
}
void set_roster_race(Game& g, int r, int race) {
    float& v = cell(g, r, field::roster::profile);
    v = static_cast<float>(packing::with_digit(v, 3, race));
}
void set_roster_alignment(Game& g, int r, int alignment) {
    float& v = cell(g, r, field::roster::profile);
    v = static_cast<float>(packing::with_digit(v, 2, alignment));
}
void set_roster_class(Game& g, int r, int cls) {
    float& v = cell(g, r, field::roster::profile);
    v = static_cast<float>(packing::with_pair(v, 0, cls));
}

// ---- level and left place ----

int roster_level(const Game& g, int r) {
    // The level is the low three digits of its cell; the floor left on sits above them in the same
    // cell.
    return static_cast<int>(packing::low(cell(g, r, field::roster::level), 3));
}
void set_roster_level(Game& g, int r, int level) {
    float& v = cell(g, r, field::roster::level);
    v = static_cast<float>(packing::with_low(v, 3, level));
}
int roster_left_floor(const Game& g, int r) {
    return static_cast<int>(packing::above(cell(g, r, field::roster::level), 3));
}
void set_roster_left_floor(Game& g, int r, int floor) {
    float& v = cell(g, r, field::roster::level);
    v = static_cast<float>(packing::with_above(v, 3, floor));
}
int roster_left_facing(const Game& g, int r) {
    return within(packing::above(cell(g, r, field::roster::left_position), 4), 0, 3, -1);
}
int roster_left_x(const Game& g, int r) {
    return within(packing::pair(cell(g, r, field::roster::left_position), 2), 0, 19, -1);
}
int roster_left_y(const Game& g, int r) {
    return within(packing::pair(cell(g, r, field::roster::left_position), 0), 0, 19, -1);
}
void set_roster_left_place(Game& g, int r, int floor) {
    set_roster_left_floor(g, r, floor);
    // The stored place is facing x 10000 + the party position (x x 100 + y): facing 2 at x 5, y 7
    // stores 20507, which the readers above split back into 2, 5 and 7.
    const double facing = static_cast<double>(packing::low(g.PARTY(field::party::floor_facing), 2));
    cell(g, r, field::roster::left_position) =
        static_cast<float>(facing * 10000 + g.PARTY(field::party::position));
}

// ---- age ----

int age_years(double stored) {
    // Stored days are offset by 32000 from age 15: -32000 reads as 15, 0 as 15 + floor(32000 /
    // 365) = 102. age_stored is the inverse, so age_years(age_stored(y)) is y.
    return static_cast<int>(15 + arith::round_away(arith::int_floor((stored + 32000) / 365)));
}
double age_stored(int years) { return (years - 15) * 365.0 - 32000; }

// ---- schools ----
// Digit 3: holy realm - 1 (0-2) or 3 for the common holy spells, plus 4 for the common magic
// spells; digit 4: magic realm - 1, read only while digit 3 is below 4.

int roster_holy_realm(const Game& g, int r) {
    int d3 = packing::digit(cell(g, r, field::roster::schools), 3);
    // Digit 3 MOD 4 gives the holy part whether or not 4 is added for common magic: d3 = 5 gives
    // 1, realm 2.
    int holy = static_cast<int>(arith::mod(d3, 4));
    return holy == 3 ? 0 : holy + 1;
}
int roster_magic_realm(const Game& g, int r) {
    double v = cell(g, r, field::roster::schools);
    if (packing::digit(v, 3) >= 4) return 0;
    return packing::digit(v, 4) + 1;
}
void set_roster_realms(Game& g, int r, int holy, int magic) {
    float& v = cell(g, r, field::roster::schools);
    // Holy 2 with magic 0 gives d3 = 1 + 4 = 5 and d4 = 0. The write replaces every digit from
    // place 3 up, so nothing above digit 4 survives it.
    int d3 = (holy == 0 ? 3 : holy - 1) + (magic == 0 ? 4 : 0);
    int d4 = magic == 0 ? 0 : magic - 1;
    v = static_cast<float>(packing::with_above(v, 3, d4 * 10 + d3));
}
int roster_check_digits(const Game& g, int r) {
    // The check digits share the schools cell, in its low three digits.
    return static_cast<int>(packing::low(cell(g, r, field::roster::schools), 3));
}
void set_roster_check_digits(Game& g, int r, int digits) {
    float& v = cell(g, r, field::roster::schools);
    v = static_cast<float>(packing::with_low(v, 3, digits));
}

// ---- abilities and per-floor flags ----

int ability(const Game& g, int r, int k) {
    int f = ability_field(k);
    return packing::pair(cell(g, r, f), ability_place(k));
}
void set_ability(Game& g, int r, int k, long long value) {
    // Held within one pair: a change never borrows from the partner ability or the floor flags.
    const long long held = value < 0 ? 0 : (value > 99 ? 99 : value);
    // Example: 150 is stored as 99 and -3 as 0.
    float& v = cell(g, r, ability_field(k));
    v = static_cast<float>(packing::with_pair(v, ability_place(k), held));
}
int floor_done(const Game& g, int floor) {
    // The flag for a floor sits in roster row floor - 1, digit 4, whoever occupies that row; this
    // is why the row moves save and restore it.
    need(floor, 1, 15);
    return packing::digit(cell(g, floor - 1, field::roster::floor_done), 4);
}
void set_floor_done(Game& g, int floor, int value) {
    need(floor, 1, 15);
    float& v = cell(g, floor - 1, field::roster::floor_done);
    v = static_cast<float>(packing::with_digit(v, 4, value));
}
void repair_floor_done(Game& g, int r) {
    float& v = cell(g, r, field::roster::floor_done);
    // A value above 19999 has more than a 0 or 1 in digit 4 and up; keeping the low four digits
    // clears the flag (23456 becomes 3456).
    if (v > 19999) v = static_cast<float>(packing::low(v, 4));
}

// ---- music settings ----

long long roster_music_setting(const Game& g, int row) {
    return packing::high(cell(g, row, field::roster::settings_field));
}
void set_roster_music_setting(Game& g, int row, long long setting) {
    float& v = cell(g, row, field::roster::settings_field);
    v = static_cast<float>(packing::with_high(v, setting));
}

// ---- items ----

float& roster_slot(Game& g, int r, int s) {
    // Slots 1-10 map to the fields items through items + 9.
    need(s, 1, 10);
    return cell(g, r, field::roster::items - 1 + s);
}
float roster_slot(const Game& g, int r, int s) {
    need(s, 1, 10);
    return g.ROSTER(r, field::roster::items - 1 + s);
}
// The slot layout is identified x 10000 + equip x 1000 + item: make_slot(1, 1, 37) is 11037. An
// item outside 1-120 reads as 0.
int slot_item(double code) { return within(packing::low(code, 3), 1, 120, 0); }
int slot_equip(double code) { return packing::digit(code, 3); }
int slot_identified(double code) {
    // above() gives a long long; clamping keeps a damaged code inside int.
    return static_cast<int>(std::clamp<long long>(packing::above(code, 4), INT_MIN, INT_MAX));
}
double make_slot(int identified, int equip, int item) { return identified * 10000.0 + equip * 1000.0 + item; }

// ---- spells ----

bool knows_spell(const Game& g, int r, int s) {
    need(s, 1, 80);
    // Five spells per field, one digit each: spell 13 is field spells + 2, digit 2.
    return packing::digit(cell(g, r, field::roster::spells + (s - 1) / 5), (s - 1) % 5) == 1;
}
void set_knows_spell(Game& g, int r, int s, bool known) {
    need(s, 1, 80);
    float& v = cell(g, r, field::roster::spells + (s - 1) / 5);
    v = static_cast<float>(packing::with_digit(v, (s - 1) % 5, known ? 1 : 0));
}

// ---- totals ----

int level_uses(std::int32_t packed, int level) {
    need(level, 1, 9);
    // One digit per spell level, level 1 in digit 0.
    return packing::digit(packed, level - 1);
}
std::int32_t with_level_uses(std::int32_t packed, int level, int uses) {
    need(level, 1, 9);
    return static_cast<std::int32_t>(packing::with_digit(packed, level - 1, uses));
}

// ---- counters ----

namespace {

constexpr int kSixDigits = 999999;
constexpr std::int32_t kGoldCeiling = 1000000000;

void add_held(Game& g, int r, int f, int n) {
    float& v = cell(g, r, f);
    // The sum is taken in double and capped only from above, at what the scramble can still store
    // in six digits.
    v = static_cast<float>(std::min(static_cast<double>(v) + n, static_cast<double>(max_storable_roster(f))));
}

}  // namespace

// 999999 less the largest offset the scramble can add to field f, so a held value plus its offset
// stays within six digits.
int max_storable_roster(int f) { return kSixDigits - scramble::largest_roster_offset(f); }

std::int32_t total_ceiling(int k) {
    const std::int32_t storable = scramble::largest_storable_total(k);
    const bool capped = k == field::roster_totals::experience || k == field::roster_totals::gold;
    // Experience and gold are also held at one billion when the scramble would allow more.
    return capped ? std::min(kGoldCeiling, storable) : storable;
}

void add_kills(Game& g, int r, int kills) { add_held(g, r, field::roster::kills, kills); }
void add_age_days(Game& g, int r, int days) { add_held(g, r, field::roster::age, days); }

void add_total(Game& g, int r, int k, double n) {
    std::int32_t& v = g.ROSTER_TOTALS(r, k);
    constexpr long long kLeast = std::numeric_limits<std::int32_t>::min();
    // The sum is rounded half to even, then clamped between the least int32 and the ceiling before
    // the cast: 7 + 2.5 = 9.5 stores 10.
    v = static_cast<std::int32_t>(std::clamp<long long>(arith::round_even(v + n), kLeast, total_ceiling(k)));
}

// ---- row moves ----

namespace {

void copy_row(Game& g, int to, int from) {
    for (int f = 0; f < field::roster::fields; ++f) g.ROSTER(to, f) = g.ROSTER(from, f);
    for (int c = 0; c < 6; ++c) g.ROSTER_TOTALS(to, c) = g.ROSTER_TOTALS(from, c);
    g.ROSTER_NAMES(to) = g.ROSTER_NAMES(from);
}

void clear_row(Game& g, int r) {
    for (int f = 0; f < field::roster::fields; ++f) g.ROSTER(r, f) = 0;
    for (int c = 0; c < 6; ++c) g.ROSTER_TOTALS(r, c) = 0;
    g.ROSTER_NAMES(r).clear();
}

std::array<int, 15> save_flags(const Game& g) {
    std::array<int, 15> flags{};
    // Read by floor through floor_done, so the flags can be written back to the same rows after a
    // move.
    for (int f = 1; f <= 15; ++f) flags[static_cast<std::size_t>(f - 1)] = floor_done(g, f);
    return flags;
}

void restore_flags(Game& g, const std::array<int, 15>& flags) {
    for (int f = 1; f <= 15; ++f) set_floor_done(g, f, flags[static_cast<std::size_t>(f - 1)]);
}

}  // namespace

void remove_roster_row(Game& g, int r) {
    need(r, 0, field::roster::rows - 1);
    auto flags = save_flags(g);
    // Each later row moves up by one, then the last row is cleared; the restore afterwards puts
    // the floor flags back where they were before the shift.
    for (int i = r; i < field::roster::rows - 1; ++i) copy_row(g, i, i + 1);
    clear_row(g, field::roster::rows - 1);
    restore_flags(g, flags);
}

void swap_roster_rows(Game& g, int a, int b) {
    need(a, 0, field::roster::rows - 1);
    need(b, 0, field::roster::rows - 1);
    auto flags = save_flags(g);
    // Every field is swapped, floor flags included, and restore_flags then undoes the swap for the
    // flags.
    for (int f = 0; f < field::roster::fields; ++f) std::swap(g.ROSTER(a, f), g.ROSTER(b, f));
    for (int c = 0; c < 6; ++c) std::swap(g.ROSTER_TOTALS(a, c), g.ROSTER_TOTALS(b, c));
    std::swap(g.ROSTER_NAMES(a), g.ROSTER_NAMES(b));
    restore_flags(g, flags);
}

// ---- party ----

int party_size(const Game& g) {
    // A size outside 0 to the member limit reads as 0, an empty party.
    return within(arith::round_away(g.PARTY(field::party::size)), 0, field::party::max_members, 0);
}
int member_row(const Game& g, int s) {
    need(s, 1, field::party::max_members);
    // PARTY holds rows 1-based; the result is 0-based, with -1 for an empty or damaged entry
    // (within gives 0, less 1).
    return within(arith::round_away(g.PARTY(field::party::members - 1 + s)), 1, field::roster::rows, 0) - 1;
}
bool repeated_member(const Game& g, int s) {
    const int r = member_row(g, s);
    // Only earlier slots are compared, so the first of two equal entries counts as distinct; an
    // empty slot (-1) never repeats.
    for (int t = 1; t < s; ++t)
        if (r >= 0 && member_row(g, t) == r) return true;
    return false;
}
std::vector<int> distinct_member_slots(const Game& g) {
    std::vector<int> slots;
    for (int s = 1; s <= party_size(g); ++s)
        if (!repeated_member(g, s)) slots.push_back(s);
    return slots;
}
int free_member_slot(const Game& g, int limit) {
    // Only the slot just past the party is offered, and only when it is within both `limit` and
    // the member limit and holds no row; otherwise 0.
    const int s = party_size(g) + 1;
    if (s > std::min(limit, static_cast<int>(field::party::max_members))) return 0;
    return member_row(g, s) < 0 ? s : 0;
}
int current_char_row(const Game& g) { return static_cast<int>(arith::round_away(g.WORK.current_char)); }
int party_floor(const Game& g) {
    // floor_facing is floor x 100 + facing: 305 is floor 3 facing 5? No; facing is the low two
    // digits, so 302 is floor 3, facing 2.
    return within(packing::above(g.PARTY(field::party::floor_facing), 2), 0, 15, -1);
}
int party_facing(const Game& g) {
    return within(packing::low(g.PARTY(field::party::floor_facing), 2), 0, 3, -1);
}
void set_party_floor_facing(Game& g, int floor, int facing) {
    g.PARTY(field::party::floor_facing) = static_cast<float>(floor * 100 + facing);
}
// Tests the floor part against 0 without the range check the floor reader applies.
bool party_in_dungeon(const Game& g) { return packing::above(g.PARTY(field::party::floor_facing), 2) > 0; }
int party_x(const Game& g) { return within(packing::above(g.PARTY(field::party::position), 2), 0, 19, -1); }
int party_y(const Game& g) { return within(packing::low(g.PARTY(field::party::position), 2), 0, 19, -1); }
void set_party_position(Game& g, int x, int y) {
    g.PARTY(field::party::position) = static_cast<float>(x * 100 + y);
}
// Caster in the digits from place 3 up, parameters in the low three.
int effect_caster(double v) { return within(packing::above(v, 3), 0, field::roster::rows - 1, -1); }
int effect_params(double v) { return static_cast<int>(packing::low(v, 3)); }
int timer_steps(double v) { return static_cast<int>(packing::low(v, 3)); }
int timer_kind(double v) { return static_cast<int>(packing::above(v, 3)); }
int light_kind(double light) { return packing::digit(light, 1); }
int light_range(double light) { return static_cast<int>(packing::low(light, 1)); }
long long timed_light_kind(double timed) { return packing::high(timed); }
int timed_light_range(double timed) { return packing::digit(timed, 3); }
// Kinds of 2 and up see in the dark, except kind 3.
bool light_sees_dark(double light) { return light_kind(light) >= 2 && light_kind(light) != 3; }
// Compares the raw value with 20000 before it excludes kind 3.
bool timed_light_sees_dark(double timed) { return timed >= 20000 && timed_light_kind(timed) != 3; }
double display_settings(double monster_pictures, double spare_digit, double display_mode) {
    // Pictures in digit 0, the spare in digit 1, the mode in digit 2: (1, 0, 2) gives 201.
    return monster_pictures + 10 * spare_digit + 100 * display_mode;
}
int settings_monster_pictures(double v) { return static_cast<int>(packing::low(v, 1)); }
int settings_spare_digit(double v) { return packing::digit(v, 1); }
int settings_display_mode(double v) { return packing::digit(v, 2); }

// ---- visited marks: floor f in plane (f - 1) / 5, digit (f - 1) MOD 5 ----

bool visited(const Game& g, int x, int y, int floor) {
    need(floor, 1, 15);
    // Floor 7 sits in plane (7 - 1) / 5 = 1, digit 6 MOD 5 = 1.
    return packing::digit(g.VISITED(x, y, (floor - 1) / 5), (floor - 1) % 5) == 1;
}
int visited_digit(const Game& g, int x, int y, int floor) {
    // Unlike visited, an out-of-range floor gives 0 instead of error 9.
    if (floor < 1 || floor > 15) return 0;
    return packing::digit(g.VISITED(x, y, (floor - 1) / 5), (floor - 1) % 5);
}
void mark_visited(Game& g, int x, int y, int floor) {
    need(floor, 1, 15);
    float& v = g.VISITED(x, y, (floor - 1) / 5);
    v = static_cast<float>(packing::with_digit(v, (floor - 1) % 5, 1));
}

bool name_refusal(const std::string& name) {
    // An empty name is not refused here.
    if (name.empty()) return false;
    const std::string wide_blank = "\x81\x40";
    // Byte-wise search would find "," inside a double-byte character: walk whole characters.
    for (std::size_t i = 0; i < name.size();) {
        const auto b = static_cast<unsigned char>(name[i]);
        // A lead byte with a byte after it is skipped as one character; a lead byte at the very
        // end is tested as a single byte.
        if (plat::is_lead_byte(b) && i + 1 < name.size()) {
            i += 2;
            continue;
        }
        if (b == ',' || b == ':') return true;
        ++i;
    }
    // A leading quote, or a blank at either end, refuses the name.
    if (name.front() == '"' || name.front() == ' ' || name.back() == ' ') return true;
    if (name.compare(0, 2, wide_blank) == 0) return true;
    // A wide blank at the end counts only when the last character is itself two bytes, so a
    // trailing byte pair that spans two characters is not taken for it.
    return name.size() >= 2 && plat::last_char_bytes(name) == 2 &&
           name.compare(name.size() - 2, 2, wide_blank) == 0;
}

long long spell_uses_as_points(double uses, int levels) {
    // Levels are clamped to 0-9 and each level's digit is weighted by its level: uses 302 over 3
    // levels gives 1 x 2 + 2 x 0 + 3 x 3 = 11.
    levels = std::clamp(levels, 0, 9);
    long long points = 0;
    for (int l = 1; l <= levels; ++l) points += l * packing::digit(uses, l - 1);
    return points;
}
