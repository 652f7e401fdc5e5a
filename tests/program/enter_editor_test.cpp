/*
 * Runs the editor-entry section on scripted keys through the harness and checks the trail of
 * sections it records. The first test seeds the test-play marks, the party's floor field and file
 * stems before each run, then checks the second section reached, the test-play mark left behind,
 * and that main_handler_armed is set. The second starts from the restart and expects a new
 * scenario to pass through the editor back to the main menu.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/characters.h"
#include "support/harness.h"

namespace {

TEST(EnterEditor, ExitCodesAndTheTestPlayMark) {
    using S = Section;
    struct Case {
        float test_play, play_ready, floor_facing;
        const char* key;  // on the top menu: "7" test play; "5", "0", "7", then the end menu's "1"
        S next;
        float test_play_after;
    };
    const Case cases[] = {
        {1, 0, 0, "7", S::PREPARE_PLAY, 2},    {3, 0, 0, "7", S::PREPARE_PLAY, 2},
        {2, 1, 305, "7", S::DUNGEON_ENTRY, 2}, {3, 1, 3, "7", S::TOWN_SCREEN, 2},
        {3, 1, 0, "507", S::MAIN_MENU, 0},
    };
    for (const Case& c : cases) {
        plat::Script s;
        s.keys(c.key);
        // The "507" case goes on to the end menu, so its "1" is queued after the three top-menu
        // keys and before the close.
        if (std::string(c.key) == "507") s.key("1");
        s.close();
        harness::Run r(s);
        r.g.WORK.test_play = c.test_play;
        r.g.WORK.play_ready = c.play_ready;
        r.g.PARTY(field::party::floor_facing) = c.floor_facing;
        r.g.FILE_STEMS(1) = "7";
        r.g.SCENARIO_ID(0) = 4321;
        r.g.FILE_STEMS(2) = "C:\\X\\5";
        r.run(Section::ENTER_EDITOR);
        // Guards the index below, so a short trail fails this case instead of reading past the
        // end.
        ASSERT_GE(r.trail.size(), 2u);
        EXPECT_EQ(r.trail[1], c.next) << c.key << c.test_play;
        EXPECT_EQ(r.g.WORK.test_play, c.test_play_after) << c.key << c.test_play;
        EXPECT_TRUE(r.g.main_handler_armed);
    }
}

TEST(EnterEditor, NewScenarioGoesStraightToTheEditorAndBack) {
    harness::Run r(plat::Script().key("2").key("0").close());
    r.run();
    EXPECT_EQ(r.trail, (std::vector<Section>{Section::RESTART, Section::MAIN_MENU, Section::ENTER_EDITOR,
                                             Section::MAIN_MENU}));
}

}  // namespace
