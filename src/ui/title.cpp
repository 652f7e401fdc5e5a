/*
 * Draws the title texts at fixed canvas positions, colours and magnifications. Nothing is cleared
 * first, so they lie over whatever the canvas already shows.
 */
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/ui.h"

using plat::sj;

namespace {
constexpr const char* kVersionLine = "Ver 1.00";
}

void TITLE(Game& g) {
    g.scr.draw_text(40, 5, sj("ＶＯＬＫＡ"), 5, 2, 2);
    g.scr.draw_text(104, 45, sj("ＶＯＬＫＡ"), 5, 2, 2);
    g.scr.draw_text(120, 95, sj("for WINDOWS 95･98･2000･Me"), 13, 2, 1);
    g.scr.draw_text(540, 95, sj(kVersionLine), 11, 1, 1);
    g.scr.draw_text(560, 125, sj("by  Tavo."), 7, 1, 1);
}
