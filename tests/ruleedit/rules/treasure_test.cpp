// The treasure-rank editor, the trap difficulty dialogs and the writers they use.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "data/classes.h"
#include "data/items.h"
#include "data/rules.h"
#include "data/treasure.h"
#include "editor/editor_fixture.h"
#include "platform/sjis.h"
#include "ruleedit/ruleedit.h"
#include "ruleedit/rules/systm_run.h"

namespace {

namespace rf = field::rules;
using plat::Script;

// ---- the writers ----

// Each writer over its range on a cell whose other groups hold 9s, then 0s: the getter gives the
// value back and the rest of the cell stays.
TEST(TreasureWriters, EachFieldReadsBackAndTheRestOfItsCellStays) {
    // Each row pairs one writer with the cell it packs into, the range of values it takes, a
    // pre-fill value whose other groups hold 9s, a getter that reads the field back and a
    // projection of whatever the writer must leave alone.
    struct Case {
        const char* name;
        int lo, hi;
        std::function<float&(Game&)> cell;
        float nines;
        std::function<void(Game&, int)> set;
        std::function<int(const Game&)> get;
        std::function<long long(double)> rest;  // the part of the cell the writer must keep
    };
    // below(k) compares packing::low of the cell and from(k) compares packing::above, so a writer
    // whose rest is below(2) may touch only what lies above the low part. In WorkedPackings,
    // writing 45 as item 3's chance turns 3 into 453, and the trailing 3 survives.
    auto below = [](int k) { return [k](double v) { return packing::low(v, k); }; };
    auto from = [](int k) { return [k](double v) { return packing::above(v, k); }; };
    // Returns the same constant for every cell, so the rest check always passes and only the
    // read-back is tested.
    auto whole = [](double) { return 0LL; };  // the writer rebuilds the whole cell
    // Items 2 and 3 of rank 20 sit in TRAPS row 5, while WorkedPackings puts rank 15's items in
    // TRAPS row 0. The category-2 rest joins the part above the second position with the lowest
    // one, so only the position between may change.
    const Case cases[] = {
        {"gold chance", 0, 100, [](Game& g) -> float& { return g.TREASURE_RANKS(20, 3); }, 9999,
         [](Game& g, int v) { set_rank_gold_chance(g, 20, 1, v); }, [](const Game& g) { return rank_gold_chance(g, 20, 1); }, below(2)},
        {"gold constant", 0, 90, [](Game& g) -> float& { return g.TREASURE_RANKS(20, 5); }, 9999,
         [](Game& g, int v) { set_rank_gold_constant(g, 20, 2, v); },
         [](const Game& g) { return rank_gold_dice(g, 20, 2).constant; }, from(2)},
        {"gold faces", 0, 90, [](Game& g) -> float& { return g.TREASURE_RANKS(20, 0); }, 9999,
         [](Game& g, int v) { set_rank_gold_dice(g, 20, 0, v, 7); },
         [](const Game& g) { return rank_gold_dice(g, 20, 0).faces; }, whole},
        {"multiplier count", 0, 30, [](Game& g) -> float& { return g.TREASURE_RANKS(20, 6); }, 99999,
         [](Game& g, int v) { set_rank_gold_multiplier(g, 20, {25, v, 9}); },
         [](const Game& g) { return rank_gold_multiplier(g, 20).count; }, whole},
        {"item 1 chance", 0, 100, [](Game& g) -> float& { return g.TREASURE_RANKS(20, 7); }, 9999,
         [](Game& g, int v) { set_rank_item_chance(g, 20, 1, v); }, [](const Game& g) { return rank_item_chance(g, 20, 1); }, below(2)},
        {"item 2 chance", 0, 100, [](Game& g) -> float& { return g.TRAPS(5, 0); }, 9999,
         [](Game& g, int v) { set_rank_item_chance(g, 20, 2, v); }, [](const Game& g) { return rank_item_chance(g, 20, 2); }, below(1)},
        {"item 3 chance", 0, 100, [](Game& g) -> float& { return g.TRAPS(5, 1); }, 9999,
         [](Game& g, int v) { set_rank_item_chance(g, 20, 3, v); }, [](const Game& g) { return rank_item_chance(g, 20, 3); }, below(1)},
        {"item count", 1, 91, [](Game& g) -> float& { return g.TREASURE_RANKS(20, 7); }, 9999,
         [](Game& g, int v) { set_rank_item_count(g, 20, v); }, [](const Game& g) { return rank_item_count(g, 20); }, from(2)},
        {"lowest item", 2, 120, [](Game& g) -> float& { return g.TREASURE_RANKS(2, 8); }, 9999,
         [](Game& g, int v) { set_rank_lowest_item(g, 2, v); }, [](const Game& g) { return rank_lowest_item(g, 2); }, below(2)},
        {"no trap", 0, 1, [](Game& g) -> float& { return g.TREASURE_RANKS(2, 8); }, 9999,
         [](Game& g, int v) { set_rank_no_trap(g, 2, v == 1); }, [](const Game& g) { return rank_no_trap(g, 2) ? 1 : 0; }, from(1)},
        {"groups of category 2", 1, 4, [](Game& g) -> float& { return g.ENCOUNTERS(4, 0); }, 99999,
         [](Game& g, int v) { set_encounter_max_groups(g, 4, 2, v); },
         [](const Game& g) { return encounter_max_groups(g, 4, 2); }, [](double v) { return packing::above(v, 2) * 10 + packing::low(v, 1); }},
        {"pattern", 1, 5, [](Game& g) -> float& { return g.ENCOUNTERS(4, 0); }, 99999,
         [](Game& g, int v) { set_encounter_patterns(g, 4, v, 6 - v); },
         [](const Game& g) { return encounter_pattern(g, 4, false); }, below(3)},
        {"trap chance code", 0, 6, [](Game& g) -> float& { return g.ITEMS(120, 26); }, 99999,
         [](Game& g, int v) { set_trap_chance_code(g, v); }, [](const Game& g) { return trap_chance_code(g); }, below(4)},
    };
    // Each case runs on two pre-fills, the 9s cell and 0, with a fresh game for each, and tries
    // every value from lo to hi inclusive.
    for (const Case& c : cases) {
        for (float base : {c.nines, 0.0f}) {
            edtest::EditorGame t;
            for (int v = c.lo; v <= c.hi; ++v) {
                // The cell is reset before each write, so every value is written over the same
                // base rather than over the previous value.
                c.cell(t.g) = base;
                c.set(t.g, v);
                EXPECT_EQ(c.get(t.g), v) << c.name << " " << v << " on " << base;
                EXPECT_EQ(c.rest(c.cell(t.g)), c.rest(base)) << c.name << " " << v << " on " << base;
            }
        }
    }
}

// Raw cell values before and after each writer pin the exact layout that the range test above only
// checks field by field.
TEST(TreasureWriters, WorkedPackings) {
    edtest::EditorGame t;
    Game& g = t.g;
    // Switching off slot 0 turns 10101 into 101.
    g.TREASURE_RANKS(15, 9) = 10101;
    set_rank_allows_trap(g, 15, 0, false);
    EXPECT_EQ(g.TREASURE_RANKS(15, 9), 101);
    g.TRAPS(0, 1) = 3;
    set_rank_item_chance(g, 15, 3, 45);
    EXPECT_EQ(g.TRAPS(0, 1), 453);
    // The low 123 must survive both pattern writes. Only the part above it changes: to 17 for
    // patterns 1 and 5, then to 0 for 3 and 3.
    g.ENCOUNTERS(0, 0) = 24123;
    set_encounter_patterns(g, 0, 1, 5);
    EXPECT_EQ(g.ENCOUNTERS(0, 0), 17123);
    EXPECT_EQ(encounter_pattern(g, 0, true), 5);
    set_encounter_patterns(g, 0, 3, 3);
    EXPECT_EQ(g.ENCOUNTERS(0, 0), 123);
    // A damaged cell counts as 0: the field written reads back.
    g.TREASURE_RANKS(20, 6) = 1e30f;
    // 3024 is the same cell that the rank screen shows on its K line as 3, 2 and 4.
    set_rank_gold_multiplier(g, 20, {3, 2, 4});
    EXPECT_EQ(g.TREASURE_RANKS(20, 6), 3024);
    // The second and third items live in TRAPS only for the ranks that give a chest.
    EXPECT_EQ(edtest::ended([&] { set_rank_item_chance(g, 3, 2, 50); }), "error 9");
}

// ---- the treasure-rank editor ----

struct Ranks : SystmRun {
    // Only slot 0 is adopted, so tests that press or click slot 1 expect no change.
    Ranks() { t.g.TRAPS(0, 0) = 1; }  // trap slot 0 adopted
    // Read-only view of one rank cell, used by the click tests.
    float rank(int r, int c) const { return t.g.TREASURE_RANKS(r, c); }
};

// Each case drives the editor by keys from a fresh fixture and expects the run to end with how set
// to "script", not with the "returned" a full exit gives.
TEST(TreasureRankEditor, FieldsByKey) {
    struct Case {
        const char* what;
        Script input;
        std::function<void(Game&)> before;
        std::function<void(const Game&)> check;
    };
    const Case cases[] = {
        {"slot 0 switched off", Script().key("F").line("16").key("1"), [](Game& g) { g.TREASURE_RANKS(15, 9) = 10101; },
         [](const Game& g) { EXPECT_EQ(g.TREASURE_RANKS(15, 9), 101); }},
        {"item 3 above the trap's level", Script().key("f").line("16").key("n").line("45"), [](Game& g) { g.TRAPS(0, 1) = 3; },
         [](const Game& g) { EXPECT_EQ(g.TRAPS(0, 1), 453); }},
        {"an empty chance clears the line", Script().key("F").line("16").key("H").line(""),
         [](Game& g) { g.TREASURE_RANKS(15, 0) = 1010, g.TREASURE_RANKS(15, 1) = 5005; },
         [](const Game& g) { EXPECT_EQ(g.TREASURE_RANKS(15, 0) + g.TREASURE_RANKS(15, 1), 0); }},
        {"gold line 2", Script().key("F").line("3").key("i").line("101").line("50.9").line("6").line("91").line("2").line("7"),
         [](Game&) {}, [](const Game& g) {
             // The answers 101 and 91 lie outside the 0-100 chance and 0-90 dice ranges. The
             // stored cells match 50, 6, 2 and 7: 602 holds 6 and 2, and 5007 holds 50 and 7.
             EXPECT_EQ(g.TREASURE_RANKS(2, 2), 602);
             EXPECT_EQ(g.TREASURE_RANKS(2, 3), 5007);
         }},
        {"multiplier", Script().key("F").line("3").key("K").line("3").line("2").line("31").line("4"), [](Game&) {},
         [](const Game& g) { EXPECT_EQ(g.TREASURE_RANKS(2, 6), 3024); }},
        {"lowest item and range keep the flags", Script().key("F").line("17").key("O").line("1").line("121").line("5").line("96").line("95"),
         [](Game& g) { g.TREASURE_RANKS(16, 8) = 231; }, [](const Game& g) {
             // The lowest item goes from 2 to 5 while the low 31 stays. The range answer 95 gives
             // a count of 91 (95 - 5 + 1), and 96 would need 92, above the count limit of 91.
             EXPECT_EQ(g.TREASURE_RANKS(16, 8), 531);
             EXPECT_EQ(rank_item_count(g, 16), 91);
         }},
        {"a rank without a chest takes no item, trap or digit key",
         Script().key("F").line("00").line("31").line("3").keys("LMNOGA1"), [](Game&) {},
         [](const Game& g) {
             // None of the keys may change rank 3 (index 2), so its twelve cells must still hold
             // the values listed here.
             for (int c = 0; c < 12; ++c) EXPECT_EQ(g.TREASURE_RANKS(2, c), c == 7 ? 1 : c == 8 ? 201 : 0) << c;
         }},
        {"slot 1 is not adopted; G switches the no-trap flag", Script().key("F").line("16").keys("2g"), [](Game&) {},
         [](const Game& g) {
             // Key 2 leaves slot 1 off because the fixture adopts only slot 0.
             EXPECT_FALSE(rank_allows_trap(g, 15, 1));
             EXPECT_FALSE(rank_no_trap(g, 15));
         }},
    };
    // A fresh fixture per case keeps one case's writes from reaching the next.
    for (const Case& c : cases) {
        Ranks r;
        c.before(r.t.g);
        r.go(c.input);
        EXPECT_EQ(r.how, "script") << c.what;
        c.check(r.t.g);
    }
}

// The cells reuse the worked packings. 7591 gives item 1 chance 75 and item count 91, and 3001
// gives lowest item 30 with the no-trap flag's low 1, so the range reads 30 - 120 (30 + 91 - 1).
TEST(TreasureRankEditor, RankScreenShowsTheRecord) {
    Ranks r;
    Game& g = r.t.g;
    g.TREASURE_RANKS(15, 0) = 602, g.TREASURE_RANKS(15, 1) = 5007, g.TREASURE_RANKS(15, 6) = 3024;
    g.TREASURE_RANKS(15, 7) = 7591, g.TREASURE_RANKS(15, 8) = 3001;
    g.TREASURE_RANKS(15, 9) = 10000;
    g.TRAP_NAMES(0) = plat::from_utf8("毒針");
    g.TRAP_NAMES(1) = "Gas";
    r.go(Script().key("F").line("16"));
    EXPECT_EQ(r.row(0), "         宝物ランク　 16");
    EXPECT_EQ(r.row(2), "H Ｇｏｌｄ １ 出現確率   50 %                      1 毒針                Yes");
    EXPECT_EQ(r.row(3), "              出現数      6 面ダイス  2 個 ＋  7     Gas                 不採用");
    EXPECT_EQ(r.row(8), "K Ｇｏｌｄ 倍数           3 面ダイス  2 個 ＋  4                         不採用");
    EXPECT_EQ(r.row(10), "L アイテム １ 出現確率   75 %                                            不採用");
    EXPECT_EQ(r.row(13), "O 最低アイテムＮｏ.      30                                              不採用");
    EXPECT_EQ(r.row(14), "  アイテム範囲           91    (  30  -  120  )                          不採用");
    EXPECT_EQ(r.row(17), "                                                   G  罠無し             Yes");
    // A field question: the letters, keys and the way back go with their buttons.
    Ranks q;
    q.go(Script().key("F").line("16").key("h"));
    EXPECT_EQ(q.row(2).substr(0, 2), "  ");
    EXPECT_EQ(q.row(2).find(" 1 "), std::string::npos);
    EXPECT_EQ(q.row(21), "           Ｇｏｌｄ 1 の出現確率はいくらですか ?");
    EXPECT_EQ(q.row(23), "                   Input  0 - 100");
}

// Each case starts from rank 16 chosen on the grid, applies its clicks, then checks both trap
// cells and that the field menu prompt is back on row 18.
TEST(TreasureRankEditor, ClicksOnTheRankScreen) {
    struct Case {
        Script clicks;
        float col9, trap_rows;  // TREASURE_RANKS(15, 9) and the row-8 cell after them
    };
    const Case cases[] = {
        {Script().click(500, 36), 10000, 201},
        {Script().click(500, 53).click(500, 54), 10000, 201},  // slot 1 is not adopted
        {Script().click(500, 306), 0, 200},                          // the no-trap flag
        {Script().click(300, 100).click(569, 40).click(500, 324).click(100, 170).click(100, 270), 0, 201},
    };
    for (const Case& c : cases) {
        Ranks r;
        // The rank is chosen by play before go, so only the case's own clicks make up the script
        // being checked.
        r.t.play(Script().click(500, 230).click(160, 240));  // the rank grid, rank 16
        r.go(c.clicks);
        EXPECT_EQ(r.rank(15, 9), c.col9);
        EXPECT_EQ(r.rank(15, 8), c.trap_rows);
        EXPECT_EQ(r.row(18), "           どれを変更しますか ?");
    }
}

// Lowest item 100 and range end 120 give a count of 21 (120 - 100 + 1), and the cell becomes 10001
// with the flag part kept.
TEST(TreasureRankEditor, LowestItemAndRangeByClick) {
    Ranks r;
    // Rank 16 on the grid, field O; item 1 and a click below the list do nothing; item 100; on the
    // range grid item 99 is below the lowest item and refused, item 120 ends the range.
    r.go(Script().click(500, 230).click(160, 240).click(100, 250).key("5").click(50, 8).click(50, 400).click(480, 350)
             .click(480, 330).click(600, 350));
    EXPECT_EQ(rank_lowest_item(r.t.g, 15), 100);
    EXPECT_EQ(rank_item_count(r.t.g, 15), 21);
    EXPECT_EQ(r.rank(15, 8), 10001);
    // Only the items that can end the range have a button: 100 does, 99 does not.
    Ranks grid;
    grid.go(Script().click(500, 230).click(160, 240).click(100, 250).click(480, 350));
    // The pixel under item 100's button differs from the one at item 99's place, and that one
    // matches a far corner of the screen, so 99 has no button.
    EXPECT_NE(grid.t.pixel(443, 358), grid.t.pixel(443, 340));
    EXPECT_EQ(grid.t.pixel(443, 340), grid.t.pixel(639, 431));
    EXPECT_EQ(grid.row(21), "           出現アイテムの範囲はどこまですか ?");
}

// Clicking at the bottom of the rank screen returns to the rank question. Answering rank 0 by key,
// or clicking at the top of the rank grid, goes back to the system menu prompt.
TEST(TreasureRankEditor, TheRankChoiceFollowsTheLastAnswer) {
    Ranks r;
    r.go(Script().key("F").line("16").click(500, 400));
    EXPECT_EQ(r.row(2), "                   どのランクの宝物を変更しますか ?");
    for (const Script& s : {Script().key("F").line("16").key("0").line("0"), Script().click(500, 230).click(500, 50)}) {
        Ranks back;
        back.go(s);
        EXPECT_EQ(back.row(5), "                             どれを変更しますか ?");
    }
}

// Every rank cell and TRAPS rows 0-14 are filled with overflowing, NaN, fractional or negative
// values. The walk through rank 30 must still exit normally and store lowest item 50.
TEST(TreasureRankEditor, DamagedRanksRaiseNoError) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (float v : {1e30f, -1e30f, nan, 7.5f, -3.0f}) {
        Ranks r;
        for (int k = 0; k < 30; ++k)
            for (int c = 0; c < 12; ++c) r.t.g.TREASURE_RANKS(k, c) = v;
        for (int k = 0; k < 15; ++k) r.t.g.TRAPS(k, 0) = r.t.g.TRAPS(k, 1) = v;
        r.go(Script().key("F").line("30").key("1").key("g").key("o").line("50").line("60").key("0").line("1").key("0")
                 .line("0").key("0"));
        EXPECT_EQ(r.how, "returned") << v;
        EXPECT_EQ(rank_lowest_item(r.t.g, 29), 50) << v;
    }
}

// ---- the trap difficulty dialogs ----

struct TrapRules : SystmRun {
    // Ability maximum 20 and class 3's minimum of 10 give the preview table its two rows. Keys 2
    // and g open the trap difficulty menu before each test's own input.
    TrapRules() {
        t.g.RULES(rf::ability_max) = 20;
        t.g.CLASSES(3, field::classes::min_ability + 5) = 10;
        t.play(Script().key("2").key("g"));
    }
};

// Identify difficulty 50 gives 44 % at the minimum ability and 94 % at the maximum, dropping 5 per
// column. The lower table bottoms out at 0 %.
TEST(TrapDifficulty, PreviewTables) {
    TrapRules r;
    r.go(Script().key("1").line("50"));
    EXPECT_EQ(r.how, "script");
    EXPECT_EQ(r.row(0), "                                  罠判別成功率");
    EXPECT_EQ(r.row(6), "                      44%       39%       34%       29%       24%   能力値最小時");
    EXPECT_EQ(r.row(8), "                      94%       89%       84%       79%       74%   能力値最大時");
    EXPECT_EQ(r.row(18), "                       4%        0%        0%        0%        0%");
    EXPECT_EQ(r.t.g.RULES(rf::trap_identify_difficulty), 2);  // stored only once dismissed

    // With class 3's first ability at 0, the disarm table uses the ability one index lower, and
    // its first column reads 33 %.
    TrapRules d;
    d.t.g.CLASSES(3, field::classes::min_ability + 5) = 0;
    d.t.g.CLASSES(3, field::classes::min_ability + 4) = 10;  // the other ability when the first is 0
    d.go(Script().key("2").line("50"));
    EXPECT_EQ(d.row(0), "                                  罠解除成功率");
    EXPECT_EQ(d.row(6).substr(0, 25), "                      33%");
}

// Any ability maximum above 40 swaps the table for the "differs by race" line. NaN fails R > 40
// and so shows neither, while 1e30 shows the line.
TEST(TrapDifficulty, NoTableWithoutAPlainAbilityMaximum) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (float R : {99.0f, 41.0f, 0.0f, -5.0f, nan, 1e30f}) {
        TrapRules r;
        r.t.g.RULES(rf::ability_max) = R;
        r.go(Script().key("1").line("50"));
        EXPECT_EQ(r.how, "script") << R;
        EXPECT_EQ(r.row(3), "") << R;
        EXPECT_EQ(r.row(12), R > 40 ? "                              種族によって異なります" : "") << R;
    }
}

// The luck-check code is written above the cell's low four positions. Its cell starts at 20003, so
// those positions must still read 3 after every case.
TEST(TrapDifficulty, MenuAndStoredCodes) {
    struct Case {
        Script input;
        int index;  // RULES index, or -1 for the luck-check code
        float after;
    };
    const Case cases[] = {
        {Script().key("1").line("75").key("x"), rf::trap_identify_difficulty, 2502},
        {Script().key("2").line("20").click(5, 5), rf::trap_disarm_difficulty, 7001},
        // y 150 is no option; option 1 by a click asks on the number grid.
        {Script().click(300, 150).click(300, 130).click(535, 390).key("x"), rf::trap_identify_difficulty, 4902},
        {Script().click(300, 230).click(340, 250).click(300, 300), -1, 3},  // 4th box, then back
        {Script().key("3").key("0"), -1, 0},
        {Script().key("3").key("7").click(309, 160).click(340, 355).key("6"), -1, 6},
    };
    // Case index for the failure messages, since the cases have no names.
    int n = 0;
    for (const Case& c : cases) {
        TrapRules r;
        r.t.g.ITEMS(120, 26) = 20003;
        r.go(c.input);
        EXPECT_EQ(r.how, "script") << n;
        if (c.index < 0) {
            EXPECT_EQ(trap_chance_code(r.t.g), c.after) << n;
            EXPECT_EQ(packing::low(r.t.g.ITEMS(120, 26), 4), 3) << n;
        } else {
            EXPECT_EQ(r.t.g.RULES(c.index), c.after) << n;
        }
        ++n;
    }
    // The fourth box shows 4 % on the page's line G, and "0" on the menu returns there.
    TrapRules r;
    r.go(Script().key("3").key("3").click(300, 285));
    EXPECT_EQ(r.row(15), "G 罠の判別・解除の難易度 罠の作動確率    50          50              4 ％");
}

}  // namespace
