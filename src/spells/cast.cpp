// The casting frame: decoding the request, the casting message, the seal checks, the dispatch by
// school and effect type, and the steps the effects share.
#include "spells/cast.h"

#include <algorithm>
#include <string>

#include "data/arith.h"
#include "data/characters.h"
#include "data/items.h"
#include "data/monsters.h"
#include "data/packing.h"
#include "data/rules.h"
#include "data/spells.h"
#include "platform/sjis.h"
#include "spells/detail.h"
#include "spells/spells.h"
#include "ui/ui.h"

using plat::sj;
using namespace spells_detail;
namespace ms = field::monster_state;
namespace mst = field::member_state;

// No parameter an editor stores reaches a million; a damaged one is held there.
int Cast::param(int col) const { return held(g.SPELLS(s, col), -999999, 999999); }

// Kept within 0-999, so a damaged column can neither give a negative count nor a very long roll.
int Cast::dice(int col) const { return held(g.SPELLS(s, col), 0, 999); }

// Each draw lies in 1..faces while RND stays below 1: faces 6, count 3 gives 3-18. A count of 0 or
// less gives 0.
long long Cast::roll(int faces, int count) {
    long long sum = 0;
    for (int k = 0; k < count; ++k) sum += static_cast<long long>(arith::int_floor(rnd(g) * faces + 1));
    return sum;
}

// Party slots are 1-based; slot 0 or one past the party size gives -1, which every caller here
// treats as nobody.
int Cast::slot_row(int p) const { return p >= 1 && p <= members(g) ? member_row(g, p) : -1; }

long long Cast::status(int p) const {
    const int r = slot_row(p);
    return r >= 0 ? condition_code(g, r) : 0;
}

const std::string& Cast::member_name(int p) const {
    static const std::string none;
    const int r = slot_row(p);
    return r >= 0 ? g.ROSTER_NAMES(r) : none;
}

const std::string& Cast::monster_name(int grp) const { return group_name(g, grp); }

// Adds the spell nullify of items whose resist switch digit 3 is 1; an item that names this very
// spell sets R to 20000, above any RND x 100 draw. An item that is not kind 6, is not equipped and
// has carry-mask bit 2 set is passed over. Only status 1 or 1001 adds the member's own spell
// protection.
void Cast::member_spell_resistance() {
    R = 0;
    const int r = slot_row(slot);
    if (r < 0) return;
    for (int j = 1; j <= item_slots(g); ++j) {
        const double x = roster_slot(g, r, j);
        const int i = slot_item(x);
        if (i == 0) continue;
        if (item_kind(g, i) != 6 && slot_equip(x) == 0 && packing::bit(item_carry_mask(g, i), 2) == 1)
            continue;
        if (packing::digit(g.ITEMS(i, field::items::resist_switches), 3) == 1) R += item_spell_nullify(g, i);
        if (item_nullified_spell(g, i) == s) R = 20000;
    }
    const long long st = condition_code(g, r);
    if (st == 1 || st == 1001) R += g.MEMBER_STATE(slot - 1, mst::spell_protection);
}

// A level 5 monster against a level 7 caster gives 2 x 5 - 7 = 3; a monster caster or an unknown
// caster row counts as level 0.
void Cast::monster_level_margin() {
    const int m = group_monster(g, group);
    const int lv = caster >= 0 ? roster_level(g, caster) : 0;
    margin = std::max(0, 2 * (m >= 0 ? monster_level(g, m) : 0) - lv);
}

// Member level 4, monster level 5, ability 0 of 12 gives (8 - 5) x 3 + (12 - 10) x 2 = 13; an
// empty slot gives 0.
void Cast::member_level_margin() {
    const int r = slot_row(slot);
    const int m = group_monster(g, mg);
    if (r < 0) {
        margin = 0;
        return;
    }
    margin = (2 * roster_level(g, r) - (m >= 0 ? monster_level(g, m) : 0)) * 3 + (ability(g, r, 0) - 10) * 2;
    margin = std::max(0, margin);
}

bool Cast::monster_resists(int grp, int m, int cap, int factor, int base) {
    // The monster's own resistance is drawn first; the margin is worked out only when that draw
    // fails.
    if (g.MONSTER_STATE(grp, m, ms::spell_resistance) > rnd(g) * 100) return true;
    monster_level_margin();
    // Cap 10, factor 5, base 20 and margin 3 give 35, so the monster resists when RND x 100 falls
    // below 35.
    return factor * std::min(margin, cap) + base > rnd(g) * 100;
}

bool Cast::member_resists(int cap, int base) {
    member_spell_resistance();
    // The 20000 of a nullifying item always resists here, before any margin is worked out.
    if (R > rnd(g) * 100) return true;
    member_level_margin();
    return std::min(margin, cap) + base > rnd(g) * 100;
}

void Cast::say_monster_resisted() {
    say(g, monster_name(group));
    say(g, sj(" は"));
    say(g, g.TERMS(field::terms::spell));
    say(g, sj("に抵抗した"));
}

void Cast::say_member_resisted() {
    say(g, member_name(slot));
    say(g, sj(" は"));
    say(g, g.TERMS(field::terms::spell));
    say(g, sj("に抵抗した"));
    TMWAIT(g);
}

// Blanks rows 10 and 12 from column 24, then returns the cursor to row 10 for the next message.
void Cast::clear_spell_message() {
    g.scr.locate(10, 24);
    g.scr.color(5);
    say(g, std::string(45, ' '));
    g.scr.locate(12, 24);
    say(g, std::string(40, ' '));
    g.scr.locate(10, 24);
}

// Row 10 in battle, row 16 outside it.
void Cast::place_spell_message() { g.scr.locate(in_battle() ? 10 : 16, 24); }

void Cast::clear_battle_rows() {
    if (!in_battle()) return;
    for (int row = 8; row <= 14; ++row) blank_at(g, row, 9, 70);
}

// In battle only rows 8-14 are blanked; outside it rows 14 and 16 are blanked from column 19.
void Cast::end_of_spell() {
    if (in_battle()) {
        clear_battle_rows();
        return;
    }
    blank_at(g, 14, 19, 50);
    blank_at(g, 16, 19, 50);
}

namespace {

// A monster casts only what its spell choice can take; any other type (a damaged table's guard,
// light, teleport or robbing into a roster row) leaves its cast at the casting message. The hit
// bonus is among them and goes to the members it reaches.
bool monster_may_cast(int school, int T) {
    // Holy monster casts take types 5-10; magic ones take 1-3, 7 and 9.
    if (school == 0) return T >= 5 && T <= 10;
    return (T >= 1 && T <= 3) || T == 7 || T == 9;
}

void holy_effect(Cast& c) {
    // Outside battle, holy types 5-11 return with no effect; the casting message has already been
    // shown.
    if (!c.in_battle() && c.T >= 5 && c.T <= 11) return;
    switch (c.T) {
        case 1:
            return hp_recovery(c);
        case 2:
            return condition_recovery(c);
        case 3:
            return armour_spell(c);
        case 4:
            return ability_boost(c);
        case 5:
            return hit_bonus(c);
        case 6:
            return holy_damage(c);
        case 7:
            return holy_drain(c);
        case 8:
        case 9:
        case 10:
        case 12:
            return holy_disable(c);
        case 11:
            return rob_spells(c);
        case 13:
            return identify_spell(c);
        case 14:
            return return_to_town(c);
        case 16:
            return light_spell(c);
        case 18:
            return level_restore(c);
        default:
            return;  // 17 acts at a chest; others are no effect
    }
}

void magic_effect(Cast& c) {
    // Outside battle, magic types below 14 other than 11 return with no effect.
    if (!c.in_battle() && c.T < 14 && c.T != 11) return;
    switch (c.T) {
        case 1:
        case 2:
        case 3:
        case 4:
            return element_damage(c);
        case 5:
            return annihilate(c);
        case 6:
            return magic_kill(c);
        case 7:
            return magic_condition(c);
        case 8:
            return ability_seal(c);
        case 9:
            return armour_raise(c);
        case 10:
            return armour_spell(c);
        case 11:
            return ability_boost(c);
        case 12:
            return weapon_power(c);
        case 13:
            return spell_guard(c);
        case 14:
            return teleport(c);
        case 16:
        case 17:
            // Types 16 and 17 act only outside battle.
            if (!c.in_battle()) magic_place(c);
            return;
        default:
            return;  // 18 acts at a chest
    }
}

// Steps 2 to 10 of a cast; returning leads to the common exit.
void run_cast(Cast& c) {
    // A party caster must stand in the party: its roster row is matched against each slot. A
    // caster that is not found, -2 included, ends the cast before any message.
    Game& g = c.g;
    if (!c.monster_cast()) {
        for (int p = 1; p <= members(g); ++p)
            if (member_row(g, p) == c.caster) {
                c.cast_slot = p - 1;
                break;
            }
        if (c.cast_slot < 0) return;
    }
    // The casting message goes on row 8 in battle and row 14 outside it.
    const int row = c.in_battle() ? 8 : 14;
    g.scr.locate(row, 24);
    g.scr.color(c.monster_cast() ? 3 : 5);
    say(g, c.monster_cast() ? c.monster_name(c.mg) : g.ROSTER_NAMES(c.caster));
    say(g, sj(" は "));
    say(g, g.SPELL_NAMES(c.s));
    say(g, sj(" を唱えた"));
    TMWAIT(g);

    if (c.monster_cast()) {
        float& seals = g.MONSTER_STATE(c.mg, c.mi, ms::seals);
        // Digit 0 of the seals: 1 or 2 stops the cast with its own message, any other value lets
        // it go on; any nonzero digit also sets knows_sealed.
        const int d = packing::digit(seals, 0);
        g.scr.locate(11, 24);
        g.scr.color(3);
        if (d > 0) g.MONSTER_STATE(c.mg, c.mi, ms::knows_sealed) = 1;
        if (d == 1 || d == 2) {
            say(g, sj("しかし"));
            say(g, g.TERMS(field::terms::spell));
            say(g, sj(d == 1 ? "は封じられている" : "は失われている"));
            TMWAIT(g);
            return;
        }
    } else if (c.in_battle() && whole(g.MEMBER_STATE(c.cast_slot, mst::spells_sealed)) == 1) {
        g.scr.locate(11, 24);
        g.scr.color(3);
        say(g, sj("しかし"));
        say(g, g.TERMS(field::terms::spell));
        say(g, sj("は失われている"));
        TMWAIT(g);
        return;
    }

    // Type 15 goes to MIRACLE in either school, with the target code as the miracle number, before
    // the monster check below, so a monster can reach it too.
    if (c.T == 15) {
        g.WORK.miracle_no = static_cast<float>(c.t);
        g.WORK.miracle_target = 0;
        MIRACLE(g);
        return;
    }
    // Spells 1-40 are holy, 41-80 magic.
    const int school = c.s > 40 ? 1 : 0;
    if (c.monster_cast() && !monster_may_cast(school, c.T)) return;
    if (school == 1)
        magic_effect(c);
    else
        holy_effect(c);
}

}  // namespace

// WORK.spell_code is kind x 100 + spell, so 245 is a monster (kind 2) casting spell 45.
// WORK.caster_target keeps the target in its last two digits: a monster caster's 5207 is target 7,
// group 2, monster 5, and a member's 1207 is roster row 12 with target 7.
void SPL(Game& g) {
    const long long code = whole(g.WORK.spell_code);
    const long long ct = whole(g.WORK.caster_target);
    if (code < 1 || ct < 0) return;
    Cast c{g};
    c.code = static_cast<int>(std::min<long long>(code, 999));
    c.kind = static_cast<int>(code / 100);
    c.s = static_cast<int>(code % 100);
    // A kind above 2 or a spell outside 1-80 ends at once, before any screen change.
    if (c.kind > 2 || c.s < 1 || c.s > 80) return;
    c.t = static_cast<int>(ct % 100);
    if (c.monster_cast()) {
        c.mg = static_cast<int>((ct / 100) % 10);
        c.mi = static_cast<int>(std::min<long long>(ct / 1000, 99));
        if (c.mg > 3 || c.mi > 8) return;
    } else {
        c.caster = static_cast<int>(std::min<long long>(ct / 100, 99));
        // A row past the roster table becomes -2, which no slot matches, so run_cast stops before
        // the message.
        if (c.caster >= field::roster::rows) c.caster = -2;  // names nobody in the party
    }
    c.T = static_cast<int>(whole(g.SPELLS(c.s, field::spells::effect)));
    // The battle rows are cleared before and after the cast; end_of_spell also runs when run_cast
    // returns early.
    c.clear_battle_rows();
    run_cast(c);
    c.end_of_spell();
}
