// One generation from the identity draw to the closing text: the tables in their fixed order, the
// two scenario files and one maze and floor file per floor.
#include <string>

#include "data/character_file.h"
#include "data/floor_file.h"
#include "data/rules.h"
#include "data/scramble.h"
#include "data/system_file.h"
#include "generator/maze.h"
#include "generator/run.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/text.h"

using plat::sj;

namespace {

constexpr int kTextColour = 6;

void identity(GenRun& run) {
    Game& g = run.g;
    g.PASSWORD_INPUT(0) = 0;
    g.SCENARIO_ID(0) = static_cast<float>(run.R(8000) + 1000);
}

void floor_messages(GenRun& run) {
    for (int i = 0; i < 5; ++i) run.g.MSG_TEXT(i) = std::string(28, ' ');
}

void no_password(GenRun& run) {
    run.g.SCENARIO_ID(1) = 0;
    run.g.SCENARIO_ID(2) = 0;
}

// Step 8: every table with a single hero's values.
void build_tables(GenRun& run) {
    Game& g = run.g;
    gen_terms(run);
    // The monster name parts are constants of the monster step.
    floor_messages(run);
    g.scr.cls();
    g.scr.color(kTextColour);
    print_at(g, 3, 23, sj("ただいま ＳＹＳＴＥＭ ＤＡＴＡ 作成中"));
    gen_spell_names(run);
    gen_clear_race_class_trap_names(run);
    gen_item_names(run);
    gen_monster_names(run);
    no_password(run);
    gen_classes_races_rules(run);
    gen_encounters_traps(run);
    gen_spells(run);
    gen_treasure_entry_rules(run);
    gen_items(run);
    gen_monsters(run);
    gen_hero(run);
    gen_stock(run);
}

// Step 9: a party of six's changes; several rebuild what step 8 set, so the order binds.
void party_changes(GenRun& run) {
    gen_party_rules(run);
    gen_party_roster_cleared(run);
    gen_party_monsters(run);
    gen_party_emptied(run);
    gen_party_stock(run);
    gen_party_encounters(run);
    gen_party_races_classes(run);
    gen_party_traps(run);
    gen_party_treasure(run);
    gen_party_spells(run);
    gen_party_items(run);
    gen_party_of_six(run);
}

// Removes a file, whatever stands in the way.
void remove_quietly(Game& g, const std::string& name) {
    try {
        if (!g.p.files().find(name).empty()) g.p.files().remove(name);
    } catch (const plat::GameError&) {
    }
}

// An empty slot's floor files above the new floor count belong to no scenario; the play load would
// read them as this scenario's and refuse it.
void remove_stray_floors(GenRun& run) {
    for (int f = run.floors + 1; f <= 15; ++f) remove_quietly(run.g, floor_file_name(run.g, f));
}

void save_scenario(GenRun& run) {
    Game& g = run.g;
    print_at(g, 6, 25, sj("作成終了 ＳＡＶＥします"));
    // Named before the write: the system file may be on disk when the character file fails.
    run.written.push_back(system_file_name(g));
    run.written.push_back(character_file_name(g));
    // The writer leaves the tables plain when it fails, so a retry saves both files again.
    (void)editor_step(g, run.ef, [&] {
        set_password_groups(g, 0);
        run.ef.file_name = system_file_name(g);
        const int character_key = write_scenario_files(g);
        g.EDIT_WORK.edit_arg = static_cast<float>(character_key);
    });
}

void save_floor(GenRun& run, int f) {
    Game& g = run.g;
    print_at(g, f + 6, 25, sj("作成終了 ＳＡＶＥします"));
    run.written.push_back(floor_file_name(g, f));
    (void)editor_step(g, run.ef, [&] {
        run.ef.file_name = floor_file_name(g, f);
        (void)write_floor_file_or_restore(g, f);
    });
}

void floor_phase(GenRun& run) {
    Game& g = run.g;
    run.stairs = {0, 0};
    for (int f = 1; f <= run.floors; ++f) {
        const std::string number = std::string(f < 10 ? " " : "").append(std::to_string(f));
        print_at(g, f + 5, 23, sj("地下 ") + number + sj(" 階 ＭＡＰ ＤＡＴＡ 作成中"));
        run.report.maze_attempts.push_back(MAKE_MAZE(g, f, run.floors, generator_maze(run.difficulty), run.stairs));
        save_floor(run, f);
    }
    blanks(g, run.floors + 6, 25, 50);
    print_at(g, run.floors + 7, 27, sj("すべて終了しました"));
}

}  // namespace

GenerationReport generate_scenario(Game& g, EditorFiles& ef, int kind, int floors, int difficulty) {
    GenRun run{g, ef, kind, floors, difficulty};
    try {
        g.scr.cls();
        identity(run);
        build_tables(run);
        if (run.party()) party_changes(run);
        remove_stray_floors(run);
        save_scenario(run);
        floor_phase(run);
    } catch (...) {
        // Left before its end: a slot with some of its files would be offered as a scenario.
        for (const std::string& name : run.written) remove_quietly(g, name);
        throw;
    }
    // Every file is whole by now: a test play must load the new floors.
    g.WORK.play_ready = 0;
    g.p.pause(50);
    return run.report;
}
