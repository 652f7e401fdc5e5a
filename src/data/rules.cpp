/*
 * Reads and writes the scenario's rule entries, most of which pack several settings as decimal
 * digit groups in one float of RULES. Each reader picks out its group through packing and, where
 * the file stores a code rather than the shown value, decodes it through rule_codes. Each writer
 * rebuilds the whole float with packing's with_ functions, so the entry's other groups keep their
 * values. Temple entries add a negative form for a code too large for the packed layout. The
 * defaults fill RULES, TERMS and ABILITY_NAMES for a new scenario; set_startup_terms writes again
 * from the boots term onward.
 */
#include "data/rules.h"

#include <algorithm>

#include "data/arith.h"
#include "data/game.h"
#include "platform/sjis.h"

namespace {

double rule(const Game& g, int i) { return g.RULES(i); }
// Narrows a packed group to int; the groups read here have at most four digits, except high and
// above, which take everything above a place.
int at(long long v) { return static_cast<int>(v); }

// Raises error 9 for an index outside lo..hi, before any table is touched with it.
void need(int i, int lo, int hi) {
    if (i < lo || i > hi) plat::raise(9);
}

}  // namespace

// Inverted against its neighbours: a stored 0 switches races on, while alignments and sexes need a
// stored 1.
bool races_in_use(const Game& g) { return rule(g, field::rules::use_races) == 0; }
bool alignments_in_use(const Game& g) { return rule(g, field::rules::use_alignments) == 1; }
bool sexes_in_use(const Game& g) { return rule(g, field::rules::use_sexes) == 1; }

bool ability_in_use(const Game& g, int a) {
    need(a, 0, 7);
    return rule(g, field::rules::ability_in_use + a) != 0;
}
bool weapon_range_in_use(const Game& g) { return rule(g, field::rules::weapon_range) == 1; }
// Any value but 1, including 0 or a damaged value, counts as in use.
bool unknown_item_names_in_use(const Game& g) { return rule(g, field::rules::unknown_item_names) != 1; }
bool race_in_use(const Game& g, int r) {
    need(r, 0, 7);
    // low rounds rather than floors, so a stored 0.6 also has a low digit of 1.
    return packing::low(g.RACES(r, 0), 1) == 1;
}
// An unused ability falls back to its pair partner by flipping the lowest bit: 3 gives 2 and 4
// gives 5. The partner is not itself checked.
int usable_ability(const Game& g, int a) { return ability_in_use(g, a) ? a : a ^ 1; }

// A rule above 40 is an offset from 50 added to the race's base; for example, rule 65 with base 12
// gives 27. A rule of 40 or less is a flat limit.
int ability_limit(double rule_value, int race_base) {
    long long v = arith::round_away(rule_value);
    return at(v > 40 ? race_base + v - 50 : v);
}

namespace {

// A temple field is code x 10000 + cost. Code 100 (no success for poison, paralysis and stone, 74 %
// for death and soul) would make it 1,000,000 or more, which no file stores; it is kept as
// -1 - cost instead, a form no field held before (a value below 0 had no sensible reading).
constexpr int kTempleTopCode = 100;
// For the negative form, -251 becomes 250, so the cost reads the same in both forms.
long long temple_cost_of(double v) { return packing::low(v < 0 ? -1.0 - v : v, 4); }
// Any negative value is the top-code form; otherwise the code is everything from the ten-thousands
// up.
long long temple_code_of(double v) { return v < 0 ? kTempleTopCode : packing::high(v); }
// Picks the form from the new code alone. Leaving code 100 starts from 0, so the old negative
// value leaves no digits behind.
float temple_field(double v, long long code, long long cost) {
    if (code == kTempleTopCode) return static_cast<float>(-1 - cost);
    return static_cast<float>(packing::with_low(packing::with_high(v < 0 ? 0.0 : v, code), 4, cost));
}

}  // namespace

int rule_temple_cost(const Game& g, int service) {
    need(service, 0, 4);
    return at(temple_cost_of(rule(g, field::rules::temple_service + service)));
}
int rule_temple_rate(const Game& g, int service) {
    need(service, 0, 4);
    int code = at(temple_code_of(rule(g, field::rules::temple_service + service)));
    // Services 0 to 2 store 100 minus the rate, so a stored code of 26 reads as 74; services 3 and
    // 4 use the raise_rate code.
    return service < 3 ? packing::complement(code) : rule_codes::raise_rate.decode(code);
}

namespace {

// Entry and digit of sex s's adjustment of ability k.
int sex_entry(int sex, int k) { return field::rules::sex_ability_mods + 2 * sex + k / 4; }

}  // namespace

// Out-of-range k raises an error, but a sex other than 0 or 1 reads as no adjustment.
int rule_sex_ability_mod(const Game& g, int sex, int k) {
    need(k, 0, 7);
    if (sex != 0 && sex != 1) return 0;
    // Sex 1, ability 6 is entry sex_ability_mods + 3, digit 2. Digits hold adjustment + 5, so
    // digit 7 reads as +2.
    return packing::digit(rule(g, sex_entry(sex, k)), k % 4) - 5;
}
// Unlike the reader, any sex but 0 or 1 raises an error here.
void set_rule_sex_ability_mod(Game& g, int sex, int k, int mod) {
    need(k, 0, 7);
    need(sex, 0, 1);
    float& v = g.RULES(sex_entry(sex, k));
    // A word holds four adjustments: setting its thousands digit drops any digit above it.
    v = static_cast<float>(k % 4 == 3 ? packing::with_above(v, 3, mod + 5) : packing::with_digit(v, k % 4, mod + 5));
}

int rule_item_weight(const Game& g) { return packing::digit(rule(g, field::rules::item_weight), 0); }
int rule_overweight_rule(const Game& g) { return packing::digit(rule(g, field::rules::overweight_rule), 0); }
int rule_ambush_ratio(const Game& g) {
    return rule_codes::ambush_ratio.decode(packing::digit(rule(g, field::rules::ambush_ratio), 1));
}
int rule_flee_rate(const Game& g) {
    // Everything from the hundreds up is the flee code; the low two digits belong to another
    // setting.
    return rule_codes::flee_rate.decode(at(packing::above(rule(g, field::rules::flee_rate), 2)));
}
int rule_negotiation_rate(const Game& g) {
    return at(packing::low(rule(g, field::rules::negotiation_rate), 3));
}
int rule_initiative_weight(const Game& g) {
    int s = at(packing::above(rule(g, field::rules::initiative_weight), 3));
    // The initiative_random code passes through undecoded in both directions, so it never collides
    // with a decoded weight.
    return s == rule_codes::initiative_random ? s : rule_codes::initiative_weight.decode(s);
}
int rule_short_range_groups(const Game& g) {
    return at(packing::low(rule(g, field::rules::short_range_groups), 1));
}
int rule_back_row_thieves(const Game& g) {
    return packing::digit(rule(g, field::rules::back_row_thieves), 1);
}
int rule_trap_identify_difficulty(const Game& g) {
    return rule_codes::trap_difficulty.decode(
        at(packing::above(rule(g, field::rules::trap_identify_difficulty), 2)));
}
// Digit 0 alone is the ageing: the two digits stay independent.
int rule_class_change_ageing(const Game& g) {
    return packing::digit(rule(g, field::rules::class_change_ageing), 0);
}
int rule_undead_dispel(const Game& g) { return packing::digit(rule(g, field::rules::undead_dispel), 1); }
int rule_trap_disarm_difficulty(const Game& g) {
    return rule_codes::trap_difficulty.decode(
        at(packing::above(rule(g, field::rules::trap_disarm_difficulty), 2)));
}
int rule_dispel_experience(const Game& g) {
    return packing::digit(rule(g, field::rules::dispel_experience), 0);
}
int rule_sleep_recovery(const Game& g) {
    return rule_codes::sleep_recovery.decode(packing::digit(rule(g, field::rules::sleep_recovery), 1));
}
int rule_ambush_rate(const Game& g) {
    return rule_codes::ambush_rate.decode(at(packing::above(rule(g, field::rules::ambush_rate), 2)));
}
int rule_breath_power(const Game& g) { return at(packing::low(rule(g, field::rules::breath_power), 3)); }
int rule_identify_rule(const Game& g) { return at(packing::high(rule(g, field::rules::identify_rule))); }
int rule_ability_gain(const Game& g) { return at(packing::low(rule(g, field::rules::ability_gain), 2)); }
// A stored 0 reads as a step of 5. Writing 0 stores 0, so it reads back as 5.
int rule_attack_step(const Game& g) {
    int v = at(packing::above(rule(g, field::rules::attack_step), 2));
    return v == 0 ? 5 : v;
}
int rule_weight_limit(const Game& g) { return at(packing::low(rule(g, field::rules::weight_limit), 2)); }
// A stored 0 reads as 10 attacks.
int rule_max_attacks(const Game& g) {
    int v = at(packing::above(rule(g, field::rules::max_attacks), 2));
    return v == 0 ? 10 : v;
}
int rule_hp_gain_mode(const Game& g) { return packing::digit(rule(g, field::rules::hp_gain_mode), 0); }
int rule_no_ages(const Game& g) { return packing::digit(rule(g, field::rules::no_ages), 1); }
int rule_temple_revival_ageing(const Game& g) {
    return packing::digit(rule(g, field::rules::temple_revival_ageing), 2);
}
int rule_spell_revival_ageing(const Game& g) {
    return packing::digit(rule(g, field::rules::spell_revival_ageing), 3);
}
int rule_inn_time(const Game& g) { return at(packing::high(rule(g, field::rules::inn_time))); }
int rule_item_slots(const Game& g) {
    // Rounded first, then held to 1..10, so a damaged or zero entry still gives at least one slot.
    return static_cast<int>(std::clamp(arith::round_away(rule(g, field::rules::item_slots)), 1LL, 10LL));
}
int rule_pit_damage(const Game& g) { return at(packing::low(rule(g, field::rules::pit_damage), 3)); }
int rule_fighter_thief_ac_step(const Game& g) {
    return packing::digit(rule(g, field::rules::fighter_thief_ac_step), 3);
}
int rule_combat_thief_ac_step(const Game& g) {
    const double v = rule(g, field::rules::fighter_thief_ac_step);
    // Reads the same entry as the fighter value, with digit 4 as tens: 23000 gives 23 here and 3
    // for fighters. The fighter writer changes only digit 3.
    return 10 * packing::digit(v, 4) + packing::digit(v, 3);
}
int rule_fighter_thief_critical(const Game& g) {
    return rule_codes::fighter_thief_critical.decode(
        at(packing::high(rule(g, field::rules::fighter_thief_critical))));
}
int rule_starting_gold_min(const Game& g) {
    // One entry holds both values: 5030 gives a minimum of 50 and a range of 30.
    return at(packing::above(rule(g, field::rules::starting_gold), 2));
}
int rule_starting_gold_range(const Game& g) {
    return at(packing::low(rule(g, field::rules::starting_gold), 2));
}

// ---- defaults ----

void set_default_rules(Game& g) {
    // Entries 0 to 73 as a new hand-made scenario has them.
    static constexpr float values[field::rules::count] = {
        0,    10, 1,     1,   1,   1,  1,  1,    1,    1,     //  0-9
        1,    1,  0,     20,  20,  0,  10, 30,   50,   100,   // 10-19
        0,    50, 100,   200, 300, 0,  0,  0,    15,   0,     // 20-29
        8,    4,  0,     120, 0,   0,  0,  8,    1,    1,     // 30-39
        0,    2,  3,     5,   9,   9,  40, 5555, 5555, 5555,  // 40-49
        5555, 30, 100,   0,   0,   0,  1,  1,    15,   100,   // 50-59
        0,    2,  12060, 1,   10,  10, 0,  50,   0,    507,   // 60-69
        1005, 0,  0,     10,                                  // 70-73
    };
    // The array is sized by field::rules::count, so any entry past those listed is zero.
    for (int i = 0; i < field::rules::count; ++i) g.RULES(i) = values[i];
}

void set_default_terms(Game& g) {
    static constexpr const char* words[] = {
        "",   "居酒屋", "商店", "宿屋", "神殿",   "宮殿",   "武器",
        "鎧", "兜",     "楯",   "小手", "装身具", "持ち物", "靴",
    };
    // words is indexed by the term number itself, so its order follows the term numbers from
    // scenario_name to boots.
    for (int i = field::terms::scenario_name; i <= field::terms::boots; ++i) g.TERMS(i) = plat::sj(words[i]);
}

void set_startup_terms(Game& g) {
    static constexpr const char* words[] = {
        "靴",   "冒険者ギルド",   "呪文", "神聖呪文", "魔法呪文", "パーティ", "モンスター",
        "街",   "Ｄｕｎｇｅｏｎ", "迷宮", "盗賊技能", "クラス",   "ＨＰ",     "ＭＰ",
        "種族", "ブレス",         "宝箱", "能力値",   "解呪",     "祈祷",
    };
    // Starts again at boots, so that term is written by both default functions; the words are
    // indexed from boots.
    for (int i = field::terms::boots; i <= field::terms::prayer; ++i)
        g.TERMS(i) = plat::sj(words[i - field::terms::boots]);
    static constexpr const char* abilities[] = {"体力", "健康", "知識", "信仰",
                                                "敏捷", "器用", "幸運", "魅力"};
    for (int k = 0; k < 8; ++k) g.ABILITY_NAMES(k) = plat::sj(abilities[k]);
}

// ---- writers of the rules editor ----

namespace {

// The entry is read as a float and widened for packing, then narrowed back on store. Values beyond
// what a float holds digit for digit may lose low digits.
void put_group(Game& g, int i, int k, int n, long long v) {
    float& r = g.RULES(i);
    r = static_cast<float>(packing::with_group(r, k, n, v));
}
void put_above(Game& g, int i, int k, long long v) {
    float& r = g.RULES(i);
    r = static_cast<float>(packing::with_above(r, k, v));
}

}  // namespace

void set_rule_overweight_rule(Game& g, int v) { put_group(g, field::rules::overweight_rule, 0, 1, v); }
void set_rule_ambush_ratio(Game& g, int share) {
    put_group(g, field::rules::ambush_ratio, 1, 1, rule_codes::ambush_ratio.encode(share));
}
void set_rule_flee_rate(Game& g, int rate) {
    put_above(g, field::rules::flee_rate, 2, rule_codes::flee_rate.encode(rate));
}
void set_rule_negotiation_rate(Game& g, int v) { put_group(g, field::rules::negotiation_rate, 0, 3, v); }
void set_rule_initiative_weight(Game& g, int v) {
    put_above(g, field::rules::initiative_weight, 3,
              v == rule_codes::initiative_random ? v : rule_codes::initiative_weight.encode(v));
}
void set_rule_short_range_groups(Game& g, int v) { put_group(g, field::rules::short_range_groups, 0, 1, v); }
void set_rule_back_row_thieves(Game& g, int v) { put_group(g, field::rules::back_row_thieves, 1, 1, v); }
void set_rule_trap_identify_difficulty(Game& g, int v) {
    put_above(g, field::rules::trap_identify_difficulty, 2, rule_codes::trap_difficulty.encode(v));
}
void set_rule_class_change_ageing(Game& g, int v) { put_group(g, field::rules::class_change_ageing, 0, 1, v); }
void set_rule_undead_dispel(Game& g, int v) { put_group(g, field::rules::undead_dispel, 1, 1, v); }
void set_rule_trap_disarm_difficulty(Game& g, int v) {
    put_above(g, field::rules::trap_disarm_difficulty, 2, rule_codes::trap_difficulty.encode(v));
}
void set_rule_dispel_experience(Game& g, int v) { put_group(g, field::rules::dispel_experience, 0, 1, v); }
void set_rule_sleep_recovery(Game& g, int v) {
    put_group(g, field::rules::sleep_recovery, 1, 1, rule_codes::sleep_recovery.encode(v));
}
void set_rule_ambush_rate(Game& g, int rate) {
    put_above(g, field::rules::ambush_rate, 2, rule_codes::ambush_rate.encode(rate));
}
void set_rule_breath_power(Game& g, int v) { put_group(g, field::rules::breath_power, 0, 3, v); }
void set_rule_identify_rule(Game& g, int v) { put_above(g, field::rules::identify_rule, 4, v); }
void set_rule_ability_gain(Game& g, int v) { put_group(g, field::rules::ability_gain, 0, 2, v); }
void set_rule_attack_step(Game& g, int v) { put_above(g, field::rules::attack_step, 2, v); }
void set_rule_weight_limit(Game& g, int v) { put_group(g, field::rules::weight_limit, 0, 2, v); }
void set_rule_max_attacks(Game& g, int v) { put_above(g, field::rules::max_attacks, 2, v); }
void set_rule_hp_gain_mode(Game& g, int v) { put_group(g, field::rules::hp_gain_mode, 0, 1, v); }
void set_rule_no_ages(Game& g, int v) { put_group(g, field::rules::no_ages, 1, 1, v); }
void set_rule_temple_revival_ageing(Game& g, int v) {
    put_group(g, field::rules::temple_revival_ageing, 2, 1, v);
}
void set_rule_spell_revival_ageing(Game& g, int v) {
    put_group(g, field::rules::spell_revival_ageing, 3, 1, v);
}
void set_rule_inn_time(Game& g, int v) { put_above(g, field::rules::inn_time, 4, v); }
void set_rule_pit_damage(Game& g, int v) { put_group(g, field::rules::pit_damage, 0, 3, v); }
// Writes only digit 3; digit 4, which rule_combat_thief_ac_step reads as tens, keeps its value.
void set_rule_fighter_thief_ac_step(Game& g, int v) {
    put_group(g, field::rules::fighter_thief_ac_step, 3, 1, v);
}
void set_rule_fighter_thief_critical(Game& g, int v) {
    put_above(g, field::rules::fighter_thief_critical, 4, rule_codes::fighter_thief_critical.encode(v));
}
// Keeps the current code, so an entry already in the negative form stays negative with the new
// cost.
void set_rule_temple_cost(Game& g, int service, int cost) {
    need(service, 0, 4);
    float& v = g.RULES(field::rules::temple_service + service);
    v = temple_field(v, temple_code_of(v), cost);
}
// A rate of 0 for services 0 to 2 gives code 100 and switches the entry to the negative form; with
// cost 300 it becomes -301.
void set_rule_temple_rate(Game& g, int service, int rate) {
    need(service, 0, 4);
    float& v = g.RULES(field::rules::temple_service + service);
    v = temple_field(v, service < 3 ? packing::complement(rate) : rule_codes::raise_rate.encode(rate),
                     temple_cost_of(v));
}
