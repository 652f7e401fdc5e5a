/*
 * Tests the HYOJI panel routines by reading text cells and pixels. PanelTest sets panel_row 15, so
 * slot s is drawn on text row 15 + s. drawn and framed read pixel colours, and framed expects
 * colour 15 at two corners with colour 1 one pixel inside each. Some routines recompute
 * MEMBER_STATE ac before drawing. Conditions appear only in the dungeon.
 */
#include <string>

#include "data/battle_state.h"
#include "data/characters.h"
#include "data/rules.h"
#include "party_fixture.h"
#include "platform/platform.h"

namespace {

struct PanelTest : PartyTest {
    PanelTest() { g.WORK.panel_row = 15; }
    // Whether any pixel of the rectangle has drawing colour c.
    bool drawn(int x1, int y1, int x2, int y2, int c) const {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (pixel(x, y) == plat::palette(c)) return true;
        return false;
    }
    bool framed(int x1, int y1, int x2, int y2) const {
        return pixel(x1, y1) == plat::palette(15) && pixel(x2, y2) == plat::palette(15) &&
               pixel(x1 + 1, y1 + 1) == plat::palette(1) && pixel(x2 - 1, y2 - 1) == plat::palette(1);
    }
};

// The item's ac -8 and bonus 4 leave MEMBER_STATE ac at 2, shown as -2. Profile 301 selects the
// second class name.
TEST_F(PanelTest, HyojiDrawsTheMemberLine) {
    join(3, "アルフレッド", 1, 5, 30);
    g.ROSTER(3, field::roster::ac_bonus) = 4;
    make_item(40, {.kind = 1, .ac = -8});
    give(3, 1, 40, 1);
    g.ROSTER(3, field::roster::profile) = 301;  // evil, class 1
    // The "X" at column 79 must survive, so the member line ends before it.
    g.scr.locate(16, 79);
    g.scr.print("X");
    HYOJI(g);
    EXPECT_EQ(row(16), "             アルフレッド      Ｅ  魔術師        -2       5 / 30     正常      X");
    EXPECT_EQ(g.MEMBER_STATE(0, field::member_state::ac), 2);  // recomputed first
    EXPECT_EQ(at(16, 49, 51), "-2");
    EXPECT_EQ(at(16, 55, 64), "   5 / 30");
    EXPECT_EQ(g.scr.color(), 6);

    g.RULES(field::rules::use_alignments) = 0;
    HYOJI(g);
    // With alignments off, columns 31 and 32 stay empty.
    EXPECT_EQ(at(16, 31, 32), "");
}

// Each case gives a status code and the text from column 68, covering poison, sleep, paralysis and
// stone in combination.
TEST_F(PanelTest, HyojiShowsConditionsInTheDungeonOnly) {
    const struct {
        float code;
        const char* shown;  // columns 68 to 78
    } cases[] = {
        {1, " 正常"},     {11, ""},         {101, " 麻痺"},       {111, " 麻痺"},
        {1001, "-毒"},    {1011, "-毒"},    {1101, "-毒  麻痺"},  {1111, "-毒  麻痺"},
        {10001, " 石化"}, {10111, " 石化"}, {11001, " 毒  石化"}, {11111, " 毒  石化"},
        {20000, " 死亡"}, {25000, " 霊魂"}, {30000, " 消失"},
    };
    for (const auto& c : cases) {
        // Each case uses a fresh game, so panel_row must be set again here.
        PartyGame t;
        t.g.WORK.panel_row = 15;
        t.join(0, "Ａ", c.code);
        HYOJI(t.g);
        EXPECT_EQ(t.at(16, 68), c.shown) << c.code;
        // floor_facing 3 is town, where nothing shows from column 65.
        t.g.PARTY(field::party::floor_facing) = 3;  // in town
        HYOJI(t.g);
        EXPECT_EQ(t.at(16, 65), "") << c.code;
    }
}

// Column 54 holds "+" for a gain and "-" for a loss. Poisoned shows "-" even when hp rises by 3.
TEST_F(PanelTest, HyojiMarksTheHitPointChange) {
    const struct {
        float code, change;
        const char* mark;
    } cases[] = {{1, 0, ""}, {1, 2, "+"}, {1, -1, "-"}, {1001, 3, "-"}};
    for (const auto& c : cases) {
        // Clearing PARTY restarts slots for join. floor_facing is restored because the fill
        // cleared it.
        g.PARTY.fill(0);
        g.PARTY(field::party::floor_facing) = 100;
        join(0, "Ａ", c.code);
        g.MEMBER_STATE(0, field::member_state::hp_per_step) = c.change;
        HYOJI(g);
        EXPECT_EQ(at(16, 54, 54), c.mark) << c.code << " " << c.change;
    }
}

TEST_F(PanelTest, HyojiDrawsBelowThePanelRowAndNothingElse) {
    for (int r = 0; r < 8; ++r) join(r, "仲間");
    // For each base, member s lands on row base + s. The heading row and row base + 9 are left
    // alone. For base 15, row base + 9 is off the 24-row screen and is not checked.
    for (int base : {15, 2, 14}) {
        g.scr.cls();
        g.scr.locate(base, 0);
        g.scr.print("heading");
        if (base + 9 < 24) {
            g.scr.locate(base + 9, 0);
            g.scr.print("below");
        }
        g.WORK.panel_row = static_cast<float>(base);
        HYOJI(g);
        EXPECT_EQ(row(base), "heading");
        for (int s = 1; s <= 8; ++s) EXPECT_EQ(at(base + s, 13, 16), "仲間") << base << " " << s;
        if (base + 9 < 24) {
            EXPECT_EQ(row(base + 9), "below");
        }
    }
    // An empty party draws nothing.
    g.scr.cls();
    g.PARTY(field::party::size) = 0;
    HYOJI(g);
    for (int r = 0; r < 24; ++r) EXPECT_EQ(row(r), "");
}

// In mode 2, HYOJI1 leaves hp at 12. In mode 1 it rewrites hp and mark, and soul for the fallen,
// but keeps the drawn maximum of 20.
TEST_F(PanelTest, Hyoji1RewritesMarksHitPointsAndTheFallen) {
    join(0, "Ａ", 1, 12, 20);
    join(1, "Ｂ", 1, 7, 20);
    HYOJI(g);
    g.ROSTER(0, field::roster::hp) = 9;
    g.MEMBER_STATE(0, field::member_state::hp_per_step) = -1;
    g.ROSTER(1, field::roster::status) = 25000;
    g.ROSTER(1, field::roster::max_hp) = 99;  // not rewritten
    g.WORK.display_mode = 2;
    HYOJI1(g);
    EXPECT_EQ(at(16, 54, 64), "   12 / 20");
    g.WORK.display_mode = 1;
    HYOJI1(g);
    EXPECT_EQ(at(16, 0), "             Ａ                Ｇ  戦士           10  -   9 / 20     正常");
    EXPECT_EQ(at(17, 54), "    7 / 20     霊魂");
}

// Two columns of four boxes at x 214 and x 359, 30 pixel rows apart. Slot 4 sits at y 234 and slot
// 5 at the top of the second column.
TEST_F(PanelTest, Hyoji4BoxesMembersInTwoColumns) {
    join(0, "一番");
    HYOJI4(g);
    EXPECT_TRUE(framed(214, 144, 335, 172));
    EXPECT_TRUE(drawn(192, 150, 213, 167, 13));  // the number left of the box
    EXPECT_TRUE(drawn(224, 150, 320, 167, 13));  // the name inside it
    EXPECT_FALSE(framed(214, 174, 335, 202));
    for (int r = 1; r < 8; ++r) join(r, "仲間");
    HYOJI4(g);
    EXPECT_TRUE(framed(214, 234, 335, 262));
    EXPECT_TRUE(framed(359, 144, 480, 172));
    EXPECT_TRUE(framed(359, 234, 480, 262));
    EXPECT_EQ(row(8), "");  // graphic text only
}

// Slot s is on text row 6 + 2 s, and its frame starts at y 139 + 36 (s - 1): slot 8 is at row 22,
// y 391. AC -40 is recomputed to 10.
TEST_F(PanelTest, Hyoji5DrawsTheFramedTownPanel) {
    g.RULES(field::rules::use_alignments) = 0;
    join(5, "アルフレッド", 1001, 8, 12);
    g.MEMBER_STATE(0, field::member_state::hp_per_step) = 2;
    g.MEMBER_STATE(0, field::member_state::ac) = -40;  // recomputed
    HYOJI5(g);
    EXPECT_EQ(row(8), "         1   アルフレッド          戦士           10  -   8 / 12");
    EXPECT_TRUE(framed(86, 139, 218, 166));
    for (int r = 1; r < 8; ++r) join(r, "仲間");
    HYOJI5(g);
    EXPECT_EQ(at(22, 8, 16), " 8   仲間");
    EXPECT_TRUE(framed(86, 391, 218, 418));
}

// HYOJI6 blanks each frame up to x 210 and reprints names on their rows. Text at column 75
// remains.
TEST_F(PanelTest, Hyoji6BlanksTheFramesAndReprintsNames) {
    join(0, "Ａ");
    join(1, "Ｂ");
    HYOJI5(g);
    g.scr.locate(8, 75);
    g.scr.print("kept");
    g.WORK.panel_row = 6;
    HYOJI6(g);
    EXPECT_EQ(row(8), "             Ａ                                                            kept");
    EXPECT_EQ(row(10), "             Ｂ");
    EXPECT_FALSE(drawn(86, 139, 210, 166, 15));
    EXPECT_FALSE(drawn(86, 175, 210, 202, 15));
    EXPECT_EQ(pixel(218, 139), plat::palette(15));  // the frames' right ends stay
}

// Each member takes three text rows, so slot 8 is on rows 21 and 22, and row 23 is cleared. Each
// abilities field packs two values, so 1011 shows 10 and 11. Abilities 2 and 5 are off, which
// drops 12 and 15. Holy 123 with three levels shows 3 2 1.
TEST_F(PanelTest, Hyoji7DrawsTheWideTable) {
    g.scr.locate(23, 0);
    g.scr.print("gone");
    for (int r = 0; r < 8; ++r) join(r, "仲間", 1, 30, 40);
    join(8, "アルフレッド", 1001, 3, 40);
    g.PARTY(field::party::size) = 8;
    g.PARTY(field::party::members + 7) = 9;
    g.ROSTER_TOTALS(8, field::roster_totals::experience) = 123456;
    g.ROSTER_TOTALS(8, field::roster_totals::gold) = 1000000000;
    g.ROSTER_TOTALS(8, field::roster_totals::holy_now) = 123;
    g.ROSTER_TOTALS(8, field::roster_totals::magic_now) = 9;
    g.RULES(field::rules::holy_max_level) = 3;
    g.RULES(field::rules::magic_max_level) = 1;
    g.RULES(field::rules::ability_in_use + 2) = 0;
    g.RULES(field::rules::ability_in_use + 5) = 0;
    g.ROSTER(8, field::roster::abilities) = 1011;
    g.ROSTER(8, field::roster::abilities + 1) = 1213;
    g.ROSTER(8, field::roster::abilities + 2) = 1415;
    g.ROSTER(8, field::roster::abilities + 3) = 1617;
    HYOJI7(g);
    EXPECT_EQ(row(23), "");
    EXPECT_EQ(row(21), "8 アルフレッド   Ｇ  戦士            10   -   3 / 40        123456   1000000000");
    EXPECT_EQ(row(22), "             10 11 13 14 16 17          3 2 1                9");
    EXPECT_TRUE(framed(12, 378, 638, 412));
    EXPECT_EQ(at(0, 0, 5), "1 仲間");

    // spell_use_mode 2 shows each total whole.
    g.RULES(field::rules::spell_use_mode) = 2;
    g.ROSTER_TOTALS(8, field::roster_totals::holy_now) = 250;
    g.ROSTER_TOTALS(8, field::roster_totals::magic_now) = 12345;
    HYOJI7(g);
    EXPECT_EQ(at(22, 46), "  250          12345");
}

}  // namespace
