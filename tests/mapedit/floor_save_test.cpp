/*
 * Tests the step that shows a floor's restrictions, asks whether to save, and then writes the
 * floor (and, when needed, the scenario files). Each test builds an Editing fixture, which writes
 * a sample scenario, opens it in the editor, fills one floor in memory and snapshots the three
 * files a save can touch. Scripted keys and clicks then drive save(), which turns the outcome into
 * "returned", "continue" with the next section, or "script ended". The checks compare screen rows,
 * the restriction and entry-rule tables, the dirty flag and the files against the snapshots. The
 * click helpers give the pixel point of each box the screens offer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/floor_file.h"
#include "data/rules.h"
#include "data/system_file.h"
#include "editor/editor.h"
#include "editor/editor_files.h"
#include "mapedit/map_editor.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "shell/shell.h"
#include "mapedit/map_fixture.h"
#include "support/harness.h"
#include "support/scenario_builder.h"
#include "ui/ui.h"

namespace {

using maptest::cols;
using S = plat::Script;

// A scenario with floors 1 and 2 on disk, opened in the editor, and floor `floor` plain in memory
// with the restrictions {0, 1, 0, 4}, matching its entry rules.
struct Editing {
    // The restrictions are assigned after fill_floor, so the save always starts from {0, 1, 0, 4}
    // whatever fill_floor leaves there. Entry-rule row floor - 1 is zero-based: floor 2 uses row
    // 1. Its column 1 holds 4 only when alignments are on, matching restriction 3. The copy is
    // made equal so that no difference between the two tables exists before a test sets one.
    // play_ready starts at 1 so the tests can see which paths clear it.
    explicit Editing(plat::Script input, int floor = 2, bool alignments = true) : r(std::move(input)) {
        name_click_routine(r.g);
        builder::write_sample(r, 2, [&](Game& writer) {
            writer.RULES(field::rules::use_alignments) = alignments ? 1.0f : 0.0f;
        });
        EXPECT_EQ(EDITOR_OPEN_SCENARIO(r.g, ef), EditorSection::EDITOR_TOP_MENU);
        ef.MAP_EDIT.floor = floor;
        builder::fill_floor(r.g, floor);
        r.g.FLOOR_RULES = {};
        r.g.FLOOR_RULES(1) = 1;
        r.g.FLOOR_RULES(3) = 4;
        r.g.FLOOR_ENTRY_RULES(floor - 1, 0) = 0;
        r.g.FLOOR_ENTRY_RULES(floor - 1, 1) = alignments ? 4.0f : 0.0f;
        r.g.FLOOR_ENTRY_RULES_COPY = r.g.FLOOR_ENTRY_RULES;
        r.g.WORK.play_ready = 1;
        // The snapshots are taken after the scenario was opened, so nothing_written() measures
        // only what the save itself writes.
        floor_file = floor_file_name("1", floor);
        before_floor = r.file(floor_file);
        before_system = r.file("1-S.DAT");
        before_characters = r.file("1-C.DAT");
    }

    // "returned", or "continue" with the section, or how the script ended.
    std::string save() {
        // EditorContinueAt carries the section the editor resumes at. ScriptEnded means the input
        // ran out while a screen still waited, which lets a test inspect a screen that never got
        // an answer.
        try {
            SAVE_FLOOR_CHECKED(r.g, ef);
            return "returned";
        } catch (const EditorContinueAt& c) {
            section = c.section;
            return "continue";
        } catch (const plat::ScriptEnded&) {
            return "script ended";
        }
    }

    // All three files must match byte for byte. A change to any one of them, floor, system or
    // characters, counts as a write.
    bool nothing_written() const {
        return r.file(floor_file) == before_floor && r.file("1-S.DAT") == before_system &&
               r.file("1-C.DAT") == before_characters;
    }

    harness::Run r;
    EditorFiles ef;
    // Stays EDITOR_EXIT unless save() caught an EditorContinueAt.
    EditorSection section = EditorSection::EDITOR_EXIT;
    std::string floor_file, before_floor, before_system, before_characters;
};

// Clears plane 0 of all 20 by 20 cells, removing every staircase before a test places the one cell
// it checks.
void no_staircase(Game& g) {
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y) g.FLOOR_MAP(x, y, 0) = 0;
}

// Clicks in the boxes: the change box of key 3-6, the answers on rows 16/19/22, the options of the
// location question (0-2) and of the alignment question (0-6).
constexpr std::pair<int, int> change_click(int n) { return {560, 48 + 36 * (n - 3) + 15}; }
// Any row other than 16 or 19 maps to the row-22 point. Worked values: change_click(3) is {560,
// 63}, change_click(6) is {560, 171}, location_click(2) is {300, 401} and option_click(6) is {300,
// 404}.
constexpr std::pair<int, int> answer_click(int r) { return {200, r == 16 ? 290 : r == 19 ? 350 : 400}; }
constexpr std::pair<int, int> location_click(int i) { return {300, 319 + 36 * i + 10}; }
constexpr std::pair<int, int> option_click(int i) { return {300, 288 + 18 * i + 8}; }

// The case labels give the meaning of each plane-0 value. Only floor 1 is checked for an up
// staircase, so floor 2 without stairs still reaches the confirmation question.
TEST(FloorSave, TheFirstFloorNeedsAnUpStaircase) {
    struct Case {
        const char* what;
        int floor;
        float cell;  // plane 0 of cell (3, 4); every other cell 0
        bool refused;
    };
    const Case cases[] = {
        {"floor 1 without stairs", 1, 0, true},
        {"floor 1, a down staircase", 1, 8, true},
        {"floor 1, code 7 below zero", 1, -7, true},
        {"floor 1, an up staircase with an event", 1, 307, false},
        {"floor 2 without stairs", 2, 0, false},
    };
    // Whether refused or accepted, no file changes and the map is left as it was. A refusal
    // resumes at CLEAR_TEXT_PANEL with palette kind 2, and an acceptance waits on the question
    // until "2" returns.
    for (const Case& c : cases) {
        // A key ends the wait after a refusal; "2" leaves the restriction screen.
        Editing e(plat::Script().key(c.refused ? "x" : "2"), c.floor);
        // Staircases are removed first so that cell (3, 4) is the only feature the check can find.
        no_staircase(e.r.g);
        e.r.g.FLOOR_MAP(3, 4, 0) = c.cell;
        const auto map = e.r.g.FLOOR_MAP;
        const std::string how = e.save();
        EXPECT_TRUE(e.r.p.script_done()) << c.what;
        EXPECT_TRUE(e.nothing_written()) << c.what;
        EXPECT_TRUE(e.r.g.FLOOR_MAP == map) << c.what;
        if (!c.refused) {
            EXPECT_EQ(how, "returned") << c.what;
            EXPECT_EQ(e.r.row(13), cols({{23, "以上の設定でよろしいですか ?"}})) << c.what;
            continue;
        }
        EXPECT_EQ(how, "continue") << c.what;
        EXPECT_EQ(e.section, EditorSection::CLEAR_TEXT_PANEL) << c.what;
        EXPECT_EQ(e.r.at(11, 2), "") << c.what;  // cleared for the map
        EXPECT_EQ(e.ef.MAP_EDIT.kind, 2) << c.what;  // the palette restores feature letters
    }

    // The message and the prompt stay while nothing comes; a click ends the wait as a key does.
    Editing waiting(plat::Script(), 1);
    // With an empty script the refusal message is left on screen. The prompt text may be either
    // the click form or the key form, so both are accepted.
    no_staircase(waiting.r.g);
    EXPECT_EQ(waiting.save(), "script ended");
    EXPECT_EQ(waiting.r.row(11), cols({{19, "地下１階では必ず登り階段を設定して下さい"}}));
    const std::string prompt = waiting.r.row(17);
    EXPECT_TRUE(prompt == cols({{31, "Click Left Button"}}) || prompt == cols({{34, "Hit Any Key"}}))
        << prompt;

    // A click at (5, 5) is enough to end the wait after a refusal, just as a key does.
    Editing clicked(plat::Script().click(5, 5), 1);
    no_staircase(clicked.r.g);
    EXPECT_EQ(clicked.save(), "continue");
    EXPECT_EQ(clicked.section, EditorSection::CLEAR_TEXT_PANEL);
    EXPECT_TRUE(clicked.nothing_written());
}

// The constructor sets restriction 3 to 4 in both runs, yet it reads 0 afterwards without
// alignments. The screen clears it when the scenario does not use them, and row 9 stays blank.
// Leaving with "2" writes nothing and keeps floor_dirty at 0.
TEST(FloorSave, TheRestrictionScreenShowsTheAlignmentRowOnlyWhenTheScenarioUsesThem) {
    for (bool alignments : {true, false}) {
        // "6" is no choice without alignments; "2" leaves.
        Editing e(plat::Script().key(alignments ? "x" : "6").key("2"), 2, alignments);
        EXPECT_EQ(e.save(), "returned") << alignments;
        EXPECT_TRUE(e.r.p.script_done()) << alignments;
        EXPECT_EQ(e.r.row(0), cols({{29, "地下 2 階"}}));
        EXPECT_EQ(e.r.row(3),
                  cols({{9, "この階ではすべての魔法が使えない"}, {52, "Ｎｏ"}, {64, "3   設定変更"}}));
        EXPECT_EQ(
            e.r.row(5),
            cols({{9, "この階では位置確認の魔法が使えない"}, {52, "座標のみ可"}, {64, "4   設定変更"}}));
        EXPECT_EQ(
            e.r.row(7),
            cols({{9, "この階にはテレポートの魔法では来られない"}, {52, "Ｎｏ"}, {64, "5   設定変更"}}));
        EXPECT_EQ(e.r.row(9), alignments ? cols({{9, "この階には特定の性格の者しか来られない"},
                                                 {52, "善と中立のみ"},
                                                 {64, "6   設定変更"}})
                                         : "");
        EXPECT_EQ(e.r.row(13), cols({{23, "以上の設定でよろしいですか ?"}}));
        EXPECT_EQ(e.r.row(16), cols({{19, "1   この階のデータをＳＡＶＥする"}}));
        EXPECT_EQ(e.r.row(19), cols({{19, "2   ＳＡＶＥしないで終了する"}}));
        EXPECT_EQ(e.r.row(22), cols({{19, "0   この階のデータ修正に戻る"}}));
        EXPECT_EQ(e.r.g.FLOOR_RULES(3), alignments ? 4 : 0);
        EXPECT_EQ(e.r.g.EDIT_WORK.floor_dirty, 0);
        EXPECT_TRUE(e.nothing_written());
    }
}

// floor_dirty becomes 1 only when a question or toggle stores a value. A toggle made twice ("3
// twice") ends at the old value but stays dirty. Answering a question with the value already
// stored ("4, the same", "6, the same") leaves it at 0. Keys that are no choice ("9", "7") and the
// click at (5, 5) are ignored while a question waits.
TEST(FloorSave, ChangedRestrictionsStayInMemoryWhenTheUserLeaves) {
    struct Case {
        const char* what;
        plat::Script input;  // ends on the restriction screen, before the "2"
        float rules[4];      // from {0, 1, 0, 4}
        float dirty;
    };
    const auto [c3x, c3y] = change_click(3);
    const auto [c4x, c4y] = change_click(4);
    const auto [c6x, c6y] = change_click(6);
    const auto [o2x, o2y] = location_click(2);
    const auto [o6x, o6y] = option_click(6);
    const Case cases[] = {
        {"nothing", plat::Script(), {0, 1, 0, 4}, 0},
        {"3", plat::Script().key("3"), {1, 1, 0, 4}, 1},
        {"3 twice", plat::Script().key("3").key("3"), {0, 1, 0, 4}, 1},
        {"5", plat::Script().key("5"), {0, 1, 1, 4}, 1},
        {"click in box 3", plat::Script().click(c3x, c3y), {1, 1, 0, 4}, 1},
        {"4, the same", plat::Script().key("4").key("1"), {0, 1, 0, 4}, 0},
        {"4, another", plat::Script().key("4").key("9").key("2"), {0, 2, 0, 4}, 1},
        {"4 by clicks", plat::Script().click(c4x, c4y).click(5, 5).click(o2x, o2y), {0, 2, 0, 4}, 1},
        {"6, the same", plat::Script().key("6").key("4"), {0, 1, 0, 4}, 0},
        {"6, another", plat::Script().key("6").key("7").key("0"), {0, 1, 0, 0}, 1},
        {"6 by clicks", plat::Script().click(c6x, c6y).click(o6x, o6y), {0, 1, 0, 6}, 1},
    };
    for (const Case& c : cases) {
        plat::Script input = c.input;
        const auto [lx, ly] = answer_click(19);
        // The click at (600, 420) lies in no box and must change nothing. The answer_click(19)
        // point is {200, 350}, the "2" answer, which returns without saving.
        input.click(600, 420).click(lx, ly);  // outside every box, then the "2" box
        Editing e(input);
        EXPECT_EQ(e.save(), "returned") << c.what;
        EXPECT_TRUE(e.r.p.script_done()) << c.what;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(e.r.g.FLOOR_RULES(i), c.rules[i]) << c.what << " " << i;
        EXPECT_EQ(e.r.g.EDIT_WORK.floor_dirty, c.dirty) << c.what;
        EXPECT_TRUE(e.nothing_written()) << c.what;
        // Leaving without a save keeps play_ready and never copies the restrictions into the entry
        // rules.
        EXPECT_EQ(e.r.g.WORK.play_ready, 1) << c.what;
        EXPECT_TRUE(e.r.g.FLOOR_ENTRY_RULES == e.r.g.FLOOR_ENTRY_RULES_COPY) << c.what;
    }
}

// The last pixel inside each click area and the first outside it, on the restriction screen and in
// both sub-menus; the script ends while the screen still waits (or after the save).
TEST(FloorSave, ClicksCountOnlyInsideTheirAreas) {
    // Runs selects which alignment settings a case runs under. Waits indexes the questions table,
    // giving the screen expected to still be waiting when the script ends.
    enum Runs { Both, WithAlignments, WithoutAlignments };
    enum Waits { Restrictions, Location, Alignment };
    struct Case {
        const char* what;
        Runs runs;
        S input;
        bool saved;      // the floor was saved and the flow returned
        float rules[3];  // FLOOR_RULES(0), (1) and (3) after, from {0, 1, 4}
        Waits waiting;   // the screen still waiting when the script ends
    };
    // The edges here give the boxes' extents. The save answer spans x 164 to 428. The
    // restriction-1 change box spans x 524 to 627 and y 48 to 78. The location boxes span x 232 to
    // 424, with box 0 ending at y 346 and box 1 starting at 355. The alignment boxes span x up to
    // 360 and y 288 to 413. Choosing the stored value, as box 1 of the location question does,
    // returns without a change. The letter O counts as 0.
    const Case cases[] = {
        {"save row, right edge", Both, S().click(428, 290), true, {0, 1, 4}, Restrictions},
        {"save row, past it", Both, S().click(429, 290), false, {0, 1, 4}, Restrictions},
        {"save row, left edge", Both, S().click(164, 283), true, {0, 1, 4}, Restrictions},
        {"save row, before it", Both, S().click(163, 290), false, {0, 1, 4}, Restrictions},
        {"restriction 1, left of it", Both, S().click(523, 60), false, {0, 1, 4}, Restrictions},
        {"restriction 1, left edge", Both, S().click(524, 60), false, {1, 1, 4}, Restrictions},
        {"restriction 1, last pixel", Both, S().click(627, 78), false, {1, 1, 4}, Restrictions},
        {"restriction 1, right border", Both, S().click(628, 60), false, {0, 1, 4}, Restrictions},
        {"restriction 1, above it", Both, S().click(560, 47), false, {0, 1, 4}, Restrictions},
        {"between restrictions 1 and 2", Both, S().click(560, 80), false, {0, 1, 4}, Restrictions},
        {"restriction 4's row", WithAlignments, S().click(560, 186), false, {0, 1, 4}, Alignment},
        {"restriction 4's row", WithoutAlignments, S().click(560, 170), false, {0, 1, 0}, Restrictions},
        // Location magic, stored 1: a box chooses its code, anything else leaves it waiting.
        {"location, left of the boxes", Both, S().key("4").click(231, 330), false, {0, 1, 4}, Location},
        {"location, left edge", Both, S().key("4").click(232, 330), false, {0, 0, 4}, Restrictions},
        {"location, right edge", Both, S().key("4").click(424, 400), false, {0, 2, 4}, Restrictions},
        {"location, right of the boxes", Both, S().key("4").click(425, 330), false, {0, 1, 4}, Location},
        {"location, last row of box 0", Both, S().key("4").click(300, 346), false, {0, 0, 4}, Restrictions},
        {"location, gap under box 0", Both, S().key("4").click(300, 347), false, {0, 1, 4}, Location},
        {"location, gap over box 1", Both, S().key("4").click(300, 354), false, {0, 1, 4}, Location},
        {"location, first row of box 1", Both, S().key("4").click(300, 355), false, {0, 1, 4}, Restrictions},
        {"location, below box 2", Both, S().key("4").click(300, 419), false, {0, 1, 4}, Location},
        {"location, O", Both, S().key("4").key("O"), false, {0, 0, 4}, Restrictions},
        {"location, 3", Both, S().key("4").key("3"), false, {0, 1, 4}, Location},
        // Alignments, stored 4.
        {"alignment, right edge", WithAlignments, S().key("6").click(360, 300), false, {0, 1, 0}, Restrictions},
        {"alignment, past it", WithAlignments, S().key("6").click(361, 300), false, {0, 1, 4}, Alignment},
        {"alignment, left of it", WithAlignments, S().key("6").click(231, 300), false, {0, 1, 4}, Alignment},
        {"alignment, above box 0", WithAlignments, S().key("6").click(300, 287), false, {0, 1, 4}, Alignment},
        {"alignment, last row of box 6", WithAlignments, S().key("6").click(300, 413), false, {0, 1, 6}, Restrictions},
        {"alignment, below box 6", WithAlignments, S().key("6").click(300, 414), false, {0, 1, 4}, Alignment},
        {"alignment, o", WithAlignments, S().key("6").key("o"), false, {0, 1, 0}, Restrictions},
        {"alignment, 7", WithAlignments, S().key("6").key("7"), false, {0, 1, 4}, Alignment},
    };
    // Indexed by Waits. The confirmation question sits at column 23 and both sub-questions at
    // column 29.
    const std::pair<int, const char*> questions[] = {
        {13, "以上の設定でよろしいですか ?"}, {15, "制限はどれにしますか ?"}, {14, "侵入可能な性格は ?"}};
    for (const Case& c : cases) {
        for (bool alignments : {true, false}) {
            // A case marked for one alignment setting is skipped in the other loop pass, and a
            // Both case runs in both passes.
            if ((c.runs == WithAlignments && !alignments) || (c.runs == WithoutAlignments && alignments)) continue;
            const std::string what = std::string(c.what) + (alignments ? "" : ", no alignments");
            Editing e(c.input, 2, alignments);
            EXPECT_EQ(e.save(), c.saved ? "returned" : "script ended") << what;
            EXPECT_TRUE(e.r.p.script_done()) << what;
            // Only a save writes anything. The other cases end with their screen still waiting and
            // every file unchanged.
            EXPECT_EQ(e.nothing_written(), !c.saved) << what;
            if (!c.saved) {  // a save leaves the tables in their stored form
                EXPECT_EQ(e.r.g.FLOOR_RULES(0), c.rules[0]) << what;
                EXPECT_EQ(e.r.g.FLOOR_RULES(1), c.rules[1]) << what;
                // Without alignments restriction 3 is cleared to 0, whatever the case lists.
                EXPECT_EQ(e.r.g.FLOOR_RULES(3), alignments ? c.rules[2] : 0) << what;
            }
            const auto& [row, question] = questions[c.waiting];
            EXPECT_EQ(e.r.row(row), cols({{row == 13 ? 23 : 29, question}})) << what;
        }
    }
}

// The digit 0, the letter O, and the row-22 answer box all return to MAP_EDIT_SCREEN without
// writing. The lowercase o is accepted too, even after "3" toggled a restriction in memory.
// play_ready stays 1 because nothing was saved.
TEST(FloorSave, ZeroGoesBackToEditingTheFloor) {
    const auto [bx, by] = answer_click(22);
    for (plat::Script input : {plat::Script().key("0"), plat::Script().key("O"),
                               plat::Script().key("3").key("o"), plat::Script().click(bx, by)}) {
        Editing e(input);
        EXPECT_EQ(e.save(), "continue");
        EXPECT_EQ(e.section, EditorSection::MAP_EDIT_SCREEN);
        EXPECT_TRUE(e.nothing_written());
        EXPECT_EQ(e.r.at(13, 2), "");  // the screen was cleared for the map
        EXPECT_EQ(e.r.g.WORK.play_ready, 1);
    }
}

// The floor file is written on every save. The system and character files are written only when a
// restriction changed now, floor_dirty was already set, or the floor's entry rules differ from its
// restrictions. Every save clears play_ready. After a save, entry-rule row 1 holds restriction 0
// in column 0 and restriction 3 in column 1.
TEST(FloorSave, SavingWritesTheFloorAndTheScenarioFilesWhenARestrictionChanged) {
    struct Case {
        const char* what;
        plat::Script input;
        float dirty_before;
        float entry_rule_before;  // FLOOR_ENTRY_RULES(1, 0), copy and all
        bool scenario_saved;
        float restriction0, restriction3;  // as saved
    };
    const auto [sx, sy] = answer_click(16);
    const Case cases[] = {
        {"no change", plat::Script().key("1"), 0, 0, false, 0, 4},
        {"by a click, no change", plat::Script().click(sx, sy), 0, 0, false, 0, 4},
        {"restriction 0 changed", plat::Script().key("3").key("1"), 0, 0, true, 1, 4},
        {"changed and left before", plat::Script().key("1"), 1, 0, true, 0, 4},
        {"entry rule differs", plat::Script().key("1"), 0, 1, true, 0, 4},
        {"alignments changed", plat::Script().key("6").key("2").key("1"), 0, 0, true, 0, 2},
    };
    for (const Case& c : cases) {
        Editing e(c.input);
        Game& g = e.r.g;
        // Both values are set after the constructor, so they replace its choices. Setting the copy
        // too keeps entry_rule_before from also counting as a difference from the copy.
        g.EDIT_WORK.floor_dirty = c.dirty_before;
        g.FLOOR_ENTRY_RULES(1, 0) = c.entry_rule_before;
        g.FLOOR_ENTRY_RULES_COPY = g.FLOOR_ENTRY_RULES;
        const auto map = g.FLOOR_MAP;
        EXPECT_EQ(e.save(), "returned") << c.what;
        EXPECT_TRUE(e.r.p.script_done()) << c.what;
        EXPECT_EQ(g.WORK.play_ready, 0) << c.what;
        EXPECT_EQ(g.EDIT_WORK.floor_dirty, 0) << c.what;  // cleared by the scenario save, or never set
        const float alignments = g.FLOOR_ENTRY_RULES(1, 1);
        EXPECT_EQ(g.FLOOR_ENTRY_RULES(1, 0), 0) << c.what;
        // The copy is checked only when the scenario files were saved, since only that path must
        // bring it in line with the entry rules.
        EXPECT_TRUE(g.FLOOR_ENTRY_RULES_COPY == g.FLOOR_ENTRY_RULES || !c.scenario_saved) << c.what;
        EXPECT_NE(e.r.file("1-2F.DAT"), e.before_floor) << c.what;
        EXPECT_EQ(e.r.file("1-S.DAT") != e.before_system, c.scenario_saved) << c.what;
        EXPECT_EQ(e.r.file("1-C.DAT") != e.before_characters, c.scenario_saved) << c.what;

        // The floor reads back as it was in memory, restrictions and all.
        EXPECT_EQ(alignments, c.restriction3) << c.what;
        // READ_FLOOR_FILE reads the floor named in MAP_EDIT.floor, so it is set to 2 before
        // reading back.
        e.ef.MAP_EDIT.floor = 2;
        READ_FLOOR_FILE(g, e.ef);
        EXPECT_TRUE(g.FLOOR_MAP == map) << c.what;
        const float expected[4] = {c.restriction0, 1, 0, c.restriction3};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(g.FLOOR_RULES(i), expected[i]) << c.what << " " << i;

        // The system file holds the floor's entry rules once the scenario files were saved.
        if (c.scenario_saved) {
            // A fresh Game on the same platform, given stem "1", opens the scenario just written.
            // Its entry rules must equal those held in memory.
            auto reopened = std::make_unique<Game>(e.r.p);
            reopened->FILE_STEMS(1) = "1";
            EditorFiles ef2;
            EXPECT_EQ(EDITOR_OPEN_SCENARIO(*reopened, ef2), EditorSection::EDITOR_TOP_MENU) << c.what;
            EXPECT_TRUE(reopened->FLOOR_ENTRY_RULES == g.FLOOR_ENTRY_RULES) << c.what;
        }
    }
}

TEST(FloorSave, AFailedWriteGoesThroughTheEditorsHandler) {
    // A drive that is not there: the message, a key, the write again, until the window is closed.
    Editing e(plat::Script().key("3").key("1").key("x").close());
    e.r.g.FILE_STEMS(1) = "Q:\\1";
    EXPECT_THROW(SAVE_FLOOR_CHECKED(e.r.g, e.ef), plat::ProgramEnd);
    EXPECT_TRUE(e.r.p.script_done());
    EXPECT_EQ(e.r.row(11), cols({{23, "ＤＩＳＫがセットされてません"}}));
    EXPECT_EQ(e.r.g.EDIT_WORK.edit_file_stage, 2);
    EXPECT_TRUE(e.nothing_written());
}

TEST(FloorSave, TheEditorsFloorKeySavesTheFloor) {
    // Top menu "2", floor "1", walls "1", "Q" leaves it, "1" saves it, "2" back to the top menu.
    harness::Run r(plat::Script().key("2").key("1").key("1").key("Q").key("1").key("2").close());
    // run_mode 3 and ENTER_EDITOR start the whole editor, not just the save step.
    builder::write_sample(r, 1);
    const std::string before = r.file("1-1F.DAT");
    r.g.WORK.run_mode = 3;
    r.run(Section::ENTER_EDITOR);
    EXPECT_TRUE(r.p.script_done());
    EXPECT_NE(r.file("1-1F.DAT"), before);
    // A fresh Game given the sample's identity and stem "1" reads floor 1 back, and the written
    // floor must pass floor_checks_pass.
    auto check = std::make_unique<Game>(r.p);
    check->SCENARIO_ID(0) = builder::kIdentity;
    check->FILE_STEMS(1) = "1";
    EXPECT_TRUE(floor_checks_pass(*check, read_floor_file(*check, 1), 1));
}

}  // namespace
