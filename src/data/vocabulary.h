#pragma once
// The default word lists and the texts made of the scenario's terms.
#include "data/game.h"

// Every default word list, the start-up terms and the tables of sounds and monster action weights.
void FILL_DEFAULTS(Game& g);
// The texts made of terms: MIRACLE_TEXTS 1, 4, 5, 6, 9, 10 and STATUS_NAMES 9.
void BUILD_TERM_TEXTS(Game& g);
