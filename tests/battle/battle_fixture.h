#pragma once
// A battle on the headless platform: a scenario's default tables, a one-floor dungeon, and a player
// who answers each wait from a list while the screen at every wait is kept.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "data/characters.h"
#include "data/classes.h"
#include "data/items.h"
#include "data/monsters.h"
#include "data/rules.h"
#include "data/spells.h"
#include "data/vocabulary.h"
#include "platform/sjis.h"
#include "support/headless_game.h"
#include "support/scenario_builder.h"
#include "ui/ui.h"

// A monster's packed columns from plain values.
struct MonsterSpec {
    int experience = 100;
    int type = 0;
    int level = 1;
    int ac = 10;
    int hp = 1;     // constant hit points, no dice
    int group = 1;  // constant group size, no dice
    int attacks = 0;
    int attack_faces = 1, attack_count = 1, attack_constant = 0;
    int agility = 5;
    int pattern = 25;      // RATIO_PATTERNS row: 600 = melee only
    int intelligence = 0;  // stored digit: 5 (normal)
    bool negotiable = false;
    bool no_escape = false;
    const char* name = "スライム";
    const char* unknown = "何か";
};

// Row m of MONSTERS and its two names from plain values.
inline void put_monster(Game& g, int m, const MonsterSpec& s) {
    auto& M = g.MONSTERS;
    M(m, 0) = static_cast<float>(s.experience - 30000);
    M(m, 1) = static_cast<float>(s.type * 1000 + s.attacks * 100 + s.attack_faces);
    M(m, 2) = static_cast<float>(s.level * 100 + s.attack_count);
    M(m, 3) = static_cast<float>((s.ac + 70) * 100 + s.attack_constant);
    M(m, 4) = static_cast<float>(s.hp * 100);
    M(m, 5) = 0;
    M(m, 6) = 0;
    M(m, 7) = 0;
    M(m, 8) = 0;
    M(m, 9) = static_cast<float>(s.group * 100);
    M(m, 12) = 0;
    M(m, 13) = static_cast<float>(s.agility * 100);
    M(m, 14) = s.negotiable ? 0 : 10000;
    M(m, 15) = s.no_escape ? 10000 : 0;
    M(m, 17) = 0;
    M(m, 18) = 0;
    M(m, 20) = static_cast<float>(s.intelligence * 100 + s.pattern);
    g.MONSTER_NAMES(m, 0) = plat::sj(s.name);
    g.MONSTER_NAMES(m, 1) = plat::sj(s.unknown);
}

struct BattleGame : harness::HeadlessGame {
    BattleGame() {
        name_click_routine(g);
        FILL_DEFAULTS(g);
        set_default_rules(g);
        set_default_classes(g);
        set_default_items(g);
        set_default_monsters(g);
        set_default_spells(g);
        static constexpr const char* names[] = {"戦士", "魔術師", "聖職者", "盗賊"};
        for (int k = 0; k < 4; ++k) g.CLASS_NAMES(k) = plat::sj(names[k]);
        g.p.picture_create();
        g.WORK.difficulty = 20;
        g.WORK.message_time = 0;
        g.WORK.bgm_off = 1;
        g.PARTY(field::party::floor_facing) = 100;
        g.PARTY(field::party::position) = 505;
        g.PARTY(field::party::last_floor_facing) = 102;
        g.PARTY(field::party::last_position) = 504;
        g.RULES(field::rules::ambush_rate) = 9100;  // nobody is ever surprised
        g.WORK.encounter_kind = 4;                  // the monster placed on the party's cell
        g.FLOOR_MAP(5, 5, 0) = 10;                  // feature 10 with monster row 0
    }

    void monster(int m, const MonsterSpec& s) { put_monster(g, m, s); }

    int join(int r, const char* name, float hp = 10) {
        const int s = builder::join(g, r, name, 1, hp, hp);
        for (int k = 0; k < 8; ++k) set_ability(g, r, k, 10);
        return s;
    }

    // The player: each wait takes the next answer; the screen at each wait is kept.
    void answer(std::vector<plat::ScriptItem> items) {
        for (auto& i : items) answers.push_back(std::move(i));
        p.set_feed([this] {
            screens.push_back(screen());
            if (answers.empty()) return plat::ScriptItem{plat::ScriptItem::Close};
            plat::ScriptItem i = answers.front();
            answers.pop_front();
            return i;
        });
    }
    static plat::ScriptItem key(const std::string& k) { return {plat::ScriptItem::Key, k}; }
    static plat::ScriptItem click(int x, int y) { return {plat::ScriptItem::Click, "", x, y}; }
    static std::vector<plat::ScriptItem> keys(const std::string& ks, int times = 1) {
        std::vector<plat::ScriptItem> out;
        for (int t = 0; t < times; ++t)
            for (char c : ks) out.push_back(key(std::string(1, c)));
        return out;
    }

    std::vector<std::string> screen() const {
        std::vector<std::string> rows;
        for (int r = 0; r < plat::kRows; ++r) rows.push_back(row(r));
        return rows;
    }
    // Whether any kept screen showed `text` on row `r`.
    bool shown(int r, const std::string& text) const {
        for (const auto& s : screens)
            if (s[static_cast<std::size_t>(r)].find(text) != std::string::npos) return true;
        return false;
    }
    // Runs the battle; false when the player ran out of answers first.
    bool fight() {
        try {
            FIGHT(g);
            return true;
        } catch (const plat::ProgramEnd& e) {
            end_code = e.code;
            return false;
        } catch (const plat::ScriptEnded&) {
            return false;
        }
    }

    std::deque<plat::ScriptItem> answers;
    int end_code = -1;  // the program's exit code when the battle ended it (1: the fatal screen)
    std::vector<std::vector<std::string>> screens;
};

struct BattleTest : ::testing::Test, BattleGame {};
