#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "data/character_file.h"
#include "data/characters.h"
#include "data/floor_file.h"
#include "data/play_values.h"
#include "data/system_file.h"
#include "data/vocabulary.h"
#include "platform/numfmt.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "scenario/scenario.h"
#include "ui/errors.h"
#include "ui/ui.h"

using plat::sj;

namespace {

// ---- LOAD_SCENARIO ----

// The title picture, if the scenario has one, stays on the screen for the whole load.
void show_title_picture(Game& g) {
    g.LOAD_MARK = 99;
    try {
        g.p.picture_load(g.FILE_STEMS(1) + "-TITLE.BMP");
        g.scr.cls();
        g.p.picture_draw(70, 5, 500, 400);
        g.p.picture_release();
    } catch (const plat::GameError& e) {
        if (g.p.picture_loaded()) g.p.picture_release();
        on_main_error(g, e, {Resume::SYSTEM_FILE_OPEN});
    }
}

// The system file's first value. A failure while the picture's mark is up comes back here once,
// without the mark.
void open_system_file(Game& g) {
    for (;;) {
        try {
            // Whatever a short file lacks must not come from the scenario loaded before.
            reset_tail_before_read(g);
            g.WORK.file_stage = 0;
            g.p.files().open_input(system_file_name(g));
            read_system_name(g);
            return;
        } catch (const plat::GameError& e) {
            on_main_error(g, e, {Resume::SYSTEM_FILE_OPEN});
        }
    }
}

// The loading screen drawn as text, when there is no picture.
void text_loading_screen(Game& g) {
    g.scr.cls();
    g.scr.fill_box(0, 0, plat::kWidth - 1, plat::kHeight - 1, 10);
    TITLE(g);
    g.scr.locate(9, 10);
    g.scr.print(std::string(65, ' '));
    g.scr.locate(13, 20);
    g.scr.print(sj("ただいま　ＳＹＳＴＥＭ　ＤＡＴＡ　読み込み中"));
    g.scr.fill_box(100, 300, 550, 420, 10);
    std::string& name = g.TERMS(0);
    if (name.empty()) return;
    if (name.size() > 60) name.resize(60);
    g.scr.locate(17, 33 - static_cast<int>(name.size()) / 2);
    g.scr.print(sj("シナリオ名   ") + name);
}

// Every floor file into the store, still scrambled. False when a file names another
// scenario or another floor.
bool load_floor_store(Game& g) {
    plat::Files& files = g.p.files();
    for (int f = 0; f < 15; ++f) {
        g.PREPARE_FLOOR = f;
        g.FLOOR_RULES_ALL(f, 4) = 0;
        try {
            files.open_input(floor_file_name(g, f + 1));
            if (g.LOAD_MARK < 98) {
                g.scr.color(7);
                g.scr.locate(13, 20);
                g.scr.print(sj("ただいま 地下") + plat::print_form(f + 1) +
                            sj("階　ＭＡＰ ＤＡＴＡ 読み込み中"));
            }
            read_floor_store_blocks(g, f);
            files.close_all();
        } catch (const plat::GameError& e) {
            // A missing floor is marked by the handler and the others still load.
            on_main_error(g, e, {Resume::NEXT_FLOOR});
            continue;
        }
        if (!floor_store_checks_pass(g, f)) return false;
    }
    return true;
}

}  // namespace

Section LOAD_SCENARIO(Game& g) {
    plat::Files& files = g.p.files();
    show_title_picture(g);
    open_system_file(g);
    if (g.LOAD_MARK == 99) {
        g.LOAD_MARK = 98;
    } else {
        text_loading_screen(g);
    }
    read_system_base(g);
    g.WORK.file_stage = 9;
    try {
        read_system_tail(g);
    } catch (const plat::GameError& e) {
        // The tail may end anywhere: what it did not reach keeps its reset values.
        on_main_error(g, e, {Resume::SYSTEM_FILE_CLOSE});
    }
    files.close_all();
    // The miracle descriptions that name the loaded terms.
    BUILD_TERM_TEXTS(g);

    if (g.LOAD_MARK < 98) {
        g.scr.locate(13, 20);
        g.scr.print(sj("　ただいま　ＵＳＥＲ　ＤＡＴＡ　読み込み中　"));
    }
    g.WORK.file_stage = 0;
    files.open_input(character_file_name(g));
    CharacterChecks stored;
    read_character_blocks(g, stored);
    files.close_all();

    decode_system_for_play(g);
    const CharacterChecks checks = decode_character_file(g, stored);
    if (verify_character_file(g, checks) != CharacterCheck::Passed) return Section::DATA_ERROR;
    return Section::PREPARE_PLAY;
}

Section PREPARE_PLAY(Game& g) {
    derive_play_values(g);
    g.WORK.file_stage = 2;
    const bool floors_pass = load_floor_store(g);
    // The floor stage ends with the loop: a missing file elsewhere is never taken for a floor.
    g.WORK.file_stage = 0;
    if (!floors_pass) return Section::DATA_ERROR;

    g.WORK.play_ready = 1;
    if (g.WORK.test_play == 1) g.WORK.test_play = 2;
    if (g.WORK.test_play > 1 && party_in_dungeon(g)) return Section::DUNGEON_ENTRY;
    if (g.LOAD_MARK >= 98) WAT(g);
    return Section::TOWN_SCREEN;
}
