// The item editor's writers and the record move: each field back as written, every other digit kept.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "data/characters.h"
#include "data/items.h"
#include "data/monsters.h"
#include "data/packing.h"
#include "editor/editor_fixture.h"

namespace {

// One editor field as a setter, a getter and its inclusive range lo..hi. The members are plain
// function pointers, so every entry in fields() is a lambda without captures that names kItem
// directly; boolean fields take 1 for true and read back through bit.
struct Field {
    const char* name;
    void (*set)(Game&, int);
    int (*get)(const Game&);
    int lo, hi;
};

// Every writer acts on this item; the cells it shares belong to monster row kItem - 1, which is
// what monster_digits reads.
constexpr int kItem = 7;

int bit(bool v) { return v ? 1 : 0; }

// Every field the item editor writes, with its range.
const std::vector<Field>& fields() {
    // Built once on first call and returned by reference. The tests index their snapshots by
    // position in this list, so the order must stay the same between calls. Some names are
    // prefixes of others ("critical" and "critical frequency", "ability" and "ability amount",
    // "spell degree fire" and "spell degree fire up"), and same_field pairs them.
    static const std::vector<Field> all = {
        {"kind", [](Game& g, int v) { set_item_kind(g, kItem, v); },
         [](const Game& g) { return item_kind(g, kItem); }, 0, 9},
        {"alignment", [](Game& g, int v) { set_item_alignment(g, kItem, v); },
         [](const Game& g) { return item_alignment(g, kItem); }, 0, 6},
        {"ac", [](Game& g, int v) { set_item_armour_class(g, kItem, v); },
         [](const Game& g) { return item_armour_class(g, kItem); }, -30, 30},
        {"cursed", [](Game& g, int v) { set_item_cursed(g, kItem, v == 1); },
         [](const Game& g) { return bit(item_cursed(g, kItem)); }, 0, 1},
        {"class 0", [](Game& g, int v) { set_item_class_barred(g, kItem, 0, v == 1); },
         [](const Game& g) { return bit(item_class_barred(g, kItem, 0)); }, 0, 1},
        {"class 14", [](Game& g, int v) { set_item_class_barred(g, kItem, 14, v == 1); },
         [](const Game& g) { return bit(item_class_barred(g, kItem, 14)); }, 0, 1},
        {"dice faces",
         [](Game& g, int v) {
             Dice d = item_damage_dice(g, kItem);
             d.faces = v;
             set_item_damage_dice(g, kItem, d);
         },
         [](const Game& g) { return item_damage_dice(g, kItem).faces; }, 0, 90},
        {"dice constant",
         [](Game& g, int v) {
             Dice d = item_damage_dice(g, kItem);
             d.constant = v;
             set_item_damage_dice(g, kItem, d);
         },
         [](const Game& g) { return item_damage_dice(g, kItem).constant; }, 0, 90},
        {"hp", [](Game& g, int v) { set_item_hp_per_step(g, kItem, v); },
         [](const Game& g) { return item_hp_per_step(g, kItem); }, -30, 30},
        {"ranged", [](Game& g, int v) { set_item_ranged(g, kItem, v == 1); },
         [](const Game& g) { return bit(item_ranged(g, kItem)); }, 0, 1},
        {"ability amount", [](Game& g, int v) { set_item_ability_change(g, kItem, v); },
         [](const Game& g) { return item_ability_change(g, kItem); }, -20, 20},
        {"ability", [](Game& g, int v) { set_item_changed_ability(g, kItem, v); },
         [](const Game& g) { return item_changed_ability(g, kItem); }, 0, 7},
        {"attacks", [](Game& g, int v) { set_item_attacks(g, kItem, v); },
         [](const Game& g) { return item_attacks(g, kItem); }, -10, 30},
        {"critical", [](Game& g, int v) { set_item_critical_hit(g, kItem, v == 1); },
         [](const Game& g) { return bit(item_critical_hit(g, kItem)); }, 0, 1},
        {"difficulty", [](Game& g, int v) { set_item_difficulty(g, kItem, v); },
         [](const Game& g) { return item_difficulty(g, kItem); }, 0, 9},
        {"use spell", [](Game& g, int v) { set_item_use_spell(g, kItem, v); },
         [](const Game& g) { return item_use_spell(g, kItem); }, 0, 80},
        {"use break", [](Game& g, int v) { set_item_use_break_chance(g, kItem, v); },
         [](const Game& g) { return item_use_break_chance(g, kItem); }, 0, 100},
        {"miracle", [](Game& g, int v) { set_item_miracle(g, kItem, v); },
         [](const Game& g) { return item_miracle(g, kItem); }, 0, 38},
        {"power break", [](Game& g, int v) { set_item_power_break_chance(g, kItem, v); },
         [](const Game& g) { return item_power_break_chance(g, kItem); }, 0, 100},
        {"weight", [](Game& g, int v) { set_item_weight(g, kItem, v); },
         [](const Game& g) { return item_weight(g, kItem); }, 0, 99},
        {"broken into", [](Game& g, int v) { set_item_broken_into(g, kItem, v); },
         [](const Game& g) { return item_broken_into(g, kItem); }, 1, 120},
        {"sex", [](Game& g, int v) { set_item_sex(g, kItem, v); },
         [](const Game& g) { return item_sex(g, kItem); }, 0, 2},
        {"violation", [](Game& g, int v) { set_item_violation(g, kItem, v); },
         [](const Game& g) { return item_violation(g, kItem); }, 0, 7},
        {"race mask", [](Game& g, int v) { set_item_race_mask(g, kItem, v); },
         [](const Game& g) { return item_race_mask(g, kItem); }, 0, 255},
        {"breath cold", [](Game& g, int v) { set_item_breath_chance(g, kItem, 2, v); },
         [](const Game& g) { return item_breath_chance(g, kItem, 2); }, 1, 100},
        {"breath drain", [](Game& g, int v) { set_item_breath_chance(g, kItem, 5, v); },
         [](const Game& g) { return item_breath_chance(g, kItem, 5); }, 1, 100},
        {"breath degree", [](Game& g, int v) { set_item_breath_degree(g, kItem, v); },
         [](const Game& g) { return item_breath_degree(g, kItem); }, 1, 100},
        {"spell nullify", [](Game& g, int v) { set_item_spell_nullify(g, kItem, v); },
         [](const Game& g) { return item_spell_nullify(g, kItem); }, 1, 100},
        {"critical frequency", [](Game& g, int v) { set_item_critical_frequency(g, kItem, v); },
         [](const Game& g) { return item_critical_frequency(g, kItem); }, 1, 4},
        {"direct petrify",
         [](Game& g, int v) { set_item_direct_nullify(g, kItem, DirectSpecial::petrify, v); },
         [](const Game& g) { return item_direct_nullify(g, kItem, DirectSpecial::petrify); }, 1, 100},
        {"critical resist", [](Game& g, int v) { set_item_critical_resist(g, kItem, v); },
         [](const Game& g) { return item_critical_resist(g, kItem); }, 1, 100},
        {"spell damage cold", [](Game& g, int v) { set_item_spell_damage_chance(g, kItem, 1, v); },
         [](const Game& g) { return item_spell_damage_chance(g, kItem, 1); }, 1, 100},
        {"spell degree fire",
         [](Game& g, int v) { set_item_spell_damage_degree(g, kItem, 0, v == 0 ? 1 : v); },
         [](const Game& g) { return item_spell_damage_degree(g, kItem, 0); }, -20, -1},
        {"spell degree fire up", [](Game& g, int v) { set_item_spell_damage_degree(g, kItem, 0, v); },
         [](const Game& g) { return item_spell_damage_degree(g, kItem, 0); }, 1, 100},
        {"paralysis nullify", [](Game& g, int v) { set_item_paralysis_nullify(g, kItem, v); },
         [](const Game& g) { return item_paralysis_nullify(g, kItem); }, 1, 100},
        {"petrify nullify", [](Game& g, int v) { set_item_petrify_nullify(g, kItem, v); },
         [](const Game& g) { return item_petrify_nullify(g, kItem); }, 1, 100},
        {"petrify mode", [](Game& g, int v) { set_item_petrify_gaze_mode(g, kItem, v); },
         [](const Game& g) { return item_petrify_gaze_mode(g, kItem); }, 0, 2},
        {"paralysis mode", [](Game& g, int v) { set_item_paralysis_gaze_mode(g, kItem, v); },
         [](const Game& g) { return item_paralysis_gaze_mode(g, kItem); }, 0, 2},
        {"carry mask", [](Game& g, int v) { set_item_carry_mask(g, kItem, v); },
         [](const Game& g) { return item_carry_mask(g, kItem); }, 0, 8191},
        {"protect 2", [](Game& g, int v) { set_item_protects(g, kItem, 2, v == 1); },
         [](const Game& g) { return bit(item_protects(g, kItem, 2)); }, 0, 1},
        {"protect 13", [](Game& g, int v) { set_item_protects(g, kItem, 13, v == 1); },
         [](const Game& g) { return bit(item_protects(g, kItem, 13)); }, 0, 1},
        {"protect 14", [](Game& g, int v) { set_item_protects(g, kItem, 14, v == 1); },
         [](const Game& g) { return bit(item_protects(g, kItem, 14)); }, 0, 1},
        {"resist cold", [](Game& g, int v) { set_item_resists(g, kItem, ItemResist::cold, v == 1); },
         [](const Game& g) { return bit(item_resists(g, kItem, ItemResist::cold)); }, 0, 1},
        {"resist fire", [](Game& g, int v) { set_item_resists(g, kItem, ItemResist::fire, v == 1); },
         [](const Game& g) { return bit(item_resists(g, kItem, ItemResist::fire)); }, 0, 1},
        {"nullified spell", [](Game& g, int v) { set_item_nullified_spell(g, kItem, v); },
         [](const Game& g) { return item_nullified_spell(g, kItem); }, 0, 80},
    };
    return all;
}

// The monster's digits in the cells it shares with the item.
std::vector<long long> monster_digits(const Game& g) {
    // Four readings from the cells item kItem shares with monster row kItem - 1: packing::high of
    // item cell 26, digit 4 and pair 0 of monster cell 21, and packing::above of monster cell 25
    // at 2. The writers test compares them before and after each write.
    return {packing::high(g.ITEMS(kItem, 26)), packing::digit(g.MONSTERS(kItem - 1, 21), 4),
            packing::pair(g.MONSTERS(kItem - 1, 21), 0), packing::above(g.MONSTERS(kItem - 1, 25), 2)};
}

// Returns true when either name begins the other, since rfind at position 0 is a prefix test. For
// example, "ability" and "ability amount" match, while "class 0" and "class 14" do not. Matched
// pairs are left out of each other's keep-value check.
bool same_field(const Field& a, const Field& b) {
    const std::string x = a.name, y = b.name;
    return x.rfind(y, 0) == 0 || y.rfind(x, 0) == 0;
}

TEST(ItemWriters, EachFieldReadsBackAndEveryOtherFieldKeepsItsValue) {
    // Cells of 9s and of 0s; the monster shares three of them.
    for (float fill : {0.0f, 99999.0f, 19999.0f}) {
        for (const Field& f : fields()) {
            // Tries the lowest value, the highest and the integer midpoint, which C++ rounds
            // toward zero. For example, ac -30..30 gives 0, attacks -10..30 gives 10, and spell
            // degree fire -20..-1 gives -21/2 = -10.
            for (int v : {f.lo, f.hi, (f.lo + f.hi) / 2}) {
                // A fresh game for each value, so no write carries over into the next case.
                edtest::EditorGame t;
                Game& g = t.g;
                // Sets every item cell up to field::items::fields, and both monster cells, to the
                // same fill before anything is read.
                for (int c = 0; c < field::items::fields; ++c) g.ITEMS(kItem, c) = fill;
                g.MONSTERS(kItem - 1, 21) = fill;
                g.MONSTERS(kItem - 1, 25) = fill;
                std::vector<int> others;
                // Takes a snapshot of every field before the write, in fields() order; k below
                // walks that same order to find each field's old value.
                for (const Field& o : fields()) others.push_back(o.get(g));
                const auto monster = monster_digits(g);
                f.set(g, v);
                EXPECT_EQ(f.get(g), v) << f.name << " fill " << fill;
                int k = 0;
                for (const Field& o : fields()) {
                    // Fields whose names match by prefix are not held to their old values here.
                    if (!same_field(o, f)) {
                        EXPECT_EQ(o.get(g), others[k]) << f.name << " moved " << o.name << " fill " << fill;
                    }
                    ++k;
                }
                // The write must also leave the four shared monster readings untouched.
                EXPECT_EQ(monster_digits(g), monster) << f.name << " fill " << fill;
            }
        }
    }
}

// Cells holding out-of-range values (huge, NaN, negative, hugely negative) must still take a
// write. Setting hi on such an item must read back hi, so a writer cannot count on the old cell
// being well formed.
TEST(ItemWriters, DamagedCellsTakeAWriteThatReadsBack) {
    const float damaged[] = {1e30f, std::numeric_limits<float>::quiet_NaN(), -5.0f, -1e30f};
    for (float d : damaged) {
        for (const Field& f : fields()) {
            edtest::EditorGame t;
            Game& g = t.g;
            for (int c = 0; c < field::items::fields; ++c) g.ITEMS(kItem, c) = d;
            g.MONSTERS(kItem - 1, 21) = d;
            g.MONSTERS(kItem - 1, 25) = d;
            (void)f.get(g);  // reads without an error
            f.set(g, f.hi);
            EXPECT_EQ(f.get(g), f.hi) << f.name << " " << d;
        }
    }
}

// Price 50,000,000 leaves cell 14's 10000 alone and adds 5000 to cell 15 on top of its 10000.
// Setting 20000 afterwards must read back 20000, so a later price replaces the earlier one instead
// of adding to it.
TEST(ItemWriters, PriceSplitsExactlyAndKeepsTheProtectionDigits) {
    edtest::EditorGame t;
    Game& g = t.g;
    g.ITEMS(3, 14) = 10000;  // protection against type 14
    g.ITEMS(3, 15) = 10000;  // fire switch
    set_item_price(g, 3, 50000000);
    EXPECT_EQ(g.ITEMS(3, 14), 10000);
    EXPECT_EQ(g.ITEMS(3, 15), 15000);
    set_item_price(g, 3, 20000);
    EXPECT_EQ(item_price(g, 3), 20000);
}

TEST(ItemRecordMove, CopiesTheItemAndKeepsTheMonsterDigits) {
    edtest::EditorGame t;
    Game& g = t.g;
    for (int c = 0; c < 26; ++c) g.ITEMS(5, c) = static_cast<float>(100 + c);
    g.ITEMS(5, 26) = 30123;  // monster 5's frequency 3, carry mask 123
    g.ITEMS(9, 26) = 70000;
    g.MONSTERS(4, 21) = 14321;  // item 5 nullifies spell 43
    g.MONSTERS(4, 25) = 987;    // item 5's corrosion pair 87
    g.MONSTERS(8, 21) = 19999;
    g.MONSTERS(8, 25) = 55501;
    g.ITEM_NAMES(5, 0) = "FIVE";
    g.INITIAL_STOCK(5) = 12;
    g.SHOP_STOCK(5) = 3;
    // Moves item 5 to slot 9. Cells 0 to 25, the name and both stock tables copy over, while the
    // shared cells take only item 5's own digits.
    move_item_record(g, 5, 9);
    for (int c = 0; c < 26; ++c) EXPECT_EQ(g.ITEMS(9, c), 100 + c);
    // 70000 becomes 70123: the low 123 travels with the item, and item 9's leading 7 stays.
    EXPECT_EQ(g.ITEMS(9, 26), 70123);
    // 19999 becomes 14399: only the 43 in the thousands and hundreds of item 5's 14321 moves. The
    // leading 1 and the trailing 99 stay with monster row 8.
    EXPECT_EQ(g.MONSTERS(8, 21), 14399);
    // 55501 becomes 55587: the low pair 87 from 987 moves, and the 555 above it stays.
    EXPECT_EQ(g.MONSTERS(8, 25), 55587);
    EXPECT_EQ(g.ITEM_NAMES(9, 0), "FIVE");
    EXPECT_EQ(g.INITIAL_STOCK(9), 12);
    EXPECT_EQ(g.SHOP_STOCK(9), 3);
    // Onto itself nothing changes.
    const float before = g.MONSTERS(4, 21);
    // With source and target equal, the shared monster cell and cell 26 must come out as they went
    // in.
    move_item_record(g, 5, 5);
    EXPECT_EQ(g.MONSTERS(4, 21), before);
    EXPECT_EQ(g.ITEMS(5, 26), 30123);
}

}  // namespace
