// The scenario's rules as the training grounds describe them.
#include <string>

#include "characters/characters.h"
#include "data/characters.h"
#include "data/classes.h"
#include "data/rules.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/text.h"
#include "ui/ui.h"

using plat::sj;

namespace {

namespace ru = field::rules;

// Every rule number on the first page goes through this one formatter, so a change here changes
// them all.
std::string plain(double v) { return plat::print_form(v); }

// The label always starts at column 21 and the value at column 41; an empty value prints nothing,
// so a caller can put its answer at its own column, as the alignment row does at 55.
void rule_line(Game& g, int row, const std::string& label, const std::string& value) {
    print_at(g, row, 21, label);
    if (!value.empty()) print_at(g, row, 41, value);
}

// Draws one rule on every odd row from 1 to 21, then calls WAT(g) before the second page is drawn.
void first_page(Game& g) {
    g.scr.cls();
    g.scr.color(6);
    const float party = g.RULES(ru::party_max), front = g.RULES(ru::front_attackers);
    rule_line(g, 1, sj("地下") + g.TERMS(field::terms::dungeon),
              sj("地下") + plain(g.RULES(ru::floor_count)) + sj("階まで"));
    rule_line(g, 3, g.TERMS(field::terms::party) + sj("の人数"), plain(party) + sj(" 人"));
    // The back row is not a rule of its own: it is the party maximum less the front attackers, so
    // a party of 6 with 3 in front shows 3 and 3.
    print_at(g, 5, 27,
             sj("( 前衛 ") + plain(front) + sj(" 人      後衛 ") + plain(party - front) + sj(" 人 )"));
    // With alignments off, only their absence is shown; otherwise the mixing question follows, and
    // any value other than 1 reads as not possible.
    if (g.RULES(ru::use_alignments) == 0) {
        rule_line(g, 7, sj("善悪の性格"), sj("使いません"));
    } else {
        rule_line(g, 7, sj("善悪の性格のキャラクターの混在"), "");
        print_at(g, 7, 55, sj(g.RULES(ru::mixed_alignments) == 1 ? "可能" : "不可能"));
    }
    const float top = g.RULES(ru::ability_max);
    const std::string& ability = g.TERMS(field::terms::ability);
    // A maximum below 40 is an absolute cap; 40 or more is read relative to the race, with its
    // excess over 50 added to the race's own value, so 55 shows +5 and 38 shows 38.
    rule_line(g, 9, ability,
              top < 40 ? plain(top) + sj(" まで")
                       : g.TERMS(field::terms::race) + sj("固有の") + ability + sj(" ＋") + plain(top - 50) +
                             sj(" まで"));
    // These toggles test a single value, so any other stored value, not just 0, gives the second
    // answer.
    rule_line(g, 11, sj("ＡＣ"), sj(g.RULES(ru::ac_mode) == 1 ? "命中率に影響" : "ダメージに影響"));
    rule_line(g, 13, sj("武器の射程"), sj(g.RULES(ru::weapon_range) == 1 ? "あり" : "なし"));
    rule_line(g, 15, sj("アイテムの重量"), sj(rule_item_weight(g) == 1 ? "あり" : "なし"));
    rule_line(g, 17, g.TERMS(field::terms::class_) + sj("の変更"),
              sj(g.RULES(ru::no_class_change) == 0 ? "可能" : "不可能"));
    rule_line(g, 19, g.TERMS(field::terms::spell) + sj("の種類"),
              sj("系統に分かれて") + sj(g.RULES(ru::spell_schools) == 1 ? "いる" : "いない"));
    // A dispel rule above 1 overrides the experience rule; any value up to 1 leads to the
    // experience answer instead.
    rule_line(g, 21, g.TERMS(field::terms::monster) + sj("の解呪"),
              rule_undead_dispel(g) > 1
                  ? sj("不可能")
                  : sj("経験値を") + sj(rule_dispel_experience(g) == 0 ? "得られない" : "得られる"));
    WAT(g);
}

// A renamed term down a heading column, two bytes a row, never half a character.
void vertical(Game& g, const std::string& term, int first_row, int rows, int col) {
    // pos is a byte offset into the term; each row takes whole characters within two bytes, and a
    // term longer than rows times two bytes is cut off after the last row.
    std::size_t pos = 0;
    for (int r = first_row; r < first_row + rows && pos < term.size(); ++r) {
        std::string piece = plat::cut_whole(std::string_view(term).substr(pos), 2);
        // An empty piece means the next character does not fit in two bytes; stopping here keeps
        // the loop from running on without pos advancing.
        if (piece.empty()) break;
        print_at(g, r, col, piece);
        pos += piece.size();
    }
}

// Codes 0 to 7 pick a mark for a school column; any other code gives nullptr, and the caller then
// prints the plain circle.
const char* school_mark(int code) {
    static constexpr const char* marks[] = {"ALL", " 1 ", " 2 ", " 3 ", "1,2", "1,3", "2,3", "共"};
    return code >= 0 && code <= 7 ? marks[code] : nullptr;
}

void second_page(Game& g) {
    g.scr.cls();
    write_at(g, 0, 1, 7, sj("選択可能な") + g.TERMS(field::terms::class_));
    g.scr.color(6);
    print_at(g, 2, 5, sj("    　　    戦  神　魔　盗　　　    必要") + g.TERMS(field::terms::ability));
    print_at(g, 3, 5, sj("            闘　聖　法　賊"));
    print_at(g, 4, 5, sj("名称        技　呪　呪　技    体 健 知 信 敏 器 幸 魅"));
    print_at(g, 5, 5, sj("  　        能  文　文  能  　力 康 識 仰 捷 用 運 力"));
    // The standard headings are already spelled vertically by the four fixed rows above; a
    // scenario term is drawn over them only when it differs, as four rows of two bytes from row 2.
    const struct {
        int term;
        const char* standard;
        int col;
    } headings[] = {{field::terms::holy_spell, "神聖呪文", 21},
                    {field::terms::magic_spell, "魔法呪文", 25},
                    {field::terms::thief_skill, "盗賊技能", 29}};
    for (const auto& h : headings)
        if (g.TERMS(h.term) != sj(h.standard)) vertical(g, g.TERMS(h.term), 2, 4, h.col);
    static constexpr const char* abilities[] = {"体力", "健康", "知識", "信仰",
                                                "敏捷", "器用", "幸運", "魅力"};
    // Ability headings only occupy rows 4 and 5, at three-column steps from 35, so a renamed
    // ability gets two rows there.
    for (int k = 0; k < 8; ++k)
        if (g.ABILITY_NAMES(k) != sj(abilities[k])) vertical(g, g.ABILITY_NAMES(k), 4, 2, 35 + 3 * k);
    const bool schools = g.RULES(ru::spell_schools) == 1;
    if (schools) {
        write_at(g, 6, 22, 4, sj("系統"));
        g.scr.color(6);
    }
    const bool alignments = g.RULES(ru::use_alignments) == 1, sexes = g.RULES(ru::use_sexes) == 1;
    if (alignments || sexes) print_at(g, 2, 63, g.TERMS(field::terms::class_) + sj("選択可能な"));
    if (alignments) {
        print_at(g, 3, 64, sj("性格"));
        print_at(g, 5, 61, sj("善 中立 悪"));
    }
    if (sexes) {
        print_at(g, 3, 75, sj("性別"));
        print_at(g, 5, 74, sj("男　女"));
    }
    // Rows start at 7 and only classes in use take one, so the number r - 6 counts listed classes
    // from 1, not class rows.
    int r = 7;
    for (int k = 0; k < field::classes::rows; ++k) {
        if (!class_in_use(g, k)) continue;
        const double flags = g.CLASSES(k, field::classes::flags);
        static constexpr int skill_cols[] = {17, 21, 25, 29};
        for (int i = 0; i < 4; ++i) {
            // Flag digits 4 down to 1 feed columns 17, 21, 25 and 29 in that order; a digit other
            // than 1 leaves its column blank.
            if (packing::digit(flags, 4 - i) != 1) continue;
            const char* mark = nullptr;
            if (schools && i == 1) mark = school_mark(class_holy_schools(g, k));
            if (schools && i == 2) mark = school_mark(class_magic_schools(g, k));
            print_at(g, r, skill_cols[i], mark ? sj(mark) : sj("Ｏ"));
        }
        g.scr.locate(r, 0);
        g.scr.print_using("##", {static_cast<double>(r - 6)});
        print_at(g, r, 4, g.CLASS_NAMES(k));
        for (int a = 1; a <= 8; ++a) {
            g.scr.color(g.RULES(ru::ability_in_use + a - 1) == 1 ? 6 : 2);
            const float least = g.CLASSES(k, field::classes::min_ability + a - 1);
            g.scr.locate(r, 32 + 3 * a);
            // A minimum of 0 or less prints a star instead of a number.
            if (least > 0) {
                g.scr.print_using("##", {least});
            } else {
                g.scr.print(sj("＊"));
            }
        }
        g.scr.color(6);
        if (g.RULES(ru::use_alignments) != 0) {
            static constexpr int cols[] = {61, 65, 69};
            // Digit 0 of each of the three per-alignment fields must be 0 for that alignment to
            // get a circle.
            for (int a = 0; a < 3; ++a)
                if (packing::digit(g.CLASSES(k, field::classes::good_barred + a), 0) == 0)
                    print_at(g, r, cols[a], sj("Ｏ"));
        }
        if (g.RULES(ru::use_sexes) != 0) {
            // The sex rule reads as 0 for both, 1 for female only, and 2 or more for male only: 1
            // clears the male column, and 2 upward clears the female one.
            if (class_sex_rule(g, k) != 1) print_at(g, r, 74, sj("Ｏ"));
            if (class_sex_rule(g, k) < 2) print_at(g, r, 78, sj("Ｏ"));
        }
        ++r;
    }
    WAT(g);
}

}  // namespace

void SETUMEI(Game& g) {
    first_page(g);
    second_page(g);
}
