#include <memory>
#include <vector>

#include "chars_fixture.h"
#include "data/character_file.h"
#include "platform/platform.h"
#include "scenario/scenario.h"
#include "support/harness.h"

namespace {

using plat::Script;
using plat::sj;

struct TrainingTest : CharsTest {
    // Creation in the default scenario (alignments only): name, good, register, the first class.
    Script create(const std::string& name) {
        return Script().key("1").line(name).key("1").key("Y").key("1").key("0");
    }
};

TEST_F(TrainingTest, MenuAnswersOnlyItsBandsAndLeavesEmptyEntriesOut) {
    character(19, "最後");
    ASSERT_FALSE(run(TRAIN, Script()));
    EXPECT_EQ(row(2), std::string(30, ' ') + "どれにしますか ?");
    // Row 0 free: entries 2 and 4 keep their texts without boxes; row 19 taken: no entry 7.
    EXPECT_EQ(pixel(180, 109), plat::palette(0));
    EXPECT_EQ(pixel(180, 56), plat::palette(15));
    EXPECT_EQ(pixel(180, 215), plat::palette(0));
    EXPECT_EQ(pixel(514, 57), plat::palette(0));

    struct Case {
        int x, y;
        bool leaves = true;  // the click is choice 0
    };
    const Case cases[] = {{180, 400},        {492, 400},        {179, 400, false},
                          {493, 400, false}, {300, 373, false}, {300, 424, false}};
    for (const Case& c : cases) {
        CharsGame t;
        t.character(19, "最後");
        EXPECT_EQ(t.run(TRAIN, Script().click(c.x, c.y)), c.leaves) << c.x << "," << c.y;
    }
    // Between boxes, on an empty roster's entries and keys beyond the menu: nothing.
    for (const Script& s : {Script().click(300, 107), Script().click(300, 108), Script().click(300, 160),
                            Script().click(300, 161), Script().click(300, 130), Script().click(300, 240),
                            Script().key("2"), Script().key("4"), Script().key("8"), Script().key("a")}) {
        CharsGame t;
        EXPECT_FALSE(t.run(TRAIN, Script(s)));
        EXPECT_EQ(t.row(2), std::string(30, ' ') + "どれにしますか ?");
        EXPECT_EQ(t.row(4), "");
    }
    // A full roster: "7" and a click on its place still try, and are refused.
    CharsGame full;
    for (int r = 0; r < 20; ++r) full.character(r, "x");
    EXPECT_FALSE(full.run(TRAIN, Script().key("7")));
    EXPECT_EQ(full.at(4, 30), "");  // the refusal was shown for half a second and erased
    EXPECT_EQ(full.g.ROSTER_NAMES(19), "x");
}

TEST_F(TrainingTest, AGuildNameIsCentredAndTheRulesRedrawTheMenu) {
    g.TERMS(field::terms::guild) = sj("長い長い名前のギルド");  // 20 bytes
    ASSERT_TRUE(run(TRAIN, Script().key("6").key("x").key("x").key("0")));
    // Drawn from x 228: nothing of the title left of it, something in its first character.
    auto inked = [this](int x1, int x2) {
        for (int x = x1; x <= x2; ++x)
            for (int y = 10; y < 26; ++y)
                if (pixel(x, y) == plat::palette(13)) return true;
        return false;
    };
    EXPECT_FALSE(inked(216, 227));
    EXPECT_TRUE(inked(228, 243));
}

// The play-through: a written scenario, the guild, a typed name, the save and a reload.
TEST(TrainingPlay, ACharacterMadeInTheGuildIsSavedAndReadBack) {
    harness::Run r(Script().key("1").line("太郎").key("1").key("Y").key("1").key("0"));
    auto w = builder::write_sample(r, 1, [](Game& s) {
        set_default_scenario(s);
        s.RULES(ru::floor_count) = 1;
        s.CLASS_NAMES(0) = sj("戦士");
    });
    Game& g = r.g;
    ASSERT_EQ(LOAD_SCENARIO(g), Section::PREPARE_PLAY);
    ASSERT_EQ(PREPARE_PLAY(g), Section::TOWN_SCREEN);
    TRAIN(g);
    EXPECT_TRUE(r.p.script_done());
    CHWRT(g);

    harness::Run again(r, Script());
    again.g.FILE_STEMS(1) = "1";
    ASSERT_EQ(LOAD_SCENARIO(again.g), Section::PREPARE_PLAY);
    EXPECT_EQ(again.g.ROSTER_NAMES(0), sj("太郎"));
    EXPECT_EQ(again.g.ROSTER(0, ro::status), 1);
    EXPECT_EQ(roster_class(again.g, 0), 0);
    again.g.WORK.current_char = 0;
    LOOK(again.g);
    EXPECT_EQ(again.at(0, 31, 50), "Name   太郎");
}

TEST_F(TrainingTest, NamesAreCutWholeAndRefusedWhenTheFileCouldNotKeepThem) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    const Case kept[] = {{"あいうえおか", "あいうえおか"},
                         {"あいうえおかき", "あいうえおか"},
                         {"Aあいうえおか", "Aあいうえお"},
                         {"ABCDEFGHIJKLMN", "ABCDEFGHIJKL"}};
    for (const Case& c : kept) {
        CharsGame t;
        ASSERT_TRUE(t.run(TRAIN, Script().key("1").line(c.typed).key("1").key("Y").key("1").key("0")))
            << c.typed;
        EXPECT_EQ(t.g.ROSTER_NAMES(0), sj(c.stored)) << c.typed;
    }
    for (const char* bad : {"a,b", "a:b", "\"ab", " ab", "ab ", "   "}) {
        CharsGame t;
        EXPECT_FALSE(t.run(TRAIN, Script().key("1").line(bad)));
        EXPECT_EQ(t.at(14, 19), "「,」「:」、先頭の「\"」、前後の空白は使えません") << bad;
        EXPECT_EQ(t.at(9, 19), "名前は何にしますか ?") << bad;  // asked again
        CharsGame u;
        ASSERT_TRUE(u.run(TRAIN, Script().key("1").line(bad).line("ok").key("1").key("Y").key("1").key("0")));
        EXPECT_EQ(u.g.ROSTER_NAMES(0), "ok");
    }
    // An empty line gives up and frees the row; choice 7 names the character by its row.
    character(0, "先");
    ASSERT_TRUE(run(TRAIN, Script().key("1").line("").key("7").key("1").key("Y").key("1").key("0")));
    EXPECT_EQ(g.ROSTER_NAMES(1), " 2");
    EXPECT_EQ(g.ROSTER(1, ro::status), 1);
}

TEST_F(TrainingTest, CreationResetsTheFirstFreeRowAndKeepsItsFloorFlag) {
    character(0, "先");
    g.ROSTER(1, ro::floor_done) = 10000 + 1234;
    g.ROSTER(1, ro::kills) = 77;
    g.RULES(ru::starting_gold) = 12060;
    for (int i = 0; i < 24; ++i) g.p.script_draw(0.5);         // eight abilities
    g.p.script_draws({0.99, 0.9999, 0.9999, 0.9999, 0.9999});  // hit points, gold, age
    ASSERT_TRUE(run(TRAIN, create("次")));
    EXPECT_EQ(g.ROSTER(1, ro::kills), 0);
    EXPECT_EQ(g.ROSTER(1, ro::floor_done), 11010);
    EXPECT_EQ(ability(g, 1, 0), 10);        // 4 + 2 + 2 + 2
    EXPECT_EQ(g.ROSTER(1, ro::max_hp), 1);  // hit-point code 101
    EXPECT_EQ(g.ROSTER_TOTALS(1, tot::gold), 179);
    EXPECT_EQ(g.ROSTER(1, ro::age), -32000 + 3 * 364);
    EXPECT_EQ(roster_alignment(g, 1), 1);
    EXPECT_EQ(g.ROSTER(1, ro::level), 1);
}

TEST_F(TrainingTest, CreationRefusesAScenarioWithNothingToChoose) {
    g.RULES(ru::use_races) = 0;  // races used, none in use
    ASSERT_FALSE(run(TRAIN, Script().key("1")));
    for (int r = 0; r < 20; ++r) EXPECT_EQ(g.ROSTER(r, ro::status), 0);

    CharsGame t;
    for (int k = 0; k < 15; ++k) t.g.CLASSES(k, field::classes::flags) = 0;
    ASSERT_FALSE(t.run(TRAIN, Script().key("1")));
    EXPECT_EQ(t.g.ROSTER(0, ro::status), 0);

    // Classes no roll can open: the roll gives up, says so and frees the row.
    CharsGame u;
    for (int k = 0; k < 15; ++k) u.g.CLASSES(k, field::classes::min_ability) = 99;
    ASSERT_TRUE(u.run(TRAIN, Script().key("1").line("無理").key("1").key("x").key("0")));
    EXPECT_EQ(u.g.ROSTER(0, ro::status), 0);
    EXPECT_EQ(u.g.ROSTER_NAMES(0), "");
}

// Races, sexes and the bonus points.
struct BonusGame : CharsGame {
    BonusGame() {
        g.RULES(ru::use_races) = 0;
        g.RULES(ru::use_alignments) = 0;
        g.RACES(0, field::races::in_use) = 1;
        g.RACE_NAMES(0) = sj("人間");
        for (int a = 0; a < 8; ++a) g.RACES(0, field::races::base + a) = 8;
        g.RULES(ru::ability_max) = 20;
    }
};
struct BonusTest : ::testing::Test, BonusGame {
    // The bonus screen's figure after the race "1".
    static std::string bonus_after(const std::vector<double>& draws) {
        BonusGame t;
        for (double v : draws) t.p.script_draw(v);
        EXPECT_FALSE(t.run(TRAIN, Script().key("1").line("b").key("1")));
        return t.at(18, 45, 70);
    }
};

TEST_F(BonusTest, TheBonusRollStaysInItsRange) {
    EXPECT_EQ(bonus_after({0.99, 0.9}), "ボーナスポイント   11");
    // 28 steps up: 39 is the top of the range; 29 go out of it, to the fallback 7 to 12.
    std::vector<double> d(28, 0.0001);
    EXPECT_EQ(bonus_after([&] {
                  auto v = d;
                  v.insert(v.end(), {0.99, 0.9});
                  return v;
              }()),
              "ボーナスポイント   39");
    d.push_back(0.0001);
    for (double last : {0.99, 0.01}) {
        auto v = d;
        v.insert(v.end(), {0.99, 0.9, last});
        EXPECT_EQ(bonus_after(v), last > 0.5 ? "ボーナスポイント   12" : "ボーナスポイント   7");
    }
    EXPECT_EQ(bonus_after({0.99, 0.1, 0.5}), "ボーナスポイント   11");  // 11 - 0: no fallback draw
}

TEST_F(BonusTest, PointsRiseToTheLimitAndComeBackToTheBase) {
    g.RULES(ru::use_sexes) = 1;
    g.RULES(ru::ability_max) = 8;
    set_rule_sex_ability_mod(g, 1, 0, -3);  // women: strength -3
    g.RACES(0, field::races::base) = 2;     // below 0 with the adjustment: counts as 0
    p.script_draws({0.99, 0.9});            // 11 points
    // Female; strength rises to the limit 8 and no further, then comes down by four.
    Script s = Script().key("1").line("花").key("2").key("1");
    for (int i = 0; i < 12; ++i) s.key("1");
    s.keys("AAAA");
    ASSERT_FALSE(run(TRAIN, s));
    EXPECT_EQ(roster_sex(g, 0), 1);
    EXPECT_EQ(ability(g, 0, 0), 4);
    EXPECT_EQ(at(18, 45, 70), "ボーナスポイント   7");
    // Never below the base.
    BonusGame t;
    t.g.RULES(ru::use_sexes) = 1;
    t.g.RULES(ru::ability_max) = 8;
    set_rule_sex_ability_mod(t.g, 1, 0, -3);
    t.g.RACES(0, field::races::base) = 2;
    t.p.script_draws({0.99, 0.9});
    ASSERT_FALSE(t.run(TRAIN, Script(s).keys("AAAAAAAAA")));
    EXPECT_EQ(ability(t.g, 0, 0), 0);
    EXPECT_EQ(t.at(18, 45, 70), "ボーナスポイント   11");
}

TEST_F(BonusTest, ARaceRelativeLimitAndTheWayBackFromTheClassChoice) {
    g.RULES(ru::ability_max) = 55;
    g.RACES(0, field::races::base + 2) = 18;
    p.script_draws({0.99, 0.9});  // 11 points
    // Ability 3 to its limit 23 takes 5 of 7 presses; ability 1 to 13 takes 5 of 6; ability 2 the last.
    Script s = Script().key("1").line("花").key("1");
    for (int i = 0; i < 7; ++i) s.key("3");
    for (int i = 0; i < 6; ++i) s.key("1");
    s.key("2").key("9").key("0").key("Y");
    ASSERT_FALSE(run(TRAIN, s));
    EXPECT_EQ(ability(g, 0, 2), 23);
    EXPECT_EQ(ability(g, 0, 0), 13);
    EXPECT_EQ(ability(g, 0, 1), 9);
    EXPECT_EQ(at(18, 45, 70), "ボーナスポイント   0");  // back on the bonus screen, values kept
    BonusGame t;
    t.g.RULES(ru::ability_max) = 55;
    t.g.RACES(0, field::races::base + 2) = 18;
    t.p.script_draws({0.99, 0.9});
    ASSERT_TRUE(t.run(TRAIN, Script(s).key("9").key("1").key("0")));
    EXPECT_EQ(roster_class(t.g, 0), 0);
    EXPECT_EQ(ability(t.g, 0, 2), 23);
}

// The class choice takes the bonus screen's UP and DOWN labels away whole.
TEST_F(BonusTest, TheClassChoiceLeavesNoPieceOfTheAbilityButtons) {
    p.script_draws({0.99, 0.9});  // 11 points
    Script s = Script().key("1").line("花").key("1");
    for (int i = 0; i < 11; ++i) s.key("1");
    ASSERT_FALSE(run(TRAIN, s.key("A").key("1").key("9")));
    ASSERT_EQ(at(20, 45), "どのクラスにしますか ?");
    for (int k = 0; k < 8; ++k) EXPECT_EQ(at(8 + 2 * k, 16, 37), "") << "ability " << k + 1;
}

TEST_F(TrainingTest, SchoolsAndFirstSpellsOfANewCaster) {
    g.RULES(ru::spell_schools) = 1;
    g.CLASSES(1, field::classes::holy_schools) = 700;  // common spells only
    for (int s = 1; s <= 3; ++s) {
        g.SPELLS(s, 0) = 1 + 10 * 50;  // in use, learning 50 %
        g.SPELLS(s, 1) = 1;            // level 1, common
    }
    g.SPELLS(4, 0) = 1 + 10 * 50;
    g.SPELLS(4, 1) = 1 + 100;  // school 1: not for common casters
    std::vector<double> draws(24, 0.5);
    for (double v : {0.5, 0.5, 0.5, 0.5, 0.5}) draws.push_back(v);  // hp, gold, age
    for (double v : {0.99, 0.99, 0.99}) draws.push_back(v);         // three spells, none learnt
    for (double v : draws) p.script_draw(v);
    // Wrong answers first: "1" and "2" are not offered to a common caster.
    ASSERT_TRUE(run(
        TRAIN, Script().key("1").line("僧").key("1").key("Y").key("2").key("2").key("1").key("4").key("0")));
    // The class key "2" chose the priest (row 1).
    EXPECT_EQ(roster_class(g, 0), 1);
    EXPECT_EQ(packing::digit(g.ROSTER(0, ro::schools), 3), 3);
    EXPECT_EQ(g.ROSTER_TOTALS(0, tot::holy_now), 2);
    EXPECT_EQ(g.ROSTER_TOTALS(0, tot::holy_max), 2);
    for (int s = 1; s <= 4; ++s) EXPECT_FALSE(knows_spell(g, 0, s)) << s;
}

}  // namespace

namespace {

TEST(TrainingSchools, WithoutSchoolsNoQuestionAndEveryFirstLevelSpellCounts) {
    CharsGame t;
    for (int s = 41; s <= 43; ++s) {
        t.g.SPELLS(s, 0) = 1 + 10 * 50;         // learning 50 %
        t.g.SPELLS(s, 1) = 1 + 100 * (s - 40);  // level 1, realms 1 to 3
    }
    for (int i = 0; i < 29; ++i) t.p.script_draw(0.5);
    t.p.script_draws({0.2, 0.999, 0.3});
    ASSERT_TRUE(t.run(TRAIN, plat::Script().key("1").line("魔").key("1").key("Y").key("3").key("0")));
    EXPECT_EQ(roster_class(t.g, 0), 2);
    EXPECT_EQ(t.g.ROSTER(0, ro::schools), 0);
    EXPECT_EQ(t.g.ROSTER_TOTALS(0, tot::magic_max), 2);
    EXPECT_TRUE(knows_spell(t.g, 0, 41));
    EXPECT_FALSE(knows_spell(t.g, 0, 42));  // 99.9 is above the rate
    EXPECT_TRUE(knows_spell(t.g, 0, 43));
}

}  // namespace
