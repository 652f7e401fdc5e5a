// The map editor's way out of a floor: the first floor's staircase check, the restriction screen
// and the floor save.
#include <functional>
#include <string>

#include "data/floors.h"
#include "data/rules.h"
#include "data/treasure.h"
#include "editor/editor_files.h"
#include "mapedit/map_editor.h"
#include "mapedit/map_editor_detail.h"
#include "platform/numfmt.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/choice.h"
#include "ui/text.h"

using plat::sj;

namespace {

constexpr Box kSaveBox{164, 283, 428, 310};
constexpr Box kLeaveBox{164, 337, 428, 364};
constexpr Box kBackBox{164, 391, 428, 418};
// Restriction k's box (1-4) and where a click chooses it: one pixel short of its right edge.
Box restriction_box(int k) { return {524, 48 + 36 * (k - 1), 628, 78 + 36 * (k - 1)}; }
Box restriction_area(int k) {
    Box b = restriction_box(k);
    b.x2 = 627;
    return b;
}

struct Restriction {
    int row;
    int rule;  // its FLOOR_RULES entry
    const char* text;
};
constexpr Restriction kRestrictions[4] = {
    {3, field::floor_rules::no_magic, "この階ではすべての魔法が使えない"},
    {5, field::floor_rules::location_magic, "この階では位置確認の魔法が使えない"},
    {7, field::floor_rules::no_teleport, "この階にはテレポートの魔法では来られない"},
    {9, field::floor_rules::alignments, "この階には特定の性格の者しか来られない"},
};

constexpr const char* kAlignmentValues[7] = {"Ｎｏ        ", "善のみ      ", "中立のみ    ", "悪のみ      ",
                                             "善と中立のみ", "悪と中立のみ", "善と悪のみ  "};

bool has_up_staircase(const Game& g) {
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y)
            if (cell_code(g.FLOOR_MAP(x, y, field::planes::feature)) == field::features::up_stairs) return true;
    return false;
}

// Floor 1 without an up staircase: the warning, then the feature palette of the same floor.
[[noreturn]] void UP_STAIRS_WARNING(Game& g, EditorFiles& ef) {
    g.scr.cls();
    print_at(g, 11, 19, sj("地下１階では必ず登り階段を設定して下さい"));
    g.scr.color(6);
    // The prompt changes every 5000 polls; the count starts again after 30000.
    (void)wait_key_or_click(
        g, [](int read) { return read == 0 ? -1 : read % 30001 / 5000 % 2; },
        [&](int form) { print_at(g, 17, 31, sj(form == 0 ? "Click Left Button" : "   Hit Any Key   ")); });
    g.scr.cls();
    DRAW_FULL_MAP(g, ef);
    // The palette restores feature letters under the cursor, whichever screen asked for the save.
    ef.MAP_EDIT.kind = 2;
    throw EditorContinueAt{EditorSection::CLEAR_TEXT_PANEL};
}

void SHOW_FLOOR_RULES(Game& g, int restrictions) {
    const auto& r = g.FLOOR_RULES;
    g.scr.color(6);
    print_at(g, 3, 52, sj(r(0) == 1 ? "Ｙｅｓ" : "Ｎｏ  "));
    print_at(g, 5, 52, sj(r(1) == 2 ? "Ｙｅｓ    " : r(1) == 1 ? "座標のみ可" : "Ｎｏ      "));
    print_at(g, 7, 52, sj(r(2) == 1 ? "Ｙｅｓ" : "Ｎｏ  "));
    if (restrictions < 4) return;
    // A code outside the list shows nothing.
    for (int a = 0; a <= 6; ++a)
        if (r(3) == static_cast<float>(a)) print_at(g, 9, 52, sj(kAlignmentValues[a]));
}

void LEAVE_FLOOR_MENU(Game& g, int floor, int restrictions) {
    g.scr.cls();
    g.scr.color(6);
    print_at(g, 0, 29, sj("地下") + plat::print_form(floor) + sj("階"));
    if (restrictions < 4) g.FLOOR_RULES(field::floor_rules::alignments) = 0;
    for (int k = 1; k <= restrictions; ++k) {
        const Restriction& r = kRestrictions[k - 1];
        print_at(g, r.row, 9, sj(r.text));
        g.scr.locate(r.row, 64);
        g.scr.print_using("#@", {static_cast<double>(k + 2), sj("   設定変更")});
        draw_button(g, restriction_box(k));
    }
    write_at(g, 13, 23, 7, sj("以上の設定でよろしいですか ?"));
    g.scr.color(6);
    draw_button(g, kSaveBox);
    print_at(g, 16, 19, sj("1   この階のデータをＳＡＶＥする"));
    draw_button(g, kLeaveBox);
    print_at(g, 19, 19, sj("2   ＳＡＶＥしないで終了する"));
    draw_button(g, kBackBox);
    print_at(g, 22, 19, sj("0   この階のデータ修正に戻る"));
    SHOW_FLOOR_RULES(g, restrictions);
}

// What the restriction screen's input chose: 0 back, 1 save, 2 leave, 3-6 restriction 1-4;
// -1 for nothing.
int leave_menu_choice(const mapedit::Input& in, int restrictions) {
    if (in.click) {
        if (in.x < 164 || in.x > 627 || in.y < 48 || in.y > 418) return -1;
        if (kSaveBox.contains(in.x, in.y)) return 1;
        if (kLeaveBox.contains(in.x, in.y)) return 2;
        if (kBackBox.contains(in.x, in.y)) return 0;
        if (in.x < 524) return -1;
        for (int k = 1; k <= restrictions; ++k)
            if (restriction_area(k).contains(in.x, in.y)) return k + 2;
        return -1;
    }
    if (in.key == "0" || in.key == "O" || in.key == "o") return 0;
    const double v = plat::val(in.key);
    if (v < 1 || v > restrictions + 2) return -1;
    return static_cast<int>(v);
}

// A sub-menu's code: "0", "O", "o" or box 0 give 0; digits 1 to `last` or their boxes the rest.
int ask_code(Game& g, MapEdit& m, int last, const std::function<int(int x, int y)>& box_of_click) {
    for (;;) {
        const mapedit::Input in = mapedit::wait_input(g, m);
        if (in.click) {
            const int j = box_of_click(in.x, in.y);
            if (j >= 0) return j;
            continue;
        }
        if (in.key == "0" || in.key == "O" || in.key == "o") return 0;
        if (in.key.size() == 1 && in.key[0] >= '1' && in.key[0] <= '0' + last) return in.key[0] - '0';
    }
}

int LOCATION_MAGIC_CHOICE(Game& g, MapEdit& m) {
    write_at(g, 15, 29, 7, sj("制限はどれにしますか ?"));
    for (int j = 0; j < 3; ++j) draw_button(g, {232, 319 + 36 * j, 424, 346 + 36 * j});
    write_at(g, 18, 27, 6, sj("0   制限なし"));
    print_at(g, 20, 27, sj("1   座標のみで地図は不可"));
    print_at(g, 22, 27, sj("2   すべて不可"));
    return ask_code(g, m, 2, [](int x, int y) {
        if (x < 232 || x > 424 || y < 319 || y > 418) return -1;
        for (int j = 0; j < 3; ++j)
            if (y >= 319 + 36 * j && y <= 346 + 36 * j) return j;
        return -1;
    });
}

int ALIGNMENT_ENTRY_CHOICE(Game& g, MapEdit& m) {
    write_at(g, 14, 29, 7, sj("侵入可能な性格は ?"));
    for (int j = 0; j < 7; ++j) draw_button(g, {232, 288 + 18 * j, 360, 305 + 18 * j});
    write_at(g, 16, 27, 6, sj("0   制限なし"));
    static const char* const kOptions[] = {"1   善のみ",       "2   中立のみ",     "3   悪のみ",
                                           "4   善と中立のみ", "5   悪と中立のみ", "6   善と悪のみ"};
    for (int j = 0; j < 6; ++j) print_at(g, 17 + j, 31, sj(kOptions[j]));
    return ask_code(g, m, 6, [](int x, int y) {
        if (x < 232 || x > 360 || y < 288 || y > 413) return -1;
        return (y - 288) / 18;
    });
}

// A code chosen in a sub-menu; one that differs from the stored code marks the scenario files.
void store_choice(Game& g, int rule, int code) {
    if (static_cast<float>(code) != g.FLOOR_RULES(rule)) g.EDIT_WORK.floor_dirty = 1;
    g.FLOOR_RULES(rule) = static_cast<float>(code);
}

void SAVE_EDITED_FLOOR(Game& g, EditorFiles& ef) {
    const int f = ef.MAP_EDIT.floor;
    g.FLOOR_ENTRY_RULES(f - 1, field::floor_entry_rules::no_teleport) = g.FLOOR_RULES(field::floor_rules::no_teleport);
    g.FLOOR_ENTRY_RULES(f - 1, field::floor_entry_rules::alignments) = g.FLOOR_RULES(field::floor_rules::alignments);
    g.EDIT_WORK.edit_arg = static_cast<float>(f);
    g.WORK.play_ready = 0;
    WRITE_FLOOR_FILE(g, ef);
    // The system file holds the entry rules; a changed restriction saves it with its character file.
    if (g.EDIT_WORK.floor_dirty == 1 || !(g.FLOOR_ENTRY_RULES == g.FLOOR_ENTRY_RULES_COPY)) SAVE_SCENARIO_FILES(g, ef);
}

}  // namespace

void SAVE_FLOOR_CHECKED(Game& g, EditorFiles& ef) {
    MapEdit& m = ef.MAP_EDIT;
    if (m.floor <= 1 && !has_up_staircase(g)) UP_STAIRS_WARNING(g, ef);
    const int restrictions = g.RULES(field::rules::use_alignments) != 0 ? 4 : 3;
    for (;;) {
        LEAVE_FLOOR_MENU(g, m.floor, restrictions);
        int choice = -1;
        while (choice < 0 || choice == 3 || choice == 5) {
            if (choice == 3 || choice == 5) {
                const int rule = choice == 3 ? field::floor_rules::no_magic : field::floor_rules::no_teleport;
                g.FLOOR_RULES(rule) = 1 - g.FLOOR_RULES(rule);
                g.EDIT_WORK.floor_dirty = 1;
                SHOW_FLOOR_RULES(g, restrictions);
            }
            choice = leave_menu_choice(mapedit::wait_input(g, m), restrictions);
        }
        switch (choice) {
            case 0:
                g.scr.cls();
                DRAW_FULL_MAP(g, ef);
                throw EditorContinueAt{EditorSection::MAP_EDIT_SCREEN};
            case 1:
                SAVE_EDITED_FLOOR(g, ef);
                return;
            case 2:
                return;
            default:
                break;
        }
        // Restriction 2 or 4: their sub-menu in place of the answers, then the screen anew.
        g.scr.fill_box(164, 283, 428, 418, 0);
        for (int r = 13; r <= 23; ++r) blanks(g, r, 9, 65);
        if (choice == 4) store_choice(g, field::floor_rules::location_magic, LOCATION_MAGIC_CHOICE(g, m));
        else store_choice(g, field::floor_rules::alignments, ALIGNMENT_ENTRY_CHOICE(g, m));
    }
}
