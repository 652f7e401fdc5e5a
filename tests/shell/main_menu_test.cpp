/*
 * Runs the program on scripted clicks and keys and checks where the main menu and the scenario
 * list send it, what they record and how their screens look. Each run's trail lists the sections
 * in order. after() finds the section that followed the last visit of a given one. Cases cover
 * hits on box outlines, clicks just off them, menu keys, and the scenario slots whose files
 * ListRun writes before the run.
 */
#include <gtest/gtest.h>

#include <optional>

#include "data/characters.h"
#include "platform/sjis.h"
#include "shell/shell.h"
#include "support/harness.h"
#include "ui/ui.h"

namespace {

using plat::sj;

// The section the program went to after its last MAIN_MENU or SCENARIO_LIST, if any.
std::optional<Section> after(const harness::Run& r, Section from) {
    const auto& t = r.trail;
    // Walks back from the end so a section visited twice is judged by its last visit. The test i--
    // > 0 stops after index 0 without wrapping the unsigned index.
    for (size_t i = t.size(); i-- > 0;)
        if (t[i] == from) return i + 1 < t.size() ? std::optional<Section>(t[i + 1]) : std::nullopt;
    return std::nullopt;
}

struct MenuCase {
    plat::Script input;
    std::optional<Section> next;
    // The WORK.run_mode the menu leaves: 1, 2 or 3 by the choice made, as the cases pair them, and
    // 0 on quit or when nothing is chosen.
    float run_mode;
};

TEST(MainMenu, ClicksCountOnTheOutlinesAndNowhereElse) {
    using S = Section;
    // Paired points show that only the outlines count. (150,175) chooses but (149,200) does not,
    // and (300,245) chooses where (300,243) does not. Keys 4, 9, a and Z choose nothing.
    const MenuCase cases[] = {
        {plat::Script().click(149, 200), std::nullopt, 0},
        {plat::Script().click(556, 200), std::nullopt, 0},
        {plat::Script().click(300, 243), std::nullopt, 0},
        {plat::Script().click(300, 174), std::nullopt, 0},
        {plat::Script().click(300, 392), std::nullopt, 0},
        {plat::Script().click(150, 175), S::SCENARIO_LIST, 1},
        {plat::Script().click(555, 241), S::SCENARIO_LIST, 1},
        {plat::Script().click(300, 245), S::ENTER_EDITOR, 2},
        {plat::Script().click(300, 291), S::ENTER_EDITOR, 2},
        {plat::Script().click(300, 341), S::SCENARIO_LIST, 3},
        {plat::Script().click(555, 391), S::QUIT_PROGRAM, 0},
        {plat::Script().keys("49aZ"), std::nullopt, 0},
        {plat::Script().key("3"), S::SCENARIO_LIST, 3},
        {plat::Script().key("2"), S::ENTER_EDITOR, 2},
        {plat::Script().key("0"), S::QUIT_PROGRAM, 0},
        // A click and a key in one pass: the click decides, the key is lost.
        {plat::Script().key_and_click("2", 300, 200), S::SCENARIO_LIST, 1},
    };
    int n = 0;
    for (const MenuCase& c : cases) {
        harness::Run r(c.input);
        r.run();
        EXPECT_EQ(after(r, Section::MAIN_MENU), c.next) << "case " << n;
        EXPECT_EQ(r.g.WORK.run_mode, c.run_mode) << "case " << n;
        ++n;
    }
}

TEST(MainMenu, Screen) {
    harness::Run r;
    r.run();
    EXPECT_EQ(r.pixel(5, 420), plat::palette(8));
    EXPECT_EQ(r.pixel(150, 175), plat::palette(15));
    EXPECT_EQ(r.pixel(151, 176), plat::palette(1));
    EXPECT_EQ(r.pixel(555, 391), plat::palette(15));
    EXPECT_EQ(r.pixel(300, 243), plat::palette(8));
    int yellow = 0;  // the prompt's glyphs
    for (int x = 100; x < 600; ++x)
        for (int y = 408; y < 426; ++y) yellow += r.pixel(x, y) == plat::palette(13);
    EXPECT_GT(yellow, 300);
}

// A run whose folder holds the system files of the given stems.
struct ListRun {
    harness::Run r;
    ListRun(plat::Script s, std::initializer_list<const char*> stems) : r(std::move(s)) {
        // Each stem becomes a file stem-S.DAT holding a single x.
        for (const char* st : stems) r.dir.write(std::string(st) + "-S.DAT", "x");
    }
};

TEST(ScenarioList, SlotsByClickAndKey) {
    struct Case {
        plat::Script input;  // after "1" (play) in the main menu
        std::optional<std::string> stem;
    };
    // Slots 1 and A meet between y 242 and 243, so one pixel moves the click from slot 1 to A.
    // Keys match letters in either case. Key 3 and Enter name slots with no file, so nothing is
    // taken.
    const Case cases[] = {
        {plat::Script().click(60, 242), "1"}, {plat::Script().click(60, 243), "A"},
        {plat::Script().click(37, 195), "1"}, {plat::Script().click(92, 240), "1"},
        {plat::Script().click(60, 293), "J"}, {plat::Script().click(110, 260), "B"},
        {plat::Script().click(93, 220), {}},  {plat::Script().click(100, 220), {}},
        {plat::Script().click(36, 220), {}},  {plat::Script().click(60, 391), {}},
        {plat::Script().key("b"), "B"},       {plat::Script().key("B"), "B"},
        {plat::Script().key("2"), "2"},       {plat::Script().key("j"), "J"},
        {plat::Script().key("3"), {}},        {plat::Script().enter(), {}},  // absent slots
        {plat::Script().keys("+"), {}},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Key 1 opens the play list first, then the case's own items follow.
        plat::Script s = plat::Script().key("1");
        for (const auto& item : c.input.items) s.items.push_back(item);
        ListRun l(std::move(s), {"1", "2", "A", "B", "J"});
        l.r.run();
        // A slot counts as taken when the list hands over to LOAD_SCENARIO. Both FILE_STEMS
        // entries then hold its stem.
        const bool taken = after(l.r, Section::SCENARIO_LIST) == Section::LOAD_SCENARIO;
        EXPECT_EQ(taken, c.stem.has_value()) << "case " << n;
        if (c.stem) {
            EXPECT_EQ(l.r.g.FILE_STEMS(1), *c.stem) << "case " << n;
            EXPECT_EQ(l.r.g.FILE_STEMS(2), *c.stem) << "case " << n;
        }
        ++n;
    }
}

TEST(ScenarioList, BackBoxAndKeyZeroReturnToTheMainMenu) {
    for (auto back :
         {plat::Script().click(476, 151), plat::Script().click(540, 190), plat::Script().key("0")}) {
        plat::Script s = plat::Script().key("3");
        // Only the first item of each back input is used, after key 3 opens the list.
        s.items.push_back(back.items.front());
        ListRun l(std::move(s), {"1"});
        l.r.run();
        EXPECT_EQ(after(l.r, Section::SCENARIO_LIST), Section::MAIN_MENU);
    }
    // The point (475,170) lies just left of the back box at 476, so the list stays open.
    ListRun l(plat::Script().key("1").click(475, 170), {"1"});
    l.r.run();
    EXPECT_EQ(after(l.r, Section::SCENARIO_LIST), std::nullopt);
}

TEST(ScenarioList, TheUnnamedSlotByEnter) {
    // The empty stem writes a file named just -S.DAT, the slot Enter picks. The old path set in
    // FILE_STEMS(2) is expected to be cleared.
    ListRun l(plat::Script().key("1").enter(), {""});
    l.r.g.FILE_STEMS(2) = "D:\\OLD\\";
    l.r.run();
    EXPECT_EQ(after(l.r, Section::SCENARIO_LIST), Section::LOAD_SCENARIO);
    EXPECT_EQ(l.r.g.FILE_STEMS(1), "");
    EXPECT_EQ(l.r.g.FILE_STEMS(2), "");
}

TEST(ScenarioList, PlayAndModifyScreens) {
    ListRun play(plat::Script().key("1"), {"1"});
    play.r.run();
    EXPECT_EQ(play.r.row(9),
              std::string(30, ' ') + "プレイするシナリオは ?" + std::string(6, ' ') + "0   戻る");
    EXPECT_EQ(play.r.row(23), "");
    EXPECT_EQ(play.r.pixel(5, 420), plat::palette(10));
    EXPECT_EQ(play.r.pixel(476, 151), plat::palette(15));

    // Modify still takes the sample slot 1, for the editor.
    ListRun modify(plat::Script().key("3").key("1"), {"1"});
    modify.r.run();
    EXPECT_EQ(after(modify.r, Section::SCENARIO_LIST), Section::ENTER_EDITOR);
    EXPECT_EQ(modify.r.g.FILE_STEMS(1), "1");
}

TEST(ScenarioList, ModifyShowsTheSampleNotice) {
    ListRun modify(plat::Script().key("3"), {"1"});
    modify.r.run();
    // The modify list uses colour 6 where the play list uses 10.
    EXPECT_EQ(modify.r.pixel(5, 420), plat::palette(6));
    EXPECT_EQ(modify.r.row(23),
              std::string(8, ' ') + "（サンプルシナリオ 1 , 2 , 3 , W , X のうち変更できるのは 3 だけです）");
    EXPECT_NE(modify.r.row(9).find("変更するシナリオは ?"), std::string::npos);
}

}  // namespace
