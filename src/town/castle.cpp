// The castle: the goal check and the quest reminder, level judgment with hit points and ability
// changes, the shortfall, the further judgment and the offering of the goal item.
#include <algorithm>
#include <cstdint>

#include "data/arith.h"
#include "data/characters.h"
#include "data/classes.h"
#include "data/packing.h"
#include "data/rules.h"
#include "party/party.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "spells/spells.h"
#include "town/town_detail.h"
#include "ui/box.h"
#include "ui/choice.h"
#include "ui/text.h"
#include "ui/ui.h"

using plat::sj;

namespace town {

namespace {

namespace fr = field::roster;
namespace ft = field::terms;
namespace frt = field::roster_totals;

// Re-rolls of the whole hit-point maximum before the castle settles for old + 1.
constexpr int kRerollLimit = 1000;


void castle_title(Game& g, int colour) { centred(g, 2, 38, colour, g.TERMS(ft::castle)); }

// Rule value 57's units digit: 0 or 1 random changes, 2 free choice.
int levelup_mode(const Game& g) { return packing::digit(g.RULES(field::rules::levelup_ability_mode), 0); }

// 0-10: how readily abilities change.
int growth(const Game& g) { return std::clamp(rule_ability_gain(g), 0, 10); }

// Read by the limit checks. Below 40 the rule is a flat cap. Above 40 the cap is the race base
// plus the rule minus 50, so rule 55 with base 8 allows up to 13. Exactly 40 leaves only the cap
// of 99.
int ability_rule(const Game& g) {
    return static_cast<int>(
        std::clamp(arith::round_away(g.RULES(field::rules::ability_max)), -1000LL, 1000LL));
}

// The race's base value of ability k; 0 for a race that names no row.
int race_base(const Game& g, int race, int k) {
    // With no race, race-relative caps fall back to the rule minus 50.
    if (race < 0) return 0;
    return static_cast<int>(
        std::clamp(arith::round_away(g.RACES(race, field::races::base + k)), -1000LL, 1000LL));
}

// The goal item's number, 0 when the rules name none a character can carry.
int goal_item(const Game& g) {
    // After rounding, 0, 1 and anything past 120 give 0, and goal_copy treats 0 as no goal at all.
    const long long v = arith::round_away(g.RULES(field::rules::goal_item));
    return v >= 2 && v <= 120 ? static_cast<int>(v) : 0;
}

bool names_revealed(const Game& g) { return g.RULES(field::rules::unknown_item_names) == 1; }

// A slot holding a copy of the goal item that counts: identified, or every item counts as known.
bool goal_copy(const Game& g, double code, int goal) {
    // A code of 10000 or more is read as identified; a lower code counts only when the rules
    // reveal every item name.
    return goal != 0 && slot_item(code) == goal && (code >= 10000 || names_revealed(g));
}

// The wait of the castle's yes/no questions: true for yes, false for no.
bool yes_or_no(Game& g, int top, bool yes_drawn) {
    // Yes takes the keys 5, +, Y and y; no takes 0, -, N and n. When yes_drawn is false, yes is
    // shown in colour 5 and choosing it only loops, so just no can end the wait.
    const Option yes{{220, top, 288, top + 28}, "5+Yy"};
    const Option no{{308, top, 376, top + 28}, "0-Nn"};
    if (yes_drawn) draw_button(g, yes.box);
    g.scr.draw_text(230, top + 5, sj("ＹＥＳ"), yes_drawn ? 13 : 5);
    draw_button(g, no.box);
    g.scr.draw_text(326, top + 5, sj("ＮＯ"), 13);
    const Option answers[] = {yes, no};
    for (;;) {
        const int a = choose(g, answers);
        if (a == 1) return false;
        if (yes_drawn) return true;
    }
}

// The new maximum hit points of a level-up.
std::int64_t rolled_hit_points(Game& g, int r, std::int64_t old) {
    // A row with no class gets a default HpCode.
    const int cls = roster_class(g, r);
    const HpCode code = cls < 0 ? HpCode{} : class_hp_code(g, cls);
    auto die = [&](int faces) { return static_cast<std::int64_t>(arith::int_floor(g.p.rnd() * faces + 1)); };
    // In any mode but 1, one level die is added to the old maximum, with old + 1 as the floor. For
    // example, old 20 with a 5 rolled on the die gives 25.
    if (rule_hp_gain_mode(g) != 1) return std::max(old + die(code.level_die), old + 1);
    // In mode 1 the whole maximum is rolled again: the base, the first die and one level die for
    // each level below new_level.
    const double scale = g.WORK.difficulty;
    const int health = ability(g, r, 1);
    std::int64_t hp = 0;
    for (int roll = 0; roll < kRerollLimit; ++roll) {
        hp = code.base + static_cast<std::int64_t>(arith::int_floor(code.first_die * g.p.rnd() + 0.999));
        for (int l = 1; l < g.CASTLE.new_level; ++l) hp += die(code.level_die);
        // The test draws its number whether or not the roll already beat the old maximum.
        const bool again = g.p.rnd() * (scale * 5) < health * 2;
        // The loop stops when the roll beats the old maximum or the retry test fails. With
        // difficulty 2 and health 3, a retry happens when rnd * 10 < 6, about 60% of the time.
        if (hp > old || !again) break;
    }
    // If no roll beat the old maximum, the gain is just 1.
    return hp > old ? hp : old + 1;
}

void level_up_hit_points(Game& g, int r) {
    // Held so that a damaged maximum cannot carry the sums below past 64 bits.
    const std::int64_t old = std::clamp(arith::round_away(g.ROSTER(r, fr::max_hp)), -kHeld, kHeld);
    std::int64_t hp = rolled_hit_points(g, r, old);
    // A maximum already at 9999 gets no message and no change.
    if (hp > 9999) {
        hp = 9999;
        if (old >= 9999) return;
    }
    g.scr.color(6);
    g.scr.locate(6, 49);
    g.scr.print_whole(hp);
    g.scr.locate(6, 23);
    g.scr.print(g.TERMS(ft::hp) + sj("が "));
    g.scr.print_whole(hp - old);
    g.scr.print(sj(" 上昇した"));
    g.ROSTER(r, fr::max_hp) = static_cast<float>(hp);
    // Current hit points rise by the same gain. For example, 12 of 20 with a new maximum of 27
    // becomes 19.
    g.ROSTER(r, fr::hp) = static_cast<float>(static_cast<double>(g.ROSTER(r, fr::hp)) - old + hp);
}

// The favour of the class for ability k: -10 favoured, +10 disfavoured, 0 none.
int class_favour(const Game& g, int r, int k) {
    // The four rules are tried in order, and the first skill the class has that names k decides.
    // pick uses its first ability when that ability is in use, else the second.
    const int cls = roster_class(g, r);
    if (cls < 0) return 0;
    auto pick = [&](int a, int b) { return ability_in_use(g, a) ? a : b; };
    const struct {
        Skill skill;
        int favoured, disfavoured;
    } rules[] = {
        {Skill::thief, pick(5, 4), pick(3, 2)},
        {Skill::magic, pick(2, 3), pick(0, 1)},
        {Skill::holy, pick(3, 2), pick(5, 4)},
        {Skill::combat, pick(0, 1), pick(2, 3)},
    };
    // For a thief class with ability 5 in use, k = 5 gives -10, which lowers the roll in
    // RANDOM_ABILITY_CHANGES and makes a rise likelier.
    for (const auto& rule : rules) {
        if (!class_has(g, cls, rule.skill)) continue;
        if (k == rule.favoured) return -10;
        if (k == rule.disfavoured) return 10;
    }
    return 0;
}

// Whether ability k at value v may rise under the rules' maximum (and never past 99).
bool below_limit(const Game& g, int k, int v) {
    if (v >= 99) return false;
    const int rule = ability_rule(g);
    if (rule == 40) return true;
    return v < ability_limit(g.RULES(field::rules::ability_max), race_base(g, g.CASTLE.RACE_INDEX, k));
}

// A sole member sends the player out of the castle; otherwise the flow goes back to choosing a
// member.
Section lost_member(Game& g, int r) {
    g.ROSTER(r, fr::status) = field::condition::lost;
    return party_size(g) == 1 ? Section::LEAVE_CASTLE : Section::CASTLE_SCREEN;
}

// ---- the free choice of points ----

void allocation_box(Game& g, int k, int r) {
    // The eight abilities sit in two columns of four. For example, k = 6 is column 1, row 2, with
    // its box at x 314 and y 260. The button is drawn only while the ability's flag is still 0.
    const int c = k / 4, w = k % 4;
    g.scr.fill_box(160 + 154 * c, 212 + 24 * w, 224 + 154 * c, 234 + 24 * w, 0);
    if (g.WORK(work_run::sex_adjust + k) == 0)
        draw_button(g, {160 + 154 * c, 212 + 24 * w, 224 + 154 * c, 234 + 24 * w});
    g.scr.draw_text(136 + 154 * c, 214 + 24 * w, plat::text_form(k + 1), 13);
    g.scr.draw_text(168 + 154 * c, 214 + 24 * w,
                    g.ABILITY_NAMES(k) + sj("度   ") + plat::text_form(ability(g, r, k)), 13);
}

void points_line(Game& g, int points) {
    g.scr.color(6);
    g.scr.locate(8, 19);
    g.scr.print(g.TERMS(ft::ability) + sj("の上昇"));
    g.scr.print_number(points);
    g.scr.print(sj("ポイント"));
}

void end_box_and_prompt(Game& g, int points) {
    // There is no end button for lowering, so negative points must all be spent.
    if (points > 0) {
        draw_button(g, {160, 308, 208, 330});
        g.scr.draw_text(144, 310, sj("0  終了"), 13);
    }
    write_at(g, 10, 23, 7, sj("どの") + g.TERMS(ft::ability) + sj("を上げますか ?"));
    // With negative points, 下 is printed over the prompt at column 35.
    if (points < 0) print_at(g, 10, 35, sj("下"));
}

void allocation_screen(Game& g, int r, int points) {
    for (int k = 0; k < 8; ++k)
        if (ability_in_use(g, k)) allocation_box(g, k, r);
    end_box_and_prompt(g, points);
}

// Refuses a raise of ability k at value v: true when it may rise.
bool RAISE_LIMIT_CHECK(const Game& g, int k, int v) {
    // The caps follow the table at ability_rule. Here the sex adjustments are already cleared, so
    // they play no part.
    const int rule = ability_rule(g);
    if (v >= 99) return false;
    if (rule < 40 && v >= rule) return false;
    if (rule > 40 && v >= race_base(g, g.CASTLE.RACE_INDEX, k) + rule - 50) return false;
    return true;
}

void CLEAR_END_QUESTION(Game& g) {
    g.scr.fill_box(220, 400, 376, 428, 0);
    blanks(g, 21, 23, 24);
}

// The points the member may spend: positive to raise, negative to lower.
int work_out_points(Game& g, int r) {
    // The sex_adjust cells serve two uses. First they hold per-ability adjustments to the maximum,
    // zero when sexes are unused and otherwise filled by SEI. They are zeroed at the end of this
    // function and then reused by POINT_ALLOCATION as "already changed" flags.
    if (g.RULES(field::rules::use_sexes) == 0)
        for (int k = 0; k < 8; ++k) g.WORK(work_run::sex_adjust + k) = 0;
    else
        SEI(g);
    CastleCells& c = g.CASTLE;
    // AGE_AND_LIFESPAN reads RACE_INDEX, so it is set before that call.
    c.RACE_INDEX = roster_race(g, r);
    int n = 0, raisable = 0;
    const int rule = ability_rule(g);
    for (int k = 0; k < 8; ++k) {
        if (!ability_in_use(g, k)) continue;
        ++n;
        // raisable counts the abilities still under their maximum, and it caps the points below.
        const double max = rule < 40 ? rule
                                     : race_base(g, c.RACE_INDEX, k) +
                                           static_cast<double>(g.WORK(work_run::sex_adjust + k)) + rule - 50;
        if (ability(g, r, k) < max) ++raisable;
    }
    double p = 0;
    // With ages off, or before a third of the lifespan, p is 0 to n-1. Past two thirds it is n/2 -
    // 1.3 n rnd. Past a half it is n/2 - n rnd. Otherwise it is rnd n - n/3, which can be
    // negative.
    if (rule_no_ages(g) == 1) {
        p = arith::int_floor(g.p.rnd() * n);
    } else {
        AGE_AND_LIFESPAN(g);
        const double a = static_cast<double>(c.AGE_DAYS), d = static_cast<double>(c.LIFE_DAYS);
        const double rnd = g.p.rnd();
        if (a < d / 3)
            p = arith::int_floor(rnd * n);
        else if (a > 2 * d / 3)
            p = arith::int_floor(n / 2.0 - rnd * n * 1.3);
        else if (a > d / 2)
            p = arith::int_floor(n / 2.0 - rnd * n);
        else
            p = arith::int_floor(rnd * n - n / 3.0);
    }
    // p is held at no less than -(n/2), then scaled by (growth + 2) / 12. For example, with n = 6,
    // p = 4 and growth 4: floor(4 * 6 / 12) = 2. The result is then capped at raisable and held at
    // -4 or more.
    if (p < -(n / 2)) p = -(n / 2);
    p = arith::int_floor(p * (growth(g) + 2) / 12);
    if (p > raisable) p = raisable;
    if (p < -4) p = -4;
    for (int k = 0; k < 8; ++k) g.WORK(work_run::sex_adjust + k) = 0;
    return static_cast<int>(p);
}

}  // namespace

void AGE_AND_LIFESPAN(Game& g) {
    CastleCells& c = g.CASTLE;
    // Age is held to ±kHeld and offset by 32000. Lifespan is 65 years unless races are in use and
    // RACE_INDEX is valid, in which case it is the race's lifespan less 15. Days are years * 365.
    c.AGE_DAYS = std::clamp(arith::round_away(g.ROSTER(current_char_row(g), fr::age)), -kHeld, kHeld) + 32000;
    int life = 65;
    if (races_in_use(g) && c.RACE_INDEX >= 0 && c.RACE_INDEX < field::races::rows)
        life = race_lifespan(g, c.RACE_INDEX) - 15;
    c.LIFE_DAYS = static_cast<std::int64_t>(life) * 365;
}

Section CASTLE_ENTRY(Game& g) {
    start_place_music(g, "-CASTLE.");
    facility_frame(g, 6);
    castle_title(g, 6);
    // The first counted copy held by any member goes straight to the ending.
    const int goal = goal_item(g);
    for (int i = 1; i <= party_size(g); ++i) {
        const int r = member_row(g, i);
        if (r < 0) continue;
        for (int j = 1; j <= item_slots(g); ++j)
            if (goal_copy(g, roster_slot(g, r, j), goal)) return Section::GOAL_ENDING;
    }
    print_at(g, 7, 21, sj("探索を命じた品はまだ見つからんのか"));
    print_at(g, 10, 27, sj("早く探して持って参れ"));
    print_at(g, 13, 25, sj("良い知らせを待っておるぞ"));
    g.scr.color(4);
    wait_key_or_click(g, 18, 31, "Click Left Button", "   Hit Any Key   ");
    return Section::CASTLE_SCREEN;
}

Section CASTLE_SCREEN(Game& g) {
    facility_frame(g, 6);
    castle_title(g, g.scr.color());
    // A lone member is picked without asking.
    if (party_size(g) == 1)
        g.PICKED_SLOT = 1;
    else
        PICK_TOWN_MEMBER(g);
    if (serve_picked(g) < 0) return LEAVE_CASTLE(g);
    // AGE_CHECK may retire the member; a retired member brings the flow back to choosing.
    AGE_CHECK(g);
    if (g.RETIRED_FLAG == 1) return Section::CASTLE_SCREEN;
    return Section::LEVEL_JUDGMENT;
}

Section LEVEL_JUDGMENT(Game& g) {
    const int r = current_char_row(g);
    CastleCells& c = g.CASTLE;
    // new_level is set before LVCALC, whose result is read from EXP_RESULTS(0). Later,
    // rolled_hit_points reads new_level for its count of level dice.
    c.experience_held = g.ROSTER_TOTALS(r, frt::experience);
    c.new_level = roster_level(g, r) + 1;
    // Past level 999 nothing is judged.
    if (c.new_level > 999) return party_size(g) == 1 ? Section::LEAVE_CASTLE : Section::CASTLE_SCREEN;
    LVCALC(g);
    c.experience_needed = g.EXP_RESULTS(0);
    g.scr.cls();
    // The flag is cleared on each judgment; the shortfall screen sets it again.
    c.SHORTFALL_FLAG = 0;
    if (c.experience_needed > c.experience_held) return Section::SHORTFALL_SCREEN;
    g.scr.color(7);
    g.scr.locate(3, 19);
    g.scr.print(g.ROSTER_NAMES(r) + sj(" は "));
    g.scr.print_number(c.new_level);
    g.scr.print(sj(" レベルになった"));
    // The level rises before the hit points are rolled.
    g.ROSTER(r, fr::level) = static_cast<float>(static_cast<double>(g.ROSTER(r, fr::level)) + 1);
    level_up_hit_points(g, r);
    // Growth 0 skips all ability changes. A mode digit of 0 or 1 gives random changes; 2 or more
    // gives the free choice.
    if (growth(g) == 0) return Section::LEVEL_UP_FINISH;
    if (levelup_mode(g) < 2) {
        c.ABILITY_ROW = 0;
        c.RACE_INDEX = roster_race(g, r);
        return Section::RANDOM_ABILITY_CHANGES;
    }
    return Section::POINT_ALLOCATION;
}

Section RANDOM_ABILITY_CHANGES(Game& g) {
    const int r = current_char_row(g);
    CastleCells& c = g.CASTLE;
    c.ABILITY_ROW = 0;
    c.RACE_INDEX = roster_race(g, r);
    // Mode 0 applies class_favour; mode 1 ignores it.
    const bool class_rules = levelup_mode(g) != 1;
    for (int k = 0; k < 8; ++k) {
        if (!ability_in_use(g, k)) continue;
        // Each ability in use changes with chance growth/10.
        if (!(g.p.rnd() * 10 < growth(g))) continue;
        ++c.ABILITY_ROW;
        g.scr.locate(6 + c.ABILITY_ROW, 25);
        int roll = static_cast<int>(arith::int_floor(g.p.rnd() * 100)) + 1;
        if (class_rules) roll += class_favour(g, r, k);
        AGE_AND_LIFESPAN(g);
        std::int64_t score = roll;
        // Past half the lifespan with ages in use, age * 50 / life is added. For example, 30000 of
        // 40000 days adds 37, so a roll of 60 scores 97 and the ability falls.
        if (c.AGE_DAYS > c.LIFE_DAYS / 2.0 && rule_no_ages(g) == 0)
            score += c.LIFE_DAYS > 0 ? c.AGE_DAYS * 50 / c.LIFE_DAYS : 50;
        const int v = ability(g, r, k);
        // Above 95 the ability falls. At 65 or below it rises if under the limit. From 66 to 95
        // nothing changes.
        if (score > 95) {
            g.scr.print(g.ABILITY_NAMES(k) + sj("度が減少した"));
            set_ability(g, r, k, v - 1);
            // A fall to 0 loses the member at once, skipping the other abilities and
            // LEVEL_UP_FINISH.
            if (v - 1 < 1) return lost_member(g, r);
        } else if (score <= 65 && below_limit(g, k, v)) {
            g.scr.print(g.ABILITY_NAMES(k) + sj("度が増加した"));
            set_ability(g, r, k, v + 1);
        }
    }
    return Section::LEVEL_UP_FINISH;
}

Section POINT_ALLOCATION(Game& g) {
    const int r = current_char_row(g);
    int points = work_out_points(g, r);
    points_line(g, points);
    // Zero points shows the line, pauses and finishes.
    if (points == 0) {
        TMWAIT(g);
        return Section::LEVEL_UP_FINISH;
    }
    allocation_screen(g, r, points);
    for (;;) {
        const Choice ch = wait_choice(g);
        int a = 0;
        bool end_question = false;
        if (ch.click) {
            const int x = ch.x, y = ch.y;
            // Clicks outside the two columns' area are ignored.
            if (x < 160 || x > 378 || y < 212 || y > 330) continue;
            if (points > 0 && x < 209 && y > 307) {
                end_question = true;
            } else {
                int row = 0;
                // Row n is hit when 24n + 187 < y < 24n + 211. x below 225 picks abilities 1-4,
                // above 313 picks 5-8, and the gap between is ignored.
                for (int n = 1; n <= 4; ++n)
                    if (y > 24 * n + 187 && y < 24 * n + 211) row = n;
                if (row == 0) continue;
                if (x < 225)
                    a = row;
                else if (x > 313)
                    a = row + 4;
                else
                    continue;
            }
        } else if (points > 0 && ch.key == "0") {
            end_question = true;
        } else {
            // Keys 1-8 pick an ability.
            a = key_value(ch.key);
            if (a < 1 || a > 8) continue;
        }
        if (end_question) {
            // Answering no redraws the end button and the prompt, and the choice goes on.
            g.scr.fill_box(144, 308, 208, 330, 0);
            blanks(g, 10, 20, 40);
            write_at(g, 21, 23, 7, sj("終ってよろしいですか ?  "));
            const bool yes = yes_or_no(g, 400, true);
            CLEAR_END_QUESTION(g);
            if (yes) return Section::LEVEL_UP_FINISH;
            end_box_and_prompt(g, points);
            continue;
        }
        const int k = a - 1;
        // Each ability changes at most once per allocation; the flag is set just below.
        if (!ability_in_use(g, k) || g.WORK(work_run::sex_adjust + k) == 1) continue;
        // The sign of the points sets the direction. Only raises are checked against the limit.
        const int s = points > 0 ? 1 : -1;
        const int v = ability(g, r, k);
        if (s == 1 && !RAISE_LIMIT_CHECK(g, k, v)) continue;
        set_ability(g, r, k, v + s);
        points -= s;
        g.WORK(work_run::sex_adjust + k) = 1;
        const int c = k / 4, w = k % 4;
        g.scr.fill_box(227 + 154 * c, 213 + 24 * w, 286 + 154 * c, 233 + 24 * w, 0);
        g.scr.draw_text(240 + 154 * c, 214 + 24 * w, plat::text_form(ability(g, r, k)), 13);
        // Lowering below 1 loses the member and ends the allocation.
        if (v + s < 1) {
            g.ROSTER(r, fr::status) = field::condition::lost;
            return Section::LEVEL_UP_FINISH;
        }
        // After the last point the lines and end button are cleared.
        if (points != 0) {
            points_line(g, points);
            allocation_screen(g, r, points);
            continue;
        }
        blanks(g, 8, 19, 30);
        blanks(g, 10, 20, 40);
        g.scr.fill_box(144, 308, 208, 330, 0);
        return Section::LEVEL_UP_FINISH;
    }
}

Section LEVEL_UP_FINISH(Game& g) {
    NCHEC(g);
    // The new level goes to SPM through WORK.spell_code. This runs even after a member is lost.
    g.WORK.spell_code = static_cast<float>(g.CASTLE.new_level);
    g.WORK.spell_result = 0;
    SPM(g);
    return Section::FURTHER_JUDGMENT;
}

Section SHORTFALL_SCREEN(Game& g) {
    const int r = current_char_row(g);
    const CastleCells& c = g.CASTLE;
    write_at(g, 4, 29, 7, g.ROSTER_NAMES(r));
    const int cls = roster_class(g, r);
    write_at(g, 6, 37, 6, cls < 0 ? std::string() : g.CLASS_NAMES(cls));
    g.scr.locate(7, 37);
    g.scr.print("LEVEL  ");
    g.scr.print_number(roster_level(g, r));
    g.scr.locate(9, 19);
    g.scr.print(sj("次のレベルになるには 経験値が "));
    g.scr.print_whole(c.experience_needed - c.experience_held);
    g.scr.print(sj(" 不足です"));
    // The flag makes FURTHER_JUDGMENT grey out yes.
    g.CASTLE.SHORTFALL_FLAG = 1;
    return Section::FURTHER_JUDGMENT;
}

Section FURTHER_JUDGMENT(Game& g) {
    write_at(g, 21, 23, 7, g.ROSTER_NAMES(current_char_row(g)) + sj(" はさらにレベル判定を受けますか ?"));
    // After a shortfall only no can be chosen. Yes judges the next level.
    if (yes_or_no(g, 400, g.CASTLE.SHORTFALL_FLAG == 0)) return Section::LEVEL_JUDGMENT;
    return party_size(g) == 1 ? Section::LEAVE_CASTLE : Section::CASTLE_SCREEN;
}

Section LEAVE_CASTLE(Game& g) { return leave_facility(g); }

Section GOAL_ENDING(Game& g) {
    for (int i = 1; i <= 10; ++i) {
        g.scr.locate(2 * i + 2, 25);
        // The colours cycle: i = 1 gives 1, i = 2 gives 7.
        g.scr.color((15 - i) % 7 + 1);
        g.scr.print(sj("ＣＯＮＧＲＡＴＵＬＡＴＩＯＮ"));
    }
    g.p.pause(50);
    TMWAIT(g);
    for (int row : {18, 20, 22}) blanks(g, row, 25, 50);
    // This screen is reached only through goal_copy, so goal_item is nonzero here.
    write_at(g, 19, 23, 7, g.ITEM_NAMES(goal_item(g), 0) + sj(" を領主に献上しますか ?"));
    if (yes_or_no(g, 382, true)) return Section::OFFER_GOAL_ITEM;
    g.scr.cls();
    return Section::CASTLE_SCREEN;
}

Section OFFER_GOAL_ITEM(Game& g) {
    const int goal = goal_item(g);
    auto reward = [&](int rule) {
        // The rule value is rounded, times 10000, and held to 0..1e9; rule 5 pays 50000.
        return std::clamp(static_cast<double>(arith::round_away(g.RULES(rule))) * 10000, 0.0, 1e9);
    };
    for (int i = 1; i <= party_size(g); ++i) {
        const int r = member_row(g, i);
        // Repeated members are skipped so nobody is paid twice. Every other member is paid, not
        // only the holder.
        if (r < 0 || repeated_member(g, i)) continue;
        // The copies the goal check counted go, so an offered item never pays twice.
        for (int j = item_slots(g); j >= 1; --j)
            if (goal_copy(g, roster_slot(g, r, j), goal)) remove_slot(g, r, j);
        add_total(g, r, frt::experience, reward(field::rules::clear_experience));
        add_total(g, r, frt::gold, reward(field::rules::clear_gold));
    }
    g.scr.cls();
    return Section::CASTLE_SCREEN;
}

}  // namespace town
