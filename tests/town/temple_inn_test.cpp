#include <gtest/gtest.h>

#include "data/items.h"
#include "platform/platform.h"
#include "town/town_fixture.h"

namespace {

namespace fr = field::roster;
namespace frt = field::roster_totals;
namespace rl = field::rules;

// ---- the temple ----

struct Temple : TownRun {
    explicit Temple(S s = {}) : TownRun(std::move(s)) {
        join(0, "太郎");
        set_gold(0, 10000);
    }
    // Roster row 1 in town with `status` at level 3.
    void patient(float status) {
        waiting(1, "病人", status);
        g.ROSTER(1, fr::level) = 3;
        g.ROSTER(1, fr::hp) = 0;
        g.ROSTER(1, fr::max_hp) = 30;
        set_ability(g, 1, 1, 10);  // half the scale: no health modifier
    }
};

TEST(Temple, ConditionsPricesAndOutcomes) {
    struct Case {
        float status;
        const char* word;
        int fee;
        double draw;
        float after;
    };
    // New-scenario rules: fees 0, 50, 100, 200, 300 a level; cures 100 %, revivals 75 %.
    const Case cases[] = {
        {11, "", 0, 0.99, 1},             // asleep only: the paralysis rule wakes it
        {1100, "毒麻痺", 150, 0.5, 100},  // the poison rule takes only the poison
        {11000, "石化", 300, 0.99, 1},
        {20000, "死亡", 600, 0.74, 1},
        {20000, "死亡", 600, 0.75, 25000},
        {25000, "霊魂", 900, 0.9, 30000},
    };
    for (const Case& c : cases) {
        Temple t(S().key("1").key("1").key("1"));
        t.patient(c.status);
        t.g.RULES(rl::temple_revival_ageing) = 300;  // three years
        t.p.script_draws({c.draw});
        Temple list(S().key("1"));
        list.patient(c.status);
        list.enter(Section::TEMPLE_ENTRY);
        EXPECT_EQ(list.at(5, 59), c.word);
        t.enter(Section::TEMPLE_ENTRY);
        EXPECT_EQ(t.gold(0), 10000 - c.fee) << c.status;
        EXPECT_EQ(t.g.ROSTER(1, fr::status), c.after) << c.status;
        const bool revived = c.status >= 20000 && c.after == 1;
        EXPECT_EQ(t.g.ROSTER(1, fr::hp), revived ? 30 : 0);
        EXPECT_EQ(t.g.ROSTER(1, fr::age), kYoung + (revived ? 1095 : 0));
    }
}

TEST(Temple, HealthMovesTheRateAndThePayerMustAfford) {
    // Health 20 of 20 adds 20 to a revival's 75 %, health 0 takes 20 away.
    struct Case {
        int health;
        double draw;
        float after;
    };
    for (const Case& c : {Case{20, 0.94, 1}, Case{0, 0.55, 25000}}) {
        Temple t(S().key("1").key("1").key("1"));
        t.patient(20000);
        set_ability(t.g, 1, 1, c.health);
        t.p.script_draws({c.draw});
        t.enter(Section::TEMPLE_ENTRY);
        EXPECT_EQ(t.g.ROSTER(1, fr::status), c.after);
    }
    // A payer too poor is ignored; one with exactly the fee pays it.
    Temple poor(S().key("1").key("1").key("1"));
    poor.patient(20000);
    poor.set_gold(0, 599);
    poor.enter(Section::TEMPLE_ENTRY);
    EXPECT_EQ(poor.gold(0), 599);
    EXPECT_EQ(poor.g.ROSTER(1, fr::status), 20000);
    EXPECT_EQ(poor.p.draws_taken(), 0);
    Temple exact(S().key("1").key("1").key("1"));
    exact.patient(20000);
    exact.set_gold(0, 600);
    exact.p.script_draws({0.1});
    exact.enter(Section::TEMPLE_ENTRY);
    EXPECT_EQ(exact.gold(0), 0);
}

TEST(Temple, TwentyPatientsAndWhoIsListed) {
    // Nineteen rows; the twentieth shows once one is helped.
    Temple t(S().key("1").key("1").key("1"));
    for (int r = 1; r < 20; ++r) {
        t.waiting(r, "死", 20000);
        t.g.ROSTER_NAMES(r) = "P" + std::to_string(r);
    }
    t.g.ROSTER(0, fr::status) = 20000;  // the payer itself, dead, in the party
    t.p.script_draws({0.1});
    Temple before(S().key("1"));
    for (int r = 1; r < 20; ++r) before.waiting(r, "死", 20000);
    before.g.ROSTER(0, fr::status) = 20000;
    before.enter(Section::TEMPLE_ENTRY);
    EXPECT_NE(before.at(23, 59), "");
    t.enter(Section::TEMPLE_ENTRY);
    EXPECT_EQ(t.g.ROSTER(0, fr::status), 1);
    EXPECT_EQ(t.at(23, 15, 17), "P19");
    // A dead character on a dungeon floor, the lost and the normal are not listed: nobody, so the
    // menu again.
    Temple none(S().key("1"));
    none.waiting(1, "死", 20000);
    none.g.ROSTER(1, fr::level) = 2003;
    none.waiting(2, "失", 30000);
    none.enter(Section::TEMPLE_ENTRY);
    EXPECT_EQ(std::count(none.trail.begin(), none.trail.end(), Section::TEMPLE_ENTRY), 2);
}

TEST(Temple, ItemServiceMarksAndFees) {
    struct Case {
        int equip;
        bool cursed;
        int item_alignment;
        float use_alignments;
        bool marked;
    };
    const Case cases[] = {
        {2, false, 0, 1, true},  {0, true, 0, 1, false},  {1, true, 0, 1, true},   {1, false, 1, 1, true},
        {1, false, 1, 0, false}, {1, false, 3, 1, false}, {1, false, 0, 1, false},
    };
    for (const Case& c : cases) {
        Temple t(S().key("2"));
        builder::make_item(t.g, 5, builder::ItemSpec{.kind = 1, .price = 1000, .name = "鎧"});
        t.g.ITEMS(5, 0) =
            static_cast<float>(t.g.ITEMS(5, 0) + (c.cursed ? 10000 : 0) + 10 * c.item_alignment);
        t.g.RULES(rl::use_alignments) = c.use_alignments;
        t.g.ROSTER(0, fr::profile) = 300;  // evil
        t.give(0, 1, 5, c.equip);
        t.enter(Section::TEMPLE_ENTRY);
        EXPECT_EQ(t.at(4, 27, 27), c.marked ? "!" : "") << &c - cases;
    }
    // Fee 100 % of the price, 90 % with charm at its maximum; price 0 costs nothing; slot 2 of three.
    struct Fee {
        float charm_in_use;
        int charm;
        long long price;
        int gold_after;
    };
    const Fee fees[] = {{0, 20, 1000, 9000}, {1, 20, 1000, 9100}, {1, 10, 0, 10000}};
    for (const Fee& f : fees) {
        Temple t(S().key("2").key("2"));
        t.g.RULES(rl::ability_in_use + 7) = f.charm_in_use;
        set_ability(t.g, 0, 7, f.charm);
        builder::make_item(t.g, 5, builder::ItemSpec{.kind = 1, .price = f.price, .name = "鎧"});
        t.give(0, 1, 6);
        t.give(0, 2, 5);
        t.give(0, 3, 7);
        t.enter(Section::TEMPLE_ENTRY);
        EXPECT_EQ(t.gold(0), f.gold_after);
        EXPECT_EQ(t.g.ROSTER(0, fr::items + 1), 10007);
        EXPECT_EQ(t.g.ROSTER(0, fr::items + 2), 0);
    }
    // A click at x 370 is ignored; a party of one carrying nothing is back at the menu.
    Temple wide(S().key("2").click(370, 70));
    builder::make_item(wide.g, 5, builder::ItemSpec{.kind = 1, .price = 0, .name = "鎧"});
    wide.give(0, 1, 5);
    wide.enter(Section::TEMPLE_ENTRY);
    EXPECT_EQ(wide.g.ROSTER(0, fr::items), 10005);
    Temple empty(S().key("2"));
    empty.enter(Section::TEMPLE_ENTRY);
    EXPECT_EQ(std::count(empty.trail.begin(), empty.trail.end(), Section::TEMPLE_ENTRY), 2);
}

// ---- the inn ----

struct Inn : TownRun {
    explicit Inn(S s = {}) : TownRun(std::move(s)) {
        join(0, "太郎", 1, 10, 30);
        g.RULES(rl::inn_hp) = 5;
        g.RULES(rl::inn_price + 2) = 20;
        g.ROSTER_TOTALS(0, frt::holy_max) = 7;
        g.ROSTER_TOTALS(0, frt::magic_max) = 9;
    }
};

TEST(Inn, RoomStaysRepeatUntilFullOrPoor) {
    Inn t(S().key("3"));
    t.set_gold(0, 100);
    t.enter(Section::INN_ENTRY);
    EXPECT_EQ(t.gold(0), 20);
    EXPECT_EQ(t.g.ROSTER(0, fr::hp), 30);
    EXPECT_EQ(t.g.ROSTER(0, fr::age), kYoung + 28);
    EXPECT_EQ(t.g.ROSTER_TOTALS(0, frt::holy_now), 7);
    EXPECT_EQ(t.g.ROSTER_TOTALS(0, frt::magic_now), 9);
    // Full: the inn starts over; grade 3 is boxed, yet choosing it does nothing.
    EXPECT_EQ(std::count(t.trail.begin(), t.trail.end(), Section::INN_ENTRY), 2);
    EXPECT_EQ(t.p.screen().cell_colour(12, 13), 6);

    Inn poor(S().key("3"));
    poor.set_gold(0, 45);
    poor.enter(Section::INN_ENTRY);
    EXPECT_EQ(poor.gold(0), 5);
    EXPECT_EQ(poor.g.ROSTER(0, fr::hp), 20);
    EXPECT_EQ(std::count(poor.trail.begin(), poor.trail.end(), Section::INN_ENTRY), 1);
    EXPECT_EQ(poor.p.screen().cell_colour(12, 13), 2);
    EXPECT_EQ(poor.at(12, 13), "3   二人部屋            (１週に  5 ＨＰ回復)             20");
}

TEST(Inn, LobbyTimeByTheRule) {
    struct Case {
        int inn_time;
        std::vector<double> draws;
        int days;
    };
    const Case cases[] = {{0, {}, 1}, {1, {}, 0}, {2, {}, 7}, {3, {0.1}, 7}, {3, {0.5}, 0}};
    for (const Case& c : cases) {
        Inn t(S().key("1"));
        t.g.RULES(rl::inn_price) = 10;
        t.g.RULES(rl::inn_time) = static_cast<float>(10000 * c.inn_time);
        t.g.ROSTER(0, fr::hp) = 30;
        for (double d : c.draws) t.p.script_draws({d});
        t.set_gold(0, 100);
        t.enter(Section::INN_ENTRY);
        EXPECT_EQ(t.g.ROSTER(0, fr::age), kYoung + c.days) << c.inn_time;
        EXPECT_EQ(t.gold(0), 100 - 10);
        EXPECT_EQ(t.g.ROSTER(0, fr::hp), 30);
        // The lobby is taken once; a party of one is back in town with the music closed.
        EXPECT_TRUE(t.went_through(Section::TOWN_SCREEN));
    }
}

TEST(Inn, RetirementDuringAStayAndRefusals) {
    Inn t(S().key("2").key("x"));
    t.set_gold(0, 1000);
    t.g.ROSTER(0, fr::age) = -7911 - 6;  // 80 until the seventh day
    t.enter(Section::INN_ENTRY);
    EXPECT_EQ(t.g.ROSTER(0, fr::status), 30000);
    EXPECT_EQ(t.party(), 0);
    EXPECT_EQ(t.g.ROSTER(0, fr::hp), 10);
    // Two left of three: the inn starts over with the picker.
    Inn two(S().key("1").key("2").key("x"));
    two.join(1, "花子");
    two.join(2, "次郎");
    two.set_gold(0, 1000);
    two.g.ROSTER(0, fr::age) = -7911 - 6;
    two.enter(Section::INN_ENTRY);
    EXPECT_EQ(two.party(), 2);
    EXPECT_EQ(std::count(two.trail.begin(), two.trail.end(), Section::INN_ENTRY), 2);

    // A room at full hit points is ignored; a grade above the gold gives the message; clicks on
    // the outline's x edges count, on its y edges not.
    Inn full(S().key("3").click(118, 152).key("5").click(498, 138));
    full.g.ROSTER(0, fr::hp) = 30;
    full.set_gold(0, 30);
    full.g.RULES(rl::inn_price + 4) = 100;
    full.g.RULES(rl::inn_price) = 10;
    full.enter(Section::INN_ENTRY);
    EXPECT_EQ(full.gold(0), 20);  // the lobby, by the click at x 118
    Inn dear(S().key("5"));
    dear.g.RULES(rl::inn_price + 4) = 100;
    dear.set_gold(0, 30);
    dear.enter(Section::INN_ENTRY);
    EXPECT_EQ(dear.gold(0), 30);
    EXPECT_EQ(dear.g.ROSTER(0, fr::age), kYoung);
}

}  // namespace
