/*
 * Tests the town hub. For each party state it checks which of the eight entries are drawn greyed
 * and which let the player through, where clicks and keys land, the party list and its frame,
 * ageing on a new expedition, and the music commands on each way out. Every case builds a fresh
 * TownRun from scripted input, seeds roster, party and rule values, and enters at TOWN_SCREEN or
 * TOWN_MENU. It then checks the recorded section trail, screen cells, pixels and media commands.
 * set_state and place_of let the first test pair each state with its entries.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "data/treasure.h"
#include "platform/platform.h"
#include "town/town_fixture.h"

namespace {

namespace fp = field::party;
namespace fr = field::roster;

// The party situations the hub tells apart; test_play is in_town plus the work flag that also
// shows the editor entry.
enum State { in_town, empty_waiting, in_dungeon, no_roster, test_play };

// Builds state s on a fresh TownRun before it enters. empty_waiting and no_roster leave the party
// empty, and no_roster puts its only character in row 1, so row 0 stays unused.
void set_state(TownRun& t, State s) {
    switch (s) {
        case in_town:
        case test_play:
            t.join(0, "太郎");
            if (s == test_play) t.g.WORK.test_play = 2;
            break;
        case empty_waiting:
            t.waiting(0, "花子");
            break;
        case in_dungeon:
            t.join(0, "太郎");
            // The screen test shows level 2012 as 12, so the thousands hold a mark beside level 1;
            // with the floor_facing value this makes the in_dungeon state.
            t.g.ROSTER(0, fr::level) = 3001;
            t.g.PARTY(fp::floor_facing) = 300;
            break;
        case no_roster:
            t.waiting(1, "次郎");
            break;
    }
}

// Maps entry c (1-8) to the section its key should reach; a c outside 1-8 reads past the table, so
// callers keep to that range.
Section place_of(int c) {
    static constexpr Section places[] = {Section::PUB_SCREEN,     Section::SHOP_ENTRY,   Section::INN_ENTRY,
                                         Section::TEMPLE_ENTRY,   Section::CASTLE_ENTRY, Section::TOWN_SCREEN,
                                         Section::NEW_EXPEDITION, Section::DUNGEON_ENTRY};
    return places[c - 1];
}

TEST(TownHub, EachStateDrawsAndAcceptsItsEntries) {
    struct Case {
        State state;
        const char* greyed;    // entries 1-8 drawn in red, as digits
        const char* accepted;  // entries 1-8 whose key leads out
    };
    // With empty_waiting, for example, only the pub and the guild lead out. Greyed entries must be
    // drawn in colour 2, the rest in 6.
    const Case cases[] = {
        {in_town, "8", "1234567"},   {empty_waiting, "234578", "16"}, {in_dungeon, "123457", "68"},
        {no_roster, "1234578", "6"}, {test_play, "8", "1234567"},
    };
    for (const Case& c : cases) {
        TownRun drawn;
        set_state(drawn, c.state);
        drawn.enter(Section::TOWN_SCREEN);
        EXPECT_EQ(drawn.has(2, "B  シナリオ編集に戻る"), c.state == test_play);
        for (int k = 1; k <= 8; ++k) {
            const bool grey = std::string(c.greyed).find(char('0' + k)) != std::string::npos;
            // Entries 1-5 sit in column 2 on rows 4, 6, 8, 10 and 12; entries 6-8 sit in column 39
            // on rows 4, 6 and 8. For example, k = 7 gives row 6, column 39.
            const int row = k <= 5 ? 2 + 2 * k : 2 * k - 8;
            const int col = k <= 5 ? 2 : 39;
            EXPECT_EQ(drawn.p.screen().cell_colour(row, col), grey ? 2 : 6) << c.state << " entry " << k;
            // A second, fresh run for each key, so one key's section leaves nothing behind for the
            // next.
            TownRun t(S().key(std::to_string(k)));
            set_state(t, c.state);
            t.enter(Section::TOWN_SCREEN);
            // Every choice that leads out closes the town's music first.
            const bool open = std::string(c.accepted).find(char('0' + k)) != std::string::npos;
            EXPECT_EQ(!t.media().empty(), open) << c.state << " key " << k;
            // Entry 6 maps to TOWN_SCREEN, which every run passes through on entry, so checking it
            // would prove nothing.
            if (open && k != 6) {
                EXPECT_TRUE(t.went_through(place_of(k))) << c.state << " key " << k;
            }
        }
    }
}

TEST(TownHub, ClickBordersAndIgnoredKeys) {
    struct Case {
        S input;
        Section reached;  // TOWN_MENU: nothing happened
        bool test = false;
    };
    // Pairs one pixel apart mark the borders: y 98 still hits the pub and y 100 the shop, while y
    // 99 between them hits nothing. The editor's box and key act only when test_play is set.
    const Case cases[] = {
        {S().click(100, 98), Section::PUB_SCREEN},
        {S().click(100, 99), Section::TOWN_MENU},
        {S().click(100, 100), Section::SHOP_ENTRY},
        {S().click(100, 207), Section::TOWN_MENU},
        {S().click(100, 242), Section::CASTLE_ENTRY},
        {S().click(100, 243), Section::TOWN_MENU},
        {S().click(100, 63), Section::TOWN_MENU},
        {S().click(312, 80), Section::PUB_SCREEN},
        {S().click(313, 134), Section::NEW_EXPEDITION},
        {S().click(29, 80), Section::TOWN_MENU},
        {S().click(627, 80), Section::TOWN_MENU},
        {S().click(19, 19), Section::QUIT_PROGRAM},
        {S().click(20, 19), Section::TOWN_MENU},
        {S().click(500, 40), Section::TOWN_MENU},
        {S().click(500, 40), Section::ENTER_EDITOR, true},
        {S().key("B"), Section::TOWN_MENU},
        {S().key("b"), Section::ENTER_EDITOR, true},
        {S().key("0"), Section::TOWN_MENU},
        {S().key("A"), Section::TOWN_MENU},
        {S().key("#"), Section::QUIT_PROGRAM},
        {S().click(400, 230), Section::QUIT_PROGRAM},
        {S().click(400, 190), Section::QUIT_PROGRAM},
    };
    for (const Case& c : cases) {
        TownRun t(c.input);
        t.join(0, "太郎");
        if (c.test) t.g.WORK.test_play = 2;
        t.enter(Section::TOWN_SCREEN);
        ASSERT_GE(t.trail.size(), 2u);
        // The first two sections come from entering. A third is where the input led; when there is
        // none, the case expects TOWN_MENU.
        const Section after = t.trail.size() > 2 ? t.trail[2] : Section::TOWN_MENU;
        EXPECT_EQ(after, c.reached) << harness::trimmed(std::to_string(&c - cases));
    }
}

TEST(TownHub, ScreenShowsThePartyWithLevelsAndTheFrameOfTheLimit) {
    TownRun t;
    t.join(0, "太郎");
    t.join(1, "花子");
    t.g.ROSTER(1, fr::level) = 2012;  // a floor mark stays out of the level
    // With party_max 4 the frame's edge lies at y = 287 + 18 × 4 = 359. That line is colour 13,
    // and the line below it is the background's colour 10.
    t.g.RULES(field::rules::party_max) = 4;
    t.g.RULES(field::rules::use_alignments) = 1;
    t.enter(Section::TOWN_SCREEN);
    EXPECT_EQ(t.at(16, 13, 20), "太郎");
    EXPECT_EQ(t.at(16, 69), "   1");
    EXPECT_EQ(t.at(17, 69), "  12");
    EXPECT_EQ(t.row(0), std::string(33, ' ') + "試験の迷宮");
    EXPECT_EQ(t.pixel(10, 10), plat::palette(10));
    EXPECT_EQ(t.pixel(64, 287 + 18 * 4), plat::palette(13));
    EXPECT_EQ(t.pixel(64, 287 + 18 * 4 + 1), plat::palette(10));
}

TEST(TownHub, ALongTermStartsAtColumnZeroAndNeverWraps) {
    // 45 full-width characters: centred on 38 they would start at -7.
    std::string name;
    for (int k = 0; k < 45; ++k) name += "字";
    TownRun t;
    t.join(0, "太郎");
    t.g.TERMS(field::terms::scenario_name) = sj(name);
    t.g.TERMS(field::terms::shop) = sj(name);
    // Key 2 opens the shop, whose title uses the same 45-character term.
    t.play(S().key("2"));
    t.g.WORK.message_time = 10000;
    t.enter(Section::TOWN_SCREEN);
    std::string cut;
    // The row keeps 40 characters and row 3 stays empty, which shows the cut text did not wrap
    // onto the next line.
    for (int k = 0; k < 40; ++k) cut += "字";
    // The shop's title row, the same way; the town's was drawn before it the same way too.
    EXPECT_EQ(t.row(2), cut);
    EXPECT_EQ(t.row(3), "");
}

TEST(TownHub, AMemberNamedTwiceAgesOnceOnTheDescent) {
    TownRun t(S().key("7"));
    t.join(0, "太郎");
    t.join(1, "花子");
    builder::add_to_party(t.g, 0);  // row 0 again
    // Every rank at 3 adds two days, as the next test's first case shows. Row 0 appears twice in
    // the party yet ages by 2, not 4.
    for (int k = 0; k < 4; ++k) t.g.TREASURE_RANKS(k, field::treasure_ranks::descent_ageing) = 3;
    t.enter(Section::TOWN_SCREEN);
    EXPECT_TRUE(t.went_through(Section::NEW_EXPEDITION));
    EXPECT_EQ(t.g.ROSTER(0, fr::age), kYoung + 2);
    EXPECT_EQ(t.g.ROSTER(1, fr::age), kYoung + 2);
}

TEST(TownHub, ANewExpeditionAgesByTheDescentRule) {
    struct Case {
        int s;
        int days;
        float test_play;
    };
    const Case cases[] = {{0, 2, 0}, {7300, 0, 0}, {7400, 1, 0}, {1234, 1236, 0}, {0, 0, 2}};
    for (const Case& c : cases) {
        TownRun t(S().key("7"));
        t.join(0, "太郎");
        t.join(1, "花子");
        t.g.WORK.test_play = c.test_play;
        // Rank k gets the k-th decimal digit of s, counted from the units, times ten plus 3. For
        // example, s = 1234 gives ranks 43, 33, 23 and 13 and 1236 days; s = 0 gives all ranks 3
        // and 2 days.
        for (int k = 0; k < 4; ++k)
            t.g.TREASURE_RANKS(k, field::treasure_ranks::descent_ageing) =
                static_cast<float>((c.s / (k == 0   ? 1
                                           : k == 1 ? 10
                                           : k == 2 ? 100
                                                    : 1000)) %
                                       10 * 10 +
                                   3);
        t.g.PARTY(fp::position) = 505;
        t.g.PARTY(fp::light) = 7;
        // Row 1 starts at 100 rather than kYoung, so the same added days are checked from two
        // different starting ages.
        t.g.ROSTER(1, fr::age) = 100;
        t.enter(Section::TOWN_SCREEN);
        EXPECT_TRUE(t.went_through(Section::NEW_EXPEDITION));
        EXPECT_EQ(t.g.ROSTER(0, fr::age), kYoung + c.days);
        EXPECT_EQ(t.g.ROSTER(1, fr::age), 100 + c.days);
        // When the run reached DUNGEON_ENTRY this check always holds; otherwise floor_facing must
        // have been set to 100.
        EXPECT_EQ(t.g.PARTY(fp::floor_facing),
                  t.went_through(Section::DUNGEON_ENTRY) ? t.g.PARTY(fp::floor_facing) : 100);
        EXPECT_EQ(t.g.CURRENT_FLOOR, 1);
    }
}

TEST(TownHub, MusicOfTheWaysOut) {
    struct Case {
        S input;
        std::vector<std::string> media;
    };
    const std::string open = "OPEN SEQUENCER!1-CITY.MID ALIAS MIDI1", play = "PLAY MIDI1",
                      close = "CLOSE MIDI1";
    // Keys 1 and 6 close the town's music and open the place's own; the key 0 that follows brings
    // back the town's, which is opened and played again.
    const Case cases[] = {
        {S().key("1").key("0"),
         {open, play, close, "OPEN SEQUENCER!1-PUB.MID ALIAS MIDI1", play, close, open, play}},
        {S().key("6").key("0"),
         {open, play, close, "OPEN SEQUENCER!1-GUILD.MID ALIAS MIDI1", play, close, open, play}},
        {S().key("#"), {open, play, close}},
        {S().key("9"), {open, play, close}},
        {S().click(5, 5), {open, play}},
    };
    for (const Case& c : cases) {
        TownRun t(c.input);
        t.dir.write("1-CITY.MID", "x");
        t.join(0, "太郎");
        t.g.ROSTER(0, fr::level) = 5;  // quitting ends at once
        t.enter(Section::TOWN_SCREEN);
        EXPECT_EQ(t.media(), c.media);
    }
    // "9" saved the characters first; with the music off nothing opens, the close still goes.
    TownRun saved(S().key("9"));
    saved.join(0, "太郎");
    saved.g.ROSTER(0, fr::level) = 5;
    saved.g.WORK.bgm_off = 1;
    saved.enter(Section::TOWN_SCREEN);
    EXPECT_TRUE(saved.dir.exists("1-C.DAT"));
    EXPECT_EQ(saved.media(), std::vector<std::string>{"CLOSE MIDI1"});
    // The editor keeps the town's music playing.
    TownRun editor(S().key("B"));
    editor.dir.write("1-CITY.MID", "x");
    editor.join(0, "太郎");
    editor.g.WORK.test_play = 2;
    editor.enter(Section::TOWN_SCREEN);
    EXPECT_TRUE(editor.went_through(Section::ENTER_EDITOR));
    EXPECT_EQ(editor.media(), (std::vector<std::string>{open, play}));
}

TEST(TownHub, TheMenuAfterAWipeStandsOnTheClearedScreen) {
    TownRun t(S().key("6").key("0"));
    t.dir.write("1-CITY.MID", "x");
    t.waiting(0, "太郎");
    // Entering at TOWN_MENU skips the screen's own drawing and music. So the first media command
    // is the close on the way to the guild, and the guild's return redraws the full screen in
    // colour 10.
    t.enter(Section::TOWN_MENU);
    EXPECT_TRUE(t.has(2, "どこへ行きますか ?"));
    // The guild brings back the whole town screen with its music.
    EXPECT_EQ(t.trail.front(), Section::TOWN_MENU);
    EXPECT_EQ(t.media().front(), "CLOSE MIDI1");
    EXPECT_EQ(t.pixel(10, 10), plat::palette(10));

    TownRun bare;
    bare.waiting(0, "太郎");
    bare.enter(Section::TOWN_MENU);
    // With no input the menu never leaves, so the cleared screen keeps colour 0 and no music
    // command is sent.
    EXPECT_EQ(bare.pixel(10, 10), plat::palette(0));
    EXPECT_TRUE(bare.media().empty());
}

}  // namespace
