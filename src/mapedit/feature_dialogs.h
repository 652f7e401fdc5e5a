#pragma once
// The floor-feature dialogs, for the palette's dispatch. Each edits the cursor cell of
// ef.MAP_EDIT and returns where the editor goes on: FEATURE_DIALOG_END or CLEAR_TEXT_PANEL when it
// is done, FEATURE_PALETTE_WAIT when it refuses without a change.
#include <functional>

#include "data/game.h"
#include "editor/editor.h"
#include "editor/editor_files.h"

// ---- elevator, trap, anti-magic, alarm ----
EditorSection ELEVATOR_DIALOG(Game& g, EditorFiles& ef);
EditorSection TRAP_DIALOG(Game& g, EditorFiles& ef);
EditorSection ANTI_MAGIC_DIALOG(Game& g, EditorFiles& ef);
EditorSection ALARM_DIALOG(Game& g, EditorFiles& ef);

// ---- monsters: entry 'M', 'H' or 'B' ----
EditorSection MONSTER_DIALOG(Game& g, EditorFiles& ef, char entry);

// ---- fountain ----
EditorSection FOUNTAIN_DIALOG(Game& g, EditorFiles& ef);

// ---- altar and item ----
EditorSection ALTAR_DIALOG(Game& g, EditorFiles& ef);
EditorSection ITEM_DIALOG(Game& g, EditorFiles& ef);

// ---- stairs and warps ----
EditorSection UP_STAIRS_DIALOG(Game& g, EditorFiles& ef);
EditorSection DOWN_STAIRS_DIALOG(Game& g, EditorFiles& ef);
EditorSection WARP_DIALOG(Game& g, EditorFiles& ef);
EditorSection CHUTE_DIALOG(Game& g, EditorFiles& ef);
// The destination: from step 1 (its own question) or step 2 (the floor grid under a question the
// caller printed).
EditorSection ASK_WARP_DESTINATION(Game& g, EditorFiles& ef, int step);
EditorSection CONDITIONAL_WARP_DIALOG(Game& g, EditorFiles& ef);

// ---- messages, pictures, questions ----
EditorSection MESSAGE_DIALOG(Game& g, EditorFiles& ef);
EditorSection PICTURE_DIALOG(Game& g, EditorFiles& ef);
// The rest of a question cell whose question is floor message q (1-5).
EditorSection QUESTION_DIALOG(Game& g, EditorFiles& ef, int q);

// ---- shared by the dialogs ----
// A number 1-120 from the name list on screen: after a palette key `ask()` prints the question,
// the hint "Input 1 - 120" stands at (hint_row, hint_col) and the line is typed at (line_row,
// line_col), asked again until it is in range; after a click it is picked from the list.
int ask_list_number(Game& g, const EditorFiles& ef, const std::function<void()>& ask, int hint_row, int hint_col,
                    int line_row, int line_col);
