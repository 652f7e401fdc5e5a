#pragma once
// The scenario editor's files: opening a scenario, reading and writing single floors, saving the
// system and character files, and the editor's error handler that turns file errors into a
// retry, a continuation in the editor or the end of the program.
#include <cstdint>
#include <functional>
#include <string>

#include "data/game.h"
#include "editor/editor.h"

// The top menu's own cell: 1 once an entry other than the test play was taken, until the next
// save and end.
struct EditShell {
    int menu_used = 0;
};

// The map editor's working cells (the map and floor-feature screens share them), kept for the
// whole visit of RPGEDIT.
struct MapEdit {
    // The floor being edited, 1 to 15; READ_FLOOR_FILE and the handler read it.
    int floor = 1;
    // The cursor cell (x east, y north, 0-19) and the top-left pixel of its box.
    int cursor_x = 0;
    int cursor_y = 0;
    int cursor_px = 24;
    int cursor_py = 384;
    // The screen shown: 0 floor features, 1 walls, 2 rooms.
    int mode = 0;
    // The last edit-kind choice: 1 walls, 2 floor features, 3 rooms.
    int kind = 0;
    // The room screen's view: 0 room marks, 1 feature letters.
    int room_view = 0;
    // The cell DRAW_CELL or DRAW_EDGE draws (0-20 for edges), and the whole-map loop counters.
    int cell_x = 0;
    int cell_y = 0;
    // The wall screen's chosen plane (1 west, 2 south) and edge code.
    int edge_plane = 1;
    int edge_code = 0;
    // The key that ended the last wait ("" after a click).
    std::string key;
    // 1 while the wall screen shows its three-dimensional preview.
    int preview_shown = 0;
    // 1 when the feature palette's choice came by key, 0 by click.
    int by_keyboard = 0;
    // Where the random maze of the next floor starts: the last floor's down staircase.
    int maze_start_x = 0;
    int maze_start_y = 0;
};

// The editor procedure's own working values around its files; one per visit of RPGEDIT.
struct EditorFiles {
    // Beside the files: the top menu's mode, zero at every entry.
    EditShell EDIT_SHELL;
    // The type menu was reached through the handler (a scenario file was missing or could not be
    // written): it offers a way back.
    bool type_menu_after_error = false;
    // 2 once a floor file has been read in this visit (until the slot picker starts again): a
    // missing file is then taken for a missing floor.
    int floor_read_mark = 0;
    // The data file the editor opened last.
    std::string file_name;
    // The map editor's cells, its floor among them.
    MapEdit MAP_EDIT;
    // The key of the floor file last read or written.
    double floor_key = 0;
    // The error handler is running: an error now leaves the editor.
    bool handling = false;
};

// Where the editor goes on after its handler has dealt with an error.
enum class EditorResume {
    RETRY,               // the failed step again, from its start
    SYSTEM_FILE_CLOSE,   // the system file's optional tail ended early
    SCENARIO_TYPE_MENU,  // a scenario file is missing: a new scenario under the same stem
    MAP_EDITOR_MENU,     // a missing floor is not to be created
    MAP_EDIT_START,      // a missing floor was created empty, or a floor could not be stored
    EDITOR_TOP_MENU,     // the scenario files could not store a value; the tables stay as edited
};

// An error raised while the editor's handler ran: the editor is left and the main program's
// handler takes the error.
struct EditorLeft {
    plat::GameError error;
};

// Decides by the error number, EDIT_WORK.edit_file_stage and the floor-read mark. Closes all
// files first (an unfinished output never replaces its file). 72, 73 and 67 (a full disk) show
// their message and wait for a key, then the step is retried; a 67 that names a value the file
// cannot store says so and, after a key, continues at the top menu (a floor at its edit screen);
// a missing floor offers its creation; every error it does not expect ends the program at once.
EditorResume EDITOR_ERROR_HANDLER(Game& g, EditorFiles& ef, const plat::GameError& e);

// Runs one file step under the editor's handler. A step must be repeatable from its start: a retry
// runs it again. Returns false when the handler resumed at the system file's closing; a named
// section is thrown as EditorContinueAt; an error raised inside the handler as EditorLeft.
bool editor_step(Game& g, EditorFiles& ef, const std::function<void()>& step);

// Switches error trapping off, clears the screen and ends the program.
[[noreturn]] void EDITOR_PROGRAM_END(Game& g);
// "  ＤＡＴＡが違います  ", a pause of 1 s, then `next` (the slot picker for a new scenario, or the
// map editor's menu after a foreign floor).
[[noreturn]] void EDITOR_DATA_ERROR(Game& g, EditorSection next = EditorSection::NEW_SLOT_PICKER);
// Leaves the editor with exit code `run_mode`. Only the test play (99) returns to this scenario, so
// every other way out forgets the edit password.
EditorSection EDITOR_EXIT(Game& g, int run_mode);

// "しばらくお待ち下さい" at row 15, column 30.
void PLEASE_WAIT(Game& g);
// Asks "暗証番号は ?  " at row 11, column 29 in text colour 7, echoing "*"; returns the typed line.
std::string read_password_line(Game& g);
// The password a typed line stands for (its first 8 bytes), as PASSWORD_INPUT holds it.
std::int32_t password_number(const std::string& typed);

// Reads the system and character files of FILE_STEMS(1), asks for the edit password when the
// scenario has one, removes the scramble and checks the character file against the system file.
// Returns EDITOR_TOP_MENU with every table plain, or EDITOR_EXIT (run mode 4) after a refused
// password; a failed check continues at NEW_SLOT_PICKER, a missing file at SCENARIO_TYPE_MENU.
EditorSection EDITOR_OPEN_SCENARIO(Game& g, EditorFiles& ef);

// Reads floor ef.MAP_EDIT.floor into the current floor, plain. A floor file of another scenario or
// another floor continues at EDITOR_DATA_ERROR, then MAP_EDITOR_MENU (the checks are skipped while
// EDIT_WORK.edit_recovering is 1); a missing one offers to create it.
void READ_FLOOR_FILE(Game& g, EditorFiles& ef);
// Writes the current floor as floor EDIT_WORK.edit_arg under a new key, which ef.floor_key keeps;
// the floor tables stay scrambled. Clears WORK.play_ready: the next test play loads the floors anew.
void WRITE_FLOOR_FILE(Game& g, EditorFiles& ef);
// "ＭＡＰ ＤＡＴＡ を作成しますか ?": yes writes floor ef.MAP_EDIT.floor empty and continues at
// MAP_EDIT_START; no continues at MAP_EDITOR_MENU.
EditorResume CREATE_MISSING_FLOOR(Game& g, EditorFiles& ef);

// Writes floors 1 to `count` blank: every cell 0, five messages of 28 blanks, no restrictions.
void write_blank_floors(Game& g, EditorFiles& ef, int count);

// Writes the system file and then the character file from the plain tables, the password groups
// made from PASSWORD_INPUT(0); the tables are plain again afterwards, FLOOR_ENTRY_RULES_COPY equals
// FLOOR_ENTRY_RULES, EDIT_WORK.floor_dirty is 0 and EDIT_WORK.edit_arg the character file's key.
void SAVE_SCENARIO_FILES(Game& g, EditorFiles& ef);
