// Disabling spells of both schools, and taking the monsters' remaining spells.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "data/arith.h"
#include "data/characters.h"
#include "data/items.h"
#include "data/monsters.h"
#include "data/packing.h"
#include "data/rules.h"
#include "platform/sjis.h"
#include "spells/cast.h"
#include "spells/detail.h"
#include "ui/ui.h"

using plat::sj;
using namespace spells_detail;
namespace ms = field::monster_state;
namespace mst = field::member_state;
namespace ro = field::roster;

// Returns true when one of the member's counting items nullifies petrification (kind 3) or
// paralysis (any other kind). The first item whose draw comes under its chance ends the search.
bool item_nullifies_condition(Game& g, int r, int kind) {
    const bool stone = kind == 3;
    for (int j = 1; j <= item_slots(g); ++j) {
        const double x = roster_slot(g, r, j);
        const int i = slot_item(x);
        if (x == 0 || i == 0) continue;
        // An item counts if it is of kind 6, equipped, or carried with carry-mask bit 6 for stone
        // or bit 8 for paralysis.
        const bool counts = item_kind(g, i) == 6 || slot_equip(x) != 0 ||
                            packing::bit(item_carry_mask(g, i), stone ? 6 : 8) == 1;
        if (!counts) continue;
        // It also needs a resist cell of 10000 or more and a gaze column whose high part is not 2
        // before it draws. With a chance of 30, a draw under 0.3 nullifies.
        if (item_resist_cell(g, i, stone ? ItemResist::petrify : ItemResist::paralysis) < 10000) continue;
        if (packing::high(g.ITEMS(i, stone ? field::items::gaze_mode : field::items::gaze_nullify)) == 2) continue;
        const int chance = stone ? item_petrify_nullify(g, i) : item_paralysis_nullify(g, i);
        if (rnd(g) * 100 < chance) return true;
    }
    return false;
}

namespace {

void name_and(Cast& c, const std::string& name, const char* text) {
    say(c.g, name);
    say(c.g, sj(text));
}

void name_spell_and(Cast& c, const std::string& name, const char* text) {
    say(c.g, name);
    say(c.g, sj(" は"));
    say(c.g, c.g.TERMS(field::terms::spell));
    say(c.g, sj(text));
}

}  // namespace

void holy_disable(Cast& c) {
    Game& g = c.g;
    const int T = c.T;
    // A character's cast, or T 12 from either side, acts on monsters. T 8 paralyses, 9 kills, 10
    // seals spells and any other T lowers resistance; T 12 is never resisted.
    if (!c.monster_cast() || T == 12) {
        c.walk_monsters([&](int grp, int m) {
            c.clear_spell_message();
            const int mon = group_monster(g, grp);
            bool resisted = false;
            if (T == 8) {
                // The draw is made whether or not the monster's kind resists paralysis.
                const double draw = rnd(g);
                resisted = c.mstate(grp, m, ms::spell_resistance) > draw * 100 || monster_switch_cell(g, mon, MonsterSwitch::paralysis_resist) > 9999;
                if (!resisted) {
                    c.monster_level_margin();
                    // The level margin gives a second chance to resist, 2 × min(margin, 25) + 25
                    // percent. Margin 0 gives 25% and margin 25 or more gives 75%.
                    resisted = 2 * std::min(c.margin, 25) + 25 > rnd(g) * 100;
                }
            } else if (T != 12) {
                resisted =
                    T == 9 ? c.monster_resists(grp, m, 13, 4, 43) : c.monster_resists(grp, m, 10, 2, 20);
            }
            if (resisted) {
                c.say_monster_resisted();
                TMWAIT(g);
                // Only the death form clears the rows after a resisted message.
                if (T == 9) c.clear_battle_rows();
                return;
            }
            const std::string& name = c.monster_name(grp);
            if (T == 8) {
                c.mstate(grp, m, ms::condition) = 1;
                name_and(c, name, " は麻痺してしまった");
                TMWAIT(g);
            } else if (T == 9) {
                c.mstate(grp, m, ms::hp) = 0;
                name_and(c, name, " は倒れた");
                credit_kill(g, grp, c.caster);
                TMWAIT(g);
                c.clear_battle_rows();
            } else if (T == 10) {
                name_spell_and(c, name, "を封じられた");
                float& seals = c.mstate(grp, m, ms::seals);
                // The ones digit of seals becomes 1 and the higher digits stay, so 37 becomes 31.
                seals = static_cast<float>(whole(seals) / 10 * 10 + 1);
                TMWAIT(g);
            } else {
                name_spell_and(c, name, "抵抗力を減らされた");
                float& res = c.mstate(grp, m, ms::spell_resistance);
                // Resistance falls by param(4) and stops at 0.
                res -= static_cast<float>(c.param(4));
                if (res < 0) res = 0;
                TMWAIT(g);
            }
        });
        return;
    }
    c.walk_members(18000, [&](int p, int r) {
        c.clear_spell_message();
        g.scr.color(3);
        bool resisted = c.member_resists(T == 8 ? 60 : T == 9 ? 50 : 40, T == 9 ? 40 : 30);
        // Only paralysis also checks the member's items, after the member's own roll has failed.
        if (!resisted && T == 8) resisted = item_nullifies_condition(g, r, 2);
        if (resisted) {
            c.say_member_resisted();
            return;
        }
        const std::string& name = c.member_name(p);
        float& status = g.ROSTER(r, ro::status);
        if (T == 8) {
            const long long st = whole(status);
            // Paralysis sets the hundreds digit of the status to 1 and keeps the digits above and
            // the last two, so 12034 becomes 12134.
            status = static_cast<float>(st / 1000 * 1000 + 100 + st % 100);
            name_and(c, name, " は麻痺してしまった");
            TMWAIT(g);
        } else if (T == 9) {
            status = field::condition::dead;
            g.ROSTER(r, ro::hp) = 0;
            name_and(c, name, " は倒れた");
            TMWAIT(g);
            TMWAIT(g);
        } else {
            g.MEMBER_STATE(p - 1, mst::spells_sealed) = 1;
            name_spell_and(c, name, "を封じられた");
            TMWAIT(g);
        }
    });
}

void rob_spells(Cast& c) {
    Game& g = c.g;
    // The spell needs a character caster with a roster row, whose totals receive the spells.
    if (c.monster_cast() || c.caster < 0) return;
    c.walk_monsters([&](int grp, int m) {
        c.clear_spell_message();
        if (c.monster_resists(grp, m, 25, 2, 40)) {
            c.say_monster_resisted();
            TMWAIT(g);
            return;
        }
        g.scr.locate(10, 24);
        g.scr.color(5);
        say(g, c.monster_name(grp));
        say(g, sj(" から"));
        say(g, g.TERMS(field::terms::spell));
        say(g, sj("を奪い取った"));
        for (int k = 0; k < 2; ++k) {
            // k 0 handles the holy totals and the monster's first pair of cells, and k 1 the magic
            // ones. Each field sits two after its holy counterpart.
            auto& now = g.ROSTER_TOTALS(c.caster, field::roster_totals::holy_now + 2 * k);
            const long long X = g.ROSTER_TOTALS(c.caster, field::roster_totals::holy_max + 2 * k);
            float& A = c.mstate(grp, m, ms::spell_uses + 2 * k);
            float& B = c.mstate(grp, m, ms::spell_uses + 2 * k + 1);
            if (!points_mode(g)) {
                const long long N = now;
                long long rebuilt = 0;
                long long place = 1;
                for (int L = 1; L <= 9; ++L, place *= 10) {
                    // Levels 1-4 come from the first cell's digits and levels 5-9 from the
                    // second's, so level 5 reads digit 1 of B.
                    const int theirs = L <= 4 ? level_digit(whole(A), L) : level_digit(whole(B), L - 4);
                    // Each level's count is own plus taken, held to that level's maximum digit:
                    // own 1, taken 3 and maximum 2 give 2. Since no maximum digit exceeds 9,
                    // nothing carries into the next level.
                    const int cnt = std::min(level_digit(N, L) + theirs, level_digit(X, L));
                    rebuilt += cnt * place;
                }
                now = static_cast<std::int32_t>(rebuilt);
            } else if (A >= 1) {
                // In points mode only the first cell is added, and only when it is 1 or more. The
                // sum is held to the maximum.
                const long long sum = std::min<long long>(static_cast<long long>(now) + whole(A), X);
                now = static_cast<std::int32_t>(
                    std::max<long long>(sum, std::numeric_limits<std::int32_t>::min()));
            }
            // Both cells are emptied whether or not anything was gained.
            A = 0;
            B = 0;
        }
        float& seals = c.mstate(grp, m, ms::seals);
        // The ones digit of seals becomes 2.
        seals = static_cast<float>(whole(seals) / 10 * 10 + 2);
        TMWAIT(g);
    });
}

void magic_kill(Cast& c) {
    Game& g = c.g;
    if (c.monster_cast()) return;
    c.walk_monsters([&](int grp, int m) {
        c.clear_spell_message();
        const int mon = group_monster(g, grp);
        // A monster whose type equals param(4) resists at once, so monster_resists is not called
        // for it.
        if (monster_type(g, mon) == c.param(4) || c.monster_resists(grp, m, 20, 3, 30)) {
            c.say_monster_resisted();
        } else {
            name_and(c, c.monster_name(grp), " は倒れた");
            c.mstate(grp, m, ms::hp) = 0;
            credit_kill(g, grp, c.caster);
        }
        TMWAIT(g);
    });
}

namespace {

// The condition kind of a spell value v (1-5): v below 4 itself, else one draw.
int condition_kind(Game& g, int v) {
    // Values 1-3 give their own kind. 4 gives floor(draw × 2 + 1) and 5 gives floor(draw × 3 + 1),
    // so for draws below 1 they pick among kinds 1-2 or 1-3.
    return v < 4 ? v : static_cast<int>(arith::int_floor(rnd(g) * (v - 2) + 1));
}

const char* condition_text(int kind) {
    return kind == 1 ? " は眠ってしまった" : kind == 2 ? " は麻痺してしまった" : " は石化してしまった";
}

}  // namespace

void magic_condition(Cast& c) {
    Game& g = c.g;
    int v = c.param(4);
    // Values below 1 do nothing and values above 5 act as 5.
    if (v < 1) return;
    if (v > 5) v = 5;
    // Codes up to 180 target monsters; higher codes target party members, with 12000 passed to
    // walk_members.
    if (c.code <= 180) {
        c.walk_monsters([&](int grp, int m) {
            c.clear_spell_message();
            const int mon = group_monster(g, grp);
            bool resisted = c.mstate(grp, m, ms::spell_resistance) > rnd(g) * 100;
            int kind = 0;
            if (!resisted) {
                kind = condition_kind(g, v);
                // Each kind has its own MONSTERS column, 11, 21 or 22, and a value above 9999
                // there makes the monster immune.
                const int column = kind == 1 ? 11 : kind == 2 ? 21 : 22;
                resisted = g.MONSTERS(mon, column) > 9999;
            }
            if (!resisted) {
                c.monster_level_margin();
                // The last check resists when (20 − min(margin, 18)) × param(5) falls below a draw
                // times 1000. Margin 10 and param(5) 30 give 300, so draws above 0.3 resist.
                resisted = (20 - std::min(c.margin, 18)) * static_cast<double>(c.param(5)) < rnd(g) * 1000;
            }
            if (resisted) {
                c.say_monster_resisted();
            } else {
                // Monsters keep only two states here: sleep stores 1, while paralysis and
                // petrification both store 2.
                c.mstate(grp, m, ms::condition) = kind == 1 ? 1.0f : 2.0f;
                name_and(c, c.monster_name(grp), condition_text(kind));
            }
            TMWAIT(g);
        });
        return;
    }
    c.walk_members(12000, [&](int p, int r) {
        c.clear_spell_message();
        g.scr.color(3);
        if (c.member_resists(55, 40)) {
            c.say_member_resisted();
            return;
        }
        const int kind = condition_kind(g, v);
        // An item that nullifies paralysis or petrification ends this member's turn with no
        // message. Sleep is not checked against items.
        if (kind > 1 && item_nullifies_condition(g, r, kind)) return;
        float& status = g.ROSTER(r, ro::status);
        const long long st = whole(status);
        // Sleep sets the last two status digits to 11, so 12034 becomes 12011. Petrification keeps
        // the last four digits and adds 10000, so 2034 becomes 12034.
        if (kind == 1)
            status = static_cast<float>(st / 100 * 100 + 11);
        else if (kind == 2)
            status = static_cast<float>(st / 1000 * 1000 + 100 + st % 100);
        else
            status = static_cast<float>(st % 10000 + 10000);
        name_and(c, c.member_name(p), condition_text(kind));
        TMWAIT(g);
    });
}

void ability_seal(Cast& c) {
    Game& g = c.g;
    const int v = c.param(4);
    if (c.monster_cast() || v < 1 || v > 7) return;
    c.walk_monsters([&](int grp, int m) {
        c.clear_spell_message();
        if (c.monster_resists(grp, m, 20, 2, 30)) {
            c.say_monster_resisted();
        } else {
            float& seals = c.mstate(grp, m, ms::seals);
            long long x = whole(seals);
            // v works as a set: 1, 4, 5 and 7 set the tens digit to 1; 2, 4, 6 and 7 the hundreds;
            // 3, 5, 6 and 7 the thousands, dropping digits above. From 2, v 7 gives 1112.
            if (v == 1 || v == 4 || v == 5 || v == 7) x = x / 100 * 100 + 10 + x % 10;
            if (v == 2 || v == 4 || v > 5) x = x / 1000 * 1000 + 100 + x % 100;
            if (v == 3 || v > 4) x = 1000 + x % 1000;
            seals = static_cast<float>(x);
            name_and(c, c.monster_name(grp), " は特殊能力を封じられた");
        }
        TMWAIT(g);
    });
}

void armour_raise(Cast& c) {
    Game& g = c.g;
    const int step = c.param(4);
    // Codes up to 190 raise the monsters' AC and higher codes the members'. Both sides add
    // param(4) as it stands.
    if (c.code <= 190) {
        c.walk_monsters([&](int grp, int m) {
            c.clear_spell_message();
            // A monster resists when its spell_resistance beats a draw times 500, so resistance 50
            // resists draws below 0.1.
            if (c.mstate(grp, m, ms::spell_resistance) > rnd(g) * 500) {
                c.say_monster_resisted();
            } else {
                name_and(c, c.monster_name(grp), " はＡＣを上昇させられた");
                c.mstate(grp, m, ms::ac) += static_cast<float>(step);
            }
            TMWAIT(g);
        });
        return;
    }
    c.walk_members(-1, [&](int p, int) {
        c.clear_spell_message();
        g.scr.color(3);
        c.member_spell_resistance();
        if (c.R > rnd(g) * 400) {
            c.say_member_resisted();
            return;
        }
        name_and(c, c.member_name(p), " はＡＣを上昇させられた");
        TMWAIT(g);
        // The member's AC rises in MEMBER_STATE row p - 1, and only after the message and pause.
        g.MEMBER_STATE(p - 1, mst::ac) += static_cast<float>(step);
    });
}
