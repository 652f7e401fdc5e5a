/*
 * Moves one floor between the game tables and its 1,747-line file. A single template walk fixes
 * the order of the blocks and of the loops inside them, and the writing and reading visitors both
 * run through it, so a file reads back in the order it was written. The current-floor path
 * scrambles FLOOR_MAP, FLOOR_RULES and MSG_CODES in place before a write and unscrambles them
 * after a read. The store path reads a floor, still scrambled, into one index of the all-floors
 * tables, and decode_stored_floor turns it plain later.
 */
#include "data/floor_file.h"

#include <cmath>

#include "data/file_lines.h"
#include "data/scramble.h"
#include "platform/platform.h"

namespace {

// The seven blocks; each plane runs its own loop directions.
template <class V, class Cell, class Id, class Msg, class Rule>
void walk(V& v, Cell cell, Id id, Msg msg, Rule rule) {
    // Each block's loop directions are part of the file layout: changing one puts the values that
    // are read into other cells. The blocks hold 400, 3, 400, 140, 400, 4 and 400 values, 1,747 in
    // all.
    v.table("FLOOR_MAP");
    for (int x = 19; x >= 0; --x)
        for (int y = 0; y < 20; ++y) v.real(cell(x, y, 1));
    v.table("");
    for (int k = 0; k < 3; ++k) v.real(id(k));
    v.table("FLOOR_MAP");
    for (int x = 19; x >= 0; --x)
        for (int y = 19; y >= 0; --y) v.real(cell(x, y, 2));
    v.table("MSG_CODES");
    for (int i = 0; i < 5; ++i)
        for (int j = 1; j <= 28; ++j) v.real(msg(i, j));
    v.table("FLOOR_MAP");
    for (int x = 0; x < 20; ++x)
        for (int y = 19; y >= 0; --y) v.real(cell(x, y, 3));
    v.table("FLOOR_RULES");
    for (int r = 0; r < 4; ++r) v.real(rule(r));
    v.table("FLOOR_MAP");
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y) v.real(cell(x, y, 0));
}

template <class V>
void walk_current(Game& g, V& v, float (&ids)[3]) {
    walk(
        v, [&g](int x, int y, int k) -> float& { return g.FLOOR_MAP(x, y, k); },
        [&ids](int k) -> float& { return ids[k]; },
        [&g](int i, int j) -> float& { return g.MSG_CODES(i, j); },
        [&g](int r) -> float& { return g.FLOOR_RULES(r); });
}

void check_floor(int floor) {
    // floor_file_name indexes its digit string with the floor, so anything outside 1-15 stops here
    // with error 9.
    if (floor < 1 || floor > 15) plat::raise(9);
}

// Fields 1 and 2 were written with offsets drawn from the key in field 0, so the same key removes
// them again.
FloorChecks decode_checks(const float (&ids)[3]) {
    return {ids[0], ids[1] - scramble::floor_identity_offset(ids[0]),
            ids[2] - scramble::floor_number_offset(ids[0])};
}

}  // namespace

std::string floor_file_name(const std::string& stem, int floor) {
    check_floor(floor);
    // Floor 12 gives stem + "-CF.DAT".
    return stem + "-" + "0123456789ABCDEF"[floor] + "F.DAT";
}

std::string floor_file_name(const Game& g, int floor) { return floor_file_name(g.FILE_STEMS(1), floor); }

void messages_to_codes(Game& g) {
    for (int i = 0; i < 5; ++i) {
        const std::string& t = g.MSG_TEXT(i);
        // The unsigned char cast keeps bytes 128-255 as positive codes.
        for (int j = 1; j <= 28; ++j)
            g.MSG_CODES(i, j) = j <= static_cast<int>(t.size()) ? static_cast<unsigned char>(t[j - 1]) : 0.0f;
    }
}

void codes_to_messages(Game& g) {
    for (int i = 0; i < 5; ++i) {
        std::string t(28, '\0');
        for (int j = 1; j <= 28; ++j) {
            // Codes pass through a float and an unscramble, so they are rounded first; any code
            // outside 0-255, NaN included, raises error 5.
            const double c = std::round(g.MSG_CODES(i, j));
            if (!(c >= 0 && c <= 255)) plat::raise(5);
            t[j - 1] = static_cast<char>(static_cast<unsigned char>(c));
        }
        g.MSG_TEXT(i) = std::move(t);
    }
}

int write_floor_file(Game& g, int floor) {
    check_floor(floor);
    // The codes are made before the scramble so that the file carries the current text.
    messages_to_codes(g);
    const int key = scramble::draw_file_key(g);
    float ids[3] = {static_cast<float>(key),
                    static_cast<float>(g.SCENARIO_ID(0) + scramble::floor_identity_offset(key)),
                    static_cast<float>(floor + scramble::floor_number_offset(key))};
    scramble::current_floor(g, key, scramble::Dir::Add);
    datafile::Lines lines;
    datafile::Writer w{lines};
    walk_current(g, w, ids);
    // A value that would not read back is refused before the file opens, but the tables are
    // already scrambled by then; only the returned key brings them back.
    lines.write_to(g.p.files(), floor_file_name(g, floor));
    return key;
}

int write_floor_file_or_restore(Game& g, int floor) {
    // MSG_TEXT is not saved because a write leaves it unchanged; any exception restores the three
    // tables and is rethrown.
    const auto map = g.FLOOR_MAP;
    const auto restrictions = g.FLOOR_RULES;
    const auto codes = g.MSG_CODES;
    try {
        return write_floor_file(g, floor);
    } catch (...) {
        g.FLOOR_MAP = map;
        g.FLOOR_RULES = restrictions;
        g.MSG_CODES = codes;
        throw;
    }
}

void unscramble_current_floor(Game& g, double key) {
    scramble::current_floor(g, key, scramble::Dir::Remove);
    codes_to_messages(g);
}

FloorChecks read_floor_file(Game& g, int floor) {
    plat::Files& f = g.p.files();
    float ids[3] = {0, 0, 0};
    try {
        f.open_input(floor_file_name(g, floor));
        datafile::Reader r{f};
        walk_current(g, r, ids);
        f.close_all();
    } catch (...) {
        // Any failure discards the open files before rethrowing, and the unscramble runs only
        // after a complete read.
        f.discard_all();
        throw;
    }
    unscramble_current_floor(g, ids[0]);
    return decode_checks(ids);
}

bool floor_checks_pass(const Game& g, const FloorChecks& decoded, int floor) {
    return decoded.identity == g.SCENARIO_ID(0) && decoded.floor_number == floor;
}

void read_floor_store_blocks(Game& g, int f) {
    datafile::Reader r{g.p.files()};
    g.FLOOR_IDS(f, 0);  // a bad index fails before anything is read
    walk(
        r, [&g, f](int x, int y, int k) -> float& { return g.ALL_FLOORS(f, x, y, k); },
        [&g, f](int k) -> float& { return g.FLOOR_IDS(f, k); },
        [&g, f](int i, int j) -> float& { return g.ALL_FLOOR_MESSAGES(f, i, j); },
        [&g, f](int rule) -> float& { return g.FLOOR_RULES_ALL(f, rule); });
}

bool floor_store_checks_pass(const Game& g, int f) {
    const float ids[3] = {g.FLOOR_IDS(f, 0), g.FLOOR_IDS(f, 1), g.FLOOR_IDS(f, 2)};
    // Store index f is floor f + 1.
    return floor_checks_pass(g, decode_checks(ids), f + 1);
}

bool read_floor_file_into_store(Game& g, int floor) {
    plat::Files& f = g.p.files();
    try {
        f.open_input(floor_file_name(g, floor));
        read_floor_store_blocks(g, floor - 1);
        f.close_all();
    } catch (...) {
        f.discard_all();
        throw;
    }
    return floor_store_checks_pass(g, floor - 1);
}

void decode_stored_floor(Game& g, int f) {
    // ROOM_STATE takes the plain room plane. Messages are decoded only as far as MSG_CODES, so
    // MSG_TEXT is left as it was.
    const double key = g.FLOOR_IDS(f, 0);
    auto plain = [](float stored, double offset) { return static_cast<float>(stored - offset); };
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y)
            for (int p = 0; p < 3; ++p)
                g.FLOOR_MAP(x, y, p) =
                    plain(g.ALL_FLOORS(f, x, y, p), scramble::floor_plane_offset(p, key, x, y));
    for (int r = 0; r < 4; ++r)
        g.FLOOR_RULES(r) = plain(g.FLOOR_RULES_ALL(f, r), scramble::floor_rule_offset(key, r));
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y) {
            g.FLOOR_MAP(x, y, 3) =
                plain(g.ALL_FLOORS(f, x, y, 3), scramble::floor_plane_offset(3, key, x, y));
            g.ROOM_STATE(x, y) = g.FLOOR_MAP(x, y, 3);
        }
    for (int i = 0; i < 5; ++i)
        for (int j = 1; j <= 28; ++j)
            g.MSG_CODES(i, j) =
                plain(g.ALL_FLOOR_MESSAGES(f, i, j), scramble::message_code_offset(key, i, j));
}
