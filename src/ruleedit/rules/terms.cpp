// The display terms: two pages of twenty words, the renamable TERMS and the ability names.
#include <string>

#include "data/vocabulary.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ruleedit/rules/system_rules.h"
#include "ui/box.h"
#include "ui/text.h"

using plat::sj;

namespace sysrules {

namespace {

// The fixed label of each row, page 1 then page 2.
constexpr const char* kLabels[2][20] = {
    {"居酒屋", "商店", "宿屋", "神殿", "宮殿", "武器", "鎧", "兜", "楯", "籠手", "装身具", "持ち物", "靴",
     "冒険者ギルド", "呪文", "神聖呪文", "魔法呪文", "パーティ", "モンスター", "街"},
    {"体力", "健康", "知識", "信仰", "敏捷", "器用", "幸運", "魅力", "Ｄｕｎｇｅｏｎ", "迷宮", "盗賊技能",
     "クラス", "ＨＰ", "ＭＰ", "種族", "ブレス", "宝箱", "能力値", "解呪", "祈祷"},
};

// The word of row r (1-20): page 1 is TERMS 1-20; page 2 the eight ability names, then TERMS 21-32.
std::string& word(Game& g, int page, int r) {
    if (page == 1) return g.TERMS(r);
    return r <= 8 ? g.ABILITY_NAMES(r - 1) : g.TERMS(r + 12);
}

std::string row_key(int r) { return std::string(1, static_cast<char>(r <= 9 ? '0' + r : 'A' + r - 10)); }

constexpr int kBack = 0, kOtherPage = 21;

int row_answer(const Choice& c) {
    if (c.click) {
        if (c.x >= 416 && c.x <= 496 && c.y >= 386 && c.y <= 424) return kBack;
        if (c.x >= 528 && c.x <= 632 && c.y >= 386 && c.y <= 424) return kOtherPage;
        if (c.x < 320 || c.y < 18 || c.y > 377) return -1;
        return c.y / 18;
    }
    if (back_key(c.key)) return kBack;
    if (c.key == "N" || c.key == "n") return kOtherPage;
    if (const int l = letter_index(c.key, 'K'); l >= 0) return l + 10;
    const int v = key_value(c.key);
    return v >= 1 && v <= 9 ? v : -1;
}

}  // namespace

Section TERMS_EDITOR(Game& g, State&, int page) {
    g.scr.cls();
    for (int r = 1; r <= 20; ++r) write_at(g, r, 10, 7, sj(kLabels[page - 1][r - 1]));
    for (;;) {
        g.scr.color(6);
        for (int r = 1; r <= 20; ++r) {
            blanks(g, r, 40, 40);
            draw_button(g, {320, 18 * r, 620, 18 * r + 17});
            print_at(g, r, 38, row_key(r));
            print_at(g, r, 42, word(g, page, r));
        }
        blanks(g, 22, 20, 55);
        draw_button(g, {416, 386, 496, 424});
        print_at(g, 22, 50, sj("0    戻る"));
        draw_button(g, {528, 386, 632, 424});
        print_at(g, 22, 64, sj(page == 1 ? "N   用語(2)へ" : "N   用語(1)へ"));
        print_at(g, 23, 2, sj("（文字数を増減すると表示が乱れる場合があります）"));
        write_at(g, 22, 14, 7, sj("どれを変更しますか ?"));
        const int r = wait_for(g, row_answer);
        if (r == kBack) return Section::SYSTEM_MENU;
        if (r == kOtherPage) return page == 1 ? Section::TERMS_EDITOR_2 : Section::TERMS_EDITOR_1;
        g.scr.fill_box(320, 18, 630, 424, 0);
        g.scr.color(6);
        for (int j = 1; j <= 20; ++j) {
            print_at(g, j, 38, "    ");
            g.scr.print(word(g, page, j));
        }
        blanks(g, 22, 14, 64);
        blanks(g, 23, 2, 76);
        // No length limit: a long word is kept whole. A word that would shift the system file's
        // later values is refused on the row below the question.
        ask_name(g, word(g, page, r), std::string::npos, 22, 20, sj("どのように変更しますか ?  "), {23, 2, ""}, true);
        // The texts made of terms are built again, so a test play shows the new word.
        BUILD_TERM_TEXTS(g);
    }
}

}  // namespace sysrules
