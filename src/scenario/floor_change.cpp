#include <string>

#include "data/floor_file.h"
#include "scenario/scenario.h"
#include "platform/sjis.h"
#include "platform/platform.h"
#include "data/characters.h"

using plat::sj;

namespace {

// The answer to the missing floor's question: true for yes.
bool ask_save(Game& g) {
    Work& w = g.WORK;
    for (;;) {
        w.mouse_button = 0;
        g.p.arm_click_trap(true);
        std::string key;
        do {
            key = g.p.inkey();
            g.p.pause(1);
        } while (key.empty() && w.mouse_button == 0);
        if (w.mouse_button != 0) {
            const float x = w.mouse_x, y = w.mouse_y;
            if (x < 220 || x > 376 || y < 340 || y > 368) continue;
            if (x < 289) return true;
            if (x > 307) return false;
            continue;
        }
        g.p.arm_click_trap(false);
        if (key == "Y" || key == "y" || key == "+") return true;
        if (key == "N" || key == "n" || key == "-") return false;
    }
}

void button(Game& g, int x1, int x2, int label_x, const char* label) {
    g.scr.box(x1, 340, x2, 368, 15);
    g.scr.fill_box(x1 + 1, 341, x2 - 1, 367, 1);
    g.scr.draw_text(label_x, 345, sj(label), 13);
}

// The floor has no data: nothing to walk on, so the program ends, after a save if the player wants.
[[noreturn]] void missing_floor(Game& g) {
    g.scr.color(6);
    g.scr.cls();
    g.scr.locate(11, 19);
    g.scr.print(sj("移動先のマップデータファイルがありません"));
    g.scr.locate(13, 23);
    g.scr.print(sj("プログラムを終了します"));
    g.scr.color(7);
    g.scr.locate(16, 15);
    g.scr.print(sj("ここまでのキャラクターデータをＳＡＶＥしますか ?"));
    button(g, 220, 288, 230, "ＹＥＳ");
    button(g, 308, 376, 326, "ＮＯ");
    if (ask_save(g)) {
        // The party is saved where it stood before the move.
        g.PARTY(field::party::floor_facing) = g.PARTY(field::party::last_floor_facing);
        g.PARTY(field::party::position) = g.PARTY(field::party::last_position);
        CHWRT(g);
    }
    throw plat::ProgramEnd{0};
}

}  // namespace

void FLREAD(Game& g) {
    Work& w = g.WORK;
    const int floor = party_floor(g);
    if (floor < 1) plat::raise(9);
    const int f = floor - 1;
    // A floor whose file was missing is never decoded, not even when the party enters the dungeon.
    if (g.FLOOR_RULES_ALL(f, 4) == 1) missing_floor(g);
    const int row = w.spell_move == 0 ? 11 : 18;
    if (w.current_char <= 999) {
        if (w.spell_move == 0) {
            g.scr.locate(11, 29);
        } else {
            g.scr.locate(18, 20);
            g.scr.print(std::string(50, ' '));
            g.scr.locate(20, 27);
            g.scr.print(std::string(10, ' '));
            g.scr.locate(18, 29);
        }
        g.scr.print(sj("別の階へ移動しています"));
    }
    decode_stored_floor(g, f);
    if (effect_params(g.PARTY(field::party::identify)) < 3) g.PARTY(field::party::identify) = 0;
    g.scr.locate(row, 29);
    g.scr.print(std::string(24, ' '));
    if (w.map_mode < 3) w.map_mode = 0;
    g.CURRENT_FLOOR = f + 1;
}
