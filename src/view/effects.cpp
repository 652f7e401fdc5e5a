// The party's running effects as the views see them: their upkeep, and the words that show them.
#include "data/characters.h"
#include "data/classes.h"
#include "data/packing.h"
#include "platform/sjis.h"
#include "view/view_internal.h"

namespace view {

namespace {

// Ends an effect cell that is on and was cast by `row`.
bool ends_with(Game& g, int cell, int row) {
    // Binds a reference into the party record, so clearing it ends the effect itself;
    // effect_caster reads the casting roster row from the stored value.
    float& v = g.PARTY(cell);
    // An off cell (0) ends nothing and returns false, so callers act only on an effect that was
    // really ended here.
    if (v == 0 || effect_caster(v) != row) return false;
    v = 0;
    return true;
}

}  // namespace

// Walks party slots 1 to party_size; a member that is not able loses the light, guard and identify
// effects it cast and adds no night vision, while each able member's race offers its night vision,
// and the highest is returned (0 when no able member has any).
float effect_upkeep(Game& g, bool with_timed_light) {
    float night_vision = 0;
    const int size = party_size(g);
    for (int i = 1; i <= size; ++i) {
        const int row = member_row(g, i);
        if (row < 0) continue;
        if (!able(condition_code(g, row))) {
            // Only an effect that is on has a caster to lose.
            if (ends_with(g, field::party::light, row) && with_timed_light)
                g.PARTY(field::party::light_timed) = 0;
            // Ending the guard clears the armour bonus of every member with a roster row, not only
            // the caster's.
            if (ends_with(g, field::party::guard, row)) {
                for (int j = 1; j <= size; ++j)
                    if (member_row(g, j) >= 0) g.ROSTER(member_row(g, j), field::roster::ac_bonus) = 0;
            }
            ends_with(g, field::party::identify, row);
            continue;
        }
        const int race = roster_race(g, row);
        if (race >= 0 && g.RACES(race, field::races::night_vision) > night_vision)
            night_vision = g.RACES(race, field::races::night_vision);
    }
    return night_vision;
}

bool secret_door_sight(const Game& g) {
    // A lasting light of kind 3 or more, or a timed light value of 30000 or more, lets secret
    // doors be seen.
    return light_kind(g.PARTY(field::party::light)) > 2 || g.PARTY(field::party::light_timed) > 29999;
}

void effect_words(Game& g, int row, int col, int step) {
    const float timed = g.PARTY(field::party::light_timed);
    // The light word shows for a lasting light or when packing::low(timed, 3) is above zero; the
    // other words follow their own cells.
    const bool on[5] = {g.PARTY(field::party::light) > 0 || packing::low(timed, 3) > 0,
                        g.PARTY(field::party::guard) > 0, g.PARTY(field::party::identify) > 0,
                        g.PARTY(field::party::levitate) > 0, g.PARTY(field::party::invisible) > 0};
    static constexpr const char* kWords[5] = {"照明", "防御", "識別", "浮遊", "透明"};
    for (int i = 0; i < 5; ++i) {
        g.scr.locate(row, col + step * i);
        // An effect that is off prints four blanks, so a word left from an earlier draw is
        // overwritten.
        g.scr.print(on[i] ? plat::sj(kWords[i]) : "    ");
    }
}

const std::string& facing_name(const Game& g, double floor_facing) {
    // A facing outside 0-3 names entry 0.
    const long long f = packing::low(floor_facing, 2);
    return g.DIR_NAMES(f >= 0 && f <= 3 ? static_cast<int>(f) : 0);
}

}  // namespace view
