#pragma once
// The editor procedure's own sections and subroutines, for its files only.
#include <cstdint>
#include <string>

#include "editor/editor.h"
#include "editor/editor_files.h"

// ---- entry and a new scenario ----
EditorSection NEW_SLOT_PICKER(Game& g, EditorFiles& ef);
EditorSection SCENARIO_TYPE_MENU(Game& g, EditorFiles& ef, const EditorCalls& calls);
EditorSection PLAY_OR_MODIFY_MENU(Game& g);
EditorSection NEW_SCENARIO_DEFAULTS(Game& g, EditorFiles& ef);

// ---- the top menu and the end of editing ----
EditorSection EDITOR_TOP_MENU(Game& g, EditorFiles& ef, const EditorCalls& calls);
EditorSection AFTER_FLOOR_MENU(Game& g);
EditorSection SAVE_AND_END(Game& g, EditorFiles& ef);
EditorSection EDIT_END_MENU(Game& g);

// ---- the edit password ----
// The four lines about the edit password, in text colour 6.
void PASSWORD_NOTICE(Game& g);
// Asks for a password at row 11, column 29 until one is taken: empty for none, else a whole number
// 0 to 99,999,999 typed twice alike.
std::int32_t ask_new_password(Game& g);
// A typed line as a password: false when it is no number of 0 to 99,999,999 (the notice's promise).
bool new_password_value(const std::string& typed, std::int32_t& out);
EditorSection PASSWORD_CHANGE(Game& g, EditorFiles& ef);

// ---- characters ----
EditorSection ROSTER_EDIT_MENU(Game& g);
EditorSection PARTY_POSITION_EDIT(Game& g);
// The character editor on roster row EDIT_WORK.edit_arg; returns when the author leaves it.
void LOOK2(Game& g);
