// The item editor's costs: one redraw of its screen (compare BM_ComposeFullTextLayer of the editor
// benchmarks, in the same run), and a delete of item 2 while 20 characters carry 10 items each
// against one record move.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "data/characters.h"
#include "data/game.h"
#include "data/items.h"
#include "data/rules.h"
#include "data/tables.h"
#include "data/vocabulary.h"
#include "platform/headless.h"
#include "ruleedit/items/item_editor.h"
#include "ui/ui.h"

namespace {

std::filesystem::path bench_folder() {
    const auto dir = std::filesystem::temp_directory_path() / "volka_item_bench";
    std::filesystem::create_directories(dir);
    return dir;
}

void scenario(Game& g) {
    FILL_DEFAULTS(g);
    set_default_scenario(g);
    name_click_routine(g);
}

void BM_ItemScreenRedraw(benchmark::State& state) {
    plat::HeadlessPlatform p(bench_folder());
    Game g(p);
    scenario(g);
    ItemEdit e;
    e.current_item = 5;
    for (auto _ : state) benchmark::DoNotOptimize(ITEM_SCREEN(g, e));
}
BENCHMARK(BM_ItemScreenRedraw)->Unit(benchmark::kMicrosecond);

// The table menu's delete of item 2, answered by keys: record screen, question, 119 moves and the
// slot walk over 20 characters of 10 full slots.
void BM_DeleteItem2FullSlots(benchmark::State& state) {
    plat::HeadlessPlatform p(bench_folder());
    Game g(p);
    scenario(g);
    g.RULES(field::rules::item_slots) = 10;
    ItemEdit e;
    e.current_item = 2;
    for (auto _ : state) {
        state.PauseTiming();
        for (int r = 0; r < 20; ++r)
            for (int s = 1; s <= 10; ++s) roster_slot(g, r, s) = static_cast<float>(make_slot(1, 0, 1 + s * 11));
        p.append(plat::Script().key("2").key("Y"));
        state.ResumeTiming();
        ITEM_TABLE_MENU(g, e);
    }
}
BENCHMARK(BM_DeleteItem2FullSlots)->Unit(benchmark::kMicrosecond);

void BM_MoveItemRecord(benchmark::State& state) {
    plat::HeadlessPlatform p(bench_folder());
    Game g(p);
    scenario(g);
    for (auto _ : state) move_item_record(g, 3, 2);
}
BENCHMARK(BM_MoveItemRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
