// The town's gold rules: an even share and a collection into one purse.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "data/arith.h"
#include "data/characters.h"
#include "party/party.h"
#include "party/party_detail.h"

using namespace party_detail;

namespace {

std::int32_t& purse(Game& g, int s) { return g.ROSTER_TOTALS(member_row(g, s), field::roster_totals::gold); }

// INT(a / n) for a whole a and n above 0.
std::int64_t floor_div(std::int64_t a, std::int64_t n) { return a >= 0 ? a / n : -((-a + n - 1) / n); }

}  // namespace

void GDD(Game& g) {
    const std::vector<int> slots = distinct_member_slots(g);
    const auto n = static_cast<std::int64_t>(slots.size());
    if (n < 1) return;
    // Quotients and remainders per purse: the total itself may pass the 32-bit range.
    std::int64_t quotients = 0;
    std::int64_t remainders = 0;
    for (int s : slots) {
        const std::int64_t gold = purse(g, s);
        const std::int64_t q = floor_div(gold, n);
        quotients += q;
        remainders += gold - n * q;
    }
    const std::int64_t share = quotients + remainders / n;
    const std::int64_t leftover = remainders % n;
    for (int s : slots) purse(g, s) = static_cast<std::int32_t>(share);
    for (std::int64_t i = 0; i < leftover; ++i) purse(g, slots[static_cast<std::size_t>(i)]) += 1;
}

void GTAK(Game& g) {
    const int n = party_size(g);
    std::int64_t total = 0;
    for (int s = 1; s <= n; ++s)
        if (!repeated_member(g, s)) total += purse(g, s);
    if (total > total_ceiling(field::roster_totals::gold)) return;
    for (int s = 1; s <= n; ++s) purse(g, s) = 0;
    const int r = current_char_row(g);
    // Only damaged negative purses add up to less than a purse holds: the purse keeps its least.
    g.ROSTER_TOTALS(r, field::roster_totals::gold) =
        static_cast<std::int32_t>(std::max<std::int64_t>(total, std::numeric_limits<std::int32_t>::min()));
}
