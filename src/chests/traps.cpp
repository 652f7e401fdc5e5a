// The fifteen chest trap effects, and the two trap lists.
#include <algorithm>
#include <string>

#include "chests/chest_detail.h"
#include "chests/chests.h"
#include "data/arith.h"
#include "data/characters.h"
#include "data/classes.h"
#include "data/packing.h"
#include "data/rules.h"
#include "data/treasure.h"
#include "party/party.h"
#include "platform/sjis.h"
#include "scenario/scenario.h"
#include "spells/detail.h"
#include "ui/text.h"
#include "ui/ui.h"

using plat::sj;
using namespace spells_detail;
namespace ro = field::roster;
namespace pa = field::party;

namespace {

// Member slots count from 1 here, and MEMBER_STATE rows from 0.
double luck(const Game& g, int m) { return g.MEMBER_STATE(m - 1, field::member_state::abilities + 6); }

// The death rule of the damaging traps.
void death_rule(Game& g, int r) {
    // Only HP below 1 kills; negative HP is clamped to 0 before the death is shown.
    if (g.ROSTER(r, ro::hp) >= 1) return;
    g.ROSTER(r, ro::hp) = 0;
    g.ROSTER(r, ro::status) = field::condition::dead;
    blank_at(g, 10, 24, 30);
    g.scr.locate(10, 24);
    say(g, g.ROSTER_NAMES(r));
    say(g, sj(" は死んだ"));
    TMWAIT(g);
}

// The thousands digit becomes 1 and the others are kept: 12345 becomes 11345.
void poison(Game& g, int r) {
    const long long st = condition_code(g, r);
    g.ROSTER(r, ro::status) = static_cast<float>(st % 1000 + 1000 + st / 10000 * 10000);
}

// The hundreds digit becomes 1: 12345 becomes 12145.
void paralyse(Game& g, int r) {
    const long long st = condition_code(g, r);
    g.ROSTER(r, ro::status) = static_cast<float>(st / 1000 * 1000 + 100 + st % 100);
}

// The ten-thousands digit becomes 1 and any higher digits are dropped: 2345 becomes 12345.
void stone(Game& g, int r) {
    const long long st = condition_code(g, r);
    g.ROSTER(r, ro::status) = static_cast<float>(10000 + st % 10000);
}

// A member with no class has no skill.
bool has_skill(const Game& g, int r, int digit) {
    const int cls = roster_class(g, r);
    return cls >= 0 && packing::digit(g.CLASSES(cls, field::classes::flags), digit) == 1;
}

// Traps 6 and 7: the users of one school (digit 2 magic, 3 holy) are paralysed or stoned.
void school_users(Game& g, int digit) {
    const double D = g.WORK.difficulty;
    for (int m = 1; m <= members(g); ++m) {
        const int r = member_row(g, m);
        // Codes above 12000 and members without the school's skill are passed over.
        if (r < 0 || condition_code(g, r) > 12000 || !has_skill(g, r, digit)) continue;
        // A member resists when luck exceeds rnd*difficulty*5, so higher difficulty means fewer
        // resist.
        if (luck(g, m) > rnd(g) * D * 5) continue;
        const bool other = has_skill(g, r, 1) || has_skill(g, r, digit == 2 ? 3 : 2) || has_skill(g, r, 4);
        const bool lucky = 2 * luck(g, m) > rnd(g) * 100;
        // Holders of a further skill (digit 1, the other school or digit 4), or those who pass a
        // second luck roll, are only paralysed; the rest are stoned.
        if (other || lucky)
            paralyse(g, r);
        else
            stone(g, r);
    }
}

void teleport_trap(Game& g, int f) {
    const long long facing = whole(g.PARTY(pa::floor_facing)) % 100;
    int to = f;
    // The target walks down from floor f to the first floor that allows teleporting and does not
    // bar the party, stopping at floor 1. When f is 1 or less, the floor stays f.
    if (f > 1) {
        to = f;
        while (to > 1 && (floor_entry_rule(g, to, field::floor_entry_rules::no_teleport) == 1 ||
                          floor_bars_party(g, to)))
            --to;
    }
    // The old place is kept first, so that a missing floor saves the party where it fought.
    g.PARTY(pa::last_floor_facing) = g.PARTY(pa::floor_facing);
    g.PARTY(pa::last_position) = g.PARTY(pa::position);
    // Floor and facing pack as floor*100+facing: floor 3 with facing 2 gives 302.
    if (to >= 1) g.PARTY(pa::floor_facing) = static_cast<float>(to * 100 + facing);
    // The floor is read again only when it changed.
    if (to != f && to >= 1) FLREAD(g);
    const int x = static_cast<int>(arith::int_floor(rnd(g) * 20));
    const int y = static_cast<int>(arith::int_floor(rnd(g) * 20));
    // The position packs as x*100+y, and both saved "last" values then mirror the new place.
    g.PARTY(pa::position) = static_cast<float>(x * 100 + y);
    g.PARTY(pa::last_position) = g.PARTY(pa::position);
    g.PARTY(pa::last_floor_facing) = g.PARTY(pa::floor_facing);
}

void lose_item(Game& g, int r) {
    const int slots = item_slots(g);
    if (slots < 1) return;
    int s;
    for (;;) {
        // An empty slot is usually drawn again, since it is kept only when rnd*50 is at most 1. A
        // slot whose code has digit 3 set is drawn again about half the time.
        s = static_cast<int>(arith::int_floor(rnd(g) * slots + 1));
        const double code = roster_slot(g, r, s);
        const bool empty_again = code == 0;
        if (rnd(g) * 50 > 1 && empty_again) continue;
        const bool spared = packing::digit(code, 3) == 1;
        if (rnd(g) * 8 > 4 && spared) continue;
        break;
    }
    // The items after the lost one move up by one, and the last slot is emptied.
    for (int k = s; k < slots; ++k) roster_slot(g, r, k) = roster_slot(g, r, k + 1);
    roster_slot(g, r, slots) = 0;
}

// Each of the nine lowest decimal digits drops by one, with zero staying zero, and digits above
// are kept: 9021 becomes 8010. Values of 0 or below are returned unchanged.
std::int32_t lowered_digits(std::int32_t v) {
    if (v <= 0) return v;
    long long out = 0, place = 1;
    for (int k = 0; k <= 8; ++k, place *= 10) {
        const long long d = (v / place) % 10;
        out += (d > 0 ? d - 1 : 0) * place;
    }
    return static_cast<std::int32_t>(out + v / place * place);
}

}  // namespace

void TRAP_EFFECT(Game& g, int t, int v, int f) {
    const int n = members(g);
    const double D = g.WORK.difficulty;
    // A slot outside 1..members means no opener, and traps 0 and 1 then do nothing.
    const int opener = v >= 1 && v <= n ? member_row(g, v) : -1;
    const auto every = [&](auto per_member) {
        for (int m = 1; m <= n; ++m) {
            const int r = member_row(g, m);
            if (r >= 0) per_member(m, r);
        }
    };
    switch (t) {
        case 0:
            if (opener < 0) return;
            // Codes 1 and 1001 both become 1001, other living codes are poisoned, and non-living
            // codes are left alone.
            if (const long long st = condition_code(g, opener); st == 1 || st == 1001)
                g.ROSTER(opener, ro::status) = 1001;
            else if (alive_code(st))
                poison(g, opener);
            return;
        case 1:
            if (opener < 0) return;
            // Three rolls each scaled by 15, plus 3, are floored together and taken from HP.
            g.ROSTER(opener, ro::hp) -=
                static_cast<float>(arith::int_floor(rnd(g) * 15 + rnd(g) * 15 + rnd(g) * 15 + 3));
            return death_rule(g, opener);
        case 2:
        case 3:
        case 4:
            // Only living members are hit. Trap 2 strikes all of them for a tenth of max HP (45
            // takes 4), while traps 3 and 4 allow a luck save; trap 3 poisons and trap 4 takes a
            // fifth of max HP plus a random 0-2.
            every([&](int m, int r) {
                if (!alive_code(condition_code(g, r))) return;
                if (t != 2 && 3 * luck(g, m) > rnd(g) * D * 5) return;
                float& hp = g.ROSTER(r, ro::hp);
                const double max_hp = g.ROSTER(r, ro::max_hp);
                if (t == 3) return poison(g, r);
                hp -= static_cast<float>(t == 2 ? arith::int_floor(max_hp / 10)
                                                : arith::int_floor(max_hp / 5 + rnd(g) * 2));
                death_rule(g, r);
            });
            return;
        case 5:
            g.WORK.chained_battle = 1;
            return;
        case 6:
            return school_users(g, 2);
        case 7:
            return school_users(g, 3);
        case 8:
            every([&](int m, int r) {
                // Only codes up to 9999 with skill digit 1 are hit. After a failed luck save,
                // rnd*9 above 3 paralyses and anything else stones.
                if (condition_code(g, r) > 9999 || !has_skill(g, r, 1)) return;
                if (2 * luck(g, m) > rnd(g) * D * 5) return;
                if (rnd(g) * 9 > 3)
                    paralyse(g, r);
                else
                    stone(g, r);
            });
            return;
        case 9:
            return teleport_trap(g, f);
        case 10:
            every([&](int m, int r) {
                // This luck save weighs luck by 7 against rnd*difficulty*10.
                if (7 * luck(g, m) > rnd(g) * D * 10) return;
                lose_item(g, r);
            });
            return;
        case 11:
            every([&](int m, int r) {
                if (3 * luck(g, m) > rnd(g) * D * 5) return;
                // Both spell-use groups lose one from every nonzero digit.
                uses_now(g, r, 0) = lowered_digits(uses_now(g, r, 0));
                uses_now(g, r, 1) = lowered_digits(uses_now(g, r, 1));
            });
            return;
        case 12:
            every([&](int m, int r) {
                if (3 * luck(g, m) > rnd(g) * D * 5) return;
                // The member ages 365 days plus a random extra of floor(rnd*1000).
                add_age_days(g, r, 365 + static_cast<int>(arith::int_floor(rnd(g) * 1000)));
            });
            return;
        case 13: {
            if (n < 1) return;
            // A member, a pair q and a half h are drawn. Ability k is 2q+1 when h is 0 and 2q
            // otherwise, so q=2, h=0 lowers ability 5.
            const int m = static_cast<int>(arith::int_floor(rnd(g) * n + 1));
            const int q = static_cast<int>(arith::int_floor(rnd(g) * 4));
            const int h = static_cast<int>(arith::int_floor(rnd(g) * 2));
            const int r = member_row(g, std::min(m, n));
            if (r < 0) return;
            const int k = h == 0 ? 2 * q + 1 : 2 * q;
            set_ability(g, r, k, ability(g, r, k) - 1);
            // NCHEC is given the affected row through current_char.
            g.WORK.current_char = static_cast<float>(r);
            NCHEC(g);
            return;
        }
        case 14: {
            // The first member with a row and a code of at most 25000 is the fallback. Then up to
            // 1000 random picks look for such a member, and when none exists nothing happens.
            int first = 0;
            for (int m = 1; m <= n && first == 0; ++m)
                if (member_row(g, m) >= 0 && condition_code(g, member_row(g, m)) <= 25000) first = m;
            if (first == 0) return;
            int m = 0;
            for (int k = 0; k < 1000 && m == 0; ++k) {
                const int d = std::min(static_cast<int>(arith::int_floor(rnd(g) * n + 1)), n);
                if (member_row(g, d) >= 0 && condition_code(g, member_row(g, d)) <= 25000) m = d;
            }
            if (m == 0) m = first;
            const int r = member_row(g, m);
            g.ROSTER(r, ro::status) = field::condition::soul;
            g.scr.locate(10, 24);
            say(g, g.ROSTER_NAMES(r));
            say(g, sj(" は霊魂になった"));
            TMWAIT(g);
            return;
        }
        default:
            return;
    }
}

namespace {

// The effect text of trap t; with `terms`, the scenario's display terms in place of the defaults.
std::string trap_text(const Game& g, int t, bool terms) {
    const std::string tried = sj("罠の解除を試みた者が");
    const std::string some = sj("何人かが");
    const std::string damage = sj("ダメージを受ける");
    const std::string users = sj("の使い手が麻痺･石化する");
    // With `terms`, the scenario's TERMS entry replaces the default word. Trap 14 and any other
    // number fall to the last text.
    const auto term = [&](int k, const char* fixed) { return terms ? g.TERMS(k) : sj(fixed); };
    switch (t) {
        case 0:
            return tried + sj("毒に侵される");
        case 1:
            return tried + damage;
        case 2:
            return sj("全員が少しの") + damage;
        case 3:
            return some + sj("毒に侵される");
        case 4:
            return some + damage;
        case 5:
            return term(field::terms::monster, "モンスター") + sj("を呼び寄せる");
        case 6:
            return term(field::terms::magic_spell, "魔法呪文") + users;
        case 7:
            return term(field::terms::holy_spell, "神聖呪文") + users;
        case 8:
            return term(field::terms::thief_skill, "盗賊技能") + users;
        case 9:
            return sj("どこか別の場所へテレポートされる");
        case 10:
            return some + sj("アイテムを失う");
        case 11:
            return some + term(field::terms::spell, "呪文") + sj("の残りが減少する");
        case 12:
            return sj("何人かの年齢が増加する");
        case 13:
            return sj("誰か１人の") + term(field::terms::ability, "能力値") + sj("が減少する");
        default:
            return sj("誰か１人が霊魂となる");
    }
}

}  // namespace

void WND(Game& g) {
    g.scr.cls();
    int row = 3;
    for (int t = 0; t < 15; ++t)
        if (whole(g.TRAPS(t, field::traps::adopted)) % 10 == 1) print_at(g, row++, 9, g.TRAP_NAMES(t));
    row = 3;
    for (int t = 0; t < 15; ++t)
        if (whole(g.TRAPS(t, field::traps::adopted)) % 10 == 1) print_at(g, row++, 39, trap_text(g, t, true));
    WAT(g);
}

void WANA(Game& g) {
    g.scr.color(7);
    // All fifteen texts are drawn with the default words on rows 2-16 in colour 7, and the colour
    // returns to 6 afterwards.
    for (int t = 0; t < 15; ++t) print_at(g, t + 2, 39, trap_text(g, t, false));
    g.scr.color(6);
}
