// STAND-IN for the dungeon until dungeon exploration is built: the camp first, then a screen that
// shows the entry was reached, and the way home.
#include "data/characters.h"
#include "dungeon/dungeon.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "shell/shell.h"
#include "ui/ui.h"

Section DUNGEON_ENTRY(Game& g) {
    const int floor = party_floor(g);
    g.CURRENT_FLOOR = floor > 0 ? floor : 1;
    CAMP(g);
    g.scr.cls();
    g.scr.locate(1, 2);
    g.scr.print(plat::sj("ダンジョン"));
    start_place_music(g, "-DUNGEO.");
    WAT(g);
    stop_music(g);
    return Section::TOWN_SCREEN;
}

Section NEW_EXPEDITION(Game& g) {
    g.RESUME_FLAG = 0;
    return Section::DUNGEON_ENTRY;
}
