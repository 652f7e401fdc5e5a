// The dungeon screen and the test-play map redrawn, against one empty frame shown by the window.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "data/characters.h"
#include "data/classes.h"
#include "data/floors.h"
#include "data/items.h"
#include "data/rules.h"
#include "data/vocabulary.h"
#include "party/party.h"
#include "platform/headless.h"
#include "platform/sjis.h"
#include "platform/window/window_platform.h"
#include "platform/window/window_probe.h"
#include "view/view.h"

namespace {

// Eight able members on a floor of doors, facing down a corridor whose every drawn edge is a door.
struct DoorFloor {
    plat::HeadlessPlatform p{std::filesystem::temp_directory_path()};
    Game g{p};

    DoorFloor() {
        FILL_DEFAULTS(g);
        set_default_rules(g);
        set_default_classes(g);
        set_default_races(g);
        set_default_items(g);
        g.RULES(field::rules::party_max) = 8;
        g.WORK.panel_row = 15;
        g.PARTY(field::party::size) = 8;
        for (int r = 0; r < 8; ++r) {
            g.ROSTER_NAMES(r) = plat::sj("戦士");
            g.ROSTER(r, field::roster::status) = 1;
            g.ROSTER(r, field::roster::profile) = 100;
            g.ROSTER(r, field::roster::level) = 1;
            g.ROSTER(r, field::roster::hp) = 10;
            g.ROSTER(r, field::roster::max_hp) = 10;
            g.PARTY(field::party::members + r) = static_cast<float>(r + 1);
            g.RACES(r, field::races::night_vision) = 2;
        }
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 20; ++y) {
                g.FLOOR_MAP(x, y, field::planes::west_edge) = 2;
                g.FLOOR_MAP(x, y, field::planes::south_edge) = x == 5 ? 0 : 2;
                g.VISITED(x, y, 0) = 1;
            }
        set_party_floor_facing(g, 1, 0);
        set_party_position(g, 5, 5);
        g.PARTY(field::party::light_timed) = 2010;
    }
};

void BM_DungeonScreenRedraw(benchmark::State& state) {
    DoorFloor f;
    for (auto _ : state) {
        f.g.scr.cls();
        f.g.scr.box(5, 17, 635, 413, 15);
        MAP3D(f.g);
        HYOJI(f.g);
        benchmark::DoNotOptimize(f.g.scr.canvas().data());
    }
}
BENCHMARK(BM_DungeonScreenRedraw)->Unit(benchmark::kMicrosecond);

void BM_TestPlayMapRedraw(benchmark::State& state) {
    DoorFloor f;
    f.g.WORK.test_play = 3;
    for (auto _ : state) {
        f.g.scr.cls();
        XMAP(f.g);
        XMAP2(f.g);
        benchmark::DoNotOptimize(f.g.scr.canvas().data());
    }
}
BENCHMARK(BM_TestPlayMapRedraw)->Unit(benchmark::kMicrosecond);

// The same corridor with its side walls open onto darkness on both hands: the inset fills every
// side cell with a halved polygon.
struct DarkSidesFloor : DoorFloor {
    DarkSidesFloor() {
        for (int y = 0; y < 20; ++y) {
            g.FLOOR_MAP(5, y, field::planes::west_edge) = 0;
            g.FLOOR_MAP(6, y, field::planes::west_edge) = 0;
            g.FLOOR_MAP(4, y, field::planes::feature) = field::features::darkness;
            g.FLOOR_MAP(6, y, field::planes::feature) = field::features::darkness;
        }
        g.WORK.test_play = 3;
    }
};

// The inset alone, so that its fills are not lost beside the map.
void BM_InsetRedrawDarkSides(benchmark::State& state) {
    DarkSidesFloor f;
    for (auto _ : state) {
        f.g.scr.cls();
        XMAP2(f.g);
        benchmark::DoNotOptimize(f.g.scr.canvas().data());
    }
    int dark = 0;
    for (int y = 98; y <= 292; ++y)
        for (int x = 351; x <= 639; ++x) dark += f.g.scr.canvas_pixel(x, y) == plat::palette(1);
    state.counters["dark_px"] = dark;
}
BENCHMARK(BM_InsetRedrawDarkSides)->Unit(benchmark::kMicrosecond);

// The yardstick: a cleared screen composed, uploaded and shown at scale 1.
void BM_WindowEmptyFrame(benchmark::State& state) {
    std::unique_ptr<plat::WindowPlatform> p;
    try {
        p = std::make_unique<plat::WindowPlatform>(std::filesystem::temp_directory_path(), 1);
    } catch (const std::runtime_error& e) {
        state.SkipWithError(e.what());
        return;
    }
    p->screen().cls();
    for (auto _ : state) plat::WindowProbe::show_frame(*p);
}
BENCHMARK(BM_WindowEmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
