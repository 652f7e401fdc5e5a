// The editor's costs: a new hand-made scenario (its defaults and 17 files) against one save of the
// system and character files, and one redraw of the character editor's menu and sheet against
// composing a full text layer. Run together, the ratios come from one run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "data/game.h"
#include "data/tables.h"
#include "data/vocabulary.h"
#include "editor/editor_files.h"
#include "editor/sections.h"
#include "platform/headless.h"
#include "platform/sjis.h"
#include "ui/ui.h"

namespace {

std::filesystem::path bench_folder() {
    const auto dir = std::filesystem::temp_directory_path() / "volka_editor_bench";
    std::filesystem::create_directories(dir);
    return dir;
}

void new_scenario_tables(Game& g) {
    FILL_DEFAULTS(g);
    set_default_scenario(g);
    g.SCENARIO_ID(0) = 4321;
    g.FILE_STEMS(1) = "5";
}

void BM_NewHandMadeScenario(benchmark::State& state) {
    plat::HeadlessPlatform p(bench_folder());
    Game g(p);
    for (auto _ : state) {
        EditorFiles ef;
        new_scenario_tables(g);
        SAVE_SCENARIO_FILES(g, ef);
        write_blank_floors(g, ef, 15);
    }
}
BENCHMARK(BM_NewHandMadeScenario)->Unit(benchmark::kMillisecond);

void BM_SaveScenarioFiles(benchmark::State& state) {
    plat::HeadlessPlatform p(bench_folder());
    Game g(p);
    new_scenario_tables(g);
    for (auto _ : state) {
        EditorFiles ef;
        SAVE_SCENARIO_FILES(g, ef);
    }
}
BENCHMARK(BM_SaveScenarioFiles)->Unit(benchmark::kMillisecond);

// The character editor entered on a registered row and left at once: one full menu and sheet.
void BM_CharEditMenuRedraw(benchmark::State& state) {
    plat::HeadlessPlatform p(bench_folder());
    Game g(p);
    new_scenario_tables(g);
    name_click_routine(g);
    g.ROSTER(0, 0) = 1;
    g.ROSTER_NAMES(0) = plat::sj("太郎");
    for (auto _ : state) {
        plat::Script leave;
        leave.key("0");
        p.append(leave);
        g.EDIT_WORK.edit_arg = 0;
        LOOK2(g);
    }
}
BENCHMARK(BM_CharEditMenuRedraw)->Unit(benchmark::kMicrosecond);

void BM_ComposeFullTextLayer(benchmark::State& state) {
    plat::HeadlessPlatform p(bench_folder());
    plat::Screen& s = p.screen();
    for (int r = 0; r < plat::kRows; ++r) {
        s.locate(r, 0);
        s.print(std::string(plat::kCols - 1, 'A' + r % 26));
    }
    std::vector<std::uint32_t> out;
    for (auto _ : state) {
        s.compose(out);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_ComposeFullTextLayer)->Unit(benchmark::kMicrosecond);

}  // namespace
