#pragma once
// A new scenario in memory and SYSTM run over a script; `how` says how the run ended.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/editor_files.h"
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

// The scenario in `t`'s tables saved by the editor and opened again from its files.
inline std::unique_ptr<Game> saved_and_reopened(harness::HeadlessGame& t) {
    EditorFiles ef;
    SAVE_SCENARIO_FILES(t.g, ef);
    auto reopened = std::make_unique<Game>(t.p);
    reopened->FILE_STEMS(1) = t.g.FILE_STEMS(1);
    EditorFiles ef2;
    EXPECT_EQ(EDITOR_OPEN_SCENARIO(*reopened, ef2), EditorSection::EDITOR_TOP_MENU);
    return reopened;
}
