// The fountain: its effect, then the direction and amount, or the target of the change.
#include <string>
#include <vector>

#include "data/classes.h"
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

// Effect numbers as screen 1 returns them: 1-8 are the abilities, 10 is age, and these five are
// the effects the dialog tests by name.
constexpr int kClassChange = 9, kAlignment = 11, kHp = 12, kMp = 13, kState = 14;

// A panel row: 33 columns from column 47, cut at a whole character so it never runs on.
std::string panel_row(const std::string& s) { return plat::cut_whole(s, 33); }

// The key of entry n (1-15): its digit, or the letter from 10 on, in either case.
std::string entry_keys(int n) {
    // Entry 12 gives "Cc": upper is 'A' + 2, and adding 32 gives its lower-case twin, so either
    // case chooses it.
    if (n <= 9) return std::string(1, static_cast<char>('0' + n));
    const char upper = static_cast<char>('A' + n - 10);
    return {upper, static_cast<char>(upper + 32)};
}

// Entries on every second row from row 6, each with a box of two rows from x 392 to `right`.
int choose_double_rows(Game& g, int right, std::initializer_list<const char*> texts) {
    // Entry i (0-based) gets the box from y 102 + 36i to 132 + 36i, two text rows tall. The third
    // entry's box spans y 174-204, with its text on row 10 and the key "3". The result is 1-based.
    std::vector<Option> options;
    int i = 0;
    for (const char* t : texts) {
        const Box b{392, 102 + 36 * i, right, 132 + 36 * i};
        options.push_back({b, entry_keys(i + 1)});
        draw_button(g, b);
        print_at(g, 6 + 2 * i, 47, sj(t));
        ++i;
    }
    return choose(g, options) + 1;
}

// Screen 1: the effect 1-14 among those the scenario's rules offer.
int choose_effect(Game& g, EditorFiles& ef) {
    REDRAW_EDITOR_SCREEN(g, ef);
    write_at(g, 3, 47, 7, sj("泉に入ると何が起きますか ?"));
    int classes = 0;
    // With spell schools on, `classes` stays 0, so the class-change entry below is never offered
    // and the notice says why.
    if (g.RULES(field::rules::spell_schools) == 1) {
        write_at(g, 22, 49, 6, sj("呪文に系統がある場合は"));
        print_at(g, 23, 47, sj("クラスは変更できません"));
    } else {
        for (int k = 0; k < 15; ++k) classes += class_in_use(g, k) ? 1 : 0;
    }
    static const char* const kOthers[] = {"9  クラスが変化する", "A  年齢が変化する", "B  性格が変化する",
                                          "C  ＨＰが回復する",   "D  ＭＰが回復する", "E  状態が変化する"};
    std::vector<Option> options;
    // Each entry sits on row 5 + e with a box 18 pixels per row; effect 1 has its box at y
    // 108-125. A refused entry is still printed, in colour 2, but gets no box and no option.
    for (int e = 1; e <= kState; ++e) {
        bool offered = true;
        std::string text;
        if (e <= 8) {
            // Ability e is offered only when its in-use rule, at offset e - 1 from ability_in_use,
            // is nonzero.
            offered = g.RULES(field::rules::ability_in_use + e - 1) != 0;
            text = plat::format_using("#@@@", {static_cast<double>(e), std::string("  "), g.ABILITY_NAMES(e - 1),
                                               sj("度が変化する")});
        } else {
            // kOthers starts at effect 9: effect 9 reads index 0 and effect 14 reads index 5.
            text = sj(kOthers[e - kClassChange]);
            // A class change needs at least two classes in use to have anything to change to.
            if (e == kClassChange) offered = classes > 1;
            if (e == kAlignment) offered = g.RULES(field::rules::use_alignments) != 0;
        }
        const int row = 5 + e;
        if (offered) {
            const Box b{392, 18 * row, 536, 18 * row + 17};
            draw_button(g, b);
            options.push_back({b, entry_keys(e)});
        }
        write_at(g, row, 47, offered ? 6 : 2, panel_row(text));
    }
    // Refused entries have no option: their keys and rows choose nothing.
    const int i = choose(g, options);
    const std::string& keys = options[static_cast<std::size_t>(i)].keys;
    // The key "C" gives 'C' - 'A' + 10 = 12, the HP effect.
    return keys[0] <= '9' ? keys[0] - '0' : keys[0] - 'A' + 10;
}

// Screen 3: the amount 0-10 ("0" is a key only, 10 a box only).
int choose_amount(Game& g) {
    print_at(g, 3, 47, sj("いくつ変化しますか ?"));
    // Ten unlabelled boxes: box k is chosen by a click as amount k + 1, so 10 is reachable only by
    // a click.
    for (int k = 0; k < 10; ++k) draw_three_box(g, k, "");
    for (;;) {
        const Choice c = wait_choice(g);
        if (c.click) {
            if (c.x < 393 || c.x > 608 || c.y < 125 || c.y > 360) continue;
            const int k = three_box_at(c.x, c.y, 10, [](int) { return true; });
            if (k >= 0) return k + 1;
            continue;
        }
        const int n = key_number(c);
        // Typed digits give 0-9 directly; any other key is ignored and the wait goes on.
        if (n >= 0 && n <= 9) return n;
    }
}

// Screen 4: 1 a fixed change, 2 a random one.
int choose_fixed_or_random(Game& g) {
    // The gap between the boxes is split at y 135, so every click from y 102 to 168 chooses one of
    // them.
    const Option options[] = {{{392, 102, 552, 132}, "1", {392, 102, 552, 134}},
                              {{392, 138, 552, 168}, "2", {392, 135, 552, 168}}};
    draw_buttons(g, options);
    print_at(g, 6, 47, sj("1  決まった変化をする"));
    print_at(g, 8, 47, sj("2  ランダムに変化する"));
    print_at(g, 3, 47, sj("どのように変化しますか ?"));
    return choose(g, options) + 1;
}

// Screen 6: the class 0-14 among those in use.
int choose_class(Game& g) {
    std::vector<Option> options;
    for (int k = 0; k < 15; ++k) {
        // Classes 0-8 are labelled with digits 1-9; from class 9 on, character 56 + k gives 'A'
        // for k 9 up to 'F' for k 14.
        const std::string text = k <= 8 ? plat::format_using("#@@", {static_cast<double>(k + 1), std::string("  "),
                                                                      g.CLASS_NAMES(k)})
                                        : std::string(1, static_cast<char>(56 + k)) + "  " + g.CLASS_NAMES(k);
        const bool in_use = class_in_use(g, k);
        if (in_use) {
            const Box b{392, 108 + 18 * k, 552, 125 + 18 * k};
            draw_button(g, b);
            options.push_back({b, entry_keys(k + 1)});
        }
        write_at(g, 6 + k, 47, in_use ? 6 : 2, panel_row(text));
    }
    write_at(g, 3, 47, 7, sj("どのクラスに変化しますか ?"));
    const int i = choose(g, options);
    const std::string& keys = options[static_cast<std::size_t>(i)].keys;
    // The key is decoded to 1-15 and lowered by one to the class index: "A" gives 10 - 1 = 9.
    return (keys[0] <= '9' ? keys[0] - '0' : keys[0] - 'A' + 10) - 1;
}

}  // namespace

EditorSection FOUNTAIN_DIALOG(Game& g, EditorFiles& ef) {
    MapEdit& m = ef.MAP_EDIT;
    const int effect = choose_effect(g, ef);
    int p1 = 0, p2 = 0, p3 = 0;
    // Class, alignment and state ask "fixed or random" into p2. Only a fixed change asks the
    // target into p3; a random one leaves p3 at 0.
    if (effect == kClassChange || effect == kAlignment || effect == kState) {
        REDRAW_EDITOR_SCREEN(g, ef);
        p2 = choose_fixed_or_random(g);
        if (p2 == 1) {
            REDRAW_EDITOR_SCREEN(g, ef);
            if (effect == kClassChange) {
                p3 = choose_class(g);
            } else {
                const bool state = effect == kState;
                print_at(g, 3, 45, sj("どう変化しますか ?"));
                // A state target is 1-6 and an alignment target is 1-3, each being the chosen row.
                p3 = state ? choose_double_rows(g, 488, {"1  正常になる", "2  麻痺する", "3  毒をうける", "4  石化する",
                                                         "5  死亡する", "6  霊魂になる"})
                           : choose_double_rows(g, 488, {"1  善になる", "2  中立になる", "3  悪になる"});
            }
        }
    } else if (effect != kHp && effect != kMp) {
        REDRAW_EDITOR_SCREEN(g, ef);
        print_at(g, 3, 47, sj("どのように変化しますか ?"));
        p2 = choose_double_rows(g, 552, {"1  常に増加する", "2  常に減少する", "3  ランダムに変化する"});
        REDRAW_EDITOR_SCREEN(g, ef);
        p1 = choose_amount(g);
    }
    // The cell's current planes are read, the effect and parameters are packed into them, and the
    // result is written back to the cursor cell.
    write_planes(g, m.cursor_x, m.cursor_y, pack_fountain(read_planes(g, m.cursor_x, m.cursor_y), effect, p1, p2, p3));
    return EditorSection::FEATURE_DIALOG_END;
}
