#pragma once
// What the dungeon's own files share: the walk's sections, the cell under the party, and the
// questions the cell events ask.
#include <string>

#include "data/game.h"

namespace walk {

// ---- sections (each returns the section that follows) ----
Section RESUME_WALK_CLEAR(Game& g);
Section RESUME_WALK(Game& g);
Section ARRIVE_CELL(Game& g);
Section ENCOUNTER_ROLL(Game& g);
Section QUIET_ROLL(Game& g);
Section DUNGEON_INPUT(Game& g);
Section STEP_FORWARD(Game& g);
Section STEP_THROUGH_DOOR(Game& g);
Section MOVE_PARTY(Game& g);
Section MAP_VIEW(Game& g);
Section SWITCH_TEST_DISPLAY(Game& g);
Section DIRECT_MOVE(Game& g);
Section START_BATTLE(Game& g);
// What follows every battle: the floor of the party, one-battle effects ended, sleepers woken up to
// the first member able to act; the walk, the town (sent home) or the wipe.
Section BATTLE_RETURN(Game& g);
Section START_RANDOM_BATTLE(Game& g);
Section START_WANDERING_BATTLE(Game& g);
Section STAIRS_UP(Game& g);
Section STAIRS_DOWN(Game& g);
Section ELEVATOR(Game& g);
Section FLOOR_TRAP(Game& g);
Section SEARCH_CELL(Game& g);
Section DUNGEON_SHOP(Game& g);
Section WARP_MOVE(Game& g);
Section ITEM_GATE(Game& g);
Section LEVEL_GATE(Game& g);
Section VEHICLE(Game& g);
Section ALTAR_CELL(Game& g);
Section FOUNTAIN_CELL(Game& g);
Section HIDDEN_MONSTER(Game& g);
Section MESSAGE_CELL(Game& g);
Section QUESTION_CELL(Game& g);
Section SHOW_MESSAGE_FILE(Game& g);
Section PICTURE_CELL(Game& g);

// ---- subroutines ----
// The input loop's camp: closes the walking music, ends the effects a rest ends, runs the camp.
void OPEN_CAMP(Game& g);
// Continues at ENCOUNTER_ROLL unless the party faces one of the cell's directions.
void FACING_CONDITION(Game& g);
// Hands the cell's item to party slot field `s` of roster row `r`.
void FOUND_ITEM(Game& g, int r, int s);
// The camp's screens that come back to its start (or leave the walk for good).
void CHANGE_ORDER(Game& g);
void LEAVE_CAMP(Game& g);
void FIND_CHARACTERS(Game& g);
// RULES.party_max held to 8.
int party_max(const Game& g);
// The name of roster row r, "" for an entry that names no row.
std::string name_of(const Game& g, int r);

// ---- the cell under the party (PARTY_X, PARTY_Y) ----
// Pk: the parameter of plane k.
long long param(const Game& g, int k);
// The whole stored value of plane k.
double plane(const Game& g, int k);
// A floor number 1..RULES.floor_count, or 0 for none.
int valid_floor(const Game& g, long long f);
bool valid_coord(long long c);

// ---- the party ----
int members(const Game& g);             // PARTY.size held to 8
int item_slots(const Game& g);          // RULES.item_slots held to 10
bool can_go_on(long long code);         // 1, 11, 1001 or 1011
int key_value(const std::string& key);  // a digit's value, else 0
// "CLOSE " with the music alias, sent whether or not music plays.
void close_walk_music(Game& g);

// ---- the questions ----
// The message box's yes/no question (stairs, search, vehicle, hidden monster); true for yes.
bool ask_box_yes_no(Game& g);
// One numbered box per member in the message box.
void draw_member_boxes(Game& g);
// The message box's member chooser with its question and back box: the party slot 1..size, or 0
// for back. `question_x` is where the question stands.
int choose_member(Game& g, const std::string& question, int question_x);

// A refusal in place of the chooser's question ("所持金が足りません" ...), then the message pause.
void refuse_in_box(Game& g, const char* why);

}  // namespace walk
