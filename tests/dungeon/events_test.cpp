/*
 * Tests for the cell events of a walk: stairs, elevator, traps, message and picture files, items
 * and shops, warps and their gates, vehicles, altars, fountains, questions, the view redraw,
 * battle starts and changing floor. Each case builds a Walk, lays features and parameters on a
 * FloorSpec and places the party with stand_at. It then runs one section through Walk::section,
 * which returns the section the code continued to, or END when the script ran out while input was
 * awaited. Outcomes are read back from the party, roster and floor fields, the screen or the
 * platform's draw counters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/characters.h"
#include "data/rules.h"
#include "dungeon/dungeon.h"
#include "dungeon/floor_builder.h"
#include "dungeon/walk.h"
#include "platform/font.h"
#include "platform/screen.h"
#include "platform/sjis.h"

namespace {

using dungeon_test::Walk;
using S = plat::Script;
namespace ft = field::features;
using field::compass::east;
using field::compass::north;
using field::compass::south;

TEST(Stairs, DownGoesToItsTargetKeepingTheFacingAndNoStaysPut) {
    Walk w(S().key("5"));
    // Parameters 1 and 2 of the down staircase are 3 and 17. They land the party at floor 3 and
    // position 317, with facing east (1) kept.
    w.floor(2).feature(4, 4, ft::down_stairs).param(4, 4, 1, 3).param(4, 4, 2, 17);
    w.stand_at(2, 4, 4, east);
    EXPECT_EQ(w.section(Section::STAIRS_DOWN), Section::ARRIVE_CELL);
    EXPECT_EQ(w.g.PARTY(field::party::floor_facing), 301);
    EXPECT_EQ(w.g.PARTY(field::party::position), 317);
    // The last_ fields keep the departure point: floor 2 facing east, and cell (4,4).
    EXPECT_EQ(w.g.PARTY(field::party::last_floor_facing), 201);
    EXPECT_EQ(w.g.PARTY(field::party::last_position), 404);
    EXPECT_EQ(w.g.WORK.moved_flag, 1);
    EXPECT_EQ(w.g.CURRENT_FLOOR, 3);

    // Keys other than the eight answers and clicks off the two boxes wait on.
    Walk no(S().key(13).key(30).click(320, 220).click(250, 209).key("N"));
    no.floor(2).feature(4, 4, ft::down_stairs).param(4, 4, 1, 3).param(4, 4, 2, 17);
    no.stand_at(2, 4, 4, east);
    EXPECT_EQ(no.section(Section::STAIRS_DOWN), Section::DUNGEON_INPUT);
    EXPECT_EQ(no.g.PARTY(field::party::floor_facing), 201);
    EXPECT_TRUE(no.p.script_done());
}

TEST(Elevator, ServesOnlyItsRangeAndLeavesOnTheCurrentFloor) {
    struct Case {
        const char* key;
        int floor;
    };
    // Each case keeps the party at 409 on the south facing. It changes only the floor, and "0" and
    // "5" both end at floor 5 with no arrival.
    const Case cases[] = {{"3", 3}, {"4", 4}, {"6", 6}, {"7", 7}, {"5", 5}, {"0", 5}};
    for (const Case& c : cases) {
        // The first four keys name floors it does not serve.
        Walk w(S().key("2").key("8").key("9").key("A").click(245, 200).key(c.key), 8);
        w.floor(5).feature(4, 9, ft::elevator, 3).param(4, 9, 1, 7);
        w.stand_at(5, 4, 9, south);
        EXPECT_EQ(w.section(Section::ELEVATOR), c.floor == 5 ? Section::DUNGEON_INPUT : Section::ARRIVE_CELL);
        EXPECT_EQ(w.g.PARTY(field::party::floor_facing), 100 * c.floor + south);
        EXPECT_EQ(w.g.PARTY(field::party::position), 409);
        EXPECT_TRUE(w.p.script_done());
    }
    // With 15 floors and a range of 1 to 15, the key "F" selects floor 15.
    Walk w(S().key("F"), 15);
    w.floor(1).feature(4, 9, ft::elevator, 1).param(4, 9, 1, 15);
    w.stand_at(1, 4, 9, south);
    EXPECT_EQ(w.section(Section::ELEVATOR), Section::ARRIVE_CELL);
    EXPECT_EQ(w.g.CURRENT_FLOOR, 15);
}

// The labels of floors 10-15 stand at x = 35f - 134 with their leading blank, so the digits fill
// the button; every label's ink matches the text drawn alone at its place.
TEST(Elevator, FloorLabelsStandInTheirButtons) {
    struct Case {
        int floor, x, y;
    };
    const Case cases[] = {{1, 208, 191}, {8, 418, 191}, {9, 208, 221}, {10, 216, 221},
                          {12, 286, 221}, {15, 391, 221}};
    std::vector<std::uint32_t> waited;
    Walk w(S(), 15);
    // The feed runs only when the elevator waits for input. It snapshots the canvas with every
    // label drawn, then answers "0" to leave without moving.
    w.p.set_feed([&] {
        waited = w.p.screen().canvas();
        return plat::ScriptItem{plat::ScriptItem::Key, "0"};
    });
    w.floor(1).feature(4, 9, ft::elevator, 1).param(4, 9, 1, 15);
    w.stand_at(1, 4, 9, south);
    EXPECT_EQ(w.section(Section::ELEVATOR), Section::DUNGEON_INPUT);
    ASSERT_FALSE(waited.empty());
    // Only pixels in palette colour 13, the colour the labels are drawn in, are compared.
    const std::uint32_t ink = plat::palette(13);
    for (const Case& c : cases) {
        plat::Screen alone(plat::Font::shared());
        alone.draw_text(c.x, c.y, c.floor <= 9 ? std::to_string(c.floor) : plat::text_form(c.floor), 13, 2, 1);
        // The leading blank of 10-15 lies over the button on its left: only the digits are compared.
        const int from = c.x + (c.floor <= 9 ? 0 : 16), to = c.x + (c.floor <= 9 ? 16 : 48);
        // Each label is checked over 18 rows from its y.
        for (int y = c.y; y < c.y + 18; ++y)
            for (int x = from; x < to; ++x) {
                const bool want = alone.canvas_pixel(x, y) == ink;
                ASSERT_EQ(waited[static_cast<std::size_t>(y * plat::kWidth + x)] == ink, want)
                    << "floor " << c.floor << " at " << x << "," << y;
            }
    }
}

TEST(FloorTrap, PitDamageEscapesAndDeath) {
    struct Case {
        float hp, max_hp;
        double draw;
        float after, status;
    };
    // Escape value 0: a draw of 0 escapes only when 3 x 20 x 0 < agility + luck, never here.
    const Case cases[] = {
        {20, 35, 0.5, 17, 1}, {5, 5, 0.5, 4, 1}, {2, 70, 0.5, 0, 20000}, {0, 10, 0.5, 0, 20000}};
    for (const Case& c : cases) {
        Walk w(S().key("x"));
        w.g.RULES(field::rules::pit_damage) = 10;
        w.floor(1).feature(5, 5, ft::pit);
        w.g.ROSTER(0, field::roster::hp) = c.hp;
        w.g.ROSTER(0, field::roster::max_hp) = c.max_hp;
        // A member already at 0 hit points also starts with status 20000, and both values stay
        // unchanged.
        if (c.hp == 0) w.g.ROSTER(0, field::roster::status) = 20000;
        w.stand_at(1, 5, 5, north);
        // The first draw feeds the escape roll and the second the damage, so each case is
        // repeatable.
        w.p.script_draws({c.draw, 0.99});
        w.section(Section::FLOOR_TRAP);
        EXPECT_EQ(w.g.ROSTER(0, field::roster::hp), c.after) << c.hp << "/" << c.max_hp;
        EXPECT_EQ(w.g.ROSTER(0, field::roster::status), c.status);
    }
}

TEST(FloorTrap, PoisonSetsTheDigitOfTheLivingAndTheEscapeHalves) {
    struct Case {
        float status, after;
    };
    // Poison adds 1000 only while the thousands digit is 0 and the status is below 10000. For
    // example 101 becomes 1101, while 1001, 10000 and 20000 stay as they are.
    const Case cases[] = {{1, 1001}, {11, 1011}, {101, 1101}, {1001, 1001}, {10000, 10000}, {20000, 20000}};
    for (const Case& c : cases) {
        Walk w(S().key("x"));
        w.floor(1).feature(5, 5, ft::poison_fog);
        w.g.ROSTER(0, field::roster::status) = c.status;
        w.stand_at(1, 5, 5, north);
        w.p.script_draws({0.5, 0.5});
        w.g.MEMBER_STATE(0, 14) = 10;  // agility
        w.g.MEMBER_STATE(0, 16) = 10;  // luck: escape value 20 < 3 x 20 x 0.5
        w.section(Section::FLOOR_TRAP);
        EXPECT_EQ(w.g.ROSTER(0, field::roster::status), c.after);
    }
    // An escape halves the pit's damage: 3 x 20 x 0.1 = 6 < 20.
    Walk w(S().key("x"));
    w.g.RULES(field::rules::pit_damage) = 10;
    w.g.ROSTER(0, field::roster::hp) = 20;
    w.g.ROSTER(0, field::roster::max_hp) = 35;
    // The cave-in uses the pit damage rule. With the escape, 20 of 35 hit points fall to 19,
    // against 17 in the pit test without one.
    w.floor(1).feature(5, 5, ft::cave_in);
    w.stand_at(1, 5, 5, north);
    w.p.script_draws({0.1, 0.9});
    w.g.MEMBER_STATE(0, 14) = 10;
    w.g.MEMBER_STATE(0, 16) = 10;
    EXPECT_EQ(w.section(Section::FLOOR_TRAP), Section::DUNGEON_INPUT);
    EXPECT_EQ(w.g.ROSTER(0, field::roster::hp), 19);
}

TEST(MessageFile, ShowsUpToTwentyLinesOrTheMissingNotice) {
    struct Case {
        long long number;
        const char* file;
        int lines;
    };
    // The file name is the message number in hexadecimal followed by "C.DAT": 26 gives 1AC.DAT and
    // 300 gives 12CC.DAT. Number 5 has no file written.
    const Case cases[] = {{26, "1AC.DAT", 25}, {300, "12CC.DAT", 3}, {5, "", 0}};
    for (const Case& c : cases) {
        Walk w;
        w.floor(1).feature(5, 5, ft::file_message, c.number);
        std::string text;
        // Each line ends in CR LF, and only the text before the line end must appear on screen.
        for (int i = 1; i <= c.lines; ++i) text += "L" + std::to_string(i) + ",x:y\r\n";
        if (*c.file) w.dir.write(c.file, text);
        w.stand_at(1, 5, 5, north);
        EXPECT_EQ(w.section(Section::SHOW_MESSAGE_FILE), Section::END);  // waiting for the reader
        if (*c.file) {
            EXPECT_EQ(w.at(1, 9), "L1,x:y");
            EXPECT_EQ(w.at(std::min(c.lines, 20), 9), "L" + std::to_string(std::min(c.lines, 20)) + ",x:y");
            EXPECT_EQ(w.at(21, 0), "");
            if (c.lines < 20) {
                EXPECT_EQ(w.at(c.lines + 1, 0), "");
            }
        } else {
            EXPECT_EQ(w.at(8, 31), "MESSAGE DATA FILE");
            EXPECT_EQ(w.at(10, 36), "5C.DAT");
            EXPECT_EQ(w.at(12, 35), "NOT FOUND");
        }
        // One click dismisses either screen. The next run of the section returns to walking with
        // LOAD_MARK cleared.
        w.play(S().click(1, 1));
        EXPECT_EQ(w.section(Section::SHOW_MESSAGE_FILE), Section::DUNGEON_INPUT);
        EXPECT_EQ(w.g.LOAD_MARK, 0);
    }
}

// One found-item case: the feature code, the value given to the unknown_item_names rule, the text
// expected on row 11 and the value expected in the receiving slot.
struct ItemCase {
    int feature;
    float rule54;
    const char* shown;  // UTF-8 on row 11 from column 26 or 30
    float slot;
};

// Each case runs twice. Without "x" the section stops after the message, so the text can be read.
// With "x" it goes on, and the slot the item lands in is checked.
TEST(FoundItem, TheNameAndTheMarkGoByFeatureAndRule54) {
    const ItemCase cases[] = {
        {ft::item_free, 0, "?7を手にいれた", 7},
        {ft::item_free, 1, "品7を手に入れた", 10007},
        {ft::item_priced, 0, "何かを手にいれた", 7},
        {ft::item_priced, 1, "何かを手にいれた", 10007},
        {ft::item_priced_named, 0, "品7を手に入れた", 10007},
        {ft::item_priced_unnamed, 0, "?7を手にいれた", 7},
        {ft::item_priced_unnamed, 1, "品7を手に入れた", 10007},
    };
    for (const ItemCase& c : cases)
        for (bool whole : {false, true}) {
            // The free item is taken with "Y". The priced ones are paid by the second member with
            // "2", whose 50 gold matches the price in parameter 3.
            Walk w(c.feature == ft::item_free ? S().key("Y") : S().key("2"));
            if (whole) w.play(S().key("x"));
            // Name 0 is the known name, converted to Shift JIS, and name 1 the unknown one. The
            // cases show which one a feature and rule value pick.
            w.g.ITEM_NAMES(7, 0) = plat::from_utf8("品7");
            w.g.ITEM_NAMES(7, 1) = "?7";
            w.g.RULES(field::rules::unknown_item_names) = c.rule54;
            w.g.ROSTER_TOTALS(1, field::roster_totals::gold) = 50;
            w.floor(1).feature(5, 5, c.feature, 7).param(5, 5, 3, 50);
            // The first member's slots are full: the second receives the item in its third slot.
            for (int s = 1; s <= 8; ++s) roster_slot(w.g, 0, s) = 1;
            roster_slot(w.g, 1, 1) = roster_slot(w.g, 1, 2) = 1;
            w.stand_at(1, 5, 5, north);
            const Section s = c.feature == ft::item_free ? Section::SEARCH_CELL : Section::DUNGEON_SHOP;
            if (!whole) {
                EXPECT_EQ(w.section(s), Section::END);  // waiting after the message
                EXPECT_NE(w.row(11).find(c.shown), std::string::npos) << c.shown;
                // ベニ is the second member the constructor adds, which the message names as the
                // receiver.
                EXPECT_NE(w.row(9).find("ベニ は"), std::string::npos);
                continue;
            }
            EXPECT_EQ(w.section(s), Section::DUNGEON_INPUT);
            EXPECT_EQ(roster_slot(w.g, 1, 3), c.slot) << c.shown;
        }
}

TEST(Search, TakingTheItemLeavesPlainFloorUntilTheFloorIsLoadedAgain) {
    Walk w(S().key("y").key("x"));
    w.floor(1).feature(5, 5, ft::item_free, 7);
    w.stand_at(1, 5, 5, north);
    EXPECT_EQ(w.section(Section::SEARCH_CELL), Section::DUNGEON_INPUT);
    EXPECT_EQ(roster_slot(w.g, 0, 1), 7);
    // Taking the item clears the cell's feature only in memory.
    EXPECT_EQ(w.g.FLOOR_MAP(5, 5, 0), 0);
    CHANGE_FLOOR(w.g);
    // CHANGE_FLOOR reloads the stored floor file, so the item returns as item_free + 100 x 7.
    EXPECT_EQ(w.g.FLOOR_MAP(5, 5, 0), ft::item_free + 700);

    // Everybody full: yes closes silently and the item stays.
    Walk full(S().click(320, 220).key("5"));
    full.floor(1).feature(5, 5, ft::item_free, 7);
    for (int r = 0; r < 2; ++r)
        for (int s = 1; s <= 8; ++s) roster_slot(full.g, r, s) = 1;
    full.stand_at(1, 5, 5, north);
    EXPECT_EQ(full.section(Section::SEARCH_CELL), Section::DUNGEON_INPUT);
    // Nothing is taken, so the cell still holds item 7.
    EXPECT_EQ(full.g.FLOOR_MAP(5, 5, 0), ft::item_free + 700);
}

TEST(DungeonShop, ChargesThePriceAndRefusesWithoutGoldOrRoom) {
    // Price 1,000,000: P1 = 100. Member 1 cannot pay, member 2 pays exactly.
    Walk w(S().key("3").click(230, 230).key("1").click(260, 230).click(245, 230).key("x"));
    // A third member, キ, is added, so three members can be chosen.
    w.member(2, "キ");
    w.g.ROSTER_TOTALS(0, field::roster_totals::gold) = 999999;
    w.g.ROSTER_TOTALS(1, field::roster_totals::gold) = 1000000;
    w.floor(1).feature(5, 5, ft::item_priced_named, 9).param(5, 5, 1, 100);
    w.stand_at(1, 5, 5, north);
    EXPECT_EQ(w.section(Section::DUNGEON_SHOP), Section::DUNGEON_INPUT);
    EXPECT_EQ(w.g.ROSTER_TOTALS(0, field::roster_totals::gold), 999999);
    EXPECT_EQ(w.g.ROSTER_TOTALS(1, field::roster_totals::gold), 0);
    EXPECT_EQ(roster_slot(w.g, 1, 1), 10009);
    // Unlike a searched item, the bought item leaves the cell's feature in place.
    EXPECT_EQ(w.g.FLOOR_MAP(5, 5, 0), ft::item_priced_named + 900);
}

TEST(Warps, MoveOnTheFloorToAnotherFloorOrHome) {
    {
        Walk w;
        // p0 is the target floor and parameters 1 and 2 the cell. Warping on the same floor moves
        // to 809 without setting moved_flag.
        w.floor(1).feature(5, 5, ft::warp, 1).param(5, 5, 1, 8).param(5, 5, 2, 9);
        w.stand_at(1, 5, 5, north);
        EXPECT_EQ(w.section(Section::WARP_MOVE), Section::ARRIVE_CELL);
        EXPECT_EQ(w.g.PARTY(field::party::position), 809);
        EXPECT_EQ(w.g.WORK.moved_flag, 0);
    }
    {
        Walk w;
        // A different floor sets moved_flag and keeps the facing, here east (1), so floor 3 reads
        // 301.
        w.floor(1).feature(5, 5, ft::warp, 3).param(5, 5, 1, 8).param(5, 5, 2, 9);
        w.stand_at(1, 5, 5, east);
        EXPECT_EQ(w.section(Section::WARP_MOVE), Section::ARRIVE_CELL);
        EXPECT_EQ(w.g.PARTY(field::party::floor_facing), 301);
        EXPECT_EQ(w.g.CURRENT_FLOOR, 3);
        EXPECT_EQ(w.g.WORK.moved_flag, 1);
    }
    {
        Walk w;
        // Target floor 0 sends the party to the town screen, clears floor_facing and ends with the
        // music closed.
        w.floor(1).feature(5, 5, ft::warp, 0).param(5, 5, 1, 8).param(5, 5, 2, 9);
        w.stand_at(1, 5, 5, east);
        EXPECT_EQ(w.section(Section::WARP_MOVE), Section::TOWN_SCREEN);
        EXPECT_EQ(w.g.PARTY(field::party::floor_facing), 0);
        EXPECT_EQ(w.media().back(), "CLOSE MIDI1");
    }
}

TEST(Warps, GatesByItemAndLevel) {
    struct Case {
        int feature;
        std::vector<int> levels;
        bool carried;
        Section to;
    };
    using enum Section;
    // With parameter 3 at 10, the level gates pass only while the member level they check is below
    // 10. The highest-level gate stops at levels 9 and 10, the lowest-level one at 12 and 10.
    const Case cases[] = {
        {ft::warp_highest_level, {9, 9}, false, WARP_MOVE},
        {ft::warp_highest_level, {9, 10}, false, DUNGEON_INPUT},
        {ft::warp_lowest_level, {12, 9}, false, WARP_MOVE},
        {ft::warp_lowest_level, {12, 10}, false, DUNGEON_INPUT},
        {ft::warp_lacking_item, {1, 1}, true, DUNGEON_INPUT},
        {ft::warp_lacking_item, {1, 1}, false, WARP_MOVE},
        {ft::warp_carrying_item, {1, 1}, true, WARP_MOVE},
        {ft::monster_lacking_item, {1, 1}, false, START_BATTLE},
        {ft::monster_carrying_item, {1, 1}, false, DUNGEON_INPUT},
    };
    for (const Case& c : cases) {
        Walk w;
        w.floor(1).feature(5, 5, c.feature, 1).param(5, 5, 1, 8).param(5, 5, 2, 9).param(5, 5, 3, 10);
        for (int r = 0; r < 2; ++r)
            w.g.ROSTER(r, field::roster::level) = static_cast<float>(c.levels[static_cast<std::size_t>(r)]);
        // A dead member's pack counts.
        w.g.ROSTER(1, field::roster::status) = 20000;
        // The carried item goes into the dead second member's first slot.
        if (c.carried) roster_slot(w.g, 1, 1) = 11010;
        w.stand_at(1, 5, 5, north);
        // The first member's status is set after stand_at, so the placement does not reset it.
        w.g.ROSTER(0, field::roster::status) = 1;
        // Level gates are entered at LEVEL_GATE and every other feature here at ITEM_GATE.
        const Section entry = c.feature == ft::warp_highest_level || c.feature == ft::warp_lowest_level
                                  ? LEVEL_GATE
                                  : ITEM_GATE;
        EXPECT_EQ(w.section(entry), c.to) << c.feature;
    }
}

TEST(Vehicle, APayerWithTheExactFeeRidesAndZeroGoesBackToTheQuestion) {
    // The first "y" is followed by "0", which returns to the question. The second "y" goes on to
    // payment, where member 1 with 4999 gold is refused and member 2 pays.
    Walk w(S().key("y").key("0").key("y").click(230, 230).key("1").key("2"));
    w.g.ROSTER_TOTALS(0, field::roster_totals::gold) = 4999;
    w.g.ROSTER_TOTALS(1, field::roster_totals::gold) = 5000;
    // Parameter 3 of 5 is charged as 5000 gold, which member 2 pays exactly.
    w.floor(1).feature(5, 5, ft::warp_for_fee, 1).param(5, 5, 1, 8).param(5, 5, 2, 9).param(5, 5, 3, 5);
    w.stand_at(1, 5, 5, north);
    EXPECT_EQ(w.section(Section::VEHICLE), Section::WARP_MOVE);
    EXPECT_EQ(w.g.ROSTER_TOTALS(0, field::roster_totals::gold), 4999);
    EXPECT_EQ(w.g.ROSTER_TOTALS(1, field::roster_totals::gold), 0);
    EXPECT_TRUE(w.p.script_done());
}

TEST(Altar, TheWantedItemIsExchangedAndAWrongOneLost) {
    struct Case {
        int line;
        std::vector<float> after;
    };
    // Offering the third item, 12003, replaces it in place with the reward 40 from parameter 2.
    // Offering the second item loses it, and the later items move up one slot.
    const Case cases[] = {{3, {1, 2, 40, 4, 5, 0, 0, 0}}, {2, {1, 12003, 4, 5, 0, 0, 0, 0}}};
    for (const Case& c : cases) {
        Walk w(S().key("9").key("2").key(std::to_string(c.line)).key("x"));
        w.floor(1).feature(5, 5, ft::altar).param(5, 5, 1, 3).param(5, 5, 2, 40);
        // The second member holds 1, 2, 12003, 4 and 5 in slots 1 to 5, and the rest stay empty.
        for (int s = 1; s <= 5; ++s) roster_slot(w.g, 1, s) = static_cast<float>(s == 3 ? 12003 : s);
        w.stand_at(1, 5, 5, north);
        EXPECT_EQ(w.section(Section::ALTAR_CELL), Section::RESUME_WALK);
        for (int s = 1; s <= 8; ++s)
            EXPECT_EQ(roster_slot(w.g, 1, s), c.after[static_cast<std::size_t>(s - 1)]) << s;
    }
    // A member without items is asked again; "0" leaves.
    Walk w(S().key("1").key("0"));
    w.floor(1).feature(5, 5, ft::altar).param(5, 5, 1, 3).param(5, 5, 2, 40);
    w.stand_at(1, 5, 5, north);
    EXPECT_EQ(w.section(Section::ALTAR_CELL), Section::RESUME_WALK);
}

TEST(Fountain, AbilitiesConditionAndHitPoints) {
    struct Case {
        long long p0, p1, p2, p3;
        int ability_before;
        int ability_after;
        float status_after;
    };
    // Mode 1 adds 5 up to the limit of 20 and pulls a higher value down to it. Mode 2 subtracts 5,
    // and going below zero leaves the ability at 0 with status 30000. p0 14 with p3 4 sets status
    // 10000.
    const Case cases[] = {
        {1, 5, 1, 0, 18, 20, 1},  // up to the limit 20
        {1, 5, 1, 0, 25, 20, 1},  // above the limit: down to it
        {1, 5, 2, 0, 18, 13, 1},      {1, 5, 2, 0, 3, 0, 30000},
        {14, 0, 1, 4, 18, 18, 10000}, {15, 5, 1, 0, 18, 18, 1},  // no such effect: nothing
        {1, 5, 7, 0, 18, 18, 1},                                 // no such mode: nothing
    };
    for (const Case& c : cases) {
        Walk w(S().key("1").key("x").key("0"));
        // ability_max_2 supplies the limit of 20 these cases reach.
        w.g.RULES(field::rules::use_races) = 1;
        w.g.RULES(field::rules::ability_max_2) = 20;
        w.floor(1)
            .feature(5, 5, ft::fountain, c.p0)
            .param(5, 5, 1, c.p1)
            .param(5, 5, 2, c.p2)
            .param(5, 5, 3, c.p3);
        set_ability(w.g, 0, 0, c.ability_before);
        // The second ability is set to 7 and must stay 7, showing that only the chosen ability
        // changes.
        set_ability(w.g, 0, 1, 7);
        w.stand_at(1, 5, 5, north);
        EXPECT_EQ(w.section(Section::FOUNTAIN_CELL), Section::DUNGEON_INPUT) << c.p0;
        EXPECT_EQ(ability(w.g, 0, 0), c.ability_after) << c.p0 << " " << c.p2;
        EXPECT_EQ(ability(w.g, 0, 1), 7);
        EXPECT_EQ(w.g.ROSTER(0, field::roster::status), c.status_after);
    }
}

TEST(Fountain, ARandomClassWithNoClassInUseLeavesTheMemberAsItIs) {
    Walk w(S().key("2").key("x").key("0"));
    // Every class 0 to 14 is marked unused, so no draw can find a class.
    for (int c = 0; c < 15; ++c) w.g.CLASSES(c, 0) = 0;
    w.floor(1).feature(5, 5, ft::fountain, 9).param(5, 5, 2, 2);
    roster_slot(w.g, 1, 1) = 11005;
    w.stand_at(1, 5, 5, north);
    const long long before = w.p.draws_taken();
    EXPECT_EQ(w.section(Section::FOUNTAIN_CELL), Section::DUNGEON_INPUT);
    EXPECT_EQ(roster_slot(w.g, 1, 1), 11005);
    // The search gives up after exactly 1000 draws and changes nothing.
    EXPECT_EQ(w.p.draws_taken() - before, 1000);
}

TEST(FloorMessage, CentredByItsUsedLengthAndShownOnlyToItsFacings) {
    struct Case {
        std::string text;
        int col;
    };
    // Trailing blanks do not count towards the length. "ABC" starts at column 38 and the empty
    // text at 40, while the 42 x's are cut to 28 by substr and start at 26.
    const Case cases[] = {{"ABC", 38}, {"", 40}, {std::string(14 * 3, 'x'), 26}};
    for (const Case& c : cases) {
        Walk w;
        w.floor(1).feature(5, 5, ft::message, 2);
        // messages[1] holds message 2, the number given as the feature's p0, padded or cut to 28
        // characters.
        w.floor(1).messages[1] = (c.text + std::string(28, ' ')).substr(0, 28);
        w.stand_at(1, 5, 5, north);
        EXPECT_EQ(w.section(Section::MESSAGE_CELL), Section::END);
        EXPECT_EQ(w.at(9, c.col, c.col + 2), c.text.substr(0, 3)) << c.text;
    }
    Walk w;
    w.floor(1).feature(5, 5, ft::message, 2).param(5, 5, 1, 2);  // east only
    w.stand_at(1, 5, 5, north);
    // The party faces north, so the east-only message is skipped and the walk goes on to the
    // encounter roll.
    EXPECT_EQ(w.section(Section::MESSAGE_CELL), Section::ENCOUNTER_ROLL);
}

TEST(Question, BlanksInTheAnswerAcceptAnyByte) {
    struct Case {
        std::string answer, typed;
        bool right;
    };
    // The typed text may run past the answer but may not stop short of it. Matching is case
    // sensitive, an empty answer accepts an empty line, and a blank in the answer matches any
    // byte.
    const Case cases[] = {{"ABC", "ABC", true},  {"ABC", "ABCD", true}, {"ABC", "AB", false},
                          {"ABC", "abc", false}, {"ABC", "", false},    {"", "", true},
                          {"A B", "AXB", true}};
    for (const Case& c : cases) {
        Walk w(S().key("x").line(c.typed));
        // Question message 1, answer message 2; right (7, 8), wrong (9, 10).
        w.floor(1)
            .feature(5, 5, ft::question, 1 + 10 * 7)
            .param(5, 5, 1, 2 + 10 * 8)
            .param(5, 5, 2, 9)
            .param(5, 5, 3, 10);
        w.floor(1).messages[1] = (c.answer + std::string(28, ' ')).substr(0, 28);
        w.stand_at(1, 5, 5, north);
        EXPECT_EQ(w.section(Section::MESSAGE_CELL), Section::QUESTION_CELL);
        EXPECT_EQ(w.section(Section::QUESTION_CELL), Section::ARRIVE_CELL);
        EXPECT_EQ(w.g.PARTY(field::party::position), c.right ? 708 : 910) << c.answer << "/" << c.typed;
        // last_position keeps the question cell, 505, whichever branch was taken.
        EXPECT_EQ(w.g.PARTY(field::party::last_position), 505);
    }
}

TEST(Picture, LoadsByItsHexNameAndAMissingOrDamagedOneIsSkipped) {
    // The empty string writes no file, and the other string writes a file that is not a bitmap.
    for (const char* bytes : {"", "not a bitmap"}) {
        Walk w;
        w.floor(1).feature(5, 5, ft::picture, 200).param(5, 5, 1, 5);  // north and east
        // Picture 200 is read from C8G.BMP, its number in hexadecimal with "G.BMP".
        if (*bytes) w.dir.write("C8G.BMP", bytes);
        w.stand_at(1, 5, 5, east);
        EXPECT_EQ(w.section(Section::PICTURE_CELL), Section::DUNGEON_INPUT);
        EXPECT_EQ(w.g.LOAD_MARK, 0);
        EXPECT_FALSE(w.p.picture_loaded());
        set_party_floor_facing(w.g, 1, south);
        // With the party turned south the picture is not shown, and the walk goes on to the
        // encounter roll.
        EXPECT_EQ(w.section(Section::PICTURE_CELL), Section::ENCOUNTER_ROLL);
    }
}

TEST(RedrawView, NobodyAbleWipesAndTheBarsShowHitPoints) {
    struct Case {
        std::vector<float> statuses;
        bool wiped;
    };
    // Only the pair 101 and 20000 wipes the party. 1011 with 30000 does not.
    const Case cases[] = {
        {{11, 11}, false}, {{1001, 1001}, false}, {{101, 20000}, true}, {{1011, 30000}, false}};
    for (const Case& c : cases) {
        Walk w;
        w.stand_at(1, 5, 5, north);
        for (int r = 0; r < 2; ++r)
            w.g.ROSTER(r, field::roster::status) = c.statuses[static_cast<std::size_t>(r)];
        bool wiped = false;
        try {
            // A wipe leaves REDRAW_VIEW by a ContinueAt to PARTY_WIPED, and every other case
            // returns normally.
            REDRAW_VIEW(w.g);
        } catch (const ContinueAt& a) {
            wiped = a.section == Section::PARTY_WIPED;
        }
        EXPECT_EQ(wiped, c.wiped);
    }
    struct Bar {
        float status, hp, max_hp;
        int last_x, colour;
    };
    // Each bar must end at last_x in its colour, with background colour 0 at last_x + 1. That
    // checks both the length for the hit points and the colour for the status.
    const Bar bars[] = {{1, 15, 40, 73, 13}, {1, 40, 40, 85, 11}, {1001, 40, 40, 86, 7}, {11, 10, 40, 71, 5}};
    for (const Bar& b : bars) {
        Walk w;
        w.stand_at(1, 5, 5, north);
        w.g.WORK.display_mode = 1;
        w.g.ROSTER(0, field::roster::status) = b.status;
        w.g.ROSTER(0, field::roster::hp) = b.hp;
        w.g.ROSTER(0, field::roster::max_hp) = b.max_hp;
        REDRAW_VIEW(w.g);
        EXPECT_EQ(w.pixel(b.last_x, 290), plat::palette(b.colour)) << b.last_x;
        EXPECT_EQ(w.pixel(b.last_x + 1, 290), plat::palette(0));
    }
    // The fallen get a cross in place of the bar.
    Walk w;
    w.stand_at(1, 5, 5, north);
    w.g.WORK.display_mode = 1;
    w.g.ROSTER(1, field::roster::status) = 20000;
    REDRAW_VIEW(w.g);
    int crossed = 0;
    // The second member's bar area, x 65 to 85 and y 305 to 322, must contain some pixels in
    // colour 3.
    for (int x = 65; x <= 85; ++x)
        for (int y = 305; y <= 322; ++y) crossed += w.pixel(x, y) == plat::palette(3);
    EXPECT_GT(crossed, 0);
}

TEST(RedrawView, DarknessPutsOutLightsThatDoNotPierceIt) {
    struct Case {
        float light, timed;
        bool out;
    };
    // Only some light values survive darkness: 23, 21005 and 45005 do, while 33 and 13 with 35005
    // go out. When lights go out both fields are zeroed.
    const Case cases[] = {
        {23, 0, false}, {0, 21005, false}, {0, 45005, false}, {13, 35005, true}, {33, 0, true}};
    for (const Case& c : cases) {
        Walk w;
        w.floor(1).feature(5, 5, ft::darkness);
        w.stand_at(1, 5, 5, north);
        w.g.PARTY(field::party::light) = c.light;
        w.g.PARTY(field::party::light_timed) = c.timed;
        REDRAW_VIEW(w.g);
        EXPECT_EQ(w.g.PARTY(field::party::light) == 0 && w.g.PARTY(field::party::light_timed) == 0, c.out);
        EXPECT_EQ(w.pixel(207, 200) == plat::palette(1), c.out);  // the innermost darkness frame
    }
}

TEST(StartBattle, WakesSleepersUpToTheFirstAbleMember) {
    struct Case {
        float a, b, a_after, b_after;
        Section to;
    };
    using enum Section;
    // The tens digit is cleared for members in order until the first able one. 11 becomes 1 and
    // stops at member 1. 101 is left, and member 2's 1011 becomes 1001. 1111 becomes 1101, and
    // with member 2 dead the party is wiped.
    const Case cases[] = {{11, 11, 1, 11, RESUME_WALK_CLEAR},
                          {101, 1011, 101, 1001, RESUME_WALK_CLEAR},
                          {1111, 20000, 1101, 20000, PARTY_WIPED}};
    for (const Case& c : cases) {
        Walk w;
        w.stand_at(1, 5, 5, north);
        w.g.ROSTER(0, field::roster::status) = c.a;
        w.g.ROSTER(1, field::roster::status) = c.b;
        w.g.PARTY(field::party::levitate) = 1;
        w.g.PARTY(field::party::invisible) = 2;
        EXPECT_EQ(walk::BATTLE_RETURN(w.g), c.to);
        EXPECT_EQ(w.g.ROSTER(0, field::roster::status), c.a_after);
        EXPECT_EQ(w.g.ROSTER(1, field::roster::status), c.b_after);
        // Levitation is cleared on every return, while invisibility is kept.
        EXPECT_EQ(w.g.PARTY(field::party::levitate), 0);
        EXPECT_EQ(w.g.PARTY(field::party::invisible), 2);
    }
    // The kind of encounter each start hands to the battle (which then waits for the player).
    {
        Walk w;
        w.stand_at(1, 5, 5, north);
        w.section(START_BATTLE);
        // The fixed start passes encounter kind 4 and marks the encounter as fixed.
        EXPECT_EQ(w.g.WORK.encounter_kind, 4);
        EXPECT_EQ(w.g.WORK.fixed_encounter, 1);
    }
    for (float room : {101.0f, 100.0f, 0.0f}) {
        Walk w;
        w.stand_at(1, 5, 5, north);
        w.g.ROOM_STATE(5, 5) = room;
        w.section(START_WANDERING_BATTLE);
        // A room state of 101 gives encounter kind 2 and any other state kind 1, and neither is
        // fixed.
        EXPECT_EQ(w.g.WORK.encounter_kind, room == 101 ? 2 : 1);
        EXPECT_EQ(w.g.WORK.fixed_encounter, 0);
    }
    // Sent home by a spell: no waking, and no alarm chains onto the next expedition.
    Walk w;
    w.stand_at(1, 5, 5, north);
    w.g.ROSTER(0, field::roster::status) = 11;
    // With spell_code 2500 the return goes straight to town. The sleeping first member keeps
    // status 11, and chained_battle is cleared.
    w.g.WORK.spell_code = 2500;
    w.g.WORK.chained_battle = 1;
    EXPECT_EQ(walk::BATTLE_RETURN(w.g), TOWN_SCREEN);
    EXPECT_EQ(w.g.ROSTER(0, field::roster::status), 11);
    EXPECT_EQ(w.g.WORK.chained_battle, 0);
}

TEST(ChangeFloor, TheAlignmentRuleSendsABarredPartyHome) {
    struct Case {
        int rule;
        int alignment;
        bool home;
    };
    // The first member is good.
    const Case cases[] = {{0, 3, false}, {4, 3, true}, {6, 3, false}, {5, 3, true}, {1, 0, false}};
    for (const Case& c : cases) {
        Walk w;
        w.floor(2).rules[field::floor_rules::alignments] = static_cast<float>(c.rule);
        w.stand_at(1, 5, 5, north);
        set_roster_alignment(w.g, 1, c.alignment);
        w.g.ROSTER(1, field::roster::status) = 20000;  // the dead count too
        // The party is moved to floor 2 only on paper, so CHANGE_FLOOR loads it and applies floor
        // 2's alignment rule.
        set_party_floor_facing(w.g, 2, north);
        bool home = false;
        try {
            CHANGE_FLOOR(w.g);
        } catch (const ContinueAt& a) {
            home = a.section == Section::TOWN_SCREEN;
        }
        EXPECT_EQ(home, c.home) << c.rule << " " << c.alignment;
        // Being sent home also clears floor_facing to 0.
        EXPECT_EQ(w.g.PARTY(field::party::floor_facing) == 0, c.home);
    }
}

}  // namespace
