// Every numeric question of the system-rules editor, answered with its smallest, its largest and a
// fractional legal answer (a picker or a grid with its two ends): every stored form must fit every
// file key, the editor's save must succeed and the files must give every table back exactly as it
// stood.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/classes.h"
#include "data/rules.h"
#include "data/treasure.h"
#include "ruleedit/rules/systm_run.h"
#include "support/file_keys.h"

namespace {

using plat::Script;
namespace rf = field::rules;
namespace cf = field::classes;
namespace rc = field::races;

// One question of the sweep: the path to it from the rules menu, the cell the answer lands in, and
// the value that cell must hold. sweep checks `held` twice, once on the live game right after the
// script and once on the game reopened from the saved files. Keeping everything as double lets
// float cells, whole-number rules and the packed numbers of the treasure helpers below share one
// comparison.
struct Answer {
    const char* question;
    Script input;                              // from the rules menu
    std::function<double(const Game&)> value;  // the cell the answer went to
    double held;                               // what it holds afterwards
};

// Widens a RULES cell to double so that it fits the signature of Answer::value.
double rule_at(const Game& g, int i) { return g.RULES(i); }

// The tables the system file stores, as they stood before the save.
struct SystemTables {
    // Built in sweep right after split_level_factors and just before saved_and_reopened.
    // expect_same can then compare the tables of that moment with the live game after the save and
    // with the reopened game.
    explicit SystemTables(const Game& g)
        : classes(g.CLASSES), factors(g.LEVEL_FACTORS), races(g.RACES), rules(g.RULES),
          encounters(g.ENCOUNTERS), traps(g.TRAPS), ranks(g.TREASURE_RANKS), stock(g.INITIAL_STOCK),
          entry(g.FLOOR_ENTRY_RULES) {}
    decltype(Game::CLASSES) classes;
    decltype(Game::LEVEL_FACTORS) factors;
    decltype(Game::RACES) races;
    // RULES is not compared with == in expect_same. It is compared cell by cell there so that a
    // failure names the rule.
    decltype(Game::RULES) rules;
    decltype(Game::ENCOUNTERS) encounters;
    decltype(Game::TRAPS) traps;
    decltype(Game::TREASURE_RANKS) ranks;
    decltype(Game::INITIAL_STOCK) stock;
    decltype(Game::FLOOR_ENTRY_RULES) entry;
};

// Every table except RULES is compared whole. `question` is streamed into each failure message so
// that the answer that broke the table can be found.
void expect_same(const SystemTables& a, const Game& b, const char* question) {
    EXPECT_TRUE(a.classes == b.CLASSES) << question;
    EXPECT_TRUE(a.factors == b.LEVEL_FACTORS) << question;
    EXPECT_TRUE(a.races == b.RACES) << question;
    // The loop starts at k = 1, so cell 0 of RULES is left out of the comparison. The bound comes
    // from the snapshot's own size.
    for (int k = 1; k < a.rules.size(); ++k) EXPECT_EQ(a.rules(k), b.RULES(k)) << question << " rule " << k;
    EXPECT_TRUE(a.encounters == b.ENCOUNTERS) << question;
    EXPECT_TRUE(a.traps == b.TRAPS) << question;
    EXPECT_TRUE(a.ranks == b.TREASURE_RANKS) << question;
    EXPECT_TRUE(a.stock == b.INITIAL_STOCK) << question;
    EXPECT_TRUE(a.entry == b.FLOOR_ENTRY_RULES) << question;
}

// The index is captured by value, so each Answer keeps the cell it was built with after this
// function returns.
auto rule(int i) {
    return [i](const Game& g) { return rule_at(g, i); };
}

// `first` is taken by value, so the caller's script is left as it was. For example,
// then(ability_max_30(), race_base_typed().line("30")) raises the normal maximum to 30 before a
// race base of 30 is typed.
Script then(Script first, const Script& next) {
    first.items.insert(first.items.end(), next.items.begin(), next.items.end());
    return first;
}

// The way to each question, from the rules menu.
Script factor() { return Script().key("7").key("1").key("5"); }
// Experience for level 2 of class 1 at `e2`, with the growth stopping at level 5, so that the
// factor's own ends pass the experience check.
Script small_table(const char* e2) {
    // The two trailing "0" keys lead back to the rules menu, so a factor() path appended by then()
    // starts where it expects. A growth stop typed as 5 is stored as 4 (see the "growth stop"
    // answers).
    return Script().key("1").key("g").line("5").key("0").key("7").key("1").key("4").line(e2).key("0").key("0");
}
// Race 1 taken into use and its first ability's base chosen by key (typed) or by click (grid).
Script race_base_typed() { return Script().key("A").key("Y").key("1").key("1").key("3").key("1"); }
// This is the same path as race_base_typed, but the last step is a click instead of key "1". The
// next click picks from the grid: (60, 400) gives 1 and (440, 400) gives 11.
Script race_base_grid() { return Script().key("A").key("Y").key("1").key("1").key("3").click(40, 410); }
// The race base answers of 30 and 29.5 are only given after this, while 20 passes without it.
Script ability_max_30() { return Script().key("9").key("2").line("30").key("0"); }
// use_races holds 0 when races are used (see the Abilities fixture). The race-based "99" answer to
// the ability maximums needs this first.
Script races_on() { return Script().key("A").key("Y").key("0"); }
// Items 1, 2 and 3 reach rf::inn_hp + 0, + 1 and + 2 in the answers below.
Script inn_hp(int item) { return Script().key("5").key(std::to_string(item)); }
// Rank 30 chosen by typing, then a field of its screen.
Script rank_30(const char* field) { return Script().key("F").line("30").key(field); }

// The expected values are written as double(float), so the factor is compared at float precision.
double level_factor(const Game& g) { return g.LEVEL_FACTORS(0); }
// Race "1" in the editor is row 0 here.
double race_base(const Game& g) { return g.RACES(0, rc::base); }
// A gold line as chance, faces, count and constant in two decimal digits each after the chance.
double gold_line(const Game& g) {
    // Rank 30 typed in the editor is row 29.
    const Dice d = rank_gold_dice(g, 29, 0);
    // Chance 100, faces 90, count 90 and constant 90 give 100·10⁶ + 90·10⁴ + 90·100 + 90 =
    // 100909090. Typed fractions are cut down: 99.9, 89.9, 0.5 and 45.5 give 99890045.
    return rank_gold_chance(g, 29, 0) * 1e6 + d.faces * 1e4 + d.count * 100 + d.constant;
}
double multiplier(const Game& g) {
    const Dice d = rank_gold_multiplier(g, 29);
    // Packed like the gold line without the chance: 30, 30 and 9 give 303009, and 29.9, 0.9 and
    // 8.9 give 290008.
    return d.faces * 1e4 + d.count * 100 + d.constant;
}
double item_chances(const Game& g) {
    // Three digits for each chance: 99.9, 50.5 and 0.9 give 99·10⁶ + 50·10³ + 0 = 99050000.
    return rank_item_chance(g, 29, 1) * 1e6 + rank_item_chance(g, 29, 2) * 1e3 + rank_item_chance(g, 29, 3);
}
// Lowest item and count in the range.
double item_range(const Game& g) { return rank_lowest_item(g, 29) * 1000.0 + rank_item_count(g, 29); }
// Wraps descent_ageing_days in the signature Answer::value needs.
double descent_days(const Game& g) { return descent_ageing_days(g); }

// Answers typed as lines.
std::vector<Answer> typed_answers() {
    // The outer lambda is called once per loop pass below, so each Answer captures its own
    // condition s.
    auto temple_rate = [](int s) { return [s](const Game& g) { return double(rule_temple_rate(g, s)); }; };
    auto temple_cost = [](int s) { return [s](const Game& g) { return double(rule_temple_cost(g, s)); }; };
    // Reads the second minimum-ability column of class row 0. Answers are taken up to the next
    // quarter: 12.0625 becomes 12.25, 1.234567 becomes 1.25 and 39.9 becomes 40, while 12.5 stays.
    auto requirement = [](const Game& g) { return double(g.CLASSES(0, cf::min_ability + 1)); };
    // Fractions are not all treated alike. Floor count and goal item take 7.5 to 8, while inn
    // price, inn hit points and descent days drop the fraction (12.9 gives 12). The growth stop is
    // stored one below the typed level: 5 gives 4 and 20 gives 19.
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
        // inn hit points
        {"twin room hp", inn_hp(1).line("1"), rule(rf::inn_hp), 1},
        {"twin room hp", inn_hp(1).line("20"), rule(rf::inn_hp), 20},
        {"twin room hp", inn_hp(1).line("12.9"), rule(rf::inn_hp), 12},
        {"single room hp", inn_hp(2).line("30"), rule(rf::inn_hp + 1), 30},
        {"special room hp", inn_hp(3).line("1"), rule(rf::inn_hp + 2), 1},
        {"special room hp", inn_hp(3).line("50"), rule(rf::inn_hp + 2), 50},
        {"special room hp", inn_hp(3).line("49.99"), rule(rf::inn_hp + 2), 49},
        // descent ageing
        {"descent days", Script().key("2").key("P").line("0"), descent_days, 0},
        {"descent days", Script().key("2").key("P").line("1"), descent_days, 1},
        {"descent days", Script().key("2").key("P").line("2"), descent_days, 2},
        {"descent days", Script().key("2").key("P").line("7300"), descent_days, 7300},
        {"descent days", Script().key("2").key("P").line("3650.9"), descent_days, 3650},
    };
    // temple: cost and rate of every condition
    for (int s = 0; s < 5; ++s) {
        // Conditions 0 to 4 have their cost on keys '1' to '5'.
        const std::string cost_key(1, char('1' + s));
        // Rate keys are '7', '8' and '9' for conditions 0 to 2, then 'a' and 'b'. For example s =
        // 4 gives 'a' + 1 = 'b'.
        const std::string rate_key(1, s < 3 ? char('7' + s) : char('a' + s - 3));
        // The three cost answers: the smallest, the largest, and a fraction that is cut down to
        // 12.
        a.push_back({"temple cost", Script().key("6").key(cost_key).line("0"), temple_cost(s), 0});
        a.push_back({"temple cost", Script().key("6").key(cost_key).line("5000"), temple_cost(s), 5000});
        a.push_back({"temple cost", Script().key("6").key(cost_key).line("12.9"), temple_cost(s), 12});
        // Each rate is typed in a script that has first set this condition's cost to 5000.
        for (int rate : {0, 100, 74, 75})
            a.push_back({"temple rate", Script().key("6").key(cost_key).line("5000").key(rate_key).line(std::to_string(rate)),
                         temple_rate(s), double(rate)});
        // A rate of 0.5 typed with no cost set first is held as 0. With 5 conditions and 8 answers
        // each, the loop adds 40 answers.
        a.push_back({"temple rate", Script().key("6").key(rate_key).line("0.5"), temple_rate(s), 0});
    }
    return a;
}

// Typed answers of the class factor, the races, the ability limits and the treasure ranks.
std::vector<Answer> people_and_treasure_answers() {
    // Factors are held to six decimals as a float: 1.23456789 becomes 1.234568f and 2.99999949
    // becomes 2.999999f. Only "1.001" and "1.23456789" are answered without small_table first.
    // item_range packs lowest·1000 + count, where count runs from lowest to highest inclusive: 2
    // to 92 gives 2000 + 91 = 2091. In the last item range answer, 60.9 and 119.9 are cut down to
    // 60 to 119, giving 60060.
    return {
        // level-up factor
        {"factor", factor().line("1.001"), level_factor, double(1.001f)},
        {"factor", then(small_table("5000"), factor().line("1.0002")), level_factor, double(1.0002f)},
        {"factor", then(small_table("10"), factor().line("3")), level_factor, 3},
        {"factor", factor().line("1.23456789"), level_factor, double(1.234568f)},
        {"factor", then(small_table("10"), factor().line("2.99999949")), level_factor, double(2.999999f)},
        // race base abilities
        {"race base", race_base_typed().line("1"), race_base, 1},
        {"race base", race_base_typed().line("20"), race_base, 20},
        {"race base", then(ability_max_30(), race_base_typed().line("30")), race_base, 30},
        {"race base", race_base_typed().line("1.4"), race_base, 1},
        {"race base", then(ability_max_30(), race_base_typed().line("29.5")), race_base, 30},
        // ability limits
        {"normal maximum", Script().key("9").key("2").line("10"), rule(rf::ability_max), 10},
        {"normal maximum", Script().key("9").key("2").line("30"), rule(rf::ability_max), 30},
        {"normal maximum", Script().key("9").key("2").line("12.5"), rule(rf::ability_max), 12},
        {"special maximum", Script().key("9").key("3").line("10"), rule(rf::ability_max_2), 10},
        {"special maximum", Script().key("9").key("3").line("30"), rule(rf::ability_max_2), 30},
        {"special maximum", Script().key("9").key("3").line("29.6"), rule(rf::ability_max_2), 30},
        // treasure ranks
        {"gold line", rank_30("H").line("0"), gold_line, 0},
        {"gold line", rank_30("H").line("100").line("90").line("90").line("90"), gold_line, 100909090},
        {"gold line", rank_30("H").line("1").line("0").line("0").line("0"), gold_line, 1000000},
        {"gold line", rank_30("H").line("99.9").line("89.9").line("0.5").line("45.5"), gold_line, 99890045},
        {"multiplier", rank_30("K").line("0").line("0").line("0"), multiplier, 0},
        {"multiplier", rank_30("K").line("30").line("30").line("9"), multiplier, 303009},
        {"multiplier", rank_30("K").line("29.9").line("0.9").line("8.9"), multiplier, 290008},
        {"item chances", rank_30("L").line("100").key("M").line("100").key("N").line("100"), item_chances, 100100100},
        {"item chances", rank_30("L").line("0").key("M").line("0").key("N").line("0"), item_chances, 0},
        {"item chances", rank_30("L").line("99.9").key("M").line("50.5").key("N").line("0.9"), item_chances, 99050000},
        {"item range", rank_30("O").line("2").line("92"), item_range, 2091},
        {"item range", rank_30("O").line("2").line("2"), item_range, 2001},
        {"item range", rank_30("O").line("120").line("120"), item_range, 120001},
        {"item range", rank_30("O").line("60.9").line("150.5").line("119.9"), item_range, 60060},
    };
}

// Answers picked from a number grid, a row of boxes or keys.
std::vector<Answer> picked_answers() {
    // In these answers, key "A" stores −3 and key "G" stores 3. Keys "1" and "4" reach sex 0,
    // abilities 0 and 3, and keys "E" and "H" reach sex 1, abilities 4 and 7.
    auto sex_mod = [](int sex, int k) {
        return [sex, k](const Game& g) { return double(rule_sex_ability_mod(g, sex, k)); };
    };
    // Trap "1" in the editor is row 0, and the path "F" then "1" reaches row 14.
    auto trap = [](int t) { return [t](const Game& g) { return double(trap_level(g, t)); }; };
    // Entered by this click, the "2" and "3" questions are answered with a grid click, not a typed
    // line. Click (130, 310) gives 10 and click (450, 345) gives 30.
    const Script ability_grid = Script().click(300, 230);  // the menu's ability entry by click
    // A race-based maximum is held as 50 plus the allowance picked: the first allowance button,
    // (160, 310), gives 51 and the twentieth, (480, 345), gives 70. In the shop rates, the first
    // key after "4" sets the buy-back rate and the second sets the appraisal fee; "0" gives 0 and
    // "A" gives 100.
    std::vector<Answer> a = {
        // race base abilities on the grid
        {"race base grid", race_base_grid().click(60, 400), race_base, 1},
        {"race base grid", race_base_grid().click(440, 400), race_base, 11},
        {"race base grid", then(ability_max_30(), race_base_grid().click(570, 420)), race_base, 30},
        // ability limits on the grid and race-based
        {"normal maximum grid", Script(ability_grid).key("2").click(130, 310), rule(rf::ability_max), 10},
        {"normal maximum grid", Script(ability_grid).key("2").click(450, 345), rule(rf::ability_max), 30},
        {"special maximum grid", Script(ability_grid).key("3").click(130, 310), rule(rf::ability_max_2), 10},
        {"special maximum grid", Script(ability_grid).key("3").click(450, 345), rule(rf::ability_max_2), 30},
        {"race-based normal", races_on().key("9").key("2").line("99").click(160, 310), rule(rf::ability_max), 51},
        {"race-based normal", races_on().key("9").key("2").line("99").click(480, 345), rule(rf::ability_max), 70},
        {"race-based special", races_on().key("9").key("3").line("99").click(160, 310), rule(rf::ability_max_2), 51},
        {"race-based special", races_on().key("9").key("3").line("99").click(480, 345), rule(rf::ability_max_2), 70},
        // sexes
        {"sex modifier", Script().key("C").key("Y").key("1").key("A"), sex_mod(0, 0), -3},
        {"sex modifier", Script().key("C").key("Y").key("4").key("G"), sex_mod(0, 3), 3},
        {"sex modifier", Script().key("C").key("Y").key("E").key("A"), sex_mod(1, 4), -3},
        {"sex modifier", Script().key("C").key("Y").key("H").key("G"), sex_mod(1, 7), 3},
        {"sexes off", Script().key("C").key("N"), rule(rf::use_sexes), 0},
        {"sexes on", Script().key("C").key("Y"), rule(rf::use_sexes), 1},
        // alignments
        {"alignments off", Script().key("B").key("N"), rule(rf::use_alignments), 0},
        {"mixed alignments", Script().key("B").key("Y").key("Y"), rule(rf::mixed_alignments), 1},
        {"mixed alignments", Script().key("B").key("N").key("B").key("Y").key("N"), rule(rf::mixed_alignments), 0},
        // shop rates
        {"buy-back rate", Script().key("4").key("0").key("0"), rule(rf::buy_back_rate), 0},
        {"buy-back rate", Script().key("4").key("A").key("A"), rule(rf::buy_back_rate), 100},
        {"appraisal fee", Script().key("4").key("A").key("0"), rule(rf::identify_fee), 0},
        {"appraisal fee", Script().key("4").key("0").key("A"), rule(rf::identify_fee), 100},
        {"appraisal fee", Script().key("4").click(120, 120).click(440, 400), rule(rf::identify_fee), 100},
        // inn lobby time
        {"lobby time", Script().key("5").key("9").key("1"), [](const Game& g) { return double(rule_inn_time(g)); }, 1},
        {"lobby time", Script().key("5").key("9").key("4"), [](const Game& g) { return double(rule_inn_time(g)); }, 3},
        // chest traps
        {"trap level", Script().key("G").key("1").key("3").key("1"), trap(0), 1},
        {"trap level", Script().key("G").key("1").key("3").key("5"), trap(0), 5},
        {"trap level", Script().key("G").key("F").key("1").key("3").key("5"), trap(14), 5},
        // treasure ranks chosen and their items picked by click
        {"rank grid", Script().click(500, 230).click(420, 315).click(100, 250).click(60, 27).click(480, 205),
         item_range, 2091},
        {"rank grid", Script().click(500, 230).click(420, 315).click(100, 250).click(600, 350).click(600, 350),
         item_range, 120001},
    };
    // The two rank grid answers must give the same packed ranges as the typed answers 2 to 92 and
    // 120 to 120.
    return a;
}

// The class table with its requirements taken up to whole numbers. Requirements are kept in
// quarters: the class table's own offsets (below 2,500) leave room for them, the 0 to 9,999 that
// first_misfit allows every table do not. The read-back checks them under a real key.
decltype(Game::CLASSES) whole_requirements(decltype(Game::CLASSES) classes) {
    // Works on its own parameter and returns it, so the check in sweep leaves g.CLASSES with its
    // quarters for the save. For example, a requirement of 12.25 is checked as 13.
    for (int k = 0; k < cf::rows; ++k)
        for (int j = 0; j < 8; ++j) classes(k, cf::min_ability + j) = std::ceil(classes(k, cf::min_ability + j));
    return classes;
}

// Each answer gets a fresh SystmRun, so no answer sees another's edits.
void sweep(const std::vector<Answer>& answers) {
    for (const Answer& a : answers) {
        SystmRun r;
        // saved_and_reopened copies this stem into the reopened game, so it opens the files this
        // run writes.
        r.t.g.FILE_STEMS(1) = "1";
        r.go(a.input);
        // An ASSERT failure returns from sweep, so every later answer in the same list is skipped
        // as well.
        ASSERT_EQ(r.how, "script") << a.question;
        EXPECT_EQ(a.value(r.t.g), a.held) << a.question;
        Game& g = r.t.g;
        // Each table must give -1 from first_misfit.
        EXPECT_EQ(harness::first_misfit(whole_requirements(g.CLASSES)), -1) << a.question;
        EXPECT_EQ(harness::first_misfit(g.RACES), -1) << a.question;
        EXPECT_EQ(harness::first_misfit(g.RULES), -1) << a.question;
        EXPECT_EQ(harness::first_misfit(g.ENCOUNTERS), -1) << a.question;
        EXPECT_EQ(harness::first_misfit(g.TRAPS), -1) << a.question;
        EXPECT_EQ(harness::first_misfit(g.TREASURE_RANKS), -1) << a.question;
        EXPECT_EQ(harness::first_misfit(g.FLOOR_ENTRY_RULES), -1) << a.question;
        EXPECT_EQ(harness::first_misfit(g.INITIAL_STOCK), -1) << a.question;
        // The factors are stored in two whole parts; the save splits them again from LEVEL_FACTORS.
        split_level_factors(g);
        // LEVEL_FACTOR_PARTS is only checked after split_level_factors has filled it from
        // LEVEL_FACTORS.
        EXPECT_EQ(harness::first_misfit(g.LEVEL_FACTOR_PARTS), -1) << a.question;
        // The snapshot is taken after the split, so it holds the same factor parts that the save
        // will write.
        const SystemTables before(r.t.g);
        std::unique_ptr<Game> reopened;
        // If the save waits for input after the script has been used up, plat::ScriptEnded is
        // thrown. The answer is reported with row 11 and the sweep goes on to the next one.
        try {
            reopened = saved_and_reopened(r.t);
        } catch (const plat::ScriptEnded&) {
            ADD_FAILURE() << a.question << ": the save was refused: " << r.row(11);
            continue;
        }
        // The save must leave the live tables unchanged, as well as write them.
        expect_same(before, r.t.g, a.question);
        expect_same(before, *reopened, a.question);
        // Reading the cell again from the reopened game shows the answer itself came back.
        EXPECT_EQ(a.value(*reopened), a.held) << a.question;
    }
}

// Each list is swept in its own test, so an ASSERT that stops one list leaves the other two
// running.
TEST(SystemRulesSweep, EveryLegalAnswerSavesAndReadsBackExactly) { sweep(typed_answers()); }

TEST(SystemRulesSweep, EveryTypedAnswerOfPeopleAndTreasureSavesAndReadsBackExactly) {
    sweep(people_and_treasure_answers());
}

TEST(SystemRulesSweep, EveryPickedAnswerSavesAndReadsBackExactly) { sweep(picked_answers()); }

}  // namespace
