// The system-rules editor: its menu, the scenario composition page and dialogs, and the town's rules.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "data/characters.h"
#include "data/items.h"
#include "data/rules.h"
#include "data/treasure.h"
#include "editor/editor_fixture.h"
#include "ruleedit/systm_run.h"
#include "platform/sjis.h"
#include "ruleedit/ruleedit.h"

namespace {

namespace rf = field::rules;
using plat::Script;

// Fixture for the system-rules tests: SystmRun plus rule(i), which returns RULES(i) as a float so
// cases compare against the stored number directly.
struct Rules : SystmRun {
    float rule(int i) const { return t.g.RULES(i); }
};

// ---- the menu ----

TEST(SystemMenu, ClicksAndKeysOpenTheirEntries) {
    // One menu case: a script, a screen row to read once the script is used up, and that row's
    // expected text; a negative row means SYSTM itself must return.
    struct Case {
        Script input;
        int row;
        const char* shows;  // on that row once the script is used up; empty: left SYSTM
    };
    const Case cases[] = {
        {Script().click(150, 150), 0, "1 シナリオ名"},
        {Script().click(150, 172).click(150, 173).click(230, 200), 0, "1 ワンダリングモンスターの出現頻度       10"},
        {Script().click(300, 380), -1, ""},
        {Script().click(30, 380).click(610, 380), 5, "                             どれを変更しますか ?"},
        {Script().keys("JO+"), 5, "                             どれを変更しますか ?"},
        {Script().key("4"), 1, "         商店"},
        // The spell editor opens on the school's list (its spell A differs between the schools).
        {Script().click(500, 150), 10, "A                    1  0   0   0   0 100 1 1     敵の呪文能力を無くす(戦闘中)10"},
        {Script().key("e"), 10, "A                    1  0   0   0   0 100 1 1     味方のＡＣを減少する(戦闘中)10"},
        {Script().click(150, 350), 1, "         神殿"},
        {Script().key("5"), 1, "         宿屋"},
    };
    for (const Case& c : cases) {
        // A fresh Rules for each case, so no rule or screen state carries over between cases.
        Rules r;
        r.go(c.input);
        // Only a returned run has no screen to check; every other case must stop because the
        // script ran out, with the entry still showing.
        if (c.row < 0) {
            EXPECT_EQ(r.how, "returned");
        } else {
            EXPECT_EQ(r.how, "script");
            EXPECT_EQ(r.row(c.row), c.shows);
        }
    }
}

// Holy spells, leave with 0, then magic spells: the editor must switch WORK.spell_school to 1, and
// row 10 must show the same magic spell A as the "e" case above.
TEST(SystemMenu, HolyThenMagicSpellsHandTheSchoolOver) {
    Rules r;
    r.go(Script().key("D").key("0").key("E"));
    EXPECT_EQ(r.t.g.WORK.spell_school, 1);
    EXPECT_EQ(r.row(10), "A                    1  0   0   0   0 100 1 1     味方のＡＣを減少する(戦闘中)10");
}

// A double-byte character typed ahead as a key is dropped whole: the menu is still up, with its
// prompt on row 5, so neither byte was taken as a key of its own.
TEST(SystemMenu, ADoubleByteCharacterAtAKeyIsIgnoredWhole) {
    Rules r;
    r.t.p.type_ahead(plat::from_utf8("ア"));
    r.go(Script());
    EXPECT_EQ(r.how, "script");
    EXPECT_EQ(r.row(5), "                             どれを変更しますか ?");
}

// ---- the composition page ----

TEST(Composition, ANewScenarioShowsItsRules) {
    // Key 1 opens the composition page of a new scenario; the table holds rows 0 to 10 as they
    // should read.
    Rules r;
    r.go(Script().key("1"));
    const char* const expected[] = {
        "1 シナリオ名",
        "2 地下迷宮                              15  階まで",
        "3 終了アイテム",
        "4 パーティー人数                        8  人",
        "5 武器の射程                           なし (モンスターのサイズを設定できません)",
        "6 直接攻撃                             前から  4 人目までのキャラクターが可能",
        "7 近距離武器で攻撃                     前から  2 グループまでのモンスターに可能",
        "8 クラス変更                           あり  (呪文に系統を設定できません)",
        "9 アイテム所持数                        8",
        "A アイテムの重量                       なし",
        "B 装備可能な重量の限度                 体力度の 5倍   制限を越えることは出来ない",
    };
    for (int i = 0; i < 11; ++i) {
        // Row 2 ends with the goal item's name, which comes from the item tables rather than from
        // the rules, so it is not compared here.
        if (i == 2) continue;  // the default item name
        EXPECT_EQ(r.row(i), expected[i]) << i;
    }
    EXPECT_EQ(r.row(15), "G レベルアップに必要な経験値の増加      16  レベルで停止");
    // Row 23 is read only over its first 42 columns, the width of the map display item.
    EXPECT_EQ(r.t.at(23, 0, 42), "P 迷宮内移動時のＭＡＰ簡易表示         無し");
    // Item 7 is unavailable: red and refused.
    EXPECT_EQ(r.t.p.screen().cell_colour(6, 0), 2);
}

// One switch case: the page key, the RULES index, the value set before the run and the value
// expected after. The digit cases show that only one digit is switched: no_ages 201 becomes 211
// and hp_gain_mode 230 becomes 231.
TEST(Composition, SwitchesFlipTheirRules) {
    struct Case {
        const char* key;
        int index;
        float before, after;
    };
    const Case cases[] = {
        {"5", rf::weapon_range, 0, 1},   {"8", rf::no_class_change, 0, 1}, {"a", rf::item_weight, 0, 1},
        {"D", rf::ac_mode, 1, 2},        {"L", rf::monster_graphics, 0, 1}, {"C", rf::no_ages, 201, 211},
        {"h", rf::hp_gain_mode, 230, 231},
    };
    for (const Case& c : cases) {
        Rules r;
        r.t.g.RULES(c.index) = c.before;
        // After the switch, the two 0 keys leave the page and then the menu, so every case must
        // end with SYSTM returning.
        r.go(Script().key("1").key(c.key).key("0").key("0"));
        EXPECT_EQ(r.how, "returned") << c.key;
        EXPECT_EQ(r.rule(c.index), c.after) << c.key;
    }
    // With use_races 0, switching class change on also sets class_change_resets_abilities to 1 and
    // spells_after_class_change to 0.
    Rules r;
    r.t.g.RULES(rf::use_races) = 0;
    r.go(Script().key("1").key("8"));
    EXPECT_EQ(r.rule(rf::class_change_resets_abilities), 1);
    EXPECT_EQ(r.rule(rf::spells_after_class_change), 0);
}

TEST(Composition, UnavailableItemsAndPageClicks) {
    Rules r;  // weapon range 0: item 7 refused by key and by click; x 7 ignored; x 8 row 0 chooses item 1
    // Page rows are 18 pixels high, so y 6 * 18 + 5 falls on row 6, item 7. The script ends back
    // on the menu, with ABC as the scenario name and short_range_groups left at its default of 2.
    r.go(Script().key("1").key("7").click(100, 6 * 18 + 5).key("q").click(7, 3).click(8, 3).line("ABC").click(400, 420));
    EXPECT_EQ(r.t.g.TERMS(0), "ABC");
    EXPECT_EQ(r.row(5), "                             どれを変更しますか ?");
    EXPECT_EQ(r.rule(rf::short_range_groups), 2);
}

// Opening the page and pressing o is enough to reset class_change_resets_abilities from 1 to 0.
TEST(Composition, RacesNotInUseResetTheRaceValuesRuleOnEveryBuild) {
    Rules r;
    r.t.g.RULES(rf::class_change_resets_abilities) = 1;
    r.go(Script().key("1").key("o"));
    EXPECT_EQ(r.rule(rf::class_change_resets_abilities), 0);
}

// Choosing no class change with f and n clears spell_schools at the same time.
TEST(Composition, SubSchoolsHoldNoClassChange) {
    Rules r;
    r.t.g.RULES(rf::spell_schools) = 1;
    r.go(Script().key("1").key("f").key("n"));
    EXPECT_EQ(r.rule(rf::no_class_change), 1);
    EXPECT_EQ(r.rule(rf::spell_schools), 0);
}

// Names are cut by bytes without splitting a double-byte character. 40 digits keep 36. 19 kana at
// 2 bytes each keep 18, which is 36 bytes. "A" plus kana keeps 17 kana, since 1 + 18 * 2 = 37
// would pass 36.
TEST(Composition, ScenarioNames) {
    struct Case {
        const char* old_name;
        const char* typed;
        const char* stored;
    };
    const Case cases[] = {
        {"old", "", "old"},
        {"", "", ""},
        {"", "1234567890123456789012345678901234567890", "123456789012345678901234567890123456"},
        {"", "あいうえおかきくけこさしすせそたちつて", "あいうえおかきくけこさしすせそたちつ"},
        {"", "Aあいうえおかきくけこさしすせそたちつて", "Aあいうえおかきくけこさしすせそたち"},
        {"", "a b", "a b"},
    };
    // An empty line keeps the old name, even when the old name is empty too.
    for (const Case& c : cases) {
        Rules r;
        r.t.g.TERMS(0) = plat::from_utf8(c.old_name);
        r.go(Script().key("1").key("1").line(c.typed));
        EXPECT_EQ(plat::to_utf8(r.t.g.TERMS(0)), c.stored) << c.typed;
    }
    // Commas, colons, double quotes and leading or trailing spaces, ideographic ones included, are
    // refused: the old name stays and the dialog stays open, so the run ends on the script.
    for (const char* bad : {"a,b", "a:b", "\"ab", " ab", "ab ", "　ab"}) {
        Rules r;
        r.t.g.TERMS(0) = "old";
        r.go(Script().key("1").key("1").line(bad));
        EXPECT_EQ(r.t.g.TERMS(0), "old") << bad;
        EXPECT_EQ(r.how, "script") << bad;
    }
}

// Item slots with characters in the roster, ROSTER(0, status) 1, against an empty roster: each key
// stores its own count, shown in the stored column.
TEST(Composition, ItemSlotsWhileCharactersExist) {
    struct Case {
        bool characters;
        const char* key;
        float stored;
    };
    const Case cases[] = {{true, "A", 8}, {true, "c", 10}, {false, "a", 6}};
    for (const Case& c : cases) {
        Rules r;
        r.t.g.ROSTER(0, field::roster::status) = c.characters ? 1 : 0;
        r.go(Script().key("1").key("9").key(c.key));
        EXPECT_EQ(r.rule(rf::item_slots), c.stored) << c.key;
    }
    Rules r;  // a damaged count above 10 still takes 10
    r.t.g.RULES(rf::item_slots) = 12;
    r.t.g.ROSTER(0, field::roster::status) = 1;
    // The click on the 10 button must store 10 even though the stored count of 12 is already above
    // the range.
    r.go(Script().key("1").key("9").click(88 * 5 + 70, 400));
    EXPECT_EQ(r.rule(rf::item_slots), 10);
}

// Key e switches spells to points and converts the holy totals of roster row 3. With 9 levels, a
// maximum of 321 becomes 14, and with 2 levels it becomes 5; 1e30 levels act like 9. The current
// total is cut to the new maximum, so 321 becomes 14 while 4 stays 4.
TEST(Composition, PointsConvertTheSpellTotals) {
    struct Case {
        float levels;
        std::int32_t max, now, new_max, new_now;
    };
    const Case cases[] = {{9, 321, 321, 14, 14}, {9, 321, 4, 14, 4}, {2, 321, 321, 5, 5}, {1e30f, 321, 321, 14, 14}};
    for (const Case& c : cases) {
        Rules r;
        r.t.g.RULES(rf::holy_max_level) = c.levels;
        r.t.g.ROSTER_TOTALS(3, field::roster_totals::holy_max) = c.max;
        r.t.g.ROSTER_TOTALS(3, field::roster_totals::holy_now) = c.now;
        r.t.g.RULES(rf::spells_after_class_change) = 1;
        r.go(Script().key("1").key("e"));
        // The switch also moves spells_after_class_change from 1 to 2.
        EXPECT_EQ(r.rule(rf::spell_use_mode), 2);
        EXPECT_EQ(r.rule(rf::spells_after_class_change), 2);
        EXPECT_EQ(r.t.g.ROSTER_TOTALS(3, field::roster_totals::holy_max), c.new_max);
        EXPECT_EQ(r.t.g.ROSTER_TOTALS(3, field::roster_totals::holy_now), c.new_now);
    }
    Rules r;  // back to counts is refused while characters exist
    r.t.g.RULES(rf::spell_use_mode) = 2;
    r.t.g.ROSTER(0, field::roster::status) = 1;
    r.go(Script().key("1").key("e"));
    EXPECT_EQ(r.rule(rf::spell_use_mode), 2);
}

// Dialogs reached from the composition page. item_weight is set to 1 so that weight item B is
// open, and each case's script runs after a separate play of key 1. Among the cases, 0 and 1E+30
// are refused, 7.5 stores 8, and typing 20 for the growth stop stores 19.
TEST(Composition, OwnPageDialogs) {
    struct Case {
        Script input;
        int index;
        float before, after;
    };
    const Case cases[] = {
        {Script().key("2").line("0").line("7.5"), rf::floor_count, 15, 8},
        {Script().key("b").line("3").key("2"), rf::weight_limit, 1005, 1003},
        {Script().key("b").line("3").click(500, 370), rf::overweight_rule, 231, 232},
        {Script().key("g").line("4").line("20"), rf::exp_growth_stop, 15, 19},
        {Script().key("k").key("3"), rf::undead_dispel, 1, 21},
        {Script().key("m").key("1"), rf::identify_rule, 50, 20050},
        {Script().key("n").click(300, 72 * 5 - 5), rf::back_row_thieves, 2, 42},
        {Script().key("3").line("1").line("1E+30").line("7.5"), rf::goal_item, 120, 8},
        {Script().click(100, 2 * 18 + 5).key("5").click(50, 5).click(450, 5), rf::goal_item, 120, 81},
    };
    // The case number, for failure messages.
    int n = 0;
    for (const Case& c : cases) {
        Rules r;
        r.t.g.RULES(c.index) = c.before;
        r.t.g.RULES(rf::item_weight) = 1;
        r.t.play(Script().key("1"));
        r.go(c.input);
        EXPECT_EQ(r.how, "script") << n;
        EXPECT_EQ(r.rule(c.index), c.after) << n;
        ++n;
    }
}

// With 5 members in the party, 4 is refused as party maximum and 5 is stored; front_attackers, set
// to 8, is lowered to the new maximum of 5.
TEST(Composition, PartySizeAndMapDisplay) {
    Rules r;
    r.t.g.PARTY(field::party::size) = 5;
    r.t.g.RULES(rf::front_attackers) = 8;
    r.go(Script().key("1").key("4").line("4").line("5"));
    EXPECT_EQ(r.rule(rf::party_max), 5);
    EXPECT_EQ(r.rule(rf::front_attackers), 5);

    // Map display options 1 to 6 go to INITIAL_STOCK(0) as 0, 5, 1, 2, 3 and 4, and the word on
    // row 23 at column 39 follows the option.
    for (int option = 1; option <= 6; ++option) {
        static constexpr float kStored[7] = {0, 0, 5, 1, 2, 3, 4};
        static const char* const kWord[7] = {"", "無し", "座標", "一部", "全体", "詳細", "完全"};
        Rules m;
        m.go(Script().key("1").key("P").key(std::to_string(option)));
        EXPECT_EQ(m.t.g.INITIAL_STOCK(0), kStored[option]);
        EXPECT_EQ(m.t.at(23, 39, 42), kWord[option]);
    }
}

TEST(Composition, HiddenIdentifyOptionTakesNoAnswer) {
    Rules r;
    r.t.g.CLASSES(7, 0) = 1100;  // class 7 not in use
    // With class 7 out of use, option 3 is hidden: neither key 3 nor the click changes
    // identify_rule from 50, and the dialog stays open.
    r.go(Script().key("1").key("m").key("3").click(300, 290));
    EXPECT_EQ(r.how, "script");
    EXPECT_EQ(r.rule(rf::identify_rule), 50);
}

// Rules holding huge, negative, NaN, fractional or zero values, with a character in the roster,
// must let the script visit every dialog and leave without an exception.
TEST(Composition, DamagedValuesRaiseNoError) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float values[] = {1e30f, -1e30f, nan, 7.5f, -3, 0};
    for (float v : values) {
        Rules r;
        for (int i : {rf::floor_count, rf::party_max, rf::item_slots, rf::goal_item, rf::holy_max_level,
                      rf::front_attackers, rf::exp_growth_stop, rf::short_range_groups, rf::undead_dispel,
                      rf::identify_rule, rf::weight_limit})
            r.t.g.RULES(i) = v;
        r.t.g.PARTY(field::party::size) = v;
        r.t.g.RULES(rf::item_weight) = 1;
        r.t.g.INITIAL_STOCK(0) = v;
        r.t.g.ROSTER(0, field::roster::status) = 1;
        r.t.g.ROSTER_TOTALS(0, field::roster_totals::holy_max) = 987654321;
        r.go(Script().key("1").key("6").key("1").key("9").key("c").key("e").key("4").line("8").key("b").line("2")
                 .key("1").key("k").key("1").key("m").key("2").key("n").key("1").key("p").key("1").key("0").key("0"));
        EXPECT_EQ(r.how, "returned") << v;
    }
}

// ---- the difficulty page ----

TEST(Difficulty, ANewScenarioShowsItsRulesAndViewingWritesNothing) {
    Rules r;
    // Setting class_change_ageing to 10 shows that opening the difficulty page writes nothing back
    // into the rules.
    r.t.g.RULES(rf::class_change_ageing) = 10;  // undead dispel 1, no class-change ageing
    r.go(Script().key("2"));
    EXPECT_EQ(r.rule(rf::class_change_ageing), 10);
    struct Line {
        int row;
        const char* text;
    };
    const Line lines[] = {
        {0, "1 ワンダリングモンスターの出現頻度       10"},
        {1, "2 モンスターとの交渉成功率               100  ％       奇襲を行う側の割合"},
        {2, "3 奇襲の発生率の基本値                   10  ％   (パーティ  5 : 5  モンスター)"},
        {10, "B キャラクター作成時の所持金             120  ～  180"},
        {12, "D レベルアップ時の攻撃回数の増加         5 レベルごとに増加     最大 10 回まで"},
        {14, "F 戦闘盗賊の両技能を持つクラス          レベルアップでＡＣ不変   クリティカル 2"},
        {15, "G 罠の判別・解除の難易度 罠の作動確率    50          50              0 ％"},
        {16, "H 戦闘時逃走成功率・眠り回復率の基本値   95  ％                     40  ％"},
        {17, "I シナリオクリア時に得られる経験値・金   100000          100000"},
        {22, "N クラス変更時の年齢増加                 0  年            どれを変更しますか ?"},
        {23, "P 街から迷宮に降りる際の年齢増加         2  日"},
    };
    // Only the listed rows are compared; the rows between them are not checked.
    for (const Line& l : lines) EXPECT_EQ(r.row(l.row), l.text) << l.row;
}

// Difficulty dialogs store their answers packed into one rule. Some scripts appear twice to check
// each rule the dialog writes: ambush 5 with key 7 gives rate 9600 and ratio 21, and flee 100 with
// sleep 9 gives 501 and 51.
TEST(Difficulty, DialogsStoreTheirCodes) {
    struct Case {
        Script input;
        int index;
        float before, after;
    };
    const Case cases[] = {
        {Script().key("3").line("5").key("7"), rf::ambush_rate, 0, 9600},
        {Script().key("3").line("5").key("7"), rf::ambush_ratio, 1, 21},
        {Script().key("3").line("5").key("0"), rf::ambush_ratio, 1, 51},
        {Script().key("3").line("10").key("0"), rf::ambush_rate, 0, 0},
        {Script().key("f").line("3").line("0"), rf::fighter_thief_critical, 10, 43010},
        {Script().key("f").line("0").line("2"), rf::fighter_thief_critical, 10, 10},
        {Script().key("h").line("100").line("9"), rf::flee_rate, 1, 501},
        {Script().key("h").line("100").line("9"), rf::sleep_recovery, 1, 51},
        {Script().key("h").line("0").line("0"), rf::flee_rate, 1, 601},
        {Script().key("h").line("0").line("0"), rf::sleep_recovery, 1, 61},
        {Script().key("b").line("300").line("50").line("99.9"), rf::starting_gold, 12060, 5099},
        {Script().key("1").line("0").key("2"), rf::encounter_rate, 10, -1},
        {Script().click(100, 5).click(30, 214).click(300, 120 + 108 + 5), rf::encounter_rate, 10, -2},
        {Script().click(100, 13 * 18 + 3).click(16 + 36 * 16 + 5, 220), rf::initiative_weight, 100, 16100},
        {Script().click(100, 13 * 18 + 3).key("5").click(16 + 5, 227).click(16 + 36 * 3 + 5, 226), rf::initiative_weight, 100, 13100},
        {Script().key("n").line("4"), rf::class_change_ageing, 221, 224},
        {Script().key("8"), rf::dispel_experience, 951, 950},
        {Script().key("l").key("y").key("y"), rf::spells_after_class_change, 0, 1},
        {Script().key("m").line("3").line("4"), rf::temple_revival_ageing, 2, 4302},
    };
    int n = 0;
    for (const Case& c : cases) {
        Rules r;
        r.t.g.RULES(c.index) = c.before;
        // The page is opened in a separate play, so the case's script holds only the dialog's own
        // input.
        r.t.play(Script().key("2"));
        r.go(c.input);
        EXPECT_EQ(r.how, "script") << n;
        EXPECT_EQ(r.rule(c.index), c.after) << n;
        ++n;
    }
    // When spells already use points (spell_use_mode 2), answering y keeps
    // spells_after_class_change at 2 rather than 1.
    Rules r;
    r.t.g.RULES(rf::spell_use_mode) = 2;
    r.go(Script().key("2").key("l").key("y"));
    EXPECT_EQ(r.rule(rf::spells_after_class_change), 2);
}

// 7301 is refused, so the second answer is stored; fractions are cut, so 12.7 gives 12 days. Each
// run also leaves digit 0 of TREASURE_RANKS(0, 8) at 1.
TEST(Difficulty, DescentAgeingDays) {
    const std::pair<const char*, int> cases[] = {{"0", 0}, {"1", 1}, {"2", 2}, {"7300", 7300}, {"12.7", 12}};
    for (const auto& [typed, days] : cases) {
        Rules r;
        r.go(Script().key("2").key("p").line("7301").line(typed));
        EXPECT_EQ(descent_ageing_days(r.t.g), days) << typed;
        EXPECT_EQ(packing::digit(r.t.g.TREASURE_RANKS(0, 8), 0), 1) << typed;
    }
}

TEST(Difficulty, UnavailableItemsAreRefused) {
    Rules r;
    // These three rules make item 8, item 7 and items j to n, p and Q unavailable; row 22 still
    // starts with N but is drawn in colour 2.
    r.t.g.RULES(rf::undead_dispel) = 21;
    r.t.g.RULES(rf::no_class_change) = 1;
    r.t.g.RULES(rf::no_ages) = 10;
    r.go(Script().key("2").key("8").click(100, 7 * 18 + 3).keys("jklmnpQ").click(301, 3));
    EXPECT_EQ(r.how, "script");
    EXPECT_EQ(r.row(22).substr(0, 1), "N");
    EXPECT_EQ(r.t.p.screen().cell_colour(22, 0), 2);
    // Pressing 8 on the unavailable item stores nothing, and dispel_experience ends at 0.
    EXPECT_EQ(r.rule(rf::dispel_experience), 0);
}

TEST(Difficulty, DamagedValuesRaiseNoError) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (float v : {1e30f, -1e30f, nan, 7.5f, -3.0f}) {
        Rules r;
        // Every rule from 1 to 73 is damaged, together with ITEMS(120, 26) and column 8 of all
        // four treasure-rank rows, before the page is built and left.
        for (int i = 1; i < 74; ++i) r.t.g.RULES(i) = v;
        r.t.g.ITEMS(120, 26) = v;
        for (int k = 0; k < 4; ++k) r.t.g.TREASURE_RANKS(k, 8) = v;
        r.go(Script().key("2").key("o").key("0"));
        EXPECT_EQ(r.how, "returned") << v;
    }
}

// ---- chest traps ----

TEST(ChestTraps, AdoptionLevelAndNameKeepTheRankChances) {
    Rules r;
    r.t.g.TRAPS(9, 0) = 350;
    r.t.g.TRAPS(9, 1) = 201;
    // slot "a": adopt (stays on the slot), letters ignored, level 0 and 6 ignored, then 4, a name
    r.go(Script().key("g").key("a").key("1").key("a").key("3").keys("06").click(80 + 64 * 2, 401).key("2").line("")
             .line("あいうえおかきくけ").key("0"));
    EXPECT_EQ(r.t.g.TRAPS(9, 0), 351);
    EXPECT_EQ(r.t.g.TRAPS(9, 1), 202);
    EXPECT_EQ(plat::to_utf8(r.t.g.TRAP_NAMES(9)), "あいうえおかきく");
    EXPECT_EQ(r.row(21), "");
    // The second run passes through slot a again with other keys and leaves TRAPS(9, 0) at 351.
    r.go(Script().key("g").key("a").key("0").key("O").key("0"));
    EXPECT_EQ(r.t.g.TRAPS(9, 0), 351);
    EXPECT_EQ(r.how, "returned");
}

TEST(ChestTraps, ClicksOnTheSlotList) {
    Rules r;  // (12, 36) is slot 0, (164, 305) slot 14, (165, 100) nothing; the back box is inclusive
    r.go(Script().key("g").click(165, 100).click(12, 36).click(75, 380).click(164, 305).click(500, 380)
             .click(592, 403));
    // Only slot 0 ends adopted, so the click on slot 14 happened after the first back click left
    // the list, and the second back returns to the menu.
    EXPECT_EQ(trap_adopted(r.t.g, 0), true);
    EXPECT_EQ(trap_adopted(r.t.g, 14), false);
    EXPECT_EQ(r.row(5), "                             どれを変更しますか ?");
}

// ---- alignments ----

TEST(Alignments, SwitchingOnMakesEveryCharacterNeutral) {
    Rules r;
    r.t.g.RULES(rf::use_alignments) = 0;
    r.t.g.ROSTER(0, field::roster::status) = 1;
    r.t.g.ROSTER(0, field::roster::profile) = 11305;
    r.t.g.ROSTER(1, field::roster::profile) = 11305;  // an empty row
    r.go(Script().key("b").click(320, 200).click(321, 225).key("0"));
    EXPECT_EQ(r.t.g.ROSTER(0, field::roster::profile), 11205);
    EXPECT_EQ(r.t.g.ROSTER(1, field::roster::profile), 11305);
    EXPECT_EQ(r.rule(rf::use_alignments), 1);
    EXPECT_EQ(r.rule(rf::mixed_alignments), 0);
    EXPECT_EQ(r.how, "returned");

    Rules off;  // No clears the mixing rule too
    off.t.g.RULES(rf::mixed_alignments) = 1;
    off.go(Script().key("B").click(321, 200).key("b").key("y"));
    EXPECT_EQ(off.rule(rf::use_alignments), 1);
    EXPECT_EQ(off.row(16), "                                 現在  No");
}

// ---- sexes ----

TEST(Sexes, AdjustmentsAreStoredDigitByDigit) {
    Rules r;
    r.t.g.RULES(rf::sex_ability_mods + 1) = 1235555;  // more than four digits
    r.go(Script().key("c").key("5").key("9").click(360, 100).key("f").keys("0h").key("G").key("4").key("a")
             .key("6").key("f").key("0").key("0"));
    EXPECT_EQ(r.rule(rf::use_sexes), 1);
    EXPECT_EQ(r.rule(rf::sex_ability_mods + 3), 5585);
    EXPECT_EQ(r.rule(rf::sex_ability_mods), 2555);
    EXPECT_EQ(r.rule(rf::sex_ability_mods + 1), 1235575);
    EXPECT_EQ(r.how, "returned");
    // Setting the thousands digit drops the digits above it: 1235555 becomes 8555.
    Rules top;  // the thousands digit drops the digits above it
    top.t.g.RULES(rf::sex_ability_mods + 1) = 1235555;
    top.go(Script().key("c").key("y").key("8").key("g").key("0").key("0"));
    EXPECT_EQ(top.rule(rf::sex_ability_mods + 1), 8555);
    // Switching sexes off leaves the adjustments at 5555.
    Rules no;
    no.t.g.RULES(rf::use_sexes) = 1;
    no.go(Script().key("c").key("0").key("0"));
    EXPECT_EQ(no.rule(rf::use_sexes), 0);
    EXPECT_EQ(no.rule(rf::sex_ability_mods), 5555);
}

// ---- town ----

TEST(Shop, RatesByKeyAndClick) {
    // Shop cases: unknown_item_names before the run, then the buy-back rate and identify fee
    // expected after. Key 3 with unknown names in use stores 30 for both.
    struct Case {
        Script input;
        float unknown_items, buy_back, identify;
    };
    const Case cases[] = {
        {Script().key("0").key("A"), 0, 0, 100},
        {Script().click(520, 200).click(170, 150).click(135, 168).click(135, 371), 0, 0, 60},
        {Script().key("3"), 1, 30, 30},
    };
    for (const Case& c : cases) {
        Rules r;
        r.t.g.RULES(rf::unknown_item_names) = c.unknown_items;
        r.t.play(Script().key("4"));
        r.go(c.input);
        EXPECT_EQ(r.rule(rf::buy_back_rate), c.buy_back);
        EXPECT_EQ(r.rule(rf::identify_fee), c.identify);
    }
}

TEST(Inn, RoomsFeesAndLobbyTime) {
    Rules r;
    r.t.g.RULES(rf::inn_time) = 20101;
    // Inn: 0 is refused and 12.9 stores 12 HP; the empty line stores price 0; -1 is refused and
    // 5000 goes to inn_price + 4. inn_time changes from 20101 to 101, which rule_inn_time reads as
    // 0.
    r.go(Script().key("5").click(250, 110).key("1").line("0").line("12.9").key("4").line("").key("9").key("2")
             .key("8").line("-1").line("5000"));
    EXPECT_EQ(r.rule(rf::inn_hp), 12);
    EXPECT_EQ(r.rule(rf::inn_price), 0);
    EXPECT_EQ(r.rule(rf::inn_time), 101);
    EXPECT_EQ(r.rule(rf::inn_price + 4), 5000);
    EXPECT_EQ(rule_inn_time(r.t.g), 0);

    // With no_ages 10 the lobby-time item is closed, and row 17 stays blank after the click.
    Rules aged;  // without ageing the lobby time is out of reach
    aged.t.g.RULES(rf::no_ages) = 10;
    aged.go(Script().key("5").key("9").click(300, 310));
    EXPECT_EQ(aged.row(17), "");
}

TEST(Temple, CostsRatesAndUncursing) {
    Rules r;
    r.t.g.RULES(rf::temple_service + 3) = 300;
    // Temple: rate 74 for service 3, cost 55 and rate 0 for service 0, then the uncurse fee set to
    // 0.
    r.go(Script().key("6").key("a").line("74").key("4").line("").key("1").line("55").key("7").line("0")
             .click(400, 300).key("0"));
    // Code 100 at cost 0, in the form a file can store.
    EXPECT_EQ(r.rule(rf::temple_service + 3), -1);
    EXPECT_EQ(rule_temple_rate(r.t.g, 3), 74);
    EXPECT_EQ(rule_temple_cost(r.t.g, 0), 55);
    EXPECT_EQ(rule_temple_rate(r.t.g, 0), 0);
    EXPECT_EQ(r.rule(rf::uncurse_fee), 0);
}

}  // namespace
