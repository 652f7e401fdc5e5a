#include "platform/platform.h"
#include "platform/sjis.h"
#include "scenario/scenario.h"
#include "ui/ui.h"

Section DATA_ERROR(Game& g) {
    g.scr.locate(15, 28);
    g.scr.print(plat::sj("   ＤＡＴＡが違います"));
    // The player must be able to read why the scenario was refused, also before the first play,
    // when the message time is still 0: a key or a click goes on.
    if (g.WORK.message_time == 10000) {
        TMWAIT(g);
    } else {
        WAT(g);
    }
    return Section::RESTART;
}
