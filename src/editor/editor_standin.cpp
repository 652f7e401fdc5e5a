// STAND-IN for the scenario editor until it is built: the real opening and saving of a scenario and
// reading of floor 1, around menus that offer a test play of the tables in memory, a play of the
// chosen scenario from its files, or the way back to the main menu.
#include "editor/editor.h"
#include "editor/editor_files.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "shell/shell.h"
#include "ui/choice.h"
#include "ui/text.h"
#include "ui/ui.h"

using plat::sj;

namespace {

// STAND-IN: one menu for every section not built yet; `top` adds the save and the map of floor 1.
EditorSection standin_menu(Game& g, EditorFiles& ef, bool top) {
    Work& w = g.WORK;
    for (;;) {
        g.scr.cls();
        g.scr.fill_box(0, 0, 639, 431, 6);
        TITLE(g);
        write_at(g, 10, 24, 7, sj("シナリオエディタ（準備中）"));
        write_at(g, 13, 24, 6, sj("T  テストプレイ"));
        write_at(g, 15, 24, 6, sj("P  ファイルからプレイ"));
        write_at(g, 17, 24, 6, sj("0  メインメニューに戻る"));
        if (top) {
            write_at(g, 19, 24, 6, sj("S  ＳＡＶＥ(ＭＡＰ以外)"));
            write_at(g, 21, 24, 6, sj("M  地下１階のＭＡＰ"));
        }
        const Choice c = wait_choice(g);
        const std::string& k = c.key;
        if (k == "T" || k == "t") {
            w.test_play = w.test_play == 0 ? 1 : 2;
            return EDITOR_EXIT(g, 99);
        }
        if (k == "P" || k == "p") return EDITOR_EXIT(g, 1);
        if (k == "0") {
            // The editor's save-and-end way back.
            w.test_play = 0;
            w.play_ready = 0;
            return EDITOR_EXIT(g, 4);
        }
        if (top && (k == "S" || k == "s")) {
            g.scr.cls();
            PLEASE_WAIT(g);
            SAVE_SCENARIO_FILES(g, ef);
        }
        if (top && (k == "M" || k == "m")) {
            ef.current_floor = 1;
            g.scr.cls();
            READ_FLOOR_FILE(g, ef);
            return EditorSection::MAP_EDIT_SCREEN;
        }
    }
}

// STAND-IN: the map editor's floor menu gives way to the top menu at the next key or click.
EditorSection standin_map_screen(Game& g) {
    write_at(g, 22, 24, 7, sj("ＭＡＰエディタ（準備中）"));
    (void)wait_choice(g);
    return EditorSection::EDITOR_TOP_MENU;
}

EditorSection run_section(Game& g, EditorFiles& ef, EditorSection s, EditorSectionRunner outer) {
    switch (s) {
        case EditorSection::EDITOR_OPEN_SCENARIO:
            return EDITOR_OPEN_SCENARIO(g, ef);
        case EditorSection::EDITOR_TOP_MENU:
            return standin_menu(g, ef, true);
        case EditorSection::NEW_SLOT_PICKER:
            return NEW_SLOT_PICKER(g, ef);
        case EditorSection::SCENARIO_TYPE_MENU:
            return SCENARIO_TYPE_MENU(g, ef);
        case EditorSection::MAP_EDITOR_MENU:
            return standin_map_screen(g);
        case EditorSection::MAP_EDIT_SCREEN:
        case EditorSection::CLEAR_TEXT_PANEL:
            return outer(g, ef, s);
        case EditorSection::EDITOR_EXIT:
            break;
    }
    return EditorSection::EDITOR_EXIT;
}

}  // namespace

EditorSection NEW_SLOT_PICKER(Game& g, EditorFiles& ef) {
    ef.floor_read_mark = 0;
    g.PASSWORD_INPUT(0) = 0;
    return standin_menu(g, ef, false);
}

EditorSection SCENARIO_TYPE_MENU(Game& g, EditorFiles& ef) { return standin_menu(g, ef, false); }

void RPGEDIT(Game& g, EditorSectionRunner outer) {
    const Work& w = g.WORK;
    EditorFiles ef;
    EditorSection s = w.test_play > 0   ? EditorSection::EDITOR_TOP_MENU
                      : w.run_mode == 3 ? EditorSection::EDITOR_OPEN_SCENARIO
                                        : EditorSection::NEW_SLOT_PICKER;
    try {
        while (s != EditorSection::EDITOR_EXIT) {
            try {
                s = run_section(g, ef, s, outer);
            } catch (const EditorContinueAt& c) {
                s = c.section;
            }
        }
    } catch (const EditorLeft& left) {
        // The editor is left; the main program's handler takes the error.
        throw left.error;
    }
}
