// Loading a full 15-floor scenario for play (system file, character file, checks, play values and
// every floor into the store) against merely reading the same files' bytes; and saving all files.
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/floor_file.h"
#include "data/game.h"
#include "data/system_file.h"
#include "platform/headless.h"
#include "platform/sjis.h"
#include "scenario/scenario.h"

namespace {

// A scenario in a folder of its own, every table filled, written with the program's writers.
struct Scenario {
    std::filesystem::path dir;
    std::unique_ptr<plat::HeadlessPlatform> p;
    std::unique_ptr<Game> g;

    Scenario() {
        dir = std::filesystem::temp_directory_path() / ("volka-load-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        p = std::make_unique<plat::HeadlessPlatform>(dir);
        g = std::make_unique<Game>(*p);
        fill();
        write_all();
    }
    ~Scenario() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    void fill() {
        Game& s = *g;
        s.FILE_STEMS(1) = "1";
        s.SCENARIO_ID(0) = 4321;
        for (int k = 0; k <= 32; ++k) s.TERMS(k) = plat::sj("迷宮の語") + std::to_string(k);
        for (int i = 0; i <= 120; ++i)
            for (int k = 0; k < 27; ++k) s.ITEMS(i, k) = static_cast<float>(i * 100 + k);
        for (int m = 0; m < 120; ++m)
            for (int k = 0; k < 26; ++k) s.MONSTERS(m, k) = static_cast<float>(m * 100 + k);
        for (int i = 0; i <= 120; ++i) s.ITEM_NAMES(i, 0) = plat::sj("品物") + std::to_string(i);
        for (int c = 0; c < 15; ++c) s.LEVEL_FACTORS(c) = 2.0f;
        for (int c = 0; c < 20; ++c) s.ROSTER_NAMES(c) = plat::sj("冒険者");
        for (int c = 0; c < 20; ++c)
            for (int f = 0; f < 40; ++f) s.ROSTER(c, f) = static_cast<float>((c * 40 + f) % 90);
        s.RULES(13) = s.RULES(14) = 20;
    }

    void fill_floor(int floor) {
        Game& s = *g;
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 20; ++y)
                for (int k = 0; k < 4; ++k)
                    s.FLOOR_MAP(x, y, k) = static_cast<float>((x * 7 + y * 3 + k + floor) % 100);
        for (int i = 0; i < 5; ++i) s.MSG_TEXT(i) = plat::sj("ここは地下の迷宮");
    }

    void write_all() {
        write_scenario_files(*g);
        for (int f = 1; f <= 15; ++f) {
            fill_floor(f);
            write_floor_file(*g, f);
        }
    }

    // What the load reads, byte for byte.
    std::size_t read_bytes() {
        std::size_t n = 0;
        n += p->files().read_all("1-S.DAT").size();
        n += p->files().read_all("1-C.DAT").size();
        for (int f = 1; f <= 15; ++f) n += p->files().read_all(floor_file_name(*g, f)).size();
        return n;
    }

    // The same bytes through plain C stdio, nothing else.
    std::size_t fread_bytes() {
        std::vector<std::string> names = {"1-S.DAT", "1-C.DAT"};
        for (int f = 1; f <= 15; ++f) names.push_back(floor_file_name(*g, f));
        std::size_t n = 0;
        char buf[65536];
        for (const std::string& name : names) {
            std::FILE* f = std::fopen((dir / name).c_str(), "rb");
            if (!f) throw std::runtime_error("missing " + name);
            for (std::size_t got; (got = std::fread(buf, 1, sizeof buf, f)) > 0;) n += got;
            std::fclose(f);
        }
        return n;
    }

    void load_for_play() {
        g->p.picture_create();
        if (LOAD_SCENARIO(*g) != Section::PREPARE_PLAY || PREPARE_PLAY(*g) != Section::TOWN_SCREEN)
            throw std::runtime_error("the scenario did not load");
    }
};

// Both in one run: the counters give each side's time per load and their ratio.
void BM_LoadForPlayVersusReadingTheBytes(benchmark::State& state) {
    Scenario s;
    using clock = std::chrono::steady_clock;
    clock::duration load{}, read{}, plain{};
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto t0 = clock::now();
        s.load_for_play();
        auto t1 = clock::now();
        bytes = s.read_bytes();
        auto t2 = clock::now();
        benchmark::DoNotOptimize(s.fread_bytes());
        auto t3 = clock::now();
        load += t1 - t0;
        read += t2 - t1;
        plain += t3 - t2;
        benchmark::DoNotOptimize(bytes);
    }
    const double n = static_cast<double>(state.iterations());
    const double load_us = std::chrono::duration<double, std::micro>(load).count() / n;
    const double read_us = std::chrono::duration<double, std::micro>(read).count() / n;
    state.counters["load_us"] = load_us;
    state.counters["bytes_us"] = read_us;
    const double plain_us = std::chrono::duration<double, std::micro>(plain).count() / n;
    state.counters["ratio"] = load_us / read_us;
    state.counters["fread_us"] = plain_us;
    state.counters["ratio_fread"] = load_us / plain_us;
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_LoadForPlayVersusReadingTheBytes)->Unit(benchmark::kMillisecond);

// Saving: the system and character files and the fifteen floor files, each under a new key.
void BM_SaveAllFiles(benchmark::State& state) {
    Scenario s;
    for (auto _ : state) s.write_all();
}
BENCHMARK(BM_SaveAllFiles)->Unit(benchmark::kMillisecond);

// The play-time save alone.
void BM_SaveCharacters(benchmark::State& state) {
    Scenario s;
    for (auto _ : state) CHWRT(*s.g);
}
BENCHMARK(BM_SaveCharacters)->Unit(benchmark::kMillisecond);

}  // namespace
