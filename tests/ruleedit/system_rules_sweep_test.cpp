// Every numeric question of the system-rules editor, answered with its smallest, its largest and a
// fractional legal answer: the editor's save must succeed and the files must give every table back
// exactly as it stood.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "data/classes.h"
#include "data/rules.h"
#include "ruleedit/systm_run.h"

namespace {

using plat::Script;
namespace rf = field::rules;
namespace cf = field::classes;

// Each answer pairs one script with the cell it should reach and the value that cell must hold,
// before and after the save.
struct Answer {
    const char* question;
    Script input;                              // from the rules menu
    std::function<double(const Game&)> value;  // the cell the answer went to
    double held;                               // what it holds afterwards
};

// Returns a rules cell widened to double so it fits Answer::value.
double rule_at(const Game& g, int i) { return g.RULES(i); }

// The tables the system file stores, as they stood before the save.
struct SystemTables {
    // Copies every table the system file stores, so the later comparisons test against the state
    // before the save.
    explicit SystemTables(const Game& g)
        : classes(g.CLASSES), factors(g.LEVEL_FACTORS), races(g.RACES), rules(g.RULES),
          encounters(g.ENCOUNTERS), traps(g.TRAPS), ranks(g.TREASURE_RANKS), stock(g.INITIAL_STOCK),
          entry(g.FLOOR_ENTRY_RULES) {}
    decltype(Game::CLASSES) classes;
    decltype(Game::LEVEL_FACTORS) factors;
    decltype(Game::RACES) races;
    decltype(Game::RULES) rules;
    decltype(Game::ENCOUNTERS) encounters;
    decltype(Game::TRAPS) traps;
    decltype(Game::TREASURE_RANKS) ranks;
    decltype(Game::INITIAL_STOCK) stock;
    decltype(Game::FLOOR_ENTRY_RULES) entry;
};

void expect_same(const SystemTables& a, const Game& b, const char* question) {
    EXPECT_TRUE(a.classes == b.CLASSES) << question;
    EXPECT_TRUE(a.factors == b.LEVEL_FACTORS) << question;
    EXPECT_TRUE(a.races == b.RACES) << question;
    // Rules are compared cell by cell from index 1, so a failure names the rule; index 0 is not
    // compared.
    for (int k = 1; k < a.rules.size(); ++k) EXPECT_EQ(a.rules(k), b.RULES(k)) << question << " rule " << k;
    EXPECT_TRUE(a.encounters == b.ENCOUNTERS) << question;
    EXPECT_TRUE(a.traps == b.TRAPS) << question;
    EXPECT_TRUE(a.ranks == b.TREASURE_RANKS) << question;
    EXPECT_TRUE(a.stock == b.INITIAL_STOCK) << question;
    EXPECT_TRUE(a.entry == b.FLOOR_ENTRY_RULES) << question;
}

std::vector<Answer> answers() {
    auto rule = [](int i) { return [i](const Game& g) { return rule_at(g, i); }; };
    auto temple_rate = [](int s) { return [s](const Game& g) { return double(rule_temple_rate(g, s)); }; };
    auto temple_cost = [](int s) { return [s](const Game& g) { return double(rule_temple_cost(g, s)); }; };
    auto requirement = [](const Game& g) { return double(g.CLASSES(0, cf::min_ability + 1)); };
    // Held values show how answers are stored: floor count 7.5 holds 8; growth stop 5 holds 4 and
    // 20 holds 19; gold 250 and 99 hold 250 * 100 + 99 = 25099; inn price 12.9 holds 12;
    // requirement 12.0625 holds 12.25 and 1.234567 holds 1.25.
    std::vector<Answer> a = {
        // composition
        {"floor count", Script().key("1").key("2").line("1"), rule(rf::floor_count), 1},
        {"floor count", Script().key("1").key("2").line("15"), rule(rf::floor_count), 15},
        {"floor count", Script().key("1").key("2").line("7.5"), rule(rf::floor_count), 8},
        {"goal item", Script().key("1").key("3").line("2"), rule(rf::goal_item), 2},
        {"goal item", Script().key("1").key("3").line("120"), rule(rf::goal_item), 120},
        {"goal item", Script().key("1").key("3").line("7.5"), rule(rf::goal_item), 8},
        {"growth stop", Script().key("1").key("g").line("5"), rule(rf::exp_growth_stop), 4},
        {"growth stop", Script().key("1").key("g").line("20"), rule(rf::exp_growth_stop), 19},
        {"growth stop", Script().key("1").key("g").line("19.6"), rule(rf::exp_growth_stop), 19},
        // difficulty
        {"starting gold", Script().key("2").key("b").line("0").line("0"), rule(rf::starting_gold), 0},
        {"starting gold", Script().key("2").key("b").line("250").line("99"), rule(rf::starting_gold), 25099},
        {"starting gold", Script().key("2").key("b").line("300").line("50").line("99.9"), rule(rf::starting_gold), 5099},
        {"flee rate", Script().key("2").key("h").line("0").line("0"), rule(rf::flee_rate), 601},
        {"flee rate", Script().key("2").key("h").line("100").line("9"), rule(rf::flee_rate), 501},
        {"class change ageing", Script().key("2").key("n").line("4.4"),
         [](const Game& g) { return double(rule_class_change_ageing(g)); }, 4},
        // inn
        {"inn price", Script().key("5").key("4").line("0"), rule(rf::inn_price), 0},
        {"inn price", Script().key("5").key("4").line("5000"), rule(rf::inn_price), 5000},
        {"inn price", Script().key("5").key("4").line("12.9"), rule(rf::inn_price), 12},
        // classes
        {"requirement", Script().key("7").key("1").key("3").key("2").line("1"), requirement, 1},
        {"requirement", Script().key("7").key("1").key("3").key("2").line("40"), requirement, 40},
        {"requirement", Script().key("7").key("1").key("3").key("2").line("12.5"), requirement, 12.5},
        {"requirement", Script().key("7").key("1").key("3").key("2").line("12.0625"), requirement, 12.25},
        {"requirement", Script().key("7").key("1").key("3").key("2").line("1.234567"), requirement, 1.25},
        {"requirement", Script().key("7").key("1").key("3").key("2").line("39.9"), requirement, 40},
        {"level 2 experience", Script().key("7").key("1").key("4").line("10"),
         [](const Game& g) { return double(g.CLASSES(0, cf::exp_base)); }, 10},
        {"level 2 experience", Script().key("7").key("1").key("4").line("99.9"),
         [](const Game& g) { return double(g.CLASSES(0, cf::exp_base)); }, 99},
        // races
        {"lifespan", Script().key("A").key("Y").key("1").key("1").key("6").key("0").key("4").line("30"),
         [](const Game& g) { return double(race_lifespan(g, 0)); }, 30},
        {"lifespan", Script().key("A").key("Y").key("1").key("1").key("6").key("0").key("4").line("180"),
         [](const Game& g) { return double(race_lifespan(g, 0)); }, 180},
    };
    // temple: cost and rate of every condition
    for (int s = 0; s < 5; ++s) {
        // Condition s uses cost key '1' + s and rate key '7' to '9' or then 'a' and 'b', so s = 3
        // gives cost "4" and rate "a".
        const std::string cost_key(1, char('1' + s));
        const std::string rate_key(1, s < 3 ? char('7' + s) : char('a' + s - 3));
        a.push_back({"temple cost", Script().key("6").key(cost_key).line("0"), temple_cost(s), 0});
        a.push_back({"temple cost", Script().key("6").key(cost_key).line("5000"), temple_cost(s), 5000});
        a.push_back({"temple cost", Script().key("6").key(cost_key).line("12.9"), temple_cost(s), 12});
        // Each rate is entered after the cost has been set to 5000, within the same script.
        for (int rate : {0, 100, 74, 75})
            a.push_back({"temple rate", Script().key("6").key(cost_key).line("5000").key(rate_key).line(std::to_string(rate)),
                         temple_rate(s), double(rate)});
        // A rate of 0.5 is entered without setting a cost first and must hold 0.
        a.push_back({"temple rate", Script().key("6").key(rate_key).line("0.5"), temple_rate(s), 0});
    }
    return a;
}

TEST(SystemRulesSweep, EveryLegalAnswerSavesAndReadsBackExactly) {
    for (const Answer& a : answers()) {
        SystmRun r;
        // Gives file stem 1 a value before the save.
        r.t.g.FILE_STEMS(1) = "1";
        r.go(a.input);
        // The run must end with the input used up and the editor still open; otherwise the checks
        // that follow have no state to read.
        ASSERT_EQ(r.how, "script") << a.question;
        EXPECT_EQ(a.value(r.t.g), a.held) << a.question;
        const SystemTables before(r.t.g);
        std::unique_ptr<Game> reopened;
        // If the save asks for input, the script ends and ScriptEnded is thrown; that counts as a
        // refused save, reported with row 11, and the case is skipped.
        try {
            reopened = saved_and_reopened(r.t);
        } catch (const plat::ScriptEnded&) {
            ADD_FAILURE() << a.question << ": the save was refused: " << r.row(11);
            continue;
        }
        // The save must leave the live game unchanged, and the reopened game must match the tables
        // captured before the save.
        expect_same(before, r.t.g, a.question);
        expect_same(before, *reopened, a.question);
        EXPECT_EQ(a.value(*reopened), a.held) << a.question;
    }
}

}  // namespace
