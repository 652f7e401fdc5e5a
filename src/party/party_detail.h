#pragma once
// What the party procedures share: the members, condition tests and the member line.
#include "data/game.h"

namespace party_detail {

// PARTY.size as a subscript.
int party_size(const Game& g);
// Roster row of the member in party slot s (1-8).
int member_row(const Game& g, int s);

// A condition code as the digit tests read it: the stored real rounded half away from zero.
long long condition_code(const Game& g, int r);
bool poisoned(long long code);   // INT(code / 1000) MOD 10 = 1
bool paralysed(long long code);  // INT(code / 100) MOD 10 = 1
bool asleep(long long code);     // INT(code / 10) MOD 10 = 1
bool able(long long code);       // exactly 1 or 1001

// Where the member line's parts stand.
struct LineColumns {
    int name, alignment, cls, ac, mark, hp, max_hp;
};
inline constexpr LineColumns kPanelColumns{13, 31, 35, 49, 54, 55, 61};
inline constexpr LineColumns kWideColumns{2, 17, 21, 36, 42, 43, 49};

// "-" when the member loses hit points per step or is poisoned, "+" when it gains, else " ".
const char* hp_mark(const Game& g, int s, int r);
// The member line from the name to the maximum hit points: name, alignment letter (when
// alignments are in use), class, armour class shown, hit-point mark, "####@" hit points " /",
// maximum.
void member_line(Game& g, int row, int s, int r, const LineColumns& c);
// Hit points through "####@" with " /" at the cursor.
void print_hp(Game& g, int r);

// Exchanges two party slots with their MEMBER_STATE rows.
void swap_slots(Game& g, int a, int b);

}  // namespace party_detail
