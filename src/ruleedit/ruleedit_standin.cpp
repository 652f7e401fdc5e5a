// STAND-IN for the rules, monster and item editors until they are built: one line, then back at
// the next key or click.
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ruleedit/ruleedit.h"
#include "ui/choice.h"
#include "ui/text.h"

namespace {

void standin_screen(Game& g, const char* what) {
    g.scr.cls();
    write_at(g, 10, 24, 7, plat::sj(what));
    (void)wait_choice(g);
}

}  // namespace

void SYSTM(Game& g) { standin_screen(g, "ＳＹＳＴＥＭ エディタ（準備中）"); }
void MONST(Game& g) { standin_screen(g, "ＭＯＮＳＴＥＲ エディタ（準備中）"); }
void ITEM(Game& g) { standin_screen(g, "ＩＴＥＭ エディタ（準備中）"); }
