/*
 * Fills a new scenario's default word lists and the tables of sounds and action weights, and
 * builds the texts that embed the scenario's own terms. BUILD_TERM_TEXTS joins TERMS entries with
 * fixed wording into MIRACLE_TEXTS 1, 4, 5, 6, 9, 10 and STATUS_NAMES 9. FILL_DEFAULTS writes the
 * fixed lists, calls set_startup_terms, and only then calls BUILD_TERM_TEXTS, because that call
 * reads the terms just set.
 */
#include "data/vocabulary.h"

#include "data/rules.h"
#include "platform/sjis.h"

using plat::sj;

// Each text is a new string made from the term's value at the time of the call, so a later change
// to a term shows up only after this is called again.
void BUILD_TERM_TEXTS(Game& g) {
    const std::string& spell = g.TERMS(field::terms::spell);
    const std::string& monster = g.TERMS(field::terms::monster);
    const std::string& town = g.TERMS(field::terms::town);
    const std::string& hp = g.TERMS(field::terms::hp);
    g.MIRACLE_TEXTS(1) = monster + sj("をすべて消滅させる");
    g.MIRACLE_TEXTS(4) = sj("全員の") + hp + sj("をもとに戻す");
    g.MIRACLE_TEXTS(5) = sj("全員の") + spell + sj("使用可能量を戻す");
    g.MIRACLE_TEXTS(6) = monster + sj("の") + spell + sj("を打ち消す");
    g.MIRACLE_TEXTS(9) = sj("全員を") + town + sj("に戻す");
    g.MIRACLE_TEXTS(10) = sj("一人の") + hp + sj("上限を上昇させる");
    g.STATUS_NAMES(9) = g.TERMS(field::terms::dungeon) + sj("内");
}

void FILL_DEFAULTS(Game& g) {
    static constexpr const char* status[] = {"正常", "眠り", "麻痺", "毒", "石化", "死亡", "霊魂", "消失"};
    // The list is zero-based but the names go to STATUS_NAMES 1-8; name 9 is built from the
    // dungeon term in BUILD_TERM_TEXTS.
    for (int i = 1; i <= 8; ++i) g.STATUS_NAMES(i) = sj(status[i - 1]);

    static constexpr const char* dirs[] = {"北", "東", "南", "西"};
    for (int i = 0; i < 4; ++i) g.DIR_NAMES(i) = sj(dirs[i]);

    static constexpr const char* alignments[] = {"Ｇ", "Ｎ", "Ｅ"};
    for (int i = 1; i <= 3; ++i) g.ALIGNMENT_NAMES(i) = sj(alignments[i - 1]);

    static constexpr const char* types[] = {"戦士", "魔術師",   "聖職者", "盗賊", "巨人",
                                            "神仏", "ドラゴン", "動物",   "獣人", "アンデッド",
                                            "悪魔", "魔物",     "昆虫",   "幻獣", "精霊"};
    for (int i = 0; i < 15; ++i) g.MONSTER_TYPE_NAMES(i) = sj(types[i]);

    // TERMS 13-32 and the ability names: the words a system file's tail may replace.
    set_startup_terms(g);

    // These four miracle texts contain no term, so they are set once here rather than in
    // BUILD_TERM_TEXTS.
    g.MIRACLE_TEXTS(2) = sj("全員のＡＣを２０低下させる");
    g.MIRACLE_TEXTS(3) = sj("全員の状態を正常に戻す");
    g.MIRACLE_TEXTS(7) = sj("死者を一人生き返らせる");
    g.MIRACLE_TEXTS(8) = sj("一人の年齢を若返らせる");
    BUILD_TERM_TEXTS(g);

    static constexpr const char* sounds[] = {"MID",  "WAV",        "MP3", "MIDI1", "WAVE1",
                                             "MP31", "SEQUENCER!", "",    ""};
    for (int i = 0; i < 9; ++i) g.SOUND_FORMATS(i) = sounds[i];

    // Every split of 6 points into direct attack, spell and special attack, grouped by shape.
    static constexpr int ratios[28][3] = {
        {2, 2, 2}, {3, 2, 1}, {3, 1, 2}, {2, 3, 1}, {1, 3, 2}, {2, 1, 3}, {1, 2, 3},
        {3, 3, 0}, {3, 0, 3}, {0, 3, 3}, {4, 2, 0}, {4, 0, 2}, {2, 4, 0}, {0, 4, 2},
        {2, 0, 4}, {0, 2, 4}, {4, 1, 1}, {1, 4, 1}, {1, 1, 4}, {5, 1, 0}, {5, 0, 1},
        {1, 5, 0}, {0, 5, 1}, {1, 0, 5}, {0, 1, 5}, {6, 0, 0}, {0, 6, 0}, {0, 0, 6},
    };
    // Each row sums to 6; for example, row 1 {3, 2, 1} weights direct attack 3, spell 2 and
    // special attack 1. The rows are stored as floats because RATIO_PATTERNS holds floats.
    for (int r = 0; r < 28; ++r)
        for (int c = 0; c < 3; ++c) g.RATIO_PATTERNS(r, c) = static_cast<float>(ratios[r][c]);
}
