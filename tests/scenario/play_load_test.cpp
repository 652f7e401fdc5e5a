/*
 * Loads a written scenario for play and checks what the sections LOAD_SCENARIO, PREPARE_PLAY,
 * FLREAD, CHWRT and DATA_ERROR leave in the Game, on the screen and in the files.
 * builder::write_sample writes a scenario with a given number of floors into the run's directory,
 * and builder::with_line, first_lines and with_total damage single lines or cut the files. A test
 * either runs from LOAD_SCENARIO and reads the section trail that harness::Run records, or calls
 * the sections one by one to inspect the screen between them. Characters saved with CHWRT are read
 * back with read_character_file into a fresh Game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "data/character_file.h"
#include "data/characters.h"
#include "data/floor_file.h"
#include "data/scramble.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "scenario/scenario.h"
#include "support/harness.h"
#include "support/scenario_builder.h"
#include "town/town.h"
#include "ui/ui.h"

namespace {

using builder::lines;

// True when trail begins with every section of head, in order; a trail shorter than head is false,
// and sections after head are ignored.
bool starts_with(const std::vector<Section>& trail, std::initializer_list<Section> head) {
    return trail.size() >= head.size() && std::equal(head.begin(), head.end(), trail.begin());
}

TEST(PlayLoad, AWrittenScenarioReachesTheTownWithItsTables) {
    // The closing script ends the run once the town screen is reached, so the trail stops there.
    harness::Run r(plat::Script().close());
    auto w = builder::write_sample(r, 3);
    r.run(Section::LOAD_SCENARIO);
    Game& g = r.g;
    ASSERT_TRUE(starts_with(r.trail, {Section::LOAD_SCENARIO, Section::PREPARE_PLAY, Section::TOWN_SCREEN}));
    EXPECT_EQ(g.SCENARIO_ID(0), builder::kIdentity);
    EXPECT_EQ(g.TERMS(0), w->TERMS(0));
    EXPECT_TRUE(g.ITEMS == w->ITEMS);
    EXPECT_TRUE(g.MONSTERS == w->MONSTERS);
    EXPECT_TRUE(g.CLASSES == w->CLASSES);
    EXPECT_TRUE(g.LEVEL_FACTORS == w->LEVEL_FACTORS);
    EXPECT_TRUE(g.ROSTER_TOTALS == w->ROSTER_TOTALS);
    EXPECT_TRUE(g.VISITED == w->VISITED);
    EXPECT_TRUE(g.ROSTER_NAMES == w->ROSTER_NAMES);
    EXPECT_EQ(g.ROSTER(0, 6), -31000);
    EXPECT_EQ(g.MIRACLE_TEXTS(1), w->TERMS(19) + plat::sj("をすべて消滅させる"));
    // A three-floor sample marks floors 3 to 14 missing in column 4 of FLOOR_RULES_ALL; floors 0
    // to 2 stay 0.
    EXPECT_EQ(g.MAP_ACCESS, 5);  // map rule 4
    EXPECT_EQ(g.WORK.play_ready, 1);
    EXPECT_EQ(g.WORK.file_stage, 0);
    for (int f = 0; f < 15; ++f) EXPECT_EQ(g.FLOOR_RULES_ALL(f, 4), f < 3 ? 0 : 1) << f;

    // The store holds the files' stored form; a floor change decodes one floor.
    auto plain = std::make_unique<Game>(r.p);
    builder::fill_floor(*plain, 2);
    // The store holds the stored form, so it differs from the plain floor built by fill_floor.
    EXPECT_FALSE(g.ALL_FLOORS(1, 0, 0, 0) == plain->FLOOR_MAP(0, 0, 0));
    // PARTY(9) of 201 makes FLREAD decode floor 2, as CURRENT_FLOOR shows. The move resets
    // PARTY(13) and map_mode to 0.
    g.PARTY(9) = 201;
    g.PARTY(13) = 1002;
    g.WORK.map_mode = 2;
    FLREAD(g);
    EXPECT_TRUE(g.FLOOR_MAP == plain->FLOOR_MAP);
    EXPECT_TRUE(g.FLOOR_RULES == plain->FLOOR_RULES);
    EXPECT_EQ(g.PARTY(13), 0);
    EXPECT_EQ(g.WORK.map_mode, 0);
    EXPECT_EQ(g.CURRENT_FLOOR, 2);
}

// A 2 x 2 bitmap of one colour, 24 bits a pixel.
std::string one_colour_bmp(std::uint32_t rgb) {
    auto put32 = [](std::string& s, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    std::string row;
    for (int x = 0; x < 2; ++x)
        row += {static_cast<char>(rgb & 0xFF), static_cast<char>((rgb >> 8) & 0xFF),
                static_cast<char>((rgb >> 16) & 0xFF)};
    row += std::string(2, '\0');
    std::string info;
    // Info header: its size 40, width 2, height 2, 1 plane and 24 bits a pixel as two 16-bit
    // fields, then six zero fields.
    put32(info, 40), put32(info, 2), put32(info, 2);
    info += std::string{1, 0, 24, 0};
    for (int i = 0; i < 6; ++i) put32(info, 0);
    std::string f = "BM";
    put32(f, static_cast<std::uint32_t>(54 + 2 * row.size()));
    put32(f, 0), put32(f, 54);
    return f + info + row + row;
}

TEST(PlayLoad, TheTextLoadingScreenShowsTheNameAndEachFileBeingRead) {
    struct Case {
        std::string name;
        int column;  // of the name line; -1 for none
    };
    // A kana name shows at column 28, a 61-character name is cut to 60 and shows at column 3, and
    // an empty name shows no line.
    const Case cases[] = {{plat::sj("試験の迷宮"), 28}, {std::string(61, 'N'), 3}, {"", -1}};
    for (const Case& c : cases) {
        harness::Run r;
        auto w = builder::write_sample(r, 1, [&](Game& writer) { writer.TERMS(0) = c.name; });
        Game& g = r.g;
        ASSERT_EQ(LOAD_SCENARIO(g), Section::PREPARE_PLAY);
        // Without a title picture LOAD_MARK stays 0 and the text loading screen is drawn, with
        // palette colour 10 at (5, 425).
        EXPECT_EQ(g.LOAD_MARK, 0);
        EXPECT_EQ(r.pixel(5, 425), plat::palette(10));
        EXPECT_EQ(r.row(13), std::string(20, ' ') + "　ただいま　ＵＳＥＲ　ＤＡＴＡ　読み込み中　");
        const std::string kept = c.name.substr(0, 60);
        EXPECT_EQ(g.TERMS(0), kept);
        EXPECT_EQ(r.row(17),
                  c.column < 0 ? "" : std::string(c.column, ' ') + "シナリオ名   " + plat::to_utf8(kept));
        ASSERT_EQ(PREPARE_PLAY(g), Section::TOWN_SCREEN);
        EXPECT_EQ(r.row(13), std::string(20, ' ') + "ただいま 地下 1 階　ＭＡＰ ＤＡＴＡ 読み込み中");
    }
}

TEST(PlayLoad, ATitlePictureStaysUpWithoutTextsAndTheTownWaitsForAKey) {
    harness::Run r(plat::Script().key("x"));
    auto w = builder::write_sample(r, 1, [](Game& writer) { writer.TERMS(0) = std::string(61, 'N'); });
    r.dir.write("1-TITLE.BMP", one_colour_bmp(0x12AB34));
    Game& g = r.g;
    g.p.picture_create();
    ASSERT_EQ(LOAD_SCENARIO(g), Section::PREPARE_PLAY);
    // With the picture loaded LOAD_MARK is 98, the picture's colour stays on the screen, and no
    // text rows are drawn.
    EXPECT_EQ(g.LOAD_MARK, 98);
    EXPECT_EQ(r.pixel(300, 200), 0x12ABu * 256 + 0x34);
    EXPECT_EQ(r.pixel(5, 425), 0u);
    EXPECT_EQ(g.TERMS(0).size(), 61u);  // only the text screen cuts the name
    for (int n : {9, 13, 17}) EXPECT_EQ(r.row(n), "") << n;
    // The picture is released after loading; PREPARE_PLAY then uses the x key for its wait before
    // the town.
    EXPECT_FALSE(g.p.picture_loaded());
    ASSERT_EQ(PREPARE_PLAY(g), Section::TOWN_SCREEN);
    EXPECT_EQ(r.row(13), "");
    EXPECT_TRUE(r.p.script_done());  // the key of the wait before the town

    // A missing system file: the second opening fails too and the notice goes over the picture.
    harness::Run m(plat::Script().key("x"));
    m.dir.write("1-TITLE.BMP", one_colour_bmp(0x12AB34));
    m.g.p.picture_create();
    m.g.FILE_STEMS(1) = "1";
    // A missing system file ends loading by throwing ContinueAt with RESTART rather than returning
    // a section.
    try {
        LOAD_SCENARIO(m.g);
        FAIL() << "loaded without a system file";
    } catch (const ContinueAt& c) {
        EXPECT_EQ(c.section, Section::RESTART);
    }
    EXPECT_EQ(m.g.LOAD_MARK, 0);
    EXPECT_EQ(m.row(11), std::string(23, ' ') + "シナリオデータがありません");
    EXPECT_EQ(m.pixel(300, 200), 0x12ABu * 256 + 0x34);
}

// Before FLREAD, rows 11, 18 and 20 are filled with X to show what is blanked. Without a spell
// move, 24 columns from column 29 of row 11 are cleared, for current_char 1 and 1000 alike. With
// spell_move 1, row 18 loses 50 columns from 20 and row 20 loses 10 from 27.
TEST(FloorChange, TheMessagePlaceIsBlankedByHowThePartyMoves) {
    struct Case {
        float current_char, spell_move;
        std::string row11, row18, row20;
    };
    const std::string xs(79, 'X');
    const Case cases[] = {
        {1, 0, std::string(29, 'X') + std::string(24, ' ') + std::string(26, 'X'), xs, xs},
        {1000, 0, std::string(29, 'X') + std::string(24, ' ') + std::string(26, 'X'), xs, xs},
        {1, 1, xs, std::string(20, 'X') + std::string(50, ' ') + std::string(9, 'X'),
         std::string(27, 'X') + std::string(10, ' ') + std::string(42, 'X')},
    };
    for (const Case& c : cases) {
        harness::Run r;
        auto w = builder::write_sample(r, 2);
        Game& g = r.g;
        ASSERT_EQ(LOAD_SCENARIO(g), Section::PREPARE_PLAY);
        ASSERT_EQ(PREPARE_PLAY(g), Section::TOWN_SCREEN);
        for (int n : {11, 18, 20}) {
            g.scr.locate(n, 0);
            g.scr.print(xs);
        }
        g.PARTY(9) = 202;
        g.WORK.current_char = c.current_char;
        g.WORK.spell_move = c.spell_move;
        FLREAD(g);
        EXPECT_EQ(r.row(11), c.row11) << c.current_char << " " << c.spell_move;
        EXPECT_EQ(r.row(18), c.row18) << c.current_char << " " << c.spell_move;
        EXPECT_EQ(r.row(20), c.row20) << c.current_char << " " << c.spell_move;
        EXPECT_EQ(g.CURRENT_FLOOR, 2);
    }
}

TEST(PlayLoad, AMissingFloorIsMarkedAndEnteringItEndsTheProgram) {
    // The sections called one after the other, so that the window stays open for the floor change.
    harness::Run r(plat::Script().click(300, 350).key("5").key("n").key("y"));
    auto w = builder::write_sample(r, 3);
    // Floor 2's file is removed, so loading marks only floor index 1 missing and still reaches the
    // town.
    std::filesystem::remove(r.dir.path() / "1-2F.DAT");
    Game& g = r.g;
    ASSERT_EQ(LOAD_SCENARIO(g), Section::PREPARE_PLAY);
    ASSERT_EQ(PREPARE_PLAY(g), Section::TOWN_SCREEN);
    EXPECT_EQ(g.FLOOR_RULES_ALL(0, 4), 0);
    EXPECT_EQ(g.FLOOR_RULES_ALL(1, 4), 1);
    EXPECT_EQ(g.FLOOR_RULES_ALL(2, 4), 0);

    // Entering the dungeon onto it takes the same way out: nothing is decoded.
    const std::string saved = r.file("1-C.DAT");
    g.FLOOR_MAP.fill(5);
    g.PARTY(9) = 200;
    g.WORK.current_char = 1000;
    EXPECT_THROW(FLREAD(g), plat::ProgramEnd);  // a click between the buttons, "5", then "n"
    EXPECT_EQ(r.row(11), std::string(19, ' ') + "移動先のマップデータファイルがありません");
    EXPECT_EQ(g.FLOOR_MAP(3, 3, 0), 5);
    EXPECT_EQ(r.file("1-C.DAT"), saved);

    // Yes saves the party where it stood before the move.
    g.WORK.current_char = 1;
    g.PARTY(9) = 200, g.PARTY(10) = 1507;
    g.PARTY(14) = 101, g.PARTY(15) = 304;
    EXPECT_THROW(FLREAD(g), plat::ProgramEnd);  // "y"
    auto back = std::make_unique<Game>(r.p);
    back->FILE_STEMS(1) = "1";
    back->SCENARIO_ID(0) = builder::kIdentity;
    CharacterChecks checks;
    EXPECT_TRUE(read_character_file(*back, checks));
    EXPECT_EQ(back->PARTY(9), 101);
    EXPECT_EQ(back->PARTY(10), 304);
}

TEST(PlayLoad, ADamagedCharacterFileIsADataError) {
    harness::Run r(plat::Script().key("x").close());
    auto w = builder::write_sample(r, 1);
    const std::string c = r.file("1-C.DAT");
    r.dir.write("1-C.DAT", builder::with_line(c, 21 + 40 * 5 + 2, " 12345 "));  // an empty row's field
    r.run(Section::LOAD_SCENARIO);
    ASSERT_TRUE(starts_with(r.trail, {Section::LOAD_SCENARIO, Section::DATA_ERROR, Section::RESTART}));

    // The section alone, to see its message before the restart clears the screen; it waits for a key
    // even with the message time 0, so the player can read it.
    harness::Run s(plat::Script().key("x"));
    auto w2 = builder::write_sample(s, 1);
    // The section is called directly: DATA_ERROR shows its message and waits for the x key, and
    // script_done proves the key was read.
    s.dir.write("1-C.DAT", builder::with_line(s.file("1-C.DAT"), 941, " 1000 "));  // another key
    EXPECT_EQ(LOAD_SCENARIO(s.g), Section::DATA_ERROR);
    EXPECT_EQ(DATA_ERROR(s.g), Section::RESTART);
    EXPECT_TRUE(s.p.script_done());
    EXPECT_EQ(s.row(15), std::string(28, ' ') + "   ＤＡＴＡが違います");
}

// Numbers beyond every range load as the reader holds them: a changed character fails its check,
// a system file value and a floor cell are taken, and play starts.
TEST(PlayLoad, NumbersBeyondEveryRangeAreNoOverflow) {
    for (const char* text : {"1E39", "-1E39", "1E400", "-3.4028235E38"}) {
        harness::Run r(plat::Script().key("x").close());
        auto w = builder::write_sample(r, 2);
        r.dir.write("1-C.DAT", builder::with_line(r.file("1-C.DAT"), 21 + 40 * 5 + 2, text));
        r.run(Section::LOAD_SCENARIO);
        EXPECT_TRUE(starts_with(r.trail, {Section::LOAD_SCENARIO, Section::DATA_ERROR})) << text;

        harness::Run s(plat::Script().close());
        auto w2 = builder::write_sample(s, 2);
        s.dir.write("1-S.DAT", builder::with_line(s.file("1-S.DAT"), 3000, text));
        s.dir.write("1-2F.DAT", builder::with_line(s.file("1-2F.DAT"), 5, text));
        s.run(Section::LOAD_SCENARIO);
        EXPECT_TRUE(starts_with(s.trail, {Section::LOAD_SCENARIO, Section::PREPARE_PLAY, Section::TOWN_SCREEN}))
            << text;
        EXPECT_EQ(std::fabs(s.g.ALL_FLOORS(1, 19, 4, 1)), 3.40282e38f) << text;
    }
}

// A gold or experience total that cannot be unscrambled into 32 bits, or that some file key could
// not store again, is damaged data like any other, whatever its sign: no overflow, no fatal screen
// and no later save that fails. The largest total every key stores loads and saves.
TEST(PlayLoad, TotalsBeyondThirtyTwoBitsAreADataError) {
    namespace tot = field::roster_totals;
    const std::size_t gold_line = 821 + 6 * 0 + tot::gold;
    const std::size_t experience_line = 821 + 6 * 3 + tot::experience;
    for (const char* text : {"-2147483648", "-1E+39", "1E+39", "2147483647"})
        for (std::size_t line : {gold_line, experience_line}) {
            harness::Run r(plat::Script().key("x").close());
            auto w = builder::write_sample(r, 1);
            r.dir.write("1-C.DAT", builder::with_line(r.file("1-C.DAT"), line, text));
            r.run(Section::LOAD_SCENARIO);
            EXPECT_TRUE(starts_with(r.trail, {Section::LOAD_SCENARIO, Section::DATA_ERROR, Section::RESTART}))
                << text << " on line " << line;
        }
    struct Edge {
        int row, column;
        std::int64_t total;
        bool loads;
    };
    // At the largest total a key stores, the scenario loads, saves with CHWRT and reads back
    // equal; one more is a data error.
    for (const Edge& e :
         {Edge{0, tot::gold, builder::kGoldEdge, true}, Edge{0, tot::gold, builder::kGoldEdge + 1, false},
          Edge{3, tot::experience, builder::kExperienceEdge, true},
          Edge{3, tot::experience, builder::kExperienceEdge + 1, false}}) {
        harness::Run r(plat::Script().key("x").close());
        auto w = builder::write_sample(r, 1);
        r.dir.write("1-C.DAT", builder::with_total(r.file("1-C.DAT"), *w, e.row, e.column, e.total));
        r.run(Section::LOAD_SCENARIO);
        if (!e.loads) {
            EXPECT_TRUE(starts_with(r.trail, {Section::LOAD_SCENARIO, Section::DATA_ERROR, Section::RESTART}))
                << e.total;
            continue;
        }
        ASSERT_TRUE(
            starts_with(r.trail, {Section::LOAD_SCENARIO, Section::PREPARE_PLAY, Section::TOWN_SCREEN}))
            << e.total;
        EXPECT_NO_THROW(CHWRT(r.g)) << e.total;
        auto back = std::make_unique<Game>(r.p);
        back->FILE_STEMS(1) = "1";
        back->SCENARIO_ID(0) = builder::kIdentity;
        CharacterChecks checks;
        ASSERT_TRUE(read_character_file(*back, checks)) << e.total;
        EXPECT_EQ(back->ROSTER_TOTALS(e.row, e.column), e.total);
    }
}

TEST(PlayLoad, FloorFilesOfAnotherFloorOrScenarioAreADataError) {
    // Floor 3 replaced either by floor 2's file or by a floor 3 of another scenario ID. Either way
    // the error is found in PREPARE_PLAY, and file_stage and play_ready are back at 0.
    for (bool other_scenario : {false, true}) {
        harness::Run r(plat::Script().key("x").close());
        auto w = builder::write_sample(r, 3);
        if (other_scenario) {
            w->SCENARIO_ID(0) = builder::kIdentity + 9;
            builder::fill_floor(*w, 3);
            write_floor_file(*w, 3);
        } else {
            r.dir.write("1-3F.DAT", r.file("1-2F.DAT"));
        }
        r.run(Section::LOAD_SCENARIO);
        ASSERT_TRUE(
            starts_with(r.trail, {Section::LOAD_SCENARIO, Section::PREPARE_PLAY, Section::DATA_ERROR}));
        EXPECT_EQ(r.g.WORK.file_stage, 0) << "the floor stage outlived the floor loop";
        EXPECT_EQ(r.g.WORK.play_ready, 0);
    }
}

TEST(PlayLoad, AMissingSystemOrCharacterFileShowsTheNotice) {
    // A missing system or character file shows the notice on row 11 and ends the run at
    // LOAD_SCENARIO, because the closing script comes before any key.
    for (const char* missing : {"1-S.DAT", "1-C.DAT"}) {
        harness::Run r(plat::Script().close());
        auto w = builder::write_sample(r, 1);
        std::filesystem::remove(r.dir.path() / missing);
        r.run(Section::LOAD_SCENARIO);
        EXPECT_EQ(r.row(11), std::string(23, ' ') + "シナリオデータがありません") << missing;
        EXPECT_EQ(r.trail, std::vector<Section>{Section::LOAD_SCENARIO}) << missing;
    }
    // With no files at all and a key in the script, loading goes on to RESTART.
    harness::Run r(plat::Script().key("x").close());
    r.g.FILE_STEMS(1) = "1";
    r.run(Section::LOAD_SCENARIO);
    ASSERT_TRUE(starts_with(r.trail, {Section::LOAD_SCENARIO, Section::RESTART}));
}

TEST(PlayLoad, ShortFilesEndOnTheFatalScreenOrLoadByTheirPart) {
    struct Case {
        const char* file;
        std::size_t keep;
        bool fatal;
    };
    // The system file cut to 6545 lines or fewer, or the character file to 2282, ends on the fatal
    // screen. From 6546 lines on, the part read loads and the rest is zeroed.
    const Case cases[] = {{"1-S.DAT", 6545, true},  {"1-S.DAT", 3000, true},  {"1-C.DAT", 2282, true},
                          {"1-S.DAT", 6546, false}, {"1-S.DAT", 7600, false}, {"1-S.DAT", 8624, false}};
    for (const Case& c : cases) {
        harness::Run r(plat::Script().close());
        auto w = builder::write_sample(r, 1);
        r.dir.write(c.file, builder::first_lines(r.file(c.file), c.keep));
        // Values of a scenario loaded before must not show through a short tail.
        r.g.ITEMS.fill(55);
        r.g.MONSTERS.fill(66);
        r.run(Section::LOAD_SCENARIO);
        if (c.fatal) {
            EXPECT_EQ(r.row(10), std::string(26, ' ') + "回復不可能なエラーが発生しました")
                << c.file << c.keep;
            EXPECT_EQ(r.trail, std::vector<Section>{Section::LOAD_SCENARIO});
            continue;
        }
        ASSERT_TRUE(
            starts_with(r.trail, {Section::LOAD_SCENARIO, Section::PREPARE_PLAY, Section::TOWN_SCREEN}))
            << c.keep;
        for (int i = 0; i <= 120; ++i)
            for (int k = 0; k < 16; ++k) ASSERT_EQ(r.g.ITEMS(i, k), w->ITEMS(i, k));
        EXPECT_EQ(r.g.ITEMS(120, 26), 0);  // the last line is always cut
        // MONSTERS(5, 24) is kept only when the file is cut at 8624 lines; MONSTERS(5, 19) comes
        // through at every cut that loads.
        EXPECT_EQ(r.g.MONSTERS(5, 24), c.keep == 8624 ? w->MONSTERS(5, 24) : 0);
        EXPECT_EQ(r.g.MONSTERS(5, 19), w->MONSTERS(5, 19));
    }
}

TEST(SaveCharacters, PacksTheSettingsAndLeavesMemoryAsItWas) {
    harness::Run r(plat::Script().close());
    auto w = builder::write_sample(r, 1);
    r.run(Section::LOAD_SCENARIO);
    Game& g = r.g;
    // Settings set in WORK before the save. message_time lands in SHOP_STOCK(0) in memory as well,
    // while ROSTER(18, 13) in memory reads 1215.
    g.WORK.bgm_off = 1, g.WORK.bgm_kind = 2, g.WORK.message_time = 1500;
    g.WORK.monster_pictures = 3, g.WORK.spare_digit = 1, g.WORK.display_mode = 2;
    g.PARTY(16) = 1;  // levitating
    const auto roster = g.ROSTER;
    CHWRT(g);
    EXPECT_EQ(g.PARTY(16), 0);
    EXPECT_EQ(g.SHOP_STOCK(0), 1500);
    EXPECT_EQ(g.ROSTER(18, 13), 1215);
    // Roster column 9 is the one column left out of the comparison with memory before the save.
    for (int c = 0; c < 20; ++c)
        for (int f = 0; f < 40; ++f)
            if (f != 9) {
                EXPECT_EQ(g.ROSTER(c, f), roster(c, f));
            }

    auto back = std::make_unique<Game>(r.p);
    back->FILE_STEMS(1) = "1";
    back->SCENARIO_ID(0) = builder::kIdentity;
    CharacterChecks checks;
    ASSERT_TRUE(read_character_file(*back, checks));
    // In the file ROSTER(18, 13) reads 11215 and PARTY(16) reads 213, though memory has 1215 and 0
    // after CHWRT.
    EXPECT_EQ(back->ROSTER(18, 13), 11215);
    EXPECT_EQ(back->ROSTER(19, 13), 20003);
    EXPECT_EQ(back->PARTY(16), 213);
    EXPECT_EQ(back->SHOP_STOCK(0), 1500);

    // Loaded for play again, the settings come back out.
    harness::Run again(plat::Script().close());
    again.dir.write("1-S.DAT", r.file("1-S.DAT"));
    again.dir.write("1-C.DAT", r.file("1-C.DAT"));
    again.dir.write("1-1F.DAT", r.file("1-1F.DAT"));
    again.g.FILE_STEMS(1) = "1";
    again.run(Section::LOAD_SCENARIO);
    EXPECT_EQ(again.g.WORK.bgm_off, 1);
    EXPECT_EQ(again.g.WORK.bgm_kind, 2);
    EXPECT_EQ(again.g.WORK.message_time, 1500);
    EXPECT_EQ(again.g.WORK.display_mode, 2);
    EXPECT_EQ(again.g.ROSTER(18, 13), 1215);
    EXPECT_EQ(again.g.PARTY(16), 0);
}

TEST(SaveCharacters, AFailedSaveSaysSoEndsAndKeepsTheOldFile) {
    harness::Run r(plat::Script().key("x").key("x"));
    auto w = builder::write_sample(r, 1);
    ASSERT_EQ(LOAD_SCENARIO(r.g), Section::PREPARE_PLAY);
    const std::string old = r.file("1-C.DAT");
    // A file already open on number 1, then a total the scramble cannot hold; a key ends each.
    for (int round = 0; round < 2; ++round) {
        // Round 0 holds file number 1 open with the system file; round 1 puts 2147483000 into a
        // total. Either way CHWRT ends with a nonzero code and its message, and the old character
        // file is left as it was.
        if (round == 0) r.p.files().open_input("1-S.DAT");
        if (round == 1) r.g.ROSTER_TOTALS(4, 1) = 2147483000;
        int status = 0;
        try {
            CHWRT(r.g);
        } catch (const plat::ProgramEnd& end) {
            status = end.code;
        }
        EXPECT_NE(status, 0);  // the save failed
        EXPECT_EQ(r.row(11), std::string(18, ' ') + "キャラクターデータをＳＡＶＥできませんでした");
        EXPECT_EQ(r.file("1-C.DAT"), old);
        EXPECT_FALSE(r.p.files().is_open());
    }
    EXPECT_TRUE(r.p.script_done());
    // No .tmp file may be left in the directory after the failed saves.
    for (const auto& e : std::filesystem::directory_iterator(r.dir.path()))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

// A damaged character file's music kind reads as MIDI; the town's music start then finds its piece.
TEST(PreparePlay, AMusicKindNamingNoFormatReadsAsMidi) {
    // The ten-thousands digit of ROSTER(19, 13) gives bgm_kind 2 for 20215 and 1 for 10215. Digits
    // 0, 3, 5 and 9, the negative value and 3e38 all give 0, and the town music then starts
    // without an error.
    struct Case {
        float stored;  // ROSTER(19, 13) as loaded
        float kind;
    };
    const Case cases[] = {{20215, 2}, {10215, 1}, {215, 0},    {30215, 0},
                          {50215, 0}, {-9785, 0}, {90215, 0},  {3e38f, 0}};
    for (const Case& c : cases) {
        harness::StartedGame r;  // the music formats are filled at start-up
        Game& g = r.g;
        g.FILE_STEMS(1) = "9";
        g.FILE_STEMS(2) = "9";
        g.main_handler_armed = true;
        r.dir.write("9-CITY.MID", "x");
        r.dir.write("9-CITY.WAV", "x");
        r.dir.write("9-CITY.MP3", "x");
        g.ROSTER(19, 13) = c.stored;
        PREPARE_PLAY(g);
        EXPECT_EQ(g.WORK.bgm_kind, c.kind) << c.stored;
        EXPECT_EQ(harness::error_of([&] { start_town_music(g); }), 0) << c.stored;
        EXPECT_EQ(g.WORK.bgm_off, 0) << c.stored;
    }
}

TEST(PreparePlay, DerivesThePlayValues) {
    harness::Run r;
    Game& g = r.g;
    // A stem with no floor files, so every floor is marked missing and no error screen appears.
    g.FILE_STEMS(1) = "9";  // no floor files: every floor is marked missing, silently
    g.main_handler_armed = true;
    g.ROSTER(0, 0) = 1;
    g.ROSTER(0, 1) = 2001;  // race 2
    g.ROSTER(0, 4) = 30, g.ROSTER(0, 5) = 20;
    g.ROSTER(0, 10) = 19999;  // flag 1, abilities 99 and 99
    g.ROSTER(1, 10) = 21020;  // flag 2 goes
    g.ROSTER(18, 13) = 11215;
    g.RACES(2, 1) = 10, g.RACES(2, 2) = 12;
    g.RULES(2) = 0;  // races in use
    g.RULES(13) = 99, g.RULES(14) = 99, g.RULES(58) = 25;
    for (int i = 0; i < 8; ++i) g.RACES(i, 0) = i < 3 ? 1.0f : 0.0f;
    g.RACES(0, 3) = 17, g.RACES(1, 4) = 17, g.RACES(1, 5) = 16;
    g.SHOP_STOCK(0) = -1;
    g.INITIAL_STOCK(0) = 5;
    g.ITEMS(120, 14) = 5120;
    g.ITEM_NAMES(120, 1) = "unknown";
    g.SPELLS(3, 1) = 3, g.SPELLS(4, 1) = 2005;
    g.SPELLS(1, 0) = 51, g.SPELLS(2, 0) = 50, g.SPELLS(45, 0) = 11;
    g.PARTY(16) = 213;
    g.WORK.test_play = 1;
    g.PARTY(9) = 300;
    // test_play 1 with PARTY(9) 300 sends PREPARE_PLAY to DUNGEON_ENTRY and sets test_play to 2.
    EXPECT_EQ(PREPARE_PLAY(g), Section::DUNGEON_ENTRY);
    // ROSTER(0, 4) of 30 is lowered to 20, the value of ROSTER(0, 5). Row 1 loses flag 2, so 21020
    // becomes 1020.
    EXPECT_EQ(g.ROSTER(0, 4), 20);
    EXPECT_EQ(g.ROSTER(0, 10), 15961);  // caps 10 + 49 and 12 + 49, flag kept
    EXPECT_EQ(g.ROSTER(1, 10), 1020);
    EXPECT_EQ(g.WORK.bgm_off, 1);
    EXPECT_EQ(g.ROSTER(18, 13), 1215);
    EXPECT_EQ(g.WORK.message_time, 777);
    EXPECT_EQ(g.MAP_ACCESS, 1);
    // RULES 13, 14 and 58 are lowered from 99, 99 and 25 to 60, 65 and 19, and TERMS(13) takes
    // ITEM_NAMES(120, 1).
    EXPECT_EQ(g.RULES(13), 60);
    EXPECT_EQ(g.RULES(14), 65);
    EXPECT_EQ(g.RULES(58), 19);
    EXPECT_EQ(g.TERMS(13), "unknown");
    // SPELLS(3, 1) of 3 becomes 3003, while 2005 in SPELLS(4, 1) is kept.
    EXPECT_EQ(g.SPELLS(3, 1), 3003);
    EXPECT_EQ(g.SPELLS(4, 1), 2005);
    EXPECT_EQ(g.WORK.holy_spells, 1);
    EXPECT_EQ(g.WORK.magic_spells, 1);
    EXPECT_EQ(g.WORK.monster_pictures, 3);
    EXPECT_EQ(g.WORK.display_mode, 2);
    EXPECT_EQ(g.PARTY(16), 0);
    EXPECT_EQ(g.WORK.difficulty, 16 + 60 - 50);  // second largest base of the races in use + 10
    EXPECT_EQ(g.WORK.test_play, 2);
    EXPECT_EQ(g.WORK.play_ready, 1);
    EXPECT_EQ(g.WORK.file_stage, 0);
    for (int f = 0; f < 15; ++f) EXPECT_EQ(g.FLOOR_RULES_ALL(f, 4), 1);
}

}  // namespace
