/*
 * Builds scenario data for the file tests. fill_scenario and fill_floor put patterned, varied
 * values in every table, so that what is written and read back can be checked with
 * expect_same_tables. write_scenario and write_sample write the data from a game apart from the
 * test's own. The remaining helpers set up single items and party members, and edit saved files
 * line by line while keeping each line's key offset.
 */
#include "support/scenario_builder.h"

#include <gtest/gtest.h>

#include "data/characters.h"
#include "data/floor_file.h"
#include "data/items.h"
#include "data/packing.h"
#include "data/scramble.h"
#include "data/system_file.h"
#include "platform/numfmt.h"
#include "platform/sjis.h"

using plat::sj;

namespace builder {

void fill_scenario(Game& g) {
    // Stem 1 is also the one write_sample gives the test's game, so both name the same files.
    g.FILE_STEMS(1) = "1";
    g.SCENARIO_ID(0) = kIdentity;
    g.SCENARIO_ID(1) = g.SCENARIO_ID(2) = 0;
    g.TERMS(0) = sj("試験の迷宮");
    for (int k = 1; k <= 32; ++k) g.TERMS(k) = sj("語") + std::to_string(k);
    for (int a = 0; a < 8; ++a) g.ABILITY_NAMES(a) = sj("力") + std::to_string(a);
    for (int s = 1; s <= 80; ++s) g.SPELL_NAMES(s) = "SP" + std::to_string(s);
    for (int r = 0; r < 8; ++r) g.RACE_NAMES(r) = sj("種") + std::to_string(r);
    for (int c = 0; c < 15; ++c) g.CLASS_NAMES(c) = "C" + std::to_string(c);
    // Every third trap name, from trap 0, is left empty: t % 3 is 0 for traps 0, 3, 6, 9 and 12.
    for (int t = 0; t < 15; ++t) g.TRAP_NAMES(t) = t % 3 ? "T" + std::to_string(t) : "";
    for (int i = 0; i <= 120; ++i) {
        g.ITEM_NAMES(i, 0) = sj("品") + std::to_string(i);
        g.ITEM_NAMES(i, 1) = "?" + std::to_string(i);
    }
    for (int m = 0; m < 120; ++m) {
        g.MONSTER_NAMES(m, 0) = sj("魔") + std::to_string(m);
        g.MONSTER_NAMES(m, 1) = "";
    }
    for (int c = 0; c < 15; ++c) {
        // Class c, field f holds c * 100 + f (class 2, field 5 holds 205), so a swapped row or
        // field shows in a comparison.
        for (int f = 0; f < 18; ++f) g.CLASSES(c, f) = static_cast<float>(c * 100 + f);
        // Factors run 1.0, 1.12345, 1.2469 and on by c % 9; classes 3 and 4 then get values of
        // their own.
        g.LEVEL_FACTORS(c) = static_cast<float>(1.0 + 0.12345 * (c % 9));
    }
    g.LEVEL_FACTORS(3) = 1.23456f;
    g.LEVEL_FACTORS(4) = 1.004f;
    for (int r = 0; r < 8; ++r)
        for (int f = 0; f < 11; ++f) g.RACES(r, f) = static_cast<float>(8 + r + f);
    // Rules run from 1 * 37 - 900 = -863 up to 73 * 37 - 900 = 1801, negatives included; four of
    // them are then overwritten.
    for (int k = 1; k < 74; ++k) g.RULES(k) = static_cast<float>(k * 37 - 900);
    g.RULES(2) = 1;    // no races
    g.RULES(13) = 20;  // flat ability maxima
    g.RULES(14) = 20;
    g.RULES(58) = 15;
    for (int f = 0; f < 15; ++f)
        for (int k = 0; k < 7; ++k) g.ENCOUNTERS(f, k) = static_cast<float>(f * 7 + k);
    for (int t = 0; t < 15; ++t)
        for (int k = 0; k < 2; ++k) g.TRAPS(t, k) = static_cast<float>(t - k);
    for (int s = 0; s <= 80; ++s)
        for (int k = 0; k < 6; ++k) g.SPELLS(s, k) = static_cast<float>(s * 1000 + k * 11);
    for (int r = 0; r < 30; ++r)
        for (int k = 0; k < 12; ++k) g.TREASURE_RANKS(r, k) = static_cast<float>(r * 12 + k);
    for (int f = 0; f < 15; ++f)
        for (int k = 0; k < 2; ++k) g.FLOOR_ENTRY_RULES(f, k) = static_cast<float>((f + k) % 4);
    for (int i = 0; i <= 120; ++i)
        for (int k = 0; k < 27; ++k) g.ITEMS(i, k) = static_cast<float>(i * 100 + k);
    g.ITEMS(5, 3) = -25;
    g.ITEMS(7, 20) = 0;
    for (int m = 0; m < 120; ++m)
        for (int k = 0; k < 26; ++k) g.MONSTERS(m, k) = static_cast<float>(m * 1000 + k * 3);
    for (int i = 0; i <= 120; ++i) g.INITIAL_STOCK(i) = static_cast<float>(i % 7);
    g.INITIAL_STOCK(0) = 4;

    // Two characters, and the settings fields of rows 18 and 19 holding abilities.
    for (int c = 0; c < 20; ++c) {
        // All twenty rows are cleared first, so only the values set below differ from zero.
        g.ROSTER_NAMES(c) = "";
        for (int f = 0; f < 40; ++f) g.ROSTER(c, f) = 0;
        for (int k = 0; k < 6; ++k) g.ROSTER_TOTALS(c, k) = 0;
    }
    g.ROSTER_NAMES(0) = sj("太郎");
    g.ROSTER_NAMES(3) = "Ann";
    // Row 0's first sixteen fields take these values, negatives included; rows 18 and 19 get field
    // 13 only.
    const float row0[16] = {1,  1103,  5,     0,    10,   12,  -31000, 42,
                            -2, 21000, 11512, 1212, 1515, 909, 10005,  1003};
    for (int f = 0; f < 16; ++f) g.ROSTER(0, f) = row0[f];
    g.ROSTER(0, 24) = 10101;
    g.ROSTER(3, 0) = 1001;
    g.ROSTER(3, 1) = 10204;
    g.ROSTER(3, 2) = 3003;
    g.ROSTER(3, 6) = -32000;
    g.ROSTER(3, 10) = 11010;
    g.ROSTER(18, 13) = 1215;
    g.ROSTER(19, 13) = 3;
    g.ROSTER_TOTALS(0, 0) = 999999999;
    g.ROSTER_TOTALS(0, 1) = 1234;
    g.ROSTER_TOTALS(0, 3) = 321;
    g.ROSTER_TOTALS(3, 1) = 7;
    // A quarter of the visited cells are marked: those where x + y + p is a multiple of 4, such as
    // (1, 3, 0).
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y)
            for (int p = 0; p < 3; ++p) g.VISITED(x, y, p) = (x + y + p) % 4 == 0 ? 10101.0f : 0.0f;
    for (int i = 0; i <= 20; ++i) g.PARTY(i) = 0;
    g.PARTY(0) = 1;
    g.PARTY(1) = 1;
    for (int i = 0; i <= 120; ++i) g.SHOP_STOCK(i) = static_cast<float>(i % 5);
    g.SHOP_STOCK(0) = 0;
}

void fill_floor(Game& g, int floor) {
    // Each map value mixes position, layer and floor: x 1, y 2, layer 0 on floor 1 gives (7 + 6 +
    // 0 + 1) % 100 + 100 * 3 = 314, so each floor's file differs.
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y)
            for (int p = 0; p < 4; ++p)
                g.FLOOR_MAP(x, y, p) =
                    static_cast<float>((x * 7 + y * 3 + p * 11 + floor) % 100 + 100 * ((x + y) % 5));
    g.FLOOR_MAP(0, 0, 0) = 7;  // an up staircase
    for (int r = 0; r < 4; ++r) g.FLOOR_RULES(r) = static_cast<float>((floor + r) % 3);
    g.MSG_TEXT(0) = sj("地下") + std::to_string(floor);
    // The message texts have differing lengths: all blanks, empty, 30 characters and a single
    // character.
    g.MSG_TEXT(1) = std::string(28, ' ');
    g.MSG_TEXT(2) = "";
    g.MSG_TEXT(3) = std::string(30, 'A');
    g.MSG_TEXT(4) = "x";
}

void write_scenario(Game& g, int floors) {
    write_scenario_files(g);
    // The floor tables are refilled before each floor's file is written, since the game's floor
    // tables hold one floor at a time.
    for (int f = 1; f <= floors; ++f) {
        fill_floor(g, f);
        write_floor_file(g, f);
    }
}

std::unique_ptr<Game> write_sample(harness::HeadlessGame& t, int floors,
                                   const std::function<void(Game&)>& edit) {
    // The writer is a game of its own on t's platform, so t.g's tables stay as they were; edit
    // runs after the fill and before the write, so it can change any value that is written.
    auto w = std::make_unique<Game>(t.p);
    fill_scenario(*w);
    if (edit) edit(*w);
    write_scenario(*w, floors);
    // t.g gets the same stem, 1, so it names the files just written.
    t.g.FILE_STEMS(1) = "1";
    return w;
}

void make_item(Game& g, int i, const ItemSpec& it) {
    namespace f = field::items;
    using packing::offset50;
    // Kind and armour class share one field, with the class encoded by offset50; the other fields
    // are built with the same packing helpers.
    g.ITEMS(i, f::kind) = static_cast<float>(packing::with_pair(it.kind, 2, offset50.encode(it.ac)));
    g.ITEMS(i, f::hp_per_step) = static_cast<float>(offset50.encode(it.hp));
    // No extra attacks.
    g.ITEMS(i, f::ability_change) =
        static_cast<float>(packing::with_pair(offset50.encode(it.change), 2, offset50.encode(0)));
    g.ITEMS(i, f::ability_change + 1) = static_cast<float>(it.changed);
    g.ITEMS(i, f::weight) = static_cast<float>(packing::with_above(it.weight, 2, it.broken));
    g.ITEMS(i, f::carry_mask) = static_cast<float>(packing::with_bit(0, 11, it.hp_when_equipped));
    set_item_price(g, i, it.price);
    g.ITEM_NAMES(i, field::item_names::name) = sj(it.name);
    g.ITEM_NAMES(i, field::item_names::unidentified_name) = sj(it.unknown);
}

void give(Game& g, int r, int s, int item, int equip, int identified) {
    roster_slot(g, r, s) = static_cast<float>(make_slot(identified, equip, item));
}

int join(Game& g, int r, const char* name, float status, float hp, float max_hp) {
    g.ROSTER_NAMES(r) = sj(name);
    g.ROSTER(r, field::roster::status) = status;
    g.ROSTER(r, field::roster::hp) = hp;
    g.ROSTER(r, field::roster::max_hp) = max_hp;
    // Each joined member starts at level 1 with profile 100, whatever the caller passes.
    g.ROSTER(r, field::roster::level) = 1;
    g.ROSTER(r, field::roster::profile) = 100;
    return add_to_party(g, r);
}

int add_to_party(Game& g, int r) {
    // Slots count from 1 and store the roster row plus one: in an empty party, s is 1, and row r
    // goes to PARTY(members) as r + 1.
    const int s = static_cast<int>(g.PARTY(field::party::size)) + 1;
    g.PARTY(field::party::size) = static_cast<float>(s);
    g.PARTY(field::party::members - 1 + s) = static_cast<float>(r + 1);
    return s;
}

// SAME compares whole tables with == and names the table on failure.
#define SAME(t) EXPECT_TRUE(a.t == b.t) << #t
void expect_same_tables(const Game& a, const Game& b) {
    SAME(TERMS);
    // Rules are compared one at a time from 1 to 73, so a failure names the rule; rule 0 is not
    // compared.
    for (int k = 1; k < 74; ++k) EXPECT_EQ(a.RULES(k), b.RULES(k)) << "RULES " << k;
    SAME(ABILITY_NAMES);
    SAME(CLASSES);
    SAME(CLASS_NAMES);
    SAME(LEVEL_FACTORS);
    SAME(RACES);
    SAME(RACE_NAMES);
    SAME(MONSTERS);
    SAME(MONSTER_NAMES);
    SAME(ITEMS);
    SAME(ITEM_NAMES);
    SAME(INITIAL_STOCK);
    SAME(SPELLS);
    SAME(SPELL_NAMES);
    SAME(TREASURE_RANKS);
    SAME(TRAPS);
    SAME(TRAP_NAMES);
    SAME(ENCOUNTERS);
    SAME(FLOOR_ENTRY_RULES);
    SAME(SCENARIO_ID(0));
    SAME(ROSTER);
    SAME(ROSTER_NAMES);
    SAME(ROSTER_TOTALS);
    SAME(VISITED);
    SAME(SHOP_STOCK);
    // Only party fields 0 to 18 are compared.
    for (int i = 0; i <= 18; ++i) EXPECT_EQ(a.PARTY(i), b.PARTY(i)) << "PARTY " << i;
}
#undef SAME

std::vector<std::string> lines(const std::string& bytes) {
    std::vector<std::string> out;
    std::size_t i = 0;
    // Splits on CRLF: "a\r\nb" gives "a" and "b", and a trailing CRLF adds no empty line.
    while (i < bytes.size()) {
        std::size_t e = bytes.find("\r\n", i);
        if (e == std::string::npos) e = bytes.size();
        out.push_back(bytes.substr(i, e - i));
        i = e + 2;
    }
    return out;
}

std::string first_lines(const std::string& bytes, std::size_t n) {
    std::size_t i = 0;
    // Moves past n line ends and keeps everything up to and including the n-th CRLF.
    for (std::size_t k = 0; k < n && i < bytes.size(); ++k) i = bytes.find("\r\n", i) + 2;
    return bytes.substr(0, i);
}

std::string with_line(const std::string& bytes, std::size_t line, const std::string& text) {
    std::string out;
    const std::vector<std::string> ls = lines(bytes);
    // line counts from 1; every line, the last included, gets a CRLF, so a file without a final
    // CRLF gains one.
    for (std::size_t k = 0; k < ls.size(); ++k) out += (k + 1 == line ? text : ls[k]) + "\r\n";
    return out;
}

std::string with_total(const std::string& bytes, Game& plain, int row, int k, std::int64_t total) {
    const std::size_t total_line = 821 + 6 * static_cast<std::size_t>(row) + static_cast<std::size_t>(k);
    const std::size_t digits_line = 21 + 40 * static_cast<std::size_t>(row) + field::roster::schools;
    const std::vector<std::string> ls = lines(bytes);
    // What the file holds beyond the plain values is the key's offset of each line.
    const std::int32_t was = plain.ROSTER_TOTALS(row, k);
    const float schools = plain.ROSTER(row, field::roster::schools);
    // plain must hold the values the file was saved from; otherwise these differences are not the
    // key's offsets.
    const double total_offset = plat::val(ls[total_line - 1]) - was;
    const double digits_offset = plat::val(ls[digits_line - 1]) - schools;
    plain.ROSTER_TOTALS(row, k) = static_cast<std::int32_t>(total);
    // set_roster_check_digits recomputes the schools field for the new total, so that line is
    // rewritten too, with its own offset added back.
    set_roster_check_digits(plain, row, scramble::character_check_digits(plain, row));
    const std::string out = with_line(
        with_line(bytes, total_line, plat::print_form_whole(total + static_cast<std::int64_t>(total_offset))),
        digits_line, plat::print_form(plain.ROSTER(row, field::roster::schools) + digits_offset));
    // plain is put back, so the caller's game is unchanged.
    plain.ROSTER_TOTALS(row, k) = was;
    plain.ROSTER(row, field::roster::schools) = schools;
    return out;
}

}  // namespace builder
