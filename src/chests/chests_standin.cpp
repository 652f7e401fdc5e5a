// STAND-IN for the chests until they are built: the chest's first step and the chained battle.
#include "chests/chests.h"
#include "data/arith.h"
#include "ui/ui.h"

namespace {

bool alarm_armed = false;

}  // namespace

// Lets a test make the next chest ring its alarm once.
void arm_chest_alarm_standin() { alarm_armed = true; }

void OPEN_CHEST(Game& g) {
    stop_music(g);
    g.WORK.battle_site = static_cast<float>(arith::mod(g.WORK.battle_site, 10));
    if (g.WORK.chained_battle == 1) {
        g.WORK.chained_battle = 0;
        return;
    }
    if (alarm_armed) {
        alarm_armed = false;
        g.WORK.chained_battle = 1;
    }
}
void WND(Game&) {}
void WANA(Game&) {}
