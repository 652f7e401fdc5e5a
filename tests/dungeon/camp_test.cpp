/*
 * Tests the camp menu and the walk's change-order and find-characters screens by feeding scripted
 * keys, clicks and waits to a Walk. The camp helper runs CAMP and turns the way it left into an
 * Outcome, so one table can compare results. A normal return means the walk resumed, and
 * ContinueAt carries the section it names. ScriptEnded means the camp was still waiting for input,
 * and ProgramEnd means the program stopped. The tests then check the chosen entry, box pixels, the
 * media log, roster fields written on leaving, saved files and hint text.
 */
#include <gtest/gtest.h>

#include "data/battle_state.h"
#include "data/characters.h"
#include "data/rules.h"
#include "dungeon/dungeon.h"
#include "dungeon/floor_builder.h"
#include "dungeon/walk.h"
#include "platform/screen.h"

namespace {

using dungeon_test::Walk;
using S = plat::Script;

// How a run of the camp ended: it resumed the walk, it still waits for input, the program ended,
// or it continued at a section.
struct Outcome {
    // Only section outcomes set at; the others keep END.
    enum Kind { resumed, waiting, ended, section } kind;
    Section at = Section::END;
    // Equality compares both kind and at, so a non-section outcome matches only with at still END.
    bool operator==(const Outcome&) const = default;
};

// Each way out of CAMP is mapped by its own catch; an exception of any other type passes through
// and fails the test.
Outcome camp(Walk& w) {
    try {
        CAMP(w.g);
        return {Outcome::resumed};
    } catch (const ContinueAt& c) {
        return {Outcome::section, c.section};
    } catch (const plat::ScriptEnded&) {
        return {Outcome::waiting};
    } catch (const plat::ProgramEnd&) {
        return {Outcome::ended};
    }
}

// Stands the party on floor 1 at (5, 5) facing north unless told otherwise, since CAMP reads the
// party's position.
Walk& camping(Walk& w, int x = 5, int y = 5, int facing = field::compass::north, int floor = 1) {
    w.stand_at(floor, x, y, facing);
    return w;
}

// Letters work in either case, and digits are alternatives to them (1 for L, 5 for J). Clicks land
// in the box rows at y 270, 300, 340, 380 and 420.
TEST(Camp, KeysAndClicksChooseTheirEntries) {
    struct Case {
        S input;
        int choice;
    };
    const Case cases[] = {
        {S().key("L"), 1},         {S().key("1"), 1},        {S().key("r"), 2},
        {S().key("D"), 3},         {S().key("f"), 4},        {S().key("J"), 5},
        {S().key("5"), 5},         {S().key("s"), 6},        {S().key("T"), 7},
        {S().key("c"), 8},         {S().key("V"), 9},        {S().key("#"), 10},
        {S().click(300, 270), 1},  {S().click(500, 270), 2}, {S().click(100, 300), 3},
        {S().click(300, 300), 4},  {S().click(500, 300), 5}, {S().click(200, 340), 6},
        {S().click(500, 340), 7},  {S().click(100, 380), 8}, {S().click(300, 380), 9},
        {S().click(200, 420), 10},
    };
    for (const Case& c : cases) {
        Walk w(c.input);
        w.member(2, "キ");
        camping(w);
        // Starting at -1 makes the check show that CAMP itself stored the choice.
        w.g.CAMP_CHOICE = -1;
        camp(w);
        EXPECT_EQ(w.g.CAMP_CHOICE, c.choice);
    }
    // Resume: by key or by either resume box; the drained levels are cleared and the music closed.
    for (const S& input : {S().key("P"), S().key("0"), S().click(100, 270), S().click(500, 420)}) {
        Walk w(input);
        camping(w);
        // Resuming must clear this drained count from 3 to 0 and close MIDI1 as the last media
        // command.
        w.g.MEMBER_STATE(1, field::member_state::drained_levels) = 3;
        EXPECT_EQ(camp(w), Outcome{Outcome::resumed});
        EXPECT_EQ(w.g.MEMBER_STATE(1, field::member_state::drained_levels), 0);
        EXPECT_EQ(w.media().back(), "CLOSE MIDI1");
    }
}

// With one member, keys R and 9 and a click on box C pick dim entries, so the camp only redraws
// and keeps waiting. Boxes C and J are drawn without the colour-15 frame, while box E keeps it.
TEST(Camp, DimEntriesHaveNoBoxAndOnlyRedrawTheScreen) {
    Walk w(S().key("R").key("9").click(500, 270));
    w.g.PARTY(field::party::size) = 1;
    camping(w);
    EXPECT_EQ(camp(w), Outcome{Outcome::waiting});
    EXPECT_NE(w.pixel(458, 270), plat::palette(15));  // box C
    EXPECT_NE(w.pixel(242, 380), plat::palette(15));  // box J
    EXPECT_EQ(w.pixel(242, 300), plat::palette(15));  // box E
    // The camp's music was sent once: the dim entries went back to the screen only.
    EXPECT_EQ(std::count(w.media().begin(), w.media().end(), "PLAY MIDI1"), 1);

    // With party_max 2, the F entry's box at (242, 300) loses its frame, and its key again sends
    // no second PLAY.
    Walk full(S().key("F"));
    full.g.RULES(field::rules::party_max) = 2;
    camping(full);
    EXPECT_EQ(camp(full), Outcome{Outcome::waiting});
    EXPECT_NE(full.pixel(242, 300), plat::palette(15));
    EXPECT_EQ(std::count(full.media().begin(), full.media().end(), "PLAY MIDI1"), 1);
}

// During test play, state 2, box A or key b leaves for the editor while P still resumes. With
// state 0, B only waits and box A resumes.
TEST(Camp, TestPlayGoesBackToTheEditorByBoxAOrB) {
    struct Case {
        S input;
        int test_play;
        Outcome outcome;
    };
    const Case cases[] = {{S().click(100, 270), 2, {Outcome::section, Section::ENTER_EDITOR}},
                          {S().key("b"), 2, {Outcome::section, Section::ENTER_EDITOR}},
                          {S().key("P"), 2, {Outcome::resumed}},
                          {S().key("B"), 0, {Outcome::waiting}},
                          {S().click(100, 270), 0, {Outcome::resumed}}};
    for (const Case& c : cases) {
        Walk w(c.input);
        w.g.WORK.test_play = static_cast<float>(c.test_play);
        camping(w);
        EXPECT_EQ(camp(w), c.outcome);
    }
}

// The character view's result is read through spell_code and the party floor. 8000 leads to
// IN_ROCK, 9000 to PARTY_WIPED, floor 0 to the town screen, and code 1000 on floor 2 leaves the
// camp waiting.
TEST(Camp, WhatTheCharacterViewLeavesDecidesWhereTheCampGoes) {
    struct Case {
        float spell_code;
        int floor;
        Outcome outcome;
    };
    const Case cases[] = {{8000, 1, {Outcome::section, Section::IN_ROCK}},
                          {9000, 1, {Outcome::section, Section::PARTY_WIPED}},
                          {1000, 0, {Outcome::section, Section::TOWN_SCREEN}},
                          {1000, 2, {Outcome::waiting}}};
    for (const Case& c : cases) {
        Walk w(S().key("L"));
        camping(w);
        int waits = 0;
        // The character menu's wait is the first one past the script: there the spell "happens".
        w.p.set_feed([&] {
            // The first fed wait stands in for a spell cast inside the character view: it sets the
            // code and floor, then answers 0.
            if (++waits == 1) {
                w.g.WORK.spell_code = c.spell_code;
                set_party_floor_facing(w.g, c.floor, 0);
                return plat::ScriptItem{plat::ScriptItem::Key, "0"};  // leaves the member choice
            }
            return plat::ScriptItem{plat::ScriptItem::Close};
        });
        const Outcome o = camp(w);
        // Close may end the program instead of waiting, so an ended outcome is counted as waiting
        // here.
        EXPECT_EQ(o.kind == Outcome::ended ? Outcome{Outcome::waiting} : o, c.outcome) << c.spell_code;
    }
    // A stale code from earlier play does not count.
    Walk w(S().key("L").key("x"));
    camping(w);
    // The code is set before the camp opens; the L entry alone must not act on it.
    w.g.WORK.spell_code = 8000;
    EXPECT_EQ(camp(w), Outcome{Outcome::waiting});
}

// Each case is a key and click sequence with the expected order; out-of-range digits (9, 4) change
// nothing, a lone 0 leaves the order as it was, and the fourth case ends unchanged after its
// click.
TEST(ChangeOrder, PicksUndoAndCancel) {
    struct Case {
        S input;
        std::vector<int> order;  // roster rows + 1 afterwards
    };
    const Case cases[] = {
        {S().key("3").key("1").key("2"), {3, 1, 2}},
        {S().key("3").key("9").key("2").key("2").key("1").click(100, 36 * 3 + 115), {2, 1, 3}},
        {S().key("2").key("0"), {1, 2, 3}},
        {S().key("9").key("4").key("2").click(413, 80), {1, 2, 3}},
    };
    for (const Case& c : cases) {
        Walk w(c.input);
        w.member(2, "キ");
        camping(w);
        // Each slot's cover value starts equal to its roster row + 1, so the check shows cover
        // moving with the member.
        for (int s = 0; s < 3; ++s)
            w.g.MEMBER_STATE(s, field::member_state::cover) = static_cast<float>(s + 1);
        // A marker value that CHANGE_ORDER must not overwrite while it works.
        w.g.WORK.moved_flag = 2;
        walk::CHANGE_ORDER(w.g);
        for (int s = 1; s <= 3; ++s) {
            // PARTY(s) holds roster row + 1 for slot s.
            EXPECT_EQ(w.g.PARTY(s), c.order[static_cast<std::size_t>(s - 1)]);
            // Each member's battle row moves with it.
            EXPECT_EQ(w.g.MEMBER_STATE(s - 1, field::member_state::cover),
                      c.order[static_cast<std::size_t>(s - 1)]);
        }
        // The old list is kept apart from the shared cells.
        EXPECT_EQ(w.g.WORK.moved_flag, 2);
    }
}

// Leaving stores floor × 1000 + level, so level 12 on floor 3 gives 3012. The position is facing
// digit × 10000 + x × 100 + y, so west at (7, 15) gives 30715. D saves and empties the party for
// town, S saves and quits, and # ends without saving.
TEST(LeaveCamp, MarksTheMembersWhereTheyStandAndLeavesByTheChoice) {
    struct Case {
        const char* key;
        Outcome outcome;
        bool saved;
    };
    const Case cases[] = {{"D", {Outcome::section, Section::TOWN_SCREEN}, true},
                          {"S", {Outcome::section, Section::QUIT_PROGRAM}, true},
                          {"#", {Outcome::ended}, false}};
    for (const Case& c : cases) {
        Walk w(S().key(c.key).key("y"), 15);
        w.g.ROSTER(0, field::roster::level) = 12;
        w.g.ROSTER(1, field::roster::level) = 999;
        camping(w, 7, 15, field::compass::west, 3);
        EXPECT_EQ(camp(w), c.outcome);
        EXPECT_EQ(w.g.ROSTER(0, field::roster::level), 3012);
        EXPECT_EQ(w.g.ROSTER(0, field::roster::left_position), 30715);
        EXPECT_EQ(w.dir.exists("1-C.DAT"), c.saved);
        EXPECT_EQ(party_size(w.g), std::string(c.key) == "D" ? 0 : 2);
    }
    // A click between the boxes or above them waits on; "n" goes back to the camp.
    Walk w(S().key("S").click(300, 410).click(250, 399).key("n"));
    camping(w, 6, 6);
    EXPECT_EQ(camp(w), Outcome{Outcome::waiting});
    EXPECT_EQ(w.g.ROSTER(0, field::roster::left_position), 606);
    EXPECT_FALSE(w.dir.exists("1-C.DAT"));
    EXPECT_EQ(std::count(w.media().begin(), w.media().end(), "PLAY MIDI1"), 2);
}

// Row 5 is left on the given floor and cell while the party stands on floor 2. The hint on screen
// row 20 names the direction, above or below for floors 1 and 3, or nobody when the floor is 0.
TEST(FindCharacters, HintsPointAtTheFirstRowLeftElsewhere) {
    struct Case {
        int floor, x, y;
        const char* hint;
    };
    const Case cases[] = {{2, 5, 9, "北に誰かいるようです"},     {2, 5, 1, "南に誰かいるようです"},
                          {2, 19, 5, "東に誰かいるようです"},    {2, 0, 5, "西に誰かいるようです"},
                          {2, 9, 9, "北東に誰かいるようです"},   {2, 1, 1, "南西に誰かいるようです"},
                          {2, 9, 1, "南東に誰かいるようです"},   {2, 1, 9, "北西に誰かいるようです"},
                          {1, 5, 5, "上の方に誰かいるようです"}, {3, 5, 5, "下の方に誰かいるようです"},
                          {0, 5, 5, "誰もいないようです"}};
    for (const Case& c : cases) {
        Walk w;
        w.g.ROSTER(5, field::roster::status) = 20000;
        w.g.ROSTER(5, field::roster::level) = static_cast<float>(1000 * c.floor + 3);
        w.g.ROSTER(5, field::roster::left_position) = static_cast<float>(100 * c.x + c.y);
        // For the east and west cases the party stands at the opposite edge, x 0 or 19, so the row
        // lies in that direction.
        w.stand_at(2, c.x == 19 || c.x == 0 ? (c.x == 19 ? 0 : 19) : 5, 5, field::compass::north);
        walk::FIND_CHARACTERS(w.g);
        EXPECT_NE(w.row(20).find(c.hint), std::string::npos) << c.hint;
    }
}

// Twelve rows, 5 to 16, wait on floor 2 at (5, 5). The click at y 18 × 10 + 80 reaches the tenth
// entry, which one digit key cannot. After that pick the list renumbers, so the later key 1 adds
// row 5.
TEST(FindCharacters, TenOrMoreAreReachedByClickAndTheListRenumbers) {
    Walk w(S().key("1").click(200, 18 * 10 + 80).key("1").key("0"));
    w.g.RULES(field::rules::party_max) = 8;
    for (int r = 5; r < 17; ++r) {
        w.g.ROSTER(r, field::roster::level) = 2001;
        // The ten-thousands digit 3 only holds the facing, so the row still counts as left at (5,
        // 5).
        w.g.ROSTER(r, field::roster::left_position) = 30000 + 505;  // facing west: ignored
    }
    w.stand_at(2, 5, 5, field::compass::north);
    walk::FIND_CHARACTERS(w.g);
    ASSERT_EQ(party_size(w.g), 4);
    EXPECT_EQ(w.g.PARTY(3), 15);  // entry 10: row 14
    EXPECT_EQ(w.g.PARTY(4), 6);   // entry 1: row 5
}

}  // namespace
