// The spell table's writers: each field over its range on a cell of nines, the cleared record and
// the move of a record.
#include <gtest/gtest.h>

#include <functional>

#include "data/characters.h"
#include "data/game.h"
#include "data/items.h"
#include "data/spells.h"
#include "support/headless_game.h"

namespace {

// Each case writes every value v from lo to hi into spell 1 of a fresh game whose six cells all
// start at 99999. It then checks that the getter reads v back, that the target column equals
// expected(v), that the other five columns still hold 99999, and that spell 2 is untouched. For
// example, learning rate 37 gives 90009 + 370 = 90379: the rate fills the middle three digits and
// the outer nines stay.
TEST(SpellSetters, EachFieldOverItsRangeKeepsTheOtherDigits) {
    struct Case {
        const char* name;
        int column;
        int lo, hi;
        // set writes v through the setter under test; get reads the value back through the
        // matching getter.
        std::function<void(Game&, int)> set;
        std::function<int(const Game&)> get;
        std::function<double(int)> expected;  // the cell for value v, written over 99999
    };
    const Case cases[] = {
        {"in use", 0, 0, 1, [](Game& g, int v) { set_spell_in_use(g, 1, v == 1); },
         [](const Game& g) { return spell_in_use(g, 1) ? 1 : 0; }, [](int v) { return 99990 + v; }},
        {"learning rate", 0, 0, 100, [](Game& g, int v) { set_spell_learning_rate(g, 1, v); },
         [](const Game& g) { return spell_learning_rate(g, 1); }, [](int v) { return 90009 + 10 * v; }},
        {"memory", 0, 0, 3, [](Game& g, int v) { set_spell_memory(g, 1, v); },
         [](const Game& g) { return spell_memory(g, 1); }, [](int v) { return 9999 + 10000 * v; }},
        {"level", 1, 0, 9, [](Game& g, int v) { set_spell_level(g, 1, v); },
         [](const Game& g) { return spell_level(g, 1); }, [](int v) { return 99990 + v; }},
        {"restriction", 1, 0, 6, [](Game& g, int v) { set_spell_restriction(g, 1, v); },
         [](const Game& g) { return spell_restriction(g, 1); }, [](int v) { return 99909 + 10 * v; }},
        {"realm", 1, 0, 3, [](Game& g, int v) { set_spell_realm(g, 1, v); },
         [](const Game& g) { return spell_realm(g, 1); }, [](int v) { return 99099 + 100 * v; }},
        {"mp", 1, 0, 30, [](Game& g, int v) { set_spell_mp(g, 1, v); }, [](const Game& g) { return spell_mp(g, 1); },
         [](int v) { return 999 + 1000 * v; }},
    };
    for (const Case& c : cases) {
        for (int v = c.lo; v <= c.hi; ++v) {
            harness::HeadlessGame t;
            Game& g = t.g;
            // Nines in every digit make any digit the setter clears or overwrites show up, since a
            // stray zero cannot hide among them.
            for (int k = 0; k < 6; ++k) g.SPELLS(1, k) = 99999;
            c.set(g, v);
            EXPECT_EQ(c.get(g), v) << c.name;
            EXPECT_EQ(g.SPELLS(1, c.column), c.expected(v)) << c.name << " " << v;
            for (int k = 0; k < 6; ++k) {
                if (k != c.column) {
                    EXPECT_EQ(g.SPELLS(1, k), 99999) << c.name;
                }
            }
            // Spell 2 was never written, so a 0 there shows the setter reached no record but spell
            // 1.
            EXPECT_EQ(g.SPELLS(2, 0), 0) << c.name;
        }
    }
}

TEST(SpellSetters, WorkedExamples) {
    harness::HeadlessGame t;
    Game& g = t.g;
    // Memory sits in the ten-thousands digit: 20501 with memory 1 becomes 10501, and the lower
    // four digits 0501 are kept.
    g.SPELLS(3, 0) = 20501;
    set_spell_memory(g, 3, 1);
    EXPECT_EQ(g.SPELLS(3, 0), 10501);
    // Each setter starts from 12315, reset on every pass, so the cases do not build on one
    // another. Realm 0 replaces the hundreds digit 3 (12015), restriction 6 replaces the tens
    // digit 1 (12365), and mp 30 replaces the thousands group 12 (30315).
    for (auto [set, want] : std::initializer_list<std::pair<std::function<void()>, float>>{
             {[&] { set_spell_realm(g, 4, 0); }, 12015},
             {[&] { set_spell_restriction(g, 4, 6); }, 12365},
             {[&] { set_spell_mp(g, 4, 30); }, 30315}}) {
        g.SPELLS(4, 1) = 12315;
        set();
        EXPECT_EQ(g.SPELLS(4, 1), want);
    }
    // A use digit 2-9 reads in use; switching it off leaves 0.
    g.SPELLS(5, 0) = 1005;
    // Units digit 5 reads as in use, so the toggle switches it off and only that digit becomes 0.
    set_spell_in_use(g, 5, !spell_in_use(g, 5));
    EXPECT_EQ(g.SPELLS(5, 0), 1000);
    // Parameters 0 to 2 land in columns 3 to 5, so 77 goes to column 3 and 79 to column 5; index 3
    // is refused with error 9.
    for (int k = 0; k < 3; ++k) set_spell_parameter(g, 6, k, 77 + k);
    EXPECT_EQ(g.SPELLS(6, 3), 77);
    EXPECT_EQ(g.SPELLS(6, 5), 79);
    EXPECT_EQ(harness::error_of([&] { set_spell_parameter(g, 6, 3, 1); }), 9);
}

TEST(SpellSetters, ClearedRecord) {
    harness::HeadlessGame t;
    Game& g = t.g;
    for (int k = 0; k < 6; ++k) g.SPELLS(7, k) = 98765;
    g.SPELL_NAMES(7) = "X";
    // The record is filled with 98765 and given a name first, so the expected {1000, 1, 0, 0, 0,
    // 0} and the empty name can only come from clear_spell.
    clear_spell(g, 7);
    const float want[6] = {1000, 1, 0, 0, 0, 0};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(g.SPELLS(7, k), want[k]);
    EXPECT_TRUE(g.SPELL_NAMES(7).empty());
}

TEST(SpellSetters, MoveShiftsTheRecordsBetweenAndRenumbersNothingElse) {
    struct Case {
        int p, q;
        int want[6];  // the old spell now at 1-6
    };
    const Case cases[] = {
        {5, 2, {1, 5, 2, 3, 4, 6}},
        {2, 5, {1, 3, 4, 5, 2, 6}},
        {3, 3, {1, 2, 3, 4, 5, 6}},
    };
    // Moving 5 to 2 inserts old spell 5 at 2 and shifts 2 to 4 up one place; moving 2 to 5 shifts
    // 3 to 5 down one place; moving 3 to 3 changes nothing.
    for (const Case& c : cases) {
        harness::HeadlessGame t;
        Game& g = t.g;
        for (int s = 1; s <= 80; ++s) {
            // Each cell holds s * 10 + k, so after the move a cell shows which old spell and
            // column it came from.
            for (int k = 0; k < 6; ++k) g.SPELLS(s, k) = static_cast<float>(s * 10 + k);
            g.SPELL_NAMES(s) = std::to_string(s);
        }
        // The item cell names 5 and the roster cell holds 12345 before the move; both must read
        // the same afterwards even though spell 5 moved.
        g.ITEMS(9, field::items::use_spell) = 5;
        g.ROSTER(0, 24) = 12345;
        move_spell(g, c.p, c.q);
        for (int s = 1; s <= 6; ++s) {
            EXPECT_EQ(g.SPELL_NAMES(s), std::to_string(c.want[s - 1])) << c.p << ">" << c.q;
            for (int k = 0; k < 6; ++k) EXPECT_EQ(g.SPELLS(s, k), c.want[s - 1] * 10 + k);
        }
        // Spell 80 lies outside every moved span and keeps its 800.
        EXPECT_EQ(g.SPELLS(80, 0), 800);
        EXPECT_EQ(g.ITEMS(9, field::items::use_spell), 5);
        EXPECT_EQ(g.ROSTER(0, 24), 12345);
    }
    harness::HeadlessGame t;
    // A move from 1 to 40 must complete without an error; slots 0 and 81 fall outside 1 to 80 and
    // give error 9.
    move_spell(t.g, 1, 40);
    EXPECT_EQ(harness::error_of([&] { move_spell(t.g, 0, 4); }), 9);
    EXPECT_EQ(harness::error_of([&] { move_spell(t.g, 4, 81); }), 9);
}

}  // namespace
