// The altar and the item cell: items chosen from the list, the item's terms and price.
#include <string>

#include "data/floors.h"
#include "data/rules.h"
#include "editor/pickers.h"
#include "mapedit/feature_dialogs.h"
#include "mapedit/feature_inputs.h"
#include "mapedit/feature_packing.h"
#include "mapedit/map_editor.h"
#include "mapedit/map_editor_detail.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/text.h"

using plat::sj;

namespace {

// The answer boxes along the bottom, their labels 12 pixels further left in colour 13.
void answer_box(Game& g, const Box& b, int label_x, const char* label) {
    // The label is always drawn on y 408, at the x the caller gives.
    draw_button(g, b);
    g.scr.draw_text(label_x, 408, sj(label), 13);
}

// "アイテム名を表示しますか ?": the name-display step d (0, 9 or 10).
int ask_name_display(Game& g) {
    blank_rows(g, 21, 22);
    // Clears text rows 21-22 and the strip (200, 403)-(600, 431) so no answer boxes from an
    // earlier round remain.
    g.scr.fill_box(200, 403, 600, 431, 0);
    print_at(g, 21, 21, sj("アイテム名を表示しますか ?"));
    // The third box is drawn and offered only when the rule unknown_item_names is 0; otherwise
    // choose gets just the first two options.
    const bool unidentified = g.RULES(field::rules::unknown_item_names) == 0;
    answer_box(g, {212, 403, 300, 431}, 200, "0 表示しない");
    answer_box(g, {352, 403, 440, 431}, 340, "1 確定名表示");
    if (unidentified) answer_box(g, {492, 403, 596, 431}, 480, "2 不確定名表示");
    // A click in a gap counts for the nearer box: the bounds are the gaps' middles.
    const Option options[] = {{{212, 403, 300, 431}, "0", {212, 403, 325, kOpenHigh}},
                              {{352, 403, 440, 431}, "1", {326, 403, 466, kOpenHigh}},
                              {{492, 403, 596, 431}, "2", {467, 403, 596, kOpenHigh}}};
    const int choice = choose(g, std::span(options, unidentified ? 3 : 2));
    // Choice 0 stays 0; choices 1 and 2 become 9 and 10, the step pack_item_priced adds to the
    // item code.
    return choice == 0 ? 0 : choice + 8;
}

}  // namespace

// Runs ask each round so the prompt is redrawn. Without keyboard entry it defers to PICK_FROM_LIST
// with no none box, which returns only positive numbers. With keyboard entry it loops until a
// whole number 1-120 is typed.
int ask_list_number(Game& g, const EditorFiles& ef, const std::function<void()>& ask, int hint_row, int hint_col,
                    int line_row, int line_col) {
    for (;;) {
        ask();
        if (ef.MAP_EDIT.by_keyboard != 1) return PICK_FROM_LIST(g, 0);
        write_at(g, hint_row, hint_col, 6, "Input 1 - 120");
        long long n = 0;
        if (typed_whole(g, line_row, line_col, 1, 120, n)) return static_cast<int>(n);
    }
}

EditorSection ALTAR_DIALOG(Game& g, EditorFiles& ef) {
    MapEdit& m = ef.MAP_EDIT;
    float& feature = g.FLOOR_MAP(m.cursor_x, m.cursor_y, field::planes::feature);
    // The map shows the altar code before the questions, with plane 0's parameter kept; pack_altar
    // sets the code again when the answers are stored.
    feature = static_cast<float>(with_code(feature, field::features::altar));
    IHYOJI(g);
    const int offered = ask_list_number(
        g, ef,
        [&] {
            blanks(g, 21, 0, 79);
            write_at(g, 21, 23, 7, sj("捧げるアイテムは何ですか ?"));
        },
        22, 25, 21, 52);
    const int received = ask_list_number(
        g, ef,
        [&] {
            blanks(g, 21, 0, 79);
            print_at(g, 21, 23, sj("交換に得られるアイテムは何ですか ?"));
        },
        22, 25, 21, 60);
    // The planes are read fresh after both questions and written back with offered in P1, received
    // in P2 and P3 cleared.
    write_planes(g, m.cursor_x, m.cursor_y, pack_altar(read_planes(g, m.cursor_x, m.cursor_y), offered, received));
    // Clearing the screen and redrawing the full map restores what the dialog drew over.
    g.scr.cls();
    DRAW_FULL_MAP(g, ef);
    return EditorSection::CLEAR_TEXT_PANEL;
}

EditorSection ITEM_DIALOG(Game& g, EditorFiles& ef) {
    MapEdit& m = ef.MAP_EDIT;
    IHYOJI(g);
    const int item = ask_list_number(
        g, ef,
        [&] {
            blanks(g, 21, 0, 79);
            write_at(g, 21, 21, 7, sj("どのアイテムが得られますか ?"));
        },
        22, 25, 21, 52);
    // With keyboard entry only the two text rows are cleared; otherwise the whole screen is.
    if (m.by_keyboard == 1)
        blank_rows(g, 21, 22);
    else
        g.scr.cls();

    Planes p = read_planes(g, m.cursor_x, m.cursor_y);
    print_at(g, 21, 21, sj("アイテムは無料で手に入りますか ?"));
    // Yes stores the item as free and clears P1-P3; no goes on to name display and price.
    if (ask_yes_no(g, mapedit::bottom_question())) {
        p = pack_item_free(p, item);
    } else {
        // Repeats until a price of 1-1000000 is accepted; the name-display question is asked again
        // on each retry.
        for (;;) {
            const int d = ask_name_display(g);
            blanks(g, 21, 0, 79);
            g.scr.fill_box(200, 403, 600, 431, 0);
            write_at(g, 23, 29, 6, "Input 1 - 1000000");
            g.scr.color(7);
            long long price = 0;
            if (typed_whole(g, 21, 17, 1, 1000000, price, sj("手にいれるにはいくら支払う必要がありますか ?  "))) {
                // price_params spreads the price over P1-P3.
                p = pack_item_priced(p, item, d, price);
                break;
            }
        }
    }
    write_planes(g, m.cursor_x, m.cursor_y, p);
    g.scr.cls();
    DRAW_FULL_MAP(g, ef);
    return EditorSection::CLEAR_TEXT_PANEL;
}
