#pragma once
// A new scenario in memory and SYSTM run over a script; `how` says how the run ended.
#include <string>

#include "editor/editor_fixture.h"
#include "platform/headless.h"
#include "ruleedit/ruleedit.h"

struct SystmRun {
    edtest::EditorGame t;
    std::string how;
    void go(const plat::Script& s) {
        t.play(s);
        how = edtest::ended([&] { SYSTM(t.g); });
    }
    std::string row(int n) const { return t.row(n); }
};
