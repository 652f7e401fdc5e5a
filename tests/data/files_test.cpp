/*
 * Exercises the scenario's system, character and floor files through their writers and readers,
 * all sharing one headless platform folder. The round trips reseed the platform's randomness
 * before a write, so the chosen key and every scrambled byte repeat. Other tests rewrite single
 * lines to see which check refuses a changed character or floor file. Some cut the system file
 * short to see what play reading keeps. Others feed arbitrary bytes to every reader, expecting
 * filled tables or a plat::GameError, with no file left open either way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <regex>

#include "data/character_file.h"
#include "data/characters.h"
#include "data/floor_file.h"
#include "data/scramble.h"
#include "data/system_file.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "support/headless_game.h"
#include "support/scenario_builder.h"

namespace {

using builder::lines;

// A folder with one platform and as many games as a test wants, all reading and writing there.
struct Folder : harness::HeadlessGame {
    // Every game is built on the fixture's platform p, so games in one test see each other's
    // files, and the stem "1" names them 1-S.DAT, 1-C.DAT and 1-<floor>F.DAT.
    std::unique_ptr<Game> game() {
        auto g = std::make_unique<Game>(p);
        g->FILE_STEMS(1) = "1";
        return g;
    }
    // A game holding the sample scenario, whose system and character files it has just written.
    std::unique_ptr<Game> written() {
        auto g = game();
        builder::fill_scenario(*g);
        write_scenario_files(*g);
        return g;
    }
};

// The editor's way back to plain tables: both files read, identity derived, factors rebuilt, WRTCAL.
void read_like_editor(Game& g) {
    // The system file's name, base and tail are read in file order while it stays open. Identity
    // and level factors are then rebuilt, the factors from RULES(0), which the system file stores
    // plainly. The character blocks come last, and WRTCAL takes the key found in them.
    plat::Files& f = g.p.files();
    f.open_input("1-S.DAT");
    read_system_name(g);
    read_system_base(g);
    read_system_tail(g);
    f.close_all();
    derive_scenario_identity(g);
    scramble::rebuild_level_factors(g, g.RULES(0));
    CharacterChecks stored;
    f.open_input("1-C.DAT");
    read_character_blocks(g, stored);
    f.close_all();
    WRTCAL(g, static_cast<int>(stored.key));
}

TEST(ScenarioFiles, WriteReadWriteGivesTheSameBytesUnderTheSameKeys) {
    Folder d;
    auto a = d.game();
    builder::fill_scenario(*a);
    set_password_groups(*a, 8642);
    // Seeding with 11 before both the first write and the rewrite makes them draw the same keys,
    // which is why the rewrite must match byte for byte. The third write runs on unseeded draws.
    d.p.randomize(11);
    write_scenario_files(*a);
    const std::string s1 = d.file("1-S.DAT"), c1 = d.file("1-C.DAT");

    auto b = d.game();
    read_like_editor(*b);
    builder::expect_same_tables(*a, *b);
    EXPECT_EQ(a->SCENARIO_ID(1), b->SCENARIO_ID(1));
    EXPECT_EQ(a->SCENARIO_ID(2), b->SCENARIO_ID(2));
    EXPECT_TRUE(password_matches(*b, "8642"));

    d.p.randomize(11);
    write_scenario_files(*b);
    EXPECT_EQ(d.file("1-S.DAT"), s1);
    EXPECT_EQ(d.file("1-C.DAT"), c1);

    // A fresh key stores the same tables differently.
    write_scenario_files(*b);
    EXPECT_NE(d.file("1-S.DAT"), s1);
    EXPECT_NE(d.file("1-C.DAT"), c1);
    auto c = d.game();
    read_like_editor(*c);
    builder::expect_same_tables(*a, *c);
}

TEST(ScenarioFiles, LinesCountsAndPlainPlaces) {
    Folder d;
    auto g = d.written();
    // The files hold 8625 and 2283 lines. s[1001] is the key in print form, and c[940] is the
    // character file's key, a four-digit number with a blank on either side.
    const auto s = lines(d.file("1-S.DAT"));
    const auto c = lines(d.file("1-C.DAT"));
    ASSERT_EQ(s.size(), 8625u);
    ASSERT_EQ(c.size(), 2283u);
    EXPECT_EQ(d.file("1-S.DAT").substr(d.file("1-S.DAT").size() - 2), "\r\n");
    EXPECT_EQ(s[0], g->TERMS(0));
    EXPECT_EQ(s[13], "SP1");
    EXPECT_EQ(s[131], g->ITEM_NAMES(0, 0));
    EXPECT_EQ(s[1001], plat::print_form(g->RULES(0)));  // the key, plainly
    EXPECT_EQ(s[6546], g->TERMS(13));                   // first line of the tail
    EXPECT_EQ(s[8484], g->ABILITY_NAMES(0));
    EXPECT_EQ(s[8492], g->TERMS(21));
    EXPECT_EQ(c[0], g->ROSTER_NAMES(0));
    EXPECT_EQ(c[1], "");
    const int key = static_cast<int>(plat::val(c[940]));
    EXPECT_GE(key, 1000);
    EXPECT_LE(key, 9999);
    EXPECT_EQ(c[940], " " + std::to_string(key) + " ");
    // Every numeric line is a whole number in the print form; the largest total keeps all its digits.
    const std::regex number("[ -][0-9]+ ");
    // From index 20 on, the character file is numbers only. The system file's base is numbers from
    // index 613 up to the tail, which starts at index 6546.
    for (std::size_t i = 20; i < c.size(); ++i)
        ASSERT_TRUE(std::regex_match(c[i], number)) << i + 1 << ": " << c[i];
    for (std::size_t i = 613; i < 6546; ++i)
        ASSERT_TRUE(std::regex_match(s[i], number)) << i + 1 << ": " << s[i];
    // Twelve characters are a blank, ten digits and a blank, so the largest total is printed with
    // all its digits.
    EXPECT_EQ(c[820].size(), 12u);  // " 100000xxxx "
    // The negative age is stored negative: a minus sign and no leading blank.
    EXPECT_EQ(c[20 + 6][0], '-');
}

TEST(ScenarioFiles, CharacterChecksRefuseForeignAndChangedFiles) {
    Folder d;
    auto g = d.written();
    const std::string good = d.file("1-C.DAT");
    // Writes the given bytes as the character file and reads them into a fresh game whose identity
    // defaults to the sample's. It then decodes and verifies, so each call judges one variant of
    // the good file.
    auto verdict = [&](const std::string& bytes, float identity = builder::kIdentity) {
        d.dir.write("1-C.DAT", bytes);
        auto r = d.game();
        r->SCENARIO_ID(0) = identity;
        CharacterChecks checks;
        plat::Files& f = r->p.files();
        f.open_input("1-C.DAT");
        read_character_blocks(*r, checks);
        f.close_all();
        return verify_character_file(*r, decode_character_file(*r, checks));
    };
    EXPECT_EQ(verdict(good), CharacterCheck::Passed);
    EXPECT_EQ(verdict(good, builder::kIdentity + 1), CharacterCheck::Identity);
    const auto ls = lines(good);
    // Line numbers here count from 1, so bumped(941) adds 1 to ls[940], the key line.
    auto bumped = [&](std::size_t line) {
        return builder::with_line(good, line, plat::print_form(plat::val(ls[line - 1]) + 1));
    };
    EXPECT_EQ(verdict(bumped(941)), CharacterCheck::Identity);         // the key
    EXPECT_EQ(verdict(bumped(944 + 5)), CharacterCheck::Progress);     // a visited mark
    EXPECT_EQ(verdict(bumped(2170)), CharacterCheck::Progress);        // a stock count
    EXPECT_EQ(verdict(bumped(21 + 40 * 7 + 3)), CharacterCheck::Row);  // a field of an empty row
    EXPECT_EQ(verdict(bumped(821 + 6 * 3 + 1)), CharacterCheck::Row);  // a total
    // Totals that no 32-bit number holds once the scramble is removed.
    EXPECT_EQ(verdict(builder::with_line(good, 821 + 1, "-2147483648")), CharacterCheck::Totals);
    EXPECT_EQ(verdict(builder::with_line(good, 821 + 6 * 5, "-1E+39")), CharacterCheck::Totals);
    // Totals that fit 32 bits but that some key could not store again: damaged too.
    namespace tot = field::roster_totals;
    EXPECT_EQ(verdict(builder::with_total(good, *g, 0, tot::gold, builder::kGoldEdge)),
              CharacterCheck::Passed);
    EXPECT_EQ(verdict(builder::with_total(good, *g, 0, tot::gold, builder::kGoldEdge + 1)),
              CharacterCheck::Totals);
    EXPECT_EQ(verdict(builder::with_total(good, *g, 3, tot::experience, builder::kExperienceEdge)),
              CharacterCheck::Passed);
    EXPECT_EQ(verdict(builder::with_total(good, *g, 3, tot::experience, builder::kExperienceEdge + 1)),
              CharacterCheck::Totals);
    // These lines and a changed first roster name still pass, so the checks leave the party, the
    // message time and the names out.
    EXPECT_EQ(verdict(bumped(2144 + 9)), CharacterCheck::Passed);      // the party is not covered
    EXPECT_EQ(verdict(bumped(2163)), CharacterCheck::Passed);          // nor the message time
    EXPECT_EQ(verdict(builder::with_line(good, 1, "Bob")), CharacterCheck::Passed);
}

TEST(ScenarioFiles, SystemFileForPlayTakesAShortTailAndRefusesAShortBase) {
    Folder d;
    auto g = d.written();
    const std::string whole = d.file("1-S.DAT");

    // Cut inside block 25: the item at the cut keeps what it read, the rest the reset values.
    d.dir.write("1-S.DAT", builder::first_lines(whole, 7600));
    auto r = d.game();
    r->ITEMS.fill(77);  // the previous scenario's values must not survive
    r->TERMS(30) = "old";
    read_system_file_for_play(*r);
    EXPECT_EQ(r->SCENARIO_ID(0), builder::kIdentity);
    EXPECT_EQ(r->ITEMS(5, 16), g->ITEMS(5, 16));
    EXPECT_EQ(r->ITEMS(12, 25), g->ITEMS(12, 25));  // line 7519 + 6 x 13 - 1 = 7596
    EXPECT_EQ(r->ITEMS(13, 20), g->ITEMS(13, 20));  // 7597
    EXPECT_EQ(r->ITEMS(13, 23), g->ITEMS(13, 23));  // 7600
    EXPECT_EQ(r->ITEMS(13, 24), 0);
    EXPECT_EQ(r->ITEMS(40, 26), 0);
    EXPECT_EQ(r->MONSTERS(3, 24), 0);
    EXPECT_EQ(r->ITEMS(40, 15), g->ITEMS(40, 15));
    EXPECT_EQ(r->TERMS(30), plat::sj("能力値"));
    EXPECT_EQ(r->ABILITY_NAMES(0), plat::sj("体力"));
    EXPECT_EQ(r->LEVEL_FACTORS(3), g->LEVEL_FACTORS(3));

    // 6546 lines is the whole base and none of the tail: monsters' tail fields read 0 and
    // TERMS(13) takes its default text.
    d.dir.write("1-S.DAT", builder::first_lines(whole, 6546));
    auto base = d.game();
    read_system_file_for_play(*base);
    EXPECT_EQ(base->MONSTERS(0, 20), 0);
    EXPECT_EQ(base->TERMS(13), plat::sj("靴"));

    // One line fewer cuts into the base itself, which must fail with error 54 and close the file.
    d.dir.write("1-S.DAT", builder::first_lines(whole, 6545));
    auto cut = d.game();
    try {
        read_system_file_for_play(*cut);
        FAIL() << "a short base part loaded";
    } catch (const plat::GameError& e) {
        EXPECT_EQ(e.number, 54);
    }
    EXPECT_FALSE(d.p.files().is_open());
}

// Whatever the bytes, a reader ends with its tables filled or a numbered error: never a crash, an
// index out of range or a loop.
TEST(ScenarioFiles, ReadersTakeAnyBytes) {
    Folder d;
    auto g = d.written();
    builder::fill_floor(*g, 2);
    write_floor_file(*g, 2);
    const std::string sys = d.file("1-S.DAT"), chr = d.file("1-C.DAT"), flo = d.file("1-2F.DAT");
    const std::string cases[] = {"",
                                 "\r\n",
                                 "abc",
                                 std::string(5000, 'x'),
                                 " 1E+38 \r\n-9E+37\r\n",
                                 "1,2:3\r\n\"q,\r\n",
                                 std::string(3, '\x1a')};
    // Any GameError is an acceptable outcome here; what every attempt must keep is that the reader
    // closes its files.
    auto attempt = [&](auto read) {
        try {
            read();
        } catch (const plat::GameError&) {}
        EXPECT_FALSE(d.p.files().is_open());
    };
    for (const std::string& bytes : cases) {
        for (const std::string name : {"1-S.DAT", "1-C.DAT", "1-2F.DAT"}) d.dir.write(name, bytes);
        auto r = d.game();
        CharacterChecks ch;
        attempt([&] { read_system_file_for_play(*r); });
        attempt([&] { read_character_file(*r, ch); });
        attempt([&] { read_floor_file_into_store(*r, 2); });
        attempt([&] { read_floor_file(*r, 2); });
    }
    // Huge numbers on every line and text where numbers belong.
    auto garble = [](const std::string& bytes, const std::string& line) {
        std::string out;
        const std::size_t n = lines(bytes).size();
        for (std::size_t k = 0; k < n; ++k) out += line + "\r\n";
        return out;
    };
    // Each garbled file keeps the real file's line count, so the readers meet a file of the usual
    // length whose values are all huge or not numbers at all.
    for (const std::string line : {" 3E+38 ", "-3E+38 ", "NAME", " 99999999999 "}) {
        d.dir.write("1-S.DAT", garble(sys, line));
        d.dir.write("1-C.DAT", garble(chr, line));
        d.dir.write("1-2F.DAT", garble(flo, line));
        auto r = d.game();
        CharacterChecks ch;
        attempt([&] { read_system_file_for_play(*r); });
        attempt([&] { EXPECT_FALSE(read_character_file(*r, ch)); });
        attempt([&] { EXPECT_FALSE(read_floor_file_into_store(*r, 2)); });
    }
}

TEST(FloorFile, RoundTripsAndKeepsItsLayout) {
    Folder d;
    auto a = d.game();
    a->SCENARIO_ID(0) = builder::kIdentity;
    builder::fill_floor(*a, 10);
    d.p.randomize(3);
    // Seed 3 is set again before the rewrite further down, so both writes choose the same key and
    // the bytes compare equal. Floor 10 gets the name 1-AF.DAT.
    const int key = write_floor_file(*a, 10);
    EXPECT_EQ(floor_file_name(*a, 10), "1-AF.DAT");
    EXPECT_EQ(floor_file_name("", 15), "-FF.DAT");
    const std::string bytes = d.file("1-AF.DAT");
    const auto ls = lines(bytes);
    ASSERT_EQ(ls.size(), 1747u);
    EXPECT_EQ(ls[400], " " + std::to_string(key) + " ");
    const std::regex number(" [0-9]+ ");
    for (const auto& l : ls) ASSERT_TRUE(std::regex_match(l, number)) << l;
    // Each plane in its own loop order (spot checks of the line formulas).
    auto stored = [&](int line) { return plat::val(ls[line - 1]); };
    EXPECT_EQ(stored(1 + 20 * (19 - 4) + 6) - scramble::floor_plane_offset(1, key, 4, 6),
              0 + (4 * 7 + 6 * 3 + 11 + 10) % 100 + 0);
    auto plain = [](int x, int y, int p) {
        return (x * 7 + y * 3 + p * 11 + 10) % 100 + 100 * ((x + y) % 5);
    };
    // For x 4, y 6, plane 2, plain gives (28 + 18 + 22 + 10) % 100 + 100 (10 % 5) = 78.
    EXPECT_EQ(stored(404 + 20 * (19 - 4) + (19 - 6)) - scramble::floor_plane_offset(2, key, 4, 6),
              plain(4, 6, 2));
    EXPECT_EQ(stored(944 + 20 * 4 + (19 - 6)) - scramble::floor_plane_offset(3, key, 4, 6), plain(4, 6, 3));
    EXPECT_EQ(stored(1348 + 20 * 4 + 6) - scramble::floor_plane_offset(0, key, 4, 6), plain(4, 6, 0));
    EXPECT_EQ(stored(1344 + 2) - scramble::floor_rule_offset(key, 2), (10 + 2) % 3);

    // The writer leaves its tables scrambled; the key brings them back.
    auto plain_floor = d.game();
    builder::fill_floor(*plain_floor, 10);
    EXPECT_FALSE(a->FLOOR_MAP == plain_floor->FLOOR_MAP);
    unscramble_current_floor(*a, key);
    EXPECT_TRUE(a->FLOOR_MAP == plain_floor->FLOOR_MAP);
    EXPECT_TRUE(a->FLOOR_RULES == plain_floor->FLOOR_RULES);

    auto b = d.game();
    b->SCENARIO_ID(0) = builder::kIdentity;
    const FloorChecks checks = read_floor_file(*b, 10);
    EXPECT_TRUE(floor_checks_pass(*b, checks, 10));
    EXPECT_TRUE(b->FLOOR_MAP == plain_floor->FLOOR_MAP);
    EXPECT_TRUE(b->FLOOR_RULES == plain_floor->FLOOR_RULES);
    EXPECT_TRUE(b->MSG_CODES == a->MSG_CODES);
    // 28 bytes each: blanks stay blanks, a longer text is cut, the rest is zero bytes.
    EXPECT_EQ(b->MSG_TEXT(1), std::string(28, ' '));
    EXPECT_EQ(b->MSG_TEXT(3), std::string(28, 'A'));
    EXPECT_EQ(b->MSG_TEXT(4), "x" + std::string(27, '\0'));

    // b holds the same plain tables as a did, so under the same seed its write reproduces the
    // first file exactly.
    d.p.randomize(3);
    write_floor_file(*b, 10);
    EXPECT_EQ(d.file("1-AF.DAT"), bytes);
}

TEST(FloorFile, RefusesAnotherScenarioAndAnotherFloor) {
    Folder d;
    auto g = d.game();
    g->SCENARIO_ID(0) = builder::kIdentity;
    builder::fill_floor(*g, 3);
    write_floor_file(*g, 3);
    EXPECT_TRUE(read_floor_file_into_store(*g, 3));
    // The floor 3 file copied under floor 4's name is refused by the store reader and by the
    // checks alike. A changed identity refuses floor 3 itself, and floor 16 has no file name.
    d.dir.write("1-4F.DAT", d.file("1-3F.DAT"));
    EXPECT_FALSE(read_floor_file_into_store(*g, 4));
    EXPECT_FALSE(floor_checks_pass(*g, read_floor_file(*g, 4), 4));
    g->SCENARIO_ID(0) = builder::kIdentity + 1;
    EXPECT_FALSE(read_floor_file_into_store(*g, 3));
    EXPECT_THROW(floor_file_name(*g, 16), plat::GameError);
}

TEST(FloorFile, TheStoreDecodesToTheWrittenFloor) {
    Folder d;
    auto g = d.game();
    g->SCENARIO_ID(0) = builder::kIdentity;
    builder::fill_floor(*g, 7);
    const int key = write_floor_file(*g, 7);
    // g is unscrambled first, and its tables are then zeroed, so only decode_stored_floor can
    // refill them from the store.
    unscramble_current_floor(*g, key);
    auto plain = d.game();
    builder::fill_floor(*plain, 7);
    ASSERT_TRUE(read_floor_file_into_store(*g, 7));
    g->FLOOR_MAP.fill(0), g->MSG_CODES.fill(0), g->FLOOR_RULES.fill(0);
    decode_stored_floor(*g, 6);
    EXPECT_TRUE(g->FLOOR_MAP == plain->FLOOR_MAP);
    EXPECT_TRUE(g->FLOOR_RULES == plain->FLOOR_RULES);
    // The plain game's texts are turned into codes first, since the decoded store fills MSG_CODES,
    // not the texts.
    messages_to_codes(*plain);
    EXPECT_TRUE(g->MSG_CODES == plain->MSG_CODES);
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y) EXPECT_EQ(g->ROOM_STATE(x, y), plain->FLOOR_MAP(x, y, 3));
}

// A message holding a code that names no byte reads as no message (28 zero bytes); the others stay.
TEST(FloorFile, AMessageWithACodeNamingNoByteReadsAsNoMessage) {
    const float inf = std::numeric_limits<float>::infinity();
    // Each value is negative, above 255 or not finite, or rounds past 255. 255.5 is refused, while
    // 255.4 below is read as byte 255.
    const float bad[] = {256, 255.5f, -1, -0.6f, 1065, 3.40282e38f, -3.40282e38f, inf, -inf, std::nanf("")};
    Folder d;
    for (const float b : bad) {
        auto g = d.game();
        for (int i = 0; i < 5; ++i)
            for (int j = 1; j <= 28; ++j) g->MSG_CODES(i, j) = static_cast<float>('A' + i);
        g->MSG_CODES(1, 5) = b;
        bool whole = true;
        EXPECT_EQ(floor_message(*g, 1, &whole), std::string(28, '\0')) << b;
        EXPECT_FALSE(whole) << b;
        EXPECT_EQ(floor_message(*g, 2), std::string(28, 'C')) << b;
        // codes_to_messages reports false for the bad message yet still converts message 0 to its
        // letters.
        EXPECT_FALSE(codes_to_messages(*g)) << b;
        EXPECT_EQ(g->MSG_TEXT(1), std::string(28, '\0')) << b;
        EXPECT_EQ(g->MSG_TEXT(0), std::string(28, 'A')) << b;
    }
    auto g = d.game();
    g->MSG_CODES(0, 1) = 255.4f;
    EXPECT_TRUE(codes_to_messages(*g));
    EXPECT_EQ(g->MSG_TEXT(0), "\xFF" + std::string(27, '\0'));
}

}  // namespace
