// Miracles: the choice of a miracle, its effects, and the list the editors show.
#include <algorithm>
#include <string>
#include <vector>

#include "data/arith.h"
#include "data/characters.h"
#include "data/classes.h"
#include "data/monsters.h"
#include "data/packing.h"
#include "data/rules.h"
#include "data/spells.h"
#include "party/party.h"
#include "platform/numfmt.h"
#include "platform/sjis.h"
#include "spells/detail.h"
#include "spells/spells.h"
#include "ui/choice.h"
#include "ui/text.h"

using plat::sj;
using namespace spells_detail;
namespace ro = field::roster;
namespace ms = field::monster_state;

namespace {

// True when at least one class index from first to last inclusive passes class_in_use; an empty
// range (first greater than last) gives false. The three class-group miracles and change_class use
// it with the ranges 0-3, 4-9 and 10-13.
bool group_in_use(const Game& g, int first, int last) {
    for (int k = first; k <= last; ++k)
        if (class_in_use(g, k)) return true;
    return false;
}

// Numbers outside 11..36 are always accepted, so 1-10, 37, 38 and anything larger pass. When the
// spell_schools rule is 1, every number from 19 to 36 is refused. For 11..18 the ability n - 11
// must be in use, and for 19..33 the class n - 19 must be in use; for example, 22 needs class 3.
// For 34, 35 and 36, at least one class of the matching group must be in use.
bool miracle_accepted(const Game& g, long long n) {
    if (n < 11 || n > 36) return true;
    if (whole(g.RULES(field::rules::spell_schools)) == 1 && n > 18) return false;
    if (n == 34) return group_in_use(g, 0, 3);
    if (n == 35) return group_in_use(g, 4, 9);
    if (n == 36) return group_in_use(g, 10, 13);
    if (n <= 18) return ability_in_use(g, static_cast<int>(n - 11));
    return class_in_use(g, static_cast<int>(n - 19));
}

// One accepted number b + INT(RND x m) not among `taken`; 0 when 1000 draws find none.
long long draw_miracle(Game& g, long long b, long long m, const std::vector<long long>& taken) {
    // Refused numbers and numbers already in `taken` are retried, not skipped. So a small range
    // where every number is refused or taken uses up all 1000 draws before giving 0.
    for (int k = 0; k < 1000; ++k) {
        // The draw scales rnd by m and floors it onto b. With b 11 and m 8, a draw of 0.5 gives 11
        // + 4 = 15.
        const long long n = b + static_cast<long long>(arith::int_floor(rnd(g) * m));
        if (!miracle_accepted(g, n)) continue;
        if (std::find(taken.begin(), taken.end(), n) != taken.end()) continue;
        return n;
    }
    return 0;
}

// Builds the line shown in MRCH's list. 1-10 come straight from the miracle text table, 11-18 from
// the ability names, 19-33 from the class names, and 34-36 from the group phrase followed by the
// class term. Any other number, such as 37 or 38 when the list range reaches them, gives an empty
// string and so a blank box.
std::string miracle_description(const Game& g, long long n) {
    if (n >= 1 && n <= 10) return g.MIRACLE_TEXTS(static_cast<int>(n));
    if (n >= 11 && n <= 18) return g.ABILITY_NAMES(static_cast<int>(n - 11)) + sj("度を増加させる");
    if (n >= 19 && n <= 33) return g.CLASS_NAMES(static_cast<int>(n - 19)) + sj("になる");
    if (n >= 34 && n <= 36) {
        static constexpr const char* skills[] = {"スキル１つの", "スキル２つの", "スキル３つの"};
        return sj(skills[n - 34]) + g.TERMS(field::terms::class_) + sj("になる");
    }
    return {};
}

}  // namespace

// Turns the spell in WORK.miracle_spell into a miracle number in WORK.miracle_no, for MIRACLE to
// act on. Parameter 0 of the spell picks the way: 1 takes parameter 1 as the number, 2 draws one
// number between parameters 1 and 2, and any other value offers the player a list of up to five
// numbers.
void MRCH(Game& g) {
    const long long s = whole(g.WORK.miracle_spell);
    // Cleared before any check, so every early return leaves 0, which MIRACLE ignores because it
    // only acts on 1..38.
    g.WORK.miracle_no = 0;
    if (s < 1 || s > 80) return;
    const int sp = static_cast<int>(s);
    const long long way = whole(spell_parameter(g, sp, 0));
    const long long f4 = whole(spell_parameter(g, sp, 1));
    const long long f5 = whole(spell_parameter(g, sp, 2));
    if (way == 1) {
        // Stored without clamping; a value outside 1..38 reaches MIRACLE and does nothing there.
        g.WORK.miracle_no = static_cast<float>(f4);
        return;
    }
    if (way == 2) {
        // The range is b to f5, with both ends clamped. For f4 11 and f5 18: b is 11 and m is 18 -
        // 11 + 1 = 8, so draws fall in 11..18. When f5 is below f4, m clamps to 1 and only b can
        // come out.
        const long long b = std::clamp<long long>(f4, 1, 38);
        const long long m = std::clamp<long long>(f5 - b + 1, 1, 38);
        g.WORK.miracle_no = static_cast<float>(draw_miracle(g, b, m, {}));
        return;
    }
    // top is the upper end of the list draws and c the number of entries, from 1 to 5.
    const long long top = std::clamp<long long>(f4, 1, 38);
    long long c = std::clamp<long long>(f5, 1, 5);
    // WORK slots 2-6 receive the offered numbers; clearing them first leaves 0 in the slots past
    // the last entry.
    for (int k = 2; k <= 6; ++k) g.WORK(k) = 0;
    for (int row = 7; row <= 15; ++row) blank_at(g, row, 0, 80);
    std::vector<long long> entries;
    // Equal parameters mean a fixed list 1..c instead of random draws. With f4 = f5 = 3, c is 3
    // and the list is 1, 2, 3; with f4 = f5 = 10, c clamps to 5.
    if (f4 == f5) {
        for (long long i = 1; i <= c; ++i) entries.push_back(i);
    } else {
        // c is capped at top because the draws must be distinct numbers from 1..top. Passing
        // `entries` as the taken list keeps duplicates out.
        c = std::min(c, top);
        for (long long i = 1; i <= c; ++i) {
            const long long n = draw_miracle(g, 1, top, entries);
            // When no acceptable number is left, the list stops short rather than showing a 0
            // entry.
            if (n == 0) break;
            entries.push_back(n);
        }
    }
    // With no entries, nothing is drawn or asked and miracle_no stays 0.
    if (entries.empty()) return;
    // c now holds the real entry count, which the click and key checks below rely on.
    c = static_cast<long long>(entries.size());
    for (long long i = 1; i <= c; ++i) {
        g.WORK(static_cast<int>(i + 1)) = static_cast<float>(entries[static_cast<std::size_t>(i - 1)]);
        // Rows sit 23 pixels apart. Entry 1 boxes y 163-184 and entry 3 boxes y 209-230; the box
        // frame starts 140 below y and ends 161 below it.
        const int y = static_cast<int>(23 * i);
        g.scr.box(184, y + 140, 440, y + 161, 15);
        g.scr.fill_box(185, y + 141, 439, y + 160, 1);
        g.scr.draw_text(164, y + 143, plat::text_form(static_cast<double>(i)), 13);
        g.scr.draw_text(200, y + 143, miracle_description(g, entries[static_cast<std::size_t>(i - 1)]), 13);
    }
    write_at(g, 7, 21, 7, g.TERMS(field::terms::spell) + sj("の効果はどれにしますか ?"));
    long long chosen = 0;
    while (chosen == 0) {
        const Choice ch = wait_choice(g);
        if (ch.click) {
            // Clicks outside the column of boxes are ignored. Inside it, box i covers y from 23i +
            // 140 to 23i + 161, so a click at y 185, between boxes 1 and 2, leaves chosen at 0 and
            // the wait repeats.
            if (ch.x < 184 || ch.x > 440 || ch.y < 161 || ch.y > 23 * c + 161) continue;
            for (long long i = 1; i <= c && chosen == 0; ++i)
                if (23 * i + 140 <= ch.y && ch.y <= 23 * i + 161) chosen = i;
        } else if (ch.key.size() == 1 && ch.key[0] >= '1' && ch.key[0] <= '9' && ch.key[0] - '0' <= c) {
            chosen = ch.key[0] - '0';
        }
    }
    // The cleared strip ends at y 276 = 23 × 5 + 161, the bottom of a fifth box, so any list size
    // is erased.
    g.scr.fill_box(172, 161, 440, 276, 0);
    // chosen counts from 1, hence the - 1 into entries.
    g.WORK.miracle_no = static_cast<float>(entries[static_cast<std::size_t>(chosen - 1)]);
}

namespace {

// Clears text rows 6-16 and the pixel area that holds the member boxes and the cancel box, before
// a member picker is drawn or after it ends.
void clear_miracle_area(Game& g) {
    for (int row = 6; row <= 16; ++row) blank_at(g, row, 0, 79);
    g.scr.fill_box(206, 112, 539, 285, 0);
}

// j is a 0-based box position: four boxes per column, columns 145 pixels apart and rows 30. For j
// 5, X is 145 and Y is 30, so the frame spans 355-487 by 190-218. Without `boxed`, only the number
// and name are drawn, in `colour`.
void member_box(Game& g, int j, int number, const std::string& name, bool boxed, int colour) {
    const int X = 145 * (j / 4), Y = 30 * (j % 4);
    if (boxed) {
        g.scr.box(210 + X, 160 + Y, 342 + X, 188 + Y, 15);
        g.scr.fill_box(211 + X, 161 + Y, 341 + X, 187 + Y, 1);
    }
    g.scr.draw_text(192 + X, 166 + Y, plat::text_form(number), colour);
    g.scr.draw_text(216 + X, 166 + Y, name, colour);
}

// The strict bounds cover the drawn frame exactly. For j 0, x must be 210-342 and y 160-188.
bool hits_box(int j, int x, int y) {
    const int X = 145 * (j / 4), Y = 30 * (j % 4);
    return 209 + X < x && x < 343 + X && 159 + Y < y && y < 189 + Y;
}

// Draws the frame at the same place that wait_boxes treats as cancel (x 450-539, y 112-156),
// labelled with the key 0.
void draw_cancel_box(Game& g) {
    g.scr.box(450, 112, 539, 156, 15);
    g.scr.fill_box(451, 113, 538, 155, 1);
    write_at(g, 7, 55, 6, sj("0    中止"));
}

// Waits for one of `count` boxes (index from 0) or the cancel box: the index, or -1 for cancel.
// `valid(k)` says whether box k (or key k + 1) may be taken.
template <class Valid>
int wait_boxes(Game& g, int count, Valid valid) {
    for (;;) {
        const Choice c = wait_choice(g);
        if (c.click) {
            if (449 < c.x && c.x < 540 && 111 < c.y && c.y < 157) return -1;
            // This pre-check spans the two columns of boxes 0-7; the last one, j 7, ends at x 487
            // and y 278. Clicks outside it are dropped before the per-box test.
            if (c.x < 210 || c.x > 487 || c.y < 160 || c.y > 278) continue;
            for (int j = 0; j < count; ++j)
                if (hits_box(j, c.x, c.y)) {
                    // A click on a box that `valid` refuses is dropped, not passed to a later box,
                    // because boxes do not overlap.
                    if (valid(j)) return j;
                    break;
                }
            continue;
        }
        // Besides 0, the letter O in either case also cancels.
        if (c.key == "0" || c.key == "O" || c.key == "o") return -1;
        if (c.key.size() == 1 && c.key[0] >= '1' && c.key[0] <= '9') {
            const int k = c.key[0] - '1';
            // The key is first checked against the party size, then against `valid`; callers whose
            // list is shorter than the party reject the extra keys in `valid`.
            if (k < members(g) && valid(k)) return k;
        }
    }
}

// A slot counts when it has a roster row and a condition code of at most 12000, the same bound
// party_miracle uses for miracles 3 and 4.
bool eligible(const Game& g, int s) {
    const int r = member_row(g, s);
    return r >= 0 && condition_code(g, r) <= 12000;
}

// Labels and keys follow the party slots; a member that is not eligible cannot be picked.
int pick_miracle_member(Game& g) {
    const int n = members(g);
    int count = 0, only = 0;
    for (int s = 1; s <= n; ++s) {
        const int r = member_row(g, s);
        const bool ok = eligible(g, s);
        member_box(g, s - 1, s, r >= 0 ? g.ROSTER_NAMES(r) : std::string(), ok, ok ? 13 : 5);
        // `only` keeps the last eligible slot; with exactly one eligible member, that slot is
        // returned without waiting.
        if (ok) ++count, only = s;
    }
    // Nobody eligible: the boxes just drawn are cleared again and 0 means no target.
    if (count == 0) {
        clear_miracle_area(g);
        return 0;
    }
    if (count == 1) return only;
    draw_cancel_box(g);
    // Box k shows slot k + 1, so the box index is shifted back to a slot number.
    const int j = wait_boxes(g, n, [&](int k) { return eligible(g, k + 1); });
    return j < 0 ? 0 : j + 1;
}

// The one member a miracle acts on: WORK.miracle_target, or asked. 0 for nobody.
int miracle_member(Game& g, const std::string& question, int colour) {
    const long long t = whole(g.WORK.miracle_target);
    // A preset target is used without asking, but only when it is within the party size and its
    // slot has a roster row; otherwise the result is 0 and nobody is asked. A target of 0 or below
    // falls through to asking.
    if (t > 0) return t <= members(g) && member_row(g, static_cast<int>(t)) >= 0 ? static_cast<int>(t) : 0;
    clear_miracle_area(g);
    // A colour of -1 leaves the current text colour for the question.
    if (colour >= 0) g.scr.color(colour);
    print_at(g, 7, 23, question);
    return pick_miracle_member(g);
}

// Lists members whose condition code is 20000-29000, numbered by their list position rather than
// their party slot. With one such member, that member is revived without asking; with none,
// nothing changes; cancel leaves everyone as they are. The revived row gets status 1 and 1 hit
// point.
void revive_one(Game& g) {
    clear_miracle_area(g);
    std::vector<int> dead;
    for (int s = 1; s <= members(g); ++s) {
        const int r = member_row(g, s);
        if (r < 0) continue;
        const long long st = condition_code(g, r);
        if (st < 20000 || st > 29000) continue;
        member_box(g, static_cast<int>(dead.size()), static_cast<int>(dead.size()) + 1, g.ROSTER_NAMES(r),
                   true, 13);
        dead.push_back(r);
    }
    // Set before the empty check, so the colour is reset even when nobody is listed.
    g.scr.color(7);
    if (dead.empty()) return;
    int k = 0;
    if (dead.size() > 1) {
        draw_cancel_box(g);
        write_at(g, 7, 23, 7, sj("だれを生き返らせますか ?"));
        k = wait_boxes(g, static_cast<int>(dead.size()),
                       [&](int j) { return j < static_cast<int>(dead.size()); });
        if (k < 0) return;
    }
    g.ROSTER(dead[static_cast<std::size_t>(k)], ro::status) = 1;
    g.ROSTER(dead[static_cast<std::size_t>(k)], ro::hp) = 1;
}

void party_miracle(Game& g, int n) {
    const int size = members(g);
    switch (n) {
        case 1: {
            // The roster row of the user is the caster target divided by 100, so 1203 gives row
            // 12.
            const long long user = whole(g.WORK.caster_target) / 100;
            bool credited = false;
            // Kills are credited only when that row is in one of the party slots.
            for (int s = 1; s <= size; ++s) credited = credited || member_row(g, s) == user;
            for (int grp = 0; grp <= 3; ++grp) {
                const int mon = group_monster(g, grp);
                // Each of the nine places in each of the four groups with at least 1 hit point is
                // set to 0 hp and action 6. That counts one kill for the user, plus the group's
                // monster experience when group_monster gives a type.
                for (int m = 0; m <= 8; ++m) {
                    float& hp = g.MONSTER_STATE(grp, m, ms::hp);
                    if (hp < 1) continue;
                    hp = 0;
                    g.MONSTER_STATE(grp, m, ms::action) = 6;
                    if (credited) add_kills(g, static_cast<int>(user), 1);
                    if (mon >= 0) add_battle_experience(g, monster_experience(g, mon));
                }
                // Sizes are zeroed even for groups that had no living monsters.
                g.GROUP_SIZES(grp) = 0;
            }
            return;
        }
        case 2:
            // Applied to every slot up to the party size, without checking for a roster row.
            for (int s = 1; s <= size; ++s) g.MEMBER_STATE(s - 1, field::member_state::ac) -= 20;
            return;
        case 3:
        case 4:
            for (int s = 1; s <= size; ++s) {
                const int r = member_row(g, s);
                // Empty slots and condition codes above 12000 are skipped. Miracle 3 sets the
                // condition to 1, and 4 fills hp to max_hp.
                if (r < 0 || condition_code(g, r) > 12000) continue;
                if (n == 3)
                    g.ROSTER(r, ro::status) = 1;
                else
                    g.ROSTER(r, ro::hp) = g.ROSTER(r, ro::max_hp);
            }
            return;
        case 5:
            for (int s = 1; s <= size; ++s) {
                const int r = member_row(g, s);
                if (r < 0) continue;
                // Both counters, 0 and 1, are refilled from their maxima for every member with a
                // row.
                uses_now(g, r, 0) = uses_max(g, r, 0);
                uses_now(g, r, 1) = uses_max(g, r, 1);
            }
            return;
        case 6:
            for (int grp = 0; grp <= 3; ++grp)
                for (int m = 0; m <= 8; ++m) {
                    float& seals = g.MONSTER_STATE(grp, m, ms::seals);
                    // Keeps the tens and higher digits and sets the units to 1: 47 becomes 41, and
                    // 0 becomes 1.
                    seals = static_cast<float>(whole(seals) / 10 * 10 + 1);
                }
            return;
        case 7:
            return revive_one(g);
        case 8: {
            const int s = miracle_member(g, sj("だれの年齢を下げますか ?"), 7);
            if (s == 0) return;
            float& age = g.ROSTER(member_row(g, s), ro::age);
            // The check comes before the subtraction, so an age just above -31636 can still drop
            // up to 365 below it.
            if (age > -31636) age -= 365;
            return;
        }
        case 9:
            // The same pair of steps as return_to_town: KIKAN, then spell code 2500.
            KIKAN(g);
            g.WORK.spell_code = 2500;
            return;
        default: {
            const int s =
                miracle_member(g, sj("だれの") + g.TERMS(field::terms::hp) + sj("の上限を増しますか ?"), -1);
            if (s == 0) return;
            float& max_hp = g.ROSTER(member_row(g, s), ro::max_hp);
            // max_hp grows by one and stops at 9999; current hp is left alone.
            max_hp = std::min(max_hp + 1, 9999.0f);
            return;
        }
    }
}

// Raises ability k of one member by one, up to a limit L. L is the ability_max_2 rule. When the
// use_races rule is not 1 and that cap is at least 40, L becomes race base + sex adjustment + cap
// - 50. For example, base 8, adjustment 2 and cap 60 give 20.
void raise_ability(Game& g, int k) {
    const int s = miracle_member(g, sj("だれの") + g.ABILITY_NAMES(k) + sj("度の上限を増しますか ?"), -1);
    if (s == 0) return;
    const int r = member_row(g, s);
    // The row is put in WORK.current_char before SEI and NCHEC run; MIRACLE restores the caller's
    // value afterwards.
    g.WORK.current_char = static_cast<float>(r);
    const double cap = g.RULES(field::rules::ability_max_2);
    double L = cap;
    if (whole(g.RULES(field::rules::use_races)) != 1 && cap >= 40) {
        const int race = roster_race(g, r);
        double adjust = 0;
        if (whole(g.RULES(field::rules::use_sexes)) != 0) {
            // SEI runs first, and only then is the sex adjustment for k read from WORK.
            SEI(g);
            adjust = g.WORK(work_run::sex_adjust + k);
        }
        // A row with no race uses a base of 0.
        L = (race >= 0 ? g.RACES(race, field::races::base + k) : 0) + adjust + cap - 50;
    }
    if (ability(g, r, k) >= L) return;
    set_ability(g, r, k, ability(g, r, k) + 1);
    NCHEC(g);
}

void change_class(Game& g, int n) {
    // When the no_class_change rule is 1, nobody is even asked.
    if (whole(g.RULES(field::rules::no_class_change)) == 1) return;
    const int s = miracle_member(g, sj("だれの") + g.TERMS(field::terms::class_) + sj("を変更しますか ?"), 7);
    if (s == 0) return;
    const int r = member_row(g, s);
    int c;
    if (n <= 33) {
        // 19-33 map to class n - 19; a class not in use leaves everything unchanged.
        c = n - 19;
        if (!class_in_use(g, c)) return;
    } else {
        static constexpr int first[] = {0, 4, 10}, size[] = {4, 6, 4};
        const int k = n - 34;
        // The group is checked first, so the redraw loop below always has a class in use to land
        // on. 34 draws from classes 0-3, 35 from 4-9 and 36 from 10-13.
        if (!group_in_use(g, first[k], first[k] + size[k] - 1)) return;
        do c = first[k] + static_cast<int>(arith::int_floor(rnd(g) * size[k]));
        while (!class_in_use(g, c));
    }
    float& profile = g.ROSTER(r, ro::profile);
    // Keeps the hundreds and higher digits and puts the class in the last two: 1207 changed to
    // class 5 becomes 1205.
    profile = static_cast<float>(whole(profile) / 100 * 100 + c);
    for (int f = ro::items; f < ro::items + 10; ++f) {
        const long long v = whole(g.ROSTER(r, f));
        // Clears the thousands place of each of the ten item fields: 12345 becomes 10000 + 345 =
        // 10345.
        g.ROSTER(r, f) = static_cast<float>(v / 10000 * 10000 + v % 1000);
    }
    const long long keep = whole(g.RULES(field::rules::spells_after_class_change));
    // Rule value 0 forgets every known spell and zeroes both use counters. 1 rebuilds the counters
    // from the known spells. Any other value leaves spells and counters as they were.
    if (keep == 0) {
        for (int f = ro::spells; f < ro::spells + 16; ++f) g.ROSTER(r, f) = 0;
        for (int k = 0; k < 2; ++k) uses_now(g, r, k) = uses_max(g, r, k) = 0;
    } else if (keep == 1) {
        // For each school k (spells 40k+1 to 40k+40), known spells are counted per level, with
        // each count capped at 9. The counts are then packed one decimal digit per level, level 1
        // in the units. Three level-1 and two level-2 spells give 23.
        for (int k = 0; k < 2; ++k) {
            for (int l = 1; l <= 9; ++l) g.WORK(work_run::level_tally + l) = 0;
            for (int sp = 40 * k + 1; sp <= 40 * k + 40; ++sp) {
                const int lv = spell_level(g, sp);
                // Each spells field holds five spells, so spell sp is digit (sp - 1) % 5 of field
                // (sp - 1) / 5; 16 fields cover all 80 spells. A digit of 1 marks a known spell.
                if (lv < 1 || packing::digit(g.ROSTER(r, ro::spells + (sp - 1) / 5), (sp - 1) % 5) != 1)
                    continue;
                float& tally = g.WORK(work_run::level_tally + lv);
                tally = std::min(tally + 1, 9.0f);
            }
            long long packed = 0, place = 1;
            for (int l = 1; l <= 9; ++l, place *= 10)
                packed += whole(g.WORK(work_run::level_tally + l)) * place;
            uses_now(g, r, k) = uses_max(g, r, k) = static_cast<std::int32_t>(packed);
        }
    }
    const double flags = g.CLASSES(c, field::classes::flags);
    // SPM runs only when digit 2 or 3 of the new class's flags is non-zero. It runs once for each
    // level from 2 up to the member's level, or once for level 1.
    if (packing::digit(flags, 2) == 0 && packing::digit(flags, 3) == 0) return;
    g.WORK.current_char = static_cast<float>(r);
    const int level = roster_level(g, r);
    for (int lv = level == 1 ? 1 : 2; lv <= level; ++lv) {
        g.WORK.spell_code = static_cast<float>(lv);
        g.WORK.spell_result = 0;
        SPM(g);
    }
}

// Acts only on WORK.miracle_target, and only when it is a party slot with a roster row. 37 sets
// the condition to dead; 38 sets it to lost, zeroes level, left_position and hp, and removes the
// member from the party.
void user_leaves(Game& g, int n) {
    const long long s = whole(g.WORK.miracle_target);
    if (s < 1 || s > members(g)) return;
    const int r = member_row(g, static_cast<int>(s));
    if (r < 0) return;
    if (n == 37) {
        g.ROSTER(r, ro::status) = field::condition::dead;
        return;
    }
    g.ROSTER(r, ro::status) = field::condition::lost;
    g.ROSTER(r, ro::level) = 0;
    g.ROSTER(r, ro::left_position) = 0;
    g.ROSTER(r, ro::hp) = 0;
    leave_party(g, static_cast<int>(s), false);
}

}  // namespace

void MIRACLE(Game& g) {
    // raise_ability and change_class overwrite WORK.current_char, so the caller's value is kept
    // here and restored at the end.
    const float caller = g.WORK.current_char;
    const long long n = whole(g.WORK.miracle_no);
    const bool in_town = g.PARTY(field::party::floor_facing) < 100;
    // Numbers outside 1..38 do nothing. In town (floor_facing below 100), miracles 1, 2, 6 and 9
    // are skipped as well. The range checks send 37-38 to user_leaves, 19-36 to change_class,
    // 11-18 to raise_ability and 1-10 to party_miracle.
    if (n >= 1 && n <= 38 && !(in_town && (n == 1 || n == 2 || n == 6 || n == 9))) {
        if (n > 36)
            user_leaves(g, static_cast<int>(n));
        else if (n >= 19)
            change_class(g, static_cast<int>(n));
        else if (n >= 11)
            raise_ability(g, static_cast<int>(n - 11));
        else
            party_miracle(g, static_cast<int>(n));
    }
    // The cleanup runs even when no miracle was carried out.
    for (int row = 6; row <= 16; ++row) blank_at(g, row, 19, 50);
    g.scr.fill_box(206, 112, 539, 285, 0);
    g.WORK.current_char = caller;
}
