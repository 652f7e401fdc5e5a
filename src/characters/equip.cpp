// The character menu's equip command: kind by kind, with holding power, rules, curses and weight.
#include <string>
#include <vector>

#include "characters/chara.h"
#include "data/arith.h"
#include "data/characters.h"
#include "data/classes.h"
#include "data/floors.h"
#include "data/items.h"
#include "data/rules.h"
#include "party/party.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/text.h"
#include "ui/ui.h"

using plat::sj;

namespace chars {

namespace {

// One equip step: the item kind it lists and the term used in its prompt. On a hand step it also
// offers its large kind, which uses two points of holding power.
struct Step {
    int kind;
    int large;  // the large kind also offered on a hand step, or -1
    int term;
};
// equip runs these in this order and treats entries 0 (weapon, large kind 8) and 3 (shield, large
// kind 9) as the hand steps that share holding power. Boots are kind 7 and accessories kind 5, so
// the step order is not the kind order.
constexpr Step kSteps[] = {
    {0, 8, field::terms::weapon},     {1, -1, field::terms::armor},    {2, -1, field::terms::helm},
    {3, 9, field::terms::shield},     {4, -1, field::terms::gauntlet}, {7, -1, field::terms::boots},
    {5, -1, field::terms::accessory},
};

// Which of the item's rules the character breaks.
struct Broken {
    bool alignment = false, sex = false, race = false;
};
// Item rule codes of 0 mean no rule. For sex, a character with sex code 0 is barred by item sex 2
// and one with code 1 by item sex 1. Each test only applies where the rules use that attribute.
Broken broken_rules(const Game& g, int r, int item) {
    Broken b;
    const int rule = item_alignment(g, item);
    b.alignment = alignments_in_use(g) && rule != 0 && alignment_barred(rule, roster_alignment(g, r));
    const int sex = item_sex(g, item), own = roster_sex(g, r);
    b.sex = sexes_in_use(g) && sex != 0 && ((own == 0 && sex == 2) || (own == 1 && sex == 1));
    b.race = races_in_use(g) && item_race_barred(g, item, roster_race(g, r));
    return b;
}

// The power is 2 when races are not used or the race code is negative; otherwise holding_shown
// turns the race's holding code into it.
int holding_power(const Game& g, int r) {
    const int race = roster_race(g, r);
    if (!races_in_use(g) || race < 0) return 2;
    return holding_shown(race_holding_code(g, race));
}

// The code is rebuilt from the item, the identified flag (normalised to 1 or 0) and the new equip
// state, so only the equip state changes.
void set_equip(Game& g, int r, int s, int equip) {
    float& v = roster_slot(g, r, s);
    v = static_cast<float>(make_slot(slot_identified(v) > 0 ? 1 : 0, equip, slot_item(v)));
}

void curse_message(Game& g, double code) {
    blank_rows(g, 9, 23);
    g.scr.fill_box(140, 189, 606, 419, 0);
    write_at(g, 11, 19, 3, sj("アイテム (") + shown_item_name(g, code) + sj(") は呪われている !"));
    // A message_time of 10000 waits through TMWAIT; any other value gives a fixed pause of 100.
    if (g.WORK.message_time == 10000) {
        TMWAIT(g);
    } else {
        g.p.pause(100);
    }
    g.scr.color(6);
    blanks(g, 11, 19, 55);
}

// One step of a pass; the slots it offered are marked in `offered`.
void equip_step(Game& g, int r, const Step& step, bool hand, int& power, std::vector<bool>& offered) {
    blank_rows(g, 9, 23);
    g.scr.fill_box(140, 243, 496, 419, 0);
    g.scr.color(6);
    g.scr.locate(12, 30);
    // The holding power is only meaningful on the two hand steps; other steps print blanks over
    // it.
    g.scr.print(hand ? sj("保持力") + plat::print_form(power) : std::string(10, ' '));
    const int slots = rule_item_slots(g);
    std::vector<int> listed;
    // Each carried item of this step's kind is handled in slot order, and an offered one is taken
    // off as it is listed. After the step only the chosen item is on again. Items skipped for a
    // rule or class keep whatever equip state they had.
    for (int s = 1; s <= slots; ++s) {
        const double code = roster_slot(g, r, s);
        const int item = slot_item(code);
        if (item == 0) continue;
        const int kind = item_kind(g, item);
        const bool large = hand && kind == step.large;
        // A large item needs 2 points. With power 2 a large weapon leaves 0, so at the shield step
        // every shield, large or not, is taken off and not offered.
        if (large && power < 2) {
            set_equip(g, r, s, 0);
            continue;
        }
        if (!large) {
            if (kind != step.kind) continue;
            // An ordinary hand item needs one point; with none left it comes off without being
            // offered.
            if (hand && power == 0) {
                set_equip(g, r, s, 0);
                continue;
            }
        }
        const int equip = slot_equip(code);
        const bool on = equip == 1;
        // Equip state 2, or a worn item that is cursed, ends the step at once. Nothing after it in
        // slot order is listed or taken off, and no prompt is shown.
        if (equip == 2 || (on && item_cursed(g, item))) {
            curse_message(g, code);
            return;
        }
        const Broken b = broken_rules(g, r, item);
        const int violation = item_violation(g, item);
        // A broken rule bars the item or curses it, by its violation bit; a worn one shows its curse.
        const bool rules[] = {b.alignment, b.sex, b.race};
        bool barred = false, cursed = false;
        // The first broken rule decides. For alignment a set violation bit bars the item; for sex
        // and race a clear bit bars it. Otherwise the item is cursed when worn; when it is not
        // worn the loop goes on to the next rule.
        for (int i = 0; i < 3 && !barred && !cursed; ++i) {
            if (!rules[i]) continue;
            const bool bars = packing::bit(violation, i) == (i == 0 ? 1 : 0);
            barred = bars;
            cursed = !bars && on;
        }
        if (barred) continue;
        if (cursed) {
            curse_message(g, code);
            return;
        }
        const int k = roster_class(g, r);
        if (k < 0 || item_class_barred(g, item, k)) continue;

        // The list position j sets the box and key: positions 0-8 use "1".."9" and 9 uses "A". A
        // trace with j 7: row 14 + 2 * 2 = 18, column 24 * 1 = 24, the second column of the grid.
        const int j = static_cast<int>(listed.size());
        listed.push_back(s);
        offered[static_cast<std::size_t>(s)] = true;
        const Box box = grid_box_of(j, 140, 164);
        draw_button(g, box);
        const int row = 14 + 2 * (j % 5), col = 24 * (j / 5);
        g.scr.color(6);
        print_at(g, row, 16 + col, j < 9 ? std::to_string(j + 1) : "A");
        bool unknown = false;
        print_at(g, row, 19 + col, shown_item_name(g, code, &unknown));
        if (unknown) g.scr.print("?");
        if (!unknown && (kind == 8 || kind == 9)) print_at(g, row, 39 + col, sj("(大型)"));
        set_equip(g, r, s, 0);
    }
    const int n = static_cast<int>(listed.size());
    // With nothing offered there is no prompt, and the step leaves the items of its kind off.
    if (n == 0) return;
    write_at(g, 11, 17, 7, g.TERMS(step.term) + sj(" はどれを使用しますか ?"));
    draw_button(g, Box{447, 189, 606, 223});
    write_at(g, 11, 54, 6, sj("0    何も使用しない"));
    int chosen = -1;
    // Going back by the 0 box or by "0", "O" or "o" leaves every offered item off. "A" only counts
    // when exactly ten items are listed, and digits only up to the number listed.
    while (chosen < 0) {
        const Choice c = wait_choice(g);
        if (c.click) {
            if (Box{447, 189, 606, 223}.contains(c.x, c.y)) return;
            if (!Box{140, 243, 496, 419}.contains(c.x, c.y)) continue;
            for (int j = 0; j < n && chosen < 0; ++j)
                if (grid_box_of(j, 140, 164).contains(c.x, c.y)) chosen = j;
        } else if (c.key == "0" || c.key == "O" || c.key == "o") {
            return;
        } else if ((c.key == "A" || c.key == "a") && n == 10) {
            chosen = 9;
        } else if (const int v = key_value(c.key); v >= 1 && v <= n) {
            chosen = v - 1;
        }
    }
    const int s = listed[static_cast<std::size_t>(chosen)];
    const int item = slot_item(roster_slot(g, r, s));
    set_equip(g, r, s, 1);
    // A large item costs 2 points and any other hand item 1. With power 2, choosing an ordinary
    // weapon leaves 1 for the shield step.
    if (hand) power -= item_kind(g, item) == step.large ? 2 : 1;
    // The sheet's own mark for the slot, where IHYJ puts it.
    const int z = s - 1;
    // The mark goes in two rows of slots / 2 each. With 10 slots, slot 7 (z 6) goes to row 7 + 12
    // / 10 = 8 and column 16 * (6 % 5) = 16. With 8 slots the columns are 6 + 18 * (z % 4).
    const int per_row = static_cast<int>(arith::round_away(slots / 2.0));
    write_at(g, 7 + 2 * z / slots, (slots == 10 ? 0 : 6) + (slots == 10 ? 16 : 18) * (z % per_row), 6, "*");
    const Broken b = broken_rules(g, r, item);
    // The chosen item stays on even when it is cursed or breaks a rule; the message only reports
    // it.
    if (item_cursed(g, item) || b.alignment || b.sex || b.race) curse_message(g, roster_slot(g, r, s));
}

}  // namespace

// Passes repeat until the equipped weight fits or can never fit. Each pass starts from the full
// holding power and an empty record of offered slots.
After equip(Menu& m) {
    Game& g = m.g;
    const int r = current(m);
    for (;;) {
        int power = holding_power(g, r);
        std::vector<bool> offered(11, false);
        for (int i = 0; i < 7; ++i) equip_step(g, r, kSteps[i], i == 0 || i == 3, power, offered);
        CCHEC3(g);
        // Weight is only checked when the item weight rule is exactly 1 and the overweight rule is
        // not 2.
        if (rule_item_weight(g) != 1 || rule_overweight_rule(g) == 2) return After::menu_after_look;
        // What a pass could not take off (cursed, barred, never offered) stays whatever is chosen.
        long long load = 0, stuck = 0;
        // Both equip states 1 and 2 count toward the load, and the weight of slots this pass never
        // offered also counts as stuck.
        for (int s = 1; s <= rule_item_slots(g); ++s) {
            const double code = roster_slot(g, r, s);
            const int e = slot_equip(code);
            if (e != 1 && e != 2) continue;
            load += item_weight(g, slot_item(code));
            if (!offered[static_cast<std::size_t>(s)]) stuck += item_weight(g, slot_item(code));
        }
        // The limit is ability 0 times the weight rule, so ability 12 with a rule of 10 allows a
        // load of 120.
        const long long limit = static_cast<long long>(ability(g, r, 0)) * rule_weight_limit(g);
        if (load <= limit) return After::menu_after_look;
        blank_rows(g, 9, 23);
        write_at(g, 12, 29, 6, sj("装備が重すぎます"));
        TMWAIT(g);
        // What cannot come off already outweighs the limit: another pass could never end.
        if (stuck > limit) return After::menu_after_look;
    }
}

}  // namespace chars
