// The party's command entry: the command menu, the item and spell choice, the targets, the
// confirmation and the escape roll.
#include <algorithm>
#include <string>

#include "battle/fight.h"
#include "data/arith.h"
#include "data/characters.h"
#include "data/classes.h"
#include "data/items.h"
#include "data/monsters.h"
#include "data/rules.h"
#include "data/spells.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "shell/shell.h"
#include "spells/spells.h"
#include "ui/box.h"
#include "ui/choice.h"
#include "ui/text.h"
#include "ui/ui.h"

using plat::sj;

namespace fight {

namespace {

namespace ms_f = field::member_state;

// Returns the 1-based party slot now entering a command. Member state is indexed by slot minus
// one, so slot 1 reads ms row 0.
int slot(const Game& g) { return static_cast<int>(g.BATTLE.entry_slot); }

// The command cell holds the menu choice number. An item use is stored as 4 + 10 * n (n =
// inventory slot), so taking it mod 10 yields 4 for items; CONFIRM_SPELL_COST and
// CHOOSE_GROUP_TARGET rely on that.
float& command_of(Game& g, int s) { return ms(g, s - 1, ms_f::command); }

// Slots past the front_attackers count are back row; with 3 front attackers, slot 4 is back row.
bool back_row(const Game& g, int s) { return s > front_attackers(g); }

// The equipment value is clamped to 0..120 before it is used as an ITEMS index. 0 means no weapon.
int weapon_of(Game& g, int s) {
    return static_cast<int>(std::clamp(ival(ms(g, s - 1, ms_f::equipment)), 0LL, 120LL));
}

// A member can shoot only when the weapon range rule is on, a weapon is equipped and its ranged
// field is at least 10000.
bool can_shoot(Game& g, int s) {
    const int w = weapon_of(g, s);
    return weapon_range_on(g) && w > 0 && g.ITEMS(w, field::items::ranged) >= 10000;
}

// A negative roster row marks an empty slot and never qualifies. Otherwise the member needs at
// least 1 hp and must pass can_act.
bool able_to_enter(const Game& g, int r) {
    return r >= 0 && g.ROSTER(r, field::roster::hp) >= 1 && can_act(g, r);
}

// Steps the cover state back by one stage of accept's transitions: 2 returns to 1, and 3, 4 or 5
// return to 2. Values 0 and 1 are left alone, so repeated calls stop at 1.
void undo_cover(Game& g, int s) {
    float& c = ms(g, s - 1, ms_f::cover);
    if (c == 2) {
        c = 1;
    } else if (c > 2) {
        c = 2;
    }
}

// Matches only a one-character key found in set. Empty or longer keys never match.
bool is_key(const std::string& key, const char* set) {
    return key.size() == 1 && std::string(set).find(key[0]) != std::string::npos;
}

// Declared ahead because accept hands over to stored.
Step stored(Game& g);

// Step 8 to 12: accepting the command in `choice`.
Step accept(Game& g) {
    // Choice 6 records the fleeing slot before the enable check. BACK_ONE_MEMBER later clears
    // commands from this slot onward.
    Battle& b = g.BATTLE;
    const int m = slot(g);
    const int choice = static_cast<int>(b.choice);
    if (choice == 6) b.flee_slot = static_cast<float>(m);
    if (choice != 9) {
        // WORK(choice + 1) is the enable cell draw_item wrote in SHOW_COMMANDS, e.g. choice 4
        // checks WORK(5). A refused or out-of-range choice keeps waiting without storing anything.
        if (choice < 1 || choice > 6 || g.WORK(choice + 1) == 0) return Step::WAIT_COMMAND;
        float& cover = ms(g, m - 1, ms_f::cover);
        // Only a member already at cover 2 moves on: Fight gives 5, Guard/Hide gives 4, and any
        // other command gives 3. A member admitted by ASK_MEMBER (cover 1) who picks choice 5 goes
        // to 2. undo_cover reverses each of these by one step.
        if (cover == 2) cover = choice == 1 ? 5 : choice == 5 ? 4 : 3;
        if (choice == 5 && cover == 1) cover = 2;
    }
    return stored(g);
}

// Steps 10 to 12: storing the command, its label and the hand-over.
Step stored(Game& g) {
    // stored is also entered directly from SHOW_COMMANDS and from WAIT_COMMAND's default clicks,
    // skipping accept's enable check and cover change. Win and Escape set sticky flags so every
    // later member gets the same command automatically.
    Battle& b = g.BATTLE;
    const int m = slot(g);
    const int choice = static_cast<int>(b.choice);
    command_of(g, m) = static_cast<float>(choice);
    g.scr.fill_box(180, 138, 508, 276, 0);
    g.scr.color(6);
    const float cover = ms(g, m - 1, ms_f::cover);
    const char* label = nullptr;
    if (choice == 9) {
        label = "Win";
        b.win_chosen = 1;
    } else if (choice == 1) {
        label = "Fight";
    } else if (choice == 3) {
        label = "Turning";
    } else if (choice == 6) {
        label = "Escape";
        b.flee_chosen = 1;
    } else if (choice == 5) {
        // Cover 2 or 4 means the member chose choice 5 while hiding was available, so the label
        // reads Hide rather than Guard.
        label = cover == 2 || cover == 4 ? "Hide" : "Guard";
    }
    // Spell and item commands get no label here; SHOW_CHOSEN_SPELL prints the spell name in the
    // same cell later.
    if (label) print_at(g, 15 + m, 69, label);
    for (int row = 6; row <= 14; ++row) blanks(g, row, 12, 56);
    // Only 1 to 6 or 9 arrive here, so above 4 means Guard/Hide, Escape or Win, which need no
    // target. 1 and 3 pick a monster group; 2 and 4 go on to spell or item choice.
    if (choice > 4) return Step::MEMBER_DONE;
    if (choice == 1 || choice == 3) return Step::CHOOSE_GROUP_TARGET;
    return choice == 2 ? Step::CHOOSE_SPELL : Step::CHOOSE_ITEM;
}

int default_choice(Game& g) {
    // Back-row members who cannot shoot default to Guard/Hide (5); everyone else defaults to Fight
    // (1).
    const int m = slot(g);
    return back_row(g, m) && !can_shoot(g, m) ? 5 : 1;
}

Step back_one(Game& g) {
    // Searches down from the previous slot for the nearest member able to enter. With m = 3, slot
    // 2 unable and slot 1 able, it lands on slot 1. If none qualifies it keeps waiting. The
    // earlier member's stored command is overwritten when they choose again.
    const int m = slot(g);
    int to = m - 1;
    while (to >= 1 && !able_to_enter(g, row_of(g, to))) --to;
    if (to < 1) return Step::WAIT_COMMAND;
    blanks(g, 15 + to, 69, 10);
    g.BATTLE.entry_slot = static_cast<float>(to);
    blanks(g, 14, 1, 77);
    g.scr.fill_box(20, 246, 604, 276, 0);
    g.scr.fill_box(180, 138, 444, 240, 0);
    undo_cover(g, to);
    return Step::SHOW_COMMANDS;
}

Step back_to_first(Game& g) {
    // Undoes one cover stage for every slot up to the current one before START_COMMANDS begins
    // again.
    for (int s = 1; s <= slot(g); ++s) undo_cover(g, s);
    blanks(g, 14, 1, 76);
    g.scr.fill_box(20, 246, 604, 276, 0);
    return Step::START_COMMANDS;
}

Step display_time(Game& g) {
    // Calls TCH, then re-asks the same member through ASK_MEMBER so the menu is checked and
    // redrawn.
    TCH(g);
    return Step::ASK_MEMBER;
}

// The back-row menus' erase after a back-out of the item or spell choice.
Step back_to_menu(Game& g, int x1, int y1) {
    // Also blanks the member's label cell from column 70 before the command menu is redrawn.
    g.scr.fill_box(x1, y1, 476, 283, 0);
    blanks(g, 15 + slot(g), 70, 8);
    return Step::SHOW_COMMANDS;
}

void draw_item(Game& g, int row, int col, const char* text, bool allowed, int refused_colour, const Box& box,
               int cell) {
    // The button is drawn only when the item is allowed. A positive cell records 1 or 0 in WORK
    // for accept to check. Cell 0 entries (display time, step back, restart, win) are handled in
    // WAIT_COMMAND without that check.
    if (allowed) draw_button(g, box);
    if (cell > 0) g.WORK(cell) = allowed ? 1 : 0;
    write_at(g, row, col, allowed ? 6 : refused_colour, sj(text));
}

// Row within a column of four, so member index 5 sits on row 1 of the second column.
int target_kind_member_list_row(int i) { return i % 4; }

}  // namespace

Step ASK_MEMBER(Game& g) {
    const int m = slot(g);
    const int r = row_of(g, m);
    // An empty slot gets command 0 and is skipped.
    if (r < 0) {
        command_of(g, m) = 0;
        return Step::MEMBER_DONE;
    }
    const int k = roster_class(g, r);
    const int rule = rule_back_row_thieves(g);
    float& cover = ms(g, m - 1, ms_f::cover);
    // When the back-row hiding rule is on and the member has no cover yet, the class flags decide
    // admission. Rule 1 admits class 3, rule 2 admits flags above 9999 with digit 1 set, rule 3
    // admits either, and rule 4 admits digit 1 alone. Admission sets cover 1.
    if (rule != 0 && back_row(g, m) && !(cover > 0)) {
        const double flags = k >= 0 ? g.CLASSES(k, field::classes::flags) : 0;
        const bool both = flags > 9999 && packing::digit(flags, 1) == 1;
        const bool thief = packing::digit(flags, 1) == 1;
        bool admitted = false;
        if (rule == 1) admitted = k == 3;
        if (rule == 2) admitted = both;
        if (rule == 3) admitted = k == 3 || both;
        if (rule == 4) admitted = thief;
        if (admitted) cover = 1;
    }
    // This check comes after the cover step, so a member who cannot act may still be given cover 1
    // but is stored with command 0.
    if (!able_to_enter(g, r)) {
        command_of(g, m) = 0;
        return Step::MEMBER_DONE;
    }
    return Step::SHOW_COMMANDS;
}

Step SHOW_COMMANDS(Game& g) {
    Battle& b = g.BATTLE;
    const int m = slot(g);
    const int r = row_of(g, m);
    for (int row = 6; row <= 15; ++row) blanks(g, row, 12, 68);
    // Once Escape or Win has been chosen, each remaining member is stored with the same command
    // without seeing the menu.
    if (b.flee_chosen == 1) {
        b.choice = 6;
        return stored(g);
    }
    if (b.win_chosen == 1) {
        b.choice = 9;
        return stored(g);
    }
    if (r < 0) return Step::MEMBER_DONE;
    const int k = roster_class(g, r);
    const double flags = k >= 0 ? g.CLASSES(k, field::classes::flags) : 0;
    write_at(g, 6, 23, 7, g.ROSTER_NAMES(r) + sj(" は どうしますか ?"));
    g.scr.color(6);
    const float cover = ms(g, m - 1, ms_f::cover);
    // Fight is allowed from the front row, with a ranged weapon, or at cover 2.
    draw_item(g, 8, 21, "1 直接戦闘     (F)", !back_row(g, m) || can_shoot(g, m) || cover == 2, 2,
              {180, 138, 284, 168}, 2);
    const bool spells = g.ROSTER_TOTALS(r, field::roster_totals::holy_max) > 0 ||
                        g.ROSTER_TOTALS(r, field::roster_totals::magic_max) > 0;
    // Spells need a positive holy or magic maximum and are barred when surprise is 1 and the
    // ambush_no_spells rule is 1.
    const bool spell_ok = spells && !(b.surprise == 1 && g.RULES(field::rules::ambush_no_spells) == 1);
    if (spell_ok) draw_button(g, {180, 174, 284, 204});
    g.WORK(3) = spell_ok ? 1 : 0;
    write_at(g, 10, 21, spell_ok ? 6 : 2, "2 " + g.TERMS(field::terms::spell) + sj("を唱える (S)"));
    const int dispel_rule = rule_undead_dispel(g);
    // With dispel rule 0, class flag digit 3 decides; rule 1 needs a positive holy maximum; rule 2
    // never allows it. For rule 2 the text uses colour 0, the colour fill_box erases with.
    const bool dispel_ok = dispel_rule == 0   ? packing::digit(flags, 3) == 1
                           : dispel_rule == 1 ? g.ROSTER_TOTALS(r, field::roster_totals::holy_max) > 0
                                              : false;
    draw_item(g, 12, 21, "3 解呪を行う   (T)", dispel_ok, dispel_rule == 2 ? 0 : 2, {180, 210, 284, 240}, 4);
    // Items need a first inventory slot that is not empty. When surprise is nonzero they also need
    // ambush_no_items to be 0.
    const bool item_ok =
        roster_slot(g, r, 1) > 0 && (b.surprise == 0 || g.RULES(field::rules::ambush_no_items) == 0);
    draw_item(g, 14, 21, "4 アイテム使用 (U)", item_ok, 2, {180, 246, 284, 276}, 5);
    draw_item(g, 8, 41, cover != 0 && back_row(g, m) ? "5 物陰に隠れる (G)" : "5 防御に徹する (G)", true, 6,
              {340, 138, 444, 168}, 6);
    // Escape is refused when the flee rate's upper part is 6, which TRY_ESCAPE turns into a rate
    // of 0.
    draw_item(g, 10, 41, "6 逃走を試みる (R)", packing::above(g.RULES(field::rules::flee_rate), 2) != 6, 1,
              {340, 174, 444, 204}, 7);
    g.scr.color(6);
    draw_item(g, 12, 41, "7 表示時間変更 (C)", true, 6, {340, 210, 444, 240}, 0);
    // Stepping back or restarting only makes sense once a second member is entering.
    if (m >= 2) {
        draw_item(g, 14, 41, "8 ひとり戻る   (B)", true, 6, {340, 246, 444, 276}, 0);
        draw_item(g, 14, 61, "0 最初に戻る   (O)", true, 6, {500, 246, 604, 276}, 0);
    }
    if (g.WORK.test_play > 0) draw_item(g, 14, 1, "9 敵を全部倒す (E)", true, 6, {20, 246, 124, 276}, 0);
    return Step::WAIT_COMMAND;
}

Step WAIT_COMMAND(Game& g) {
    Battle& b = g.BATTLE;
    const int m = slot(g);
    const bool test = g.WORK.test_play > 0;
    const Choice c = wait_key_or_click(g, {});
    // Clicks map to a grid: the left column (x 180 to 284) bands 1 to 4 give choices 1 to 4. In
    // the right column (x 340 to 444), bands 1 and 2 give 5 and 6, band 3 changes display time and
    // band 4 steps back. The bottom bar holds test-play win (x 20 to 124) and restart (x 500 to
    // 604).
    if (c.click) {
        const int x = c.x, y = c.y;
        const bool bottom = y >= 246 && y <= 276;
        if (x >= 20 && x <= 124 && bottom && test) {
            b.choice = 9;
            return accept(g);
        }
        if (x >= 500 && x <= 604 && bottom && m >= 2) return back_to_first(g);
        // Clicks outside x 180 to 444, and later clicks in the gap between columns or between
        // bands, store the default choice directly through stored.
        if (x < 180 || x > 444) {
            b.choice = static_cast<float>(default_choice(g));
            return stored(g);
        }
        const int band = y >= 138 && y <= 168   ? 1
                         : y >= 174 && y <= 204 ? 2
                         : y >= 210 && y <= 240 ? 3
                         : bottom               ? 4
                                                : 0;
        if (x <= 284 && band > 0) {
            b.choice = static_cast<float>(band);
            return accept(g);
        }
        if (x >= 340 && (band == 1 || band == 2)) {
            b.choice = static_cast<float>(band + 4);
            return accept(g);
        }
        if (x >= 340 && band == 3) return display_time(g);
        if (x >= 340 && band == 4 && m >= 2) return back_one(g);
        b.choice = static_cast<float>(default_choice(g));
        return stored(g);
    }
    b.key = c.key;
    const std::string& k = c.key;
    int choice = 0;
    // Letters and digits are accepted in either case; P and D are alternate keys for Guard and
    // Dispel.
    if (is_key(k, "Ff1"))
        choice = 1;
    else if (is_key(k, "GgPp5"))
        choice = 5;
    else if (is_key(k, "Ss2"))
        choice = 2;
    else if (is_key(k, "Uu4"))
        choice = 4;
    else if (is_key(k, "TtDd3"))
        choice = 3;
    else if (is_key(k, "Rr6"))
        choice = 6;
    else if (is_key(k, "Cc7"))
        return display_time(g);
    else if (is_key(k, "Oo0") && m >= 2)
        return back_to_first(g);
    else if (is_key(k, "Ee9") && test)
        choice = 9;
    else if (is_key(k, "8Bb"))
        return m >= 2 ? back_one(g) : Step::WAIT_COMMAND;
    else {
        // A key with a nonzero key_value that matched nothing is ignored. Any other key, for
        // example one whose key_value is 0, takes the default choice through accept.
        if (key_value(k) != 0) return Step::WAIT_COMMAND;
        choice = default_choice(g);
    }
    b.choice = static_cast<float>(choice);
    return accept(g);
}

Step RESTART_COMMANDS(Game& g) {
    // Used after the final confirmation is rejected. It steps cover back once for all eight slots
    // and clears the confirmation area before command entry restarts.
    for (int s = 1; s <= 8; ++s) undo_cover(g, s);
    g.scr.fill_box(180, 190, 450, 246, 0);
    blanks(g, 14, 1, 76);
    g.scr.fill_box(20, 246, 604, 276, 0);
    return Step::START_COMMANDS;
}

// ---- items and spells ----

Step CHOOSE_ITEM(Game& g) {
    // Lists non-empty inventory slots in two columns of five, placed by inventory index k. The
    // printed number is a running count of listed items. A selection n reads inventory slot n.
    Battle& b = g.BATTLE;
    const int m = slot(g);
    const int r = row_of(g, m);
    g.scr.color(6);
    int count = 0;
    for (int k = 0; k < item_slots(g); ++k) {
        const double code = roster_slot(g, r, k + 1);
        const int i = slot_item(code);
        if (i == 0) continue;
        const int c = k / 5, row = k % 5;
        draw_button(g, {145 + 155 * c, 134 + 30 * row, 289 + 155 * c, 162 + 30 * row});
        ++count;
        g.scr.draw_text(128 + 155 * c, 140 + 30 * row, plat::text_form(count), 13);
        // Item name variant 0 is shown when the slot is identified or the unknown_item_names rule
        // is 1; otherwise variant 1.
        const bool known = slot_identified(code) == 1 || g.RULES(field::rules::unknown_item_names) == 1;
        g.scr.draw_text(152 + 155 * c, 140 + 30 * row, g.ITEM_NAMES(i, known ? 0 : 1), 13);
    }
    draw_button(g, {417, 104, 476, 128});
    write_at(g, 6, 50, 6, sj("0   戻る"));
    g.scr.fill_box(500, 246, 604, 276, 0);
    blanks(g, 14, 61, 18);
    for (;;) {
        write_at(g, 6, 19, 7, sj("どのアイテムを使いますか ?"));
        int n = 0;
        for (;;) {
            const Choice c = wait_key_or_click(g, {});
            if (c.click) {
                if (c.x >= 417 && c.x <= 476 && c.y >= 104 && c.y <= 128) return back_to_menu(g, 128, 104);
                if (c.x < 145 || c.x > 444 || c.y < 134 || c.y > 282) continue;
                for (int p = 0; p < count && n == 0; ++p) {
                    const int col = p / 5, row = p % 5;
                    if (c.x >= 145 + 155 * col && c.x <= 289 + 155 * col && c.y >= 134 + 30 * row &&
                        c.y <= 162 + 30 * row)
                        n = p + 1;
                }
                if (n == 0) continue;
                break;
            }
            // Only key presses reach here, because every click path above returns, continues or
            // breaks.
            if (is_key(c.key, "0Oo")) return back_to_menu(g, 128, 104);
            n = key_value(c.key);
            if (n >= 1 && n <= count) break;
            n = 0;
        }
        b.choice = static_cast<float>(n);
        const double code = roster_slot(g, r, n);
        const int item = slot_item(code);
        b.chosen_spell = static_cast<float>(item_use_spell(g, item));
        const int s = static_cast<int>(b.chosen_spell);
        // An item that casts no spell is refused and the prompt is shown again.
        if (s == 0) continue;
        // Items of kind 6, equipped items and items whose carry mask has bit 0 set can be used.
        // Any other item shows a warning for 20 pause units and asks again.
        if (item_kind(g, item) != 6 && slot_equip(code) == 0 &&
            packing::bit(item_carry_mask(g, item), 0) == 0) {
            write_at(g, 6, 19, 3, sj("装備していないと使えません"));
            g.p.pause(20);
            g.scr.color(6);
            continue;
        }
        if (g.SPELLS(s, field::spells::in_use) == 0) continue;
        // Encodes the item use, e.g. slot 3 gives 34. The cost confirmation is skipped for it
        // because 34 mod 10 is 4.
        command_of(g, m) = static_cast<float>(4 + 10 * n);
        g.scr.fill_box(142, 104, 476, 283, 0);
        return Step::CONFIRM_SPELL_COST;
    }
}

Step CHOOSE_SPELL(Game& g) {
    Battle& b = g.BATTLE;
    // These three WORK cells are SPS's inputs. After SPS, spell_window holds the chosen school.
    g.WORK.current_char = static_cast<float>(row_of(g, slot(g)));
    g.WORK.spell_window = 154;
    g.WORK.spell_row = 8;
    g.scr.fill_box(10, 140, 135, 270, 0);
    g.scr.fill_box(510, 1, 638, 270, 0);
    g.scr.fill_box(20, 246, 604, 276, 0);
    SPS(g);
    b.chosen_school = g.WORK.spell_window;
    // Only school 0 or 1 continues; any other value, including 2, clears the window and redraws
    // the commands.
    if (b.chosen_school == 2 || (b.chosen_school != 0 && b.chosen_school != 1)) {
        g.scr.fill_box(0, 142, 639, 206, 0);
        return Step::SHOW_COMMANDS;
    }
    write_at(g, 6, 58, 4, g.TERMS(field::terms::mp));
    g.scr.color(7);
    const int school = static_cast<int>(b.chosen_school);
    const int r = static_cast<int>(g.WORK.current_char);
    // The totals column depends on school: 2 for school 0 and 4 for school 1.
    const std::int32_t u = g.ROSTER_TOTALS(r, 2 + 2 * school);
    if (points_mode(g)) {
        g.scr.locate(6, 65);
        g.scr.print_number(u);
    } else {
        const double top =
            g.RULES(school == 0 ? field::rules::holy_max_level : field::rules::magic_max_level);
        const int levels = static_cast<int>(std::clamp(ival(top), 0LL, 9LL));
        // Prints one use count per level from column 63 in steps of 2, with slashes between. For 3
        // levels, counts sit at 63, 65 and 67 and slashes at 64 and 66.
        for (int l = 1; l <= levels; ++l) {
            g.scr.locate(6, 61 + 2 * l);
            g.scr.print_using("#", {static_cast<double>(level_uses(u, l))});
            if (l >= 2) print_at(g, 6, 60 + 2 * l, "/");
        }
    }
    return Step::SPELL_PROMPT;
}

Step SPELL_PROMPT(Game& g) {
    Battle& b = g.BATTLE;
    blanks(g, 6, 1, 57);
    write_at(g, 6, 3, 7, sj("どの") + g.TERMS(field::terms::spell) + sj("を唱えますか ?"));
    if (points_mode(g)) {
        write_at(g, 6, 29, 6, sj("緑字は必要") + g.TERMS(field::terms::mp));
    } else {
        write_at(g, 6, 29, 6, sj("緑字は") + g.TERMS(field::terms::spell) + sj("レベル"));
    }
    draw_button(g, {396, 106, 452, 124});
    write_at(g, 6, 48, 6, sj("0  戻る"));
    const int school = static_cast<int>(b.chosen_school);
    const int listed =
        static_cast<int>(std::clamp(ival(school == 0 ? g.WORK.holy_spells : g.WORK.magic_spells), 0LL, 40LL));
    // Column width shrinks as the list grows: more than 32 spells gives 12, more than 24 gives 16,
    // otherwise 18.
    const int w = listed > 32 ? 12 : listed > 24 ? 16 : 18;
    int e = 0;
    while (e == 0) {
        const Choice c = wait_key_or_click(g, {});
        if (c.click) {
            if (c.x >= 396 && c.x <= 452 && c.y >= 106 && c.y <= 124) {
                g.scr.fill_box(0, 106, 639, 283, 0);
                blanks(g, 15 + slot(g), 70, 8);
                return Step::SHOW_COMMANDS;
            }
            if (c.y < 126 || c.y > 268) continue;
            // The listing has 8 rows of 18 pixels from y 126. Column pitch is 8 * (w + 4) pixels,
            // or 8 * (w + 6) when w is 18. With w 18, entry 9 is column 1, row 1: x 202 to 351, y
            // 144 to 160.
            for (int p = 0; p < listed && e == 0; ++p) {
                const int ro = 18 * (p % 8);
                const int co = 8 * (w < 18 ? w + 4 : w + 6) * (p / 8);
                if (c.x >= co + 10 && c.x <= co + 8 * w + 15 && c.y >= ro + 126 && c.y <= ro + 142) e = p + 1;
            }
            // continue re-tests the loop, so a hit ends it and a miss keeps waiting.
            continue;
        }
        const std::string& k = c.key;
        if (k == "0") {
            g.scr.fill_box(0, 106, 639, 283, 0);
            blanks(g, 15 + slot(g), 70, 8);
            return Step::SHOW_COMMANDS;
        }
        if (k.size() != 1) continue;
        const char ch = k[0];
        // Letters number entries 10 to 35 and + - * / = number 36 to 40. Any other key with a
        // value of at least 1 uses that value.
        if (ch >= 'A' && ch <= 'Z')
            e = ch - 'A' + 10;
        else if (ch >= 'a' && ch <= 'z')
            e = ch - 'a' + 10;
        else if (ch == '+')
            e = 36;
        else if (ch == '-')
            e = 37;
        else if (ch == '*')
            e = 38;
        else if (ch == '/')
            e = 39;
        else if (ch == '=')
            e = 40;
        else if (key_value(k) >= 1)
            e = key_value(k);
    }
    b.choice = static_cast<float>(e);
    // SPK turns the listing entry in spell_result into a spell number. Only 1 to 80 is accepted;
    // otherwise the prompt is shown again.
    g.WORK.spell_result = static_cast<float>(e);
    SPK(g);
    const long long s = ival(g.WORK.spell_result);
    if (s < 1 || s > 80) return Step::SPELL_PROMPT;
    b.chosen_spell = static_cast<float>(s);
    const int effect = spell_effect(g, static_cast<int>(s));
    // Effects above 16 are refused, and effect 16 is refused for spells numbered above 40.
    if (effect > 16 || (s > 40 && effect == 16)) return Step::SPELL_PROMPT;
    return Step::CONFIRM_SPELL_COST;
}

Step CONFIRM_SPELL_COST(Game& g) {
    Battle& b = g.BATTLE;
    const int s = static_cast<int>(b.chosen_spell);
    // Confirmation is asked only when the spell's memory field is at least 10000, and never for an
    // item use (command mod 10 equal to 4).
    if (g.SPELLS(s, field::spells::memory) < 10000 || arith::mod(command_of(g, slot(g)), 10) == 4) return Step::SHOW_CHOSEN_SPELL;
    for (int row = 6; row <= 15; ++row) blanks(g, row, 10, 70);
    g.scr.locate(8, 27);
    g.scr.color(7);
    g.scr.fill_box(0, 106, 639, 283, 0);
    print_at(g, 8, 27,
             spell_memory(g, s) % 2 == 1 ? sj("レベルが下がってもよろしいですか ?")
                                         : sj("呪文を忘れてもよろしいですか ?"));
    draw_button(g, {180, 190, 296, 246});
    draw_button(g, {334, 190, 450, 246});
    g.scr.draw_text(190, 200, sj("ＹＥＳ"), 13, 2, 2);
    g.scr.draw_text(360, 200, sj("ＮＯ"), 13, 2, 2);
    for (;;) {
        const Choice c = wait_key_or_click(g, {});
        bool yes = false;
        if (c.click) {
            if (c.x < 180 || c.x > 450 || c.y < 190 || c.y > 246) continue;
            // Clicks inside the box split at x 315, so the gap between the buttons counts as YES
            // on its left part.
            yes = c.x < 315;
        } else if (is_key(c.key, "Nn-0")) {
            yes = false;
        } else if (is_key(c.key, "Yy+5") || c.key == "\r") {
            yes = true;
        } else {
            continue;
        }
        if (yes) return Step::SHOW_CHOSEN_SPELL;
        g.scr.fill_box(0, 106, 639, 283, 0);
        blanks(g, 8, 27, 34);
        // Declining restores SPS's inputs and reopens the spell choice for the same member.
        g.WORK.current_char = static_cast<float>(row_of(g, slot(g)));
        g.WORK.spell_window = 154;
        g.WORK.spell_row = 8;
        return Step::CHOOSE_SPELL;
    }
}

Step SHOW_CHOSEN_SPELL(Game& g) {
    Battle& b = g.BATTLE;
    const int s = static_cast<int>(b.chosen_spell);
    g.scr.locate(15 + slot(g), 69);
    g.scr.color(6);
    // Prints at most the first 10 characters of the stored name string in the label cell.
    g.scr.print(g.SPELL_NAMES(s).substr(0, 10));
    // The stored spell lets CHOOSE_GROUP_TARGET tell group-wide spells and items from
    // single-target ones.
    ms(g, slot(g) - 1, ms_f::spell) = b.chosen_spell;
    g.scr.fill_box(1, 106, 638, 283, 0);
    return Step::CHOOSE_SPELL_TARGET;
}

// ---- targets ----

Step CHOOSE_SPELL_TARGET(Game& g) {
    Battle& b = g.BATTLE;
    // Spells numbered above 40 belong to school 1. Items reach here too, after CONFIRM_SPELL_COST.
    const int s = static_cast<int>(b.chosen_spell);
    const int school = s > 40 ? 1 : 0;
    b.chosen_school = static_cast<float>(school);
    for (int row = 6; row <= 15; ++row) blanks(g, row, 0, 80);
    const int t = spell_effect(g, s);
    const int p = spell_scope(g, s);
    // Some spells need no target: effect 15, school 0 effects above 12, school 1 effects above 13,
    // or scope 3.
    if (t == 15 || (school == 0 && t > 12) || (school == 1 && t > 13) || p == 3) return Step::MEMBER_DONE;
    // Scope 1 with a school 0 effect below 6 or a school 1 effect above 9 targets the caster's own
    // roster row.
    if ((school == 0 && t < 6 && p == 1) || (school == 1 && t > 9 && p == 1)) {
        ms(g, slot(g) - 1, ms_f::target) = static_cast<float>(row_of(g, slot(g)));
        return Step::MEMBER_DONE;
    }
    // School 0 effects above 5 and school 1 effects below 10 target monster groups. The rest
    // target a party member; for example, school 0 effect 3 with scope 2 does.
    if ((school == 0 && t > 5) || (school == 1 && t < 10)) return Step::CHOOSE_GROUP_TARGET;
    return Step::CHOOSE_MEMBER_TARGET;
}

Step CHOOSE_MEMBER_TARGET(Game& g) {
    const int n = members(g);
    write_at(g, 6, 21, 7, g.TERMS(field::terms::spell) + sj("の対象はだれにしますか ?"));
    // Lists occupied slots in two columns of four, 280 pixels apart, with number, name, hit points
    // and a minus mark. The mark appears when status digit 3 is 1 or hp_per_step is negative.
    for (int i = 0; i < n; ++i) {
        const int c = row_of(g, i + 1);
        if (c < 0) continue;
        const int bx = 280 * (i / 4), ry = 30 * target_kind_member_list_row(i);
        draw_button(g, {72 + bx, 144 + ry, 184 + bx, 172 + ry});
        g.scr.draw_text(48 + bx, 150 + ry, plat::text_form(i + 1) + "  " + g.ROSTER_NAMES(c), 13);
        const bool minus =
            packing::digit(g.ROSTER(c, field::roster::status), 3) == 1 || ms(g, i, ms_f::hp_per_step) < 0;
        g.scr.draw_text(200 + bx, 150 + ry, minus ? "-" : " ", 13);
        g.scr.draw_text(208 + bx, 150 + ry, plat::text_form(g.ROSTER(c, field::roster::hp)) + "  /", 13);
        g.scr.draw_text(256 + bx, 150 + ry, plat::text_form(g.ROSTER(c, field::roster::max_hp)), 13);
    }
    int k = 0;
    while (k == 0) {
        const Choice c = wait_key_or_click(g, {});
        if (c.click) {
            if (c.x < 72 || c.x > 464 || c.y < 144 || c.y > 262) continue;
            for (int i = 0; i < n && k == 0; ++i) {
                const int bx = 280 * (i / 4), ry = 30 * (i % 4);
                // The hit boxes match the drawn buttons, using i % 4 as the row just as
                // target_kind_member_list_row does.
                if (c.x > 71 + bx && c.x < 185 + bx && c.y > 143 + ry && c.y < 173 + ry) k = i + 1;
            }
            continue;
        }
        const int v = key_value(c.key);
        if (v >= 1 && v <= n) k = v;
    }
    g.scr.color(7);
    g.scr.locate(15 + slot(g), 77);
    g.scr.print_using("##", {static_cast<double>(k)});
    g.scr.fill_box(18, 144, 618, 262, 0);
    // The target is stored as the roster row of the chosen slot, not the slot number.
    ms(g, slot(g) - 1, ms_f::target) = static_cast<float>(row_of(g, k));
    return Step::MEMBER_DONE;
}

Step CHOOSE_GROUP_TARGET(Game& g) {
    const int m = slot(g);
    int grp = 0;
    // With a single group (GROUPS(1) negative), or when fewer than two groups can be picked, no
    // prompt appears and group 0 is taken.
    if (!(g.GROUPS(1) < 0)) {
        // Counts groups up to the first negative entry: GROUPS(2) negative gives 2, GROUPS(3)
        // negative gives 3, otherwise 4.
        int n = g.GROUPS(2) < 0 ? 2 : g.GROUPS(3) < 0 ? 3 : 4;
        const bool short_weapon =
            weapon_of(g, m) == 0 || !(g.ITEMS(weapon_of(g, m), field::items::ranged) >= 10000);
        // When the range rule is on, a Fight from the back row or with a weapon that is not ranged
        // can reach only reach_groups groups.
        if (weapon_range_on(g) && command_of(g, m) == 1 && (back_row(g, m) || short_weapon))
            n = std::min(n, reach_groups(g));
        if (n >= 2) {
            g.scr.fill_box(20, 246, 604, 276, 0);
            blanks(g, 14, 1, 78);
            g.scr.color(6);
            // Buttons are drawn for every present, non-empty group, but only the first n can be
            // picked.
            for (int k = 0; k < 4; ++k) {
                if (g.GROUPS(k) < 0 || g.GROUP_SIZES(k) < 1) continue;
                draw_button(g, {184, 139 + 36 * k, 330, 166 + 36 * k});
                g.scr.locate(8 + 2 * k, 21);
                g.scr.print_using("#@@", {static_cast<double>(k + 1), std::string("  "), group_name(g, k)});
            }
            write_at(g, 6, 19, 7,
                     sj("どの") + g.TERMS(field::terms::monster) + sj("グループを") +
                         (command_of(g, m) == 3 ? sj("解呪しますか ?") : sj("攻撃しますか ?")));
            int k = 0;
            while (k == 0) {
                const Choice c = wait_key_or_click(g, {});
                if (c.click) {
                    if (c.x < 184 || c.x > 330) continue;
                    for (int j = 1; j <= n && k == 0; ++j)
                        if (36 * j + 102 < c.y && c.y < 36 * j + 131) k = j;
                    continue;
                }
                if (c.key == "\r") {
                    // Enter picks the first group.
                    k = 1;
                } else {
                    const int v = key_value(c.key);
                    if (v >= 1 && v <= n) k = v;
                }
            }
            g.scr.color(7);
            g.scr.locate(15 + m, 77);
            g.scr.print_using("##", {static_cast<double>(k)});
            g.scr.fill_box(184, 139, 330, 274, 0);
            grp = k - 1;
        }
    }
    // The target combines group and member as 10 * group + next index. The second group with next
    // index 3 gives 13.
    ms(g, m - 1, ms_f::target) = static_cast<float>(10 * grp + g.GROUP_NEXT_TARGET(grp));
    const long long d = arith::mod(command_of(g, m), 10);
    const int spell = static_cast<int>(std::clamp(ival(ms(g, m - 1, ms_f::spell)), 0LL, 80LL));
    // Item commands such as 34 give d = 4, so items and spells count as group-wide only when the
    // stored spell's scope exceeds 1.
    const bool group_wide = (d == 2 || d == 4) && spell_scope(g, spell) > 1;
    // Single-target attacks advance the group's next target so later members hit the next monster.
    // With size 3, next 2 becomes 3 and then wraps to 0. Group-wide commands, dispel (3) and
    // commands above 4 leave it alone.
    if (!(group_wide || d == 3 || d > 4)) {
        float& next = g.GROUP_NEXT_TARGET(grp);
        next += 1;
        if (next >= g.GROUP_SIZES(grp)) next = 0;
    }
    return Step::MEMBER_DONE;
}

Step MEMBER_DONE(Game& g) {
    Battle& b = g.BATTLE;
    // Moves to the next slot until the last member has entered, then asks for confirmation.
    if (slot(g) < members(g)) {
        b.entry_slot += 1;
        return Step::ASK_MEMBER;
    }
    return Step::CONFIRM_COMMANDS;
}

Step CONFIRM_COMMANDS(Game& g) {
    for (int row = 6; row <= 15; ++row) blanks(g, row, 12, 56);
    blanks(g, 14, 0, 79);
    g.scr.fill_box(20, 246, 620, 276, 0);
    write_at(g, 6, 31, 7, sj("よろしいですか　?"));
    // The buttons are redrawn after a rejected key or a refused step back, because each press
    // clears them first.
    auto draw = [&g] {
        draw_button(g, {200, 132, 440, 170});
        draw_button(g, {200, 174, 440, 238});
        draw_button(g, {200, 242, 440, 280});
        g.scr.draw_text(186, 142, "0                               (N)", 13);
        g.scr.draw_text(236, 133, sj("最初に戻る"), 13, 2, 2);
        g.scr.draw_text(186, 194, "1                               (Y)", 13);
        g.scr.draw_text(236, 186, sj("選択終了"), 13, 2, 2);
        g.scr.draw_text(186, 252, "8                               (B)", 13);
        g.scr.draw_text(236, 243, sj("一人戻る"), 13, 2, 2);
    };
    draw();
    for (;;) {
        const Choice c = wait_key_or_click(g, {});
        int answer = -1;  // 0 start again, 1 done, 2 one back
        if (c.click) {
            if (c.x < 200 || c.x > 440 || c.y < 132 || c.y > 280) continue;
            g.scr.fill_box(186, 132, 464, 280, 0);
            // Clicks with y 174 to 238 mean done. Otherwise y below 200 restarts and the rest
            // steps back one.
            answer = c.y > 173 && c.y < 239 ? 1 : c.y < 200 ? 0 : 2;
        } else {
            g.scr.fill_box(186, 132, 464, 280, 0);
            // Keys N n * 0 restart, B b - 8 step back, and Y y + 1 5 or Enter finish.
            if (is_key(c.key, "Nn*0"))
                answer = 0;
            else if (is_key(c.key, "Bb-8"))
                answer = 2;
            else if (is_key(c.key, "Yy+15") || c.key == "\r")
                answer = 1;
            if (answer < 0) {
                draw();
                continue;
            }
        }
        if (answer == 0) return Step::RESTART_COMMANDS;
        if (answer == 1) return Step::COMMANDS_CONFIRMED;
        // With nobody able to act there is nobody to step back to.
        if (g.BATTLE.able_count < 1 && command_of(g, std::max(1, members(g))) != 6) {
            draw();
            continue;
        }
        return Step::BACK_ONE_MEMBER;
    }
}

Step BACK_ONE_MEMBER(Game& g) {
    Battle& b = g.BATTLE;
    const int n = members(g);
    // When the last member's command is 6, the sticky Escape filled every slot from flee_slot on.
    // Those commands and labels are cleared and entry resumes at flee_slot with the flag reset.
    // With 4 members fleeing from slot 2, slots 2 to 4 are cleared.
    if (n >= 1 && command_of(g, n) == 6) {
        const int from = static_cast<int>(std::clamp(ival(b.flee_slot), 1LL, static_cast<long long>(n)));
        for (int s = from; s <= n; ++s) {
            blanks(g, 15 + s, 69, 10);
            command_of(g, s) = 0;
        }
        b.entry_slot = static_cast<float>(from);
        b.flee_chosen = 0;
    } else {
        // Otherwise entry resumes at able_count, kept within 1 and the member count.
        b.entry_slot = std::clamp(b.able_count, 1.0f, static_cast<float>(std::max(1, n)));
    }
    blanks(g, 15 + slot(g), 69, 10);
    return Step::ASK_MEMBER;
}

Step COMMANDS_CONFIRMED(Game& g) {
    Battle& b = g.BATTLE;
    for (int row = 6; row <= 11; ++row) blanks(g, row, 12, 56);
    b.escape_failed = 0;
    // The first Escape or Win found decides the round; because both are sticky, every later slot
    // holds the same command.
    for (int s = 1; s <= members(g); ++s) {
        const float c = command_of(g, s);
        if (c == 6) return Step::TRY_ESCAPE;
        if (c == 9) {
            // Emptying all group sizes lets the victory check see every enemy gone.
            g.GROUP_SIZES.fill(0);
            return Step::CHECK_VICTORY;
        }
    }
    return Step::CHOOSE_MONSTER_ACTIONS;
}

Step TRY_ESCAPE(Game& g) {
    Battle& b = g.BATTLE;
    for (int s = 0; s < 8; ++s)
        if (ms(g, s, ms_f::cover) > 1) ms(g, s, ms_f::cover) = 1;
    bool escaped = false;
    if (b.surprise == 1) {
        escaped = true;
    } else {
        bool barred = false;
        // Any present group whose monster has a no_escape field above 9999 makes escape fail.
        for (int grp = 0; grp < 4; ++grp)
            if (g.GROUPS(grp) >= 0 &&
                g.MONSTERS(static_cast<int>(g.GROUPS(grp)), field::monsters::no_escape) > 9999)
                barred = true;
        if (barred) return Step::ESCAPE_FAILED;
        const long long e = packing::above(g.RULES(field::rules::flee_rate), 2);
        // Flee rate encoding: an upper part of 6 or more gives part minus 6, less gives part plus
        // 95. For example 56 gives 50, 6 gives 0, 0 gives 95 and 5 gives 100, which always
        // succeeds.
        const long long rate = e > 5 ? e - 6 : e + 95;
        if (rate == 100) {
            escaped = true;
        } else {
            // After the rate roll, each member in turn gets two rolls scaled by difficulty + 2.
            // One passes when ability 4 minus twice in_swamp reaches the first roll, the other
            // when best_luck reaches the second. The first member to pass frees the party.
            if (rnd(g) * 100 > rate) return Step::ESCAPE_FAILED;
            const double d = g.WORK.difficulty + 2;
            for (int s = 1; s <= members(g) && !escaped; ++s) {
                const double a = rnd(g) * d;
                const double c = rnd(g) * d;
                if (ms(g, s - 1, ms_f::abilities + 4) - 2 * b.in_swamp >= a || b.best_luck >= c)
                    escaped = true;
            }
            if (!escaped) return Step::ESCAPE_FAILED;
        }
    }
    if (g.WORK.chained_battle == 0) {
        // Step back only onto a cell of the floor in memory.
        const double last = arith::int_floor(g.PARTY(field::party::last_floor_facing) / 100);
        const double now = arith::int_floor(g.PARTY(field::party::floor_facing) / 100);
        if (last == now && last >= 1) {
            // Swapping makes the previous cell and facing current, so the party ends where it was
            // before.
            std::swap(g.PARTY(field::party::floor_facing), g.PARTY(field::party::last_floor_facing));
            std::swap(g.PARTY(field::party::position), g.PARTY(field::party::last_position));
        }
    }
    for (int s = 1; s <= members(g); ++s) {
        const int r = row_of(g, s);
        if (r < 0) continue;
        const float st = g.ROSTER(r, field::roster::status);
        // Statuses below 12000 keep their hundreds and above and get 1 as the last two digits,
        // e.g. 3405 becomes 3401.
        if (st < 12000)
            g.ROSTER(r, field::roster::status) = static_cast<float>(arith::int_floor(st / 100) * 100 + 1);
    }
    blanks(g, 8, 27, 20);
    blanks(g, 11, 29, 20);
    g.WORK.spell_code = 0;
    return Step::CHARGE_DRAINED_LEVELS;
}

}  // namespace fight
