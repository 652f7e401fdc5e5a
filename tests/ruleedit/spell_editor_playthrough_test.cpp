// A spell made in the editor, saved, read back for play and cast; and the editor under random input.
#include <gtest/gtest.h>

#include <random>

#include "data/rules.h"
#include "data/spells.h"
#include "data/system_file.h"
#include "platform/sjis.h"
#include "ruleedit/spell_editor_fixture.h"
#include "spells/spell_fixture.h"

namespace {

using plat::Script;
using spledtest::large_click;
using spledtest::Spled;

TEST(SpellEditorPlay, MadeSavedReadBackAndCast) {
    Spled e;
    e.g.RULES(field::rules::spell_use_mode) = 2;
    Script s;
    s.key("1").key("1");                           // spell 1, switched on
    s.click(300, 400).click(200, 420);             // level 3 by click
    s.key("2").line("ヒール");                     // its name
    s.key("4").key("1").click(450, 130);           // HP recovery for one member
    large_click(s, 8);                             // 8 faces
    large_click(s, 2);                             // 2 dice
    s.key("5").line("80");                         // learning rate
    s.key("6").key("2").key("1");                  // forgotten after use, level kept
    s.key("7").key("2");                           // characters only
    s.key("9").line("5");                          // 5 points
    s.key("0").key("M").key("0");                  // back, other page, leave
    e.run(s);
    ASSERT_EQ(e.how, "returned");
    write_scenario_files(e.g);

    harness::HeadlessGame later(e.t, {});
    later.g.FILE_STEMS(1) = "5";
    read_system_file_for_play(later.g);
    const Game& g = later.g;
    EXPECT_EQ(plat::to_utf8(g.SPELL_NAMES(1)), "ヒール");
    // In use, level 3, rate 80, memory 2, characters only, 5 points; HP recovery, one member, 2d8.
    const int fields[] = {spell_in_use(g, 1), spell_level(g, 1), spell_learning_rate(g, 1), spell_memory(g, 1),
                          spell_restriction(g, 1), spell_mp(g, 1)};
    const int want_fields[] = {1, 3, 80, 2, 1, 5};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(fields[i], want_fields[i]) << i;
    const float want_effect[] = {1, 2, 8, 2};
    for (int c = 2; c < 6; ++c) EXPECT_EQ(g.SPELLS(1, c), want_effect[c - 2]) << c;

    SpellGame play;
    play.join(0, "アレン", 1, 1, 40);
    for (int c = 0; c < 6; ++c) play.g.SPELLS(1, c) = g.SPELLS(1, c);
    play.g.SPELL_NAMES(1) = g.SPELL_NAMES(1);
    play.p.script_draws({0.5, 0.9});
    play.cast(1, 0);
    EXPECT_EQ(play.hp(0), 1 + 5 + 8);
}

// Random keys, clicks and typed lines: the editor never raises and never waits without input.
void soak(unsigned seed, bool damaged) {
    Spled e;
    std::mt19937 rng(seed);
    auto any = [&](std::initializer_list<float> v) { return *(v.begin() + rng() % v.size()); };
    if (damaged) {
        for (int s = 0; s <= 80; ++s) {
            for (int c = 0; c < 6; ++c)
                e.g.SPELLS(s, c) = rng() % 3 ? static_cast<float>(rng() % 100000)
                                             : any({-5, 0, 1e30f, -1e30f, 3.5f, 99999999.0f, 12345.5f, 1009, 18, 19});
            e.g.SPELL_NAMES(s) = std::string(rng() % 30, static_cast<char>(rng() % 2 ? 'A' : '\x82'));
        }
        for (int r : {4, 5, 39, 44, 45, 53, 72})
            e.g.RULES(r) = any({-1, 0, 1, 2, 7, 9, 10, 1e30f, 0.5f, 21});
        for (int c = 0; c < 15; ++c) e.g.CLASSES(c, 0) = any({0, 1, 11, -3});
    }
    const char* keys[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "a", "B", "I", "K", "L", "M",
                          "O", "Y", "N", "+", "-", "G", "J", "Z", "^", "@", "\\", "\r", "\x1c", " "};
    const char* lines[] = {"", "1", "5", "999", "31", "0", "12.5", "1E+30", "-3", "abc", "ABC", "A,B", "41", "80"};
    int events = 0;
    // Clicks only while a wait has the trap armed; the window closes after 3000 inputs.
    e.t.p.set_feed([&]() -> plat::ScriptItem {
        if (++events > 3000) return {plat::ScriptItem::Close};
        const unsigned r = rng() % 10;
        if (e.t.p.click_trap_armed() && r < 4)
            return {plat::ScriptItem::Click, "", static_cast<int>(rng() % 640), static_cast<int>(rng() % 432)};
        if (r < 5) return {plat::ScriptItem::Line, lines[rng() % std::size(lines)]};
        return {plat::ScriptItem::Key, keys[rng() % std::size(keys)]};
    });
    e.g.WORK.spell_school = any({0, 1, 7, -1});
    // Each "0" on the list leaves; the next round goes on with the rest of the input.
    for (int round = 0; round < 3000 && e.how != "end"; ++round) {
        e.how = edtest::ended([&] { SPLED(e.g); });
        ASSERT_TRUE(e.how == "returned" || e.how == "end") << seed << " " << e.how;
    }
    EXPECT_EQ(e.how, "end") << seed;
}

TEST(SpellEditorSoak, NewAndDamagedScenarios) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        soak(seed, false);
        soak(seed, true);
    }
}

}  // namespace
