#pragma once
// A started game with a new hand-made scenario's tables, for calling the training grounds, the
// character menu and the sheet directly with scripted input.
#include <gtest/gtest.h>

#include <string>

#include "characters/characters.h"
#include "data/characters.h"
#include "data/classes.h"
#include "data/items.h"
#include "data/rules.h"
#include "data/spells.h"
#include "data/tables.h"
#include "platform/errors.h"
#include "platform/sjis.h"
#include "support/headless_game.h"
#include "support/scenario_builder.h"

namespace ro = field::roster;
namespace tot = field::roster_totals;
namespace ru = field::rules;

struct CharsGame : harness::StartedGame {
    CharsGame() {
        set_default_scenario(g);
        static constexpr const char* names[] = {"戦士", "聖職者", "魔術師", "盗賊",
                                                "侍",   "騎士",   "忍者",   "司教"};
        for (int k = 0; k < 8; ++k) g.CLASS_NAMES(k) = plat::sj(names[k]);
        g.WORK.difficulty = 20;
    }

    // Runs a procedure on a script; true when it returned before the script ran out.
    template <class F>
    bool run(F&& f, const plat::Script& s) {
        play(s);
        try {
            f(g);
        } catch (const plat::ScriptEnded&) {
            return false;
        }
        return true;
    }

    // A character in row r of class k at level 1 with every ability 10.
    void character(int r, const char* name, int k = 0, float status = 1) {
        g.ROSTER_NAMES(r) = plat::sj(name);
        g.ROSTER(r, ro::status) = status;
        g.ROSTER(r, ro::profile) = static_cast<float>(100 + k);
        g.ROSTER(r, ro::level) = 1;
        g.ROSTER(r, ro::hp) = 8;
        g.ROSTER(r, ro::max_hp) = 8;
        g.ROSTER(r, ro::age) = -32000;
        for (int a = 0; a < 8; ++a) set_ability(g, r, a, 10);
    }
    int join(int r) {
        const int s = static_cast<int>(g.PARTY(field::party::size)) + 1;
        g.PARTY(field::party::size) = static_cast<float>(s);
        g.PARTY(s) = static_cast<float>(r + 1);
        return s;
    }
    // The whole text screen as UTF-8, one row a line.
    std::string screen() const {
        std::string s;
        for (int r = 0; r < plat::kRows; ++r) s += row(r) + "\n";
        return s;
    }
};

struct CharsTest : ::testing::Test, CharsGame {};
