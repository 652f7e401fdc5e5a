#include "data/vocabulary.h"
#include "platform/platform.h"
#include "shell/shell.h"
#include "ui/errors.h"
#include "ui/ui.h"

namespace {

// Which slots have a system file: opening one is the whole test, nothing is read.
void SLOT_PROBE(Game& g) {
    for (int i = 0; i < 36; ++i) {
        // Only whether the file is there and readable counts: nothing is read.
        g.SLOT_USED(i) = g.p.files().readable(slot_stem(i) + "-S.DAT") ? 1 : 0;
    }
}

}  // namespace

Section RESTART(Game& g) {
    // A test play that ends here is over: otherwise the editor would open the next slot at its top
    // menu, without its edit password, with the old scenario's tables still in memory.
    g.WORK.test_play = 0;
    g.WORK.play_ready = 0;
    g.scr.cls();
    g.scr.fill_box(0, 0, plat::kWidth - 1, plat::kHeight - 1, 8);
    TITLE(g);
    SLOT_PROBE(g);
    FILL_DEFAULTS(g);
    return Section::MAIN_MENU;
}
