#pragma once
// What the class and race tables mean: skills, joining rules, hit-point dice, schools, level
// factors and the experience needed for a level, holding power and lifespan.
#include "data/packing.h"

// Field and cell indexes by name. Where one stored value packs several settings, each setting's
// name gives the same index and the accessors below read the digits; a name that covers a run of
// fields gives the first field of the run.
namespace field {

namespace classes {
constexpr int flags = 0;
constexpr int min_ability = 1;  // 1 + ability, 0-7
constexpr int good_barred = 9;
constexpr int holy_schools = 9;
constexpr int neutral_barred = 10;
constexpr int magic_schools = 10;
constexpr int evil_barred = 11;
constexpr int sex_rule = 11;
constexpr int exp_base = 12;
constexpr int holy_start = 13;
constexpr int holy_step = 14;
constexpr int magic_start = 15;
constexpr int magic_step = 16;
constexpr int hp_code = 17;
constexpr int rows = 15;
}  // namespace classes

namespace level_factor_parts {
constexpr int thousandths = 0;  // the factor in whole thousandths
constexpr int millionths = 1;   // the three further decimals
}  // namespace level_factor_parts

namespace races {
constexpr int in_use = 0;
constexpr int base = 1;  // 1 + ability, 0-7
constexpr int night_vision = 9;
constexpr int holding = 10;
constexpr int lifespan = 10;
constexpr int rows = 8;
}  // namespace races

}  // namespace field

struct Game;

// Skill digits of CLASSES.flags.
enum class Skill { thief = 1, magic = 2, holy = 3, combat = 4 };

// The skill digits that class k always has (10000 combat, 1000 holy, 100 magic, 10 thief).
int class_skill_digits(int k);

bool class_in_use(const Game& g, int k);            // units digit of CLASSES.flags
bool class_has(const Game& g, int k, Skill skill);  // skill digit is 1
// Whether a character of alignment a (1 good, 2 neutral, 3 evil) is barred from class k; other
// alignments are never barred.
bool class_bars_alignment(const Game& g, int k, int alignment);
int class_holy_schools(const Game& g, int k);   // hundreds digit of column 9, code 0-7
int class_magic_schools(const Game& g, int k);  // hundreds digit of column 10
int class_sex_rule(const Game& g, int k);       // hundreds digit of column 11: 0, 1 female only, 2 male only
// Setters of the packed class cells; the other digit groups of each cell stay.
void set_class_in_use(Game& g, int k, bool on);
void set_class_sex_rule(Game& g, int k, int rule);  // 0-2
void set_class_holy_schools(Game& g, int k, int code);   // 0-7
void set_class_magic_schools(Game& g, int k, int code);  // 0-7
void set_class_bars_alignment(Game& g, int k, int alignment, bool barred);  // alignment 1-3
// The factor taken to whole millionths, the form the system file keeps.
void set_class_level_factor(Game& g, int k, double f);
// Whether a school code (0-7) offers realm 1-3 to a character of the class. Code 7 (common
// spells only) and codes above 7 offer none.
bool school_allows(int code, int realm);

// A required ability as the system file keeps it. A fraction finer than a quarter (from a kit that
// keeps what was typed) needs, with a file key's offset, more digits than the file carries; it
// becomes the quarter in the same half of its whole step (x.25 below the half, x.75 above). Abilities
// are whole numbers, so it admits the same characters and shows the same rounded figure.
float requirement_in_file_form(float v);
void keep_requirements_in_file_form(Game& g);

// CLASSES.hp_code: first die x 100 + base x 10 + level die.
struct HpCode {
    int first_die = 0;
    int base = 0;
    int level_die = 0;
};
HpCode class_hp_code(const Game& g, int k);
void set_class_hp_code(Game& g, int k, const HpCode& hp);  // each part 0-9

// LEVEL_FACTORS <-> LEVEL_FACTOR_PARTS, the form in which the system file keeps the factors:
// R = the factor in millionths; part 0 = INT(R / 1000), part 1 = R MOD 1000.
void split_level_factors(Game& g);
void rebuild_level_factors(Game& g);

// Total experience needed to reach level n, for exp_base e2, level factor f and growth stop gs
// (RULES.exp_growth_stop): geometric up to level gs + 1, then linear by the last step. With
// `rounded`, e2 and every product are taken to the nearest whole number; without, nothing is
// rounded (the rules editor's limit check).
double experience_for_level(double e2, double f, int gs, int n, bool rounded = true);
// The same without rounding, every step in single precision (the rules editor's limit check).
float experience_for_level_single(float e2, float f, int gs, int n);
// The same for class k of the scenario in memory.
long long class_experience_for_level(const Game& g, int k, int n);

// ---- RACES ----
int race_holding_code(const Game& g, int r);  // digit 4 of column 10
int race_lifespan(const Game& g, int r);      // column 10 MOD 1000
void set_race_in_use(Game& g, int r, bool on);             // units digit of column 0
void set_race_holding_code(Game& g, int r, int code);      // column 10 from digit 4 up
void set_race_lifespan(Game& g, int r, int years);         // low three digits of column 10
// Holding power as shown (0-4) from its stored code, and back.
int holding_shown(int code);  // (code + 2) MOD 5
int holding_code(int shown);  // shown + 3 for 0 and 1, else shown - 2
// Whether holding power h (as shown) bars items of a kind: 0 bars kinds 0 and 3, 1 bars the
// large kinds 8 and 9.
bool holding_bars(int shown, int kind);

// ---- defaults of a new scenario ----
void set_default_classes(Game& g);  // CLASSES, CLASS_NAMES, LEVEL_FACTORS
void set_default_races(Game& g);    // RACES, RACE_NAMES
