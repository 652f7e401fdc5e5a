#pragma once
// The floor-feature palette and its dialogs, as the map editor hands over to them.
#include "data/game.h"
#include "editor/editor.h"
#include "editor/editor_files.h"

// The palette, run on from CLEAR_TEXT_PANEL: its rows and boxes, the cursor box, then its wait.
EditorSection FEATURE_PALETTE_LOOP(Game& g, EditorFiles& ef);
// The palette's wait and dispatch: a placement at once, a dialog, O, Q, "+" and "*"; an input that
// matches nothing waits again.
EditorSection FEATURE_PALETTE_WAIT(Game& g, EditorFiles& ef);
// After a feature without parameters was written to plane 0 of the cursor cell: the cell's other
// parameters cleared and the cell drawn again, then the cursor box and the wait.
EditorSection FEATURE_PLACED(Game& g, EditorFiles& ef);
// The end of a dialog: the editor screen cleared, then CLEAR_TEXT_PANEL.
EditorSection FEATURE_DIALOG_END(Game& g, EditorFiles& ef);

// Runs the floor-feature screens' own sections; the map editor hands over every section it does
// not own.
EditorSection run_feature_section(Game& g, EditorFiles& ef, EditorSection s);
