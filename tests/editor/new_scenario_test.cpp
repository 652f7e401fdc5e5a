// A hand-made scenario: the edit password, its defaults, its first files, and the road from the
// main menu through test plays back to the main menu.
#include <gtest/gtest.h>

#include "data/characters.h"
#include "data/rules.h"
#include "editor/editor_fixture.h"
#include "editor/sections.h"
#include "platform/sjis.h"
#include "support/harness.h"

namespace {

std::string at(int col, const std::string& utf8) {
    return std::string(static_cast<std::size_t>(col), ' ') + utf8;
}

TEST(EditPassword, TypedLinesTheNoticeAllows) {
    struct Case {
        const char* typed;
        bool taken;
        std::int32_t value;
    };
    const Case cases[] = {
        {"", true, 0},
        {"0", true, 0},
        {"  12", true, 12},
        {"12.5", true, 12},
        {"13.5", true, 14},
        {"123456789", true, 12345678},
        {"99999999", true, 99999999},
        {".6", true, 1},
        {"12abc", true, 12},
        {"abc", false, 0},
        {"-5", false, 0},
        {"1E+20", false, 0},
        {"1E+30", false, 0},
        {"-0.4", false, 0},
        {"     ", true, 0},
    };
    for (const Case& c : cases) {
        std::int32_t v = -1;
        EXPECT_EQ(new_password_value(c.typed, v), c.taken) << c.typed;
        if (c.taken) {
            EXPECT_EQ(v, c.value) << c.typed;
        }
    }
}

TEST(EditPassword, ANonZeroPasswordIsTypedTwiceAndARefusalAsksAgain) {
    struct Case {
        plat::Script input;
        std::int32_t password;
    };
    const Case cases[] = {
        {plat::Script().line(""), 0},
        {plat::Script().line("1234").line("1234"), 1234},
        {plat::Script().line("abc").line("-5").line("1E+20").line("7").line("7"), 7},
        {plat::Script().line("12").line("13").line("12.5").line("12"), 12},  // a mismatch starts over
    };
    for (const Case& c : cases) {
        edtest::EditorGame t;
        t.play(c.input);
        std::int32_t got = -1;
        EXPECT_EQ(edtest::ended([&] { got = ask_new_password(t.g); }), "returned");
        EXPECT_EQ(got, c.password);
        EXPECT_TRUE(t.p.script_done());
    }
    // Typed blind: the screen shows stars only.
    edtest::EditorGame t;
    t.play(plat::Script().line("1234"));
    EXPECT_EQ(edtest::ended([&] { ask_new_password(t.g); }), "script");
    EXPECT_EQ(t.at(11, 0), at(29, "暗証番号は ?  ****"));
    EXPECT_EQ(t.at(13, 0), at(29, "もう一度 ?"));
}

TEST(EditPassword, ChangeSavesEverythingAndTheNoticeStands) {
    edtest::EditorGame t;
    t.g.ROSTER_NAMES(0) = "X";
    t.play(plat::Script().line("4321").line("4321"));
    EditorFiles ef;
    EditorSection next = EditorSection::EDITOR_EXIT;
    EXPECT_EQ(edtest::ended([&] { next = PASSWORD_CHANGE(t.g, ef); }), "returned");
    EXPECT_EQ(next, EditorSection::EDITOR_TOP_MENU);
    EXPECT_EQ(t.g.PASSWORD_INPUT(0), 4321);
    EXPECT_TRUE(t.dir.exists("5-S.DAT"));
    EXPECT_TRUE(t.dir.exists("5-C.DAT"));
    EXPECT_FALSE(t.dir.exists("5-1F.DAT"));
    EXPECT_EQ(t.at(15, 0), at(30, "しばらくお待ち下さい"));

    edtest::EditorGame n;
    PASSWORD_NOTICE(n.g);
    EXPECT_EQ(n.at(15, 0), at(29, "８桁以下の正の整数です"));
    EXPECT_EQ(n.at(18, 0), at(23, "設定しないときは０を入力して下さい"));
    EXPECT_EQ(n.at(21, 0), at(21, "一度暗証番号を設定すると,その数字を忘れた場合"));
    EXPECT_EQ(n.at(23, 0), at(19, "シナリオの修正はできなくなりますので注意して下さい"));
    EXPECT_EQ(n.p.screen().cell_colour(23, 19), 6);
}

TEST(NewScenario, DefaultsAndFilesAndAReloadGivesThemBack) {
    harness::Run r(plat::Script().key("2").key("5").key("1").line("").close());
    r.g.TERMS(20) = "keep";  // set before start-up: start-up's words stand
    r.run();
    for (char f : std::string("123456789ABCDEF"))
        EXPECT_TRUE(r.dir.exists(std::string("5-") + f + "F.DAT")) << f;
    EXPECT_TRUE(r.dir.exists("5-S.DAT"));
    EXPECT_TRUE(r.dir.exists("5-C.DAT"));
    EXPECT_FALSE(r.dir.exists("5-0F.DAT"));
    EXPECT_EQ(r.g.SLOT_USED(4), 1);

    // Open it again for modification: no password is asked, the tables hold the defaults.
    harness::Run again(r, plat::Script().key("3").key("5").close());
    again.run();
    const Game& g = again.g;
    EXPECT_EQ(again.at(8, 0), at(27, "どれを変更しますか ?"));
    EXPECT_EQ(g.PASSWORD_INPUT(0), 0);
    struct Spot {
        const char* what;
        double got, want;
    };
    const Spot spots[] = {
        {"RULES(1)", g.RULES(1), 10},
        {"RULES(2)", g.RULES(2), 1},
        {"RULES(13)", g.RULES(13), 20},
        {"RULES(28)", g.RULES(28), 15},
        {"RULES(37)", g.RULES(37), 8},
        {"RULES(62)", g.RULES(62), 12060},
        {"RULES(70)", g.RULES(70), 1005},
        {"RULES(73)", g.RULES(73), 10},
        {"CLASSES(0,0)", g.CLASSES(0, 0), 10001},
        {"CLASSES(14,0)", g.CLASSES(14, 0), 11110},
        {"CLASSES(7,13)", g.CLASSES(7, 13), 1},
        {"CLASSES(3,15)", g.CLASSES(3, 15), 0},
        {"CLASSES(5,17)", g.CLASSES(5, 17), 101},
        {"LEVEL_FACTORS(9)", g.LEVEL_FACTORS(9), 2},
        {"RACES(3,10)", g.RACES(3, 10), 80},
        {"ENCOUNTERS(4,0)", g.ENCOUNTERS(4, 0), 4},
        {"TRAPS(2,1)", g.TRAPS(2, 1), 1},
        {"SPELLS(40,0)", g.SPELLS(40, 0), 1000},
        {"SPELLS(80,1)", g.SPELLS(80, 1), 1001},
        {"TREASURE_RANKS(29,8)", g.TREASURE_RANKS(29, 8), 201},
        {"ITEMS(0,0)", g.ITEMS(0, 0), 5006},
        {"ITEMS(120,0)", g.ITEMS(120, 0), 5008},
        {"ITEMS(7,13)", g.ITEMS(7, 13), 100},
        {"MONSTERS(0,0)", g.MONSTERS(0, 0), -29999},
        {"MONSTERS(119,15)", g.MONSTERS(119, 15), 1500},
        {"ROSTER(19,6)", g.ROSTER(19, 6), -32000},
        {"ROSTER(0,0)", g.ROSTER(0, 0), 0},
        {"PARTY(9)", g.PARTY(9), 0},
        {"SHOP_STOCK(0)", g.SHOP_STOCK(0), 0},
        {"INITIAL_STOCK(0)", g.INITIAL_STOCK(0), 0},
    };
    for (const Spot& s : spots) EXPECT_EQ(s.got, s.want) << s.what;
    EXPECT_EQ(g.ITEM_NAMES(1, 0), "Broken Item");
    EXPECT_EQ(g.TERMS(1), plat::sj("居酒屋"));
    EXPECT_EQ(g.TERMS(0), "");
    EXPECT_GE(g.SCENARIO_ID(0), 1000);
    EXPECT_LE(g.SCENARIO_ID(0), 9999);
}

TEST(NewScenario, APasswordIsAskedOnReopeningAndAWrongOneLeadsToTheMainMenu) {
    harness::Run r(plat::Script().key("2").key("5").key("1").line("1234").line("1234").close());
    r.run();
    harness::Run wrong(r, plat::Script().key("3").key("5").line("9999").close());
    wrong.run();
    const auto& t = wrong.trail;
    ASSERT_GE(t.size(), 2u);
    EXPECT_EQ(t[t.size() - 2], Section::ENTER_EDITOR);
    EXPECT_EQ(t.back(), Section::MAIN_MENU);
    EXPECT_EQ(wrong.g.PASSWORD_INPUT(0), 0);
    harness::Run right(r, plat::Script().key("3").key("5").line("1234").close());
    right.run();
    EXPECT_EQ(right.at(8, 0), at(27, "どれを変更しますか ?"));
    EXPECT_EQ(right.g.PASSWORD_INPUT(0), 1234);
}

// The road: a new scenario, a test play into the town and back, the party placed on floor 1,
// saved, a test play from the end menu into the dungeon and back, saved again, the main menu.
TEST(NewScenario, TheRoadThroughTestPlaysAndBack) {
    plat::Script s;
    s.key("2").key("5").key("1").line("");                    // new scenario in slot 5, no password
    s.key("7");                                               // test play: the town
    s.key("B");                                               // back to the editor
    s.key("5").key("L").key("1").key("3").key("4").key("0");  // floor 1, north 3, east 4
    s.key("7").key("2");                                      // save and end, test play: the dungeon's camp
    s.key("B");                                               // back to the editor
    s.key("5").key("0").key("7").key("1");                    // save and end, main menu
    s.key("3").key("5").close();                              // modify slot 5: opened without a question
    harness::Run r(s);
    r.run();
    EXPECT_EQ(r.ended_by, "end") << r.script_note;
    EXPECT_EQ(r.g.WORK.test_play, 0);
    EXPECT_EQ(r.g.WORK.play_ready, 0);
    EXPECT_EQ(r.g.PASSWORD_INPUT(0), 0);
    EXPECT_EQ(r.at(8, 0), at(27, "どれを変更しますか ?"));
    EXPECT_EQ(r.at(22, 0), at(7, " 7") + at(21, "テストプレイ（ＳＡＶＥはしない）"));
    EXPECT_EQ(r.g.PARTY(field::party::floor_facing), 100);
    EXPECT_EQ(r.g.PARTY(field::party::position), 403);
    int town = 0, camp = 0;
    for (std::size_t i = 1; i < r.trail.size(); ++i) {
        if (r.trail[i] == Section::TOWN_SCREEN) ++town;
        if (r.trail[i] == Section::DUNGEON_ENTRY) ++camp;
    }
    EXPECT_EQ(town, 1);
    EXPECT_EQ(camp, 1);
}

}  // namespace
