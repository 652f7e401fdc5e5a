/*
 * Fixes the order of the scenario system file's lines and runs that order in both directions.
 * walk_base and walk_tail visit every name and table cell in file order. The same walk drives a
 * datafile::Writer when saving and a datafile::Reader when loading, so the reader takes lines in
 * exactly the order the writer puts them. For play, the tail is reset, then the name, base and
 * tail are read, then the scramble is removed. Saving scrambles the tables, builds and checks both
 * files' lines, writes them, and unscrambles again with WRTCAL.
 */
#include "data/system_file.h"

#include "data/character_file.h"
#include "data/classes.h"
#include "data/file_lines.h"
#include "data/rules.h"
#include "data/scramble.h"
#include "platform/platform.h"

namespace {

// Blocks 1 to 19. The play loader reads the scenario name on its own first (`from_term` 1).
template <class V>
void walk_base(Game& g, V& v, float& identity_check, int from_term) {
    // The play loader passes 1 because read_system_name has already read TERMS(0); the writer
    // passes 0.
    for (int k = from_term; k <= 12; ++k) v.text(g.TERMS(k));
    for (int s = 1; s <= 80; ++s) v.text(g.SPELL_NAMES(s));
    for (int r = 0; r < 8; ++r) v.text(g.RACE_NAMES(r));
    for (int c = 0; c < 15; ++c) v.text(g.CLASS_NAMES(c));
    for (int t = 0; t < 15; ++t) v.text(g.TRAP_NAMES(t));
    for (int i = 0; i <= 120; ++i)
        for (int n = 0; n < 2; ++n) v.text(g.ITEM_NAMES(i, n));
    for (int m = 0; m < 120; ++m)
        for (int n = 0; n < 2; ++n) v.text(g.MONSTER_NAMES(m, n));
    v.table("CLASSES");
    for (int c = 0; c < 15; ++c) {
        // In the file, each class row's 18 fields are followed by that class's two level-factor
        // parts.
        for (int f = 0; f < 18; ++f) v.real(g.CLASSES(c, f));
        v.real(g.LEVEL_FACTOR_PARTS(c, 0));
        v.real(g.LEVEL_FACTOR_PARTS(c, 1));
    }
    v.table("RACES");
    for (int r = 0; r < 8; ++r)
        for (int f = 0; f < 11; ++f) v.real(g.RACES(r, f));
    v.table("RULES");
    for (int k = 0; k < 74; ++k) v.real(g.RULES(k));
    v.table("ENCOUNTERS");
    for (int f = 0; f < 15; ++f)
        for (int k = 0; k < 7; ++k) v.real(g.ENCOUNTERS(f, k));
    v.table("TRAPS");
    for (int t = 0; t < 15; ++t)
        for (int k = 0; k < 2; ++k) v.real(g.TRAPS(t, k));
    v.table("SPELLS");
    for (int s = 0; s <= 80; ++s)
        for (int k = 0; k < 6; ++k) v.real(g.SPELLS(s, k));
    v.table("SCENARIO_ID");
    // The writer passes the scrambled check. The reader passes SCENARIO_ID(0), which holds the
    // check until derive_scenario_identity removes its offset.
    v.real(identity_check);
    v.real(g.SCENARIO_ID(1));
    v.real(g.SCENARIO_ID(2));
    v.table("TREASURE_RANKS");
    for (int r = 0; r < 30; ++r)
        for (int k = 0; k < 12; ++k) v.real(g.TREASURE_RANKS(r, k));
    v.table("FLOOR_ENTRY_RULES");
    for (int f = 0; f < 15; ++f)
        for (int k = 0; k < 2; ++k) v.real(g.FLOOR_ENTRY_RULES(f, k));
    v.table("ITEMS");
    for (int i = 0; i <= 120; ++i)
        for (int k = 0; k < 16; ++k) v.real(g.ITEMS(i, k));
    v.table("MONSTERS");
    for (int m = 0; m < 120; ++m)
        for (int k = 0; k < 20; ++k) v.real(g.MONSTERS(m, k));
    v.table("INITIAL_STOCK");
    for (int i = 0; i <= 120; ++i) v.real(g.INITIAL_STOCK(i));
}

// Blocks 20 to 29.
template <class V>
void walk_tail(Game& g, V& v) {
    // The tail interleaves item and monster columns out of column order. A file cut short
    // therefore keeps the reset values of exactly the entries after the cut.
    for (int k = 13; k <= 20; ++k) v.text(g.TERMS(k));
    v.table("MONSTERS");
    for (int m = 0; m < 120; ++m) v.real(g.MONSTERS(m, 20));
    v.table("ITEMS");
    for (int i = 0; i <= 120; ++i) v.real(g.ITEMS(i, 16));
    v.table("MONSTERS");
    for (int m = 0; m < 120; ++m)
        for (int k = 21; k <= 23; ++k) v.real(g.MONSTERS(m, k));
    v.table("ITEMS");
    for (int i = 0; i <= 120; ++i)
        for (int k = 17; k <= 19; ++k) v.real(g.ITEMS(i, k));
    for (int i = 0; i <= 120; ++i)
        for (int k = 20; k <= 25; ++k) v.real(g.ITEMS(i, k));
    v.table("MONSTERS");
    for (int m = 0; m < 120; ++m)
        for (int k = 24; k <= 25; ++k) v.real(g.MONSTERS(m, k));
    for (int a = 0; a < 8; ++a) v.text(g.ABILITY_NAMES(a));
    for (int k = 21; k <= 32; ++k) v.text(g.TERMS(k));
    v.table("ITEMS");
    for (int i = 0; i <= 120; ++i) v.real(g.ITEMS(i, 26));
}

// The file's lines from the tables as they stand (a writer has scrambled them); block 14 begins with
// `identity_check`.
datafile::Lines system_file_lines(Game& g, float identity_check) {
    datafile::Lines lines;
    datafile::Writer w{lines};
    walk_base(g, w, identity_check, 0);
    walk_tail(g, w);
    return lines;
}

}  // namespace

std::string system_file_name(const Game& g) { return g.FILE_STEMS(1) + "-S.DAT"; }

void read_system_name(Game& g) { g.TERMS(0) = g.p.files().read_text(); }

void read_system_base(Game& g) {
    datafile::Reader r{g.p.files()};
    walk_base(g, r, g.SCENARIO_ID(0), 1);
}

void read_system_tail(Game& g) {
    datafile::Reader r{g.p.files()};
    walk_tail(g, r);
}

void reset_tail_before_read(Game& g) {
    for (int i = 0; i <= 120; ++i)
        for (int k = 16; k <= 26; ++k) g.ITEMS(i, k) = 0;
    for (int m = 0; m < 120; ++m)
        for (int k = 20; k <= 25; ++k) g.MONSTERS(m, k) = 0;
    set_startup_terms(g);
}

void derive_scenario_identity(Game& g) {
    // The offset is subtracted each time this runs, so it must follow a fresh read of block 14; a
    // second call would subtract it again.
    g.SCENARIO_ID(0) = static_cast<float>(g.SCENARIO_ID(0) - scramble::system_identity_offset(g.RULES(0)));
}

void decode_system_for_play(Game& g) {
    derive_scenario_identity(g);
    // false leaves SCENARIO_ID(1..2) in their stored form. The level factors are then rebuilt
    // under the same key.
    scramble::system_tables(g, g.RULES(0), scramble::Dir::Remove, false);
    scramble::rebuild_level_factors(g, g.RULES(0));
}

void read_system_file_for_play(Game& g) {
    plat::Files& f = g.p.files();
    try {
        reset_tail_before_read(g);
        f.open_input(system_file_name(g));
        read_system_name(g);
        read_system_base(g);
        try {
            read_system_tail(g);
        } catch (const plat::GameError& e) {
            // Only error 54, running past the end of the file, is tolerated, and only in the tail;
            // the base part must be whole.
            if (e.number != 54) throw;
        }
        f.close_all();
    } catch (...) {
        // On any error, including one from the reset or the open, the files are discarded rather
        // than closed. Decoding is skipped, so the tables stay scrambled.
        f.discard_all();
        throw;
    }
    decode_system_for_play(g);
}

int write_scenario_files(Game& g) {
    const int system_key = scramble::draw_file_key(g);
    // The check is formed from the plain SCENARIO_ID(0). RULES(0) then keeps the system key so
    // that a reader can remove this offset.
    const float identity_check =
        static_cast<float>(g.SCENARIO_ID(0) + scramble::system_identity_offset(system_key));
    g.RULES(0) = static_cast<float>(system_key);
    keep_requirements_in_file_form(g);
    scramble::system_tables(g, system_key, scramble::Dir::Add, true);
    scramble::split_level_factors(g, system_key);
    const int character_key = scramble::draw_file_key(g);
    CharacterChecks stored;
    try {
        stored = scramble_character_file(g, character_key);
    } catch (...) {
        // If the character scramble fails, the system tables are made plain again under the same
        // key before the error passes on.
        scramble::system_tables(g, system_key, scramble::Dir::Remove, true);
        throw;
    }
    try {
        // Both files are checked before either is written: a save refused for a value that would
        // not read back leaves the old pair as it was.
        const datafile::Lines system_lines = system_file_lines(g, identity_check);
        const datafile::Lines character_lines = character_file_lines(g, stored);
        system_lines.check();
        character_lines.check();
        system_lines.write_to(g.p.files(), system_file_name(g));
        character_lines.write_to(g.p.files(), character_file_name(g));
    } catch (...) {
        // Unscrambles both files' tables, using RULES(0) and the character key, on the failure
        // path just as after a successful write.
        WRTCAL(g, character_key);
        throw;
    }
    WRTCAL(g, character_key);
    return character_key;
}
