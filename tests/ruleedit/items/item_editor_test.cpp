// The item editor driven as the designer drives it: the screen, the field choice, the table
// operations, the carry switches and the field editors.
#include "ruleedit/items/item_editor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "data/characters.h"
#include "data/classes.h"
#include "data/items.h"
#include "data/rules.h"
#include "data/system_file.h"
#include "editor/editor_fixture.h"
#include "platform/sjis.h"
#include "ruleedit/ruleedit.h"
#include "ruleedit/typed_answers.h"
#include "support/file_keys.h"

namespace {

using plat::Script;

// Item n's cell on the name list, as the chooser takes it.
Script choose(int n) {
    const int k = n - 1, c = k / 20, r = k % 20;
    const int x = c < 4 ? 104 * c + 40 : 112 * c + 20;
    return Script().click(x, 18 * r + 5);
}

// ITEM from its start: the chooser's click on `item`, then `input`; how it ended.
std::string run_item(edtest::EditorGame& t, int item, const Script& input) {
    t.play(choose(item));
    t.play(input);
    return edtest::ended([&] { ITEM(t.g); });
}

// The middle of field box row r of column 1, 2 or 3.
Script field_click(int column, int row) {
    const int x = column == 1 ? 50 : column == 2 ? 300 : 540;
    return Script().click(x, 18 * row + 9);
}

TEST(ItemEditor, EntersOnTheChooserAndLeavesByZeroOrTheHeading) {
    for (const Script& leave : {Script().key("0"), Script().click(244, 17), Script().click(5, 5)}) {
        edtest::EditorGame t;
        EXPECT_EQ(run_item(t, 5, leave), "returned");
        EXPECT_EQ(t.at(0, 0, 11), "Item  No   5");
    }
    edtest::EditorGame t;
    EXPECT_EQ(run_item(t, 5, Script().click(245, 5)), "script");
}

// Text of the screen: (row, first column, last column) and what stands there.
struct Shown {
    int row, col, last;
    const char* text;
};
void expect_shown(const edtest::EditorGame& t, std::initializer_list<Shown> rows) {
    for (const Shown& s : rows) EXPECT_EQ(t.at(s.row, s.col, s.last), s.text) << s.row << "," << s.col;
}

TEST(ItemEditor, DefaultItemScreen) {
    edtest::EditorGame t;
    t.g.ITEM_NAMES(1, 0) = "Broken Item";
    EXPECT_EQ(run_item(t, 2, {}), "script");
    expect_shown(t, {
                        {3, 0, 30, "5 名称"},
                        {8, 31, 59, "D ダメージ     0 D  0 +  0"},
                        {9, 31, 59, "E 追加能力値　 なし"},
                        {10, 31, 59, "F 呪文　       なし"},
                        {11, 31, 59, "G 破壊率　　   0  %"},
                        {14, 31, 59, "J 破壊後      Broken Item"},
                        {15, 31, 59, "K 呪文　　　    0%   なし1"},
                        {16, 31, 59, "K 火炎　　　       なし"},
                        {22, 31, 59, "K CRITICAL         なし"},
                        {23, 31, 59, "K 腐食　　　       なし"},
                        {0, 60, 79, "L 攻撃距離    近距離"},
                        {5, 60, 79, "Q クリティカル  No"},
                        {6, 60, 79, "R ＨＰ回復  　  0 1"},
                        {7, 60, 79, "S 呪い         なし"},
                        {9, 76, 79, "No"},
                        {23, 74, 74, "0"},
                        {22, 0, 30, "A 性格　  　  制限なし"},
                        {6, 0, 30, "8 価格               0"},
                    });
}

TEST(ItemEditor, CodedPairsShowTheirChances) {
    struct Case {
        float stored;
        const char* shown;
    };
    // Spell nullification (50-coded) and paralysis spell-and-gaze nullification (60-coded).
    for (const auto& c : {Case{0, " 50%"}, Case{50, "100%"}, Case{51, "  1%"}, Case{99, " 49%"}}) {
        edtest::EditorGame t;
        t.g.ITEMS(2, 7) = 1000;  // spell switch
        t.g.ITEMS(2, 17) = c.stored * 100;
        run_item(t, 2, {});
        EXPECT_EQ(t.at(15, 45, 48), c.shown) << c.stored;
    }
    for (const auto& c : {Case{0, " 40%"}, Case{60, "100%"}, Case{61, "  1%"}, Case{99, " 39%"}}) {
        edtest::EditorGame t;
        t.g.ITEMS(2, 21) = 10000;  // paralysis switch
        t.g.ITEMS(2, 25) = c.stored;
        run_item(t, 2, {});
        EXPECT_EQ(t.at(21, 49, 52), c.shown) << c.stored;
    }
}

// The record shows what is stored: a miracle number beyond the ones the game knows, and switches
// read as "10000 or more" (or a digit "not 0"), so a stored 2 in a switch's place shows it on.
TEST(ItemEditor, RecordShowsStoredMiraclesAndSwitchesAsStored) {
    for (float m : {39.0f, 99.0f}) {
        edtest::EditorGame t;
        t.g.ITEMS(2, 12) = m;
        run_item(t, 2, {});
        EXPECT_EQ(t.at(12, 45, 59), " " + std::to_string(static_cast<int>(m)) + " 0");
    }
    struct Case {
        const char* what;
        int column;
        float off, on, also_on;
        int row, col, last;
        int given_column = 0;  // a switch the line needs first
        float given = 0;
    };
    const Case cases[] = {
        {"fire", 15, 0, 10000, 20000, 16, 31, 59},
        {"cold", 7, 0, 10, 20, 17, 31, 59},
        {"poison", 7, 0, 100, 900, 18, 31, 59},
        {"petrify", 8, 0, 10000, 30000, 19, 31, 59},
        {"drain", 7, 0, 10000, 20000, 20, 31, 59},
        {"paralysis", 21, 0, 10000, 20000, 21, 31, 59},
        {"critical resistance", 22, 0, 10000, 20000, 22, 31, 59},
        {"corrosion", 19, 0, 10000, 20000, 23, 31, 59},
        {"fire degree sign", 23, 0, 10000, 20000, 16, 31, 59, 15, 10000},
        {"cold degree sign", 24, 0, 10000, 20000, 17, 31, 59, 7, 10},
        {"critical hit", 6, 5050, 15050, 25050, 5, 60, 79},
        {"critical grade", 17, 0, 10000, 20000, 5, 60, 79, 6, 15050},
        {"ranged", 5, 50, 10050, 20050, 0, 60, 79},
        {"cursed", 0, 5008, 15008, 25008, 7, 60, 79},
    };
    for (const Case& c : cases) {
        std::string line[3];
        const float values[3] = {c.off, c.on, c.also_on};
        for (int k = 0; k < 3; ++k) {
            edtest::EditorGame t;
            if (c.given_column != 0) t.g.ITEMS(2, c.given_column) = c.given;
            t.g.ITEMS(2, c.column) = values[k];
            run_item(t, 2, {});
            line[k] = t.at(c.row, c.col, c.last);
        }
        EXPECT_NE(line[1], line[0]) << c.what;
        EXPECT_EQ(line[2], line[1]) << c.what;
    }
}

TEST(ItemEditor, FullItemAndKinds) {
    edtest::EditorGame t;
    Game& g = t.g;
    set_item_kind(g, 3, 9);
    set_item_critical_hit(g, 3, true);
    set_item_critical_frequency(g, 3, 4);
    set_item_cursed(g, 3, true);
    set_item_resists(g, 3, ItemResist::fire, true);
    set_item_spell_damage_degree(g, 3, 0, -20);
    set_item_spell_damage_chance(g, 3, 0, 30);
    set_item_breath_chance(g, 3, 1, 75);
    set_item_protects(g, 3, 14, true);
    g.INITIAL_STOCK(3) = 9999;
    g.TERMS(9) = plat::sj("盾あいうえおか");
    run_item(t, 3, {});
    expect_shown(t, {
                        {5, 15, 30, "盾あいうえ(大型)"},
                        {16, 31, 58, "K 火炎　　　   75% 30%(-20)0"},
                        {5, 60, 79, "Q クリティカル  4 0"},
                        {7, 60, 79, "S 呪い         あり"},
                        {2, 60, 79, "N 初期在庫  　 無限"},
                        {23, 76, 79, "Yes"},
                        {23, 31, 59, "K 腐食　　　   　非対象品"},
                    });
    EXPECT_EQ(t.p.screen().cell_colour(23, 31), 2);
}

TEST(ItemEditor, ItemOneOffersOnlyItsNames) {
    edtest::EditorGame t;
    Game& g = t.g;
    g.ITEM_NAMES(1, 0) = "Broken Item";
    // "4" and its box redraw the menu, "7" and a click on the type row do nothing.
    EXPECT_EQ(run_item(t, 1, Script().key("4").click(200, 45).key("7").click(50, 5 * 18 + 9).key("2")), "script");
    EXPECT_EQ(t.at(0, 0, 11), "Item  No 120");
    EXPECT_EQ(t.at(5, 0, 1), "7");  // item 120's kind line
    edtest::EditorGame v;
    // The hidden strip opens the carry screen for item 1; the key does not.
    EXPECT_EQ(run_item(v, 1, Script().key("V")), "script");
    EXPECT_EQ(v.at(0, 0, 11), "Item  No   1");
    edtest::EditorGame w;
    EXPECT_EQ(run_item(w, 1, Script().click(620, 300)), "script");
    EXPECT_EQ(w.at(0, 24), "どれを変更しますか ?");
}

TEST(ItemEditor, MenuClicksAndWrapAround) {
    struct Case {
        Script input;
        int item;
    };
    const Case cases[] = {
        {Script().key("1"), 121 % 120},  {Script().key("2"), 119},        {Script().click(10, 18), 121 % 120},
        {Script().click(9, 18), 120},    {Script().click(118, 53), 119},  {Script().click(119, 53), 120},
    };
    for (const Case& c : cases) {
        edtest::EditorGame t;
        run_item(t, 120, c.input);
        EXPECT_EQ(t.at(0, 0, 11), "Item  No " + std::string(c.item < 10 ? "  " : c.item < 100 ? " " : "") +
                                      std::to_string(c.item));
    }
}

// The field a click or key chose, seen through the editor it opened: a curse, range, difficulty
// or type toggle, a class switch.
TEST(ItemEditor, FieldClicksByColumnEdges) {
    struct Case {
        int x, y;
        bool cursed;  // S: column 3, row 7
    };
    for (const Case& c : {Case{489, 7 * 18, false}, Case{490, 7 * 18, true}, Case{591, 7 * 18 + 17, true},
                          Case{592, 7 * 18, false}, Case{540, 7 * 18 - 1, false}}) {
        edtest::EditorGame t;
        run_item(t, 4, Script().click(c.x, c.y));
        EXPECT_EQ(item_cursed(t.g, 4), c.cursed) << c.x << "," << c.y;
    }
    // Column 1 x 10-102: class 0 on row 7; column 2 x 258-350: the break chance on row 11.
    for (int x : {9, 10, 102, 103}) {
        edtest::EditorGame t;
        run_item(t, 4, Script().click(x, 7 * 18 + 5));
        EXPECT_EQ(item_class_barred(t.g, 4, 0), x >= 10 && x <= 102) << x;
    }
    for (int x : {257, 258, 350, 351}) {
        edtest::EditorGame t;
        run_item(t, 4, Script().click(x, 11 * 18 + 5).click(16 + 36 * 3 + 10, 210));
        EXPECT_EQ(item_use_break_chance(t.g, 4), x >= 258 && x <= 350 ? 3 : 0) << x;
    }
}

TEST(ItemEditor, KeysInBothCasesAndDoubleByteKeysIgnored) {
    for (const char* k : {"S", "s"}) {
        edtest::EditorGame t;
        run_item(t, 4, Script().key(k));
        EXPECT_TRUE(item_cursed(t.g, 4)) << k;
    }
    edtest::EditorGame t;
    run_item(t, 4, Script().key(plat::sj("ア")).key(plat::sj("Ｓ")));
    EXPECT_FALSE(item_cursed(t.g, 4));
    EXPECT_EQ(t.g.ITEMS(4, 0), 5008);
    // The type flag menu: "U" then "F" (type 14), in lower case too.
    edtest::EditorGame u;
    run_item(u, 4, Script().key("u").key("0").key("f"));
    EXPECT_TRUE(item_protects(u.g, 4, 14));
}

TEST(ItemEditor, RefusedFields) {
    // Rules off: alignment, sex, range, weight, unknown names.
    edtest::EditorGame t;
    Game& g = t.g;
    g.RULES(field::rules::use_alignments) = 0;
    g.RULES(field::rules::weapon_range) = 0;
    g.RULES(field::rules::unknown_item_names) = 1;
    run_item(t, 4, Script().key("A").key("L").key("6").click(540, 9).key("S"));
    EXPECT_TRUE(item_cursed(g, 4));
    EXPECT_FALSE(item_ranged(g, 4));
    // "K" "9" on a shield closes the menu and draws the screen again.
    edtest::EditorGame s;
    set_item_kind(s.g, 4, 3);
    run_item(s, 4, Script().key("K").key("9").key("S"));
    EXPECT_TRUE(item_cursed(s.g, 4));
    EXPECT_FALSE(item_resists(s.g, 4, ItemResist::corrosion));
    // "L" on armour with ranges used: accepted, nothing changes.
    edtest::EditorGame a;
    set_item_kind(a.g, 4, 1);
    a.g.RULES(field::rules::weapon_range) = 1;
    run_item(a, 4, Script().key("L").key("S"));
    EXPECT_FALSE(item_ranged(a.g, 4));
    EXPECT_TRUE(item_cursed(a.g, 4));
}

TEST(ItemEditor, WaitsWithoutAnAnswerAreRefused) {
    // No class in use: "9" does nothing; races used but none in use: "C" does nothing.
    edtest::EditorGame t;
    Game& g = t.g;
    for (int k = 0; k < 15; ++k) g.CLASSES(k, 0) = 0;
    g.RULES(field::rules::use_races) = 0;
    for (int r = 0; r < 8; ++r) g.RACES(r, 0) = 0;
    EXPECT_EQ(run_item(t, 4, Script().key("9").key("C").key("S").key("0")), "returned");
    EXPECT_TRUE(item_cursed(g, 4));
    // Every ability off: the ability editor stores nothing.
    edtest::EditorGame a;
    for (int k = 0; k < 8; ++k) a.g.RULES(4 + k) = 0;
    const float before = a.g.ITEMS(4, 7);
    EXPECT_EQ(run_item(a, 4, Script().key("E").key("0")), "returned");
    EXPECT_EQ(a.g.ITEMS(4, 7), before);
}

// ---- the chooser and the table operations ----

void give_slots(Game& g, int r, std::initializer_list<int> items) {
    int s = 1;
    for (int n : items) roster_slot(g, r, s++) = static_cast<float>(make_slot(1, 1, n));
}
std::vector<int> slot_items(const Game& g, int r, int n) {
    std::vector<int> v;
    for (int s = 1; s <= n; ++s) v.push_back(slot_item(roster_slot(g, r, s)));
    return v;
}

TEST(ItemTable, DeleteRenumbersTheSlotsAndNothingElse) {
    edtest::EditorGame t;
    Game& g = t.g;
    g.RULES(field::rules::item_slots) = 4;
    give_slots(g, 3, {4, 5, 5, 6});
    g.ITEM_NAMES(6, 0) = "SIX";
    set_item_broken_into(g, 10, 8);
    g.ITEMS(120, 26) = 50000;  // the trap code the rules editor keeps in row 120
    EXPECT_EQ(run_item(t, 5, Script().key("4").key("2").key("5").key("0")), "returned");
    EXPECT_EQ(slot_items(g, 3, 4), (std::vector<int>{4, 5, 0, 0}));
    EXPECT_EQ(g.ITEM_NAMES(5, 0), "SIX");
    EXPECT_EQ(item_broken_into(g, 9), 8);  // the former item 10 still names 8
    EXPECT_EQ(g.ITEMS(120, 0), 5008);
    EXPECT_EQ(trap_chance_code(g), 5);
    // "No" changes nothing.
    edtest::EditorGame n;
    n.g.ITEM_NAMES(6, 0) = "SIX";
    run_item(n, 5, Script().key("4").key("2").key("n").key("0"));
    EXPECT_EQ(n.g.ITEM_NAMES(6, 0), "SIX");
}

TEST(ItemTable, DeleteOfItem120AndInsert) {
    edtest::EditorGame t;
    Game& g = t.g;
    g.RULES(field::rules::item_slots) = 3;
    give_slots(g, 0, {120, 7, 120});
    run_item(t, 120, Script().key("4").click(400, 400).click(300, 410).key("0"));
    EXPECT_EQ(slot_items(g, 0, 3), (std::vector<int>{7, 0, 0}));

    edtest::EditorGame i;
    Game& h = i.g;
    h.RULES(field::rules::item_slots) = 4;
    give_slots(h, 2, {119, 120, 9, 10});
    h.ITEM_NAMES(119, 0) = "OLD119";
    h.ITEM_NAMES(10, 0) = "TEN";
    h.ITEMS(120, 26) = 30000;
    run_item(i, 10, Script().key("4").key("3").key("Y").key("0"));
    EXPECT_EQ(slot_items(h, 2, 4), (std::vector<int>{120, 9, 11, 0}));
    EXPECT_EQ(h.ITEM_NAMES(120, 0), "OLD119");
    EXPECT_EQ(h.ITEM_NAMES(11, 0), "TEN");
    EXPECT_EQ(h.ITEM_NAMES(10, 0), "");
    EXPECT_EQ(trap_chance_code(h), 3);
}

TEST(ItemTable, CopyUnequipsTheOverwrittenItemAndKeepsTheMonsterDigits) {
    edtest::EditorGame t;
    Game& g = t.g;
    g.RULES(field::rules::item_slots) = 2;
    roster_slot(g, 1, 1) = static_cast<float>(make_slot(1, 2, 9));  // equipped and cursed
    g.ITEM_NAMES(5, 0) = "FIVE";
    g.MONSTERS(8, 21) = 10005;
    // By click on the list (after a click on the menu's copy button), then typed 3.9 and 0.5.
    run_item(t, 5, Script().click(200, 45).click(200, 400).click(104 * 0 + 40, 18 * 8 + 5).key("0"));
    EXPECT_EQ(g.ITEM_NAMES(9, 0), "FIVE");
    EXPECT_EQ(roster_slot(g, 1, 1), make_slot(1, 0, 9));
    EXPECT_EQ(g.MONSTERS(8, 21), 10005);
    edtest::EditorGame k;
    k.g.ITEM_NAMES(5, 0) = "FIVE";
    run_item(k, 5, Script().key("4").key("1").line("3.9").key("4").key("1").line("0.5").key("0"));
    EXPECT_EQ(k.g.ITEM_NAMES(3, 0), "FIVE");
    EXPECT_EQ(k.g.ITEM_NAMES(1, 0), plat::sj("Broken Item"));
}

TEST(ItemTable, ChooserTypedAfterTheKeyAndClickedOtherwise) {
    edtest::EditorGame t;
    run_item(t, 5, Script().key("3").line("3.9").click(200, 20).click(40, 18 * 19 + 5));
    EXPECT_EQ(t.at(0, 0, 11), "Item  No  20");
    edtest::EditorGame r;
    // Below the list and typed keys are ignored on the click path.
    run_item(r, 5, Script().click(200, 20).key("7").click(40, 365).line("8"));
    EXPECT_EQ(r.at(22, 19), "何番のアイテムを選択しますか ?");
}

// ---- carry switches ----

TEST(CarrySwitches, FlipsOneBitAndKeepsTheFrequency) {
    edtest::EditorGame t;
    Game& g = t.g;
    g.ITEMS(4, 26) = 70000;
    run_item(t, 4, Script().key("V"));
    EXPECT_EQ(t.at(4, 20, 39), "装備時のみ効果発現 0");
    EXPECT_EQ(t.at(10, 20, 39), "所持だけで効果発現 1");
    edtest::EditorGame a;
    a.g.ITEMS(4, 26) = 70000;
    run_item(a, 4, Script().key("V").key("1").key("C").key("0").key("0"));
    EXPECT_EQ(a.g.ITEMS(4, 26), 72049);
    edtest::EditorGame b;
    b.g.ITEMS(4, 26) = 70000;
    run_item(b, 4, Script().key("V").key("C").key("0").key("V"));
    EXPECT_EQ(b.g.ITEMS(4, 26), 72048);
    EXPECT_EQ(b.at(16, 60, 79), "装備時のみ効果発現 0");
}

// A damaged mask that a set bit would carry into the monster's frequency keeps its value, and the
// screen says so until the next answer.
TEST(CarrySwitches, ASwitchThatWouldSpillIsRefusedWithAMessage) {
    edtest::EditorGame t;
    t.g.ITEMS(4, 26) = 79000;
    run_item(t, 4, Script().key("V").key("D"));
    EXPECT_EQ(t.g.ITEMS(4, 26), 79000);
    EXPECT_EQ(t.at(0, 48), "壊れた値のため変更できません");
    EXPECT_EQ(t.at(0, 24, 47), "どれを変更しますか ?");
    edtest::EditorGame a;
    a.g.ITEMS(4, 26) = 79000;
    run_item(a, 4, Script().key("V").key("C").key("1"));
    EXPECT_EQ(a.g.ITEMS(4, 26), 79001);
    EXPECT_EQ(a.at(0, 48), "");
}

TEST(CarrySwitches, AllItemsMode) {
    edtest::EditorGame t;
    Game& g = t.g;
    g.ITEMS(4, 26) = 32048;
    g.ITEMS(7, 26) = 2049;
    g.ITEMS(9, 26) = 1;
    run_item(t, 4, Script().key("V").key("Z").key("C").key("2").key("0").key("0"));
    EXPECT_EQ(g.ITEMS(4, 26), 30000);
    EXPECT_EQ(g.ITEMS(7, 26), 1);
    EXPECT_EQ(g.ITEMS(9, 26), 1);
    edtest::EditorGame z;
    z.g.ITEMS(9, 26) = 1;
    run_item(z, 4, Script().key("V").key("Z").key("z").key("0").key("0"));
    EXPECT_EQ(z.g.ITEMS(9, 26), 1);
}

// ---- name, kind, price, stock ----

TEST(ItemFields, NamesRefuseWhatTheFileCouldNotGiveBackAndCutWholeCharacters) {
    edtest::EditorGame t;
    Game& g = t.g;
    EXPECT_EQ(run_item(t, 4, Script().key("5").line("a,b").line(" x").line("ABCDEFGHIJKLMNOあい").key("0")),
              "returned");
    EXPECT_EQ(g.ITEM_NAMES(4, 0), plat::sj("ABCDEFGHIJKLMNO"));
    // Item 120's unknown name renames the boots when its price ends in 120.
    edtest::EditorGame b;
    set_item_price(b.g, 120, 1120);
    run_item(b, 120, Script().key("6").line("KUTSU").key("0"));
    EXPECT_EQ(b.g.TERMS(field::terms::boots), "KUTSU");
}

TEST(ItemFields, PriceStockAndKind) {
    struct Case {
        const char* key;
        std::vector<const char*> lines;
    };
    edtest::EditorGame t;
    Game& g = t.g;
    run_item(t, 4, Script().key("8").line("50000001").line("-1").line("19999.5").key("0"));
    EXPECT_EQ(item_price(g, 4), 20000);
    run_item(t, 4, Script().key("8").line("50000000").key("0"));
    EXPECT_EQ(g.ITEMS(4, 14), 0);
    EXPECT_EQ(g.ITEMS(4, 15), 5000);
    edtest::EditorGame s;
    run_item(s, 4, Script().key("N").line("1000").line("9998").line("12.7").key("0"));
    EXPECT_EQ(s.g.INITIAL_STOCK(4), 12);
    EXPECT_EQ(s.g.SHOP_STOCK(4), 12);
    edtest::EditorGame k;
    run_item(k, 4, Script().key("7").click(165, 400).key("0").key("a").key("0"));
    EXPECT_EQ(item_kind(k.g, 4), 9);
}

// Every typed answer of the record at the bottom, the top and inside its range with a fraction: each
// lands in its field, the row fits every file key and the saved scenario gives it back exactly.
TEST(ItemFields, EveryTypedAnswerFromLeastToMostLandsSavesAndReadsBack) {
    const edtest::TypedQuestion questions[] = {
        {"8", {"0"}, {"50000000"}, {"49999999.5"}},
        {"N", {"0"}, {"9999"}, {"998.5"}},
        {"O", {"-30"}, {"30"}, {"-29.5"}},
        {"D", {"0", "0", "0"}, {"90", "90", "90"}, {"89.5", "0.5", "2.5"}},
        {"G", {"0"}, {"100"}, {"99.5"}},
    };
    constexpr int i = 120;
    const auto dice = [](int Dice::*part) {
        return [part](const Game& g) { return double(item_damage_dice(g, i).*part); };
    };
    // The price rounds halves to even; the other entries cut fractions down.
    const edtest::Landing landings[] = {
        {"price", [](const Game& g) { return double(item_price(g, i)); }, {0, 50000000, 50000000}},
        {"stock", [](const Game& g) { return double(g.INITIAL_STOCK(i)); }, {0, 9999, 998}},
        {"armour class", [](const Game& g) { return double(item_armour_class(g, i)); }, {-30, 30, -30}},
        {"damage faces", dice(&Dice::faces), {0, 90, 89}},
        {"damage dice", dice(&Dice::count), {0, 90, 0}},
        {"damage constant", dice(&Dice::constant), {0, 90, 2}},
        {"break chance", [](const Game& g) { return double(item_use_break_chance(g, i)); }, {0, 100, 99}},
    };
    for (const edtest::TypedAnswers answers : edtest::kEveryAnswer) {
        edtest::EditorGame t;
        Game& g = t.g;
        Script s = edtest::typed_answers(questions, answers);
        ASSERT_EQ(run_item(t, i, s.key("0")), "returned");
        EXPECT_TRUE(t.p.script_done());
        EXPECT_EQ(g.SHOP_STOCK(i), g.INITIAL_STOCK(i));
        edtest::expect_landed_and_read_back(g, answers, landings, &Game::ITEMS, &Game::INITIAL_STOCK);
    }
}

// ---- restrictions and modifiers ----

TEST(ItemFields, ViolationAnswersChangeOnlyTheirBit) {
    edtest::EditorGame t;
    Game& g = t.g;
    g.RULES(field::rules::use_alignments) = 1;
    g.RULES(field::rules::use_sexes) = 1;
    run_item(t, 4, Script().key("A").key("2").key("1").key("B").key("3").key("2").key("0"));
    EXPECT_EQ(item_violation(g, 4), 3);
    EXPECT_EQ(item_alignment(g, 4), 1);
    EXPECT_EQ(item_sex(g, 4), 2);
    // Alignment click at y 420 picks from the second row; no rule asks nothing.
    edtest::EditorGame c;
    c.g.RULES(field::rules::use_alignments) = 1;
    run_item(c, 4, Script().key("A").click(300, 420).key("2").key("A").key("1").key("0"));
    EXPECT_EQ(item_alignment(c.g, 4), 0);
    EXPECT_EQ(item_violation(c.g, 4), 0);
}

TEST(ItemFields, SignedModifiersTypedAndClicked) {
    edtest::EditorGame t;
    Game& g = t.g;
    run_item(t, 4, Script().key("O").line("31").line("-30").key("R").line("99").line("25").key("P").line("-10").key("0"));
    EXPECT_EQ(item_armour_class(g, 4), -30);
    EXPECT_EQ(packing::pair(g.ITEMS(4, 5), 0), 75);
    EXPECT_EQ(item_attacks(g, 4), -10);
    // Clicked: -3 sits in the negative row 0 at a = 3 (y 166-190); 5 in the value row.
    edtest::EditorGame c;
    run_item(c, 4, field_click(3, 3).click(16 + 36 * 3 + 10, 170).click(540, 4 * 18 + 9).click(16 + 36 * 5 + 10, 197));
    EXPECT_EQ(item_armour_class(c.g, 4), -3);
    EXPECT_EQ(item_attacks(c.g, 4), 5);
}

TEST(ItemFields, AbilityChoiceDecidesHowTheAmountIsTaken) {
    edtest::EditorGame t;
    Game& g = t.g;
    // Field by click, ability by key "3": the amount is typed.
    run_item(t, 4, field_click(2, 9).key("3").line("7").key("0"));
    EXPECT_EQ(item_changed_ability(g, 4), 2);
    EXPECT_EQ(item_ability_change(g, 4), 7);
    // Field by key, ability by click on the second row: the amount is clicked.
    edtest::EditorGame c;
    run_item(c, 4, Script().key("E").click(120 * 2 + 10, 420).click(16 + 36 * 2 + 10, 170).key("0"));
    EXPECT_EQ(item_changed_ability(c.g, 4), 5);
    EXPECT_EQ(item_ability_change(c.g, 4), -2);
}

// ---- powers ----

TEST(ItemFields, DiceCriticalAndBreakChances) {
    edtest::EditorGame t;
    Game& g = t.g;
    g.ITEMS(4, 17) = 7500;
    run_item(t, 4, Script().key("D").line("91").line("8").line("2").line("3").key("Q").key("3").key("G").line("50.9").key("0"));
    EXPECT_EQ(item_damage_dice(g, 4), (Dice{8, 2, 3}));
    EXPECT_EQ(item_critical_frequency(g, 4), 3);
    EXPECT_EQ(g.ITEMS(4, 17), 17500);
    EXPECT_EQ(item_use_break_chance(g, 4), 50);
}

TEST(ItemFields, MiraclesAllowedForItems) {
    struct Case {
        const char* key;
        int stored;  // -1 refused
    };
    for (const Case& c : {Case{"1", -1}, Case{"2", -1}, Case{"6", -1}, Case{"3", 3}, Case{"@", 37}, Case{"\\", 38},
                          Case{"a", 10}, Case{"Z", 35}, Case{"^", 36}}) {
        edtest::EditorGame t;
        t.g.RULES(field::rules::spell_schools) = 0;
        for (int k = 0; k < 15; ++k) t.g.CLASSES(k, 0) = 1;
        run_item(t, 4, Script().key("H").key(c.key));
        EXPECT_EQ(item_miracle(t.g, 4), c.stored < 0 ? 0 : c.stored) << c.key;
    }
    // The skill groups follow their own classes only.
    edtest::EditorGame t;
    t.g.RULES(field::rules::spell_schools) = 0;
    for (int k = 0; k < 15; ++k) t.g.CLASSES(k, 0) = k >= 4 && k <= 9 ? 0 : 1;
    run_item(t, 4, Script().key("H").key("Z").key("^"));
    EXPECT_EQ(item_miracle(t.g, 4), 36);
}

TEST(ItemFields, UseSpellTypedAndTheCarryScreen) {
    edtest::EditorGame t;
    Game& g = t.g;
    set_item_use_break_chance(g, 4, 30);
    g.SPELLS(1, 0) = 1;
    run_item(t, 4, Script().key("F").line("81").key("0").line("82").line("1").key("0"));
    EXPECT_EQ(item_use_spell(g, 4), 1);
    EXPECT_EQ(item_use_break_chance(g, 4), 30);
}

// ---- resistances ----

TEST(ItemResistances, SpellNullifyCodesAndTheNullifiedSpell) {
    struct Case {
        const char* chance;
        int pair;
    };
    for (const Case& c : {Case{"50", 0}, Case{"100", 50}, Case{"1", 51}, Case{"49", 99}}) {
        edtest::EditorGame t;
        t.g.MONSTERS(3, 21) = 10007;
        run_item(t, 4, Script().key("K").key("1").key("1").line(c.chance).key("0").key("0"));
        EXPECT_EQ(packing::pair(t.g.ITEMS(4, 17), 2), c.pair) << c.chance;
        EXPECT_TRUE(item_resists(t.g, 4, ItemResist::spell));
        EXPECT_EQ(t.g.MONSTERS(3, 21), 10007);
    }
}

TEST(ItemResistances, BreathChanceForAllItemsFrom2AndFractionsRounded) {
    edtest::EditorGame t;
    Game& g = t.g;
    // Cold: switch on, option 1 by click, all-items box, value 40.
    run_item(t, 4, Script().key("K").key("3").click(300, 80).click(200, 150).click(16 + 36 * 6 + 10, 205 + 36 * 2));
    EXPECT_EQ(item_breath_chance(g, 4, 2), 40);
    EXPECT_EQ(item_breath_chance(g, 120, 2), 40);
    EXPECT_EQ(item_breath_chance(g, 1, 2), 100);  // item 1 untouched (pair 0)
    EXPECT_EQ(packing::pair(g.ITEMS(1, 18), 2), 0);
    // Typed 12.5 becomes 12 and leaves poison's pair alone.
    edtest::EditorGame k;
    run_item(k, 4, Script().key("K").key("3").key("1").line("12.5"));
    EXPECT_EQ(item_breath_chance(k.g, 4, 2), 12);
    EXPECT_EQ(packing::pair(k.g.ITEMS(4, 18), 0), 0);
}

TEST(ItemResistances, SpellDamageDegreeSignAndGazeMode) {
    edtest::EditorGame t;
    Game& g = t.g;
    // Fire on, option 4: -20 (negative row 1: k 17-20 at y 130-154, a = k MOD 17).
    run_item(t, 4, Script().key("K").key("2").key("4").click(16 + 36 * 3 + 10, 140).key("4").click(16 + 36 * 6 + 10, 205 + 36 * 2));
    EXPECT_EQ(item_spell_damage_degree(g, 4, 0), 40);
    EXPECT_EQ(packing::digit(g.ITEMS(4, 23), 4), 0);
    edtest::EditorGame n;
    run_item(n, 4, Script().key("K").key("2").key("4").click(16 + 36 * 3 + 10, 140));
    EXPECT_EQ(packing::pair(n.g.ITEMS(4, 23), 2), 80);
    EXPECT_EQ(packing::high(n.g.ITEMS(4, 23)), 1);
    // Paralysis gaze: a mode click goes to the current item only.
    edtest::EditorGame p;
    run_item(p, 4, Script().key("K").key("7").click(300, 190).click(200, 100).click(100, 170));
    EXPECT_EQ(item_paralysis_gaze_mode(p.g, 4), 1);
    EXPECT_EQ(item_paralysis_gaze_mode(p.g, 5), 0);
}

TEST(ItemResistances, CriticalAndCorrosion) {
    edtest::EditorGame t;
    Game& g = t.g;
    run_item(t, 4, Script().key("K").key("8").line("30").key("K").key("9").line("25").key("0"));
    EXPECT_EQ(item_critical_resist(g, 4), 30);
    EXPECT_EQ(item_corrosion_resist(g, 4), 25);
    EXPECT_TRUE(item_resists(g, 4, ItemResist::corrosion));
}

// ---- damaged values ----

TEST(ItemEditor, DamagedValuesShowWithoutAnError) {
    for (float d : {1e30f, std::numeric_limits<float>::quiet_NaN(), -7.0f, 99999.0f}) {
        edtest::EditorGame t;
        Game& g = t.g;
        for (int c = 0; c < field::items::fields; ++c) g.ITEMS(4, c) = d;
        g.MONSTERS(3, 21) = d;
        g.MONSTERS(3, 25) = d;
        g.RULES(field::rules::item_slots) = d;
        g.INITIAL_STOCK(4) = d;
        EXPECT_EQ(run_item(t, 4, Script().key("4").key("2").key("Y").key("V").key("0").key("S").key("0")), "returned")
            << d;
    }
}

}  // namespace
