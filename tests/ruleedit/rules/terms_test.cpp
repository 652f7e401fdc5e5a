// The display terms: both pages, their keys and clicks, refused words and the texts made of terms.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/rules.h"
#include "editor/editor_files.h"
#include "platform/sjis.h"
#include "ruleedit/ruleedit.h"
#include "ruleedit/rules/systm_run.h"
#include "support/scenario_builder.h"

namespace {

namespace tf = field::terms;
using plat::from_utf8;
using plat::Script;

// The terms are converted to UTF-8 so they can be compared with the literals below. Page prompts
// appear on row 22, which is why asks reads only that row.
struct Terms : SystmRun {
    std::string term(int i) const { return plat::to_utf8(t.g.TERMS(i)); }
    std::string ability(int i) const { return plat::to_utf8(t.g.ABILITY_NAMES(i)); }
    bool asks(const char* text) const { return row(22).find(text) != std::string::npos; }
};

// Appends `more` after `s`; the caller's scripts are not changed.
Script then(Script s, const Script& more) {
    s.items.insert(s.items.end(), more.items.begin(), more.items.end());
    return s;
}

// "H" opens page 1 and "i" opens page 2.
TEST(DisplayTerms, BothPagesShowLabelsKeysAndWords) {
    Terms r;
    r.go(Script().key("H"));
    struct Row {
        int row;
        const char* label;
        const char* shown;  // from column 38: the key and the word
    };
    // Columns 0 to 37 hold ten spaces and the fixed label. From column 38 come the key and the
    // current word, so row 10 shows the label 籠手 beside the word 小手.
    for (const Row& w : {Row{1, "居酒屋", "1   居酒屋"}, Row{10, "籠手", "A   小手"}, Row{20, "街", "K   街"}}) {
        EXPECT_EQ(r.t.at(w.row, 0, 37), std::string(10, ' ') + w.label);
        EXPECT_EQ(r.t.at(w.row, 38), w.shown);
    }
    EXPECT_EQ(r.t.at(22, 14, 49), "どれを変更しますか ?");
    EXPECT_EQ(r.t.at(22, 50, 63), "0    戻る");
    EXPECT_EQ(r.t.at(22, 64), "N   用語(2)へ");
    EXPECT_EQ(r.row(23), "  （文字数を増減すると表示が乱れる場合があります）");
    Terms p2;
    p2.go(Script().key("i"));
    EXPECT_EQ(p2.t.at(8, 10), "魅力" + std::string(24, ' ') + "8   魅力");
    EXPECT_EQ(p2.t.at(9, 38), "9   Ｄｕｎｇｅｏｎ");
    EXPECT_EQ(p2.t.at(9, 10, 37), "Ｄｕｎｇｅｏｎ");
    EXPECT_EQ(p2.t.at(22, 64), "N   用語(1)へ");
}

// "O" and "o" both go back. "N" then "n" goes to page 2 and back to page 1, which is why the
// prompt offers 用語(2)へ.
TEST(DisplayTerms, KeysAndClicksChooseRowsPagesAndTheWayBack) {
    struct Case {
        Script input;  // after "H" opened page 1
        const char* shows;  // on row 22 once the script is used up; "menu": back in the menu
    };
    const Case cases[] = {
        {Script().key("O"), "menu"},
        {Script().key("o"), "menu"},
        {Script().click(416, 386), "menu"},
        {Script().click(496, 424), "menu"},
        {Script().key("N").key("n"), "用語(2)へ"},
        {Script().click(632, 386), "用語(1)へ"},
        {Script().key("k"), "どのように変更しますか ?"},
        {Script().key("9"), "どのように変更しますか ?"},
        {Script().click(320, 18), "どのように変更しますか ?"},
        {Script().click(639, 377), "どのように変更しますか ?"},
        // "ア" typed at the wait: its second byte is no "A".
        {Script().key("\x83").key("A"), "用語(2)へ"},
        {Script().key("L").key("P").click(319, 100).click(400, 17).click(400, 378).click(500, 400),
         "用語(2)へ"},
    };
    for (const Case& c : cases) {
        Terms r;
        r.go(then(Script().key("H"), c.input));
        EXPECT_EQ(r.how, "script");
        // Back in the menu, the prompt is at row 5, column 29, not on row 22.
        if (std::string(c.shows) == "menu") EXPECT_EQ(r.t.at(5, 29), "どれを変更しますか ?");
        else EXPECT_TRUE(r.asks(c.shows)) << r.row(22);
    }
    // The click's row is the one whose 18 pixels hold y.
    Terms r;
    // y 377 is in the 18-pixel band of row 20, the town row shown with key K. y 36 is at the top
    // of row 2, the shop row. The pub on row 1 is untouched.
    r.go(Script().key("H").click(400, 377).line("城下町").click(400, 36).line("酒場"));
    EXPECT_EQ(r.term(tf::town), "城下町");
    EXPECT_EQ(r.term(tf::pub), "居酒屋");
    EXPECT_EQ(r.term(tf::shop), "酒場");
}

// "N" moves to page 2 for keys 8, 9 and C, and the second "N" brings back page 1 for key 2. The
// two "0" keys leave the pages and the rules menu.
TEST(DisplayTerms, NewWordsGoToTheirTables) {
    Terms r;
    const std::string long_word(30, 'w');
    r.go(Script()
             .key("H").key("a").line("ガントレット").key("N")
             .key("8").line("魅惑").key("9").line("Labyrinth").key("C").line(long_word)
             .key("N").key("2").line("").key("0").key("0"));
    // "returned" means SYSTM ended before the script ran out.
    EXPECT_EQ(r.how, "returned");
    EXPECT_EQ(r.term(tf::gauntlet), "ガントレット");
    EXPECT_EQ(r.ability(7), "魅惑");
    // Ability 6 is unchanged, so key 8 reached only ability 7.
    EXPECT_EQ(r.ability(6), "幸運");
    EXPECT_EQ(r.term(tf::dungeon_title), "Labyrinth");
    EXPECT_EQ(r.term(tf::class_), long_word);  // kept whole, however little room the screen has
    EXPECT_EQ(r.term(tf::shop), "商店");       // an empty line keeps the word
}

// With the stored word empty, two empty lines are not accepted and the question waits until 宿 is
// typed.
TEST(DisplayTerms, AnEmptyWordMustBeGivenAndBadWordsAreRefused) {
    {
        Terms r;
        r.t.g.TERMS(tf::inn) = "";
        r.go(Script().key("H").key("3").line("").line("").line("宿"));
        EXPECT_EQ(r.how, "script");
        EXPECT_EQ(r.term(tf::inn), "宿");
    }
    // Words with a comma, a colon or a double quote are refused, and so are words with a leading
    // or trailing ASCII space or a leading full-width space. The stored word stays and the
    // question is asked again.
    for (const char* bad : {"a,b", "a:b", "\"ab", " ab", "ab ", "　ab"}) {
        Terms r;
        r.go(Script().key("H").key("1").line(bad));
        EXPECT_EQ(r.how, "script");
        EXPECT_EQ(r.term(tf::pub), "居酒屋") << bad;
        EXPECT_TRUE(r.asks("どのように変更しますか ?"));
    }
    Terms kept;
    // After the refusal, the same question takes the next line; a space inside the word is
    // accepted.
    kept.go(Script().key("H").key("1").line("a,b").line("a b"));
    EXPECT_EQ(kept.term(tf::pub), "a b");
}

// Renaming terms inside SYSTM rebuilds these texts.
TEST(DisplayTerms, TheTextsMadeOfTermsFollowARename) {
    // A test play skips the scenario load that builds these texts.
    Terms r;
    r.go(Script().key("H").key("J").line("魔物").key("N").key("a").line("洞窟"));
    EXPECT_EQ(plat::to_utf8(r.t.g.MIRACLE_TEXTS(1)), "魔物をすべて消滅させる");
    EXPECT_EQ(plat::to_utf8(r.t.g.STATUS_NAMES(9)), "洞窟内");
}

TEST(DisplayTerms, AbilityRulesAndTermsSurviveTheSaveAndReopen) {
    SystmRun r;
    builder::fill_scenario(r.t.g);
    // 0 takes races into use, so the "99" answer below is accepted as race-based.
    r.t.g.RULES(field::rules::use_races) = 0;
    builder::write_scenario(r.t.g, 0);
    r.go(Script()
             .key("9").key("1").key("3")                        // ability 2 off
             .key("3").line("99").click(36 * 4 + 156, 310)       // special: race value + 5
             .key("2").line("12").key("0")                      // normal 12
             .key("I").key("1").line("腕力").key("n").key("4").line("加護").key("0")
             .key("0"));
    // ASSERT stops here if the script ran out before SYSTM returned, since the files would then
    // hold a half-edited scenario.
    ASSERT_EQ(r.how, "returned");
    Game& written = r.t.g;
    EditorFiles ef;
    SAVE_SCENARIO_FILES(written, ef);
    auto reopened = std::make_unique<Game>(r.t.p);
    reopened->FILE_STEMS(1) = "1";
    EditorFiles ef2;
    ASSERT_EQ(EDITOR_OPEN_SCENARIO(*reopened, ef2), EditorSection::EDITOR_TOP_MENU);
    const Game& g = *reopened;
    // Key "3" in the in-use list switched off ability index 2.
    EXPECT_FALSE(ability_in_use(g, 2));
    EXPECT_EQ(usable_ability(g, 2), 3);
    EXPECT_EQ(ability_limit(g.RULES(field::rules::ability_max), 9), 12);
    // With a race value of 9, the typed normal maximum stays 12. The race-based special maximum,
    // 50 plus the fifth allowance, gives 9 + 5 = 14.
    EXPECT_EQ(ability_limit(g.RULES(field::rules::ability_max_2), 9), 14);
    EXPECT_EQ(plat::to_utf8(g.ABILITY_NAMES(0)), "腕力");
    EXPECT_EQ(plat::to_utf8(g.TERMS(tf::temple)), "加護");
}

}  // namespace
