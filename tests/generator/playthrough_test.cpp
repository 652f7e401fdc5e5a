// A generated scenario from the main menu: made, played into the town and the dungeon, or modified
// and test-played, and opened again without a password.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/characters.h"
#include "data/floors.h"
#include "generator/gen_fixture.h"
#include "platform/sjis.h"
#include "support/harness.h"
#include "support/scenario_builder.h"

namespace {

using gentest::at;

TEST(GeneratedPlay, ASingleHeroScenarioIsMadeAndPlayed) {
    // Editor, slot 1, one adventurer, 3 floors, difficulty 0, play; from the town into the dungeon
    // (play from the entrance, then on from the camp).
    harness::Run r(plat::Script().key("2").key("1").key("3").key("3").key("0").key("1").key("7").key("0").key("0").close());
    r.run();
    EXPECT_EQ(r.ended_by, "end") << r.script_note;
    EXPECT_TRUE(r.went_through(Section::TOWN_SCREEN));
    EXPECT_TRUE(r.went_through(Section::NEW_EXPEDITION));
    EXPECT_TRUE(r.went_through(Section::ARRIVE_CELL));
    EXPECT_EQ(r.g.TERMS(0), plat::sj("謎の迷宮"));
    EXPECT_EQ(r.g.ROSTER_NAMES(0), plat::sj("勇者"));
    // Floor 1 at (0, 0) facing north, on the up stairs.
    EXPECT_EQ(r.g.CURRENT_FLOOR, 1);
    EXPECT_EQ(r.g.PARTY(field::party::floor_facing), 100);
    EXPECT_EQ(r.g.PARTY(field::party::position), 0);
    EXPECT_EQ(cell_code(r.g.FLOOR_MAP(0, 0, field::planes::feature)), field::features::up_stairs);
    std::vector<std::string> found = r.p.files().find("1-*");
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{"1-1F.DAT", "1-2F.DAT", "1-3F.DAT", "1-C.DAT", "1-S.DAT"}));
    EXPECT_EQ(builder::lines(r.file("1-S.DAT")).size(), 8625u);
    EXPECT_EQ(builder::lines(r.file("1-C.DAT")).size(), 2283u);
    EXPECT_EQ(builder::lines(r.file("1-3F.DAT")).size(), 1747u);
}

TEST(GeneratedPlay, APartyScenarioIsModifiedTestPlayedAndReopenedWithoutAPassword) {
    // Editor, slot 1, a party of six, 15 floors, difficulty 9, modify; a test play into the town and
    // back, then leave without saving.
    plat::Script s;
    s.key("2").key("1").key("2").key("F").key("9").key("2");
    s.key("7").key("B").close();
    harness::Run r(s);
    r.run();
    EXPECT_EQ(r.ended_by, "end") << r.script_note;
    EXPECT_TRUE(r.went_through(Section::TOWN_MENU));
    EXPECT_EQ(r.g.ROSTER_NAMES(5), "Wizard");
    EXPECT_EQ(r.g.RULES(28), 15);
    EXPECT_EQ(r.g.SLOT_USED(0), 1);

    harness::Run again(r, plat::Script().key("3").key("1").close());
    again.run();
    EXPECT_EQ(again.at(8, 0), at(27, "どれを変更しますか ?"));
    EXPECT_EQ(again.g.ROSTER_NAMES(0), "Fighter1");
}

}  // namespace
