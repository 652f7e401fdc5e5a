// The treasure chest after a victory: whether there is one, its trap, its menu and its actions.
// Each section returns the next; CHEST_END returns from the chest.
#include <string>

#include "chests/chest_detail.h"
#include "chests/chests.h"
#include "data/arith.h"
#include "data/characters.h"
#include "data/classes.h"
#include "data/floors.h"
#include "data/items.h"
#include "data/monsters.h"
#include "data/packing.h"
#include "data/rules.h"
#include "data/spells.h"
#include "data/treasure.h"
#include "party/battle_screen.h"
#include "platform/numfmt.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "spells/detail.h"
#include "spells/spells.h"
#include "ui/box.h"
#include "ui/choice.h"
#include "ui/text.h"
#include "ui/ui.h"

using plat::sj;
using namespace spells_detail;

namespace {

enum class Step { show, menu, force_open, disarm, inspect, identify_spell, disarm_spell, items, gold, end };

constexpr int kNoTrap = field::traps::none;

ChestState& chest(Game& g) { return g.BATTLE.chest; }
// The chest state keeps the trap as a float, so it is truncated to the int trap index that the
// trap tables and kNoTrap use.
int trap(Game& g) { return static_cast<int>(chest(g).trap); }

// One work cell per party slot s, counted from 1; it is nonzero once that member has tried to
// inspect this chest, and show resets it for every member.
int trap_tried(Game& g, int s) { return static_cast<int>(whole(g.WORK(work_run::trap_tried + s))); }

// The party's cell feature (plane 0 MOD 100); 0 off the map.
int party_cell_feature(const Game& g) {
    // Negative coordinates mean the party is off the map, so there is no cell to read and the
    // feature is 0.
    const int x = party_x(g), y = party_y(g);
    return x < 0 || y < 0 ? 0 : static_cast<int>(whole(g.FLOOR_MAP(x, y, 0)) % 100);
}

Step entry(Game& g) {
    ChestState& c = chest(g);
    stop_music(g);
    // battle_site packs two digits: the tens become the able count and the units stay behind as
    // the site kind. For example, 23 gives an able count of 2 and leaves 3.
    c.able_count = static_cast<float>(whole(g.WORK.battle_site) / 10);
    g.WORK.battle_site = static_cast<float>(whole(g.WORK.battle_site) % 10);
    // For example, a floor_facing value of 512 gives floor 5.
    c.floor = static_cast<float>(whole(g.PARTY(field::party::floor_facing)) / 100);
    const int x = party_x(g), y = party_y(g);
    c.cell_feature = 0;
    for (float& p : c.prizes) p = 0;
    if (x >= 0 && y >= 0) {
        c.cell_feature = static_cast<float>(whole(g.FLOOR_MAP(x, y, 0)) % 100);
        // Planes 1 to 3 of the party's cell hold the three prizes, each in the hundreds and above.
        for (int k = 0; k < 3; ++k) c.prizes[k] = static_cast<float>(whole(g.FLOOR_MAP(x, y, k + 1)) / 100);
    }
    // A chained battle set by goes_off skips the trap entirely. The flag is cleared here so that
    // the next chest starts normally, and the chest goes straight to its items.
    if (whole(g.WORK.chained_battle) == 1) {
        g.WORK.chained_battle = 0;
        return Step::items;
    }
    const long long kind = whole(g.WORK.battle_site);
    int row = 0;
    // Site kind 4 skips the monster test and keeps treasure row 0; every other kind takes its
    // treasure row from the first group's monster.
    if (kind != 4) {
        const long long m = whole(g.GROUP_KILLS(0)) / 100;
        // A negative or out-of-range monster row means there is no chest, only gold.
        if (g.GROUP_KILLS(0) < 0 || m >= field::monsters::rows) return Step::gold;
        // Guard treasure is used only for a fixed encounter at a site kind of 3 or more; anything
        // else uses wandering treasure.
        const bool wandering = whole(g.WORK.fixed_encounter) == 0 || kind < 3;
        row = wandering ? monster_wandering_treasure_row(g, static_cast<int>(m))
                        : monster_guard_treasure_row(g, static_cast<int>(m));
        if (row < field::treasure_ranks::first_chest_row) return Step::gold;
    }
    const long long feature = whole(c.cell_feature);
    // Cell features 10, 15 and 20 give a chest only while their first prize still holds an item.
    if ((feature == 10 || feature == 15 || feature == 20) && cell_item(whole(c.prizes[0])) == 0)
        return Step::gold;
    c.rank_row = static_cast<float>(row);
    c.trap = static_cast<float>(draw_chest_trap(g, row));
    return Step::show;
}

Step show(Game& g) {
    for (int row = 0; row <= 15; ++row) blank_at(g, row, 4, 75);
    // Each member gets one inspection per chest, so the marks are cleared before the menu can be
    // reached.
    for (int s = 1; s <= members(g); ++s) g.WORK(work_run::trap_tried + s) = 0;
    start_place_music(g, "-BOX.");
    g.scr.fill_box(140, 14, 500, 93, 0);
    write_at(g, 3, 29, 6, g.TERMS(field::terms::chest) + sj("が見つかりました"));
    // backdrop_stage is set before each picture_step: 2 for the first picture and 5 for the
    // second.
    g.BATTLE.backdrop_stage = 2;
    picture_step(g, [&] {
        g.p.picture_load("3DVOLKAT.BMP");
        g.p.picture_draw(195, 80, 250, 180);
        g.p.picture_release();
    });
    g.p.pause(100);
    g.scr.fill_box(190, 79, 460, 271, 0);
    g.BATTLE.backdrop_stage = 5;
    picture_step(g, [&] {
        g.p.picture_load("3DVOLKAT.BMP");
        g.p.picture_draw(40, 100, 150, 108);
        g.p.picture_release();
    });
    return Step::menu;
}

// The lowest-numbered spell in use of a school with an effect type: number, percentage, requirement.
void find_chest_spell(Game& g, int first, int effect, float& spell, float& percent, float& need) {
    // Every output starts at 0, so a school with no matching spell leaves spell and need at 0. The
    // menu then hides that button and refuses that choice.
    spell = percent = need = 0;
    for (int s = first; s < first + 40; ++s) {
        // A spell qualifies only when the ones digit of in_use is 1 and its effect type matches;
        // the first match ends the scan.
        if (whole(g.SPELLS(s, field::spells::in_use)) % 10 != 1 ||
            whole(g.SPELLS(s, field::spells::effect)) != effect)
            continue;
        spell = static_cast<float>(s);
        percent = static_cast<float>(spell_parameter(g, s, 0));
        // The requirement is the spell's MP cost in points mode, otherwise its level.
        need = static_cast<float>(points_mode(g) ? spell_mp(g, s) : spell_level(g, s));
        return;
    }
}

struct MenuBox {
    Box box;
    int row, col;
    std::string label;
};

Step menu(Game& g) {
    ChestState& c = chest(g);
    for (int row = 0; row <= 15; ++row) blank_at(g, row, 4, 75);
    g.scr.fill_box(192, 40, 639, 283, 0);
    write_at(g, 4, 35, 7, g.TERMS(field::terms::chest) + sj("をどうしますか ?"));
    g.BATTLE.backdrop_stage = 0;
    g.scr.color(6);
    // The identify spell is searched among spells 1 to 40 with effect 17, and the disarm spell
    // among 41 to 80 with effect 18.
    find_chest_spell(g, 1, 17, c.identify_spell, c.identify_percent, c.identify_need);
    find_chest_spell(g, 41, 18, c.disarm_spell, c.disarm_percent, c.disarm_need);
    bool uninspected = false;
    // The inspect button is drawn only while some member has not yet inspected.
    for (int s = 1; s <= members(g); ++s) uninspected = uninspected || trap_tried(g, s) == 0;
    const std::string& spell = g.TERMS(field::terms::spell);
    const MenuBox boxes[] = {
        {{224, 115, 384, 155}, 7, 26, sj("0  その場に放置する")},
        {{416, 115, 576, 155}, 7, 50, sj("1  強引に開ける")},
        {{224, 169, 384, 209}, 10, 26, sj("2  罠を解除する")},
        {{416, 169, 576, 209}, 10, 50, sj("3  罠の判別を試みる")},
        {{224, 223, 384, 263}, 13, 26, sj("4  判別の") + spell + sj("を唱える")},
        {{416, 223, 576, 263}, 13, 50, sj("5  解除の") + spell + sj("を唱える")},
    };
    const bool drawn[] = {true, true, true, uninspected, c.identify_spell > 0, c.disarm_spell > 0};
    for (int k = 0; k < 6; ++k) {
        if (!drawn[k]) continue;
        draw_button(g, boxes[k].box);
        print_at(g, boxes[k].row, boxes[k].col, boxes[k].label);
    }
    int choice = -1;
    while (choice < 0) {
        const Choice ch = wait_choice(g);
        if (ch.click) {
            const int x = ch.x, y = ch.y;
            // Clicks outside the whole button block are ignored.
            if (x < 224 || x > 576 || y < 115 || y > 263) continue;
            // x from 224 to 384 is the left column and 416 to 576 the right; the gap 385 to 415
            // gives -1 and is ignored. y is split the same way into three bands, with the gaps
            // between the buttons ignored.
            const int column = x < 385 ? 0 : x > 415 ? 1 : -1;
            const int band = y < 156 ? 0 : y > 222 ? 2 : (y > 168 && y < 210) ? 1 : -1;
            if (column < 0 || band < 0) continue;
            // The buttons are numbered row by row. For example, a click at (450, 180) gives column
            // 1 and band 1, so choice 3, inspect.
            choice = 2 * band + column;
        } else if (ch.key.size() == 1 && ch.key[0] >= '0' && ch.key[0] <= '5') {
            choice = ch.key[0] - '0';
        }
        // Spell choices are refused again when the matching requirement is 0, which covers a key
        // pressed for a button that was not drawn.
        if (choice == 4 && c.identify_need == 0 && c.disarm_need == 0) choice = -1;
        if (choice == 5 && c.disarm_need == 0) choice = -1;
    }
    if (choice == 0) return Step::end;
    for (int row = 2; row <= 13; ++row) blank_at(g, row, 4, 75);
    g.scr.fill_box(224, 115, 576, 263, 0);
    // The choice is kept because panel_note colours its note with it: 3 plus 3 for inspect gives
    // colour 6, and 3 plus 4 for the identify spell gives 7.
    c.choice = static_cast<float>(choice);
    switch (choice) {
        case 1:
            return Step::force_open;
        case 2:
            return Step::disarm;
        case 3:
            return Step::inspect;
        case 4:
            return c.identify_need != 0 ? Step::identify_spell : Step::disarm_spell;
        default:
            return Step::disarm_spell;
    }
}

// The acting member of an action: its party slot, or 0 for back to the menu. `asked` tells
// whether the picker was shown.
template <class May>
int choose_member(Game& g, int col, const std::string& prompt, May may, bool single_free, bool single_asks,
                  bool& asked) {
    asked = false;
    // With one member, slot 1 is taken without a prompt when single_free is set or the member
    // qualifies. force_open sets single_free, so a lone member opens the chest even when not able.
    if (members(g) == 1 && (single_free || may(1))) return 1;
    // A lone member who does not qualify goes back to the menu unless single_asks is set, in which
    // case the picker is still shown.
    if (members(g) == 1 && !single_asks) return 0;
    for (;;) {
        write_at(g, 5, col, 7, prompt);
        asked = true;
        const auto inputs = g.p.inputs_taken();
        const int s = members(g) == 0 ? 0 : PICK_BATTLE_MEMBER(g);
        // Cancelling the picker, or having no members, gives 0, which every caller treats as back
        // to the menu.
        if (s < 1 || s > members(g)) return 0;
        if (may(s)) {
            g.BATTLE.chosen_member = static_cast<float>(s);
            return s;
        }
        // A picker that answers without taking any input would refuse for ever: back to the menu.
        if (g.p.inputs_taken() == inputs) return 0;
    }
}

bool able_slot(Game& g, int s) {
    // A slot without a roster row is never able.
    const int r = member_row(g, s);
    return r >= 0 && able(condition_code(g, r));
}

// The trap goes off at the action's message place; the opener is struck.
Step goes_off(Game& g, int row, int col, int s) {
    print_at(g, row, col, g.TRAP_NAMES(trap(g)) + sj(" の罠が作動してしまった !"));
    g.p.pause(20);
    TMWAIT(g);
    // The trap effect is scaled by the chest's floor.
    TRAP_EFFECT(g, trap(g), s, static_cast<int>(chest(g).floor));
    // If the trap started a chained battle, the chest closes now; the flag makes entry go straight
    // to items the next time the chest runs.
    return whole(g.WORK.chained_battle) == 1 ? Step::end : Step::items;
}

Step force_open(Game& g) {
    bool asked;
    const int s = choose_member(
        g, 30, sj("誰が") + g.TERMS(field::terms::chest) + sj("を開けますか ?"),
        [&](int k) { return able_slot(g, k); }, true, true, asked);
    if (s == 0) return Step::menu;
    if (asked) {
        g.scr.fill_box(206, 76, 576, 263, 0);
        g.scr.color(7);
    }
    blank_at(g, 5, 24, 54);
    // Forcing the chest sets off any trap it has; only a chest with no trap opens safely.
    if (trap(g) == kNoTrap) {
        print_at(g, 6, 28, g.TERMS(field::terms::chest) + sj("に罠は無かった"));
        TMWAIT(g);
        return Step::items;
    }
    g.scr.fill_box(1, 76, 639, 262, 0);
    return goes_off(g, 6, 28, s);
}

// The class skill factor of the chest's rolls.
int skill_factor(const Game& g, int r) {
    const int cls = roster_class(g, r);
    // A class that cannot be found, or whose flags have a first digit other than 1, gets factor
    // 10.
    if (cls < 0) return 10;
    const double flags = g.CLASSES(cls, field::classes::flags);
    if (packing::digit(flags, 1) != 1) return 10;
    const bool other =
        packing::digit(flags, 2) == 1 || packing::digit(flags, 3) == 1 || packing::digit(flags, 4) == 1;
    // When the first flag digit is 1, the factor is 50, or 45 if any of flag digits 2 to 4 is also
    // 1.
    return other ? 45 : 50;
}

double battle_ability(const Game& g, int s, int k) {
    // Member state rows count from 0 while party slots count from 1.
    return g.MEMBER_STATE(s - 1, field::member_state::abilities + k);
}

// The trap named from the list: 0-14, or -1 for back.
int name_a_trap(Game& g, int r) {
    int list[15];
    int count = 0;
    for (int t = 0; t < 15; ++t) {
        // Only traps whose adopted value has a nonzero ones digit are listed, so a list position
        // can differ from the trap index.
        if (whole(g.TRAPS(t, field::traps::adopted)) % 10 == 0) continue;
        const int n = count;
        // The buttons fill columns of five. For example, position 7 is column 1, row 2, so its box
        // spans x 359 to 493 and y 174 to 202.
        const int i = n / 5, j = n % 5;
        draw_button(g, {213 + 146 * i, 114 + 30 * j, 347 + 146 * i, 142 + 30 * j});
        g.scr.draw_text(216 + 146 * i, 120 + 30 * j, g.TRAP_NAMES(t), 13);
        if (n < 9)
            g.scr.draw_text(196 + 146 * i, 120 + 30 * j, plat::text_form(n + 1), 13);
        else
            g.scr.draw_text(204 + 146 * i, 120 + 30 * j, std::string(1, static_cast<char>(n + 56)), 13);
        list[count++] = t;
    }
    write_at(g, 2, 30, 7, g.ROSTER_NAMES(r) + sj(" は"));
    print_at(g, 3, 30, sj("どの罠を解除しますか ?"));
    draw_button(g, {490, 40, 579, 84});
    write_at(g, 3, 60, 6, sj("0    戻る"));
    for (;;) {
        const Choice c = wait_choice(g);
        if (c.click) {
            if (489 < c.x && c.x < 580 && 39 < c.y && c.y < 85) return -1;
            if (c.x < 213 || c.x > 639 || c.y < 114 || c.y > 262) continue;
            for (int n = 0; n < count; ++n) {
                const int i = n / 5, j = n % 5;
                // The hit test is one pixel wider on each side than the open range, so it matches
                // the drawn box edges exactly.
                if (212 + 146 * i < c.x && c.x < 348 + 146 * i && 113 + 30 * j < c.y && c.y < 143 + 30 * j)
                    return list[n];
            }
            continue;
        }
        if (c.key == "0" || c.key == "O" || c.key == "o") return -1;
        if (c.key.size() != 1) continue;
        const char k = c.key[0];
        int n = -1;
        if (k >= '1' && k <= '9') n = k - '1';
        if (const int l = letter_index(c.key, 'F'); l >= 0) n = l + 9;
        // A key for a position beyond the listed traps is ignored.
        if (n >= 0 && n < count) return list[n];
    }
}

Step disarm(Game& g) {
    bool asked;
    const int s = choose_member(
        g, 30, sj("誰が罠を解除しますか ?"), [&](int k) { return able_slot(g, k); }, false, true, asked);
    if (s == 0) return Step::menu;
    const int r = member_row(g, s);
    g.scr.fill_box(200, 76, 626, 280, 0);
    blank_at(g, 5, 20, 59);
    const int named = name_a_trap(g, r);
    if (named < 0) return Step::menu;
    for (int row = 0; row <= 15; ++row) blank_at(g, row, 4, 74);
    g.scr.fill_box(0, 0, 639, 262, 0);
    g.scr.color(6);
    const auto message = [&](const std::string& text) {
        print_at(g, 9, 26, text);
        TMWAIT(g);
    };
    // With no trap, any named trap counts as success.
    if (trap(g) == kNoTrap) {
        message(g.TERMS(field::terms::chest) + sj("に罠は無かった"));
        return Step::items;
    }
    const double M = g.WORK.difficulty;
    const double K = battle_ability(g, s, 6);
    if (named == trap(g)) {
        const double D = battle_ability(g, s, 5);
        const int d = rule_trap_disarm_difficulty(g);
        const int T = trap_level(g, trap(g));
        const double fl = chest(g).floor;
        // Success needs skill to beat a random share of the trap's difficulty. For example,
        // ability 15 with factor 50 and level 20 gives 750 + 2 = 752. On the other side, M 1, trap
        // level 3, rule 1 and floor 6 give a multiplier of 50 + 33 + 2 = 85.
        if (D * skill_factor(g, r) + arith::int_floor(roster_level(g, r) / 10.0) >
            rnd(g) * (M * 50 + T * (10 * d + 1) + arith::int_floor(fl / 3))) {
            message(sj("罠の解除に成功した"));
            return Step::items;
        }
        message(sj("罠は解除できなかった"));
        // After a failed disarm, the trap goes off only if all three tests below go against the
        // member: the trap's chance code is nonzero, the trigger roll is within its chance, and
        // ability 6 fails to beat its roll.
        const int code = trap_chance_code(g);
        if (code == 0) return Step::menu;
        if (rnd(g) * 100 > trap_trigger_chance(code)) return Step::menu;
        if (K > rnd(g) * (M * 3 + 5)) return Step::menu;
        g.p.pause(30);
        return goes_off(g, 9, 26, s);
    }
    // Naming the wrong trap sets it off unless ability 6 beats a roll scaled by the difficulty.
    if (K > rnd(g) * (M * 3 + 5)) {
        message(sj("罠は解除できなかった"));
        return Step::menu;
    }
    message(sj("罠は ") + g.TRAP_NAMES(trap(g)) + sj(" だった"));
    g.p.pause(20);
    return goes_off(g, 9, 26, s);
}

// A reading of the trap: the true trap, or a random guess. Returns the trap the reading names
// (15 for none) after printing it at the cursor.
int reading(Game& g, bool true_reading) {
    int t = trap(g);
    if (!true_reading) {
        t = kNoTrap;
        // A false reading draws trap indices 0 to 15 and accepts only none or an adopted trap; if
        // 1000 draws all fail, it reads none.
        for (int k = 0; k < 1000; ++k) {
            const int guess = static_cast<int>(arith::int_floor(rnd(g) * 16));
            if (guess == kNoTrap || whole(g.TRAPS(guess, field::traps::adopted)) % 10 != 0) {
                t = guess;
                break;
            }
        }
    }
    say(g, t == kNoTrap ? sj("罠は仕掛けられていない") : sj("罠は ") + g.TRAP_NAMES(t) + sj(" です"));
    return t;
}

void panel_note(Game& g, int s, int t) {
    g.scr.color(3 + static_cast<int>(chest(g).choice));
    // The note goes on the member's own line of the party panel, row 15 plus the slot, with the
    // trap name cut to 12.
    g.scr.locate(15 + s, 67);
    say(g, t == kNoTrap ? sj("罠は無い") : plat::cut_whole(g.TRAP_NAMES(t), 12));
    TMWAIT(g);
}

Step inspect(Game& g) {
    bool any = false;
    for (int s = 1; s <= members(g); ++s) any = any || trap_tried(g, s) == 0;
    if (!any) return Step::menu;
    bool asked;
    const int s = choose_member(
        g, 30, sj("誰が罠の判別をしますか ?"),
        [&](int k) { return able_slot(g, k) && trap_tried(g, k) == 0; }, false, false, asked);
    if (s == 0) return Step::menu;
    const int r = member_row(g, s);
    g.WORK.current_char = static_cast<float>(r);
    g.scr.fill_box(200, 76, 626, 262, 0);
    // The member is marked as tried before the roll, so one attempt is spent whether the reading
    // comes out true or false.
    g.WORK(work_run::trap_tried + s) = 1;
    blank_at(g, 5, 30, 45);
    if (asked) g.scr.color(7);
    const int d = rule_trap_identify_difficulty(g);
    // A chest with no trap is read as if its trap had level 1.
    const int L = trap(g) == kNoTrap ? 1 : trap_level(g, trap(g));
    // The reading is true unless ability 5 times the skill factor falls below the roll on
    // difficulty plus L times (d + 1).
    const bool truth =
        !(battle_ability(g, s, 5) * skill_factor(g, r) < rnd(g) * g.WORK.difficulty * 50 + L * (d + 1));
    g.scr.locate(6, 28);
    panel_note(g, s, reading(g, truth));
    return Step::menu;
}

// The two trap spells: the caster, the price, then the spell's own step.
int spell_caster(Game& g, int col, const std::string& what, int spell, bool& asked) {
    return choose_member(
        g, col, sj("誰が") + what + g.TERMS(field::terms::spell) + sj("を唱えますか ?"),
        [&](int k) {
            const int r = member_row(g, k);
            // A caster must be able, able to pay for the spell and know it.
            return able_slot(g, k) && payable(g, r, spell) && knows_spell(g, r, spell);
        },
        false, false, asked);
}

// Magic fails on a floor whose rule 0 is 1, or on a cell with feature 5.
bool magic_blocked(Game& g) { return whole(g.FLOOR_RULES(0)) == 1 || party_cell_feature(g) == 5; }

void pay(Game& g, int s, int spell) {
    g.WORK.current_char = static_cast<float>(member_row(g, s));
    g.WORK.spell_code = static_cast<float>(spell);
    // The spell is paid for before magic_blocked is checked, so a blocked spell still costs its
    // price.
    SPU(g);
    blank_at(g, 5, 27, 50);
}

Step identify_spell(Game& g) {
    const ChestState& c = chest(g);
    if (c.identify_need < 1) return Step::menu;
    const int spell = static_cast<int>(c.identify_spell);
    bool asked;
    const int s = spell_caster(g, 27, sj("判別の"), spell, asked);
    if (s == 0) return Step::menu;
    g.scr.fill_box(200, 76, 626, 276, 0);
    if (asked) g.scr.color(7);
    pay(g, s, spell);
    // On a blocked square the spell is spent and gives no reading.
    if (magic_blocked(g)) return Step::menu;
    g.scr.locate(6, 24);
    // The reading is true when the spell's percentage beats a roll scaled to 100.
    panel_note(g, s, reading(g, c.identify_percent > rnd(g) * 100));
    return Step::menu;
}

Step disarm_spell(Game& g) {
    const ChestState& c = chest(g);
    if (c.disarm_need < 1) return Step::menu;
    const int spell = static_cast<int>(c.disarm_spell);
    bool asked;
    const int s = spell_caster(g, 27, sj("解除の"), spell, asked);
    if (s == 0) return Step::menu;
    g.scr.fill_box(200, 76, 626, 272, 0);
    if (asked) g.scr.color(7);
    pay(g, s, spell);
    const bool failed = c.disarm_percent < rnd(g) * 100;
    // A blocked square shows the same message as a failed roll.
    if (failed || magic_blocked(g)) {
        print_at(g, 9, 26, sj("罠は解除できなかった"));
        TMWAIT(g);
        return Step::menu;
    }
    print_at(g, 9, 26, sj("罠の解除に成功した"));
    TMWAIT(g);
    // A successful disarm spell opens the chest whether or not there was a trap.
    return Step::items;
}

}  // namespace

void OPEN_CHEST(Game& g) {
    Step step = entry(g);
    for (;;) {
        switch (step) {
            case Step::show:
                step = show(g);
                break;
            case Step::menu:
                step = menu(g);
                break;
            case Step::force_open:
                step = force_open(g);
                break;
            case Step::disarm:
                step = disarm(g);
                break;
            case Step::inspect:
                step = inspect(g);
                break;
            case Step::identify_spell:
                step = identify_spell(g);
                break;
            case Step::disarm_spell:
                step = disarm_spell(g);
                break;
            case Step::items:
                // After the items, CHEST_ITEMS decides whether gold follows or the chest ends.
                step = CHEST_ITEMS(g) == ChestNext::gold ? Step::gold : Step::end;
                break;
            case Step::gold:
                // The gold section repeats until CHEST_GOLD reports the end.
                step = CHEST_GOLD(g) == ChestNext::end ? Step::end : Step::gold;
                break;
            case Step::end:
                return CHEST_END(g);
        }
    }
}
