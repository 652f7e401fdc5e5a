// Floor traps: the pit and the cave-in hurt every member, the poison pool and fog poison them.
#include <algorithm>

#include "data/arith.h"
#include "data/battle_state.h"
#include "data/characters.h"
#include "data/floors.h"
#include "data/rules.h"
#include "dungeon/dungeon.h"
#include "dungeon/walk.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/text.h"
#include "ui/ui.h"

using plat::sj;
namespace ft = field::features;

namespace walk {

namespace {

// A member's escape value: agility and luck as the panel last computed them.
double escape_value(const Game& g, int s) {
    // member_state is indexed from 0, but the party slot s counts from 1.
    return g.MEMBER_STATE(s - 1, field::member_state::abilities + 4) +
           g.MEMBER_STATE(s - 1, field::member_state::abilities + 6);
}

void hurt(Game& g, int s, int r) {
    // Whole numbers kept in doubles: a damaged maximum may be far beyond any integer type.
    const double m = static_cast<double>(arith::round_away(g.ROSTER(r, field::roster::max_hp)));
    // Damage is a rule percentage of the rounded maximum. For example, a maximum of 57 at 20 gives
    // floor(11.4) = 11; a passed escape roll halves it to 5, and with 3 hp left only 3 is taken.
    double d = arith::int_floor(rule_pit_damage(g) * m / 100);
    // The roll scales with difficulty; the damage is halved when it falls below the member's
    // escape value.
    if (3 * g.WORK.difficulty * g.p.rnd() < escape_value(g, s)) d = arith::int_floor(d / 2);
    d = std::max(d, 1.0);
    float& hp = g.ROSTER(r, field::roster::hp);
    // Damage never exceeds the rounded hp, and it is at least 1 even when the percentage rounds to
    // 0.
    d = std::min(d, static_cast<double>(arith::round_away(hp)));
    hp -= static_cast<float>(d);
    g.scr.locate(15 + s, 55);
    // The new hp is printed on the member's own row, 15 + s.
    g.scr.print_using("####", {static_cast<double>(hp)});
    float& status = g.ROSTER(r, field::roster::status);
    // Only a status below dead changes. An hp under 1 is death, and two waits hold the message.
    if (status < field::condition::dead && hp < 1) {
        status = field::condition::dead;
        print_at(g, 10, 26, g.ROSTER_NAMES(r) + sj(" は死んだ"));
        TMWAIT(g);
        TMWAIT(g);
    }
    blanks(g, 10, 24, 40);
}

// The reverse of hurt's test: poison strikes when the roll exceeds the escape value. The last
// three digits of the status are kept and the thousands set to 1, so a status of 2 becomes 1002.
void poison(Game& g, int s, int r) {
    // One number is drawn per member even when the status already bars poisoning.
    const double u = g.p.rnd();
    float& status = g.ROSTER(r, field::roster::status);
    if (status < field::condition::stoned && 3 * g.WORK.difficulty * u > escape_value(g, s))
        status = static_cast<float>(1000 + arith::mod(arith::round_away(status), 1000));
}

}  // namespace

Section FLOOR_TRAP(Game& g) {
    const int c = g.CELL_FEATURE;
    MESSAGE_BOX(g);
    // Any feature that is not a pit, cave-in or poison pool is announced as fog.
    const char* text = c == ft::pit           ? "落とし穴だ !"
                       : c == ft::cave_in     ? "  落盤だ !"
                       : c == ft::poison_pool ? " 毒の池だ !"
                                              : " 毒の霧だ !";
    write_at(g, 9, 34, 6, sj(text));
    WAIT_ANY_INPUT(g);
    const bool damage = c == ft::pit || c == ft::cave_in;
    for (int s = 1; s <= members(g); ++s) {
        const int r = member_row(g, s);
        // A slot without a roster row is skipped.
        if (r < 0) continue;
        if (damage)
            hurt(g, s, r);
        else
            poison(g, s, r);
    }
    CLEAR_MESSAGE_ROWS(g);
    REDRAW_VIEW(g);
    return Section::DUNGEON_INPUT;
}

}  // namespace walk
