// The training grounds' table of the experience each level needs.
#include <algorithm>
#include <string>

#include "characters/detail.h"
#include "characters/training.h"
#include "data/characters.h"
#include "data/classes.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/text.h"
#include "ui/ui.h"

using plat::sj;

namespace chars {

namespace {

constexpr long long kShown = 1000000000;  // from here a requirement is too wide for its field
constexpr long long kHeld = 100000000000000000;

// The highest level reachable below 1,000,000,000 when the last increment d goes on from e20.
// Whole numbers: a real sum near 1E+09 would stop growing for a small d and never end.
int level_limit(long long e20, long long d) {
    if (static_cast<double>(e20) + 980.0 * static_cast<double>(d) < kShown) return 999;
    int level = 20;
    long long t = e20;
    while (level < 999) {
        t += d;
        if (t > kShown) return level;
        ++level;
    }
    return level;
}

// A requirement, held far beyond anything shown so that differences stay within 64 bits.
long long need(const Game& g, int k, int level) {
    return std::clamp(class_experience_for_level(g, k, level), -kHeld, kHeld);
}

void EXP_TABLE_ROW(Game& g, int k) {
    if (!class_in_use(g, k)) return;
    const int c0 = (k % 8) * 9;
    write_at(g, 0, c0 + 9, 7, plat::cut_whole(g.CLASS_NAMES(k), 8));
    g.scr.color(6);
    for (int level = 2; level <= 20; ++level) {
        const long long e = need(g, k, level);
        g.scr.locate(level, c0 + 8);
        if (e < kShown) {
            g.scr.print_using("#########", {static_cast<double>(e)});
        } else {
            g.scr.print(sj("表示不能"));
        }
    }
    const long long e20 = need(g, k, 20);
    const long long d = e20 - need(g, k, 19);
    write_at(g, 21, 0, 7, sj("21以降"));
    if (d > 99999999) g.scr.print(" +");
    g.scr.color(6);
    if (d >= kShown) {
        print_at(g, 21, c0 + 8, sj("表示不能"));
    } else if (d > 99999999) {
        g.scr.locate(21, c0 + 8);
        g.scr.print_using("#########", {static_cast<double>(d)});
    } else {
        // The plus sign stands just left of the digits, whose last is always in column c0 + 16.
        int digits = 1;
        for (long long v = d; v >= 10; v /= 10) ++digits;
        g.scr.locate(21, c0 + 16 - digits);
        g.scr.print_using(std::string("@").append(static_cast<std::size_t>(digits), '#'),
                          {std::string("+"), static_cast<double>(d)});
    }
    write_at(g, 22, 0, 7, sj("レベル上限"));
    g.scr.color(6);
    g.scr.locate(22, c0 + 14);
    g.scr.print_using("###", {static_cast<double>(level_limit(e20, d))});
}

void page(Game& g, int first, int last) {
    bool any = false;
    for (int k = first; k <= last; ++k) any = any || class_in_use(g, k);
    if (!any) return;
    g.scr.cls();
    write_at(g, 0, 0, 7, "LEVEL");
    for (int level = 2; level <= 20; ++level) {
        g.scr.locate(level, 0);
        g.scr.print_using("##", {static_cast<double>(level)});
    }
    print_at(g, 21, 0, sj("21以降"));
    for (int k = first; k <= last; ++k) EXP_TABLE_ROW(g, k);
    WAT(g);
}

}  // namespace

Train experience_table(Training& t) {
    page(t.g, 0, 7);
    page(t.g, 8, 14);
    return Train::TRAINING_MENU;
}

}  // namespace chars
