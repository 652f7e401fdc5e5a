// The editor procedure: its entry and the loop over its named sections.
#include "editor/editor.h"
#include "editor/editor_files.h"
#include "editor/sections.h"

namespace {

EditorSection run_section(Game& g, EditorFiles& ef, EditorSection s, const EditorCalls& calls) {
    using S = EditorSection;
    switch (s) {
        case S::EDITOR_OPEN_SCENARIO:
            return EDITOR_OPEN_SCENARIO(g, ef);
        case S::NEW_SLOT_PICKER:
            return NEW_SLOT_PICKER(g, ef);
        case S::SCENARIO_TYPE_MENU:
            return SCENARIO_TYPE_MENU(g, ef, calls);
        case S::PLAY_OR_MODIFY_MENU:
            return PLAY_OR_MODIFY_MENU(g);
        case S::NEW_SCENARIO_DEFAULTS:
            return NEW_SCENARIO_DEFAULTS(g, ef);
        case S::EDITOR_TOP_MENU:
            return EDITOR_TOP_MENU(g, ef, calls);
        case S::AFTER_FLOOR_MENU:
            return AFTER_FLOOR_MENU(g);
        case S::SAVE_AND_END:
            return SAVE_AND_END(g, ef);
        case S::EDIT_END_MENU:
            return EDIT_END_MENU(g);
        case S::PASSWORD_CHANGE:
            return PASSWORD_CHANGE(g, ef);
        case S::ROSTER_EDIT_MENU:
            return ROSTER_EDIT_MENU(g);
        case S::PARTY_POSITION_EDIT:
            return PARTY_POSITION_EDIT(g);
        case S::EDITOR_EXIT:
            return S::EDITOR_EXIT;
        default:
            // The map editor's sections.
            return calls.sections(g, ef, s);
    }
}

}  // namespace

void RPGEDIT(Game& g, const EditorCalls& calls) {
    const Work& w = g.WORK;
    // The visit's own cells, the top menu's mode among them, start at zero.
    EditorFiles ef;
    EditorSection s = w.test_play > 0   ? EditorSection::EDITOR_TOP_MENU
                      : w.run_mode == 3 ? EditorSection::EDITOR_OPEN_SCENARIO
                                        : EditorSection::NEW_SLOT_PICKER;
    try {
        while (s != EditorSection::EDITOR_EXIT) {
            try {
                // Every statement of the visit runs under the editor's handler: an error no file
                // step took runs the section again, or goes where the handler says.
                const EditorSection at = s;
                if (g.on_editor_section) g.on_editor_section("RPGEDIT", static_cast<int>(at));
                (void)editor_step(g, ef, [&] { s = run_section(g, ef, at, calls); });
            } catch (const EditorContinueAt& c) {
                s = c.section;
            }
        }
    } catch (const EditorLeft& left) {
        // The editor is left; the main program's handler takes the error.
        throw left.error;
    }
}
