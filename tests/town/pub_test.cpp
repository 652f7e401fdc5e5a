/*
 * Tests the pub screen: adding waiting characters to the party by key or click, removing members,
 * the alignment rule, which characters the waiting list shows, name clicks and the settings key.
 * Each case builds a Pub from scripted input S and seeds roster and party fields directly on g. It
 * then enters Section::PUB_SCREEN and checks party cells, roster fields, screen text, the trail of
 * sections visited or the media commands sent.
 */
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "town/town_fixture.h"

namespace {

namespace fp = field::party;
namespace fr = field::roster;

struct Pub : TownRun {
    using TownRun::TownRun;
    // Party rows, in marching order.
    std::vector<int> members() const {
        std::vector<int> out;
        // Party cells hold roster row plus one, starting at fp::members for place 1, so a cell
        // holding 10 yields row 9; cells past party() are not read.
        for (int s = 1; s <= party(); ++s) out.push_back(static_cast<int>(g.PARTY(fp::members - 1 + s)) - 1);
        return out;
    }
};

// After "1", digits pick list entries 1 to 9 and letters of either case go on from the tenth: "A"
// is row 9 and "K" row 19. "L" with 20 waiting, "C" with 11 and "4" with 3 point past the list and
// add nobody. In the "0" "1" "2" case, row 1 ends up as the only member.
TEST(Pub, AddingByKeyAndClick) {
    struct Case {
        int waiting;
        S input;
        int joined;  // roster row, -1 for nobody
    };
    const Case cases[] = {
        {11, S().key("1").key("A"), 9},
        {11, S().key("1").key("a"), 9},
        {20, S().key("1").key("K"), 19},
        {20, S().key("1").key("k"), 19},
        {20, S().key("1").key("L"), -1},
        {11, S().key("1").key("C"), -1},
        {3, S().key("1").key("4"), -1},
        {3, S().key("1").key("3"), 2},
        {3, S().key("1").click(12, 36), 1},
        {3, S().key("1").click(116, 53), 1},
        {3, S().key("1").click(117, 40), -1},
        {3, S().key("1").click(50, 17), -1},
        {3, S().key("1").key("0").key("1").key("2"), 1},
        {3, S().click(100, 390).click(450, 400), -1},
    };
    for (const Case& c : cases) {
        Pub t(c.input);
        for (int r = 0; r < c.waiting; ++r) t.waiting(r, "待");
        t.enter(Section::PUB_SCREEN);
        if (c.joined < 0) {
            // Streaming &c - cases names the failing case by its index.
            EXPECT_EQ(t.party(), 0) << &c - cases;
        } else {
            EXPECT_EQ(t.members(), std::vector<int>{c.joined}) << &c - cases;
            // The cell after the single member must stay empty.
            EXPECT_EQ(t.g.PARTY(fp::members + 1), 0);
        }
    }
}

// With a stored size of 9 or -1 and the first cell taken, both values stay as they were. Only a
// free first cell (0) lets row 0 join, which gives size 1 and cell 1.
TEST(Pub, ADamagedSizeNeverPutsANewMemberOverAStoredOne) {
    struct Case {
        float size, first;             // stored: PARTY.size and the first member cell
        float size_after, first_after;
    };
    const Case cases[] = {
        {9, 6, 9, 6},
        {-1, 6, -1, 6},
        {9, 0, 1, 1},  // the cell is free: the new member takes it
    };
    for (const Case& c : cases) {
        Pub t(S().key("1").key("1"));
        for (int r = 0; r < 3; ++r) t.waiting(r, "待");
        t.g.PARTY(fp::size) = c.size;
        t.g.PARTY(fp::members) = c.first;
        t.enter(Section::PUB_SCREEN);
        EXPECT_EQ(t.g.PARTY(fp::size), c.size_after) << c.size << " " << c.first;
        EXPECT_EQ(t.g.PARTY(fp::members), c.first_after) << c.size << " " << c.first;
    }
}

// Profile is 100 times the alignment digit. With alignments in use and mixing off, 1 and 3 refuse
// each other both ways, while 0 and 2 join anyone. Turning on mixing or turning off alignments
// lets 1 join a party holding 3, or 3 join a party holding 1.
TEST(Pub, AlignmentRule) {
    struct Case {
        int joining;             // alignment digit of the one who would join
        std::vector<int> party;  // members' alignment digits
        float use, mixed;
        bool joins;
    };
    const Case cases[] = {
        {1, {2, 3}, 1, 0, false}, {3, {1}, 1, 0, false}, {2, {1, 3}, 1, 0, true}, {0, {1, 3}, 1, 0, true},
        {1, {2, 2}, 1, 0, true},  {1, {3}, 1, 1, true},  {3, {1}, 0, 0, true},
    };
    for (const Case& c : cases) {
        Pub t(S().key("1").key("1"));
        t.g.RULES(field::rules::use_alignments) = c.use;
        t.g.RULES(field::rules::mixed_alignments) = c.mixed;
        for (std::size_t i = 0; i < c.party.size(); ++i) {
            t.join(static_cast<int>(i), "員");
            t.g.ROSTER(static_cast<int>(i), fr::profile) = static_cast<float>(100 * c.party[i]);
        }
        t.waiting(10, "新");
        t.g.ROSTER(10, fr::profile) = static_cast<float>(100 * c.joining);
        t.enter(Section::PUB_SCREEN);
        EXPECT_EQ(t.party(), static_cast<int>(c.party.size()) + (c.joins ? 1 : 0)) << &c - cases;
    }
}

// Removing place 2 of four shifts rows 2 and 3 up and zeroes the fourth cell. The removed row's
// level drops from 3004 to 4, and its left_position is cleared.
TEST(Pub, RemovingClosesTheGapAndClearsTheDungeonMarks) {
    Pub t(S().key("2").key("2"));
    for (int r = 0; r < 4; ++r) t.join(r, "員");
    t.g.ROSTER(1, fr::level) = 3004;
    t.g.ROSTER(1, fr::left_position) = 10505;
    t.enter(Section::PUB_SCREEN);
    EXPECT_EQ(t.members(), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(t.g.PARTY(fp::members + 3), 0);
    EXPECT_EQ(t.g.ROSTER(1, fr::level), 4);
    EXPECT_EQ(t.g.ROSTER(1, fr::left_position), 0);
    // Back on the pub screen the removed member waits in the list.
    EXPECT_EQ(t.at(1, 2, 5), "員");

    // The only member goes without a question; a click on place 1's band does the same for two.
    Pub only(S().key("2"));
    only.join(0, "太郎");
    only.enter(Section::PUB_SCREEN);
    EXPECT_EQ(only.party(), 0);
    // The click's y of 36 + 31 + 1 = 68 removes row 0 and keeps row 1.
    Pub click(S().key("2").click(372, 36 + 31 + 1));
    click.join(0, "太郎");
    click.join(1, "花子");
    click.enter(Section::PUB_SCREEN);
    EXPECT_EQ(click.members(), std::vector<int>{1});
    // Going back leaves the party as it was.
    Pub back(S().key("2").key("0").key("9"));
    back.join(0, "太郎");
    back.join(1, "花子");
    back.enter(Section::PUB_SCREEN);
    EXPECT_EQ(back.members(), (std::vector<int>{0, 1}));
}

// An asleep row (status 11), a poisoned row (1001) and a row whose level 3005 puts it on floor 3
// are all left out. Only rows 0 and 4 are listed and counted, and the party member shows on its
// own row.
TEST(Pub, WaitingListTakesOnlyTheHealthyInTown) {
    Pub t;
    t.waiting(0, "一");
    t.waiting(1, "二", 11);  // asleep
    t.waiting(2, "三");
    t.g.ROSTER(2, fr::level) = 3005;  // stays on floor 3
    t.waiting(3, "四", 1001);         // poisoned
    t.waiting(4, "五");
    t.join(5, "六");
    t.enter(Section::PUB_SCREEN);
    EXPECT_EQ(t.at(1, 2, 3), "一");
    EXPECT_EQ(t.at(2, 2, 3), "五");
    EXPECT_EQ(t.at(3, 2, 3), "");
    EXPECT_EQ(t.at(1, 27, 33), "LV.  1");
    EXPECT_EQ(t.at(1, 34, 43), "   5 / 8");
    EXPECT_EQ(t.at(4, 47, 48), "六");
    EXPECT_EQ(t.g.WAITING_COUNT, 2);
    // The party's frame ends at y 36 x limit + 58.
    EXPECT_EQ(t.pixel(639, 346), plat::palette(11));
}

// With no character fit to list, control passes through the pub commands straight back to the
// town.
TEST(Pub, NobodyToListGivesWayToTheTown) {
    Pub t;
    t.waiting(0, "一", 20000);
    t.enter(Section::PUB_SCREEN);
    EXPECT_EQ(t.trail, (std::vector<Section>{Section::PUB_SCREEN, Section::PUB_COMMANDS, Section::TOWN_SCREEN,
                                             Section::TOWN_MENU}));
}

// A click on the second party name opens that character's sheet, resets mouse_y and returns to the
// pub. A click on the first waiting name opens row 0's sheet.
TEST(Pub, NameClicksShowTheCharacter) {
    Pub member(S().click(400, 36 * 2 + 31).key("0").key("0"));
    member.join(0, "太郎");
    member.join(1, "花子");
    member.enter(Section::PUB_SCREEN);
    // The character menu opened straight on the second member's sheet and took the click's row.
    EXPECT_EQ(member.g.WORK.current_char, 1);
    EXPECT_EQ(member.g.WORK.mouse_y, 0);
    EXPECT_EQ(std::count(member.trail.begin(), member.trail.end(), Section::PUB_SCREEN), 2);

    Pub sheet(S().click(12, 18));
    sheet.waiting(0, "太郎");
    sheet.waiting(1, "花子");
    sheet.enter(Section::PUB_SCREEN);
    EXPECT_EQ(sheet.g.WORK.current_char, 0);
    EXPECT_NE(sheet.row(22).find("Click Left Button"), std::string::npos);
}

// Returning from the settings opens and plays the pub music a second time.
TEST(Pub, SettingsSendTheMusicAgain) {
    Pub t(S().key("4").key("0"));
    t.join(0, "太郎");
    t.enter(Section::PUB_SCREEN);
    EXPECT_EQ(t.media(), (std::vector<std::string>{"OPEN SEQUENCER!1-PUB.MID ALIAS MIDI1", "PLAY MIDI1",
                                                   "OPEN SEQUENCER!1-PUB.MID ALIAS MIDI1", "PLAY MIDI1"}));
}

}  // namespace
