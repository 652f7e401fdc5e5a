// STAND-IN for the dungeon until dungeon exploration is built: shows that the entry was reached.
#include "dungeon/dungeon.h"
#include "platform/sjis.h"
#include "shell/shell.h"

Section DUNGEON_ENTRY(Game& g) {
    g.scr.cls();
    g.scr.locate(1, 2);
    g.scr.print(plat::sj("ダンジョン"));
    WAT(g);
    return Section::END;
}
