// The per-floor encounter editor, and what the rules editor's treasure, trap and encounter pages
// leave in the saved scenario.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "data/classes.h"
#include "data/items.h"
#include "data/rules.h"
#include "data/treasure.h"
#include "editor/editor_files.h"
#include "editor/editor_fixture.h"
#include "platform/sjis.h"
#include "ruleedit/random_input.h"
#include "ruleedit/ruleedit.h"
#include "ruleedit/systm_run.h"
#include "support/scenario_builder.h"

namespace {

namespace rf = field::rules;
using plat::Script;

using Encounters = SystmRun;

// With a floor count of 5, rows 3 to 7 list floors 1 to 5 and row 8 stays blank. The keys typed
// after entry leave the floor question on row 19.
TEST(EncounterEditor, ANewScenarioShowsEveryFloor) {
    Encounters r;
    r.t.g.RULES(rf::floor_count) = 5;
    r.go(Script().key("3").keys("6F9f"));
    EXPECT_EQ(r.how, "script");
    const std::pair<int, const char*> rows[] = {
        {3, "1   1      4     1  ～   1     4     1  ～   1     4     1  ～   1     3     3"},
        {7, "5   5      4     1  ～   1     4     1  ～   1     4     1  ～   1     3     3"},
        {8, ""},  // floors above the count are not shown
        {19, "                   地下何階を変更しますか ?"},
    };
    for (const auto& [row, text] : rows) EXPECT_EQ(r.row(row), text) << row;
}

// The group-count buttons stand where the category buttons stood: their labels go with them.
TEST(EncounterEditor, TheGroupCountQuestionShowsNoCategoryLabels) {
    Encounters r;
    r.go(Script().key("3").key("1").key("1").key("2"));
    EXPECT_EQ(r.how, "script");
    // The question stands on row 20 and the current value 4 on row 22 at column 63, with no
    // category text on either row.
    EXPECT_EQ(r.row(20), std::string(21, ' ') + "出現するモンスターは最大何グループですか ?");
    EXPECT_EQ(r.row(22), std::string(63, ' ') + "現在  4");
}

TEST(EncounterEditor, AnswersStoreTheirDigits) {
    struct Case {
        const char* what;
        Script input;
        std::function<void(const Game&)> check;
    };
    // Each case drives the encounter editor from the rules menu and then reads the stored cells
    // directly or through the encounter getters.
    const Case cases[] = {
        {"patterns 1 and 5", Script().key("3").key("1").key("3").key("1").key("5"),
         [](const Game& g) { EXPECT_EQ(g.ENCOUNTERS(0, 0), 17004); }},
        {"patterns by click, floor 2 by its box", Script().key("3").click(30, 75).click(420, 400).click(300, 400).click(460, 400),
         [](const Game& g) {
             EXPECT_EQ(encounter_pattern(g, 1, false), 2);
             EXPECT_EQ(encounter_pattern(g, 1, true), 5);
             EXPECT_EQ(packing::low(g.ENCOUNTERS(1, 0), 3), 4);
         }},
        {"category 1 groups, the others follow", Script().key("3").key("1").key("1").key("1").key("2"),
         [](const Game& g) {
             for (int c = 1; c <= 3; ++c) EXPECT_EQ(encounter_max_groups(g, 0, c), 2) << c;
         }},
        {"category 3 groups", Script().key("3").key("c").key("1").click(420, 400).key("1"),
         [](const Game& g) { EXPECT_EQ(g.ENCOUNTERS(11, 0), 104); }},
        {"typed range, halves to even, last may equal first",
         Script().key("3").key("1").key("2").key("1").line("0").line("121").line("7.5").line("7").line("8"),
         [](const Game& g) {
             // Of the typed answers, the stored first and last of the range are both 7, so a last
             // equal to the first is accepted.
             EXPECT_EQ(g.ENCOUNTERS(0, 1), 7);
             EXPECT_EQ(g.ENCOUNTERS(0, 2), 7);
         }},
        {"clicked range: keys ignored, a name before the first refused",
         Script().key("3").key("2").key("2").click(150, 400).key("5").click(50, 400).click(50, 170).click(50, 80)
             .click(150, 170),
         [](const Game& g) {
             EXPECT_EQ(g.ENCOUNTERS(1, 1), 9);
             EXPECT_EQ(g.ENCOUNTERS(1, 2), 29);
         }},
    };
    // Every case sets 15 floors so that any floor key or box in the scripts names an existing
    // floor.
    for (const Case& c : cases) {
        Encounters r;
        r.t.g.RULES(rf::floor_count) = 15;
        r.go(c.input);
        // "script" means the input ran out while the editor was still waiting, not that it exited.
        EXPECT_EQ(r.how, "script") << c.what;
        c.check(r.t.g);
    }
}

TEST(EncounterEditor, WaysBack) {
    struct Case {
        Script input;
        int row;
        const char* shows;
    };
    const char* floor_menu = "                     どれを変更しますか ?";
    // "0" at a field question or a click at the right end returns to the floor's field menu; "0"
    // at that menu returns to the floor question; "o" or a click at (400, 366) leaves for the
    // rules menu on row 5.
    const Case cases[] = {
        {Script().key("3").key("1").key("2").key("0"), 19, floor_menu},
        {Script().key("3").key("1").key("1").click(600, 400), 19, floor_menu},
        {Script().key("3").key("1").key("0"), 19, "                   地下何階を変更しますか ?"},
        {Script().key("3").key("1").click(650, 400).click(100, 400).click(620, 400), 19, "                   地下何階を変更しますか ?"},
        {Script().key("3").key("o"), 5, "                             どれを変更しますか ?"},
        {Script().key("3").click(400, 366), 5, "                             どれを変更しますか ?"},
    };
    for (const Case& c : cases) {
        Encounters r;
        r.go(c.input);
        EXPECT_EQ(r.how, "script");
        EXPECT_EQ(r.row(c.row), c.shows);
    }
    Encounters r;
    r.t.g.RULES(rf::floor_count) = 15;
    // A double-byte character is typed ahead before entry; the floor question must still show, so
    // the character was not taken as two separate keys.
    r.t.p.type_ahead(plat::from_utf8("ア"));  // its second byte would be the key "A", floor 10
    r.go(Script().key("3"));
    EXPECT_EQ(r.row(19), "                   地下何階を変更しますか ?");
}

TEST(EncounterEditor, DamagedValuesRaiseNoError) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Huge, negative, NaN, fractional, zero and above-range values fill the floor count and every
    // encounter cell. The same script must then still exit by its way back and store range last 5
    // and pattern 4 for the first floor.
    for (float v : {1e30f, -1e30f, nan, 7.5f, -3.0f, 0.0f, 40.0f}) {
        Encounters r;
        r.t.g.RULES(rf::floor_count) = v;
        for (int f = 0; f < 15; ++f)
            for (int c = 0; c < 7; ++c) r.t.g.ENCOUNTERS(f, c) = v;
        r.go(Script().key("3").key("1").key("1").key("2").key("3").key("0").key("2").key("3").line("5").line("6")
                 .key("0").key("3").key("4").key("4").key("0").key("0").key("0"));
        EXPECT_EQ(r.how, "returned") << v;
        EXPECT_EQ(encounter_range(r.t.g, 0, 3).last, 5) << v;
        EXPECT_EQ(encounter_pattern(r.t.g, 0, false), 4) << v;
    }
}

// ---- saved and read back by play ----

TEST(SystemRulesSave, TreasureTrapsAndEncountersSurviveTheSave) {
    harness::HeadlessGame t;
    builder::fill_scenario(t.g);
    // One trap cell is set and the scenario is written to slot 0 before play, so the editor works
    // on a saved scenario.
    t.g.TRAPS(0, 0) = 1;
    builder::write_scenario(t.g, 0);
    // Both trap values are read before editing, so the checks below can expect the permission
    // flipped and the adoption unchanged.
    const bool allowed = rank_allows_trap(t.g, 19, 0);
    const bool adopted = trap_adopted(t.g, 4);
    t.play(Script()
               .key("f").line("20").key("m").line("35").key("o").line("40").line("49").key("1").key("0").line("0")
               .key("2").key("g").key("3").key("4").key("0").key("o")
               .key("3").key("2").key("3").key("2").key("4").key("2").key("1").line("11").line("12").key("0").key("0").key("0")
               .key("0"));
    SYSTM(t.g);
    // The checks read the reopened game, so they see only what the saved files hold.
    const auto reopened = saved_and_reopened(t);
    const Game& g = *reopened;
    EXPECT_EQ(rank_item_chance(g, 19, 2), 35);
    EXPECT_EQ(trap_adopted(g, 4), adopted);
    EXPECT_EQ(rank_lowest_item(g, 19), 40);
    EXPECT_EQ(rank_item_count(g, 19), 10);
    EXPECT_EQ(rank_allows_trap(g, 19, 0), !allowed);
    EXPECT_EQ(trap_trigger_chance(trap_chance_code(g)), 8);
    EXPECT_EQ(encounter_pattern(g, 1, false), 2);
    EXPECT_EQ(encounter_pattern(g, 1, true), 4);
    EXPECT_EQ(encounter_range(g, 1, 1).first, 10);
    EXPECT_EQ(encounter_range(g, 1, 1).last, 11);
}

}  // namespace

namespace {

namespace rf = field::rules;
using plat::Script;

// Random keys, clicks and typed lines through the treasure, encounter and trap pages, from a new
// and from a damaged scenario: every run ends by its way back or when the input runs out.
TEST(SystemRulesRandomRun, TreasureEncountersAndTrapsSurviveAnyInput) {
    // The keys and lines include values at and just past the limits, negative, huge, empty and
    // non-numeric text.
    const std::string keys = "0123456789ABCDEFGHIJKLMNOPabcdefghijklmnop+-Yy";
    const std::vector<std::string> lines = {"", "0", "00", "1", "2.5", "7.5", "16", "30", "31", "45", "90",
                                            "100", "120", "121", "-1", "1E+30", "abc"};
    for (bool damaged : {false, true}) {
        SystmRun r;
        // Fixed seeds make every run, and any failure, repeat exactly.
        std::mt19937 rng(damaged ? 17 : 3);
        // any(n) gives 0 to n - 1 by taking the generator's output modulo n.
        const auto any = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
        if (damaged) {
            const float odd[] = {1E+30F, -1E+30F, std::numeric_limits<float>::quiet_NaN(), -5, 99999, 123456.7F, 2.5F, 40};
            Game& g = r.t.g;
            // About a third of the treasure-rank and encounter cells take a damaged value, chosen
            // from odd.
            for (int k = 0; k < 30; ++k)
                for (int c = 0; c < 12; ++c)
                    if (any(3) == 0) g.TREASURE_RANKS(k, c) = odd[any(8)];
            for (int k = 0; k < 15; ++k) {
                g.TRAPS(k, any(2)) = odd[any(8)];
                for (int c = 0; c < 7; ++c)
                    if (any(3) == 0) g.ENCOUNTERS(k, c) = odd[any(8)];
            }
            for (int i : {rf::floor_count, rf::ability_max, rf::trap_identify_difficulty, rf::trap_disarm_difficulty})
                g.RULES(i) = odd[any(8)];
            g.ITEMS(120, 26) = odd[any(8)];
            g.CLASSES(3, field::classes::min_ability + 5) = odd[any(8)];
        }
        // Each of the 20 segments opens one of three pages and then adds 100 random inputs.
        const char* entries[] = {"F", "3", "2"};
        Script s;
        for (int i = 0; i < 20; ++i) {
            s.key(entries[any(3)]);
            edtest::add_random_input(s, rng, 100, keys, lines);
        }
        r.t.play(s);
        // The editor is re-entered, up to 500 times, until the script is used up; each exit must
        // be its way back or the end of input.
        for (int run = 0; run < 500 && !r.t.p.script_done(); ++run) {
            const std::string how = edtest::ended([&] { SYSTM(r.t.g); });
            ASSERT_TRUE(how == "returned" || how == "script") << how << (damaged ? " damaged" : " new");
        }
    }
}

}  // namespace
