#pragma once
// The town on the headless platform: a new scenario's tables in memory and the main program
// entered at a town section.
#include <gtest/gtest.h>

#include <string>

#include "data/characters.h"
#include "data/rules.h"
#include "data/tables.h"
#include "data/vocabulary.h"
#include "platform/sjis.h"
#include "support/harness.h"
#include "support/scenario_builder.h"

using S = plat::Script;
using plat::sj;

// About 20 years old.
constexpr float kYoung = -30000;

struct TownRun : harness::Run {
    explicit TownRun(S script = {}) : harness::Run(std::move(script)) {
        FILL_DEFAULTS(g);
        set_default_scenario(g);
        static constexpr const char* classes[] = {"戦士", "魔術師", "聖職者", "盗賊"};
        for (int k = 0; k < 4; ++k) g.CLASS_NAMES(k) = sj(classes[k]);
        g.TERMS(field::terms::scenario_name) = sj("試験の迷宮");
        g.FILE_STEMS(1) = g.FILE_STEMS(2) = "1";
        g.WORK.difficulty = 20;
        g.WORK.message_time = 0;
    }
    // Roster row r as the party's next member (a good male fighter of level 1).
    int join(int r, const char* name, float status = 1, float hp = 10, float max_hp = 10) {
        g.ROSTER(r, field::roster::age) = kYoung;
        return builder::join(g, r, name, status, hp, max_hp);
    }
    // Roster row r in town, not in the party.
    void waiting(int r, const char* name, float status = 1) {
        g.ROSTER_NAMES(r) = sj(name);
        g.ROSTER(r, field::roster::status) = status;
        g.ROSTER(r, field::roster::level) = 1;
        g.ROSTER(r, field::roster::hp) = 5;
        g.ROSTER(r, field::roster::max_hp) = 8;
        g.ROSTER(r, field::roster::profile) = 100;
        g.ROSTER(r, field::roster::age) = kYoung;
    }
    void give(int r, int s, int item, int equip = 0, int identified = 1) {
        builder::give(g, r, s, item, equip, identified);
    }
    int gold(int r) const { return g.ROSTER_TOTALS(r, field::roster_totals::gold); }
    void set_gold(int r, int v) { g.ROSTER_TOTALS(r, field::roster_totals::gold) = v; }
    // Runs from `first` until the script is used up (or the program ends).
    void enter(Section first) { run(first); }
    bool has(int row, const char* utf8) const { return this->row(row).find(utf8) != std::string::npos; }
    int party() const { return static_cast<int>(g.PARTY(field::party::size)); }
};
