// The roster edit menu and the party's position.
#include <gtest/gtest.h>

#include "data/characters.h"
#include "data/rules.h"
#include "editor/editor_fixture.h"
#include "editor/sections.h"
#include "platform/sjis.h"

namespace {

using S = EditorSection;

std::string at(int col, const std::string& utf8) {
    return std::string(static_cast<std::size_t>(col), ' ') + utf8;
}

// next is only assigned when ROSTER_EDIT_MENU returns, so EDITOR_EXIT means the menu was still
// waiting.
struct RosterRun {
    edtest::EditorGame t;
    std::string how;
    S next = S::EDITOR_EXIT;
};

// Rows 0, 9 and 19 registered; `input` on the roster screen. LOOK2 is left at once with "0".
void run_roster(RosterRun& r, const plat::Script& input) {
    // A nonzero column 0 registers a row; a name is set only when the row has none, so a name
    // given beforehand survives.
    for (int row : {0, 9, 19}) {
        r.t.g.ROSTER(row, 0) = 1;
        if (r.t.g.ROSTER_NAMES(row).empty()) r.t.g.ROSTER_NAMES(row) = "R" + std::to_string(row);
    }
    r.t.play(input);
    r.how = edtest::ended([&] { r.next = ROSTER_EDIT_MENU(r.t.g); });
}

TEST(RosterMenu, KeysAndClicks) {
    struct Case {
        plat::Script input;
        S next;        // EDITOR_EXIT: still waiting
        float edited;  // the row handed to the character editor, -1 for none
    };
    // Labels run 1 to 9 for rows 0 to 8, then A to K for rows 9 to 19, so "a" picks row 9. The
    // picked row goes to edit_arg, and the "0" that leaves the character editor brings back
    // ROSTER_EDIT_MENU as the next section.
    const Case cases[] = {
        {plat::Script().key("0"), S::EDITOR_TOP_MENU, -1},
        {plat::Script().key("O"), S::EDITOR_TOP_MENU, -1},
        {plat::Script().key("o"), S::EDITOR_TOP_MENU, -1},
        {plat::Script().key("l"), S::PARTY_POSITION_EDIT, -1},
        {plat::Script().key("1").key("0"), S::ROSTER_EDIT_MENU, 0},
        {plat::Script().key("a").key("0"), S::ROSTER_EDIT_MENU, 9},
        {plat::Script().key("K").key("0"), S::ROSTER_EDIT_MENU, 19},
        // Unregistered rows, letters past K and other characters wait again.
        {plat::Script().keys("2BMZz.").enter(), S::EDITOR_EXIT, -1},
        {plat::Script().click(448, 54), S::EDITOR_TOP_MENU, -1},
        {plat::Script().click(592, 179), S::PARTY_POSITION_EDIT, -1},
        {plat::Script().click(248, 54).key("0"), S::ROSTER_EDIT_MENU, 0},
        {plat::Script().click(408, 413).key("0"), S::ROSTER_EDIT_MENU, 19},
        {plat::Script().click(300, 72).click(247, 60).click(409, 60).click(300, 53).click(300, 414),
         S::EDITOR_EXIT, -1},
    };
    int n = 0;
    for (const Case& c : cases) {
        RosterRun r;
        // Starting at -1 shows whether any row was handed over.
        r.t.g.EDIT_WORK.edit_arg = -1;
        run_roster(r, c.input);
        // Boxes take 18 pixels per text row and span x 248 to 408, with roster row r on text row 3
        // + r: (408, 413) is text row 22, row 19. y 53, y 414, x 247, x 409 and unregistered row 1
        // at y 72 all miss.
        EXPECT_EQ(r.next, c.next) << "case " << n;
        EXPECT_EQ(r.t.g.EDIT_WORK.edit_arg, c.edited) << "case " << n;
        ++n;
    }
}

TEST(RosterMenu, Screen) {
    RosterRun r;
    r.t.g.ROSTER_NAMES(9) = plat::sj("あいうえおかき");  // 14 bytes: shown cut
    run_roster(r, {});
    const auto& t = r.t;
    EXPECT_EQ(t.at(1, 0), at(27, "誰を変更しますか ?"));
    EXPECT_EQ(t.at(3, 0, 50), at(29, "1   R0"));
    // An unregistered row shows 未登録 without a label, and this line also carries the 0 entry
    // further right.
    EXPECT_EQ(t.at(4, 0), at(29, "    未登録") + at(15, "0        戻る"));
    // Row 9's 14-byte name keeps its first 12 bytes.
    EXPECT_EQ(t.at(12, 0), at(29, "A   あいうえおか"));
    EXPECT_EQ(t.at(22, 0), at(29, "K   R19"));
    EXPECT_EQ(t.pixel(248, 54), plat::palette(15));
    EXPECT_EQ(t.pixel(248, 72), plat::palette(0));  // row 1 is unregistered: no box
    EXPECT_EQ(t.pixel(448, 126), plat::palette(15));
}

// The party position screen; `before` = (floor_facing, position); floor_count 3.
struct PlaceRun {
    edtest::EditorGame t;
    std::string how;
    S next = S::EDITOR_EXIT;
};
// floor_facing holds the floor in its hundreds and the facing in its units; position holds east in
// its hundreds and north in its units, so 1717 is north 17, east 17.
void run_place(PlaceRun& r, const plat::Script& input, float floor_facing = 203, float position = 1717) {
    r.t.g.PARTY(field::party::floor_facing) = floor_facing;
    r.t.g.PARTY(field::party::position) = position;
    r.t.g.RULES(field::rules::floor_count) = 3;
    r.t.play(input);
    r.how = edtest::ended([&] { r.next = PARTY_POSITION_EDIT(r.t.g); });
}

TEST(PartyPosition, StoresTheFloorKeepsTheFacing) {
    struct Case {
        plat::Script input;
        const char* how;
        float floor_facing, position;
    };
    // The floor is chosen first, then north, then east, each by a key 0 to 9 or a letter such as J
    // for 19: "1","3","4" store floor 1 with the kept facing 3 (103) and 4 * 100 + 3 = 403. "0"
    // moves to the town, floor 0 and position 0, and "z" changes nothing.
    const Case cases[] = {
        {plat::Script().key("0"), "returned", 3, 0},
        {plat::Script().click(93, 345), "returned", 3, 0},
        {plat::Script().key("z"), "returned", 203, 1717},
        {plat::Script().click(541, 400), "returned", 203, 1717},
        {plat::Script().key("1").key("3").key("4"), "returned", 103, 403},
        {plat::Script().key("3").key("J").key("j"), "returned", 303, 1919},
        {plat::Script().key("2").key("0").key("o"), "returned", 203, 0},
        // Floors past the count, "Z" after a floor and clicks between boxes wait again.
        {plat::Script().keys("49AF").click(160, 200).click(300, 337).key("1").key("Z").click(97, 153).click(
             190, 402),
         "script", 203, 1717},
        {plat::Script().click(93, 153).click(158, 208).click(477, 345), "returned", 103, 1900},
    };
    int n = 0;
    // In the clicked case (93, 153) is floor 1's box, then (158, 208) gives north 0 and (477, 345)
    // gives east 19, so 1900.
    for (const Case& c : cases) {
        PlaceRun r;
        run_place(r, c.input);
        EXPECT_EQ(r.how, c.how) << "case " << n;
        EXPECT_EQ(r.t.g.PARTY(field::party::floor_facing), c.floor_facing) << "case " << n;
        EXPECT_EQ(r.t.g.PARTY(field::party::position), c.position) << "case " << n;
        if (r.how == "returned") {
            EXPECT_EQ(r.next, S::ROSTER_EDIT_MENU);
        }
        ++n;
    }
}

// A fractional stored value is rounded, halves away from zero, before MOD 100 keeps its facing; the
// north shown is the position rounded MOD 100, the east and the floor INT of theirs.
TEST(PartyPosition, FractionalStoredValuesAreRounded) {
    struct Case {
        float floor_facing, position;
        float stored;
        const char* floor, *north, *east;
    };
    const Case cases[] = {
        {349.5f, 1717.5f, 250, "現在は  地下 3 階", "北に 18", "東に 17   です"},
        {201.4f, 1719.4f, 201, "現在は  地下 2 階", "北に 19", "東に 17   です"},
        {102.5f, 399.5f, 203, "現在は  地下 1 階", "北に 0", "東に 3   です"},
    };
    // 349.5 rounds to 350, facing 50, so floor 2 stores 250, and 102.5 rounds to 103 and stores
    // 203. As shown, 1717.5 gives north 1718 MOD 100 = 18 and east INT(17.175) = 17, and 399.5
    // gives north 0, east 3.
    for (const Case& c : cases) {
        PlaceRun r;
        run_place(r, plat::Script().key("2").key("0").key("0"), c.floor_facing, c.position);
        EXPECT_EQ(r.t.g.PARTY(field::party::floor_facing), c.stored) << c.floor_facing;
        PlaceRun shown;
        run_place(shown, {}, c.floor_facing, c.position);
        EXPECT_EQ(shown.t.at(1, 50), c.floor);
        EXPECT_EQ(shown.t.at(2, 58), c.north);
        EXPECT_EQ(shown.t.at(3, 58), c.east);
    }
}

TEST(PartyPosition, Screens) {
    PlaceRun town;
    run_place(town, {}, 0, 0);
    EXPECT_EQ(town.t.at(1, 0), at(13, "パーティの座標はどこにしますか ?") + at(8, "現在は街にいます"));
    EXPECT_EQ(town.t.at(5, 0), at(27, "地下何階にしますか ?"));
    // Only floors 1 to 3 have boxes.
    EXPECT_EQ(town.t.pixel(93, 153), plat::palette(15));
    EXPECT_EQ(town.t.pixel(285, 153), plat::palette(15));
    // Floor boxes stand 96 pixels apart from x 93, so x 381 is where floor 4's box would be.
    EXPECT_EQ(town.t.pixel(381, 153), plat::palette(0));

    PlaceRun floor;
    // Key 2 picks floor 2, so the run waits at the north question while the header still shows
    // floor 1.
    run_place(floor, plat::Script().key("2"), 100, 0);
    EXPECT_EQ(floor.t.at(1, 50), "現在は  地下 1 階");
    EXPECT_EQ(floor.t.at(2, 58), "北に 0");
    EXPECT_EQ(floor.t.at(3, 58), "東に 0   です");
    EXPECT_EQ(floor.t.at(5, 0), at(27, "北にいくつにしますか ?"));
    // The value grid: 20 boxes, the floor buttons gone.
    EXPECT_EQ(floor.t.pixel(477, 345), plat::palette(15));
    EXPECT_EQ(floor.t.pixel(170, 345), plat::palette(0));
}

TEST(PartyPosition, DamagedFloorCountDrawsAtMostFifteenBoxes) {
    for (float count : {0.0f, -4.0f, 40.0f, 3e30f}) {
        PlaceRun r;
        r.t.play(plat::Script().key("F").key("1").key("1"));
        r.t.g.RULES(field::rules::floor_count) = count;
        r.how = edtest::ended([&] { r.next = PARTY_POSITION_EDIT(r.t.g); });
        // F asks for floor 15, then 1 and 1 give the values; counts of 0 and -4 offer no floor,
        // while 40 and 3e30 still offer 15, so the run returns.
        EXPECT_EQ(r.how, count == 40 || count > 1e20f ? "returned" : "script") << count;
    }
}

}  // namespace
