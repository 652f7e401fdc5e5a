// The scenario tables: rules, classes and races, monsters, items, spells, treasure and
// encounters, and the defaults of a new scenario.
#include <gtest/gtest.h>

#include <vector>

#include "data/characters.h"
#include "data/classes.h"
#include "data/game.h"
#include "data/items.h"
#include "data/monsters.h"
#include "data/rules.h"
#include "data/tables.h"
#include "data/treasure.h"
#include "platform/sjis.h"
#include "support/headless_game.h"

namespace {

// The fixture pairs gtest with harness::HeadlessGame, which supplies g and the p used to seed
// draws. gtest builds a new fixture for each test, so every test starts from the default tables.
struct Scenario : ::testing::Test, harness::HeadlessGame {
    Scenario() { set_default_scenario(g); }
};

TEST_F(Scenario, NewScenarioRules) {
    // A new scenario turns races and sexes off, turns alignments on, and has all eight abilities
    // in use. Most rules are read through their accessors rather than as raw cells.
    EXPECT_FALSE(races_in_use(g));
    EXPECT_TRUE(alignments_in_use(g));
    EXPECT_FALSE(sexes_in_use(g));
    EXPECT_EQ(g.RULES(field::rules::no_class_change), 0);
    EXPECT_EQ(g.RULES(field::rules::spell_use_mode), 1);
    EXPECT_EQ(g.RULES(field::rules::unknown_monster_names), 0);
    EXPECT_EQ(g.RULES(field::rules::unknown_item_names), 0);
    for (int a = 0; a < 8; ++a) EXPECT_TRUE(ability_in_use(g, a));
    EXPECT_EQ(rule_overweight_rule(g), 1);
    EXPECT_EQ(rule_ambush_ratio(g), 5);
    EXPECT_EQ(rule_flee_rate(g), 95);
    EXPECT_EQ(rule_negotiation_rate(g), 100);
    EXPECT_EQ(rule_initiative_weight(g), 6);
    EXPECT_EQ(rule_short_range_groups(g), 2);
    EXPECT_EQ(rule_back_row_thieves(g), 0);
    EXPECT_EQ(rule_class_change_ageing(g), 1);
    EXPECT_EQ(rule_attack_step(g), 5);
    EXPECT_EQ(rule_ability_gain(g), 7);
    EXPECT_EQ(rule_weight_limit(g), 5);
    EXPECT_EQ(rule_max_attacks(g), 10);
    EXPECT_EQ(rule_pit_damage(g), 10);
    EXPECT_EQ(rule_starting_gold_min(g), 120);
    EXPECT_EQ(rule_starting_gold_range(g), 60);
    EXPECT_EQ(rule_temple_cost(g, 3), 200);
    // Every sex and ability modifier starts at 0, for both sexes.
    for (int sex = 0; sex < 2; ++sex) {
        for (int k = 0; k < 8; ++k) EXPECT_EQ(rule_sex_ability_mod(g, sex, k), 0);
    }
    // Terms hold Shift-JIS bytes, so expected names pass through plat::sj. The scenario name
    // starts empty.
    EXPECT_EQ(g.TERMS(field::terms::scenario_name), "");
    EXPECT_EQ(g.TERMS(field::terms::pub), plat::sj("居酒屋"));
    EXPECT_EQ(g.TERMS(field::terms::boots), plat::sj("靴"));
}

TEST_F(Scenario, StoredZeroMeansTheUsefulDefault) {
    // Zeroing these rule cells pins what each accessor makes of a stored 0. It yields a working
    // default, such as ambush rate 10, flee rate 95 and sleep recovery 4, never a zero rate.
    for (int i : {20, 21, 22, 23, 24, 56, 59, 61, 63, 66, 73}) g.RULES(i) = 0;
    EXPECT_EQ(rule_ambush_rate(g), 10);
    EXPECT_EQ(rule_ambush_ratio(g), 5);
    EXPECT_EQ(rule_flee_rate(g), 95);
    EXPECT_EQ(rule_sleep_recovery(g), 4);
    EXPECT_EQ(rule_trap_identify_difficulty(g), 50);
    EXPECT_EQ(rule_trap_disarm_difficulty(g), 50);
    EXPECT_EQ(rule_initiative_weight(g), 6);
    EXPECT_EQ(rule_fighter_thief_critical(g), 2);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(rule_temple_rate(g, s), 100);
    // Temple rate indexes 0 to 2 fall back to 100, and indexes 3 and 4 fall back to 75.
    EXPECT_EQ(rule_temple_rate(g, 3), 75);
    EXPECT_EQ(rule_temple_rate(g, 4), 75);

    // Every code survives the round trip over its range; a stored 16 is a random order.
    struct Range {
        packing::Fold code;
        int lo, hi;
    };
    // Each rule code must invert over its full shown range, or a value typed into the editor would
    // come back changed.
    for (const Range& r :
         {Range{rule_codes::ambush_ratio, 0, 9}, Range{rule_codes::flee_rate, 0, 100},
          Range{rule_codes::initiative_weight, 0, 15}, Range{rule_codes::trap_difficulty, 0, 99},
          Range{rule_codes::ambush_rate, 0, 100}, Range{rule_codes::fighter_thief_critical, 0, 5},
          Range{rule_codes::raise_rate, 0, 100}}) {
        for (int v = r.lo; v <= r.hi; ++v) EXPECT_EQ(r.code.decode(r.code.encode(v)), v);
    }
    // Writing 16100 into cell 59 makes the initiative weight read as the random marker.
    // Negotiation rate is still expected at 100 afterward.
    g.RULES(59) = 16100;
    EXPECT_EQ(rule_initiative_weight(g), rule_codes::initiative_random);
    EXPECT_EQ(rule_negotiation_rate(g), 100);
}

TEST_F(Scenario, RuleDigitsAndLimits) {
    // The write lands in cell 50, which reads 5855 afterward. Sex 0 and sex 2 must still read 0
    // for ability 6, so sex 1's modifier is held apart from theirs.
    set_rule_sex_ability_mod(g, 1, 6, 3);
    EXPECT_EQ(g.RULES(50), 5855);
    EXPECT_EQ(rule_sex_ability_mod(g, 1, 6), 3);
    EXPECT_EQ(rule_sex_ability_mod(g, 0, 6), 0);
    EXPECT_EQ(rule_sex_ability_mod(g, 2, 6), 0);

    // ability_limit(57, 12) gives 19, while ability_limit(20, 12) gives 20.
    EXPECT_EQ(ability_limit(57, 12), 19);
    EXPECT_EQ(ability_limit(20, 12), 20);
    // With ability 3 switched off, usable_ability sends 3 to 2, and 2 still maps to itself.
    g.RULES(field::rules::ability_in_use + 3) = 0;
    EXPECT_EQ(usable_ability(g, 3), 2);
    EXPECT_EQ(usable_ability(g, 2), 2);

    // Cell 71 packs five rules, one per digit from the units up. In 23456 that gives HP gain mode
    // 6, no-ages 5, temple revival ageing 4, spell revival ageing 3 and inn time 2.
    g.RULES(71) = 23456;
    EXPECT_EQ(rule_hp_gain_mode(g), 6);
    EXPECT_EQ(rule_no_ages(g), 5);
    EXPECT_EQ(rule_temple_revival_ageing(g), 4);
    EXPECT_EQ(rule_spell_revival_ageing(g), 3);
    EXPECT_EQ(rule_inn_time(g), 2);
    g.RULES(21) = 30050;  // cost 50, success code 3
    // The low digits give cost 50, and success code 3 in the top digit reads back as rate 97.
    EXPECT_EQ(rule_temple_cost(g, 1), 50);
    EXPECT_EQ(rule_temple_rate(g, 1), 97);
}

TEST_F(Scenario, LevelFactorParts) {
    struct Case {
        float factor;
        float whole, extra;
    };
    for (const Case& c :
         std::vector<Case>{{1.23456f, 1234, 560}, {3.0f, 3000, 0}, {1.004f, 1004, 0}, {2.001f, 2001, 0}}) {
        // A factor of 1.23456 splits into whole part 1234 (thousandths) and extra part 560.
        // Rebuilding from the parts must give back the same float, and index 0 must keep its
        // default of 2.
        g.LEVEL_FACTORS(4) = c.factor;
        split_level_factors(g);
        EXPECT_EQ(g.LEVEL_FACTOR_PARTS(4, 0), c.whole) << c.factor;
        EXPECT_EQ(g.LEVEL_FACTOR_PARTS(4, 1), c.extra) << c.factor;
        // The factor is cleared before rebuilding, so the expected value can only come from the
        // parts.
        g.LEVEL_FACTORS(4) = 0;
        rebuild_level_factors(g);
        EXPECT_EQ(g.LEVEL_FACTORS(4), c.factor);
        EXPECT_EQ(g.LEVEL_FACTORS(0), 2.0f);
    }
}

TEST_F(Scenario, ExperienceGrowsGeometricallyThenLinearly) {
    struct Case {
        int level;
        double total;
    };
    for (const Case& c : std::vector<Case>{
             {2, 1000}, {3, 2000}, {16, 16384000}, {17, 24576000}, {18, 32768000}, {20, 49152000}}) {
        // With base 1000, growth 2 and stop 15, the total doubles from 1000 at level 2 to 16384000
        // at level 16. After that it adds the last step, 8192000, per level: 24576000 at 17 and
        // 49152000 at 20.
        EXPECT_EQ(experience_for_level(1000, 2, 15, c.level), c.total) << c.level;
    }
    // Rounded after each multiplication, and the class's own values through the scenario tables.
    EXPECT_EQ(experience_for_level(1000, 1.0005, 15, 3), 1000);
    EXPECT_DOUBLE_EQ(experience_for_level(1000, 1.0005, 15, 3, false), 1000.5);
    // The same formula in single precision, unrounded.
    EXPECT_EQ(experience_for_level_single(1000, 2, 15, 20), 49152000.0f);
    EXPECT_EQ(experience_for_level_single(1000, 1.0005f, 15, 3), 1000.0f * 1.0005f);
    // Class 0's stored values give the same level-17 total as base 1000, growth 2, stop 15.
    EXPECT_EQ(class_experience_for_level(g, 0, 17), 24576000);
}

TEST_F(Scenario, ClassesAndRaces) {
    // Class flags are digit switches: class 0 stores 10001, class 3 stores 11 and class 14 stores
    // 11110. Class 3 counts as in use and class 4 does not.
    EXPECT_EQ(g.CLASSES(0, field::classes::flags), 10001);
    EXPECT_EQ(g.CLASSES(3, field::classes::flags), 11);
    EXPECT_EQ(g.CLASSES(14, field::classes::flags), 11110);
    EXPECT_TRUE(class_in_use(g, 3));
    EXPECT_FALSE(class_in_use(g, 4));
    EXPECT_TRUE(class_has(g, 10, Skill::combat));
    EXPECT_FALSE(class_has(g, 10, Skill::thief));
    EXPECT_EQ(g.CLASSES(1, field::classes::holy_start), 1);
    EXPECT_EQ(g.CLASSES(1, field::classes::magic_start), 0);
    EXPECT_EQ(g.CLASSES(9, field::classes::magic_step), 1);

    // A zero HP code reads as all-zero parts rather than as a default.
    g.CLASSES(5, field::classes::hp_code) = 0;
    HpCode hp = class_hp_code(g, 5);
    EXPECT_EQ(hp.first_die + hp.base + hp.level_die, 0);

    g.CLASSES(2, field::classes::evil_barred) = 201;  // evil barred, male only
    // Alignment 3 is barred, while 1 and 4 are not. The same cell gives sex rule 2.
    EXPECT_TRUE(class_bars_alignment(g, 2, 3));
    EXPECT_FALSE(class_bars_alignment(g, 2, 1));
    EXPECT_FALSE(class_bars_alignment(g, 2, 4));
    EXPECT_EQ(class_sex_rule(g, 2), 2);
    // school_allows takes two small codes: 5 allows 3 but not 2, 7 refuses 1, and 0 allows 2.
    EXPECT_TRUE(school_allows(5, 3));
    EXPECT_FALSE(school_allows(5, 2));
    EXPECT_FALSE(school_allows(7, 1));
    EXPECT_TRUE(school_allows(0, 2));

    EXPECT_EQ(race_lifespan(g, 7), 80);
    EXPECT_EQ(holding_shown(race_holding_code(g, 7)), 2);
    // holding_code maps shown values to stored ones: 0 to 3, 1 to 4 and 4 to 2. Stored codes 3 and
    // 4 bar some values, while codes 0 to 2 bar none.
    EXPECT_EQ(holding_code(0), 3);
    EXPECT_EQ(holding_code(1), 4);
    EXPECT_EQ(holding_code(4), 2);
    EXPECT_TRUE(holding_bars(holding_shown(3), 0));
    EXPECT_FALSE(holding_bars(holding_shown(3), 8));
    EXPECT_TRUE(holding_bars(holding_shown(4), 9));
    EXPECT_FALSE(holding_bars(holding_shown(4), 3));
    for (int code = 0; code <= 2; ++code) EXPECT_FALSE(holding_bars(holding_shown(code), 0));
}

TEST_F(Scenario, DefaultMonsterRecord) {
    const int m = 37;
    EXPECT_EQ(monster_experience(g, m), 1);
    EXPECT_EQ(monster_type(g, m), 0);
    EXPECT_EQ(monster_attack_count(g, m), 1);
    EXPECT_EQ(monster_level(g, m), 1);
    EXPECT_EQ(monster_armour_class(g, m), 10);
    // Dice hold faces, count and constant. Attack and group dice default to one die of one face,
    // and HP dice add a constant of 1.
    EXPECT_EQ(monster_attack(g, m, 1), (Dice{1, 1, 0}));
    EXPECT_EQ(monster_hp_dice(g, m), (Dice{1, 1, 1}));
    EXPECT_EQ(monster_group_dice(g, m), (Dice{1, 1, 0}));
    EXPECT_EQ(monster_agility_dice(g, m), (Dice{1, 1, 0}));
    EXPECT_EQ(monster_wandering_treasure_row(g, m), 0);
    // A default row draws wandering treasure from row 0 and guard treasure from row 15.
    EXPECT_EQ(monster_guard_treasure_row(g, m), 15);
    EXPECT_EQ(monster_attack_pattern(g, m), 0);
    EXPECT_EQ(monster_intelligence(g, m), 5);
    EXPECT_EQ(monster_wake_up(g, m), 4);
    // Default damage reduction is 50 for each of the three elements, with cold vulnerability 20
    // and frequency 10.
    for (int e = 0; e < 3; ++e) EXPECT_EQ(monster_damage_reduction(g, m, e), 50);
    EXPECT_EQ(monster_cold_vulnerability(g, m), 20);
    EXPECT_EQ(monster_companion(g, m), 0);
    EXPECT_EQ(monster_companion_chance(g, m), 0);
    EXPECT_EQ(monster_frequency(g, m), 10);
    EXPECT_FALSE(monster_switch(g, m, MonsterSwitch::fire_resistant));
}

TEST_F(Scenario, MonsterGroups) {
    const int m = 8;
    g.MONSTERS(m, 0) = 30000;
    // A stored 30000 reads back as 60000 experience.
    EXPECT_EQ(monster_experience(g, m), 60000);
    g.MONSTERS(m, 3) = 10005;  // armour class typed as 99: pair 0; large; attack constant 5
    // Unhittable, large and the attack constant all come from cell 3.
    EXPECT_TRUE(monster_unhittable(g, m));
    EXPECT_TRUE(monster_large(g, m));
    EXPECT_EQ(monster_attack(g, m, 1).constant, 5);
    g.MONSTERS(m, 9) = 11300;  // fire resistant, breath 1, group constant 3
    EXPECT_TRUE(monster_switch(g, m, MonsterSwitch::fire_resistant));
    EXPECT_EQ(monster_breath(g, m), 1);
    EXPECT_EQ(monster_group_dice(g, m).constant, 3);
    g.MONSTERS(m, 10) = 1700;  // paralysis attack on digit 3, drain 7
    EXPECT_TRUE(monster_switch(g, m, MonsterSwitch::paralysis_attack));
    EXPECT_EQ(monster_drain_level(g, m), 7);
    g.MONSTERS(m, 22) = 8050;  // fire reduction 100, extra cold damage 0
    EXPECT_EQ(monster_damage_reduction(g, m, 1), 100);
    EXPECT_EQ(monster_cold_vulnerability(g, m), 0);
    g.MONSTERS(m, 24) = 20035;
    EXPECT_EQ(monster_corrosion_on_miss(g, m), 35);
    EXPECT_EQ(monster_corrosion_on_hit(g, m), 100);
    EXPECT_EQ(monster_corrosion_mode(g, m), 2);

    // Stored values beyond their tables are none when used as an index.
    g.MONSTERS(m, 1) = 15101;
    g.MONSTERS(m, 17) = 12000;
    g.MONSTERS(m, 20) = 28;
    g.MONSTERS(m, 14) = 3000;
    // The limits are checked against the table sizes: type 15101, companion 12000, pattern 28 and
    // treasure row 3000 all read as −1.
    EXPECT_EQ(monster_type(g, m), -1);
    EXPECT_EQ(monster_companion(g, m), -1);
    EXPECT_EQ(monster_attack_pattern(g, m), -1);
    EXPECT_EQ(monster_wandering_treasure_row(g, m), -1);

    // Monster frequency shares item m's cell 26 with the item's carry bits. Adding 1234 leaves the
    // frequency at 3, and returning to the default 10 leaves exactly 1234, so frequency 10 adds
    // nothing to the cell.
    set_monster_frequency(g, m, 3);
    g.ITEMS(m, 26) = static_cast<float>(g.ITEMS(m, 26) + 1234);  // the item's carry bits
    EXPECT_EQ(monster_frequency(g, m), 3);
    set_monster_frequency(g, m, 10);
    EXPECT_EQ(g.ITEMS(m, 26), 1234);

    // Resetting a monster row keeps the groups of item m + 1.
    set_item_nullified_spell(g, m + 1, 12);
    set_item_corrosion_resist(g, m + 1, 30);
    // After the reset, cell 21 reads 1200 and cell 25 reads 70. Item m + 1's groups and item m's
    // carry bits keep their values.
    set_default_monster_row(g, m);
    EXPECT_EQ(item_nullified_spell(g, m + 1), 12);
    EXPECT_EQ(item_corrosion_resist(g, m + 1), 30);
    EXPECT_EQ(g.MONSTERS(m, 21), 1200);
    EXPECT_EQ(g.MONSTERS(m, 25), 70);
    EXPECT_EQ(g.ITEMS(m, 26), 1234);
}

TEST_F(Scenario, ItemGroups) {
    const int i = 9;
    // Item 0 is kind 6 and item 9 is kind 8. Item 9 breaks into item 1, which keeps the default
    // name "Broken Item".
    EXPECT_EQ(item_kind(g, 0), 6);
    EXPECT_EQ(item_kind(g, i), 8);
    EXPECT_EQ(item_armour_class(g, i), 0);
    EXPECT_EQ(item_attacks(g, i), 0);
    EXPECT_EQ(item_broken_into(g, i), 1);
    EXPECT_EQ(item_price(g, i), 0);
    EXPECT_EQ(item_critical_frequency(g, i), 2);
    EXPECT_EQ(item_breath_chance(g, i, 1), 100);
    EXPECT_EQ(item_spell_nullify(g, i), 50);
    EXPECT_EQ(item_paralysis_nullify(g, i), 40);
    EXPECT_EQ(g.ITEM_NAMES(1, 0), "Broken Item");

    g.ITEMS(i, 14) = 10000;  // protection against type 14
    g.ITEMS(i, 15) = 10000;  // fire resistance
    // The price 1234567 is split across two cells. 4567 goes under the flag digit of cell 14,
    // giving 14567, and 123 goes under that of cell 15, giving 10123. Both flags survive.
    set_item_price(g, i, 1234567);
    EXPECT_EQ(g.ITEMS(i, 14), 14567);
    EXPECT_EQ(g.ITEMS(i, 15), 10123);
    EXPECT_EQ(item_price(g, i), 1234567);
    EXPECT_TRUE(item_protects(g, i, 14));
    EXPECT_TRUE(item_resists(g, i, ItemResist::fire));

    g.ITEMS(i, 8) = 14100;  // petrify resistant, difficulty 4, protection against type 0
    g.ITEMS(i, 4) = 10000;  // protection against type 13
    EXPECT_TRUE(item_protects(g, i, 0));
    EXPECT_FALSE(item_protects(g, i, 2));
    EXPECT_TRUE(item_protects(g, i, 13));
    // A type of −1 is never protected against.
    EXPECT_FALSE(item_protects(g, i, -1));
    EXPECT_EQ(item_difficulty(g, i), 4);
    EXPECT_TRUE(item_resists(g, i, ItemResist::petrify));

    g.ITEMS(i, 17) = 9900;   // spell nullify 49 %
    g.ITEMS(i, 23) = 18025;  // fire spells: chance 75 %, degree 20 % the other way
    g.ITEMS(i, 24) = 8025;
    // Cell 17 at 9900 reads as 49 % spell nullification.
    EXPECT_EQ(item_spell_nullify(g, i), 49);
    EXPECT_EQ(item_spell_damage_chance(g, i, 0), 75);
    // Cells 23 and 24 differ only in the leading 1, which turns degree 20 into −20.
    EXPECT_EQ(item_spell_damage_degree(g, i, 0), -20);
    EXPECT_EQ(item_spell_damage_degree(g, i, 1), 20);

    g.ITEMS(i, 11) = 5081;
    g.ITEMS(i, 13) = 12100;
    g.ITEMS(i, 7) = 8;
    // With cells 11, 13 and 7 at these values, the item casts spell 0, breaks half the time,
    // breaks into item 0 and changes no ability (−1).
    EXPECT_EQ(item_use_spell(g, i), 0);
    EXPECT_EQ(item_use_break_chance(g, i), 50);
    EXPECT_EQ(item_broken_into(g, i), 0);
    EXPECT_EQ(item_changed_ability(g, i), -1);

    // Carry switches: bits 2 and 11 read the other way round.
    g.ITEMS(i, 26) = 4;
    // Bit 2 is set but reads inactive, while bit 11 is clear but reads active. For bit 0, the
    // slot's middle argument alone decides: 0 reads inactive and 1 reads active.
    EXPECT_FALSE(item_effect_active(g, i, make_slot(1, 0, i), 2));
    EXPECT_TRUE(item_effect_active(g, i, make_slot(1, 0, i), 11));
    EXPECT_FALSE(item_effect_active(g, i, make_slot(1, 0, i), 0));
    EXPECT_TRUE(item_effect_active(g, i, make_slot(1, 1, i), 0));

    g.ITEMS(field::items::trap_chance_row, 26) = 60000;
    // A stored trap-chance code of 60000 gives a trigger chance of 32, and code 0 gives none.
    EXPECT_EQ(trap_trigger_chance(trap_chance_code(g)), 32);
    EXPECT_EQ(trap_trigger_chance(0), 0);
}

TEST_F(Scenario, EquipmentRules) {
    const int i = 20, r = 0;
    g.ROSTER(r, field::roster::profile) = 10302;  // female, race 0, evil, class 2
    // The rules escalate step by step. A class bar in cell 1 blocks equipping. A good-only
    // alignment in cell 0 curses. Cell 16 at 10 turns the curse into a bar. Alignments switched
    // off lift it.
    EXPECT_EQ(item_equip_rule(g, i, r), EquipRule::may_equip);
    g.ITEMS(i, 1) = 100;  // class 2 barred
    EXPECT_EQ(item_equip_rule(g, i, r), EquipRule::cannot_equip);
    g.ITEMS(i, 1) = 0;
    g.ITEMS(i, 0) = 5018;  // good only; a violation curses
    EXPECT_EQ(item_equip_rule(g, i, r), EquipRule::curses);
    g.ITEMS(i, 16) = 10;  // alignment violation bars it
    EXPECT_EQ(item_equip_rule(g, i, r), EquipRule::cannot_equip);
    g.RULES(field::rules::use_alignments) = 0;
    EXPECT_EQ(item_equip_rule(g, i, r), EquipRule::may_equip);
    // Once alignments are off, 15006 may be equipped while 15008 still curses.
    g.ITEMS(i, 0) = 15006;  // a cursed possession: not equipment
    EXPECT_EQ(item_equip_rule(g, i, r), EquipRule::may_equip);
    g.ITEMS(i, 0) = 15008;
    EXPECT_EQ(item_equip_rule(g, i, r), EquipRule::curses);
}

TEST_F(Scenario, ShopStock) {
    const int i = 7;
    set_item_price(g, i, 100);
    g.SHOP_STOCK(i) = 5;
    // An item is offered only with stock and a non-zero price, and not while it is the goal item.
    EXPECT_TRUE(shop_offers(g, i));
    g.RULES(field::rules::goal_item) = i;
    EXPECT_FALSE(shop_offers(g, i));
    g.RULES(field::rules::goal_item) = 120;
    set_item_price(g, i, 0);
    EXPECT_FALSE(shop_offers(g, i));

    struct Case {
        float stock, bought, sold;
    };
    for (const Case& c :
         std::vector<Case>{{9999, 9999, 9999}, {999, 998, 1000}, {8500, 8499, 8500}, {1200, 1199, 1201}}) {
        g.SHOP_STOCK(i) = c.stock;
        buy_from_stock(g, i);
        EXPECT_EQ(g.SHOP_STOCK(i), c.bought) << c.stock;
        g.SHOP_STOCK(i) = c.stock;
        sell_to_stock(g, i);
        EXPECT_EQ(g.SHOP_STOCK(i), c.sold) << c.stock;
    }
    set_item_price(g, i, 100);
    g.SHOP_STOCK(i) = 0;
    EXPECT_FALSE(shop_offers(g, i));
    // Selling one item into empty stock makes it offered again.
    sell_to_stock(g, i);
    EXPECT_TRUE(shop_offers(g, i));
    // Stock counts as unlimited from 9000 up.
    EXPECT_TRUE(stock_unlimited(9000));
    EXPECT_FALSE(stock_unlimited(8999));

    // Automap codes map 0 to 0, 5 to 1, 1 to 2 and 4 to 5.
    EXPECT_EQ(automap_level(0), 0);
    EXPECT_EQ(automap_level(5), 1);
    EXPECT_EQ(automap_level(1), 2);
    EXPECT_EQ(automap_level(4), 5);
}

TEST_F(Scenario, Spells) {
    EXPECT_FALSE(spell_in_use(g, 3));
    EXPECT_EQ(spell_learning_rate(g, 3), 100);
    EXPECT_EQ(spell_level(g, 3), 1);
    EXPECT_EQ(spell_mp(g, 3), 1);
    g.SPELLS(4, 1) = 305;
    g.SPELLS(5, 1) = 3;
    g.SPELLS(6, 1) = 2005;
    g.SPELLS(0, 1) = 1;
    // repair_spell_costs reads 305 as level 5 in realm 3 and gives it MP 5. It fills a bare 3 out
    // to 3003 and leaves 2005 and spell 0's 1 alone.
    repair_spell_costs(g);
    EXPECT_EQ(spell_level(g, 4), 5);
    EXPECT_EQ(spell_realm(g, 4), 3);
    EXPECT_EQ(spell_mp(g, 4), 5);
    EXPECT_EQ(g.SPELLS(5, 1), 3003);
    EXPECT_EQ(g.SPELLS(6, 1), 2005);
    EXPECT_EQ(g.SPELLS(0, 1), 1);
    g.SPELLS(4, 0) = 21351;
    EXPECT_TRUE(spell_in_use(g, 4));
    // The cell value 21351 marks the spell in use, with learning rate 135 and memory 2.
    EXPECT_EQ(spell_learning_rate(g, 4), 135);
    EXPECT_EQ(spell_memory(g, 4), 2);

    EXPECT_EQ(spell_school(40), 0);
    EXPECT_EQ(spell_school(41), 1);
    // Caster code 2 allows fixed monsters only, and code 7 bars characters.
    EXPECT_TRUE(caster_allowed(2, Caster::fixed_monster));
    EXPECT_FALSE(caster_allowed(2, Caster::ordinary_monster));
    EXPECT_FALSE(caster_allowed(2, Caster::character));
    EXPECT_FALSE(caster_allowed(7, Caster::character));
    // Stored protection 0 shows 20, 80 shows 100, and 81 wraps to 1.
    EXPECT_EQ(spell_protection.decode(0), 20);
    EXPECT_EQ(spell_protection.decode(80), 100);
    EXPECT_EQ(spell_protection.decode(81), 1);
    EXPECT_EQ(spell_protection.decode(99), 19);
}

TEST_F(Scenario, TreasureRanks) {
    const int r = 20;
    // A default rank has a zero gold multiplier, lowest item 2 and only the no-trap choice.
    EXPECT_EQ(rank_gold_multiplier(g, r), (Dice{0, 0, 0}));
    EXPECT_EQ(rank_item_chance(g, r, 1), 0);
    EXPECT_EQ(rank_lowest_item(g, r), 2);
    EXPECT_TRUE(rank_no_trap(g, r));

    set_rank_allows_trap(g, r, 0, true);
    // Trap 0 is the top digit of cell 9 and trap 4 is its units digit. Trap 14 is the units digit
    // of cell 11.
    EXPECT_EQ(g.TREASURE_RANKS(r, 9), 10000);
    set_rank_allows_trap(g, r, 4, true);
    EXPECT_EQ(g.TREASURE_RANKS(r, 9), 10001);
    set_rank_allows_trap(g, r, 14, true);
    EXPECT_EQ(g.TREASURE_RANKS(r, 11), 1);
    EXPECT_TRUE(rank_allows_trap(g, r, 14));
    EXPECT_FALSE(rank_allows_trap(g, r, 15));

    g.TREASURE_RANKS(r, 0) = 1203;  // 3 dice of 12 faces
    g.TREASURE_RANKS(r, 1) = 4507;  // 45 %, + 7
    g.TREASURE_RANKS(r, 6) = 12342;
    // Cell 0 at 1203 gives 3 dice of 12 faces, and cell 1 supplies chance 45 and constant 7. Cell
    // 6 at 12342 reads as multiplier dice {12, 34, 2}.
    EXPECT_EQ(rank_gold_dice(g, r, 0), (Dice{12, 3, 7}));
    EXPECT_EQ(rank_gold_chance(g, r, 0), 45);
    EXPECT_EQ(rank_gold_multiplier(g, r), (Dice{12, 34, 2}));
    g.TRAPS(r - 15, 0) = 251;
    g.TRAPS(r - 15, 1) = 403;
    // Item chances for rank 20 come from trap row 5: 251 gives 25 and 403 gives 40. Rank 3 reads
    // 0.
    EXPECT_EQ(rank_item_chance(g, r, 2), 25);
    EXPECT_EQ(rank_item_chance(g, r, 3), 40);
    EXPECT_EQ(rank_item_chance(g, 3, 2), 0);
    EXPECT_TRUE(trap_adopted(g, r - 15));
    EXPECT_EQ(trap_level(g, r - 15), 3);

    struct Case {
        int days, s;
    };
    for (const Case& c : std::vector<Case>{{0, 7300}, {1, 7400}, {2, 0}, {7300, 7298}}) {
        set_descent_ageing_days(g, c.days);
        int s = 0;
        // Days are spread over digit 1 of cell 8 in ranks 0 to 3, with rank 3 the highest. 0 days
        // is stored as 7300, 1 as 7400 and 7300 as 7298.
        for (int k = 3; k >= 0; --k) s = s * 10 + packing::digit(g.TREASURE_RANKS(k, 8), 1);
        EXPECT_EQ(s, c.s) << c.days;
        EXPECT_EQ(descent_ageing_days(g), c.days);
        EXPECT_EQ(packing::low(g.TREASURE_RANKS(0, 8), 1), 1);  // the no-trap digit stays
    }
}

TEST_F(Scenario, ChestDraws) {
    p.randomize(7);
    const int r = 16;
    // The seed is fixed. With only "no trap" allowed, or with no trap in use, the draw gives none.
    EXPECT_EQ(draw_chest_trap(g, r), field::traps::none);  // only "no trap" is allowed
    g.TREASURE_RANKS(r, 8) = 200;                          // no-trap digit 0, and no trap in use
    EXPECT_EQ(draw_chest_trap(g, r), field::traps::none);
    g.TRAPS(6, field::traps::adopted) = 1;
    set_rank_allows_trap(g, r, 6, true);
    // After trap 6 is adopted and allowed, it is the only choice.
    EXPECT_EQ(draw_chest_trap(g, r), 6);

    g.TREASURE_RANKS(r, 7) = 3;  // three items from 2
    g.TREASURE_RANKS(r, 8) = 201;
    for (int i = 2; i <= 4; ++i) g.ITEMS(i, 8) = 9000;  // hardest to get: drawn again and again
    // Items 2 to 4 are the hardest to get and are redrawn, yet 20 draws still stay within them.
    for (int n = 0; n < 20; ++n) {
        int item = draw_chest_item(g, r, 1, 1);
        EXPECT_GE(item, 2);
        EXPECT_LE(item, 4);
    }
    g.TREASURE_RANKS(r, 8) = 12101;  // lowest item 121: outside the table
    // A lowest item of 121 lies past the table, so the draw gives 0.
    EXPECT_EQ(draw_chest_item(g, r, 1, 1), 0);
}

TEST_F(Scenario, Encounters) {
    const int f = 2;
    // By default every kind allows up to 4 groups, and both placements use pattern 3.
    for (int kind = 1; kind <= 4; ++kind) EXPECT_EQ(encounter_max_groups(g, f, kind), 4);
    EXPECT_EQ(encounter_pattern(g, f, false), 3);
    EXPECT_EQ(encounter_pattern(g, f, true), 3);
    const int codes[] = {3, 4, 0, 1, 2};
    for (int pattern = 1; pattern <= 5; ++pattern) {
        // The code is (pattern + 2) mod 5, so pattern 1 stores 3 and pattern 5 stores 2.
        // pattern_from_code inverts it.
        EXPECT_EQ(pattern_code(pattern), codes[pattern - 1]);
        EXPECT_EQ(pattern_from_code(pattern_code(pattern)), pattern);
    }
    g.ENCOUNTERS(f, 0) = 17321;  // random pattern code 3 (pattern 1), placed code 2 (pattern 5)
    EXPECT_EQ(encounter_pattern(g, f, false), 1);
    EXPECT_EQ(encounter_pattern(g, f, true), 5);
    // The same cell also gives kind 2 up to 2 groups and kind 3 up to 3.
    EXPECT_EQ(encounter_max_groups(g, f, 2), 2);
    EXPECT_EQ(encounter_max_groups(g, f, 3), 3);
    // Negative and huge values must still name a pattern from 1 to 5 for both placements.
    for (float stored : {-4000.0f, -7000.0f, -1e30f, 1e30f}) {  // damaged codes still name a pattern
        g.ENCOUNTERS(f, 0) = stored;
        for (bool placed : {false, true}) {
            EXPECT_GE(encounter_pattern(g, f, placed), 1) << stored;
            EXPECT_LE(encounter_pattern(g, f, placed), 5) << stored;
        }
    }
    g.ENCOUNTERS(f, 3) = 10;
    g.ENCOUNTERS(f, 4) = 19;
    // Cells 3 and 4 give kind 2's range of monsters, 10 to 19.
    EXPECT_EQ(encounter_range(g, f, 2).first, 10);
    EXPECT_EQ(encounter_range(g, f, 2).last, 19);
}

TEST_F(Scenario, RangeDrawIsBounded) {
    p.randomize(3);
    // A range wholly past row 119 gives −1, and a single-row range gives that row.
    EXPECT_EQ(draw_range_monster(g, 120, 140), -1);
    EXPECT_EQ(draw_range_monster(g, 5, 5), 5);
    set_monster_frequency(g, 4, 1);
    int m = draw_range_monster(g, 4, 4);
    EXPECT_EQ(m, 4);
    // A range mostly above the table still gives a row of it.
    m = draw_range_monster(g, 110, 200);
    EXPECT_GE(m, 110);
    EXPECT_LE(m, 119);
}

TEST_F(Scenario, HugeStoredValuesReadAsNoneAndDrawsStayBounded) {
    p.randomize(5);
    // Stored values as large as a single-precision cell takes, read through every kind of reader.
    g.MONSTERS(0, field::monsters::experience) = 1e30f;
    g.MONSTERS(0, field::monsters::companion) = 1e30f;
    g.MONSTERS(0, field::monsters::type) = -1e30f;
    (void)monster_experience(g, 0);
    EXPECT_EQ(monster_type(g, 0), -1);
    EXPECT_EQ(monster_companion(g, 0), -1);
    g.ROSTER(0, field::roster::age) = 1e30f;
    (void)age_years(g.ROSTER(0, field::roster::age));
    g.CLASSES(0, field::classes::exp_base) = 1e30f;
    g.RULES(field::rules::exp_growth_stop) = 3e9f;
    // A huge base with a growth stop of 3e9 must still give a positive total.
    EXPECT_GT(class_experience_for_level(g, 0, 30), 0);
    EXPECT_GE(price_from_params({cell_param(1e30), 0, 0}), 0);

    const int r = 16;
    g.TREASURE_RANKS(r, 8) = 3e9f;  // a lowest item far above the table
    g.TREASURE_RANKS(r, 7) = 99;
    // A lowest item of 3e9 or −3e9 gives 0 rather than an index outside the table.
    EXPECT_EQ(draw_chest_item(g, r, 1, 1), 0);
    g.TREASURE_RANKS(r, 8) = -3e9f;
    EXPECT_EQ(draw_chest_item(g, r, 1, 1), 0);
    const int extremes[] = {-2147483647 - 1, 2147483647};
    // The full int range still gives −1 or a row from 0 to 119.
    const int m = draw_range_monster(g, extremes[0], extremes[1]);
    EXPECT_GE(m, -1);
    EXPECT_LE(m, 119);
}

TEST_F(Scenario, SystemTailReset) {
    g.ITEMS(3, 15) = 123;
    g.ITEMS(3, 16) = 456;
    g.ITEMS(120, 26) = 60000;
    g.MONSTERS(7, 19) = 789;
    g.MONSTERS(7, 25) = 321;
    g.TERMS(field::terms::pub) = "pub";
    g.TERMS(field::terms::hp) = "HP";
    g.ABILITY_NAMES(0) = "STR";
    // Only tail columns and some terms are reset. Item cell 15 and monster cell 19 keep their
    // values, and cells 16, 26 and 25 go to 0. Pub keeps "pub", while HP and the ability names
    // return to their Shift-JIS defaults.
    reset_system_tail(g);
    EXPECT_EQ(g.ITEMS(3, 15), 123);
    EXPECT_EQ(g.ITEMS(3, 16), 0);
    EXPECT_EQ(g.ITEMS(120, 26), 0);
    EXPECT_EQ(g.MONSTERS(7, 19), 789);
    EXPECT_EQ(g.MONSTERS(7, 25), 0);
    EXPECT_EQ(g.TERMS(field::terms::pub), "pub");
    EXPECT_EQ(g.TERMS(field::terms::hp), plat::sj("ＨＰ"));
    EXPECT_EQ(g.TERMS(field::terms::boots), plat::sj("靴"));
    EXPECT_EQ(g.TERMS(field::terms::prayer), plat::sj("祈祷"));
    EXPECT_EQ(g.ABILITY_NAMES(0), plat::sj("体力"));
    EXPECT_EQ(g.ABILITY_NAMES(7), plat::sj("魅力"));
}

}  // namespace
