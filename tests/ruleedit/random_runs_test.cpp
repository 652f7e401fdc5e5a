// The rules and item editors under seeded random input over every entry of their menus, from a new
// and from a filled scenario; each run ends with a save, and the scenario opened again holds the
// very tables the editor left in memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "data/classes.h"
#include "data/rules.h"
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

struct RandomRun {
    const char* name;
    const char* loop;  // the editor's name in its section reports
    void (*editor)(Game&);
    void (*offer_all)(Game&);          // the rules that offer every entry, for the new scenario
    plat::Script open;                 // what the editor takes before its menu
    std::vector<std::string> entries;  // every entry of the editor's menu, with its choice menu's key
    const char* keys;                  // what the random input types besides
};

// For every entry of the menu, in a shuffled order: the editor entered afresh, the entry, then random
// keys, clicks and lines; the editor is entered again whenever it returns, until the entry's input is
// used up. Only a return or a wait for more may end it. Adds the sections the editor reports to
// `reached`.
void drive(edtest::EditorGame& t, const RandomRun& run, unsigned seed, std::set<int>& reached) {
    std::mt19937 rng(seed);
    std::vector<std::string> entries = run.entries;
    std::shuffle(entries.begin(), entries.end(), rng);
    t.g.on_editor_section = [&](const char* loop, int n) {
        if (std::string(loop) == run.loop) reached.insert(n);
    };
    for (const std::string& entry : entries) {
        plat::Script s = run.open;
        for (char key : entry) s.key(std::string(1, key));
        edtest::add_random_input(s, rng, 30, run.keys, kLines);
        t.play(s);
        for (int entered = 0; entered < 100 && !t.p.script_done(); ++entered) {
            const std::string how = edtest::ended([&] { run.editor(t.g); });
            ASSERT_TRUE(how == "returned" || how == "script")
                << how << " seed " << seed << " entry " << entry;
        }
    }
    const auto reopened = saved_and_reopened(t);
    builder::expect_same_tables(t.g, *reopened);
}

// Single keys, one entry each.
std::vector<std::string> each_key(const std::string& keys) {
    std::vector<std::string> entries;
    for (char k : keys) entries.emplace_back(1, k);
    return entries;
}

// Every entry of the item editor: its menu, its fields, and every choice of its four choice menus.
std::vector<std::string> item_entries() {
    std::vector<std::string> entries = each_key("12345678ABDEFGHIJLMNOPQRSTV");
    const std::string fifteen = "123456789ABCDEF";
    for (char k : fifteen) {
        entries.push_back(std::string("9") + k);  // a class
        entries.push_back(std::string("U") + k);  // a monster type
    }
    for (char k : fifteen.substr(0, 8)) entries.push_back(std::string("C") + k);  // a race
    for (char k : fifteen.substr(0, 9)) entries.push_back(std::string("K") + k);  // a resistance
    return entries;
}

// Every class and race in use, and every rule that takes a field away switched to offer it.
void offer_every_item_field(Game& g) {
    namespace rf = field::rules;
    for (int k = 0; k < 15; ++k) set_class_in_use(g, k, true);
    for (int r = 0; r < 8; ++r) set_race_in_use(g, r, true);
    g.RULES(rf::use_races) = 0;
    g.RULES(rf::use_alignments) = 1;
    g.RULES(rf::use_sexes) = 1;
    g.RULES(rf::weapon_range) = 1;
    g.RULES(rf::unknown_item_names) = 0;
    g.RULES(rf::item_weight) = 1;
}

const RandomRun kRuns[] = {
    {"rules",
     "SYSTM",
     SYSTM,
     nullptr,
     {},
     each_key("123456789ABCDEFGHI"),
     "0123456789ABCDEFGHIJOPabcdefghiop+-YyNn\r"},
    // Item 26 picked from the list the item editor opens with.
    {"items", "ITEM", ITEM, offer_every_item_field, plat::Script().click(180, 100), item_entries(),
     "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuv+-YyNn\r"},
};

// A new scenario under one seed, a filled one under another.
std::set<int> run_all(const RandomRun& run) {
    std::set<int> reached;
    for (unsigned seed = 1; seed <= 2; ++seed) {
        const bool filled = seed == 2;
        SCOPED_TRACE(testing::Message() << run.name << " seed " << seed << (filled ? " filled" : " new"));
        edtest::EditorGame t;
        if (filled) {
            builder::fill_scenario(t.g);
        } else if (run.offer_all) {
            run.offer_all(t.g);
        }
        drive(t, run, seed, reached);
    }
    return reached;
}

TEST(EditorRandomRun, ItemEditorEveryEntrySavesWhatItLeftInMemory) {
    const std::set<int> reached = run_all(kRuns[1]);
    std::string missing;
    for (int f = 1; f <= 69; ++f)
        if (!reached.contains(f)) missing += " " + std::to_string(f);
    EXPECT_EQ(missing, "");
}

TEST(EditorRandomRun, RulesEditorEveryEntrySavesWhatItLeftInMemory) {
    const std::set<int> reached = run_all(kRuns[0]);
    // Every page of the rules editor was entered, not only its menu.
    for (int n = 0; n < static_cast<int>(sysrules::Section::LEAVE); ++n) EXPECT_TRUE(reached.contains(n)) << n;
}

}  // namespace
