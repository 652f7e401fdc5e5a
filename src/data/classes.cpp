/*
 * Reads and writes the digit groups packed into CLASSES and RACES cells through the packing
 * helpers, keeping the other digits of each cell as they were. split_level_factors fills
 * LEVEL_FACTOR_PARTS from LEVEL_FACTORS, and rebuild_level_factors does the reverse. experience_at
 * builds the experience curve, and the public experience functions only pick its number type and
 * rounding. The default setters fill every class and race row of a new scenario.
 */
#include "data/classes.h"

#include <algorithm>
#include <cmath>

#include "data/arith.h"
#include "data/game.h"
#include "data/packing.h"
#include "data/rules.h"

int class_skill_digits(int k) {
    // Row k's skills as digits (10000 combat, 1000 holy, 100 magic, 10 thief): rows 0-3 have one
    // skill each, rows 4-9 two, rows 10-13 three, and row 14 all four; row 4's 11000 is combat and
    // holy.
    static constexpr int digits[field::classes::rows] = {10000, 1000, 100,   10,    11000, 10100, 10010, 1100,
                                                         1010,  110,  11100, 11010, 10110, 1110,  11110};
    // k is a subscript here, so one outside 0-14 is error 9 rather than a false answer.
    if (k < 0 || k >= field::classes::rows) plat::raise(9);
    return digits[k];
}

bool class_in_use(const Game& g, int k) {
    return packing::digit(g.CLASSES(k, field::classes::flags), 0) == 1;
}
bool class_has(const Game& g, int k, Skill skill) {
    return packing::digit(g.CLASSES(k, field::classes::flags), static_cast<int>(skill)) == 1;
}
bool class_bars_alignment(const Game& g, int k, int alignment) {
    if (alignment < 1 || alignment > 3) return false;
    // Alignments 1, 2 and 3 read the units digit of columns 9, 10 and 11, the same cells that hold
    // the schools and the sex rule.
    return packing::digit(g.CLASSES(k, field::classes::good_barred - 1 + alignment), 0) == 1;
}
int class_holy_schools(const Game& g, int k) {
    return packing::digit(g.CLASSES(k, field::classes::holy_schools), 2);
}
int class_magic_schools(const Game& g, int k) {
    return packing::digit(g.CLASSES(k, field::classes::magic_schools), 2);
}
int class_sex_rule(const Game& g, int k) { return packing::digit(g.CLASSES(k, field::classes::sex_rule), 2); }

void set_class_in_use(Game& g, int k, bool on) {
    float& v = g.CLASSES(k, field::classes::flags);
    v = static_cast<float>(packing::with_digit(v, 0, on ? 1 : 0));
}
namespace {
// The hundreds value of a bar cell over its units digit (the alignment bar); the tens digit is
// always rebuilt as 0.
void set_bar_hundreds(Game& g, int k, int column, int h) {
    float& v = g.CLASSES(k, column);
    // Only the units digit survives: v = 215 with h = 1 gives 105.
    v = static_cast<float>(100.0 * h + packing::digit(v, 0));
}
}  // namespace

void set_class_sex_rule(Game& g, int k, int rule) { set_bar_hundreds(g, k, field::classes::sex_rule, rule); }
void set_class_holy_schools(Game& g, int k, int code) {
    set_bar_hundreds(g, k, field::classes::holy_schools, code);
}
void set_class_magic_schools(Game& g, int k, int code) {
    set_bar_hundreds(g, k, field::classes::magic_schools, code);
}
void set_class_bars_alignment(Game& g, int k, int alignment, bool barred) {
    // The tens digit is always rebuilt as 0.
    float& v = g.CLASSES(k, field::classes::good_barred - 1 + alignment);
    // Digits from 100 up stay and the low two become 00 or 01: 205 cleared gives 200.
    v = static_cast<float>(packing::with_low(v, 2, barred ? 1 : 0));
}
void set_class_hp_code(Game& g, int k, const HpCode& hp) {
    // No part is checked, so a part above 9 carries into the next digit; the default {1, 0, 1}
    // stores 101.
    g.CLASSES(k, field::classes::hp_code) = static_cast<float>(100 * hp.first_die + 10 * hp.base + hp.level_die);
}
void set_class_level_factor(Game& g, int k, double f) {
    // Rounding to whole millionths (half to even) keeps the factor in the form split_level_factors
    // can store in two parts.
    g.LEVEL_FACTORS(k) = static_cast<float>(static_cast<double>(arith::round_even(f * 1e6)) / 1e6);
}

float requirement_in_file_form(float v) {
    const double whole = std::floor(v), fraction = v - whole;
    // A fraction of 0, .25, .5 or .75 returns unchanged, as do NaN and infinities; 12.1 becomes
    // 12.25, 12.6 becomes 12.75, and 12.5 stays.
    if (!std::isfinite(fraction) || fraction * 4 == std::floor(fraction * 4)) return v;
    return static_cast<float>(whole + (fraction < 0.5 ? 0.25 : 0.75));
}

void keep_requirements_in_file_form(Game& g) {
    for (int k = 0; k < field::classes::rows; ++k)
        for (int a = 0; a < 8; ++a) {
            float& v = g.CLASSES(k, field::classes::min_ability + a);
            v = requirement_in_file_form(v);
        }
}

bool school_allows(int code, int realm) {
    // Realms 1, 2, 3 as bits 1, 2, 4.
    static constexpr int offered[] = {7, 1, 2, 4, 3, 5, 6, 0};
    // Codes 4, 5 and 6 offer realm pairs 1+2, 1+3 and 2+3, and code 0 offers all three.
    if (code < 0 || code > 7 || realm < 1 || realm > 3) return false;
    return (offered[code] >> (realm - 1)) & 1;
}

HpCode class_hp_code(const Game& g, int k) {
    double v = g.CLASSES(k, field::classes::hp_code);
    // Hundreds, tens and units digits in that order, the reverse of set_class_hp_code.
    return {packing::digit(v, 2), packing::digit(v, 1), packing::digit(v, 0)};
}

void split_level_factors(Game& g) {
    for (int c = 0; c < field::classes::rows; ++c) {
        // R in millionths: a factor of 1.234567 gives 1234567, split into parts 1234 and 567.
        double r = static_cast<double>(arith::round_even(static_cast<double>(g.LEVEL_FACTORS(c)) * 1e6));
        g.LEVEL_FACTOR_PARTS(c, field::level_factor_parts::thousandths) =
            static_cast<float>(packing::above(r, 3));
        g.LEVEL_FACTOR_PARTS(c, field::level_factor_parts::millionths) =
            static_cast<float>(packing::low(r, 3));
    }
}

void rebuild_level_factors(Game& g) {
    for (int c = 0; c < field::classes::rows; ++c) {
        // Each part is rounded half to even before rejoining, so 1234 and 567 give back 1.234567
        // up to float precision.
        auto whole = arith::round_even(g.LEVEL_FACTOR_PARTS(c, field::level_factor_parts::thousandths));
        auto extra = arith::round_even(g.LEVEL_FACTOR_PARTS(c, field::level_factor_parts::millionths));
        g.LEVEL_FACTORS(c) =
            static_cast<float>((static_cast<double>(whole) * 1000 + static_cast<double>(extra)) / 1e6);
    }
}

namespace {

// One formula for both precisions: every product and sum is of type T.
template <class T>
T experience_at(T e2, T f, int gs, int n, bool rounded) {
    // grown(t) is e2 multiplied by f t times, rounded after each step when `rounded` is set.
    auto take = [rounded](T v) { return rounded ? static_cast<T>(arith::round_even(v)) : v; };
    auto grown = [&](int times) {
        T v = take(e2);
        for (int i = 0; i < times; ++i) v = take(v * f);
        return v;
    };
    // With e2 1000, f 2 and gs 5: levels 1 and 2 need 1000, level 6 needs grown(4) = 16000, and
    // level 7 adds the last step 16000 - 8000 to give 24000.
    if (n <= gs + 1) return grown(std::max(0, n - 2));
    T last = grown(std::max(0, gs - 1));
    T before = grown(std::max(0, gs - 2));
    T step = take(last - before);
    return take(last + step * static_cast<T>(n - gs - 1));
}

}  // namespace

double experience_for_level(double e2, double f, int gs, int n, bool rounded) {
    return experience_at<double>(e2, f, gs, n, rounded);
}

float experience_for_level_single(float e2, float f, int gs, int n) {
    return experience_at<float>(e2, f, gs, n, false);
}

long long class_experience_for_level(const Game& g, int k, int n) {
    // A stored stop far outside 5-20 changes nothing within that range; held so no count overflows.
    int gs = static_cast<int>(
        std::clamp(arith::round_away(g.RULES(field::rules::exp_growth_stop)), -1000LL, 1000LL));
    // The double result is rounded half away from zero.
    return arith::round_away(
        experience_for_level(g.CLASSES(k, field::classes::exp_base), g.LEVEL_FACTORS(k), gs, n));
}

// ---- races ----

int race_holding_code(const Game& g, int r) { return packing::digit(g.RACES(r, field::races::holding), 4); }
int race_lifespan(const Game& g, int r) {
    // Only the low three digits count, so any holding code stored above them is left out.
    return static_cast<int>(packing::low(g.RACES(r, field::races::lifespan), 3));
}
void set_race_in_use(Game& g, int r, bool on) {
    float& v = g.RACES(r, field::races::in_use);
    v = static_cast<float>(packing::with_digit(v, 0, on ? 1 : 0));
}
void set_race_holding_code(Game& g, int r, int code) {
    float& v = g.RACES(r, field::races::holding);
    v = static_cast<float>(packing::with_high(v, code));
}
void set_race_lifespan(Game& g, int r, int years) {
    float& v = g.RACES(r, field::races::lifespan);
    v = static_cast<float>(packing::with_low(v, 3, years));
}
// Codes 3, 4, 0, 1, 2 show as 0 to 4; holding_code maps them back, e.g. shown 2 to code 0.
int holding_shown(int code) { return static_cast<int>(arith::mod(code + 2, 5)); }
int holding_code(int shown) { return shown <= 1 ? shown + 3 : shown - 2; }
bool holding_bars(int shown, int kind) {
    if (shown == 0) return kind == 0 || kind == 3;
    if (shown == 1) return kind == 8 || kind == 9;
    return false;
}

// ---- defaults ----

void set_default_classes(Game& g) {
    for (int k = 0; k < field::classes::rows; ++k) {
        int skills = class_skill_digits(k);
        bool holy = packing::digit(skills, static_cast<int>(Skill::holy)) == 1;
        bool magic = packing::digit(skills, static_cast<int>(Skill::magic)) == 1;
        // The units digit, in use, is set only for rows 0-3, so class 0 stores 10001.
        g.CLASSES(k, field::classes::flags) = static_cast<float>(skills + (k <= 3 ? 1 : 0));
        for (int a = 0; a < 8; ++a) g.CLASSES(k, field::classes::min_ability + a) = 1;
        g.CLASSES(k, field::classes::good_barred) = 0;
        g.CLASSES(k, field::classes::neutral_barred) = 0;
        g.CLASSES(k, field::classes::evil_barred) = 0;
        g.CLASSES(k, field::classes::exp_base) = 1000;
        g.CLASSES(k, field::classes::holy_start) = holy ? 1 : 0;
        g.CLASSES(k, field::classes::holy_step) = holy ? 1 : 0;
        g.CLASSES(k, field::classes::magic_start) = magic ? 1 : 0;
        g.CLASSES(k, field::classes::magic_step) = magic ? 1 : 0;
        // 101 means first die 1, base 0, level die 1.
        g.CLASSES(k, field::classes::hp_code) = 101;
        g.CLASS_NAMES(k).clear();
        // A factor of 2 doubles each geometric step of experience_for_level.
        g.LEVEL_FACTORS(k) = 2;
    }
}

void set_default_races(Game& g) {
    for (int r = 0; r < field::races::rows; ++r) {
        // Column 10 is zeroed with the rest before the lifespan is set, so the holding code is 0,
        // shown as 2.
        for (int c = 0; c < 10; ++c) g.RACES(r, c) = 0;
        g.RACES(r, field::races::lifespan) = 80;
        g.RACE_NAMES(r).clear();
    }
}
