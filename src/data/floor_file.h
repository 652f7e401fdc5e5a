#pragma once
// The floor file: 1,747 lines in seven blocks; one floor's four planes, five messages, four
// restrictions and the three values that bind it to its scenario and its floor number.
#include <string>

#include "data/game.h"

constexpr int kFloorFileLines = 1747;

// The stem, "-", the floor 1 to 15 as one upper-case hexadecimal digit and "F.DAT"; error 9 for
// another floor number.
std::string floor_file_name(const std::string& stem, int floor);
std::string floor_file_name(const Game& g, int floor);

// Block 2: the file key, the identity check and the floor number check (offsets removed).
struct FloorChecks {
    double key = 0;
    double identity = 0;
    double floor_number = 0;
    // Every message code of the floor names a byte; a read without messages leaves it true.
    bool messages_whole = true;
};

// MSG_TEXT(i) into MSG_CODES(i, 1..28): byte j of the text, 0 past its end.
void messages_to_codes(Game& g);
// Message i (0-4) of the current floor: the 28 bytes of MSG_CODES(i, 1..28). A message holding a
// code that names no byte (outside 0 to 255, a damaged file) reads as no message, 28 zero bytes as
// a message never entered; `whole` is then set false.
std::string floor_message(const Game& g, int i, bool* whole = nullptr);
// MSG_CODES(i, 1..28) back into 28-byte texts MSG_TEXT(i) by floor_message; false when a message
// was damaged.
bool codes_to_messages(Game& g);

// ---- the current floor (FLOOR_MAP, FLOOR_RULES, MSG_CODES, MSG_TEXT) ----

// Writes the current floor as floor `floor` (1-15): the codes from MSG_TEXT, a new key, the checks,
// the scramble in place. FLOOR_MAP, FLOOR_RULES and MSG_CODES stay scrambled (MSG_TEXT does not);
// returns the key, with which unscramble_current_floor brings them back. A value that would not read
// back is error 67 before the file is opened (the tables are scrambled by then all the same).
int write_floor_file(Game& g, int floor);
// The same, but a failed write leaves FLOOR_MAP, FLOOR_RULES and MSG_CODES as they were, so that a
// retry writes the same floor.
int write_floor_file_or_restore(Game& g, int floor);
// Removes the scramble of the current floor with `key` and rebuilds MSG_TEXT from the codes; false
// when a message was damaged.
bool unscramble_current_floor(Game& g, double key);
// Reads floor `floor` into the current floor, plain, MSG_TEXT rebuilt; returns block 2 decoded.
FloorChecks read_floor_file(Game& g, int floor);
// Block 2 names this scenario (SCENARIO_ID(0)) and this floor, and every message is whole.
bool floor_checks_pass(const Game& g, const FloorChecks& decoded, int floor);

// ---- the store of all floors, kept as the files hold them during play ----

// Reads the seven blocks of the file open on file number 1 into floor index f (0-14) of ALL_FLOORS,
// FLOOR_IDS, ALL_FLOOR_MESSAGES and FLOOR_RULES_ALL(f, 0..3), still scrambled.
void read_floor_store_blocks(Game& g, int f);
// The identity and floor number checks of stored floor index f.
bool floor_store_checks_pass(const Game& g, int f);
// The whole read on its own: open floor `floor`'s file, read it into the store, close. True when its
// checks pass. Throws the file's error (63, 54, ...) with every file closed.
bool read_floor_file_into_store(Game& g, int floor);
// Floor index f of the store into FLOOR_MAP, FLOOR_RULES, MSG_CODES(0..4, 1..28) and ROOM_STATE,
// plain, by its key FLOOR_IDS(f, 0).
void decode_stored_floor(Game& g, int f);
