/*
 * Builds the member line that the party panels share, at the columns a LineColumns gives, and
 * keeps each party slot together with its MEMBER_STATE row when two are exchanged. Slot numbers
 * are 1-based while MEMBER_STATE rows are 0-based, hence the s - 1 throughout.
 */
#include "party/party_detail.h"

#include <string>
#include <utility>

#include "data/battle_state.h"
#include "data/characters.h"
#include "data/rules.h"
#include "platform/platform.h"
#include "ui/text.h"

namespace party_detail {

const char* hp_mark(const Game& g, int s, int r) {
    const float change = g.MEMBER_STATE(s - 1, field::member_state::hp_per_step);
    // Poison shows "-" even when items regenerate more than they drain.
    if (change < 0 || poisoned(condition_code(g, r))) return "-";
    if (change > 0) return "+";
    return " ";
}

void print_hp(Game& g, int r) {
    static const std::string slash = " /";
    g.scr.print_using("####@", {static_cast<double>(g.ROSTER(r, field::roster::hp)), slash});
}

void member_line(Game& g, int row, int s, int r, const LineColumns& c) {
    // Stored codes that name no alignment or class show nothing.
    print_at(g, row, c.name, g.ROSTER_NAMES(r));
    if (g.RULES(field::rules::use_alignments) == 1)
        print_at(g, row, c.alignment, g.ALIGNMENT_NAMES(roster_alignment(g, r)));
    const int cls = roster_class(g, r);
    print_at(g, row, c.cls, cls < 0 ? std::string() : g.CLASS_NAMES(cls));
    g.scr.locate(row, c.ac);
    // The shown armour class is MEMBER_STATE's value less the roster's ac_bonus, so a bonus of 2
    // turns 5 into 3.
    g.scr.print_number(static_cast<double>(g.MEMBER_STATE(s - 1, field::member_state::ac)) -
                       static_cast<double>(g.ROSTER(r, field::roster::ac_bonus)));
    print_at(g, row, c.mark, hp_mark(g, s, r));
    g.scr.locate(row, c.hp);
    print_hp(g, r);
    g.scr.locate(row, c.max_hp);
    g.scr.print_number(g.ROSTER(r, field::roster::max_hp));
}

void swap_slots(Game& g, int a, int b) {
    // Slot a lives in PARTY at members - 1 + a, so slot 1 is the members cell itself.
    std::swap(g.PARTY(field::party::members - 1 + a), g.PARTY(field::party::members - 1 + b));
    for (int f = 0; f < field::member_state::fields; ++f)
        std::swap(g.MEMBER_STATE(a - 1, f), g.MEMBER_STATE(b - 1, f));
}

}  // namespace party_detail
