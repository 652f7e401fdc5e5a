#pragma once
// The floor-feature palette and its dialogs, as the map editor hands over to them.
#include "data/game.h"
#include "editor/editor.h"
#include "editor/editor_files.h"

// The palette, run on from CLEAR_TEXT_PANEL: its rows and boxes, the cursor box, then its wait.
EditorSection FEATURE_PALETTE_LOOP(Game& g, EditorFiles& ef);

// Runs the floor-feature screens' own sections; the map editor hands over every section it does
// not own.
EditorSection run_feature_section(Game& g, EditorFiles& ef, EditorSection s);
