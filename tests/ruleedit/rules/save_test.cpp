// What the system-rules editor changed is saved by the editor and read back by play.
#include <gtest/gtest.h>

#include <memory>

#include "data/rules.h"
#include "data/treasure.h"
#include "editor/editor_files.h"
#include "ruleedit/ruleedit.h"
#include "ruleedit/rules/systm_run.h"
#include "support/headless_game.h"
#include "support/scenario_builder.h"

namespace {

TEST(SystemRulesSave, EditedRulesSurviveTheSaveAndReopen) {
    harness::HeadlessGame t;
    builder::fill_scenario(t.g);
    set_rule_no_ages(t.g, 0);
    t.g.RULES(field::rules::temple_service + 3) = 300;
    builder::write_scenario(t.g, 0);
    const float trap = t.g.TRAPS(1, 0);
    t.play(plat::Script()
               .key("5").key("9").key("3").key("0")                   // inn: a week in the lobby
               .key("6").key("a").line("90").key("0")                 // temple: death raised at 90 %
               .key("1").key("p").key("3").key("2").line("7").key("0")  // map: visited part; 7 floors
               .key("g").key("2").key("1").key("0").key("O")          // trap 2 switched
               .key("0"));
    SYSTM(t.g);
    const auto reopened = saved_and_reopened(t);
    const Game& g = *reopened;
    EXPECT_EQ(rule_inn_time(g), 2);
    EXPECT_EQ(rule_temple_rate(g, 3), 90);
    EXPECT_EQ(g.INITIAL_STOCK(0), 1);
    EXPECT_EQ(g.RULES(field::rules::floor_count), 7);
    EXPECT_NE(trap_adopted(g, 1), packing::digit(trap, 0) == 1);
    EXPECT_EQ(packing::above(g.TRAPS(1, 0), 1), packing::above(trap, 1));
}

}  // namespace
