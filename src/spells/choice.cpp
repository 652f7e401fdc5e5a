// The spell choice window and castability, payment, and learning.
#include "ui/choice.h"

#include <algorithm>
#include <array>
#include <climits>
#include <string>

#include "data/arith.h"
#include "data/characters.h"
#include "data/classes.h"
#include "data/packing.h"
#include "data/rules.h"
#include "data/spells.h"
#include "platform/numfmt.h"
#include "platform/sjis.h"
#include "spells/detail.h"
#include "spells/spells.h"
#include "ui/text.h"

using plat::sj;
using namespace spells_detail;

namespace {

// The roster row in WORK.current_char, or -1.
int current_row(const Game& g) {
    // Any value outside the roster table gives -1, which every entry point here treats as no
    // character.
    const long long r = whole(g.WORK.current_char);
    return r >= 0 && r < field::roster::rows ? static_cast<int>(r) : -1;
}

// The one-character label of list position n (1-40).
std::string spell_label(int n) {
    // Positions 1-9 take digits, 10-35 the letters A-Z (10 + 55 is 'A'), 36-40 the five signs; any
    // position past 40 takes '='.
    if (n <= 9) return std::string(1, static_cast<char>('0' + n));
    if (n <= 35) return std::string(1, static_cast<char>(n + 55));
    static constexpr char tail[] = {'+', '-', '*', '/', '='};
    return std::string(1, tail[std::min(n - 36, 4)]);
}

// The school question's wait: 0 holy, 1 magic, 2 back.
int ask_school(Game& g, int P) {
    for (;;) {
        const Choice c = wait_choice(g);
        if (c.click) {
            // Clicks outside the boxes' band are ignored; inside it x splits at 305 and 460, so
            // the gaps between boxes count for their neighbours.
            if (c.x < 170 || c.x > 594 || c.y < P + 24 || c.y > P + 52) continue;
            return c.x < 305 ? 0 : c.x > 460 ? 2 : 1;
        }
        if (c.key == "1") return 0;
        if (c.key == "2") return 1;
        if (c.key == "0") return 2;
    }
}

void draw_school_question(Game& g, int P, int d) {
    g.scr.draw_text(184, P - d, sj("どちらの") + g.TERMS(field::terms::spell) + sj("を唱えますか ?"), 15);
    static constexpr std::array<int, 3> x1{170, 324, 478};
    for (int x : x1) {
        g.scr.box(x, P + 24, x + 116, P + 52, 15);
        g.scr.fill_box(x + 1, P + 25, x + 115, P + 51, 1);
    }
    g.scr.draw_text(158, P + 29, "1", 13);
    g.scr.draw_text(196, P + 29, g.TERMS(field::terms::holy_spell), 13);
    g.scr.draw_text(312, P + 29, "2", 13);
    g.scr.draw_text(350, P + 29, g.TERMS(field::terms::magic_spell), 13);
    g.scr.draw_text(466, P + 29, "0", 13);
    g.scr.draw_text(504, P + 29, sj("戻る"), 13);
}

// Lays the school's spells out in columns of 8 rows starting at text row R - 1. More spells make
// narrower columns: 33 or more give 12-character names at a 16-column pitch, 25-32 give 16 at 20,
// fewer give 18 at 24. With 20 spells, position 11 (k = 10) lands in column 24, row R + 1.
void list_spells(Game& g, int r, int school, int R) {
    const int N = static_cast<int>(whole(g.WORK(work_run::school_spells + school)));
    const int W = N >= 33 ? 12 : N >= 25 ? 16 : 18;
    const int pitch = N >= 33 ? 16 : N >= 25 ? 20 : 24;
    const std::vector<int> list = school_list(g, school);
    for (std::size_t k = 0; k < list.size(); ++k) {
        const int s = list[k];
        const int n = static_cast<int>(k) + 1;
        const int C = static_cast<int>(k / 8) * pitch;
        const int row = static_cast<int>(k % 8) + R - 1;
        // Entries that would leave the 24 x 80 text screen are skipped, not wrapped.
        if (row < 0 || row > 23 || C + W + 3 > 79) continue;
        const bool known = knows_spell(g, r, s);
        g.scr.color(known ? 4 : 1);
        g.scr.locate(row, C + W + 2);
        // The number beside a name is its MP cost in points mode, else its spell level.
        g.scr.print_using("##", {static_cast<double>(points_mode(g) ? spell_mp(g, s) : spell_level(g, s))});
        int label = 1, name = 3;
        // An unknown spell keeps the first colour pair, and a known one the character cannot pay
        // for takes the second. Only a known, payable spell gets a box behind its name, placed in
        // pixels at 8 x 18 per text cell.
        if (known && !payable(g, r, s)) {
            label = 2, name = 5;
        } else if (known) {
            label = 6, name = 13;
            g.scr.box(8 * C + 10, 18 * row, 8 * C + 8 * W + 15, 18 * row + 16, 15);
            g.scr.fill_box(8 * C + 11, 18 * row + 1, 8 * C + 8 * W + 14, 18 * row + 15, 1);
        }
        g.scr.draw_text(8 * C + 14, 18 * row, plat::cut_whole(g.SPELL_NAMES(s), static_cast<std::size_t>(W)),
                        name);
        write_at(g, row, C, label, spell_label(n));
    }
}

}  // namespace

// Shows the spell list of the character in WORK.current_char. WORK.spell_window comes in as the
// pixel top of the question and goes out as the chosen school, which SPK reads. Back, or no
// character, leaves spell_window 2 and spell_row 0; a listed school leaves its spell count in
// spell_row.
void SPS(Game& g) {
    const int r = current_row(g);
    const int P = static_cast<int>(std::clamp<long long>(whole(g.WORK.spell_window), 0, 431));
    const int R = static_cast<int>(std::clamp<long long>(whole(g.WORK.spell_row), 0, 23));
    // At P 300 or below, the question text is raised 12 pixels above the boxes.
    const int d = P > 300 ? 0 : 12;
    const auto back = [&] {
        g.WORK.spell_window = 2;
        g.WORK.spell_row = 0;
    };
    if (r < 0) return back();
    int school;
    // A school with a max of 0 sends the character straight to the other school without asking.
    if (uses_max(g, r, 0) == 0) {
        school = 1;
    } else if (uses_max(g, r, 1) == 0) {
        school = 0;
    } else {
        draw_school_question(g, P, d);
        school = ask_school(g, P);
    }
    for (;;) {
        if (school == 2) return back();
        // Blanks the list rows, R - 2 to R + 6, and clears the question before the list is drawn.
        for (int row = R - 2; row <= R + 6; ++row)
            if (row >= 0 && row <= 23) blank_at(g, row, 0, 79);
        g.scr.fill_box(158, P - d, 594, P + 52, 0);
        // A school with no spells waits for another answer instead of listing.
        if (whole(g.WORK(work_run::school_spells + school)) != 0) break;
        school = ask_school(g, P);
    }
    list_spells(g, r, school, R);
    g.scr.color(6);
    g.WORK.spell_window = static_cast<float>(school);
    g.WORK.spell_row = static_cast<float>(school_list(g, school).size());
}

// spell_result comes in as the 1-based list position and is cleared at once. It becomes the spell
// number only when the spell is known and payable and, for memory types 1 and 3, the level reaches
// the class's start + (spell level - 1) x step. With start 3 and step 2, a level 4 spell needs
// level 9.
void SPK(Game& g) {
    const int r = current_row(g);
    const long long school = whole(g.WORK.spell_window);
    const long long n = whole(g.WORK.spell_result);
    g.WORK.spell_result = 0;
    if (r < 0 || school < 0 || school > 1) return;
    const std::vector<int> list = school_list(g, static_cast<int>(school));
    if (n < 1 || n > static_cast<long long>(list.size())) return;
    const int s = list[static_cast<std::size_t>(n - 1)];
    if (!knows_spell(g, r, s) || !payable(g, r, s)) return;
    const int mem = spell_memory(g, s);
    if (mem == 1 || mem == 3) {
        const int cls = roster_class(g, r);
        if (cls < 0) return;
        const int col = school == 0 ? field::classes::holy_start : field::classes::magic_start;
        const double need = g.CLASSES(cls, col) + (spell_level(g, s) - 1) * g.CLASSES(cls, col + 1);
        if (roster_level(g, r) < need) return;
    }
    g.WORK.spell_result = static_cast<float>(s);
}

// Pays for spell WORK.spell_code. In points mode its MP cost comes off the school's current uses.
// Otherwise the cost is one in the decimal digit of its level, so a level 3 spell subtracts 100.
void SPU(Game& g) {
    const int r = current_row(g);
    const long long s = whole(g.WORK.spell_code);
    if (r < 0 || s < 1 || s > 80) return;
    const int sp = static_cast<int>(s);
    const int school = sp > 40 ? 1 : 0;
    std::int32_t& now = uses_now(g, r, school);
    if (points_mode(g)) {
        // Held at INT32_MIN so a large cost cannot wrap the 32-bit count.
        now = static_cast<std::int32_t>(
            std::max<long long>(static_cast<long long>(now) - spell_mp(g, sp), INT32_MIN));
    } else if (const int lv = spell_level(g, sp); lv >= 1) {
        long long p = 1;
        for (int i = 1; i < lv; ++i) p *= 10;
        now = static_cast<std::int32_t>(std::max<long long>(static_cast<long long>(now) - p, INT32_MIN));
    }
    const int mem = spell_memory(g, sp);
    // Memory types 2 and 3 lower the spell's digit in its packed field by one: spell 7 takes 10
    // from field spells + 1.
    if ((mem == 2 || mem == 3) && knows_spell(g, r, sp)) {
        float& f = g.ROSTER(r, field::roster::spells + (sp - 1) / 5);
        long long p = 1;
        for (int i = 0; i < (sp - 1) % 5; ++i) p *= 10;
        f -= static_cast<float>(p);
    }
    // Memory types 1 and 3 cost a level; falling below level 1 makes the character lost, with
    // experience 0.
    if (mem == 1 || mem == 3) {
        g.ROSTER(r, field::roster::level) -= 1;
        if (roster_level(g, r) < 1) {
            g.ROSTER(r, field::roster::status) = field::condition::lost;
            g.ROSTER_TOTALS(r, field::roster_totals::experience) = 0;
        }
    }
}

namespace {

// Five spells per roster field, one decimal digit each; only a digit of exactly 1 counts here.
bool knows_exactly(const Game& g, int r, int s) {
    return packing::digit(g.ROSTER(r, field::roster::spells + (s - 1) / 5), (s - 1) % 5) == 1;
}

// One school of SPM; true when a new spell was learnt.
bool learn_school(Game& g, int r, int school, long long L, bool learn) {
    const int cls = roster_class(g, r);
    const bool has =
        cls >= 0 && packing::digit(g.CLASSES(cls, field::classes::flags), school == 0 ? 3 : 2) != 0;
    const int col = school == 0 ? field::classes::holy_start : field::classes::magic_start;
    const long long start = cls >= 0 ? held(g.CLASSES(cls, col), -1000, 1000) : 0;
    long long step = cls >= 0 ? held(g.CLASSES(cls, col + 1), -1000, 1000) : 1;
    if (step < 1) step = 1;
    const int H = held(g.RULES(field::rules::holy_max_level + school), 1, 9);
    const int first = 40 * school + 1;

    // A class with the school's flag opens every level up to H. Otherwise a level is open only
    // when the character knows one of its spells exactly and lacks another.
    std::array<bool, 10> avail{};
    bool any = false;
    for (int lv = 1; lv <= H; ++lv) {
        if (has) {
            avail[lv] = true;
        } else {
            bool knows = false, missing = false;
            for (int s = first; s < first + 40; ++s) {
                if (spell_level(g, s) != lv) continue;
                if (knows_exactly(g, r, s))
                    knows = true;
                else if (!knows_spell(g, r, s))
                    missing = true;
            }
            avail[lv] = knows && missing;
        }
        any = any || avail[lv];
    }
    // With no open level nothing is learnt and both uses are left as they were.
    if (!any) return false;
    // T is the highest level reached: start 3, step 2, L 8 gives floor(5 / 2) + 1 = 3.
    const long long T = static_cast<long long>(arith::int_floor(static_cast<double>(L - start) / step)) + 1;

    bool learnt = false;
    if (learn) {
        const long long top = std::min<long long>(T, H);
        const int ab = ability(g, r, school == 0 ? 3 : 2);
        const double B = 2 * (ab - arith::int_floor((g.WORK.difficulty + 1) / 2));
        const bool realms = whole(g.RULES(field::rules::spell_schools)) != 0;
        const int own = school == 0 ? roster_holy_realm(g, r) : roster_magic_realm(g, r);
        for (int s = first; s < first + 40; ++s) {
            const int lv = spell_level(g, s);
            if (!learnable(g, s) || lv > top || !avail[lv]) continue;
            if (realms && spell_realm(g, s) != 0 && (own == 0 || own != spell_realm(g, s))) continue;
            // The draw is against the learning rate plus B, twice the ability less half of
            // difficulty + 1 (ability 15, difficulty 3 gives 26). The draw comes before the known
            // check, so a known spell still takes one.
            if (100 * rnd(g) > spell_learning_rate(g, s) + B) continue;
            if (knows_spell(g, r, s)) continue;
            set_knows_spell(g, r, s, true);
            learnt = true;
        }
    }

    std::int32_t& mx = uses_max(g, r, school);
    std::int32_t& now = uses_now(g, r, school);
    std::array<long long, 9> u{};
    long long M = 0, place = 1;
    for (int i = 0; i < 9; ++i, place *= 10) {
        if (!avail[i + 1]) continue;
        if (i < H)
            u[i] = std::min<long long>(
                9, static_cast<long long>(arith::int_floor(((L - start - step * i) * 2.0 + 1) / step)) + 2);
        if (u[i] < 0 || i + 1 > T) u[i] = 0;
        if (learn && !points_mode(g)) u[i] = std::max<long long>(u[i], level_digit(mx, i + 1));
        M += u[i] * place;
    }
    // Without the class flag, each level's max is the count of exactly known spells of it, at most
    // 9.
    if (!has) {
        M = 0;
        place = 1;
        for (int lv = 1; lv <= H; ++lv, place *= 10) {
            int n = 0;
            for (int s = first; s < first + 40; ++s)
                if (spell_level(g, s) == lv && knows_exactly(g, r, s)) ++n;
            M += std::min(n, 9) * place;
        }
    }
    // Points mode keeps one total, level x uses: 1 x 7 + 2 x 5 + 3 x 3 = 26.
    if (points_mode(g)) {
        M = 0;
        for (int i = 0; i < 9; ++i) M += (i + 1) * u[i];
    }
    // The max never falls.
    if (M < mx) M = mx;
    if (points_mode(g)) {
        // Current points rise by the same amount as the max, never below 0.
        now = static_cast<std::int32_t>(std::max<long long>(0, static_cast<long long>(now) + M - mx));
    } else {
        // Each level moves by its own change, so no level lends uses to another.
        long long rebuilt = 0;
        place = 1;
        for (int lv = 1; lv <= 9; ++lv, place *= 10) {
            const long long d = level_digit(now, lv) + level_digit(M, lv) - level_digit(mx, lv);
            rebuilt += std::clamp<long long>(d, 0, 9) * place;
        }
        now = static_cast<std::int32_t>(rebuilt);
    }
    mx = static_cast<std::int32_t>(M);
    return learnt;
}

}  // namespace

// Runs learning for both schools at the level in WORK.spell_code, held to ±1000; a spell_result of
// 1 rebuilds the uses without learning. The magic school is always run, as its call comes before
// the ||. The message row follows the level-up ability mode.
void SPM(Game& g) {
    const int r = current_row(g);
    if (r < 0) return;
    const long long L = std::clamp<long long>(whole(g.WORK.spell_code), -1000, 1000);
    const bool learn = whole(g.WORK.spell_result) != 1;
    bool learnt = learn_school(g, r, 0, L, learn);
    learnt = learn_school(g, r, 1, L, learn) || learnt;
    g.scr.locate(whole(g.RULES(field::rules::levelup_ability_mode)) == 1 ? 17 : 19, 23);
    if (learnt) {
        g.scr.print(sj("新しい"));
        g.scr.print(g.TERMS(field::terms::spell));
        g.scr.print(sj("を習得した"));
    }
}
