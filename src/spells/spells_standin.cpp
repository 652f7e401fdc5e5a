// STAND-IN for the spells until they are built: the calls exist and change nothing.
#include "spells/spells.h"

void SPS(Game&) {}
void SPK(Game& g) { g.WORK.spell_code = 0; }
void SPU(Game&) {}
void SPM(Game&) {}
void SPL(Game&) {}
void MRCH(Game& g) { g.WORK.miracle_no = 0; }
void MIRACLE(Game&) {}
void SPR(Game&) {}
