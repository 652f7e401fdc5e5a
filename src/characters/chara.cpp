// The character menu: the member choice, the command menu, giving, discarding and identifying.
#include "characters/chara.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "characters/characters.h"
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

namespace tot = field::roster_totals;

// ---- the command menu ----

struct Entry {
    // row and col place the entry's text. box is its button and its place in the layout.
    int row, col;
    Box box;
};
// Index 0 is the back entry. Entries 1-8 fill three columns on rows 21-23.
constexpr Entry kEntries[] = {
    {23, 48, {396, 413, 636, 430}},  // 0
    {21, 1, {20, 377, 188, 394}},   {21, 25, {212, 377, 372, 394}}, {21, 48, {396, 377, 636, 394}},
    {22, 1, {20, 395, 188, 412}},   {22, 25, {212, 395, 372, 412}}, {22, 48, {396, 395, 636, 412}},
    {23, 1, {20, 413, 188, 430}},   {23, 25, {212, 413, 372, 430}},
};

bool identify_offered(const Game& g) {
    // Identifying is offered only when unknown_item_names is not 1 and the identify rule is below
    // 2.
    return g.RULES(field::rules::unknown_item_names) != 1 && rule_identify_rule(g) < 2;
}

bool may_identify(const Game& g, int r) {
    // A member with no class cannot identify. Class flag digits 2 and 3 must both be nonzero.
    // Under identify rule 1, flags above 9999 or digit 1 equal to 1 also forbid it.
    const int k = roster_class(g, r);
    if (k < 0) return false;
    const double flags = g.CLASSES(k, field::classes::flags);
    if (packing::digit(flags, 2) == 0 || packing::digit(flags, 3) == 0) return false;
    return !(rule_identify_rule(g) == 1 && (flags > 9999 || packing::digit(flags, 1) == 1));
}

// Entry e of the command menu can be taken now; the menu is drawn and answered by this one test.
bool usable(const Menu& m, int e) {
    const Game& g = m.g;
    const int r = current(m);
    const bool fit = able(status_of(g, r));
    // Only slot 1 is checked, which holds because take_out keeps items packed to the front.
    const bool carries = roster_slot(g, r, 1) > 0;
    const int n = party_size(g);
    switch (e) {
        case 1:
            return (g.ROSTER_TOTALS(r, tot::holy_max) != 0 || g.ROSTER_TOTALS(r, tot::magic_max) != 0) && fit;
        case 2:
            return g.ROSTER_TOTALS(r, tot::gold) > 0 && n != 1;
        case 3: {
            // Giving items needs an unequipped item and a second member. With exactly two members,
            // the other one must also have room. With more members, choose_receiver refuses full
            // packs one by one.
            if (!carries || n == 1 || m.count.equipped == m.count.items) return false;
            if (n != 2) return true;
            const int other = member_row(g, 3 - m.slot);
            return other >= 0 && !pack_full(g, other);
        }
        case 4:
        case 7:
            return carries;
        case 5:
        case 6:
            return carries && fit;
        case 8:
            return identify_offered(g) && may_identify(g, r) && fit;
        // Entry 0 and any other number are always usable.
        default:
            return true;
    }
}

void draw_menu(Menu& m) {
    Game& g = m.g;
    // Drains buffered keys so that a key pressed earlier cannot pick an entry.
    while (!g.p.inkey().empty()) {}
    blank_rows(g, 21, 23);
    const std::string spell = g.TERMS(field::terms::spell);
    const int n = party_size(g);
    for (int e = 1; e <= 8; ++e) {
        // The item counts are refreshed just before entry 3 is tested, because usable reads
        // m.count for that entry.
        if (e == 3) m.count = count_items(g, current(m));
        if (e == 8 && !identify_offered(g)) continue;
        const bool ok = usable(m, e);
        if (ok) draw_button(g, kEntries[e].box);
        g.scr.color(ok ? 6 : 2);
        // Entry 6 gets its button, but its label is printed as part of entry 5's line.
        if (e == 6) continue;  // one text with entry 5
        static constexpr const char* texts[] = {"",
                                                "",
                                                "2   金を渡す",
                                                "3   アイテムを渡す",
                                                "4   アイテムの装備",
                                                "5   アイテムを使う     6   アイテムの特殊能力を使う",
                                                "",
                                                "7   アイテムを捨てる",
                                                "8   アイテムの鑑別"};
        print_at(g, kEntries[e].row, kEntries[e].col,
                 e == 1 ? sj("1   ") + spell + sj("を唱える") : sj(texts[e]));
    }
    draw_button(g, kEntries[0].box);
    // The "back to member choice" label appears only when the menu was not entered directly and
    // the party has more than one member.
    write_at(g, 23, 48, 6, sj(!m.direct && n > 1 ? "0   キャラクター選択に戻る" : "0   戻る"));
}

// The entry a key or click names: 0-8, or -1 for nothing.
int named_entry(const Game& g, const Choice& c) {
    if (!c.click) {
        if (c.key == "0") return 0;
        const int v = key_value(c.key);
        // Keys give 0, 1-8, or -1. Usability is checked by the caller.
        return v >= 1 && v <= 8 ? v : -1;
    }
    const int x = c.x, y = c.y;
    const int column = between(x, 19, 189) ? 0 : between(x, 211, 373) ? 1 : between(x, 395, 637) ? 2 : -1;
    if (column < 0) return -1;
    // The row bands overlap at y 394 and 395, and the upper row is tested first, so it wins.
    if (between(y, 376, 395)) return 1 + column;
    if (between(y, 394, 413)) return 4 + column;
    if (y > 412) {
        // On row 23 the middle column is entry 8, refused whenever unknown_item_names is nonzero.
        // The right column is back.
        if (column == 1 && g.RULES(field::rules::unknown_item_names) != 0) return -1;
        return column == 0 ? 7 : column == 1 ? 8 : 0;
    }
    return -1;
}

// ---- giving ----

int occupied_slots(const Game& g, int r) {
    int n = 0;
    // Only positive slot codes count as occupied.
    for (int s = 1; s <= rule_item_slots(g); ++s) n += roster_slot(g, r, s) > 0 ? 1 : 0;
    return n;
}

// The member who receives: a party slot, or 0 to go back.
int choose_receiver(Menu& m, bool item) {
    Game& g = m.g;
    const int n = party_size(g);
    // A cell naming the giver's own row again is the giver: gold would be made from nothing.
    auto refused = [&](int i) {
        const int r = member_row(g, i + 1);
        // The receiver is refused if it is the giver's own slot, an empty slot, or the giver's
        // roster row. For items, a full pack is refused too.
        return i + 1 == m.slot || r < 0 || r == current(m) || (item && pack_full(g, r));
    };
    // With two members no list is shown: the other slot is 3 - slot, so slot 1 offers slot 2. Its
    // zero-based index, 2 - slot, is tested.
    if (n == 2) return refused(2 - m.slot) ? 0 : 3 - m.slot;
    const Box back = item ? Box{356, 226, 441, 260} : Box{354, 226, 443, 260};
    draw_button(g, back);
    write_at(g, 13, 43, 6, sj("0    戻る"));
    const std::string slots = plat::print_form(rule_item_slots(g));
    for (int i = 0; i < n; ++i) {
        // Four members per column and 240 pixels between columns, so member 5 starts column 1.
        const int c = i / 4, r = i % 4;
        const int row = member_row(g, i + 1);
        const bool no = refused(i);
        if (!no) draw_button(g, Box{128 + 240 * c, 280 + 36 * r, 240 + 240 * c, 314 + 36 * r});
        g.scr.color(no ? 2 : 6);
        g.scr.locate(16 + 2 * r, 13 + 30 * c);
        g.scr.print_using("##@@", {static_cast<double>(i + 1), std::string("  "),
                                   row >= 0 ? g.ROSTER_NAMES(row) : std::string()});
        if (!item || row < 0 || i + 1 == m.slot) continue;
        g.scr.locate(16 + 2 * r, 32 + 30 * c);
        // Each receiver shows used/total slots. A full pack shows total/total.
        g.scr.print((pack_full(g, row) ? slots : plat::print_form(occupied_slots(g, row))) + " / " + slots);
    }
    write_at(g, 13, 23, 7, sj("誰に渡しますか ?"));
    for (;;) {
        const Choice c = wait_choice(g);
        int chosen = 0;
        if (c.click) {
            // The back button's click area is one pixel wider than its box on each side.
            if (between(c.x, back.x1 - 1, back.x2 + 1) && between(c.y, 225, 261)) return 0;
            if (c.x < 128 || c.x > 480 || c.y < 280 || c.y > 422) continue;
            for (int i = 0; i < n && chosen == 0; ++i)
                if (between(c.x, 127 + 240 * (i / 4), 241 + 240 * (i / 4)) &&
                    between(c.y, 279 + 36 * (i % 4), 315 + 36 * (i % 4)))
                    chosen = i + 1;
        } else if (c.key == "0") {
            return 0;
        } else {
            const int v = key_value(c.key);
            if (v >= 1 && v <= n) chosen = v;
        }
        // A refused pick waits for another choice.
        if (chosen > 0 && !refused(chosen - 1)) return chosen;
    }
}

// Slot t of row r leaves: the later slots move up, the last becomes empty.
void take_out(Game& g, int r, int t) {
    const int slots = rule_item_slots(g);
    // For example, with 10 slots and t 3, slots 4-10 move into 3-9 and slot 10 is cleared.
    for (int j = t; j < slots; ++j) roster_slot(g, r, j) = roster_slot(g, r, j + 1);
    roster_slot(g, r, slots) = 0;
}

}  // namespace

// The menu's member is whichever roster row WORK.current_char names, not m.slot.
int current(const Menu& m) { return roster_row(m.g.WORK.current_char); }

bool in_town(const Game& g) { return g.PARTY(field::party::floor_facing) < 100; }

bool magic_blocked(const Game& g) {
    if (in_town(g)) return false;
    // Outside town, a nonzero FLOOR_RULES(0) blocks magic on the whole floor. Otherwise a tile
    // whose kind mod 100 is 5 blocks it.
    if (g.FLOOR_RULES(0) != 0) return true;
    const int x = party_x(g), y = party_y(g);
    // A negative coordinate never counts as blocked.
    if (x < 0 || y < 0) return false;
    return arith::mod(g.FLOOR_MAP(x, y, 0), 100) == 5;
}

bool pack_full(const Game& g, int r) {
    const int slots = rule_item_slots(g);
    // Since items are packed to the front, an item in the last slot means the pack is full. A rule
    // of zero slots is always full.
    return slots == 0 || slot_item(roster_slot(g, r, slots)) != 0;
}

Box grid_box_of(int p, int left, int width) {
    // Five rows per column and 192 pixels between columns, so position 7 lands in column 1, row 2.
    const int c = p / 5, r = p % 5;
    return {left + 192 * c, 243 + 36 * r, left + width + 192 * c, 275 + 36 * r};
}

ItemCount ITEM_LIST(Menu& m, bool equipped_unavailable) {
    Game& g = m.g;
    const int r = current(m);
    g.scr.fill_box(136, 242, 526, 390, 0);
    for (int row = 11; row <= 22; ++row) blanks(g, row, 10, 66);
    g.scr.color(6);
    ItemCount count;
    // Grid position follows the slot number. Empty slots are skipped without compacting, and
    // packed slots keep the grid filled in order.
    for (int s = 0; s < rule_item_slots(g); ++s) {
        const double code = roster_slot(g, r, s + 1);
        if (slot_item(code) == 0) continue;
        const Box b = grid_box_of(s, 136, 164);
        const bool equipped = slot_equip(code) != 0;
        // When equipped items cannot be chosen, they get a plain outline in colour 4 instead of a
        // button. They are still counted.
        if (equipped_unavailable && equipped) {
            g.scr.box(b.x1, b.y1, b.x2, b.y2, 4);
        } else {
            draw_button(g, b);
        }
        const int row = 14 + 2 * (s % 5), col = 24 * (s / 5);
        g.scr.color(6);
        // Slot 10 and beyond are all labelled "A".
        print_at(g, row, 15 + col, s < 9 ? std::to_string(s + 1) : "A");
        if (equipped) print_at(g, row, 18 + col, "*");
        bool unknown = false;
        print_at(g, row, 19 + col, shown_item_name(g, code, &unknown));
        if (unknown) g.scr.print("?");
        ++count.items;
        if (equipped) ++count.equipped;
    }
    draw_button(g, Box{447, 189, 526, 223});
    write_at(g, 11, 54, 6, sj("0    戻る"));
    // The count is kept in m.count for usable and returned for the caller's own checks.
    m.count = count;
    return count;
}

// Returns the 1-based grid position chosen, or 0 for back.
int choose_item(Game& g, int shown) {
    for (;;) {
        const Choice c = wait_choice(g);
        if (c.click) {
            if (between(c.x, 446, 527) && between(c.y, 188, 224)) return 0;
            if (c.x < 136 || c.x > 492 || c.y < 243 || c.y > 419) continue;
            for (int k = 0; k < shown; ++k)
                if (between(c.x, 135 + 192 * (k / 5), 301 + 192 * (k / 5)) &&
                    between(c.y, 242 + 36 * (k % 5), 276 + 36 * (k % 5)))
                    return k + 1;
            continue;
        }
        if (c.key == "0") return 0;
        // "A" picks the tenth position only when more than nine are shown.
        if ((c.key == "A" || c.key == "a") && shown > 9) return 10;
        const int v = key_value(c.key);
        if (v >= 1 && v <= shown) return v;
    }
}

int choose_target(Game& g) {
    const int n = party_size(g);
    for (int r = 12; r <= 22; ++r) blanks(g, r, 0, 80);
    blanks(g, 23, 0, 70);
    write_at(g, 13, 23, 7, g.TERMS(field::terms::spell) + sj("の対象はだれにしますか ?"));
    draw_button(g, Box{450, 226, 539, 260});
    write_at(g, 13, 55, 6, sj("0    戻る"));
    for (int j = 1; j <= n; ++j) draw_button(g, Box{92, 252 + 18 * j, 228, 269 + 18 * j});
    // panel_row is HYOJI's input for where to draw the party panel.
    g.WORK.panel_row = 14;
    HYOJI(g);
    g.scr.color(6);
    // Numbers are printed for up to party_limit rows, while only the first n rows get buttons.
    for (int j = 1; j <= party_limit(g); ++j) {
        g.scr.locate(14 + j, 9);
        g.scr.print_using("##", {static_cast<double>(j)});
    }
    auto back = [&g](int x1, int x2) {
        g.scr.fill_box(x1, 226, x2, 430, 0);
        for (int r = 12; r <= 22; ++r) blanks(g, r, 0, 80);
        return 0;
    };
    for (;;) {
        const Choice c = wait_choice(g);
        int j = 0;
        if (c.click) {
            // A click on back and the 0 key clear slightly different pixel ranges.
            if (between(c.x, 449, 540) && between(c.y, 225, 261)) return back(90, 539);
            if (c.x < 90 || c.x > 230 || c.y < 270 || c.y > 18 * n + 269) continue;
            for (int i = 1; i <= n && j == 0; ++i)
                if (between(c.y, 251 + 18 * i, 270 + 18 * i)) j = i;
        } else if (c.key == "0") {
            return back(72, 540);
        } else {
            const int v = key_value(c.key);
            if (v >= 1 && v <= n) j = v;
        }
        // A slot with no member waits for another choice.
        if (j == 0 || member_row(g, j) < 0) continue;
        blanks(g, 13, 10, 65);
        g.scr.fill_box(92, 226, 542, 430, 0);
        return j;
    }
}

void break_roll(Game& g, int slot, int chance) {
    // chance is a percentage, so 0 never breaks.
    if (!(g.p.rnd() * 100 < chance)) return;
    // The slot number is passed to ITBR through spell_code, which overwrites any spell result
    // there.
    g.WORK.spell_code = static_cast<float>(slot);
    ITBR(g);
    CCHEC3(g);
    IHYJ(g);
}

// ---- giving ----

After give_item(Menu& m) {
    // Keeps giving to the same receiver until the player backs out, nothing unequipped is left, or
    // the receiver is full.
    Game& g = m.g;
    const int giver = current(m);
    const int to = choose_receiver(m, true);
    if (to == 0) return After::menu_after_look;
    const int receiver = member_row(g, to);
    for (;;) {
        g.scr.fill_box(128, 226, 492, 422, 0);
        const ItemCount c = ITEM_LIST(m, true);
        if (c.items == 0 || c.items == c.equipped) return After::menu_after_look;
        int t = 0;
        for (;;) {
            blanks(g, 11, 17, 33);
            write_at(g, 11, 19, 7, sj("どのアイテムを渡しますか ?"));
            t = choose_item(g, c.items);
            if (t == 0) return After::menu_after_look;
            // Equipped items are refused with a message, and the choice is asked again.
            if (slot_equip(roster_slot(g, giver, t)) == 0) break;
            write_at(g, 11, 17, 3, sj("装備しているアイテムは渡せません"));
            g.scr.color(6);
            g.p.pause(60);
        }
        const float code = roster_slot(g, giver, t);
        // The item is copied into the receiver's first empty slot before take_out shifts the
        // giver's slots.
        for (int s = 1; s <= rule_item_slots(g); ++s) {
            if (slot_item(roster_slot(g, receiver, s)) != 0) continue;
            roster_slot(g, receiver, s) = code;
            break;
        }
        take_out(g, giver, t);
        IHYJ(g);
        g.scr.color(6);
        // A full receiver ends the loop, since another pass would find no free slot.
        if (pack_full(g, receiver)) return After::menu_after_look;
    }
}

After give_gold(Menu& m) {
    Game& g = m.g;
    const int giver = current(m);
    const int to = choose_receiver(m, false);
    if (to == 0) return After::menu_after_look;
    const int receiver = member_row(g, to);
    g.scr.fill_box(128, 226, 480, 422, 0);
    std::int64_t mine = g.ROSTER_TOTALS(giver, tot::gold);
    std::int64_t theirs = g.ROSTER_TOTALS(receiver, tot::gold);
    blanks(g, 13, 0, 80);
    g.scr.fill_box(100, 280, 610, 431, 0);
    write_at(g, 14, 23, 7, sj("どちらにしますか ?"));
    write_at(g, 17, 23, 6, g.ROSTER_NAMES(receiver) + sj("に"));
    draw_button(g, Box{162, 332, 350, 370});
    draw_button(g, Box{162, 386, 350, 424});
    print_at(g, 19, 19, sj("1   所持金の全額を渡す"));
    print_at(g, 22, 19, sj("2   渡す金額を指定する"));
    int how = 0;
    while (how == 0) {
        const Choice c = wait_choice(g);
        if (c.click) {
            if (c.x < 162 || c.x > 350 || c.y < 332 || c.y > 424) continue;
            // Clicks inside the two buttons' strip choose by height: below y 375 picks the amount
            // option.
            how = c.y > 375 ? 2 : 1;
        } else if (c.key == "1" || c.key == "2") {
            how = key_value(c.key);
        }
    }
    const std::int64_t most = total_ceiling(tot::gold);
    if (how == 1) {
        // The receiver's purse holds at most the game's ceiling; the rest stays with the giver.
        const std::int64_t moved = std::max<std::int64_t>(0, std::min(mine, most - theirs));
        theirs += moved;
        mine -= moved;
    } else {
        for (;;) {
            for (int r = 13; r <= 22; ++r) blanks(g, r, 10, 65);
            g.scr.fill_box(100, 280, 610, 431, 0);
            write_at(g, 15, 21, 7, "");
            bool overflow = false;
            const double typed = plat::val(g.p.input_line(sj("いくら渡しますか ?  ")), &overflow);
            // Unreadable input or values at or beyond 1e15 in size ask again.
            if (overflow || !(typed > -1e15 && typed < 1e15)) continue;
            // Rounding is to even, so 2.5 becomes 2.
            const long long amount = arith::round_even(typed);
            // Zero cancels, leaving both purses unchanged.
            if (amount == 0) break;
            // Negative amounts, amounts above the giver's gold, or amounts that would push the
            // receiver past the ceiling ask again.
            if (amount < 0 || amount > mine || theirs + amount > most) continue;
            theirs += amount;
            mine -= amount;
            break;
        }
    }
    // Both totals stay within 0 and the ceiling, so they fit back into the 32-bit cells.
    g.ROSTER_TOTALS(giver, tot::gold) = static_cast<std::int32_t>(mine);
    g.ROSTER_TOTALS(receiver, tot::gold) = static_cast<std::int32_t>(theirs);
    return After::menu_after_look;
}

// ---- discarding and identifying ----

After discard(Menu& m) {
    Game& g = m.g;
    const int r = current(m);
    // The list is drawn once. A refused equipped item only redraws the prompt line.
    const ItemCount c = ITEM_LIST(m, true);
    for (;;) {
        blanks(g, 11, 14, 40);
        write_at(g, 11, 21, 7, sj("どのアイテムを捨てますか ?"));
        const int t = choose_item(g, c.items);
        if (t == 0) return After::menu_after_look;
        if (slot_equip(roster_slot(g, r, t)) == 0) {
            take_out(g, r, t);
            return After::menu_after_look;
        }
        write_at(g, 11, 14, 3, sj("装備しているアイテムは捨てられません"));
        g.p.pause(60);
    }
}

After identify(Menu& m) {
    Game& g = m.g;
    const int r = current(m);
    g.scr.fill_box(136, 242, 526, 390, 0);
    for (int row = 11; row <= 22; ++row) blanks(g, row, 10, 66);
    g.scr.color(6);
    const bool names_known = g.RULES(field::rules::unknown_item_names) == 1;
    int listed = 0;
    for (int s = 1; s <= rule_item_slots(g); ++s) {
        const double code = roster_slot(g, r, s);
        // Only codes up to 9999 are listed. Codes above 9999 are skipped.
        if (slot_item(code) == 0 || code > 9999) continue;
        const int p = listed++;
        draw_button(g, grid_box_of(p, 136, 164));
        const int row = 14 + 2 * (p % 5), col = 24 * (p / 5);
        g.scr.color(6);
        g.scr.locate(row, 15 + col);
        if (p < 9) {
            g.scr.print_using("#", {static_cast<double>(p + 1)});
        } else {
            g.scr.print("A");
        }
        // Names come from ITEM_NAMES column 0 when unknown_item_names is 1, otherwise column 1.
        print_at(g, row, 19 + col, g.ITEM_NAMES(slot_item(code), names_known ? 0 : 1) + "?");
        if (slot_equip(code) != 0) print_at(g, row, 18 + col, "*");
    }
    draw_button(g, Box{447, 189, 526, 223});
    write_at(g, 11, 54, 6, sj("0    戻る"));
    if (listed == 0) return After::menu_after_look;
    write_at(g, 11, 21, 7, sj("どのアイテムを鑑別しますか ?"));
    int s = 0;
    double a = 0;
    while (s == 0) {
        const int position = choose_item(g, listed);
        if (position == 0) return After::menu_after_look;
        // The chosen position is mapped back to the position-th slot whose code lies in 1-9999.
        for (int j = 1, seen = 0; j <= rule_item_slots(g) && s == 0; ++j) {
            const double code = roster_slot(g, r, j);
            if (code >= 1 && code <= 9999 && ++seen == position) {
                s = j;
                a = code;
            }
        }
    }
    blanks(g, 22, 23, 50);
    blanks(g, 23, 27, 40);
    const double roll = g.p.rnd() * 100;
    const double k = ability(g, r, 2), d = g.WORK.difficulty;
    // A scenario that never set its scale has no ability term.
    const double term = d == 0 ? 0 : arith::int_floor(10 * (2 * k - d) / d);
    // For example, ability 12 at difficulty 10 gives term floor(10*14/10) = 14, so the chance is
    // 50 + 28 + level.
    const double chance = 50 + 2 * term + roster_level(g, r);
    const int item = slot_item(a);
    float& slot = roster_slot(g, r, s);
    auto failure = [&] {
        print_at(g, 11, 21, sj("    鑑別の試みは失敗した    "));
        TMWAIT(g);
        return After::menu_after_look;
    };
    // Success needs a roll of at most 95 below the chance, and adds 10000 to the code mod 10000.
    if (roll <= 95 && roll < chance) {
        slot = static_cast<float>(10000 + arith::mod(a, 10000));
        return After::menu_after_look;
    }
    // A roll within 20 above the chance is a plain failure. Rolls above 95 always go on to the
    // curse test.
    if (roll <= 95 && roll < chance + 20) return failure();
    // Uncursed items and kind-6 items only fail.
    if (!item_cursed(g, item) || item_kind(g, item) == 6) return failure();
    print_at(g, 11, 21, sj("  アイテムの呪いにかかった  "));
    if (g.WORK.message_time == 10000) {
        TMWAIT(g);
    } else {
        g.p.pause(100);
    }
    for (int j = 1; j <= rule_item_slots(g); ++j) {
        float& v = roster_slot(g, r, j);
        // Clears digit 3 of the first slot holding an item of the same kind. If that is the chosen
        // slot itself, the write below replaces the change.
        if (slot_item(v) == 0 || item_kind(g, slot_item(v)) != item_kind(g, item)) continue;
        v = static_cast<float>(packing::with_digit(v, 3, 0));
        break;
    }
    // A cursed result becomes 12000 plus the code mod 1000.
    slot = static_cast<float>(12000 + arith::mod(a, 1000));
    return After::menu_after_look;
}

}  // namespace chars

// ---- the procedure ----

void CHARA(Game& g) {
    using chars::After;
    chars::Menu m{g};
    enum class Step { MEMBER_CHOICE, SHOW_MEMBER, COMMAND_MENU, LEAVE } at;
    // Read once: a later camp key must not find a pub's member left here.
    const float entry = g.WORK.mouse_y;
    g.WORK.mouse_y = 0;
    const int n = party_size(g);
    auto valid = [&](int s) { return s >= 1 && s <= n && member_row(g, s) >= 0; };
    // Only a member's number times 1000 can name one; anything larger (or damaged) names none.
    const int direct = entry > 999 && entry < 10000 ? static_cast<int>(arith::int_floor(entry / 1000)) : 0;
    // A member named on entry skips the member choice, and backing out of the menu leaves CHARA at
    // once.
    if (valid(direct)) {
        m.direct = true;
        m.slot = direct;
        at = Step::SHOW_MEMBER;
    } else if (n == 1 && valid(1)) {
        m.slot = 1;
        at = Step::SHOW_MEMBER;
    } else {
        HYOJI7(g);
        at = Step::MEMBER_CHOICE;
    }
    for (;;) {
        switch (at) {
            case Step::MEMBER_CHOICE: {
                write_at(g, 23, 22, 7, sj("誰を見ますか ?"));
                draw_button(g, Box{396, 413, 636, 430});
                write_at(g, 23, 48, 6, sj("0   戻る"));
                // LEAVE is the default, so backing out of the wait below ends CHARA.
                at = Step::LEAVE;
                for (bool waiting = true; waiting;) {
                    const Choice c = wait_choice(g);
                    int s = 0;
                    if (c.click) {
                        // A click below y 412 means back. Member i is hit between y 54i-55 and
                        // 54i-19, so member 2 spans 53-89.
                        if (c.y > 412) break;
                        for (int i = 1; i <= n && s == 0; ++i)
                            if (chars::between(c.y, 54 * i - 55, 54 * i - 19)) s = i;
                    } else if (c.key == "0") {
                        break;
                    } else {
                        s = key_value(c.key);
                    }
                    if (valid(s)) {
                        m.slot = s;
                        at = Step::SHOW_MEMBER;
                        waiting = false;
                    }
                }
                break;
            }
            case Step::SHOW_MEMBER:
                g.WORK.current_char = static_cast<float>(member_row(g, m.slot));
                LOOK(g);
                at = Step::COMMAND_MENU;
                break;
            case Step::COMMAND_MENU: {
                chars::draw_menu(m);
                int e = -1;
                while (e < 0) {
                    e = chars::named_entry(g, wait_choice(g));
                    // Unusable entries are ignored without any message.
                    if (e > 0 && !chars::usable(m, e)) e = -1;
                }
                if (e == 0) {
                    if (m.direct) return;
                    HYOJI7(g);
                    // A single-member party leaves, and larger parties return to the member
                    // choice.
                    at = n == 1 ? Step::LEAVE : Step::MEMBER_CHOICE;
                    break;
                }
                m.command = e;
                g.scr.fill_box(16, 377, 638, 430, 0);
                if (e >= 2) {
                    blank_rows(g, 9, 23);
                    print_at(g, 21, 79, " ");
                }
                // Indexed by entry number. Entries 5 and 6 share use_item, which tells them apart
                // by m.command.
                static constexpr After (*commands[])(chars::Menu&) = {
                    nullptr,         chars::cast,     chars::give_gold, chars::give_item, chars::equip,
                    chars::use_item, chars::use_item, chars::discard,   chars::identify};
                After after = After::cast_again;
                while (after == After::cast_again) after = commands[e](m);
                // leave ends CHARA. Any other result shows the member again and redraws the menu.
                if (after == After::leave) return;
                LOOK(g);
                break;
            }
            case Step::LEAVE:
                return;
        }
    }
}
