// One go-straight step of the walk against one redraw of the walking screen, and the camp's screen.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "data/characters.h"
#include "data/classes.h"
#include "data/items.h"
#include "data/rules.h"
#include "data/vocabulary.h"
#include "dungeon/dungeon.h"
#include "platform/headless.h"
#include "platform/sjis.h"
#include "ui/ui.h"

namespace {

// Six members on an open floor without encounters, facing east.
struct Corridor {
    // Members are initialised in declaration order, so p must stay declared above g for g{p} to
    // receive a constructed platform.
    plat::HeadlessPlatform p{std::filesystem::temp_directory_path()};
    Game g{p};

    Corridor() {
        FILL_DEFAULTS(g);
        set_default_rules(g);
        set_default_classes(g);
        set_default_items(g);
        name_click_routine(g);
        g.RULES(field::rules::encounter_rate) = 0;
        g.RULES(field::rules::floor_count) = 1;
        g.PARTY(field::party::size) = 6;
        for (int s = 1; s <= 6; ++s) {
            // Here party slot s stores roster number s directly, for rows 0 to 5.
            g.PARTY(s) = static_cast<float>(s);
            g.ROSTER_NAMES(s - 1) = plat::sj("アルフレッド");
            g.ROSTER(s - 1, field::roster::status) = 1;
            g.ROSTER(s - 1, field::roster::level) = 1005;
            // Every member is at 30 of 45 hit points.
            g.ROSTER(s - 1, field::roster::hp) = 30;
            g.ROSTER(s - 1, field::roster::max_hp) = 45;
        }
        set_party_floor_facing(g, 1, field::compass::east);
        // The party starts at position 0, 5 on floor 1, and CURRENT_FLOOR is set to the same
        // floor.
        set_party_position(g, 0, 5);
        g.CURRENT_FLOOR = 1;
        g.WORK.display_mode = 1;
    }

    // STEP_FORWARD until the input loop would wait.
    void step() {
        // STEP_FLAG is set again before every step, because each pass runs the section chain from
        // STEP_FORWARD until it comes back to the input section.
        g.STEP_FLAG = 1;
        Section s = Section::STEP_FORWARD;
        while (s != Section::DUNGEON_INPUT) s = DUNGEON_SECTION(g, s);
    }
};

void BM_StepAgainstRedraw(benchmark::State& state) {
    Corridor c;
    using clock = std::chrono::steady_clock;
    clock::duration stepping{}, redrawing{};
    for (auto _ : state) {
        auto t0 = clock::now();
        c.step();
        auto t1 = clock::now();
        REDRAW_VIEW(c.g);
        auto t2 = clock::now();
        stepping += t1 - t0;
        redrawing += t2 - t1;
    }
    const double n = static_cast<double>(state.iterations());
    // Both totals are divided by the iteration count, which gives mean microseconds per step and
    // per redraw; their quotient is the step_per_redraw counter.
    const double step_us = std::chrono::duration<double, std::micro>(stepping).count() / n;
    const double redraw_us = std::chrono::duration<double, std::micro>(redrawing).count() / n;
    state.counters["step_us"] = step_us;
    state.counters["redraw_us"] = redraw_us;
    state.counters["step_per_redraw"] = step_us / redraw_us;
}
BENCHMARK(BM_StepAgainstRedraw);

void BM_CampScreen(benchmark::State& state) {
    Corridor c;
    for (auto _ : state) {
        // A script with the key "0" is queued before each CAMP call, so every pass has its own
        // input.
        c.p.append(plat::Script().key("0"));
        CAMP(c.g);
    }
}
BENCHMARK(BM_CampScreen);

}  // namespace
