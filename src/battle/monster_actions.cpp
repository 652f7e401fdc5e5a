// What a monster does at its turn: melee, breath, a call for help, flight with theft, gaze, and a
// sleeping monster's attempt to wake.
#include "battle/monster_actions.h"

#include <algorithm>

#include "battle/fight.h"
#include "data/arith.h"
#include "data/characters.h"
#include "data/classes.h"
#include "data/items.h"
#include "data/monsters.h"
#include "data/rules.h"
#include "party/party.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "spells/spells.h"
#include "ui/text.h"
#include "ui/ui.h"

using plat::sj;

namespace fight {

namespace {

namespace msf = field::member_state;
namespace mf = field::monster_state;
namespace rf = field::roster;

// Floors the value, the INT of the battle formulas; fl(-0.5) is -1, not 0.
double fl(double v) { return arith::int_floor(v); }

int monster_row(const Game& g, int grp) {
    // The row is rounded and held to 0-119, so even a stray GROUPS value indexes an existing
    // monster row.
    return static_cast<int>(std::clamp(ival(g.GROUPS(grp)), 0LL, 119LL));
}

void clear_attack_line(Game& g) {
    // Leaves the cursor at row 14, column 24 in colour 3, so the next print lands on the cleared
    // line.
    blanks(g, 14, 24, 45);
    g.scr.locate(14, 24);
    g.scr.color(3);
}

// The first equipped armour (kind 1) of row r: its slot, or 0 for none.
int find_worn_armour(Game& g, int r) {
    // The scan starts at slot 1, so the lowest armour slot with equip code 1 or 2 wins.
    for (int j = 1; j <= item_slots(g); ++j) {
        const double code = roster_slot(g, r, j);
        if (code != 0 && (slot_equip(code) == 1 || slot_equip(code) == 2) &&
            item_kind(g, slot_item(code)) == 1)
            return j;
    }
    return 0;
}

// The corrosion test of the worn armour at `rate` %: true when it corrodes.
bool armour_corrodes(Game& g, int r, int rate, int& armour_slot) {
    // The rate test comes first. A rate of 100 always passes because the draw stays below 1, and a
    // failed test returns before any armour is looked up. A passing test then draws again inside
    // resists_corrosion.
    if (rnd(g) * 100 > rate) return false;
    armour_slot = find_worn_armour(g, r);
    if (armour_slot == 0) return false;
    return !resists_corrosion(g, slot_item(roster_slot(g, r, armour_slot)));
}

void break_armour(Game& g, int r, int armour_slot) {
    roster_slot(g, r, armour_slot) = 10001;
    CCHEC3(g);
}

// The item of `code` wards off an effect: it counts (equipped, goods or carry bit), its switch is on,
// and its roll succeeds.
bool wards(Game& g, double code, int bit, bool switched, double stored) {
    // This short-circuits, so an item that doesn't count or is switched off takes no draw.
    // Otherwise it succeeds when draw × 100 < 100 − stored: with 25 stored, that is a 75% chance.
    if (!item_counts(g, code, bit) || !switched) return false;
    return rnd(g) * 100 < 100 - stored;
}

void print_hp(Game& g, int r, int slot) {
    g.scr.color(6);
    // HP goes in the column at 55, on row 15 plus the party slot, four characters wide.
    g.scr.locate(15 + slot, 55);
    g.scr.print_using("####", {static_cast<double>(g.ROSTER(r, rf::hp))});
}

// What the special attacks of a melee leave pending.
struct Pending {
    // The number of levels to drain; 0 means none.
    int drain = 0;
    bool poison = false, paralysis = false, petrify = false;
};

// The attack count, the hit penalty and the hit chance against member row r in slot u; gives the
// member's armour class as shown.
double set_hit_chance(Game& g, int t, int r, int u) {
    Battle& b = g.BATTLE;
    b.attack_count = static_cast<float>(monster_attack_count(g, t));
    // The penalty is 10 for command 5 and 0 otherwise, then 20 less for a member who can't act,
    // giving 10, 0, −10 or −20.
    b.hit_penalty = ms(g, u - 1, msf::command) == 5 ? 10 : 0;
    if (!can_act(g, r)) b.hit_penalty -= 20;
    const double level = roster_level(g, r);
    const double shown_ac = ms(g, u - 1, msf::ac) - g.ROSTER(r, rf::ac_bonus);
    // In AC modes 0 and 1 the armour term is the negated shown AC. In mode 2 it comes from level
    // alone: level 9 gives 4 − 5 = −1.
    const double armour = g.RULES(field::rules::ac_mode) < 2 ? -shown_ac : fl(level / 2) - 5;
    // With monster level 4, shown AC 5 and AC mode 0, the chance is 5 × (4 + 5) = 45. A member on
    // command 5 gets 35.
    b.hit_chance = static_cast<float>(5 * (monster_level(g, t) - armour) - b.hit_penalty);
    return shown_ac;
}

// Each attack's roll and damage: the total; `pierced` is set when a hit got through the armour.
double roll_attacks(Game& g, int t, double shown_ac, bool& pierced) {
    Battle& b = g.BATTLE;
    double total = 0;
    b.hits = 0;
    pierced = false;
    for (int n = 1; n <= b.attack_count; ++n) {
        b.hit_roll = static_cast<float>(fl(rnd(g) * 100 + 1));
        // A roll of 1-5 always hits and 96-100 always misses; between those it hits when the roll
        // is at most hit_chance.
        const bool hit = b.hit_roll < 6 || (b.hit_roll <= 95 && b.hit_roll <= b.hit_chance);
        if (!hit) continue;
        b.hits += 1;
        const Dice d = monster_attack(g, t, n);
        double damage = roll(g, d.faces, d.count, d.constant);
        // Outside AC mode 1, a shown AC above 9 lets the full damage through and counts as
        // pierced. Otherwise the damage is lowered by 10 − AC: with AC 2, a roll of 7 gives −1,
        // which becomes 0 and doesn't pierce, while a roll of 10 gives 2 and pierces. In AC mode
        // 1, pierced stays false.
        if (g.RULES(field::rules::ac_mode) != 1) {
            if (shown_ac > 9) {
                pierced = true;
            } else {
                damage += shown_ac - 10;
                if (damage < 0) {
                    damage = 0;
                } else {
                    pierced = true;
                }
            }
        }
        // Only the last hit's damage stays in hit_damage; the sum is returned.
        b.hit_damage = static_cast<float>(damage);
        total += damage;
    }
    return total;
}

// The critical: whether it lands and no item of member row r wards it off.
bool critical_lands(Game& g, int t, int r, bool pierced) {
    // Both draws are taken before any test. A monster of level 30 lands a critical about 30% of
    // the time. In AC mode 2, an unpierced attack is held back 95% of the time. Then the first
    // item that wards with carry bit 9 cancels the critical.
    const double d1 = rnd(g), d2 = rnd(g);
    const bool none = !(monster_switch_cell(g, t, MonsterSwitch::critical_attack) >= 10000) ||
                      monster_level(g, t) < d1 * 100 ||
                      (g.RULES(field::rules::ac_mode) == 2 && !pierced && d2 * 20 < 19);
    if (none) return false;
    for (int j = 1; j <= item_slots(g); ++j) {
        const double code = roster_slot(g, r, j);
        if (code == 0) continue;
        const int i = slot_item(code);
        if (wards(g, code, 9, item_resist_cell(g, i, ItemResist::critical) >= 10000,
                  item_critical_resist_stored(g, i)))
            return false;
    }
    return true;
}

// Drain, poison, paralysis and petrification, then every item's roll against each of them.
Pending special_attacks(Game& g, int t, int r, int u) {
    Pending p;
    const bool fit = can_act(g, r);
    const double luck = ms(g, u - 1, msf::abilities + 6);
    // A member who can't act has no resistance, leaving only the draw to decide. Drain uses luck
    // alone.
    const double resist = fit ? 2 * ms(g, u - 1, msf::abilities + 1) + luck : 0;
    const double dd = 2 * g.WORK.difficulty + 5;
    // Each test draws before checking whether the monster has that attack at all. With difficulty
    // 2, dd is 9, so a member with luck 5 is drained when the draw exceeds about 0.56.
    if (luck < rnd(g) * dd && monster_drain_level(g, t) > 0) p.drain = monster_drain_level(g, t);
    if (resist < rnd(g) * dd * 3 && monster_switch_cell(g, t, MonsterSwitch::poison_attack) >= 10000)
        p.poison = true;
    if (resist < rnd(g) * dd * 3 && monster_switch_digit(g, t, MonsterSwitch::paralysis_attack) > 0)
        p.paralysis = true;
    if (resist < rnd(g) * dd * 3 && monster_switch_cell(g, t, MonsterSwitch::petrify_attack) >= 10000)
        p.petrify = true;
    // Every item tries all four wards, in order, even against effects that aren't pending, so each
    // counting, switched item consumes one draw per effect. Poison checks its digit for nonzero,
    // while the other three need their cell at 10000 or more.
    for (int j = 1; j <= item_slots(g); ++j) {
        const double code = roster_slot(g, r, j);
        if (code == 0) continue;
        const int i = slot_item(code);
        if (wards(g, code, 7, item_resist_cell(g, i, ItemResist::drain) >= 10000,
                  item_direct_nullify_stored(g, i, DirectSpecial::drain)))
            p.drain = 0;
        if (wards(g, code, 5, item_resist_digit(g, i, ItemResist::poison) != 0,
                  item_direct_nullify_stored(g, i, DirectSpecial::poison)))
            p.poison = false;
        if (wards(g, code, 8, item_resist_cell(g, i, ItemResist::paralysis) >= 10000,
                  item_direct_nullify_stored(g, i, DirectSpecial::paralysis)))
            p.paralysis = false;
        if (wards(g, code, 6, item_resist_cell(g, i, ItemResist::petrify) >= 10000,
                  item_direct_nullify_stored(g, i, DirectSpecial::petrify)))
            p.petrify = false;
    }
    return p;
}

// No attack hit: the armour may still corrode on a miss, then the close.
void miss(Game& g, int t, int r) {
    print_at(g, 12, 30, sj("はずれた !"));
    // A corrosion mode of 20000 or more turns on corrosion for a miss. A stored rate of 0 means
    // 100%.
    if (g.MONSTERS(t, field::monsters::corrosion_mode) >= 20000) {
        const long long low = static_cast<long long>(monster_corrosion_on_miss_stored(g, t));
        int armour_slot = 0;
        if (armour_corrodes(g, r, static_cast<int>(low == 0 ? 100 : low), armour_slot)) {
            print_at(g, 14, 26, sj("しかし") + g.TERMS(field::terms::armor) + sj("が破損した"));
            break_armour(g, r, armour_slot);
        }
    }
    TMWAIT(g);
    // Colour 6 is restored for whatever prints next.
    g.scr.color(6);
}

// The level drain of member row r in slot u: true when it drains the member to nothing.
bool level_drain(Game& g, int r, int u, int drain) {
    clear_attack_line(g);
    g.scr.print(g.ROSTER_NAMES(r) + sj(" はレベルを "));
    g.scr.print_number(drain);
    g.scr.print(sj(" 下げられた"));
    TMWAIT(g);
    // The drain is capped at the current level, so the level stops at 0.
    const int d = std::min(drain, roster_level(g, r));
    const int new_level = roster_level(g, r) - d;
    set_roster_level(g, r, new_level);
    ms(g, u - 1, msf::drained_levels) += static_cast<float>(d);
    const double m = g.ROSTER(r, rf::max_hp);
    const int cls = roster_class(g, r);
    const double c = cls >= 0 ? g.CLASSES(cls, field::classes::hp_code) : 0;
    const double die = arith::mod(c, 10);
    double keep = 0;
    // In HP gain mode 0, one die of the class's last digit is kept off the maximum. For max 40,
    // die 8 and draw 0.5, keep is 35 and loss is 5. Otherwise keep is rebuilt from the class code
    // and new_level − 1 die rolls; the + 0.999 rounds the product up.
    if (packing::digit(g.RULES(field::rules::hp_gain_mode), 0) == 0) {
        keep = m - fl(rnd(g) * die + 1);
    } else {
        keep = packing::digit(c, 1) + fl(fl(c / 100) * rnd(g) + 0.999);
        for (int l = 1; l < new_level; ++l) keep += fl(rnd(g) * die + 1);
    }
    // At least 1 is always lost, even when the rebuilt value exceeds the old maximum.
    const double loss = std::max(1.0, m - keep);
    g.ROSTER(r, rf::hp) -= static_cast<float>(loss);
    // The maximum never falls below 1, whatever became of the member.
    g.ROSTER(r, rf::max_hp) = static_cast<float>(std::max(1.0, m - loss));
    // These three WORK fields are set before SPM is called: the row, result 1 and the new level.
    g.WORK.current_char = static_cast<float>(r);
    g.WORK.spell_result = 1;
    g.WORK.spell_code = static_cast<float>(new_level);
    SPM(g);
    // Only a drain down to level 0 goes further: the member is cleared and marked lost, and true
    // stops the melee's death check.
    if (new_level != 0) return false;
    ms(g, u - 1, msf::command) = 0;
    g.ROSTER(r, rf::hp) = 0;
    g.ROSTER_TOTALS(r, field::roster_totals::experience) = 0;
    g.ROSTER(r, rf::status) = field::condition::lost;
    clear_attack_line(g);
    g.scr.print(g.ROSTER_NAMES(r) + sj(" は消失した !"));
    return true;
}

// Pending poison, paralysis and petrification take hold, in that order: true when the last
// message has had its pause.
bool conditions(Game& g, int r, int u, const Pending& p) {
    bool paused = false;
    if (p.poison) {
        clear_attack_line(g);
        g.scr.print(g.ROSTER_NAMES(r) + sj(" は毒に侵された"));
        const double s = g.ROSTER(r, rf::status);
        // Poison sets the thousands digit to 1 and keeps every other digit: 10012 becomes 12 +
        // 1000 + 10000 = 11012.
        g.ROSTER(r, rf::status) = static_cast<float>(arith::mod(s, 1000) + 1000 + fl(s / 10000) * 10000);
        paused = true;
        TMWAIT(g);
    }
    if (p.paralysis) {
        clear_attack_line(g);
        g.scr.print(g.ROSTER_NAMES(r) + sj(" は麻痺した"));
        ms(g, u - 1, msf::command) = 0;
        const double s = g.ROSTER(r, rf::status);
        // Paralysis sets the hundreds digit to 1: 1012 becomes 12 + 100 + 1000 = 1112.
        g.ROSTER(r, rf::status) = static_cast<float>(arith::mod(s, 100) + 100 + fl(s / 1000) * 1000);
        paused = true;
        TMWAIT(g);
    }
    if (p.petrify) {
        clear_attack_line(g);
        g.scr.print(g.ROSTER_NAMES(r) + sj(" は石化した"));
        ms(g, u - 1, msf::command) = 0;
        // Petrification keeps the low four digits and adds 10000. Because no pause follows it, the
        // result is false, and the caller's own pause covers its message.
        g.ROSTER(r, rf::status) = static_cast<float>(arith::mod(g.ROSTER(r, rf::status), 10000) + 10000);
        paused = false;
    }
    return paused;
}

// Corrosion of the worn armour after a hit.
void corrosion_after_hit(Game& g, int t, int r) {
    // Hit corrosion needs a mode of 10000 or more, lower than the 20000 that miss corrosion needs,
    // and its rate comes from the monster's on-hit value.
    if (g.MONSTERS(t, field::monsters::corrosion_mode) < 10000) return;
    int armour_slot = 0;
    if (armour_corrodes(g, r, monster_corrosion_on_hit(g, t), armour_slot)) {
        clear_attack_line(g);
        print_at(g, 14, 26, sj("そして") + g.TERMS(field::terms::armor) + sj("が破損した"));
        TMWAIT(g);
        break_armour(g, r, armour_slot);
    }
}

}  // namespace

void monster_melee(Game& g, int grp, int k, int u) {
    Battle& b = g.BATTLE;
    const int t = monster_row(g, grp);
    const int r = row_of(g, u);
    if (r < 0) return;
    // This is read before any damage, so it reflects the member's state as the attack began.
    const bool dead_at_start = g.ROSTER(r, rf::status) > 19999;
    write_at(g, 8, 24, 3, group_name(g, grp) + sj(" は ") + g.ROSTER_NAMES(r) + sj(" を"));
    const double shown_ac = set_hit_chance(g, t, r, u);
    bool pierced = false;
    const double total = roll_attacks(g, t, shown_ac, pierced);
    // Special attacks need at least one hit, and digit 1 of the monster's seals must not be 1.
    const bool specials_on = b.hits > 0 && packing::digit(mon(g, grp, k, mf::seals), 1) != 1;
    const bool critical = specials_on && critical_lands(g, t, r, pierced);
    Pending pending;
    if (critical) {
        print_at(g, 10, 24, sj("攻撃して致命傷を与えた"));
        // A critical zeroes HP and skips both the specials and the damage report.
        g.ROSTER(r, rf::hp) = 0;
    } else {
        // In AC mode 2, an attack that pierced nothing carries no specials.
        if (specials_on && !(g.RULES(field::rules::ac_mode) == 2 && !pierced))
            pending = special_attacks(g, t, r, u);
        // The hit report.
        g.scr.color(3);
        g.scr.locate(10, 26);
        g.scr.print_number(b.attack_count);
        g.scr.print(sj(" 回攻撃して"));
        if (b.hits == 0) {
            // With no hits the melee ends after the miss, so any pending effects are dropped.
            miss(g, t, r);
            return;
        }
        g.scr.locate(12, 28);
        g.scr.print_number(total);
        g.scr.print(sj(" のダメージを与えた"));
        g.ROSTER(r, rf::hp) -= static_cast<float>(total);
    }
    // The drain runs before the death check, so a member drained to level 0 is reported as lost
    // rather than dead.
    const bool lost = !critical && pending.drain > 0 && level_drain(g, r, u, pending.drain);
    bool paused = false;
    if (!lost) {
        // A member already past 19999 at the start gets drain and damage but no death message,
        // conditions or HP print.
        if (dead_at_start) {
            g.scr.color(6);
            return;
        }
        // Death returns before conditions and corrosion, so a killed member's armour never
        // corrodes.
        if (g.ROSTER(r, rf::hp) < 1) {
            g.ROSTER(r, rf::hp) = 0;
            g.ROSTER(r, rf::status) = field::condition::dead;
            ms(g, u - 1, msf::command) = 0;
            clear_attack_line(g);
            g.scr.print(g.ROSTER_NAMES(r) + sj(" は死んだ"));
            TMWAIT(g);
            g.scr.color(6);
            return;
        }
        paused = conditions(g, r, u, pending);
    }
    print_hp(g, r, u);
    corrosion_after_hit(g, t, r);
    // Pauses here unless the conditions already paused after their last message.
    if (!paused) TMWAIT(g);
    g.scr.color(6);
}

void monster_breath(Game& g, int grp, int k) {
    const int t = monster_row(g, grp);
    write_at(g, 8, 24, 3, group_name(g, grp) + sj(" は") + g.TERMS(field::terms::breath) + sj("を吐いた"));
    // Digit 2 of the seals set to 1 blocks the breath for the whole party.
    if (packing::digit(mon(g, grp, k, mf::seals), 2) == 1) {
        print_at(g, 11, 24, sj("しかし") + g.TERMS(field::terms::breath) + sj("は封じられている"));
        TMWAIT(g);
        return;
    }
    const int kind = monster_breath(g, t);
    const int n = members(g);
    for (int s = 1; s <= n; ++s) {
        const int r = row_of(g, s);
        // Members with status above 12000 are skipped entirely.
        if (r < 0 || g.ROSTER(r, rf::status) > 12000) continue;
        blanks(g, 10, 24, 50);
        blanks(g, 12, 24, 40);
        // With monster HP 30 and breath power 50, d = 15.
        double d = fl(fl(mon(g, grp, k, mf::hp)) * rule_breath_power(g) / 100);
        if (can_act(g, r)) {
            const double f = ms(g, s - 1, msf::command) == 5 ? 8 : 6;
            // The save multiplies luck by 8 on command 5 and by 6 otherwise; a success halves the
            // damage, so 15 becomes 7.
            if (ms(g, s - 1, msf::abilities + 6) * f > rnd(g) * g.WORK.difficulty * 10) d = fl(d / 2);
        }
        // Only equipped slots are tried. The first item whose resist matches the kind and passes
        // its roll cuts the damage by its degree, and the loop stops there. For a kind outside
        // 1-5, no item matches, but each equipped item still takes a draw.
        for (int j = 1; j <= item_slots(g); ++j) {
            const double code = roster_slot(g, r, j);
            if (slot_equip(code) == 0) continue;
            const int i = slot_item(code);
            bool on = false;
            double v = 0;
            switch (kind) {
                case 1:
                    on = item_resist_cell(g, i, ItemResist::fire) > 9999;
                    break;
                case 2:
                    on = item_resist_digit(g, i, ItemResist::cold) == 1;
                    break;
                case 3:
                    on = item_resist_digit(g, i, ItemResist::poison) == 1;
                    break;
                case 4:
                    on = item_resist_cell(g, i, ItemResist::petrify) > 9999;
                    break;
                case 5:
                    on = item_resist_cell(g, i, ItemResist::drain) > 9999;
                    break;
                default:
                    break;
            }
            if (kind >= 1 && kind <= 5) v = item_breath_stored(g, i, kind);
            const double roll = rnd(g);
            if (on && roll * 100 < 100 - v) {
                d = fl(d * (100 - item_breath_degree(g, i)) / 100);
                break;
            }
        }
        g.scr.color(3);
        g.scr.locate(10, 24);
        g.scr.print(g.ROSTER_NAMES(r) + sj(" は "));
        g.scr.print_number(d);
        g.scr.print(sj(" のダメージ"));
        TMWAIT(g);
        // The damage is shown before it is subtracted.
        g.ROSTER(r, rf::hp) -= static_cast<float>(d);
        if (g.ROSTER(r, rf::hp) < 1) {
            g.ROSTER(r, rf::hp) = 0;
            g.ROSTER(r, rf::status) = field::condition::dead;
            ms(g, s - 1, msf::command) = 0;
            print_at(g, 12, 24, g.ROSTER_NAMES(r) + sj(" は死んだ"));
            TMWAIT(g);
            // A death gets a double pause.
            TMWAIT(g);
        }
        print_hp(g, r, s);
    }
}

void monster_calls_help(Game& g, int grp, int k) {
    const int t = monster_row(g, grp);
    write_at(g, 8, 24, 3, group_name(g, grp) + sj(" は仲間を呼んだ"));
    TMWAIT(g);
    g.scr.color(3);
    g.scr.locate(10, 24);
    // The sum of both round sizes is the index the newcomer takes: sizes 5 and 2 put it at 7,
    // while 6 and 3 make 9 and fail the limit of 8.
    const double next = g.GROUP_ROUND_SIZES(grp, 0) + g.GROUP_ROUND_SIZES(grp, 1);
    // Kill counts above 88 (taken mod 100) refuse help without a draw. Otherwise a draw of 0.7 or
    // more refuses it, so help comes about 70% of the time.
    bool help = arith::mod(g.GROUP_KILLS(grp), 100) <= 88;
    if (help) help = !(rnd(g) * 10 > 6) && !(next > 8);
    if (!help || next < 0) {
        g.scr.print(sj("しかし仲間は現れなかった"));
        TMWAIT(g);
        return;
    }
    g.scr.print(sj("仲間が現れた"));
    TMWAIT(g);
    const int n = static_cast<int>(next);
    const Dice agility = monster_agility_dice(g, t);
    const Dice hp = monster_hp_dice(g, t);
    g.MONSTER_AGILITY(grp, n) = static_cast<float>(roll(g, agility.faces, agility.count, agility.constant));
    mon(g, grp, n, mf::condition) = 0;
    mon(g, grp, n, mf::max_hp) = static_cast<float>(roll(g, hp.faces, hp.count, hp.constant));
    mon(g, grp, n, mf::hp) = mon(g, grp, n, mf::max_hp);
    mon(g, grp, n, mf::action) = 6;
    // The newcomer copies the caller's seals, starts with action 6 and condition 0, and has its HP
    // set to a freshly rolled maximum.
    mon(g, grp, n, mf::seals) = mon(g, grp, k, mf::seals);
    mon(g, grp, n, mf::ac) = static_cast<float>(monster_armour_class(g, t));
    mon(g, grp, n, mf::spell_resistance) = static_cast<float>(packing::above(g.MONSTERS(t, field::monsters::spell_evasion), 2));
    const int holy = monster_holy_spell_level(g, t), magic = monster_magic_spell_level(g, t);
    if (holy != 0) {
        // The spell level is stored before each MONSTER_SPELL_USES call: holy uses start at field
        // 4 and magic at field 6.
        g.BATTLE.monster_spell_level = static_cast<float>(holy);
        MONSTER_SPELL_USES(g, grp, n, 4, holy);
    }
    if (magic != 0) {
        g.BATTLE.monster_spell_level = static_cast<float>(magic);
        MONSTER_SPELL_USES(g, grp, n, 6, magic);
    }
    g.GROUP_SIZES(grp) += 1;
    g.GROUP_ROUND_SIZES(grp, 1) += 1;
}

void monster_flees(Game& g, int grp, int k) {
    const int t = monster_row(g, grp);
    write_at(g, 8, 24, 3, group_name(g, grp) + sj(" は逃げだした"));
    TMWAIT(g);
    mon(g, grp, k, mf::hp) = 0;
    // The group size never drops below 0.
    g.GROUP_SIZES(grp) = std::max(0.0f, g.GROUP_SIZES(grp) - 1);
    // Theft needs the rule to be exactly 1 and the monster type to be 3.
    if (g.RULES(field::rules::thieves_steal) != 1 || monster_type(g, t) != 3) return;
    const int n = members(g);
    const int s = static_cast<int>(fl(rnd(g) * n + 1));
    const int r = s >= 1 && s <= n ? row_of(g, s) : -1;
    // The save draw is taken before the empty-party check. With no members, s is 1 and r is −1,
    // and clamping s keeps the ms index valid.
    if (ms(g, std::clamp(s, 1, 8) - 1, msf::abilities + 4) * 3 > rnd(g) * (g.WORK.difficulty * 5 + 10) ||
        r < 0)
        return;
    const int slots = item_slots(g);
    int taken = 0;
    // The search runs down from the last slot. Any slot whose equip code isn't 1 can be taken,
    // including equip code 2.
    for (int j = slots; j >= 1 && taken == 0; --j) {
        const double code = roster_slot(g, r, j);
        if (code != 0 && slot_equip(code) != 1) taken = j;
    }
    if (taken == 0) return;
    print_at(g, 12, 24, g.ROSTER_NAMES(r) + sj(" の"));
    print_at(g, 14, 24, sj("アイテムを盗んでいった"));
    // Later slots shift up one and the last is zeroed: with 8 slots and slot 3 taken, slot 4 moves
    // to 3 and so on, and slot 8 becomes 0.
    for (int j = taken; j < slots; ++j) roster_slot(g, r, j) = roster_slot(g, r, j + 1);
    roster_slot(g, r, slots) = 0;
    TMWAIT(g);
}

void monster_gaze(Game& g, int grp, int k, int s) {
    const int t = monster_row(g, grp);
    const int r = row_of(g, s);
    if (r < 0) return;
    blanks(g, 8, 0, 8);
    write_at(g, 8, 24, 3, group_name(g, grp) + sj(" は ") + g.ROSTER_NAMES(r) + sj(" を"));
    print_at(g, 10, 24, sj("睨みつけた"));
    const double v4 = g.MONSTERS(t, field::monsters::gaze);
    // A gaze value below 20000 is kind 1, up to 29999 is kind 2, and above that is kind 3.
    const int kind = v4 < 20000 ? 1 : v4 <= 29999 ? 2 : 3;
    // Digit 3 of the seals set to 1, or a member status above 9999, blocks the gaze outright; kind
    // 1 then gets no save or item roll.
    bool effect = packing::digit(mon(g, grp, k, mf::seals), 3) != 1 && !(g.ROSTER(r, rf::status) > 9999);
    if (effect && kind != 1) {
        const double f = ms(g, s - 1, msf::command) == 5 ? 5 : 8;
        const double save = ms(g, s - 1, msf::abilities + 4) * 2 + ms(g, s - 1, msf::abilities + 6);
        if (save > rnd(g) * g.WORK.difficulty * f) effect = false;
        for (int j = 1; j <= item_slots(g) && effect; ++j) {
            const double code = roster_slot(g, r, j);
            if (code == 0) continue;
            const int i = slot_item(code);
            const bool stone = kind == 2;
            const bool on = item_resist_cell(g, i, stone ? ItemResist::petrify : ItemResist::paralysis) > 9999;
            const int mode = stone ? item_petrify_gaze_mode(g, i) : item_paralysis_gaze_mode(g, i);
            if (!on || mode == 1 || !item_counts(g, code, stone ? 6 : 8)) continue;
            const int v = static_cast<int>(stone ? item_petrify_nullify_stored(g, i) : item_paralysis_nullify_stored(g, i));
            // A stored 70 gives a 10% chance and a stored 20 gives 60%. The first item that blocks
            // ends the loop.
            const int chance = v > 60 ? v - 60 : v + 40;
            if (rnd(g) * 100 < chance) effect = false;
        }
    }
    if (effect) {
        print_at(g, 12, 24, g.ROSTER_NAMES(r) + sj(" は動けなくなった"));
        const double st = g.ROSTER(r, rf::status);
        double next = st;
        // Kind 3 sets the hundreds digit to 1. Kind 2 adds 10000 over the low four digits. Kind 1
        // sets the last two digits to 11, so 1005 becomes 1011.
        if (kind == 3) next = fl(st / 1000) * 1000 + 100 + arith::mod(st, 100);
        if (kind == 2) next = 10000 + arith::mod(st, 10000);
        if (kind == 1) next = fl(st / 100) * 100 + 11;
        g.ROSTER(r, rf::status) = static_cast<float>(next);
    } else {
        print_at(g, 12, 30, sj("しかし　効果は無かった"));
    }
    // The member's command is cleared whether or not the gaze took hold.
    ms(g, s - 1, msf::command) = 0;
    TMWAIT(g);
}

void monster_wake_check(Game& g, int grp, int k) {
    const int t = monster_row(g, grp);
    const int w = monster_wake_up(g, t);
    const double d = rnd(g);
    // The draw is taken even when w is 0 or less, and such values never wake the monster. A w of 9
    // always wakes it. Otherwise level 3 with w 2 wakes it when 26 > draw × 100, about 26% of the
    // time.
    if (w > 0 && (w == 9 || 2 * monster_level(g, t) + 10 * w > d * 100)) mon(g, grp, k, mf::condition) = 0;
}

}  // namespace fight
