#include <gtest/gtest.h>

#include "data/characters.h"
#include "support/harness.h"

namespace {

TEST(EnterEditor, ExitCodesAndTheTestPlayMark) {
    using S = Section;
    struct Case {
        float test_play, play_ready, floor_facing;
        const char* key;  // the editor stand-in: T test play, P play from files, 0 back
        S next;
        float test_play_after;
    };
    const Case cases[] = {
        {0, 0, 0, "0", S::MAIN_MENU, 0},    {0, 0, 0, "T", S::PREPARE_PLAY, 2},
        {3, 0, 0, "T", S::PREPARE_PLAY, 2}, {2, 1, 305, "T", S::DUNGEON_ENTRY, 2},
        {3, 1, 3, "T", S::TOWN_SCREEN, 2},  {0, 1, 0, "P", S::LOAD_SCENARIO, 0},
        {3, 1, 0, "0", S::MAIN_MENU, 0},
    };
    for (const Case& c : cases) {
        harness::Run r(plat::Script().key(c.key).close());
        r.g.WORK.test_play = c.test_play;
        r.g.WORK.play_ready = c.play_ready;
        r.g.PARTY(field::party::floor_facing) = c.floor_facing;
        r.g.FILE_STEMS(1) = "7";
        r.g.FILE_STEMS(2) = "C:\\X\\5";
        r.run(Section::ENTER_EDITOR);
        ASSERT_GE(r.trail.size(), 2u);
        EXPECT_EQ(r.trail[1], c.next) << c.key << c.test_play;
        EXPECT_EQ(r.g.WORK.test_play, c.test_play_after) << c.key << c.test_play;
        EXPECT_TRUE(r.g.main_handler_armed);
        // A scenario the editor generated plays with its own music.
        if (c.next == S::LOAD_SCENARIO) {
            EXPECT_EQ(r.g.FILE_STEMS(2), "7");
        }
    }
}

TEST(EnterEditor, NewScenarioGoesStraightToTheEditorAndBack) {
    harness::Run r(plat::Script().key("2").key("0"));
    r.run();
    EXPECT_EQ(r.trail, (std::vector<Section>{Section::RESTART, Section::MAIN_MENU, Section::ENTER_EDITOR,
                                             Section::MAIN_MENU}));
}

}  // namespace
