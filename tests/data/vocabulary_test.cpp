/*
 * Checks that FILL_DEFAULTS loads the status, direction, alignment, ability and monster type
 * names, the terms, miracle texts, sound formats and monster ratio patterns with their start-up
 * values. A later test edits TERMS and checks that BUILD_TERM_TEXTS rebuilds only the texts built
 * from those terms, leaving the others as they were.
 */
#include "data/vocabulary.h"

#include <gtest/gtest.h>

#include <set>

#include "data/rules.h"
#include "platform/sjis.h"
#include "support/headless_game.h"

namespace {

using plat::sj;

// A game with the start-up values.
struct Defaults : harness::HeadlessGame {
    // Running FILL_DEFAULTS in the constructor means each test starts from the start-up tables
    // rather than zeroed ones.
    Defaults() { FILL_DEFAULTS(g); }
};

TEST(Vocabulary, StartUpValues) {
    Defaults t;
    Game& g = t.g;
    EXPECT_EQ(g.STATUS_NAMES(0), "");
    EXPECT_EQ(g.STATUS_NAMES(1), sj("正常"));
    EXPECT_EQ(g.STATUS_NAMES(8), sj("消失"));
    EXPECT_EQ(g.STATUS_NAMES(9), sj("迷宮内"));
    EXPECT_EQ(g.DIR_NAMES(3), sj("西"));
    EXPECT_EQ(g.ALIGNMENT_NAMES(0), "");
    EXPECT_EQ(g.ALIGNMENT_NAMES(2), sj("Ｎ"));
    EXPECT_EQ(g.ABILITY_NAMES(7), sj("魅力"));
    EXPECT_EQ(g.MONSTER_TYPE_NAMES(9), sj("アンデッド"));
    EXPECT_EQ(g.TERMS(field::terms::dungeon_title), sj("Ｄｕｎｇｅｏｎ"));
    EXPECT_EQ(g.MIRACLE_TEXTS(0), "");
    EXPECT_EQ(g.MIRACLE_TEXTS(6), sj("モンスターの呪文を打ち消す"));
    EXPECT_EQ(g.MIRACLE_TEXTS(10), sj("一人のＨＰ上限を上昇させる"));
    EXPECT_EQ(g.SOUND_FORMATS(6), "SEQUENCER!");
    EXPECT_EQ(g.SOUND_FORMATS(7), "");
    EXPECT_EQ(g.SOUND_FORMATS(8), "");
    EXPECT_EQ(g.SOUND_FORMATS(5), "MP31");
}

TEST(Vocabulary, EveryDefaultEntry) {
    Defaults t;
    Game& g = t.g;
    // Entries are compared from index first onward in list order, so TERMS is checked from 13 and
    // any entries past the end of a list go unchecked.
    auto check = [](auto& table, int first, std::initializer_list<const char*> want, const char* name) {
        int i = first;
        for (const char* w : want) {
            EXPECT_EQ(table(i), sj(w)) << name << " " << i;
            ++i;
        }
    };
    check(g.STATUS_NAMES, 0, {"", "正常", "眠り", "麻痺", "毒", "石化", "死亡", "霊魂", "消失", "迷宮内"},
          "status");
    check(g.DIR_NAMES, 0, {"北", "東", "南", "西"}, "dir");
    check(g.ALIGNMENT_NAMES, 0, {"", "Ｇ", "Ｎ", "Ｅ"}, "alignment");
    check(g.ABILITY_NAMES, 0, {"体力", "健康", "知識", "信仰", "敏捷", "器用", "幸運", "魅力"}, "ability");
    check(g.MONSTER_TYPE_NAMES, 0,
          {"戦士", "魔術師", "聖職者", "盗賊", "巨人", "神仏", "ドラゴン", "動物", "獣人", "アンデッド",
           "悪魔", "魔物", "昆虫", "幻獣", "精霊"},
          "type");
    check(g.TERMS, 13, {"靴",   "冒険者ギルド",   "呪文", "神聖呪文", "魔法呪文", "パーティ", "モンスター",
                        "街",   "Ｄｕｎｇｅｏｎ", "迷宮", "盗賊技能", "クラス",   "ＨＰ",     "ＭＰ",
                        "種族", "ブレス",         "宝箱", "能力値",   "解呪",     "祈祷"},
          "term");
    check(
        g.MIRACLE_TEXTS, 0,
        {"", "モンスターをすべて消滅させる", "全員のＡＣを２０低下させる", "全員の状態を正常に戻す",
         "全員のＨＰをもとに戻す", "全員の呪文使用可能量を戻す", "モンスターの呪文を打ち消す",
         "死者を一人生き返らせる", "一人の年齢を若返らせる", "全員を街に戻す", "一人のＨＰ上限を上昇させる"},
        "miracle");
    // Entries 7 and 8 are empty strings, not missing formats.
    check(g.SOUND_FORMATS, 0, {"MID", "WAV", "MP3", "MIDI1", "WAVE1", "MP31", "SEQUENCER!", "", ""}, "sound");
    // The monster action patterns in their stored order: a monster's pattern field is the row.
    static constexpr int ratios[28][3] = {{2, 2, 2}, {3, 2, 1}, {3, 1, 2}, {2, 3, 1}, {1, 3, 2}, {2, 1, 3},
                                          {1, 2, 3}, {3, 3, 0}, {3, 0, 3}, {0, 3, 3}, {4, 2, 0}, {4, 0, 2},
                                          {2, 4, 0}, {0, 4, 2}, {2, 0, 4}, {0, 2, 4}, {4, 1, 1}, {1, 4, 1},
                                          {1, 1, 4}, {5, 1, 0}, {5, 0, 1}, {1, 5, 0}, {0, 5, 1}, {1, 0, 5},
                                          {0, 1, 5}, {6, 0, 0}, {0, 6, 0}, {0, 0, 6}};
    // Rows run from the even split through the 3-2-1 orders, 3-3-0, 4-2-0, 4-1-1, 5-1-0 and 6-0-0,
    // giving 1 + 6 + 3 + 6 + 3 + 6 + 3 = 28 rows.
    for (int r = 0; r < 28; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(g.RATIO_PATTERNS(r, c), ratios[r][c]) << r << "," << c;
}

TEST(Vocabulary, RatioPatternsAreEverySplitOfSixOnce) {
    Defaults t;
    std::set<std::vector<float>> rows;
    for (int r = 0; r < 28; ++r) {
        std::vector<float> row{t.g.RATIO_PATTERNS(r, 0), t.g.RATIO_PATTERNS(r, 1), t.g.RATIO_PATTERNS(r, 2)};
        EXPECT_EQ(row[0] + row[1] + row[2], 6) << r;
        rows.insert(row);
    }
    // Six splits into three ordered non-negative parts in exactly 28 ways, so 28 distinct rows
    // that each sum to 6 means every split appears once.
    EXPECT_EQ(rows.size(), 28u);
    EXPECT_EQ(t.g.RATIO_PATTERNS(0, 0), 2);
    EXPECT_EQ(t.g.RATIO_PATTERNS(26, 1), 6);
    EXPECT_EQ(t.g.RATIO_PATTERNS(14, 2), 4);
}

TEST(Vocabulary, TermTextsFollowTheTermsAsTheyStand) {
    Defaults t;
    Game& g = t.g;
    g.TERMS(field::terms::monster) = "";
    g.TERMS(field::terms::spell) = sj("魔法");
    g.TERMS(field::terms::town) = sj("村");
    g.TERMS(field::terms::dungeon) = sj("洞窟");
    BUILD_TERM_TEXTS(g);
    // An empty monster term leaves only the rest of the sentence, and texts with no term in them,
    // such as 2 and 4, stay as they were.
    EXPECT_EQ(g.MIRACLE_TEXTS(1), sj("をすべて消滅させる"));
    EXPECT_EQ(g.MIRACLE_TEXTS(6), sj("の魔法を打ち消す"));
    EXPECT_EQ(g.MIRACLE_TEXTS(9), sj("全員を村に戻す"));
    EXPECT_EQ(g.MIRACLE_TEXTS(4), sj("全員のＨＰをもとに戻す"));
    EXPECT_EQ(g.STATUS_NAMES(9), sj("洞窟内"));
    EXPECT_EQ(g.MIRACLE_TEXTS(2), sj("全員のＡＣを２０低下させる"));
}

}  // namespace
