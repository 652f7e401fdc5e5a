// The spell reference pages and the miracle list of the editors.
#include <string>

#include "data/characters.h"
#include "data/classes.h"
#include "data/rules.h"
#include "data/spells.h"
#include "platform/sjis.h"
#include "spells/detail.h"
#include "spells/spells.h"
#include "ui/box.h"
#include "ui/choice.h"
#include "ui/text.h"
#include "ui/ui.h"

using plat::sj;
using namespace spells_detail;
namespace te = field::terms;

namespace {

// The reference text of an effect type of a school, with its suffix.
std::string effect_text(const Game& g, int school, int T, int third) {
    const std::string& hp = g.TERMS(te::hp);
    const std::string& ab = g.TERMS(te::ability);
    const std::string& sp = g.TERMS(te::spell);
    const std::string battle = sj("(戦闘中)");
    const std::string camp = sj("(非戦闘時)");
    // Types outside 1..18 show the hit-point recovery text for either school.
    if (T < 1 || T > 18) return hp + sj("の回復");
    if (school == 0) {
        switch (T) {
            case 1:
                return hp + sj("の回復");
            case 2:
                return sj("状態の回復");
            case 3:
                // `third` is spell parameter 2; only its value 1 adds the battle tag to this
                // entry.
                return sj("味方のＡＣを下げる") + (third == 1 ? battle : std::string());
            case 4:
                return sj("味方の") + ab + sj("を増す(一回の戦闘)");
            case 5:
                return sj("攻撃の命中率を増す") + battle;
            case 6:
                return sj("敵にダメージを与える") + battle;
            case 7:
                return sj("敵の") + hp + sj("を奪って回復") + battle;
            case 8:
                return sj("敵を麻痺させる") + battle;
            case 9:
                return sj("敵を死亡させる") + battle;
            case 10:
                return sj("敵の") + sp + sj("能力を無くす") + battle;
            case 11:
                return sj("敵の") + sp + sj("の残りを奪う") + battle;
            case 12:
                return sj("敵の") + sp + sj("抵抗力を減す") + battle;
            case 13:
                return sj("敵の正体を知る");
            case 14:
                return g.TERMS(te::town) + sj("にテレポートで戻る");
            case 15:
                return sj("奇跡を起こす");
            case 16:
                return g.TERMS(te::dungeon) + sj("内を明るくする");
            case 17:
                return sj("罠の種類を判別する") + camp;
            // Type 18 and any other value that reaches the default take the last text of each
            // switch.
            default:
                return sj("失ったレベルの回復") + camp;
        }
    }
    switch (T) {
        case 1:
            return sj("火炎でダメージを与える") + battle;
        case 2:
            return sj("吹雪でダメージを与える") + battle;
        case 3:
            return sj("爆発・電撃でダメージ") + battle;
        case 4:
            return ab + sj("の放射でダメージ") + battle;
        case 5:
            return sj("敵を確実に消滅させる") + battle;
        case 6:
            return sj("敵を死亡させる") + battle;
        case 7:
            return sj("敵の状態を変える") + battle;
        case 8:
            return sj("敵の特殊能力を無くす") + battle;
        case 9:
            return sj("敵のＡＣを増加させる") + battle;
        case 10:
            return sj("味方のＡＣを減少する") + battle;
        case 11:
            return sj("味方の") + ab + sj("を増す(一回の戦闘)");
        case 12:
            return sj("味方の武器の力を増す") + battle;
        case 13:
            return sj("敵の") + sp + sj("から守る") + battle;
        case 14:
            return sj("テレポートする");
        case 15:
            return sj("奇跡を起こす");
        case 16:
            return sj("特殊な移動をする") + camp;
        case 17:
            return sj("位置を確認する") + camp;
        default:
            return g.TERMS(te::chest) + sj("の罠を解除する") + camp;
    }
}

// Restrictions 0, 1 and 4 have their own labels; every other value, 2 and 3 included, shares the
// last.
const char* type_text(int restriction) {
    switch (restriction) {
        case 0:
            return "共通";
        case 1:
            return "キャ";
        case 4:
            return "キ固";
        default:
            return "キ普";
    }
}

void draw_index(Game& g) {
    g.scr.cls();
    for (int school = 0; school < 2; ++school) {
        const std::vector<int> list = school_list(g, school);
        for (std::size_t k = 0; k < list.size(); ++k) {
            // Each school gets two columns of 20 rows: school 0 at columns 0 and 20, school 1 at
            // 40 and 60. The 25th spell of school 1 sits at row 4, column 60. Names are cut to 18
            // columns.
            g.scr.locate(static_cast<int>(k % 20), 40 * school + 20 * static_cast<int>(k / 20));
            g.scr.color(7);
            g.scr.print_using("##", {static_cast<double>(k + 1)});
            g.scr.color(6);
            g.scr.print(plat::cut_whole(g.SPELL_NAMES(list[k]), 18));
        }
    }
    g.scr.color(7);
    print_at(g, 21, 25, sj("どちらの") + g.TERMS(te::spell) + sj(" ?"));
    static constexpr int x1[] = {170, 324, 478};
    // Three buttons 116 pixels wide at x 170, 324 and 478; index_choice tests clicks against the
    // same positions.
    for (int x : x1) draw_button(g, {x, 400, x + 116, 430});
    g.scr.draw_text(156, 406, "1", 13);
    g.scr.draw_text(196, 406, g.TERMS(te::holy_spell), 13);
    g.scr.draw_text(310, 406, "2", 13);
    g.scr.draw_text(350, 406, g.TERMS(te::magic_spell), 13);
    g.scr.draw_text(464, 406, "0", 13);
    g.scr.draw_text(520, 406, sj("戻る"), 13);
}

// 0 holy, 1 magic, 2 leave.
int index_choice(Game& g) {
    for (;;) {
        const Choice c = wait_choice(g);
        if (c.click) {
            // Only the button strip counts. x up to 286 is holy, 324-440 magic, and from 478
            // leave; clicks in the gaps 287-323 and 441-477 are ignored.
            if (c.x < 170 || c.x > 594 || c.y < 400 || c.y > 430) continue;
            if (c.x < 287) return 0;
            if (c.x > 477) return 2;
            if (c.x > 323 && c.x < 441) return 1;
            continue;
        }
        if (c.key == "0") return 2;
        if (c.key == "1") return 0;
        if (c.key == "2") return 1;
    }
}

void show_pages(Game& g, int school) {
    // Columns for realm and point cost appear only when the spell_schools rule is 1 and the
    // spell_use_mode rule is 2.
    const bool realms = whole(g.RULES(field::rules::spell_schools)) == 1;
    const bool points = whole(g.RULES(field::rules::spell_use_mode)) == 2;
    g.scr.cls();
    write_at(g, 0, 20, 7, sj("レベル"));
    if (realms) print_at(g, 0, 59, sj("系統"));
    if (points) print_at(g, 0, 67, sj("必要") + g.TERMS(te::mp));
    print_at(g, 0, 76, "TYPE");
    write_at(g, 0, 0, 5, g.TERMS(school == 0 ? te::holy_spell : te::magic_spell));
    int r = 0, n = 1;
    for (int s : school_list(g, school)) {
        const int row = r + 1;
        g.scr.locate(row, 0);
        g.scr.color(7);
        g.scr.print_using("##", {static_cast<double>(n)});
        g.scr.print(" ");
        g.scr.color(6);
        g.scr.print(g.SPELL_NAMES(s));
        g.scr.locate(row, 23);
        g.scr.print(std::to_string(spell_level(g, s)));
        g.scr.locate(row, 27);
        g.scr.print(effect_text(g, school, static_cast<int>(whole(g.SPELLS(s, field::spells::effect))),
                                static_cast<int>(whole(spell_parameter(g, s, 2)))));
        if (realms) {
            g.scr.locate(row, 59);
            // Realm 0 prints the common label; any other realm prints its number.
            g.scr.print(spell_realm(g, s) == 0 ? sj("共通") : "  " + std::to_string(spell_realm(g, s)));
        }
        if (points) {
            g.scr.locate(row, 69);
            g.scr.print_using("###", {static_cast<double>(spell_mp(g, s))});
        }
        g.scr.locate(row, 76);
        g.scr.print(sj(type_text(spell_restriction(g, s))));
        ++r, ++n;
        // Every 20 spells, the page waits and rows 1-22 are blanked. After the loop, a last wait
        // comes only when a partial page is on screen, so a list of exactly 20 waits once.
        if (r == 20) {
            WAT(g);
            for (int k = 1; k <= 22; ++k) blank_at(g, k, 0, 80);
            r = 0;
        }
    }
    if (r > 0) WAT(g);
}

}  // namespace

void SPR(Game& g) {
    for (;;) {
        draw_index(g);
        const int choice = index_choice(g);
        if (choice == 2) break;
        show_pages(g, choice);
    }
    // The cleared strip starts at x 156 so that it also erases the digit labels drawn left of the
    // buttons.
    g.scr.fill_box(156, 400, 594, 430, 0);
}

void MIRACL2(Game& g) {
    // A mouse_y below 1000 selects the item-editor view, where miracles 1, 2 and 6 are drawn in
    // colour 2 instead of 6.
    const bool item_editor = g.WORK.mouse_y < 1000;
    for (int n = 1; n <= 9; ++n) {
        g.scr.color(item_editor && (n == 1 || n == 2 || n == 6) ? 2 : 6);
        g.scr.locate(n - 1, 0);
        g.scr.print_using("#", {static_cast<double>(n)});
        g.scr.print("   " + g.MIRACLE_TEXTS(n));
    }
    // Miracle 10 is keyed A; the abilities follow as B-I (character 66 + k), drawn in colour 2
    // when unused.
    print_at(g, 9, 0, "A   " + g.MIRACLE_TEXTS(10));
    for (int k = 0; k < 8; ++k)
        write_at(g, 10 + k, 0, ability_in_use(g, k) ? 6 : 2,
                 std::string(1, static_cast<char>(66 + k)) + sj("   一人の") + g.ABILITY_NAMES(k) +
                     sj("度を増加させる"));
    const bool schools = whole(g.RULES(field::rules::spell_schools)) == 1;
    bool usable[3] = {false, false, false};
    static constexpr const char* skills[] = {" (スキル１つ)", " (スキル２つ)", " (スキル３つ)",
                                             " (スキル４つ)"};
    for (int c = 0; c < 15; ++c) {
        // Classes 0-3, 4-9 and 10-13 form groups 0-2, and class 14 alone is group 3. Its line gets
        // the fourth label but never marks a group as usable.
        const int group = c < 4 ? 0 : c < 10 ? 1 : c < 14 ? 2 : 3;
        const bool yellow = !schools && class_in_use(g, c);
        if (yellow && group < 3) usable[group] = true;
        // Class c is keyed by character c + 74, J to X, in rows 0-14 of the right half. When the
        // spell_schools rule is 1, every class line is drawn in colour 2, as miracle_accepted
        // refuses 19-36 under that rule.
        write_at(g, c, 40, yellow ? 6 : 2,
                 std::string(1, static_cast<char>(c + 19 + 55)) + "   " + g.CLASS_NAMES(c) + sj("になる") +
                     sj(skills[group]));
    }
    static constexpr const char* groups[] = {"Y   スキル１つのクラスになる", "Z   スキル２つのクラスになる",
                                             "^   スキル３つのクラスになる"};
    // A group line is drawn in colour 6 only when one of its classes was drawn in colour 6 above.
    for (int k = 0; k < 3; ++k) write_at(g, 15 + k, 40, usable[k] ? 6 : 2, sj(groups[k]));
    write_at(g, 18, 40, 6, sj("@   本人を死亡させる"));
    write_at(g, 19, 40, 6, sj("\\   本人を消失させる"));
    if (schools) g.scr.draw_text(40, 364, sj("呪文に系統がある場合はクラスは変更できません"), 7);
    g.scr.color(6);
}
