#include "editor/editor_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "data/character_file.h"
#include "data/characters.h"
#include "data/floor_file.h"
#include "data/scramble.h"
#include "data/system_file.h"
#include "platform/numfmt.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "shell/shell.h"
#include "support/harness.h"
#include "support/scenario_builder.h"
#include "ui/ui.h"

namespace {

using plat::sj;

std::string at(int col, const std::string& utf8) {
    return std::string(static_cast<std::size_t>(col), ' ') + utf8;
}

// The sample scenario in the run's folder under the edit password `password` (0 for none).
std::unique_ptr<Game> write_files(harness::Run& r, int floors, long long password = 0) {
    return builder::write_sample(r, floors, [&](Game& writer) { set_password_groups(writer, password); });
}

// How a call into the editor's files ended.
struct Outcome {
    std::string how;  // "returned", "continue", "end", "left"
    EditorSection section = EditorSection::EDITOR_EXIT;
    int error = 0;
};

template <class F>
Outcome outcome_of(F f) {
    Outcome o;
    try {
        o.section = f();
        o.how = "returned";
    } catch (const EditorContinueAt& c) {
        o.how = "continue";
        o.section = c.section;
    } catch (const plat::ProgramEnd&) {
        o.how = "end";
    } catch (const EditorLeft& l) {
        o.how = "left";
        o.error = l.error.number;
    } catch (const plat::ScriptEnded& e) {
        o.how = "script ended: " + e.why;
    }
    return o;
}

Outcome open_scenario(harness::Run& r, EditorFiles& ef) {
    return outcome_of([&] { return EDITOR_OPEN_SCENARIO(r.g, ef); });
}

Outcome read_floor(harness::Run& r, EditorFiles& ef) {
    return outcome_of([&] {
        READ_FLOOR_FILE(r.g, ef);
        return EditorSection::MAP_EDIT_START;
    });
}

// The value of a data file's line changed by one, in the file's own print form.
std::string bumped(const std::string& bytes, std::size_t line) {
    const std::string old = builder::lines(bytes)[line - 1];
    return builder::with_line(bytes, line, plat::print_form(plat::val(old) + 1));
}

// The message texts as a floor read rebuilds them: 28 bytes, zeros past the text.
std::string as_read(const std::string& text) {
    std::string t = text.substr(0, std::min<std::size_t>(text.size(), 28));
    t.resize(28, '\0');
    return t;
}

TEST(EditorOpen, AWrittenScenarioOpensPlainWithItsNameCutAndOldValuesRepaired) {
    harness::Run r;
    auto w = builder::write_sample(r, 0, [](Game& writer) {
        writer.TERMS(0) = std::string(40, 'N');
        writer.SPELLS(5, 1) = 305;   // level 5 without MP
        writer.SPELLS(6, 1) = 2305;  // has its MP
        writer.SPELLS(7, 1) = 0;     // level 0
        writer.SPELLS(0, 1) = 305;   // spell 0 is not touched
        writer.RULES(58) = 25;
    });
    r.g.PASSWORD_INPUT(0) = 777;  // a password of the scenario edited before

    EditorFiles ef;
    const Outcome o = open_scenario(r, ef);
    ASSERT_EQ(o.how, "returned");
    EXPECT_EQ(o.section, EditorSection::EDITOR_TOP_MENU);

    w->TERMS(0).resize(36);
    w->SPELLS(5, 1) = 5305;
    w->RULES(58) = 19;
    builder::expect_same_tables(*w, r.g);
    EXPECT_EQ(r.g.SPELLS(0, 1), 305);
    EXPECT_TRUE(r.g.FLOOR_ENTRY_RULES_COPY == r.g.FLOOR_ENTRY_RULES);
    EXPECT_EQ(r.g.SCENARIO_ID(1), 0);
    EXPECT_EQ(r.g.SCENARIO_ID(2), 0);
    EXPECT_EQ(r.g.PASSWORD_INPUT(0), 0);
    EXPECT_EQ(r.g.EDIT_WORK.edit_file_stage, 1);
    EXPECT_EQ(r.g.EDIT_WORK.edit_arg, plat::val(builder::lines(r.file("1-C.DAT"))[940]));
    EXPECT_EQ(ef.file_name, "1-C.DAT");
    EXPECT_EQ(ef.floor_read_mark, 0);

    // Without a password the loading screen stays up.
    EXPECT_EQ(r.row(13), at(25, "ただいま ＤＡＴＡ 読み込み中"));
    EXPECT_EQ(r.row(15), at(30, "しばらくお待ち下さい"));
    EXPECT_EQ(r.row(19), at(33 - 18, "シナリオ名   " + std::string(36, 'N')));
    EXPECT_EQ(r.pixel(40, 200), plat::palette(6));
}

TEST(EditorOpen, ShortTailsOpenAndShortFilesEndTheProgram) {
    struct Case {
        const char* file;
        std::size_t keep_lines;
        const char* how;
    };
    const Case cases[] = {
        {"1-S.DAT", kSystemBaseLines, "returned"},       // no extension tail
        {"1-S.DAT", kSystemBaseLines + 20, "returned"},  // a tail cut inside its first block
        {"1-S.DAT", kSystemBaseLines - 1, "end"},        // the base part is short
        {"1-S.DAT", 0, "end"},
        {"1-C.DAT", kCharacterFileLines - 1, "end"},
    };
    for (const Case& c : cases) {
        harness::Run r;
        auto w = write_files(r, 0);
        r.dir.write(c.file, builder::first_lines(r.file(c.file), c.keep_lines));
        EditorFiles ef;
        const Outcome o = open_scenario(r, ef);
        EXPECT_EQ(o.how, c.how) << c.file << " " << c.keep_lines;
        if (o.how == std::string("returned")) {
            // What the short file lacks starts from the start-up state.
            EXPECT_EQ(r.g.ITEMS(3, 20), 0);
            EXPECT_EQ(r.g.MONSTERS(3, 24), 0);
            EXPECT_EQ(r.g.ABILITY_NAMES(0), sj("体力"));
            EXPECT_EQ(r.g.CLASSES(2, 3), w->CLASSES(2, 3));
        } else {
            EXPECT_FALSE(r.g.main_handler_armed);
            EXPECT_EQ(r.row(13), "");  // the screen is cleared
        }
    }
}

TEST(EditorOpen, MissingFilesLeadToANewScenarioUnderTheSameStem) {
    for (const char* missing : {"1-S.DAT", "1-C.DAT"}) {
        harness::Run r;
        auto w = write_files(r, 0);
        std::filesystem::remove(r.dir.path() / missing);
        EditorFiles ef;
        const Outcome o = open_scenario(r, ef);
        EXPECT_EQ(o.how, "continue") << missing;
        EXPECT_EQ(o.section, EditorSection::SCENARIO_TYPE_MENU) << missing;
        EXPECT_EQ(r.g.FILE_STEMS(1), "1");
        EXPECT_EQ(ef.file_name, missing);
        EXPECT_FALSE(r.p.files().is_open());
    }
}

TEST(EditorOpen, TheEditPassword) {
    struct Case {
        long long password;
        const char* typed;
        bool accepted;
    };
    const Case cases[] = {
        {12345678, "12345678", true},
        {12345678, "123456789", true},  // only the first 8 bytes count
        {12345678, "1234567", false},
        {12345678, "", false},
        {42, "42", true},
        {42, "0042", true},
        {42, "41.6", true},
        {42, "43", false},
        {42, "x42", false},
    };
    for (const Case& c : cases) {
        harness::Run r(plat::Script().line(c.typed));
        auto w = write_files(r, 0, c.password);
        EditorFiles ef;
        const Outcome o = open_scenario(r, ef);
        ASSERT_EQ(o.how, "returned") << c.typed;
        // The typed characters show as stars.
        EXPECT_EQ(r.row(11),
                  harness::trimmed(at(29, "暗証番号は ?  " + std::string(std::strlen(c.typed), '*'))))
            << c.typed;
        if (c.accepted) {
            EXPECT_EQ(o.section, EditorSection::EDITOR_TOP_MENU) << c.typed;
            EXPECT_EQ(r.g.PASSWORD_INPUT(0), c.password) << c.typed;
            EXPECT_EQ(r.row(15), at(35, "ＯＫ"));
            builder::expect_same_tables(*w, r.g);
        } else {
            EXPECT_EQ(o.section, EditorSection::EDITOR_EXIT) << c.typed;
            EXPECT_EQ(r.g.WORK.run_mode, 4);
            EXPECT_EQ(r.g.PASSWORD_INPUT(0), 0);
            EXPECT_EQ(r.row(15), at(33, "違います !"));
        }
    }
}

TEST(EditorOpen, AForeignOrChangedCharacterFileIsRefused) {
    // Line numbers of the character file: roster fields from 21, totals from 821, check values
    // 941-943, visited marks from 944, the party from 2144, the shop stock from 2163.
    struct Case {
        const char* what;
        std::size_t line;  // the line changed by one; 0: another scenario's file
        bool refused;
        const char* text = nullptr;  // in place of the change by one
        // Or, with line 0: ROSTER_TOTALS(row, column) holding `total`, the row's check digits kept.
        int row = 0, column = -1;
        std::int64_t total = 0;
    };
    namespace tot = field::roster_totals;
    const Case cases[] = {
        {"another scenario", 0, true},
        {"a character's field", 21 + 40 * 3 + 5, true},
        {"an empty row", 21 + 40 * 7, true},
        {"a visited mark", 944 + 17, true},
        {"a stock count", 2163 + 9, true},
        {"the identity check", 942, true},
        {"the message time", 2163, false},
        {"the party", 2144 + 3, false},
        // Totals that no 32-bit number holds once the scramble is removed, whatever their sign.
        {"a gold total at the least", 821 + 1, true, "-2147483648"},
        {"an experience total far below", 821 + 6 * 2, true, "-1E+39"},
        {"a gold total far above", 821 + 6 * 4 + 1, true, "1E+39"},
        // Totals that some key could not store again.
        {"gold at the edge", 0, false, nullptr, 0, tot::gold, builder::kGoldEdge},
        {"gold past the edge", 0, true, nullptr, 0, tot::gold, builder::kGoldEdge + 1},
        {"experience at the edge", 0, false, nullptr, 3, tot::experience, builder::kExperienceEdge},
        {"experience past the edge", 0, true, nullptr, 3, tot::experience, builder::kExperienceEdge + 1},
    };
    for (const Case& c : cases) {
        harness::Run r;
        auto w = write_files(r, 0);
        if (c.column >= 0) {
            r.dir.write("1-C.DAT", builder::with_total(r.file("1-C.DAT"), *w, c.row, c.column, c.total));
        } else if (c.line == 0) {
            auto other = std::make_unique<Game>(r.p);
            builder::fill_scenario(*other);
            other->FILE_STEMS(1) = "2";
            other->SCENARIO_ID(0) = builder::kIdentity + 1;
            write_scenario_files(*other);
            r.dir.write("1-C.DAT", r.file("2-C.DAT"));
        } else if (c.text) {
            r.dir.write("1-C.DAT", builder::with_line(r.file("1-C.DAT"), c.line, c.text));
        } else {
            r.dir.write("1-C.DAT", bumped(r.file("1-C.DAT"), c.line));
        }
        EditorFiles ef;
        const Outcome o = open_scenario(r, ef);
        if (c.refused) {
            EXPECT_EQ(o.how, "continue") << c.what;
            EXPECT_EQ(o.section, EditorSection::NEW_SLOT_PICKER) << c.what;
            EXPECT_EQ(r.row(15), at(29, "  ＤＡＴＡが違います")) << c.what;
        } else {
            EXPECT_EQ(o.how, "returned") << c.what;
            EXPECT_EQ(o.section, EditorSection::EDITOR_TOP_MENU) << c.what;
        }
    }
}

TEST(EditorOpen, AnyBytesEndInAWayOutAndNeverInACrash) {
    harness::Run base;
    auto w = write_files(base, 0, 1234);
    const std::string sys = base.file("1-S.DAT"), chr = base.file("1-C.DAT");
    const char* junk[] = {"abc", "1E+30", "-99999999", "",           "\x81\x40",
                          ",,,", "\"",    "1E+38",     "9999999999", "0.5"};
    const std::vector<std::string> sys_lines = builder::lines(sys), chr_lines = builder::lines(chr);
    std::mt19937 rng(7);
    for (int k = 0; k < 60; ++k) {
        const bool system = k % 2 == 0;
        std::vector<std::string> ls = system ? sys_lines : chr_lines;
        if (k % 5 == 4) {
            ls.resize(rng() % ls.size());
        } else {
            for (int j = 0; j < 1 + k % 3; ++j) ls[rng() % ls.size()] = junk[rng() % std::size(junk)];
        }
        std::string bytes;
        for (const std::string& l : ls) bytes += l + "\r\n";
        harness::Run r(plat::Script().line("1234"));
        r.dir.write("1-S.DAT", system ? bytes : sys);
        r.dir.write("1-C.DAT", system ? chr : bytes);
        r.g.FILE_STEMS(1) = "1";
        EditorFiles ef;
        const Outcome o = open_scenario(r, ef);
        EXPECT_TRUE(o.how == "returned" || o.how == "continue" || o.how == "end") << k << " " << o.how;
        EXPECT_FALSE(r.p.files().is_open());
    }
}

TEST(EditorFloors, AFloorReadsBackPlainAndAForeignOneIsRefused) {
    struct Case {
        const char* what;
        int floor;         // the floor asked for
        const char* file;  // the file that stands under its name; nullptr: its own
        int recovering;
        bool refused;
    };
    const Case cases[] = {
        {"its own file", 2, nullptr, 0, false},
        {"another floor's file", 1, "1-2F.DAT", 0, true},
        {"another scenario's floor", 2, "2-2F.DAT", 0, true},
        {"another floor while recovering", 1, "1-2F.DAT", 1, false},
    };
    for (const Case& c : cases) {
        harness::Run r;
        auto w = write_files(r, 2);
        auto other = std::make_unique<Game>(r.p);
        builder::fill_scenario(*other);
        other->FILE_STEMS(1) = "2";
        other->SCENARIO_ID(0) = builder::kIdentity + 7;
        builder::fill_floor(*other, 2);
        write_floor_file(*other, 2);
        if (c.file) r.dir.write(floor_file_name("1", c.floor), r.file(c.file));
        r.g.SCENARIO_ID(0) = builder::kIdentity;
        r.g.EDIT_WORK.edit_recovering = static_cast<float>(c.recovering);
        EditorFiles ef;
        ef.MAP_EDIT.floor = c.floor;
        const Outcome o = read_floor(r, ef);
        EXPECT_EQ(ef.floor_read_mark, 2) << c.what;
        EXPECT_EQ(r.g.EDIT_WORK.edit_file_stage, 3) << c.what;
        EXPECT_EQ(ef.file_name, floor_file_name("1", c.floor)) << c.what;
        EXPECT_EQ(ef.floor_key, plat::val(builder::lines(r.file(floor_file_name("1", c.floor)))[400]))
            << c.what;
        if (c.refused) {
            EXPECT_EQ(o.how, "continue") << c.what;
            // The map editor's menu again: the other editors' unsaved tables stay.
            EXPECT_EQ(o.section, EditorSection::MAP_EDITOR_MENU) << c.what;
            EXPECT_EQ(r.row(15), at(29, "  ＤＡＴＡが違います")) << c.what;
            continue;
        }
        EXPECT_EQ(o.how, "returned") << c.what;
        auto plain = std::make_unique<Game>(r.p);
        builder::fill_floor(*plain, 2);
        EXPECT_TRUE(r.g.FLOOR_MAP == plain->FLOOR_MAP) << c.what;
        EXPECT_TRUE(r.g.FLOOR_RULES == plain->FLOOR_RULES) << c.what;
        for (int i = 0; i < 5; ++i) EXPECT_EQ(r.g.MSG_TEXT(i), as_read(plain->MSG_TEXT(i))) << c.what << i;
    }
}

// A message code that names no byte (the identity and floor checks still pass): the data error and
// the map editor's menu, the other editors' tables kept.
TEST(EditorFloors, ADamagedMessageCodeIsADataErrorThatKeepsTheOtherTables) {
    // Line 804 is message 0's first code, stored.
    const std::string bad[] = {"+1000", "1E39", "-1E39", "-5000", "9E9"};
    for (const std::string& b : bad) {
        harness::Run r;
        auto w = write_files(r, 2);
        const std::string f = r.file("1-2F.DAT");
        const double stored = plat::val(builder::lines(f)[803]);
        const std::string line = b == "+1000" ? plat::print_form(stored + 1000) : b;
        r.dir.write("1-2F.DAT", builder::with_line(f, 804, line));
        r.g.SCENARIO_ID(0) = builder::kIdentity;
        r.g.ITEMS(7, 3) = 4321;  // an unsaved change of another editor
        EditorFiles ef;
        ef.MAP_EDIT.floor = 2;
        const Outcome o = read_floor(r, ef);
        EXPECT_EQ(o.how, "continue") << b;
        EXPECT_EQ(o.section, EditorSection::MAP_EDITOR_MENU) << b;
        EXPECT_EQ(r.row(15), at(29, "  ＤＡＴＡが違います")) << b;
        EXPECT_EQ(r.g.ITEMS(7, 3), 4321) << b;
    }
}

TEST(EditorFloors, WritingAFloorReplacesItsFileAndClearsThePreparedPlay) {
    harness::Run r;
    auto w = write_files(r, 3);
    const std::string old = r.file("1-3F.DAT");
    r.g.SCENARIO_ID(0) = builder::kIdentity;
    r.g.FILE_STEMS(1) = "1";
    builder::fill_floor(r.g, 3);
    r.g.FLOOR_MAP(5, 5, 2) = 3;
    auto plain = std::make_unique<Game>(r.p);
    builder::fill_floor(*plain, 3);
    plain->FLOOR_MAP(5, 5, 2) = 3;
    r.g.WORK.play_ready = 1;
    r.g.EDIT_WORK.edit_arg = 3;
    EditorFiles ef;
    WRITE_FLOOR_FILE(r.g, ef);
    EXPECT_EQ(r.g.WORK.play_ready, 0);
    EXPECT_EQ(r.g.EDIT_WORK.edit_file_stage, 2);
    EXPECT_EQ(ef.file_name, "1-3F.DAT");
    EXPECT_NE(r.file("1-3F.DAT"), old);
    EXPECT_EQ(ef.floor_key, plat::val(builder::lines(r.file("1-3F.DAT"))[400]));
    // The floor stays scrambled in memory, under the key the editor keeps.
    EXPECT_FALSE(r.g.FLOOR_MAP == plain->FLOOR_MAP);
    unscramble_current_floor(r.g, ef.floor_key);
    EXPECT_TRUE(r.g.FLOOR_MAP == plain->FLOOR_MAP);

    // The file on disk reads back as the floor.
    ef.MAP_EDIT.floor = 3;
    EXPECT_EQ(read_floor(r, ef).how, "returned");
    EXPECT_TRUE(r.g.FLOOR_MAP == plain->FLOOR_MAP);
}

TEST(EditorFloors, AMissingFloorIsOfferedForCreation) {
    struct Case {
        plat::Script answer;
        bool yes;
    };
    const Case cases[] = {
        {plat::Script().key("y"), true},
        {plat::Script().key("+"), true},
        {plat::Script().click(320, 280).key("5").key("0").key("Y"), true},  // the gap and other keys wait
        {plat::Script().click(241, 271), true},
        {plat::Script().click(239, 280).click(308, 298), true},
        {plat::Script().key("n"), false},
        {plat::Script().key("-"), false},
        {plat::Script().click(400, 270), false},
        {plat::Script().click(332, 299).click(332, 298), false},
    };
    int k = 0;
    for (const Case& c : cases) {
        harness::Run r(c.answer);
        name_click_routine(r.g);
        auto w = write_files(r, 3);
        std::filesystem::remove(r.dir.path() / "1-2F.DAT");
        r.g.SCENARIO_ID(0) = builder::kIdentity;
        builder::fill_floor(r.g, 1);
        r.g.FILE_STEMS(1) = "1";
        EditorFiles ef;
        ef.MAP_EDIT.floor = 2;
        const Outcome o = read_floor(r, ef);
        EXPECT_EQ(o.how, "continue") << k;
        EXPECT_EQ(r.row(8), at(20, "ＭＡＰ ＤＡＴＡ がありません")) << k;
        EXPECT_EQ(r.row(12), at(21, "ＭＡＰ ＤＡＴＡ を作成しますか ?")) << k;
        if (!c.yes) {
            EXPECT_EQ(o.section, EditorSection::MAP_EDITOR_MENU) << k;
            EXPECT_FALSE(r.dir.exists("1-2F.DAT")) << k;
            ++k;
            continue;
        }
        EXPECT_EQ(o.section, EditorSection::MAP_EDIT_START) << k;
        EXPECT_EQ(r.g.EDIT_WORK.edit_recovering, 0) << k;
        // An empty floor, plain in memory, and a file that belongs to this scenario and floor.
        for (float v : r.g.FLOOR_MAP.v) ASSERT_EQ(v, 0) << k;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(r.g.FLOOR_RULES(i), 0) << k;
        for (int i = 0; i < 5; ++i) EXPECT_EQ(r.g.MSG_TEXT(i), std::string(28, '\0')) << k;
        EXPECT_TRUE(floor_checks_pass(r.g, read_floor_file(r.g, 2), 2)) << k;
        ++k;
    }
}

TEST(EditorSave, SavedTablesReopenTheSameUnderNewKeys) {
    harness::Run r(plat::Script().line("5678"));
    auto w = write_files(r, 0);
    EditorFiles ef;
    ASSERT_EQ(open_scenario(r, ef).section, EditorSection::EDITOR_TOP_MENU);
    Game& g = r.g;
    g.PASSWORD_INPUT(0) = 5678;
    g.FLOOR_ENTRY_RULES(4, 1) = 3;
    g.EDIT_WORK.floor_dirty = 1;
    g.ROSTER(0, 9) = 7000;  // check digits that no longer fit
    const std::string before_s = r.file("1-S.DAT");

    SAVE_SCENARIO_FILES(g, ef);
    EXPECT_NE(r.file("1-S.DAT"), before_s);
    EXPECT_TRUE(g.FLOOR_ENTRY_RULES_COPY == g.FLOOR_ENTRY_RULES);
    EXPECT_EQ(g.EDIT_WORK.floor_dirty, 0);
    EXPECT_EQ(g.EDIT_WORK.edit_file_stage, 0);
    EXPECT_EQ(ef.file_name, "1-C.DAT");
    const std::vector<std::string> c1 = builder::lines(r.file("1-C.DAT"));
    const std::vector<std::string> s1 = builder::lines(r.file("1-S.DAT"));
    EXPECT_EQ(g.EDIT_WORK.edit_arg, plat::val(c1[940]));
    EXPECT_EQ(g.RULES(0), plat::val(s1[13 + 80 + 8 + 15 + 15 + 242 + 240 + 15 * 20 + 88]));
    EXPECT_EQ(roster_check_digits(g, 0), scramble::character_check_digits(g, 0));
    EXPECT_EQ(g.ROSTER(0, 9) - roster_check_digits(g, 0), 7000);
    EXPECT_TRUE(has_password(g));

    // A second save of the same tables writes other bytes; both open to the same tables.
    SAVE_SCENARIO_FILES(g, ef);
    EXPECT_NE(builder::lines(r.file("1-C.DAT"))[940], c1[940]);
    auto reopened = std::make_unique<Game>(r.p);
    reopened->FILE_STEMS(1) = "1";
    EditorFiles ef2;
    EXPECT_EQ(EDITOR_OPEN_SCENARIO(*reopened, ef2), EditorSection::EDITOR_TOP_MENU);
    builder::expect_same_tables(g, *reopened);
    EXPECT_EQ(reopened->PASSWORD_INPUT(0), 5678);
    EXPECT_TRUE(reopened->ROSTER == g.ROSTER);
}

TEST(EditorSave, AFailedSaveKeepsTheTablesPlainAndTheOldFiles) {
    // A drive that is not there: the message, a key, the same again, until the window is closed.
    harness::Run r(plat::Script().key("a").key("b").close());
    auto w = write_files(r, 0);
    EditorFiles ef;
    ASSERT_EQ(open_scenario(r, ef).how, "returned");
    const std::string old_s = r.file("1-S.DAT"), old_c = r.file("1-C.DAT");
    r.g.FILE_STEMS(1) = "Q:\\1";
    const Outcome o = outcome_of([&] {
        SAVE_SCENARIO_FILES(r.g, ef);
        return EditorSection::EDITOR_TOP_MENU;
    });
    EXPECT_EQ(o.how, "end");
    EXPECT_EQ(r.row(11), at(23, "ＤＩＳＫがセットされてません"));
    EXPECT_EQ(r.row(15), at(24, "Hit Any Key"));
    EXPECT_TRUE(r.p.script_done());
    r.g.FILE_STEMS(1) = "1";
    builder::expect_same_tables(*w, r.g);
    EXPECT_EQ(r.file("1-S.DAT"), old_s);
    EXPECT_EQ(r.file("1-C.DAT"), old_c);
}

TEST(EditorSave, AValueNoFileCanStoreIsNamedAndTheEditsStayInMemory) {
    // No key can store a class cell this large, and some key could not store a total past the
    // edge: the save is refused once, without drawing keys until one happens to fit, and the editor
    // goes back to its top menu. A total at the edge saves and opens again.
    namespace tot = field::roster_totals;
    struct Case {
        const char* table;  // the table the refusal names; nullptr: saved
        int row, column;    // column -1: the class cell
        std::int64_t value;
    };
    const Case cases[] = {
        {"CLASSES", 3, -1, 999999},
        {"ROSTER_TOTALS", 0, tot::gold, builder::kGoldEdge + 1},
        {"ROSTER_TOTALS", 0, tot::gold, 2147483647},
        {"ROSTER_TOTALS", 3, tot::experience, builder::kExperienceEdge + 1},
        {nullptr, 0, tot::gold, builder::kGoldEdge},
        {nullptr, 3, tot::experience, builder::kExperienceEdge},
    };
    for (const Case& c : cases) {
        harness::Run r(plat::Script().key("a"));
        auto w = write_files(r, 0);
        EditorFiles ef;
        ASSERT_EQ(open_scenario(r, ef).how, "returned");
        const std::string old_s = r.file("1-S.DAT"), old_c = r.file("1-C.DAT");
        for (Game* g : {&r.g, w.get()}) {
            if (c.column < 0)
                g->CLASSES(c.row, 5) = static_cast<float>(c.value);
            else
                g->ROSTER_TOTALS(c.row, c.column) = static_cast<std::int32_t>(c.value);
        }
        // The save forms each row's check digits before anything can refuse it.
        scramble::set_character_check_digits(*w);
        const Outcome o = outcome_of([&] {
            SAVE_SCENARIO_FILES(r.g, ef);
            return EditorSection::EDIT_END_MENU;
        });
        if (!c.table) {
            EXPECT_EQ(o.how, "returned") << c.value;
            auto reopened = std::make_unique<Game>(r.p);
            reopened->FILE_STEMS(1) = "1";
            EditorFiles ef2;
            EXPECT_EQ(EDITOR_OPEN_SCENARIO(*reopened, ef2), EditorSection::EDITOR_TOP_MENU) << c.value;
            EXPECT_EQ(reopened->ROSTER_TOTALS(c.row, c.column), c.value);
            continue;
        }
        EXPECT_EQ(o.how, "continue") << c.value;
        EXPECT_EQ(o.section, EditorSection::EDITOR_TOP_MENU) << c.value;
        EXPECT_TRUE(r.p.script_done()) << c.value;
        EXPECT_EQ(r.row(11), at(23, std::string("ＳＡＶＥできない値があります (") + c.table + ")"))
            << c.value;
        EXPECT_EQ(r.row(15), at(24, "Hit Any Key")) << c.value;
        builder::expect_same_tables(*w, r.g);
        EXPECT_TRUE(r.file("1-S.DAT") == old_s) << c.value;
        EXPECT_TRUE(r.file("1-C.DAT") == old_c) << c.value;
    }
}

TEST(EditorSave, AFloorValueNoFileCanStoreGoesBackToTheFloorAsEdited) {
    // Only a damaged or hand-edited floor holds such a value.
    harness::Run r(plat::Script().key("a"));
    r.g.SCENARIO_ID(0) = builder::kIdentity;
    r.g.FILE_STEMS(1) = "1";
    builder::fill_floor(r.g, 3);
    r.g.FLOOR_MAP(7, 2, 0) = 999999;
    const auto plain = r.g.FLOOR_MAP;
    r.g.EDIT_WORK.edit_arg = 3;
    EditorFiles ef;
    const Outcome o = outcome_of([&] {
        WRITE_FLOOR_FILE(r.g, ef);
        return EditorSection::AFTER_FLOOR_MENU;
    });
    EXPECT_EQ(o.how, "continue");
    EXPECT_EQ(o.section, EditorSection::MAP_EDIT_START);
    EXPECT_EQ(r.row(11), at(23, "ＳＡＶＥできない値があります (FLOOR_MAP)"));
    EXPECT_TRUE(r.g.FLOOR_MAP == plain);
    EXPECT_FALSE(r.dir.exists("1-3F.DAT"));
}

// ---- the handler ----

TEST(EditorErrors, TheHandlerDecidesByErrorStageAndFloorMark) {
    struct Case {
        int error;
        float stage;
        int mark;
        plat::Script input;
        const char* how;  // "retry", "close", "type menu", "map menu", "end"
        const char* row11;
        const char* unstorable = nullptr;
    };
    const Case cases[] = {
        {54, 9, 0, {}, "close", ""},
        {54, 1, 0, {}, "end", ""},
        {54, 3, 2, {}, "end", ""},
        {58, 9, 0, {}, "end", ""},
        {63, 1, 0, {}, "type menu", ""},
        {63, 9, 0, {}, "type menu", ""},
        {63, 3, 2, plat::Script().key("n"), "map menu", ""},
        {73, 0, 0, plat::Script().key("x"), "retry", ""},
        {72, 2, 2, plat::Script().key("x"), "retry", ""},
        {73, 0, 0, plat::Script().close(), "end", "ＤＩＳＫが書き込み禁止です　"},
        {72, 3, 2, plat::Script().close(), "end", "ＤＩＳＫがセットされてません"},
        // A full disk is reported and the save tried again; the visit's edits are not lost.
        {67, 0, 0, plat::Script().key("x"), "retry", ""},
        {67, 2, 2, plat::Script().close(), "end", "ＤＩＳＫにスペースがないです"},
        // A value the file cannot store: no retry, back to the top menu or the floor's screen.
        {67, 0, 0, plat::Script().key("x"), "top menu", "ＳＡＶＥできない値があります (RULES)", "RULES"},
        {67, 2, 2, plat::Script().key("x"), "edit screen", "ＳＡＶＥできない値があります", ""},
        {9, 0, 0, {}, "end", ""},
        {6, 1, 0, {}, "end", ""},
        {5, 3, 2, {}, "end", ""},
    };
    for (const Case& c : cases) {
        harness::Run r(c.input);
        r.g.EDIT_WORK.edit_file_stage = c.stage;
        r.g.main_handler_armed = true;
        r.p.files().open_output("1-S.DAT");  // an output cut short by the error
        EditorFiles ef;
        ef.floor_read_mark = c.mark;
        std::string how;
        try {
            switch (EDITOR_ERROR_HANDLER(r.g, ef, plat::GameError{c.error, {}, c.unstorable})) {
                case EditorResume::RETRY:
                    how = "retry";
                    break;
                case EditorResume::SYSTEM_FILE_CLOSE:
                    how = "close";
                    break;
                case EditorResume::SCENARIO_TYPE_MENU:
                    how = "type menu";
                    break;
                case EditorResume::MAP_EDITOR_MENU:
                    how = "map menu";
                    break;
                case EditorResume::MAP_EDIT_START:
                    how = "edit screen";
                    break;
                case EditorResume::EDITOR_TOP_MENU:
                    how = "top menu";
                    break;
            }
        } catch (const plat::ProgramEnd&) {
            how = "end";
        }
        EXPECT_EQ(how, c.how) << c.error << " " << c.stage;
        EXPECT_FALSE(r.p.files().is_open()) << c.error;
        EXPECT_FALSE(r.dir.exists("1-S.DAT")) << c.error;
        EXPECT_EQ(r.row(11), c.row11[0] ? at(23, c.row11) : "") << c.error << " " << c.stage;
        if (how == "end" && c.row11[0] == '\0') {
            EXPECT_FALSE(r.g.main_handler_armed) << c.error;
        }
    }
}

TEST(EditorErrors, AStepIsRetriedFromItsStartAndAClickDoesNotCount) {
    harness::Run r(plat::Script().key("a").key("b"));
    r.p.click_now(300, 300);
    EditorFiles ef;
    int runs = 0;
    EXPECT_TRUE(editor_step(r.g, ef, [&] {
        if (++runs < 3) plat::raise(runs == 1 ? 72 : 73);
    }));
    EXPECT_EQ(runs, 3);
    EXPECT_TRUE(r.p.script_done());
    EXPECT_EQ(r.row(11), "");
    EXPECT_EQ(r.row(15), "");
    EXPECT_FALSE(ef.handling);
}

TEST(EditorErrors, AnErrorWhileTheHandlerRunsLeavesTheEditor) {
    // Floor 2's name is taken by a folder: the read finds no file, and the creation cannot write one.
    harness::Run r(plat::Script().key("y"));
    auto w = write_files(r, 1);
    std::filesystem::create_directory(r.dir.path() / "1-2F.DAT");
    r.g.SCENARIO_ID(0) = builder::kIdentity;
    builder::fill_floor(r.g, 1);
    EditorFiles ef;
    ef.MAP_EDIT.floor = 2;
    const Outcome o = read_floor(r, ef);
    EXPECT_EQ(o.how, "left");
    EXPECT_EQ(o.error, 63);
    EXPECT_FALSE(ef.handling);
    EXPECT_FALSE(r.p.files().is_open());
    for (float v : r.g.FLOOR_MAP.v) ASSERT_EQ(v, 0);  // already cleared for the new floor
}

// ---- the editor as the main program calls it ----

TEST(EditorVisit, OpenSaveAndLeaveForgetThePassword) {
    // Main menu "3", slot "1", the password, the roster and back, save and end, the main menu.
    harness::Run r(plat::Script().key("3").key("1").line("2468").key("5").key("0").key("7").key("1").close());
    auto w = write_files(r, 1, 2468);
    r.run();
    const std::vector<Section>& t = r.trail;
    ASSERT_GE(t.size(), 5u);
    EXPECT_EQ(t[3], Section::ENTER_EDITOR);
    EXPECT_EQ(t[4], Section::MAIN_MENU);
    EXPECT_EQ(r.g.PASSWORD_INPUT(0), 0);
    EXPECT_EQ(r.g.WORK.run_mode, 4);

    // The save kept the password: the files open with it and with nothing else.
    harness::Run again(plat::Script().line("2468"));
    again.dir.write("1-S.DAT", r.file("1-S.DAT"));
    again.dir.write("1-C.DAT", r.file("1-C.DAT"));
    again.g.FILE_STEMS(1) = "1";
    EditorFiles ef;
    EXPECT_EQ(open_scenario(again, ef).section, EditorSection::EDITOR_TOP_MENU);
    builder::expect_same_tables(*w, again.g);
}

TEST(EditorVisit, ATestPlayKeepsThePasswordForTheReturn) {
    harness::Run r(plat::Script().line("2468").key("7").close());
    auto w = write_files(r, 15, 2468);
    r.g.WORK.run_mode = 3;
    r.run(Section::ENTER_EDITOR);
    const std::vector<Section>& t = r.trail;
    ASSERT_GE(t.size(), 3u);
    EXPECT_EQ(t[1], Section::PREPARE_PLAY);
    EXPECT_EQ(t[2], Section::TOWN_SCREEN);
    EXPECT_EQ(r.g.PASSWORD_INPUT(0), 2468);
}

TEST(EditorVisit, AMissingFloorThatCannotBeWrittenEndsAtTheMainHandler) {
    // Top menu "2", floor "1", whose name is a folder; yes to the creation; the main program's
    // notice takes the error and waits for a key.
    harness::Run r(plat::Script().key("2").key("1").key("y").key("x").close());
    auto w = write_files(r, 0);
    std::filesystem::create_directory(r.dir.path() / "1-1F.DAT");
    r.g.WORK.run_mode = 3;
    r.run(Section::ENTER_EDITOR);
    const std::vector<Section>& t = r.trail;
    ASSERT_GE(t.size(), 2u);
    EXPECT_EQ(t[1], Section::RESTART);
    EXPECT_EQ(r.ended_by, "end");
}

}  // namespace
