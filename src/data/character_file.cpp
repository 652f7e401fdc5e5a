/*
 * Saves and loads the character file through one walk over the tables that the writer and the
 * reader share, so both visit the same fields in the same order under the same block labels.
 * Writing takes two steps: scramble_character_file sets the check digits, takes the progress sum
 * and scrambles the tables; then character_file_lines or write_character_blocks emits the lines,
 * with the returned checks as block 4. Reading runs the reverse: read the blocks, decode the
 * tables and the two offset checks, then verify. read_character_file chains the reading steps and,
 * on any error, discards every file before rethrowing.
 */
#include "data/character_file.h"

#include "data/file_lines.h"
#include "data/scramble.h"
#include "platform/platform.h"

namespace {

// The visitor supplies text, table, real and whole, and the order of calls here is the file's
// layout: moving one call shifts every later value for both writer and reader. The value counts
// are 20 + 800 + 120 + 3 + 1200 + 19 + 121 = 2283. Block 4 has an empty label and carries the
// three check values through `checks`.
template <class V>
void walk(Game& g, V& v, float (&checks)[3]) {
    for (int c = 0; c < 20; ++c) v.text(g.ROSTER_NAMES(c));
    v.table("ROSTER");
    for (int c = 0; c < 20; ++c)
        for (int f = 0; f < 40; ++f) v.real(g.ROSTER(c, f));
    v.table("ROSTER_TOTALS");
    for (int c = 0; c < 20; ++c)
        for (int k = 0; k < 6; ++k) v.whole(g.ROSTER_TOTALS(c, k));
    v.table("");
    for (float& x : checks) v.real(x);
    v.table("VISITED");
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y)
            for (int p = 0; p < 3; ++p) v.real(g.VISITED(x, y, p));
    v.table("PARTY");
    for (int i = 0; i <= 18; ++i) v.real(g.PARTY(i));
    v.table("SHOP_STOCK");
    for (int i = 0; i <= 120; ++i) v.real(g.SHOP_STOCK(i));
}

}  // namespace

std::string character_file_name(const Game& g) { return g.FILE_STEMS(1) + "-C.DAT"; }

CharacterChecks scramble_character_file(Game& g, int key) {
    // Check digits and the progress sum must come from the plain tables, so both are taken before
    // the scramble changes them.
    scramble::set_character_check_digits(g);
    const double progress = scramble::progress_sum(g);
    scramble::character_tables(g, key, scramble::Dir::Add);
    // Identity and progress leave with offsets that depend on the key; decode_character_file
    // subtracts the same offsets.
    return {static_cast<double>(key), g.SCENARIO_ID(0) + scramble::character_identity_offset(key),
            progress + scramble::progress_offset(key)};
}

datafile::Lines character_file_lines(Game& g, const CharacterChecks& stored) {
    float checks[3] = {static_cast<float>(stored.key), static_cast<float>(stored.identity),
                       static_cast<float>(stored.progress)};
    datafile::Lines lines;
    datafile::Writer w{lines};
    walk(g, w, checks);
    return lines;
}

void write_character_blocks(Game& g, const CharacterChecks& stored) {
    character_file_lines(g, stored).write_to(g.p.files(), character_file_name(g));
}

void read_character_blocks(Game& g, CharacterChecks& stored) {
    float checks[3] = {0, 0, 0};
    datafile::Reader r{g.p.files()};
    walk(g, r, checks);
    stored = {checks[0], checks[1], checks[2]};
}

CharacterChecks decode_character_file(Game& g, const CharacterChecks& stored) {
    // The offsets removed here are exactly those that scramble_character_file added, so a file
    // written with a key decodes with the key stored beside it.
    const bool totals_fit = scramble::character_tables(g, stored.key, scramble::Dir::Remove);
    return {stored.key, stored.identity - scramble::character_identity_offset(stored.key),
            stored.progress - scramble::progress_offset(stored.key), totals_fit};
}

// Returns the first failing check, in the order of the enum. Progress is compared with a sum
// recomputed from the decoded tables, so any change to the visited marks or party after decoding
// alters the result.
CharacterCheck verify_character_file(const Game& g, const CharacterChecks& decoded) {
    if (!decoded.totals_fit) return CharacterCheck::Totals;
    if (decoded.identity != g.SCENARIO_ID(0)) return CharacterCheck::Identity;
    if (decoded.progress != scramble::progress_sum(g)) return CharacterCheck::Progress;
    for (int c = 0; c < 20; ++c)
        if (!scramble::character_row_passes(g, c)) return CharacterCheck::Row;
    return CharacterCheck::Passed;
}

bool read_character_file(Game& g, CharacterChecks& checks) {
    plat::Files& f = g.p.files();
    CharacterChecks stored;
    try {
        f.open_input(character_file_name(g));
        read_character_blocks(g, stored);
        f.close_all();
    } catch (...) {
        f.discard_all();
        throw;
    }
    // Decoding runs only after the file is closed. `checks` receives the decoded values even when
    // verification then fails.
    checks = decode_character_file(g, stored);
    return verify_character_file(g, checks) == CharacterCheck::Passed;
}
