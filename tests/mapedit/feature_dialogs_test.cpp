// The floor-feature dialogs played through: what each leaves in the cursor cell.
#include "mapedit/feature_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/floor_file.h"
#include "data/floors.h"
#include "data/rules.h"
#include "mapedit/feature_fixture.h"
#include "platform/sjis.h"
#include "support/file_keys.h"

namespace {

using feattest::Cell;
using feattest::Editing;
using Dialog = EditorSection (*)(Game&, EditorFiles&);
using S = plat::Script;

// MONSTER_DIALOG takes a third argument, the palette letter; binding 'M', 'H' and 'B' here gives
// each variant the plain Dialog signature, so it can sit in the tables below next to the other
// dialogs.
EditorSection monster_m(Game& g, EditorFiles& ef) { return MONSTER_DIALOG(g, ef, 'M'); }
EditorSection monster_h(Game& g, EditorFiles& ef) { return MONSTER_DIALOG(g, ef, 'H'); }
EditorSection monster_b(Game& g, EditorFiles& ef) { return MONSTER_DIALOG(g, ef, 'B'); }

// One scripted run of a dialog: floor and floors build the fixture, before is written at the
// cursor, input is played, and after is the exact four-plane cell expected once the dialog has
// returned.
struct Example {
    const char* what;
    Dialog dialog;
    int floor, floors;
    // Becomes MAP_EDIT.by_keyboard, the palette's last input; the clicked examples set it false.
    bool by_key;
    // An empty brace list leaves all four planes at 0.
    Cell before;
    S input;
    Cell after;
};

// Each plane keeps a parameter in the hundreds and a code in its two low digits. Elevator 7/10
// turns {1509, 1701, 502, 301} into {302, 901, 2, 1}: top floor 3, then 4 and 6 are refused, then
// bottom 9, while planes 2 and 3 drop to their codes. Chute to town keeps plane 3 whole (301)
// while planes 1 and 2 drop to 1 and 2.
TEST(FeatureDialogs, WorkedExamples) {
    // The picture rows expect a typed 0, and the run of refused lines ending in 0.5, to leave the
    // cell exactly as it was, even one full of parameters.
    const Example examples[] = {
        // Elevators: floor 15 of 15 ("F" no top floor), floor 7 of 10 (bottom from 7 only).
        {"elevator 15/15", ELEVATOR_DIALOG, 15, 15, true, {0, 1, 2, 1}, S().key("F").key("e").key("4").key("f"),
         {1402, 1501, 2, 1}},
        {"elevator 7/10", ELEVATOR_DIALOG, 7, 10, true, {1509, 1701, 502, 301}, S().key("3").key("4").key("6").key("9"),
         {302, 901, 2, 1}},
        {"elevator top 7", ELEVATOR_DIALOG, 7, 10, false, {}, S().click(473, 245).click(420, 245).click(500, 270),
         {702, 800, 0, 0}},
        // Traps keep the parameters of planes 1 to 3.
        {"trap 1", TRAP_DIALOG, 2, 15, true, {1402, 501, 2, 1}, S().key("0").key("5").key("1"), {3, 501, 2, 1}},
        {"trap 2", TRAP_DIALOG, 2, 15, false, {}, S().click(400, 280).click(391, 290).click(400, 290), {26, 0, 0, 0}},
        {"trap 3", TRAP_DIALOG, 2, 15, true, {}, S().key("3"), {27, 0, 0, 0}},
        {"trap 4", TRAP_DIALOG, 2, 15, false, {}, S().click(473, 360).click(472, 384), {28, 0, 0, 0}},
        // Monsters.
        {"monster 1 M no prize", monster_m, 2, 15, true, {1509, 1701, 502, 301}, S().line("1").line("0"),
         {10, 1, 2, 1}},
        {"monster 120 rule 4", monster_b, 2, 15, true, {}, S().click(512, 330).line("120").line("9").line("12"),
         {11930, 900, 0, 1200}},
        {"prizes 5 6 7", monster_h, 2, 15, true, {0, 1, 2, 1}, S().line("5").line("5").line("6").line("7"),
         {415, 501, 602, 701}},
        {"second prize none", monster_m, 2, 15, true, {0, 1901, 1902, 1901}, S().line("3").line("8").line("0"),
         {210, 801, 2, 1}},
        {"rule 3 no prize", monster_b, 2, 15, true, {}, S().key("3").line("2").line("0").line("12"),
         {129, 0, 0, 1200}},
        {"rule 1 clicked", monster_b, 2, 15, false, {}, S().click(160, 192).key("5").click(20, 20).click(450, 0).click(520, 400),
         {120, 8100, 0, 0}},
        // Fountains.
        {"strength down 0", FOUNTAIN_DIALOG, 2, 15, true, {0, 1901, 1, 1}, S().key("1").key("2").key("0"),
         {114, 1, 201, 1}},
        {"age up 10", FOUNTAIN_DIALOG, 2, 15, false, {}, S().click(400, 270).click(400, 102).click(420, 330),
         {1014, 1000, 100, 0}},
        {"hp", FOUNTAIN_DIALOG, 2, 15, true, {0, 1201, 1302, 401}, S().key("c"), {1214, 1, 2, 1}},
        {"state fixed 4", FOUNTAIN_DIALOG, 2, 15, true, {}, S().key("E").key("1").key("4"), {1414, 0, 100, 400}},
        {"state random", FOUNTAIN_DIALOG, 2, 15, false, {0, 0, 0, 401}, S().click(400, 350).click(400, 135),
         {1414, 0, 200, 1}},
        {"alignment fixed 3", FOUNTAIN_DIALOG, 2, 15, true, {}, S().key("b").key("1").key("4").key("3"),
         {1114, 0, 100, 300}},
        {"class A", FOUNTAIN_DIALOG, 2, 15, true, {}, S().key("9").key("1").key("a"), {914, 0, 100, 900}},
        // Altars keep plane 0's parameter.
        {"altar 413", ALTAR_DIALOG, 2, 15, true, {410, 2, 1, 1}, S().line("3").line("9"), {413, 302, 901, 1}},
        {"altar 120 for 1", ALTAR_DIALOG, 2, 15, false, {}, S().key("1").click(600, 359).click(20, 0),
         {13, 12000, 100, 0}},
        // Items.
        {"free item 7", ITEM_DIALOG, 2, 15, true, {1509, 1702, 501, 401}, S().line("7").key("5").key("0").key("y"),
         {711, 2, 1, 1}},
        {"priced 123456", ITEM_DIALOG, 2, 15, true, {}, S().line("120").key("N").key("1").line("123456"),
         {12033, 1200, 3400, 5600}},
        {"price 1000000 clicked", ITEM_DIALOG, 2, 15, false, {0, 16, 0, 0},
         S().click(20, 0).click(320, 410).click(332, 403).click(325, 410).line("1000000"), {124, 10016, 0, 0}},
        {"price refused, asked again", ITEM_DIALOG, 2, 15, true, {},
         S().line("1").key("-").key("2").line("0").key("0").line("1000001").key("1").line("99"), {133, 0, 0, 9900}},
        {"price 2.5", ITEM_DIALOG, 2, 15, true, {}, S().line("1").key("n").key("0").line("0.5").key("0").line("2.5"),
         {124, 0, 0, 200}},
        // Warps and stairs.
        {"warp 1209", WARP_DIALOG, 2, 15, true, {0, 1, 2, 0}, S().key("C").key("5").key("H"), {1209, 1701, 502, 0}},
        {"chute to town", CHUTE_DIALOG, 2, 15, true, {0, 1701, 502, 301}, S().key("o"), {18, 1, 2, 301}},
        {"warp to floor 3 of 3", WARP_DIALOG, 2, 3, true, {}, S().key("4").key("A").key("3").key("o").key("0"),
         {309, 0, 0, 0}},
        {"up stairs floor 1", UP_STAIRS_DIALOG, 1, 15, true, {1509, 1701, 502, 301}, S(), {7, 1, 2, 1}},
        {"down stairs", DOWN_STAIRS_DIALOG, 2, 15, true, {1509, 1701, 502, 301}, S().key("J").key("0"),
         {8, 1, 1902, 1}},
        {"conditional 316", CONDITIONAL_WARP_DIALOG, 2, 15, true, {}, S().key("2").line("7").key("3").key("0").key("4"),
         {316, 400, 0, 700}},
        {"party to town", CONDITIONAL_WARP_DIALOG, 2, 15, true, {0, 1201, 1302, 401}, S().key("3").key("0"),
         {35, 1, 2, 401}},
        {"level A", CONDITIONAL_WARP_DIALOG, 2, 15, true, {}, S().key("4").key("L").key("a").key("1").key("0").key("0"),
         {137, 0, 0, 1000}},
        {"level 1 clicked", CONDITIONAL_WARP_DIALOG, 2, 15, false, {}, S().click(400, 275).click(390, 130).key("o"),
         {38, 0, 0, 100}},
        {"fee 2.5", CONDITIONAL_WARP_DIALOG, 2, 15, true, {0, 0, 0, 3501}, S().key("6").line("2.5").key("1").key("1").key("1"),
         {132, 100, 100, 201}},
        // Anti-magic and alarm.
        {"anti-magic (400,134)", ANTI_MAGIC_DIALOG, 2, 15, false, {409, 1701, 502, 1}, S().click(400, 134),
         {105, 1, 2, 1}},
        {"anti-magic (400,135)", ANTI_MAGIC_DIALOG, 2, 15, false, {}, S().click(400, 135), {5, 0, 0, 0}},
        {"anti-magic keys", ANTI_MAGIC_DIALOG, 2, 15, true, {}, S().key("3").key("1"), {105, 0, 0, 0}},
        {"alarm 436", ALARM_DIALOG, 2, 15, true, {409, 1701, 502, 1}, S().key("0").key("6").key("5"),
         {436, 1, 2, 1}},
        {"alarm clicks", ALARM_DIALOG, 2, 15, false, {}, S().click(400, 100).click(400, 135).click(400, 138),
         {136, 0, 0, 0}},
        // Messages, files, pictures and questions.
        {"message file 30031", MESSAGE_DIALOG, 2, 15, true, {19, 1201, 2, 0}, S().key("6").line("300").key("1"),
         {30031, 1, 2, 0}},
        {"file 2.5", MESSAGE_DIALOG, 2, 15, true, {19, 0, 0, 0}, S().key("6").line("0.5").line("2.5").key("2"),
         {231, 100, 0, 0}},
        {"message 3 facing north", MESSAGE_DIALOG, 2, 15, false, {19, 0, 902, 0}, S().click(400, 175).line("abc").click(400, 144),
         {319, 100, 2, 0}},
        {"picture 20022", PICTURE_DIALOG, 2, 15, true, {}, S().line("200").key("f"), {20022, 1400, 0, 0}},
        {"picture 0", PICTURE_DIALOG, 2, 15, true, {1509, 1701, 502, 301}, S().line("0"), {1509, 1701, 502, 301}},
        {"picture -3 201 then 0.5", PICTURE_DIALOG, 2, 15, true, {9, 0, 0, 0}, S().line("-3").line("201").line("0.5"),
         {9, 0, 0, 0}},
        {"question 13225", MESSAGE_DIALOG, 2, 15, true, {25, 1, 0, 1},
         S().key("6").key("2").line("").key("6").key("4").line("").key("7").key("D").key("0").key("J"),
         {13225, 7401, 1900, 1}},
        {"question 19525", MESSAGE_DIALOG, 2, 15, true, {25, 0, 0, 0},
         S().key("5").line("").key("5").line("").key("0").key("J").key("0").key("0"), {19525, 500, 0, 0}},
    };
    // A fresh Editing for each example, so no cell, rule or screen state carries from one row into
    // the next.
    for (const Example& e : examples) {
        Editing t(e.floor, e.floors, e.by_key);
        Game& g = t.g;
        // The rules are pinned so the dialogs offer the same choices whatever the fixture's
        // defaults are: every ability in use, alignments on, spell schools and unknown item names
        // off. The refusal test turns spell schools on, and there the fountain's class answer "9"
        // is refused where "class A" here takes it.
        for (int a = 0; a < 8; ++a) g.RULES(field::rules::ability_in_use + a) = 1;
        g.RULES(field::rules::use_alignments) = 1;
        g.RULES(field::rules::spell_schools) = 0;
        g.RULES(field::rules::unknown_item_names) = 0;
        // Column 0 of classes 0 to 3 and 9 is set to 1 and of every other class to 10; the
        // fountain's class answers run against this table.
        for (int k = 0; k < 15; ++k) g.CLASSES(k, 0) = k < 4 || k == 9 ? 1 : 10;
        t.set(e.before);
        // "returned" means the dialog came back on its own; script_done below then checks that
        // every scripted input was consumed, so inputs refused along the way still count as read.
        EXPECT_EQ(t.run([&] { return e.dialog(t.g, t.ef); }, e.input), "returned") << e.what;
        // Compared as floats across all four planes, so a stray fraction or a hundreds digit left
        // untouched fails here.
        EXPECT_EQ(t.cell(), e.after) << e.what;
        EXPECT_TRUE(t.p.script_done()) << e.what;
    }
}

// Every typed answer of the dialogs, and the largest keyed destination, at the bottom, the top and
// inside the range with a fraction: the cell fits every file key and the floor file gives it back.
TEST(FeatureDialogs, EveryTypedAnswerFromLeastToMostSavesAndReadsBack) {
    // Three answer scripts per dialog: the lowest accepted values, the highest, and values with a
    // .5 fraction that must be rounded before they are stored.
    struct Question {
        const char* what;
        Dialog dialog;
        S least, most, fraction;
    };
    const Question questions[] = {
        {"monster and prizes", monster_m, S().line("1").line("0"),
         S().line("120").line("120").line("120").line("120"), S().line("119.5").line("1.5").line("0")},
        {"hidden monster's prizes", monster_h, S().line("1").line("1").line("0"),
         S().line("120").line("120").line("120").line("120"),
         S().line("2.5").line("3.5").line("4.5").line("5.5")},
        {"monster lacking an item", monster_b, S().key("3").line("1").line("0").line("1"),
         S().key("3").line("120").line("120").line("120"), S().key("3").line("2.5").line("0").line("119.5")},
        {"altar", ALTAR_DIALOG, S().line("1").line("1"), S().line("120").line("120"),
         S().line("3.5").line("8.5")},
        {"priced item", ITEM_DIALOG, S().line("1").key("N").key("1").line("1"),
         S().line("120").key("N").key("1").line("1000000"),
         S().line("119.5").key("N").key("1").line("999999.5")},
        {"carrying an item", CONDITIONAL_WARP_DIALOG, S().key("2").line("1").key("1").key("0").key("0"),
         S().key("2").line("120").key("F").key("J").key("J"),
         S().key("2").line("7.5").key("3").key("0").key("4")},
        {"fee", CONDITIONAL_WARP_DIALOG, S().key("6").line("0").key("1").key("0").key("0"),
         S().key("6").line("100").key("F").key("J").key("J"),
         S().key("6").line("99.5").key("1").key("1").key("1")},
        {"message file", MESSAGE_DIALOG, S().key("6").line("1").key("1"), S().key("6").line("300").key("1"),
         S().key("6").line("299.5").key("1")},
        {"picture", PICTURE_DIALOG, S().line("1").key("f"), S().line("200").key("f"),
         S().line("199.5").key("f")},
        {"warp", WARP_DIALOG, S().key("1").key("0").key("0"), S().key("F").key("J").key("J"),
         S().key("F").key("J").key("J")},
    };
    for (const Question& q : questions) {
        // Each answer runs in its own fixture on floor 2 of 15, the palette's last input taken as
        // a key.
        for (const S* answer : {&q.least, &q.most, &q.fraction}) {
            Editing t(2, 15, true);
            Game& g = t.g;
            EXPECT_EQ(t.run([&] { return q.dialog(t.g, t.ef); }, *answer), "returned") << q.what;
            EXPECT_TRUE(t.p.script_done()) << q.what;
            // A result of -1 from first_misfit is taken as no floor-map value falling outside what
            // the file keys can hold.
            EXPECT_EQ(harness::first_misfit(g.FLOOR_MAP), -1) << q.what;
            // The map is copied before the save. After floor 2 is written and read back through
            // floor_checks_pass, it must equal the copy exactly, so an answer at either end or one
            // rounded from a fraction survives the floor file.
            const auto plain = g.FLOOR_MAP;
            write_floor_file(g, 2);
            EXPECT_TRUE(floor_checks_pass(g, read_floor_file(g, 2), 2)) << q.what;
            EXPECT_TRUE(g.FLOOR_MAP == plain) << q.what;
        }
    }
}

// A dialog that is still waiting when its input ends has accepted nothing it was given.
TEST(FeatureDialogs, RefusedInputLeavesTheDialogWaiting) {
    // Each case must leave its dialog still waiting for an answer once the input is used up.
    struct Case {
        const char* what;
        Dialog dialog;
        int floor, floors;
        bool by_key;
        S input;
    };
    // The item row types every kind of line the 1 to 120 question refuses in turn: 0, 121, blank,
    // text, an overflowing exponent, a negative and 0.4.
    const Case cases[] = {
        {"elevator top above the floor", ELEVATOR_DIALOG, 5, 15, true, S().key("6").key("0").key(13).key(30)},
        {"elevator gaps", ELEVATOR_DIALOG, 15, 15, false, S().click(450, 150).click(420, 182).click(392, 150)},
        // A double-byte character is no key: "ア" stands neither for floor 10 nor for coordinate 10,
        // so the key after it is still the answer to the same question (and refused there).
        {"elevator top ア", ELEVATOR_DIALOG, 15, 15, true, S().key(plat::sj("ア")).key("f")},
        {"warp north ア", WARP_DIALOG, 2, 15, true, S().key("C").key(plat::sj("ア")).key("H")},
        {"trap gaps and keys", TRAP_DIALOG, 2, 15, false, S().click(400, 277).click(400, 281).click(391, 250).key("5")},
        {"class change with spell schools", FOUNTAIN_DIALOG, 2, 15, true, S().key("9")},
        {"item number typed", ITEM_DIALOG, 2, 15, true,
         S().line("0").line("121").line("").line("abc").line("1E+39").line("-1").line("0.4")},
        {"clicked list takes no keys", ALTAR_DIALOG, 2, 15, false, S().key("1").click(20, 360)},
        {"free question", ITEM_DIALOG, 2, 15, true, S().line("3").key("5").key("0").click(309, 410).click(331, 410).click(300, 402)},
        {"facing", PICTURE_DIALOG, 2, 15, true, S().line("4").key("0").key("G").click(400, 120)},
        {"message sixth for a question", MESSAGE_DIALOG, 2, 15, true, S().key("6").key("0")},
    };
    for (const Case& c : cases) {
        Editing t(c.floor, c.floors, c.by_key);
        // Spell schools are on for every case. Under this rule the fountain's class-change answer
        // "9" is refused, while WorkedExamples accepts it with the rule off.
        t.g.RULES(field::rules::spell_schools) = 1;
        // The message dialog acts on what plane 0 already holds. 25 is what the palette's L key
        // places, and on such a cell the case expects 0 after 6 to be refused.
        if (c.dialog == MESSAGE_DIALOG) t.set({25, 0, 0, 0});
        // "script" means the input ran out with the dialog still waiting, so none of it was taken
        // as a final answer.
        EXPECT_EQ(t.run([&] { return c.dialog(t.g, t.ef); }, c.input), "script") << c.what;
    }
}

// Floor 1 of 1, or floor 3 of only 2, leaves no span. The dialog returns at once with no input to
// the palette wait and leaves the cell's codes and parameters as they were.
TEST(FeatureDialogs, ElevatorIsRefusedWithoutASpan) {
    for (const auto& [floor, floors] : {std::pair{1, 1}, std::pair{3, 2}}) {
        Editing t(floor, floors);
        t.set({409, 1701, 502, 1});
        EXPECT_EQ(t.run([&] { return ELEVATOR_DIALOG(t.g, t.ef); }, {}), "returned");
        EXPECT_EQ(t.next, EditorSection::FEATURE_PALETTE_WAIT);
        EXPECT_EQ(t.cell(), (Cell{409, 1701, 502, 1}));
    }
    // A damaged floor count is held to 1-15: 40 floors offer 15 at the bottom, no more.
    Editing t(15, 40);
    // Keys 1, g and f end with top 1 and bottom 15: 102 in plane 0 and 1500 in plane 1.
    EXPECT_EQ(t.run([&] { return ELEVATOR_DIALOG(t.g, t.ef); }, S().key("1").key("g").key("f")), "returned");
    EXPECT_EQ(t.cell(), (Cell{102, 1500, 0, 0}));
}

// Rule 2 on a cell that already holds code 23 (here 523) is accepted and gives 623. Once another
// cell of the floor holds 1223, the same rule key is refused and the dialog is left waiting.
TEST(FeatureDialogs, OnceOnlyMonsterPerFloorButTheCellItself) {
    Editing t;
    t.set({23 + 500, 0, 0, 0});
    EXPECT_EQ(t.run([&] { return monster_b(t.g, t.ef); }, S().key("2").line("7").line("0")), "returned");
    EXPECT_EQ(t.cell()[0], 623);
    // Cell (19, 0) lies away from the cursor at (3, 4), so the refusal comes from another cell on
    // the floor.
    t.g.FLOOR_MAP(19, 0, 0) = 1223;
    EXPECT_EQ(t.run([&] { return monster_b(t.g, t.ef); }, S().key("2")), "script");
    // Still on the rule screen: the monster list would have cleared it.
    EXPECT_EQ(t.at(6, 21), "モンスターの出現状態はどれにしますか ?");
    // The refused run leaves the cursor cell as the first run left it.
    EXPECT_EQ(t.cell()[0], 623);
}

// With 3500 in plane 3, choosing the fee answer shows 35000 as the current value; the script ends
// while that screen is waiting.
TEST(FeatureDialogs, FeeShowsTheFeeThereIs) {
    Editing t;
    t.set({0, 0, 0, 3500});
    EXPECT_EQ(t.run([&] { return CONDITIONAL_WARP_DIALOG(t.g, t.ef); }, S().key("6")), "script");
    EXPECT_EQ(t.at(9, 21), "（千単位）                   現在は  35000");
}

// Message texts end up 28 bytes long. Shorter lines are padded with spaces and longer ones are
// cut. An empty line gives all blanks on an empty text but keeps an existing one. A double-byte
// character that would run past byte 28 is dropped whole, leaving 27 x and one space.
TEST(FeatureDialogs, MessageTextsAreCutAtAWholeCharacter) {
    struct Case {
        std::string before, line, after;
    };
    // The stored width of a message text, used both for the all-blank case and for the padding
    // checks.
    const std::string blank28(28, ' ');
    const Case cases[] = {
        {"", "", blank28},
        {"OLD", "", "OLD"},
        {"", "123456789012345678901234567890", "1234567890123456789012345678"},
        {"", "ABCDE", "ABCDE" + std::string(23, ' ')},
        // 27 ASCII bytes and a double-byte character: the character does not fit.
        {"", std::string(27, 'x') + "ア", std::string(27, 'x') + " "},
    };
    for (const Case& c : cases) {
        Editing t;
        t.set({19, 0, 0, 0});
        t.g.MSG_TEXT(1) = c.before;
        // Only MSG_TEXT(1) is checked; the keys around the typed line choose the text and close
        // the dialog so that it returns.
        EXPECT_EQ(t.run([&] { return MESSAGE_DIALOG(t.g, t.ef); }, S().key("2").line(c.line).key("1")), "returned");
        // Expected texts are written in plain characters and converted with plat::sj before the
        // comparison.
        EXPECT_EQ(t.g.MSG_TEXT(1), plat::sj(c.after)) << c.line;
    }
}

}  // namespace
