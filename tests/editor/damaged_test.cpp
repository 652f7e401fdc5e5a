// The editor's screens under random input over damaged rosters and rules: no numbered error but a
// file error its handler deals with, no wait that takes no input.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "data/characters.h"
#include "data/rules.h"
#include "editor/editor_fixture.h"
#include "support/headless_game.h"

namespace {

// Values no editor stores: out of every range, huge, negative, fractional, and the extremes as the
// file reader gives them.
const std::vector<float> kOdd = [] {
    std::vector<float> v = {-1, 0.5f, 9, 15, 99, 120, 999, 12345, 99999, -32769, 3e30f, -3e30f};
    for (const float x : harness::read_from_file()) v.push_back(x);
    return v;
}();

void damage(Game& g, std::mt19937& rng) {
    auto odd = [&] { return kOdd[std::uniform_int_distribution<std::size_t>(0, std::size(kOdd) - 1)(rng)]; };
    for (int r = 0; r < 20; ++r) {
        g.ROSTER(r, 0) = r % 3 == 0 ? 0 : 1;
        for (int f = 1; f < 40; ++f) g.ROSTER(r, f) = odd();
        g.ROSTER_NAMES(r) = std::string(static_cast<std::size_t>(r), '\x82');
    }
    for (int rule : {2, 3, 13, 14, 28, 34, 37, 39, 44, 45, 72}) g.RULES(rule) = odd();
    for (int k = 0; k < 15; ++k) g.CLASSES(k, 0) = odd();
    for (int r = 0; r < 8; ++r) g.RACES(r, 1 + r) = odd();
    g.PARTY(field::party::floor_facing) = odd();
    g.PARTY(field::party::position) = odd();
}

TEST(EditorDamaged, RandomInputOverDamagedRostersAndRules) {
    const std::vector<std::string> lines = {"",      "0",   "5",   "12.5", "-1",
                                            "1E+30", "abc", "a,b", " x",   "99999999999"};
    for (unsigned seed = 1; seed <= 6; ++seed) {
        std::mt19937 rng(seed);
        edtest::EditorGame t;
        damage(t.g, rng);
        t.g.WORK.test_play = 1;  // straight to the top menu, the scenario in memory
        // The handler ends the program silently on any error but the file errors it deals with, so
        // an end alone would hide a fault: every error it takes must be one of those.
        std::vector<int> unexpected;
        t.g.on_editor_error = [&](int n) {
            const bool file_error = n == 63 || n == 67 || n == 72 || n == 73 ||
                                    (n == 54 && t.g.EDIT_WORK.edit_file_stage == 9);
            if (!file_error) unexpected.push_back(n);
        };
        long events = 0;
        auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
        t.p.set_feed([&]() -> plat::ScriptItem {
            if (++events > 3000) return {plat::ScriptItem::Close};
            const std::size_t roll = pick(100);
            // Clicks only reach a wait that armed the trap.
            if (roll < 35 && t.p.click_trap_armed())
                return {plat::ScriptItem::Click, "", static_cast<int>(pick(640)),
                        static_cast<int>(pick(432))};
            if (roll < 50) return {plat::ScriptItem::Line, lines[pick(lines.size())]};
            static const std::string keys = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZaklxyz+-.\r";
            return {plat::ScriptItem::Key, std::string(1, keys[pick(keys.size())])};
        });
        std::string how;
        try {
            t.next = ENTER_EDITOR(t.g);
            how = "returned";
        } catch (const plat::ProgramEnd&) {
            how = "end";
        } catch (const plat::ScriptEnded& e) {
            how = "script " + e.why + " events " + std::to_string(events);
            for (int r = 0; r < 24; ++r) how += "\n|" + t.row(r);
        } catch (const plat::GameError& e) {
            how = "error " + std::to_string(e.number);
        }
        // The editor may be left (test play, main menu); only the window's close or the end menu's
        // entry 4 end the program. A failure shows the screen it stopped on.
        EXPECT_TRUE(how == "returned" || how == "end") << "seed " << seed << ": " << how;
        EXPECT_EQ(unexpected, std::vector<int>{}) << "seed " << seed << ": errors the editor's handler took";
    }
}

}  // namespace
