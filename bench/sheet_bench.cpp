// The character sheet of a full character against composing a full text layer, in one run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "characters/characters.h"
#include "data/characters.h"
#include "data/tables.h"
#include "data/vocabulary.h"
#include "platform/headless.h"
#include "platform/sjis.h"

namespace {

// A character of a scenario whose 80 spells it all knows, with ten items.
void full_character(Game& g) {
    FILL_DEFAULTS(g);
    set_default_scenario(g);
    // Ten slots, so the item loop below fills every slot from 1 to 10.
    g.RULES(field::rules::item_slots) = 10;
    g.ROSTER_NAMES(0) = plat::sj("見本の人");
    g.ROSTER(0, field::roster::status) = 1;
    g.ROSTER(0, field::roster::profile) = 100;
    g.ROSTER(0, field::roster::level) = 12;
    // All 80 spells get the same long name and are marked known, so the sheet has every spell to
    // list; column 1 cycles 1 to 9, so spell 10 gets 1 + 9 % 9 = 1.
    for (int s = 1; s <= 80; ++s) {
        g.SPELLS(s, 0) = 1 + 10 * 50;
        g.SPELLS(s, 1) = static_cast<float>(1 + (s - 1) % 9);
        g.SPELL_NAMES(s) = plat::sj("とても長い呪文の名前");
        set_knows_spell(g, 0, s, true);
    }
    for (int i = 1; i <= 10; ++i) {
        g.ITEM_NAMES(20 + i, 0) = plat::sj("名のある品物");
        // Items 21 to 30 go into slots 1 to 10, and the middle argument alternates with i % 2: 1
        // for odd slots, 0 for even.
        roster_slot(g, 0, i) = static_cast<float>(make_slot(1, i % 2, 20 + i));
    }
    g.WORK.current_char = 0;
}

void BM_LookAgainstComposingTheTextLayer(benchmark::State& state) {
    plat::HeadlessPlatform p(std::filesystem::temp_directory_path());
    Game g(p);
    full_character(g);
    std::vector<std::uint32_t> out;
    using clock = std::chrono::steady_clock;
    // Two sums are kept apart because the library's own timer covers both calls together;
    // splitting them gives both times and their ratio from one run.
    clock::duration look{}, compose{};
    for (auto _ : state) {
        const auto a = clock::now();
        LOOK(g);
        const auto b = clock::now();
        g.scr.compose(out);
        const auto c = clock::now();
        // Keeps the composed frame from being optimised away.
        benchmark::DoNotOptimize(out.data());
        look += b - a;
        compose += c - b;
    }
    const double n = static_cast<double>(state.iterations());
    const double look_us = std::chrono::duration<double, std::micro>(look).count() / n;
    const double compose_us = std::chrono::duration<double, std::micro>(compose).count() / n;
    state.counters["look_us"] = look_us;
    state.counters["compose_us"] = compose_us;
    // Both times are per-iteration averages in microseconds, so 30 µs of LOOK against 10 µs of
    // compose gives 3; the ratio falls back to 0 when compose measured no time.
    state.counters["look_per_compose"] = compose_us > 0 ? look_us / compose_us : 0;
}
BENCHMARK(BM_LookAgainstComposingTheTextLayer);

}  // namespace
