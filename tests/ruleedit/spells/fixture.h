#pragma once
// The spell editor on the headless platform, over a new scenario.
#include <string>

#include "editor/editor_fixture.h"
#include "platform/headless.h"
#include "ruleedit/spells/spell_editor.h"

namespace spledtest {

struct Spled {
    edtest::EditorGame t;
    Game& g = t.g;
    std::string how;
    // The editor on `school`; how it ended goes to `how` ("script" once the input is used up).
    void run(const plat::Script& s, float school = 0) {
        g.WORK.spell_school = school;
        t.play(s);
        how = edtest::ended([&] { SPLED(g); });
    }
    float cell(int s, int c) const { return g.SPELLS(s, c); }
    std::string row(int r) const { return t.row(r); }
};

// A small-grid (7 to a row) and a large-grid (4 to a row) click on number n.
inline plat::Script& small_click(plat::Script& s, int n) { return s.click(400 + 36 * (n % 7), 40 + 26 * (n / 7)); }
inline plat::Script& large_click(plat::Script& s, int n) { return s.click(400 + 64 * (n % 4), 40 + 48 * (n / 4)); }

inline plat::Script then(plat::Script a, const plat::Script& b) {
    a.items.insert(a.items.end(), b.items.begin(), b.items.end());
    return a;
}

}  // namespace spledtest
