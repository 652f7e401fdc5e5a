// STAND-IN screen shared by the editors not built yet; removed with the last of them.
#include "ruleedit/standin_screen.h"

#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/choice.h"
#include "ui/text.h"

void standin_screen(Game& g, const char* what) {
    g.scr.cls();
    write_at(g, 10, 24, 7, plat::sj(what));
    (void)wait_choice(g);
}
