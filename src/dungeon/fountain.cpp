// The fountain: one member at a time enters and meets the effect the cell fixes.
#include <algorithm>
#include <array>

#include "data/arith.h"
#include "data/characters.h"
#include "data/classes.h"
#include "data/floors.h"
#include "data/rules.h"
#include "data/spells.h"
#include "dungeon/dungeon.h"
#include "dungeon/walk.h"
#include "party/party.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "spells/spells.h"
#include "ui/text.h"

using plat::sj;

namespace walk {

namespace {

// Codes 1-8 select ability p0-1. Codes 9-14 are the effects named here, and stored_by_editor
// rejects every other code before apply runs.
enum Effect { kClass = 9, kAge = 10, kAlignment = 11, kHitPoints = 12, kSpellUses = 13, kCondition = 14 };

// Planes 0-3 of the party's cell give p0..p3. A south_edge of 200 or more makes the class effect
// draw a random class.
struct Params {
    long long p0, p1, p2, p3;
    double south_edge;
};

// Only what the editor stores acts; anything else leaves the member as it is.
bool stored_by_editor(const Params& p) {
    if (p.p0 >= 1 && p.p0 <= 8) return p.p2 >= 1 && p.p2 <= 3;
    switch (p.p0) {
        case kAge:
            return p.p2 >= 1 && p.p2 <= 3;
        case kClass:
            return p.south_edge >= 200 || (p.p3 >= 0 && p.p3 <= 14);
        case kAlignment:
            return p.p2 != 1 || (p.p3 >= 1 && p.p3 <= 3);
        case kCondition:
            return p.p2 != 1 || (p.p3 >= 1 && p.p3 <= 6);
        case kHitPoints:
        case kSpellUses:
            return true;
        default:
            return false;
    }
}

// +1 or -1: at random for mode 3 (one draw), else up for 1 and down for 2.
int direction(Game& g, long long mode) {
    // The draw 2*rnd() is truncated, so values below 0.5 give +1 and values from 0.5 up give -1.
    // Any mode other than 1 or 3 means down.
    if (mode == 3) return 1 - 2 * static_cast<int>(2 * g.p.rnd());
    return mode == 1 ? 1 : -1;
}

// The limit is the rounded rule. With races in use and a rule of at least 40, the limit becomes
// race base + sex adjustment + rule - 50. For example, base 8, adjustment 1 and rule 58 give 17.
// Raising v = 15 by 5 is then cut to 2. Lowering v = 3 by 5 is cut to 3, which leaves 0 and the
// member lost.
void change_ability(Game& g, int r, const Params& p) {
    const int k = static_cast<int>(p.p0) - 1;
    const int d = direction(g, p.p2);
    const long long v = ability(g, r, k);
    long long a = std::clamp<long long>(p.p1, -99, 99);
    const double rule = g.RULES(field::rules::ability_max_2);
    long long limit = arith::round_away(rule);
    if (races_in_use(g) && rule >= 40) {
        if (!sexes_in_use(g)) {
            // Without sexes the adjustment cells are zeroed. Otherwise SEI runs, and the limit
            // below reads the sex_adjust cells.
            for (int j = 0; j < 8; ++j) g.WORK(work_run::sex_adjust + j) = 0;
        } else {
            SEI(g);
        }
        const int race = roster_race(g, r);
        const double base = race < 0 ? 0 : g.RACES(race, field::races::base + k);
        limit = arith::round_away(base + g.WORK(work_run::sex_adjust + k) + rule - 50);
    }
    if (d > 0 && v + a > limit) a = limit - v;
    if (d < 0 && a > v) a = v;
    set_ability(g, r, k, v + d * a);
    if (ability(g, r, k) < 1) g.ROSTER(r, field::roster::status) = field::condition::lost;
}

// Known spells stay; each school's uses become one digit per level, the count of its known spells.
void recount_uses(Game& g, int r) {
    for (int school = 0; school < 2; ++school) {
        for (int l = 1; l <= 9; ++l) g.WORK(work_run::level_tally + l) = 0;
        for (int s = 40 * school + 1; s <= 40 * school + 40; ++s) {
            if (!knows_spell(g, r, s)) continue;
            const int l = spell_level(g, s);
            if (l < 1 || l > 9) continue;
            float& tally = g.WORK(work_run::level_tally + l);
            tally = std::min(9.0f, tally + 1);
        }
        std::int32_t uses = 0;
        for (int l = 1, place = 1; l <= 9; ++l, place *= 10)
            uses += static_cast<std::int32_t>(g.WORK(work_run::level_tally + l)) * place;
        const int now = school == 0 ? field::roster_totals::holy_now : field::roster_totals::magic_now;
        g.ROSTER_TOTALS(r, now) = uses;
        g.ROSTER_TOTALS(r, now + 1) = uses;
    }
}

// A class is used only if it is in use. The fixed class comes from p3, and the random draw stops
// after 1000 tries.
void change_class(Game& g, int r, const Params& p) {
    int cls = -1;
    if (p.south_edge < 200) {
        if (class_in_use(g, static_cast<int>(p.p3))) cls = static_cast<int>(p.p3);
    } else {
        // With no class in use the member stays as it is.
        for (int draws = 0; draws < 1000 && cls < 0; ++draws) {
            const int c = static_cast<int>(15 * g.p.rnd());
            if (class_in_use(g, c)) cls = c;
        }
    }
    if (cls < 0) return;
    set_roster_class(g, r, cls);
    for (int s = 1; s <= 10; ++s) {
        float& slot = roster_slot(g, r, s);
        const double v = arith::round_away(slot);
        // Clears only the thousands digit. For example, 23456 becomes 2*10000 + 456 = 20456.
        slot = static_cast<float>(arith::int_floor(v / 10000) * 10000 + arith::mod(v, 1000));
    }
    // Rule 1 recounts uses from the spells known, rule 2 keeps everything, and any other value
    // wipes the spells and all four totals.
    const long long rule = arith::round_away(g.RULES(field::rules::spells_after_class_change));
    if (rule == 1) {
        recount_uses(g, r);
    } else if (rule != 2) {
        for (int f = field::roster::spells; f < field::roster::fields; ++f) g.ROSTER(r, f) = 0;
        for (int k = field::roster_totals::holy_now; k <= field::roster_totals::magic_max; ++k)
            g.ROSTER_TOTALS(r, k) = 0;
    }
    // A class whose flags have zero in the hundreds and thousands digits stops here. Otherwise SPM
    // runs once for each level from 1 to the member's level.
    if (arith::mod(arith::int_floor(g.CLASSES(cls, field::classes::flags) / 100), 100) == 0) return;
    for (int l = 1; l <= roster_level(g, r); ++l) {
        g.WORK.spell_code = static_cast<float>(l);
        g.WORK.spell_result = 0;
        SPM(g);
    }
}

void apply(Game& g, int r, const Params& p) {
    if (p.p0 >= 1 && p.p0 <= 8) {
        change_ability(g, r, p);
        return;
    }
    switch (p.p0) {
        case kClass:
            change_class(g, r, p);
            return;
        case kAge: {
            const int d = direction(g, p.p2);
            // The amount is in years, clamped to ±9999 and converted at 365 days per year.
            add_age_days(g, r, d * static_cast<int>(std::clamp<long long>(p.p1, -9999, 9999)) * 365);
            return;
        }
        case kAlignment: {
            // p2 = 1 sets alignment p3, which stored_by_editor limits to 1-3. Any other p2 picks
            // 1-3 at random.
            const int a = p.p2 == 1 ? static_cast<int>(p.p3) : static_cast<int>(3 * g.p.rnd()) + 1;
            set_roster_alignment(g, r, a);
            return;
        }
        case kHitPoints:
            g.ROSTER(r, field::roster::hp) = g.ROSTER(r, field::roster::max_hp);
            return;
        case kSpellUses:
            g.ROSTER_TOTALS(r, field::roster_totals::holy_now) =
                g.ROSTER_TOTALS(r, field::roster_totals::holy_max);
            g.ROSTER_TOTALS(r, field::roster_totals::magic_now) =
                g.ROSTER_TOTALS(r, field::roster_totals::magic_max);
            return;
        default: {
            // Only kCondition reaches here. p2 = 1 uses p3, limited to 1-6 by stored_by_editor;
            // otherwise one of the six codes is drawn at random.
            static constexpr float codes[] = {1, 101, 1001, 10000, 20000, 25000};
            const int s = p.p2 == 1 ? static_cast<int>(p.p3) : static_cast<int>(6 * g.p.rnd()) + 1;
            g.ROSTER(r, field::roster::status) = codes[s - 1];
            return;
        }
    }
}

// An effect the cell doesn't validly store, an age effect when the ages rule is 1, or an alignment
// effect without alignments does nothing and shows no message.
void enter(Game& g, int r) {
    const Params p{param(g, 0), param(g, 1), param(g, 2), param(g, 3), plane(g, field::planes::south_edge)};
    if (!stored_by_editor(p) || (p.p0 == kAge && rule_no_ages(g) == 1) ||
        (p.p0 == kAlignment && !alignments_in_use(g)))
        return;
    g.WORK.current_char = static_cast<float>(r);
    g.scr.fill_box(201, 136, 439, 241, 0);
    print_at(g, 10, 26, g.ROSTER_NAMES(r) + sj(" に何かが起こった"));
    WAIT_ANY_INPUT(g);
    CLEAR_MESSAGE_ROWS(g);
    // SEI and the recount use WORK cells 2-10 as scratch; three of them are the walk's own.
    const std::array<float, 3> kept{g.WORK.moved_flag, g.WORK.encounter_kind, g.WORK.view_cell};
    apply(g, r, p);
    g.WORK.moved_flag = kept[0];
    g.WORK.encounter_kind = kept[1];
    g.WORK.view_cell = kept[2];
}

}  // namespace

// Members enter one at a time until back is chosen, with the view redrawn after each. REDRAW_VIEW
// continues at PARTY_WIPED when nobody can go on, so it can end the loop. Leaving clears the box
// and returns to DUNGEON_INPUT.
Section FOUNTAIN_CELL(Game& g) {
    for (;;) {
        SHOW_PARTY_AND_BOX(g);
        write_at(g, 9, 34, 6, sj("泉があります"));
        draw_member_boxes(g);
        const int i = choose_member(g, sj("だれが入りますか ?"), 212);
        if (i == 0) break;
        // choose_member returns only slots with a roster row, so the row passed here is never
        // negative.
        enter(g, member_row(g, i));
        REDRAW_VIEW(g);
    }
    g.scr.fill_box(200, 135, 440, 242, 0);
    REDRAW_VIEW(g);
    return Section::DUNGEON_INPUT;
}

}  // namespace walk
