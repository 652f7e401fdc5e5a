#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/character_file.h"
#include "data/characters.h"
#include "scenario/scenario.h"
#include "support/file_keys.h"
#include "support/headless_game.h"
#include "support/scenario_builder.h"

namespace {

// The play save of a character whose kills reach the edge: stored as 999,999 or as 1,000,000 (which
// 1E+06 gives back) it is written and loads; one more and the save says it failed and leaves the
// old file whole, where it used to succeed and leave a file that the next load refused.
TEST(PlaySaveLimits, ThePlaySaveWritesWhatReadsBackAndOtherwiseSaysItFailed) {
    constexpr int kKills = field::roster::kills;
    struct Case {
        double stored;  // ROSTER(14, kills) plus the save's offset
        bool saved;
    };
    const Case cases[] = {
        {999999, true}, {1000000, true}, {1000001, false}, {1000010, true}, {1234567, false}};
    for (const Case& c : cases) {
        harness::HeadlessGame t(c.saved ? plat::Script() : plat::Script().key("x"));
        builder::fill_scenario(t.g);
        builder::write_scenario(t.g, 0);
        const std::string old = t.file("1-C.DAT");
        const int key = harness::next_file_key(t, 9);
        const auto kills = static_cast<float>(c.stored - harness::roster_offset(t.p, key, 14, kKills));
        t.g.ROSTER(14, kKills) = kills;
        if (!c.saved) {
            EXPECT_THROW(CHWRT(t.g), plat::ProgramEnd) << c.stored;
            EXPECT_EQ(t.at(11, 18), "キャラクターデータをＳＡＶＥできませんでした") << c.stored;
            EXPECT_EQ(t.file("1-C.DAT"), old) << c.stored;
            continue;
        }
        CHWRT(t.g);
        auto back = std::make_unique<Game>(t.p);
        back->FILE_STEMS(1) = "1";
        back->SCENARIO_ID(0) = builder::kIdentity;
        CharacterChecks checks;
        EXPECT_TRUE(read_character_file(*back, checks)) << c.stored;
        EXPECT_EQ(back->ROSTER(14, kKills), kills) << c.stored;
    }
}

}  // namespace
