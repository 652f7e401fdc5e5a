// The map editor's costs: the random mazes of 15 floors with their files against writing the 15 floor
// files alone, one drawing of the whole floor map (840 edges) against composing one cleared frame,
// and the end of a feature dialog (the screen cleared, 400 cell letters, the palette's frame and
// rows) against one placement at once. Run together, the ratios come from one run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "data/game.h"
#include "data/rules.h"
#include "editor/editor_files.h"
#include "mapedit/features.h"
#include "mapedit/map_editor.h"
#include "mapedit/map_editor_detail.h"
#include "platform/headless.h"

namespace {

std::filesystem::path bench_folder() {
    const auto dir = std::filesystem::temp_directory_path() / "volka_map_editor_bench";
    std::filesystem::create_directories(dir);
    return dir;
}

void BM_CreateAllFifteenFloors(benchmark::State& state) {
    plat::HeadlessPlatform p(bench_folder());
    Game g(p);
    g.FILE_STEMS(1) = "5";
    g.RULES(field::rules::floor_count) = 15;
    for (auto _ : state) {
        EditorFiles ef;
        mapedit::CREATE_ALL_FLOORS(g, ef);
    }
}
BENCHMARK(BM_CreateAllFifteenFloors)->Unit(benchmark::kMillisecond);

void BM_WriteFifteenFloorFiles(benchmark::State& state) {
    plat::HeadlessPlatform p(bench_folder());
    Game g(p);
    g.FILE_STEMS(1) = "5";
    for (auto _ : state) {
        EditorFiles ef;
        write_blank_floors(g, ef, 15);
    }
}
BENCHMARK(BM_WriteFifteenFloorFiles)->Unit(benchmark::kMillisecond);

void BM_DrawFullMap(benchmark::State& state) {
    plat::HeadlessPlatform p(bench_folder());
    Game g(p);
    EditorFiles ef;
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y) {
            g.FLOOR_MAP(x, y, 1) = static_cast<float>((x + y) % 17);
            g.FLOOR_MAP(x, y, 2) = static_cast<float>((x * 3 + y) % 17);
        }
    for (auto _ : state) DRAW_FULL_MAP(g, ef);
}
BENCHMARK(BM_DrawFullMap)->Unit(benchmark::kMicrosecond);

void BM_ComposeClearedFrame(benchmark::State& state) {
    plat::HeadlessPlatform p(bench_folder());
    std::vector<std::uint32_t> frame;
    for (auto _ : state) {
        p.screen().cls();
        p.screen().compose(frame);
        benchmark::DoNotOptimize(frame.data());
    }
}
BENCHMARK(BM_ComposeClearedFrame)->Unit(benchmark::kMicrosecond);

// The feature palette's screen on a floor of every feature letter, the cursor in its middle.
struct FeatureScreen {
    FeatureScreen() {
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 20; ++y) {
                g.FLOOR_MAP(x, y, 0) = static_cast<float>(100 * x + (x + 20 * y) % 39);
                g.FLOOR_MAP(x, y, 1) = static_cast<float>(100 * y + 1);
                g.FLOOR_MAP(x, y, 2) = 1502;
                g.FLOOR_MAP(x, y, 3) = 301;
            }
        ef.MAP_EDIT.floor = 2;
        mapedit::set_cursor(ef.MAP_EDIT, 9, 10);
    }
    plat::HeadlessPlatform p{bench_folder()};
    Game g{p};
    EditorFiles ef;
};

// FEATURE_DIALOG_END until the palette waits again.
void BM_FeatureDialogEnd(benchmark::State& state) {
    FeatureScreen f;
    for (auto _ : state) {
        EditorSection s = FEATURE_DIALOG_END(f.g, f.ef);
        while (s != EditorSection::FEATURE_PALETTE_WAIT) s = run_map_editor_section(f.g, f.ef, s);
    }
}
BENCHMARK(BM_FeatureDialogEnd)->Unit(benchmark::kMicrosecond);

// A feature without parameters placed on the cursor cell: its planes, its letter and the cursor box.
void BM_FeaturePlaced(benchmark::State& state) {
    FeatureScreen f;
    for (auto _ : state) {
        f.g.FLOOR_MAP(9, 10, 0) = 17;
        benchmark::DoNotOptimize(FEATURE_PLACED(f.g, f.ef));
    }
}
BENCHMARK(BM_FeaturePlaced)->Unit(benchmark::kMicrosecond);

}  // namespace
