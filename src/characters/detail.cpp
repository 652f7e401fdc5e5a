/*
 * Implements the shared helpers of the training grounds, the character menu and the sheet. They
 * turn clicks and keys into list rows, cut and vet typed names, and round scenario values away
 * from zero and clamp them to table-safe integer ranges so a damaged file cannot index past a
 * table. They also read item slot codes for display and counting, and test a character against a
 * class's requirements.
 */
#include "characters/detail.h"

#include <algorithm>

#include "data/arith.h"
#include "data/characters.h"
#include "data/classes.h"
#include "data/items.h"
#include "data/rules.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/text.h"

namespace chars {

// Rows are 18 pixels high, so with top 18 a click at y 53 gives (53 - 18) / 18 = 1, the second
// row, and y 35 gives 0. A click above top, or at or below the last of `rows` rows, gives -1.
int row_band(int y, int top, int rows) {
    if (y < top) return -1;
    const int row = (y - top) / 18;
    return row < rows ? row : -1;
}

// Pairs with keyed_index: n 1 gives "1", n 9 gives "9", n 10 gives "A" and n 11 gives "B".
std::string row_key(int n) {
    if (n <= 9) return std::string(1, static_cast<char>('0' + n));
    return std::string(1, static_cast<char>('A' + n - 10));
}

// A letter key is counted after the nine digit rows, so its index is 9 plus its letter index. A
// digit key v gives v - 1, so "1" is row 0. A value below 1, such as "0", gives -1 and the caller
// treats it as no choice.
int keyed_index(const std::string& key, char last) {
    if (const int l = letter_index(key, last); l >= 0) return 9 + l;
    const int v = key_value(key);
    return v >= 1 ? v - 1 : -1;
}

std::string cut_name(std::string_view typed) { return plat::cut_whole(typed, 12); }

// The refusal check decides; an empty refusal result means the name can be stored.
bool storable_name(std::string_view name) { return !name_refusal(std::string(name)); }

void name_refused(Game& g, int row) { write_at(g, row, 19, 3, plat::sj(kNameRefusalMessage)); }

// The value is rounded away from zero before clamping, so a stored 8.5 becomes 9 and then 8, and
// any negative value becomes 0.
int party_limit(const Game& g) {
    return static_cast<int>(std::clamp(arith::round_away(g.RULES(field::rules::party_max)), 0LL, 8LL));
}

int level_count(double rule) { return static_cast<int>(std::clamp(arith::round_away(rule), 0LL, 9LL)); }

// For example a stored 19.6 rounds to 20 and is held at 19, the last roster row.
int roster_row(double current) { return static_cast<int>(std::clamp(arith::round_away(current), 0LL, 19LL)); }

long long status_of(const Game& g, int r) { return condition_code(g, r); }

// The own name is used when the slot's identified flag is above 0 or the rule unknown_item_names
// is exactly 1. `unknown` may be null when the caller does not need the flag.
std::string shown_item_name(const Game& g, double code, bool* unknown) {
    const int item = slot_item(code);
    const bool known = slot_identified(code) > 0 || g.RULES(field::rules::unknown_item_names) == 1;
    if (unknown) *unknown = !known;
    return g.ITEM_NAMES(item, known ? field::item_names::name : field::item_names::unidentified_name);
}

// Slot codes of 0 or less are empty and skipped. Any equip state above 0 counts as equipped, not
// only state 1.
ItemCount count_items(const Game& g, int r) {
    ItemCount c;
    for (int s = 1; s <= rule_item_slots(g); ++s) {
        const double code = roster_slot(g, r, s);
        if (code <= 0) continue;
        ++c.items;
        if (slot_equip(code) > 0) ++c.equipped;
    }
    return c;
}

// The tests run in this order and the first failure ends it. A class's sex rule bars the character
// when it equals the roster sex code plus 1. The ability, sex and alignment checks only apply
// where the rules use them.
bool meets_class(const Game& g, int r, int k, int alignment) {
    if (!class_in_use(g, k)) return false;
    for (int a = 0; a < 8; ++a)
        if (ability_in_use(g, a) && ability(g, r, a) < g.CLASSES(k, field::classes::min_ability + a))
            return false;
    if (sexes_in_use(g) && class_sex_rule(g, k) == roster_sex(g, r) + 1) return false;
    if (alignments_in_use(g) && class_bars_alignment(g, k, alignment)) return false;
    return true;
}

}  // namespace chars
