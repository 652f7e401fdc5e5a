// The window backend: composing the frame, uploading it to the window and showing it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "data/game.h"
#include "platform/platform.h"
#include "platform/window/window_platform.h"
#include "platform/window/window_probe.h"
#include "shell/shell.h"
#include "ui/ui.h"

namespace {

void BM_WindowShowFrame(benchmark::State& state) {
    std::unique_ptr<plat::WindowPlatform> p;
    try {
        p = std::make_unique<plat::WindowPlatform>(std::filesystem::temp_directory_path(),
                                                   static_cast<int>(state.range(0)));
    } catch (const std::runtime_error& e) {
        state.SkipWithError(e.what());
        return;
    }
    Game g(*p);
    g.scr.fill_box(0, 0, plat::kWidth - 1, plat::kHeight - 1, 8);
    TITLE(g);
    for (auto _ : state) plat::WindowProbe::show_frame(*p);
}
BENCHMARK(BM_WindowShowFrame)->Arg(1)->Arg(2)->ArgName("scale")->Unit(benchmark::kMicrosecond);

// Opening the window up to its first frame, as the program starts.
void BM_WindowOpen(benchmark::State& state) {
    for (auto _ : state) {
        try {
            plat::WindowPlatform p(std::filesystem::temp_directory_path(), 1);
            plat::WindowProbe::show_frame(p);
        } catch (const std::runtime_error& e) {
            state.SkipWithError(e.what());
            return;
        }
    }
}
BENCHMARK(BM_WindowOpen)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
