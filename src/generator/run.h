#pragma once
// The working values of one generation; they live for one call and reach no shared table except
// through the steps that set them.
#include <string>
#include <vector>

#include "data/floors.h"
#include "data/game.h"
#include "editor/editor_files.h"
#include "generator/generate.h"

struct GenRun {
    Game& g;
    EditorFiles& ef;
    int kind;        // GEN_KIND
    int floors;      // GEN_FLOORS
    int difficulty;  // GEN_DIFFICULTY
    CellPos stairs{0, 0};  // STAIRS_CELL
    std::vector<std::string> written;  // the files of this run, in the order written
    GenerationReport report;

    bool party() const { return kind == gen_kind::party; }
    // INT(RND x n): one draw, also for n 0 and 1.
    int R(int n) { return static_cast<int>(g.p.rnd() * n); }
};

// ---- the table steps, in the order a generation runs them ----
// Terms, classes, races and rules.
void gen_terms(GenRun& run);
void gen_clear_race_class_trap_names(GenRun& run);
void gen_classes_races_rules(GenRun& run);
void gen_party_rules(GenRun& run);
void gen_party_races_classes(GenRun& run);
// Encounters, traps, treasure and floor-entry rules.
void gen_encounters_traps(GenRun& run);
void gen_treasure_entry_rules(GenRun& run);
void gen_party_encounters(GenRun& run);
void gen_party_traps(GenRun& run);
void gen_party_treasure(GenRun& run);
// Spells.
void gen_spell_names(GenRun& run);
void gen_spells(GenRun& run);
void gen_party_spells(GenRun& run);
// Items and stock.
void gen_item_names(GenRun& run);
void gen_items(GenRun& run);
void gen_stock(GenRun& run);
void gen_party_stock(GenRun& run);
void gen_party_items(GenRun& run);
// Monsters.
void gen_monster_names(GenRun& run);
void gen_monsters(GenRun& run);
void gen_party_monsters(GenRun& run);
// Characters and party.
void gen_hero(GenRun& run);
void gen_party_roster_cleared(GenRun& run);
void gen_party_emptied(GenRun& run);
void gen_party_of_six(GenRun& run);
