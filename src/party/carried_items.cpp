// A character's carried items and their wear.
#include <algorithm>
#include <string>

#include "data/arith.h"
#include "data/characters.h"
#include "data/items.h"
#include "data/packing.h"
#include "data/rules.h"
#include "party/party.h"
#include "party/party_detail.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/text.h"

using namespace party_detail;
using plat::sj;

namespace {

bool weights_on(const Game& g) { return rule_item_weight(g) == 1; }

}  // namespace

// Lists the slots in two text rows, marking equipped items with "*" and unidentified names with
// "?", then adds the weight line when weights are on.
void IHYJ(Game& g) {
    const int r = current_char_row(g);
    const int n = rule_item_slots(g);
    blanks(g, 7, 0, 80);
    blanks(g, 8, 0, 80);
    // Ten slots use 16-wide columns from column 0; any other count uses 18-wide columns shifted 6
    // to the right.
    const int offset = n == 10 ? 0 : 6;
    const int width = n == 10 ? 16 : 18;
    // Half the slots per row, rounded up: 10 gives 5 and 7 gives 4.
    const int per_row = static_cast<int>(arith::round_away(n / 2.0));
    const bool names_known = g.RULES(field::rules::unknown_item_names) == 1;
    const bool weighed = weights_on(g);

    g.scr.color(6);
    long long weight = 0;
    for (int i = 0; i < n; ++i) {
        const double v = roster_slot(g, r, i + 1);
        if (v < 1) continue;
        const int item = slot_item(v);
        const int col = offset + 1 + (i % per_row) * width;
        // Integer division puts the first half on row 7 and the rest on row 8; with n = 10, slot
        // index 5 gives 8.
        const int row = 7 + 2 * i / n;
        const bool known = slot_identified(v) > 0 || names_known;
        print_at(g, row, col,
                 plat::cut_whole(g.ITEM_NAMES(item, known ? 0 : 1), static_cast<std::size_t>(width - 2)));
        if (!known) g.scr.print("?");
        if (slot_equip(v) > 0) {
            print_at(g, row, col - 1, "*");
            // Only equipped items add to the worn weight.
            if (weighed) weight += item_weight(g, item);
        }
    }
    if (!weighed) return;
    g.scr.locate(6, 17);
    g.scr.print(sj("装備アイテム重量  "));
    g.scr.print_number(static_cast<double>(weight));
    g.scr.print(sj("    装備可能重量   "));
    // The limit is the rule's limit times ability 0.
    g.scr.print_number(static_cast<double>(rule_weight_limit(g)) * ability(g, r, 0));
}

void ITBR(Game& g) {
    const int r = current_char_row(g);
    // The slot to break comes from WORK.spell_code, rounded.
    const int s = static_cast<int>(arith::round_away(g.WORK.spell_code));
    float& slot = roster_slot(g, r, s);
    const int broken = item_broken_into(g, slot_item(slot));
    // Whether the new item shows its name follows the old slot's identification or the rule that
    // shows every name.
    const bool known = slot_identified(slot) > 0 || g.RULES(field::rules::unknown_item_names) == 1;
    // The broken item comes back unequipped, even from a curse.
    slot = static_cast<float>(make_slot(known ? 1 : 0, 0, broken));
}
