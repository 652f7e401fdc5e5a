// STAND-IN for the town until the town facilities are built: shows that the town was reached.
#include "platform/sjis.h"
#include "shell/shell.h"
#include "town/town.h"

using plat::sj;

Section TOWN_SCREEN(Game& g) {
    g.scr.cls();
    g.scr.locate(1, 2);
    g.scr.color(7);
    g.scr.print(g.TERMS(0));
    g.scr.locate(3, 2);
    g.scr.print(sj("どこへ行きますか ?"));
    WAT(g);
    return Section::END;
}

Section DATA_ERROR(Game& g) {
    g.scr.locate(15, 28);
    g.scr.print(sj("   ＤＡＴＡが違います"));
    TMWAIT(g);
    return Section::RESTART;
}
