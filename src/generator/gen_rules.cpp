// Terms, class and race tables and the rules of a generated scenario.
#include <array>

#include "data/classes.h"
#include "data/rules.h"
#include "generator/run.h"
#include "platform/sjis.h"

using plat::sj;

namespace {

namespace C = field::classes;
namespace Rc = field::races;

constexpr std::array<const char*, 14> kTerms = {"謎の迷宮", "居酒屋", "商店", "宿屋", "神殿", "宮殿", "武器",
                                                "鎧",       "兜",     "楯",   "小手", "装身具", "持ち物", "靴"};

// Column 0 of each class: in use and the skills (combat, holy, magic, thief digits).
constexpr std::array<int, 15> kClassFlags = {10001, 1000, 100,   10,    11000, 10100, 10010, 1100,
                                             1010,  110,  11100, 11010, 10110, 1110,  11110};

// The four classes of a party of six: name, column 0, the two raised minimum abilities, HP code and
// the spell columns (holy start and step, magic start and step).
struct PartyClass {
    const char* name;
    int flags;
    int ability_12, ability_10;
    int hp_code;
    int holy_start, holy_step, magic_start, magic_step;
};
constexpr std::array<PartyClass, 4> kPartyClasses = {{
    {"戦士", 10001, 0, 1, 88, 0, 0, 0, 0},
    {"神官", 1001, 3, 7, 87, 1, 2, 0, 0},
    {"魔術師", 101, 2, 6, 85, 0, 0, 1, 2},
    {"盗族", 11, 5, 4, 86, 0, 0, 0, 0},
}};

// One rule entry: its value for a single hero and for a party of six, each a + b x d, where the
// party value is written only when `party_differs`.
struct RuleValue {
    int entry;
    int hero_a, hero_b;
    int party_a, party_b;
};
// Entries 1 to 73 (entry 0, the key, is drawn at the save; entry 28 is the floor count). The party
// values of entries 26 and 69 are not linear in d and are set apart.
constexpr RuleValue kRules[] = {
    {1, 2, 2, 2, 2},        {2, 1, 0, 1, 0},        {3, 0, 0, 0, 0},        {4, 1, 0, 1, 0},
    {5, 1, 0, 1, 0},        {6, 1, 0, 1, 0},        {7, 1, 0, 1, 0},        {8, 1, 0, 1, 0},
    {9, 1, 0, 1, 0},        {10, 1, 0, 1, 0},       {11, 1, 0, 1, 0},       {12, 0, 0, 0, 0},
    {13, 20, 0, 20, 0},     {14, 20, 0, 20, 0},     {15, 0, 0, 0, 0},       {16, 1000, 0, 10, 0},
    {17, 2000, 0, 50, 0},   {18, 3000, 0, 100, 0},  {19, 5000, 0, 200, 0},  {20, 0, 0, 0, 0},
    {21, 0, 0, 20, 0},      {22, 100, 0, 40, 0},    {23, 2000, 0, 60, 0},   {24, 3000, 0, 100, 0},
    {25, 1, 0, 1, 0},       {26, 1, 0, 1, 0},       {27, 0, 0, 0, 0},       {29, 0, 0, 0, 0},
    {30, 1, 0, 6, 0},       {31, 1, 0, 3, 0},       {32, 0, 0, 0, 0},       {33, 43, 0, 43, 0},
    {34, 0, 0, 0, 0},       {35, 0, 0, 0, 0},       {36, 1, 0, 1, 0},       {37, 10, 0, 8, 0},
    {38, 1, 0, 1, 0},       {39, 1, 0, 2, 0},       {40, 0, 0, 0, 0},       {41, 1, 0, 3, 0},
    {42, 1, 0, 5, 0},       {43, 1, 0, 7, 0},       {44, 1, 0, 9, 0},       {45, 1, 0, 9, 0},
    {46, 20, 0, 50, 0},     {47, 5555, 0, 5555, 0}, {48, 5555, 0, 5555, 0}, {49, 5555, 0, 5555, 0},
    {50, 5555, 0, 5555, 0}, {51, 50, 0, 50, 0},     {52, 50, 0, 50, 0},     {53, 1, 0, 1, 0},
    {54, 1, 0, 1, 0},       {55, 0, 0, 0, 0},       {56, 1, 0, 1, 0},       {57, 0, 0, 1, 0},
    {58, 10, 0, 15, 0},     {59, 100, 0, 100, 0},   {60, 0, 0, 0, 0},       {61, 1, 0, 2, 0},
    {62, 10, 0, 10050, 0},  {63, 0, 0, 0, 0},       {64, 10, 0, 10, 0},     {65, 10, 0, 10, 0},
    {66, 0, 0, 0, 0},       {67, 15, 2, 40, 0},     {68, 0, 0, 0, 0},       {69, 500, 0, 508, 0},
    {70, 1005, 0, 1005, 0}, {71, 0, 0, 1, 0},       {72, 0, 0, 0, 0},       {73, 5, 1, 5, 1},
};

}  // namespace

void gen_terms(GenRun& run) {
    for (std::size_t i = 0; i < kTerms.size(); ++i) run.g.TERMS(static_cast<int>(i)) = sj(kTerms[i]);
}

void gen_clear_race_class_trap_names(GenRun& run) {
    for (int r = 0; r < Rc::rows; ++r) run.g.RACE_NAMES(r).clear();
    for (int c = 0; c < C::rows; ++c) run.g.CLASS_NAMES(c).clear();
    run.g.CLASS_NAMES(0) = sj("冒険者");
    for (int t = 0; t < 15; ++t) run.g.TRAP_NAMES(t).clear();
}

void gen_classes_races_rules(GenRun& run) {
    Game& g = run.g;
    const int d = run.difficulty;
    for (int k = 0; k < C::rows; ++k) {
        g.CLASSES(k, C::flags) = static_cast<float>(kClassFlags[static_cast<std::size_t>(k)]);
        for (int a = 0; a < 8; ++a) g.CLASSES(k, C::min_ability + a) = 1;
        g.CLASSES(k, C::good_barred) = g.CLASSES(k, C::neutral_barred) = g.CLASSES(k, C::evil_barred) = 0;
        g.CLASSES(k, C::exp_base) = 500;
        g.CLASSES(k, C::holy_start) = g.CLASSES(k, C::holy_step) = 0;
        g.CLASSES(k, C::magic_start) = g.CLASSES(k, C::magic_step) = 0;
        g.CLASSES(k, C::hp_code) = 288;
        g.LEVEL_FACTORS(k) = static_cast<float>(31 + d) / 20.0f;
    }
    for (int r = 0; r < Rc::rows; ++r) {
        for (int c = 0; c < Rc::holding; ++c) g.RACES(r, c) = 0;
        g.RACES(r, Rc::lifespan) = 80;
    }
    g.RACES(0, Rc::in_use) = 1;
    for (int a = 0; a < 8; ++a) g.RACES(0, Rc::base + a) = 14;
    g.RACES(0, Rc::night_vision) = 2;

    for (int e = 0; e <= 55; ++e) g.RULES(e) = 0;
    for (const RuleValue& v : kRules) g.RULES(v.entry) = static_cast<float>(v.hero_a + v.hero_b * d);
    g.RULES(field::rules::floor_count) = static_cast<float>(run.floors);
}

void gen_party_rules(GenRun& run) {
    Game& g = run.g;
    const int d = run.difficulty;
    for (const RuleValue& v : kRules) g.RULES(v.entry) = static_cast<float>(v.party_a + v.party_b * d);
    g.RULES(field::rules::ambush_no_breath) = d >= 6 ? 0 : 1;
    g.RULES(field::rules::ability_gain) = static_cast<float>(500 + 8 - d / 2);
}

void gen_party_races_classes(GenRun& run) {
    Game& g = run.g;
    g.RACES(0, Rc::night_vision) = 0;
    for (std::size_t k = 0; k < kPartyClasses.size(); ++k) {
        const PartyClass& pc = kPartyClasses[k];
        const int c = static_cast<int>(k);
        g.CLASS_NAMES(c) = sj(pc.name);
        g.CLASSES(c, C::flags) = static_cast<float>(pc.flags);
        g.CLASSES(c, C::min_ability + pc.ability_12) = 12;
        g.CLASSES(c, C::min_ability + pc.ability_10) = 10;
        g.CLASSES(c, C::hp_code) = static_cast<float>(pc.hp_code);
        g.CLASSES(c, C::holy_start) = static_cast<float>(pc.holy_start);
        g.CLASSES(c, C::holy_step) = static_cast<float>(pc.holy_step);
        g.CLASSES(c, C::magic_start) = static_cast<float>(pc.magic_start);
        g.CLASSES(c, C::magic_step) = static_cast<float>(pc.magic_step);
    }
}
