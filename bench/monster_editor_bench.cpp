// The monster editor's main screen with its two 120 x 120 pictures against the same screen with
// pictures off: one run gives the ratio. Each pass picks a monster and redraws the screen 20 times.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/game.h"
#include "data/rules.h"
#include "data/tables.h"
#include "data/vocabulary.h"
#include "platform/headless.h"
#include "ruleedit/ruleedit.h"
#include "ui/ui.h"

namespace {

std::filesystem::path bench_folder() {
    const auto dir = std::filesystem::temp_directory_path() / "volka_monster_bench";
    std::filesystem::create_directories(dir);
    return dir;
}

// A 120 x 120 bitmap of 32 bits a pixel, a gradient so that nothing is one colour.
void write_picture(const std::filesystem::path& file) {
    const auto le = [](std::string& s, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    const int side = 120;
    std::string f = "BM";
    le(f, 54 + side * side * 4, 4);
    le(f, 0, 4);
    le(f, 54, 4);
    le(f, 40, 4);
    le(f, side, 4);
    le(f, side, 4);
    le(f, 1, 2);
    le(f, 32, 2);
    f += std::string(24, '\0');
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) le(f, static_cast<std::uint32_t>(x * 2 << 16 | y * 2 << 8 | 64), 4);
    std::ofstream(file, std::ios::binary) << f;
}

void main_screen(benchmark::State& state, bool pictures) {
    const auto dir = bench_folder();
    write_picture(dir / "1M.BMP");
    write_picture(dir / "2M.BMP");
    plat::HeadlessPlatform p(dir);
    p.picture_create();
    Game g(p);
    FILL_DEFAULTS(g);
    set_default_scenario(g);
    name_click_routine(g);
    g.RULES(field::rules::monster_graphics) = pictures ? 1 : 0;
    g.RULES(field::rules::unknown_monster_names) = 0;
    g.MONSTERS(0, 19) = 102;  // pictures 1 and 2 on both monsters the screen shows
    g.MONSTERS(1, 19) = 102;
    for (auto _ : state) {
        plat::Script s;
        s.click(60, 9);
        for (int i = 0; i < 20; ++i) s.key("1").key("2");
        s.key("0");
        p.append(s);
        MONST(g);
    }
}

void BM_MonsterMainScreenWithPictures(benchmark::State& state) { main_screen(state, true); }
BENCHMARK(BM_MonsterMainScreenWithPictures)->Unit(benchmark::kMillisecond);

void BM_MonsterMainScreenPicturesOff(benchmark::State& state) { main_screen(state, false); }
BENCHMARK(BM_MonsterMainScreenPicturesOff)->Unit(benchmark::kMillisecond);

}  // namespace
