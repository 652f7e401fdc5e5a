// The values of each resistance kind: the menu of a kind, the breath chance and degree, the spell
// damage chance and degree, the spell-and-gaze nullification, the special-attack nullification and
// corrosion.
#include <string>

#include "data/items.h"
#include "editor/pickers.h"
#include "platform/numfmt.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ruleedit/items/item_editor.h"
#include "ui/box.h"
#include "ui/choice.h"
#include "ui/text.h"

using plat::sj;

namespace {

// Kinds as RESIST_MENU numbers them: 0 fire, 1 cold, 2 poison, 3 petrify, 4 drain, 5 paralysis.
enum Kind { fire, cold, poison, petrify, drain, paralysis };
// The words are indexed by Kind and used in every title and label of the kind screens.
const char* const kWords[6] = {"火炎", "吹雪", "毒", "石化", "ＤＲＡＩＮ", "麻痺"};

// Together these four tests decide which menu options 1-5 a kind has. For example, poison has
// breath and direct attack but neither spell value nor degree.
bool has_breath(int k) { return k != paralysis; }
bool has_spell_value(int k) { return k != poison && k != drain; }
bool has_degree(int k) { return k == fire || k == cold; }
bool has_direct(int k) { return k != fire && k != cold; }

// Fire and cold fall through to paralysis, but has_direct keeps them from ever asking.
DirectSpecial direct_of(int k) {
    return k == poison ? DirectSpecial::poison
           : k == petrify ? DirectSpecial::petrify
           : k == drain   ? DirectSpecial::drain
                          : DirectSpecial::paralysis;
}

// This is the value of option 3. Petrify and paralysis give their spell-and-gaze nullification,
// while fire and cold give their spell damage chance.
int spell_value(const Game& g, int i, int k) {
    if (k == petrify) return item_petrify_nullify(g, i);
    if (k == paralysis) return item_paralysis_nullify(g, i);
    return item_spell_damage_chance(g, i, k);
}

// Items 1-120 when the all-items box was on, else item i.
template <class F>
void write_items(const ItemEdit& e, int first, F write) {
    // With the all-items box off, only the current item is written.
    if (e.all_items_flag == 0) return write(e.current_item);
    // first sets where a bulk write starts. The breath chance passes 2, so item 1 keeps its value
    // there.
    for (int n = first; n <= 120; ++n) write(n);
}

// The simple pattern: title, current value, ALL_ITEMS_VALUE_PICK 1-100 typed at (row, 62).
int pick_1_100(Game& g, ItemEdit& e, int typed_row) {
    // ALL_ITEMS_VALUE_PICK receives e, and write_items then reads e.all_items_flag to choose
    // between one item and all of them.
    g.WORK.mouse_button = e.chosen_by_key == 1 ? 2 : 0;
    g.WORK.mouse_x = 62;
    g.WORK.mouse_y = static_cast<float>(typed_row);
    g.EDIT_WORK.pick_value = 1;
    g.EDIT_WORK.pick_max = 100;
    g.scr.color(6);
    ALL_ITEMS_VALUE_PICK(g, e);
    return static_cast<int>(g.EDIT_WORK.pick_value);
}

void BREATH_CHANCE_EDIT(Game& g, ItemEdit& e, int k) {
    const int i = e.current_item;
    g.scr.cls();
    write_at(g, 2, 10, 7, sj(kWords[k]) + sj("属性のブレスのダメージを減少する確率はどれくらいですか ?"));
    show_now_percent(g, 5, 25, item_breath_chance(g, i, k + 1), "の確率でダメージを軽減します");
    // The flag is cleared before the pick. A typed value never passes e on, so only the grid path
    // can lead to a bulk write.
    e.all_items_flag = 0;
    const int v = e.chosen_by_key == 1 ? typed_percent_at_row_3(g) : all_items_grid(g, e, 1, 100, true);
    write_items(e, 2, [&](int n) { set_item_breath_chance(g, n, k + 1, v); });
}

void BREATH_DEGREE_EDIT(Game& g, ItemEdit& e) {
    g.scr.cls();
    write_at(g, 2, 15, 7, sj("ブレスのダメージをどれだけ減らしますか ?"));
    show_now_percent(g, 4, 25, item_breath_degree(g, e.current_item), "のダメージを減らします");
    print_at(g, 6, 20, sj("（ダメージ減少量の設定はすべての属性のブレスに共通です）"));
    const int v = pick_1_100(g, e, 4);
    // No kind is passed because an item has one breath degree, so a change from any kind's menu
    // applies to all breath kinds.
    write_items(e, 1, [&](int n) { set_item_breath_degree(g, n, v); });
}

void SPELL_DAMAGE_CHANCE_EDIT(Game& g, ItemEdit& e, int k) {
    g.scr.cls();
    write_at(g, 2, 15, 7, sj(kWords[k]) + sj("呪文のダメージを減少する確率はどれくらいですか ?"));
    show_now_percent(g, 5, 25, item_spell_damage_chance(g, e.current_item, k), "の確率でダメージを軽減します");
    const int v = pick_1_100(g, e, 7);
    write_items(e, 1, [&](int n) { set_item_spell_damage_chance(g, n, k, v); });
}

void ATTACK_NULLIFY_EDIT(Game& g, ItemEdit& e, int k) {
    g.scr.cls();
    write_at(g, 2, 10, 7, sj("モンスターの特殊攻撃の") + sj(kWords[k]) + sj("を無効化する確率はどれくらいですか ?"));
    show_now_percent(g, 5, 25, item_direct_nullify(g, e.current_item, direct_of(k)), "の確率で無効化します");
    const int v = pick_1_100(g, e, 6);
    write_items(e, 1, [&](int n) { set_item_direct_nullify(g, n, direct_of(k), v); });
}

void SPELL_DAMAGE_DEGREE_EDIT(Game& g, ItemEdit& e, int k) {
    const int i = e.current_item;
    g.scr.cls();
    write_at(g, 1, 15, 7, sj(kWords[k]) + sj("呪文のダメージをどれだけ減らしますか ?"));
    write_at(g, 3, 25, 6, sj("現在は "));
    const int d = item_spell_damage_degree(g, i, k);
    // A negative stored degree prints as " -" followed by its magnitude.
    if (d < 0) {
        g.scr.print_using("@##@", {" -", static_cast<double>(-d), "% "});
    } else {
        g.scr.print_number(d);
        g.scr.print("% ");
    }
    g.scr.print(sj("のダメージを減らします"));
    SIGNED_VALUE_PICK(g, e, 20, 1, 100, true);
    // The answer is read back from pick_value, like the other pickers.
    const int v = static_cast<int>(g.EDIT_WORK.pick_value);
    write_items(e, 1, [&](int n) { set_item_spell_damage_degree(g, n, k, v); });
}

int gaze_mode(const Game& g, int i, int k) {
    // Every kind other than petrify reads the paralysis mode. Only petrify and paralysis reach
    // this.
    return k == petrify ? item_petrify_gaze_mode(g, i) : item_paralysis_gaze_mode(g, i);
}
void set_gaze_mode(Game& g, int i, int k, int m) {
    if (k == petrify) return set_item_petrify_gaze_mode(g, i, m);
    set_item_paralysis_gaze_mode(g, i, m);
}

void gaze_controls(Game& g, const ItemEdit& e, int k) {
    g.scr.color(6);
    print_at(g, 5, 20,
             sj(e.all_items_flag == 0 ? "全アイテム一括設定　　（すべてのアイテムを同じ数値にします）"
                                      : "一括設定キャンセル"));
    draw_button(g, {70, 152, 218, 190});
    print_at(g, 9, 10, sj("呪文のみ無効化"));
    draw_button(g, {230, 152, 378, 190});
    print_at(g, 9, 30, sj("ゲイズのみ無効化"));
    draw_button(g, {390, 152, 538, 190});
    print_at(g, 9, 50, sj("両方とも無効化"));
    const int m = gaze_mode(g, e.current_item, k);
    // Mode 0 shows the both text, 1 the spell text, and any other value the gaze text.
    write_at(g, 9, 68, 6, sj("現在は") + sj(m == 0 ? "両方" : m == 1 ? "呪文" : "ゲイズ"));
}

void SPELL_GAZE_NULLIFY_EDIT(Game& g, ItemEdit& e, int k) {
    const int i = e.current_item;
    for (;;) {
        g.scr.cls();
        write_at(g, 1, 10, 7, sj("モンスターの") + sj(kWords[k]) + sj("の呪文およびゲイズを無効化する確率はいくつですか ?"));
        write_at(g, 3, 15, 6, sj("現在は"));
        g.scr.print_number(spell_value(g, i, k));
        g.scr.print(sj("% の確率で") + sj(kWords[k]) + sj("の呪文およびゲイズを無効化します"));
        e.all_items_flag = 0;
        int c = 0;
        if (e.chosen_by_key == 1) {
            c = typed_percent_at_row_3(g);
        } else {
            draw_number_grid(g, 1, 100);
            draw_button(g, {150, 85, 314, 112});
            gaze_controls(g, e, k);
            bool mode_set = false;
            while (c == 0 && !mode_set) {
                const Choice ch = wait_click(g);
                // Bounds are exclusive, so the toggle box is hit from x 150 to 314 and y 85 to
                // 112.
                if (ch.x > 149 && ch.x < 315 && ch.y > 84 && ch.y < 113) {
                    blanks(g, 5, 20, 60);
                    e.all_items_flag = 1 - e.all_items_flag;
                    gaze_controls(g, e, k);
                } else if (ch.x > 69 && ch.x < 539 && ch.y > 151 && ch.y < 191) {
                    // A mode goes to the current item only, whatever the all-items box says.
                    set_gaze_mode(g, i, k, ch.x < 224 ? 1 : ch.x > 384 ? 0 : 2);
                    // x below 224 gives 1, above 384 gives 0, and between them 2, matching the
                    // left, right and middle buttons. For example, x 300 gives 2.
                    mode_set = true;
                } else {
                    const int v = grid_number_at(ch.x, ch.y);
                    if (v >= 1 && v <= 100) c = v;
                }
            }
            // After a mode click the screen is redrawn and asked again, with the all-items box
            // reset to 0 at the top of the loop.
            if (mode_set) continue;
        }
        // The mode is read from the current item and copied to every written item, so a bulk write
        // gives all items the current item's mode.
        const int mode = gaze_mode(g, i, k);
        write_items(e, 1, [&](int n) {
            if (k == petrify) {
                set_item_petrify_nullify(g, n, c);
            } else {
                set_item_paralysis_nullify(g, n, c);
            }
            set_gaze_mode(g, n, k, mode);
        });
        // The loop repeats only after a mode click. A number ends it here.
        return;
    }
}

void draw_resist_menu(Game& g, int i, int k) {
    g.scr.cls();
    write_at(g, 0, 4, 6, sj(kWords[k]) + sj("レジスト"));
    write_at(g, 1, 30, 7, sj("どれを変更しますか ?"));
    const auto option = [&](bool has, int row, const Box& b, const char* text) {
        // An option the kind lacks gets no button and is drawn in grey, and its value is left out.
        if (has) draw_button(g, b);
        write_at(g, row, 21, has ? 6 : 2, sj(text));
    };
    const auto value = [&](int row, int v) {
        g.scr.locate(row, 64);
        g.scr.print_using("@###@", {sj("現在は "), static_cast<double>(v), " %"});
    };
    option(has_breath(k), 4, {180, 62, 460, 100}, "1   ブレスのダメージ減少確率");
    option(has_breath(k), 7, {180, 116, 460, 154}, "2   ブレスのダメージの減少度");
    if (has_breath(k)) {
        value(4, item_breath_chance(g, i, k + 1));
        value(7, item_breath_degree(g, i));
    }
    option(has_spell_value(k), 10, {180, 170, 460, 208},
           k == petrify || k == paralysis ? "3   呪文およびゲイズの無効化確率" : "3   呪文のダメージ減少確率");
    if (has_spell_value(k)) value(10, spell_value(g, i, k));
    option(has_degree(k), 13, {180, 224, 460, 262}, "4   呪文のダメージの減少度");
    if (has_degree(k)) {
        const int d = item_spell_damage_degree(g, i, k);
        // The magnitude prints at column 64, and a negative degree adds "-" at column 71.
        value(13, d < 0 ? -d : d);
        if (d < 0) print_at(g, 13, 71, "-");
    }
    option(has_direct(k), 16, {180, 278, 460, 316}, "5   直接攻撃時の特殊攻撃無効化率");
    if (has_direct(k)) value(16, item_direct_nullify(g, i, direct_of(k)));
    draw_button(g, {180, 332, 460, 370});
    write_at(g, 19, 21, 6, sj("6   装備状況による効果の有無"));
    draw_button(g, {180, 386, 460, 424});
    print_at(g, 22, 21, sj("0              戻る"));
}

}  // namespace

void show_now_percent(Game& g, int row, int col, int value, const char* tail) {
    write_at(g, row, col, 6, sj("現在は "));
    g.scr.print_number(value);
    g.scr.print(sj("% ") + sj(tail));
}

ItemSection RESIST_MENU(Game& g, ItemEdit& e, int k) {
    const int i = e.current_item;
    for (;;) {
        draw_resist_menu(g, i, k);
        int option = -1;
        while (option < 0) {
            const Choice c = wait_key_or_click(g, {});
            int chosen = -1;
            if (c.click) {
                // Clicks outside x 180-460 are ignored, the bottom button returns, and y 332-370
                // is option 6.
                if (c.x < 180 || c.x > 460) continue;
                if (c.y >= 386 && c.y <= 424) return ItemSection::ITEM_SCREEN;
                if (c.y >= 332 && c.y <= 370) {
                    chosen = 6;
                } else {
                    for (int n = 1; n <= 5 && chosen < 0; ++n)
                        if (c.y >= 54 * n + 8 && c.y <= 54 * n + 46) chosen = n;
                    if (chosen < 0) continue;
                    // Options 1-5 record how they were chosen. Option 6 leaves chosen_by_key
                    // unchanged.
                    e.chosen_by_key = 0;
                }
            } else {
                if (c.key == "0") return ItemSection::ITEM_SCREEN;
                if (c.key.size() != 1 || c.key[0] < '1' || c.key[0] > '6') continue;
                chosen = c.key[0] - '0';
                if (chosen <= 5) e.chosen_by_key = 1;
            }
            // An option the kind lacks is dropped and the wait goes on. Option 6 is always
            // accepted.
            const bool has = chosen == 6 || (chosen <= 2 && has_breath(k)) || (chosen == 3 && has_spell_value(k)) ||
                             (chosen == 4 && has_degree(k)) || (chosen == 5 && has_direct(k));
            if (has) option = chosen;
        }
        switch (option) {
            case 1:
                BREATH_CHANCE_EDIT(g, e, k);
                break;
            case 2:
                BREATH_DEGREE_EDIT(g, e);
                break;
            case 3:
                // Option 3 branches on has_degree: fire and cold get the spell damage chance and
                // the others the spell-and-gaze nullification.
                if (has_degree(k)) {
                    SPELL_DAMAGE_CHANCE_EDIT(g, e, k);
                } else {
                    SPELL_GAZE_NULLIFY_EDIT(g, e, k);
                }
                break;
            case 4:
                SPELL_DAMAGE_DEGREE_EDIT(g, e, k);
                break;
            case 5:
                ATTACK_NULLIFY_EDIT(g, e, k);
                break;
            default:
                CARRY_EFFECT_SWITCHES(g, e);
                break;
        }
    }
}

ItemSection CORROSION_EDIT(Game& g, ItemEdit& e) {
    const int i = e.current_item;
    // The switch is toggled first, as in RESIST_SWITCH. Turning it off returns without asking for
    // a value.
    set_item_resists(g, i, ItemResist::corrosion, !item_resists(g, i, ItemResist::corrosion));
    if (!item_resists(g, i, ItemResist::corrosion)) return ItemSection::ITEM_SCREEN;
    g.scr.cls();
    write_at(g, 4, 10, 7, sj("モンスターの腐食を無効化する確率はどれくらいですか ?"));
    show_now_percent(g, 9, 25, item_corrosion_resist(g, i), "の確率で無効化します");
    g.WORK.mouse_button = e.chosen_by_key == 1 ? 2 : 0;
    g.WORK.mouse_x = 62;
    g.WORK.mouse_y = 6;
    g.EDIT_WORK.pick_value = 1;
    g.EDIT_WORK.pick_max = 100;
    g.scr.color(6);
    // SENTAK is called here rather than ALL_ITEMS_VALUE_PICK, and only the current item is
    // written, so there is no bulk setting for corrosion.
    SENTAK(g);
    set_item_corrosion_resist(g, i, static_cast<int>(g.EDIT_WORK.pick_value));
    return ItemSection::ITEM_SCREEN;
}
