// The victory's items, the chest's gold and the end of the chest.
#include <string>

#include "chests/chest_detail.h"
#include "data/arith.h"
#include "data/characters.h"
#include "data/floors.h"
#include "data/monsters.h"
#include "data/rules.h"
#include "data/treasure.h"
#include "platform/numfmt.h"
#include "platform/sjis.h"
#include "spells/detail.h"
#include "ui/text.h"
#include "ui/ui.h"

using plat::sj;
using namespace spells_detail;

namespace {

// The chest's monster: the MONSTERS row of the first group as the battle set it up; -1 for none.
int chest_monster(const Game& g) {
    // The chest's monster row is the first group's value divided by 100, so 1234 gives row 12; a
    // negative value or a row outside the MONSTERS table gives -1.
    const long long m = whole(g.GROUP_KILLS(0)) / 100;
    return m >= 0 && m < field::monsters::rows && g.GROUP_KILLS(0) >= 0 ? static_cast<int>(m) : -1;
}

// Only a rule value of exactly 1 counts, and it picks both the shown name column and the +10000
// added to the stored item code.
bool identified_names(const Game& g) { return whole(g.RULES(field::rules::unknown_item_names)) == 1; }

// The first free slot of the first member that `takes`, in marching order: {row, slot} or {-1, 0}.
template <class Takes>
std::pair<int, int> receiver(Game& g, Takes takes) {
    // Members are tried from slot 1 upward, and those with no roster row or refused by `takes` are
    // skipped; within a member the lowest empty slot (code 0) wins.
    for (int m = 1; m <= members(g); ++m) {
        const int r = member_row(g, m);
        if (r < 0 || !takes(r)) continue;
        for (int s = 1; s <= item_slots(g); ++s)
            if (roster_slot(g, r, s) == 0) return {r, s};
    }
    // No member has room, so the caller has nowhere to put the item.
    return {-1, 0};
}

// The item is announced and the two message rows are cleared again before the slot is written.
// With identified names, item 57 is stored as 10057.
void hand_over(Game& g, int r, int s, int item) {
    blank_at(g, 9, 19, 50);
    blank_at(g, 11, 19, 50);
    print_at(g, 9, 28, g.ROSTER_NAMES(r) + sj("は"));
    print_at(g, 11, 26, g.ITEM_NAMES(item, identified_names(g) ? 0 : 1) + sj(" を手にいれた"));
    TMWAIT(g);
    blank_at(g, 9, 19, 50);
    blank_at(g, 11, 19, 50);
    roster_slot(g, r, s) = static_cast<float>(item + (identified_names(g) ? 10000 : 0));
}

}  // namespace

ChestNext CHEST_ITEMS(Game& g) {
    const ChestState& c = g.BATTLE.chest;
    for (int row = 6; row <= 15; ++row) blank_at(g, row, 9, 60);
    g.scr.fill_box(0, 0, 639, 285, 0);
    const int floor = static_cast<int>(c.floor);
    // A site whose last digit is 4 or more pays from the cell's three prizes instead of from the
    // monster's treasure rank.
    if (whole(g.WORK.battle_site) % 10 >= 4) {
        const long long feature = whole(c.cell_feature);
        for (int k = 0; k < 3; ++k) {
            const int prize = cell_item(whole(c.prizes[k]));
            if (prize != 0) {
                const auto [r, s] = receiver(g, [](int) { return true; });
                // Once a prize finds no free slot, the remaining prizes are dropped and the step
                // goes on to the gold.
                if (r < 0) return ChestNext::gold;
                hand_over(g, r, s, prize);
                // Feature 23 marks floors 1-15 as done, once for each prize handed over.
                if (feature == 23 && floor >= 1 && floor <= 15) set_floor_done(g, floor, 1);
            }
            // With a feature above 28, only the first prize entry is looked at, even when it is
            // empty.
            if (feature > 28) break;
        }
        return ChestNext::gold;
    }
    // Otherwise the items come from the monster's guard treasure row, and ranks below the first
    // chest row give nothing.
    const int mon = chest_monster(g);
    const int rank = mon >= 0 ? monster_guard_treasure_row(g, mon) : -1;
    if (rank < field::treasure_ranks::first_chest_row) return ChestNext::gold;
    for (int n = 1; n <= 3; ++n) {
        // Each of up to three draws must pass its own chance, and the first failure, an empty draw
        // or a full party ends the drawing.
        if (rank_item_chance(g, rank, n) < rnd(g) * 100) break;
        const int item = draw_chest_item(g, rank, monster_level(g, mon), floor);
        if (item == 0) break;
        const auto [r, s] = receiver(g, [&](int row) { return able(condition_code(g, row)); });
        if (r < 0) break;
        hand_over(g, r, s, item);
    }
    return ChestNext::gold;
}

namespace {

// The share of gold, in single precision as the chest reckons it; 0 when the rank gives none.
float gold_share(Game& g) {
    const int mon = chest_monster(g);
    if (mon < 0) return 0;
    // The guard row is used only for site digit 3 together with a fixed encounter of 1; every
    // other fight uses the wandering row.
    const bool guard = whole(g.WORK.battle_site) % 10 == 3 && whole(g.WORK.fixed_encounter) == 1;
    const int r = guard ? monster_guard_treasure_row(g, mon) : monster_wandering_treasure_row(g, mon);
    if (r < 0) return 0;
    const auto col = [&](int k) { return whole(g.TREASURE_RANKS(r, k)); };
    // No gold when the multiplier column is 0, or when no chance column reaches 100 (the chance is
    // the hundreds part).
    if (col(6) == 0 || (col(1) < 100 && col(3) < 100 && col(5) < 100)) return 0;
    // No gold also when every dice column is 0 and no chance column has a fixed amount in its last
    // two digits.
    if (col(0) == 0 && col(2) == 0 && col(4) == 0 && col(1) % 100 == 0 && col(3) % 100 == 0 &&
        col(5) % 100 == 0)
        return 0;
    // Rolls `count` dice of `faces` sides and sums them, with at most 1000 rolls; either value at
    // 0 or below gives 0.
    const auto dice = [&](long long faces, long long count) {
        float sum = 0;
        if (count > 0 && faces > 0)
            for (long long k = 0; k < count && k < 1000; ++k)
                sum += static_cast<float>(
                    arith::int_floor(static_cast<float>(rnd(g)) * static_cast<float>(faces) + 1));
        return sum;
    };
    float T = 0;
    for (int n = 0; n < 3; ++n) {
        // The even column packs faces*100+count and the odd one chance*100+bonus: 610 and 5020
        // roll ten six-sided dice and add 20 plus that sum on a 50% chance. The dice are rolled
        // whether or not the chance passes.
        const float S = dice(col(2 * n) / 100, col(2 * n) % 100);
        if (static_cast<float>(col(2 * n + 1) / 100) > static_cast<float>(rnd(g)) * 100)
            T += static_cast<float>(col(2 * n + 1) % 100) + S;
    }
    const long long mult = col(6);
    // Multiplier 2053 gives 3 plus the sum of five two-sided dice: units digit fixed, tens and
    // hundreds the count, thousands up the faces.
    const float M = static_cast<float>(mult % 10) + dice(mult / 1000, (mult / 10) % 100);
    const float G = T * M * g.RULES(field::rules::party_max);
    const float A = std::max(1.0f, g.BATTLE.chest.able_count);
    // The total is split over the chest's able count, never less than 1, and floored.
    float P = static_cast<float>(arith::int_floor(G / A));
    // Any computed share below 6, zero included, is replaced by floor(rnd*4)+2, so only the early
    // returns above reach CHEST_GOLD as 0.
    if (P < 6) P = static_cast<float>(arith::int_floor(static_cast<float>(rnd(g)) * 4 + 2));
    return P;
}

}  // namespace

ChestNext CHEST_GOLD(Game& g) {
    const float P = gold_share(g);
    for (int row = 0; row <= 15; ++row) blank_at(g, row, 0, 70);
    g.scr.fill_box(1, 1, 639, 285, 0);
    if (P < 1) {
        print_at(g, 10, 30, sj("金は手に入らなかった"));
        TMWAIT(g);
        return ChestNext::end;
    }
    print_at(g, 9, 28, g.TERMS(field::terms::party) + sj("のメンバーは"));
    print_at(g, 11, 26, sj("それぞれ ") + plat::print_form(P) + sj(" の金を手にいれた"));
    TMWAIT(g);
    // Each member with a roster row gains the same share, except a member that repeated_member
    // reports.
    for (int m = 1; m <= members(g); ++m)
        if (const int r = member_row(g, m); r >= 0 && !repeated_member(g, m))
            add_total(g, r, field::roster_totals::gold, P);
    return ChestNext::end;
}

void CHEST_END(Game& g) {
    g.scr.fill_box(38, 98, 576, 263, 0);
    for (int row = 0; row <= 12; ++row) blank_at(g, row, 4, 75);
    // One cell is blanked per member, on rows 16 onward.
    for (int m = 1; m <= members(g); ++m) blank_at(g, 15 + m, 10, 1);
}
