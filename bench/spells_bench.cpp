// The spell window and spell learning: a full list against a whole frame, and a class change at
// level 99 (the learning run 98 times) against one level-up.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "data/characters.h"
#include "data/classes.h"
#include "data/rules.h"
#include "data/vocabulary.h"
#include "platform/headless.h"
#include "platform/sjis.h"
#include "spells/spells.h"

namespace {

struct Caster {
    plat::HeadlessPlatform p{std::filesystem::temp_directory_path()};
    Game g{p};

    Caster() {
        FILL_DEFAULTS(g);
        set_default_rules(g);
        set_default_classes(g);
        set_startup_terms(g);
        g.RULES(field::rules::spell_use_mode) = 1;
        g.RULES(field::rules::holy_max_level) = 9;
        g.RULES(field::rules::magic_max_level) = 9;
        g.WORK.holy_spells = 40;
        for (int s = 1; s <= 80; ++s) {
            g.SPELLS(s, 0) = 1001;  // in use, learnt at 100 %
            // (s - 1) % 40 / 5 groups the spells in fives: spells 1 to 5 get 1001, 36 to 40 get
            // 1008, and 41 to 80 repeat the same pattern (spell 41 gets 1001 again).
            g.SPELLS(s, 1) = static_cast<float>(1000 + 1 + (s - 1) % 40 / 5);
            g.SPELL_NAMES(s) = plat::sj("ファイアボール");
        }
        g.ROSTER(0, field::roster::status) = 1;
        g.ROSTER(0, field::roster::profile) = 14;
        g.CLASSES(14, field::classes::flags) = 11111;
        g.ROSTER_TOTALS(0, field::roster_totals::holy_max) = 999999999;
        g.ROSTER_TOTALS(0, field::roster_totals::holy_now) = 999999999;
        // Only the odd spells 1 to 39 are known, which is 20 of the first 40.
        for (int s = 1; s <= 40; s += 2) set_knows_spell(g, 0, s, true);
        g.WORK.current_char = 0;
    }
};

void BM_SpellWindowFortyEntries(benchmark::State& state) {
    Caster c;
    for (auto _ : state) {
        // These fields are set again before every call, so each iteration starts SPS from the same
        // window, row and magic total.
        c.g.ROSTER_TOTALS(0, field::roster_totals::magic_max) = 0;
        c.g.WORK.spell_window = 154;
        c.g.WORK.spell_row = 8;
        SPS(c.g);
        benchmark::DoNotOptimize(c.g.WORK.spell_row);
    }
}
BENCHMARK(BM_SpellWindowFortyEntries);

// The whole text layer, half single-byte and half full-width characters.
void BM_ComposeMixedWidthTextLayer(benchmark::State& state) {
    Caster c;
    for (int r = 0; r < plat::kRows; ++r) {
        c.g.scr.locate(r, 0);
        // Each row from 0 to kRows - 1 gets forty single-byte characters followed by a run of
        // Shift JIS full-width ones, so compose handles both widths on every row.
        c.g.scr.print(std::string(40, 'A') + plat::sj("呪文呪文呪文呪文呪文呪文呪文呪文呪文呪"));
    }
    std::vector<std::uint32_t> frame;
    for (auto _ : state) {
        c.g.scr.compose(frame);
        benchmark::DoNotOptimize(frame.data());
    }
}
BENCHMARK(BM_ComposeMixedWidthTextLayer);

void BM_ClassChangeAtLevel99(benchmark::State& state) {
    Caster c;
    for (auto _ : state) {
        // Each level from 2 to 99 is passed to SPM in order, giving 98 calls per iteration, one
        // learning step per level.
        for (int lv = 2; lv <= 99; ++lv) {
            c.g.WORK.spell_code = static_cast<float>(lv);
            c.g.WORK.spell_result = 0;
            SPM(c.g);
        }
        // Keeps the learning results from being optimised away.
        benchmark::DoNotOptimize(c.g.ROSTER_TOTALS(0, field::roster_totals::holy_max));
    }
}
BENCHMARK(BM_ClassChangeAtLevel99);

void BM_OneLevelUp(benchmark::State& state) {
    Caster c;
    for (auto _ : state) {
        // A single SPM call at level 50 is the one level-up that the class change is compared
        // with.
        c.g.WORK.spell_code = 50;
        c.g.WORK.spell_result = 0;
        SPM(c.g);
        benchmark::DoNotOptimize(c.g.ROSTER_TOTALS(0, field::roster_totals::holy_max));
    }
}
BENCHMARK(BM_OneLevelUp);

}  // namespace
