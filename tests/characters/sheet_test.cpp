#include "chars_fixture.h"

namespace {

using plat::sj;

struct SheetGame : CharsGame {
    SheetGame() {
        character(2, "見本");
        g.WORK.current_char = 2;
        g.STATUS_NAMES(9) = sj("迷宮内");
    }
    void show() { LOOK(g); }
};
struct SheetTest : ::testing::Test, SheetGame {};

TEST_F(SheetTest, ConditionsAndThePlace) {
    struct Case {
        float status;
        float level;
        bool member;
        const char* place;  // its first character, at column 57
        const char* at73;
    };
    const Case cases[] = {
        {1101, 1, false, "街", "毒"},  {1001, 1, false, "街", "毒"},  {11, 1, false, "街", ""},
        {1, 1, false, "街", "正常"},   {30000, 1, false, "", "消失"}, {1, 4001, false, "", "正常"},
        {1, 4001, true, "迷", "正常"},
    };
    for (const Case& c : cases) {
        SheetGame t;
        t.g.ROSTER(2, ro::status) = c.status;
        t.g.ROSTER(2, ro::level) = c.level;
        t.g.TERMS(field::terms::town) = sj("街");
        t.g.TERMS(field::terms::dungeon) = sj("迷宮");
        if (c.member) {
            t.join(2);
            t.g.PARTY(field::party::floor_facing) = 300;
        }
        t.show();
        EXPECT_EQ(t.at(0, 57, 58), c.place) << c.status;
        EXPECT_EQ(t.at(0, 73), c.at73) << c.status;
        if (c.status != 1101) continue;
        EXPECT_EQ(t.at(0, 63, 66), "麻痺");
        EXPECT_EQ(t.at(0, 59, 60), "毒");  // poison named again, over the place
    }
}

TEST_F(SheetTest, ArmourClassFromItemsOrTheCombatThiefsLevel) {
    g.CLASSES(6, field::classes::flags) = 10011;  // combat and thief, in use
    g.ROSTER(2, ro::profile) = 106;
    set_roster_level(g, 2, 7);
    struct Case {
        float rule;
        int equip;  // of an item of armour class -5
        const char* shown;
    };
    for (const Case& c : {Case{3000, 0, " 6"}, Case{23000, 0, " 8"}, Case{3000, 1, " 5"}, Case{3000, 2, " 6"},
                          Case{500, 0, " 10"}}) {
        SheetGame t;
        t.g.CLASSES(6, field::classes::flags) = 10011;
        t.g.ROSTER(2, ro::profile) = 106;
        set_roster_level(t.g, 2, 7);
        t.g.RULES(ru::fighter_thief_ac_step) = c.rule;
        builder::make_item(t.g, 20, {.kind = 1, .ac = -5, .name = "鎧"});
        builder::give(t.g, 2, 1, 20, c.equip);
        t.show();
        EXPECT_EQ(t.at(2, 65), std::string("ＡＣ  ") + c.shown) << c.rule << " " << c.equip;
    }
    // A member: the sheet's armour class goes to its battle state; the protection spell is taken off.
    join(2);
    g.ROSTER(2, ro::ac_bonus) = 2;
    g.RULES(ru::fighter_thief_ac_step) = 3000;
    g.MEMBER_STATE(0, field::member_state::abilities) = 17;
    show();
    EXPECT_EQ(g.MEMBER_STATE(0, field::member_state::ac), 6);
    EXPECT_EQ(at(2, 65), "ＡＣ   4");
    EXPECT_EQ(at(4, 0, 12), "      (17)");  // a member's values in battle
}

TEST_F(SheetTest, ExperienceKillsAndTheNextLevel) {
    g.ROSTER_TOTALS(2, tot::experience) = 400;
    g.ROSTER(2, ro::kills) = 30000;
    show();
    EXPECT_EQ(at(5, 1, 34), "経験値 400 ( 600 )");
    EXPECT_EQ(at(5, 55), "倒したモンスター 30000");
    g.ROSTER(2, ro::kills) = 30001;
    g.ROSTER_TOTALS(2, tot::experience) = 1000;
    show();
    EXPECT_EQ(at(5, 1, 34), "経験値 1000 (Level Up 可)");
    EXPECT_EQ(at(5, 55), "倒したモンスターGREAT");
    set_roster_level(g, 2, 999);
    show();
    EXPECT_EQ(at(5, 1, 34), "経験値 1000");
}

TEST_F(SheetTest, ProfileSchoolsAgeAndMarks) {
    g.RULES(ru::spell_schools) = 1;
    g.ROSTER(2, ro::profile) = 10000 + 100 + 7;  // a woman of class row 7 (holy and magic)
    g.CLASSES(7, field::classes::flags) = 1101;
    g.ROSTER(2, ro::schools) = 5000 + 123;  // holy school 2, magic common; check digits 123
    g.RULES(ru::use_sexes) = 1;
    g.ROSTER(2, ro::age) = -32000 + 365 * 3 + 10;
    builder::make_item(g, 21, {.kind = 6, .hp = -2, .name = "呪"});
    builder::give(g, 2, 1, 21);
    show();
    EXPECT_EQ(at(1, 24, 40), "系統 神 2  魔 共");
    EXPECT_EQ(at(1, 71), "性別  Ｆ");
    EXPECT_EQ(at(2, 49, 60), "年齢　 18");
    EXPECT_EQ(at(2, 27, 27), "-");  // unequipped items still mark the hit-point trend
    g.RULES(ru::no_ages) = 10;
    g.RULES(ru::spell_schools) = 0;
    show();
    EXPECT_EQ(at(2, 49, 60), "");
    EXPECT_EQ(at(1, 24, 40), "");
}

TEST_F(SheetTest, SpellNamesNarrowAsTheListsGrow) {
    auto learn = [this](int first, int count, int level) {
        for (int s = first; s < first + count; ++s) {
            g.SPELLS(s, 0) = 1 + 10 * 30;
            g.SPELLS(s, 1) = static_cast<float>(level);
            g.SPELL_NAMES(s) = sj("とても長い呪文の名前");
            set_knows_spell(g, 2, s, true);
        }
    };
    // 27 spells of level 1 on the left: final place 27 + 8 = 35, width 10.
    learn(1, 27, 1);
    show();
    EXPECT_EQ(at(12, 0, 9), "とても長い");
    EXPECT_EQ(at(12, 10, 19), "とても長い");
    // One more: 36, width 8, both halves.
    learn(28, 1, 1);
    learn(41, 1, 9);
    show();
    EXPECT_EQ(at(12, 0, 7), "とても長");
    EXPECT_EQ(at(12, 8, 15), "とても長");
    // 37 listed: 45, width 6.
    learn(29, 9, 2);
    show();
    EXPECT_EQ(at(12, 0, 5), "とても");
    // The right half: levels 1 to 8 empty places, level 9 at place 8.
    EXPECT_EQ(at(20, 40, 45), "とても");
}

}  // namespace
