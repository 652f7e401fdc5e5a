// The editor's entry, the free slot, the kind of scenario and the choice after generation.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/vocabulary.h"
#include "editor/editor_files.h"
#include "editor/editor_fixture.h"
#include "editor/sections.h"
#include "platform/sjis.h"
#include "support/harness.h"
#include "support/scenario_builder.h"
#include "ui/ui.h"

namespace {

using S = EditorSection;

std::string at(int col, const std::string& utf8) {
    return std::string(static_cast<std::size_t>(col), ' ') + utf8;
}

TEST(EditorEntry, TheWayInDependsOnTestPlayThenRunMode) {
    struct Case {
        float test_play, run_mode;
        int row;
        const char* text;
    };
    const Case cases[] = {
        {0, 2, 9, "作成するシナリオは ?"},
        {1, 2, 8, "どれを変更しますか ?"},
        {3, 3, 8, "どれを変更しますか ?"},  // a test play shows the top menu whatever the run mode
        {0, 3, 10, "どのタイプのシナリオを作成しますか ?"},  // the scenario's files are missing
    };
    for (const Case& c : cases) {
        edtest::EditorGame t;
        t.g.WORK.test_play = c.test_play;
        t.g.WORK.run_mode = c.run_mode;
        EXPECT_EQ(t.enter({}), "script") << c.text;
        EXPECT_EQ(t.at(c.row, 0), at(c.row == 9 ? 30 : c.row == 8 ? 27 : 25, c.text)) << c.test_play;
    }
}

// The slot picker alone, with `used` slots taken; the section it leaves to and the stem it chose.
struct Pick {
    std::string how;
    S next = S::EDITOR_EXIT;
    std::string stem;
    float run_mode = 0;
};
Pick pick_slot(const plat::Script& input, const std::vector<int>& used = {}) {
    edtest::EditorGame t;
    for (int i : used) t.g.SLOT_USED(i) = 1;
    t.g.FILE_STEMS(1) = "";
    t.play(input);
    EditorFiles ef;
    Pick p;
    p.how = edtest::ended([&] { p.next = NEW_SLOT_PICKER(t.g, ef); });
    p.stem = t.g.FILE_STEMS(1);
    p.run_mode = t.g.WORK.run_mode;
    return p;
}

TEST(EditorEntry, SlotKeys) {
    struct Case {
        plat::Script input;
        const char* stem;  // "" when no slot was chosen
        S next;
    };
    const Case cases[] = {
        {plat::Script().key("k"), "K", S::SCENARIO_TYPE_MENU},
        {plat::Script().key("K"), "K", S::SCENARIO_TYPE_MENU},
        {plat::Script().key("1"), "1", S::SCENARIO_TYPE_MENU},
        {plat::Script().key("9"), "9", S::SCENARIO_TYPE_MENU},
        {plat::Script().key("3").key("z"), "Z", S::SCENARIO_TYPE_MENU},  // slot 3 is used: ignored
        {plat::Script().keys("+.").enter().key("0"), "", S::EDITOR_EXIT},
    };
    for (const Case& c : cases) {
        const Pick p = pick_slot(c.input, {2});
        EXPECT_EQ(p.how, "returned") << c.stem;
        EXPECT_EQ(p.next, c.next) << c.stem;
        EXPECT_EQ(p.stem, c.stem);
        if (c.next == S::EDITOR_EXIT) {
            EXPECT_EQ(p.run_mode, 4);
        }
    }
}

TEST(EditorEntry, SlotClicksTakeTheBoxesAndTheRowGapsButNotTheColumnGaps) {
    struct Case {
        int x, y;
        const char* stem;  // "" = the click is ignored (the script runs out)
    };
    const Case cases[] = {
        {36, 200, ""},  {37, 200, "1"}, {92, 200, "1"}, {93, 200, ""},   {101, 200, "2"},
        {40, 194, ""},  {40, 195, "1"}, {40, 242, "1"}, {40, 243, "A"},  {40, 342, "J"},
        {40, 343, "S"}, {40, 390, "S"}, {40, 391, ""},  {604, 300, "R"}, {605, 300, ""},
    };
    for (const Case& c : cases) {
        const Pick p = pick_slot(plat::Script().click(c.x, c.y));
        if (c.stem[0] == '\0') {
            EXPECT_EQ(p.how, "script") << c.x << "," << c.y;
        } else {
            EXPECT_EQ(p.stem, c.stem) << c.x << "," << c.y;
        }
    }
    const Pick back = pick_slot(plat::Script().click(549, 345));
    EXPECT_EQ(back.next, S::EDITOR_EXIT);
    EXPECT_EQ(back.run_mode, 4);
}

TEST(EditorEntry, WithEverySlotUsedOnlyTheWayBackActs) {
    std::vector<int> all;
    for (int i = 0; i < 35; ++i) all.push_back(i);
    const Pick p = pick_slot(plat::Script().keys("15Kz").click(40, 200).key("0"), all);
    EXPECT_EQ(p.next, S::EDITOR_EXIT);
    EXPECT_EQ(p.stem, "");
    EXPECT_EQ(p.run_mode, 4);
}

TEST(EditorEntry, SlotPickerScreen) {
    edtest::EditorGame t;
    t.g.SLOT_USED(0) = 1;
    t.g.PASSWORD_INPUT(0) = 55;
    EditorFiles ef;
    ef.floor_read_mark = 2;
    EXPECT_EQ(edtest::ended([&] { NEW_SLOT_PICKER(t.g, ef); }), "script");
    EXPECT_EQ(ef.floor_read_mark, 0);
    EXPECT_EQ(t.g.PASSWORD_INPUT(0), 0);
    EXPECT_EQ(t.row(9), at(30, "作成するシナリオは ?"));
    EXPECT_EQ(t.p.screen().cell_colour(9, 30), 7);
    // A used slot is a bare outline in colour 4, a free one a button; the back box is the 36th place.
    EXPECT_EQ(t.pixel(37, 195), plat::palette(4));
    EXPECT_EQ(t.pixel(60, 230), plat::palette(6));
    EXPECT_EQ(t.pixel(101, 195), plat::palette(15));
    EXPECT_EQ(t.pixel(102, 196), plat::palette(1));
    EXPECT_EQ(t.pixel(549, 345), plat::palette(15));
    EXPECT_EQ(t.pixel(0, 0), plat::palette(6));
}

// The type menu; `reached_by_error` as the handler brings it back.
struct TypeRun {
    edtest::EditorGame t;
    std::string how;
    S next = S::EDITOR_EXIT;
};
void run_type_menu(TypeRun& r, const plat::Script& input, bool reached_by_error = false) {
    r.t.play(input);
    EditorFiles ef;
    ef.type_menu_after_error = reached_by_error;
    // The generator only notes that it ran.
    const EditorCalls calls{nullptr, nullptr, nullptr, nullptr,
                            [](Game& g, EditorFiles&) { g.EDIT_WORK.title_flag = 1; }};
    r.how = edtest::ended([&] { r.next = SCENARIO_TYPE_MENU(r.t.g, ef, calls); });
}

TEST(EditorEntry, TypeMenuBandsAndKeys) {
    struct Case {
        plat::Script input;
        S next;
        float generated;  // run mode handed to the generator, 0 for none
    };
    const Case cases[] = {
        {plat::Script().key("1"), S::NEW_SCENARIO_DEFAULTS, 0},
        {plat::Script().key("0").key("4").key("2"), S::PLAY_OR_MODIFY_MENU, 7},
        {plat::Script().key("3"), S::PLAY_OR_MODIFY_MENU, 8},
        {plat::Script().click(150, 247), S::NEW_SCENARIO_DEFAULTS, 0},
        {plat::Script().click(149, 260).click(300, 246).click(300, 276).click(536, 275),
         S::NEW_SCENARIO_DEFAULTS, 0},
        {plat::Script().click(300, 300).click(300, 301), S::PLAY_OR_MODIFY_MENU, 7},
        {plat::Script().click(300, 383), S::PLAY_OR_MODIFY_MENU, 8},
    };
    for (const Case& c : cases) {
        TypeRun r;
        r.t.g.FILE_STEMS(1) = "Q";
        r.t.g.WORK.run_mode = 2;
        run_type_menu(r, c.input);
        EXPECT_EQ(r.how, "returned");
        EXPECT_EQ(r.next, c.next);
        EXPECT_EQ(r.t.g.WORK.run_mode, c.generated == 0 ? 2 : c.generated);
        EXPECT_EQ(r.t.g.EDIT_WORK.title_flag, c.generated == 0 ? 0 : 1);
        // A generated scenario's slot is used at once.
        EXPECT_EQ(r.t.g.SLOT_USED(25), c.generated == 0 ? 0 : 1);
    }
}

TEST(EditorEntry, PlayOrModify) {
    struct Case {
        plat::Script input;
        S next;
        float run_mode;
    };
    const Case cases[] = {
        {plat::Script().key("0").key("1"), S::EDITOR_EXIT, 1},
        {plat::Script().key("2"), S::EDITOR_TOP_MENU, 7},
        {plat::Script().click(149, 260).click(150, 246).click(528, 275), S::EDITOR_EXIT, 1},
        {plat::Script().click(300, 300).click(300, 329), S::EDITOR_TOP_MENU, 7},
    };
    for (const Case& c : cases) {
        edtest::EditorGame t;
        t.g.WORK.run_mode = 7;
        t.g.FILE_STEMS(2) = "C:\\M\\1";
        t.play(c.input);
        S next = S::EDITOR_EXIT;
        EXPECT_EQ(edtest::ended([&] { next = PLAY_OR_MODIFY_MENU(t.g); }), "returned");
        EXPECT_EQ(next, c.next);
        EXPECT_EQ(t.g.WORK.run_mode, c.run_mode);
        EXPECT_EQ(t.g.FILE_STEMS(2), "C:\\M\\1");
    }
}

TEST(EditorEntry, AGeneratedScenarioIsPlayedFromItsFiles) {
    // Main menu "2", slot "5", a scenario for six of 15 floors at difficulty 0, then play it.
    harness::Run r(plat::Script().key("2").key("5").key("2").key("F").key("0").key("1"));
    r.run();
    for (const char* f : {"5-S.DAT", "5-C.DAT", "5-1F.DAT", "5-FF.DAT"}) EXPECT_TRUE(r.dir.exists(f)) << f;
    EXPECT_TRUE(r.went_through(Section::LOAD_SCENARIO));
    EXPECT_TRUE(r.went_through(Section::TOWN_SCREEN));
    EXPECT_EQ(r.g.FILE_STEMS(1), "5");
    // A generated scenario plays with its own music.
    EXPECT_EQ(r.g.FILE_STEMS(2), "5");
    EXPECT_EQ(r.g.SLOT_USED(4), 1);
}

// A modify whose character file is gone brings the type menu with its way back; an unwritable
// slot would otherwise bring it back for ever.
TEST(EditorEntry, AMissingFileOffersTheTypeMenuWithAWayBack) {
    harness::Run r(plat::Script().key("0"));
    builder::write_sample(r, 1);
    std::filesystem::remove(r.dir.path() / "1-C.DAT");
    const std::string old_s = r.file("1-S.DAT");
    name_click_routine(r.g);
    r.g.WORK.run_mode = 3;
    r.g.FILE_STEMS(1) = "1";
    Section next = Section::END;
    EXPECT_EQ(edtest::ended([&] { next = ENTER_EDITOR(r.g); }), "returned");
    EXPECT_EQ(next, Section::MAIN_MENU);
    EXPECT_EQ(r.file("1-S.DAT"), old_s);
    EXPECT_FALSE(r.dir.exists("1-C.DAT"));
}

TEST(EditorEntry, AfterAMissingFileANewScenarioIsMadeUnderTheSameStemOrTheAuthorGoesBack) {
    {
        // Modify slot 1 without its character file: type "1" makes a new scenario there.
        harness::Run r(plat::Script().key("1").line(""));
        builder::write_sample(r, 1);
        std::filesystem::remove(r.dir.path() / "1-C.DAT");
        name_click_routine(r.g);
        r.g.WORK.run_mode = 3;
        r.g.FILE_STEMS(1) = "1";
        EXPECT_EQ(edtest::ended([&] { ENTER_EDITOR(r.g); }), "script");
        EXPECT_EQ(r.at(8, 0), at(27, "どれを変更しますか ?"));
        EXPECT_TRUE(r.dir.exists("1-C.DAT"));
        EXPECT_TRUE(r.dir.exists("1-FF.DAT"));
        EXPECT_EQ(r.g.SLOT_USED(0), 1);
    }
    {
        // The slot's system file cannot be written: the type menu comes back, and "0" leaves.
        harness::Run r(plat::Script().key("5").key("1").line("").key("0"));
        std::filesystem::create_directory(r.dir.path() / "5-S.DAT");
        name_click_routine(r.g);
        r.g.WORK.run_mode = 2;
        FILL_DEFAULTS(r.g);
        Section next = Section::END;
        EXPECT_EQ(edtest::ended([&] { next = ENTER_EDITOR(r.g); }), "returned");
        EXPECT_EQ(next, Section::MAIN_MENU);
        EXPECT_FALSE(r.dir.exists("5-C.DAT"));
    }
}

TEST(EditorEntry, TypeMenuAfterAnErrorShowsItsMessageAndBackBox) {
    TypeRun r;
    run_type_menu(r, plat::Script().click(130, 400), true);
    EXPECT_EQ(r.next, S::EDITOR_EXIT);
    EXPECT_EQ(r.t.g.WORK.run_mode, 4);
    TypeRun s;
    run_type_menu(s, {}, true);
    EXPECT_EQ(s.t.at(8, 0), at(31, "ＤＡＴＡがありません"));
    EXPECT_EQ(s.t.p.screen().cell_colour(8, 31), 3);
    EXPECT_EQ(s.t.at(22, 0), at(17, "0  戻る"));
    EXPECT_EQ(s.t.at(14, 0), at(17, "1  シナリオのすべての要素を自分で設定する"));
    TypeRun u;
    run_type_menu(u, plat::Script().key("0"));
    EXPECT_EQ(u.how, "script");  // without an error there is no way back
}

}  // namespace
