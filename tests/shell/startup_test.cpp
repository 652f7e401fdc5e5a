#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/headless.h"
#include "platform/sjis.h"
#include "shell/shell.h"
#include "ui/ui.h"
#include "shell_fixture.h"
#include "support/harness.h"
#include "data/vocabulary.h"
#include "data/rules.h"

namespace {

using plat::sj;

TEST(SlotProbe, NoScenarioFilesLeaveEverySlotAbsent) {
    // Play: the list shows 36 bare outlines on cyan and takes no slot; "0" goes back.
    harness::Run r(plat::Script().key("1").keys("1A").enter().click(60, 210).key("0"));
    r.run();
    for (int i = 0; i < 36; ++i) EXPECT_EQ(r.g.SLOT_USED(i), 0) << i;
    EXPECT_EQ(r.trail, (std::vector<Section>{Section::RESTART, Section::MAIN_MENU, Section::SCENARIO_LIST,
                                                       Section::MAIN_MENU}));
    EXPECT_EQ(r.ended_by, "script");
}

TEST(SlotProbe, TheUnnamedSlotAndTheNamedOnes) {
    harness::Run r(plat::Script().key("1"));
    r.dir.write("-S.DAT", "x");
    r.dir.write("0-S.DAT", "x");
    r.dir.write("z-s.dat", "x");  // names are found whatever their case
    r.dir.write("9-S.DAT", "");
    std::filesystem::create_directories(r.dir.path() / "5-S.DAT");  // a folder is no scenario
    r.run();
    std::set<int> present;
    for (int i = 0; i < 36; ++i)
        if (r.g.SLOT_USED(i) == 1) present.insert(i);
    EXPECT_EQ(present, (std::set<int>{8, 34, 35}));
    EXPECT_EQ(r.g.SLOT_PROBE_MARK, 0);
    // The list draws present slots filled, absent ones as a red outline on the play colour.
    EXPECT_EQ(r.pixel(37 + 64 * 8, 195), plat::palette(15));
    EXPECT_EQ(r.pixel(40 + 64 * 8, 236), plat::palette(1));
    EXPECT_EQ(r.pixel(37, 195), plat::palette(4));
    EXPECT_EQ(r.pixel(40, 236), plat::palette(10));
}

TEST(SlotProbe, ASlotDeletedBetweenTwoRestartsIsAbsentAfterTheSecond) {
    ShellGame t;
    t.dir.write("1-S.DAT", "x");
    t.dir.write("2-S.DAT", "x");
    EXPECT_EQ(RESTART(t.g), Section::MAIN_MENU);
    EXPECT_EQ(t.g.SLOT_USED(0), 1);
    EXPECT_EQ(t.g.SLOT_USED(1), 1);
    std::filesystem::remove(t.dir.path() / "1-S.DAT");
    RESTART(t.g);
    EXPECT_EQ(t.g.SLOT_USED(0), 0);
    EXPECT_EQ(t.g.SLOT_USED(1), 1);
}

TEST(Restart, EndsATestPlayAndRefillsTheDefaultsButNotTheScenarioTerms) {
    ShellGame t;
    Game& g = t.g;
    g.WORK.test_play = 3;
    g.WORK.play_ready = 1;
    g.WORK.message_time = 2500;
    g.TERMS(field::terms::pub) = "PUB";
    g.TERMS(field::terms::monster) = "MON";
    g.TERMS(field::terms::prayer) = "";
    g.ABILITY_NAMES(3) = "X";
    BUILD_TERM_TEXTS(g);
    RESTART(g);
    EXPECT_EQ(g.WORK.test_play, 0);
    EXPECT_EQ(g.WORK.play_ready, 0);
    EXPECT_EQ(g.WORK.message_time, 2500);
    EXPECT_EQ(g.TERMS(field::terms::pub), "PUB");
    EXPECT_EQ(g.TERMS(field::terms::monster), sj("モンスター"));
    EXPECT_EQ(g.TERMS(field::terms::prayer), sj("祈祷"));
    EXPECT_EQ(g.ABILITY_NAMES(3), sj("信仰"));
    EXPECT_EQ(g.MIRACLE_TEXTS(1), sj("モンスターをすべて消滅させる"));
}

TEST(StartUp, SeedsTheGeneratorWithTheSecondsOfTheTimeOfDay) {
    auto first_draw = [](std::int64_t start_ms) {
        harness::Run r(plat::Script().close());
        r.p.set_start_time(start_ms);
        r.run();
        return r.p.rnd();
    };
    harness::HeadlessGame reference;
    reference.p.randomize(56);
    const double want = reference.p.rnd();
    EXPECT_EQ(first_draw((12 * 3600 + 34 * 60 + 56) * 1000LL), want);
    EXPECT_EQ(first_draw((1 * 3600 + 2 * 60 + 56) * 1000LL + 999), want);
    EXPECT_NE(first_draw((12 * 3600 + 34 * 60 + 57) * 1000LL), want);
}

TEST(Vocabulary, StartUpValues) {
    ShellGame t;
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
    ShellGame t;
    Game& g = t.g;
    auto check = [](auto& table, int first, std::initializer_list<const char*> want, const char* name) {
        int i = first;
        for (const char* w : want) {
            EXPECT_EQ(table(i), sj(w)) << name << " " << i;
            ++i;
        }
    };
    check(g.STATUS_NAMES, 0, {"", "正常", "眠り", "麻痺", "毒", "石化", "死亡", "霊魂", "消失", "迷宮内"}, "status");
    check(g.DIR_NAMES, 0, {"北", "東", "南", "西"}, "dir");
    check(g.ALIGNMENT_NAMES, 0, {"", "Ｇ", "Ｎ", "Ｅ"}, "alignment");
    check(g.ABILITY_NAMES, 0, {"体力", "健康", "知識", "信仰", "敏捷", "器用", "幸運", "魅力"}, "ability");
    check(g.MONSTER_TYPE_NAMES, 0,
          {"戦士", "魔術師", "聖職者", "盗賊", "巨人", "神仏", "ドラゴン", "動物", "獣人", "アンデッド", "悪魔", "魔物",
           "昆虫", "幻獣", "精霊"},
          "type");
    check(g.TERMS, 13,
          {"靴", "冒険者ギルド", "呪文", "神聖呪文", "魔法呪文", "パーティ", "モンスター", "街", "Ｄｕｎｇｅｏｎ", "迷宮",
           "盗賊技能", "クラス", "ＨＰ", "ＭＰ", "種族", "ブレス", "宝箱", "能力値", "解呪", "祈祷"},
          "term");
    check(g.MIRACLE_TEXTS, 0,
          {"", "モンスターをすべて消滅させる", "全員のＡＣを２０低下させる", "全員の状態を正常に戻す", "全員のＨＰをもとに戻す",
           "全員の呪文使用可能量を戻す", "モンスターの呪文を打ち消す", "死者を一人生き返らせる", "一人の年齢を若返らせる",
           "全員を街に戻す", "一人のＨＰ上限を上昇させる"},
          "miracle");
    check(g.SOUND_FORMATS, 0, {"MID", "WAV", "MP3", "MIDI1", "WAVE1", "MP31", "SEQUENCER!", "", ""}, "sound");
    // The monster action patterns in their stored order: a monster's pattern field is the row.
    static constexpr int ratios[28][3] = {
        {2, 2, 2}, {3, 2, 1}, {3, 1, 2}, {2, 3, 1}, {1, 3, 2}, {2, 1, 3}, {1, 2, 3}, {3, 3, 0}, {3, 0, 3}, {0, 3, 3},
        {4, 2, 0}, {4, 0, 2}, {2, 4, 0}, {0, 4, 2}, {2, 0, 4}, {0, 2, 4}, {4, 1, 1}, {1, 4, 1}, {1, 1, 4}, {5, 1, 0},
        {5, 0, 1}, {1, 5, 0}, {0, 5, 1}, {1, 0, 5}, {0, 1, 5}, {6, 0, 0}, {0, 6, 0}, {0, 0, 6}};
    for (int r = 0; r < 28; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(g.RATIO_PATTERNS(r, c), ratios[r][c]) << r << "," << c;
}

TEST(Vocabulary, RatioPatternsAreEverySplitOfSixOnce) {
    ShellGame t;
    std::set<std::vector<float>> rows;
    for (int r = 0; r < 28; ++r) {
        std::vector<float> row{t.g.RATIO_PATTERNS(r, 0), t.g.RATIO_PATTERNS(r, 1), t.g.RATIO_PATTERNS(r, 2)};
        EXPECT_EQ(row[0] + row[1] + row[2], 6) << r;
        rows.insert(row);
    }
    EXPECT_EQ(rows.size(), 28u);
    EXPECT_EQ(t.g.RATIO_PATTERNS(0, 0), 2);
    EXPECT_EQ(t.g.RATIO_PATTERNS(26, 1), 6);
    EXPECT_EQ(t.g.RATIO_PATTERNS(14, 2), 4);
}

TEST(Vocabulary, TermTextsFollowTheTermsAsTheyStand) {
    ShellGame t;
    Game& g = t.g;
    g.TERMS(field::terms::monster) = "";
    g.TERMS(field::terms::spell) = sj("魔法");
    g.TERMS(field::terms::town) = sj("村");
    g.TERMS(field::terms::dungeon) = sj("洞窟");
    BUILD_TERM_TEXTS(g);
    EXPECT_EQ(g.MIRACLE_TEXTS(1), sj("をすべて消滅させる"));
    EXPECT_EQ(g.MIRACLE_TEXTS(6), sj("の魔法を打ち消す"));
    EXPECT_EQ(g.MIRACLE_TEXTS(9), sj("全員を村に戻す"));
    EXPECT_EQ(g.MIRACLE_TEXTS(4), sj("全員のＨＰをもとに戻す"));
    EXPECT_EQ(g.STATUS_NAMES(9), sj("洞窟内"));
    EXPECT_EQ(g.MIRACLE_TEXTS(2), sj("全員のＡＣを２０低下させる"));
}

}  // namespace
