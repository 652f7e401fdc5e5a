#include "data/scramble.h"

#include <sodium.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <utility>

#include "data/arith.h"
#include "data/characters.h"
#include "data/classes.h"
#include "data/file_lines.h"
#include "platform/numfmt.h"
#include "platform/platform.h"

namespace scramble {
namespace {

// ---- the constants: one set for every writer and reader ----
// An element's offset is (key MOD (A + i)) + B + an index term; a check value's is key MOD M + B.
// Every constant is at least 1, and every offset stays within 0 to 9,999 (1 to 9,999 in ITEMS and
// MONSTERS), so that a stored value of the tables' range keeps six digits.

struct RowCode {  // index term (i x j) MOD N
    int A, B, N;
};
struct LinearCode {  // index term i x D
    int A, B, D;
};
struct StepCode {  // index term (i x D) MOD N
    int A, B, D, N;
};
struct SingleCode {
    int M, B;
};

// System file.
constexpr SingleCode kPasswordGroups{3571, 409};
constexpr int kPasswordStep = 1231;  // x group number
constexpr RowCode kClasses{2003, 311, 97};
constexpr SingleCode kFactorPart0{1747, 523};
constexpr SingleCode kFactorPart1{2311, 89};
constexpr RowCode kRaces{1511, 97, 53};
constexpr LinearCode kRules{2713, 157, 41};
constexpr RowCode kEncounters{3001, 233, 71};
constexpr RowCode kTraps{1303, 401, 23};
constexpr RowCode kSpells{2207, 59, 331};
constexpr SingleCode kSystemIdentity{4001, 1777};
constexpr RowCode kTreasureRanks{1801, 29, 173};
constexpr RowCode kFloorEntryRules{1117, 617, 13};
constexpr RowCode kItems{3203, 131, 587};
constexpr RowCode kMonsters{2609, 43, 743};
constexpr StepCode kInitialStock{1901, 353, 7, 389};

// Character file.
constexpr RowCode kRoster{2503, 83, 101};
constexpr RowCode kRosterTotals{3307, 271, 29};
constexpr SingleCode kCharacterIdentity{2999, 613};
constexpr SingleCode kProgress{3413, 101};
constexpr int kVisitedA = 1409, kVisitedD = 307, kVisitedN = 211;
constexpr StepCode kParty{1607, 191, 13, 97};
constexpr StepCode kShopStock{2111, 73, 11, 401};

// Floor file.
constexpr RowCode kPlanes[4] = {{1213, 37, 61}, {1619, 113, 43}, {1021, 251, 89}, {2017, 19, 31}};
constexpr SingleCode kFloorIdentity{3119, 227};
constexpr SingleCode kFloorNumber{1013, 449};
constexpr LinearCode kFloorRules{1723, 61, 17};
constexpr RowCode kMessageCodes{1427, 7, 257};
constexpr int kMessageE = 3;

// Checks.
constexpr int kProgressN1 = 97, kProgressN2 = 89;
constexpr int kDigitBase = 89, kDigitPeriod = 7;      // field j: 89 + (j MOD 7)
constexpr int kTotalBase = 211, kTotalMultiple = 37;  // total k: 211 + 37 k

// The range of file keys and identity numbers.
constexpr int kKeyLow = 1000, kKeySpan = 9000;

// ---- offsets ----

// MOD of the key, exact for any key a garbled file holds. Every divisor is a constant above 1.
double key_mod(double key, int m) { return arith::mod(key, m); }

double row_offset(const RowCode& c, double key, int i, int j) {
    return key_mod(key, c.A + i) + c.B + (i * j) % c.N;
}
double single_offset(const SingleCode& c, double key) { return key_mod(key, c.M) + c.B; }
double stepped_offset(const StepCode& c, double key, int i) {
    return key_mod(key, c.A + i) + c.B + (i * c.D) % c.N;
}
double linear_offset(const LinearCode& c, double key, int i) { return key_mod(key, c.A + i) + c.B + i * c.D; }
double visited_offset(double key, int x, int y, int k) {
    return key_mod(key, kVisitedA + x) + k * kVisitedD + (x * y * k) % kVisitedN;
}

// The largest offset of column j over the rows: key MOD (A + i) is at most A + i - 1 for any key a
// writer draws (never negative), B is fixed and the index term is worked out row by row.
template <class T>
int largest_row_offset(const RowCode& c, int j) {
    if (j < 0 || j >= T::cols()) plat::raise(9);
    int most = 0;
    for (int i = 0; i < T::rows(); ++i) most = std::max(most, c.A + i - 1 + c.B + (i * j) % c.N);
    return most;
}

void apply(float& v, double offset, Dir d) {
    v = static_cast<float>(d == Dir::Add ? static_cast<double>(v) + offset : static_cast<double>(v) - offset);
}

// ROSTER_TOTALS hold whole 32-bit numbers, and a total moves between rows and files: only a plain
// total that every key stores in every row is kept. Adding, any other total is refused as a value
// the file cannot store, whatever this key would have made of it; removing, it can only come from
// a damaged file, and false tells so. Either way no total changes.
bool totals(Game& g, double key, Dir d) {
    double r[20][6];
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 6; ++j) {
            const double v = g.ROSTER_TOTALS(i, j), off = row_offset(kRosterTotals, key, i, j);
            r[i][j] = std::round(d == Dir::Add ? v + off : v - off);
            const double plain = d == Dir::Add ? v : r[i][j];
            if (plain >= -2147483648.0 && plain <= largest_storable_total(j)) continue;
            if (d == Dir::Add)
                throw plat::GameError{datafile::kErrNotWritten, plat::Where::here(), "ROSTER_TOTALS"};
            return false;
        }
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 6; ++j) g.ROSTER_TOTALS(i, j) = static_cast<std::int32_t>(r[i][j]);
    return true;
}

// The key's part of a row's offsets is the same for the whole row: worked out once a row.
template <class T>
void rows(T& table, const RowCode& c, double key, Dir d) {
    for (int i = 0; i < T::rows(); ++i) {
        const double m = key_mod(key, c.A + i);
        for (int j = 0; j < T::cols(); ++j) apply(table(i, j), m + c.B + (i * j) % c.N, d);
    }
}

// ITEMS and MONSTERS: the columns from `tail` on are removed only from values above 0, so columns an
// older file did not hold stay 0.
template <class T>
void rows_with_tail(T& table, const RowCode& c, int tail, double key, Dir d) {
    for (int i = 0; i < T::rows(); ++i) {
        const double m = key_mod(key, c.A + i);
        for (int j = 0; j < T::cols(); ++j) {
            float& v = table(i, j);
            if (d == Dir::Remove && j >= tail && !(v > 0)) continue;
            apply(v, m + c.B + (i * j) % c.N, d);
        }
    }
}

// A slow, salted password hash (Argon2id at the interactive limits), salted with the scenario
// identity and cut to two four-digit groups: what the file keeps is worth nothing to a fast guesser.
std::pair<int, int> password_groups(double identity, double password) {
    if (password == 0) return {0, 0};
    static const bool ready = sodium_init() >= 0;
    if (!ready) plat::raise(7);
    char salt[crypto_pwhash_SALTBYTES + 1];
    std::snprintf(salt, sizeof salt, "VOLKA-ID%08lld",
                  static_cast<long long>(std::round(std::clamp(identity, -9.0e6, 9.0e7))));
    char text[700];
    const int n = std::snprintf(text, sizeof text, "%.0f", password);
    unsigned char out[16];
    if (crypto_pwhash(out, sizeof out, text, static_cast<unsigned long long>(n),
                      reinterpret_cast<const unsigned char*>(salt), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                      crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        plat::raise(7);  // out of memory
    std::uint64_t h = 0;
    for (int i = 0; i < 8; ++i) h = h << 8 | out[i];
    int g1 = static_cast<int>(h % 10000);
    int g2 = static_cast<int>((h / 10000) % 10000);
    if (g1 == 0 && g2 == 0) g2 = 1;
    return {g1, g2};
}

}  // namespace

int draw_file_key(Game& g) { return kKeyLow + static_cast<int>(g.p.rnd() * kKeySpan); }

int draw_scenario_identity(Game& g) { return draw_file_key(g); }

int largest_roster_offset(int j) { return largest_row_offset<decltype(Game::ROSTER)>(kRoster, j); }
int largest_total_offset(int k) {
    return largest_row_offset<decltype(Game::ROSTER_TOTALS)>(kRosterTotals, k);
}
std::int32_t largest_storable_total(int k) {
    return std::numeric_limits<std::int32_t>::max() - largest_total_offset(k);
}

double system_identity_offset(double key) { return single_offset(kSystemIdentity, key); }
double character_identity_offset(double key) { return single_offset(kCharacterIdentity, key); }
double progress_offset(double key) { return single_offset(kProgress, key); }
double floor_identity_offset(double key) { return single_offset(kFloorIdentity, key); }
double floor_number_offset(double key) { return single_offset(kFloorNumber, key); }

double floor_plane_offset(int plane, double key, int x, int y) {
    return row_offset(kPlanes[plane & 3], key, x, y);
}
double floor_rule_offset(double key, int r) { return linear_offset(kFloorRules, key, r); }
double message_code_offset(double key, int i, int j) {
    return key_mod(key, kMessageCodes.A + i) + kMessageCodes.B + ((i + kMessageE) * j) % kMessageCodes.N;
}

void system_tables(Game& g, double key, Dir d, bool password_groups) {
    if (password_groups)
        for (int k = 1; k <= 2; ++k)
            apply(g.SCENARIO_ID(k), single_offset(kPasswordGroups, key) + k * kPasswordStep, d);
    rows(g.CLASSES, kClasses, key, d);
    rows(g.RACES, kRaces, key, d);
    for (int j = 1; j < g.RULES.size(); ++j) apply(g.RULES(j), linear_offset(kRules, key, j), d);
    rows(g.ENCOUNTERS, kEncounters, key, d);
    rows(g.TRAPS, kTraps, key, d);
    rows(g.SPELLS, kSpells, key, d);
    rows(g.TREASURE_RANKS, kTreasureRanks, key, d);
    rows(g.FLOOR_ENTRY_RULES, kFloorEntryRules, key, d);
    rows_with_tail(g.ITEMS, kItems, 16, key, d);
    rows_with_tail(g.MONSTERS, kMonsters, 20, key, d);
    for (int i = 0; i < g.INITIAL_STOCK.size(); ++i)
        apply(g.INITIAL_STOCK(i), stepped_offset(kInitialStock, key, i), d);
}

bool character_tables(Game& g, double key, Dir d) {
    const bool totals_fit = totals(g, key, d);
    rows(g.ROSTER, kRoster, key, d);
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y)
            for (int k = 0; k < 3; ++k) apply(g.VISITED(x, y, k), visited_offset(key, x, y, k), d);
    for (int i = 0; i <= 18; ++i) apply(g.PARTY(i), stepped_offset(kParty, key, i), d);
    for (int i = 0; i < g.SHOP_STOCK.size(); ++i)
        apply(g.SHOP_STOCK(i), stepped_offset(kShopStock, key, i), d);
    return totals_fit;
}

void current_floor(Game& g, double key, Dir d) {
    for (int p = 0; p < 4; ++p)
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 20; ++y) apply(g.FLOOR_MAP(x, y, p), floor_plane_offset(p, key, x, y), d);
    for (int r = 0; r < 4; ++r) apply(g.FLOOR_RULES(r), floor_rule_offset(key, r), d);
    for (int i = 0; i < 5; ++i)
        for (int j = 1; j <= 28; ++j) apply(g.MSG_CODES(i, j), message_code_offset(key, i, j), d);
}

void split_level_factors(Game& g, double key) {
    ::split_level_factors(g);
    for (int c = 0; c < g.LEVEL_FACTORS.size(); ++c) {
        g.LEVEL_FACTOR_PARTS(c, 0) += static_cast<float>(single_offset(kFactorPart0, key));
        g.LEVEL_FACTOR_PARTS(c, 1) += static_cast<float>(single_offset(kFactorPart1, key));
    }
}

void rebuild_level_factors(Game& g, double key) {
    // The parts stay in their stored form: decode a copy.
    const auto stored = g.LEVEL_FACTOR_PARTS;
    for (int c = 0; c < g.LEVEL_FACTORS.size(); ++c) {
        g.LEVEL_FACTOR_PARTS(c, 0) =
            static_cast<float>(std::round(stored(c, 0) - single_offset(kFactorPart0, key)));
        g.LEVEL_FACTOR_PARTS(c, 1) =
            static_cast<float>(std::round(stored(c, 1) - single_offset(kFactorPart1, key)));
    }
    ::rebuild_level_factors(g);
    g.LEVEL_FACTOR_PARTS = stored;
}

int character_check_digits(const Game& g, int row) {
    double s = 0;
    for (int j = 0; j < 40; ++j)
        if (j != 9) s += arith::mod(g.ROSTER(row, j), kDigitBase + j % kDigitPeriod);
    for (int k = 0; k < 6; ++k) s += arith::mod(g.ROSTER_TOTALS(row, k), kTotalBase + kTotalMultiple * k);
    double r = arith::mod(s, 1000);
    if (r < 0) r += 1000;
    return static_cast<int>(r);
}

void set_character_check_digits(Game& g) {
    for (int c = 0; c < field::roster::rows; ++c) set_roster_check_digits(g, c, character_check_digits(g, c));
}

bool character_row_passes(const Game& g, int row) {
    // A negative field counts its digits up from the thousand below, as the writer put them.
    int low = roster_check_digits(g, row);
    if (low < 0) low += 1000;
    return low == character_check_digits(g, row);
}

double progress_sum(const Game& g) {
    double s = 0;
    for (float v : g.VISITED.v) s += arith::mod(v, kProgressN1);
    for (int i = 1; i <= 120; ++i) s += arith::mod(g.SHOP_STOCK(i), kProgressN2);
    return s;
}

}  // namespace scramble

void set_password_groups(Game& g, long long password) {
    const auto [g1, g2] = scramble::password_groups(g.SCENARIO_ID(0), static_cast<double>(password));
    g.SCENARIO_ID(1) = static_cast<float>(g1);
    g.SCENARIO_ID(2) = static_cast<float>(g2);
}

bool has_password(const Game& g) { return g.SCENARIO_ID(1) != 0 || g.SCENARIO_ID(2) != 0; }

double password_value(const std::string& typed) {
    bool overflow = false;
    const double v = plat::val(typed.substr(0, 8), &overflow);
    return overflow ? v : std::nearbyint(v);
}

bool password_matches(const Game& g, const std::string& typed) {
    if (!has_password(g)) return true;
    const auto [g1, g2] = scramble::password_groups(g.SCENARIO_ID(0), password_value(typed));
    return g1 == g.SCENARIO_ID(1) && g2 == g.SCENARIO_ID(2);
}

bool WRTCAL(Game& g, int character_key) {
    scramble::system_tables(g, g.RULES(0), scramble::Dir::Remove, true);
    return scramble::character_tables(g, character_key, scramble::Dir::Remove);
}
