#include <gtest/gtest.h>

#include "data/items.h"
#include "platform/platform.h"
#include "town/town_fixture.h"

namespace {

namespace fr = field::roster;
using builder::ItemSpec;

struct Shop : TownRun {
    explicit Shop(S s = {}) : TownRun(std::move(s)) {
        join(0, "太郎");
        g.PICKED_SLOT = 1;
        g.RULES(field::rules::goal_item) = 0;
    }
    void item(int i, int kind, long long price, int stock = 9999) {
        builder::make_item(g, i, ItemSpec{.kind = kind, .price = price, .name = "品", .unknown = "謎"});
        g.ITEM_NAMES(i, 0) = sj("品") + std::to_string(i);
        g.SHOP_STOCK(i) = static_cast<float>(stock);
    }
    double slot(int r, int s) const { return g.ROSTER(r, fr::items - 1 + s); }
};

TEST(Shop, ItemPanelsOfSixEightAndTenSlots) {
    struct Case {
        int slots;
        std::vector<int> columns;  // of slots 1 ... on rows 18 and 19
    };
    const Case cases[] = {
        {6, {8, 26, 44}},
        {8, {8, 26, 44, 62}},
        {10, {1, 17, 33, 49, 65}},
    };
    for (const Case& c : cases) {
        Shop t;
        t.g.RULES(field::rules::item_slots) = static_cast<float>(c.slots);
        for (int s = 1; s <= c.slots; ++s) {
            t.item(s, 6, 10);
            t.g.ITEM_NAMES(s, 0) = sj("とても長い名前の品物") + std::to_string(s % 10);
            t.give(0, s, s);
        }
        t.give(0, 1, 1, 1);     // equipped
        t.give(0, 2, 2, 2);     // cursed: no mark
        t.give(0, 3, 3, 1, 0);  // equipped, not identified
        t.enter(Section::SHOP_SCREEN);
        const std::size_t per_row = c.columns.size();
        const std::size_t width = c.slots == 10 ? 14 : 16;
        for (int s = 1; s <= c.slots; ++s) {
            const int row = 18 + (s - 1) / static_cast<int>(per_row);
            const int col = c.columns[static_cast<std::size_t>(s - 1) % per_row];
            const std::string shown =
                s == 3 ? "謎?" : plat::to_utf8(plat::cut_whole(t.g.ITEM_NAMES(s, 0), width));
            EXPECT_EQ(
                t.at(row, col, col + static_cast<int>(shown.size()) / 3 * 2 + 1).substr(0, shown.size()),
                shown)
                << c.slots << " slot " << s;
        }
        EXPECT_EQ(t.at(18, c.columns[0] - 1, c.columns[0] - 1), "*");
        EXPECT_EQ(t.at(18, c.columns[1] - 1, c.columns[1] - 1), "");
        EXPECT_EQ(t.at(18, c.columns[2] - 1, c.columns[2] - 1), "*");
        EXPECT_EQ(t.g.SHOP_STATE.item_count, c.slots);
        EXPECT_EQ(t.g.SHOP_STATE.unidentified_count, 1);
        EXPECT_EQ(t.g.SHOP_STATE.sellable_count, c.slots - 3);
    }
}

TEST(Shop, MenuRefusesWhatCannotBeDone) {
    struct Case {
        int items;  // identified, unequipped items carried (of 8 slots)
        int gold;
        float revealed;
        S input;
        Section reached;  // SHOP_SCREEN: refused
    };
    const Case cases[] = {
        {8, 10, 0, S().key("1"), Section::SHOP_SCREEN},
        {8, 10, 0, S().click(60, 420), Section::SHOP_SCREEN},
        {7, 0, 0, S().key("1"), Section::SHOP_SCREEN},
        {7, 1, 0, S().key("1"), Section::SHOP_BUY},
        {0, 1, 0, S().key("2"), Section::SHOP_SCREEN},
        {1, 1, 0, S().click(150, 407), Section::SHOP_SELL},
        {1, 1, 0, S().key("4"), Section::SHOP_SCREEN},
        {1, 1, 0, S().key("3"), Section::SHOP_GATHER},
        {1, 1, 0, S().click(60, 431), Section::SHOP_SCREEN},
        {1, 1, 0, S().click(130, 420), Section::SHOP_SCREEN},
        {1, 1, 0, S().key("5"), Section::SHOP_SCREEN},
    };
    for (const Case& c : cases) {
        Shop t(c.input);
        t.g.RULES(field::rules::unknown_item_names) = c.revealed;
        for (int s = 1; s <= c.items; ++s) {
            t.item(s, 6, 10);
            t.give(0, s, s);
        }
        t.set_gold(0, c.gold);
        t.enter(Section::SHOP_SCREEN);
        const Section after = t.trail.size() > 1 ? t.trail[1] : Section::SHOP_SCREEN;
        EXPECT_EQ(after, c.reached) << &c - cases;
    }
    // Identification only with unidentified items and unidentified names in use; with one
    // member "0" leaves for the town with the music closed.
    Shop id(S().key("4"));
    id.item(1, 6, 10);
    id.give(0, 1, 1, 0, 0);
    id.enter(Section::SHOP_SCREEN);
    EXPECT_TRUE(id.went_through(Section::SHOP_IDENTIFY));
    Shop revealed(S().key("4").key("0"));
    revealed.g.RULES(field::rules::unknown_item_names) = 1;
    revealed.item(1, 6, 10);
    revealed.give(0, 1, 1, 0, 0);
    revealed.enter(Section::SHOP_SCREEN);
    EXPECT_FALSE(revealed.went_through(Section::SHOP_IDENTIFY));
    EXPECT_TRUE(revealed.went_through(Section::TOWN_SCREEN));
    EXPECT_EQ(revealed.media().back(), "CLOSE MIDI1");
}

TEST(Shop, CatalogueListsStockedPricedItemsByGroup) {
    Shop t;
    t.item(1, 6, 10);        // belongings come last
    t.item(2, 0, 10, 0);     // no stock
    t.item(3, 0, 0);         // no price
    t.item(4, 0, 10);        // the goal
    t.item(5, 8, 10, 3);     // a large weapon is a weapon
    t.item(6, 7, 10, 1500);  // boots before accessories
    t.item(7, 5, 10);
    t.g.RULES(field::rules::goal_item) = 4;
    t.set_gold(0, 5);
    t.play(S().key("1"));
    t.enter(Section::SHOP_SCREEN);
    EXPECT_EQ(std::vector<int>(t.g.SHOP_ROWS.begin() + 1, t.g.SHOP_ROWS.begin() + 6),
              (std::vector<int>{5, 6, 7, 1, 0}));
    EXPECT_EQ(t.at(2, 76), "  3");
    EXPECT_EQ(t.at(3, 76), " ∞");
    EXPECT_EQ(t.at(2, 0, 0), "1");
    EXPECT_EQ(t.at(5, 39, 40), "非");
}

TEST(Shop, EquipMarksForTheShopper) {
    struct Case {
        float field0_extra, field1, field16;
        const char* mark;  // columns 37-42
    };
    // The shopper: an evil male fighter of race 0, sexes and races in use.
    const Case cases[] = {
        {0, 10000, 0, "クラス"},  // class 0 barred
        {10, 0, 10, " 性格"},     // good only, a wrong alignment cannot equip it
        {10, 0, 0, "  可"},       // good only, but it only curses
        {0, 0, 2, " 性別"},       // female only
        {0, 0, 22, "  可"},       // female only, curses
        {0, 0, 100, " 種族"},     // race 0 barred
    };
    for (const Case& c : cases) {
        Shop t(S().key("1"));
        t.g.RULES(field::rules::use_sexes) = 1;
        t.g.RULES(field::rules::use_races) = 0;
        t.g.ROSTER(0, fr::profile) = 300;
        t.item(1, 0, 10);
        t.g.ITEMS(1, 0) += c.field0_extra;
        t.g.ITEMS(1, 1) = c.field1;
        t.g.ITEMS(1, 16) = c.field16;
        t.set_gold(0, 5);
        t.enter(Section::SHOP_SCREEN);
        EXPECT_EQ(t.at(2, 37, 42), c.mark) << &c - cases;
    }
}

TEST(Shop, PagingFollowsTheGroupsAndTheEmptyLastPage) {
    // Fifteen weapons end with item 120: "N" goes on with the armour (the unsettled step).
    Shop full(S().key("1").key("N"));
    for (int i = 106; i <= 120; ++i) full.item(i, 0, 10);
    full.item(1, 1, 10);
    full.set_gold(0, 5);
    full.enter(Section::SHOP_SCREEN);
    EXPECT_EQ(full.g.SHOP_PAGING.page, 2);
    EXPECT_EQ(full.g.SHOP_ROWS[1], 1);
    EXPECT_EQ(full.g.SHOP_ROWS[2], 0);

    // 120 items whose last listed is item 119: page 9 is empty, "N" there starts again, "R" goes back.
    auto many = [](S s) {
        auto t = std::make_unique<Shop>(std::move(s));
        for (int i = 1; i <= 119; ++i) t->item(i, 6, 10);
        t->item(120, 0, 10);
        t->set_gold(0, 5);
        return t;
    };
    S to_nine = S().key("1");
    for (int k = 0; k < 8; ++k) to_nine.key("n");
    auto nine = many(to_nine);
    nine->enter(Section::SHOP_SCREEN);
    EXPECT_EQ(nine->g.SHOP_PAGING.page, 9);
    EXPECT_EQ(nine->g.SHOP_ROWS[1], 0);
    EXPECT_EQ(nine->g.SHOP_PAGING.end_flag, 1);
    EXPECT_EQ(nine->row(0).substr(28), "Page  9");
    auto again = many(S(to_nine).key("N"));
    again->enter(Section::SHOP_SCREEN);
    EXPECT_EQ(again->g.SHOP_PAGING.page, 1);
    EXPECT_EQ(again->g.SHOP_ROWS[1], 120);
    auto back = many(S(to_nine).key("r"));
    back->enter(Section::SHOP_SCREEN);
    EXPECT_EQ(back->g.SHOP_PAGING.page, 8);
    EXPECT_EQ(back->g.SHOP_ROWS[1], 105);
    auto first = many(S().key("1").key("n").key("n").key("u"));
    first->enter(Section::SHOP_SCREEN);
    EXPECT_EQ(first->g.SHOP_ROWS[1], 120);
    // "R" on page 1 does nothing.
    auto one = many(S().key("1").key("r"));
    one->enter(Section::SHOP_SCREEN);
    EXPECT_EQ(one->g.SHOP_PAGING.page, 1);
}

TEST(Shop, Purchases) {
    // Gold equal to the price is paid; the screen stays; the stock falls unless unlimited.
    Shop equal(S().key("1").key("1").key("1"));
    equal.item(1, 0, 100, 1);
    equal.item(2, 0, 50, 9999);
    equal.item(3, 0, 1, 5000);
    equal.set_gold(0, 150);
    equal.enter(Section::SHOP_SCREEN);
    EXPECT_EQ(equal.gold(0), 0);
    EXPECT_EQ(equal.slot(0, 1), 10001);
    EXPECT_EQ(equal.slot(0, 2), 10002);
    EXPECT_EQ(equal.g.SHOP_STOCK(1), 0);
    EXPECT_EQ(equal.g.SHOP_STOCK(2), 9999);
    // Item 1 dropped out and the rows moved up.
    EXPECT_EQ(equal.g.SHOP_ROWS[1], 2);
    EXPECT_EQ(equal.trail.back(), Section::SHOP_BUY);

    // Too little gold: the message, nothing changes.
    Shop poor(S().key("1").key("1"));
    poor.item(1, 0, 100, 5000);
    poor.set_gold(0, 99);
    poor.enter(Section::SHOP_SCREEN);
    EXPECT_EQ(poor.gold(0), 99);
    EXPECT_EQ(poor.slot(0, 1), 0);
    EXPECT_EQ(poor.g.SHOP_STOCK(1), 5000);

    // The purchase that fills the last slot returns to the menu; a damaged gap is filled first.
    Shop last(S().key("1").key("1"));
    last.item(1, 0, 1);
    last.item(2, 6, 1);
    for (int s = 1; s <= 8; ++s)
        if (s != 3) last.give(0, s, 2);
    last.set_gold(0, 5);
    last.enter(Section::SHOP_SCREEN);
    EXPECT_EQ(last.slot(0, 3), 10001);
    EXPECT_EQ(last.slot(0, 8), 10002);
    EXPECT_EQ(std::count(last.trail.begin(), last.trail.end(), Section::SHOP_SCREEN), 2);
}

TEST(Shop, SaleAndIdentificationPricesFollowCharm) {
    struct Case {
        float in_use;
        long long price;
        const char* key;  // "2" sale, "4" identification
        int gold_after;
    };
    const Case cases[] = {
        {1, 1000, "2", 1420},        {1, 1000, "4", 1000 - 280}, {0, 1000, "2", 1400},
        {0, 20000000, "2", 8001000}, {1, 1, "2", 1000},
    };
    for (const Case& c : cases) {
        Shop t(S().key(c.key).key("1"));
        t.g.RULES(field::rules::ability_in_use + 7) = c.in_use;
        set_ability(t.g, 0, 7, 15);
        t.item(1, 6, c.price, 7999);
        t.give(0, 1, 1, 0, std::string(c.key) == "2" ? 1 : 0);
        t.set_gold(0, 1000);
        t.enter(Section::SHOP_SCREEN);
        EXPECT_EQ(t.gold(0), c.gold_after) << &c - cases;
    }
}

TEST(Shop, SaleRulesAndLimits) {
    // 999,999,990 + 100 stops at 1,000,000,000; stock 7999 grows, 8000 and 9999 stay.
    const int stocks[] = {7999, 8000, 9999};
    for (int stock : stocks) {
        Shop t(S().key("2").key("1"));
        t.g.RULES(field::rules::ability_in_use + 7) = 0;
        t.item(1, 6, 250, stock);
        t.give(0, 1, 1);
        t.give(0, 2, 1);
        t.set_gold(0, 999999990);
        t.enter(Section::SHOP_SCREEN);
        EXPECT_EQ(t.gold(0), 1000000000);
        EXPECT_EQ(t.g.SHOP_STOCK(1), stock == 7999 ? 8000 : stock);
        EXPECT_EQ(t.slot(0, 1), 10001);
        EXPECT_EQ(t.slot(0, 2), 0);
        // One of two sold: the list again, not the menu.
        EXPECT_EQ(t.trail.back(), Section::SHOP_SELL);
    }
    // Refusals: not identified, equipped, no price.
    struct Refusal {
        int equip, identified;
        long long price;
        const char* text;
    };
    const Refusal refusals[] = {
        {0, 0, 10, "鑑別していない"}, {1, 1, 10, "装備している"}, {0, 1, 0, "そのアイテム"}};
    for (const Refusal& c : refusals) {
        Shop t(S().key("2").key("1"));
        t.item(1, 6, c.price);
        t.give(0, 1, 1, c.equip, c.identified);
        t.enter(Section::SHOP_SCREEN);
        EXPECT_EQ(t.slot(0, 1), make_slot(c.identified, c.equip, 1));
        EXPECT_EQ(t.row(1), "");  // the refusal's pause is over and its row blank again
    }
    // A click at x 370 sells in the sale list and is ignored in the identification list.
    Shop sale(S().key("2").click(370, 70));
    sale.item(1, 6, 10);
    sale.give(0, 1, 1);
    sale.enter(Section::SHOP_SCREEN);
    EXPECT_EQ(sale.slot(0, 1), 0);
    Shop ident(S().key("4").click(370, 70).click(360, 70));
    ident.item(1, 6, 10);
    ident.give(0, 1, 1, 0, 0);
    ident.give(0, 2, 1, 0, 0);
    ident.set_gold(0, 100);
    ident.enter(Section::SHOP_SCREEN);
    EXPECT_EQ(ident.slot(0, 1), 10001);
    EXPECT_EQ(ident.slot(0, 2), 1);
}

TEST(Shop, GatheringGoldAndThePicker) {
    // Two members: the picker, then "3" gathers into the shopper unless the total passes 10^9.
    const int second[] = {400000000, 400000001};
    for (int gold : second) {
        Shop t(S().key("2").key("3"));
        t.join(1, "花子");
        t.set_gold(0, 600000000);
        t.set_gold(1, gold);
        t.enter(Section::SHOP_ENTRY);
        const bool over = gold == 400000001;
        EXPECT_EQ(t.gold(1), over ? gold : 1000000000);
        EXPECT_EQ(t.gold(0), over ? 600000000 : 0);
    }
    // "0" with two members goes back to the picker, whose "0" leaves with the music closed.
    Shop t(S().key("1").key("0").key("0"));
    t.join(1, "花子");
    t.enter(Section::SHOP_ENTRY);
    EXPECT_EQ(std::count(t.trail.begin(), t.trail.end(), Section::SHOP_ENTRY), 2);
    EXPECT_EQ(t.trail.back(), Section::TOWN_MENU);
    EXPECT_EQ(t.media().back(), "CLOSE MIDI1");
}

}  // namespace
