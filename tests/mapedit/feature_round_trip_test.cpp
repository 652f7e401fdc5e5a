// Features placed through the palette and its dialogs, saved by the map editor, then read by the play
// side: the floor as the dungeon decodes it, and a test play that steps onto a placed warp.
#include <gtest/gtest.h>

#include <string>

#include "data/characters.h"
#include "data/floor_file.h"
#include "data/floors.h"
#include "dungeon/floor_builder.h"
#include "dungeon/walk.h"
#include "editor/editor_files.h"
#include "mapedit/map_fixture.h"
#include "platform/sjis.h"
#include "ui/ui.h"

namespace {

using field::compass::east;
using field::compass::north;
using S = plat::Script;
namespace ft = field::features;

// The click that puts the map editor's cursor on cell (x, y).
S& cursor_to(S& s, int x, int y) { return s.click(19 + 16 * x + 8, 36 + 18 * (19 - y) + 9); }

struct Placed {
    const char* what;
    int x, y;
    int code;
    long long p[4];  // as the dungeon reads them
    S input;         // the palette key and the dialog's answers
};

TEST(FeatureRoundTrip, EveryDialogsCellReadsBackInPlayAndTheWarpMovesTheParty) {
    const Placed placed[] = {
        {"warp", 5, 6, ft::warp, {3, 7, 9, 0}, S().key("W").key("3").key("9").key("7")},
        {"down stairs", 1, 1, ft::down_stairs, {0, 0, 19, 0}, S().key("D").key("J").key("0")},
        {"up stairs", 1, 2, ft::up_stairs, {0, 6, 5, 0}, S().key("U").key("5").key("6")},
        {"elevator", 2, 1, ft::elevator, {1, 3, 0, 0}, S().key("E").key("1").key("3")},
        {"chute to town", 3, 1, ft::chute, {0, 0, 0, 0}, S().key("S").key("o")},
        {"fee 2.5", 4, 1, ft::warp_for_fee, {1, 1, 1, 2},
         S().key("J").key("6").line("2.5").key("1").key("1").key("1")},
        {"carrying item 7", 6, 1, ft::warp_carrying_item, {3, 4, 0, 7},
         S().key("J").key("2").line("7").key("3").key("0").key("4")},
        {"highest level 10", 7, 1, ft::warp_highest_level, {1, 0, 0, 10},
         S().key("J").key("4").key("a").key("1").key("0").key("0")},
        {"party warp", 8, 2, ft::warp_for_party, {2, 5, 4, 0},
         S().key("J").key("3").key("2").key("4").key("5")},
        {"monster 1", 8, 1, ft::monster_on_entry, {0, 0, 0, 0}, S().key("M").line("1").line("0")},
        {"hidden monster 5, prizes", 9, 1, ft::monster_on_search, {4, 5, 6, 7},
         S().key("H").line("5").line("5").line("6").line("7")},
        {"monster lacking item 12", 10, 1, ft::monster_lacking_item, {1, 0, 0, 12},
         S().key("B").key("3").line("2").line("0").line("12")},
        {"poison pool", 11, 1, ft::poison_pool, {0, 0, 0, 0}, S().key("P").key("3")},
        {"fountain", 12, 1, ft::fountain, {12, 0, 0, 0}, S().key("F").key("c")},
        {"altar", 13, 1, ft::altar, {0, 3, 9, 0}, S().key("G").line("3").line("9")},
        {"free item", 14, 1, ft::item_free, {7, 0, 0, 0}, S().key("I").line("7").key("5").key("0").key("y")},
        {"priced item", 15, 1, ft::item_priced_named, {120, 12, 34, 56},
         S().key("I").line("120").key("N").key("1").line("123456")},
        {"anti-magic here", 16, 1, ft::anti_magic, {1, 0, 0, 0}, S().key("A").key("3").key("1")},
        {"alarm", 17, 1, ft::alarm, {4, 0, 0, 0}, S().key("K").key("0").key("6").key("5")},
        // Message texts keep "," and ":" through the floor file.
        {"message 1 facing north", 18, 1, ft::message, {1, 1, 0, 0},
         S().key("C").key("1").line("扉,北:へ").key("2")},
        {"message file", 2, 2, ft::file_message, {300, 0, 0, 0}, S().key("C").key("6").line("300").key("1")},
        {"picture", 19, 1, ft::picture, {200, 14, 0, 0}, S().key("V").line("200").key("f")},
        {"question", 0, 2, ft::question, {132, 74, 19, 0},
         S().key("L").key("6").key("2").line("ひらけ").key("6").key("4").line("ごま")
             .key("7").key("D").key("0").key("J")},
        {"swamp", 3, 2, ft::swamp, {0, 0, 0, 0}, S().key("n")},
    };

    // The editor: floor "2", floor features "2", each placement, "Q" and "1" to save.
    S editing;
    editing.key("2").key("2");
    for (const Placed& f : placed) {
        cursor_to(editing, f.x, f.y);
        for (const auto& item : f.input.items) editing.items.push_back(item);
    }
    editing.key("Q").key("1");
    // The test play: "0" leaves the camp, "8" steps north onto the warp.
    editing.key("0").key("8");

    dungeon_test::Walk w(editing, 3);
    w.store();
    name_click_routine(w.g);
    EditorFiles ef;
    EXPECT_EQ(
        maptest::run_sections(w.g, ef, EditorSection::MAP_EDITOR_MENU, {EditorSection::AFTER_FLOOR_MENU}),
        EditorSection::AFTER_FLOOR_MENU);

    // The save leaves the floors to be read anew by the next test play, as PREPARE_PLAY does; the
    // party stands on floor 2 below the warp.
    EXPECT_EQ(w.g.WORK.play_ready, 0);
    set_party_floor_facing(w.g, 2, north);
    set_party_position(w.g, 5, 5);
    for (int s = 1; s <= party_size(w.g); ++s) {
        set_roster_left_floor(w.g, member_row(w.g, s), 2);
        set_roster_left_place(w.g, member_row(w.g, s), 2);
    }
    w.g.WORK.test_play = 1;
    w.run(Section::PREPARE_PLAY);
    EXPECT_TRUE(w.p.script_done());
    EXPECT_TRUE(w.went_through(Section::WARP_MOVE));
    EXPECT_EQ(party_floor(w.g), 3);
    EXPECT_EQ(party_x(w.g), 7);
    EXPECT_EQ(party_y(w.g), 9);
    EXPECT_EQ(w.trail.back(), Section::DUNGEON_INPUT);

    // Floor 2 as the play side holds it. It was plain: the placed cells hold their codes and
    // parameters, every other value is 0; then each cell as the dungeon reads it.
    Game& g = w.g;
    decode_stored_floor(g, 1);
    auto expected = g.FLOOR_MAP;
    expected.fill(0);
    for (const Placed& f : placed)
        for (int k = 0; k < 4; ++k)
            expected(f.x, f.y, k) = static_cast<float>(100 * f.p[k] + (k == 0 ? f.code : 0));
    EXPECT_TRUE(g.FLOOR_MAP == expected);
    auto at = [&](int x, int y) {
        g.PARTY_X = x;
        g.PARTY_Y = y;
    };
    for (const Placed& f : placed) {
        at(f.x, f.y);
        EXPECT_EQ(cell_code(walk::plane(g, 0)), f.code) << f.what;
        for (int k = 0; k < 4; ++k) EXPECT_EQ(walk::param(g, k), f.p[k]) << f.what << " P" << k;
    }
    at(5, 6);
    EXPECT_EQ(walk::valid_floor(g, walk::param(g, 0)), 3);
    at(9, 1);
    EXPECT_EQ(cell_monster(walk::param(g, 0)), 4);
    EXPECT_EQ(cell_item(walk::param(g, 3)), 7);
    at(15, 1);
    EXPECT_EQ(cell_item(walk::param(g, 0)), 120);
    EXPECT_EQ(price_from_params({walk::param(g, 1), walk::param(g, 2), walk::param(g, 3)}), 123456);
    at(18, 1);
    EXPECT_TRUE(facing_allowed(static_cast<int>(walk::param(g, 1)), north));
    EXPECT_FALSE(facing_allowed(static_cast<int>(walk::param(g, 1)), east));
    at(0, 2);
    EXPECT_EQ(question_text(walk::param(g, 0)), 2);
    EXPECT_EQ(question_coord(walk::param(g, 0)), 13);
    EXPECT_EQ(question_text(walk::param(g, 1)), 4);
    EXPECT_EQ(question_coord(walk::param(g, 1)), 7);
    codes_to_messages(g);
    EXPECT_EQ(g.MSG_TEXT(0), plat::sj("扉,北:へ") + std::string(20, ' '));
    EXPECT_EQ(g.MSG_TEXT(1), plat::sj("ひらけ") + std::string(22, ' '));
    EXPECT_EQ(g.MSG_TEXT(3), plat::sj("ごま") + std::string(24, ' '));
}

}  // namespace
