/*
 * Builds the dungeon test fixtures. FloorSpec setters write codes and parameters into a per-floor
 * array of 20 x 20 cells with 4 planes each. The Walk constructor fills default scenario data, two
 * members and an up staircase at (0,0) on floor 1. store writes every spec to its floor file and
 * reads it back, so specs must be finished before resume_at, stand_at or new_expedition calls it.
 * section runs one dungeon section and returns the section it continued to, or END when the script
 * runs out.
 */
#include "dungeon/floor_builder.h"

#include "data/characters.h"
#include "data/classes.h"
#include "data/floor_file.h"
#include "data/items.h"
#include "data/rules.h"
#include "data/spells.h"
#include "data/vocabulary.h"
#include "dungeon/dungeon.h"
#include "platform/sjis.h"
#include "scenario/scenario.h"
#include "support/scenario_builder.h"
#include "ui/ui.h"

namespace dungeon_test {

FloorSpec& FloorSpec::feature(int x, int y, int code, long long p0) {
    // The cell value is code + 100 x p0, so item_free with p0 7 stores item_free + 700, the value
    // the search test reads back.
    at(x, y, field::planes::feature) = static_cast<float>(code + 100 * p0);
    return *this;
}

FloorSpec& FloorSpec::param(int x, int y, int k, long long pk) {
    float& v = at(x, y, k);
    // with_param merges pk into plane k's current value, so parameters set one after another share
    // the cell.
    v = static_cast<float>(with_param(v, pk));
    return *this;
}

FloorSpec& FloorSpec::edge(int x, int y, int facing, int code) {
    // A wall or door belongs to the cell and plane that crossed_edge picks for the given side, so
    // both neighbouring cells can name the same edge.
    const EdgeRef e = crossed_edge(x, y, facing);
    float& v = at(e.x, e.y, e.plane);
    v = static_cast<float>(with_code(v, code));
    return *this;
}

FloorSpec& FloorSpec::room(int x, int y, int code) {
    float& v = at(x, y, field::planes::room);
    v = static_cast<float>(with_code(v, code));
    return *this;
}

Walk::Walk(plat::Script s, int n) : harness::Run(std::move(s)), floors(n) {
    FILL_DEFAULTS(g);
    set_default_rules(g);
    set_default_items(g);
    set_default_classes(g);
    set_default_races(g);
    set_default_spells(g);
    g.FILE_STEMS(1) = "1";
    g.FILE_STEMS(2) = "1";
    g.SCENARIO_ID(0) = builder::kIdentity;
    g.TERMS(field::terms::party) = plat::sj("パーティ");
    g.RULES(field::rules::encounter_rate) = 0;
    // floor_count follows n, so store writes exactly n floor files.
    g.RULES(field::rules::floor_count) = static_cast<float>(n);
    g.RULES(field::rules::party_max) = 6;
    g.RULES(field::rules::item_slots) = 8;
    g.WORK.message_time = 0;
    g.WORK.difficulty = 20;
    g.MAP_ACCESS = 2;
    for (auto& f : specs)
        for (auto& m : f.messages) m = std::string(28, ' ');
    // Floor 1 gets a default start at (0,0). Tests needing another start overwrite that cell.
    floor(1).feature(0, 0, field::features::up_stairs);
    member(0, "アオ");
    member(1, "ベニ");
}

int Walk::member(int r, const char* name, float status, float hp, float max_hp) {
    return builder::join(g, r, name, status, hp, max_hp);
}

void Walk::store() {
    for (int f = 1; f <= floors; ++f) {
        const FloorSpec& spec = specs[static_cast<std::size_t>(f - 1)];
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 20; ++y)
                for (int k = 0; k < 4; ++k)
                    g.FLOOR_MAP(x, y, k) = spec.planes[static_cast<std::size_t>((x * 20 + y) * 4 + k)];
        for (int k = 0; k < 4; ++k) g.FLOOR_RULES(k) = spec.rules[static_cast<std::size_t>(k)];
        for (int m = 0; m < 5; ++m)
            g.MSG_TEXT(m) = plat::from_utf8(spec.messages[static_cast<std::size_t>(m)]);
        write_floor_file(g, f);
        read_floor_file_into_store(g, f);
    }
    // FLOOR_MAP is cleared after writing, so the map in memory comes only from loading a floor
    // file.
    g.FLOOR_MAP.fill(0);
}

void Walk::resume_at(int f, int x, int y, int facing) {
    store();
    set_party_floor_facing(g, f, facing);
    set_party_position(g, x, y);
    for (int s = 1; s <= party_size(g); ++s) {
        // Every party member is marked as left on floor f, which the resumed-entry test checks
        // stays unchanged.
        set_roster_left_floor(g, member_row(g, s), f);
        set_roster_left_place(g, member_row(g, s), f);
    }
}

void Walk::stand_at(int f, int x, int y, int facing) {
    resume_at(f, x, y, facing);
    // current_char is 1000 only for the FLREAD call and back to 1 afterwards.
    g.WORK.current_char = 1000;
    FLREAD(g);
    g.WORK.current_char = 1;
    g.PARTY_X = x;
    g.PARTY_Y = y;
    // CELL_FEATURE is taken from the freshly loaded feature plane of the standing cell.
    g.CELL_FEATURE = cell_code(g.FLOOR_MAP(x, y, field::planes::feature));
    name_click_routine(g);
    g.p.picture_create();
}

Section Walk::section(Section s) {
    try {
        // A ContinueAt is returned as its target section, and the end of the script as END, which
        // the tests read as waiting for input.
        return DUNGEON_SECTION(g, s);
    } catch (const ContinueAt& c) {
        return c.section;
    } catch (const plat::ScriptEnded&) {
        return Section::END;
    }
}

void Walk::new_expedition() {
    store();
    g.RESUME_FLAG = 0;
    g.CURRENT_FLOOR = 1;
    // 100 is floor 1 with facing 0. Party fields 10 to 18 are cleared so no state from an earlier
    // expedition remains.
    g.PARTY(field::party::floor_facing) = 100;
    for (int c = 10; c <= 18; ++c) g.PARTY(c) = 0;
}

}  // namespace dungeon_test
