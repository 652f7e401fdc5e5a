#include "data/play_load.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "data/character_file.h"
#include "data/characters.h"
#include "data/fields.h"
#include "data/floor_file.h"
#include "data/scramble.h"
#include "data/system_file.h"
#include "platform/numfmt.h"
#include "platform/sjis.h"
#include "shell/errors.h"
#include "shell/shell.h"

using plat::sj;
using scramble::bint;
using scramble::bmod;

namespace {

// A real stored into one of the main program's whole numbers: 6 when it does not fit.
int whole_number(double v) {
    const double r = std::nearbyint(v);
    if (!(r >= std::numeric_limits<int>::min() && r <= std::numeric_limits<int>::max())) plat::raise(plat::kErrOverflow);
    return static_cast<int>(r);
}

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

// ---- PREPARE_PLAY ----

// The abilities of row r against the scenario's special maximum, as loaded (99 not yet read as 65).
void cap_abilities(Game& g, int r) {
    const double rule = g.RULES(rules::ability_max_2);
    const int race = roster_race(g, r);
    // A race digit that names no race gives no limits to hold the abilities to.
    if (rule > 40 && race < 0) return;
    for (int j = roster::abilities; j < roster::abilities + 4; ++j) {
        double cap_upper = rule, cap_lower = rule;
        if (rule > 40) {
            const int a = 2 * (j - roster::abilities);
            cap_upper = g.RACES(race, a + 1) + rule - 50;
            cap_lower = g.RACES(race, a + 2) + rule - 50;
        }
        float& v = g.ROSTER(r, j);
        if (bmod(v, 100) > cap_lower) v = static_cast<float>(bint(v / 100.0) * 100 + cap_lower);
        if (bmod(bint(v / 100.0), 100) > cap_upper)
            v = static_cast<float>(bint(v / 10000.0) * 10000 + cap_upper * 100 + bmod(v, 100));
    }
}

void correct_roster(Game& g) {
    for (int r = 0; r < roster::rows; ++r) {
        float& hp = g.ROSTER(r, roster::hp);
        if (hp > g.ROSTER(r, roster::max_hp)) hp = g.ROSTER(r, roster::max_hp);
        // A per-floor flag of 2 or more is none.
        float& f10 = g.ROSTER(r, roster::floor_done);
        if (f10 > 19999) f10 = static_cast<float>(bmod(f10, 10000));
        cap_abilities(g, r);
    }
}

// The ability scale: the flat normal maximum, or, when it is the races' own, the second largest base
// value of the races in use plus the maximum's offset.
float ability_scale(const Game& g) {
    const float max = g.RULES(rules::ability_max);
    if (g.RULES(rules::use_races) == 1 || max < 40) return max;
    float a = -std::numeric_limits<float>::infinity();
    for (int i = 0; i < 8; ++i)
        if (g.RACES(i, 0) != 0)
            for (int k = 1; k <= 8; ++k) a = std::max(a, g.RACES(i, k));
    bool below = false;
    float b = 0;
    for (int i = 0; i < 8; ++i)
        if (g.RACES(i, 0) != 0)
            for (int k = 1; k <= 8; ++k)
                if (g.RACES(i, k) < a) {
                    b = below ? std::max(b, g.RACES(i, k)) : g.RACES(i, k);
                    below = true;
                }
    return b + max - 50;
}

// Everything play derives from the loaded tables, and the play settings the character file carried.
void derive_play_values(Game& g) {
    Work& w = g.WORK;
    float& music_off = g.ROSTER(roster::bgm_off_row, roster::settings_field);
    w.bgm_off = static_cast<float>(bint(music_off / 10000.0));
    music_off = static_cast<float>(bmod(music_off, 10000));
    float& music_kind = g.ROSTER(roster::bgm_kind_row, roster::settings_field);
    w.bgm_kind = static_cast<float>(bint(music_kind / 10000.0));
    music_kind = static_cast<float>(bmod(music_kind, 10000));

    correct_roster(g);

    w.message_time = g.SHOP_STOCK(0);
    if (w.message_time < 0 || w.message_time > 10000) w.message_time = 777;
    const float map_rule = g.INITIAL_STOCK(0);
    g.MAP_ACCESS = map_rule == 0 ? 0 : map_rule == 5 ? 1 : whole_number(map_rule + 1.0);

    if (g.RULES(rules::ability_max) == 99) g.RULES(rules::ability_max) = 60;
    if (g.RULES(rules::ability_max_2) == 99) g.RULES(rules::ability_max_2) = 65;
    if (g.RULES(rules::exp_growth_stop) > 19) g.RULES(rules::exp_growth_stop) = 19;
    if (bmod(g.ITEMS(120, 14), 1000) == 120) g.TERMS(13) = g.ITEM_NAMES(120, 1);

    for (int s = 1; s <= 80; ++s) {
        float& cost = g.SPELLS(s, 1);
        if (cost < 1000) cost = static_cast<float>(cost + bmod(cost, 10) * 1000);
    }
    auto count_spells = [&g](int from, int to) {
        int n = 0;
        for (int s = from; s <= to; ++s) {
            const float v = g.SPELLS(s, 0);
            n += bmod(v, 10) > 0 && bmod(bint(v / 10.0), 1000) > 0;
        }
        return static_cast<float>(n);
    };
    w.holy_spells = count_spells(1, 40);
    w.magic_spells = count_spells(41, 80);

    const float shown = g.PARTY(party::levitate);
    w.monster_pictures = static_cast<float>(bmod(shown, 10));
    w.spare_digit = static_cast<float>(bmod(bint(shown / 10.0), 10));
    w.display_mode = static_cast<float>(bmod(bint(shown / 100.0), 10));
    g.PARTY(party::levitate) = 0;

    w.difficulty = ability_scale(g);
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
                g.scr.print(sj("ただいま 地下") + plat::print_form(f + 1) + sj("階　ＭＡＰ ＤＡＴＡ 読み込み中"));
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
    if (g.WORK.test_play > 1 && bint(g.PARTY(party::floor_facing) / 100.0) > 0) return Section::DUNGEON_ENTRY;
    if (g.LOAD_MARK >= 98) WAT(g);
    return Section::TOWN_SCREEN;
}
