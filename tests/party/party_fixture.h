#pragma once
// A game on the headless platform with a scenario's default tables, for calling the party
// helpers one by one.
#include <gtest/gtest.h>

#include <string>

#include "data/classes.h"
#include "data/items.h"
#include "data/rules.h"
#include "party/party.h"
#include "platform/headless.h"
#include "platform/sjis.h"
#include "shell/shell.h"
#include "ui/ui.h"
#include "support/harness.h"
#include "data/vocabulary.h"
#include "data/characters.h"

struct ItemSpec {
    int kind = 6;
    int ac = 0;
    int weight = 0;
    int hp = 0;                     // hit points per step
    int change = 0;                 // ability change
    int changed = 0;                // the ability it changes
    int broken = 1;                 // the item it breaks into
    bool hp_when_equipped = false;  // the hit-point switch: only while equipped
    long long price = 0;
    const char* name = "";
    const char* unknown = "";
};

struct PartyGame {
    harness::TempDir dir;
    plat::HeadlessPlatform p{dir.path()};
    Game g{p};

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

    // Roster row r as the party's next member: name, condition, hit points of max_hp.
    int join(int r, const char* name, float status = 1, float hp = 10, float max_hp = 10) {
        g.ROSTER_NAMES(r) = plat::sj(name);
        g.ROSTER(r, field::roster::status) = status;
        g.ROSTER(r, field::roster::hp) = hp;
        g.ROSTER(r, field::roster::max_hp) = max_hp;
        g.ROSTER(r, field::roster::level) = 1;
        g.ROSTER(r, field::roster::profile) = 100;  // male, good, class 0
        const int s = static_cast<int>(g.PARTY(field::party::size)) + 1;
        g.PARTY(field::party::size) = static_cast<float>(s);
        g.PARTY(field::party::members - 1 + s) = static_cast<float>(r + 1);
        return s;
    }
    int row_of_slot(int s) const { return static_cast<int>(g.PARTY(field::party::members - 1 + s)) - 1; }

    void make_item(int i, const ItemSpec& it) {
        g.ITEMS(i, field::items::kind) = static_cast<float>((it.ac + 50) * 100 + it.kind);
        g.ITEMS(i, field::items::hp_per_step) = static_cast<float>(it.hp + 50);
        g.ITEMS(i, field::items::ability_change) = static_cast<float>(5000 + it.change + 50);
        g.ITEMS(i, field::items::ability_change + 1) = static_cast<float>(it.changed);
        g.ITEMS(i, field::items::weight) = static_cast<float>(it.broken * 100 + it.weight);
        g.ITEMS(i, field::items::carry_mask) = it.hp_when_equipped ? 2048 : 0;
        set_item_price(g, i, it.price);
        g.ITEM_NAMES(i, 0) = plat::sj(it.name);
        g.ITEM_NAMES(i, 1) = plat::sj(it.unknown);
    }
    // Slot s (1-10) of roster row r.
    void give(int r, int s, int item, int equip = 0, int identified = 1) {
        g.ROSTER(r, field::roster::items - 1 + s) = static_cast<float>(identified * 10000 + equip * 1000 + item);
    }

    // The text of row `n` from column `col` to `last`, as UTF-8 with trailing blanks removed.
    std::string at(int n, int col, int last = plat::kCols - 1) const { return harness::cells_text(p.screen(), n, col, last); }
    // The whole row, trailing blanks removed.
    std::string row(int n) const { return at(n, 0); }
    std::uint32_t pixel(int x, int y) const { return p.screen().canvas_pixel(x, y); }
    // The last x from 65 on in pixel row y that has drawing colour `colour`, or 64 for none.
    int bar_end(int y, int colour) const {
        int x = 64;
        while (x + 1 < plat::kWidth && pixel(x + 1, y) == plat::palette(colour)) ++x;
        return x;
    }
};

struct PartyTest : ::testing::Test, PartyGame {};
