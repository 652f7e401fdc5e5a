// The monster cells: the appearance rule (B), the monster, its prizes and the condition item.
#include <array>
#include <string>
#include <vector>

#include "data/floors.h"
#include "editor/pickers.h"
#include "mapedit/feature_dialogs.h"
#include "mapedit/feature_inputs.h"
#include "mapedit/feature_packing.h"
#include "mapedit/map_editor.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/text.h"

using plat::sj;
using namespace field::features;

namespace {

// Whether a once-only monster (kind 23) stands on the floor outside the cursor cell: the cell
// being edited may keep its own.
bool once_only_elsewhere(const Game& g, const MapEdit& m) {
    // Scans every cell of the 20 by 20 floor, comparing only the code part of plane 0.
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y)
            if ((x != m.cursor_x || y != m.cursor_y) && cell_code(g.FLOOR_MAP(x, y, 0)) == monster_once) return true;
    return false;
}

// Maps choice 1 to the returning kind, 3 to lacking item and 4 to carrying item. Choice 2, the
// once-only kind, is refused while another cell already holds one: a warning shows for the pause,
// is blanked, and the same boxes are waited on again.
int appearance_rule(Game& g, const MapEdit& m) {
    static const char* const kRules[] = {
        "1  他の階に移動してから戻ると再度出現する", "2  一度倒すとデータを初期化しない限り現れない",
        "3  あるアイテムを持っていないときだけ出現する", "4  あるアイテムを持っているときだけ出現する"};
    g.scr.cls();
    write_at(g, 6, 21, 7, sj("モンスターの出現状態はどれにしますか ?"));
    const std::vector<Option> options =
        digit_boxes(g, 4, [](int i) { return Box{160, 192 + 36 * i, 512, 222 + 36 * i}; });
    g.scr.color(6);
    for (int i = 0; i < 4; ++i) print_at(g, 11 + 2 * i, 18, sj(kRules[i]));
    for (;;) {
        const int rule = choose(g, options) + 1;
        if (rule != 2) return rule == 1 ? monster_returning : rule == 3 ? monster_lacking_item : monster_carrying_item;
        if (!once_only_elsewhere(g, m)) return monster_once;
        write_at(g, 20, 19, 6, sj("シナリオに一度しか出現しないモンスターは"));
        print_at(g, 21, 17, sj("ひとつの階に一箇所しか設定できません"));
        g.p.pause(100);
        blanks(g, 20, 19, 50);
        blanks(g, 21, 17, 50);
    }
}

// One prize question; 0 for none.
int ask_prize(Game& g, const MapEdit& m, int kind, int n) {
    // Kinds lacking item and carrying item have room for one prize only, so their question leaves
    // out the ordinal and the three-prize note.
    const bool one_prize = kind == monster_lacking_item || kind == monster_carrying_item;
    for (;;) {
        blanks(g, 22, 0, 79);
        write_at(g, 22, 13, 7, sj("勝つと得られるアイテム"));
        g.scr.locate(22, 35);
        if (one_prize) {
            g.scr.print(sj("は何ですか ?"));
        } else {
            g.scr.print(sj("の"));
            g.scr.print_number(n);
            g.scr.print(sj("番目は何ですか ?"));
            write_at(g, 23, 25, 6, sj("(３つまでです)"));
        }
        if (m.by_keyboard != 1) {
            g.scr.color(6);
            // The list pick offers the 無し box here, whose 0 means no prize.
            return PICK_FROM_LIST(g, 1);
        }
        write_at(g, 23, 15, 6, sj("Input 0 - 120     無しは 0"));
        g.scr.locate(22, 60);
        const std::string line = g.p.input_line("");
        // Only the exact line "0" means none; a line such as "00" reads as 0, fails the 1-120
        // check and asks again.
        if (line == "0") return 0;
        long long item = 0;
        if (whole_in_range(line, 1, 120, item)) return static_cast<int>(item);
    }
}

}  // namespace

EditorSection MONSTER_DIALOG(Game& g, EditorFiles& ef, char entry) {
    MapEdit& m = ef.MAP_EDIT;
    // Entry 'M' and 'H' fix the kind; any other entry asks the appearance rule first.
    const int kind = entry == 'M' ? monster_on_entry : entry == 'H' ? monster_on_search : appearance_rule(g, m);

    MHYOJI(g);
    const int monster = ask_list_number(
        g, ef,
        [&] {
            blanks(g, 22, 0, 79);
            write_at(g, 22, 19, 7, sj("どのモンスターが出現しますか ?"));
            g.scr.color(6);
        },
        23, 23, 22, 53);
    // The planes are read once here; the prize and condition answers change them only through the
    // packing calls below.
    Planes p = read_planes(g, m.cursor_x, m.cursor_y);

    IHYOJI(g);
    // Conditional kinds take one prize, which may be 0, and then a condition item that must be
    // 1-120.
    if (kind == monster_lacking_item || kind == monster_carrying_item) {
        const int prize = ask_prize(g, m, kind, 1);
        const int condition = ask_list_number(
            g, ef,
            [&] {
                blanks(g, 22, 0, 79);
                blanks(g, 23, 30, 40);
                write_at(g, 22, 13, 7, sj("モンスターの出現条件となるアイテムは何ですか ?"));
            },
            23, 17, 22, 62);
        p = pack_monster_condition(p, kind, monster, prize, condition);
    } else {
        std::array<int, 3> prizes{};
        // Up to three prizes; a 0 stops the questions, and later slots stay 0 from the
        // value-initialised array.
        for (int n = 1; n <= 3; ++n) {
            prizes[static_cast<std::size_t>(n - 1)] = ask_prize(g, m, kind, n);
            if (prizes[static_cast<std::size_t>(n - 1)] == 0) break;
        }
        p = pack_monster_prizes(p, kind, monster, prizes);
    }
    // The packed planes are written back before the screen is cleared and the full map redrawn.
    write_planes(g, m.cursor_x, m.cursor_y, p);
    g.scr.cls();
    DRAW_FULL_MAP(g, ef);
    return EditorSection::CLEAR_TEXT_PANEL;
}
