#include <string>

#include "data/arith.h"
#include "data/character_file.h"
#include "data/characters.h"
#include "data/scramble.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "scenario/scenario.h"
#include "ui/ui.h"

using plat::sj;

namespace {

// The save's own handler: the old file is still whole (the platform replaces it only once the new
// one is complete); the player learns that this save did not happen before the program ends.
[[noreturn]] void save_failed(Game& g) {
    g.p.files().discard_all();
    g.scr.color(6);
    g.scr.locate(11, 18);
    g.scr.print(sj("キャラクターデータをＳＡＶＥできませんでした"));
    g.scr.locate(13, 29);
    g.scr.print(sj("プログラムを終了します"));
    WAT(g);
    throw plat::ProgramEnd{1};  // the save did not happen: a failure
}

}  // namespace

void CHWRT(Game& g) {
    Work& w = g.WORK;
    try {
        const int key = scramble::draw_file_key(g);
        g.SHOP_STOCK(0) = w.message_time;
        g.PARTY(field::party::levitate) =
            static_cast<float>(display_settings(w.monster_pictures, w.spare_digit, w.display_mode));
        set_roster_music_setting(g, field::roster::bgm_off_row, arith::round_away(w.bgm_off));
        set_roster_music_setting(g, field::roster::bgm_kind_row, arith::round_away(w.bgm_kind));
        const CharacterChecks stored = scramble_character_file(g, key);
        write_character_blocks(g, stored);
        scramble::character_tables(g, key, scramble::Dir::Remove);
        g.PARTY(field::party::levitate) = 0;
        set_roster_music_setting(g, field::roster::bgm_off_row, 0);
        set_roster_music_setting(g, field::roster::bgm_kind_row, 0);
    } catch (const plat::GameError&) {
        save_failed(g);
    }
}
