// The roster, party, visited-cell and floor packings.
#include "data/tables.h"

#include <gtest/gtest.h>

#include "data/characters.h"
#include "data/floors.h"
#include "data/game.h"
#include "support/headless_game.h"

namespace {

// Mixing the headless game into the fixture lets each TEST_F reach its tables directly as g, and
// gtest builds a new fixture for every test.
struct Tables : ::testing::Test, harness::HeadlessGame {};

using harness::error_of;

TEST_F(Tables, ProfileFieldsKeepEachOther) {
    g.ROSTER(0, field::roster::profile) = 13207;  // female, race 3, neutral, class 7
    EXPECT_EQ(roster_sex(g, 0), 1);
    EXPECT_EQ(roster_race(g, 0), 3);
    EXPECT_EQ(roster_alignment(g, 0), 2);
    EXPECT_EQ(roster_class(g, 0), 7);
    // Each setter rewrites only its own digits: class 14 fills the last two, alignment 3 the
    // hundreds and race 0 the thousands, while the sex digit 1 stays, giving 10314.
    set_roster_class(g, 0, 14);
    set_roster_alignment(g, 0, 3);
    set_roster_race(g, 0, 0);
    EXPECT_EQ(g.ROSTER(0, field::roster::profile), 10314);

    // Stored values outside the tables are kept but never used as an index.
    g.ROSTER(1, field::roster::profile) = 9999;
    // Race digit 9 and class 99 read as -1, while alignment digit 9 falls back to 0; the readers
    // never rewrite the stored field.
    EXPECT_EQ(roster_race(g, 1), -1);
    EXPECT_EQ(roster_alignment(g, 1), 0);
    EXPECT_EQ(roster_class(g, 1), -1);
    EXPECT_EQ(g.ROSTER(1, field::roster::profile), 9999);
}

TEST_F(Tables, LevelAndLeftPlace) {
    g.ROSTER(2, field::roster::level) = 3012;
    EXPECT_EQ(roster_level(g, 2), 12);
    EXPECT_EQ(roster_left_floor(g, 2), 3);
    // The level is the low three digits and the left floor the thousands, so each setter keeps the
    // other part: 3012 becomes 3013, then 13.
    set_roster_level(g, 2, 13);
    EXPECT_EQ(g.ROSTER(2, field::roster::level), 3013);
    set_roster_left_floor(g, 2, 0);
    EXPECT_EQ(g.ROSTER(2, field::roster::level), 13);

    g.ROSTER(2, field::roster::left_position) = 21907;
    EXPECT_EQ(roster_left_facing(g, 2), 2);
    EXPECT_EQ(roster_left_x(g, 2), 19);
    EXPECT_EQ(roster_left_y(g, 2), 7);
    // Facing 5, x 25 and y 99 all lie outside the four directions and the 20-by-20 grid, so each
    // reader returns -1 on its own.
    g.ROSTER(2, field::roster::left_position) = 52599;
    EXPECT_EQ(roster_left_facing(g, 2), -1);
    EXPECT_EQ(roster_left_x(g, 2), -1);
    EXPECT_EQ(roster_left_y(g, 2), -1);

    // Stored ages count days up from -32000: 364 extra days still read as 15 years, and the 365th
    // day turns it to 16.
    EXPECT_EQ(age_years(age_stored(15)), 15);
    EXPECT_EQ(age_years(age_stored(180)), 180);
    EXPECT_EQ(age_years(-32000 + 364), 15);
    EXPECT_EQ(age_years(-32000 + 365), 16);
}

TEST_F(Tables, SchoolsKeepTheCheckDigits) {
    g.ROSTER(0, field::roster::schools) = 417;
    set_roster_realms(g, 0, 2, 3);  // holy digit 1, magic digit 2
    EXPECT_EQ(g.ROSTER(0, field::roster::schools), 21417);
    EXPECT_EQ(roster_holy_realm(g, 0), 2);
    EXPECT_EQ(roster_magic_realm(g, 0), 3);
    // The low three digits, the check digits 417, survive both realm writes, and
    // set_roster_check_digits replaces only those three, so 7417 becomes 7005.
    set_roster_realms(g, 0, 0, 0);  // common spells only in both schools: digit 3 = 3 + 4
    EXPECT_EQ(g.ROSTER(0, field::roster::schools), 7417);
    EXPECT_EQ(roster_holy_realm(g, 0), 0);
    EXPECT_EQ(roster_magic_realm(g, 0), 0);
    set_roster_check_digits(g, 0, 5);
    EXPECT_EQ(g.ROSTER(0, field::roster::schools), 7005);
    EXPECT_EQ(roster_check_digits(g, 0), 5);
}

TEST_F(Tables, AbilitiesShareFieldsWithTheMusicSettingAndTheFloorFlag) {
    set_ability(g, 18, 6, 12);
    set_ability(g, 18, 7, 45);
    float& field = g.ROSTER(18, field::roster::settings_field);
    // The music flag takes the fifth digit above the pair for abilities 6 and 7, so 12 and 45 with
    // the flag read as 11245 and neither ability sees the flag.
    field = static_cast<float>(packing::with_digit(field, 4, 1));  // music off, packed for the file
    EXPECT_EQ(field, 11245);
    EXPECT_EQ(ability(g, 18, 6), 12);
    EXPECT_EQ(ability(g, 18, 7), 45);
    EXPECT_EQ(packing::digit(field, 4), 1);

    // Floor 3's done flag is the fifth digit of row 2's abilities field, above abilities 0 and 1,
    // so flag 1, 17 and 09 read as 11709.
    set_floor_done(g, 3, 1);
    set_ability(g, 2, 0, 17);
    set_ability(g, 2, 1, 9);
    EXPECT_EQ(g.ROSTER(2, field::roster::abilities), 11709);
    EXPECT_EQ(floor_done(g, 3), 1);

    // Out-of-range values are held in their own pair, never borrowed from the partner or the flag.
    set_ability(g, 2, 0, -5);
    // Values are clamped into 0 to 99 before packing, so -5 is stored as 0 and 150 as 99 without a
    // borrow or carry reaching the partner or the flag digit.
    set_ability(g, 2, 1, 150);
    EXPECT_EQ(ability(g, 2, 0), 0);
    EXPECT_EQ(ability(g, 2, 1), 99);
    EXPECT_EQ(floor_done(g, 3), 1);
}

TEST_F(Tables, DeletingOrSwappingCharactersLeavesTheFloorFlagsInPlace) {
    for (int r = 0; r < 6; ++r) {
        g.ROSTER(r, field::roster::status) = 1;
        set_ability(g, r, 0, 10 + r);
        g.ROSTER_NAMES(r) = "C" + std::to_string(r);
        g.ROSTER_TOTALS(r, field::roster_totals::gold) = 100 * r;
    }
    set_floor_done(g, 3, 1);  // row 2
    set_floor_done(g, 5, 1);  // row 4
    g.ROSTER(19, field::roster::status) = 1;

    // Removing row 3 moves rows 4 to 19 up one, with names and totals, and clears row 19, yet the
    // floor flags that share the abilities fields stay put; floor 4 still reading 0 shows that row
    // 4's flag did not move up.
    remove_roster_row(g, 3);
    EXPECT_EQ(floor_done(g, 3), 1);
    EXPECT_EQ(floor_done(g, 4), 0);
    EXPECT_EQ(floor_done(g, 5), 1);
    EXPECT_EQ(ability(g, 3, 0), 14);  // the former row-4 character
    EXPECT_EQ(g.ROSTER_NAMES(3), "C4");
    EXPECT_EQ(g.ROSTER_TOTALS(3, field::roster_totals::gold), 400);
    EXPECT_EQ(ability(g, 4, 0), 15);
    EXPECT_EQ(g.ROSTER(19, field::roster::status), 0);
    EXPECT_EQ(g.ROSTER(18, field::roster::status), 1);

    swap_roster_rows(g, 2, 3);
    EXPECT_EQ(ability(g, 2, 0), 14);
    EXPECT_EQ(ability(g, 3, 0), 12);
    EXPECT_EQ(floor_done(g, 3), 1);
    EXPECT_EQ(floor_done(g, 4), 0);
}

TEST_F(Tables, ItemSlotsAndKnownSpells) {
    // make_slot packs identified, equip state and item as 1, 2 and 045 into 12045, and slot 1
    // lands in roster field 14.
    roster_slot(g, 0, 1) = static_cast<float>(make_slot(1, 2, 45));
    EXPECT_EQ(g.ROSTER(0, 14), 12045);
    EXPECT_EQ(slot_item(roster_slot(g, 0, 1)), 45);
    EXPECT_EQ(slot_equip(12045), 2);
    EXPECT_EQ(slot_identified(12045), 1);
    EXPECT_EQ(slot_item(1500), 0);  // item number 500: none
    EXPECT_EQ(slot_item(0), 0);

    // Each known-spell field holds five spells, one decimal digit each: spell 7 is digit 1 of
    // field 25 and spell 80 is digit 4 of field 39.
    set_knows_spell(g, 0, 7, true);   // field 25, digit 1
    set_knows_spell(g, 0, 80, true);  // field 39, digit 4
    EXPECT_EQ(g.ROSTER(0, 25), 10);
    EXPECT_EQ(g.ROSTER(0, 39), 10000);
    EXPECT_TRUE(knows_spell(g, 0, 7));
    EXPECT_FALSE(knows_spell(g, 0, 6));
    set_knows_spell(g, 0, 7, false);
    EXPECT_EQ(g.ROSTER(0, 25), 0);

    // Spell uses keep one decimal digit per spell level, with level 1 in the units: in 908070
    // level 2 is the tens digit 7, and writing 5 to level 1 gives 908075.
    EXPECT_EQ(level_uses(908070, 2), 7);
    EXPECT_EQ(with_level_uses(908070, 1, 5), 908075);
}

TEST_F(Tables, CallerIndexesOutOfRangeAreError9) {
    // These indexes come from the caller rather than from stored data, so they raise error 9
    // instead of reading a neighbouring field; floor 0 for visited and slot 9 for members are
    // among them.
    EXPECT_EQ(error_of([&] { ability(g, 0, 8); }), 9);
    EXPECT_EQ(error_of([&] { roster_slot(g, 0, 11); }), 9);
    EXPECT_EQ(error_of([&] { knows_spell(g, 0, 81); }), 9);
    EXPECT_EQ(error_of([&] { floor_done(g, 16); }), 9);
    EXPECT_EQ(error_of([&] { visited(g, 0, 0, 0); }), 9);
    EXPECT_EQ(error_of([&] { member_row(g, 9); }), 9);
}

TEST_F(Tables, PartyCells) {
    // The floor sits above a two-digit facing and x above a two-digit y, so floor 3 facing east is
    // 301 and (19, 7) is 1907.
    set_party_floor_facing(g, 3, field::compass::east);
    set_party_position(g, 19, 7);
    EXPECT_EQ(g.PARTY(field::party::floor_facing), 301);
    EXPECT_EQ(g.PARTY(field::party::position), 1907);
    EXPECT_EQ(party_floor(g), 3);
    EXPECT_EQ(party_facing(g), 1);
    EXPECT_EQ(party_x(g), 19);
    EXPECT_EQ(party_y(g), 7);
    g.PARTY(field::party::floor_facing) = 2505;
    g.PARTY(field::party::position) = 2520;
    // Floor 25, facing 5, x 25 and y 20 are all out of range, so each reader returns -1.
    EXPECT_EQ(party_floor(g), -1);
    EXPECT_EQ(party_facing(g), -1);
    EXPECT_EQ(party_x(g), -1);
    EXPECT_EQ(party_y(g), -1);

    g.PARTY(1) = 5;
    g.PARTY(2) = 21;
    // Member cells hold 1-based roster numbers: 5 is row 4, while 21 and an empty 0 name no row.
    EXPECT_EQ(member_row(g, 1), 4);
    EXPECT_EQ(member_row(g, 2), -1);
    EXPECT_EQ(member_row(g, 3), -1);

    // The caller is the digits above the low three parameter digits and the timer kind the digit
    // above three step digits; caller 25 is out of range and reads as -1.
    EXPECT_EQ(effect_caster(4123), 4);
    EXPECT_EQ(effect_params(4123), 123);
    EXPECT_EQ(effect_caster(25000), -1);
    EXPECT_EQ(timer_steps(2999), 999);
    EXPECT_EQ(timer_kind(2999), 2);
}

// PARTY.size and the member cells as every party procedure reads them, damaged values included.
TEST_F(Tables, ASizeOutsideZeroToEightIsNoParty) {
    struct Case {
        float stored;
        int size;
    };
    // Stored sizes round to the nearest whole, so 2.5 gives 3 and 2.49 gives 2; anything that
    // rounds outside 0 to 8, including 8.5 and values far beyond int's range, reads as 0.
    const Case cases[] = {
        {0, 0},  {1, 1},     {8, 8},  {2.5f, 3}, {2.49f, 2}, {8.4f, 8},  {9, 0},      {8.5f, 0},
        {-1, 0}, {-0.5f, 0}, {21, 0}, {3e9f, 0}, {-3e9f, 0}, {3e38f, 0}, {-3e38f, 0},
    };
    for (const Case& c : cases) {
        g.PARTY(field::party::size) = c.stored;
        EXPECT_EQ(party_size(g), c.size) << c.stored;
    }
}

TEST_F(Tables, AMemberCellThatNamesNoRosterRowIsNone) {
    struct Case {
        float stored;
        int row;
    };
    // The cell rounds to the nearest whole before the 1-based number is turned into a row: 4.5 is
    // 5, row 4, and 4.49 is 4, row 3; 0.49, 20.5 and values beyond int's range name no row.
    const Case cases[] = {
        {1, 0},   {20, 19},    {4.5f, 4},  {4.49f, 3},           {0, -1},     {0.49f, -1},  {-1, -1},
        {21, -1}, {20.5f, -1}, {1000, -1}, {-2147483648.0f, -1}, {3e38f, -1}, {-3e38f, -1},
    };
    for (const Case& c : cases) {
        g.PARTY(field::party::members + 3) = c.stored;
        EXPECT_EQ(member_row(g, 4), c.row) << c.stored;
    }
    // The slot is the caller's subscript: slot 9 would be the floor cell, slot 0 the size.
    g.PARTY(field::party::floor_facing) = 1;
    // floor_facing holds 1, which would pass as roster row 0, so the error must come from the slot
    // check rather than from the stored value.
    for (int s : {0, 9, -1}) EXPECT_EQ(error_of([&] { member_row(g, s); }), 9) << s;
}

TEST_F(Tables, VisitedMarksOneDigitPerFloor) {
    // Each visited plane packs five floors, one digit each: floor 6 is digit 0 of plane 1, floor
    // 15 digit 4 of plane 2, and floors 1, 3 and 5 set digits 0, 2 and 4 of plane 0 to give 10101.
    mark_visited(g, 4, 5, 6);
    EXPECT_EQ(g.VISITED(4, 5, 1), 1);
    mark_visited(g, 4, 5, 15);
    EXPECT_EQ(g.VISITED(4, 5, 2), 10000);
    mark_visited(g, 0, 0, 1);
    mark_visited(g, 0, 0, 5);
    mark_visited(g, 0, 0, 3);
    EXPECT_EQ(g.VISITED(0, 0, 0), 10101);
    EXPECT_TRUE(visited(g, 0, 0, 3));
    EXPECT_FALSE(visited(g, 0, 0, 2));
    EXPECT_FALSE(visited(g, 0, 0, 6));
}

TEST(Floors, WrapAtEveryBorder) {
    EXPECT_EQ(neighbour(19, 7, field::compass::east), (CellPos{0, 7}));
    EXPECT_EQ(neighbour(0, 7, field::compass::west), (CellPos{19, 7}));
    EXPECT_EQ(neighbour(3, 0, field::compass::south), (CellPos{3, 19}));
    EXPECT_EQ(neighbour(3, 19, field::compass::north), (CellPos{3, 0}));
    // The wall between x = 19 and x = 0 is the west edge of x = 0.
    EXPECT_EQ(crossed_edge(19, 7, field::compass::east), (EdgeRef{0, 7, field::planes::west_edge}));
    // Each cell keeps only its west and south edges, so a crossing east or north is looked up on
    // the neighbour, with wrapping, while a crossing south or west uses the cell's own edge.
    EXPECT_EQ(crossed_edge(3, 19, field::compass::north), (EdgeRef{3, 0, field::planes::south_edge}));
    EXPECT_EQ(crossed_edge(3, 4, field::compass::south), (EdgeRef{3, 4, field::planes::south_edge}));
}

TEST(Floors, EdgeCodesByCrossingDirection) {
    using enum EdgeWay;
    struct Case {
        int code;
        EdgeWay north, east, south, west;
    };
    // Codes 0 to 3 act alike in every direction and 16 is open like 0; from 4 up a code opens a
    // single way of crossing and walls the other three, and unknown codes such as 17 and -1 are
    // walls all round.
    const Case cases[] = {
        {0, open, open, open, open},
        {16, open, open, open, open},
        {1, wall, wall, wall, wall},
        {2, door, door, door, door},
        {3, secret_door, secret_door, secret_door, secret_door},
        {4, wall, door, wall, wall},
        {5, wall, wall, wall, door},
        {6, door, wall, wall, wall},
        {7, wall, wall, door, wall},
        {8, wall, open, wall, wall},
        {11, wall, wall, open, wall},
        {12, wall, secret_door, wall, wall},
        {14, secret_door, wall, wall, wall},
        {17, wall, wall, wall, wall},
        {-1, wall, wall, wall, wall},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(edge_way(c.code, field::compass::north), c.north) << c.code;
        EXPECT_EQ(edge_way(c.code, field::compass::east), c.east) << c.code;
        EXPECT_EQ(edge_way(c.code, field::compass::south), c.south) << c.code;
        EXPECT_EQ(edge_way(c.code, field::compass::west), c.west) << c.code;
    }
    // A one-way door eastward on the west edge of (5, 5): a door from (4, 5), a wall from (5, 5).
    EXPECT_EQ(crossed_edge(4, 5, field::compass::east), (EdgeRef{5, 5, field::planes::west_edge}));
    // Both crossings resolve to the same stored edge, so it is edge_way's direction argument that
    // makes code 4 a door eastward and a wall westward.
    EXPECT_EQ(crossed_edge(5, 5, field::compass::west), (EdgeRef{5, 5, field::planes::west_edge}));
}

TEST(Floors, FacingConditions) {
    // Condition 0 allows every facing, and codes such as 7 and 13 admit only some.
    for (int f = 0; f < 4; ++f) EXPECT_TRUE(facing_allowed(0, f));
    EXPECT_TRUE(facing_allowed(7, field::compass::south));
    EXPECT_TRUE(facing_allowed(7, field::compass::west));
    EXPECT_FALSE(facing_allowed(7, field::compass::north));
    EXPECT_TRUE(facing_allowed(13, field::compass::north));
    EXPECT_FALSE(facing_allowed(13, field::compass::east));
    EXPECT_TRUE(facing_allowed(15, field::compass::north));
    EXPECT_TRUE(facing_allowed(-1, field::compass::south));
}

TEST_F(Tables, CellParametersAndCodes) {
    // A question cell: text 2, answer 4, right answer (7, 12), wrong answer (3, 0).
    const int west = 3, south = 1, room = 1;
    // A cell value is param * 100 + code, and question_param packs coord * 10 + text, so text 4
    // with coord 12 makes 124 and the west code 3 gives 12403.
    g.FLOOR_MAP(6, 6, 0) = static_cast<float>(with_param(field::features::question, question_param(2, 7)));
    g.FLOOR_MAP(6, 6, 1) = static_cast<float>(with_param(west, question_param(4, 12)));
    g.FLOOR_MAP(6, 6, 2) = static_cast<float>(with_param(south, 3));
    g.FLOOR_MAP(6, 6, 3) = static_cast<float>(with_param(room, 0));
    EXPECT_EQ(g.FLOOR_MAP(6, 6, 0), 7225);
    EXPECT_EQ(g.FLOOR_MAP(6, 6, 1), west + 12400);
    EXPECT_EQ(g.FLOOR_MAP(6, 6, 2), south + 300);
    EXPECT_EQ(g.FLOOR_MAP(6, 6, 3), room);
    long long p0 = cell_param(g.FLOOR_MAP(6, 6, 0));
    long long p1 = cell_param(g.FLOOR_MAP(6, 6, 1));
    EXPECT_EQ(question_text(p0), 2);
    EXPECT_EQ(question_coord(p0), 7);
    EXPECT_EQ(question_text(p1), 4);
    EXPECT_EQ(question_coord(p1), 12);
    EXPECT_EQ(cell_code(g.FLOOR_MAP(6, 6, 1)), west);

    EXPECT_EQ(price_params(1000000), (PriceParams{100, 0, 0}));
    // Prices split into two-digit groups from the right, with the top group taking all that is
    // left, so 1000000 gives a top group of 100.
    EXPECT_EQ(price_params(123456), (PriceParams{12, 34, 56}));
    EXPECT_EQ(price_from_params(price_params(987654)), 987654);

    // A code change keeps the parameter; a plain floor on a prize monster keeps only codes.
    EXPECT_EQ(with_code(12403, 1), 12401);
    g.FLOOR_MAP(2, 2, 0) = 4510;  // monster row 45
    g.FLOOR_MAP(2, 2, 1) = 3001;
    g.FLOOR_MAP(2, 2, 2) = 4402;
    g.FLOOR_MAP(2, 2, 3) = 9901;
    EXPECT_EQ(cell_monster(cell_param(g.FLOOR_MAP(2, 2, 0))), 45);
    // Placing a plain floor strips the parameters from all four planes, so the monster row 45 is
    // gone and the edge codes 1, 2 and 1 remain.
    place_simple_feature(g, 2, 2, field::features::plain);
    EXPECT_EQ(g.FLOOR_MAP(2, 2, 0), 0);
    EXPECT_EQ(g.FLOOR_MAP(2, 2, 1), 1);
    EXPECT_EQ(g.FLOOR_MAP(2, 2, 2), 2);
    EXPECT_EQ(g.FLOOR_MAP(2, 2, 3), 1);

    EXPECT_EQ(cell_monster(120), -1);
    EXPECT_EQ(cell_item(121), 0);
    EXPECT_EQ(cell_item(120), 120);
    EXPECT_TRUE(is_room(102));
    EXPECT_FALSE(is_room(300));
}

TEST(Floors, AlignmentRules) {
    EXPECT_TRUE(alignment_barred(4, 3));  // good and neutral only
    EXPECT_FALSE(alignment_barred(4, 1));
    EXPECT_FALSE(alignment_barred(4, 2));
    for (int a = 1; a <= 3; ++a) EXPECT_FALSE(alignment_barred(0, a));
    EXPECT_TRUE(alignment_barred(6, 2));
    // Rule 6 bars neutral, yet an unset alignment 0 passes it.
    EXPECT_FALSE(alignment_barred(6, 0));
}

}  // namespace
