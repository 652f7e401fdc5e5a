// The action phase: the count from 300 down, the members' melee, spells, dispels and items, and
// the monster's turn with its spells.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "battle/fight.h"
#include "battle/monster_actions.h"
#include "data/arith.h"
#include "data/characters.h"
#include "data/classes.h"
#include "data/floors.h"
#include "data/items.h"
#include "data/monsters.h"
#include "data/rules.h"
#include "data/spells.h"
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

// Rounds down to a whole number; used for rolls and shown values alike.
double fl(double v) { return arith::int_floor(v); }

void show_count(Game& g) {
    g.scr.color(7);
    g.scr.locate(6, 60);
    // The shown value is the count divided by 3 and rounded down: 300 shows 100, and 299 shows 99.
    g.scr.print_number(fl(g.BATTLE.action_count / 3));
}

bool magic_sealed(Game& g) {
    const Battle& b = g.BATTLE;
    double here = 0;
    // A cell outside 0..19 reads as 0, so there only the floor rule can seal magic.
    if (b.cell_x >= 0 && b.cell_x <= 19 && b.cell_y >= 0 && b.cell_y <= 19)
        here = g.FLOOR_MAP(static_cast<int>(b.cell_x), static_cast<int>(b.cell_y), 0);
    return g.FLOOR_RULES(field::floor_rules::no_magic) == 1 || arith::mod(here, 100) == 5;
}

// Item numbers are held to 0..120 so table lookups stay in range.
int item_at(double v) { return static_cast<int>(std::clamp(ival(v), 0LL, 120LL)); }

// The action's target monster: group and index held to the tables.
void target_of(double target, int& grp, int& k) {
    // The tens give the group and the units give the index: 23 is group 2, index 3; 57 is group 3
    // (clamped from 5), index 7.
    const long long t = ival(target);
    grp = static_cast<int>(std::clamp(t / 10, 0LL, 3LL));
    k = static_cast<int>(std::clamp(t % 10, 0LL, 8LL));
}

Step end_member_turn(Game& g, int slot0) {
    // NEXT_ACTOR only picks command digits 1 to 4, so a zeroed command keeps this member from
    // acting again for the rest of the count.
    ms(g, slot0, msf::command) = 0;
    return Step::NEXT_ACTOR;
}

}  // namespace

void add_experience(Game& g, double points) {
    std::int32_t& e = g.EXP_RESULTS(field::exp_results::battle);
    // The sum is taken in double and clamped, so adding to a total near the int32 maximum stays at
    // the maximum instead of wrapping.
    const double sum = static_cast<double>(e) + points;
    constexpr double kMost = std::numeric_limits<std::int32_t>::max();
    constexpr double kLeast = std::numeric_limits<std::int32_t>::min();
    e = static_cast<std::int32_t>(std::clamp(sum, kLeast, kMost));
}

void add_group_kill(Game& g, int grp) {
    // The count stays within its two digits: the hundreds name the monster the chest reads.
    if (arith::mod(g.GROUP_KILLS(grp), 100) < 99) g.GROUP_KILLS(grp) += 1;
}

void book_kill(Game& g, int grp, int k, int r) {
    // The monster's table index is held to 0..119; r below 0 books the kill with no member
    // credited, and the group size never drops below 0.
    const int t = static_cast<int>(std::clamp(ival(g.GROUPS(grp)), 0LL, 119LL));
    if (r >= 0) add_kills(g, r, 1);
    add_experience(g, monster_experience(g, t));
    add_group_kill(g, grp);
    mon(g, grp, k, mf::hp) = 0;
    g.GROUP_SIZES(grp) = std::max(0.0f, g.GROUP_SIZES(grp) - 1);
}

Step ACTION_PHASE(Game& g) {
    Battle& b = g.BATTLE;
    if (b.in_swamp != 0) {
        for (int s = 0; s < members(g); ++s) {
            const long long d = arith::mod(ms(g, s, msf::command), 10);
            // In a swamp, members whose command digit is 1 or 4 lose 3 + floor(rnd * 3)
            // initiative, so they act later in the count.
            if (d == 1 || d == 4) g.INITIATIVE(0, s) -= static_cast<float>(3 + fl(rnd(g) * 3));
        }
    }
    // Drains every pending key, so presses made before this phase do not reach it.
    while (!g.p.inkey().empty()) {}
    for (int grp = 0; grp < 4; ++grp) {
        // Column 0 records each group's size at the start of the round; column 1 starts at 0.
        g.GROUP_ROUND_SIZES(grp, 0) = g.GROUP_SIZES(grp);
        g.GROUP_ROUND_SIZES(grp, 1) = 0;
    }
    b.action_count = 300;
    b.actor_row = 0;
    // Starting at -1 makes the first NEXT_ACTOR increment land on index 0 of row 0.
    b.actor_index = -1;
    show_count(g);
    return Step::NEXT_ACTOR;
}

// Walks indexes 0 to 8 of row 0 (members) and rows 1 to 4 (monster groups) once for each count
// value; after row 4 the count drops by one, and at 0 the round ends. A member acts as soon as its
// initiative is at least the count, so higher initiative acts earlier.
Step NEXT_ACTOR(Game& g) {
    Battle& b = g.BATTLE;
    for (;;) {
        b.actor_index += 1;
        if (b.actor_index > 8) {
            b.actor_index = 0;
            b.actor_row += 1;
        }
        if (b.actor_row > 4) {
            b.actor_row = 0;
            b.action_count -= 1;
            if (b.action_count < 1) return Step::ROUND_END;
            show_count(g);
        }
        const int row = static_cast<int>(b.actor_row), i = static_cast<int>(b.actor_index);
        if (row > 0) {
            // A monster acts only when its initiative exactly equals the current count.
            if (g.INITIATIVE(row, i) == b.action_count) return Step::MONSTER_TURN;
            continue;
        }
        // After a failed escape, no member acts for the rest of the round.
        if (b.escape_failed == 1 || i >= members(g)) continue;
        if (g.INITIATIVE(0, i) < b.action_count) continue;
        const long long d = arith::mod(ms(g, i, msf::command), 10);
        if (d < 1 || d > 4 || !can_act(g, row_of(g, i + 1))) continue;
        clear_messages(g);
        // Digit 1 is melee; digits 2 to 4 go to the spell, dispel and item handler.
        return d == 1 ? Step::MEMBER_MELEE : Step::MEMBER_SPELL_ITEM;
    }
}

namespace {

// The member's number of attacks at `level`: items that raise it set a floor, items that lower it
// count after the ceiling.
double number_of_attacks(Game& g, int slot0, double level, bool combat) {
    double minus = 0, plus = 0;
    for (int f : {32, 3, 4, 5, 6, 7, 8}) {
        const double v = item_attacks(g, item_at(ms(g, slot0, f)));
        (v < 0 ? minus : plus) += v;
    }
    double step = rule_attack_step(g);
    if (!combat) step *= 10;
    // Level 12 with step 5 gives floor(12 / 5) + 1 = 3 attacks; for a non-combat class the step is
    // 50, which gives 1. Items with a positive attack value raise this to at least their sum, the
    // rule caps it, and negative items are subtracted after the cap, with 1 as the least.
    double attacks = fl(level / step) + 1;
    if (attacks < plus) attacks = plus;
    if (attacks > rule_max_attacks(g)) attacks = rule_max_attacks(g);
    attacks += minus;
    if (attacks < 1) attacks = 1;
    return attacks;
}

// The weapon's dice; bare hands roll one die, of 8 faces for a class with both skills, else 2.
Dice weapon_dice(Game& g, int slot0, bool both) {
    if (ms(g, slot0, msf::equipment) >= 1) return item_attack_dice(g, item_at(ms(g, slot0, msf::equipment)));
    // Bare hands roll one 8-faced die for a class with both skills, otherwise one 2-faced die,
    // with no constant.
    return {both ? 8 : 2, 1, 0};
}

double strength_midpoint(const Game& g, int r) {
    const double amax = g.RULES(field::rules::ability_max);
    // With an ability maximum of 18 the midpoint is 10. With a maximum of 60 and a race base of 10
    // it is floor(20 / 2) + 1 = 11; an unknown race counts as base 0.
    if (amax < 50) return fl(amax / 2) + 1;
    const int race = roster_race(g, r);
    const double base = race >= 0 ? g.RACES(race, field::races::base) : 0;
    return fl((amax - 50 + base) / 2) + 1;
}

// The critical, tested once on the action's first hit, from the base chance c: whether it strikes.
bool critical_strikes(Game& g, int r, double c, bool both) {
    double f = 3;
    int weapon = -1;
    for (int j = 1; j <= item_slots(g); ++j) {
        const double code = roster_slot(g, r, j);
        const int i = slot_item(code);
        // Any fitting item that counts with flag 10 lowers the factor from 3 to 2; the first such
        // item with a critical value of 10000 or more is the weapon that sets the floor below.
        if (!item_counts(g, code, 10) || !item_fits(g, i, r)) continue;
        f = 2;
        if (g.ITEMS(i, field::items::critical_hit) >= 10000) {
            weapon = i;
            break;
        }
    }
    const int rate = static_cast<int>(packing::high(g.RULES(73)));
    if (weapon < 0) {
        // Without such a weapon, only a class with both skills can strike a critical, and rate 4
        // rules it out; rate 5 scales c by 0.7, and any other rate scales it by (10 + 3 * rate) /
        // 10, so rate 2 gives 1.6c.
        if (!both || rate == 4) return false;
        c = rate == 5 ? c * 0.7 : c * (10 + 3 * rate) / 10;
    }
    // With c = 8 and factor 3 the chance is 12, capped at 99.
    double chance = std::min(99.0, c * f / 2);
    if (weapon >= 0) {
        const int first = item_critical_frequency_digit(g, weapon, 0);
        const int second = item_critical_frequency_digit(g, weapon, 1);
        // The weapon's two digits set a floor on the chance: 0 then 1 gives 10, 0 then anything
        // else gives 30, nonzero then 0 gives 55, and any other pair gives 95.
        const double least = first == 0 ? (second == 1 ? 10 : 30) : (second == 0 ? 55 : 95);
        chance = std::max(chance, least);
    }
    return !(chance < rnd(g) * 100);
}

// One hit's damage: the dice and the damage bonus, doubled by each item with the power against the
// monster's type, then less the monster's armour.
double hit_damage(Game& g, int slot0, int r, const Dice& dice, int type, int ac_pair) {
    double damage = roll(g, dice.faces, dice.count, dice.constant) + ms(g, slot0, msf::damage_bonus);
    for (int j = 1; j <= item_slots(g); ++j) {
        const double code = roster_slot(g, r, j);
        const int i = slot_item(code);
        // Each fitting item doubles the damage again, so two such items multiply it by 4.
        if (item_counts(g, code, 12) && item_fits(g, i, r) && item_type_flag(g, i, type)) damage *= 2;
    }
    // An armour pair below 70 subtracts the shortfall, unless the armour mode is 1: pair 60 takes
    // 10 off, and damage never goes below 0.
    if (g.RULES(field::rules::ac_mode) != 1 && ac_pair < 70) damage = std::max(0.0, damage + ac_pair - 70);
    return damage;
}

// The monster may corrode the member's first equipped weapon after a hit.
void weapon_corrosion(Game& g, int r, int t) {
    const double c25 = g.MONSTERS(t, field::monsters::weapon_corrosion);
    // Corrosion needs the monster's value to be 100 or more and the roll to pass the part above
    // the last two digits as a percentage.
    if (!(c25 >= 100 && !(rnd(g) * 100 > packing::above(c25, 2)))) return;
    for (int j = 1; j <= item_slots(g); ++j) {
        const double code = roster_slot(g, r, j);
        const int i = slot_item(code);
        // Only the first equipped item of kind 0 or 8 is considered; the function returns after it
        // whether or not it resisted.
        if (code == 0 || slot_equip(code) == 0 || (item_kind(g, i) != 0 && item_kind(g, i) != 8)) continue;
        if (!resists_corrosion(g, i)) {
            TMWAIT(g);
            write_at(g, 14, 26, 3, sj("しかし") + g.TERMS(field::terms::weapon) + sj("が破損した          "));
            // The broken weapon's slot is overwritten with code 10001, and CCHEC3 runs afterwards.
            roster_slot(g, r, j) = 10001;
            CCHEC3(g);
        }
        return;
    }
}

}  // namespace

Step MEMBER_MELEE(Game& g) {
    Battle& b = g.BATTLE;
    const int slot0 = static_cast<int>(b.actor_index);
    const int r = row_of(g, slot0 + 1);
    int grp = 0, k = 0;
    target_of(ms(g, slot0, msf::target), grp, k);
    // A dead target or an absent group ends the action with no message.
    if (mon(g, grp, k, mf::hp) < 1 || g.GROUPS(grp) < 0) return Step::NEXT_ACTOR;
    const int t = static_cast<int>(std::min(119LL, ival(g.GROUPS(grp))));
    double total = 0;
    g.scr.color(5);
    print_at(g, 8, 24, g.ROSTER_NAMES(r) + sj(" は ") + group_name(g, grp) + sj(" を"));

    const double level = roster_level(g, r);
    const int cls = roster_class(g, r);
    const double flags = cls >= 0 ? g.CLASSES(cls, field::classes::flags) : 0;
    const bool combat = flags > 9999;
    // A combat class has flags above 9999; both skills needs digit 1 and the part above four
    // digits to be 1.
    const bool both = packing::digit(flags, 1) == 1 && packing::above(flags, 4) == 1;

    const double attacks = number_of_attacks(g, slot0, level, combat);
    b.attack_count = static_cast<float>(attacks);
    const double condition = mon(g, grp, k, mf::condition);
    // Swamp adds 20, a combat class takes off 5, and a monster with a condition takes off 20;
    // since the penalty is subtracted from the hit chance, a combat class in a swamp hitting a
    // held monster gains 5.
    b.hit_penalty =
        static_cast<float>((b.in_swamp == 1 ? 20 : 0) - (combat ? 5 : 0) - (condition > 0 ? 20 : 0));
    const Dice dice = weapon_dice(g, slot0, both);
    const int type = monster_type(g, t);
    const double c = 5 + fl(level / 20);
    const double mid = strength_midpoint(g, r);
    const double armour =
        g.RULES(field::rules::ac_mode) < 2 ? mon(g, grp, k, mf::ac) : 5 - fl(monster_level(g, t) / 2.0);
    // Level 10, armour 2, abilities 15, midpoint 10, no bonus and no penalty give 60 + 15 - 10 =
    // 65.
    b.hit_chance = static_cast<float>(5 * (level + armour) + ms(g, slot0, msf::abilities) - mid +
                                      ms(g, slot0, msf::hit_bonus) - b.hit_penalty);

    b.hits = 0;
    bool critical_tested = false, critical = false;
    const int ac_pair = packing::pair(g.MONSTERS(t, field::monsters::armour_class), 2);
    for (int a = 1; a <= attacks && !critical; ++a) {
        // An armour pair of 0 skips every attack, which leads to the miss message.
        if (ac_pair == 0) continue;
        b.hit_roll = static_cast<float>(fl(rnd(g) * 100 + 1));
        // A roll of 1 to 5 always hits, a roll of 96 to 100 always misses, and any other roll hits
        // when it is at or below the hit chance.
        const bool hit = b.hit_roll < 6 || (b.hit_roll <= 95 && b.hit_roll <= b.hit_chance);
        if (!hit) continue;
        // The critical is tested only on the first hit, and only against monsters whose critical
        // resistance is below 10000; a critical stops further attacks and kills the monster
        // outright.
        if (!critical_tested && g.MONSTERS(t, field::monsters::critical_resist) < 10000) {
            critical_tested = true;
            if (critical_strikes(g, r, c, both)) {
                critical = true;
                break;
            }
        }
        b.hits += 1;
        const double damage = hit_damage(g, slot0, r, dice, type, ac_pair);
        b.hit_damage = static_cast<float>(damage);
        total += damage;
    }

    bool killed = false;
    if (critical) {
        print_at(g, 10, 24, sj("攻撃して致命傷を与えた"));
        killed = true;
    } else {
        // Only regular hits are doubled against a monster with a condition; the critical path
        // skips this.
        if (condition > 0) total *= 2;
        g.scr.locate(10, 26);
        g.scr.print_number(b.attack_count);
        g.scr.print(sj(" 回攻撃して"));
        // A full miss ends the turn before the corrosion check.
        if (b.hits == 0) {
            print_at(g, 12, 30, sj("はずれた !"));
            TMWAIT(g);
            g.scr.color(6);
            return end_member_turn(g, slot0);
        }
        g.scr.locate(12, 28);
        g.scr.print_number(total);
        g.scr.print(sj(" のダメージを与えた"));
        mon(g, grp, k, mf::hp) -= static_cast<float>(total);
        killed = !(mon(g, grp, k, mf::hp) > 0);
    }
    if (killed) {
        print_at(g, 14, 26, group_name(g, grp) + sj(" は倒れた"));
        book_kill(g, grp, k, r);
    }
    // Runs after any action that hit, including a critical.
    weapon_corrosion(g, r, t);
    TMWAIT(g);
    g.scr.color(6);
    return end_member_turn(g, slot0);
}

void ANNOUNCE_MIRACLE(Game& g, int slot0) {
    const int r = row_of(g, slot0 + 1);
    // The spell number is held to 0..80 and stored as the miracle spell before MRCH runs.
    const int s = static_cast<int>(std::clamp(ival(ms(g, slot0, msf::spell)), 0LL, 80LL));
    write_at(g, 8, 24, 5, g.ROSTER_NAMES(r) + sj(" は ") + g.SPELL_NAMES(s) + sj(" を唱えた"));
    TMWAIT(g);
    g.scr.color(6);
    g.WORK.miracle_spell = static_cast<float>(s);
    MRCH(g);
    clear_messages(g);
}

Step MEMBER_SPELL_ITEM(Game& g) {
    Battle& b = g.BATTLE;
    const int slot0 = static_cast<int>(b.actor_index);
    const int c = row_of(g, slot0 + 1);
    const double command = ms(g, slot0, msf::command);
    const long long d = arith::mod(command, 10);
    const int s = static_cast<int>(std::clamp(ival(ms(g, slot0, msf::spell)), 0LL, 80LL));
    // The caster's row goes in the hundreds: row 3 with target 21 gives 321.
    const float caster_target = static_cast<float>(c * 100 + ms(g, slot0, msf::target));
    auto cast = [&] {
        // Effect 15 goes through MIRACLE; any other spell goes to SPL with code s + 100, where s +
        // 200 marks a monster caster.
        if (spell_effect(g, s) == 15) {
            g.WORK.miracle_target = 0;
            g.WORK.caster_target = caster_target;
            MIRACLE(g);
        } else {
            g.WORK.spell_code = static_cast<float>(s + 100);
            g.WORK.caster_target = caster_target;
            SPL(g);
        }
    };
    // After a cast, spell code 2000 or 2500 means the party has left the battle.
    auto left = [&] { return g.WORK.spell_code == 2000 || g.WORK.spell_code == 2500; };
    if (d == 2) {
        if (spell_effect(g, s) == 15) ANNOUNCE_MIRACLE(g, slot0);
        g.WORK.current_char = static_cast<float>(c);
        g.WORK.spell_code = static_cast<float>(s);
        // SPU runs even when magic is sealed; only the cast is skipped, while the drain and the
        // forgetting below still apply.
        SPU(g);
        if (!magic_sealed(g)) cast();
        // An odd memory value adds 1001 to the member's drained levels.
        if (spell_memory(g, s) % 2 == 1) ms(g, slot0, msf::drained_levels) += 1001;
        // A memory value of 20000 or more makes the caster forget the spell once it is cast.
        if (g.SPELLS(s, field::spells::memory) >= 20000 && s >= 1) set_knows_spell(g, c, s, false);
        if (left()) return Step::LEAVE_BATTLE;
        return end_member_turn(g, slot0);
    }
    if (d == 3) {
        int grp = 0, k = 0;
        target_of(ms(g, slot0, msf::target), grp, k);
        g.scr.color(5);
        print_at(g, 8, 24, g.ROSTER_NAMES(c) + sj(" は "));
        const bool present = g.GROUPS(grp) >= 0;
        const int t = present ? static_cast<int>(std::min(119LL, ival(g.GROUPS(grp)))) : 0;
        if (present) print_at(g, 10, 26, group_name(g, grp) + sj(" の 解呪を行った"));
        int destroyed = 0;
        // Only type 9 groups that are present, non-empty and identified can be dispelled.
        if (present && monster_type(g, t) == 9 && g.GROUP_SIZES(grp) >= 1 && g.GROUP_UNIDENTIFIED(grp) != 1) {
            // Member level 10 against monster level 5, ability 12, difficulty 20 and floor 3 gives
            // (3 + 10 - 5) * 5 + (12 - 10) * 2 - 3 + 1 = 42, a percent chance for each living
            // monster in the group.
            const double p = (3 + roster_level(g, c) - monster_level(g, t)) * 5.0 +
                             (ms(g, slot0, msf::abilities + 3) - fl(g.WORK.difficulty / 2)) * 2 - b.floor + 1;
            for (int m = 0; m < 9; ++m) {
                if (mon(g, grp, m, mf::hp) < 1) continue;
                if (p < rnd(g) * 100) continue;
                mon(g, grp, m, mf::hp) = 0;
                g.GROUP_SIZES(grp) -= 1;
                ++destroyed;
            }
        }
        if (destroyed > 0) {
            g.scr.locate(12, 26);
            g.scr.print_number(destroyed);
            g.scr.print(sj(" 匹の ") + g.MONSTER_NAMES(t, 0) + sj(" の呪いを解いた"));
            if (rule_dispel_experience(g) != 0) add_experience(g, monster_experience(g, t) * 1.0 * destroyed);
        } else {
            print_at(g, 12, 30, sj("しかし　効果は無かった"));
        }
        TMWAIT(g);
        g.scr.color(6);
        return end_member_turn(g, slot0);
    }
    // The tens of the command name the item slot, held to 1..10: command 34 uses slot 3.
    const int n = static_cast<int>(std::clamp(fl(command / 10), 1.0, 10.0));
    const int item = slot_item(roster_slot(g, c, n));
    g.WORK.current_char = static_cast<float>(c);
    // ITBR reads the slot number from spell_code.
    g.WORK.spell_code = static_cast<float>(n);
    // The part above the last two digits is the percent chance that using the item breaks it.
    if (packing::above(g.ITEMS(item, field::items::use_break_chance), 2) > rnd(g) * 100) ITBR(g);
    if (!magic_sealed(g)) {
        if (spell_effect(g, s) == 15) ANNOUNCE_MIRACLE(g, slot0);
        cast();
    }
    // Runs even when magic is sealed and nothing was cast.
    CCHEC3(g);
    if (left()) return Step::LEAVE_BATTLE;
    return end_member_turn(g, slot0);
}

Step MONSTER_TURN(Game& g) {
    Battle& b = g.BATTLE;
    // Rows 1 to 4 are groups 0 to 3.
    const int grp = static_cast<int>(b.actor_row) - 1;
    const int k = static_cast<int>(b.actor_index);
    if (g.GROUPS(grp) < 0) return Step::NEXT_ACTOR;
    // A monster with a condition above 1 does nothing; one with condition 1 gets only a wake
    // check.
    if (mon(g, grp, k, mf::hp) < 1 || mon(g, grp, k, mf::condition) > 1) return Step::NEXT_ACTOR;
    clear_messages(g);
    if (mon(g, grp, k, mf::condition) == 1) {
        monster_wake_check(g, grp, k);
        return Step::NEXT_ACTOR;
    }
    const double code = mon(g, grp, k, mf::action);
    // The tens name the party slot and the units name the kind: 35 means a gaze at slot 3. Melee
    // and gaze need a slot inside the party.
    const long long u = ival(fl(code / 10));
    const long long kind = arith::mod(code, 10);
    const bool in_party = u >= 1 && u <= members(g);
    if (!in_party && (kind == 0 || kind == 5)) return Step::NEXT_ACTOR;
    const int slot = static_cast<int>(u);
    switch (kind) {
        case 0:
            monster_melee(g, grp, k, slot);
            break;
        case 1: {
            const int s = static_cast<int>(ival(mon(g, grp, k, mf::spell)));
            if (s < 1 || s > 80) break;
            // Spells 1 to 40 use fields 4 and 5, and spells 41 to 80 use fields 6 and 7.
            const int o = 2 * (s / 41);
            if (points_mode(g)) {
                const int cost = spell_mp(g, s);
                // In points mode, a monster that cannot pay the cost skips its turn.
                if (cost > mon(g, grp, k, 4 + o)) break;
                mon(g, grp, k, 4 + o) -= static_cast<float>(cost);
            } else {
                const int level = spell_level(g, s);
                if (level >= 1) {
                    static constexpr float kOne[] = {1, 10, 100, 1000};
                    // Levels 1 to 4 spend 1, 10, 100 or 1000 from field 4 + o; levels 5 to 8 spend
                    // the same amounts from field 5 + o, and level 9 spends 10000 from it.
                    const float amount = level == 9 ? 10000 : kOne[(level - 1) % 4];
                    mon(g, grp, k, (level < 5 ? 4 : 5) + o) -= amount;
                }
            }
            g.WORK.spell_code = static_cast<float>(s + 200);
            // Monster 2 of group 1 targeting slot 3 gives 2103.
            g.WORK.caster_target = static_cast<float>(k * 1000 + grp * 100 + u);
            SPL(g);
            break;
        }
        case 2:
            monster_breath(g, grp, k);
            break;
        case 3:
            monster_calls_help(g, grp, k);
            break;
        case 4:
            monster_flees(g, grp, k);
            break;
        case 5:
            monster_gaze(g, grp, k, slot);
            break;
        default:
            break;
    }
    return Step::NEXT_ACTOR;
}

}  // namespace fight
