// The rules and item editors under seeded random input over every entry of their menus, from a new
// and from a filled scenario; each run ends with a save, and the scenario opened again holds the
// very tables the editor left in memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/sjis.h"
#include "ruleedit/random_input.h"
#include "ruleedit/ruleedit.h"
#include "ruleedit/rules/system_rules.h"
#include "ruleedit/rules/systm_run.h"
#include "support/scenario_builder.h"

namespace {

// Typed lines: numbers in and out of every range, names too long, and text as Shift-JIS and as
// bytes that are not.
const std::vector<std::string> kLines = {
    "",    "0",     "00",    "1",     "2",         "2.5", "7",   "9",   "16",           "30",
    "99",  "100",   "121",   "255",   "-1",        "-7",  "32767", "60000", "1E+30",    "999999999",
    "abc", "a,b",   "ABCDEFGHIJKLMNOPQRSTU",       "剣",  plat::sj("剣"), plat::sj("ＡＢＣＤＥＦＧＨＩＪＫＬＭ")};

// Rounds of: one menu entry, every entry once in a shuffled order, then random keys, clicks and
// lines; the editor is entered again whenever it returns, until the input is used up. Only a
// return or a wait for more may end it. Adds the rules editor's sections entered to `reached`.
void drive(edtest::EditorGame& t, void (*editor)(Game&), unsigned seed, std::string entries,
           const std::string& keys, std::set<int>& reached) {
    std::mt19937 rng(seed);
    std::shuffle(entries.begin(), entries.end(), rng);
    plat::Script s;
    for (char entry : entries) {
        // "0" steps back to the menu from most pages (or leaves, and the editor is entered again),
        // so that the entry is mostly taken by the menu.
        s.key("0").key(std::string(1, entry));
        edtest::add_random_input(s, rng, 30, keys, kLines);
    }
    t.play(s);
    t.g.on_editor_section = [&](const char* loop, int n) {
        if (std::string(loop) == "SYSTM") reached.insert(n);
    };
    for (int run = 0; run < 2000 && !t.p.script_done(); ++run) {
        const std::string how = edtest::ended([&] { editor(t.g); });
        ASSERT_TRUE(how == "returned" || how == "script") << how << " seed " << seed;
    }
    const auto reopened = saved_and_reopened(t);
    builder::expect_same_tables(t.g, *reopened);
}

struct RandomRun {
    const char* name;
    void (*editor)(Game&);
    const char* entries;  // every entry of the editor's menu
    const char* keys;     // what the random input types besides
};

const RandomRun kRuns[] = {
    {"rules", SYSTM, "123456789ABCDEFGHI", "0123456789ABCDEFGHIJOPabcdefghiop+-YyNn\r"},
    {"items", ITEM, "123456789ABCDEFGHIJKLMNOPQRSTUV",
     "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuv+-YyNn\r"},
};

// A new scenario under one seed, a filled one under another.
std::set<int> run_all(const RandomRun& run) {
    std::set<int> reached;
    for (unsigned seed = 1; seed <= 2; ++seed) {
        const bool filled = seed == 2;
        SCOPED_TRACE(testing::Message() << run.name << " seed " << seed << (filled ? " filled" : " new"));
        edtest::EditorGame t;
        if (filled) builder::fill_scenario(t.g);
        drive(t, run.editor, seed, run.entries, run.keys, reached);
    }
    return reached;
}

TEST(EditorRandomRun, ItemEditorEveryEntrySavesWhatItLeftInMemory) { run_all(kRuns[1]); }

TEST(EditorRandomRun, RulesEditorEveryEntrySavesWhatItLeftInMemory) {
    const std::set<int> reached = run_all(kRuns[0]);
    // Every page of the rules editor was entered, not only its menu.
    for (int n = 0; n < static_cast<int>(sysrules::Section::LEAVE); ++n) EXPECT_TRUE(reached.contains(n)) << n;
}

}  // namespace
