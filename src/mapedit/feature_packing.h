#pragma once
// How each floor-feature dialog packs its answers into the four planes of a cell. Pure functions:
// the planes in, the planes out; the codes in the low two digits of planes 1 to 3 always survive.
#include <array>

#include "data/game.h"

using Planes = std::array<double, 4>;

Planes read_planes(const Game& g, int x, int y);
void write_planes(Game& g, int x, int y, const Planes& p);

// Planes 1 to 3 keep only their codes.
Planes clear_params(Planes p);

// Elevator from floor `top` down to floor `bottom`.
Planes pack_elevator(Planes p, int top, int bottom);
// Trap choice 1-4: codes 3, 26, 27, 28; the parameters of planes 1 to 3 stay.
Planes pack_trap(Planes p, int choice);

// Monster cells: kind 10, 15, 20, 23 (up to three prizes, 0 ends them) or 29, 30 (one prize and
// the condition item). `monster` is the list number 1-120.
Planes pack_monster_prizes(Planes p, int kind, int monster, const std::array<int, 3>& prizes);
Planes pack_monster_condition(Planes p, int kind, int monster, int prize, int condition_item);

// Fountain: effect 1-14 and the three parameters its questions gave.
Planes pack_fountain(Planes p, int effect, int p1, int p2, int p3);
// Altar: the item offered and the item received; plane 0 keeps its parameter.
Planes pack_altar(Planes p, int offered, int received);
// Item cells: free (kind 11), or for a price with the name-display step d (0, 9, 10).
Planes pack_item_free(Planes p, int item);
Planes pack_item_priced(Planes p, int item, int d, long long price);

// Staircases (code 7 or 8): the arrival cell on the next floor. Floor 1's up staircase: none.
Planes pack_stairs(Planes p, int code, int east, int north);
Planes pack_up_stairs_to_town(Planes p);
// Warp, chute and conditional warps: floor 1-15 and the arrival cell. P3 stays for the codes that
// keep their condition there (12, 16, 32, 37, 38), else it is cleared.
Planes pack_warp(Planes p, int code, int floor, int east, int north);
// The same to the town: P0, P1, P2 cleared, P3 untouched.
Planes pack_warp_to_town(Planes p, int code);
// The condition of a conditional warp: its code and P3 (item, level or fee in thousands).
Planes pack_warp_condition(Planes p, int code, int value);

// Anti-magic: choice 1 this spot (105), 2 the whole floor (5). Alarm: choice 1-5.
Planes pack_anti_magic(Planes p, int choice);
Planes pack_alarm(Planes p, int choice);

// Floor message 1-5 (code 19), message file 1-300 (31), picture 1-200 (22), each with the facing
// condition 0-14.
Planes pack_shown(Planes p, int code, int number, int facing);

// Question: question and answer messages 1-5, the right-answer cell and the wrong-answer cell.
Planes pack_question(Planes p, int question, int answer, int right_x, int right_y, int wrong_x, int wrong_y);
