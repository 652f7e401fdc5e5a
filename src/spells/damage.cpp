// Damage and drain spells of the holy school, and element damage and annihilation of the magic
// school.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "data/arith.h"
#include "data/characters.h"
#include "data/items.h"
#include "data/monsters.h"
#include "data/packing.h"
#include "data/rules.h"
#include "platform/sjis.h"
#include "spells/cast.h"
#include "spells/detail.h"
#include "ui/ui.h"

using plat::sj;
using namespace spells_detail;
namespace ms = field::monster_state;
namespace ro = field::roster;

namespace {

// Prints the damage line at row 10, column 24: name, amount and the damage text, the amount in
// say_number's print form.
void say_damage(Cast& c, const std::string& name, double amount) {
    c.g.scr.locate(10, 24);
    say(c.g, name);
    say(c.g, sj(" は "));
    say_number(c.g, amount);
    say(c.g, sj(" のダメージ"));
}

void say_fallen(Cast& c, int grp) {
    c.g.scr.locate(12, 26);
    say(c.g, c.monster_name(grp));
    say(c.g, sj(" は倒れた"));
}

// blank_first clears 30 columns of row 12 from column 24 first, so text left there by an earlier
// line does not show beside the death message.
void say_member_died(Cast& c, int p, bool blank_first) {
    if (blank_first) blank_at(c.g, 12, 24, 30);
    c.g.scr.locate(12, 24);
    say(c.g, c.member_name(p));
    say(c.g, sj(" は死んだ"));
    TMWAIT(c.g);
}

// The monster resisted a member's damage spell: its message, a pause and the rows cleared.
bool monster_resists(Cast& c, int grp, int m) {
    // The monster resists when its spell_resistance exceeds a draw times 100: with resistance 30,
    // draws giving less than 30 resist. A monster that does not resist gets no message here.
    if (!(c.mstate(grp, m, ms::spell_resistance) > rnd(c.g) * 100)) return false;
    c.say_monster_resisted();
    TMWAIT(c.g);
    c.clear_battle_rows();
    return true;
}

// Amount as a monster's damage spell leaves it when the member's resistance roll succeeds; false
// when an item nullifies the spell.
bool member_cut(Cast& c, double& amount) {
    // member_spell_resistance leaves the member's figure in c.R. Above 19999 the spell is
    // nullified and the caller subtracts nothing.
    c.member_spell_resistance();
    if (c.R > 19999) {
        c.say_member_resisted();
        return false;
    }
    // Otherwise R acts as a percent chance. On success the roll keeps two thirds, floored, so 20
    // becomes 13 and 10 becomes 6.
    if (c.R > rnd(c.g) * 100) amount = arith::int_floor(amount * 2 / 3);
    return true;
}

// The leave-HP form: the target keeps a rolled number of hit points, or 1 when the roll is more.
double leave_hp_amount(Cast& c, double hp) {
    // The kept points are floor(draw × dice(5) + 1), so hp 40 with a kept value of 7 gives 33. A
    // kept value above hp would make the amount negative, so hp - 1 is used instead.
    const double amount = hp - arith::int_floor(rnd(c.g) * c.dice(5) + 1);
    return amount < 0 ? hp - 1 : amount;
}

void strike_monster(Cast& c, int grp, int m, double amount) {
    float& hp = c.mstate(grp, m, ms::hp);
    say_damage(c, c.monster_name(grp), amount);
    // Damage at or above the remaining hp sets hp to exactly 0 and credits the caster with the
    // kill. The message above still shows the full amount.
    if (amount < hp) {
        hp -= static_cast<float>(amount);
    } else {
        hp = 0;
        say_fallen(c, grp);
        credit_kill(c.g, grp, c.caster);
    }
    TMWAIT(c.g);
    c.clear_battle_rows();
}

}  // namespace

void holy_damage(Cast& c) {
    Game& g = c.g;
    // A parameter of 99 selects the leave-HP form for both sides. Any other value rolls dice(4)
    // and dice(5) through c.roll.
    const bool leave_hp = c.param(4) == 99;
    // A character's cast walks the monsters. A monster's cast walks the party members, with 18000
    // passed to walk_members.
    if (!c.monster_cast()) {
        c.walk_monsters([&](int grp, int m) {
            c.clear_spell_message();
            if (monster_resists(c, grp, m)) return;
            const double hp = c.mstate(grp, m, ms::hp);
            const double amount =
                leave_hp ? leave_hp_amount(c, hp) : static_cast<double>(c.roll(c.dice(4), c.dice(5)));
            strike_monster(c, grp, m, amount);
        });
        return;
    }
    c.walk_members(18000, [&](int p, int r) {
        c.clear_spell_message();
        g.scr.color(3);
        float& hp = g.ROSTER(r, ro::hp);
        double amount;
        if (leave_hp) {
            // The leave-HP form skips member_cut, so neither the resistance roll nor a nullifying
            // item helps against it.
            amount = leave_hp_amount(c, hp);
        } else {
            amount = static_cast<double>(c.roll(c.dice(4), c.dice(5)));
            if (!member_cut(c, amount)) return;
            // The cap keeps hp at 0 or above and makes the message show only what was taken.
            if (amount > hp) amount = hp;
        }
        hp -= static_cast<float>(amount);
        say_damage(c, c.member_name(p), amount);
        // A member below 1 hp is marked dead and gets the death message with its own pause before
        // the common one.
        if (hp < 1) {
            g.ROSTER(r, ro::status) = field::condition::dead;
            say_member_died(c, p, false);
        }
        TMWAIT(g);
    });
}

void holy_drain(Cast& c) {
    Game& g = c.g;
    if (!c.monster_cast()) {
        c.walk_monsters([&](int grp, int m) {
            c.clear_spell_message();
            if (monster_resists(c, grp, m)) return;
            float& hp = c.mstate(grp, m, ms::hp);
            double amount = static_cast<double>(c.roll(c.dice(4), c.dice(5)));
            // The message shows the uncapped roll and the cap comes after it. A roll of 15 on a
            // monster with 8 hp reads 15 but takes and drains 8.
            say_damage(c, c.monster_name(grp), amount);
            if (amount > hp) amount = hp;
            if (amount >= hp) {
                say_fallen(c, grp);
                credit_kill(g, grp, c.caster);
            }
            hp -= static_cast<float>(amount);
            if (hp < 0) hp = 0;
            // The caster's roster row gains the drained amount, held to the room below max_hp. At
            // 30 of 35 hp a drain of 8 heals 5, and the message shows 5.
            float& own = g.ROSTER(c.caster, ro::hp);
            const double room = g.ROSTER(c.caster, ro::max_hp) - own;
            if (amount > room) amount = room;
            own += static_cast<float>(amount);
            g.scr.locate(12, 24);
            g.scr.color(5);
            say(g, g.ROSTER_NAMES(c.caster));
            say(g, sj(" は HP が "));
            say_number(g, amount);
            say(g, sj(" だけ回復した"));
            TMWAIT(g);
            TMWAIT(g);
            c.clear_battle_rows();
        });
        return;
    }
    c.walk_members(18000, [&](int p, int r) {
        c.clear_spell_message();
        g.scr.color(3);
        // Against a member the resistance roll is all or nothing: there is no nullify check above
        // 19999 and no two-thirds cut.
        c.member_spell_resistance();
        if (c.R > rnd(g) * 100) {
            c.say_member_resisted();
            return;
        }
        const double amount = static_cast<double>(c.roll(c.dice(4), c.dice(5)));
        float& hp = g.ROSTER(r, ro::hp);
        // hp falls by no more than it holds, but the message and the casting monster's healing
        // below use the full roll.
        hp -= static_cast<float>(std::min<double>(amount, hp));
        say_damage(c, c.member_name(p), amount);
        if (hp < 1) {
            g.ROSTER(r, ro::status) = field::condition::dead;
            say_member_died(c, p, true);
        }
        // c.mg and c.mi pick the casting monster. Its hp rises by the full roll, held to its
        // max_hp, even when the member died.
        float& mhp = c.mstate(c.mg, c.mi, ms::hp);
        mhp += static_cast<float>(amount);
        if (mhp > c.mstate(c.mg, c.mi, ms::max_hp)) mhp = c.mstate(c.mg, c.mi, ms::max_hp);
        g.scr.locate(12, 24);
        say(g, c.monster_name(c.mg));
        say(g, sj(" は"));
        say(g, g.TERMS(field::terms::hp));
        say(g, sj("を回復した"));
        TMWAIT(g);
    });
}

namespace {

// The member's items against a fire (element 0) or cold (1) spell, slot by slot on the running
// amount; every item that takes part draws.
double item_cuts(Cast& c, int r, int element, double amount) {
    Game& g = c.g;
    // Carry-mask bit 3 lets an unequipped, unworn fire item count, and bit 4 a cold one. Items of
    // kind 6 and equipped items count without the bit.
    const int bit = element == 0 ? 3 : 4;
    for (int j = 1; j <= item_slots(g); ++j) {
        const double x = roster_slot(g, r, j);
        const int i = slot_item(x);
        if (i == 0) continue;
        if (item_kind(g, i) != 6 && slot_equip(x) == 0 && packing::bit(item_carry_mask(g, i), bit) == 0)
            continue;
        const double draw = rnd(g);
        const bool on = item_resist_digit(g, i, element == 0 ? ItemResist::fire : ItemResist::cold) != 0;
        const int chance = item_spell_damage_chance(g, i, element);
        if (!on || draw * 100 > chance) continue;
        const int degree = std::abs(item_spell_damage_degree(g, i, element));
        const bool rises = item_spell_damage_rises(g, i, element);
        // Each hit rescales the running amount. 50 with degree 20 becomes 40, or 60 when the
        // degree rises, and two such cuts in a row give 50, 40, 32.
        amount = arith::int_floor(amount * (rises ? 100 + degree : 100 - degree) / 100);
    }
    return amount;
}

// The base ability of a radiation spell: choice 1-4; -1 outside.
int radiation_ability(int choice) {
    // A choice outside 1-4 returns -1, which element_damage takes as the end of a radiation spell.
    switch (choice) {
        case 1:
            return 0;
        case 2:
            return 2;
        case 3:
            return 3;
        case 4:
            return 6;
        default:
            return -1;
    }
}

}  // namespace

void element_damage(Cast& c) {
    Game& g = c.g;
    if (c.monster_cast()) {
        c.walk_members(18000, [&](int p, int r) {
            c.clear_spell_message();
            g.scr.color(3);
            double amount = static_cast<double>(c.roll(c.dice(4), c.dice(5)));
            if (!member_cut(c, amount)) return;
            // Only T 1 and 2 have an item stage, mapped to element 0 (fire) and 1 (cold).
            if (c.T <= 2) amount = item_cuts(c, r, c.T - 1, amount);
            float& hp = g.ROSTER(r, ro::hp);
            hp -= static_cast<float>(std::min<double>(amount, hp));
            say_damage(c, c.member_name(p), amount);
            TMWAIT(g);
            if (hp < 1) {
                g.ROSTER(r, ro::status) = field::condition::dead;
                say_member_died(c, p, true);
            }
        });
        return;
    }
    const int base = radiation_ability(c.param(4));
    // A radiation spell (T 4) with no valid base ability ends before any monster is walked.
    if (c.T == 4 && base < 0) return;
    c.walk_monsters(
        [&](int grp, int m) {
            c.clear_spell_message();
            if (monster_resists(c, grp, m)) return;
            const int mon = group_monster(g, grp);
            double amount;
            if (c.T == 4) {
                amount = static_cast<double>(roster_level(g, c.caster)) * ability(g, c.caster, base);
                // Radiation damage is level × ability × dice(5) / 100, floored and capped at 9999.
                // Level 10, ability 15 and dice(5) 50 give 75.
                amount = arith::int_floor(amount * c.dice(5) / 100);
                if (amount > 9999) amount = 9999;
            } else {
                amount = static_cast<double>(c.roll(c.dice(4), c.dice(5)));
                const bool fire_res = monster_switch_cell(g, mon, MonsterSwitch::fire_resistant) > 9999;
                const bool cold_res = monster_switch_cell(g, mon, MonsterSwitch::cold_resistant) > 9999;
                // The monster resists when its switch cell for the element is above 9999: fire for
                // T 1, cold for T 2, blast for any other T.
                const bool on = c.T == 1   ? fire_res
                                : c.T == 2 ? cold_res
                                           : monster_switch_cell(g, mon, MonsterSwitch::blast_resistant) > 9999;
                if (on) {
                    // Blast reads reduction column 0, and fire and cold read column T. The +0.6
                    // before flooring rounds up fractions of .4 or more: 7 at 50% gives 4.1, so 4.
                    const int r = monster_damage_reduction(g, mon, c.T == 3 ? 0 : c.T);
                    amount = arith::int_floor(amount * (100 - r) / 100 + 0.6);
                }
                // A fire spell on a cold-resistant monster, or a cold spell on a fire-resistant
                // one, grows by the monster's vulnerability percent after any reduction.
                if (c.T == 1 && cold_res)
                    amount = arith::int_floor(amount * (100 + monster_fire_vulnerability(g, mon)) / 100);
                if (c.T == 2 && fire_res)
                    amount = arith::int_floor(amount * (100 + monster_cold_vulnerability(g, mon)) / 100);
            }
            strike_monster(c, grp, m, amount);
        },
        [&] { blank_at(g, 12, 24, 45); });
}

void annihilate(Cast& c) {
    Game& g = c.g;
    const int form = c.param(4);
    // Only a character's cast with form 1 or 2 has any effect.
    if (c.monster_cast() || (form != 1 && form != 2)) return;
    c.walk_monsters([&](int grp, int m) {
        c.clear_spell_message();
        const int mon = group_monster(g, grp);
        bool resisted;
        // Form 1 spares every monster whose type differs from param(5). Resistance wins only
        // against a draw times 200, and that draw is taken before the type test.
        if (form == 1)
            resisted =
                c.mstate(grp, m, ms::spell_resistance) > rnd(g) * 200 || monster_type(g, mon) != c.param(5);
        else
            resisted = monster_level(g, mon) > c.param(5);
        // Form 2 takes no draw: with param(5) 5, level 5 vanishes and level 6 resists. Neither
        // form clears rows after a resisted message.
        if (resisted) {
            c.say_monster_resisted();
            TMWAIT(g);
            return;
        }
        // Vanishing sets hp to 0 and credits the kill without any damage line.
        c.mstate(grp, m, ms::hp) = 0;
        g.scr.locate(10, 26);
        say(g, c.monster_name(grp));
        say(g, sj(" は消滅した"));
        credit_kill(g, grp, c.caster);
        TMWAIT(g);
    });
}
