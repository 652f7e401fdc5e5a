// The character menu's spells: casting outside battle, and using an item's spell or power.
#include <algorithm>
#include <string>

#include "characters/chara.h"
#include "characters/characters.h"
#include "data/arith.h"
#include "data/characters.h"
#include "data/items.h"
#include "data/rules.h"
#include "data/spells.h"
#include "party/party.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "spells/spells.h"
#include "ui/text.h"
#include "ui/ui.h"

using plat::sj;

namespace chars {

namespace {

namespace tot = field::roster_totals;

// Result codes that SPL leaves in WORK.spell_code and that result_code reads back: kInRock ends
// the character menu, kInTheAir shows a message and leaves, and kMoved leaves quietly.
constexpr int kInRock = 8000;
constexpr int kInTheAir = 9000;
constexpr int kMoved = 1000;

int effect_of(const Game& g, int s) {
    // SPELLS stores floats. Rounding away from zero turns a stored 14.5 into effect 15, not 14.
    return static_cast<int>(arith::round_away(g.SPELLS(s, field::spells::effect)));
}
int scope_of(const Game& g, int s) {
    return static_cast<int>(arith::round_away(g.SPELLS(s, field::spells::parameters)));
}
bool battle_miracle(int miracle, bool town) {
    // Miracles 1, 2 and 6 always count, and 9 counts only in town. The callers skip MIRACLE for
    // these, so such a miracle does nothing from this menu.
    return miracle == 1 || miracle == 2 || miracle == 6 || (miracle == 9 && town);
}
int result_code(const Game& g) { return static_cast<int>(arith::round_away(g.WORK.spell_code)); }

// A spell that makes no sense here: battle effects, and what town does not allow.
bool cast_refused(const Game& g, int s, int e) {
    // Any effect outside 1-18 is refused for both schools.
    if (e < 1 || e > 18) return true;
    const bool holy = spell_school(s) == 0;
    const bool town = in_town(g);
    // Holy spells are refused for effects 4-12 and 17 everywhere. In town only 1, 2, 15 and 18
    // remain, so holy 3 works in the dungeon but not in town.
    if (holy) return (e >= 4 && e <= 12) || e == 17 || (town && e != 1 && e != 2 && e != 15 && e != 18);
    // A magic trap-disarming spell has nothing to work on outside a chest, as holy 17 has not.
    return e < 14 || e == 18 || (town && e != 15);
}

// Unlike casting, a magic item may use effect 18, and in town it may use nothing. Holy items in
// town are limited to effects 1, 2 and 18. use_item skips this test for effect 15.
bool use_refused(const Game& g, int s, int e) {
    if (e < 1 || e > 18) return true;
    const bool town = in_town(g);
    if (spell_school(s) == 0) return (e >= 4 && e <= 12) || e == 17 || (town && e >= 3 && e <= 17);
    return e < 14 || town;
}

// The memory question; true for yes.
bool confirm_memory(Game& g, int memory) {
    // Odd memory values get the first question and even ones the second. The answer decides
    // whether cast goes ahead.
    for (int r = 6; r <= 15; ++r) blanks(g, r, 10, 70);
    g.scr.fill_box(0, 107, 639, 431, 0);
    write_at(g, 8, 27, 7,
             sj(memory % 2 == 1 ? "レベルが下がってもよろしいですか ?" : "呪文を忘れてもよろしいですか ?"));
    draw_button(g, Box{180, 190, 296, 246});
    draw_button(g, Box{334, 190, 450, 246});
    g.scr.draw_text(190, 200, sj("ＹＥＳ"), 13, 2, 2);
    g.scr.draw_text(360, 200, sj("ＮＯ"), 13, 2, 2);
    for (;;) {
        const Choice c = wait_choice(g);
        if (c.click) {
            if (c.x < 180 || c.x > 450 || c.y < 190 || c.y > 246) continue;
            // Any click inside the strip from x 180 to 450 answers, including the gap between the
            // buttons. Left of x 315 means yes.
            return c.x < 315;
        }
        // Keys other than the listed yes and no keys leave the question waiting.
        if (c.key == "N" || c.key == "n" || c.key == "-" || c.key == "0") return false;
        if (c.key == "Y" || c.key == "y" || c.key == "\r" || c.key == "+" || c.key == "5") return true;
    }
}

// The list entry a key names: "1".."9", "A".."Z", then + - * / =; 0 for none.
int entry_of_key(const std::string& key) {
    // A letter's index is offset by 10, so letters follow the nine digit entries.
    if (const int l = letter_index(key, 'Z'); l >= 0) return 10 + l;
    static const std::string signs = "+-*/=";
    // Signs follow the letters: "+" names entry 36 and "=" names entry 40.
    if (key.size() == 1 && signs.find(key[0]) != std::string::npos)
        return 36 + static_cast<int>(signs.find(key[0]));
    return key_value(key);
}

// The spell chosen from SPS's list, -1 to go back; refused entries wait again.
int choose_spell(Game& g, int school, int n) {
    // Column width in characters narrows as the list grows: 12 over 32 entries, 16 over 24, and 18
    // otherwise. Each column holds eight entries.
    const int w = n > 32 ? 12 : n > 24 ? 16 : 18;
    for (;;) {
        const Choice c = wait_choice(g);
        int k = 0;
        if (c.click) {
            if (between(c.x, 449, 540) && between(c.y, 387, 423)) {
                g.scr.fill_box(1, 234, 638, 422, 0);
                return -1;
            }
            if (c.y < 234 || c.y > 376) continue;
            for (int e = 1; e <= n && k == 0; ++e) {
                const int b = (e - 1) / 8, l = (e - 1) % 8;
                // Column pixel offset: with w 18 the gap is 6, so column 1 starts at 8*1*24 = 192.
                const int px = 8 * b * (w + (w < 18 ? 4 : 6));
                // Row l spans y 233+18l to 251+18l, so neighbouring rows share an edge pixel. The
                // loop stops at the first match, so the lower entry number wins.
                if (between(c.x, px + 9, px + 8 * w + 16) && between(c.y, 233 + 18 * l, 251 + 18 * l)) k = e;
            }
        } else if (c.key == "0") {
            g.scr.fill_box(1, 234, 639, 422, 0);
            return -1;
        } else {
            k = entry_of_key(c.key);
        }
        if (k == 0) continue;
        g.scr.color(6);
        // SPK reads the school and the list entry from WORK and replaces spell_result with the
        // spell number it names.
        g.WORK.spell_window = static_cast<float>(school);
        g.WORK.spell_result = static_cast<float>(k);
        SPK(g);
        const long long s = arith::round_away(g.WORK.spell_result);
        // A number outside 1-80 or a refused spell waits for another choice without any message.
        if (s < 1 || s > 80) continue;
        if (cast_refused(g, static_cast<int>(s), effect_of(g, static_cast<int>(s)))) continue;
        return static_cast<int>(s);
    }
}

// What a cast that moved the party means for the character menu.
After after_teleport(Game& g, int code) {
    g.scr.cls();
    if (code == kInTheAir) {
        write_at(g, 9, 27, g.scr.color(), sj("空中に飛び出してしまった !"));
        // A message_time of 10000 waits on TMWAIT. Any other value gives a fixed pause of 100.
        if (g.WORK.message_time == 10000) {
            TMWAIT(g);
        } else {
            g.p.pause(100);
        }
        return After::leave;
    }
    // Leaving after kMoved or in town avoids the menu redraw that follows a look.
    if (code == kMoved || in_town(g)) return After::leave;
    return After::menu_after_look;
}

}  // namespace

After cast(Menu& m) {
    Game& g = m.g;
    const int caster = current(m);
    blank_rows(g, 21, 23);
    // spell_window and spell_row are inputs to SPS. Afterwards the same cells hold the chosen
    // school and the entry count read below.
    g.WORK.spell_window = 379;
    g.WORK.spell_row = 14;
    SPS(g);
    g.scr.color(6);
    const long long school = arith::round_away(g.WORK.spell_window);
    // The count is clamped to 0-40 before choose_spell uses it for layout and hit tests.
    const int n = static_cast<int>(std::clamp(arith::round_away(g.WORK.spell_row), 0LL, 40LL));
    // Any school other than 0 or 1 returns to the menu without asking for a spell.
    if (school != 0 && school != 1) return After::menu_after_look;
    const std::string& spell = g.TERMS(field::terms::spell);
    write_at(g, 22, 19, 7, sj("どの") + spell + sj("を唱えますか ?"));
    write_at(g, 23, 23, 6,
             g.RULES(field::rules::spell_use_mode) == 1 ? sj("緑字は") + spell + sj("レベル")
                                                        : sj("緑字は必要") + g.TERMS(field::terms::mp));
    draw_button(g, Box{450, 388, 539, 422});
    print_at(g, 22, 55, sj("0    戻る"));
    const int s = choose_spell(g, static_cast<int>(school), n);
    if (s < 0) {
        blank_rows(g, 12, 23);
        return After::menu_after_look;
    }
    const int e = effect_of(g, s);
    const int memory = spell_memory(g, s);
    if (memory != 0) {
        if (!confirm_memory(g, memory)) {
            g.scr.fill_box(0, 106, 639, 283, 0);
            blanks(g, 8, 27, 34);
            LOOK(g);
            // cast_again makes CHARA call cast again for the same caster, so the spell list is
            // shown afresh.
            return After::cast_again;
        }
    }
    g.scr.fill_box(1, 107, 638, 422, 0);
    blanks(g, 8, 27, 34);

    const bool holy = spell_school(s) == 0;
    bool choose = holy && e == 18;
    // Effect 15 goes through MRCH and SPU. MIRACLE then runs with target 0, but only for a
    // non-battle miracle where magic is not blocked.
    if (e == 15) {
        blank_rows(g, 14, 23);
        g.WORK.miracle_spell = static_cast<float>(s);
        MRCH(g);
        g.WORK.spell_code = static_cast<float>(s);
        SPU(g);
        const int miracle = static_cast<int>(arith::round_away(g.WORK.miracle_no));
        if (!battle_miracle(miracle, in_town(g)) && !magic_blocked(g)) {
            g.WORK.miracle_target = 0;
            MIRACLE(g);
        }
    } else {
        const int scope = scope_of(g, s);
        if (!choose) {
            // caster_target packs caster*100 + target row. Magic spells, holy effects above 5, and
            // scope 3 get caster*100 alone. Holy scope 1 targets the caster, so caster row 4 gives
            // 404. Anything else asks for a target.
            if (!holy || e > 5 || scope == 3) {
                g.WORK.caster_target = static_cast<float>(caster * 100);
            } else if (scope == 1) {
                g.WORK.caster_target = static_cast<float>(caster * 100 + caster);
            } else {
                choose = true;
            }
        }
        if (choose) {
            const int j = choose_target(g);
            // Backing out of the target choice returns before SPU or SPL run.
            if (j == 0) return After::cast_again;
            g.WORK.caster_target = static_cast<float>(caster * 100 + member_row(g, j));
        }
        blank_rows(g, 12, 23);
        g.WORK.spell_code = static_cast<float>(s);
        // SPU runs even where magic is blocked. Only SPL is skipped there.
        SPU(g);
        if (!magic_blocked(g)) {
            SPL(g);
            // kInRock returns at once, skipping the memory rules below.
            if (result_code(g) == kInRock) return After::leave;
        }
    }

    // The spell's memory rules on the caster: a lost caster keeps nothing more.
    if (roster_level(g, caster) >= 1) {
        if (memory % 2 == 1) {
            if (roster_level(g, caster) == 1) {
                g.ROSTER_TOTALS(caster, tot::experience) = 0;
            } else if (roster_class(g, caster) >= 0) {
                // The experience at which the new level begins; the level itself is SPU's.
                g.WORK.current_char = static_cast<float>(caster);
                set_roster_level(g, caster, roster_level(g, caster) - 1);
                LVCALC(g);
                // The level is restored before experience is stored, because lowering it is left
                // to SPU.
                set_roster_level(g, caster, roster_level(g, caster) + 1);
                g.ROSTER_TOTALS(caster, tot::experience) = std::clamp<std::int32_t>(
                    g.EXP_RESULTS(field::exp_results::next_level), 0, total_ceiling(tot::experience));
            }
        }
        // Memory 3 is odd, so it both costs a level and forgets the spell.
        if (memory == 2 || memory == 3) set_knows_spell(g, caster, s, false);
        // after_teleport decides from the code SPL left in spell_code.
        if (e == 14) return after_teleport(g, result_code(g));
    }
    return After::menu_after_look;
}

After use_item(Menu& m) {
    Game& g = m.g;
    const int r = current(m);
    // Command 6 uses the item's special power and command 5 uses its spell. Both share this
    // function.
    const bool power = m.command == 6;
    for (;;) {
        ITEM_LIST(m, false);
        int t = 0;
        double code = 0;
        int item = 0;
        int s = 0;
        int e = 0;
        for (bool asking = true; asking;) {
            blanks(g, 11, 10, 44);
            write_at(g, 11, 21, 7, sj("どのアイテムを使いますか ?"));
            t = choose_slot(m);
            if (t == 0) return After::menu_after_look;
            code = roster_slot(g, r, t);
            item = slot_item(code);
            const int bit = power ? 1 : 0;
            // An item counts as worn if it is kind 6, is equipped, or has the carry-mask bit set
            // for this use (bit 0 for the spell, bit 1 for the power).
            const bool worn = item_kind(g, item) == 6 || slot_equip(code) != 0 ||
                              packing::bit(item_carry_mask(g, item), bit) == 1;
            if (power) {
                // A power item with no miracle is skipped silently and the slot is asked again.
                // For spells, a worn item needs a use spell and an allowed effect.
                if (item_miracle(g, item) == 0) continue;
            } else if (worn) {
                s = item_use_spell(g, item);
                if (s == 0) continue;
                e = effect_of(g, s);
                if (e != 15 && use_refused(g, s, e)) continue;
            }
            // Unworn items reach this message for both uses, because the worn tests above run only
            // for worn items.
            if (!worn) {
                write_at(g, 11, 10, 3, sj("このアイテムは装備していないと使えません"));
                g.p.pause(power ? 50 : 60);
                g.scr.color(6);
                continue;
            }
            asking = false;
        }

        if (power) {
            g.scr.fill_box(128, 189, 525, 431, 0);
            const int miracle = item_miracle(g, item);
            g.WORK.miracle_no = static_cast<float>(miracle);
            int own = 0;
            // own is the user's party slot, or 0 if the roster row is not in the party. With 0,
            // MIRACLE is skipped.
            for (int p = 1; p <= party_size(g) && own == 0; ++p)
                if (member_row(g, p) == r) own = p;
            if (!battle_miracle(miracle, in_town(g)) && own > 0) {
                g.WORK.miracle_target = static_cast<float>(own);
                blank_rows(g, 6, 23);
                g.scr.fill_box(136, 189, 526, 431, 0);
                MIRACLE(g);
            }
            // The break roll is made whether or not MIRACLE ran.
            break_roll(g, t, item_power_break_chance(g, item));
            return After::menu_after_look;
        }

        g.WORK.spell_code = static_cast<float>(s);
        // Item miracles always run with target 0, unlike the power path above.
        if (e == 15) {
            blank_rows(g, 16, 23);
            g.scr.fill_box(128, 189, 526, 430, 0);
            g.WORK.miracle_spell = static_cast<float>(s);
            MRCH(g);
            g.WORK.miracle_target = 0;
            if (!battle_miracle(static_cast<int>(arith::round_away(g.WORK.miracle_no)), in_town(g))) {
                blank_rows(g, 6, 23);
                g.scr.fill_box(136, 189, 526, 431, 0);
                MIRACLE(g);
            }
            break_roll(g, t, item_use_break_chance(g, item));
            return After::menu_after_look;
        }

        g.scr.fill_box(128, 189, 526, 430, 0);
        blank_rows(g, 9, 23);
        const bool holy = spell_school(s) == 0;
        const int scope = scope_of(g, s);
        int target = -1;
        // Holy effect 18, or holy effects up to 3 with a scope other than 1 or 3, ask for a
        // target. Holy scope 1 at effect 3 or below uses the item's owner. Anything else packs 0,
        // so user row 2 gives 200.
        if (holy && (e == 18 || (e <= 3 && scope != 1 && scope != 3))) {
            const int j = choose_target(g);
            // Backing out restarts the whole item loop, redrawing the list and asking for a slot
            // again.
            if (j == 0) continue;
            target = member_row(g, j);
        } else if (holy && e <= 3 && scope == 1) {
            target = r;
        }
        g.WORK.caster_target = static_cast<float>(r * 100 + std::max(target, 0));
        for (int row = 15; row <= 14 + party_limit(g); ++row) blanks(g, row, 0, 80);
        g.WORK.spell_code = static_cast<float>(s);
        if (!magic_blocked(g)) SPL(g);
        // The break roll may use the code cell; what the spell left there still decides.
        const int result = result_code(g);
        break_roll(g, t, item_use_break_chance(g, item));
        g.WORK.spell_code = static_cast<float>(result);
        if (result == kInRock) return After::leave;
        if (e == 14) return after_teleport(g, result);
        return After::menu_after_look;
    }
}

}  // namespace chars
