/*
 * Checks the scenario generator from its two prompts to the files it leaves behind. RPGMAKE asks
 * for a floor count and a difficulty, by key or click, and returns, while GenGame::generate calls
 * generate_scenario directly. The tests then read the tables filled for each kind (hero or party)
 * and difficulty, and count and script the random draws of the monster passes. They reopen and
 * resave the written files through the editor's opener, and replay the same draws on a second game
 * to rebuild each maze. They also check that a run cut short leaves none of its files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/characters.h"
#include "data/classes.h"
#include "data/floor_file.h"
#include "data/items.h"
#include "data/monsters.h"
#include "data/rules.h"
#include "data/spells.h"
#include "generator/gen_fixture.h"
#include "generator/maze.h"
#include "generator/run.h"
#include "platform/sjis.h"
#include "support/scenario_builder.h"

namespace {

using gentest::at;
using gentest::GenGame;
using plat::sj;

int floors_of(const Game& g) { return static_cast<int>(g.RULES(field::rules::floor_count)); }
// The pit damage rule is difficulty + 5 in every generated case (5 at difficulty 0, 14 at 9), so
// subtracting 5 reads the chosen difficulty back.
int difficulty_of(const Game& g) { return static_cast<int>(g.RULES(field::rules::pit_damage)) - 5; }

// ---- the two prompts ----

TEST(GeneratorPrompts, KeysAndClicksThatNameNoBoxAreIgnored) {
    struct Case {
        const char* what;
        plat::Script s;
        int floors, difficulty;
    };
    // Floor box b: x 80c + 19 to 80c + 78, y 54r + 200 to 54r + 245; difficulty box d: x 64d - 12 to
    // 64d + 33, y 373 to 418, and d 0 left of x 50.
    const Case cases[] = {
        {"digits", plat::Script().key("0").key("G").enter().key(0x1d).key("3").key("x").key("4"), 3, 4},
        {"a letter", plat::Script().key("a").key("9"), 10, 9},
        {"F", plat::Script().key("F").key("0"), 15, 0},
        {"f", plat::Script().key("f").key("0"), 15, 0},
        {"double-byte text", plat::Script().line("１").key("2").key("1"), 2, 1},
        {"box corners", plat::Script().click(179, 200).click(52, 373), 3, 1},
        {"far corners", plat::Script().click(638, 245).click(609, 418), 8, 9},
        {"second row", plat::Script().click(19, 254).click(0, 395), 9, 0},
        {"outside the outline", plat::Script().click(178, 220).click(239, 220).click(100, 199).click(100, 246).key("1").key("0"), 1, 0},
        {"a sixteenth box", plat::Script().click(600, 270).key("2").key("0"), 2, 0},
        {"difficulty band", plat::Script().key("1").click(49, 373).click(0, 0), 1, 0},
        {"difficulty misses", plat::Script().key("1").click(30, 372).click(30, 419).click(50, 380).click(610, 380).click(98, 400).key("7"), 1, 7},
    };
    // Traced: (179, 200) is 80 * 2 + 19, the top left of floor box 3; (638, 245) is the bottom
    // right of box 8; (19, 254) opens the second row with box 9; (52, 373) and (609, 418) are
    // corners of difficulty boxes 1 and 9. Among the misses, x 50 is neither left of 50 nor inside
    // box 1, and x 98 lies between boxes 1 and 2. Keys 0, G and 0x1d name no floor, and a click
    // where a sixteenth box would be is ignored.
    for (const Case& c : cases) {
        GenGame t;
        EXPECT_EQ(t.make(8, c.s), "returned") << c.what;
        EXPECT_EQ(floors_of(t.g), c.floors) << c.what;
        EXPECT_EQ(difficulty_of(t.g), c.difficulty) << c.what;
    }
}

TEST(GeneratorPrompts, TheirScreen) {
    GenGame t;
    // C chooses 12 floors, so the run stops while it waits for the difficulty.
    EXPECT_EQ(t.make(7, plat::Script().key("C")), "script");  // waiting for the difficulty
    EXPECT_EQ(t.row(4), at(15, "ＶＯＬＫＡ シナリオメーカー  for WINDOWS 95･98･2000･Me"));
    EXPECT_EQ(t.p.screen().cell_colour(4, 15), 4);
    EXPECT_EQ(t.row(8), at(25, "迷宮は地下何階までですか ?"));
    EXPECT_EQ(t.row(12), at(1, "1         2         3         4         5         6         7         8"));
    EXPECT_EQ(t.row(15), at(1, "9         A         B         C         D         E         F"));
    EXPECT_EQ(t.row(18), at(32, "難易度は ?"));
    EXPECT_EQ(t.p.screen().cell_colour(12, 1), 6);
    EXPECT_EQ(t.p.screen().cell_colour(18, 32), 7);
    struct Px {
        int x, y, colour;
    };
    // Each box has a palette 15 outline around a palette 1 inside; floor box 15 starts at x 80 * 6
    // + 19 = 499 on the second row, and x 579, where box 16 would start, stays palette 0.
    const Px pixels[] = {
        {19, 200, 15},  {78, 245, 15},  {20, 201, 1},   {77, 244, 1},   {18, 200, 0},  // floor box 1
        {499, 254, 15}, {558, 299, 15}, {500, 255, 1},  {579, 254, 0},                 // box 15, none beyond
        {52, 373, 15},  {97, 418, 15},  {53, 374, 1},  {564, 373, 15}, {609, 418, 15}, {40, 380, 0},
    };
    for (const Px& p : pixels) EXPECT_EQ(t.pixel(p.x, p.y), plat::palette(p.colour)) << p.x << "," << p.y;
}

TEST(GeneratorPrompts, AWrongRunModeOrStemIsRefusedBeforeAnythingIsDrawn) {
    struct Case {
        int mode;
        const char* stem;
    };
    // Modes 1 and 9, and the stems "", "12", "a" and "0", all end in error 5 before the title row
    // or any .DAT file appears.
    for (const Case& c : {Case{1, "1"}, Case{9, "1"}, Case{7, ""}, Case{8, "12"}, Case{7, "a"}, Case{8, "0"}}) {
        GenGame t;
        t.g.FILE_STEMS(1) = c.stem;
        EXPECT_EQ(t.make(c.mode, plat::Script().key("1").key("0")), "error 5") << c.mode << c.stem;
        EXPECT_EQ(t.row(4), "");
        EXPECT_TRUE(t.p.files().find("*.DAT").empty());
    }
}

TEST(GeneratorScreens, ProgressLinesAndTheEnd) {
    struct Case {
        int floors;
        int last_line_row;
    };
    // Floor n's progress line is on text row 5 + n, so the last one is row 20 for 15 floors and
    // row 6 for one; a blank row follows, then the closing line.
    for (const Case& c : {Case{15, 20}, Case{1, 6}}) {
        GenGame t;
        t.generate(gen_kind::hero, c.floors, 3);
        EXPECT_EQ(t.row(3), at(23, "ただいま ＳＹＳＴＥＭ ＤＡＴＡ 作成中"));
        EXPECT_EQ(t.row(6), at(23, "地下  1 階 ＭＡＰ ＤＡＴＡ 作成中"));
        if (c.floors == 15) {
            EXPECT_EQ(t.row(15), at(23, "地下 10 階 ＭＡＰ ＤＡＴＡ 作成中"));
            EXPECT_EQ(t.row(20), at(23, "地下 15 階 ＭＡＰ ＤＡＴＡ 作成中"));
        }
        EXPECT_EQ(t.at(c.last_line_row + 1, 25), "");
        EXPECT_EQ(t.row(c.last_line_row + 2), at(27, "すべて終了しました"));
        EXPECT_EQ(t.p.screen().cell_colour(c.last_line_row + 2, 27), 6);
    }
}

// ---- the tables ----

TEST(GeneratedTables, RulesClassesAndRaces) {
    struct Case {
        int kind, d;
        float encounter, no_breath, breath, growth, pit, factor;
        const char* class0;
    };
    // Across difficulty d, the encounter rule is 2 + 2d, the pit rule d + 5 and level factor 3 is
    // 1.55 + 0.05d (2.0 at d 9). The hero's breath rule is 15 + 2d (33 at d 9) while the party's
    // stays 40, and the party's no-breath rule drops from 1 to 0 between d 5 and d 6.
    const Case cases[] = {
        {gen_kind::hero, 0, 2, 1, 15, 500, 5, 1.55f, "冒険者"},
        {gen_kind::hero, 9, 20, 1, 33, 500, 14, 2.0f, "冒険者"},
        {gen_kind::party, 0, 2, 1, 40, 508, 5, 1.55f, "戦士"},
        {gen_kind::party, 5, 12, 1, 40, 506, 10, 1.8f, "戦士"},
        {gen_kind::party, 6, 14, 0, 40, 505, 11, 1.85f, "戦士"},
        {gen_kind::party, 9, 20, 0, 40, 504, 14, 2.0f, "戦士"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " d " << c.d);
        GenGame t;
        t.generate(c.kind, 1, c.d);
        const Game& g = t.g;
        EXPECT_EQ(g.RULES(1), c.encounter);
        EXPECT_EQ(g.RULES(2), 1);  // no race question
        EXPECT_EQ(g.RULES(26), c.no_breath);
        EXPECT_EQ(g.RULES(67), c.breath);
        EXPECT_EQ(g.RULES(69), c.growth);
        EXPECT_EQ(g.RULES(73), c.pit);
        EXPECT_EQ(g.LEVEL_FACTORS(3), c.factor);
        EXPECT_EQ(g.CLASS_NAMES(0), sj(c.class0));
        EXPECT_EQ(g.TERMS(0), sj("謎の迷宮"));
        EXPECT_EQ(g.TERMS(13), sj("靴"));
        const bool party = c.kind == gen_kind::party;
        EXPECT_EQ(g.RULES(30), party ? 6 : 1);
        EXPECT_EQ(g.RULES(39), party ? 2 : 1);
        EXPECT_EQ(g.RULES(62), party ? 10050 : 10);
        EXPECT_EQ(g.CLASSES(2, 0), party ? 101 : 100);
        EXPECT_EQ(g.CLASSES(2, 1 + 2), party ? 12 : 1);
        EXPECT_EQ(g.CLASSES(1, 17), party ? 87 : 288);
        EXPECT_EQ(g.CLASSES(14, 0), 11110);
        EXPECT_EQ(g.RACES(0, 9), party ? 0 : 2);
        EXPECT_EQ(g.RACES(0, 1), 14);
        EXPECT_EQ(g.RACE_NAMES(0), "");
    }
}

TEST(GeneratedTables, EncountersTrapsAndTreasure) {
    struct Case {
        int kind, floors, d;
        int item_row;
        float items;
    };
    // Column 7 of the highest chest rank with items: chance x 100 + range.
    const Case cases[] = {
        {gen_kind::hero, 1, 0, 15, 3439},   // 34 %, items 2-40
        {gen_kind::party, 1, 4, 15, 3040},  // 30 %, items 2-41
        {gen_kind::hero, 15, 9, 29, 8139},  // 81 %
        {gen_kind::party, 15, 9, 29, 8140},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " floors " << c.floors << " d " << c.d);
        GenGame t;
        t.generate(c.kind, c.floors, c.d);
        const Game& g = t.g;
        EXPECT_EQ(g.TREASURE_RANKS(c.item_row, 7), c.items);
        if (c.item_row < 29) { EXPECT_EQ(g.TREASURE_RANKS(c.item_row + 1, 7), 0); }
        EXPECT_EQ(g.TREASURE_RANKS(c.item_row, 8), 201);
        const bool party = c.kind == gen_kind::party;
        EXPECT_EQ(g.TREASURE_RANKS(0, 8), party ? 201 : 0);
        EXPECT_EQ(g.TRAP_NAMES(0), party ? sj("毒針") : "");
        EXPECT_EQ(g.TRAPS(14, 0), party ? 420 : 0);
        EXPECT_EQ(g.TRAPS(5, 1), party ? 101 : 1);
        // On floor n the encounter columns hold 8n - 16 and 8n - 1, for floor 3 that is 8 and 23,
        // except floor 1, whose low end is 0; column 0 is min(n, 4) for the party and 1 for the
        // hero.
        for (int n = 1; n <= 15; ++n) {
            EXPECT_EQ(g.ENCOUNTERS(n - 1, 1), n == 1 ? 0 : 8 * n - 16);
            EXPECT_EQ(g.ENCOUNTERS(n - 1, 6), 8 * n - 1);
            EXPECT_EQ(g.ENCOUNTERS(n - 1, 0), party ? std::min(n, 4) : 1);
        }
    }
    // Rank 20's columns 9 and 10 are filled for a party only from difficulty 1.
    for (int d : {0, 1}) {
        GenGame t;
        t.generate(gen_kind::party, 2, d);
        EXPECT_EQ(t.g.TREASURE_RANKS(20, 9), d == 0 ? 0 : 11111);
        EXPECT_EQ(t.g.TREASURE_RANKS(20, 10), d == 0 ? 0 : 10000);
    }
}

TEST(GeneratedTables, SpellsAreTheSameForEveryDifficultyAndFloorCount) {
    GenGame hero, hero2, party;
    hero.generate(gen_kind::hero, 1, 0);
    hero2.generate(gen_kind::hero, 15, 9);
    party.generate(gen_kind::party, 2, 3);
    EXPECT_TRUE(hero.g.SPELLS == hero2.g.SPELLS);
    EXPECT_TRUE(hero.g.SPELL_NAMES == hero2.g.SPELL_NAMES);
    // The hero uses only spells 1, 2, 3 and 41, and every other row keeps 1 in column 1 and no
    // name; the party uses 1 to 18 and 41 to 58.
    for (int s = 0; s <= 80; ++s) {
        const bool base = s == 1 || s == 2 || s == 3 || s == 41;
        EXPECT_EQ(spell_in_use(hero.g, s), base) << s;
        if (!base) {
            EXPECT_EQ(hero.g.SPELLS(s, 1), 1) << s;
            EXPECT_EQ(hero.g.SPELL_NAMES(s), "") << s;
        }
        EXPECT_EQ(spell_in_use(party.g, s), (s >= 1 && s <= 18) || (s >= 41 && s <= 58)) << s;
    }
    EXPECT_EQ(hero.g.SPELL_NAMES(3), "EXPLOSION");
    EXPECT_EQ(hero.g.SPELLS(3, 4), 10);
    EXPECT_EQ(party.g.SPELL_NAMES(3), "BARRIER");
    EXPECT_EQ(party.g.SPELL_NAMES(18), "LEVELREST0RATION");
    EXPECT_EQ(party.g.SPELL_NAMES(57), "METEOSTRIK");
    EXPECT_EQ(spell_learning_rate(party.g, 58), 0);
    EXPECT_EQ(spell_level(party.g, 57), 9);
    EXPECT_EQ(spell_mp(party.g, 57), 0);
}

TEST(GeneratedTables, ItemsAndStock) {
    GenGame hero, party;
    hero.generate(gen_kind::hero, 1, 0);
    party.generate(gen_kind::party, 1, 9);
    // These figures are the same for both kinds: item 4, the damage, price and armour values
    // checked here, and the stock of rows 0 and 2; item 43 protects against all 15 types.
    for (const Game* g : {&hero.g, &party.g}) {
        EXPECT_EQ(g->ITEM_NAMES(4, 0), "SWORD");
        EXPECT_EQ(item_damage_dice(*g, 4), (Dice{8, 1, 2}));
        EXPECT_EQ(item_attacks(*g, 4), 2);
        EXPECT_EQ(item_changed_ability(*g, 4), 0);
        EXPECT_EQ(item_ability_change(*g, 4), 4);
        EXPECT_EQ(item_price(*g, 4), 50);
        EXPECT_EQ(item_armour_class(*g, 43), -10);
        for (int type = 0; type < 15; ++type) EXPECT_TRUE(item_protects(*g, 43, type)) << type;
        EXPECT_EQ(item_difficulty(*g, 31), 0);
        EXPECT_EQ(item_difficulty(*g, 19), 2);
        EXPECT_TRUE(item_cursed(*g, 26));
        EXPECT_EQ(item_broken_into(*g, 40), 1);
        EXPECT_EQ(g->ITEMS(0, 0), 5006);
        EXPECT_EQ(g->ITEMS(120, 0), 5008);
        EXPECT_EQ(g->ITEM_NAMES(44, 0), "");
        EXPECT_EQ(g->SHOP_STOCK(0), 777);
        EXPECT_EQ(g->INITIAL_STOCK(0), 1);
        EXPECT_EQ(g->SHOP_STOCK(2), 9999);
    }
    EXPECT_EQ(hero.g.ITEM_NAMES(3, 0), "MAGIC BOMB");
    EXPECT_EQ(item_use_spell(hero.g, 41), 1);
    EXPECT_EQ(item_use_spell(hero.g, 42), 41);
    EXPECT_FALSE(item_class_barred(hero.g, 39, 2));
    EXPECT_EQ(hero.g.SHOP_STOCK(4), 0);
    EXPECT_EQ(party.g.ITEM_NAMES(3, 0), "MEDICINE");
    EXPECT_EQ(item_price(party.g, 3), 200);
    EXPECT_EQ(item_use_spell(party.g, 3), 8);
    EXPECT_EQ(item_use_spell(party.g, 41), 0);
    EXPECT_EQ(item_use_spell(party.g, 43), 16);
    EXPECT_EQ(item_price(party.g, 41), 0);
    EXPECT_EQ(party.g.SHOP_STOCK(4), 9999);
    EXPECT_EQ(party.g.INITIAL_STOCK(6), 9999);
    EXPECT_EQ(party.g.SHOP_STOCK(42), 0);
    // The party's class bars: 39 only for the fighter, 10 for fighter and cleric, 4 all but the wizard.
    struct Bar {
        int item;
        bool barred[4];
    };
    for (const Bar& b : {Bar{39, {false, true, true, true}}, Bar{10, {false, false, true, true}},
                         Bar{4, {false, false, true, false}}, Bar{26, {false, false, false, false}}})
        for (int cls = 0; cls < 4; ++cls) EXPECT_EQ(item_class_barred(party.g, b.item, cls), b.barred[cls]) << b.item;
}

TEST(GeneratedTables, MonstersByFormulaAndDraws) {
    // Names.
    GenGame t;
    GenRun run{t.g, t.ef, gen_kind::hero, 1, 0};
    gen_monster_names(run);
    EXPECT_EQ(t.g.MONSTER_NAMES(0, 0), "Small Goblin");
    EXPECT_EQ(t.g.MONSTER_NAMES(71, 0), "Great Dragon");
    EXPECT_EQ(t.g.MONSTER_NAMES(72, 0), "Goblin Lord");
    EXPECT_EQ(t.g.MONSTER_NAMES(119, 0), "Dragon King");
    for (int m = 0; m < 120; ++m) EXPECT_LE(t.g.MONSTER_NAMES(m, 0).size(), 14u) << m;

    // Draws: ten per row in the base pass, three in the party pass.
    const long long before = t.p.draws_taken();
    gen_monsters(run);
    // Ten draws for each of the 120 rows make 1200, and the party pass adds three per row, 360, to
    // reach 1560.
    EXPECT_EQ(t.p.draws_taken() - before, 1200);
    gen_party_monsters(run);
    EXPECT_EQ(t.p.draws_taken() - before, 1560);

    // Worked rows with exact draws (the doubling draw 0.9 doubles, 0.1 does not).
    struct Row {
        int m, d;
        double doubling;
        int experience, level, faces, hp, agility, ac;
    };
    for (const Row& r : {Row{0, 0, 0.9, 30, 1, 1, 1, 1, 9}, Row{0, 9, 0.1, 6, 1, 10, 10, 6, 9},
                         Row{23, 0, 0.1, 720, 5, 3, 5, 3, 5}, Row{23, 9, 0.1, 288, 5, 12, 14, 8, 5}}) {
        GenGame w;
        GenRun wr{w.g, w.ef, gen_kind::hero, 1, r.d};
        // Every earlier row uses ten draws, so ten 0.5 draws per row before row m put the scripted
        // draws exactly on row m.
        for (int m = 0; m < r.m; ++m)
            for (int i = 0; i < 10; ++i) w.p.script_draw(0.5);
        // R(m / 12) for the experience, the doubling, c, R(3), R(4), R(4), c, c, c, c: the low ends.
        w.p.script_draws({0.01, r.doubling, 0.01, 0.01, 0.01, 0.01, 0.01, 0.01, 0.01, 0.01});
        gen_monsters(wr);
        SCOPED_TRACE(testing::Message() << "row " << r.m << " d " << r.d);
        EXPECT_EQ(monster_experience(w.g, r.m), r.experience);
        EXPECT_EQ(monster_level(w.g, r.m), r.level);
        EXPECT_EQ(monster_attack(w.g, r.m, 1), (Dice{r.faces, 1, 0}));
        EXPECT_EQ(monster_hp_dice(w.g, r.m), (Dice{r.hp, 3, r.hp}));
        EXPECT_EQ(monster_agility_dice(w.g, r.m), (Dice{7, 1, r.agility}));
        EXPECT_EQ(monster_armour_class(w.g, r.m), r.ac);
        // The wandering treasure row is m / 8 in integer division, so row 23 uses treasure row 2;
        // of the worked rows only row 23 breathes.
        EXPECT_EQ(monster_wandering_treasure_row(w.g, r.m), r.m / 8);
        EXPECT_EQ(monster_breath(w.g, r.m), r.m == 23 ? 1 : 0);
    }

    // The party pass: doubled experience, flight allowed again, companions never below row 0.
    for (int m : {0, 19, 22, 23}) EXPECT_GE(monster_companion(t.g, m), 0);
    // These read t, whose tables went through gen_party_monsters above; the worked games w never
    // run that pass.
    EXPECT_FALSE(monster_switch(t.g, 19, MonsterSwitch::no_escape));
    EXPECT_TRUE(monster_switch(t.g, 20, MonsterSwitch::poison_attack));
    EXPECT_TRUE(monster_switch(t.g, 0, MonsterSwitch::flees));
    EXPECT_EQ(monster_spell_evasion(t.g, 119), 69);
    EXPECT_EQ(monster_companion_chance(t.g, 119), 89);
    EXPECT_GE(monster_companion(t.g, 119), 96);
}

TEST(GeneratedTables, HeroAndPartyOfSix) {
    for (int d : {0, 7, 8, 9}) {
        SCOPED_TRACE(d);
        GenGame hero, party;
        hero.generate(gen_kind::hero, 1, d);
        party.generate(gen_kind::party, 1, d);
        const Game& h = hero.g;
        EXPECT_EQ(h.ROSTER_NAMES(0), sj("勇者"));
        // The hero's column 4 falls from 25 at difficulty 0 to 16 at 9, and ability 7 from 19 to
        // 10; the 10000 total is given only at difficulty 0.
        EXPECT_EQ(h.ROSTER(0, 4), 25 - d);
        EXPECT_EQ(ability(h, 0, 7), 19 - d);
        EXPECT_EQ(roster_slot(h, 0, 2), 11004);
        EXPECT_EQ(h.ROSTER_TOTALS(0, 0), d == 0 ? 10000 : 0);
        EXPECT_EQ(h.ROSTER_TOTALS(0, 1), 0);
        for (int r = 1; r < 20; ++r) {
            EXPECT_EQ(h.ROSTER(r, 0), 25000);
            EXPECT_EQ(h.ROSTER(r, 2), 500);
        }
        EXPECT_EQ(h.PARTY(0), 1);
        EXPECT_EQ(h.PARTY(1), 1);

        const Game& p = party.g;
        const char* names[] = {"Fighter1", "Fighter2", "Fighter3", "Cleric", "Thief", "Wizard"};
        const int raised[] = {0, 0, 0, 3, 5, 2};
        for (int r = 0; r < 6; ++r) {
            EXPECT_EQ(p.ROSTER_NAMES(r), names[r]);
            EXPECT_EQ(p.ROSTER_TOTALS(r, 1), 300 - 10 * d);
            // The raised ability follows 19 - d up to difficulty 7 and is 12 from difficulty 8,
            // above the 11 and 10 that the formula would give. The fighters' raised ability is 0,
            // so ability 1 is their unraised check.
            EXPECT_EQ(ability(p, r, raised[r]), d >= 8 ? 12 : 19 - d);
            EXPECT_EQ(ability(p, r, raised[r] == 0 ? 1 : 0), 19 - d);
            EXPECT_EQ(roster_slot(p, r, 1), 0);
            // PARTY(0) holds the member count, and PARTY(1 + r) holds roster row r plus one.
            EXPECT_EQ(p.PARTY(1 + r), r + 1);
        }
        EXPECT_EQ(p.ROSTER(3, 24), 11);
        EXPECT_EQ(p.ROSTER_TOTALS(3, 3), 2);
        EXPECT_EQ(p.ROSTER(5, 32), 11);
        EXPECT_EQ(p.ROSTER_TOTALS(5, 5), 2);
        EXPECT_EQ(p.ROSTER(6, 0), 0);
        EXPECT_EQ(p.ROSTER(19, 6), -32000);
        EXPECT_EQ(p.PARTY(0), 6);
    }
}

// ---- the files ----

TEST(GeneratedFiles, TheOpenerAndTheLoaderGiveBackTheTablesAlsoAfterASecondSave) {
    for (int kind : {gen_kind::hero, gen_kind::party}) {
        GenGame t;
        t.generate(kind, 3, 5);
        // The line counts fix the layout of the system and character files for three floors.
        EXPECT_EQ(builder::lines(t.file("1-S.DAT")).size(), 8625u);
        EXPECT_EQ(builder::lines(t.file("1-C.DAT")).size(), 2283u);
        // The second pass reopens files written by SAVE_SCENARIO_FILES at the end of the first, so
        // the editor's save must give back the same tables as the generator's.
        for (int pass = 0; pass < 2; ++pass) {
            auto reopened = std::make_unique<Game>(t.p);
            reopened->FILE_STEMS(1) = "1";
            EditorFiles ef;
            EXPECT_EQ(EDITOR_OPEN_SCENARIO(*reopened, ef), EditorSection::EDITOR_TOP_MENU);  // no password asked
            // The opener gives spells without an MP cost the cost of their level, as it does for
            // older scenarios; everything else comes back as generated.
            repair_spell_costs(t.g);
            builder::expect_same_tables(t.g, *reopened);
            EXPECT_EQ(reopened->SCENARIO_ID(0), t.g.SCENARIO_ID(0));
            // The game's floor check takes every generated floor as this scenario's.
            for (int f = 1; f <= 3; ++f) EXPECT_TRUE(floor_checks_pass(*reopened, read_floor_file(*reopened, f), f));
            SAVE_SCENARIO_FILES(t.g, t.ef);  // the editor's save, under new keys
        }
    }
}

TEST(GeneratedFiles, DrawsInTheirOrderAndEachFloorReadsBackAsBuilt) {
    for (int kind : {gen_kind::hero, gen_kind::party}) {
        GenGame a(77), b(77);
        const GenerationReport report = a.generate(kind, 2, 4);
        // The same draws without the generation: identity, monsters, the party pass, two file keys.
        for (int i = 0; i < 1 + 1200 + (kind == gen_kind::party ? 360 : 0) + 2; ++i) (void)b.p.rnd();
        // The stairs start at (0, 0), and the same variable is handed to each floor's MAKE_MAZE in
        // floor order.
        CellPos stairs{0, 0};
        for (int f = 1; f <= 2; ++f) {
            // MAKE_MAZE's result must equal what the report records as that floor's maze attempts.
            EXPECT_EQ(MAKE_MAZE(b.g, f, 2, generator_maze(4), stairs), report.maze_attempts[static_cast<std::size_t>(f - 1)]);
            (void)b.p.rnd();  // the floor file's key
            const auto built = b.g.FLOOR_MAP;
            EXPECT_TRUE(floor_checks_pass(a.g, read_floor_file(a.g, f), f));
            EXPECT_TRUE(a.g.FLOOR_MAP == built) << f;
            // Reading a floor leaves five message lines of 28 spaces.
            for (int i = 0; i < 5; ++i) EXPECT_EQ(a.g.MSG_TEXT(i), std::string(28, ' '));
        }
        // Equal totals show that the generation takes no draws beyond these.
        EXPECT_EQ(a.p.draws_taken(), b.p.draws_taken());
    }
}

TEST(GeneratedFiles, AStrayFloorOfTheEmptySlotIsRemovedAndOnlyTheRunsFilesExist) {
    GenGame t;
    // A floor 5 of slot 1 is stray for a three-floor run and is deleted, while slot 2's file is
    // left alone.
    t.dir.write("1-5F.DAT", "1\r\n2\r\n");
    t.dir.write("2-5F.DAT", "other slot\r\n");
    t.generate(gen_kind::hero, 3, 0);
    std::vector<std::string> found = t.p.files().find("1-*");
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{"1-1F.DAT", "1-2F.DAT", "1-3F.DAT", "1-C.DAT", "1-S.DAT"}));
    EXPECT_EQ(builder::lines(t.file("1-2F.DAT")).size(), 1747u);
    EXPECT_TRUE(t.dir.exists("2-5F.DAT"));
    EXPECT_EQ(t.g.WORK.play_ready, 0);
}

TEST(GeneratedFiles, ARunLeftBeforeItsEndTakesItsFilesAway) {
    struct Case {
        const char* what;
        std::function<void(GenGame&)> arrange;
        plat::Script s;
        std::string ended;
    };
    // Each case makes an output fail partway; whether the run continues in the editor or ends the
    // program, the slot 1 files it had written are removed.
    const Case cases[] = {
        {"a directory in floor 3's place", [](GenGame& t) { std::filesystem::create_directory(t.dir.path() / "1-3F.DAT"); },
         plat::Script(), "continue"},
        {"closed at Hit Any Key", [](GenGame& t) { t.p.files().fail_output(73, 3); }, plat::Script().close(), "end"},
        {"a full disk, then closed", [](GenGame& t) { t.p.files().fail_output(67, 1); }, plat::Script().close(), "end"},
        {"an error that ends the program", [](GenGame& t) { t.p.files().fail_output(5, 4); }, plat::Script(), "end"},
    };
    for (const Case& c : cases) {
        GenGame t;
        c.arrange(t);
        t.play(c.s);
        std::string how;
        // A normal return would record "returned", which no case expects.
        try {
            t.generate(gen_kind::party, 3, 2);
            how = "returned";
        } catch (const EditorContinueAt&) {
            how = "continue";
        } catch (const plat::ProgramEnd&) {
            how = "end";
        }
        EXPECT_EQ(how, c.ended) << c.what;
        for (const char* name : {"1-S.DAT", "1-C.DAT", "1-1F.DAT", "1-2F.DAT"}) EXPECT_FALSE(t.dir.exists(name)) << c.what << name;
    }
}

TEST(GeneratedFiles, AFloorRefusedOnceIsWrittenAgainWithTheSameMaze) {
    GenGame once(5), plain(5);
    once.p.files().fail_output(73, 3);  // floor 2
    // The x answers the key wait that follows the refused write.
    once.play(plat::Script().key("x"));
    once.generate(gen_kind::hero, 3, 1);
    plain.generate(gen_kind::hero, 3, 1);
    (void)read_floor_file(once.g, 2);
    (void)read_floor_file(plain.g, 2);
    // The refused floor is rebuilt from the same maze, so the map read back matches the plain
    // run's, and the run still goes on to write floor 3.
    EXPECT_TRUE(once.g.FLOOR_MAP == plain.g.FLOOR_MAP);
    EXPECT_NE(once.file("1-2F.DAT"), plain.file("1-2F.DAT"));  // under another key
    EXPECT_TRUE(once.dir.exists("1-3F.DAT"));
}

}  // namespace
