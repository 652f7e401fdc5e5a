// Hit-point recovery, lost-level restoration and condition recovery.
#include <string>

#include "data/arith.h"
#include "data/characters.h"
#include "data/classes.h"
#include "data/packing.h"
#include "data/rules.h"
#include "platform/sjis.h"
#include "spells/cast.h"
#include "spells/detail.h"
#include "spells/spells.h"
#include "ui/ui.h"

using plat::sj;
using namespace spells_detail;
namespace ro = field::roster;
namespace mst = field::member_state;

void hp_recovery(Cast& c) {
    Game& g = c.g;
    const bool full = c.param(4) == 99;
    c.walk_reached([&](int, int r) {
        float& hp = g.ROSTER(r, ro::hp);
        const double room = g.ROSTER(r, ro::max_hp) - hp;
        // Parameter 4 of 99 fills hp up to max_hp. Otherwise a dice roll is used, limited to the
        // missing hit points: max 40, hp 35 and a roll of 9 give 5.
        double n = full ? room : static_cast<double>(c.roll(c.dice(4), c.dice(5)));
        if (!full && n > room) n = room;
        hp += static_cast<float>(n);
        c.place_spell_message();
        say(g, std::string(50, ' '));
        c.place_spell_message();
        g.scr.color(5);
        say(g, g.ROSTER_NAMES(r));
        say(g, sj(" は HP が "));
        say_number(g, n);
        say(g, sj(" だけ回復した"));
        TMWAIT(g);
    });
}

void level_restore(Cast& c) {
    Game& g = c.g;
    int p = 1;
    while (p <= members(g) && c.slot_row(p) != c.t) ++p;
    if (p > members(g)) return;
    const int r = c.t;
    c.place_spell_message();
    const auto fail = [&] {
        say(g, g.ROSTER_NAMES(r));
        say(g, sj(" のレベル回復はできなかった"));
        TMWAIT(g);
    };
    const long long v = whole(g.MEMBER_STATE(p - 1, mst::drained_levels));
    // L is the last three digits minus the digits above them: 3005 gives 5 - 3 = 2.
    const long long L = v % 1000 - v / 1000;
    // A condition code above 18000, being in battle, or nothing to restore prints the failure line
    // and changes nothing.
    if (condition_code(g, r) > 18000 || c.in_battle() || L < 1) return fail();
    say(g, g.ROSTER_NAMES(r));
    say(g, sj(" は失ったレベルを回復した"));
    TMWAIT(g);
    g.ROSTER(r, ro::level) += static_cast<float>(L);
    const int level = roster_level(g, r);

    // SPM runs for the new level with spell_result 1 and the member's row in current_char; the
    // caller's value is then put back.
    const float caller = g.WORK.current_char;
    g.WORK.current_char = static_cast<float>(r);
    g.WORK.spell_code = static_cast<float>(level);
    g.WORK.spell_result = 1;
    SPM(g);
    g.WORK.current_char = caller;

    const int cls = roster_class(g, r);
    const HpCode h = cls >= 0 ? class_hp_code(g, cls) : HpCode{};
    // Hit points are rerolled for the whole level: base plus the first die rounded up, then one
    // level-die roll for each level from 2. The total is capped at 9999.
    double H = h.base + arith::int_floor(h.first_die * rnd(g) + 0.999);
    for (int lv = 2; lv <= level; ++lv) H += arith::int_floor(rnd(g) * h.level_die + 1);
    if (H > 9999) H = 9999;
    float& max_hp = g.ROSTER(r, ro::max_hp);
    double gain = H - max_hp;
    // The gain is at least 1 and keeps max_hp at or below 9999. Max 30 with H 42 gains 12; with H
    // 25 it gains 1. Current hp rises by the same gain.
    if (gain < 1) gain = 1;
    if (max_hp + gain > 9999) gain = 9999 - max_hp;
    g.ROSTER(r, ro::hp) += static_cast<float>(gain);
    max_hp += static_cast<float>(gain);
    g.MEMBER_STATE(p - 1, mst::drained_levels) = 0;
}

namespace {

// A revival of sub-kind 8 (hp 1) or 9 (full hit points) of the member in slot i.
void revive(Cast& c, int i, int r, int sub) {
    Game& g = c.g;
    const int F = c.caster >= 0 ? ability(g, c.caster, 3) : 0;
    const int H = ability(g, r, 1);
    const double D = g.WORK.difficulty;
    const double draw = rnd(g);
    // F is the caster's ability 3, or 0 with no caster; H is the target's ability 1; D is the
    // difficulty. Success needs F above 1 and 2F + H above draw × (3D + 6); with F 10, H 8 and D 2
    // the test is 28 > 12 × draw.
    if (F > 1 && 2 * F + H > draw * (3 * D + 6)) {
        g.ROSTER(r, ro::hp) = sub == 8 ? 1.0f : g.ROSTER(r, ro::max_hp);
        if (rule_no_ages(g) != 1) add_age_days(g, r, 365 * rule_spell_revival_ageing(g));
        g.ROSTER(r, ro::status) = 1;
        // Unless parameter 5 is 1, success costs one point of ability 1 in both battle and roster
        // values. The roster's ability 0 also drops when ability 0 or ability 1 is unused.
        if (c.param(5) != 1) {
            g.MEMBER_STATE(i - 1, mst::abilities + 1) -= 1;
            set_ability(g, r, 1, ability(g, r, 1) - 1);
            if (!ability_in_use(g, 0) || !ability_in_use(g, 1)) set_ability(g, r, 0, ability(g, r, 0) - 1);
        }
        g.scr.color(5);
        say(g, g.ROSTER_NAMES(r));
        say(g, sj(" は回復した"));
        TMWAIT(g);
        return;
    }
    g.scr.color(3);
    say(g, g.ROSTER_NAMES(r));
    say(g, sj(" は復活に失敗した !"));
    TMWAIT(g);
    const long long st = condition_code(g, r);
    // A failed revival moves a member below the soul condition to soul, and one already at soul or
    // beyond to lost.
    g.ROSTER(r, ro::status) = st >= field::condition::soul ? field::condition::lost : field::condition::soul;
}

// The new condition of sub-kind `sub` (1-7) for condition st; -1 when it treats nothing there.
long long cured(int sub, long long st) {
    // Each case tests a digit with packing::digit and, on a match, rewrites places of the code. 2
    // clears the hundreds (1305 becomes 1005); 3 keeps only the lowest four places; 4 sets the
    // last two places to 01; 5 sets the last three to 001. 6 turns any code above 1 into 1, 7
    // always gives 1, and any other sub-kind clears the thousands.
    switch (sub) {
        case 2:
            return packing::digit(st, 2) == 1 ? st / 1000 * 1000 + st % 100 : -1;
        case 3:
            return packing::digit(st, 4) == 1 ? st % 10000 : -1;
        case 4:
            return packing::digit(st, 1) == 1 ? st / 100 * 100 + 1 : -1;
        case 5:
            return packing::digit(st, 2) == 1 || packing::digit(st, 1) == 1 ? st / 1000 * 1000 + 1 : -1;
        case 6:
            return st > 1 ? 1 : -1;
        case 7:
            return 1;
        default:
            return packing::digit(st, 3) == 1 ? st / 10000 * 10000 + st % 1000 : -1;
    }
}

}  // namespace

void condition_recovery(Cast& c) {
    Game& g = c.g;
    const int sub = c.param(4);
    c.walk_reached([&](int i, int r) {
        c.place_spell_message();
        say(g, std::string(50, ' '));
        g.scr.locate(c.in_battle() ? 10 : 16, 24);
        // In battle, sub-kinds 8 and 9 do nothing. Codes above 12000 are handled only by those two
        // revivals.
        if (c.in_battle() && sub > 7) return;
        const long long st = condition_code(g, r);
        if (st > 12000 && sub < 8) return;
        if (sub == 8 || sub == 9) {
            // Sub-kind 8 revives only the dead condition exactly; 9 covers everything from dead up
            // to soul.
            const bool applies = sub == 8 ? st == field::condition::dead
                                          : st >= field::condition::dead && st <= field::condition::soul;
            if (applies) revive(c, i, r, sub);
            return;
        }
        const long long now = cured(sub, st);
        if (now < 0) return;
        g.ROSTER(r, ro::status) = static_cast<float>(now);
        // Sub-kind 7 also fills hp to max_hp.
        if (sub == 7) g.ROSTER(r, ro::hp) = g.ROSTER(r, ro::max_hp);
        g.scr.color(5);
        say(g, g.ROSTER_NAMES(r));
        say(g, sj(" は回復した"));
        TMWAIT(g);
    });
    // After each removal, the scan starts again from slot 1, because leave_party can shift the
    // slots. It repeats until no member at or above the lost condition remains.
    for (bool again = true; again;) {
        again = false;
        for (int p = 1; p <= members(g); ++p) {
            const int r = c.slot_row(p);
            if (r < 0 || condition_code(g, r) < field::condition::lost) continue;
            g.ROSTER(r, ro::level) = 0;
            g.ROSTER(r, ro::left_position) = 0;
            leave_party(g, p, true);
            again = true;
            break;
        }
    }
}
