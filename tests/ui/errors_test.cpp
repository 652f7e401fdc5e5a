#include "ui/errors.h"

#include <gtest/gtest.h>

#include "support/harness.h"

namespace {

TEST(FatalErrorScreen, ShowsTheNumberAndLineUntilTheWindowCloses) {
    harness::Run r(plat::Script().idle(1000).close());
    r.g.main_handler_armed = true;
    const auto e = plat::GameError{9, {"x.cpp", 321}};
    const auto t0 = r.p.virtual_ms();
    int status = 0;
    try {
        FATAL_ERROR_SCREEN(r.g, e);
    } catch (const plat::ProgramEnd& end) {
        status = end.code;
    }
    EXPECT_NE(status, 0);  // the program failed
    // The screen waits on the window between its passes: the idle second went by, then the close.
    EXPECT_GE(r.p.virtual_ms() - t0, 1000);
    EXPECT_EQ(r.row(10).substr(26), "回復不可能なエラーが発生しました");
    EXPECT_EQ(r.row(12).substr(28), "ウィンドウを閉じてください");
    EXPECT_EQ(r.row(15), std::string(30, ' ') + " 9  321");
}

TEST(FatalErrorScreen, DamagedMusicSettingsStillShowTheScreen) {
    // A damaged character file can leave a music kind that names no format: the error it raises
    // reaches this screen, which must still show it instead of raising it again.
    harness::Run r(plat::Script().close());
    r.g.main_handler_armed = true;
    r.g.WORK.bgm_kind = 7;
    int status = 0;
    try {
        FATAL_ERROR_SCREEN(r.g, plat::GameError{9, {"z.cpp", 12}});
    } catch (const plat::ProgramEnd& end) {
        status = end.code;
    }
    EXPECT_NE(status, 0);
    EXPECT_EQ(r.row(15), std::string(30, ' ') + " 9  12");
}

TEST(FatalErrorScreen, AnUnhandledSubscriptErrorReachesIt) {
    harness::Run r(plat::Script().close());
    r.g.WORK.file_stage = 0;
    // An error no guarded statement expects, raised inside a section.
    try {
        r.g.main_handler_armed = true;
        MAIN_ERROR_HANDLER(r.g, plat::GameError{9, {"y.cpp", 77}});
    } catch (const plat::ProgramEnd&) {}
    EXPECT_EQ(r.row(15), std::string(30, ' ') + " 9  77");
    EXPECT_EQ(r.row(11), "");
}

TEST(MainErrorHandler, MissingScenarioFileShowsTheNoticeThenRestarts) {
    harness::Run r(plat::Script().key("x"));
    try {
        MAIN_ERROR_HANDLER(r.g, plat::GameError{63, {}});
        FAIL();
    } catch (const ContinueAt& c) {
        EXPECT_EQ(c.section, Section::RESTART);
    }
    EXPECT_EQ(r.row(11).substr(23), "シナリオデータがありません");
    EXPECT_EQ(r.g.scr.color(), 6);
}

TEST(MainErrorHandler, RulesByMarker) {
    struct Case {
        int error, file_stage, load_mark;
        Resume want;
    };
    const Case cases[] = {
        {54, 9, 0, Resume::SYSTEM_FILE_CLOSE},
        {63, 0, 99, Resume::SYSTEM_FILE_OPEN},
        {1003, 0, 99, Resume::SYSTEM_FILE_OPEN},
        {63, 0, 5, Resume::MESSAGE_NOT_FOUND},
        {54, 0, 5, Resume::MESSAGE_WAIT},
        {63, 0, 3, Resume::PICTURE_END},
        {63, 2, 0, Resume::NEXT_FLOOR},
        // The first rule that holds decides.
        {54, 9, 5, Resume::SYSTEM_FILE_CLOSE},
        {63, 2, 99, Resume::SYSTEM_FILE_OPEN},
        {63, 2, 3, Resume::PICTURE_END},
    };
    const std::string xs(79, 'X');
    for (const Case& c : cases) {
        harness::Run r;
        r.g.scr.locate(11, 0);
        r.g.scr.print(xs);
        r.g.WORK.file_stage = static_cast<float>(c.file_stage);
        r.g.LOAD_MARK = c.load_mark;
        r.g.PREPARE_FLOOR = 4;
        EXPECT_EQ(MAIN_ERROR_HANDLER(r.g, plat::GameError{c.error, {}}), c.want)
            << c.error << " " << c.load_mark;
        if (c.want == Resume::SYSTEM_FILE_OPEN) {
            EXPECT_EQ(r.g.LOAD_MARK, 0);
        }
        if (c.want == Resume::NEXT_FLOOR) {
            EXPECT_EQ(r.g.FLOOR_RULES_ALL(4, 4), 1);
        }
        // Only the missing-file outcomes come after the row is blanked.
        const bool blanked = c.want == Resume::PICTURE_END || c.want == Resume::NEXT_FLOOR;
        EXPECT_EQ(r.row(11),
                  blanked ? std::string(19, 'X') + std::string(50, ' ') + std::string(10, 'X') : xs)
            << c.error << " " << c.load_mark;
    }
}

}  // namespace
