#pragma once
// The scenario system file: 29 blocks, 8,625 lines. The base part (blocks 1-19, 6,546 lines) must be
// complete; the extension tail (blocks 20-29) may end anywhere or be missing.
#include <string>

#include "data/game.h"

constexpr int kSystemFileLines = 8625;
constexpr int kSystemBaseLines = 6546;

// FILE_STEMS(1) followed by "-S.DAT".
std::string system_file_name(const Game& g);

// Reading from file number 1, opened by the caller: the scenario name TERMS(0); the rest of the base
// part, block 14 into SCENARIO_ID(0..2); the tail. The file's errors pass through (54 past its end).
void read_system_name(Game& g);
void read_system_base(Game& g);
void read_system_tail(Game& g);

// Before a system file is read for play: the tail's entries back to their start-up state (numeric
// columns 0, TERMS(13..32) and ABILITY_NAMES the start-up words), so that a short file never keeps
// the previous scenario's values.
void reset_tail_before_read(Game& g);

// SCENARIO_ID(0) from the identity check that block 14 put there, by the key RULES(0).
void derive_scenario_identity(Game& g);
// The play loader's decoding once both files are read: SCENARIO_ID(0), the system tables (the
// password groups stay stored) and LEVEL_FACTORS from its parts.
void decode_system_for_play(Game& g);

// The whole read for play on its own: reset, open, read (a tail cut short is fine), close, decode.
// Throws the file's error (63 missing, 54 inside the base part, ...) with every file closed.
void read_system_file_for_play(Game& g);

// Saves the scenario's system file and then its character file from the plain tables, each under a
// new key (the system key drawn first): the password groups as SCENARIO_ID(1..2) hold them (see
// set_password_groups), the level factors split into their parts, each row's check digits formed.
// Afterwards the tables are plain again, RULES(0) holds the system key, ROSTER(c, 9) the new check
// digits and LEVEL_FACTOR_PARTS the stored parts; returns the character file's key. When a write
// fails the tables are made plain again before the error passes on, and the old files stay whole; a
// value of either file that would not read back is error 67 before anything is written.
int write_scenario_files(Game& g);
