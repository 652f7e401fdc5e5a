#pragma once
// The shared tables' meanings in one include, and the operations that set many tables at once.
#include "data/characters.h"
#include "data/classes.h"
#include "data/floors.h"
#include "data/items.h"
#include "data/monsters.h"
#include "data/packing.h"
#include "data/rules.h"
#include "data/spells.h"
#include "data/treasure.h"

struct Game;

// A new scenario's characters: no roster rows, no party, no visited marks, an empty shop.
void set_default_characters(Game& g);

// Every table a new hand-made scenario gives defaults: RULES, TERMS(0..13), classes, races,
// monsters, items and stock, spells, treasure, traps, encounters, floor entry rules and the
// characters. TERMS(14..32) and ABILITY_NAMES keep what memory holds.
void set_default_scenario(Game& g);

// The entries that only the system file's extension tail holds, back to their start-up values:
// ITEMS columns 16-26 and MONSTERS columns 20-25 to 0, TERMS(13..32) and ABILITY_NAMES to the
// start-up words. A reader may call it before a load so that a short file leaves nothing of an
// earlier scenario behind.
void reset_system_tail(Game& g);
