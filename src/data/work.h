#pragma once
// WORK: the 52 shared cells through which procedures pass arguments, results, modes, the last
// click and the play settings. Several cells carry more than one meaning; the name says which
// use is meant. Cells 0, 25, 38 and 45 to 50 are never used.
#include "data/shared_cells.h"

// The small per-member, per-ability, per-command and per-level runs are reached by index:
// WORK(k + 1) or WORK(k + 2).
struct Work : SharedCells<52> {
    float& current_char = cell[1];
    float& moved_flag = cell[8];
    float& encounter_kind = cell[9];
    float& miracle_target = cell[9];
    float& view_cell = cell[10];
    float& miracle_no = cell[10];
    float& spell_code = cell[11];
    float& caster_target = cell[12];
    float& list_mode = cell[13];
    float& battle_site = cell[14];
    float& panel_row = cell[15];
    float& miracle_spell = cell[16];
    float& list_result = cell[17];
    float& spell_window = cell[18];
    float& spell_row = cell[19];
    float& spell_result = cell[20];
    float& file_stage = cell[21];
    float& message_time = cell[22];
    float& difficulty = cell[23];
    float& fixed_encounter = cell[24];
    float& chained_battle = cell[26];
    float& monster_pictures = cell[27];
    float& spare_digit = cell[28];
    float& map_detail = cell[29];
    float& spell_move = cell[30];
    float& display_mode = cell[31];
    float& run_mode = cell[32];
    float& mouse_button = cell[33];
    float& mouse_x = cell[34];
    float& mouse_y = cell[35];
    float& holy_spells = cell[36];
    float& magic_spells = cell[37];
    float& bgm_off = cell[39];
    float& bgm_kind = cell[40];
    float& map_mode = cell[41];
    float& test_play = cell[42];
    float& play_ready = cell[43];
    float& spell_school = cell[44];
    float& map_key = cell[51];
};

// First cells of the runs that share cells 2 to 10; each run is indexed as its row says.
namespace work_run {
constexpr int command_ok = 1;       // WORK(c + 1), battle command c = 1..6
constexpr int sex_adjust = 2;       // WORK(k + 2), ability k = 0..7
constexpr int raised_flags = 1;     // WORK(k + 1), ability k = 1..8
constexpr int party_copy = 1;       // WORK(m + 1), party slot m = 1..size
constexpr int trap_tried = 1;       // WORK(m + 1), party slot m
constexpr int level_tally = 1;      // WORK(l + 1), spell level l = 1..9
constexpr int miracle_choices = 1;  // WORK(i + 1), offered choice i = 1..5
constexpr int school_spells = 36;   // WORK(36 + school)
}  // namespace work_run
