#include <gtest/gtest.h>

#include <algorithm>

#include "data/characters.h"
#include "platform/platform.h"
#include "shell/shell.h"
#include "support/harness.h"
#include "support/scenario_builder.h"
#include "ui/ui.h"

namespace {

using S = plat::Script;

// A folder holding the fixture scenario in slot "1" (its characters all at level 4 or below unless
// told otherwise).
struct ScenarioRun {
    harness::Run r;
    explicit ScenarioRun(S s, float level = 4) : r(std::move(s)) {
        builder::write_sample(r, 2, [&](Game& writer) { writer.ROSTER(0, field::roster::level) = level; });
    }
};

TEST(PlayThrough, FromTheMainMenuToTheTownWithItsMusic) {
    ScenarioRun s(S().key("1").key("1"));
    s.r.dir.write("1-CITY.WAV", "x");
    s.r.run();
    const Game& g = s.r.g;
    EXPECT_EQ(s.r.trail, (std::vector<Section>{Section::RESTART, Section::MAIN_MENU, Section::SCENARIO_LIST,
                                               Section::LOAD_SCENARIO, Section::PREPARE_PLAY,
                                               Section::TOWN_SCREEN, Section::TOWN_MENU}));
    EXPECT_EQ(g.FILE_STEMS(2), "1");
    // No MIDI town piece: the WAVE one plays, and the kind stays WAVE for every later place.
    EXPECT_EQ(s.r.media(), (std::vector<std::string>{"OPEN 1-CITY.WAV ALIAS WAVE1", "PLAY WAVE1"}));
    EXPECT_EQ(g.WORK.bgm_kind, 1);
    EXPECT_NE(s.r.row(2).find("どこへ行きますか ?"), std::string::npos);
}

TEST(PlayThrough, SettingsChangedInTownSurviveTheSaveAndTheNextLoad) {
    // Town: "1" the pub, "4" its settings; message time key 7 (4900); display mode 3; the music off;
    // back, out of the pub; then "9" save and quit. The roster's levels are low, so the closing
    // notice comes; its box ends.
    ScenarioRun s(S().key("1")
                      .key("1")
                      .key("1")
                      .key("4")
                      .key("1")
                      .key("7")
                      .key("2")
                      .key("3")
                      .key("3")
                      .key("4")
                      .key("0")
                      .key("0")
                      .key("9")
                      .click(300, 420));
    s.r.dir.write("1-CITY.MID", "x");
    s.r.run();
    EXPECT_EQ(s.r.ended_by, "end");
    EXPECT_TRUE(s.r.went_through(Section::QUIT_PROGRAM));
    EXPECT_EQ(s.r.media(),
              (std::vector<std::string>{"OPEN SEQUENCER!1-CITY.MID ALIAS MIDI1", "PLAY MIDI1", "CLOSE MIDI1",
                                        "OPEN SEQUENCER!1-PUB.MID ALIAS MIDI1", "PLAY MIDI1", "CLOSE MIDI1",
                                        "CLOSE MIDI1", "CLOSE MIDI1", "CLOSE MIDI1"}));

    harness::Run later(s.r, S().key("1").key("1"));
    later.run();
    ASSERT_NE(later.ended_by, "error");
    const Game& back = later.g;
    EXPECT_TRUE(later.went_through(Section::TOWN_MENU));
    EXPECT_EQ(back.WORK.message_time, 4900);
    EXPECT_EQ(back.WORK.display_mode, 2);
    EXPECT_EQ(back.WORK.bgm_off, 1);
    EXPECT_EQ(back.WORK.bgm_kind, 0);
    // The fields that carried the music settings in the file hold their own values again.
    EXPECT_EQ(back.ROSTER(18, 13), s.r.g.ROSTER(18, 13));
    EXPECT_EQ(back.ROSTER(19, 13), s.r.g.ROSTER(19, 13));
    EXPECT_LT(back.ROSTER(18, 13), 10000);
    EXPECT_EQ(back.PARTY(field::party::levitate), 0);
}

TEST(PlayThrough, QuittingFromTheMainMenu) {
    // Nobody above level 4: the notice, whose box ends the program.
    harness::Run low(S().key("0").click(270, 392).click(270, 393));
    low.g.ROSTER(3, field::roster::level) = 4;
    low.run();
    EXPECT_EQ(low.ended_by, "end");
    EXPECT_TRUE(low.p.script_done());
    EXPECT_EQ(low.media(), std::vector<std::string>{"CLOSE MIDI1"});

    // A level-5 character ends it at once, without the notice and without closing the music.
    harness::Run high(S().click(300, 360).click(1, 1));
    high.g.ROSTER(19, field::roster::level) = 2005;
    high.run();
    EXPECT_EQ(high.ended_by, "end");
    EXPECT_FALSE(high.p.script_done());
    EXPECT_TRUE(high.media().empty());
}

TEST(PlayThrough, QuittingFromTheTownAboveLevelFour) {
    ScenarioRun s(S().key("1").key("1").key("#"), 5);
    s.r.run();
    EXPECT_EQ(s.r.ended_by, "end");
    EXPECT_TRUE(s.r.went_through(Section::QUIT_PROGRAM));
    // No town piece of either kind: the music went off with the kind turned to WAVE.
    EXPECT_EQ(s.r.media(), std::vector<std::string>{"CLOSE WAVE1"});
}

TEST(PlayThrough, AMissingCharacterFileReturnsToAFreshProbe) {
    // Choosing the scenario ends in the notice, and a key in a new probe and the main menu.
    ScenarioRun s(S().key("1").key("1").key("x"));
    s.r.dir.write("2-S.DAT", "x");
    std::filesystem::remove(s.r.dir.path() / "1-C.DAT");
    s.r.run();
    const auto& t = s.r.trail;
    ASSERT_GE(t.size(), 6u);
    EXPECT_EQ(t[3], Section::LOAD_SCENARIO);
    EXPECT_EQ(std::count(t.begin(), t.end(), Section::RESTART), 2);
    EXPECT_EQ(t.back(), Section::MAIN_MENU);
    EXPECT_EQ(s.r.g.SLOT_USED(1), 1);
}

}  // namespace
