/*
 * Tests how music commands are built from the scenario file stem, a place name and the stored
 * music kind, checking the open, play and close strings in the media log. Each case uses a fresh
 * StartedGame so its log holds only that case's commands. The town music cases write files into
 * the game's directory to see which piece is found, and how the kind and the off flag change when
 * it is missing. A stored kind outside the table raises error 9.
 */
#include <gtest/gtest.h>

#include "support/headless_game.h"
#include "ui/ui.h"

namespace {

using Log = std::vector<std::string>;

struct MusicTest : ::testing::Test, harness::StartedGame {};

TEST_F(MusicTest, PlaceMusicCommandsByKind) {
    g.FILE_STEMS(2) = "1";
    // Indexed by kind: 0 opens a MIDI file through the sequencer, 1 a wave file, 2 an MP3, each
    // under an alias ending in 1.
    const Log want[] = {
        {"OPEN SEQUENCER!1-CITY.MID ALIAS MIDI1", "PLAY MIDI1", "CLOSE MIDI1"},
        {"OPEN 1-CITY.WAV ALIAS WAVE1", "PLAY WAVE1", "CLOSE WAVE1"},
        {"OPEN 1-CITY.MP3 ALIAS MP31", "PLAY MP31", "CLOSE MP31"},
    };
    for (int k = 0; k < 3; ++k) {
        harness::StartedGame t;
        t.g.FILE_STEMS(2) = "1";
        t.g.WORK.bgm_kind = static_cast<float>(k);
        start_place_music(t.g, "-CITY.");
        stop_music(t.g);
        EXPECT_EQ(t.media(), want[k]);
    }
    // With the music off only the stop is sent.
    g.WORK.bgm_off = 1;
    start_place_music(g, "-PUB.");
    stop_music(g);
    EXPECT_EQ(media(), Log{"CLOSE MIDI1"});
}

TEST(MusicKind, AStoredKindOutsideTheTableIsASubscriptError) {
    // Values above and below the table, and two far beyond the range of an int.
    for (float k : {9.0f, -4.0f, 1e30f, -1e30f}) {
        harness::StartedGame t;
        t.g.WORK.bgm_kind = k;
        try {
            stop_music(t.g);
            ADD_FAILURE() << k;
        } catch (const plat::GameError& e) {
            EXPECT_EQ(e.number, 9) << k;
        }
    }
}

TEST(TownMusic, LooksForItsPieceAndFallsBack) {
    struct Case {
        std::vector<const char*> files;
        const char* stem;
        float kind;
        Log sent;
        float kind_after, off_after;
    };
    // Traced from the rows: kinds 0 and 1 fall back to each other's file, and with neither present
    // they end on the other kind with music off. Kind 2 never falls back. A lowercase file name is
    // still found, but it is sent in capitals. An empty stem sends "-CITY" alone.
    const Case cases[] = {
        {{"1-CITY.MID", "1-CITY.WAV"}, "1", 0, {"OPEN SEQUENCER!1-CITY.MID ALIAS MIDI1", "PLAY MIDI1"}, 0, 0},
        {{"1-CITY.WAV"}, "1", 0, {"OPEN 1-CITY.WAV ALIAS WAVE1", "PLAY WAVE1"}, 1, 0},
        {{"1-city.mid"}, "1", 1, {"OPEN SEQUENCER!1-CITY.MID ALIAS MIDI1", "PLAY MIDI1"}, 0, 0},
        {{"1-CITY.MP3"}, "1", 1, {}, 0, 1},
        {{"1-CITY.MID", "1-CITY.WAV"}, "1", 2, {}, 2, 1},
        {{"1-CITY.MP3"}, "1", 2, {"OPEN 1-CITY.MP3 ALIAS MP31", "PLAY MP31"}, 2, 0},
        {{"-CITY.MID"}, "", 0, {"OPEN SEQUENCER!-CITY.MID ALIAS MIDI1", "PLAY MIDI1"}, 0, 0},
        {{"2-CITY.MID"}, "1", 0, {}, 1, 1},
    };
    for (const Case& c : cases) {
        harness::StartedGame t;
        // Each listed name is written to the game's directory before the call.
        for (const char* f : c.files) t.dir.write(f, "x");
        t.g.FILE_STEMS(2) = c.stem;
        t.g.WORK.bgm_kind = c.kind;
        start_town_music(t.g);
        EXPECT_EQ(t.media(), c.sent) << c.files.front() << " kind " << c.kind;
        EXPECT_EQ(t.g.WORK.bgm_kind, c.kind_after) << c.files.front() << " kind " << c.kind;
        EXPECT_EQ(t.g.WORK.bgm_off, c.off_after) << c.files.front() << " kind " << c.kind;
    }
    // Off stays off: nothing is looked for or sent.
    harness::StartedGame off;
    off.dir.write("1-CITY.MID", "x");
    off.g.FILE_STEMS(2) = "1";
    off.g.WORK.bgm_off = 1;
    start_town_music(off.g);
    EXPECT_TRUE(off.media().empty());
}

}  // namespace
