// The items, item names and shop stock of a generated scenario.
#include <initializer_list>
#include <utility>

#include "data/items.h"
#include "generator/run.h"

namespace {

namespace I = field::items;

// One item: its name and the columns it sets over the default row, as column: value pairs.
struct ItemRow {
    // Copied into the item's name column by gen_item_names; in a PartyItem row it may be nullptr,
    // and gen_party_items then leaves the item's name as it was.
    const char* name;
    // set_columns writes these pairs in order, so a column listed twice would keep its last value.
    // Columns not listed keep what gen_items wrote as the default row.
    std::initializer_list<std::pair<int, float>> cols;
};

// Items 1 to 43.
const ItemRow kItems[] = {
    {"Broken Item", {}},
    {"FOOD", {{0, 5006}, {11, 10002}, {14, 100}}},
    {"MAGIC BOMB", {{0, 5006}, {8, 2000}, {11, 10003}, {14, 500}}},
    {"SWORD", {{0, 5000}, {4, 801}, {5, 250}, {6, 5254}, {14, 50}}},
    {"ARMOR", {{0, 4901}, {14, 50}}},
    {"SHIELD", {{0, 4903}, {14, 50}}},
    {"SWORD -1", {{0, 15000}, {4, 401}, {6, 5148}, {14, 100}}},
    {"ARMOR -1", {{0, 15101}, {14, 100}}},
    {"HELMET", {{0, 4902}, {14, 50}}},
    {"GLOVES", {{0, 4904}, {14, 50}}},
    {"SWORD +1", {{0, 5000}, {4, 802}, {5, 250}, {6, 5355}, {8, 2000}, {14, 100}}},
    {"ARMOR +1", {{0, 4801}, {8, 2000}, {14, 100}}},
    {"SHIELD +1", {{0, 4803}, {8, 2000}, {14, 100}}},
    {"HELMET +1", {{0, 4802}, {8, 2000}, {14, 100}}},
    {"SHOES", {{0, 4907}, {6, 5052}, {7, 4}, {14, 50}}},
    {"SHIELD -1", {{0, 15103}, {14, 100}}},
    {"HELMET -1", {{0, 15102}, {14, 100}}},
    {"GLOVES -1", {{0, 15104}, {14, 100}}},
    {"GLOVES +1", {{0, 4804}, {8, 2000}, {14, 100}}},
    {"SWORD +2", {{0, 5000}, {4, 1003}, {5, 250}, {6, 5456}, {8, 4000}, {14, 200}}},
    {"ARMOR +2", {{0, 4701}, {8, 4000}, {14, 200}}},
    {"SHIELD +2", {{0, 4703}, {8, 4000}, {14, 200}}},
    {"HELMET +2", {{0, 4702}, {8, 4000}, {14, 200}}},
    {"GLOVES +2", {{0, 4704}, {8, 4000}, {14, 200}}},
    {"SHOES -1", {{0, 15107}, {14, 100}}},
    {"SWORD -2", {{0, 15000}, {4, 201}, {6, 5146}, {14, 200}}},
    {"ARMOR -2", {{0, 15201}, {14, 200}}},
    {"SHIELD -2", {{0, 15203}, {14, 200}}},
    {"HELMET -2", {{0, 15202}, {14, 200}}},
    {"GLOVES -2", {{0, 15204}, {14, 200}}},
    {"SHOES +1", {{0, 4807}, {6, 5054}, {7, 4}, {14, 100}}},
    {"SWORD +3", {{0, 5000}, {4, 1004}, {5, 250}, {6, 5557}, {8, 6000}, {14, 300}}},
    {"ARMOR +3", {{0, 4601}, {8, 6000}, {14, 300}}},
    {"SHIELD +3", {{0, 4603}, {8, 6000}, {14, 300}}},
    {"HELMET +3", {{0, 4602}, {8, 6000}, {14, 300}}},
    {"SWORD +4", {{0, 5000}, {4, 1206}, {5, 250}, {6, 5658}, {8, 8000}, {14, 400}}},
    {"ARMOR +4", {{0, 4501}, {8, 8000}, {14, 400}}},
    {"SHIELD +4", {{0, 4503}, {8, 8000}, {14, 400}}},
    {"SWORD +5", {{0, 5000}, {4, 1408}, {5, 250}, {6, 5860}, {8, 9000}, {14, 500}}},
    {"ARMOR +5", {{0, 4401}, {8, 9000}, {14, 500}}},
    {"HEALING RING", {{0, 5005}, {5, 51}, {11, 1}}},
    {"MAP", {{0, 5006}, {8, 9000}, {11, 41}, {14, 100}}},
    {"AMULET",
     {{0, 4005}, {4, 10000}, {5, 55}, {7, 11110}, {8, 10111}, {9, 11111}, {10, 11111}, {14, 10000}, {15, 10000}}},
};
// The last item number, equal to the number of kItems rows; item i reads kItems[i - 1]. A row
// added to kItems is neither named nor written unless this grows with it.
constexpr int kAmulet = 43;

// The party of six's changes, over the rows above (no name: the name stays).
struct PartyItem {
    // Row index into ITEMS and ITEM_NAMES, not an index into kItems.
    int item;
    ItemRow row;
};
// Applied over the rows gen_items wrote. For example, item 3 (MAGIC BOMB) becomes MEDICINE with
// column 11 = 10008 and column 14 = 200, while columns 0 and 8 keep 5006 and 2000.
const PartyItem kPartyItems[] = {
    {2, {nullptr, {{11, 10001}}}},
    {3, {"MEDICINE", {{11, 10008}, {14, 200}}}},
    {41, {"HEALING RING", {{0, 5005}, {5, 51}, {8, 7000}, {11, 0}, {14, 10000}}}},
    {42, {"MAP", {{0, 5006}, {8, 9000}, {11, 58}}}},
    {43, {nullptr, {{11, 16}}}},
};

// Class bars (column 1) of items 4-40 for the party's four classes; the others bar none.
struct ClassBar {
    float bars;
    std::initializer_list<int> items;
};
// No item appears in two lists. After gen_party_items, items 4-40 missing from every list have
// class_flags 0; for example, item 5 (ARMOR) gets 0 and item 4 (SWORD) gets 100.
const ClassBar kClassBars[] = {
    {100, {4, 6, 9, 11, 12, 13, 21, 31}},
    {110, {10, 14, 20, 22, 32, 33, 37}},
    {1110, {19, 23, 24, 34, 35, 36, 38, 39, 40}},
};

// Writes only the listed columns, so a row with no pairs (Broken Item) keeps the default row
// untouched.
void set_columns(Game& g, int i, const ItemRow& row) {
    for (const auto& [c, v] : row.cols) g.ITEMS(i, c) = v;
}

// Writes the same count to the initial stock and to the shop stock.
void set_stock(Game& g, int i, float n) {
    g.INITIAL_STOCK(i) = n;
    g.SHOP_STOCK(i) = n;
}

}  // namespace

// Clears both name columns of every row, then names rows 1 to 43. Row 0 and any row above 43 keep
// empty names.
void gen_item_names(GenRun& run) {
    Game& g = run.g;
    for (int i = 0; i < I::rows; ++i) {
        g.ITEM_NAMES(i, field::item_names::name).clear();
        g.ITEM_NAMES(i, field::item_names::unidentified_name).clear();
    }
    for (int i = 1; i <= kAmulet; ++i) g.ITEM_NAMES(i, field::item_names::name) = kItems[i - 1].name;
}

void gen_items(GenRun& run) {
    Game& g = run.g;
    for (int i = 0; i < I::rows; ++i) {
        // Every column starts at 0, so a column that neither the four defaults nor kItems names
        // ends at 0.
        for (int c = 0; c < I::fields; ++c) g.ITEMS(i, c) = 0;
        g.ITEMS(i, I::kind) = 5008;
        g.ITEMS(i, I::hp_per_step) = 50;
        g.ITEMS(i, I::ability_change) = 5050;
        g.ITEMS(i, I::broken_into) = 100;
    }
    // Row 0 gets a different kind from the default row, and no kItems row overlays it.
    g.ITEMS(0, I::kind) = 5006;
    for (int i = 1; i <= kAmulet; ++i) set_columns(g, i, kItems[i - 1]);
}

// Zeroes both stocks of every item, then gives row 0 a shop stock of 777 and an initial stock of
// 1, and gives items 2 and 3 9999 each.
void gen_stock(GenRun& run) {
    Game& g = run.g;
    for (int i = 0; i < I::rows; ++i) set_stock(g, i, 0);
    g.SHOP_STOCK(0) = 777;
    g.INITIAL_STOCK(0) = 1;
    set_stock(g, 2, 9999);
    set_stock(g, 3, 9999);
}

void gen_party_stock(GenRun& run) {
    // Items 4, 5 and 6 (SWORD, ARMOR, SHIELD) get 9999. This has to follow gen_stock, whose
    // zeroing would otherwise undo it.
    for (int i : {4, 5, 6}) set_stock(run.g, i, 9999);
}

void gen_party_items(GenRun& run) {
    Game& g = run.g;
    for (const auto& [i, row] : kPartyItems) {
        if (row.name) g.ITEM_NAMES(i, field::item_names::name) = row.name;
        // The amulet's base columns are written again before its party change, which sets column
        // 11 to 16 on top of them.
        if (i == kAmulet) set_columns(g, i, kItems[kAmulet - 1]);
        set_columns(g, i, row);
    }
    // Resets the class bars of items 4-40 before the lists are applied, so only listed items carry
    // a nonzero value.
    for (int i = 4; i <= 40; ++i) g.ITEMS(i, I::class_flags) = 0;
    for (const auto& [bars, list] : kClassBars)
        for (int i : list) g.ITEMS(i, I::class_flags) = bars;
    // Item 42 (MAP) ends with both stocks at 0.
    set_stock(g, 42, 0);
}
