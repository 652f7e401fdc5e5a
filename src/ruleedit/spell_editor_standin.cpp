// STAND-IN for the spell editor until it is built: the school it was opened for, then back.
#include "ruleedit/spell_editor.h"

#include <string>

#include "data/work.h"
#include "ruleedit/standin_screen.h"

void SPLED(Game& g) {
    const std::string line = "呪文エディタ（準備中） " + std::to_string(static_cast<int>(g.WORK.spell_school));
    standin_screen(g, line.c_str());
}
