// The spell editor's costs: its list screen with a spell's field menu (against composing a full
// text layer, BM_ComposeFullTextLayer), and one move of a spell over its whole school against
// copying one spell row. Run together, the ratios come from one run.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "data/game.h"
#include "data/spells.h"
#include "data/tables.h"
#include "data/vocabulary.h"
#include "platform/headless.h"
#include "platform/sjis.h"
#include "ruleedit/spells/spell_editor.h"
#include "ui/ui.h"

namespace {

// The editor entered on the holy school: the list, spell 1's field menu, back to the list, out.
void BM_SpellEditorListAndFieldMenu(benchmark::State& state) {
    plat::HeadlessPlatform p(std::filesystem::temp_directory_path());
    Game g(p);
    FILL_DEFAULTS(g);
    set_default_scenario(g);
    name_click_routine(g);
    for (int s = 1; s <= 80; ++s) g.SPELL_NAMES(s) = plat::sj("ファイアボール");
    for (auto _ : state) {
        plat::Script keys;
        keys.key("1").key("0").key("0");
        p.append(keys);
        g.WORK.spell_school = 0;
        SPLED(g);
    }
}
BENCHMARK(BM_SpellEditorListAndFieldMenu)->Unit(benchmark::kMicrosecond);

void named_spells(Game& g) {
    set_default_spells(g);
    for (int s = 1; s <= 80; ++s) g.SPELL_NAMES(s) = plat::sj("ファイアボール");
}

void BM_MoveSpell1To40(benchmark::State& state) {
    plat::HeadlessPlatform p(std::filesystem::temp_directory_path());
    Game g(p);
    named_spells(g);
    for (auto _ : state) {
        move_spell(g, 1, 40);
        benchmark::DoNotOptimize(g.SPELLS(40, 0));
    }
}
BENCHMARK(BM_MoveSpell1To40)->Unit(benchmark::kNanosecond);

void BM_CopyOneSpellRow(benchmark::State& state) {
    plat::HeadlessPlatform p(std::filesystem::temp_directory_path());
    Game g(p);
    named_spells(g);
    for (auto _ : state) {
        for (int c = 0; c < 6; ++c) g.SPELLS(2, c) = g.SPELLS(1, c);
        g.SPELL_NAMES(2) = g.SPELL_NAMES(1);
        benchmark::DoNotOptimize(g.SPELLS(2, 0));
    }
}
BENCHMARK(BM_CopyOneSpellRow)->Unit(benchmark::kNanosecond);

}  // namespace
