#pragma once
// The automatic scenario generator.
#include "data/game.h"
#include "editor/editor_files.h"

// Asks for the floor count and the difficulty, then makes a whole scenario for WORK.run_mode 7 (a
// party of six) or 8 (one adventurer) under the stem FILE_STEMS(1): every table, the party, the
// system and character files and one floor file per floor, the tables plain afterwards. No edit
// password; WORK.run_mode and SLOT_USED unchanged. Another run mode, or a stem that names no
// scenario slot, is error 5 before anything is drawn or written.
void RPGMAKE(Game& g, EditorFiles& ef);
