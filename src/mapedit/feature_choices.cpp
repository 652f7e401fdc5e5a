// The elevator, trap, anti-magic and alarm dialogs: one choice each (two for the elevator).
#include <algorithm>
#include <string>
#include <vector>

#include "data/floors.h"
#include "data/rules.h"
#include "mapedit/feature_dialogs.h"
#include "mapedit/feature_inputs.h"
#include "mapedit/feature_packing.h"
#include "mapedit/map_editor.h"
#include "platform/numfmt.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/text.h"

using plat::sj;

namespace {

// The elevator's floor boxes lo..hi; waits until one is chosen by its key or a click on it.
int pick_floor(Game& g, int lo, int hi, const char* prompt) {
    for (int n = lo; n <= hi; ++n)
        draw_three_box(g, n - 1, n <= 9 ? plat::text_form(n) : std::string(1, static_cast<char>(n + 55)));
    print_at(g, 3, 47, sj(prompt));
    const auto offered = [&](int k) { return k + 1 >= lo && k + 1 <= hi; };
    for (;;) {
        const Choice c = wait_choice(g);
        int floor = -1;
        if (c.click) {
            if (c.x < 393 || c.x > 608 || c.y < 125 || c.y > 420) continue;
            floor = three_box_at(c.x, c.y, 15, offered) + 1;
        } else {
            const int n = key_number(c);
            // Digits and the letters A-F only: "G" on is no floor.
            if (n >= 1 && n <= 15) floor = n;
        }
        if (floor >= lo && floor <= hi) return floor;
    }
}

}  // namespace

EditorSection ELEVATOR_DIALOG(Game& g, EditorFiles& ef) {
    MapEdit& m = ef.MAP_EDIT;
    const int count = floors_in_dungeon(g.RULES(field::rules::floor_count));
    // The span holds the floor being edited and at least one floor below the top: with no such
    // span (one floor) the choice is refused like a down staircase on the last floor.
    const int high = std::min(m.floor, count - 1);
    if (high < 1 || m.floor > count) return EditorSection::FEATURE_PALETTE_WAIT;
    REDRAW_EDITOR_SCREEN(g, ef);
    const int top = pick_floor(g, 1, high, "地下何階から  ?");
    Planes p = read_planes(g, m.cursor_x, m.cursor_y);
    g.FLOOR_MAP(m.cursor_x, m.cursor_y, field::planes::feature) =
        static_cast<float>(pack_elevator(p, top, 0)[field::planes::feature]);
    g.scr.fill_box(383, 125, 608, 420, 0);
    const int bottom = pick_floor(g, std::max(top + 1, m.floor), count, "地下何階まで  ?");
    write_planes(g, m.cursor_x, m.cursor_y, pack_elevator(p, top, bottom));
    return EditorSection::FEATURE_DIALOG_END;
}

EditorSection TRAP_DIALOG(Game& g, EditorFiles& ef) {
    static const char* const kTraps[] = {"1  落とし穴", "2  落盤", "3  毒の池", "4  毒の霧"};
    MapEdit& m = ef.MAP_EDIT;
    REDRAW_EDITOR_SCREEN(g, ef);
    const std::vector<Option> options =
        digit_boxes(g, 4, [](int i) { return Box{392, 246 + 36 * i, 472, 276 + 36 * i}; });
    g.scr.color(6);
    for (int i = 0; i < 4; ++i) print_at(g, 14 + 2 * i, 47, sj(kTraps[i]));
    write_at(g, 11, 45, 7, sj("トラップはどれにしますか ?"));
    const int choice = choose(g, options) + 1;
    write_planes(g, m.cursor_x, m.cursor_y, pack_trap(read_planes(g, m.cursor_x, m.cursor_y), choice));
    return EditorSection::FEATURE_DIALOG_END;
}

EditorSection ANTI_MAGIC_DIALOG(Game& g, EditorFiles& ef) {
    MapEdit& m = ef.MAP_EDIT;
    REDRAW_EDITOR_SCREEN(g, ef);
    print_at(g, 3, 47, sj("効果はどちらにしますか ?"));
    // The gap between the two boxes is split at y 135.
    const Option options[] = {{{392, 102, 568, 132}, "1", {392, 102, 568, 134}},
                              {{392, 138, 568, 168}, "2", {392, 135, 568, 168}}};
    draw_buttons(g, options);
    write_at(g, 6, 47, 6, sj("1  その地点のみ"));
    print_at(g, 8, 47, sj("2  その階にいる間ずっと"));
    const int choice = choose(g, options) + 1;
    write_planes(g, m.cursor_x, m.cursor_y, pack_anti_magic(read_planes(g, m.cursor_x, m.cursor_y), choice));
    DRAW_FULL_MAP(g, ef);
    return EditorSection::FEATURE_DIALOG_END;
}

EditorSection ALARM_DIALOG(Game& g, EditorFiles& ef) {
    static const char* const kRules[] = {"1  常に不意打ち", "2  透明以外は不意打ち", "3  浮遊以外は不意打ち",
                                         "4  透明または浮遊以外は不意打ち", "5  透明および浮遊以外は不意打ち"};
    MapEdit& m = ef.MAP_EDIT;
    REDRAW_EDITOR_SCREEN(g, ef);
    print_at(g, 2, 47, sj("効果はどれにしますか ?"));
    print_at(g, 4, 49, sj("戦闘時にモンスターの攻撃は"));
    const std::vector<Option> options =
        digit_boxes(g, 5, [](int i) { return Box{392, 102 + 36 * i, 632, 132 + 36 * i}; });
    g.scr.color(6);
    for (int i = 0; i < 5; ++i) print_at(g, 6 + 2 * i, 47, sj(kRules[i]));
    const int choice = choose(g, options) + 1;
    write_planes(g, m.cursor_x, m.cursor_y, pack_alarm(read_planes(g, m.cursor_x, m.cursor_y), choice));
    DRAW_FULL_MAP(g, ef);
    return EditorSection::FEATURE_DIALOG_END;
}
