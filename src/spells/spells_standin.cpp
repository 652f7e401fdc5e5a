// STAND-IN for the spells until they are built: enough for the battle to choose and announce spells.
#include "data/arith.h"
#include "data/characters.h"
#include "data/spells.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "spells/spells.h"
#include "ui/text.h"
#include "ui/ui.h"

namespace {

int roster_row(const Game& g) { return static_cast<int>(arith::round_away(g.WORK.current_char)); }

}  // namespace

// The school by the two maxima; lists nothing.
void SPS(Game& g) {
    const int r = roster_row(g);
    g.WORK.spell_row = 0;
    if (r < 0 || r > 19) {
        g.WORK.spell_window = 2;
    } else if (g.ROSTER_TOTALS(r, field::roster_totals::holy_max) > 0) {
        g.WORK.spell_window = 0;
    } else if (g.ROSTER_TOTALS(r, field::roster_totals::magic_max) > 0) {
        g.WORK.spell_window = 1;
    } else {
        g.WORK.spell_window = 2;
    }
}

// The e-th spell of the school that the character knows, by level and number; else 0.
void SPK(Game& g) {
    const int r = roster_row(g);
    const long long e = arith::round_away(g.WORK.spell_result);
    const int first = g.WORK.spell_window == 1 ? 41 : 1;
    int seen = 0;
    g.WORK.spell_result = 0;
    if (r < 0 || r > 19) return;
    for (int level = 1; level <= 9; ++level) {
        for (int s = first; s < first + 40; ++s) {
            if (spell_level(g, s) != level || !knows_spell(g, r, s)) continue;
            if (++seen == e) {
                g.WORK.spell_result = static_cast<float>(s);
                return;
            }
        }
    }
}

void SPU(Game&) {}
void SPM(Game&) {}

// The cast line and its pause; the first school's effect 14 sends the party to town.
void SPL(Game& g) {
    const long long code = arith::round_away(g.WORK.spell_code);
    const int s = static_cast<int>(code % 100);
    if (s < 1 || s > 80) return;
    const long long target = arith::round_away(g.WORK.caster_target);
    if (code / 100 == 1) {
        const int r = static_cast<int>(target / 100);
        if (r < 0 || r > 19) return;
        write_at(g, 8, 24, 5,
                 g.ROSTER_NAMES(r) + plat::sj(" は ") + g.SPELL_NAMES(s) + plat::sj(" を唱えた"));
    } else {
        const int grp = static_cast<int>((target / 100) % 10);
        const long long m = grp >= 0 && grp <= 3 ? arith::round_away(g.GROUPS(grp)) : -1;
        if (m < 0 || m > 119) return;
        const int shown = g.GROUP_UNIDENTIFIED(grp) == 0 ? 0 : 1;
        write_at(g, 8, 24, 3,
                 g.MONSTER_NAMES(static_cast<int>(m), shown) + plat::sj(" は ") + g.SPELL_NAMES(s) +
                     plat::sj(" を唱えた"));
    }
    TMWAIT(g);
    if (s <= 40 && g.SPELLS(s, field::spells::effect) == 14) g.WORK.spell_code = 2500;
}

void MRCH(Game& g) { g.WORK.miracle_no = 0; }
void MIRACLE(Game&) {}
void SPR(Game&) {}
