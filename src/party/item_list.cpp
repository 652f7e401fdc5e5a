// A character's items with the price of a town service.
#include <algorithm>

#include "data/arith.h"
#include "data/characters.h"
#include "data/items.h"
#include "data/packing.h"
#include "data/rules.h"
#include "party/party.h"
#include "party/party_detail.h"
#include "platform/platform.h"
#include "ui/box.h"
#include "ui/text.h"

using namespace party_detail;

namespace {

// The largest price the nine places of the list can show.
constexpr long long kPriceCeiling = 999999999;
// Beyond this per cent (only from damaged rules or charm) every listed price is at the ceiling.
constexpr long long kFactorReach = 100000000000;

long long floor_div(long long a, long long b) {
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// The factor worked out in doubles: only for a damaged scale or per cent (not whole, or a scale too
// large for the exact path), where no exact answer is owed.
double factor_in_reals(double rule, double sign, double charm, double d) {
    const double adjust = d > 0 ? 20 * (charm - d / 2) / d : 0;
    return arith::int_floor((100 + sign * adjust) * rule / 100);
}

// Largest scale the exact path takes; the game uses 10-40.
constexpr double kScaleReach = 10000;
// A whole per cent beyond this, times a non-zero charm term, is past kFactorReach for any scale
// the exact path takes.
constexpr double kRuleReach = 1e17;

// The whole per cent a service pays or charges for roster row r: the rule's per cent, moved by
// up to 10 points either way by charm. With scale D and charm c, 100 +- 20 (c - D/2) / D is
// (100D +- (20c - 10D)) / D, so the factor is INT(that x rule / (100D)), floored exactly in
// whole numbers: the doubles lost a unit whenever the quotient came out whole.
long long service_factor(const Game& g, int r, int mode) {
    double rule = 0;
    long long sign = 1;  // + for a sale, - for a fee
    switch (mode) {
        case 0:
            rule = g.RULES(field::rules::buy_back_rate);
            break;
        case 1:
            rule = g.RULES(field::rules::identify_fee);
            sign = -1;
            break;
        case 2:
            rule = g.RULES(field::rules::uncurse_fee);
            sign = -1;
            break;
        default:
            return 0;
    }
    const double d = g.WORK.difficulty;
    // Without a scale (no scenario loaded) charm moves nothing.
    const bool charmed = ability_in_use(g, 7) && d > 0;
    const long long charm = charmed ? ability(g, r, 7) : 0;
    const bool whole =
        arith::int_floor(rule) == rule && (!charmed || (arith::int_floor(d) == d && d <= kScaleReach));
    if (!whole) {
        const double f =
            factor_in_reals(rule, static_cast<double>(sign), static_cast<double>(charm), charmed ? d : 0);
        return std::clamp(arith::round_away(f), -kFactorReach, kFactorReach);
    }
    const long long scale = charmed ? static_cast<long long>(d) : 1;
    const long long num = charmed ? 100 * scale + sign * (20 * charm - 10 * scale) : 100;
    const long long den = 100 * scale;
    if (num == 0) return 0;
    if (rule > kRuleReach || rule < -kRuleReach)
        return (rule > 0) == (num > 0) ? kFactorReach : -kFactorReach;
    // num is at most about 1.1 x 10^6 and rule 10^17: the product needs more than 64 bits.
    __extension__ using wide = __int128;
    const wide product = static_cast<wide>(num) * static_cast<wide>(static_cast<long long>(rule));
    wide q = product / den;
    if (product % den != 0 && product < 0) --q;
    if (q > kFactorReach) return kFactorReach;
    if (q < -kFactorReach) return -kFactorReach;
    return static_cast<long long>(q);
}

// INT(p x f / 100) without forming p x f, which a damaged price and factor can take past 64 bits.
long long hundredth_of_product(long long p, long long f) {
    const long long whole = floor_div(f, 100);
    return p * whole + floor_div(p * (f - 100 * whole), 100);
}

}  // namespace

long long service_price(const Game& g, int r, int mode, int item) {
    const long long f = service_factor(g, r, mode);
    const long long p = item_price(g, item);
    const long long price = hundredth_of_product(p, f);
    return std::min(price, kPriceCeiling);
}

void HYOJI2(Game& g) {
    const int c = current_char_row(g);
    const long long mode = arith::round_away(g.WORK.list_mode);
    for (int row = 3; row <= 22; ++row) blanks(g, row, 0, 80);
    g.scr.fill_box(216, 67, 374, 419, 0);
    g.scr.color(6);

    const bool names_known = g.RULES(field::rules::unknown_item_names) == 1;
    const long long slots = rule_item_slots(g);
    int n = 0;
    for (int s = 0; s < slots; ++s) {
        const double v = roster_slot(g, c, s + 1);
        const int item = slot_item(v);
        if (item == 0) continue;
        ++n;
        const bool identified = slot_identified(v) > 0;
        const int equip = slot_equip(v);
        const long long list_price = service_price(g, c, static_cast<int>(mode), item);
        const bool price_free = item_price(g, item) == 0;
        const bool unboxed = ((equip == 1 || equip == 2) && mode == 0) || (mode == 1 && identified) ||
                             (mode == 0 && !identified && !names_known) ||
                             (price_free && (mode == 0 || mode == 1));
        if (!unboxed) draw_button(g, {216, 36 * s + 67, 374, 36 * s + 95});
        const int row = 2 * s + 4;
        g.scr.locate(row, 24);
        if (n < 10)
            g.scr.print_number(n);
        else
            g.scr.print(" A");
        if (equip == 1 || equip == 2) print_at(g, row, 28, "*");
        print_at(g, row, 29, g.ITEM_NAMES(item, identified || names_known ? 0 : 1));
        g.scr.locate(row, 47);
        g.scr.print_using("#########", {static_cast<double>(list_price)});
    }
    g.WORK.list_result = static_cast<float>(n);
}
