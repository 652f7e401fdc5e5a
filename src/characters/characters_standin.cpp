// STAND-IN for the training grounds and character menu until they are built.
#include "characters/characters.h"
#include "platform/platform.h"
#include "ui/ui.h"

void TRAIN(Game& g) {
    g.scr.cls();
    WAT(g);
}
void CHARA(Game& g) {
    g.scr.cls();
    WAT(g);
}
void LOOK(Game& g) {
    g.scr.cls();
    const int r = static_cast<int>(g.WORK.current_char);
    if (r >= 0 && r < 20) {
        g.scr.locate(1, 1);
        g.scr.print(g.ROSTER_NAMES(r));
    }
}
void SETUMEI(Game& g) { g.scr.cls(); }
