// The character sheet.
#include <algorithm>
#include <array>
#include <string>

#include "characters/characters.h"
#include "characters/detail.h"
#include "data/arith.h"
#include "data/characters.h"
#include "data/classes.h"
#include "data/items.h"
#include "data/rules.h"
#include "data/spells.h"
#include "party/party.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/text.h"

using chars::status_of;
using plat::sj;

namespace {

namespace ro = field::roster;
namespace tot = field::roster_totals;

// The party slot index (0-based) of roster row c, or -1 for a character outside the party.
int member_index(const Game& g, int c) {
    // Party slots are numbered from 1, so slot i gives index i - 1; if a row appears in several
    // slots, the first one wins.
    for (int i = 1; i <= party_size(g); ++i)
        if (member_row(g, i) == c) return i - 1;
    return -1;
}

long long flags_of(const Game& g, int k) {
    // A negative class index yields 0, so every flag digit read from it later is unset.
    return k < 0 ? 0 : arith::round_away(g.CLASSES(k, field::classes::flags));
}

void where(Game& g, int c, int member) {
    if (status_of(g, c) == field::condition::lost) return;
    std::string text;
    // A party member counts as in the dungeon when floor_facing is 100 or more; a member below
    // that, or a non-member whose level is under 1000, is in town, and any other case prints an
    // empty text.
    if (member >= 0 && g.PARTY(field::party::floor_facing) >= 100) {
        text = g.TERMS(field::terms::dungeon) + sj("内");
    } else if (member >= 0 || g.ROSTER(c, ro::level) < 1000) {
        text = g.TERMS(field::terms::town) + sj("にいる");
    }
    print_at(g, 0, 57, text);
}

void profile_row(Game& g, int c, long long flags) {
    const int k = roster_class(g, c);
    print_at(g, 1, 1, g.TERMS(field::terms::class_) + "  " + (k >= 0 ? g.CLASS_NAMES(k) : std::string()));
    // Flag digit 3 marks holy spells and digit 2 magic spells; either one opens the school display
    // when schools are in use.
    const bool holy = packing::digit(static_cast<double>(flags), 3) >= 1;
    const bool magic = packing::digit(static_cast<double>(flags), 2) >= 1;
    if (g.RULES(field::rules::spell_schools) != 0 && (holy || magic)) {
        const double schools = g.ROSTER(c, ro::schools);
        // The schools field packs the holy school into digit 3 and the magic school into digit 4,
        // and a holy digit above 3 means the magic side is common: with h = 5, holy shows school 2
        // and magic shows the common mark.
        const int h = packing::digit(schools, 3);
        print_at(g, 1, 24, sj("系統"));
        if (holy) {
            // With both kinds, the holy entry sits at 29 and magic at 35; either kind alone takes
            // column 31.
            print_at(g, 1, magic ? 29 : 31, sj("神 "));
            const int shown = h > 3 ? h - 4 : h;
            if (shown == 3) {
                g.scr.print(sj("共"));
            } else {
                g.scr.print_using("#", {static_cast<double>(shown + 1)});
            }
        }
        if (magic) {
            print_at(g, 1, holy ? 35 : 31, sj("魔 "));
            if (h > 3) {
                g.scr.print(sj("共"));
            } else {
                g.scr.print_using("#", {static_cast<double>(packing::digit(schools, 4) + 1)});
            }
        }
    }
    if (alignments_in_use(g)) print_at(g, 1, 41, sj("性格  ") + g.ALIGNMENT_NAMES(roster_alignment(g, c)));
    if (races_in_use(g)) {
        print_at(g, 1, 52, g.TERMS(field::terms::race));
        if (roster_race(g, c) >= 0) print_at(g, 1, 58, g.RACE_NAMES(roster_race(g, c)));
    }
    if (sexes_in_use(g)) print_at(g, 1, 71, sj("性別  ") + sj(roster_sex(g, c) == 1 ? "Ｆ" : "Ｍ"));
}

// The sheet's armour class: equipped items, or a combat thief's level rule without them.
long long armour_class(const Game& g, int c, long long flags) {
    // Starts at 10 and adds every item whose slot code marks it equipped; any records whether
    // there was one.
    long long ac = 10;
    bool any = false;
    for (int s = 1; s <= rule_item_slots(g); ++s) {
        const double code = roster_slot(g, c, s);
        if (slot_equip(code) != 1) continue;
        any = true;
        ac += item_armour_class(g, slot_item(code));
    }
    const bool combat = packing::above(static_cast<double>(flags), 4) == 1;
    const bool thief = packing::digit(static_cast<double>(flags), 1) == 1;
    const int step = rule_combat_thief_ac_step(g);
    // Applies only without equipped items, only for a class with both flags, and only when the
    // scenario rule is 1000 or more and the step is positive: level 9 with step 3 gives 8 - 3 = 5.
    // The positive-step test also keeps the division from being by zero.
    if (!any && combat && thief && g.RULES(field::rules::fighter_thief_ac_step) >= 1000 && step > 0)
        ac = 8 - roster_level(g, c) / step;
    return ac;
}

// "-" or "+" by the items' hit points per step, carried or not.
void hp_trend(Game& g, int c) {
    long long sum = 0;
    for (int s = 1; s <= rule_item_slots(g); ++s) sum += item_hp_per_step(g, slot_item(roster_slot(g, c, s)));
    // The sign is drawn after the HP field at the same column, so it takes that field's first
    // place; a zero sum leaves the field as printed.
    if (sum < 0) print_at(g, 2, 27, "-");
    if (sum > 0) print_at(g, 2, 27, "+");
}

void conditions(Game& g, int c) {
    const long long s = status_of(g, c);
    namespace cond = field::condition;
    // Lost, soul and dead are shown alone at column 73 and end the method.
    if (s == cond::lost || s == cond::soul || s == cond::dead) {
        print_at(g, 0, 73, g.STATUS_NAMES(s == cond::lost ? 8 : s == cond::soul ? 7 : 6));
        return;
    }
    int col = 73;
    // Poison takes column 73 and moves any second name to column 63.
    if (poisoned(s)) {
        print_at(g, 0, 73, g.STATUS_NAMES(4));
        col = 63;
    }
    bool named = false;
    // Values above 9999 are checked before paralysis, and status 1 gets its name without counting
    // as a second name.
    if (s > 9999) {
        print_at(g, 0, col, g.STATUS_NAMES(5));
        named = true;
    } else if (paralysed(s)) {
        print_at(g, 0, col, g.STATUS_NAMES(3));
        named = true;
    } else if (s == 1) {
        print_at(g, 0, col, g.STATUS_NAMES(1));
    }
    if (poisoned(s) && named) print_at(g, 0, 59, g.STATUS_NAMES(4));
}

void experience_row(Game& g, int c) {
    // A class code naming no class has no requirement to show.
    long long need = 0;
    if (roster_class(g, c) >= 0) {
        // LVCALC(g) is called only when there is a class, and the next-level figure is read from
        // EXP_RESULTS afterwards; without a class, need stays 0.
        LVCALC(g);
        need = g.EXP_RESULTS(field::exp_results::next_level);
    }
    const long long x = g.ROSTER_TOTALS(c, tot::experience);
    g.scr.locate(5, 1);
    g.scr.print(sj("経験値") + plat::print_form_whole(x));
    // Levels of 999 and above show no bracket; otherwise a need of 1500 against 1200 experience
    // shows (300), and a need at or below the experience shows the level-up note.
    if (roster_level(g, c) < 999) {
        if (need > x) {
            g.scr.print(std::string("(").append(plat::print_form_whole(need - x)).append(")"));
        } else {
            g.scr.print(sj("(Level Up 可)"));
        }
    }
    print_at(g, 5, 36, sj("所持金") + plat::print_form_whole(g.ROSTER_TOTALS(c, tot::gold)));
    const float kills = g.ROSTER(c, ro::kills);
    print_at(
        g, 5, 55,
        sj("倒した") + g.TERMS(field::terms::monster) + (kills <= 30000 ? plat::print_form(kills) : "GREAT"));
}

void spell_uses(Game& g, int c) {
    g.scr.color(6);
    const std::int32_t holy_now = g.ROSTER_TOTALS(c, tot::holy_now),
                       holy_max = g.ROSTER_TOTALS(c, tot::holy_max);
    const std::int32_t magic_now = g.ROSTER_TOTALS(c, tot::magic_now);
    const std::int32_t magic_max = g.ROSTER_TOTALS(c, tot::magic_max);
    // Spell use mode 2 shows only the two now/max totals, holy at column 17 and magic at column
    // 45.
    if (g.RULES(field::rules::spell_use_mode) == 2) {
        print_at(g, 10, 9, g.TERMS(field::terms::mp));
        print_at(g, 10, 17, plat::print_form_whole(holy_now) + " / " + plat::print_form_whole(holy_max));
        print_at(g, 10, 45, plat::print_form_whole(magic_now) + " / " + plat::print_form_whole(magic_max));
        return;
    }
    print_at(g, 10, 37, g.TERMS(field::terms::mp));
    for (int s = 0; s < 2; ++s) {
        const int levels = chars::level_count(
            g.RULES(s == 0 ? field::rules::holy_max_level : field::rules::magic_max_level));
        // Each kind has one count per level digit of its now and max totals; holy is shifted right
        // three columns per level below nine, so 7 holy levels start at column 7, while magic
        // starts at 42.
        const int offset = s == 0 ? (9 - levels) * 3 : 0;
        const double now = s == 0 ? holy_now : magic_now;
        const double max = s == 0 ? holy_max : magic_max;
        for (int l = 0; l < levels; ++l) {
            const int b = 41 * s + 1 + 4 * l + offset;
            g.scr.locate(9, b);
            g.scr.print_number(packing::digit(now, l));
            print_at(g, 10, b + 1, "/");
            g.scr.locate(11, b);
            g.scr.print_number(packing::digit(max, l));
        }
    }
}

void known_spells(Game& g, int c) {
    // A spell is listed only when it is in use, has a non-zero learning rate and is known to the
    // character.
    auto listed = [&](int s) {
        return spell_in_use(g, s) && spell_learning_rate(g, s) != 0 && knows_spell(g, c, s);
    };
    // Levels follow one another in columns of nine places, one empty place before each level.
    auto walk = [&](int half, auto&& at) {
        // n starts at -1 and each level first takes one place, so level 1 opens with an empty
        // place at 0; the returned n grows with the places the half uses.
        int n = -1;
        for (int level = 1; level <= 9; ++level) {
            ++n;
            for (int s = 1 + 40 * half; s <= 40 + 40 * half; ++s)
                if (listed(s) && spell_level(g, s) == level) at(s, n++);
        }
        return n;
    };
    // Both halves are walked once without drawing, only to measure them; the longer one sets a
    // width of 6, 8 or 10 bytes, with 44 and 35 as the cut-offs.
    const int last = std::max(walk(0, [](int, int) {}), walk(1, [](int, int) {}));
    const int w = last > 44 ? 6 : last > 35 ? 8 : 10;
    for (int half = 0; half < 2; ++half)
        walk(half, [&](int s, int n) {
            // Place n goes to row 12 + n % 9 and to column n / 9 times the width, so place 10
            // lands on row 13 of the second column; names are cut to whole characters within the
            // width.
            print_at(g, 12 + n % 9, 40 * half + (n / 9) * w,
                     plat::cut_whole(g.SPELL_NAMES(s), static_cast<std::size_t>(w)));
        });
}

}  // namespace

void LOOK(Game& g) {
    const int c = chars::roster_row(g.WORK.current_char);
    const int member = member_index(g, c);
    const long long flags = flags_of(g, roster_class(g, c));

    g.scr.cls();
    g.scr.color(7);
    g.scr.locate(0, 5);
    g.scr.print("Character  No. " + plat::print_form(c + 1));
    print_at(g, 0, 31, "Name   " + g.ROSTER_NAMES(c));
    g.scr.color(6);
    where(g, c, member);
    profile_row(g, c, flags);

    g.scr.locate(2, 1);
    g.scr.print_using("@####", {sj("レベル  "), static_cast<double>(roster_level(g, c))});
    print_at(g, 2, 21, g.TERMS(field::terms::hp));
    g.scr.locate(2, 27);
    g.scr.print_using("#####@", {g.ROSTER(c, ro::hp), std::string(" /")});
    g.scr.locate(2, 34);
    g.scr.print_number(g.ROSTER(c, ro::max_hp));
    if (rule_no_ages(g) != 1) {
        // Age is stored as days offset by -32000; adding 32000 back and counting whole years from
        // 15, a stored -31000 is 1000 days and shows 17.
        const long long days = arith::round_away(g.ROSTER(c, ro::age)) + 32000;
        print_at(g, 2, 49,
                 sj("年齢　") + plat::print_form(static_cast<double>(arith::int_floor(days / 365.0) + 15)));
    }
    const long long ac = armour_class(g, c, flags);
    // Party members also get this armour class written to their member state, so showing the sheet
    // updates that cell.
    if (member >= 0) g.MEMBER_STATE(member, field::member_state::ac) = static_cast<float>(ac);
    // The printed value subtracts the roster's AC bonus from the computed armour class.
    print_at(g, 2, 65, sj("ＡＣ  ") + plat::print_form(static_cast<double>(ac) - g.ROSTER(c, ro::ac_bonus)));
    hp_trend(g, c);
    conditions(g, c);

    // q counts only abilities in use, so they pack left in nine-column steps; party members also
    // get their member-state value in brackets on the row below.
    int q = 0;
    for (int k = 0; k < 8; ++k) {
        if (!ability_in_use(g, k)) continue;
        print_at(g, 3, 9 * q + 2, g.ABILITY_NAMES(k));
        if (member >= 0) {
            g.scr.locate(4, 9 * q + 6);
            g.scr.print_using("@##@",
                              {std::string("("), g.MEMBER_STATE(member, field::member_state::abilities + k),
                               std::string(")")});
        }
        g.scr.locate(3, 9 * q + 7);
        g.scr.print_using("##", {static_cast<double>(ability(g, c, k))});
        ++q;
    }
    experience_row(g, c);
    IHYJ(g);
    spell_uses(g, c);
    known_spells(g, c);
    g.scr.color(6);
}
