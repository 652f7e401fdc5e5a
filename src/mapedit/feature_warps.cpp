// Stairs, warps, chutes and conditional warps: where the party arrives, and on what condition.
#include <string>
#include <vector>

#include "data/arith.h"
#include "data/floors.h"
#include "data/rules.h"
#include "editor/pickers.h"
#include "mapedit/feature_dialogs.h"
#include "mapedit/feature_inputs.h"
#include "mapedit/feature_packing.h"
#include "mapedit/map_editor.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/text.h"

using plat::sj;
using namespace field::features;

namespace {

// The staircases' arrival cell on the next floor.
EditorSection arrival_cell(Game& g, EditorFiles& ef, int code) {
    // The caller has already set plane 0 to `code`. North is asked before east, although
    // pack_stairs takes east first. The right panel is cleared from y 125, then the cell's planes
    // are read, packed and written back.
    const MapEdit& m = ef.MAP_EDIT;
    REDRAW_EDITOR_SCREEN(g, ef);
    write_at(g, 1, 47, 7, sj("次の階ではどこへ現れますか ?"));
    const int north = ASK_NORTH(g);
    const int east = ASK_EAST(g);
    g.scr.fill_box(372, 125, 639, 431, 0);
    write_planes(g, m.cursor_x, m.cursor_y, pack_stairs(read_planes(g, m.cursor_x, m.cursor_y), code, east, north));
    return EditorSection::FEATURE_DIALOG_END;
}

// The floor 1 .. count a choice names, 0 for the town, -1 for nothing.
int destination_of(const Choice& c, int count) {
    // For a click, the button area (x > 391, y 366..420) gives 0, and a click off the grid area
    // gives -1. Otherwise grid index i names floor i + 1, so the first grid cell gives floor 1. A
    // key 'O' or 'o', or the digit 0, also gives 0. Other numbers are accepted only in 1..count.
    if (c.click) {
        if (c.x > 391 && c.y > 364 && c.y < 421) return 0;
        if (c.x < 384 || c.y < 125 || c.y > 360) return -1;
        const int i = number_grid_at(c.x, c.y, count);
        return i < 0 ? -1 : i + 1;
    }
    if (c.key == "O" || c.key == "o") return 0;
    const int n = key_number(c);
    return n >= 0 && n <= count ? n : -1;
}

EditorSection warp_heading(Game& g, EditorFiles& ef, int code, const char* heading) {
    REDRAW_EDITOR_SCREEN(g, ef);
    const MapEdit& m = ef.MAP_EDIT;
    // The code is written before the destination is asked, because ASK_WARP_DESTINATION reads it
    // back from plane 0.
    g.FLOOR_MAP(m.cursor_x, m.cursor_y, field::planes::feature) = static_cast<float>(code);
    print_at(g, 1, 47, sj(heading));
    return ASK_WARP_DESTINATION(g, ef, 1);
}

}  // namespace

EditorSection UP_STAIRS_DIALOG(Game& g, EditorFiles& ef) {
    const MapEdit& m = ef.MAP_EDIT;
    g.FLOOR_MAP(m.cursor_x, m.cursor_y, field::planes::feature) = static_cast<float>(up_stairs);
    // On floor 1 no arrival cell is asked. The cell is packed by pack_up_stairs_to_town without
    // coordinates.
    if (m.floor != 1) return arrival_cell(g, ef, up_stairs);
    write_planes(g, m.cursor_x, m.cursor_y, pack_up_stairs_to_town(read_planes(g, m.cursor_x, m.cursor_y)));
    return EditorSection::FEATURE_DIALOG_END;
}

EditorSection DOWN_STAIRS_DIALOG(Game& g, EditorFiles& ef) {
    const MapEdit& m = ef.MAP_EDIT;
    // Uses the same bound as the palette's last_floor test. On the last floor the cell is left
    // untouched and the palette waits again.
    if (m.floor >= floors_in_dungeon(g.RULES(field::rules::floor_count))) return EditorSection::FEATURE_PALETTE_WAIT;
    g.FLOOR_MAP(m.cursor_x, m.cursor_y, field::planes::feature) = static_cast<float>(down_stairs);
    return arrival_cell(g, ef, down_stairs);
}

EditorSection WARP_DIALOG(Game& g, EditorFiles& ef) { return warp_heading(g, ef, warp, "ワープ先を指定してください"); }

EditorSection CHUTE_DIALOG(Game& g, EditorFiles& ef) {
    return warp_heading(g, ef, chute, "シュートの出口を指定してください");
}

EditorSection ASK_WARP_DESTINATION(Game& g, EditorFiles& ef, int step) {
    const MapEdit& m = ef.MAP_EDIT;
    const int count = floors_in_dungeon(g.RULES(field::rules::floor_count));
    // Step 1 prints its own question. Step 2 callers print theirs first.
    if (step == 1) write_at(g, 3, 47, 7, sj("地下何階に出現しますか ?"));
    draw_coordinate_grid(g, 1, count);
    draw_button(g, {392, 365, 636, 420});
    g.scr.draw_text(378, 386, "0", 13);
    g.scr.draw_text(450, 377, sj("街へ戻る"), 13, 2, 2);
    int floor = -1;
    while (floor < 0) floor = destination_of(wait_choice(g), count);
    const int code = cell_code(g.FLOOR_MAP(m.cursor_x, m.cursor_y, field::planes::feature));
    Planes p = read_planes(g, m.cursor_x, m.cursor_y);
    // Floor 0 asks no coordinates, packs only the code and redraws the whole map.
    if (floor == 0) {
        write_planes(g, m.cursor_x, m.cursor_y, pack_warp_to_town(p, code));
        DRAW_FULL_MAP(g, ef);
        return EditorSection::FEATURE_DIALOG_END;
    }
    const int north = ASK_NORTH(g);
    const int east = ASK_EAST(g);
    g.scr.fill_box(370, 125, 639, 431, 0);
    write_planes(g, m.cursor_x, m.cursor_y, pack_warp(p, code, floor, east, north));
    return EditorSection::FEATURE_DIALOG_END;
}

EditorSection CONDITIONAL_WARP_DIALOG(Game& g, EditorFiles& ef) {
    static const char* const kConditions[] = {"1  アイテムが無いとワープ",         "2  アイテムが有るとワープ",
                                              "3  パーティが二人以上だとワープ",   "4  高レベル者のレベル不足でワープ",
                                              "5  低レベル者のレベル不足でワープ", "6  有料でワープ"};
    MapEdit& m = ef.MAP_EDIT;
    float& feature = g.FLOOR_MAP(m.cursor_x, m.cursor_y, field::planes::feature);
    REDRAW_EDITOR_SCREEN(g, ef);
    write_at(g, 2, 47, 7, sj("ワープする条件はどれにしますか ?"));
    const std::vector<Option> options =
        digit_boxes(g, 6, [](int i) { return Box{376, 102 + 36 * i, 632, 132 + 36 * i}; });
    g.scr.color(6);
    for (int i = 0; i < 6; ++i) print_at(g, 6 + 2 * i, 45, sj(kConditions[i]));
    // The result of choose plus one gives the condition 1-6 in the listed order.
    const int choice = choose(g, options) + 1;

    int code = 0, value = 0;
    if (choice == 1 || choice == 2) {
        // Choice 1 gives code 12 and choice 2 gives 16. The item number then comes from
        // ask_list_number.
        code = 8 + 4 * choice;
        feature = static_cast<float>(code);
        IHYOJI(g);
        value = ask_list_number(
            g, ef,
            [&] {
                blanks(g, 22, 10, 65);
                write_at(g, 22, 13, 7, sj("どのアイテムを持ってい"));
                g.scr.print(sj(choice == 1 ? "ればワープしませんか ?" : "るとワープしますか ?"));
            },
            23, 25, 22, 58);
    } else if (choice == 3) {
        // Choice 3 stores no condition value. It goes straight to the destination question with
        // step 1.
        REDRAW_EDITOR_SCREEN(g, ef);
        feature = static_cast<float>(warp_for_party);
        print_at(g, 1, 47, sj("条件を満たさない場合の"));
        print_at(g, 2, 47, sj("ワープ先を指定してください"));
        return ASK_WARP_DESTINATION(g, ef, 1);
    } else if (choice == 4 || choice == 5) {
        // Choice 4 gives code 37 and choice 5 gives 38.
        code = choice + 33;
        feature = static_cast<float>(code);
        REDRAW_EDITOR_SCREEN(g, ef);
        write_at(g, 2, 47, 7, sj("パーティで最もレベルの"));
        g.scr.print(sj(choice == 4 ? "高い" : "低い"));
        print_at(g, 3, 47, sj("キャラクターのレベルがいくつ"));
        print_at(g, 4, 47, sj("以下ならワープしますか ?"));
        draw_coordinate_grid(g, 1, 20);
        // value stays 0 until a grid click or a key 1..20 arrives. A click where number_grid_at
        // gives -1 yields 0, so the loop waits again.
        while (value == 0) {
            const Choice c = wait_choice(g);
            if (c.click) {
                if (c.x >= 384 && c.y >= 125 && c.y <= 420) value = number_grid_at(c.x, c.y, 20) + 1;
            } else {
                const int n = key_number(c);
                if (n >= 1 && n <= 20) value = n;
            }
        }
    } else {
        // The else branch takes choice 6 and any other result. The screen shows the current amount
        // as the room plane's parameter × 1000.
        code = warp_for_fee;
        g.scr.cls();
        feature = static_cast<float>(code);
        write_at(g, 7, 9, 7, sj("ワープに必要な金はいくらにしますか ?                     "));
        write_at(g, 9, 21, 6, sj("（千単位）                   現在は "));
        g.scr.print_number(static_cast<double>(cell_param(g.FLOOR_MAP(m.cursor_x, m.cursor_y, field::planes::room))) *
                           1000);
        // The amount is picked in 0..100 (thousands), in keyboard mode when by_keyboard is 1, and
        // rounded away from zero.
        value = static_cast<int>(arith::round_away(pick_in_range(g, m.by_keyboard == 1, 0, 100, 7, 63)));
    }
    // Code and value are packed together. The fallback destination is then asked with step 2,
    // after this function prints the heading itself.
    write_planes(g, m.cursor_x, m.cursor_y, pack_warp_condition(read_planes(g, m.cursor_x, m.cursor_y), code, value));
    g.scr.cls();
    DRAW_FULL_MAP(g, ef);
    write_at(g, 1, 47, 6, sj("条件を満たさない場合は"));
    write_at(g, 3, 47, 7, sj("地下何階にワープしますか ?"));
    return ASK_WARP_DESTINATION(g, ef, 2);
}
