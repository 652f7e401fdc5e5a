// The party helpers that run on every step and every battle round, for a full party of eight.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "data/characters.h"
#include "data/classes.h"
#include "data/items.h"
#include "data/rules.h"
#include "data/vocabulary.h"
#include "party/party.h"
#include "platform/headless.h"
#include "platform/sjis.h"
#include "shell/shell.h"
#include "ui/ui.h"

namespace {

// Eight members, each with ten slots of which six are equipped, weights and the overweight
// penalty on, alignments in use, in the dungeon.
struct FullParty {
    // Members are initialised in declaration order, so p must stay declared above g for g{p} to
    // receive a constructed platform.
    plat::HeadlessPlatform p{std::filesystem::temp_directory_path()};
    Game g{p};

    FullParty() {
        FILL_DEFAULTS(g);
        set_default_rules(g);
        set_default_classes(g);
        set_default_items(g);
        g.RULES(field::rules::item_slots) = 10;
        g.RULES(field::rules::item_weight) = 1;
        g.RULES(field::rules::overweight_rule) = 2;
        g.RULES(field::rules::weight_limit) = 1002;
        // Every class row gets the same name.
        for (int k = 0; k < field::classes::rows; ++k) g.CLASS_NAMES(k) = plat::sj("戦士");
        for (int i = 1; i <= 20; ++i) {
            // The kind is (50 - i % 4) * 100 + i % 10; item 7 gives 47 * 100 + 7 = 4707, and its
            // weight below is 100 + 5 + 7 = 112.
            g.ITEMS(i, field::items::kind) = static_cast<float>((50 - i % 4) * 100 + i % 10);
            g.ITEMS(i, field::items::ability_change) = static_cast<float>(5050 + i % 3);
            g.ITEMS(i, field::items::ability_change + 1) = static_cast<float>(i % 8);
            g.ITEMS(i, field::items::weight) = static_cast<float>(100 + 5 + i);
        }
        g.PARTY(field::party::size) = 8;
        g.PARTY(field::party::floor_facing) = 301;
        for (int s = 1; s <= 8; ++s) {
            // The members occupy roster rows 3 to 10, and their party slots store r + 1, so slot 1
            // uses row 3 and stores 4.
            const int r = s + 2;
            g.PARTY(field::party::members - 1 + s) = static_cast<float>(r + 1);
            g.ROSTER_NAMES(r) = plat::sj("アルフレッド");
            // Members 3 and 6 get status 1001, and the rest get 1.
            g.ROSTER(r, field::roster::status) = s % 3 == 0 ? 1001 : 1;
            // Member 5 gets 100 * (1 + 2) + 1 = 301.
            g.ROSTER(r, field::roster::profile) = static_cast<float>(100 * (1 + s % 3) + s % 4);
            g.ROSTER(r, field::roster::level) = 12;
            g.ROSTER(r, field::roster::hp) = 30;
            g.ROSTER(r, field::roster::max_hp) = 45;
            for (int a = 0; a < 4; ++a) g.ROSTER(r, field::roster::abilities + a) = 1512;
            for (int j = 1; j <= 10; ++j)
                g.ROSTER(r, field::roster::items - 1 + j) =
                    static_cast<float>(10000 + (j <= 6 ? 1000 : 0) + 2 * j + s % 2);
        }
        g.WORK.panel_row = 15;
    }
};

void BM_Cchec3FullParty(benchmark::State& state) {
    FullParty f;
    for (auto _ : state) {
        CCHEC3(f.g);
        // DoNotOptimize on the state table keeps the compiler from discarding the call's work.
        benchmark::DoNotOptimize(f.g.MEMBER_STATE.v.data());
    }
    // Counting eight items per iteration reports the rate per member.
    state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BM_Cchec3FullParty);

void BM_HyojiFullParty(benchmark::State& state) {
    FullParty f;
    for (auto _ : state) {
        HYOJI(f.g);
        // Reading the screen's version through DoNotOptimize keeps the drawing from being
        // optimised away.
        benchmark::DoNotOptimize(f.p.screen().version());
    }
    state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BM_HyojiFullParty);

}  // namespace
