#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "data/characters.h"
#include "data/rules.h"
#include "dungeon/dungeon.h"
#include "dungeon/floor_builder.h"
#include "dungeon/walk.h"
#include "support/headless_game.h"

namespace {

using dungeon_test::Walk;
using S = plat::Script;
namespace ft = field::features;
using field::compass::north;

// A party warp onto a party warp (or onto itself) arrives quietly instead of moving on for ever.
TEST(Mended, PartyWarpChainsEndAtTheSecondCell) {
    struct Case {
        int to_x;        // the first warp's target on the same floor
        Section second;  // where the arrival there goes
    };
    const Case cases[] = {{5, Section::QUIET_ROLL}, {6, Section::QUIET_ROLL}, {7, Section::STAIRS_DOWN}};
    for (const Case& c : cases) {
        Walk w;
        w.floor(1)
            .feature(5, 5, ft::warp_for_party, 1)
            .param(5, 5, 1, c.to_x)
            .param(5, 5, 2, 5)
            .feature(6, 5, ft::warp_for_party, 1)
            .param(6, 5, 1, 5)
            .param(6, 5, 2, 5)
            .feature(7, 5, ft::down_stairs)
            .param(7, 5, 1, 1)
            .param(7, 5, 2, 1);
        w.stand_at(1, 5, 5, north);
        w.g.STEP_FLAG = 1;
        EXPECT_EQ(w.section(Section::ARRIVE_CELL), Section::WARP_MOVE);
        EXPECT_EQ(w.section(Section::WARP_MOVE), Section::ARRIVE_CELL);
        EXPECT_EQ(w.section(Section::ARRIVE_CELL), c.second) << c.to_x;
        EXPECT_EQ(party_x(w.g), c.to_x);
    }
}

// Reordering a full party leaves WORK's cells alone, so no step skips its encounter check.
TEST(Mended, ChangingTheOrderOfEightMembersKeepsTheSharedCells) {
    Walk w(S().keys("87654321"));
    w.g.RULES(field::rules::party_max) = 8;
    for (int r = 2; r < 8; ++r) w.member(r, "X");
    w.stand_at(1, 5, 5, north);
    for (int c = 2; c <= 10; ++c) w.g.WORK(c) = 0;
    walk::CHANGE_ORDER(w.g);
    for (int s = 1; s <= 8; ++s) EXPECT_EQ(w.g.PARTY(s), 9 - s);
    for (int c = 2; c <= 10; ++c) EXPECT_EQ(w.g.WORK(c), 0) << c;
}

// The fountain's scratch (SEI, the spell recount) does not switch the walk's cells.
TEST(Mended, TheFountainKeepsTheWalksWorkCells) {
    Walk w(S().key("1").key("x").key("0"));
    w.g.RULES(field::rules::use_races) = 0;
    w.g.RULES(field::rules::use_sexes) = 1;
    w.g.RULES(field::rules::ability_max_2) = 50;
    w.floor(1).feature(5, 5, ft::fountain, 1).param(5, 5, 1, 1).param(5, 5, 2, 1);
    w.stand_at(1, 5, 5, north);
    w.g.WORK.moved_flag = 0;
    w.g.WORK.encounter_kind = 2;
    EXPECT_EQ(w.section(Section::FOUNTAIN_CELL), Section::DUNGEON_INPUT);
    EXPECT_EQ(w.g.WORK.moved_flag, 0);
    EXPECT_EQ(w.g.WORK.encounter_kind, 2);
    // The view cell is not checked here: the redraw after the fountain walks every cell itself.
}

TEST(Mended, TheSwampNoticeStandsAfterTheRedraw) {
    Walk w;
    w.floor(1).feature(5, 5, ft::swamp);
    w.stand_at(1, 5, 5, north);
    w.g.STEP_FLAG = 1;
    w.section(Section::ARRIVE_CELL);
    EXPECT_EQ(w.at(10, 36, 43), "泥沼だ !");
}

// SEI's scratch in WORK cell 8 from before the expedition does not switch encounter checks off.
TEST(Mended, TheExpeditionStartsWithEncounterChecksOn) {
    Walk w(S().key("0").key("0"));
    w.g.WORK.moved_flag = 4;
    w.resume_at(1, 5, 5, north);
    w.run(Section::DUNGEON_ENTRY);
    EXPECT_EQ(w.g.WORK.moved_flag, 0);
}

// Random floors, keys and clicks: the walk ends by its script or a way out of play, never by an
// error or a crash.
TEST(RandomWalk, SurvivesDamagedFloorsAndRandomInput) {
    std::mt19937 rng(20261214);
    auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    static const float kOdd[] = {-1, -100, -99, 0.5f, 99999, 9999, 1999, 3899};
    // Values no floor file carries reach the current floor between arrivals.
    std::vector<float> kHuge = {3e38f, -3e38f, 1e9f, -1e9f, 1234567, 2147483648.0f};
    for (const float x : harness::read_from_file()) kHuge.push_back(x);
    static const std::string kKeys = "0123456789aAbBcCdDfFgGlLpPqQrRsSvVyYnNzZ=#/*+-";
    int events = 0;
    std::set<Section> seen;
    // Each run plays until a way out of play ends it; the next starts afresh.
    for (int runs = 0; events < 8000 && runs < 200; ++runs) {
        Walk w(S().key("0").key("0"));
        for (int f = 1; f <= 3; ++f)
            for (int x = 0; x < 20; ++x)
                for (int y = 0; y < 20; ++y)
                    for (int k = 0; k < 4; ++k)
                        w.floor(f).at(x, y, k) =
                            pick(8) == 0 ? kOdd[pick(8)] : static_cast<float>(pick(39) + 100 * pick(25));
        w.g.RULES(field::rules::encounter_rate) = static_cast<float>(pick(3) * 50 - 1);
        w.resume_at(1 + pick(3), pick(20), pick(20), pick(4));
        auto trail = w.g.on_section;
        w.g.on_section = [&](Section s) {
            trail(s);
            if (s == Section::ARRIVE_CELL && pick(4) == 0)
                w.g.FLOOR_MAP(pick(20), pick(20), pick(4)) = kHuge[static_cast<std::size_t>(pick(static_cast<int>(kHuge.size())))];
        };
        int here = 0;
        w.p.set_feed([&] {
            ++events;
            if (++here > 1000) return plat::ScriptItem{plat::ScriptItem::Close};
            // Every fourth input walks on: the camp and the battle take many keys of their own.
            const int roll = pick(13);
            if (roll >= 10) return plat::ScriptItem{plat::ScriptItem::Key, std::string(1, "8F6R4L"[pick(6)])};
            // A click only where one is taken: a line being typed waits for keys alone.
            if (roll < 3 && w.p.click_trap_armed())
                return plat::ScriptItem{plat::ScriptItem::Click, "", pick(640), pick(432)};
            if (roll < 4)
                return plat::ScriptItem{plat::ScriptItem::Key,
                                        std::string(1, static_cast<char>(28 + pick(4)))};
            if (roll < 5) return plat::ScriptItem{plat::ScriptItem::Line, "ABC"};
            return plat::ScriptItem{
                plat::ScriptItem::Key,
                std::string(1, kKeys[static_cast<std::size_t>(pick(static_cast<int>(kKeys.size())))])};
        });
        w.run(Section::DUNGEON_ENTRY);
        ASSERT_NE(w.ended_by, "error") << "run " << runs << " error " << w.error_number;
        ASSERT_NE(w.ended_by, "script") << "run " << runs << " " << w.script_note << " " << w.row(22);
        ASSERT_EQ(w.row(10).find("回復不可能なエラー"), std::string::npos)
            << "run " << runs << " " << w.at(15, 30);
        seen.insert(w.trail.begin(), w.trail.end());
    }
    // The walk reaches a good share of its sections (the camp and the battle hold much of the input).
    EXPECT_GT(seen.size(), 20u);
}

}  // namespace
