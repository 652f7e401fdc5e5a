#pragma once
// EDIT_WORK: the editors' 19 shared cells, through which the editor hands arguments to the
// procedures it calls, tells its error handler which file it is working on, and runs the map
// preview and the number picker. Cells 0 to 7 are never used.
#include "data/shared_cells.h"

struct EditWork : SharedCells<19> {
    // A called procedure's argument: a floor 1-15, a roster row, or the character file's key.
    float& edit_arg = cell[8];
    // Which data file the editor reads or writes: 1 scenario files, 9 the system file's tail,
    // 3 a floor read, 2 a floor write, 0 the scenario save.
    float& edit_file_stage = cell[9];
    float& preview_cell = cell[10];
    float& preview_x = cell[11];
    float& preview_y = cell[12];
    float& preview_facing = cell[13];
    float& title_flag = cell[14];
    // A floor restriction changed since the scenario files were last saved.
    float& floor_dirty = cell[15];
    // The error handler is making a newly created floor plain: the floor read skips its checks.
    float& edit_recovering = cell[16];
    float& pick_value = cell[17];
    float& pick_max = cell[18];
};
