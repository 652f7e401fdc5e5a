// The monster editor played through on the headless platform.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "data/items.h"
#include "data/monsters.h"
#include "data/rules.h"
#include "data/system_file.h"
#include "editor/editor_fixture.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ruleedit/random_input.h"
#include "ruleedit/ruleedit.h"
#include "ruleedit/typed_answers.h"
#include "support/file_keys.h"

namespace {

namespace rf = field::rules;

// Where a click picks monster row i on the name grid.
int grid_x(int i) { return i < 80 ? 104 * (i / 20) + 60 : 112 * (i / 20) + 30; }
// Rows of the name grid are 18 pixels high and a click lands 9 pixels into a row. Together with
// grid_x, monster 119 is clicked at (590, 351) and monster 8 at (60, 153).
int grid_y(int i) { return 18 * (i % 20) + 9; }

// Each test builds its own Monst, so rules, tables and the directory start fresh for every case.
struct Monst : edtest::EditorGame {
    Monst() { p.picture_create(); }  // as start-up makes it
    // Picks row `first` by click, then plays `s`; how MONST ended.
    std::string run(int first, plat::Script s) {
        // The opening click selects the record before the test's own input, so every script starts
        // on the main screen of row `first`.
        plat::Script all;
        all.click(grid_x(first), grid_y(first));
        all.items.insert(all.items.end(), s.items.begin(), s.items.end());
        play(all);
        // edtest::ended turns MONST's ending into a word. The tests expect "returned" when the
        // editor leaves, "script" when it waits after the input has run out, and "end" when the
        // window was closed.
        return edtest::ended([&] { MONST(g); });
    }
    // A reference, so a test can seed a value before run and read it afterwards.
    float& cell(int m, int c) { return g.MONSTERS(m, c); }
    // Names are kept in Shift JIS; converting to UTF-8 lets tests compare against plain literals.
    std::string name(int m, int k) { return plat::to_utf8(g.MONSTER_NAMES(m, k)); }
};

// A 1 x 1 bitmap of 32 bits a pixel.
std::string pixel_bmp(std::uint32_t rgb) {
    // The length 30 is passed explicitly because the literal holds NUL bytes, at which a
    // std::string built from a bare char pointer would stop.
    std::string f("BM\x3A\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x20\0", 30);
    f += std::string(24, '\0');
    // The single pixel is appended lowest byte first, so 0x112233 is written as 33 22 11 00.
    for (int i = 0; i < 4; ++i) f += static_cast<char>((rgb >> (8 * i)) & 0xFF);
    return f;
}

// Every key of the record is answered once. The result is checked in memory, then again after the
// files are written and read into a new game.
TEST(MonsterEditor, EveryFieldByKeyReachesTheTableAndTheFiles) {
    Monst t;
    Game& g = t.g;
    const int m = 4;
    // Columns 21 and 25 and the low digits of ITEMS column 26 belong to the item table; the
    // monster stores must leave 17, 33 and 2222 untouched.
    g.MONSTERS(m, 21) = 1700;  // the item digits that must stay
    g.MONSTERS(m, 25) = 33;
    g.ITEMS(m, 26) = 2222;
    // These rules open fields that RulesRefuseFieldsAndMarkThemRed shows can be refused: a nonzero
    // names rule refuses 6 and ?, a zero range refuses $, and zero graphics refuses ! and ?.
    g.RULES(rf::weapon_range) = 1;
    g.RULES(rf::monster_graphics) = 1;
    g.RULES(rf::unknown_monster_names) = 0;
    plat::Script s;
    s.key("5").line("Goblin");
    s.key("6").line("Shadow");
    s.key("7").key("a");
    s.key("8").line("12");
    s.key("9").key("3");
    s.key("A").key("2");
    s.key("B").key("2");
    // Attack 1 takes three typed answers, for faces, count and constant, which read back as
    // Dice{8, 2, 3}.
    s.key("C").line("8").line("2").line("3");
    s.key("I");
    s.key("J").key("1");
    s.key("K").key("3");
    s.key("L").key("2");
    s.key("M").key("3");
    s.key("N").key("2");
    s.key("O").key("2");
    // Three digit keys give the group dice {3, 2, 1}, and A then picks frequency 10.
    s.key("R").keys("321").key("A");
    s.key("S").line("8").line("3").line("5");
    s.key("T").line("-5");
    s.key("U").line("7");
    s.key("V").line("50");
    s.key("W").line("100");
    s.key("X").line("70").line("10");
    s.key("Y").line("40").line("0");
    s.key("Z");
    s.key("=").line("9");
    s.key("^").line("3").line("25");
    s.key("+").key("-").key("*").key("/");
    s.key("@").line("500");
    s.key("\\").line("16");
    s.key("&").line("30");
    s.key("#").keys("42").line("5");
    s.key("%").line("9");
    s.key("$");
    s.key("Q").key("K");
    s.key("!").line("200");
    s.key("?").line("80");
    s.key("P").key("3").key("1").click(242, 284).key("2").click(242, 284).key("0");
    s.key("0");
    // Key 0 leaves the record, so the run must return rather than wait for more input.
    ASSERT_EQ(t.run(m, s), "returned");

    // One lambda checks both the edited game and the reloaded one, so any field lost on saving
    // fails the second call.
    const auto check = [&](const Game& h) {
        const std::pair<MonsterSwitch, bool> switches[] = {
            {MonsterSwitch::poison_attack, true},
            {MonsterSwitch::paralysis_attack, true},
            {MonsterSwitch::paralysis_resist, true},
            {MonsterSwitch::petrify_attack, false},
            {MonsterSwitch::petrify_resist, true},
            {MonsterSwitch::critical_attack, true},
            {MonsterSwitch::critical_resist, false},
            {MonsterSwitch::blast_resistant, true},
            {MonsterSwitch::sleep_resistant, true},
            {MonsterSwitch::calls_help, true},
            {MonsterSwitch::flees, true},
            {MonsterSwitch::not_negotiable, true},
            {MonsterSwitch::no_escape, true},
        };
        // The switch is streamed as a number so that a failure names it.
        for (const auto& [sw, on] : switches) EXPECT_EQ(monster_switch(h, m, sw), on) << static_cast<int>(sw);
        const std::pair<int, int> values[] = {
            {monster_type(h, m), 9},
            {monster_level(h, m), 12},
            {monster_holy_spell_level(h, m), 3},
            {monster_magic_spell_level(h, m), 2},
            {monster_attack_count(h, m), 2},
            {monster_drain_level(h, m), 3},
            {monster_breath(h, m), 2},
            {monster_gaze(h, m), 3},
            {monster_frequency(h, m), 10},
            {monster_armour_class(h, m), -5},
            {monster_regeneration(h, m), 7},
            {monster_spell_evasion(h, m), 50},
            {monster_damage_reduction(h, m, 0), 100},
            {monster_damage_reduction(h, m, 1), 70},
            {monster_cold_vulnerability(h, m), 10},
            {monster_damage_reduction(h, m, 2), 40},
            {monster_fire_vulnerability(h, m), 0},
            {monster_wake_up(h, m), 9},
            {monster_companion(h, m), 2},
            {monster_companion_chance(h, m), 25},
            {monster_experience(h, m), 500},
            {monster_wandering_treasure_row(h, m), 15},
            {monster_guard_treasure_row(h, m), 29},
            {monster_intelligence(h, m), 9},
            {monster_attack_pattern(h, m), 19},
            {monster_picture(h, m), 200},
            {monster_unidentified_picture(h, m), 80},
            {monster_corrosion_mode(h, m), 2},
            {monster_corrosion_on_hit(h, m), 40},
            {monster_corrosion_on_miss(h, m), 40},
        };
        // The index names the failing entry, since the pairs carry no label.
        for (std::size_t i = 0; i < std::size(values); ++i) EXPECT_EQ(values[i].first, values[i].second) << i;
        EXPECT_EQ(harness::trimmed(plat::to_utf8(h.MONSTER_NAMES(m, 0))), "Goblin");
        EXPECT_EQ(harness::trimmed(plat::to_utf8(h.MONSTER_NAMES(m, 1))), "Shadow");
        EXPECT_EQ(monster_attack(h, m, 1), (Dice{8, 2, 3}));
        EXPECT_EQ(monster_attack(h, m, 3), (Dice{0, 0, 0}));
        EXPECT_EQ(monster_group_dice(h, m), (Dice{3, 2, 1}));
        EXPECT_EQ(monster_hp_dice(h, m), (Dice{8, 3, 5}));
        EXPECT_EQ(monster_agility_dice(h, m), (Dice{4, 2, 5}));
        EXPECT_TRUE(monster_large(h, m));
        // The item digits sharing the cells stayed.
        EXPECT_EQ(packing::pair(h.MONSTERS(m, 21), 2), 17);
        EXPECT_EQ(packing::pair(h.MONSTERS(m, 25), 0), 33);
        EXPECT_EQ(item_carry_mask(h, m), 2222);
    };
    check(g);
    // The new Game shares platform t.p, and so its directory, which is how it reads the files just
    // written.
    write_scenario_files(g);
    Game again(t.p);
    again.FILE_STEMS(1) = "5";
    read_system_file_for_play(again);
    check(again);
}

// Every typed answer of the record at the bottom, the top and inside its range with a fraction: each
// lands in its field, the row then fits every file key, and the saved scenario gives it back exactly.
TEST(MonsterEditor, EveryTypedAnswerFromLeastToMostLandsSavesAndReadsBack) {
    // Each question is a key followed by its least, most and fractional answers. A field that asks
    // several values gets one line per value.
    const edtest::TypedQuestion questions[] = {
        {"8", {"1"}, {"200"}, {"12.5"}},
        {"C", {"0", "0", "0"}, {"90", "90", "90"}, {"8.5", "2.25", "89.9"}},
        {"S", {"0", "0", "0"}, {"99", "300", "99"}, {"98.5", "299.9", "0.5"}},
        {"T", {"-60"}, {"99"}, {"-5.5"}},
        {"U", {"0"}, {"99"}, {"7.5"}},
        {"V", {"0"}, {"100"}, {"99.5"}},
        {"W", {"1"}, {"100"}, {"1.5"}},
        {"X", {"1", "0"}, {"100", "50"}, {"70.5", "49.5"}},
        {"Y", {"1", "0"}, {"100", "50"}, {"40.5", "0.5"}},
        {"=", {"0"}, {"9"}, {"8.5"}},
        {"^", {"1", "0"}, {"120", "100"}, {"119.5", "99.5"}},
        {"@", {"0"}, {"60000"}, {"59999.5"}},
        {"\\", {"1"}, {"30"}, {"29.5"}},
        {"&", {"1"}, {"30"}, {"1.5"}},
        {"%", {"1"}, {"9"}, {"8.5"}},
        {"!", {"0"}, {"200"}, {"199.5"}},
        {"?", {"0"}, {"80"}, {"79.5"}},
    };
    // The last row is edited so that an off-by-one at the end of the table would show.
    constexpr int m = 119;
    using Of = std::function<double(const Game&)>;
    // These helpers turn readers of row m into functions of the game alone, so the same landing
    // can be checked on any game.
    const auto dice = [](Dice (*of)(const Game&, int), int Dice::*part) -> Of {
        return [of, part](const Game& g) { return of(g, m).*part; };
    };
    const auto attack1 = [](int Dice::*part) -> Of {
        return [part](const Game& g) { return monster_attack(g, m, 1).*part; };
    };
    const auto reduction = [](int element) -> Of {
        return [element](const Game& g) { return monster_damage_reduction(g, m, element); };
    };
    const auto on = [](MonsterSwitch s) -> Of {
        return [s](const Game& g) { return monster_switch(g, m, s); };
    };
    const auto of = [](int (*read)(const Game&, int)) -> Of {
        return [read](const Game& g) { return read(g, m); };
    };
    // Typed dice round halves away from zero; the picker's typed answers and the experience round
    // halves to even; the other entries cut fractions down.
    const edtest::Landing landings[] = {
        {"level", of(monster_level), {1, 200, 12}},
        {"attack faces", attack1(&Dice::faces), {0, 90, 9}},
        {"attack dice", attack1(&Dice::count), {0, 90, 2}},
        {"attack constant", attack1(&Dice::constant), {0, 90, 90}},
        {"hp faces", dice(monster_hp_dice, &Dice::faces), {0, 99, 98}},
        {"hp dice", dice(monster_hp_dice, &Dice::count), {0, 300, 299}},
        {"hp constant", dice(monster_hp_dice, &Dice::constant), {0, 99, 0}},
        {"armour class",
         [](const Game& g) { return monster_unhittable(g, m) ? 99 : monster_armour_class(g, m); },
         {-60, 99, -6}},
        {"regeneration", of(monster_regeneration), {0, 99, 7}},
        {"spell evasion", of(monster_spell_evasion), {0, 100, 99}},
        {"blast resistant", on(MonsterSwitch::blast_resistant), {1, 1, 1}},
        {"blast reduction", reduction(0), {1, 100, 2}},
        {"fire resistant", on(MonsterSwitch::fire_resistant), {1, 1, 1}},
        {"fire reduction", reduction(1), {1, 100, 70}},
        {"fire increase", of(monster_cold_vulnerability), {0, 50, 50}},
        {"cold resistant", on(MonsterSwitch::cold_resistant), {1, 1, 1}},
        {"cold reduction", reduction(2), {1, 100, 40}},
        {"cold increase", of(monster_fire_vulnerability), {0, 50, 0}},
        {"wake-up", of(monster_wake_up), {0, 9, 8}},
        {"companion", of(monster_companion), {0, 119, 118}},
        {"companion chance", of(monster_companion_chance), {0, 100, 100}},
        {"experience", of(monster_experience), {0, 60000, 60000}},
        {"wandering treasure", of(monster_wandering_treasure_row), {0, 29, 29}},
        {"guard treasure", of(monster_guard_treasure_row), {0, 29, 1}},
        {"intelligence", of(monster_intelligence), {1, 9, 8}},
        {"picture", of(monster_picture), {0, 200, 199}},
        {"unidentified picture", of(monster_unidentified_picture), {0, 80, 79}},
        {"agility faces", dice(monster_agility_dice, &Dice::faces), {9, 9, 9}},
        {"agility dice", dice(monster_agility_dice, &Dice::count), {9, 9, 9}},
        {"agility constant", dice(monster_agility_dice, &Dice::constant), {0, 90, 89}},
    };
    // Each pass starts a fresh editor and gives every question the same kind of answer. With the
    // fractions, level 12.5 lands as 12, attack faces 8.5 as 9, experience 59999.5 as 60000 and
    // armour class -5.5 as -6.
    for (const edtest::TypedAnswers answers : edtest::kEveryAnswer) {
        Monst t;
        Game& g = t.g;
        g.RULES(rf::weapon_range) = 1;
        g.RULES(rf::monster_graphics) = 1;
        plat::Script s = edtest::typed_answers(questions, answers);
        // Agility: nine faces and nine dice by key, then the constant typed.
        s.key("#").keys("99").line(answers == &edtest::TypedQuestion::least  ? "0"
                                   : answers == &edtest::TypedQuestion::most ? "90"
                                                                             : "89.5");
        s.key("0");
        ASSERT_EQ(t.run(m, s), "returned");
        // Every scripted item must have been used, so no question went unasked.
        EXPECT_TRUE(t.p.script_done());
        edtest::expect_landed_and_read_back(g, answers, landings, &Game::MONSTERS, &Game::ITEMS);
    }
}

// Fields are opened by clicking their frames and answered by clicks on boxes and grids.
TEST(MonsterEditor, FieldsByClickOnTheirFrames) {
    Monst t;
    Game& g = t.g;
    const int m = 0;
    plat::Script s;
    // Clicks at x 50 and x 400 hit the left and right bands, and a frame row's y is its row times
    // 18 plus 5.
    s.click(50, 5 * 18 + 5).click(130, 400);                    // type: box 1 of the upper band
    s.click(50, 9 * 18 + 5).click(464, 420);                    // attack count 6
    // Grid cells are 36 pixels wide from x 16, so 16 + 36·n + 5 picks n; here 165 picks 4.
    s.click(50, 15 * 18 + 5).click(16 + 36 * 4 + 5, 210);       // attack 6 by the grid: 4,
    s.click(16 + 36 * 5 + 5, 210).click(16 + 36 * 6 + 5, 210);  // 5, 6
    s.click(400, 19 * 18 + 5).click(200, 420).click(250, 420);  // agility: faces 1 by click, count 2 by click
    s.click(16 + 36 * 7 + 5, 210);                              // then the constant by the grid: 7
    s.click(400, 3 * 18 + 5).click(355, 322);                   // AC 0 on the grid
    s.click(400, 11 * 18 + 5).click(grid_x(119), grid_y(119)).click(16 + 36 * 10 + 5, 210);  // companion
    // A click on the top row leaves the record, giving "returned" just as key 0 does.
    s.click(100, 5);
    ASSERT_EQ(t.run(m, s), "returned");
    EXPECT_EQ(monster_type(g, m), 1);
    EXPECT_EQ(monster_attack_count(g, m), 6);
    EXPECT_EQ(monster_attack(g, m, 6), (Dice{4, 5, 6}));
    EXPECT_EQ(monster_agility_dice(g, m), (Dice{1, 2, 7}));
    EXPECT_EQ(monster_armour_class(g, m), 0);
    EXPECT_EQ(monster_companion(g, m), 119);
    // The chance 10 comes from the grid cell at 16 + 36·10 + 5, clicked after the companion row.
    EXPECT_EQ(monster_companion_chance(g, m), 10);
}

// The armour class grid waits for a click alone: a key typed meanwhile stays queued for the record.
TEST(MonsterEditor, ArmourClassGridLeavesKeysQueued) {
    Monst t;
    t.cell(0, 3) = 8000;
    plat::Script s;
    // The key 0 arrives before the grid click. The grid takes only the click, and the queued 0
    // then leaves the record, which is why the run returns.
    s.click(400, 3 * 18 + 5).key("0").click(355, 322);
    ASSERT_EQ(t.run(0, s), "returned");
    EXPECT_EQ(monster_armour_class(t.g, 0), 0);
}

TEST(MonsterEditor, AgilityFacesByKeyCountByClickAsksTheGridAndTheOtherWayTypes) {
    Monst t;
    plat::Script s;
    s.key("#").key("3").click(152 + 80, 420).click(16 + 36 * 9 + 5, 210);
    s.click(400, 19 * 18 + 5).click(160, 420).key("2").line("1.5");
    s.key("0");
    ASSERT_EQ(t.run(2, s), "returned");
    // The second visit writes all three parts, so only its answers remain: faces 0, count 2, and
    // constant 1 from the typed 1.5 cut down.
    EXPECT_EQ(monster_agility_dice(t.g, 2), (Dice{0, 2, 1}));
}

TEST(MonsterEditor, TheMainScreen) {
    Monst t;
    Game& g = t.g;
    const int m = 119;
    g.MONSTERS(m, 1) = 5214;  // type 5, two attacks
    g.ITEMS(m, 26) = 31234;
    g.MONSTER_NAMES(m, 0) = plat::sj("スライム");
    g.RULES(rf::weapon_range) = 0;
    // With no input the editor draws the record and waits, so the run ends as "script".
    ASSERT_EQ(t.run(m, {}), "script");
    // Row 119 is shown as number 120.
    EXPECT_EQ(t.row(0).substr(0, 14), "Monster No 120");
    EXPECT_EQ(harness::trimmed(t.at(1, 40, 75)), "R 出現数  頻度  1 面ダイス 1 個 ＋ 0");
    // The frequency digit 3 of 31234 in ITEMS column 26 shows in brackets.
    EXPECT_EQ(t.at(1, 76), " (3)");
    EXPECT_EQ(t.at(3, 0, 24), "5 名称　　　　  スライム");
    EXPECT_EQ(t.at(5, 0, 23), "7 Ｔｙｐｅ  　  神仏");
    EXPECT_EQ(harness::trimmed(t.at(11, 0, 39)), "D 攻撃力２　　  0 面ダイス 0 個 ＋ 0");
    EXPECT_EQ(harness::trimmed(t.at(12, 0, 39)), "");
    EXPECT_EQ(harness::trimmed(t.at(16, 40)), "@ 経験値         1");
    // Frames: the left band of row 11 (attack 2) has one, row 12 (attack 3) none.
    EXPECT_EQ(t.pixel(10, 11 * 18), plat::palette(15));
    EXPECT_EQ(t.pixel(10, 12 * 18), plat::palette(0));
    // At x 330 row 20 has a frame and row 21 has none; row 21 is the $ field, which a zero range
    // refuses.
    EXPECT_EQ(t.pixel(330, 20 * 18), plat::palette(15));
    EXPECT_EQ(t.pixel(330, 21 * 18), plat::palette(0));
}

TEST(MonsterEditor, RulesRefuseFieldsAndMarkThemRed) {
    struct Case {
        float names, range, pictures;
        std::string key;
        int x, y;
        bool refused;
    };
    // The three floats are the names, range and pictures rules, and x and y click the same field
    // that the key opens.
    const Case cases[] = {
        {1, 1, 1, "6", 50, 4 * 18 + 5, true},    {0, 1, 1, "6", 50, 4 * 18 + 5, false},
        {1, 1, 1, "?", 400, 420, true},          {0, 0, 1, "$", 400, 21 * 18 + 5, true},
        {0, 1, 1, "$", 400, 21 * 18 + 5, false}, {0, 1, 0, "!", 400, 400, true},
        {0, 1, 0, "?", 400, 420, true},
    };
    for (const Case& c : cases) {
        for (bool by_click : {false, true}) {
            Monst t;
            Game& g = t.g;
            g.RULES(rf::unknown_monster_names) = c.names;
            g.RULES(rf::weapon_range) = c.range;
            g.RULES(rf::monster_graphics) = c.pictures;
            // Cell 3 of row 0 stands for the record's data: a refused field must leave it
            // unchanged.
            const float before = g.MONSTERS(0, 3);
            plat::Script s;
            if (by_click) {
                s.click(c.x, c.y);
            } else {
                s.key(c.key);
            }
            const std::string how = t.run(0, s);
            // A refused field leaves the main screen waiting with nothing redrawn and nothing changed.
            const bool waits = how == "script" && t.row(0).substr(0, 9) == "Monster N";
            EXPECT_EQ(waits && g.MONSTERS(0, 3) == before, c.refused) << c.key << by_click;
        }
    }
    // With names on and pictures off, the refused fields' texts turn colour 2 while an open field
    // stays colour 6, and the refused fields' frames are not drawn.
    Monst red;
    red.g.RULES(rf::unknown_monster_names) = 1;
    red.g.RULES(rf::monster_graphics) = 0;
    ASSERT_EQ(red.run(0, {}), "script");
    EXPECT_EQ(red.g.scr.cell_colour(4, 0), 2);
    EXPECT_EQ(red.g.scr.cell_colour(22, 40), 2);
    EXPECT_EQ(red.g.scr.cell_colour(3, 0), 6);
    EXPECT_EQ(red.pixel(10, 4 * 18), plat::palette(0));
    EXPECT_EQ(red.pixel(330, 396), plat::palette(0));
}

// Keys C to H are attacks 1 to 6, and column 1 keeps the attack count in its hundreds digit, so
// 100·count sets it.
TEST(MonsterEditor, AttackDiceBeyondTheCountAreRefused) {
    for (int count : {0, 2, 6}) {
        const std::string keys = "CDEFGH";
        for (int k = 1; k <= 6; ++k) {
            Monst u;
            u.g.MONSTERS(0, 1) = static_cast<float>(100 * count);
            const std::string how = u.run(0, plat::Script().key(std::string(1, keys[k - 1])));
            // An accepted attack asks its faces in the prompt area under the kept screen.
            EXPECT_EQ(how, "script");
            // Attack k asks for its faces only when k is within the count: with count 2, C and D
            // ask and E to H are refused.
            EXPECT_EQ(u.at(23, 19, 31) != "Input  0 - 90", k > count) << count << " " << k;
        }
    }
}

TEST(MonsterEditor, TheYenSignOfTheWindowChoosesTheFirstTreasureRank) {
    Monst t;
    ASSERT_EQ(t.run(0, plat::Script().line("¥")), "script");
    EXPECT_EQ(t.at(7, 4, 15), "ワンダリング");
}

TEST(MonsterEditor, NextAndPreviousWrap) {
    Monst t;
    // Key 1 on the last record wraps to record 1, and the click at y 45 on record 1 steps back to
    // record 120.
    ASSERT_EQ(t.run(119, plat::Script().key("1")), "script");
    EXPECT_EQ(t.row(0).substr(0, 14), "Monster No   1");
    Monst u;
    ASSERT_EQ(u.run(0, plat::Script().click(50, 45)), "script");
    EXPECT_EQ(u.row(0).substr(0, 14), "Monster No 120");
}

TEST(MonsterEditor, TypedAnswersAndTheirRanges) {
    struct Case {
        std::string field;
        std::vector<std::string> lines;
        int column;
        float before, after;
    };
    // Level refuses 0.5, 201, -3, the empty line and abc, then takes 1.9 cut down to 1, so 503
    // becomes 103 with its low pair kept. Experience rounds 2.5 half to even to 2, stored as
    // -29998. After the four lines before it are refused, experience takes -0.4 as 0, stored as
    // -30000.
    const Case cases[] = {
        {"@", {"2.5"}, 0, 0, -29998},
        {"@", {"60000.5"}, 0, 0, 30000},
        {"@", {"99999999999", "1E+30", "60001", "-1", "-0.4"}, 0, 5, -30000},
        {"8", {"0.5", "201", "-3", "", "abc", "1.9"}, 2, 503, 103},
        {"8", {"200.5"}, 2, 503, 20003},
        {"T", {"20.7"}, 3, 8000, 9000},
        {"T", {"-60.5", "99.4"}, 3, 8012, 12},
        {"T", {"abc"}, 3, 12345, 17045},
        {"S", {"2.9", "300", ""}, 5, 17, 217},
        {"U", {"00", "", "100", "12.7"}, 11, 10005, 11205},
        {"V", {"100"}, 16, 17, 10017},
        {"U", {"99.5"}, 11, 10005, 19905},  // made whole before the range test
        {"V", {"100.5"}, 16, 17, 10017},
        {"V", {"0.5", "-0.5", "101", "1.9"}, 16, 17, 117},
        {"!", {"201", "-1", "12.7"}, 19, 534, 1234},
        {"?", {"81", "abc"}, 19, 1234, 1200},
        {"C", {"91", "00", "2.5", "0", "90"}, 1, 100, 103},
    };
    for (const Case& c : cases) {
        Monst t;
        // Pictures on and names off keep the ! and ? fields open for the last two cases.
        t.g.RULES(rf::monster_graphics) = 1;
        t.g.RULES(rf::unknown_monster_names) = 0;
        t.cell(0, c.column) = c.before;
        plat::Script s;
        s.key(c.field);
        for (const std::string& l : c.lines) s.line(l);
        s.key("0");
        ASSERT_EQ(t.run(0, s), "returned") << c.field << " " << c.lines.back();
        EXPECT_EQ(t.cell(0, c.column), c.after) << c.field << " " << c.lines.back();
    }
}

// Each input is followed by key 0. Cases whose `after` equals `before` are inputs that change
// nothing, such as a click off the boxes or a repeated key.
TEST(MonsterEditor, ChoicesByKeyAndClick) {
    struct Case {
        plat::Script input;
        int column;
        float before, after;
    };
    const Case cases[] = {
        {plat::Script().key("7").key("a"), 1, 5214, 9214},
        {plat::Script().key("7").keys("0G").key("1"), 1, 5214, 214},
        {plat::Script()
             .key("7")
             .click(9, 400)
             .click(75, 400)
             .click(631, 400)
             .click(100, 395)
             .click(600, 420)
             .click(70, 414),
         1, 0, 8000},
        {plat::Script().key("7").click(630, 400), 1, 0, 7000},
        {plat::Script().key("B").click(228, 420).click(192, 413).key("7").click(192, 420), 1, 308, 0},
        {plat::Script().key("B").key("5"), 1, 320, 520},
        {plat::Script().key("O").key("2"), 4, 1234, 31234},
        {plat::Script().key("O").key("3"), 4, 1234, 21234},
        {plat::Script().key("O").click(300, 400), 4, 31234, 1234},
        {plat::Script().key("O").click(310, 400), 4, 1234, 11234},
        {plat::Script().key("O").click(500, 400), 4, 1234, 21234},
        {plat::Script().key("O").click(499, 400), 4, 1234, 31234},
        {plat::Script().key("J").click(91, 400).click(517, 400).click(200, 395).keys("05").click(290, 400),
         21, 0, 10000},
        {plat::Script().key("K").click(300, 414), 22, 12468, 12468},
        {plat::Script().key("M").click(225, 420).click(231, 420).click(585, 420).click(232, 420), 10, 11525,
         11125},
        {plat::Script().key("M").click(584, 420), 10, 11525, 11925},
        {plat::Script().key("N").click(49, 400).click(111, 400).key("6").click(590, 420), 9, 99999, 95999},
        {plat::Script().key("R").keys("000").key("0").click(560, 420), 7, 99999, 99099},
        {plat::Script().key("Q").click(300, 420).click(100, 420), 20, 30405, 30409},
        {plat::Script().key("Q").keys("0T").key("K"), 20, 30405, 30419},
        {plat::Script().key("Q").key("s"), 20, 0, 27},
        {plat::Script().key("9").key("7"), 7, 12345, 17345},
        {plat::Script().key("I").key("I"), 5, 1234, 1234},
        {plat::Script().key("X").key("X"), 9, 12345, 12345},
    };
    for (const Case& c : cases) {
        Monst t;
        t.cell(0, c.column) = c.before;
        plat::Script s = c.input;
        s.key("0");
        // The run's ending is not checked here; only the cell is.
        t.run(0, s);
        EXPECT_EQ(t.cell(0, c.column), c.after) << "column " << c.column << " from " << c.before;
    }
}

TEST(MonsterEditor, TheFrequencyByKeyAOrTheWideBox) {
    // Key A, and a click on the wide box after key 0, both answer frequency 10.
    for (const plat::Script& answer : {plat::Script().key("A"), plat::Script().key("0").click(508, 420)}) {
        Monst t;
        t.g.ITEMS(3, 26) = 51234;
        plat::Script s = plat::Script().key("R").keys("123");
        s.items.insert(s.items.end(), answer.items.begin(), answer.items.end());
        // The run waits after the answer, so it ends as "script" with the record on screen.
        ASSERT_EQ(t.run(3, s), "script");
        // Frequency 10 clears the digit 5, leaving the item digits 1234, and the screen shows
        // (10).
        EXPECT_EQ(t.g.ITEMS(3, 26), 1234);
        EXPECT_EQ(t.at(1, 76, 79), "(10)");
    }
}

// Names are kept as 16 bytes of Shift JIS padded with spaces. Twenty letters are cut to 16, and
// eight kana fill all 16 bytes. A followed by eight kana drops the last kana, which would not fit
// whole, and pads one space instead.
TEST(MonsterEditor, Names) {
    struct Case {
        std::vector<std::string> lines;
        std::string stored;  // UTF-8
    };
    const Case cases[] = {
        {{"abc"}, "abc             "},
        {{"ABCDEFGHIJKLMNOPQRST"}, "ABCDEFGHIJKLMNOP"},
        {{"あいうえおかきく"}, "あいうえおかきく"},
        {{"Aあいうえおかきく"}, "Aあいうえおかき "},
        {{"a,b", "a:b", "\"ab", " ab", "ab ", "a b"}, "a b             "},
        {{"", "x"}, "x               "},
    };
    // In the fifth case the lines holding a comma, a colon, a quote or an edge space are refused
    // in turn, so "a b" is stored. In the last case an empty line, for a row with no name, is
    // asked again.
    for (const Case& c : cases) {
        Monst t;
        plat::Script s = plat::Script().key("5");
        for (const std::string& l : c.lines) s.line(l);
        s.key("0");
        ASSERT_EQ(t.run(0, s), "returned") << c.lines.back();
        EXPECT_EQ(t.name(0, 0), c.stored);
        EXPECT_EQ(t.g.MONSTER_NAMES(0, 0).size(), 16U);
    }
    // An empty line keeps a name that exists.
    Monst keep;
    // The second name is set beforehand so that the empty answer has something to keep.
    keep.g.MONSTER_NAMES(0, 1) = "Old";
    ASSERT_EQ(keep.run(0, plat::Script().key("6").line("").key("0")), "returned");
    EXPECT_EQ(keep.name(0, 1), "Old");
}

TEST(MonsterEditor, CorrosionMenus) {
    Monst t;
    t.cell(0, 24) = 1234;
    // The weapon rate picked as 0 on the grid must leave column 25 at 77.
    t.cell(0, 25) = 77;
    plat::Script s;
    // Mode 2 (hits only): the miss rate is refused by key and click; the weapon rate 0 by the grid.
    s.key("P").click(200, 220).key("2");
    s.click(200, 220).key("2").key("3").click(20, 210);
    s.key("0").key("0");
    ASSERT_EQ(t.run(0, s), "returned");
    EXPECT_EQ(t.cell(0, 24), 11234);
    EXPECT_EQ(t.cell(0, 25), 77);
    // Mode none goes to the weapon rate and back to the record.
    Monst none;
    // A mode digit of 2 in column 24 is cleared by the mode-none click, leaving 1234.
    none.cell(0, 24) = 21234;
    ASSERT_EQ(none.run(0, plat::Script().key("P").click(200, 160).click(16 + 36 * 2 + 5, 210)), "script");
    EXPECT_EQ(none.cell(0, 24), 1234);
    // The grid's 2 lands in column 25 as 200, and the prompt row keeps showing the rate.
    EXPECT_EQ(none.cell(0, 25), 200);
    EXPECT_EQ(harness::trimmed(none.at(23, 0, 39)), "P 腐食" + std::string(25, ' ') + "2 %");
}

// Table-menu operations run on a table whose rows can each be told apart by name, column 0, item
// digits and frequency.
TEST(MonsterEditor, TableOperations) {
    const auto filled = [](Monst& t) {
        for (int m = 0; m < 120; ++m) {
            t.g.MONSTER_NAMES(m, 0) = "M" + std::to_string(m + 1);
            t.g.MONSTERS(m, 0) = static_cast<float>(m);
            // Row m's item digits are m % 100, held in column 21's hundreds pair; row 8 holds 800.
            t.g.MONSTERS(m, 21) = 100.0F * (m % 100);  // item digits
            // The frequency digit is m % 9 + 1 and the low digits are m, so row 4 holds 50004 and
            // row 8 holds 90008.
            t.g.ITEMS(m, 26) = static_cast<float>(10000 * (m % 9 + 1) + m);
            t.g.MONSTERS(m, 17) = 100.0F * 7;  // companions name monster 8
        }
    };
    {  // copy 5 onto 9 by the grid
        Monst t;
        filled(t);
        // The click at (250, 45) opens the table menu as key 4 does; 1 chooses copy and the grid
        // click picks row 8.
        ASSERT_EQ(t.run(4, plat::Script().click(250, 45).key("1").click(grid_x(8), grid_y(8)).key("0")),
                  "returned");
        EXPECT_EQ(t.name(8, 0), "M5");
        EXPECT_EQ(t.cell(8, 0), 4);
        // 50008 joins the source's frequency digit 5 with the target's item digits 8, and column
        // 21 keeps the target's 800.
        EXPECT_EQ(t.g.ITEMS(8, 26), 10000 * 5 + 8);
        EXPECT_EQ(t.cell(8, 21), 800);
    }
    {  // copy cancelled by the box, by 999, and " 999" asks again
        Monst t;
        filled(t);
        plat::Script s;
        // " 999" with a leading space is asked again and 999 then cancels; the box click cancels
        // the second try. Finally 5.9 is cut down to 5, so record 3 is copied onto monster 5,
        // which is row 4.
        s.key("4").key("1").line(" 999").line("999");
        s.click(250, 45).key("1").click(500, 400);
        s.key("4").key("1").line("5.9");
        s.key("0");
        ASSERT_EQ(t.run(2, s), "returned");
        EXPECT_EQ(t.name(4, 0), "M3");
        EXPECT_EQ(t.name(3, 0), "M4");
    }
    {  // delete mid-table, answered by key; insert at 120 by click
        Monst t;
        filled(t);
        plat::Script s;
        // Deleting record 10 moves every later row up by one, so row 9 holds M11 and row 118 holds
        // M120, while row 119 becomes the default row.
        s.key("4").key("3").keys("50").key("y");
        s.key("4").key("2").key("n");
        s.key("0");
        ASSERT_EQ(t.run(9, s), "returned");
        EXPECT_EQ(t.name(9, 0), "M11");
        EXPECT_EQ(t.name(118, 0), "M120");
        EXPECT_EQ(t.name(119, 0), "");
        EXPECT_EQ(t.cell(119, 0), -29999);
        EXPECT_EQ(t.cell(9, 21), 900);               // the item digits stay with the row
        // 20009 joins monster 11's frequency digit 2 (10 % 9 + 1) with row 9's own item digits 9.
        EXPECT_EQ(t.g.ITEMS(9, 26), 10000 * 2 + 9);  // monster 11's frequency, item 9's digits
        EXPECT_EQ(t.cell(9, 17), 700);               // companions are not renumbered
        // The last row keeps only its item digits 119, with its frequency digit cleared.
        EXPECT_EQ(t.g.ITEMS(119, 26), 119);
    }
    {
        Monst t;
        filled(t);
        // An insert on the last row shifts nothing past the end of the table: row 119 is blanked
        // in place and keeps its item digits 1900.
        ASSERT_EQ(t.run(119, plat::Script().key("4").key("2").click(300, 420).key("0")), "returned");
        EXPECT_EQ(t.name(119, 0), "");
        EXPECT_EQ(t.name(118, 0), "M119");
        EXPECT_EQ(t.cell(119, 21), 1900);
    }
    {  // insert mid-table
        Monst t;
        filled(t);
        // Key + inserts at row 5, so rows move down by one, M120 falls off the end and row 6 now
        // holds M6.
        ASSERT_EQ(t.run(5, plat::Script().key("4").key("2").key("+").key("0")), "returned");
        EXPECT_EQ(t.name(5, 0), "");
        EXPECT_EQ(t.name(6, 0), "M6");
        EXPECT_EQ(t.name(119, 0), "M119");
        // 60006 joins M6's frequency digit 6 (5 % 9 + 1) with row 6's item digits 6.
        EXPECT_EQ(t.g.ITEMS(6, 26), 10000 * 6 + 6);
    }
}

TEST(MonsterEditor, DamagedValuesShowWithoutAnError) {
    // Every cell far too large: shown as well as it goes, no error.
    Monst huge;
    // Every column holds 1E+30 and the frequency cell holds -1E+30; the editor must still draw the
    // record and the table menu, then wait.
    for (int c = 0; c < 26; ++c) huge.g.MONSTERS(7, c) = 1E+30F;
    huge.g.ITEMS(7, 26) = -1E+30F;
    EXPECT_EQ(huge.run(7, plat::Script().key("4").key("0")), "script");

    Monst t;
    Game& g = t.g;
    g.MONSTERS(7, 0) = 1E+30F;
    g.MONSTERS(7, 1) = 99999;  // type 99, count 9
    g.MONSTERS(7, 17) = 50000;
    g.MONSTERS(7, 20) = 99;
    g.MONSTERS(7, 19) = -500;
    g.MONSTERS(7, 11) = 25000;
    // The name is longer than 16 bytes and is shown cut to them.
    g.MONSTER_NAMES(7, 0) = plat::sj("Aあいうえおかきくけこ");
    // Both spell level limits are out of range, yet the picks below still land within 0 to 9.
    g.RULES(rf::holy_max_level) = 77;
    g.RULES(rf::magic_max_level) = -3;
    plat::Script s;
    // 9 then 9 picks holy level 9 although the rule says 77, A then 0 picks magic level 0 although
    // the rule says -3, and Z flips the damaged switch in column 11.
    s.key("9").key("9").key("A").key("0").key("Z");
    ASSERT_EQ(t.run(7, s), "script");
    EXPECT_EQ(t.at(3, 0, 39), "5 名称　　　　  Aあいうえおかき");
    EXPECT_EQ(harness::trimmed(t.at(16, 40)), "@ 経験値         1E+30");
    EXPECT_EQ(harness::trimmed(t.at(5, 0, 39)), "7 Ｔｙｐｅ  　");
    // Row 15, attack 6, is still drawn under its key H because the count digit is 9.
    EXPECT_EQ(harness::trimmed(t.at(15, 0, 39)).substr(0, 1), "H");
    EXPECT_EQ(monster_holy_spell_level(g, 7), 9);
    EXPECT_EQ(monster_magic_spell_level(g, 7), 0);
    EXPECT_EQ(g.MONSTERS(7, 11), 5000);  // the flip writes off: the part below stays
}

TEST(MonsterEditor, PicturesFromBitmaps) {
    Monst t;
    Game& g = t.g;
    g.RULES(rf::monster_graphics) = 1;
    g.MONSTERS(0, 19) = 20012;  // C8M.BMP and CM.BMP
    // The file on disk has a lower-case name, yet the expected screen text names it C8M.BMP and
    // its picture draws.
    t.dir.write("c8m.bmp", pixel_bmp(0x112233));
    t.dir.write("CM.BMP", pixel_bmp(0x445566));
    ASSERT_EQ(t.run(0, {}), "script");
    EXPECT_EQ(t.pixel(520, 60), 0x112233U);
    EXPECT_EQ(t.pixel(637, 338), 0x445566U);
    EXPECT_FALSE(t.p.picture_loaded());
    EXPECT_EQ(harness::trimmed(t.at(22, 40)), "! 確定時のグラフィック    200 (C8M.BMP)");

    // A missing "!" and a file that is no bitmap: the texts stay, the other picture still draws.
    Monst half;
    half.g.RULES(rf::monster_graphics) = 1;
    half.g.MONSTERS(0, 19) = 512;
    half.dir.write("CM.BMP", pixel_bmp(0x445566));
    ASSERT_EQ(half.run(0, {}), "script");
    EXPECT_EQ(half.pixel(520, 221), 0x445566U);
    EXPECT_FALSE(half.p.picture_loaded());
    Monst broken;
    broken.g.RULES(rf::monster_graphics) = 1;
    broken.g.MONSTERS(0, 19) = 1212;
    broken.dir.write("CM.BMP", "not a bitmap");
    // The bad bitmap raises no error: key S opens a field and the closed window ends the run as
    // "end".
    ASSERT_EQ(broken.run(0, plat::Script().key("S").close()), "end");
    EXPECT_FALSE(broken.p.picture_loaded());

    // Pictures off, or the redraw before a field: no file opened.
    Monst off;
    off.g.RULES(rf::monster_graphics) = 0;
    off.g.MONSTERS(0, 19) = 1212;
    off.dir.write("CM.BMP", pixel_bmp(0x445566));
    ASSERT_EQ(off.run(0, {}), "script");
    EXPECT_NE(off.pixel(520, 221), 0x445566U);
    Monst redraw;
    redraw.g.RULES(rf::monster_graphics) = 1;
    redraw.g.MONSTERS(0, 19) = 1212;
    redraw.dir.write("CM.BMP", pixel_bmp(0x445566));
    // Key 5 opens the name field, and the screen redrawn for it draws no picture.
    ASSERT_EQ(redraw.run(0, plat::Script().key("5")), "script");
    EXPECT_NE(redraw.pixel(520, 221), 0x445566U);
}

}  // namespace

namespace {

// Random keys, clicks and typed lines over the editor, from a new and from a damaged scenario: it
// may only return or wait for more.
TEST(MonsterEditorSoak, RandomInputNeverRaisesAnError) {
    // The pool of single keys also includes a space and a carriage return.
    const std::string keys = "0123456789AaBbCcDdEeFfHhJjKkMmNnOoPpQqRrSsTtXxYyZz=^+-*/@\\&#%$!? \r";
    // The typed lines mix accepted, refused, out-of-range and overlong answers.
    const std::vector<std::string> lines = {
        "",    "0",   "1",     "999",   " 999",        "2.5", "-1",
        "120", "121", "60000", "1E+30", "99999999999", "a,b", "ABCDEFGHIJKLMNOPQRSTU",
        "abc"};
    for (bool damaged : {false, true}) {
        Monst t;
        // Fixed seeds make each pass repeatable.
        std::mt19937 rng(damaged ? 11 : 5);
        const auto any = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
        if (damaged) {
            // About one cell in three of every row gets one of these values.
            const float odd[] = {1E+30F, -1E+30F, -5, 99999, 123456.7F, -25000, 2.5F, 987654321.0F};
            for (int m = 0; m < 120; ++m)
                for (int c = 0; c < 26; ++c)
                    if (any(3) == 0) t.g.MONSTERS(m, c) = odd[any(8)];
            for (int r : {rf::holy_max_level, rf::magic_max_level, rf::unknown_monster_names,
                          rf::weapon_range, rf::monster_graphics})
                t.g.RULES(r) = odd[any(8)];
            // The name is 40 bytes of one repeated byte, longer than the 16 a name keeps.
            t.g.MONSTER_NAMES(3, 0) = std::string(40, '\x82');
        } else {
            t.g.RULES(rf::monster_graphics) = 1;
            t.g.RULES(rf::weapon_range) = 1;
        }
        plat::Script s;
        // 600 random items are queued.
        edtest::add_random_input(s, rng, 600, keys, lines);
        t.play(s);
        // MONST is called again each time it returns, up to 500 times, until the input is used up.
        for (int run = 0; run < 500 && !t.p.script_done(); ++run) {
            const std::string how = edtest::ended([&] { MONST(t.g); });
            // Any ending other than returning or waiting fails the soak.
            ASSERT_TRUE(how == "returned" || how == "script") << how << (damaged ? " damaged" : " new");
        }
        EXPECT_FALSE(t.p.picture_loaded());
    }
}

}  // namespace
