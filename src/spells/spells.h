#pragma once
// Spells and miracles: choosing, paying, learning and casting. Requests and results pass through
// WORK (spell_code, caster_target, spell_window, spell_row, miracle_no, miracle_spell, ...).
#include "data/game.h"

void SPS(Game& g);      // the spell choice window
void SPK(Game& g);      // the e-th listed spell the character knows
void SPU(Game& g);      // pays for a spell
void SPM(Game& g);      // learns the spells of a new level or class
void SPL(Game& g);      // carries out one spell
void MRCH(Game& g);     // settles which miracle a miracle spell works
void MIRACLE(Game& g);  // works the miracle in WORK.miracle_no
void SPR(Game& g);      // the spell reference
void MIRACL2(Game& g);  // the miracle list of the editors
