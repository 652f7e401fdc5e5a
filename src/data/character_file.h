#pragma once
// The character file: 2,283 lines in seven blocks; the roster, its totals, the visited marks, the
// party and the shop stock, with three check values that bind it to its scenario.
#include <string>

#include "data/game.h"

namespace datafile {
class Lines;
}

constexpr int kCharacterFileLines = 2283;

// FILE_STEMS(1) followed by "-C.DAT".
std::string character_file_name(const Game& g);

// The three values of block 4: the file key, the identity check and the progress check (as stored,
// or with their offsets removed).
struct CharacterChecks {
    double key = 0;
    double identity = 0;
    double progress = 0;
    // False when a total of the file could not be unscrambled into 32 bits, or is one that some
    // key could not store again.
    bool totals_fit = true;
};

// The writer's preparation: check digits and progress sum from the plain tables, then the scramble
// with `key`; returns block 4 as it is to be written.
CharacterChecks scramble_character_file(Game& g, int key);
// The file's lines from the tables as they stand, block 4 = `stored`.
datafile::Lines character_file_lines(Game& g, const CharacterChecks& stored);
// Writes those lines; the old file is replaced only once every line is written. A value that would
// not read back is error 67 before the file is opened.
void write_character_blocks(Game& g, const CharacterChecks& stored);

// Reads the seven blocks from file number 1, opened by the caller; block 4 into `stored`.
void read_character_blocks(Game& g, CharacterChecks& stored);
// Removes the scramble from the tables and from the two check values.
CharacterChecks decode_character_file(Game& g, const CharacterChecks& stored);

enum class CharacterCheck { Passed, Totals, Identity, Progress, Row };
// The checks in their order: totals that fit, then against SCENARIO_ID(0) identity, progress, each
// row's check digits.
CharacterCheck verify_character_file(const Game& g, const CharacterChecks& decoded);

// The whole read on its own: open, read, close, decode; `checks` receives the decoded block 4.
// True when every check passes. Throws the file's error (63, 54, ...) with every file closed.
bool read_character_file(Game& g, CharacterChecks& checks);
