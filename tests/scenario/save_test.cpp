/*
 * Tests the two ways play saves its characters. The fixture writes the sample scenario to disk,
 * keeps its character file, loads the scenario and sets a three-member party with floor,
 * levitation and invisibility values. One test checks what disbanding clears; the other checks
 * what saving keeps and that the settings stay out of memory.
 */
#include <gtest/gtest.h>

#include "data/characters.h"
#include "scenario/scenario.h"
#include "support/headless_game.h"
#include "support/scenario_builder.h"

namespace {

// A game holding the sample scenario, as play holds it, with its files on disk.
struct SaveTest : ::testing::Test, harness::StartedGame {
    // The character file before any save, so each test can show its save rewrote it.
    std::string saved_before;
    SaveTest() {
        builder::write_sample(*this, 1);
        saved_before = dir.read("1-C.DAT");
        builder::fill_scenario(g);
        g.PARTY(field::party::size) = 3;
        for (int m = 1; m <= 3; ++m) g.PARTY(m) = static_cast<float>(m);
        g.PARTY(field::party::floor_facing) = 203;
        g.PARTY(field::party::levitate) = 2;
        g.PARTY(field::party::levitate_timer) = 7;
        g.PARTY(field::party::invisible_timer) = 3;
    }
};

TEST_F(SaveTest, DisbandEmptiesTheRecordOfTheParty) {
    DISBAND_SAVE(g);
    // The timers must lie outside cells 0 to 18, since they keep 7 and 3 while those cells go to
    // 0.
    for (int i = 0; i <= 18; ++i) EXPECT_EQ(g.PARTY(i), 0) << i;
    EXPECT_EQ(g.PARTY(field::party::levitate_timer), 7);
    EXPECT_EQ(g.PARTY(field::party::invisible_timer), 3);
    EXPECT_NE(dir.read("1-C.DAT"), saved_before);
}

TEST_F(SaveTest, SavingKeepsThePartyAndTheSettingsLeaveMemoryAlone) {
    Work& w = g.WORK;
    w.message_time = 4900;
    w.monster_pictures = 3;
    w.spare_digit = 7;
    w.display_mode = 2;
    w.bgm_off = 1;
    w.bgm_kind = 2;
    // Read before saving, so the checks below show the save wrote no settings into these roster
    // cells.
    const float off_field = g.ROSTER(18, 13), kind_field = g.ROSTER(19, 13);
    SAVE_CHARACTERS(g);
    EXPECT_EQ(g.PARTY(field::party::size), 3);
    EXPECT_EQ(g.PARTY(field::party::floor_facing), 203);
    EXPECT_EQ(g.PARTY(field::party::levitate), 0);
    EXPECT_EQ(g.ROSTER(18, 13), off_field);
    EXPECT_EQ(g.ROSTER(19, 13), kind_field);
    // The message time of 4900 is expected in the first shop-stock cell after saving.
    EXPECT_EQ(g.SHOP_STOCK(0), 4900);
    EXPECT_NE(dir.read("1-C.DAT"), saved_before);
}

}  // namespace
