#pragma once
// A game on the headless platform with a scenario's default tables, for calling the party
// helpers one by one.
#include <gtest/gtest.h>

#include <string>

#include "data/characters.h"
#include "data/classes.h"
#include "data/items.h"
#include "data/rules.h"
#include "data/vocabulary.h"
#include "party/party.h"
#include "platform/sjis.h"
#include "support/headless_game.h"
#include "support/scenario_builder.h"
#include "ui/ui.h"

using builder::ItemSpec;

struct PartyGame : harness::HeadlessGame {
    PartyGame() {
        FILL_DEFAULTS(g);
        set_default_rules(g);
        set_default_classes(g);
        set_default_items(g);
        static constexpr const char* names[] = {"戦士", "魔術師", "聖職者", "盗賊"};
        for (int k = 0; k < 4; ++k) g.CLASS_NAMES(k) = plat::sj(names[k]);
        g.WORK.difficulty = 20;
        g.PARTY(field::party::floor_facing) = 100;  // floor 1, facing north
    }

    // The builder's helpers on this game.
    int join(int r, const char* name, float status = 1, float hp = 10, float max_hp = 10) {
        return builder::join(g, r, name, status, hp, max_hp);
    }
    int row_of_slot(int s) const { return member_row(g, s); }
    void make_item(int i, const ItemSpec& it) { builder::make_item(g, i, it); }
    void give(int r, int s, int item, int equip = 0, int identified = 1) {
        builder::give(g, r, s, item, equip, identified);
    }

    // The last x from 65 on in pixel row y that has drawing colour `colour`, or 64 for none.
    int bar_end(int y, int colour) const {
        int x = 64;
        while (x + 1 < plat::kWidth && pixel(x + 1, y) == plat::palette(colour)) ++x;
        return x;
    }
};

struct PartyTest : ::testing::Test, PartyGame {};
