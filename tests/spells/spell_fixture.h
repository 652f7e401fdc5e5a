#pragma once
// A game with a party, monster groups and spells, for calling the spell and chest procedures one
// by one. Every wait can be watched: the screen rows are kept at each pause.
#include <string>
#include <vector>

#include "data/characters.h"
#include "data/rules.h"
#include "data/spells.h"
#include "party/party_fixture.h"
#include "spells/spells.h"

struct SpellGame : PartyGame {
    SpellGame() {
        set_startup_terms(g);
        name_click_routine(g);
        g.RULES(field::rules::spell_use_mode) = 1;
        g.RULES(field::rules::item_slots) = 8;
        g.RULES(field::rules::floor_count) = 5;
        g.WORK.message_time = 0;
        for (int grp = 0; grp < 4; ++grp) g.GROUPS(grp) = -1;
        g.MONSTER_NAMES(0, 0) = plat::sj("スライム");
        g.MONSTER_NAMES(0, 1) = plat::sj("なにか");
        g.MONSTER_NAMES(1, 0) = plat::sj("ゴブリン");
    }

    // Spell s: in use, learning rate 50, memory rule, level, restriction code 0, cost, effect type
    // and its three parameters.
    void spell(int s, int effect, int p3 = 0, int p4 = 0, int p5 = 0, int level = 1, int mp = 1,
               int memory = 0) {
        g.SPELLS(s, 0) = static_cast<float>(memory * 10000 + 50 * 10 + 1);
        g.SPELLS(s, 1) = static_cast<float>(mp * 1000 + level);
        g.SPELLS(s, 2) = static_cast<float>(effect);
        g.SPELLS(s, 3) = static_cast<float>(p3);
        g.SPELLS(s, 4) = static_cast<float>(p4);
        g.SPELLS(s, 5) = static_cast<float>(p5);
        g.SPELL_NAMES(s) = plat::sj("ファイア");
    }

    // Battle group grp of `count` monsters of row m, each with hit points and spell resistance.
    void group(int grp, int m, int count, float hp = 20, float resistance = 0) {
        g.GROUPS(grp) = static_cast<float>(m);
        g.GROUP_SIZES(grp) = static_cast<float>(count);
        g.GROUP_KILLS(grp) = static_cast<float>(m * 100);
        g.GROUP_UNIDENTIFIED(grp) = 0;
        for (int i = 0; i < count; ++i) {
            g.MONSTER_STATE(grp, i, field::monster_state::hp) = hp;
            g.MONSTER_STATE(grp, i, field::monster_state::max_hp) = hp;
            g.MONSTER_STATE(grp, i, field::monster_state::spell_resistance) = resistance;
        }
    }

    void cast(int code, int caster_target) {
        g.WORK.spell_code = static_cast<float>(code);
        g.WORK.caster_target = static_cast<float>(caster_target);
        SPL(g);
    }

    // From now on every wait is answered by the next of `keys` (then by a blank, a bounded number
    // of times, so a screen that never lets go ends the run instead of the test hanging), after
    // the screen's text is kept in `pauses`.
    void watch(std::vector<std::string> keys = {}) {
        g.WORK.message_time = 10000;
        fed = 0;
        p.set_feed([this, keys]() {
            const std::size_t next = fed++;
            if (next >= keys.size() + kBlanks) return plat::ScriptItem{plat::ScriptItem::Idle, "", 0, 0, 60000};
            const std::string key = next < keys.size() ? keys[next] : std::string(" ");
            std::vector<std::string> rows;
            for (int r = 0; r < plat::kRows; ++r) {
                std::string bytes;
                for (int c = 0; c < plat::kCols; ++c) {
                    const unsigned char b = p.screen().cell_byte(r, c);
                    bytes += static_cast<char>(b == 0 ? ' ' : b);
                }
                rows.push_back(bytes);
            }
            pauses.push_back(rows);
            return plat::ScriptItem{plat::ScriptItem::Key, key};
        });
    }
    // Whether a kept pause showed `text` (UTF-8) from column `col` of row `r`.
    bool shown(int r, int col, const std::string& text) const {
        const std::string& want = plat::sj(text);
        for (const auto& rows : pauses)
            if (rows[static_cast<std::size_t>(r)].compare(static_cast<std::size_t>(col), want.size(), want) ==
                0)
                return true;
        return false;
    }
    std::vector<std::vector<std::string>> pauses;
    static constexpr std::size_t kBlanks = 200;
    std::size_t fed = 0;  // items the feed has given since watch()

    float& status(int r) { return g.ROSTER(r, field::roster::status); }
    float& hp(int r) { return g.ROSTER(r, field::roster::hp); }
    float& mstate(int grp, int i, int f) { return g.MONSTER_STATE(grp, i, f); }
};
