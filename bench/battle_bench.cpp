// A battle round at full size: 36 monsters against 8 members, with messages shown at once.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "battle/fight.h"
#include "data/characters.h"
#include "data/classes.h"
#include "data/items.h"
#include "data/monsters.h"
#include "data/rules.h"
#include "data/spells.h"
#include "data/vocabulary.h"
#include "party/party.h"
#include "platform/headless.h"
#include "platform/sjis.h"
#include "ui/ui.h"

namespace {

namespace mf = field::monster_state;
namespace ms = field::member_state;

// Holds a headless platform rooted in the system temp folder and a Game built on it. The
// constructor sets up the scenario once; prepare then resets the battle, the members' health and
// the monster slots before each measured round.
struct FullBattle {
    plat::HeadlessPlatform p{std::filesystem::temp_directory_path()};
    // Members are initialised in declaration order, so p must stay declared above g for g{p} to
    // receive a constructed platform.
    Game g{p};

    FullBattle() {
        FILL_DEFAULTS(g);
        set_default_rules(g);
        set_default_classes(g);
        set_default_items(g);
        set_default_monsters(g);
        set_default_spells(g);
        // A zero message time keeps message waits out of the measured round.
        g.WORK.message_time = 0;
        g.WORK.difficulty = 20;
        g.PARTY(field::party::floor_facing) = 100;
        g.PARTY(field::party::position) = 505;
        g.PARTY(field::party::size) = 8;
        for (int s = 1; s <= 8; ++s) {
            const int r = s - 1;
            // Party slot s holds roster number s while the roster row is s - 1; slot 3, for
            // example, stores 3 and uses row 2.
            g.PARTY(field::party::members - 1 + s) = static_cast<float>(r + 1);
            g.ROSTER_NAMES(r) = plat::sj("アルフレッド");
            g.ROSTER(r, field::roster::profile) = 100;
            g.ROSTER(r, field::roster::level) = 12;
            for (int k = 0; k < 8; ++k) set_ability(g, r, k, 12);
        }
        // Rows 0 to 3 match the values 0 to 3 that prepare stores in GROUPS.
        for (int m = 0; m < 4; ++m) {
            g.MONSTER_NAMES(m, 0) = plat::sj("オーク");
            g.MONSTER_NAMES(m, 1) = plat::sj("人型の何か");
            g.MONSTERS(m, 1) = 204;                               // two attacks of d4
            g.MONSTERS(m, 2) = 301;                               // level 3
            g.MONSTERS(m, 3) = 7501;                              // armour class 5
            // For m = 0 to 3 this gives 200, 203, 206 and 209.
            g.MONSTERS(m, 20) = 200 + static_cast<float>(m * 3);  // varied patterns, intelligence 7
        }
        CCHEC3(g);
    }

    // A fresh round: every member fights, every monster is at full health.
    void prepare(bool acting) {
        Battle& b = g.BATTLE;
        // Assigning a default Battle drops everything the previous round left, so each pass starts
        // from the same state.
        b = Battle{};
        b.pattern_mode = 4;
        b.targetable_count = 8;
        for (int s = 1; s <= 8; ++s) {
            const int r = s - 1;
            g.ROSTER(r, field::roster::status) = 1;
            // The chained assignment sets max_hp to 999 first and copies it into hp, so every
            // member starts at full health.
            g.ROSTER(r, field::roster::hp) = g.ROSTER(r, field::roster::max_hp) = 999;
            g.MEMBER_STATE(r, ms::command) = acting ? 1 : 0;
            // r runs 0 to 7, so r % 9 is just r, and the targets are 0, 11, 22, 33, 4, 15, 26 and
            // 37.
            g.MEMBER_STATE(r, ms::target) = static_cast<float>(10 * (r % 4) + r % 9);
            // When acting, the members' initiatives are 30, 61, 92 and so on up to 247; when idle,
            // all are zero.
            g.INITIATIVE(0, r) = acting ? static_cast<float>(30 + 31 * r) : 0;
        }
        for (int grp = 0; grp < 4; ++grp) {
            g.GROUPS(grp) = static_cast<float>(grp);
            // Four groups of nine fill 36 monster slots.
            g.GROUP_SIZES(grp) = 9;
            g.GROUP_UNIDENTIFIED(grp) = 0;
            for (int i = 0; i < 9; ++i) {
                g.MONSTER_STATE(grp, i, mf::max_hp) = g.MONSTER_STATE(grp, i, mf::hp) = 500;
                g.MONSTER_STATE(grp, i, mf::condition) = 0;
                // When acting, (grp + i) % 4 cycles the action through 10, 20, 30 and 40; group 1,
                // slot 2 gives 10 * (1 + 3) = 40. Idle monsters all get 6.
                g.MONSTER_STATE(grp, i, mf::action) =
                    acting ? static_cast<float>(10 * (1 + (grp + i) % 4)) : 6;
                // Row 0 holds the members, so monster groups use rows 1 to 4. Each slot's running
                // index times 8 plus 1 gives distinct values from 1 to 281; group 2, slot 4 gives
                // (18 + 4) * 8 + 1 = 177.
                g.INITIATIVE(grp + 1, i) = acting ? static_cast<float>(1 + (grp * 9 + i) * 8) : 0;
            }
        }
    }

    // The action phase from its start to the round's end.
    void action_phase() {
        using fight::Step;
        Step s = fight::ACTION_PHASE(g);
        // Each step function returns the next step, and the loop ends at ROUND_END.
        while (s != Step::ROUND_END) {
            switch (s) {
                case Step::NEXT_ACTOR:
                    s = fight::NEXT_ACTOR(g);
                    break;
                case Step::MEMBER_MELEE:
                    s = fight::MEMBER_MELEE(g);
                    break;
                case Step::MEMBER_SPELL_ITEM:
                    s = fight::MEMBER_SPELL_ITEM(g);
                    break;
                case Step::MONSTER_TURN:
                    s = fight::MONSTER_TURN(g);
                    break;
                default:
                    // Any step not dispatched above ends the call. Without this, s would never
                    // change and the loop would spin forever.
                    return;
            }
        }
    }
};

void BM_RoundOf36Monsters(benchmark::State& state) {
    FullBattle b;
    for (auto _ : state) {
        // Timing is paused for prepare, so only the action phase is measured.
        state.PauseTiming();
        b.prepare(true);
        state.ResumeTiming();
        b.action_phase();
    }
}
BENCHMARK(BM_RoundOf36Monsters)->Unit(benchmark::kMillisecond);

void BM_RoundNobodyActs(benchmark::State& state) {
    FullBattle b;
    for (auto _ : state) {
        state.PauseTiming();
        // With no commands, zero initiatives and action 6, this measures the phase's cost when
        // nobody acts.
        b.prepare(false);
        state.ResumeTiming();
        b.action_phase();
    }
}
BENCHMARK(BM_RoundNobodyActs)->Unit(benchmark::kMillisecond);

// Both in one run: the acting round's time over the idle count's.
void BM_RoundRatio(benchmark::State& state) {
    FullBattle b;
    double acting = 0, idle = 0;
    for (auto _ : state) {
        // Nothing is paused here, so the framework's own time includes both prepares. The
        // steady_clock stamps leave them out of the ratio, because each prepare runs before its
        // start stamp.
        b.prepare(true);
        auto t0 = std::chrono::steady_clock::now();
        b.action_phase();
        auto t1 = std::chrono::steady_clock::now();
        b.prepare(false);
        auto t2 = std::chrono::steady_clock::now();
        b.action_phase();
        auto t3 = std::chrono::steady_clock::now();
        acting += std::chrono::duration<double>(t1 - t0).count();
        idle += std::chrono::duration<double>(t3 - t2).count();
    }
    // If the idle total is zero, the counter is 0 rather than a division by zero.
    state.counters["acting_over_idle"] = idle > 0 ? acting / idle : 0;
}
BENCHMARK(BM_RoundRatio)->Unit(benchmark::kMillisecond);

void BM_MonsterChoice(benchmark::State& state) {
    FullBattle b;
    for (auto _ : state) {
        state.PauseTiming();
        // Only choose_all_monsters is timed, on slots set up as in an acting round.
        b.prepare(true);
        state.ResumeTiming();
        fight::choose_all_monsters(b.g);
    }
}
BENCHMARK(BM_MonsterChoice)->Unit(benchmark::kMicrosecond);

}  // namespace
