/*
 * Checks CCHEC3, which rebuilds the slot 1 member's MEMBER_STATE row from roster row 2 and the
 * items it holds: the armour class, the places items fill, and the abilities after item changes,
 * boosts, switched-off partners, an overweight loss and a combat thief's own armour class. The
 * fixture writes abilities through set and held items through wear, and make_item defines items 40
 * to 45, which the case tables combine.
 */
#include <array>
#include <utility>
#include <vector>

#include "data/battle_state.h"
#include "data/characters.h"
#include "data/classes.h"
#include "data/items.h"
#include "data/rules.h"
#include "party_fixture.h"

namespace {

constexpr int kRow = 2;

// One member in slot 1 (roster row 2) with strength 10, health 11, agility 12 and a boost of 1
// on strength; slot 2 holds a second member.
struct Cchec3Test : PartyTest {
    Cchec3Test() {
        join(kRow, "Ａ");
        join(9, "Ｂ");
        set(0, 10);
        set(1, 11);
        set(4, 12);
        g.MEMBER_STATE(0, field::member_state::ability_boosts) = 1;
        make_item(40, {.kind = 0, .ac = -1, .change = 3, .changed = 0});
        make_item(41, {.kind = 1, .ac = -5, .weight = 20});
        make_item(42, {.kind = 6, .ac = -2, .weight = 3, .change = 5, .changed = 1});
        make_item(43, {.kind = 7, .ac = -1, .weight = 2, .change = 2, .changed = 4});
        make_item(44, {.kind = 8, .weight = 10, .change = 4, .changed = 4});
        make_item(45, {.kind = 0, .change = -3, .changed = 0});
    }
    // Ability k lives in roster field abilities + k / 2, with even k in the hundreds and odd k in
    // the last two digits, and the other half is kept: set(0, 10) on 0 stores 1000, and set(1, 11)
    // then makes it 1011.
    void set(int k, int v) {
        float& f = g.ROSTER(kRow, field::roster::abilities + k / 2);
        f = static_cast<float>(k % 2 == 0 ? (static_cast<int>(f) % 100) + 100 * v
                                          : (static_cast<int>(f) / 100) * 100 + v);
    }
    // All ten item slots are emptied before they are filled in order, so no item from an earlier
    // case is left behind. Item 40 in state 1 gets 0 as give's last argument; every other pair
    // gets 1.
    void wear(const std::vector<std::pair<int, int>>& slots) {
        for (int s = 1; s <= 10; ++s) g.ROSTER(kRow, field::roster::items - 1 + s) = 0;
        int s = 1;
        for (auto [item, equip] : slots) give(kRow, s++, item, equip, item == 40 && equip == 1 ? 0 : 1);
    }
    float field(int f) const { return g.MEMBER_STATE(0, f); }
};

TEST_F(Cchec3Test, BuildsArmourClassPlacesAndAbilitiesFromTheEquipment) {
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> slots;  // item, equip state
        float ac;
        std::array<float, 7> places;  // fields 3-8 and 32
        float strength, health, agility;
    } cases[] = {
        {"nothing", {}, 10, {0, 0, 0, 0, 0, 0, 0}, 11, 11, 12},
        {"a belonging", {{42, 1}}, 8, {0, 0, 0, 0, 0, 0, 0}, 11, 11, 12},
        {"boots and a large weapon share a place", {{43, 1}, {44, 1}}, 9, {0, 0, 0, 0, 0, 0, 44}, 11, 11, 16},
        {"carried, cursed and unidentified",
         {{41, 0}, {41, 2}, {40, 1}},
         9,
         {40, 0, 0, 0, 0, 0, 0},
         14,
         11,
         12},
        {"a later weapon takes the place", {{40, 1}, {45, 1}}, 9, {45, 0, 0, 0, 0, 0, 0}, 8, 11, 12},
        {"a full set", {{41, 1}, {40, 1}, {42, 1}, {43, 1}}, 1, {40, 41, 0, 0, 0, 0, 43}, 14, 11, 14},
    };
    // Every worn item's ac counts, but in these cases a change shows only from an item that ends
    // up in a place. For the full set the armour class is 10 − 5 − 1 − 2 − 1 = 1, strength is 11 +
    // 3 = 14 and agility is 12 + 2 = 14, while belonging 42's +5 leaves health at 11.
    for (const auto& c : cases) {
        wear(c.slots);
        CCHEC3(g);
        EXPECT_EQ(field(field::member_state::ac), c.ac) << c.what;
        for (int p = 0; p < 6; ++p)
            EXPECT_EQ(field(field::member_state::equipment + p), c.places[static_cast<std::size_t>(p)])
                << c.what;
        EXPECT_EQ(field(field::member_state::extra_equipment), c.places[6]) << c.what;
        EXPECT_EQ(field(field::member_state::abilities + 0), c.strength) << c.what;
        EXPECT_EQ(field(field::member_state::abilities + 1), c.health) << c.what;
        EXPECT_EQ(field(field::member_state::abilities + 4), c.agility) << c.what;
    }
}

TEST_F(Cchec3Test, ResetsBattleEffectsAndKeepsWhatMustSurvive) {
    for (int f = 0; f < field::member_state::fields; ++f) {
        g.MEMBER_STATE(0, f) = 5;
        g.MEMBER_STATE(2, f) = 7;  // no member in slot 3
    }
    wear({});
    CCHEC3(g);
    for (int f : {field::member_state::regeneration, field::member_state::spell_protection,
                  field::member_state::spells_sealed, field::member_state::damage_bonus,
                  field::member_state::hit_bonus})
        EXPECT_EQ(field(f), 0) << f;
    for (int f : {field::member_state::command, field::member_state::target, field::member_state::spell,
                  field::member_state::drained_levels, field::member_state::ability_boosts + 7,
                  field::member_state::hp_per_step, field::member_state::cover})
        EXPECT_EQ(field(f), 5) << f;
    EXPECT_EQ(field(field::member_state::abilities + 0), 15);  // stored 10 plus the boost of 5
    EXPECT_EQ(g.MEMBER_STATE(2, field::member_state::ac), 7);
    // The same tables give the same rows.
    const auto first = g.MEMBER_STATE;
    // Running CCHEC3 again on its own output must change nothing, so no boost or item change is
    // counted twice.
    CCHEC3(g);
    EXPECT_EQ(g.MEMBER_STATE, first);
}

TEST_F(Cchec3Test, ASwitchedOffAbilityShowsItsPartnerButKeepsItsOwnChanges) {
    g.RULES(field::rules::ability_in_use + 1) = 0;
    wear({{42, 1}, {40, 1}});
    // Item 40 is redefined after wear and still takes effect. Health is switched off, so it starts
    // from strength's stored 10 and then adds item 40's +3 and its own boost of 2.
    make_item(40, {.kind = 0, .change = 3, .changed = 1});
    g.MEMBER_STATE(0, field::member_state::ability_boosts + 1) = 2;
    CCHEC3(g);
    EXPECT_EQ(field(field::member_state::abilities + 1), 10 + 3 + 2);
}

TEST_F(Cchec3Test, OverweightCostsAgility) {
    make_item(50, {.kind = 6});
    const struct {
        float rule, weights, strength, weight, agility, boost, after;
    } cases[] = {
        {2, 1, 4, 20, 12, 0, 12},
        {2, 1, 4, 21, 12, 0, 11},
        {2, 1, 4, 22, 12, 0, 10},
        {2, 1, 4, 40, 12, 0, 1},
        {2, 1, 4, 40, 5, 0, 0},
        {2, 1, 4, 40, 5, -3, -3},
        {1, 1, 4, 40, 12, 0, 12},
        {2, 0, 4, 40, 12, 0, 12},
        // No strength at all: the largest penalty, without dividing by the limit of 0.
        {2, 1, 0, 1, 12, 0, 0},
        {2, 1, 0, 0, 12, 0, 12},
    };
    // The item's weight field is 100 plus the case's weight. With rule 2, weights 1 and strength
    // 4, a weight of 20 costs nothing, while 21 and 22 cost one and two points of agility. The
    // loss stops at 0, yet a boost of −3 still shows below that. Rule 1 or weights 0 cost nothing.
    for (const auto& c : cases) {
        g.RULES(field::rules::overweight_rule) = c.rule;
        g.RULES(field::rules::item_weight) = c.weights;
        g.RULES(field::rules::weight_limit) = 1005;
        set(0, static_cast<int>(c.strength));
        set(4, static_cast<int>(c.agility));
        g.ITEMS(50, field::items::weight) = 100 + c.weight;
        g.MEMBER_STATE(0, field::member_state::ability_boosts + 4) = c.boost;
        wear({{50, 1}});
        CCHEC3(g);
        EXPECT_EQ(field(field::member_state::abilities + 4), c.after)
            << c.rule << " " << c.weights << " " << c.strength << " " << c.weight;
    }
}

TEST_F(Cchec3Test, CombatThievesWithoutEquipmentGetTheirOwnArmourClass) {
    g.CLASSES(3, field::classes::flags) = 10011;
    g.ROSTER(kRow, field::roster::profile) = 103;
    const struct {
        float rule73, level;
        std::vector<std::pair<int, int>> slots;
        float ac;
    } cases[] = {
        {3010, 1, {}, 8},    {3010, 9, {}, 5},        {3010, 30, {}, -2},       {23010, 30, {}, 7},
        {40010, 40, {}, 7},  {3010, 9, {{42, 1}}, 5}, {3010, 30, {{41, 1}}, 5}, {10, 9, {}, 10},
        {3010, 2009, {}, 5}, {103010, 9, {}, 5},  // only the ten-thousands digit is the critical code
    };
    // With pit_damage at 3010, level 1 gives 8, level 9 gives 5 and level 30 gives −2, and level
    // 2009 gives the same as level 9. Belonging 42 keeps the thief's value (5 at level 9), but
    // armour 41 brings back the ordinary 10 − 5 = 5.
    for (const auto& c : cases) {
        g.RULES(field::rules::pit_damage) = c.rule73;
        g.ROSTER(kRow, field::roster::level) = c.level;
        wear(c.slots);
        CCHEC3(g);
        EXPECT_EQ(field(field::member_state::ac), c.ac) << c.rule73 << " level " << c.level;
    }
    // A thief without the combat skill keeps the ordinary armour class.
    g.CLASSES(3, field::classes::flags) = 11;
    g.RULES(field::rules::pit_damage) = 3010;
    wear({});
    CCHEC3(g);
    EXPECT_EQ(field(field::member_state::ac), 10);
}

TEST_F(PartyTest, Cchec3WithAnEmptyPartyChangesNothing) {
    // With nobody in slot 1, the stale armour class of 3 stays.
    g.MEMBER_STATE(0, field::member_state::ac) = 3;
    CCHEC3(g);
    EXPECT_EQ(g.MEMBER_STATE(0, field::member_state::ac), 3);
}

}  // namespace
