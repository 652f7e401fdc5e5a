/*
 * Drives IHYJ, ITBR, HYOJI2 and service_price on roster row 4, the current character. The
 * constructor defines items 25, 26 and 27, the last priced at 0. Each test sets rules, fills slots
 * with give, calls a routine and reads back screen text, pixels or roster cells. exact_floor gives
 * the whole-number results the price test expects.
 */
#include "data/characters.h"
#include "data/rules.h"
#include "party_fixture.h"
#include "platform/platform.h"

namespace {

struct ItemsTest : PartyTest {
    // The constructor sets current_char to this row, so every routine works on its items.
    static constexpr int kRow = 4;
    ItemsTest() {
        g.WORK.current_char = kRow;
        make_item(
            25,
            {.kind = 0, .weight = 7, .broken = 1, .price = 1000, .name = "ロングソード", .unknown = "剣"});
        make_item(26, {.kind = 1, .weight = 20, .price = 1000, .name = "プレートメイル", .unknown = "鎧"});
        make_item(27, {.kind = 6, .weight = 3, .price = 0, .name = "薬草", .unknown = "草"});
    }
    bool boxed(int s) const {
        return pixel(216, 36 * s + 67) == plat::palette(15) && pixel(217, 36 * s + 68) == plat::palette(1);
    }
};

// Only equipped items weigh. Slots 2, 3 and 5 give 20 + 3 + 7 = 30, and the carried sword in slot
// 1 adds nothing. The limit is 12 x 5 = 60.
TEST_F(ItemsTest, IhyjListsNamesMarksAndTheEquippedWeight) {
    g.RULES(field::rules::item_slots) = 8;
    g.RULES(field::rules::item_weight) = 1;
    g.RULES(field::rules::weight_limit) = 1005;           // 5 per point of strength
    g.ROSTER(kRow, field::roster::abilities) = 1200 + 9;  // strength 12
    give(kRow, 1, 25, 0);                                 // carried: no weight
    give(kRow, 2, 26, 2);                                 // equipped under a curse: weighs
    give(kRow, 3, 27, 1, 0);                              // equipped, not identified
    give(kRow, 5, 25, 1);                                 // equipped, identified
    IHYJ(g);
    // Slot 5 starts row 8, so the first four slots share row 7. Equipped items carry "*", and the
    // unidentified herb shows its unknown name and "?".
    EXPECT_EQ(at(7, 0), "       ロングソード     *プレートメイル   *草?");
    EXPECT_EQ(at(8, 0, 30), "      *ロングソード");
    EXPECT_EQ(at(6, 17), "装備アイテム重量   30     装備可能重量    60");

    // Every item always known by its true name: no "?".
    g.RULES(field::rules::unknown_item_names) = 1;
    IHYJ(g);
    EXPECT_EQ(at(7, 43), "薬草");
}

// With ten slots a name gets 14 bytes. "A" plus six two-byte kana is 13 bytes, and a seventh kana
// would make 15, so it is dropped whole.
TEST_F(ItemsTest, IhyjWithTenSlotsCutsNamesWithoutSplittingACharacter) {
    g.RULES(field::rules::item_slots) = 10;
    make_item(30, {.name = "ABCDEFGHIJKLMNOP"});
    make_item(31, {.name = "Aあいうえおかきく"});
    give(kRow, 1, 30);
    give(kRow, 6, 31);
    // The eight-slot case prints weights on row 6, so this text shows whether IHYJ draws there.
    p.screen().locate(6, 0);
    p.screen().print("row six stays");
    IHYJ(g);
    EXPECT_EQ(at(7, 1, 16), "ABCDEFGHIJKLMN");
    EXPECT_EQ(at(8, 1, 16), "Aあいうえおか");
    EXPECT_EQ(row(6), "row six stays");  // weights are off
}

// The low three digits name the item, so 25 becomes its broken form 1 and item 30 stays 30. The
// thousands digit drops. The ten-thousands digit stays, and it is set only when unknown_item_names
// is 1.
TEST_F(ItemsTest, ItbrTurnsTheItemIntoItsBrokenFormUnequipped) {
    make_item(30, {.kind = 5, .broken = 30});
    const struct {
        float code;
        float names_known;
        float after;
    } cases[] = {
        {11025, 0, 10001}, {12025, 0, 10001}, {1025, 0, 1}, {1025, 1, 10001}, {25, 0, 1}, {11030, 0, 10030},
    };
    for (const auto& c : cases) {
        g.RULES(field::rules::unknown_item_names) = c.names_known;
        g.ROSTER(kRow, field::roster::items + 2) = c.code;  // slot 3
        g.ROSTER(kRow, field::roster::items + 3) = 11026;
        // spell_code 3 picks items + 2. The neighbour items + 3 must not change.
        g.WORK.spell_code = 3;
        ITBR(g);
        EXPECT_EQ(g.ROSTER(kRow, field::roster::items + 2), c.after) << c.code;
        EXPECT_EQ(g.ROSTER(kRow, field::roster::items + 3), 11026);
    }
}

// Filled slots are numbered in order, slot s on text row 2 s + 2. list_result counts them.
TEST_F(ItemsTest, Hyoji2ListsNumbersNamesAndBoxes) {
    g.RULES(field::rules::item_slots) = 10;
    g.RULES(field::rules::ability_in_use + 7) = 0;  // charm not in use: the shop pays 40 %
    g.WORK.list_mode = 0;
    HYOJI2(g);
    EXPECT_EQ(g.WORK.list_result, 0);
    EXPECT_FALSE(boxed(0));
    for (int r = 3; r <= 22; ++r) EXPECT_EQ(row(r), "");

    for (int s = 2; s <= 10; ++s) give(kRow, s, 25);
    give(kRow, 4, 26, 1);
    HYOJI2(g);
    EXPECT_EQ(g.WORK.list_result, 9);
    EXPECT_EQ(row(4), "");  // the empty first slot takes no number
    EXPECT_FALSE(boxed(0));
    EXPECT_EQ(row(6), "                         1   ロングソード            400");
    EXPECT_EQ(at(10, 24), " 3  *プレートメイル          400");
    EXPECT_EQ(at(22, 24, 27), " 9");
    // boxed(s) is slot s + 1: slot 2 is for sale, and slot 4 holds the equipped plate.
    EXPECT_TRUE(boxed(1));
    EXPECT_FALSE(boxed(3));  // equipped: not for sale

    give(kRow, 1, 25);
    HYOJI2(g);
    EXPECT_EQ(g.WORK.list_result, 10);
    EXPECT_EQ(at(4, 24, 27), " 1");
    // The tenth number prints as the single byte 'A', not "10".
    EXPECT_EQ(at(22, 24, 26), " A");
    EXPECT_EQ(p.screen().cell_byte(22, 25), 'A');
}

// Which lines the three services box.
TEST_F(ItemsTest, Hyoji2BoxesTheLinesEachServiceTakes) {
    // Mode 0 boxes the carried, identified, priced sword, plus the carried unknown one when names
    // are known. Mode 1 boxes the two unidentified ones. Mode 2 boxes all five, even the item
    // priced 0.
    g.RULES(field::rules::item_slots) = 6;
    give(kRow, 1, 25, 0, 1);  // carried, identified
    give(kRow, 2, 25, 2, 1);  // cursed, identified
    give(kRow, 3, 25, 2, 0);  // cursed, not identified
    give(kRow, 4, 25, 0, 0);  // carried, not identified
    give(kRow, 5, 27, 0, 1);  // price 0
    const struct {
        float mode, names_known;
        bool boxed[5];
    } cases[] = {
        {0, 0, {true, false, false, false, false}},
        {0, 1, {true, false, false, true, false}},
        {1, 0, {false, false, true, true, false}},
        {2, 0, {true, true, true, true, true}},
    };
    for (const auto& c : cases) {
        g.scr.cls();
        g.WORK.list_mode = c.mode;
        g.RULES(field::rules::unknown_item_names) = c.names_known;
        HYOJI2(g);
        for (int s = 0; s < 5; ++s) EXPECT_EQ(boxed(s), c.boxed[s]) << "mode " << c.mode << " slot " << s;
    }
    EXPECT_EQ(at(6, 28, 46), "*ロングソード");
    EXPECT_EQ(at(8, 28, 46), "*剣");
}

// Difficulty is 20 from the fixture. With charm 15 used, selling at 50 % is INT(4200 x 50 / 4000)
// = 52 %, so 1000 lists as 520. Identifying at 20 % is 3800 x 20 / 4000 = 19 %, so 190.
TEST_F(ItemsTest, Hyoji2PricesByServiceAndCharm) {
    g.RULES(field::rules::item_slots) = 6;
    g.RULES(field::rules::identify_fee) = 20;
    give(kRow, 1, 25);
    const struct {
        float mode;
        float sell_percent;
        float charm_used;
        int charm;
        long long price;
        long long listed;
    } cases[] = {
        {0, 50, 0, 15, 1000, 500},
        {0, 50, 1, 15, 1000, 520},
        {0, 50, 1, 7, 1000, 480},
        {1, 50, 1, 15, 1000, 190},
        {0, 50, 1, 15, 30000000, 15600000},
        {0, 50, 0, 0, 19999999, 9999999},
        {0, 100, 1, 20, 19999999, 21999998},  // 110 % of the price: wider than 32 bits on the way
        {0, 1e30f, 0, 0, 1000, 999999999},    // a damaged per cent: held at what nine places show
    };
    for (const auto& c : cases) {
        g.WORK.list_mode = c.mode;
        g.RULES(field::rules::buy_back_rate) = c.sell_percent;
        g.RULES(field::rules::ability_in_use + 7) = c.charm_used;
        g.ROSTER(kRow, field::roster::abilities + 3) = static_cast<float>(c.charm);
        set_item_price(g, 25, c.price);
        HYOJI2(g);
        EXPECT_EQ(service_price(g, kRow, static_cast<int>(c.mode), 25), c.listed);
        const std::string digits = std::to_string(c.listed);
        // Slot 1's price is right-aligned in columns 47 to 55 of row 4.
        EXPECT_EQ(at(4, 47, 55), std::string(9 - digits.size(), ' ') + digits) << c.price;
    }
}

// Floor of n / d for any signs, in whole numbers.
long long exact_floor(long long n, long long d) {
    if (d < 0) n = -n, d = -d;
    // Division truncates toward zero, so a negative n takes the negated ceiling. For -7 / 2 that
    // is -((7 + 1) / 2) = -4.
    return n >= 0 ? n / d : -((-n + d - 1) / d);
}

// Checks D 10 to 40, charm 0 to 99, three services, per cent 0 to 100 and two prices: 1,878,600
// cases. Only the first five mismatches are printed.
TEST_F(ItemsTest, ServicePricesAreTheExactFractionFloored) {
    // Charm moves the per cent by 20 (charm - D/2) / D points: over 2D that is 40 charm - 20D, so
    // the factor is INT((200D +- (40 charm - 20D)) x per cent / 200D) and the price INT(p x f / 100).
    const int percents[] = {field::rules::buy_back_rate, field::rules::identify_fee,
                            field::rules::uncurse_fee};
    // At D 10 and charm 99 the factor is 288, and 20000308 x 288 is past 32 bits.
    const long long prices[] = {100, 20000308};
    set_item_price(g, 26, prices[1]);
    set_item_price(g, 25, prices[0]);
    g.RULES(field::rules::ability_in_use + 7) = 1;
    int wrong = 0;
    for (int d = 10; d <= 40; ++d) {
        g.WORK.difficulty = static_cast<float>(d);
        for (int charm = 0; charm <= 99; ++charm) {
            g.ROSTER(kRow, field::roster::abilities + 3) = static_cast<float>(charm);
            for (int mode = 0; mode < 3; ++mode) {
                const long long sign = mode == 0 ? 1 : -1;
                for (int pc = 0; pc <= 100; ++pc) {
                    g.RULES(percents[mode]) = static_cast<float>(pc);
                    const long long f =
                        exact_floor((200LL * d + sign * (40LL * charm - 20LL * d)) * pc, 200LL * d);
                    for (int i = 0; i < 2; ++i) {
                        const long long want = exact_floor(prices[i] * f, 100);
                        const long long got = service_price(g, kRow, mode, 25 + i);
                        if (got != want && ++wrong <= 5)
                            ADD_FAILURE()
                                << "D " << d << " charm " << charm << " mode " << mode << " per cent " << pc
                                << " price " << prices[i] << ": " << got << ", not " << want;
                    }
                }
            }
        }
    }
    EXPECT_EQ(wrong, 0);

    // Where the doubles charged one less: both quotients come out whole.
    g.WORK.difficulty = 13;
    g.ROSTER(kRow, field::roster::abilities + 3) = 4;
    g.RULES(field::rules::identify_fee) = 78;
    g.RULES(field::rules::buy_back_rate) = 78;
    set_item_price(g, 25, 1000);
    EXPECT_EQ(service_price(g, kRow, 1, 25), 810);
    EXPECT_EQ(service_price(g, kRow, 0, 26), 15000231);  // a factor of 75
}

}  // namespace
