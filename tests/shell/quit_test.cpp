#include <gtest/gtest.h>

#include "data/vocabulary.h"
#include "platform/platform.h"
#include "shell/shell.h"
#include "support/harness.h"
#include "ui/ui.h"
#include "view/golden.h"

namespace {

// Runs the main program from QUIT_PROGRAM with the given levels in the roster.
struct QuitRun {
    harness::Run r;
    explicit QuitRun(plat::Script s, std::initializer_list<float> levels) : r(std::move(s)) {
        FILL_DEFAULTS(r.g);
        int c = 0;
        for (float l : levels) r.g.ROSTER(c++, 2) = l;
    }
    void run() { r.run(Section::QUIT_PROGRAM); }
};

TEST(QuitProgram, AboveLevelFourEndsAtOnceWithoutClosingTheMusic) {
    QuitRun q(plat::Script(), {3, 4, 5});
    q.run();
    EXPECT_EQ(q.r.ended_by, "end");
    EXPECT_TRUE(q.r.media().empty());
}

TEST(QuitProgram, ALevelFourCharacterLeftOnAFloorShowsTheNotice) {
    QuitRun q(plat::Script().key("1").click(269, 400).click(371, 400).click(300, 392).click(270, 393),
              {3004});
    q.run();
    EXPECT_EQ(q.r.ended_by, "end");
    EXPECT_TRUE(q.r.p.script_done());
    EXPECT_EQ(q.r.media(), std::vector<std::string>{"CLOSE MIDI1"});
}

TEST(QuitProgram, ClicksOutsideTheBoxAndKeysLeaveTheNoticeUp) {
    QuitRun q(plat::Script().key("0").click(269, 400).click(371, 431).click(300, 392), {1});
    q.run();
    EXPECT_EQ(q.r.ended_by, "script");
    EXPECT_EQ(q.r.row(19).substr(20), "https://volka.example.org/");
    EXPECT_EQ(q.r.pixel(300, 420), plat::palette(1));
    EXPECT_EQ(q.r.pixel(270, 392), plat::palette(15));
    EXPECT_EQ(q.r.pixel(5, 5), plat::palette(12));
}

// The notice's four lines at twice the size, rendered from the font so that dense kanji (覧) stay
// legible, and the maker named as on the title.
TEST(QuitProgram, TheNoticeAsDrawn) {
    QuitRun q(plat::Script(), {1});
    q.run();
    EXPECT_EQ(q.r.ended_by, "script");
    const plat::Screen& s = q.r.p.screen();
    EXPECT_EQ(golden::compare("closing_notice", s.canvas(), golden::text_dump(s)), "");
}

TEST(QuitProgram, TheFarCornerOfTheBoxCounts) {
    QuitRun q(plat::Script().click(370, 431), {1});
    q.run();
    EXPECT_EQ(q.r.ended_by, "end");
}

}  // namespace
