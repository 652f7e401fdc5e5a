#pragma once
// What the party procedures share: the member line and its parts. The members and their
// conditions are read through data/characters.h.
#include <string>

#include "data/characters.h"
#include "data/game.h"

namespace party_detail {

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

// The condition word of a member's line: the first of lost, soul, dead, stoned, paralysed, asleep
// that applies; nullptr for none.
const std::string* condition_word(const Game& g, long long code);

// Exchanges two party slots with their MEMBER_STATE rows.
void swap_slots(Game& g, int a, int b);

}  // namespace party_detail
