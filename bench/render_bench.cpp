// The software renderer: composing a full text layer, and the title's magnified graphic text.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/game.h"
#include "platform/font.h"
#include "platform/headless.h"
#include "platform/screen.h"
#include "platform/sjis.h"
#include "shell/shell.h"
#include "ui/ui.h"

namespace {

// 24 rows of 40 double-byte characters: every cell of the text layer inked.
void fill_text_layer(plat::Screen& scr) {
    std::string row;
    for (int i = 0; i < plat::kCols / 2; ++i) row += plat::sj("漢");
    for (int r = 0; r < plat::kRows; ++r) {
        scr.locate(r, 0);
        scr.print(row);
    }
}

// Composing the frame from a full text layer (glyphs already cached).
void BM_ComposeFullDoubleByteText(benchmark::State& state) {
    plat::Screen scr(plat::Font::shared());
    fill_text_layer(scr);
    std::vector<std::uint32_t> out;
    for (auto _ : state) {
        scr.compose(out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * plat::kCols / 2 * plat::kRows);
}
BENCHMARK(BM_ComposeFullDoubleByteText);

// The same with the text written anew each time: clear, 24 rows printed, composed.
void BM_PrintAndComposeFullDoubleByteText(benchmark::State& state) {
    plat::Screen scr(plat::Font::shared());
    std::vector<std::uint32_t> out;
    for (auto _ : state) {
        scr.cls();
        fill_text_layer(scr);
        scr.compose(out);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_PrintAndComposeFullDoubleByteText);

// The title's graphic text drawn on a fresh canvas.
void BM_TitleGraphicText(benchmark::State& state) {
    plat::HeadlessPlatform p(std::filesystem::temp_directory_path());
    Game g(p);
    for (auto _ : state) {
        g.scr.cls();
        TITLE(g);
        benchmark::DoNotOptimize(g.scr.canvas().data());
    }
}
BENCHMARK(BM_TitleGraphicText);

}  // namespace
