// STAND-IN for the battle until it is built: clears and closes the battle music.
#include "battle/battle.h"
#include "platform/platform.h"
#include "ui/ui.h"

void FIGHT(Game& g) {
    g.scr.cls();
    g.WORK.chained_battle = 0;
    stop_music(g);
}
