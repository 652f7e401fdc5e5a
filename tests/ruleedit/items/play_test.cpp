// The item editor as the designer reaches it: main menu, slot, password, top menu entry 4, the
// edits, save; the saved scenario opens again with the edited item.
#include <gtest/gtest.h>

#include "data/items.h"
#include "data/scramble.h"
#include "editor/editor_files.h"
#include "platform/sjis.h"
#include "support/harness.h"
#include "support/scenario_builder.h"

namespace {

TEST(ItemEditorVisit, EditsReachTheSavedScenario) {
    // Item 5 on the chooser (column 0, row 4), curse, AC typed, price typed, name; back; save; main menu.
    harness::Run r(plat::Script()
                       .key("3")
                       .key("1")
                       .line("2468")
                       .key("4")
                       .click(40, 18 * 4 + 5)
                       .key("s")
                       .key("O")
                       .line("-7")
                       .key("8")
                       .line("1234")
                       .key("5")
                       .line("剣")
                       .key("0")
                       .key("7")
                       .key("1")
                       .close());
    auto w = builder::write_sample(r, 1, [](Game& g) {
        set_password_groups(g, 2468);
        g.ITEMS(5, 0) = 5008;
    });
    r.run();
    EXPECT_EQ(r.ended_by, "end") << r.script_note;

    harness::Run again(plat::Script().line("2468"));
    again.dir.write("1-S.DAT", r.file("1-S.DAT"));
    again.dir.write("1-C.DAT", r.file("1-C.DAT"));
    again.g.FILE_STEMS(1) = "1";
    EditorFiles ef;
    EXPECT_EQ(EDITOR_OPEN_SCENARIO(again.g, ef), EditorSection::EDITOR_TOP_MENU);
    const Game& g = again.g;
    EXPECT_TRUE(item_cursed(g, 5));
    EXPECT_EQ(item_armour_class(g, 5), -7);
    EXPECT_EQ(item_kind(g, 5), 8);
    EXPECT_EQ(item_price(g, 5), 1234);
    EXPECT_EQ(g.ITEM_NAMES(5, 0), plat::sj("剣"));
}

}  // namespace
