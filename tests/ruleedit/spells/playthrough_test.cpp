// A spell made in the editor, saved, read back for play and cast; and the editor under random input.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "data/rules.h"
#include "data/spells.h"
#include "data/system_file.h"
#include "platform/sjis.h"
#include "ruleedit/spells/fixture.h"
#include "spells/spell_fixture.h"
#include "support/file_keys.h"

namespace {

using plat::Script;
using spledtest::large_click;
using spledtest::Spled;

TEST(SpellEditorPlay, MadeSavedReadBackAndCast) {
    Spled e;
    e.g.RULES(field::rules::spell_use_mode) = 2;
    Script s;
    s.key("1").key("1");                           // spell 1, switched on
    s.click(300, 400).click(200, 420);             // level 3 by click
    s.key("2").line("ヒール");                     // its name
    s.key("4").key("1").click(450, 130);           // HP recovery for one member
    large_click(s, 8);                             // 8 faces
    large_click(s, 2);                             // 2 dice
    s.key("5").line("80");                         // learning rate
    s.key("6").key("2").key("1");                  // forgotten after use, level kept
    s.key("7").key("2");                           // characters only
    s.key("9").line("5");                          // 5 points
    s.key("0").key("M").key("0");                  // back, other page, leave
    e.run(s);
    ASSERT_EQ(e.how, "returned");
    write_scenario_files(e.g);

    harness::HeadlessGame later(e.t, {});
    later.g.FILE_STEMS(1) = "5";
    read_system_file_for_play(later.g);
    const Game& g = later.g;
    EXPECT_EQ(plat::to_utf8(g.SPELL_NAMES(1)), "ヒール");
    // In use, level 3, rate 80, memory 2, characters only, 5 points; HP recovery, one member, 2d8.
    const int fields[] = {spell_in_use(g, 1), spell_level(g, 1), spell_learning_rate(g, 1), spell_memory(g, 1),
                          spell_restriction(g, 1), spell_mp(g, 1)};
    const int want_fields[] = {1, 3, 80, 2, 1, 5};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(fields[i], want_fields[i]) << i;
    const float want_effect[] = {1, 2, 8, 2};
    for (int c = 2; c < 6; ++c) EXPECT_EQ(g.SPELLS(1, c), want_effect[c - 2]) << c;

    SpellGame play;
    play.join(0, "アレン", 1, 1, 40);
    for (int c = 0; c < 6; ++c) play.g.SPELLS(1, c) = g.SPELLS(1, c);
    play.g.SPELL_NAMES(1) = g.SPELL_NAMES(1);
    play.p.script_draws({0.5, 0.9});
    play.cast(1, 0);
    EXPECT_EQ(play.hp(0), 1 + 5 + 8);
}

// Every numeric answer of both schools' fields and effect dialogs at the bottom, the top and inside
// its range with a fraction, each on a spell of its own: the answers land where they belong, the
// table fits every file key, and the saved scenario gives it back exactly.
TEST(SpellEditorPlay, EveryNumericAnswerFromLeastToMostSavesAndReadsBack) {
    using Want = std::pair<int, std::array<float, 3>>;  // a column and its value after each answer
    struct Question {
        const char* what;
        Script open;  // after the spell is switched on, on its field menu
        Script least, most, fraction;
        std::vector<Want> want;  // column -1: the position the spell moved to
    };
    const auto k = [](const char* keys) { return Script().keys(keys); };
    const auto lines = [](std::initializer_list<const char*> typed) {
        Script s;
        for (const char* l : typed) s.line(l);
        return s;
    };
    const Question holy[] = {
        {"learning rate", k("5"), lines({"0"}), lines({"100"}), lines({"98.5"}), {{0, {1, 1001, 981}}}},
        {"points", k("9"), lines({"1"}), lines({"30"}), lines({"1.5"}), {{1, {1001, 30001, 2001}}}},
        {"level", k("3"), k("1"), k("9"), k("5"), {{1, {1001, 1009, 1005}}}},
        {"memory", k("6"), k("11"), k("22"), k("21"), {{0, {1001, 31001, 21001}}}},
        {"restriction", k("7"), k("1"), k("7"), k("4"), {{1, {1001, 1061, 1031}}}},
        {"realm", k("8"), k("0"), k("3"), k("2"), {{1, {1001, 1301, 1201}}}},
        {"hp dice", k("412"), lines({"1", "1"}), lines({"31"}), lines({"29.5", "29.5"}),
         {{4, {1, 99, 30}}, {5, {1, 0, 30}}}},
        {"armour class", k("433"), lines({"1"}).key("1"), lines({"20"}).key("2"), lines({"19.5"}).key("1"),
         {{4, {1, 20, 20}}, {5, {1, 2, 1}}}},
        {"ability", k("441"), lines({"1"}).key("1"), lines({"20"}).key("8"), lines({"2.5"}).key("3"),
         {{4, {1, 20, 2}}, {5, {1, 8, 3}}}},
        {"hit", k("452"), lines({"1"}), lines({"50"}), lines({"49.5"}), {{4, {1, 50, 50}}}},
        {"damage dice", k("4611"), lines({"1", "1"}), lines({"30", "30"}), lines({"29.5", "1.5"}),
         {{4, {1, 30, 30}}, {5, {1, 30, 2}}}},
        {"hp left dice", k("4632"), lines({"1"}), lines({"30"}), lines({"2.5"}), {{4, {99, 99, 99}}, {5, {1, 30, 2}}}},
        {"drain dice", k("471"), lines({"1", "1"}), lines({"30", "30"}), lines({"7.5", "8.5"}),
         {{4, {1, 30, 8}}, {5, {1, 30, 8}}}},
        {"resistance", k("4C1"), lines({"1"}), lines({"100"}), lines({"2.5"}), {{4, {1, 100, 2}}}},
        {"loss rate", k("4E"), lines({"0"}), lines({"100"}), lines({"0.5"}), {{3, {0, 100, 0}}}},
        {"trap identify rate", k("4H"), lines({"0"}), lines({"100"}), lines({"50.5"}), {{3, {0, 100, 50}}}},
        {"light", k("4G"), k("1").line("1").key("0"), k("4").line("999").key("3"), k("2").line("400.5").key("1"),
         {{3, {1, 4, 2}}, {4, {1, 999, 400}}, {5, {0, 3, 1}}}},
        {"list position", k("A"), lines({"1"}), lines({"40"}), lines({"38.5"}), {{-1, {1, 40, 38}}}},
    };
    const Question magic[] = {
        {"fire dice", k("411"), lines({"1", "1"}), lines({"30", "30"}), lines({"15.5", "16.5"}),
         {{4, {1, 30, 16}}, {5, {1, 30, 16}}}},
        {"ability damage", k("441"), k("1").line("1"), k("4").line("100"), k("2").line("99.5"),
         {{4, {1, 4, 2}}, {5, {1, 100, 100}}}},
        {"vanish level", k("4532"), lines({"1"}), lines({"50"}), lines({"49.5"}), {{5, {1, 50, 50}}}},
        {"state strength", k("472"), k("1").line("1"), k("5").line("100"), k("3").line("0.9"),
         {{4, {1, 5, 3}}, {5, {1, 100, 1}}}},
        {"armour class of enemies", k("493"), lines({"1"}), lines({"20"}), lines({"19.5"}), {{4, {1, 20, 20}}}},
        {"armour class of the party", k("4A2"), lines({"1"}), lines({"20"}), lines({"10.5"}), {{4, {1, 20, 10}}}},
        {"ability", k("4B1"), lines({"1"}).key("1"), lines({"20"}).key("8"), lines({"3.5"}).key("2"),
         {{4, {1, 20, 4}}, {5, {1, 8, 2}}}},
        {"weapons", k("4C3"), lines({"1"}), lines({"20"}), lines({"12.5"}), {{4, {1, 20, 12}}}},
        {"ward", k("4D2"), lines({"1"}), lines({"100"}), lines({"20.5"}), {{4, {81, 80, 0}}}},
        {"movement", k("4G"), k("1").line("1").key("1"), k("2").line("800").key("3"), k("1").line("999.5").key("2"),
         {{3, {1, 2, 1}}, {4, {0, 2, 1}}, {5, {1, 800, 0}}}},
        {"disarm rate", k("4I"), lines({"0"}), lines({"100"}), lines({"99.5"}), {{3, {0, 100, 100}}}},
        {"list position", k("A"), lines({"41"}), lines({"80"}), lines({"41.5"}), {{-1, {41, 80, 42}}}},
    };
    // The school's highest level comes first, while every spell is still level 1.
    const Script highest[] = {k("L1"), k("L9"), k("L5")};
    const Script Question::*answers[] = {&Question::least, &Question::most, &Question::fraction};
    for (int a = 0; a < 3; ++a) {
        for (const int school : {0, 1}) {
            Spled e;
            Game& g = e.g;
            g.RULES(field::rules::spell_use_mode) = 2;
            g.RULES(field::rules::spell_schools) = 1;
            for (int i = 0; i < 8; ++i) g.RULES(field::rules::ability_in_use + i) = 1;
            const std::span<const Question> questions = school == 0 ? std::span<const Question>(holy)
                                                                    : std::span<const Question>(magic);
            const int first = 40 * school + 1;
            Script s = highest[a];
            for (std::size_t i = 0; i < questions.size(); ++i) {
                // Each on a spell of its own, named so that it is found after the move: "1" switches
                // it on, "0" leaves its field menu.
                g.SPELL_NAMES(first + static_cast<int>(i)) = "Q" + std::to_string(i);
                s.key(std::string(1, static_cast<char>(i < 9 ? '1' + i : 'A' + i - 9))).key("1");
                s = spledtest::then(spledtest::then(s, questions[i].open), questions[i].*answers[a]).key("0");
            }
            e.run(s.key("0"), static_cast<float>(school));
            const std::string run = std::to_string(school) + "/" + std::to_string(a);
            ASSERT_EQ(e.how, "returned") << run;
            EXPECT_TRUE(e.t.p.script_done()) << run;
            EXPECT_EQ(g.RULES(field::rules::holy_max_level + school), (std::array<float, 3>{1, 9, 5}[a])) << run;
            for (std::size_t i = 0; i < questions.size(); ++i) {
                int at = first;
                while (at < first + 40 && g.SPELL_NAMES(at) != "Q" + std::to_string(i)) ++at;
                for (const auto& [col, values] : questions[i].want) {
                    if (col < 0)
                        EXPECT_EQ(at, values[a]) << questions[i].what << " " << run;
                    else
                        EXPECT_EQ(g.SPELLS(at, col), values[a]) << questions[i].what << " " << run;
                }
            }
            EXPECT_EQ(harness::first_misfit(g.SPELLS), -1) << run;
            EXPECT_EQ(harness::first_misfit(g.RULES), -1) << run;
            write_scenario_files(g);
            Game again(e.t.p);
            again.FILE_STEMS(1) = "5";
            read_system_file_for_play(again);
            EXPECT_TRUE(again.SPELLS == g.SPELLS) << run;
            EXPECT_EQ(again.RULES(field::rules::holy_max_level + school), g.RULES(field::rules::holy_max_level + school))
                << run;
        }
    }
}

// Random keys, clicks and typed lines: the editor never raises and never waits without input.
void soak(unsigned seed, bool damaged) {
    Spled e;
    std::mt19937 rng(seed);
    auto any = [&](std::initializer_list<float> v) { return *(v.begin() + rng() % v.size()); };
    if (damaged) {
        for (int s = 0; s <= 80; ++s) {
            for (int c = 0; c < 6; ++c)
                e.g.SPELLS(s, c) = rng() % 3 ? static_cast<float>(rng() % 100000)
                                             : any({-5, 0, 1e30f, -1e30f, 3.5f, 99999999.0f, 12345.5f, 1009, 18, 19});
            e.g.SPELL_NAMES(s) = std::string(rng() % 30, static_cast<char>(rng() % 2 ? 'A' : '\x82'));
        }
        for (int r : {4, 5, 39, 44, 45, 53, 72})
            e.g.RULES(r) = any({-1, 0, 1, 2, 7, 9, 10, 1e30f, 0.5f, 21});
        for (int c = 0; c < 15; ++c) e.g.CLASSES(c, 0) = any({0, 1, 11, -3});
    }
    const char* keys[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "a", "B", "I", "K", "L", "M",
                          "O", "Y", "N", "+", "-", "G", "J", "Z", "^", "@", "\\", "\r", "\x1c", " "};
    const char* lines[] = {"", "1", "5", "999", "31", "0", "12.5", "1E+30", "-3", "abc", "ABC", "A,B", "41", "80"};
    int events = 0;
    // Clicks only while a wait has the trap armed; the window closes after 3000 inputs.
    e.t.p.set_feed([&]() -> plat::ScriptItem {
        if (++events > 3000) return {plat::ScriptItem::Close};
        const unsigned r = rng() % 10;
        if (e.t.p.click_trap_armed() && r < 4)
            return {plat::ScriptItem::Click, "", static_cast<int>(rng() % 640), static_cast<int>(rng() % 432)};
        if (r < 5) return {plat::ScriptItem::Line, lines[rng() % std::size(lines)]};
        return {plat::ScriptItem::Key, keys[rng() % std::size(keys)]};
    });
    e.g.WORK.spell_school = any({0, 1, 7, -1});
    // Each "0" on the list leaves; the next round goes on with the rest of the input.
    for (int round = 0; round < 3000 && e.how != "end"; ++round) {
        e.how = edtest::ended([&] { SPLED(e.g); });
        ASSERT_TRUE(e.how == "returned" || e.how == "end") << seed << " " << e.how;
    }
    EXPECT_EQ(e.how, "end") << seed;
}

TEST(SpellEditorSoak, NewAndDamagedScenarios) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        soak(seed, false);
        soak(seed, true);
    }
}

}  // namespace
