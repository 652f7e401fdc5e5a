#pragma once
// What the digit groups of a SPELLS row mean. s is the spell number 0-80 (a subscript).
#include "data/packing.h"

// Field and cell indexes by name. Where one stored value packs several settings, each setting's
// name gives the same index and the accessors below read the digits; a name that covers a run of
// fields gives the first field of the run.
namespace field {

namespace spells {
constexpr int in_use = 0;
constexpr int learning_rate = 0;
constexpr int memory = 0;
constexpr int level = 1;
constexpr int restriction = 1;
constexpr int realm = 1;
constexpr int mp = 1;
constexpr int effect = 2;
constexpr int parameters = 3;  // 3-5
constexpr int rows = 81;
constexpr int first_magic = 41;
}  // namespace spells

}  // namespace field

struct Game;

bool spell_in_use(const Game& g, int s);        // column 0 MOD 10 above 0
int spell_learning_rate(const Game& g, int s);  // INT(column 0 / 10) MOD 1000
int spell_memory(const Game& g, int s);         // INT(column 0 / 10000): 2 x forgotten + level cost
int spell_level(const Game& g, int s);          // column 1 MOD 10
int spell_restriction(const Game& g, int s);    // tens digit of column 1, 0-6
int spell_realm(const Game& g, int s);          // hundreds digit of column 1, 0 common
int spell_mp(const Game& g, int s);             // INT(column 1 / 1000)
int spell_school(int s);                        // 0 holy for 1-40, 1 magic for 41-80

// ---- the spell editor's writers: each rebuilds its cell, every other digit keeps its value ----
void set_spell_in_use(Game& g, int s, bool on);               // units digit of column 0
void set_spell_learning_rate(Game& g, int s, int rate);       // 0-100
void set_spell_memory(Game& g, int s, int memory);            // 0-3, from 10^4 up
void set_spell_level(Game& g, int s, int level);              // units digit of column 1
void set_spell_restriction(Game& g, int s, int restriction);  // 0-6, tens digit
void set_spell_realm(Game& g, int s, int realm);              // 0-3, hundreds digit
void set_spell_mp(Game& g, int s, int mp);                    // from 10^3 up
void set_spell_effect(Game& g, int s, int effect);            // column 2
void set_spell_parameter(Game& g, int s, int k, int value);   // parameter k 0-2, plain whole number
// Parameter k (0-2) of a spell as stored.
double spell_parameter(const Game& g, int s, int k);
// The cleared record: name empty, not in use, learning rate 100, level 1, everything else 0.
void clear_spell(Game& g, int s);
// Moves the record of spell p (six numbers and the name) to position q; the records between shift
// one place towards p. Nothing that names a spell by its number is renumbered.
void move_spell(Game& g, int p, int q);

// Who may cast a spell of a restriction code (0-6); a code outside lets nobody cast it.
enum class Caster { character, fixed_monster, ordinary_monster };
bool caster_allowed(int restriction, Caster who);

// Second-school type 13: protection p stored as p - 20 from 20 up, p + 80 below.
inline constexpr packing::Fold spell_protection{20, 80, 100};

// Load repair: spells 1-80 without a point cost get their level as the cost.
void repair_spell_costs(Game& g);

// Defaults of a new hand-made scenario: every row 1000, 1001, 0, 0, 0, 0; names empty.
void set_default_spells(Game& g);
