// The generator's cost: a whole 15-floor scenario made and written, against writing the same 17
// files from tables already in memory. Run together, the ratio comes from one run; the mean maze
// attempts per floor are reported beside it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include "data/floor_file.h"
#include "data/game.h"
#include "data/scramble.h"
#include "data/system_file.h"
#include "data/vocabulary.h"
#include "editor/editor_files.h"
#include "generator/generate.h"
#include "platform/headless.h"

namespace {

std::filesystem::path bench_folder() {
    const auto dir = std::filesystem::temp_directory_path() / "volka_generator_bench";
    std::filesystem::create_directories(dir);
    return dir;
}

struct PlainFloor {
    decltype(Game::FLOOR_MAP) map;
    decltype(Game::FLOOR_RULES) rules;
};

// The same 17 files from the plain tables: the two scenario files, then the 15 kept floors.
void write_all(Game& g, const std::vector<PlainFloor>& floors) {
    set_password_groups(g, 0);
    (void)write_scenario_files(g);
    for (std::size_t f = 0; f < floors.size(); ++f) {
        g.FLOOR_MAP = floors[f].map;
        g.FLOOR_RULES = floors[f].rules;
        (void)write_floor_file(g, static_cast<int>(f) + 1);
    }
}

void BM_GenerateAgainstWrite(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    plat::HeadlessPlatform p(bench_folder());
    Game g(p);
    FILL_DEFAULTS(g);
    g.FILE_STEMS(1) = "G";
    double generate_s = 0, write_s = 0;
    long long attempts = 0, floors_made = 0;
    for (auto _ : state) {
        EditorFiles ef;
        auto t0 = std::chrono::steady_clock::now();
        const GenerationReport r = generate_scenario(g, ef, kind, 15, 5);
        auto t1 = std::chrono::steady_clock::now();
        for (int a : r.maze_attempts) attempts += a;
        floors_made += static_cast<long long>(r.maze_attempts.size());

        state.PauseTiming();
        std::vector<PlainFloor> plain;
        for (int f = 1; f <= 15; ++f) {
            (void)read_floor_file(g, f);
            plain.push_back({g.FLOOR_MAP, g.FLOOR_RULES});
        }
        state.ResumeTiming();

        auto t2 = std::chrono::steady_clock::now();
        write_all(g, plain);
        auto t3 = std::chrono::steady_clock::now();
        generate_s += std::chrono::duration<double>(t1 - t0).count();
        write_s += std::chrono::duration<double>(t3 - t2).count();
    }
    state.counters["generate_over_write"] = write_s > 0 ? generate_s / write_s : 0;
    state.counters["maze_attempts_per_floor"] =
        floors_made > 0 ? static_cast<double>(attempts) / static_cast<double>(floors_made) : 0;
}
// 1 a party of six, 2 a single hero.
BENCHMARK(BM_GenerateAgainstWrite)->Arg(gen_kind::party)->Arg(gen_kind::hero)->Unit(benchmark::kMillisecond);

}  // namespace
