// The editor's top menu and every ordinary way out of the editor: test play, the save and end of
// editing and its menu, and the menu after the map editor left a floor.
#include <string>

#include "editor/editor_files.h"
#include "editor/sections.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/choice.h"
#include "ui/text.h"
#include "ui/ui.h"

using plat::sj;

namespace {

// Entry k (1-7) of the top menu: its box is also its click area.
Option top_entry(int k) {
    const int y = 172 + 36 * (k - 1);
    return {{80, y, 580, y + 34}, std::string(1, static_cast<char>('0' + k))};
}

const char* const kTopLabels[6] = {"ＳＹＳＴＥＭ",       "ＭＡＰ",        "ＭＯＮＳＴＥＲ", "ＩＴＥＭ",
                                   "ＣＨＡＲＡＣＴＥＲ", "暗証番号の変更"};

// The end menu's entries in the order their click areas are tested: 4, 3, 2, 1.
const Option kEndEntries[] = {
    {{204, 352, 451, 386}, "4"},
    {{204, 298, 451, 332}, "3"},
    {{204, 244, 451, 278}, "2"},
    {{204, 190, 451, 224}, "1"},
};

// The after-floor menu: "2" is tested first; box 2's bottom outline row takes no click.
const Option kAfterFloor[] = {
    {{240, 201, 400, 249}, "2", {240, 201, 400, 248}},
    {{240, 147, 400, 195}, "1"},
};

void title_screen(Game& g, int colour) {
    g.scr.cls();
    g.scr.fill_box(0, 0, 639, 431, colour);
    TITLE(g);
}

// The hand-over screen stays while the main program prepares the play.
EditorSection start_test_play(Game& g, bool from_top_menu) {
    Work& w = g.WORK;
    w.run_mode = 99;
    title_screen(g, 10);
    if (from_top_menu && w.test_play == 1) {
        w.test_play = 2;
    } else if (w.test_play == 0) {
        w.test_play = 1;
    }
    return EDITOR_EXIT(g, 99);
}

void draw_top_menu(Game& g, const EditShell& shell) {
    title_screen(g, 6);
    write_at(g, 8, 27, 7, sj("どれを変更しますか ?"));
    g.scr.color(6);
    for (int k = 1; k <= 7; ++k) {
        draw_button(g, top_entry(k).box);
        const char* label = k < 7                  ? kTopLabels[k - 1]
                            : shell.menu_used == 0 ? "テストプレイ（ＳＡＶＥはしない）"
                                                   : "ＳＡＶＥ(ＭＡＰ以外) および ＥＤＩＴ 終了";
        print_at(g, 2 * k + 8, 30, sj(label));
        g.scr.locate(2 * k + 8, 7);
        g.scr.print_number(k);
    }
}

}  // namespace

EditorSection EDITOR_TOP_MENU(Game& g, EditorFiles& ef, const EditorCalls& calls) {
    EditShell& shell = ef.EDIT_SHELL;
    draw_top_menu(g, shell);
    Option entries[7] = {top_entry(1), top_entry(2), top_entry(3), top_entry(4),
                         top_entry(5), top_entry(6), top_entry(7)};
    const int k = choose(g, entries) + 1;
    if (g.on_editor_section) g.on_editor_section("TOP MENU", k);
    if (k == 7 && shell.menu_used == 0) return start_test_play(g, true);
    shell.menu_used = 1;
    // Whatever the entry changes, the next test play must prepare the scenario anew (spell counts,
    // difficulty, the map rule), not play the set-up of an earlier one.
    if (k < 7) g.WORK.play_ready = 0;
    switch (k) {
        case 1:
            calls.SYSTM(g);
            return EditorSection::EDITOR_TOP_MENU;
        case 2:
            return EditorSection::MAP_EDITOR_MENU;
        case 3:
            g.scr.cls();
            calls.MONST(g);
            return EditorSection::EDITOR_TOP_MENU;
        case 4:
            g.scr.cls();
            calls.ITEM(g);
            return EditorSection::EDITOR_TOP_MENU;
        case 5:
            return EditorSection::ROSTER_EDIT_MENU;
        case 6:
            return EditorSection::PASSWORD_CHANGE;
        default:
            return EditorSection::SAVE_AND_END;
    }
}

EditorSection AFTER_FLOOR_MENU(Game& g) {
    g.scr.cls();
    write_at(g, 5, 32, 7, sj("どうしますか ?"));
    g.WORK.map_mode = 0;
    draw_button(g, kAfterFloor[1].box);
    draw_button(g, kAfterFloor[0].box);
    write_at(g, 9, 28, 6, sj("1   他の階を修正する"));
    print_at(g, 12, 28, sj("2   ＭＥＮＵに戻る"));
    return choose(g, kAfterFloor) == 0 ? EditorSection::EDITOR_TOP_MENU : EditorSection::MAP_EDITOR_MENU;
}

EditorSection SAVE_AND_END(Game& g, EditorFiles& ef) {
    SAVE_SCENARIO_FILES(g, ef);
    ef.EDIT_SHELL.menu_used = 0;
    return EditorSection::EDIT_END_MENU;
}

EditorSection EDIT_END_MENU(Game& g) {
    title_screen(g, 6);
    write_at(g, 8, 34, 7, sj("どうしますか ?"));
    for (int i = 3; i >= 0; --i) draw_button(g, kEndEntries[i].box);
    write_at(g, 11, 24, 6, sj("1   ＭＡＩＮ ＭＥＮＵ に戻る"));
    print_at(g, 14, 24, sj("2   今のシナリオのテストプレイ"));
    print_at(g, 17, 24, sj("3   今のシナリオを再修正する"));
    print_at(g, 20, 24, sj("4   プログラムを終了する"));
    Work& w = g.WORK;
    switch (choose(g, kEndEntries)) {
        case 3:
            g.PASSWORD_INPUT(0) = 0;
            w.test_play = 0;
            w.play_ready = 0;
            return EDITOR_EXIT(g, 4);
        case 2:
            return start_test_play(g, false);
        case 1:
            g.FLOOR_ENTRY_RULES_COPY = g.FLOOR_ENTRY_RULES;
            return EditorSection::EDITOR_TOP_MENU;
        default:
            EDITOR_PROGRAM_END(g);
    }
}
