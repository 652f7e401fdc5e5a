// The shop: the shopper's items and menu, the catalogue and purchases, sales, gathering the
// party's gold and identification.
#include <algorithm>
#include <cstdint>

#include "data/arith.h"
#include "data/characters.h"
#include "data/floors.h"
#include "data/items.h"
#include "data/rules.h"
#include "party/party.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "town/town_detail.h"
#include "ui/box.h"
#include "ui/choice.h"
#include "ui/text.h"
#include "ui/ui.h"

using plat::sj;

namespace town {

namespace {

namespace fi = field::items;

std::int32_t& gold(Game& g, int r) { return g.ROSTER_TOTALS(r, field::roster_totals::gold); }

// A rule value of exactly 1 shows every item under its known name (index 0 of ITEM_NAMES), hides
// the identify button and lets unidentified items be sold; any other value keeps unknown names for
// unidentified items.
bool names_revealed(const Game& g) { return g.RULES(field::rules::unknown_item_names) == 1; }

void shop_title(Game& g, int row) { centred(g, row, 38, 6, g.TERMS(ft::shop)); }

// The shopper's items on rows 18 and 19, counted into SHOP_STATE.
void item_panel(Game& g) {
    ShopState& st = g.SHOP_STATE;
    // The counters start from zero on every call because the panel is redrawn after each purchase,
    // and these counts drive can_buy, the sell and identify buttons, and the full-inventory exit
    // in SHOP_BUY.
    st.item_count = st.sellable_count = st.unidentified_count = 0;
    const int r = current_char_row(g);
    g.scr.color(6);
    for (int i = 0; i < item_slots(g); ++i) {
        const double code = roster_slot(g, r, i + 1);
        const int item = slot_item(code);
        if (item == 0) continue;
        // A slot code of 10000 or more counts as identified; the item number and equip state come
        // from slot_item and slot_equip.
        const bool known = code >= 10000;
        // An unidentified item counts only toward identification, and an identified item counts as
        // sellable only while it is not equipped. Every non-empty slot counts in item_count.
        if (!known)
            ++st.unidentified_count;
        else if (slot_equip(code) == 0)
            ++st.sellable_count;
        ++st.item_count;
        // Slot i is placed at row 18 + i / per_row and column first_column + (i % per_row) *
        // (name_width + 2). For example, with 10 slots (5 per row, column 1, width 14), slot index
        // 7 lands on row 19 at column 1 + 2 * 16 = 33.
        const int row = 18 + i / st.per_row;
        const int col = st.first_column + (i % st.per_row) * (st.name_width + 2);
        const bool shown_known = known || names_revealed(g);
        std::string name =
            plat::cut_whole(g.ITEM_NAMES(item, shown_known ? 0 : 1), static_cast<std::size_t>(st.name_width));
        // The "?" is added after the cut, so an unknown name can take one column more than
        // name_width.
        if (!shown_known) name += "?";
        print_in_row(g, row, col, name);
        // Only equip state 1 gets the "*", printed one column left of the name. Other nonzero
        // states show no mark.
        if (slot_equip(code) == 1) print_at(g, row, col - 1, "*");
    }
}

void panel_layout(Game& g) {
    ShopState& st = g.SHOP_STATE;
    const int slots = item_slots(g);
    // Half the slots go on each of the two rows, with at least one per row.
    st.per_row = std::max(1, slots / 2);
    // An odd count, which no editor stores, keeps its last slot on a row of its own width.
    if (slots % 2 == 1) st.per_row = slots / 2 + 1;
    // Ten slots start at column 1 with 14-column names. Any other count starts at column 8 with
    // 16-column names; for example, 8 slots give 4 per row, with the fourth name at column 8 + 3 *
    // 18 = 62.
    st.first_column = slots == 10 ? 1 : 8;
    st.name_width = slots == 10 ? 14 : 16;
}

bool can_buy(const Game& g) {
    // This only checks for a free slot and at least 1 gold. Whether the chosen item's price is
    // affordable is checked later in SHOP_BUY.
    return g.SHOP_STATE.item_count < item_slots(g) &&
           g.ROSTER_TOTALS(current_char_row(g), field::roster_totals::gold) >= 1;
}

// ---- the catalogue ----

int catalogue_group(int kind) {
    // The table gives each item kind a position in the order build_page walks groups 0 to 7. Kinds
    // 8 and 9 share groups with kinds 0 and 3, and kinds 5, 6 and 7 come out as 6, 7 and 5.
    static constexpr int groups[] = {0, 1, 2, 3, 4, 6, 7, 5, 0, 3};
    // Kinds outside 0 to 9 give -1, which matches no group, so such items never reach the
    // catalogue.
    return kind >= 0 && kind <= 9 ? groups[kind] : -1;
}

// One catalogue row.
void draw_row(Game& g, int row, int i) {
    const int r = current_char_row(g);
    const int text_row = row + 1;
    // Each row's button is 18 pixels tall starting at y = 18 * row + 18. buy_input hit-tests rows
    // with the same formula.
    draw_button(g, {10, 18 * row + 18, 155, 18 * row + 35});
    g.scr.color(6);
    g.scr.locate(text_row, 0);
    // Rows 1 to 9 show a digit. From row 10 on, the label is the character row + 55, which is 'A'
    // for row 10 in ASCII.
    if (row < 10)
        g.scr.print_using("#", {static_cast<double>(row)});
    else
        g.scr.print(std::string(1, static_cast<char>(row + 55)));
    print_at(g, text_row, 2, g.ITEM_NAMES(i, 0));
    const int kind = item_kind(g, i);
    std::string type;
    // Kinds 0 to 7 index the terms starting at ft::weapon. Kind 8 reuses the weapon term and kind
    // 9 the shield term, cut shorter to fit the added suffix.
    if (kind <= 7)
        type = plat::cut_whole(g.TERMS(kind + ft::weapon), 10);
    else
        type = plat::cut_whole(g.TERMS(kind == 8 ? ft::weapon : ft::shield), 6) + sj("(大型)");
    print_at(g, text_row, 20, type);
    g.scr.locate(text_row, 28);
    g.scr.print_using("#########", {static_cast<double>(item_price(g, i))});

    // Whether the shopper may wear it; the marks only inform.
    const double profile = g.ROSTER(r, field::roster::profile);
    const int cls = roster_class(g, r);
    // Kind 6 always gets a fixed mark and skips all wear checks. An item barred to the shopper's
    // class shows the class term in colour 1 instead of the usual mark.
    if (kind == 6) {
        print_at(g, text_row, 39, sj("非"));
    } else if (cls >= 0 && item_class_barred(g, i, cls)) {
        write_at(g, text_row, 37, 1, g.TERMS(ft::class_));
    } else {
        print_at(g, text_row, 39, sj("可"));
        const int violation = item_violation(g, i);
        const int al = roster_alignment(g, r);
        const int ia = item_alignment(g, i);
        const bool al_barred = alignment_barred(ia, al);
        const int isex = item_sex(g, i);
        // A profile of 10000 or more is treated as female by the sex check below.
        const bool female = profile >= 10000;
        const int race = roster_race(g, r);
        std::string mark;
        // At most one mark is shown, checked in the order alignment, sex, race. The alignment mark
        // needs bit 1 of the violation value set, while the sex and race marks need bits 2 and 4
        // clear. The race check also needs use_races to differ from 1 and a race mask of at least
        // 100.
        if (g.RULES(field::rules::use_alignments) != 0 && ia != 0 && (violation & 1) == 1 && al_barred)
            mark = sj("性格");
        else if (g.RULES(field::rules::use_sexes) != 0 && isex != 0 && (violation & 2) == 0 &&
                 ((!female && isex == 2) || (female && isex == 1)))
            mark = sj("性別");
        else if (g.RULES(field::rules::use_races) != 1 && g.ITEMS(i, fi::race_mask) >= 100 &&
                 (violation & 4) == 0 && race >= 0 && item_race_barred(g, i, race))
            mark = g.TERMS(ft::race);
        if (!mark.empty()) write_at(g, text_row, 38, 1, mark);
        // write_at leaves its own colour set, so the colour goes back to 6 for the remaining
        // columns.
        g.scr.color(6);
    }
    const int ac = item_armour_class(g, i);
    if (ac != 0) {
        g.scr.locate(text_row, 43);
        g.scr.print_using("###", {static_cast<double>(ac)});
    }
    const int change = item_ability_change(g, i);
    if (change != 0) {
        const int k = item_changed_ability(g, i);
        g.scr.locate(text_row, 48);
        // A negative ability index prints an empty name but still prints the amount.
        g.scr.print_using("@###", {k < 0 ? std::string() : g.ABILITY_NAMES(k), static_cast<double>(change)});
    }
    const Dice d = item_damage_dice(g, i);
    // Dice are shown if any of count, faces or constant is nonzero. Faces above 9 get a two-digit
    // field so the constant column stays at 63.
    if (d.count != 0 || d.faces != 0 || d.constant != 0) {
        g.scr.locate(text_row, 58);
        g.scr.print_using("##@", {static_cast<double>(d.count), std::string("D")});
        g.scr.locate(text_row, 61);
        g.scr.print_using(d.faces > 9 ? "##" : "#", {static_cast<double>(d.faces)});
        g.scr.locate(text_row, 63);
        g.scr.print_using("@##", {std::string("+"), static_cast<double>(d.constant)});
    }
    if (rule_item_weight(g) != 0) {
        g.scr.locate(text_row, 68);
        g.scr.print_using("##", {static_cast<double>(item_weight(g, i))});
    }
    if (g.RULES(field::rules::weapon_range) != 0 && kind == 0)
        print_at(g, text_row, 73, item_ranged(g, i) ? sj("遠") : sj("近"));
    g.scr.locate(text_row, 76);
    const double stock = g.SHOP_STOCK(i);
    // A stock of 1000 or more is shown as an infinity mark instead of a number.
    if (stock < 1000)
        g.scr.print_using("###", {stock});
    else
        g.scr.print(sj(" ∞"));
}

// Builds the page PAGING names into SHOP_ROWS and onto the screen.
void build_page(Game& g) {
    ShopPaging& pg = g.SHOP_PAGING;
    g.scr.fill_box(8, 36, 155, 305, 0);
    // Clearing SHOP_ROWS leaves 0 in every row this page does not fill, and SHOP_BUY ignores a 0
    // row.
    g.SHOP_ROWS.fill(0);
    for (int row = 2; row <= 16; ++row) blanks(g, row, 0, 80);
    int row = 1;
    pg.end_flag = 0;
    // The goal item is clamped to -1..121, so a goal value outside 1..120 excludes no catalogue
    // item.
    const int goal =
        static_cast<int>(std::clamp(arith::round_away(g.RULES(field::rules::goal_item)), -1LL, 121LL));
    // start_after only applies within the starting group. It resets to 0 once that group is done.
    int after = pg.start_after;
    for (int grp = std::max(0, pg.start_group); grp <= 7; ++grp) {
        for (int i = 1; i <= 120; ++i) {
            // An item is left out if it is in another group, out of stock (below 1), at or before
            // start_after, the goal item, or priced 0.
            if (catalogue_group(item_kind(g, i)) != grp || g.SHOP_STOCK(i) < 1 || i <= after || i == goal ||
                item_price(g, i) == 0)
                continue;
            // The first row of each page records {item before it, group} in SHOP_PAGES[page]. The
            // previous command and post-purchase rebuilds restart from there; for example, a page
            // opening on item 37 of group 3 stores {36, 3}.
            if (row == 1) g.SHOP_PAGES[static_cast<std::size_t>(pg.page)] = {i - 1, grp};
            g.SHOP_ROWS[static_cast<std::size_t>(row)] = i;
            draw_row(g, row, i);
            // A page holds rows 1 to 15. Reaching 16 ends it and saves the stop point that
            // next_page continues from, leaving end_flag at 0.
            if (++row == 16) {
                pg.stop_item = i;
                pg.stop_group = grp;
                return;
            }
        }
        after = 0;
    }
    // Walking past every group marks the end, which dims the next button. next_page then wraps
    // back to page 1.
    pg.stop_item = 121;
    pg.stop_group = 8;
    pg.end_flag = 1;
}

void page_controls(Game& g) {
    const ShopPaging& pg = g.SHOP_PAGING;
    g.scr.fill_box(20, 400, 638, 428, 0);
    g.scr.color(4);
    g.scr.locate(0, 28);
    g.scr.print("Page ");
    g.scr.print_number(pg.page);
    g.scr.color(6);
    // The next button is only drawn before the end, and its text is dimmed (colour 5) at the end.
    // buy_input still accepts N and the next box there, and next_page wraps to page 1.
    if (pg.end_flag == 0) draw_button(g, {20, 400, 156, 428});
    g.scr.draw_text(8, 405, sj("N  次ページを見る"), pg.end_flag == 0 ? 13 : 5);
    // The previous and first buttons are drawn from page 2 on. buy_input accepts previous only
    // from page 2, but accepts first on any page.
    if (pg.page >= 2) {
        draw_button(g, {180, 400, 316, 428});
        draw_button(g, {340, 400, 476, 428});
    }
    g.scr.draw_text(168, 405, sj("R  前ページに戻る   U    最初に戻る"), pg.page >= 2 ? 13 : 5);
    draw_button(g, {500, 400, 636, 428});
    g.scr.draw_text(488, 405, sj("0    買い物終了"), 13);
}

void buy_prompt(Game& g) {
    const int r = current_char_row(g);
    blanks(g, 21, 13, 65);
    g.scr.locate(21, 57);
    g.scr.print(sj("所持金  "));
    g.scr.print_whole(g.ROSTER_TOTALS(r, field::roster_totals::gold));
    g.scr.color(7);
    print_at(g, 21, 13, g.ROSTER_NAMES(r) + sj(" はどれを買いますか ?"));
}

enum class BuyInput { none, close, next, previous, first, row };

BuyInput buy_input(Game& g, int& row) {
    const Choice c = wait_choice(g);
    const int page = g.SHOP_PAGING.page;
    if (c.click) {
        // These boxes match the buttons drawn by page_controls. The close box is tested first.
        if (Box{500, 400, 636, 428}.contains(c.x, c.y)) return BuyInput::close;
        if (Box{20, 400, 156, 428}.contains(c.x, c.y)) return BuyInput::next;
        if (page >= 2 && Box{180, 400, 316, 428}.contains(c.x, c.y)) return BuyInput::previous;
        if (Box{340, 400, 476, 428}.contains(c.x, c.y)) return BuyInput::first;
        for (int r = 1; r <= 15; ++r) {
            // The row test uses x 8 to 155 and draw_row's y span. For example, y = 60 falls in row
            // 2, which spans 54 to 71.
            if (c.x >= 8 && c.x <= 155 && c.y >= 18 * r + 18 && c.y <= 18 * r + 35) {
                row = r;
                return BuyInput::row;
            }
        }
        return BuyInput::none;
    }
    const std::string& k = c.key;
    if (k == "0") return BuyInput::close;
    if (k == "N" || k == "n") return BuyInput::next;
    if ((k == "R" || k == "r") && page >= 2) return BuyInput::previous;
    if (k == "U" || k == "u") return BuyInput::first;
    if (const int l = letter_index(k, 'F'); l >= 0)
        row = l + 10;
    else
        row = key_value(k);
    // The returned row may be above 15 or point to an empty row; SHOP_BUY skips both.
    return row >= 1 ? BuyInput::row : BuyInput::none;
}

void first_page(ShopPaging& pg) {
    pg.page = 1;
    pg.start_group = 0;
    pg.start_after = 0;
}

// Next page: after a full page the following items; after the last group page 1 again.
void next_page(ShopPaging& pg) {
    if (pg.stop_item < 120 || (pg.stop_item == 120 && pg.stop_group <= 6)) {
        // A full page ending with item 120 of a group below the last goes on with the next group:
        // passing over every item up to 120 of the stop group leaves none of it.
        pg.page = std::min(pg.page + 1, 9);
        pg.start_after = pg.stop_item;
        pg.start_group = pg.stop_group;
        return;
    }
    // Reaching here means the last group ran out, either at the end marker 121 or at item 120 of
    // group 7.
    first_page(pg);
}

// The amount of a sale (mode 0) or an identification (mode 1).
long long amount(const Game& g, int r, int mode, int item) { return service_price(g, r, mode, item); }

// One back box is shared by the sell and identify lists: it is drawn by back_box and passed to
// list_choice as the back choice.
constexpr Box kBackBox{90, 367, 166, 407};

void back_box(Game& g) {
    draw_button(g, kBackBox);
    write_at(g, 21, 10, 6, sj("0   戻る"));
}

}  // namespace

void SHOP_BUY_PAGE(Game& g) {
    // page_controls reads the end_flag that build_page has just set, so this order is required.
    build_page(g);
    page_controls(g);
}

Section SHOP_ENTRY(Game& g) {
    start_place_music(g, "-SHOP.");
    // A lone member is picked as slot 1 with no menu. SHOP_SCREEN's 0 then leaves the facility
    // directly instead of coming back here.
    if (party_size(g) == 1) {
        g.PICKED_SLOT = 1;
        return Section::SHOP_SCREEN;
    }
    facility_frame(g, 8);
    shop_title(g, 2);
    PICK_TOWN_MEMBER(g);
    return Section::SHOP_SCREEN;
}

Section SHOP_SCREEN(Game& g) {
    g.scr.cls();
    shop_title(g, 2);
    g.scr.color(6);
    const int r = serve_picked(g);
    // A negative row from serve_picked leaves the facility.
    if (r < 0) return leave_facility(g);
    // The layout has to be set before item_panel places names. item_panel then fills the counts
    // that decide which buttons are bright.
    panel_layout(g);
    item_panel(g);
    const ShopState& st = g.SHOP_STATE;
    write_at(g, 21, 15, 7, g.ROSTER_NAMES(r) + sj(" は何をしますか ?"));
    write_at(g, 21, 57, 6, sj("所持金  "));
    g.scr.print_whole(gold(g, r));

    const bool buy = can_buy(g);
    const bool sell = st.sellable_count > 0;
    const bool revealed = names_revealed(g);
    const bool identify = !revealed && st.unidentified_count > 0;
    // The gather button is drawn unless party_max rounds to 1, and it is bright only with more
    // than one member. Its click column and key 3 are accepted whatever its brightness.
    const bool gather_drawn = arith::round_away(g.RULES(field::rules::party_max)) != 1;
    auto entry = [&](Box b, int x, const char* label, bool bright) {
        if (bright) draw_button(g, b);
        g.scr.draw_text(x, 410, sj(label), bright ? 13 : 5);
    };
    entry({22, 407, 120, 431}, 8, "1     買う", buy);
    entry({150, 407, 248, 431}, 136, "2     売る", sell);
    if (gather_drawn) entry({278, 407, 376, 431}, 264, "3  金を集める", party_size(g) != 1);
    if (!revealed) entry({406, 407, 504, 431}, 392, "4   鑑別する", identify);
    entry({534, 407, 632, 431}, 520, "0   外に出る", true);

    int choice = -1;
    while (choice < 0) {
        const Choice c = wait_choice(g);
        if (c.click) {
            // Clicks outside the strip from x 22 to 632 and y 407 to 430 are ignored, and any x
            // above 533 means leave. A click on a dim button or a gap leaves choice at -1, so the
            // wait repeats.
            if (c.y < 407 || c.y > 430 || c.x < 22 || c.x > 632) continue;
            if (c.x > 533)
                choice = 0;
            else if (c.x >= 406 && c.x <= 504 && identify)
                choice = 4;
            else if (c.x >= 278 && c.x <= 376)
                choice = 3;
            else if (c.x >= 150 && c.x <= 248 && sell)
                choice = 2;
            else if (c.x >= 22 && c.x <= 120 && buy)
                choice = 1;
            continue;
        }
        if (c.key == "0") {
            choice = 0;
            continue;
        }
        const int v = key_value(c.key);
        if ((v == 1 && buy) || (v == 2 && sell) || v == 3 || (v == 4 && identify)) choice = v;
    }
    if (choice == 0) {
        if (party_size(g) == 1) return leave_facility(g);
        return Section::SHOP_ENTRY;
    }
    g.SHOP_STATE.choice = choice;
    g.scr.fill_box(8, 407, 632, 431, 0);
    static constexpr Section kNext[] = {Section::SHOP_BUY, Section::SHOP_SELL, Section::SHOP_GATHER,
                                        Section::SHOP_IDENTIFY};
    // Choices 1 to 4 index kNext after subtracting 1; choice 0 has already returned.
    return kNext[choice - 1];
}

Section SHOP_BUY(Game& g) {
    // Page starts are cleared on each visit, so previous only reaches pages recorded during this
    // visit.
    g.SHOP_PAGES = {};
    ShopPaging& pg = g.SHOP_PAGING;
    first_page(pg);
    blanks(g, 21, 0, 79);
    blanks(g, 23, 0, 79);
    g.scr.color(7);
    g.scr.locate(1, 5);
    g.scr.print(sj("名称　   　　　ＴＹＰＥ    価格 装備 ＡＣ 追加") + g.TERMS(ft::ability));
    g.scr.locate(1, 58);
    g.scr.print(sj("ダメージ"));
    if (rule_item_weight(g) == 1) g.scr.print(sj(" 重量"));
    if (g.RULES(field::rules::weapon_range) == 1) print_at(g, 1, 72, sj("射程"));
    print_at(g, 1, 76, sj("在庫"));
    const int r = current_char_row(g);
    // The outer loop redraws the page and prompt. The inner loop handles input until a command or
    // a purchase asks for a rebuild.
    for (;;) {
        SHOP_BUY_PAGE(g);
        g.scr.color(6);
        buy_prompt(g);
        bool rebuild = false;
        while (!rebuild) {
            int row = 0;
            switch (buy_input(g, row)) {
                case BuyInput::none:
                    continue;
                case BuyInput::close:
                    return Section::SHOP_SCREEN;
                case BuyInput::next:
                    next_page(pg);
                    rebuild = true;
                    continue;
                case BuyInput::previous: {
                    // Stepping back restores the start recorded when that page was last built.
                    pg.page -= 1;
                    const auto& e = g.SHOP_PAGES[static_cast<std::size_t>(pg.page)];
                    pg.start_after = e[0];
                    pg.start_group = e[1];
                    rebuild = true;
                    continue;
                }
                case BuyInput::first:
                    first_page(pg);
                    rebuild = true;
                    continue;
                case BuyInput::row:
                    break;
            }
            if (row > 15) continue;
            const int item = g.SHOP_ROWS[static_cast<std::size_t>(row)];
            if (item == 0) continue;
            g.scr.color(6);
            const long long price = item_price(g, item);
            // If the price exceeds the shopper's gold, a refusal is shown, the shop waits, and the
            // prompt is redrawn without buying.
            if (price > gold(g, r)) {
                write_at(g, 21, 13, 3, g.ROSTER_NAMES(r) + sj(" の所持金では買えません"));
                g.scr.color(6);
                TMWAIT(g);
                buy_prompt(g);
                continue;
            }
            // can_buy on entry and the full-panel return below keep at least one free slot, so the
            // search that follows finds one.
            gold(g, r) = static_cast<std::int32_t>(gold(g, r) - price);
            // The first empty slot: the slots are packed, but a damaged row may hold gaps.
            for (int s = 1; s <= item_slots(g); ++s) {
                if (slot_item(roster_slot(g, r, s)) == 0) {
                    // The new item is stored as 10000 + item, a code that item_panel counts as
                    // identified.
                    roster_slot(g, r, s) = static_cast<float>(10000 + item);
                    break;
                }
            }
            buy_from_stock(g, item);
            blanks(g, 21, 65, 12);
            g.scr.locate(21, 65);
            g.scr.print_whole(gold(g, r));
            // Both panel rows are cleared before item_panel redraws them and recounts.
            blanks(g, 18, 0, 80);
            blanks(g, 19, 0, 80);
            item_panel(g);
            // A full inventory ends buying, because can_buy would now fail.
            if (g.SHOP_STATE.item_count >= item_slots(g)) return Section::SHOP_SCREEN;
            // The same page is rebuilt from its recorded start, so items whose stock dropped below
            // 1 disappear from it.
            const auto& e = g.SHOP_PAGES[static_cast<std::size_t>(pg.page)];
            pg.start_after = e[0];
            pg.start_group = e[1];
            CCHEC5(g);
            rebuild = true;
        }
    }
}

Section SHOP_SELL(Game& g) {
    const int r = current_char_row(g);
    blanks(g, 2, 0, 78);
    shop_title(g, 0);
    for (;;) {
        g.scr.draw_text(240, 45, sj("名称　  　　　　　　価格"), 13);
        // The list mode is set before HYOJI2, and the entry count it leaves in list_result bounds
        // list_choice.
        g.WORK.list_mode = 0;
        HYOJI2(g);
        const int n = static_cast<int>(g.WORK.list_result);
        back_box(g);
        for (;;) {
            write_at(g, 10, 4, 7, g.ROSTER_NAMES(r) + sj(" は"));
            print_at(g, 12, 4, sj("どれを売りますか ?"));
            const int i = list_choice(g, n, kBackBox, 374);
            // A negative choice from list_choice is the back box or key.
            if (i < 0) return Section::SHOP_SCREEN;
            const double code = roster_slot(g, r, i);
            const int item = slot_item(code);
            const char* refusal = nullptr;
            // Refusals are checked in order: unidentified (only while names are hidden), then
            // equipped, then empty or priced 0.
            if (!names_revealed(g) && code < 10000)
                refusal = "    鑑別していない";
            else if (slot_equip(code) != 0)
                refusal = "    装備している";
            else if (item == 0 || item_price(g, item) == 0)
                refusal = "    その";
            if (refusal) {
                write_at(g, 1, 10, 3, sj(refusal));
                g.scr.print(sj("アイテムは売れません                   "));
                g.p.pause(50);
                blanks(g, 1, 10, 50);
                g.scr.color(6);
                continue;
            }
            const long long a = amount(g, r, 0, item);
            remove_slot(g, r, i);
            // The sale can raise gold no higher than the roster's ceiling for the gold total.
            gold(g, r) = static_cast<std::int32_t>(
                std::min<long long>(gold(g, r) + a, total_ceiling(field::roster_totals::gold)));
            sell_to_stock(g, item);
            CCHEC5(g);
            // An empty first slot ends selling. Otherwise the break returns to the outer loop,
            // which lists the remaining items again.
            if (slot_item(roster_slot(g, r, 1)) == 0) return Section::SHOP_SCREEN;
            break;
        }
    }
}

Section SHOP_GATHER(Game& g) {
    GTAK(g);
    return Section::SHOP_SCREEN;
}

Section SHOP_IDENTIFY(Game& g) {
    const int r = current_char_row(g);
    for (;;) {
        blanks(g, 2, 0, 78);
        shop_title(g, 0);
        g.WORK.list_mode = 1;
        HYOJI2(g);
        const int n = static_cast<int>(g.WORK.list_result);
        g.scr.draw_text(392, 45, sj("鑑別料"), 13);
        write_at(g, 6, 65, 6, sj("所持金"));
        g.scr.locate(8, 65);
        g.scr.print_whole(gold(g, r));
        back_box(g);
        write_at(g, 10, 4, 7, sj("どのアイテムを"));
        print_at(g, 12, 4, sj("鑑別しますか ?"));
        for (;;) {
            const int i = list_choice(g, n, kBackBox, 360);
            if (i < 0) return Section::SHOP_SCREEN;
            const double code = roster_slot(g, r, i);
            const int item = slot_item(code);
            // Choices that are already identified or empty are ignored without a message, as are
            // fees above the shopper's gold.
            if (code >= 10000 || item == 0) continue;
            const long long fee = amount(g, r, 1, item);
            if (gold(g, r) < fee) continue;
            // Adding 10000 moves the code past the identified threshold and leaves the rest of the
            // code as it was.
            roster_slot(g, r, i) = static_cast<float>(code + 10000);
            gold(g, r) = static_cast<std::int32_t>(gold(g, r) - fee);
            // Breaking out returns to the outer loop, which redraws the list and the reduced gold.
            break;
        }
    }
}

}  // namespace town
