// The party panel and its variants.
#include <algorithm>

#include "data/arith.h"
#include "data/characters.h"
#include "data/rules.h"
#include "party/party.h"
#include "party/party_detail.h"
#include "platform/numfmt.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/box.h"
#include "ui/text.h"

using namespace party_detail;

namespace {

// The condition columns of the panel in the dungeon: up to two names from column 69 and the
// poison mark in column 68.
void panel_condition(Game& g, int row, long long code) {
    // The three fallen conditions stand alone: their name alone fills column 69, and the early
    // return leaves column 68 unwritten, so no poison mark is drawn or cleared for them.
    switch (code) {
        case field::condition::lost:
            print_at(g, row, 69, g.STATUS_NAMES(8));
            return;
        case field::condition::soul:
            print_at(g, row, 69, g.STATUS_NAMES(7));
            return;
        case field::condition::dead:
            print_at(g, row, 69, g.STATUS_NAMES(6));
            return;
        default:
            break;
    }
    // A poisoned member gets the poison name at column 69, and any second name moves to column 73
    // so both fit side by side.
    int col = 69;
    const bool poison = poisoned(code);
    if (poison) {
        print_at(g, row, col, g.STATUS_NAMES(4));
        col = 73;
    }
    // Any code from stoned up that is not one of the three fallen ones prints the stoned name and
    // returns before column 68 is written, so an old poison mark there stays.
    if (code >= field::condition::stoned) {
        print_at(g, row, col, g.STATUS_NAMES(5));
        return;
    }
    // Paralysed wins over normal; any other code below stoned prints no name at all.
    if (paralysed(code))
        print_at(g, row, col, g.STATUS_NAMES(3));
    else if (code == field::condition::normal)
        print_at(g, row, col, g.STATUS_NAMES(1));
    // Column 68 is rewritten on every call, so a mark left by an earlier poisoning is cleared with
    // a blank.
    print_at(g, row, 68, poison ? "-" : " ");
}

}  // namespace

// CCHEC3 comes first because member_line reads the armour class from MEMBER_STATE.
void HYOJI(Game& g) {
    CCHEC3(g);
    g.scr.color(6);
    // panel_row is a float cell and is rounded; member s goes on row base + s, so with panel_row
    // 15 the first member lands on row 16.
    const int base = static_cast<int>(arith::round_away(g.WORK.panel_row));
    const bool in_town = !party_in_dungeon(g);
    const int n = party_size(g);
    for (int s = 1; s <= n; ++s) {
        const int r = member_row(g, s);
        const int row = base + s;
        // The whole line is blanked first so a shorter name or a cleared condition leaves nothing
        // behind.
        blanks(g, row, 0, 79);
        if (r < 0) continue;  // a damaged entry naming no roster row leaves its line blank
        member_line(g, row, s, r, kPanelColumns);
        // In town the condition columns are the town screen's own.
        if (!in_town) panel_condition(g, row, condition_code(g, r));
    }
}

void HYOJI1(Game& g) {
    // Display mode 2 skips the whole update.
    if (g.WORK.display_mode == 2) return;
    g.scr.color(6);
    const int n = party_size(g);
    for (int s = 1; s <= n; ++s) {
        const int r = member_row(g, s);
        const int row = 15 + s;
        if (r < 0) continue;  // a damaged entry naming no roster row has no values to show
        // Only the hit-point mark and the four hit-point columns are rewritten; the name, class
        // and condition text already on the line are kept.
        print_at(g, row, 54, hp_mark(g, s, r));
        blanks(g, row, 55, 4);
        g.scr.locate(row, 55);
        g.scr.print_using("####", {static_cast<double>(g.ROSTER(r, field::roster::hp))});
        const long long code = condition_code(g, r);
        // Codes below dead keep the condition text already on the line; from dead up, eight
        // columns from 69 are blanked, and a code that is none of the three fallen ones leaves
        // them blank.
        if (code < field::condition::dead) continue;
        blanks(g, row, 69, 8);
        if (code == field::condition::lost)
            print_at(g, row, 69, g.STATUS_NAMES(8));
        else if (code == field::condition::soul)
            print_at(g, row, 69, g.STATUS_NAMES(7));
        else if (code == field::condition::dead)
            print_at(g, row, 69, g.STATUS_NAMES(6));
    }
}

void HYOJI4(Game& g) {
    const int n = party_size(g);
    for (int i = 1; i <= n; ++i) {
        // Boxes fill a column of four before moving right: member 5 gets x 145 and y 0, so its box
        // spans 359 to 480 across and 144 to 172 down.
        const int x = 145 * ((i - 1) / 4);
        const int y = 30 * ((i - 1) % 4);
        draw_button(g, {214 + x, 144 + y, 335 + x, 172 + y});
        // The number stands 22 pixels left of the box's edge and the name 10 pixels inside it.
        g.scr.draw_text(192 + x, 150 + y, plat::text_form(i), 13);
        // A damaged party entry naming no roster row keeps its box, without a name.
        const int r = member_row(g, i);
        if (r >= 0) g.scr.draw_text(224 + x, 150 + y, g.ROSTER_NAMES(r), 13);
    }
}

void HYOJI5(Game& g) {
    g.scr.color(6);
    CCHEC3(g);
    const int n = party_size(g);
    for (int i = 1; i <= n; ++i) {
        const int r = member_row(g, i);
        // Member i uses text row 2i + 6 and a button from pixel 36i + 103, so member 1 is on row 8
        // with a box from 139 to 166.
        const int row = 2 * i + 6;
        blanks(g, row, 0, 70);
        print_at(g, row, 8, plat::text_form(i));
        // The button is drawn even for an entry naming no roster row, so there is one frame per
        // party slot.
        draw_button(g, {86, 36 * i + 103, 218, 36 * i + 130});
        if (r >= 0) member_line(g, row, i, r, kPanelColumns);
    }
}

void HYOJI6(Game& g) {
    // w moves the text rows (2i + w) and the pixel boxes (18 pixels per step of w) together; with
    // w 6 member 1 is blanked on row 8 and from pixel 139 to 166, the spots HYOJI5 uses.
    const int w = static_cast<int>(arith::round_away(g.WORK.panel_row));
    g.scr.color(6);
    const int n = party_size(g);
    for (int i = 1; i <= n; ++i) {
        g.scr.fill_box(86, 36 * i + 18 * w - 5, 210, 36 * i + 18 * w + 22, 0);
        blanks(g, 2 * i + w, 0, 75);
        const int r = member_row(g, i);
        if (r >= 0) print_at(g, 2 * i + w, 13, g.ROSTER_NAMES(r));
    }
}

void HYOJI7(Game& g) {
    g.scr.color(6);
    g.scr.cls();
    CCHEC3(g);
    const bool point_mode = g.RULES(field::rules::spell_use_mode) == 2;
    const int n = party_size(g);
    for (int i = 1; i <= n; ++i) {
        const int r = member_row(g, i);
        // Each member takes three text rows from 3i - 3, the line on the first and abilities and
        // spells on the second; member 2 starts at row 3 in a box from pixel 54 to 88.
        const int a = 3 * i - 3;
        const int b = a + 1;

        g.scr.locate(a, 0);
        g.scr.print_using("#", {static_cast<double>(i)});
        draw_button(g, {12, 54 * i - 54, 638, 54 * i - 20});
        if (r < 0) continue;  // a damaged entry naming no roster row keeps its box, without a line
        member_line(g, a, i, r, kWideColumns);
        g.scr.locate(a, 56);
        g.scr.print_using("##########",
                          {static_cast<double>(g.ROSTER_TOTALS(r, field::roster_totals::experience))});
        g.scr.locate(a, 69);
        g.scr.print_using("##########",
                          {static_cast<double>(g.ROSTER_TOTALS(r, field::roster_totals::gold))});

        // Used abilities side by side; switched-off ones leave no hole.
        int used = 0;
        // With abilities 0 and 2 in use they print at columns 13 and 16.
        for (int k = 0; k < 8; ++k) {
            if (g.RULES(field::rules::ability_in_use + k) != 1) continue;
            g.scr.locate(b, 13 + 3 * used++);
            g.scr.print_using("##", {static_cast<double>(ability(g, r, k))});
        }

        const double holy = g.ROSTER_TOTALS(r, field::roster_totals::holy_now);
        const double magic = g.ROSTER_TOTALS(r, field::roster_totals::magic_now);
        // Spell use mode 2 shows the remaining holy and magic points as plain numbers; other modes
        // show per-level uses through level_uses.
        if (point_mode) {
            g.scr.locate(b, 46);
            g.scr.print_using("#####", {holy});
            g.scr.locate(b, 61);
            g.scr.print_using("#####", {magic});
            continue;
        }
        // Spell levels run to the ninth; a damaged rule must not run the row on without end.
        const long long holy_levels = std::min(arith::round_away(g.RULES(field::rules::holy_max_level)), 9LL);
        // Holy levels stand two columns apart from column 40, so level 9 lands on 56; a rule of
        // zero or less prints no level.
        for (int l = 1; l <= holy_levels; ++l) {
            g.scr.locate(b, 38 + 2 * l);
            g.scr.print_using(
                "#",
                {static_cast<double>(level_uses(g.ROSTER_TOTALS(r, field::roster_totals::holy_now), l))});
        }
        const long long magic_levels =
            std::min(arith::round_away(g.RULES(field::rules::magic_max_level)), 9LL);
        // Magic levels start at column 61, so level 9 lands on 77.
        for (int l = 1; l <= magic_levels; ++l) {
            g.scr.locate(b, 59 + 2 * l);
            g.scr.print_using(
                "#",
                {static_cast<double>(level_uses(g.ROSTER_TOTALS(r, field::roster_totals::magic_now), l))});
        }
    }
}
