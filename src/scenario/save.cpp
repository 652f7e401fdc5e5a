#include "data/characters.h"
#include "scenario/scenario.h"
#include "ui/ui.h"

void DISBAND_SAVE(Game& g) {
    // The two timers (cells 19 and 20) are not part of the party's record.
    for (int i = 0; i <= field::party::light_timed; ++i) g.PARTY(i) = 0;
    SAVE_CHARACTERS(g);
}

void SAVE_CHARACTERS(Game& g) { CHWRT(g); }
