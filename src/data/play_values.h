#pragma once
// What play derives from the loaded tables before the first step.
#include "data/game.h"

// Everything play derives from the loaded tables, and the play settings the character file carried:
// the music settings, corrected roster rows, the message time, the map rule, capped rules, spell
// counts, display settings and the ability scale.
void derive_play_values(Game& g);
