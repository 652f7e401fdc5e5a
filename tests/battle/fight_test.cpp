// Whole battles through FIGHT with a scripted player.
#include <algorithm>
#include <string>
#include <vector>

#include "battle_fixture.h"
#include "data/battle_state.h"
#include "data/floors.h"
#include "data/treasure.h"

namespace {

namespace ms = field::member_state;
namespace rf = field::roster;

int count_of(const std::vector<std::string>& log, const std::string& s) {
    return static_cast<int>(std::count(log.begin(), log.end(), s));
}

TEST_F(BattleTest, WonMeleeBattleFromBackdropToFinale) {
    g.WORK.bgm_off = 0;
    g.FILE_STEMS(2) = "1";
    dir.write("1-ENCOUN.MID", "x");
    g.WORK.message_time = 10000;
    monster(0, {.experience = 100, .hp = 1, .group = 3});
    join(0, "太郎", 30);
    g.ROOM_STATE(5, 5) = 0;
    g.FLOOR_MAP(5, 5, 3) = 1;  // a room not yet cleared
    g.FLOOR_MAP(6, 5, 3) = 1;  // its neighbour, no edge between them
    // Fight each round and confirm; every message waits for a key.
    answer(keys("1", 100));  // fight, confirm, and any key for each message
    ASSERT_TRUE(fight());

    const auto& m = media();
    ASSERT_GE(m.size(), 6u);
    EXPECT_EQ(m[0], "OPEN SEQUENCER!1-ENCOUN.MID ALIAS MIDI1");
    EXPECT_EQ(m[1], "PLAY MIDI1");
    EXPECT_EQ(m[2], "CLOSE MIDI1");
    EXPECT_EQ(m[3], "OPEN SEQUENCER!1-FIGHT.MID ALIAS MIDI1");
    EXPECT_EQ(m[4], "PLAY MIDI1");
    EXPECT_EQ(m.back(), "CLOSE MIDI1");
    EXPECT_GE(count_of(m, "CLOSE MIDI1"), 3);  // encounter, chest's first step, finale

    EXPECT_TRUE(shown(1, "     3  (行動可能  3 )"));
    EXPECT_TRUE(shown(16, "Fight"));
    EXPECT_TRUE(shown(11, "それぞれ  300  の経験値を得た"));
    EXPECT_EQ(g.ROSTER_TOTALS(0, field::roster_totals::experience), 300);
    EXPECT_EQ(g.ROSTER(0, rf::kills), 3);
    EXPECT_EQ(g.WORK.chained_battle, 0);
    EXPECT_EQ(g.FLOOR_MAP(5, 5, 3), 2);
    EXPECT_EQ(g.FLOOR_MAP(6, 5, 3), 2);
    EXPECT_EQ(row(16), "");  // the screen is cleared
}

TEST_F(BattleTest, ActionCountStandsAtColumn60) {
    g.WORK.message_time = 10000;
    monster(0, {.hp = 1, .group = 1});
    join(0, "太郎", 30);
    answer(keys("1", 40));
    ASSERT_TRUE(fight());
    bool counted = false;
    for (const auto& s : screens) {
        const std::string& line = s[6];
        if (line.size() > 60 && line[60] == ' ' && line.find_first_of("0123456789", 60) == 61) counted = true;
    }
    EXPECT_TRUE(counted);
}

TEST_F(BattleTest, AlarmCellAmbushesAndTheMonstersStrikeFirst) {
    g.FLOOR_MAP(5, 5, 0) = 36;  // an alarm that always ambushes
    g.WORK.encounter_kind = 3;
    g.WORK.message_time = 10000;
    monster(0, {.level = 50, .hp = 1, .group = 1, .attacks = 1, .attack_faces = 1, .attack_constant = 50});
    join(0, "太郎", 5);
    answer({});
    for (int i = 0; i < 20; ++i) answers.push_back(key(" "));
    ASSERT_TRUE(fight());
    EXPECT_TRUE(shown(10, "に不意討ちされた"));
    EXPECT_FALSE(shown(6, "は どうしますか ?"));  // no command entry before the monster struck
    EXPECT_EQ(g.ROSTER(0, rf::status), field::condition::dead);
    EXPECT_EQ(g.EXP_RESULTS(1), 0);
}

TEST_F(BattleTest, NegotiationThatSucceedsEndsTheBattleAndClearsTheRoom) {
    monster(0, {.hp = 1, .group = 1, .negotiable = true});
    g.RULES(field::rules::use_alignments) = 0;
    g.FLOOR_MAP(5, 5, 0) = 20;  // a monster that returns with the floor
    g.FLOOR_MAP(5, 5, 1) = 301;
    g.WORK.message_time = 10000;
    join(0, "太郎");
    // identification, unaware roll, surprise-rate roll, the offer, the negotiation roll
    p.script_draws({0.5, 0.5, 0.5, 0.0, 0.0});
    answer({key("2"), key(" ")});
    ASSERT_TRUE(fight());
    EXPECT_TRUE(shown(8, "は交渉を求めています"));
    EXPECT_TRUE(shown(10, "交渉がうまくいった"));
    EXPECT_EQ(g.EXP_RESULTS(1), 0);
    EXPECT_EQ(g.FLOOR_MAP(5, 5, 0), 0);
    EXPECT_EQ(g.FLOOR_MAP(5, 5, 1), 1);
    EXPECT_EQ(g.FLOOR_MAP(5, 5, 3), 2);
}

TEST_F(BattleTest, EscapeWonStepsBackOntoTheLastCell) {
    g.RULES(field::rules::flee_rate) = 501;  // code 5: 100 %
    g.PARTY(field::party::last_floor_facing) = 102;
    monster(0, {.hp = 50, .group = 1});
    join(0, "太郎");
    g.ROSTER(0, rf::status) = 1;
    answer(keys("61"));
    ASSERT_TRUE(fight());
    EXPECT_EQ(g.PARTY(field::party::position), 504);
    EXPECT_EQ(g.PARTY(field::party::last_position), 505);
    EXPECT_EQ(g.PARTY(field::party::floor_facing), 102);
    EXPECT_EQ(g.EXP_RESULTS(1), 0);
    EXPECT_EQ(g.WORK.spell_code, 0);
}

TEST_F(BattleTest, EscapeToAFloorNotInMemoryStaysOnTheCell) {
    g.RULES(field::rules::flee_rate) = 501;
    g.PARTY(field::party::last_floor_facing) = 300;  // floor 3, not the one loaded
    monster(0, {.hp = 50, .group = 1});
    join(0, "太郎");
    answer(keys("61"));
    ASSERT_TRUE(fight());
    EXPECT_EQ(g.PARTY(field::party::position), 505);
    EXPECT_EQ(g.PARTY(field::party::floor_facing), 100);
}

TEST_F(BattleTest, EscapeLostCostsTheRoundThenTheNextRoundAsks) {
    monster(0, {.hp = 50, .group = 1, .no_escape = true});
    join(0, "太郎");
    answer(keys("61"));
    EXPECT_FALSE(fight());  // the second round's menu waits for an answer
    EXPECT_EQ(g.BATTLE.escape_failed, 1);
    EXPECT_EQ(g.MEMBER_STATE(0, ms::command), 0);
    int menus = 0;
    for (const auto& s : screens)
        if (s[6].find("は どうしますか ?") != std::string::npos) ++menus;
    EXPECT_GE(menus, 2);
}

TEST_F(BattleTest, DefeatedPartyLeavesWithoutExperience) {
    monster(0, {.level = 60, .hp = 50, .group = 1, .attacks = 1, .attack_constant = 40});
    join(0, "太郎", 5);
    answer(keys("51"));
    ASSERT_TRUE(fight());
    EXPECT_EQ(g.ROSTER(0, rf::status), field::condition::dead);
    EXPECT_EQ(g.ROSTER_TOTALS(0, field::roster_totals::experience), 0);
    EXPECT_EQ(g.WORK.chained_battle, 0);
}

TEST_F(BattleTest, DefeatAllInTestPlayWins) {
    g.WORK.test_play = 1;
    monster(0, {.experience = 40, .hp = 50, .group = 2});
    join(0, "太郎");
    join(1, "花子");
    answer(keys("91"));
    ASSERT_TRUE(fight());
    EXPECT_EQ(g.MEMBER_STATE(1, ms::command), 9);  // carried to the next member without a menu
    EXPECT_EQ(g.GROUP_SIZES(0), 0);
}

TEST_F(BattleTest, ChestAlarmChainsASecondEncounter) {
    // The placed monster guards a prize, so its chest (rank row 0) is there; it can only hold the alarm.
    g.FLOOR_MAP(5, 5, 1) = 700;
    set_trap_adopted(g, 5, true);
    set_rank_allows_trap(g, 0, 5, true);
    g.TRAP_NAMES(5) = plat::sj("警報");
    // The alarm's monsters: category 3 of floor 1 is row 1 alone.
    g.ENCOUNTERS(0, 5) = 1;
    g.ENCOUNTERS(0, 6) = 1;
    monster(0, {.experience = 100, .hp = 1, .group = 1});
    monster(1, {.experience = 60, .hp = 1, .group = 1, .name = "ゴブリン", .unknown = "影"});
    join(0, "太郎", 30);
    g.ROSTER(0, rf::level) = 9;  // no lowering of the category, no halving
    set_ability(g, 0, 2, 0);     // no knowledge: the size roll never identifies a group
    g.RULES(field::rules::unknown_monster_names) = 0;
    g.PARTY(field::party::identify) = 1;  // known for this one battle only
    // fight and confirm, force the chest open, fight and confirm; and a key for each message
    g.WORK.message_time = 10000;
    answer(keys("1", 40));
    ASSERT_TRUE(fight());

    EXPECT_TRUE(shown(6, "警報 の罠が作動してしまった !"));
    EXPECT_TRUE(shown(1, "スライム"));
    // The chained encounter identifies afresh: the party's one-battle knowledge is spent.
    EXPECT_TRUE(shown(1, "影"));
    EXPECT_FALSE(shown(1, "ゴブリン"));
    EXPECT_EQ(g.ROSTER(0, rf::kills), 2);
    EXPECT_EQ(g.ROSTER_TOTALS(0, field::roster_totals::experience), 160);
    EXPECT_EQ(g.WORK.chained_battle, 0);
    EXPECT_EQ(g.WORK.battle_site, 3);               // the chained encounter is a room's
    EXPECT_EQ(slot_item(roster_slot(g, 0, 1)), 0);  // the alarm went off instead of the prize
    for (const std::string& c : media()) EXPECT_EQ(c.rfind("OPEN", 0), std::string::npos) << c;  // music off
}

TEST_F(BattleTest, OneBackInTheMenuStepsToTheNearestMemberWhoCanAct) {
    monster(0, {.hp = 1, .group = 1});
    join(0, "太郎", 30);
    join(1, "花子", 30);
    join(2, "次郎", 30);
    g.ROSTER(1, rf::status) = 11;
    answer({key("5"), key("8")});
    fight();
    ASSERT_GE(screens.size(), 3u);
    EXPECT_NE(screens[1][6].find("次郎 は どうしますか ?"), std::string::npos);
    EXPECT_NE(screens[2][6].find("太郎 は どうしますか ?"), std::string::npos);
}

TEST_F(BattleTest, AnErrorOutsideAPictureEndsOnTheFatalScreen) {
    monster(0, {.hp = 1, .group = 1});
    join(0, "太郎", 30);
    g.PARTY(field::party::members) = 99;  // names no roster row: the party panel cannot draw it
    answer({});
    fight();
    EXPECT_EQ(end_code, 1);
}

TEST_F(BattleTest, SpellPathAsksTheCostAndChargesTheLevel) {
    g.WORK.message_time = 10000;
    monster(0, {.hp = 50, .group = 1});
    join(0, "太郎", 30);
    g.ROSTER(0, rf::level) = 5;
    g.ROSTER_TOTALS(0, field::roster_totals::holy_max) = 1;
    g.ROSTER_TOTALS(0, field::roster_totals::holy_now) = 1;
    set_knows_spell(g, 0, 1, true);
    g.SPELLS(1, 0) = 10501;  // in use, learnt at rate 50, costs a level
    g.WORK.holy_spells = 1;
    g.SPELLS(1, 1) = 1001;   // level 1
    g.SPELLS(1, 2) = 14;     // sends the party home (the stand-in answers 2500)
    g.SPELLS(1, 3) = 3;
    g.SPELL_NAMES(1) = plat::sj("帰還の呪文です長い名");
    // spell, entry 1, No (back to the school), entry 1, Yes, confirm; then the messages
    answer({key("2"), key("1"), key("N"), key("1"), key("Y"), key("1")});
    for (int i = 0; i < 10; ++i) answers.push_back(key(" "));
    ASSERT_TRUE(fight());
    EXPECT_TRUE(shown(8, "レベルが下がってもよろしいですか ?"));
    EXPECT_TRUE(shown(16, "帰還の呪文"));
    EXPECT_TRUE(shown(8, "帰還の呪文です長い名 を唱えた"));
    EXPECT_EQ(g.WORK.spell_code, 2500);
    // The battle ended through the spell: no charge of the level yet.
    EXPECT_EQ(g.MEMBER_STATE(0, ms::drained_levels), 1001);
}

TEST_F(BattleTest, SpellOnAMemberAndTheLetterO) {
    monster(0, {.hp = 1, .group = 1});
    join(0, "太郎", 30);
    join(1, "花子", 30);
    g.ROSTER_TOTALS(0, field::roster_totals::holy_max) = 1;
    g.ROSTER_TOTALS(0, field::roster_totals::holy_now) = 1;
    for (int s = 1; s <= 24; ++s) {
        set_knows_spell(g, 0, s, true);
        g.SPELLS(s, 0) = 501;
        g.SPELLS(s, 1) = 1001;
        g.SPELLS(s, 2) = 1;  // healing
        g.SPELLS(s, 3) = 2;  // one member
    }
    g.WORK.holy_spells = 24;
    // spell, entry "O" (24), member 2; member 2 guards; confirm
    answer({key("2"), key("O"), key("2"), key("5"), key("1")});
    fight();
    EXPECT_EQ(g.MEMBER_STATE(0, ms::spell), 24);
    EXPECT_EQ(g.MEMBER_STATE(0, ms::target), 1);  // member 2's roster row
    EXPECT_TRUE(shown(6, "呪文の対象はだれにしますか ?"));
}

TEST_F(BattleTest, StartAgainAndOneBackAtTheConfirmation) {
    monster(0, {.hp = 1, .group = 1});
    join(0, "太郎", 30);
    join(1, "花子", 30);
    // guard, guard, start again; fight, guard, one back (to member 2), fight, done
    answer({key("5"), key("5"), key("0"), key("1"), key("5"), key("8"), key("1"), key("1")});
    ASSERT_TRUE(fight());
    EXPECT_EQ(g.ROSTER(0, rf::kills) + g.ROSTER(1, rf::kills), 1);
}

TEST_F(BattleTest, OneBackAtTheConfirmationWithNobodyAbleIsIgnored) {
    monster(0, {.hp = 1, .group = 1});
    join(0, "太郎", 30);
    g.ROSTER(0, rf::status) = 11;                // asleep
    g.RULES(field::rules::sleep_recovery) = 20;  // stored 2: w 6
    answer({key("8"), key("1")});
    answer(keys("1", 60));
    fight();
    EXPECT_NE(end_code, 1);
    EXPECT_GE(g.BATTLE.entry_slot, 1);
}

TEST_F(BattleTest, RandomInputNeverEndsInAnError) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        BattleGame t;
        t.p.randomize(seed);
        t.g.WORK.test_play = seed % 2;
        t.monster(0, {.level = 3, .hp = 8, .group = 4, .attacks = 1, .attack_faces = 4, .negotiable = true});
        t.join(0, "太郎", 40);
        t.join(1, "花子", 40);
        t.join(2, "次郎", 40);
        std::mt19937 rng(seed);
        std::vector<plat::ScriptItem> items;
        const std::string pool = "0123456789FGSUTRCOEBNYnyo+-*/=\r ";
        for (int i = 0; i < 400; ++i) {
            if (rng() % 3 == 0) {
                items.push_back(click(static_cast<int>(rng() % 640), static_cast<int>(rng() % 432)));
            } else {
                items.push_back(key(std::string(1, pool[rng() % pool.size()])));
            }
        }
        t.answer(items);
        try {
            FIGHT(t.g);
        } catch (const plat::ScriptEnded&) {
        } catch (const plat::ProgramEnd& e) {
            EXPECT_EQ(e.code, 0) << "seed " << seed;  // a fatal screen would end with 1
        }
    }
}

}  // namespace
