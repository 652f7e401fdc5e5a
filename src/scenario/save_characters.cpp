#include <string>

#include "data/character_file.h"
#include "scenario/scenario.h"
#include "data/scramble.h"
#include "platform/sjis.h"
#include "ui/ui.h"
#include "platform/platform.h"
#include "data/characters.h"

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
    throw plat::ProgramEnd{0};
}

}  // namespace

void CHWRT(Game& g) {
    Work& w = g.WORK;
    try {
        const int key = scramble::draw_file_key(g);
        float& music_off = g.ROSTER(field::roster::bgm_off_row, field::roster::settings_field);
        float& music_kind = g.ROSTER(field::roster::bgm_kind_row, field::roster::settings_field);
        g.SHOP_STOCK(0) = w.message_time;
        g.PARTY(field::party::levitate) = w.monster_pictures + 10 * w.spare_digit + 100 * w.display_mode;
        music_off = 10000 * w.bgm_off + music_off;
        music_kind = 10000 * w.bgm_kind + music_kind;
        const CharacterChecks stored = scramble_character_file(g, key);
        write_character_blocks(g, stored);
        scramble::character_tables(g, key, scramble::Dir::Remove);
        g.PARTY(field::party::levitate) = 0;
        music_off = static_cast<float>(scramble::bmod(music_off, 10000));
        music_kind = static_cast<float>(scramble::bmod(music_kind, 10000));
    } catch (const plat::GameError&) {
        save_failed(g);
    }
}
