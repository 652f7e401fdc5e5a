// The scenario's goal reached from the main menu, and random input through every place.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "data/items.h"
#include "data/system_file.h"
#include "platform/platform.h"
#include "town/town_fixture.h"
#include "ui/ui.h"

namespace {

namespace fr = field::roster;
namespace frt = field::roster_totals;

// A new scenario in slot "1" with two characters in town; the first carries the goal item,
// identified, in slots 2, 5 and 8 of 8.
void write_new_scenario(harness::HeadlessGame& t) {
    Game w(t.p);
    FILL_DEFAULTS(w);
    set_default_scenario(w);
    w.FILE_STEMS(1) = "1";
    w.SCENARIO_ID(0) = builder::kIdentity;
    w.TERMS(field::terms::scenario_name) = sj("試験の迷宮");
    for (int k = 0; k < 4; ++k) w.CLASS_NAMES(k) = sj("戦士");
    builder::make_item(w, 120, builder::ItemSpec{.kind = 6, .price = 5, .name = "聖杯", .unknown = "杯"});
    for (int r = 0; r < 2; ++r) {
        w.ROSTER_NAMES(r) = r == 0 ? sj("太郎") : sj("花子");
        w.ROSTER(r, fr::status) = 1;
        w.ROSTER(r, fr::level) = 1;
        w.ROSTER(r, fr::profile) = 100;
        w.ROSTER(r, fr::hp) = w.ROSTER(r, fr::max_hp) = 10;
        w.ROSTER(r, fr::age) = kYoung;
    }
    for (int s = 1; s <= 8; ++s) builder::give(w, 0, s, 10 + s);
    for (int s : {2, 5, 8}) builder::give(w, 0, s, 120);
    w.ROSTER_TOTALS(1, frt::gold) = 999950000;
    builder::write_scenario(w, 1);
    t.g.FILE_STEMS(1) = "1";
}

TEST(Ending, FromTheMainMenuTheOfferingIsSavedWithTheCharacters) {
    // Play, slot 1; the pub: add 1, add 1, out; the castle: the ending, yes; the picker's "0";
    // save and quit, the closing notice's box.
    harness::Run r(
        S().keys("11").key("1").keys("11").keys("11").key("0").key("5").key("Y").key("0").key("9").click(
            300, 420));
    write_new_scenario(r);
    r.run();
    ASSERT_EQ(r.ended_by, "end") << r.script_note;
    EXPECT_TRUE(r.went_through(Section::GOAL_ENDING));
    EXPECT_TRUE(r.went_through(Section::OFFER_GOAL_ITEM));

    harness::Run later(r, S().keys("11"));
    later.run();
    const Game& g = later.g;
    const std::vector<double> left = {10011, 10013, 10014, 10016, 10017, 0, 0, 0};
    for (int s = 1; s <= 8; ++s) EXPECT_EQ(g.ROSTER(0, fr::items - 1 + s), left[s - 1]) << s;
    EXPECT_EQ(g.ROSTER_TOTALS(0, frt::experience), 100000);
    EXPECT_EQ(g.ROSTER_TOTALS(0, frt::gold), 100000);
    EXPECT_EQ(g.ROSTER_TOTALS(1, frt::gold), 1000000000);
    EXPECT_EQ(g.PARTY(field::party::size), 2);
}

// A town with six members, fourteen waiting, a stocked shop and carried items; with `damaged`,
// rule and roster values that no editor writes.
void fill_town(TownRun& t, bool damaged, unsigned seed) {
    name_click_routine(t.g);
    for (int r = 0; r < 6; ++r) t.join(r, "員", r == 3 ? 20000 : 1, 5, 9);
    for (int r = 6; r < 20; ++r) t.waiting(r, "待", r % 5 == 0 ? 1100 : 1);
    for (int i = 1; i <= 120; ++i) {
        builder::make_item(t.g, i, builder::ItemSpec{.kind = i % 10, .price = i * 37, .name = "品"});
        t.g.SHOP_STOCK(i) = static_cast<float>(i % 4);
    }
    for (int r = 0; r < 6; ++r) {
        t.set_gold(r, 100000);
        t.g.ROSTER_TOTALS(r, frt::experience) = 1000000;
        for (int s = 1; s <= 4; ++s) t.give(r, s, (r * 7 + s * 13) % 120 + 1, s % 3, s % 2);
    }
    t.g.RULES(field::rules::levelup_ability_mode) = static_cast<float>(seed % 3);
    t.g.RULES(field::rules::hp_gain_mode) = static_cast<float>(seed % 2);
    if (!damaged) return;
    t.g.RULES(field::rules::party_max) = 12;
    t.g.RULES(field::rules::item_slots) = 31;
    t.g.RULES(field::rules::ability_gain) = 77;
    t.g.RULES(field::rules::inn_hp) = -5;
    t.g.RULES(field::rules::inn_price + 1) = 3e9f;
    t.g.RULES(field::rules::goal_item) = 999;
    t.g.RACES(0, field::races::lifespan) = 3;
    t.g.RULES(field::rules::use_races) = 0;
    t.g.CLASSES(0, field::classes::hp_code) = 999;
    t.g.WORK.difficulty = seed % 4 == 0 ? -5 : 0;
    t.g.ROSTER(2, fr::profile) = 99999;
    t.g.ROSTER(4, fr::age) = 9e8f;
}

TEST(Ending, RandomInputThroughEveryPlaceWithDamagedTables) {
    // Seeded keys and clicks from the town; each run stops where it would leave the town and a
    // fresh town takes the next events. No run may end in a numbered error.
    const std::string keys = "0123456789ABCDEFKLNRUYabcdefknruy#+-*";
    std::set<Section> seen;
    for (unsigned seed = 1; seed <= 8; ++seed) {
        std::mt19937 rng(seed);
        int events = 0;
        while (events <= 3000) {
            TownRun t;
            fill_town(t, seed % 2 == 0, seed);
            t.p.set_feed([&rng, &keys, &events]() {
                if (++events > 3000) throw plat::ScriptEnded{"enough"};
                plat::ScriptItem i;
                if (rng() % 3 == 0) {
                    i.kind = plat::ScriptItem::Click;
                    i.x = static_cast<int>(rng() % 640);
                    i.y = static_cast<int>(rng() % 432);
                } else {
                    i.kind = plat::ScriptItem::Key;
                    i.text = std::string(1, keys[rng() % keys.size()]);
                }
                return i;
            });
            auto record = t.g.on_section;
            t.g.on_section = [record](Section s) {
                record(s);
                if (s == Section::NEW_EXPEDITION || s == Section::DUNGEON_ENTRY ||
                    s == Section::ENTER_EDITOR || s == Section::QUIT_PROGRAM)
                    throw plat::ScriptEnded{"left the town"};
            };
            t.enter(Section::TOWN_SCREEN);
            seen.insert(t.trail.begin(), t.trail.end());
            ASSERT_NE(t.ended_by, "error") << "seed " << seed << " error " << t.error_number;
        }
    }
    // Every place was reached.
    for (Section s : {Section::PUB_COMMANDS, Section::SHOP_BUY, Section::SHOP_SELL, Section::SHOP_IDENTIFY,
                      Section::FURTHER_JUDGMENT, Section::POINT_ALLOCATION, Section::TEMPLE_HELP_LIST,
                      Section::TEMPLE_DISPEL, Section::INN_ENTRY})
        EXPECT_TRUE(seen.count(s)) << static_cast<int>(s);
}

}  // namespace
