#include "chars_fixture.h"
#include "data/floors.h"
#include "view/golden.h"

namespace {

using builder::give;
using builder::make_item;
using plat::Script;
using plat::sj;

namespace it = field::items;

// A party of `members` rows 0.., in town; CHARA entered for member 1 directly unless said otherwise.
struct CharaGame : CharsGame {
    explicit CharaGame(int members = 2) {
        for (int r = 0; r < members; ++r) {
            character(r, r == 0 ? "甲" : "乙");
            join(r);
        }
        g.WORK.mouse_y = 1000;
        make_item(g, 30, {.kind = 0, .name = "剣", .unknown = "棒"});
        make_item(g, 31, {.kind = 1, .name = "鎧", .unknown = "服"});
        make_item(g, 32, {.kind = 6, .name = "薬", .unknown = "瓶"});
    }
    // The colour of an entry's text, 0 when it is not drawn.
    int entry_colour(int row, int col) const {
        return p.screen().cell_byte(row, col) == 0 ? 0 : p.screen().cell_colour(row, col);
    }
    void curse(int i) { g.ITEMS(i, it::kind) += 10000; }
};
struct CharaTest : ::testing::Test, CharaGame {};

TEST_F(CharaTest, TheWaysInAndOut) {
    // Direct entry in a party of three: "0   戻る", and "0" leaves at once; the argument is used up.
    CharaGame three(3);
    ASSERT_TRUE(three.run(CHARA, Script().key("0")));
    EXPECT_EQ(three.g.WORK.mouse_y, 0);
    EXPECT_EQ(three.g.WORK.current_char, 0);
    EXPECT_EQ(three.at(0, 31, 40), "Name   甲");

    // The member choice: "0   キャラクター選択に戻る", then the table again and "0" or a low click leaves.
    CharaGame choose(3);
    choose.g.WORK.mouse_y = 0;
    ASSERT_FALSE(choose.run(CHARA, Script().key("2")));
    EXPECT_EQ(choose.g.WORK.current_char, 1);
    EXPECT_EQ(choose.at(23, 48), "0   キャラクター選択に戻る");
    EXPECT_TRUE(choose.run(CHARA, Script().click(10, 35).key("9").click(10, 413)));

    // A direct slot beyond the party takes the member choice.
    CharaGame beyond(2);
    beyond.g.WORK.mouse_y = 5000;
    ASSERT_FALSE(beyond.run(CHARA, Script()));
    EXPECT_EQ(beyond.at(23, 22, 36), "誰を見ますか ?");

    // A party of one: no choice, and "0" draws the table and leaves.
    CharaGame one(1);
    one.g.WORK.mouse_y = 0;
    ASSERT_TRUE(one.run(CHARA, Script().key("0")));
    EXPECT_EQ(one.at(0, 0, 3), "1 甲");
}

TEST_F(CharaTest, EachEntryIsDrawnAndAcceptedByOneRule) {
    struct Case {
        const char* what;
        void (*setup)(CharaGame&);
        int colours[8];  // entries 1-8 (5 and 6 share one text)
    };
    const Case cases[] = {
        {"carrying nothing, no spells, no gold", [](CharaGame&) {}, {2, 2, 2, 2, 2, 2, 2, 2}},
        {"spells, gold and an item",
         [](CharaGame& t) {
             t.g.ROSTER_TOTALS(0, tot::magic_max) = 1;
             t.g.ROSTER_TOTALS(0, tot::gold) = 5;
             give(t.g, 0, 1, 30);
         },
         {6, 6, 6, 6, 6, 6, 6, 2}},
        {"asleep",
         [](CharaGame& t) {
             t.g.ROSTER(0, ro::status) = 11;
             t.g.ROSTER_TOTALS(0, tot::holy_max) = 1;
             give(t.g, 0, 1, 30);
         },
         {2, 2, 6, 6, 2, 2, 6, 2}},
        {"everything equipped", [](CharaGame& t) { give(t.g, 0, 1, 30, 1); }, {2, 2, 2, 6, 6, 6, 6, 2}},
        {"the partner is full",
         [](CharaGame& t) {
             give(t.g, 0, 1, 30);
             t.g.RULES(ru::item_slots) = 1;
             give(t.g, 1, 1, 32);
         },
         {2, 2, 2, 6, 6, 6, 6, 2}},
        {"a bishop identifies",
         [](CharaGame& t) {
             t.g.CLASSES(7, field::classes::flags) = 1101;
             t.g.ROSTER(0, ro::profile) = 107;
         },
         {2, 2, 2, 2, 2, 2, 2, 6}},
        {"no unidentified names",
         [](CharaGame& t) {
             t.g.CLASSES(7, field::classes::flags) = 1101;
             t.g.ROSTER(0, ro::profile) = 107;
             t.g.RULES(ru::unknown_item_names) = 1;
         },
         {2, 2, 2, 2, 2, 2, 2, 0}},
    };
    const int rows[] = {21, 21, 21, 22, 22, 22, 23, 23};
    const int cols[] = {1, 25, 48, 1, 25, 25, 1, 25};
    for (const Case& c : cases) {
        CharaGame t;
        c.setup(t);
        // Every entry's key, then "0": only usable entries would start a command.
        Script s;
        for (int e = 1; e <= 8; ++e)
            if (c.colours[e - 1] != 6) s.key(std::to_string(e));
        s.key("0");
        ASSERT_TRUE(t.run(CHARA, s)) << c.what;
        for (int e = 1; e <= 8; ++e) {
            if (e == 6) continue;
            EXPECT_EQ(t.entry_colour(rows[e - 1], cols[e - 1]), c.colours[e - 1]) << c.what << " entry " << e;
        }
    }
}

// The whole frame, text over boxes: no letter touches the line of a box around or beside its cell.
TEST_F(CharaTest, CommandMenuFrameKeepsLettersClearOfTheBoxLines) {
    g.ROSTER_TOTALS(0, tot::magic_max) = 1;
    g.ROSTER_TOTALS(0, tot::gold) = 5;
    give(g, 0, 1, 30);
    ASSERT_FALSE(run(CHARA, Script()));
    EXPECT_EQ(golden::compare("character_menu_frame", p.screen().frame().px, golden::text_dump(p.screen())), "");
}

TEST_F(CharaTest, GoldMovesUpToTheCeiling) {
    struct Case {
        Script how;
        std::int32_t mine, theirs;  // after
    };
    const Case cases[] = {
        {Script().key("1"), 300, 1000000000},                          // the whole purse: the rest stays
        {Script().key("2").line("201").line("200"), 300, 1000000000},  // one too many is asked again
        {Script().key("2").line("abc"), 500, 999999800},               // no number: nothing moves
        {Script().key("2").line("2.5"), 498, 999999802},               // halves to even
        {Script().key("2").line("-1").line("1E30").line("3"), 497, 999999803},
    };
    for (const Case& c : cases) {
        CharaGame t(3);
        t.g.ROSTER_TOTALS(0, tot::gold) = 500;
        t.g.ROSTER_TOTALS(1, tot::gold) = 999999800;
        Script s = Script().key("2").key("1").key("2");  // the giver itself is refused first
        for (const auto& i : c.how.items) s.items.push_back(i);
        ASSERT_TRUE(t.run(CHARA, s.key("0")));
        EXPECT_EQ(t.g.ROSTER_TOTALS(0, tot::gold), c.mine);
        EXPECT_EQ(t.g.ROSTER_TOTALS(1, tot::gold), c.theirs);
    }
}

TEST_F(CharaTest, GivingGoldAlwaysHasAWayBack) {
    struct Case {
        const char* what;
        int size;
        float third;           // party cell 3
        std::int32_t mine, theirs;  // before; neither changes
        Script s;              // ends in the command menu
    };
    const Case cases[] = {
        // An amount of 0 returns even when no other amount could be given.
        {"receiver above the ceiling", 3, 3, 500, 1000000005, Script().key("2").key("2").key("2").line("5").line("0")},
        {"giver in debt", 3, 3, -1, 0, Script().key("2")},
        // The giver's own row in another cell is the giver.
        {"giver named twice", 3, 1, 500, 0, Script().key("2").key("3").key("0")},
        {"a party of two naming the giver twice", 2, 0, 500, 0, Script().key("2")},
    };
    for (const Case& c : cases) {
        CharaGame t(3);
        t.g.PARTY(field::party::size) = static_cast<float>(c.size);
        if (c.size == 2) t.g.PARTY(field::party::members + 1) = 1;
        t.g.PARTY(field::party::members + 2) = c.third;
        t.g.ROSTER_TOTALS(0, tot::gold) = c.mine;
        t.g.ROSTER_TOTALS(1, tot::gold) = c.theirs;
        Script s = c.s;
        ASSERT_TRUE(t.run(CHARA, s.key("0"))) << c.what;
        EXPECT_EQ(t.g.ROSTER_TOTALS(0, tot::gold), c.mine) << c.what;
        EXPECT_EQ(t.g.ROSTER_TOTALS(1, tot::gold), c.theirs) << c.what;
    }
}

TEST_F(CharaTest, GivingAnItemKeepsWhatIsKnownOfIt) {
    give(g, 0, 1, 30);
    give(g, 0, 2, 31, 1);
    give(g, 0, 3, 32, 0, 0);
    give(g, 0, 4, 30);
    give(g, 1, 1, 31);
    // Slot 3 goes; then the equipped one is refused with a message; then back.
    ASSERT_TRUE(run(CHARA, Script().key("3").key("3").key("2").key("0").key("0")));
    EXPECT_EQ(roster_slot(g, 1, 2), 32);  // still unidentified
    EXPECT_EQ(roster_slot(g, 0, 3), 10030);
    EXPECT_EQ(roster_slot(g, 0, 4), 0);
    EXPECT_EQ(roster_slot(g, 0, 2), 11031);
}

TEST_F(CharaTest, DiscardingClosesTheGapAndKeepsWornItems) {
    for (int s = 1; s <= 5; ++s) give(g, 0, s, 29 + s % 3, s == 1 ? 2 : 0);
    ASSERT_TRUE(run(CHARA, Script().key("7").key("1").key("3").key("0")));
    EXPECT_EQ(roster_slot(g, 0, 1), 12030);          // stuck under its curse
    EXPECT_EQ(slot_item(roster_slot(g, 0, 3)), 30);  // slot 4 moved up
    EXPECT_EQ(slot_item(roster_slot(g, 0, 4)), 31);
    EXPECT_EQ(roster_slot(g, 0, 5), 0);
}

struct IdentifyGame : CharaGame {
    IdentifyGame() {
        g.CLASSES(7, field::classes::flags) = 1101;
        g.ROSTER(0, ro::profile) = 107;
        set_roster_level(g, 0, 5);
        g.WORK.difficulty = 20;
        give(g, 0, 1, 31, 1, 0);  // an unidentified armour, worn
        give(g, 0, 2, 30, 0, 1);
        give(g, 0, 3, 30, 0, 0);  // an unidentified weapon
    }
};

TEST_F(CharaTest, IdentificationRolls) {
    struct Case {
        int ability;
        double draw;
        bool cursed;
        int kind;  // of item 30
        float slot3, slot2;
    };
    const Case cases[] = {
        {10, 0.30, true, 0, 10030, 10030},  // C 55: R 30 succeeds
        {10, 0.60, true, 0, 30, 10030},     // R 60 fails with the message
        {10, 0.80, false, 0, 30, 10030},    // R 80: the curse test, not cursed: a failure
        {10, 0.80, true, 0, 12030, 10030},  // cursed: the first weapon comes off, this one is stuck
        {10, 0.80, true, 6, 30, 10030},     // belongings never curse
        {30, 0.96, true, 0, 12030, 10030},  // C 95, but above 95 is always the curse test
        {9, 0.52, true, 0, 10030, 10030},   // C 48 + 5: R 52 succeeds
        {9, 0.54, true, 0, 30, 10030},      // R 54 fails
    };
    for (const Case& c : cases) {
        IdentifyGame t;
        set_ability(t.g, 0, 2, c.ability);
        if (c.cursed) t.curse(30);
        t.g.ITEMS(30, it::kind) += static_cast<float>(c.kind);
        t.p.script_draw(c.draw);
        // Position 2 of the list is slot 3.
        ASSERT_TRUE(t.run(CHARA, Script().key("8").key("2").key("0"))) << c.draw;
        EXPECT_EQ(t.g.ROSTER(0, ro::items + 2), c.slot3) << c.ability << " " << c.draw;
        EXPECT_EQ(t.g.ROSTER(0, ro::items + 1), c.slot2) << c.ability << " " << c.draw;
        EXPECT_EQ(t.g.ROSTER(0, ro::items), 1031) << c.draw;  // the armour is another kind
    }
    IdentifyGame none;
    none.g.WORK.difficulty = 0;  // no scale: the ability term is 0, C = 55
    none.p.script_draw(0.54);
    ASSERT_TRUE(none.run(CHARA, Script().key("8").key("2").key("0")));
    EXPECT_EQ(none.g.ROSTER(0, ro::items + 2), 10030);
}

struct EquipGame : CharaGame {
    EquipGame() {
        make_item(g, 40, {.kind = 0, .weight = 4, .name = "短剣"});
        make_item(g, 41, {.kind = 8, .weight = 4, .name = "大剣"});
        make_item(g, 42, {.kind = 3, .weight = 4, .name = "小盾"});
        make_item(g, 43, {.kind = 9, .weight = 4, .name = "大盾"});
        make_item(g, 44, {.kind = 1, .weight = 10, .name = "鎧"});
    }
    void holding(int shown) {
        g.RULES(ru::use_races) = 0;
        g.RACES(0, field::races::holding) = static_cast<float>(holding_code(shown) * 10000 + 80);
    }
    int worn(int s) const { return slot_equip(roster_slot(g, 0, s)); }
};

TEST_F(CharaTest, HoldingPowerDecidesWhatTheHandsTake) {
    struct Case {
        int power;
        const char* keys;  // answers of the steps that ask
        int weapon, large_weapon, shield, large_shield;
    };
    const Case cases[] = {
        {0, "", 0, 0, 0, 0},     // nothing for the hands, nothing asked
        {2, "11", 1, 0, 1, 0},   // a dagger leaves one hand: the large shield is not offered
        {2, "21", 0, 1, 0, 0},   // the large sword takes both
        {4, "222", 0, 1, 0, 1},  // large sword and large shield
        {1, "11", 1, 0, 0, 0},   // one hand: no large items, and a dagger fills it
    };
    for (const Case& c : cases) {
        EquipGame t;
        t.holding(c.power);
        give(t.g, 0, 1, 40, 1);
        give(t.g, 0, 2, 41, 1);
        give(t.g, 0, 3, 42, 1);
        give(t.g, 0, 4, 43, 1);
        ASSERT_TRUE(t.run(CHARA, Script().key("4").keys(c.keys).key("0"))) << c.power << c.keys;
        EXPECT_EQ(t.worn(1), c.weapon) << c.power << c.keys;
        EXPECT_EQ(t.worn(2), c.large_weapon) << c.power << c.keys;
        EXPECT_EQ(t.worn(3), c.shield) << c.power << c.keys;
        EXPECT_EQ(t.worn(4), c.large_shield) << c.power << c.keys;
    }
    // Holding before curses: a cursed large sword with one hand comes off without a message.
    EquipGame cursed;
    cursed.holding(1);
    cursed.curse(41);
    give(cursed.g, 0, 1, 41, 1);
    ASSERT_TRUE(cursed.run(CHARA, Script().key("4").key("0")));
    EXPECT_EQ(cursed.worn(1), 0);
}

TEST_F(CharaTest, RulesCursesAndWeight) {
    // Evil only: with violation bit 0 set the good character is never offered it.
    EquipGame barred;
    barred.g.ITEMS(44, it::kind) += 30;
    barred.g.ITEMS(44, it::violation) = 10;
    give(barred.g, 0, 1, 44);
    ASSERT_TRUE(barred.run(CHARA, Script().key("4").key("1").key("0")));
    EXPECT_EQ(barred.worn(1), 0);
    // Without the bit it is offered, put on and curses; the next pass shows the curse at once.
    EquipGame taken;
    taken.g.ITEMS(44, it::kind) += 30;
    give(taken.g, 0, 1, 44);
    ASSERT_TRUE(taken.run(CHARA, Script().key("4").key("1").key("4").key("0")));
    EXPECT_EQ(taken.worn(1), 1);

    // Weight: equal to strength x factor passes; one more says so and asks again.
    for (int extra : {0, 1}) {
        EquipGame w;
        w.g.RULES(ru::item_weight) = 1;
        w.g.RULES(ru::weight_limit) = 1;  // limit: strength 10
        make_item(w.g, 44, {.kind = 1, .weight = 10 + extra, .name = "鎧"});
        give(w.g, 0, 1, 44);
        const Script s =
            extra == 0 ? Script().key("4").key("1").key("0") : Script().key("4").key("1").key("0").key("0");
        ASSERT_TRUE(w.run(CHARA, s)) << extra;
        EXPECT_EQ(w.worn(1), extra == 0 ? 1 : 0) << extra;
    }
    // A cursed armour that alone outweighs the limit ends the command instead of asking for ever.
    EquipGame stuck;
    stuck.g.RULES(ru::item_weight) = 1;
    stuck.g.RULES(ru::weight_limit) = 1;
    make_item(stuck.g, 44, {.kind = 1, .weight = 11, .name = "鎧"});
    give(stuck.g, 0, 1, 44, 2);
    ASSERT_TRUE(stuck.run(CHARA, Script().key("4").key("0")));
    EXPECT_EQ(stuck.worn(1), 2);
    // So does a worn item that no step offers (belongings marked worn by the editor).
    EquipGame never;
    never.g.RULES(ru::item_weight) = 1;
    never.g.RULES(ru::weight_limit) = 1;
    make_item(never.g, 45, {.kind = 6, .weight = 11, .name = "石"});
    give(never.g, 0, 1, 45, 1);
    ASSERT_TRUE(never.run(CHARA, Script().key("4").key("0")));
}

TEST_F(CharaTest, UsingAnItemsSpell) {
    // Holy spell 1: heals the user (scope 1).
    g.SPELLS(1, 0) = 1 + 10 * 50;
    g.SPELLS(1, 1) = 1;
    g.SPELLS(1, field::spells::effect) = 1;
    g.SPELLS(1, field::spells::parameters) = 1;
    struct Case {
        int kind, equip, carry;
        int chance;
        bool used;  // a draw was taken for the break roll
        int after;  // the item in the slot afterwards
    };
    const Case cases[] = {
        {0, 0, 0, 100, false, 30},  // a weapon must be worn
        {0, 0, 1, 100, true, 1},    // unless its spell works carried; chance 100 always breaks
        {0, 1, 0, 0, true, 30},     // worn: works; chance 0 never breaks
        {6, 0, 0, 100, true, 1},    // belongings always work
    };
    for (const Case& c : cases) {
        CharaGame t;
        for (int f = 0; f < 3; ++f) t.g.SPELLS(1, f) = g.SPELLS(1, f);
        t.g.SPELLS(1, field::spells::parameters) = 1;
        t.g.ITEMS(30, it::kind) = static_cast<float>(c.kind);
        t.g.ITEMS(30, it::use_spell) = static_cast<float>(1 + 100 * c.chance);
        t.g.ITEMS(30, it::carry_mask) = static_cast<float>(c.carry);
        give(t.g, 0, 1, 30, c.equip);
        t.p.script_draw(0.999);
        ASSERT_TRUE(t.run(CHARA, Script().key("5").key("1").key("0").key("0")));
        EXPECT_EQ(t.p.draws_taken() == 1, c.used) << c.kind << c.equip << c.carry;
        EXPECT_EQ(slot_item(roster_slot(t.g, 0, 1)), c.after) << c.kind << c.equip << c.carry;
    }
}

// An item's teleport: what the spell left decides where the menu goes, whether the item broke or
// not (the break writes the slot number into the same cell).
TEST_F(CharaTest, AnItemsTeleportOutlivesItsBreakRoll) {
    struct Case {
        const char* answers;  // floors up, north, east
        double roll;          // the break roll: below 0.5 breaks
        int code;             // what the teleport leaves
        int position;
    };
    const Case cases[] = {
        {"023", 0.0, 1000, 307},   // moved on the floor, the item broke
        {"023", 0.99, 1000, 307},  // and kept
        {"900", 0.0, 9000, 0},     // out into the air above the town
        {"00K", 0.0, 8000, 5},     // into the rock west of the floor
    };
    for (const Case& c : cases) {
        CharaGame t;
        t.g.RULES(ru::floor_count) = 3;
        t.g.PARTY(field::party::floor_facing) = 201;
        t.g.PARTY(field::party::position) = 5;  // x 0, y 5
        t.g.SPELLS(54, 0) = 1 + 10 * 50;
        t.g.SPELLS(54, 1) = 1;
        t.g.SPELLS(54, field::spells::effect) = 14;
        t.g.ITEMS(32, it::use_spell) = 54 + 100 * 50;  // breaks at half the rolls
        give(t.g, 0, 1, 32);
        t.p.script_draw(c.roll);
        Script s = Script().key("5").key("1");
        for (const char* k = c.answers; *k != 0; ++k) s.key(std::string(1, *k));
        s.key(" ");
        // The menu is left without its "0".
        ASSERT_TRUE(t.run(CHARA, s)) << c.code << " " << c.roll;
        EXPECT_EQ(t.g.WORK.spell_code, c.code) << c.roll;
        EXPECT_EQ(t.g.PARTY(field::party::position), c.position) << c.code;
        EXPECT_EQ(slot_item(roster_slot(t.g, 0, 1)), c.roll < 0.5 ? 1 : 32) << c.code;
        EXPECT_EQ(t.p.draws_taken(), 1);
        EXPECT_EQ(t.row(9).find("空中に飛び出してしまった !") != std::string::npos, c.code == 9000) << c.code;
    }
}

TEST_F(CharaTest, CastingAHealingSpellOnAnotherMember) {
    // Holy spell 1, level 1: heals one chosen member in full.
    g.SPELLS(1, 0) = 1 + 10 * 50;
    g.SPELLS(1, 1) = 1;
    g.SPELLS(1, field::spells::effect) = 1;
    g.SPELLS(1, field::spells::parameters) = 2;
    g.SPELLS(1, field::spells::parameters + 1) = 99;
    g.SPELL_NAMES(1) = sj("ヒール");
    g.WORK.holy_spells = 1;
    g.WORK.message_time = 0;
    set_knows_spell(g, 0, 1, true);
    g.ROSTER_TOTALS(0, field::roster_totals::holy_max) = 1;
    g.ROSTER_TOTALS(0, field::roster_totals::holy_now) = 1;
    g.ROSTER(1, field::roster::hp) = 3;
    // cast, spell 1, member 2; then leave the menu
    ASSERT_TRUE(run(CHARA, Script().key("1").key("1").key("2").key("0")));
    EXPECT_EQ(g.ROSTER(1, field::roster::hp), 8);
    EXPECT_EQ(g.ROSTER_TOTALS(0, field::roster_totals::holy_now), 0);
}

// Row 0 casts from a school (0 holy, 1 magic) whose list holds n spells of level 1, each healing
// its caster; it knows only the one at list position `entry` and has one use of level 1.
struct CastGame : CharaGame {
    CastGame(int school, int n, int entry) : spell(40 * school + entry) {
        for (int s = 40 * school + 1; s <= 40 * school + n; ++s) {
            set_spell_in_use(g, s, true);
            set_spell_level(g, s, 1);
            set_spell_effect(g, s, 1);
            set_spell_parameter(g, s, 0, 1);
        }
        g.WORK(work_run::school_spells + school) = static_cast<float>(n);  // counted when play starts
        set_knows_spell(g, 0, spell, true);
        g.ROSTER_TOTALS(0, school == 0 ? tot::holy_max : tot::magic_max) = 1;
        g.ROSTER_TOTALS(0, school == 0 ? tot::holy_now : tot::magic_now) = 1;
        g.ROSTER_TOTALS(0, tot::experience) = 5000;
        g.WORK.message_time = 0;
    }
    int spell;
};

TEST_F(CharaTest, CastingFromTheMenu) {
    struct Setup {
        int n = 1, entry = 1, school = 0, effect = 1, memory = 0, level = 1;
        bool dungeon = false;
        float exp_base = 1000;
    };
    struct Outcome {
        bool paid = false;
        int level = 1;  // 0: lost
        std::int32_t experience = 5000;
        bool known = true;
    };
    struct Case {
        const char* what;
        Setup set;
        Script choice;  // after the cast command: the entry, and the answer to a question
        Outcome out;
    };
    const Script one = Script().key("1");
    // Entry 9 heads the second column: 24 spells are 18 wide in columns of 24, 25 are 16 wide in
    // columns of 20, 33 are 12 wide in columns of 16; a click on the column's left edge misses.
    const Case cases[] = {
        {"18 wide", {.n = 24, .entry = 9}, Script().click(202, 240), {.paid = true}},
        {"18 wide, edge", {.n = 24, .entry = 9}, Script().click(201, 240), {}},
        {"16 wide", {.n = 25, .entry = 9}, Script().click(170, 240), {.paid = true}},
        {"16 wide, edge", {.n = 25, .entry = 9}, Script().click(169, 240), {}},
        {"12 wide", {.n = 33, .entry = 9}, Script().click(138, 240), {.paid = true}},
        {"12 wide, edge", {.n = 33, .entry = 9}, Script().click(137, 240), {}},
        {"= is entry 40", {.n = 40, .entry = 40}, Script().key("="), {.paid = true}},
        {"= beyond a short list", {.n = 24, .entry = 24}, Script().key("="), {}},
        // What town refuses; the dungeon takes the same holy spell, and refuses a magic chest spell.
        {"holy 13 in town", {.effect = 13}, one, {}},
        {"holy 13 in the dungeon", {.effect = 13, .dungeon = true}, one, {.paid = true}},
        {"magic 14 in town", {.school = 1, .effect = 14}, one, {}},
        {"magic 16 in the dungeon", {.school = 1, .effect = 16, .dungeon = true}, one, {.paid = true}},
        {"magic 18 in the dungeon", {.school = 1, .effect = 18, .dungeon = true}, one, {}},
        // The memory question and what the spell costs the caster.
        {"level 2 to 1", {.memory = 1, .level = 2}, Script().key("1").key("Y"), {true, 1, 0}},
        {"level 1 is lost", {.memory = 1}, Script().key("1").enter(), {true, 0, 0}},
        {"no", {.memory = 1, .level = 2}, Script().key("1").key("0"), {.level = 2}},
        {"level and spell", {.memory = 3, .level = 3}, Script().key("1").key("y"), {true, 2, 1000, false}},
        {"spell only", {.memory = 2}, Script().key("1").key("5"), {.paid = true, .known = false}},
        {"experience held at 1e9",
         {.memory = 1, .level = 3, .exp_base = 3e9f},
         Script().key("1").key("+"),
         {true, 2, 1000000000}},
    };
    for (const Case& c : cases) {
        CastGame t(c.set.school, c.set.n, c.set.entry);
        set_spell_effect(t.g, t.spell, c.set.effect);
        set_spell_memory(t.g, t.spell, c.set.memory);
        set_roster_level(t.g, 0, c.set.level);
        t.g.CLASSES(0, field::classes::exp_base) = c.set.exp_base;
        if (c.set.dungeon) t.g.PARTY(field::party::floor_facing) = 100;
        Script s = Script().key("1");
        for (const auto& i : c.choice.items) s.items.push_back(i);
        // A refused choice waits again: "0" goes back, and "0" leaves the menu.
        ASSERT_TRUE(t.run(CHARA, s.key("0").key("0"))) << c.what;
        const int now = c.set.school == 0 ? tot::holy_now : tot::magic_now;
        EXPECT_EQ(t.g.ROSTER_TOTALS(0, now), c.out.paid ? 0 : 1) << c.what;
        EXPECT_EQ(roster_level(t.g, 0), c.out.level) << c.what;
        EXPECT_EQ(t.g.ROSTER(0, ro::status), c.out.level == 0 ? 30000 : 1) << c.what;
        EXPECT_EQ(t.g.ROSTER_TOTALS(0, tot::experience), c.out.experience) << c.what;
        EXPECT_EQ(knows_spell(t.g, 0, t.spell), c.out.known) << c.what;
    }
}

}  // namespace
