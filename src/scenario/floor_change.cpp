#include <string>

#include "data/characters.h"
#include "data/floor_file.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "scenario/scenario.h"
#include "ui/choice.h"

using plat::sj;

namespace {

// The keys and buttons of the missing floor's question.
const YesNo kSaveQuestion{{{220, 340, 288, 368}, "Yy+"}, {{308, 340, 376, 368}, "Nn-"}, 230, 326, 345};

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
    if (ask_yes_no(g, kSaveQuestion)) {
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
