// The editor's front: the free slot for a new scenario, the kind of scenario, the choice after
// generation, and a hand-made scenario's defaults and first files.
#include <string>

#include "data/scramble.h"
#include "data/tables.h"
#include "editor/editor_files.h"
#include "editor/sections.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "shell/shell.h"
#include "ui/choice.h"
#include "ui/text.h"
#include "ui/ui.h"

using plat::sj;

namespace {

constexpr int kBackSlot = 35;

// The slot a key names: "0" the back box, a slot's stem in either case; -1 for any other key.
int slot_of_key(const std::string& key) {
    if (key == "0") return kBackSlot;
    if (key.size() != 1) return -1;
    for (int i = 0; i < kBackSlot; ++i)
        if (slot_keys(i).find(key[0]) != std::string::npos) return i;
    return -1;
}

void mark_slot_used(Game& g) {
    for (int i = 0; i < kBackSlot; ++i)
        if (slot_stem(i) == g.FILE_STEMS(1)) g.SLOT_USED(i) = 1;
}

void canvas_with_title(Game& g) {
    g.scr.cls();
    g.scr.fill_box(0, 0, 639, 431, 6);
    TITLE(g);
}

// The type menu's three kinds, and its way back once a scenario file could not be read or written.
const Option kTypes[] = {
    {{150, 237, 536, 285}, "1", {150, 247, 536, 275}},
    {{150, 291, 536, 339}, "2", {150, 301, 536, 329}},
    {{150, 345, 536, 393}, "3", {150, 355, 536, 383}},
};
const Option kTypeBack{{126, 395, 226, 414}, "0"};

const Option kPlayOrModify[] = {
    {{150, 247, 528, 275}, "1", {150, 247, 528, 275}},
    {{150, 301, 528, 329}, "2", {150, 301, 528, 329}},
};

}  // namespace

EditorSection NEW_SLOT_PICKER(Game& g, EditorFiles& ef) {
    ef.floor_read_mark = 0;
    g.PASSWORD_INPUT(0) = 0;
    canvas_with_title(g);
    g.scr.color(6);
    for (int i = 0; i < kBackSlot; ++i) grid_box(g, i, g.SLOT_USED(i) == 0, slot_stem(i));
    draw_button(g, grid_button(kBackSlot));
    g.scr.draw_text(560, 359, sj("戻る"), 13);
    write_at(g, 9, 30, 7, sj("作成するシナリオは ?"));
    for (;;) {
        const Choice c = wait_choice(g);
        const int i = c.click ? slot_of_click(c.x, c.y) : slot_of_key(c.key);
        if (i < 0) continue;
        if (i == kBackSlot) return EDITOR_EXIT(g, 4);
        if (g.SLOT_USED(i) == 1) continue;
        g.FILE_STEMS(1) = slot_stem(i);
        return EditorSection::SCENARIO_TYPE_MENU;
    }
}

EditorSection SCENARIO_TYPE_MENU(Game& g, EditorFiles& ef, const EditorCalls& calls) {
    canvas_with_title(g);
    write_at(g, 10, 25, 7, sj("どのタイプのシナリオを作成しますか ?"));
    g.scr.color(6);
    draw_buttons(g, kTypes);
    print_at(g, 14, 17, sj("1  シナリオのすべての要素を自分で設定する"));
    print_at(g, 17, 17, sj("2  ６人パーティでプレイするシナリオを自動作成する"));
    print_at(g, 20, 17, sj("3  １人の冒険者でプレイするシナリオを自動作成する"));
    // A scenario that cannot be opened or written would bring this menu back for ever.
    const bool way_back = ef.type_menu_after_error;
    if (way_back) {
        write_at(g, 8, 31, 3, sj("ＤＡＴＡがありません"));
        draw_button(g, kTypeBack.box);
        write_at(g, 22, 17, 6, sj("0  戻る"));
    }
    int choice = -1;
    while (choice < 0) {
        const Choice c = wait_choice(g);
        if (way_back && kTypeBack.chosen_by(c)) {
            ef.type_menu_after_error = false;
            return EDITOR_EXIT(g, 4);
        }
        choice = chosen_option(kTypes, c);
    }
    ef.type_menu_after_error = false;
    if (choice == 0) return EditorSection::NEW_SCENARIO_DEFAULTS;
    g.WORK.run_mode = static_cast<float>(choice + 6);
    calls.RPGMAKE(g, ef);
    g.scr.cls();
    g.scr.fill_box(0, 0, 639, 431, 6);
    mark_slot_used(g);
    return EditorSection::PLAY_OR_MODIFY_MENU;
}

EditorSection PLAY_OR_MODIFY_MENU(Game& g) {
    TITLE(g);
    write_at(g, 10, 31, 7, sj("どちらにしますか ?"));
    draw_buttons(g, kPlayOrModify);
    write_at(g, 14, 17, 6, sj("1       作成したシナリオをプレイする"));
    print_at(g, 17, 17, sj("2       作成したシナリオを修正する"));
    if (choose(g, kPlayOrModify) == 0) return EDITOR_EXIT(g, 1);
    return EditorSection::EDITOR_TOP_MENU;
}

EditorSection NEW_SCENARIO_DEFAULTS(Game& g, EditorFiles& ef) {
    for (int r = 10; r <= 22; ++r) blanks(g, r, 10, 68);
    g.scr.fill_box(150, 237, 536, 393, 6);
    // The type menu's way back, when it had one.
    blanks(g, 8, 31, 20);
    g.scr.fill_box(kTypeBack.box.x1, kTypeBack.box.y1, kTypeBack.box.x2, kTypeBack.box.y2, 6);
    PASSWORD_NOTICE(g);
    g.PASSWORD_INPUT(0) = ask_new_password(g);
    g.SCENARIO_ID(0) = static_cast<float>(scramble::draw_scenario_identity(g));
    set_default_scenario(g);

    g.scr.cls();
    print_at(g, 11, 23, sj("ただいま ＤＡＴＡ ＦＩＬＥ 作成中"));
    PLEASE_WAIT(g);
    SAVE_SCENARIO_FILES(g, ef);
    // All fifteen, whatever RULES.floor_count says: files an earlier scenario left are replaced.
    write_blank_floors(g, ef, 15);
    mark_slot_used(g);
    return EditorSection::EDITOR_TOP_MENU;
}
