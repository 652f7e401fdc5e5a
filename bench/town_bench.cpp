// The town has no hot path: one full page of the shop's catalogue against one town screen, as a
// ratio measured in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "data/characters.h"
#include "data/items.h"
#include "data/tables.h"
#include "data/vocabulary.h"
#include "platform/headless.h"
#include "platform/sjis.h"
#include "town/town.h"
#include "town/town_detail.h"

namespace {

// A new scenario's tables, 120 stocked and priced items, eight members with items.
struct Town {
    plat::HeadlessPlatform p{std::filesystem::temp_directory_path()};
    Game g{p};

    Town() {
        FILL_DEFAULTS(g);
        set_default_scenario(g);
        g.WORK.bgm_off = 1;
        g.WORK.difficulty = 20;
        g.RULES(field::rules::goal_item) = 0;
        g.RULES(field::rules::party_max) = 8;
        for (int k = 0; k < 15; ++k) g.CLASS_NAMES(k) = plat::sj("戦士");
        for (int i = 1; i <= 120; ++i) {
            // Kinds cycle from 5200 to 5209: item 13 gets 5203.
            g.ITEMS(i, field::items::kind) = static_cast<float>(5200 + i % 10);
            g.ITEMS(i, field::items::ability_change) = static_cast<float>(5052);
            // The price is 100 times the item number, so item 7 costs 700.
            set_item_price(g, i, 100 * i);
            g.ITEM_NAMES(i, 0) = plat::sj("ロングソード") + std::to_string(i);
            // Odd items get a stock of 9999 and even items a stock of 5, so the page shows both
            // kinds of stock.
            g.SHOP_STOCK(i) = static_cast<float>(i % 2 ? 9999 : 5);
        }
        g.PARTY(field::party::size) = 8;
        for (int s = 1; s <= 8; ++s) {
            // Party slot s holds s, while that member's data goes in roster row s - 1, because the
            // stored member numbers count from 1.
            g.PARTY(field::party::members - 1 + s) = static_cast<float>(s);
            g.ROSTER_NAMES(s - 1) = plat::sj("アルフレッド");
            g.ROSTER(s - 1, field::roster::status) = 1;
            g.ROSTER(s - 1, field::roster::profile) = 100;
            g.ROSTER(s - 1, field::roster::level) = 12;
            g.ROSTER(s - 1, field::roster::hp) = 30;
            g.ROSTER(s - 1, field::roster::max_hp) = 45;
            for (int j = 1; j <= 8; ++j)
                g.ROSTER(s - 1, field::roster::items - 1 + j) = static_cast<float>(11000 + j);
        }
        g.WORK.current_char = 0;
        // The shop's paging is reset to its default, so the page is built from its first state.
        g.SHOP_PAGING = {};
    }
};

void TownPageAgainstScreen(benchmark::State& state) {
    Town t;
    using clock = std::chrono::steady_clock;
    // Kept in seconds as doubles; the counters below scale them by 1e6 to get microseconds.
    double page = 0, screen = 0;
    for (auto _ : state) {
        const auto a = clock::now();
        town::SHOP_BUY_PAGE(t.g);
        const auto b = clock::now();
        // Keeps the screen result from being optimised away.
        benchmark::DoNotOptimize(TOWN_SCREEN(t.g));
        const auto c = clock::now();
        page += std::chrono::duration<double>(b - a).count();
        screen += std::chrono::duration<double>(c - b).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["page_us"] = 1e6 * page / n;
    state.counters["screen_us"] = 1e6 * screen / n;
    // The ratio falls back to 0 when the screen measured no time; a page of 50 µs against a screen
    // of 25 µs gives 2.
    state.counters["page_per_screen"] = screen > 0 ? page / screen : 0;
}
BENCHMARK(TownPageAgainstScreen);

}  // namespace
