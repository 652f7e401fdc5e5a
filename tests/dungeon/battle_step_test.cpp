// A step of the walk into a whole battle and back onto the same cell.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/battle_fixture.h"
#include "data/characters.h"
#include "data/floors.h"
#include "data/rules.h"
#include "dungeon/floor_builder.h"

namespace {

using dungeon_test::Walk;

TEST(BattleFromAStep, TheVictoryStandsAndTheWalkGoesOnOnTheSameCell) {
    struct Case {
        const char* what;
        bool placed;  // the monster placed on the cell, else a room not yet cleared
        Section start;
        int kind;
    };
    const Case cases[] = {{"placed monster", true, Section::START_BATTLE, 4},
                          {"room", false, Section::START_RANDOM_BATTLE, 3}};
    for (const Case& c : cases) {
        // Into the dungeon, out of the camp, one step north onto (5, 6).
        Walk w(plat::Script().key("0").key("0").key("8"));
        if (c.placed) {
            w.floor(1).feature(5, 6, field::features::monster_on_entry, 1);
        } else {
            w.floor(1).room(5, 6, field::rooms::room).room(5, 7, field::rooms::room);
        }
        w.resume_at(1, 5, 5, field::compass::north);
        put_monster(w.g, 1, {.experience = 100, .hp = 1, .group = 1});
        w.g.ENCOUNTERS(0, 1) = 1;  // corridor wanderers, all a weak party meets in a room
        w.g.ENCOUNTERS(0, 2) = 1;
        w.g.WORK.message_time = 0;
        // The battle's player fights and confirms; the walk's wait afterwards ends the run.
        int fed = 0;
        w.p.set_feed([&] {
            if (w.trail.back() == c.start && fed++ < 40) return plat::ScriptItem{plat::ScriptItem::Key, "1"};
            return plat::ScriptItem{plat::ScriptItem::Idle, "", 0, 0, 60000};
        });
        w.run(Section::DUNGEON_ENTRY);
        EXPECT_EQ(w.ended_by, "script") << c.what;

        EXPECT_EQ(std::count(w.trail.begin(), w.trail.end(), c.start), 1) << c.what;
        EXPECT_EQ(w.g.WORK.encounter_kind, c.kind) << c.what;
        const auto after = std::find(w.trail.begin(), w.trail.end(), c.start);
        ASSERT_NE(after, w.trail.end()) << c.what;
        // The arrival after the battle is one without a step: only the quiet roll, then the input.
        const std::vector<Section> resumed(after + 1, w.trail.end());
        const std::vector<Section> expected = {Section::RESUME_WALK_CLEAR, Section::ARRIVE_CELL,
                                               Section::QUIET_ROLL, Section::DUNGEON_INPUT};
        EXPECT_EQ(resumed, expected) << c.what;
        EXPECT_EQ(party_x(w.g), 5);
        EXPECT_EQ(party_y(w.g), 6);
        EXPECT_EQ(w.g.ROSTER(0, field::roster::kills) + w.g.ROSTER(1, field::roster::kills), 1) << c.what;
        for (int r = 0; r < 2; ++r)
            EXPECT_EQ(w.g.ROSTER_TOTALS(r, field::roster_totals::experience), 50) << c.what;
        // A room is cleared, and so is the room cell beyond it.
        const int room = c.placed ? field::rooms::corridor : field::rooms::cleared;
        EXPECT_EQ(cell_code(w.g.FLOOR_MAP(5, 6, field::planes::room)), room) << c.what;
        EXPECT_EQ(cell_code(w.g.FLOOR_MAP(5, 7, field::planes::room)), room) << c.what;
        EXPECT_NE(w.row(16).find("アオ"), std::string::npos) << c.what;  // the party panel again
    }
}

}  // namespace
