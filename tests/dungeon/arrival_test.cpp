/*
 * Tests the dungeon sections that run when the party arrives on a cell and the encounter rolls
 * that follow. Each test builds a floor through Walk, places features, params or rooms, and stands
 * the party on a cell. It then sets the step flag, levitation, encounter rate or floor-done mark
 * and runs one section. It checks the section that comes next and the state left behind: facing,
 * the no-magic rule, the visited digits and whether the step flag survives.
 */
#include <gtest/gtest.h>

#include "data/characters.h"
#include "data/rules.h"
#include "dungeon/floor_builder.h"

namespace {

using dungeon_test::Walk;
using S = plat::Script;
namespace ft = field::features;

// One arrival case: the feature code with its value p0 and params p1 to p3 on planes 1 to 3 of
// cell (5, 5), the step flag, party levitation, encounter rate, the floor-done mark, and the
// section expected from ARRIVE_CELL.
struct Arrival {
    int code;
    long long p0 = 0, p1 = 0, p2 = 0, p3 = 0;
    int step = 1;
    int levitate = 0;
    float rate = 0;
    int floor_done = 0;
    // Cases that leave this default fall through to the ordinary step roll.
    Section expected = Section::ENCOUNTER_ROLL;
};

TEST(ArriveCell, EachFeatureLeadsToItsSection) {
    using enum Section;
    // A feature whose target is out of range, a trap under levitation, a monster cell at rate -2
    // or already done, and the plain, spinner, swamp and alarm cells all end in ENCOUNTER_ROLL.
    // With step 0, stairs, warp and fountain give QUIET_ROLL instead, while message and picture
    // cells still reach their own sections.
    const Arrival cases[] = {
        {ft::plain},
        {ft::rock, 0, 0, 0, 0, 1, 0, 0, 0, IN_ROCK},
        {ft::elevator, 1, 3, 0, 0, 1, 0, 0, 0, ELEVATOR},
        {ft::elevator, 5, 9},  // serves no floor of the scenario
        {ft::pit, 0, 0, 0, 0, 1, 0, 0, 0, FLOOR_TRAP},
        {ft::pit, 0, 0, 0, 0, 1, 1},
        {ft::spinner},
        {ft::up_stairs, 0, 0, 0, 0, 1, 0, 0, 0, STAIRS_UP},
        {ft::down_stairs, 0, 3, 4, 0, 1, 0, 0, 0, STAIRS_DOWN},
        {ft::down_stairs, 0, 25, 4},  // a target off the floor
        {ft::warp, 1, 2, 2, 0, 1, 0, 0, 0, WARP_MOVE},
        {ft::warp, 7, 2, 2},  // no such floor
        {ft::monster_on_entry, 0, 0, 0, 0, 1, 0, 0, 0, START_BATTLE},
        {ft::monster_on_entry, 0, 0, 0, 0, 1, 0, -2},
        {ft::item_free, 5, 0, 0, 0, 1, 0, 0, 0, SEARCH_CELL},
        {ft::item_free, 121},
        {ft::warp_lacking_item, 1, 2, 2, 5, 1, 0, 0, 0, ITEM_GATE},
        {ft::altar, 0, 5, 6, 0, 1, 0, 0, 0, ALTAR_CELL},
        {ft::altar, 0, 5, 0},
        {ft::fountain, 1, 1, 1, 0, 1, 0, 0, 0, FOUNTAIN_CELL},
        {ft::monster_on_search, 0, 0, 0, 0, 1, 0, 0, 0, HIDDEN_MONSTER},
        {ft::monster_on_search, 0, 0, 0, 0, 1, 0, -2},
        {ft::warp_carrying_item, 1, 2, 2, 5, 1, 0, 0, 0, ITEM_GATE},
        {ft::swamp},
        {ft::chute, 2, 2, 2, 0, 1, 0, 0, 0, WARP_MOVE},
        {ft::chute, 2, 2, 2, 0, 1, 1},
        {ft::message, 1, 0, 0, 0, 1, 0, 0, 0, MESSAGE_CELL},
        {ft::message, 1, 0, 0, 0, 0, 0, 0, 0, MESSAGE_CELL},
        {ft::monster_returning, 0, 0, 0, 0, 1, 0, 0, 0, START_BATTLE},
        {ft::random_monster, 0, 0, 0, 0, 1, 0, 0, 0, START_RANDOM_BATTLE},
        {ft::picture, 1, 0, 0, 0, 0, 0, 0, 0, PICTURE_CELL},
        {ft::monster_once, 0, 0, 0, 0, 1, 0, 0, 0, START_BATTLE},
        {ft::monster_once, 0, 0, 0, 0, 1, 0, 0, 1},
        {ft::item_priced, 5, 0, 1, 0, 1, 0, 0, 0, DUNGEON_SHOP},
        {ft::question, 1, 1, 0, 0, 1, 0, 0, 0, MESSAGE_CELL},
        {ft::cave_in, 0, 0, 0, 0, 1, 1, 0, 0, FLOOR_TRAP},
        {ft::poison_pool, 0, 0, 0, 0, 1, 1},
        {ft::poison_fog, 0, 0, 0, 0, 1, 1, 0, 0, FLOOR_TRAP},
        {ft::monster_lacking_item, 0, 0, 0, 5, 1, 0, 0, 0, ITEM_GATE},
        {ft::monster_carrying_item, 0, 0, 0, 5, 1, 0, -2},
        {ft::file_message, 1, 0, 0, 0, 1, 0, 0, 0, MESSAGE_CELL},
        {ft::warp_for_fee, 1, 2, 2, 1, 1, 0, 0, 0, VEHICLE},
        {ft::item_priced_named, 5, 0, 1, 0, 1, 0, 0, 0, DUNGEON_SHOP},
        {ft::item_priced_unnamed, 5, 0, 1, 0, 1, 0, 0, 0, DUNGEON_SHOP},
        {ft::warp_for_party, 1, 2, 2, 0, 1, 0, 0, 0, WARP_MOVE},
        {ft::alarm},
        {ft::warp_highest_level, 1, 2, 2, 5, 1, 0, 0, 0, LEVEL_GATE},
        {ft::warp_lowest_level, 1, 2, 2, 5, 1, 0, 0, 0, LEVEL_GATE},
        {ft::down_stairs, 0, 3, 4, 0, 0, 0, 0, 0, QUIET_ROLL},
        {ft::warp, 1, 2, 2, 0, 0, 0, 0, 0, QUIET_ROLL},
        {ft::fountain, 1, 1, 1, 0, 0, 0, 0, 0, QUIET_ROLL},
    };
    for (const Arrival& c : cases) {
        Walk w;
        // p0 goes in as the feature's own value, and p1 to p3 as params 1 to 3 of the same cell.
        w.floor(1).feature(5, 5, c.code, c.p0).param(5, 5, 1, c.p1).param(5, 5, 2, c.p2).param(5, 5, 3, c.p3);
        w.stand_at(1, 5, 5, field::compass::north);
        w.g.STEP_FLAG = c.step;
        w.g.PARTY(field::party::levitate) = static_cast<float>(c.levitate);
        w.g.RULES(field::rules::encounter_rate) = c.rate;
        set_floor_done(w.g, 1, c.floor_done);
        EXPECT_EQ(w.section(Section::ARRIVE_CELL), c.expected) << "feature " << c.code << " step " << c.step;
        // Message, question and picture cells and the party warp keep the step; every other way clears it.
        const bool kept = c.expected == Section::MESSAGE_CELL || c.expected == Section::PICTURE_CELL ||
                          (c.expected == Section::WARP_MOVE && c.code == ft::warp_for_party);
        // The flag is expected to stay set only when it started at 1 and the section is one that
        // keeps it, so a case starting at 0 must still read 0 afterwards.
        EXPECT_EQ(w.g.STEP_FLAG, c.step == 1 && kept) << c.code;
    }
}

// The one scripted draw of 0.6 is used by the first spinner arrival, turning north to south. The
// levitating arrival leaves the facing as it was and uses no draw, which is why none are left
// over.
TEST(ArriveCell, SpinnersTurnOnStepsUnlessLevitatingAndTheWholeFloorAntiMagicSwitchesMagicOff) {
    Walk w;
    w.floor(1).feature(5, 5, ft::spinner).feature(6, 6, ft::anti_magic).feature(7, 7, ft::anti_magic, 1);
    w.stand_at(1, 5, 5, field::compass::north);
    w.g.STEP_FLAG = 1;
    w.p.script_draws({0.6});
    w.section(Section::ARRIVE_CELL);
    EXPECT_EQ(party_facing(w.g), field::compass::south);
    w.g.PARTY(field::party::levitate) = 1;
    w.g.STEP_FLAG = 1;
    w.section(Section::ARRIVE_CELL);
    EXPECT_EQ(party_facing(w.g), field::compass::south);
    EXPECT_EQ(w.p.scripted_draws_left(), 0u);

    // The anti_magic cell with value 1 leaves no_magic at 0; the one with no value then sets it to
    // 1.
    set_party_position(w.g, 7, 7);
    w.g.STEP_FLAG = 1;
    w.section(Section::ARRIVE_CELL);
    EXPECT_EQ(w.g.FLOOR_RULES(field::floor_rules::no_magic), 0);
    set_party_position(w.g, 6, 6);
    w.g.STEP_FLAG = 1;
    w.section(Section::ARRIVE_CELL);
    EXPECT_EQ(w.g.FLOOR_RULES(field::floor_rules::no_magic), 1);
}

// Each case puts a draw just below and just above its odds. The quiet roll's denominator is 2400
// larger than the step roll's in both pairs shown (520 against 2920, 340 against 2340), so
// arriving without a step meets fewer wanderers.
TEST(EncounterRoll, TheRollAtItsBoundaries) {
    struct Case {
        Section roll;
        float rate;
        int floor;
        bool room;
        double odds;
    };
    const Case cases[] = {{Section::ENCOUNTER_ROLL, 100, 1, false, 100.0 / 520},
                          {Section::QUIET_ROLL, 100, 1, false, 100.0 / 2920},
                          {Section::ENCOUNTER_ROLL, 10, 15, true, 10.0 / 340},
                          {Section::QUIET_ROLL, 10, 15, true, 10.0 / 2340}};
    for (const Case& c : cases) {
        // A draw 1e-6 under the odds starts a wandering battle; 1e-6 over returns to input.
        for (double eps : {-1e-6, 1e-6}) {
            Walk w;
            w.stand_at(1, 5, 5, field::compass::north);
            w.g.CURRENT_FLOOR = c.floor;
            // 101 marks the party's cell as a room and 100 as not one; this feeds the floor-15
            // room denominator of 340.
            w.g.ROOM_STATE(5, 5) = c.room ? 101 : 100;
            w.g.RULES(field::rules::encounter_rate) = c.rate;
            w.p.script_draws({c.odds + eps});
            const Section expected = eps < 0 ? Section::START_WANDERING_BATTLE : Section::DUNGEON_INPUT;
            EXPECT_EQ(w.section(c.roll), expected) << c.odds << " " << eps;
        }
    }
}

// A room not yet cleared starts a random battle when the rate is exactly 0. At -1 and -2 it goes
// straight to input.
TEST(EncounterRoll, AnUnclearedRoomFightsAtRateZeroButNotBelow) {
    for (float rate : {0.0f, -1.0f, -2.0f}) {
        Walk w;
        w.floor(1).room(5, 5, field::rooms::room);
        w.stand_at(1, 5, 5, field::compass::north);
        w.g.RULES(field::rules::encounter_rate) = rate;
        EXPECT_EQ(w.section(Section::ENCOUNTER_ROLL),
                  rate == 0 ? Section::START_RANDOM_BATTLE : Section::DUNGEON_INPUT);
    }
    // After a floor move the step's roll is skipped altogether.
    Walk w;
    w.floor(1).room(5, 5, field::rooms::room);
    w.stand_at(1, 5, 5, field::compass::north);
    // moved_flag 1 makes ENCOUNTER_ROLL skip even the uncleared room's battle.
    w.g.WORK.moved_flag = 1;
    EXPECT_EQ(w.section(Section::ENCOUNTER_ROLL), Section::DUNGEON_INPUT);
}

// On floor 7, 10101 becomes 10111: only the tens digit is set, and the digits kept for other
// floors stay as they were.
TEST(ArriveCell, MarksTheCellVisitedOnItsOwnFloorsDigit) {
    Walk w(S(), 7);
    w.stand_at(7, 3, 4, field::compass::north);
    w.g.VISITED(3, 4, 1) = 10101;
    w.section(Section::ARRIVE_CELL);
    EXPECT_EQ(w.g.VISITED(3, 4, 1), 10111);
}

}  // namespace
