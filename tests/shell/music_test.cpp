/*
 * Tests the BGM settings: the music kind menu (entry 3 of SETTINGS_MENU), the music file chooser
 * and the sound folder chooser reached through run_settings. Each case drives a game with a
 * plat::Script and writes files into the game folder, or into temporary folders mapped as drives.
 * It then checks WORK.bgm_kind, WORK.bgm_off, the path prefix held in FILE_STEMS(2), the media
 * command log and the screen. A kind or set is offered only when its "-CITY" town piece exists;
 * this decides both what can be picked and what is drawn as an absent box.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/platform.h"
#include "platform/sjis.h"
#include "shell/settings.h"
#include "shell/shell.h"
#include "shell_fixture.h"
#include "ui/ui.h"

namespace {

using S = plat::Script;
using Log = std::vector<std::string>;

// ---- the choice of kind ----

struct MusicMenuGame : ShellGame {
    // Prefix "1", so the town pieces looked for have names such as "1-CITY.WAV".
    MusicMenuGame() { g.FILE_STEMS(2) = "1"; }
    // The music menu, entry 3 of the settings menu.
    void choose(const S& s) { through_settings(*this, "3", s); }
};
// Joins the gtest fixture with the game, so test bodies reach g, dir and the helpers directly.
struct MusicMenuTest : ::testing::Test, MusicMenuGame {};

// Only the WAV piece exists. Keys "1" and "3" and the clicks at y 370 and 420 are refused, "7" and
// "a" are no entries, and the click at y 390 picks kind 1.
TEST_F(MusicMenuTest, OnlyKindsWhoseTownPieceExistsCanBePicked) {
    dir.write("1-CITY.WAV", "x");
    // Music is off on entry, so picking a kind must also clear bgm_off.
    g.WORK.bgm_off = 1;
    choose(S().key("1").key("3").click(300, 370).click(300, 420).key("7").key("a").click(300, 390));
    EXPECT_EQ(g.WORK.bgm_kind, 1);
    EXPECT_EQ(g.WORK.bgm_off, 0);
    // The stop comes first, under the kind in force on entry.
    EXPECT_EQ(media(), Log{"CLOSE MIDI1"});
}

// Only the MIDI piece exists while kind 2 is current. A present box has outline 15 and fill 1
// (196,361 and 197,362), and an absent box has outline 4 and fill 0 (196,385 and 197,386).
TEST_F(MusicMenuTest, CurrentSettingAndMissingKindsInRed) {
    dir.write("1-CITY.MID", "x");
    g.WORK.bgm_kind = 2;
    play(S().key("3"));
    EXPECT_THROW(SETTINGS_MENU(g), plat::ScriptEnded);
    EXPECT_EQ(at(19, 20, 55), "ＢＧＭサウンドはどれにしますか ?");
    EXPECT_EQ(at(19, 56), "(現在はＭＰ３)");
    EXPECT_EQ(pixel(196, 361), plat::palette(15));
    EXPECT_EQ(pixel(197, 362), plat::palette(1));
    EXPECT_EQ(pixel(196, 385), plat::palette(4));
    EXPECT_EQ(pixel(197, 386), plat::palette(0));
    EXPECT_EQ(pixel(486, 409), plat::palette(15));
    // The menu is still waiting, yet entering it has already closed the music of kind 2.
    EXPECT_EQ(media(), Log{"CLOSE MP31"});

    MusicMenuGame off;
    off.g.WORK.bgm_off = 1;
    off.play(S().key("3"));
    EXPECT_THROW(SETTINGS_MENU(off.g), plat::ScriptEnded);
    EXPECT_EQ(off.at(19, 56), "(現在は使用しない)");
}

// Key "4" and the box at 486,361 turn the music off while keeping kind 1, and "0" or a click that
// misses changes nothing. The clicks at x 300, y 360, 384 and 408 all miss, though y 361 takes
// kind 0.
TEST_F(MusicMenuTest, Entries) {
    struct Case {
        S input;
        float kind, off;
    };
    const Case cases[] = {
        {S().key("0"), 1, 0},
        {S().click(162, 431), 1, 0},
        {S().click(300, 360).click(300, 384).click(300, 408).click(500, 384).click(500, 408).key("4"), 1, 1},
        {S().click(486, 361), 1, 1},
        {S().click(300, 361), 0, 0},
        {S().click(452, 431), 2, 0},
        {S().key("3"), 2, 0},
    };
    for (const Case& c : cases) {
        MusicMenuGame t;
        // Every kind's town piece is written, so no entry is refused for a missing file.
        for (const char* f : {"1-CITY.MID", "1-CITY.WAV", "1-CITY.MP3"}) t.dir.write(f, "x");
        t.g.WORK.bgm_kind = 1;
        t.choose(c.input);
        EXPECT_EQ(t.g.WORK.bgm_kind, c.kind);
        EXPECT_EQ(t.g.WORK.bgm_off, c.off);
        // Leaving blanks the lower part for the settings menu.
        EXPECT_EQ(t.at(19, 20), "");
    }
}

// ---- the music file chooser ----

TEST_F(MusicMenuTest, FileChooserGridAndChoice) {
    // Two sets exist, "A" and the unnamed one with an empty prefix.
    dir.write("A-CITY.MID", "x");
    dir.write("-CITY.MID", "x");
    g.WORK.bgm_off = 1;
    // "b" has no town piece: the prefix changes and the chooser waits; "a" is found and goes back.
    play(S().key("b").key("x").key("a").key("0").key("0"));
    // Key "a" stores the upper-case prefix "A", matching the file name.
    run_settings(g, SettingsStep::MUSIC_FILE_MENU);
    EXPECT_EQ(g.FILE_STEMS(2), "A");
    EXPECT_EQ(g.WORK.bgm_off, 0);
    // Every key was read, so the two zeros went back out through the music menu and the settings
    // menu.
    EXPECT_TRUE(p.script_done());
}

// Boxes are 64 pixels apart from x 37. The fifth box of the first row, set "5", is drawn present,
// and so is the unnamed set's box, while box "1" has no file and gets the absent outline.
TEST_F(MusicMenuTest, FileChooserScreen) {
    dir.write("5-CITY.MID", "x");
    dir.write("-CITY.MID", "x");
    g.FILE_STEMS(2) = "5";
    EXPECT_THROW(run_settings(g, SettingsStep::MUSIC_FILE_MENU), plat::ScriptEnded);
    EXPECT_EQ(at(6, 16, 51), "どのファイルにしますか ?");
    // The header shows the file name pattern built from the prefix, with the piece name masked.
    EXPECT_EQ(at(6, 52), "5-????.MID");
    EXPECT_EQ(at(9, 44), "0     戻る");
    EXPECT_EQ(pixel(37 + 64 * 4, 195), plat::palette(15));  // "5"
    EXPECT_EQ(pixel(38 + 64 * 4, 238), plat::palette(1));
    EXPECT_EQ(pixel(37 + 64 * 8, 345), plat::palette(15));  // the unnamed set
    EXPECT_EQ(pixel(37, 195), plat::palette(4));            // "1" is missing
    EXPECT_EQ(pixel(38, 238), plat::palette(0));

    MusicMenuGame off;
    off.g.WORK.bgm_off = 1;
    EXPECT_THROW(run_settings(off.g, SettingsStep::MUSIC_FILE_MENU), plat::ScriptEnded);
    // With music off, the header names that state instead of a pattern.
    EXPECT_EQ(off.at(6, 52), "現在は使用しない");
}

TEST_F(MusicMenuTest, FileChooserClicks) {
    struct Case {
        S input;
        const char* prefix;  // after the click (the sets have no town piece, so it stays)
    };
    // Box "1" spans x 37 to 92 and y 195 to 242, so x 93 and y 194 miss, and y 243 is the next
    // row. Enter and the box at 604,390 pick the unnamed set, "+" is ignored, and keys name sets
    // directly.
    const Case cases[] = {
        {S().click(92, 242), "1"}, {S().click(93, 220), "7"}, {S().click(101, 243), "B"},
        {S().click(37, 195), "1"}, {S().click(37, 194), "7"}, {S().click(60, 391), "7"},
        {S().click(604, 390), ""}, {S().key("9"), "9"},       {S().enter(), ""},
        {S().key("Z"), "Z"},       {S().key("+"), "7"},
    };
    for (const Case& c : cases) {
        MusicMenuGame t;
        // A prefix with a folder part, to show that a pick replaces only the set name after it.
        t.g.FILE_STEMS(2) = "D:\\RPGBGM\\7";
        t.play(c.input);
        EXPECT_THROW(run_settings(t.g, SettingsStep::MUSIC_FILE_MENU), plat::ScriptEnded);
        EXPECT_EQ(t.g.FILE_STEMS(2), std::string("D:\\RPGBGM\\") + c.prefix);
    }
}

TEST_F(MusicMenuTest, FileChooserWaysOut) {
    // The back box returns to the music menu; the bottom area, drawn empty, opens the folder chooser.
    play(S().click(364, 151).key("0").key("0"));
    run_settings(g, SettingsStep::MUSIC_FILE_MENU);
    EXPECT_TRUE(p.script_done());

    MusicMenuGame t;
    // A single click in the bottom area is enough to reach the drive question.
    t.play(S().click(197, 401));
    EXPECT_THROW(run_settings(t.g, SettingsStep::MUSIC_FILE_MENU), plat::ScriptEnded);
    EXPECT_EQ(t.at(7, 24), "どのドライブにしますか ?");

    MusicMenuGame u;
    // Neither click hits the back box or the bottom area, so the file chooser stays up.
    u.play(S().click(363, 170).click(196, 420));
    EXPECT_THROW(run_settings(u.g, SettingsStep::MUSIC_FILE_MENU), plat::ScriptEnded);
    EXPECT_EQ(u.at(6, 16, 51), "どのファイルにしますか ?");
}

// ---- the sound folder chooser ----

struct FolderGame : MusicMenuGame {
    // Two temporary folders stand in as drives D and E; no other letter is mapped by this fixture,
    // so the drive grid treats the others as absent.
    harness::TempDir d_drive, e_drive;
    FolderGame() {
        p.files().map_drive('D', d_drive.path());
        p.files().map_drive('E', e_drive.path());
    }
};
struct FolderTest : ::testing::Test, FolderGame {};

// Choice 1 puts the set name at the drive root, and choice 2 puts it under RPGBGM. Choice 3 takes
// a typed folder that is confirmed with "y", "+" or the box at 215,320, while "n" asks again. For
// example, "C:\MUSIC\A" with drive D and choice 2 keeps set "A" and gives D:\RPGBGM\A. Drive keys
// work in either case.
TEST_F(FolderTest, NewSoundPrefixes) {
    struct Case {
        const char* prefix;
        S input;
        const char* after;
    };
    const Case cases[] = {
        {"1", S().key("e").key("1"), "E:\\1"},
        {"C:\\MUSIC\\A", S().key("D").key("2"), "D:\\RPGBGM\\A"},
        {"", S().key("d").key("2"), "D:\\RPGBGM\\"},
        {"C:\\MUSIC\\", S().key("d").key("1"), "D:\\"},
        {"2", S().key("d").key("3").line("BGM\\SUB").key("y"), "D:\\BGM\\SUB\\2"},
        {"1", S().key("d").key("3").line("").key("+"), "D:\\\\1"},
        {"1", S().key("d").key("3").line("ONE").key("n").line("TWO").click(215, 320), "D:\\TWO\\1"},
    };
    for (const Case& c : cases) {
        FolderGame t;
        t.g.FILE_STEMS(2) = c.prefix;
        t.g.WORK.bgm_off = 1;
        t.play(c.input);
        EXPECT_THROW(run_settings(t.g, SettingsStep::SOUND_FOLDER_MENU), plat::ScriptEnded);
        EXPECT_EQ(t.g.FILE_STEMS(2), c.after) << c.prefix;
        // The stop comes once the folder is chosen, whatever the switch; the file chooser follows.
        EXPECT_EQ(t.media(), Log{"CLOSE MIDI1"});
        EXPECT_EQ(t.at(6, 16, 51), "どのファイルにしますか ?");
    }
}

// Boxes are 64 pixels apart from x 37, and rows start at y 195, 243 and 293, nine drives to a row:
// A opens the first row, J the second and S the third. x 93 to 100 is the gap between boxes, and x
// 36 and y 341 lie off the grid.
TEST_F(FolderTest, DriveGridClicks) {
    struct Case {
        int x, y;
        char drive;  // 0: nothing
    };
    for (Case c : {Case{37, 195, 'A'},
                   {92, 240, 'A'},
                   {93, 220, 0},
                   {100, 220, 0},
                   {101, 220, 'B'},
                   {60, 242, 'A'},
                   {60, 243, 'J'},
                   {60, 293, 'S'},
                   {570, 320, 0},
                   {60, 341, 0},
                   {36, 200, 0}}) {
        FolderGame t;
        // Every drive mapped, so that each click may choose.
        for (char l = 'A'; l <= 'Z'; ++l) t.p.files().map_drive(l, t.d_drive.path());
        t.play(S().click(c.x, c.y));
        EXPECT_THROW(run_settings(t.g, SettingsStep::SOUND_FOLDER_MENU), plat::ScriptEnded);
        // A taken drive moves on to the folder question; a miss leaves the drive question up.
        if (c.drive) {
            EXPECT_EQ(t.at(7, 14), "サウンドデータがあるのは、どのフォルダですか ?") << c.x << "," << c.y;
        } else {
            EXPECT_EQ(t.at(7, 24), "どのドライブにしますか ?") << c.x << "," << c.y;
        }
    }
}

TEST_F(FolderTest, OnlyDrivesOfThisMachineAreOffered) {
    // C is not mapped here: its box is a bare red outline and neither key nor click takes it.
    play(S().key("c").click(170, 210).key("0").key(13).key("e").click(63, 220).key("4").click(300, 293));
    // Only "e" takes a drive, and the last click picks choice 3 on the folder screen.
    EXPECT_THROW(run_settings(g, SettingsStep::SOUND_FOLDER_MENU), plat::ScriptEnded);
    // No name has been typed yet, so the prefix is unchanged.
    EXPECT_EQ(g.FILE_STEMS(2), "1");
    // The typed-name screen follows choice 3 (y 293).
    EXPECT_EQ(at(8, 20), "フォルダ名は何にしますか ?");
}

// D is mapped and drawn as present; C is not mapped and is drawn as an absent outline.
TEST_F(FolderTest, DriveGridDrawsThePresentDrives) {
    EXPECT_THROW(run_settings(g, SettingsStep::SOUND_FOLDER_MENU), plat::ScriptEnded);
    EXPECT_EQ(pixel(37 + 64 * 3, 195), plat::palette(15));  // D
    EXPECT_EQ(pixel(38 + 64 * 3, 238), plat::palette(1));
    EXPECT_EQ(pixel(37 + 64 * 2, 195), plat::palette(4));  // C
    EXPECT_EQ(pixel(38 + 64 * 2, 238), plat::palette(0));
}

TEST_F(FolderTest, FolderScreenAndConfirmation) {
    g.FILE_STEMS(2) = "2";
    g.WORK.bgm_kind = 1;
    // The click at y 242 is still choice 1, so the prefix becomes D:\2.
    play(S().key("d").click(300, 242).key("+"));
    EXPECT_THROW(run_settings(g, SettingsStep::SOUND_FOLDER_MENU), plat::ScriptEnded);
    EXPECT_EQ(g.FILE_STEMS(2), "D:\\2");

    struct Case {
        int y, choice;
    };
    // Choice rows span y 195 to 242, 243 to 292 and 293 to 340. The three clicks before each case
    // miss; y 341 falls just below choice 3. Choice 3 leaves the prefix as it was, because its
    // name screen is still waiting.
    for (Case c : {Case{243, 2}, {292, 2}, {293, 3}, {195, 1}, {340, 3}}) {
        FolderGame t;
        t.g.FILE_STEMS(2) = "2";
        t.play(S().key("d").click(63, 220).click(533, 220).click(300, 341).click(300, c.y));
        EXPECT_THROW(run_settings(t.g, SettingsStep::SOUND_FOLDER_MENU), plat::ScriptEnded);
        const char* want = c.choice == 1 ? "D:\\2" : c.choice == 2 ? "D:\\RPGBGM\\2" : "2";
        EXPECT_EQ(t.g.FILE_STEMS(2), want) << c.y;
    }

    // The confirmation shows the pattern of the names the music files must have.
    FolderGame w;
    w.g.FILE_STEMS(2) = "2";
    w.g.WORK.bgm_kind = 1;
    // The clicks land beside the confirmation's boxes and "q" is no answer, so the question stays
    // up and the prefix is still "2".
    w.play(S().key("d").key("3").line("BGM\\SUB").click(294, 330).click(302, 330).click(250, 319).key("q"));
    EXPECT_THROW(run_settings(w.g, SettingsStep::SOUND_FOLDER_MENU), plat::ScriptEnded);
    EXPECT_EQ(w.at(15, 30), "よろしいですか ?");
    EXPECT_EQ(w.row(8), "");
    EXPECT_EQ(w.g.FILE_STEMS(2), "2");
    EXPECT_EQ(w.pixel(215, 320), plat::palette(15));
    EXPECT_EQ(w.pixel(304, 321), plat::palette(1));
}

TEST_F(FolderTest, MusicInTheChosenFolderIsFound) {
    std::filesystem::create_directories(d_drive.path() / "RPGBGM");
    d_drive.write("RPGBGM/3-CITY.MID", "x");
    g.FILE_STEMS(2) = "1";
    // Folder D:\RPGBGM\, then set "3" there is found, back to the music menu and the settings menu.
    play(S().key("d").key("2").key("3").key("0").key("0"));
    run_settings(g, SettingsStep::SOUND_FOLDER_MENU);
    EXPECT_EQ(g.FILE_STEMS(2), "D:\\RPGBGM\\3");
    EXPECT_TRUE(p.script_done());
    // The new prefix is used when the town music starts: the exact file path is opened and then
    // played.
    start_town_music(g);
    EXPECT_EQ(media().back(), "PLAY MIDI1");
    EXPECT_EQ(media()[media().size() - 2], "OPEN SEQUENCER!D:\\RPGBGM\\3-CITY.MID ALIAS MIDI1");
}

}  // namespace
