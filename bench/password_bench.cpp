// One edit password check: the slow hash a guesser must pay for each try.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "data/game.h"
#include "data/scramble.h"
#include "platform/headless.h"

namespace {

void BM_PasswordCheck(benchmark::State& state) {
    plat::HeadlessPlatform p(std::filesystem::temp_directory_path());
    Game g(p);
    g.SCENARIO_ID(0) = 4321;
    set_password_groups(g, 12345678);
    for (auto _ : state) benchmark::DoNotOptimize(password_matches(g, "12345679"));
}
BENCHMARK(BM_PasswordCheck)->Unit(benchmark::kMillisecond);

}  // namespace
