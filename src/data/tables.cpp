/*
 * Gives many shared tables their starting values at once, by calling each table's own default
 * setter. Also returns the system file tail's columns and words to their start-up state.
 */
#include "data/tables.h"

#include "data/characters.h"
#include "data/game.h"
#include "data/items.h"
#include "data/monsters.h"

void set_default_characters(Game& g) {
    g.ROSTER.fill(0);
    for (int r = 0; r < field::roster::rows; ++r) {
        g.ROSTER_NAMES(r).clear();
        // Every row, registered or not, is 15 years old.
        g.ROSTER(r, field::roster::age) = static_cast<float>(age_stored(15));
    }
    g.ROSTER_TOTALS.fill(0);
    g.PARTY.fill(0);
    g.VISITED.fill(0);
    g.SHOP_STOCK.fill(0);
}

void set_default_scenario(Game& g) {
    set_default_rules(g);
    set_default_terms(g);
    set_default_classes(g);
    set_default_races(g);
    set_default_monsters(g);
    set_default_items(g);
    set_default_spells(g);
    set_default_treasure(g);
    set_default_characters(g);
    // With both password groups 0, the new scenario has no edit password.
    g.SCENARIO_ID(1) = 0;
    g.SCENARIO_ID(2) = 0;
}

void reset_system_tail(Game& g) {
    for (int i = 0; i < field::items::rows; ++i) {
        for (int c = field::items::first_tail_field; c < field::items::fields; ++c) g.ITEMS(i, c) = 0;
    }
    for (int m = 0; m < field::monsters::rows; ++m) {
        // Monster tail columns begin at attack_pattern and run to the last field.
        for (int c = field::monsters::attack_pattern; c < field::monsters::fields; ++c) g.MONSTERS(m, c) = 0;
    }
    set_startup_terms(g);
}
