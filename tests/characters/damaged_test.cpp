/*
 * Fills a started game with random damaged values in its roster, totals, rules, class, race, item,
 * spell and party tables, then drives the sheet, the character menu and the training grounds with
 * random scripted input, failing if any of them raises a game error. Sweep builds one damaged game
 * from a seed, player makes the random script, and joined puts a fixed opening, which reaches one
 * menu, ahead of that script. Each seed makes three games, one per entry path. A run that ends
 * because its script ran out counts as a pass.
 */
#include <random>
#include <vector>

#include "chars_fixture.h"
#include "platform/headless.h"
#include "support/headless_game.h"

namespace {

using plat::Script;

// Stored values a damaged or hand-edited file can hold, the extremes as the file reader gives them.
const std::vector<float> kOdd = [] {
    // Built once by a lambda that runs at once. The fixed values reach both float extremes and sit
    // on each side of digit-count steps (9/10, 99/100, 999/1000, 9999/10000).
    std::vector<float> v = {-3e38f, -100000, -1,   0,    0.5f, 1,     2,        9,     10,    15,   99,
                            100,    999,     1000, 1001, 9999, 10000, 12345.5f, 30000, 99999, 1e6f, 1.23456789e8f,
                            3e38f};
    // The values harness::read_from_file returns are added to the fixed list as more candidates.
    for (const float x : harness::read_from_file()) v.push_back(x);
    return v;
}();

// Seeding the mt19937 from the constructor argument makes a failing run repeat exactly from the
// seed the test prints.
struct Sweep : CharsGame {
    std::mt19937 rng;
    explicit Sweep(unsigned seed) : rng(seed) {
        for (int r = 0; r < 6; ++r) character(r, "壊");
        for (int r = 0; r < 4; ++r) join(r);
        // odd picks a candidate by modulo, and often(in) holds for about in percent of draws,
        // because rng() % 100 < in.
        auto odd = [&] { return kOdd[rng() % std::size(kOdd)]; };
        auto often = [&](int in) { return static_cast<int>(rng() % 100) < in; };
        for (int r = 0; r < 6; ++r)
            for (int f = 0; f < 40; ++f)
                if (often(15)) g.ROSTER(r, f) = odd();
        // Raw 32-bit draws cast to int32_t, so a total can come out negative as well as huge.
        for (int r = 0; r < 6; ++r)
            for (int k = 0; k < 6; ++k)
                if (often(15)) g.ROSTER_TOTALS(r, k) = static_cast<std::int32_t>(rng());
        // Rules 1 to 73 are open to damage; rule 0 is left alone.
        for (int i = 1; i < 74; ++i)
            if (often(10)) g.RULES(i) = odd();
        for (int k = 0; k < 15; ++k)
            for (int f = 0; f < 18; ++f)
                if (often(5)) g.CLASSES(k, f) = odd();
        for (int k = 0; k < 15; ++k)
            if (often(5)) g.LEVEL_FACTORS(k) = odd();
        for (int r = 0; r < 8; ++r)
            for (int f = 0; f < 11; ++f)
                if (often(10)) g.RACES(r, f) = odd();
        for (int i = 0; i < 121; ++i)
            for (int f = 0; f < 27; ++f)
                if (often(3)) g.ITEMS(i, f) = odd();
        for (int s = 0; s < 81; ++s)
            for (int f = 0; f < 6; ++f)
                if (often(3)) g.SPELLS(s, f) = odd();
        // The party's size and members stay sound: the panels treat a member naming no row as an error.
        for (int i = 9; i < 21; ++i)
            if (often(10)) g.PARTY(i) = odd();
        if (often(20)) g.WORK.difficulty = 0;
        // A value from 0 to 19, so it can name a row the sweep never filled.
        g.WORK.current_char = static_cast<float>(rng() % 20);
        g.WORK.mouse_y = often(30) ? odd() : 1000;
    }
    // A random player: keys, clicks and typed lines.
    Script player(int n) {
        static const std::string keys = "0123456789AaBbCcFfHhKkNnOoYyZz+-*/=\r";
        Script s;
        for (int i = 0; i < n; ++i) {
            // Draws 0 to 5 give a key (60%), 6 to 8 a click (30%) and 9 a typed line (10%).
            const unsigned pick = rng() % 10;
            if (pick < 6) {
                s.key(std::string(1, keys[rng() % keys.size()]));
            } else if (pick < 9) {
                // Clicks fall anywhere in a 640 by 432 area.
                s.click(static_cast<int>(rng() % 640), static_cast<int>(rng() % 432));
            } else {
                static const char* lines[] = {"", "5", "1e30", "名前", "a,b", "2.5"};
                s.line(lines[rng() % std::size(lines)]);
            }
        }
        return s;
    }
};

// a is taken by value, so the result is a's items followed by b's, and the caller's scripts are
// left unchanged.
Script joined(Script a, const Script& b) {
    for (const auto& i : b.items) a.items.push_back(i);
    return a;
}

TEST(DamagedValues, NoScreenFailsOnDamagedRostersAndRules) {
    for (unsigned seed = 1; seed <= 80; ++seed) {
        for (int which = 0; which < 3; ++which) {
            // seed * 3 + which gives every run its own seed, from 3 (seed 1, part 0) to 242 (seed
            // 80, part 2).
            Sweep t(seed * 3 + static_cast<unsigned>(which));
            try {
                if (which == 0) {
                    LOOK(t.g);
                    t.run(CHARA, t.player(120));
                } else if (which == 1) {
                    // The second key comes from the seed, so seed 7 gives "123456"[1], which is
                    // "2", and the six choices take turns.
                    t.run(TRAIN, joined(Script().key("2").key(std::string(1, "123456"[seed % 6])).key("4"),
                                        t.player(80)));
                } else {
                    t.run(TRAIN, joined(Script().keys("3xx6xx"), t.player(80)));
                }
            } catch (const plat::GameError& e) {
                ADD_FAILURE() << "seed " << seed << " part " << which << ": error " << e.number << " at "
                              << e.where.file << ":" << e.where.line;
            }
        }
    }
}

}  // namespace
