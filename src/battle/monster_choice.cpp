// The monsters' choice of action for a round: the group and monster assessment, up to three plans
// per monster, and the final choice among them.
#include <algorithm>
#include <cmath>

#include "battle/fight.h"
#include "data/arith.h"
#include "data/characters.h"
#include "data/monsters.h"
#include "data/rules.h"
#include "data/spells.h"
#include "platform/platform.h"

namespace fight {

namespace {

namespace mf = field::monster_state;

// The monster being planned.
struct Planned {
    // Group index 0 to 3 and monster index 0 to 8, as walked by choose_all_monsters; t is the
    // group's MONSTERS row, capped there at 119.
    int grp = 0;
    int m = 0;
    int t = 0;  // its MONSTERS row
};

double fl(double v) { return arith::int_floor(v); }

// A reference into the monster's own state, so every write here is already the monster's action.
// The code is target*10 + kind, e.g. 30 is a melee (kind 0) at slot 3, 25 a gaze (kind 5) at slot
// 2, and 6 or 3 a bare kind with no target.
float& action(Game& g, const Planned& p) { return mon(g, p.grp, p.m, mf::action); }

// The last decimal digit of an action code: 25 gives 5, 30 gives 0.
int kind_of(double code) { return static_cast<int>(arith::mod(code, 10)); }

// Looks only at the slots planned before s, so slot 0 never finds an earlier kind.
bool already(Game& g, const Planned& p, int s, int kind) {
    for (int j = 0; j < s; ++j)
        if (kind_of(g.BATTLE.plan(p.grp, p.m, j)) == kind) return true;
    return false;
}

// A spell's parameter k in single precision, as stored: a product of two is rounded as a float.
float parameter(const Game& g, int sp, int k) { return static_cast<float>(spell_parameter(g, sp, k)); }

bool spell_plan(Game& g, const Planned& p, int j) { return kind_of(g.BATTLE.plan(p.grp, p.m, j)) == 1; }

// The monster columns used as switches hold a value of 10000 or more when the switch is on.
bool large(const Game& g, int t) { return g.MONSTERS(t, field::monsters::large) >= 10000; }

// Only under weapon_range rule 1: a monster that is not large and stands in a group at or past
// reach_groups cannot melee at all.
bool out_of_range(const Game& g, int grp, int t) {
    return g.RULES(field::rules::weapon_range) == 1 && !large(g, t) && grp >= reach_groups(g);
}

bool has(const Game& g, int t, int column) { return g.MONSTERS(t, column) >= 10000; }
bool calls_help(const Game& g, int t) { return has(g, t, field::monsters::calls_help); }
bool flees(const Game& g, int t) { return has(g, t, field::monsters::flees); }
bool gazes(const Game& g, int t) { return has(g, t, field::monsters::gaze); }

// Slots outside 1 to 8 read as armour 10, so the callers' "ac - 10" term becomes 0.
double ac_of_slot(Game& g, double slot) {
    const long long s = ival(slot);
    return s >= 1 && s <= 8 ? ms(g, static_cast<int>(s - 1), field::member_state::ac) : 10;
}

// The weighting of an estimate (the spell values have their own).
double weigh(Game& g, double v, double w, double factor) {
    const Battle& b = g.BATTLE;
    // The draw is taken on every call, before w is tested; with w above 2 the chance of the boost
    // is w/6, e.g. v = 12, w = 4, a draw of 0.5 gives 3 < 4 and v = 240 with factor 20.
    if (rnd(g) * 6 < w && w > 2) v *= factor;
    if (b.pattern_mode == 5) v += fl(rnd(g) * 20);
    // Duller monsters blur their estimate more: intelligence 2 adds 0 to 29.
    if (b.intelligence < 5) v += fl(rnd(g) * (5 - b.intelligence) * 10);
    // Intelligence 5 shifts by -1, 0 or +1.
    if (b.intelligence == 5) v += fl(rnd(g) * 3) - 1;
    // Weight 1 keeps a third, rounded down; weight 0 or a negative sum yields 0.
    if (w == 1) v = fl(v / 3);
    if (w == 0 || v < 0) v = 0;
    return v;
}

// The special attacks' terms and steps, per group or per monster; the corrosion rows draw.
void specials(Game& g, int t, bool per_monster, double& v, double& f) {
    // Two packed corrosion rows: above 9999 the first is present, above 19999 the second as well.
    const double c24 = g.MONSTERS(t, field::monsters::corrosion_rates);
    struct Term {
        bool has;
        double group_term, group_step, monster_term, monster_step;
    };
    const bool poison = has(g, t, field::monsters::poison_attack);
    const bool petrify = has(g, t, field::monsters::petrify_attack);
    const bool critical = has(g, t, field::monsters::critical_attack);
    const bool paralysis = monster_switch_digit(g, t, MonsterSwitch::paralysis_attack) > 0;
    const bool drain = monster_drain_level(g, t) > 0;
    // Each special adds its term to the value and its step to the multiplier; the caller takes
    // floor(v*f). A group with poison gets v = avg + 3 and f = 2.
    const Term fixed[] = {{poison, 3, 1, 6, 0.5},
                          {petrify, 4, 0.5, 8, 0.5},
                          {critical, 2, 0.5, 4, 0.5},
                          {paralysis, 1, 0.5, 2, 0.5},
                          {drain, 5, 1, 10, 1}};
    for (const Term& x : fixed) {
        if (!x.has) continue;
        v += per_monster ? x.monster_term : x.group_term;
        f += per_monster ? x.monster_step : x.group_step;
    }
    if (c24 > 9999) {
        const double rate = packing::pair(c24, 2);
        const double d = rnd(g);
        // Each corrosion row takes its own draw; a rate of 0 always counts, otherwise it counts
        // when rate > draw*70.
        if (rate == 0 || rate > d * 70) {
            v += per_monster ? 7 : 5;
            f += per_monster ? 1 : 0.5;
        }
    }
    if (c24 > 19999) {
        const double rate = packing::pair(c24, 0);
        const double d = rnd(g);
        if (rate == 0 || rate > d * 70) {
            v += per_monster ? 20 : 10;
            f += 3;
        }
    }
}

void attack_sums(const Game& g, int t, double& avg, double& max) {
    avg = max = 0;
    const int n = monster_attack_count(g, t);
    for (int k = 1; k <= n; ++k) {
        const Dice d = monster_attack(g, t, k);
        // Per attack: average floor((faces+1)/2*count) + constant, maximum faces*count + constant;
        // 2d6+1 gives 8 and 13.
        avg += fl((d.faces + 1) / 2.0 * d.count) + d.constant;
        max += static_cast<double>(d.faces) * d.count + d.constant;
    }
}

void group_melee_estimate(Game& g, int grp, int t) {
    Battle& b = g.BATTLE;
    // Cleared first so an out-of-range or attackless group leaves 0.
    b.melee_estimate = 0;
    if (out_of_range(g, grp, t) || monster_attack_count(g, t) == 0) return;
    double avg = 0, max = 0;
    attack_sums(g, t, avg, max);
    double v = avg, f = 1;
    specials(g, t, false, v, f);
    b.melee_estimate = static_cast<float>(weigh(g, fl(v * f), b.direct_weight, 20));
}

void monster_melee_estimate(Game& g, int grp, int t) {
    Battle& b = g.BATTLE;
    if (out_of_range(g, grp, t) || monster_attack_count(g, t) == 0) {
        b.melee_estimate = 0;
        return;
    }
    double avg = 0, max = 0;
    attack_sums(g, t, avg, max);
    // A test value leaning to the maximum, e.g. avg 8, max 13 gives floor(55/5) = 11; a negative
    // result after the armour adjustment means no melee estimate.
    double x = fl((3 * max + 2 * avg) / 5);
    if (b.intelligence == 9) {
        // Nobody singled out yet: no armour to test against.
        if (b.weakest_member >= 1) x += ac_of_slot(g, b.weakest_member) - 10;
    } else if (b.intelligence >= 7) {
        // Against the member next in the melee rotation: AC 2 turns 11 into 3, still worth
        // estimating.
        x += ac_of_slot(g, b.next_melee_target) - 10;
    } else {
        // Without the intelligence to read armour the test subtracts 5 to 10.
        x = x - 5 - fl(rnd(g) * 6);
    }
    if (x < 0) {
        b.melee_estimate = 0;
        return;
    }
    double v = avg, f = 1;
    specials(g, t, true, v, f);
    // Per-monster terms are larger than the group's, and the boost scales with the direct weight
    // itself.
    b.melee_estimate = static_cast<float>(weigh(g, fl(v * f), b.direct_weight, 6 * b.direct_weight));
}

void assess_group(Game& g, int grp, int t) {
    Battle& b = g.BATTLE;
    // A negative pattern is read as row 0; the three ratio weights run the whole planning of this
    // group.
    const int p = std::max(0, monster_attack_pattern(g, t));
    b.direct_weight = g.RATIO_PATTERNS(p, 0);
    b.spell_weight = g.RATIO_PATTERNS(p, 1);
    b.special_weight = g.RATIO_PATTERNS(p, 2);
    b.intelligence = static_cast<float>(monster_intelligence(g, t));
    // Only intelligence 9 picks a weakest member, by score hp + 2*(10 - AC): hp 20 at AC 4 scores
    // 32, lowest wins. lowest_party_hp is taken over every member with status up to 12000,
    // including ones skipped as targets.
    if (b.intelligence == 9) {
        double best = 10000;
        b.lowest_party_hp = 10000;
        for (int s = 1; s <= members(g); ++s) {
            const int r = row_of(g, s);
            if (r < 0 || g.ROSTER(r, field::roster::status) > 12000) continue;
            const float h = g.ROSTER(r, field::roster::hp);
            if (h < b.lowest_party_hp) b.lowest_party_hp = h;
            // Members past the front attackers are unreachable when weapon_range is 0, or when it
            // is 1 and the monster is not large.
            if (s > front_attackers(g) && (g.RULES(field::rules::weapon_range) == 0 ||
                                           (g.RULES(field::rules::weapon_range) == 1 && !large(g, t))))
                continue;
            const double score = h + 2 * (10 - ms(g, s - 1, field::member_state::ac));
            if (score < best) {
                b.weakest_member = static_cast<float>(s);
                best = score;
                b.target_hp = h;
            }
        }
    }
    // ac_mode 2 skips the group estimate and ac_mode 1 skips the per-monster one in
    // assess_monster, so melee_estimate may come from either.
    if (g.RULES(field::rules::ac_mode) != 2) group_melee_estimate(g, grp, t);
    // Each group starts its melee rotation at slot 1; monster_chosen advances it.
    b.next_melee_target = 1;
}

// A slot outside 1 to 8, or one without a roster row, never counts as dead.
bool dead_or_worse(const Game& g, double slot, double above) {
    const long long s = ival(slot);
    if (s < 1 || s > 8) return false;
    const int r = row_of(g, static_cast<int>(s));
    return r >= 0 && g.ROSTER(r, field::roster::status) > above;
}

void assess_monster(Game& g, const Planned& p) {
    Battle& b = g.BATTLE;
    const int n = members(g);
    const int front = front_attackers(g);
    for (bool again = true; again;) {
        // A random living member: a slot with status above 15000 is redrawn unless the 1-in-100
        // escape draw fails, so dead slots are rarely kept.
        b.target_member = static_cast<float>(fl(rnd(g) * n + 1));
        const double d = rnd(g);
        again = dead_or_worse(g, b.target_member, 15000) && d * 100 > 1;
    }
    for (bool again = n - front >= 1; again;) {
        // Drawn only from the back rows, e.g. n = 6, front = 4 gives slot 5 or 6; a dead pick is
        // kept one time in ten.
        b.back_target = static_cast<float>(fl(rnd(g) * (n - front) + 1) + front);
        const double d = rnd(g);
        again = dead_or_worse(g, b.back_target, 15000) && d * 10 > 1;
    }
    // At intelligence 9 the target's hp stays as assess_group found it for the weakest member.
    if (b.intelligence == 9) {
        b.target_member = b.weakest_member;
    } else {
        const long long s = ival(b.target_member);
        const int r = s >= 1 && s <= 8 ? row_of(g, static_cast<int>(s)) : -1;
        b.target_hp = r >= 0 ? g.ROSTER(r, field::roster::hp) : 0;
    }
    // Set again by scan_spells when a damaging or disabling spell is seen.
    b.has_attack_spell = 0;
    if (g.RULES(field::rules::ac_mode) != 1) monster_melee_estimate(g, p.grp, p.t);
    b.breath_estimate = 0;
    const bool no_breath = b.surprise == 2 && g.RULES(field::rules::ambush_no_breath) == 1;
    if (monster_breath(g, p.t) != 0 && !no_breath) {
        const double h = mon(g, p.grp, p.m, mf::hp);
        // Breath scales with the monster's current hp and the party size: hp 40 at breath power
        // 100 with 6 members gives 20*6 = 120.
        const double est = fl(h * rule_breath_power(g) / 200) * n;
        b.breath_estimate = static_cast<float>(weigh(g, est, b.special_weight, 6 * b.special_weight));
    }
}

// ---- planning one slot ----

enum class Flow { CALLS, FLIGHT, SPELLS, EVALUATE, BREATH, SPELL_OR_NOT, OTHER, AIM, RECORD };

// Use counts are packed one decimal digit per spell level: levels 1 to 4 in u1, 5 to 8 in u2, any
// higher level in digit 4 of u2; level 6 reads digit 1 of u2.
int uses_digit(double u1, double u2, int level) {
    if (level <= 4) return packing::digit(u1, level - 1);
    if (level <= 8) return packing::digit(u2, level - 5);
    return packing::digit(u2, 4);
}

// Restrictions 0 and 6 allow a spell anywhere, 2 and 4 only when battle_site is above 3, 3 and 5
// only at 3 or below, and any other value nowhere.
bool monster_may_use(const Game& g, int restriction) {
    const bool fixed = g.WORK.battle_site > 3;
    switch (restriction) {
        case 0:
        case 6:
            return true;
        case 2:
        case 4:
            return fixed;
        case 3:
        case 5:
            return !fixed;
        default:
            return false;
    }
}

// Whether the slot may plan no spell at all; the conditions are tried in order and the first
// that holds ends the test, so the slot-2 draw is taken only when it is reached.
bool spells_barred(Game& g, const Planned& p, int s) {
    const Battle& b = g.BATTLE;
    if (b.surprise == 2 && g.RULES(field::rules::ambush_no_spells) == 1) return true;
    double here = 0;
    // Off the 20 by 20 map the cell reads 0, which never bars.
    if (b.cell_x >= 0 && b.cell_x <= 19 && b.cell_y >= 0 && b.cell_y <= 19)
        here = g.FLOOR_MAP(static_cast<int>(b.cell_x), static_cast<int>(b.cell_y), 0);
    // A map cell whose value ends in 05 (mod 100) bars all spells.
    if (arith::mod(here, 100) == 5) return true;
    if (b.intelligence > 6 && mon(g, p.grp, p.m, mf::knows_sealed) == 1) return true;
    const double again = rnd(g);
    // Slot 2 after two spell plans plans a third only about half the time.
    return s == 2 && spell_plan(g, p, 0) && spell_plan(g, p, 1) && again * 10 > 5;
}

// The spell scan of one slot: leaves V in best_spell_value.
void scan_spells(Game& g, const Planned& p, int s) {
    Battle& b = g.BATTLE;
    double V = 0;
    const double I = b.intelligence, P = b.pattern_mode;
    const int n = members(g);
    double u[4];
    // Four supply fields: the first pair for spells 1 to 40, the second pair for 41 to 80.
    for (int k = 0; k < 4; ++k) u[k] = mon(g, p.grp, p.m, mf::spell_uses + k);
    const int holy = monster_holy_spell_level(g, p.t), magic = monster_magic_spell_level(g, p.t);
    for (int sp = 1; sp <= 80; ++sp) {
        const bool first = sp <= 40;
        if (!spell_in_use(g, sp) || !monster_may_use(g, spell_restriction(g, sp))) continue;
        const int e = spell_effect(g, sp);
        const int level = spell_level(g, sp);
        // The first school's effect 11 is never planned: its handler serves members only.
        if (first && !(e >= 5 && e <= 10 && level <= holy)) continue;
        if (!first && !((e == 1 || e == 2 || e == 3 || e == 7 || e == 9) && level <= magic)) continue;
        bool earlier = false;
        for (int j = 0; j < s; ++j)
            if (spell_plan(g, p, j) && b.plan(p.grp, p.m, j + 3) == sp) earlier = true;
        if (earlier) continue;
        const int o = first ? 0 : 2;
        // In points mode the first field of the pair must cover the spell's cost; otherwise the
        // spell's level needs a nonzero use digit.
        if (points_mode(g)) {
            if (u[o] < spell_mp(g, sp)) continue;
        } else if (level < 1 || uses_digit(u[o], u[o + 1], level) < 1) {
            continue;
        }
        const double s3 = parameter(g, sp, 0), s4 = parameter(g, sp, 1), s5 = parameter(g, sp, 2);
        // A single-target spell (parameter 0 equal to 1) counts one target; others count
        // floor(2n/3), at least 1: 6 members give 4.
        const double nt = s3 == 1 ? 1 : std::max(1.0, fl(n * 2.0 / 3));
        const double c = s3 == 1 ? 1 : b.party_casters;
        // Expected damage, e.g. parameters 8 and 3 give floor(13.5) = 13.
        const double a = fl((s4 + 1) / 2 * s5);
        const bool alt = P > 2 && I > 5;
        double v = 0;
        if (first) {
            if (e == 5) {
                v = 0;
            } else if (e == 6) {
                // A smart monster facing a target with more than 30 times that damage in hp values
                // the spell at 1; a parameter of 99 values it at 50 per target.
                v = s4 == 99 ? 50 * nt : (I > 7 && b.target_hp > 30 * a ? 1 : a * nt);
                b.has_attack_spell = 1;
            } else if (e == 7) {
                v = a * nt + 1;
            } else if (e == 8) {
                v = 13 * nt;
                b.has_attack_spell = 1;
            } else if (e == 9) {
                v = 14 * nt;
                b.has_attack_spell = 1;
            } else if (e == 10) {
                v = 15 * nt;
                if (alt) {
                    v = 16 * c;
                    // Once more sealing spells have been chosen this round than a draw of 0 to 3,
                    // another is valued 0.
                    if (b.seal_spells_chosen > rnd(g) * 3) v = 0;
                }
                b.has_attack_spell = 1;
            }
        } else if (e <= 3) {
            v = I > 7 && b.target_hp > 30 * a ? 1 : a * nt;
            b.has_attack_spell = 1;
        } else if (e == 7) {
            const bool never_wake = packing::digit(g.RULES(field::rules::sleep_recovery), 1) == 6;
            // When digit 1 of sleep_recovery is 6, a smart monster values a spell with parameter 1
            // at 20 per target.
            v = I > 7 && s4 == 1 && never_wake ? 20 * nt : (11.5 + s4) * nt;
            b.has_attack_spell = 1;
        } else if (e == 9) {
            // Roughly three draws in ten, and never under pattern 1.
            const bool draw = !(rnd(g) * 10 > 2);
            if (draw && P != 1) {
                v = std::min(s4, 5.0) * nt;
                b.has_attack_spell = 1;
            }
        }
        // spell_targets and spell_value end holding the last scanned spell's figures, not the best
        // one's.
        b.spell_targets = static_cast<float>(nt);
        if (P == 5) v += fl(rnd(g) * 20);
        if (I < 5) v += fl(rnd(g) * (5 - I) * 10);
        b.spell_value = static_cast<float>(v);
        // Only a strictly higher value replaces the slot's spell, so ties keep the lower number
        // and a 0 never records a spell.
        if (v > V) {
            b.plan(p.grp, p.m, s + 3) = static_cast<float>(sp);
            V = v;
        }
    }
    // Intelligence 5 noise is added once to the best value, unlike the per-spell noise above.
    if (I == 5) V += fl(rnd(g) * 3) - 1;
    b.best_spell_value = static_cast<float>(V);
}

Flow after_evaluation(Game& g) {
    Battle& b = g.BATTLE;
    const double ws = b.spell_weight;
    double V = b.best_spell_value;
    // A spell-only weight, or weight 5 with an attack spell in hand, multiplies by 30 and skips
    // the breath test.
    if (ws == 6 || (ws == 5 && b.has_attack_spell == 1)) {
        b.best_spell_value = static_cast<float>(30 * V);
        return Flow::SPELL_OR_NOT;
    }
    // Weight above 2 draws a ws/6 chance of V*ws*6: V = 10 with ws = 4 becomes 240.
    if (rnd(g) * 6 < ws && ws > 2) V = V * ws * 6;
    if (ws == 1) V = fl(V / 3);
    b.best_spell_value = static_cast<float>(V);
    return Flow::BREATH;
}

// The melee target of a slot.
double melee_target(Game& g, const Planned& p) {
    Battle& b = g.BATTLE;
    double slot = b.next_melee_target;
    // A large monster within reach may strike any row; otherwise the rotation's slot is used.
    if (weapon_range_on(g) && large(g, p.t) && p.grp < reach_groups(g)) {
        const int n = members(g), front = front_attackers(g);
        const int back = n - front;
        for (;;) {
            // The back rows win more often the more there are: with 2 back members, rnd*10 > 6,
            // about 30%.
            const bool to_back = rnd(g) * 10 > 8 - back;
            if (back > 0 && to_back) {
                slot = front + 1 + fl(rnd(g) * back);
            } else {
                slot = fl(rnd(g) * n + 1);
            }
            const bool dead = dead_or_worse(g, slot, 15000);
            // A dead pick is redrawn 19 times in 20.
            if (!(rnd(g) * 20 > 1 && dead)) break;
        }
    }
    if (b.intelligence > 8) slot = b.weakest_member;
    return slot;
}

Flow other_action(Game& g, const Planned& p) {
    Battle& b = g.BATTLE;
    // Melee first when the monster reaches and has any direct weight; the rest is tried in a fixed
    // order.
    const bool reach = !out_of_range(g, p.grp, p.t);
    if (reach && b.direct_weight > 0) {
        action(g, p) = static_cast<float>(melee_target(g, p) * 10);
        return Flow::RECORD;
    }
    if (b.spell_weight == 0 && b.special_weight == 0) {
        action(g, p) = 6;
        return Flow::RECORD;
    }
    const bool calls = calls_help(g, p.t);
    // The draw is taken even when the monster cannot call.
    const bool draw = rnd(g) * 10 > 5;
    if (calls && draw && b.pattern_mode > 1) {
        action(g, p) = 3;
        return Flow::RECORD;
    }
    const double d = rnd(g);
    // Gaze when breath is worth less than 50 to 100.
    if (gazes(g, p.t) && b.breath_estimate < 50 + d * 50) {
        action(g, p) = 5;
        return Flow::AIM;
    }
    const bool no_breath = b.surprise == 2 && g.RULES(field::rules::ambush_no_breath) == 1;
    if (monster_breath(g, p.t) != 0 && !no_breath) {
        action(g, p) = 2;
        return Flow::RECORD;
    }
    if (calls) {
        action(g, p) = 3;
        return Flow::RECORD;
    }
    // One return to the spell evaluation per slot; spell_retried is reset by plan_slot, so a
    // second visit here falls through to kind 6.
    if (b.spell_retried == 0 && b.best_spell_value > 0 && b.spell_weight > 0) {
        b.spell_retried = 1;
        return Flow::EVALUATE;
    }
    action(g, p) = 6;
    return Flow::RECORD;
}

// Call for help and gaze, tried before everything else; each pass draws afresh.
Flow call_or_gaze(Game& g, const Planned& p, int s) {
    const Battle& b = g.BATTLE;
    const double wx = b.special_weight, I = b.intelligence, P = b.pattern_mode;
    const double B = b.breath_estimate;
    // Without special weight the slot goes straight to the flight test.
    if (wx == 0) return Flow::FLIGHT;
    // An all-special monster with nothing to gaze or breathe repeats its one action in every slot.
    if (wx == 6 && !gazes(g, p.t) && B == 0) {
        action(g, p) = calls_help(g, p.t) ? 3 : flees(g, p.t) ? 4 : 6;
        return Flow::RECORD;
    }
    // Weight 1 skips calls and gazes 60% of the time.
    if (rnd(g) * 5 > 2 && wx == 1) return Flow::FLIGHT;
    do {
        if (calls_help(g, p.t)) {
            const double n = g.GROUP_SIZES(p.grp);
            bool call = false;
            if (s == 0) call = rnd(g) * 105 - I > 10 * n + 30;
            if (s == 1) call = rnd(g) * 105 - I > 10 * n + 20 && !already(g, p, s, 3);
            if (s == 2) call = n < 14 - I && !already(g, p, s, 3);
            if (call) {
                action(g, p) = 3;
                return Flow::RECORD;
            }
        }
        // Weak or no breath, or a party far too healthy for it, gives T = 18 - 2wx: wx = 3 gives
        // 12, a 40% gaze chance; strong breath raises the bar.
        const double T = B < 1 || b.lowest_party_hp > 20 * B ? 18 - 2 * wx : 20 + fl(B / 100) - 2 * wx;
        const bool look = rnd(g) * 20 > T;
        if (gazes(g, p.t) && (look || P == 1) && !already(g, p, s, 5)) {
            action(g, p) = 5;
            return Flow::AIM;
        }
    } while (rnd(g) * 8 < wx);
    return Flow::FLIGHT;
}

Flow flight(Game& g, const Planned& p, int s) {
    const Battle& b = g.BATTLE;
    const double I = b.intelligence, P = b.pattern_mode;
    const double L = monster_level(g, p.t), H = b.best_level;
    const double hp = mon(g, p.grp, p.m, mf::hp), max = mon(g, p.grp, p.m, mf::max_hp);
    const double d = rnd(g);
    if (flees(g, p.t) && !already(g, p, s, 4) &&
        (hp < 0.2 * max || (H > L && (H - L - 2 > d * (25 - I - 5 * s) || P == 1)))) {
        action(g, p) = 4;
        return Flow::RECORD;
    }
    return Flow::SPELLS;
}

// Whether the slot weighs spells at all: without spell weight or any supply it goes to the breath.
Flow spell_supply(Game& g, const Planned& p) {
    Battle& b = g.BATTLE;
    const double ws = b.spell_weight;
    bool empty = true;
    // Monster fields 4 to 7 all zero count as no supply.
    for (int f = 4; f <= 7; ++f)
        if (mon(g, p.grp, p.m, f) != 0) empty = false;
    if (ws == 0 || empty) {
        b.best_spell_value = 0;
        return Flow::BREATH;
    }
    return Flow::EVALUATE;
}

// Also where other_action sends a slot back once for a second look at its spells.
Flow evaluate_spells(Game& g, const Planned& p, int s) {
    // A barred slot goes on to the breath with V = 0, untouched by the scan's end.
    if (spells_barred(g, p, s)) {
        g.BATTLE.best_spell_value = 0;
        return Flow::BREATH;
    }
    scan_spells(g, p, s);
    return after_evaluation(g);
}

Flow breath(Game& g, const Planned& p, int s) {
    const Battle& b = g.BATTLE;
    const double wd = b.direct_weight, ws = b.spell_weight, wx = b.special_weight;
    const double I = b.intelligence, P = b.pattern_mode;
    const double B = b.breath_estimate, M = b.melee_estimate, V = b.best_spell_value;
    // A direct-only weight goes straight to the other actions.
    if (wd == 6) return Flow::OTHER;
    if (B < 1 || wx == 0 || ws == 6 || (ws == 5 && b.has_attack_spell == 1)) return Flow::SPELL_OR_NOT;
    // Stronger breath lowers k: B = 35 gives 5; a smart monster facing a party with over 20 times
    // B in hp uses 9.
    double k = 8 - fl(B / 10);
    if (I > 7 && b.lowest_party_hp > 20 * B) k = 9;
    if (wx == 6 && s == 0) {
        const double d1 = rnd(g);
        // An all-special monster in slot 0 breathes unless it gazes, then breathes with chance (10
        // - k)/10 or else gazes with chance k/10.
        const bool breathes = !gazes(g, p.t) || d1 * 10 > k;
        if (breathes) {
            action(g, p) = 2;
            return Flow::RECORD;
        }
        if (k > rnd(g) * 10) {
            action(g, p) = 5;
            return Flow::AIM;
        }
    }
    const double d = rnd(g);
    const bool unhurt = mon(g, p.grp, p.m, mf::hp) == mon(g, p.grp, p.m, mf::max_hp);
    // Breath must beat two thirds of melee, not repeat, and either beat the spell or reach half of
    // it with a 60% draw when pattern is 1 or the monster is unhurt.
    if (B * 3 / 2 > M && !already(g, p, s, 2) && (B > V || (B * 2 > V && d * 5 > 2 && (P == 1 || unhurt)))) {
        action(g, p) = 2;
        return Flow::RECORD;
    }
    return Flow::SPELL_OR_NOT;
}

Flow spell_or_not(Game& g, const Planned& p, int s) {
    Battle& b = g.BATTLE;
    const double P = b.pattern_mode, M = b.melee_estimate, V = b.best_spell_value;
    const double d1 = rnd(g), d2 = rnd(g), d3 = rnd(g);
    // All three draws are taken on every pass; melee is preferred outright when worth more, and
    // sometimes when worth a half or a third of the spell.
    const bool melee = M > V || (M * 2 > V && (d1 * 5 < 1 || P == 1)) ||
                       (M * 3 > V && d2 * 20 < 3 && P > 1) || (d3 * 15 < 1 && P > 1);
    // No spell recorded for this slot, or melee preferred while no earlier slot holds melee, leads
    // to the other actions.
    if (b.plan(p.grp, p.m, s + 3) == 0 || (melee && !already(g, p, s, 0))) return Flow::OTHER;
    const double d5 = rnd(g);
    // A second spell slot is dropped 20% of the time, a third 80%.
    if (s == 1 && spell_plan(g, p, 0) && d5 * 10 > 8) return Flow::OTHER;
    const double d6 = rnd(g);
    if (s == 2 && spell_plan(g, p, 0) && spell_plan(g, p, 1) && d6 * 10 > 2) return Flow::OTHER;
    const int sp = static_cast<int>(b.plan(p.grp, p.m, s + 3));
    action(g, p) = 1;
    mon(g, p.grp, p.m, mf::spell) = static_cast<float>(sp);
    const int scope = spell_scope(g, sp);
    // Counts the sealing spells with scope above 1; scan_spells reads the count to value later
    // ones.
    if (sp <= 40 && (spell_effect(g, sp) == 10 || spell_effect(g, sp) == 11) && scope > 1)
        b.seal_spells_chosen += 1;
    // Spells with scope above 1 need no member target.
    return scope > 1 ? Flow::RECORD : Flow::AIM;
}

// A gaze or a one-target spell gets its party target.
Flow aim_at_member(Game& g, const Planned& p) {
    const Battle& b = g.BATTLE;
    if (kind_of(action(g, p)) == 5) {
        // A gaze strikes the back target 70% of the time: back_target 5 gives 55.
        action(g, p) = static_cast<float>((rnd(g) * 10 > 3 ? b.back_target : b.target_member) * 10 + 5);
    } else {
        action(g, p) = static_cast<float>(b.target_member * 10 + 1);
    }
    return Flow::RECORD;
}

void record_plan(Game& g, const Planned& p, int s) {
    // Slots 0 to 2 hold the action codes, slots 3 to 5 the matching spells.
    g.BATTLE.plan(p.grp, p.m, s) = action(g, p);
    g.BATTLE.plan(p.grp, p.m, s + 3) = mon(g, p.grp, p.m, mf::spell);
}

// The slot's next state after the one given.
Flow next_state(Game& g, const Planned& p, int s, Flow flow) {
    // RECORD maps to itself, which is where plan_slot's loop stops.
    switch (flow) {
        case Flow::CALLS:
            return call_or_gaze(g, p, s);
        case Flow::FLIGHT:
            return flight(g, p, s);
        case Flow::SPELLS:
            return spell_supply(g, p);
        case Flow::EVALUATE:
            return evaluate_spells(g, p, s);
        case Flow::BREATH:
            return breath(g, p, s);
        case Flow::SPELL_OR_NOT:
            return spell_or_not(g, p, s);
        case Flow::OTHER:
            return other_action(g, p);
        case Flow::AIM:
            return aim_at_member(g, p);
        case Flow::RECORD:
            break;
    }
    return Flow::RECORD;
}

// One plan slot, from its start to its record.
void plan_slot(Game& g, const Planned& p, int s) {
    Battle& b = g.BATTLE;
    b.plan_slot = static_cast<float>(s);
    b.spell_retried = 0;
    // The only backward step is other_action's one return to EVALUATE, so every slot reaches
    // RECORD.
    for (Flow flow = Flow::CALLS; flow != Flow::RECORD;) flow = next_state(g, p, s, flow);
    record_plan(g, p, s);
}

// The strength of a damage spell, or -1 for any other spell.
double strength(Game& g, double spell) {
    const long long s = ival(spell);
    if (s < 1 || s > 80) return -1;
    const int e = spell_effect(g, static_cast<int>(s));
    const bool damage = s <= 40 ? e == 6 : (e == 1 || e == 2 || e == 3);
    if (!damage) return -1;
    const int sp = static_cast<int>(s);
    const double n = parameter(g, sp, 0) == 1 ? 1 : std::max(1.0, fl(members(g) * 2.0 / 3));
    // Parameters 8 and 3 against 4 targets give 96.
    return parameter(g, sp, 1) * parameter(g, sp, 2) * n;
}

// The final choice among three planned slots: the plan taken.
int final_choice(Game& g, const Planned& p) {
    Battle& b = g.BATTLE;
    auto plan = [&](int k) { return b.plan(p.grp, p.m, k); };
    auto kind = [&](int k) { return kind_of(plan(k)); };
    auto spell = [&](int k) { return plan(k + 3); };
    // Three kind-6 plans take slot 0 with no draws.
    if (kind(0) == 6 && kind(1) == 6 && kind(2) == 6) return 0;
    int step = 2;
    for (;;) {
        switch (step) {
            case 2:
                // Steps 2 and 3 may take slot 0, steps 5 and 6 slot 1, and the default step slot
                // 2; a kind-6 slot 2 sends the walk back to step 2.
                if (const double d = rnd(g); b.pattern_mode > 3 && d * 100 > 66 && kind(0) != 6) return 0;
                step = 3;
                break;
            case 3:
                if (const double d = rnd(g); b.direct_weight == 5 && kind(0) == 0 && d * 20 > 3) return 0;
                // Group 0 takes slot 0 65% of the time here; each later group lowers it by 3
                // points.
                if (rnd(g) * 100 > 35 + 3 * p.grp && kind(0) != 6) return 0;
                step = 4;
                break;
            case 4: {
                step = 5;
                if (rnd(g) * 10 > 9) break;
                if (kind(0) == 1 && kind(1) == 1) {
                    const double a = strength(g, spell(0)), c = strength(g, spell(1));
                    // Nine times in ten, when slots 0 and 1 both hold damage spells and slot 0 is
                    // stronger, the walk goes back to slot 0's steps.
                    if (a >= 0 && c >= 0 && a > c) step = 2;
                }
                break;
            }
            case 5:
                if (const double d = rnd(g); b.pattern_mode > 3 && d * 100 > 50 && kind(1) != 6) return 1;
                step = 6;
                break;
            case 6:
                // Group 0 takes slot 1 76% of the time; each later group lowers it by 1 point.
                if (rnd(g) * 100 > 24 + p.grp && kind(1) != 6) return 1;
                step = 7;
                break;
            case 7: {
                step = 9;
                if (rnd(g) * 10 > 9) break;
                if (kind(0) == 1 && kind(2) == 1) {
                    const double a = strength(g, spell(0)), c = strength(g, spell(2));
                    // With slots 0 and 2 both damage spells, a stronger slot 0 returns to step 2;
                    // otherwise step 8 weighs slot 1 against slot 2.
                    if (a >= 0 && c >= 0) step = a > c ? 2 : 8;
                }
                break;
            }
            case 8: {
                step = 9;
                if (rnd(g) * 10 > 9) break;
                const double a = strength(g, spell(1)), c = strength(g, spell(2));
                // A stronger slot 1 returns to step 5.
                if (kind(1) == 1 && a >= 0 && a > c) step = 5;
                break;
            }
            default:
                if (kind(2) == 6) {
                    step = 2;
                    break;
                }
                return 2;
        }
    }
}

void monster_chosen(Game& g, const Planned& p) {
    Battle& b = g.BATTLE;
    // Any action whose last digit is 0 advances the rotation, so the next monster takes the next
    // slot.
    if (kind_of(action(g, p)) != 0) return;
    b.next_melee_target += 1;
    // Large monsters under weapon_range rule 1 rotate over all members, others over the front
    // attackers; past the limit or targetable_count it wraps to 1, e.g. with 3 front attackers 1,
    // 2, 3, 1.
    const int limit = weapon_range_on(g) && g.RULES(field::rules::weapon_range) == 1 && large(g, p.t)
                          ? members(g)
                          : front_attackers(g);
    if (b.next_melee_target > limit || b.next_melee_target > b.targetable_count) b.next_melee_target = 1;
}

void choose_monster(Game& g, const Planned& p) {
    Battle& b = g.BATTLE;
    // A dead or afflicted monster plans nothing but still advances the rotation.
    if (mon(g, p.grp, p.m, mf::hp) < 1 || mon(g, p.grp, p.m, mf::condition) > 0) {
        monster_chosen(g, p);
        return;
    }
    assess_monster(g, p);
    int s = 0;
    bool early = false;
    for (; s <= 2; ++s) {
        plan_slot(g, p, s);
        // An extreme weight or pattern below 3 stops after the slot just planned, and the first
        // slot's plan is then taken without the final choice.
        early = b.pattern_mode < 3 || b.direct_weight == 6 || b.spell_weight == 6 || b.special_weight == 6 ||
                (b.spell_weight == 5 && b.has_attack_spell == 1);
        if (early) break;
    }
    const int k = early ? 0 : final_choice(g, p);
    action(g, p) = b.plan(p.grp, p.m, k);
    mon(g, p.grp, p.m, mf::spell) = b.plan(p.grp, p.m, k + 3);
    monster_chosen(g, p);
}

}  // namespace

void choose_all_monsters(Game& g) {
    Battle& b = g.BATTLE;
    int casters = 0;
    for (int s = 1; s <= members(g); ++s) {
        const int r = row_of(g, s);
        if (r < 0) continue;
        // A caster is a member with holy or magic supply left whose spells are not sealed; the
        // count feeds the sealing-spell value.
        const bool uses = g.ROSTER_TOTALS(r, field::roster_totals::holy_now) > 0 ||
                          g.ROSTER_TOTALS(r, field::roster_totals::magic_now) > 0;
        if (uses && ms(g, s - 1, field::member_state::spells_sealed) == 0) ++casters;
    }
    b.party_casters = static_cast<float>(casters);
    // Plans are zeroed before use, so no earlier round's slots are seen as already chosen, and
    // again afterwards.
    b.plans.fill(0);
    b.seal_spells_chosen = 0;
    for (int grp = 0; grp < 4; ++grp) {
        if (g.GROUPS(grp) < 0) continue;
        // Groups with a negative entry are empty; others read their MONSTERS row, capped at 119.
        const int t = static_cast<int>(std::min(119LL, ival(g.GROUPS(grp))));
        assess_group(g, grp, t);
        for (int m = 0; m < 9; ++m) choose_monster(g, {grp, m, t});
    }
    b.plans.fill(0);
    // An ambush (surprise 2) lasts one planning round.
    if (b.surprise == 2) b.surprise = 0;
}

Step ESCAPE_FAILED(Game& g) {
    g.BATTLE.escape_failed = 1;
    // Every member's command is cleared after a failed escape.
    for (int s = 0; s < 8; ++s) ms(g, s, field::member_state::command) = 0;
    return CHOOSE_MONSTER_ACTIONS(g);
}

Step CHOOSE_MONSTER_ACTIONS(Game& g) {
    for (int s = 0; s < 8; ++s) {
        float& c = ms(g, s, field::member_state::cover);
        // Cover states 3 and 5 fall back to 1, and 4 to 2, before the monsters plan.
        if (c == 3 || c == 5) c = 1;
        if (c == 4) c = 2;
    }
    // Surprise 1 gives every monster action 6 for the round and skips planning.
    if (g.BATTLE.surprise == 1) {
        g.BATTLE.surprise = 0;
        for (int grp = 0; grp < 4; ++grp)
            for (int m = 0; m < 9; ++m) mon(g, grp, m, mf::action) = 6;
        return Step::ACTION_PHASE;
    }
    choose_all_monsters(g);
    return Step::ACTION_PHASE;
}

}  // namespace fight
