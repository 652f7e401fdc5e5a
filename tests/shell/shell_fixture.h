#pragma once
// A game on the headless platform for calling the shell's procedures one by one.
#include <gtest/gtest.h>

#include <string>

#include "platform/headless.h"
#include "platform/sjis.h"
#include "shell/shell.h"
#include "ui/ui.h"
#include "support/harness.h"
#include "data/vocabulary.h"

struct ShellGame {
    harness::TempDir dir;
    plat::HeadlessPlatform p{dir.path()};
    Game g{p};

    ShellGame() {
        name_click_routine(g);
        FILL_DEFAULTS(g);
    }
    // What the player does next.
    void play(const plat::Script& s) { p.append(s); }
    std::string row(int n) const { return harness::trimmed(p.screen().text_line(n)); }
    // The text of row `n` from column `col` (to column `last`), as UTF-8 with trailing blanks removed.
    std::string at(int n, int col, int last = plat::kCols - 1) const { return harness::cells_text(p.screen(), n, col, last); }
    std::uint32_t pixel(int x, int y) const { return p.screen().canvas_pixel(x, y); }
    const std::vector<std::string>& media() const { return p.media_log(); }
};

struct ShellTest : ::testing::Test, ShellGame {};
