// Values at the edge of what a data file gives back: a writer writes them, or refuses them as a
// failed write before the old file is touched; and the counters that play raises stay where every
// key can still store them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "data/characters.h"
#include "data/classes.h"
#include "data/file_lines.h"
#include "data/floor_file.h"
#include "data/scramble.h"
#include "data/system_file.h"
#include "platform/files.h"
#include "platform/numfmt.h"
#include "support/file_keys.h"
#include "support/headless_game.h"
#include "support/scenario_builder.h"

namespace {

using harness::error_of;

constexpr int kKills = field::roster::kills;
constexpr int kAge = field::roster::age;

bool temporaries_left(const harness::TempDir& dir) {
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        if (e.path().filename().string().find(".tmp") != std::string::npos) return true;
    return false;
}

// What a system file saved with `key` adds to ITEMS(i, k).
float item_offset(plat::Platform& p, int key, int i, int k) {
    auto zero = std::make_unique<Game>(p);
    scramble::system_tables(*zero, key, scramble::Dir::Add, true);
    return zero->ITEMS(i, k);
}

}  // namespace

// The check itself, against the real reader: what it lets through reads back as the same single,
// what it refuses is error 67 with the old file as it was.
TEST(WriteLimits, AFileIsWrittenOnlyWhenEveryValueReadsBack) {
    constexpr float kMax = std::numeric_limits<float>::max();
    struct Case {
        double real;
        bool written;
    };
    const Case reals[] = {
        {999999, true},
        {-999999, true},
        {1000000, true},
        {1200000, true},
        {1000001, false},
        {-1000001, false},
        {1234567, false},
        {-1314339, false},
        {0.5, true},
        {-0.25, true},
        {1.0f / 3, false},
        {1e30f, true},
        {3.1415927e30f, false},
        {kMax, false},
        {0, true},
        {std::numeric_limits<float>::infinity(), false},
        {std::nan(""), false},
    };
    harness::TempDir dir;
    plat::Files f(dir.path());
    for (const Case& c : reals) {
        dir.write("T.DAT", "old\r\n");
        datafile::Lines lines;
        lines.text("name");
        lines.real(c.real);
        const int error = error_of([&] { lines.write_to(f, "T.DAT"); });
        EXPECT_FALSE(f.is_open()) << c.real;
        EXPECT_FALSE(temporaries_left(dir)) << c.real;
        if (!c.written) {
            EXPECT_EQ(error, 67) << c.real;
            EXPECT_EQ(dir.read("T.DAT"), "old\r\n") << c.real;
            continue;
        }
        ASSERT_EQ(error, 0) << c.real;
        f.open_input("T.DAT");
        EXPECT_EQ(f.read_text(), "name");
        EXPECT_EQ(static_cast<float>(f.read_real()), static_cast<float>(c.real)) << c.real;
        f.close_all();
    }

    // 32-bit whole numbers are written with all their digits; beyond them the reader gives up.
    const std::int64_t top = std::numeric_limits<std::int32_t>::max();
    const std::int64_t bottom = std::numeric_limits<std::int32_t>::min();
    for (const std::int64_t v : {top, bottom, top + 1, bottom - 1}) {
        dir.write("T.DAT", "old\r\n");
        datafile::Lines lines;
        lines.whole(v);
        const bool fits = v >= bottom && v <= top;
        EXPECT_EQ(error_of([&] { lines.write_to(f, "T.DAT"); }), fits ? 0 : 67) << v;
        if (!fits) {
            EXPECT_EQ(dir.read("T.DAT"), "old\r\n") << v;
            continue;
        }
        f.open_input("T.DAT");
        EXPECT_EQ(f.read_whole(), v);
        f.close_all();
    }
}

// Each writer goes through the check: a stored value of 1,000,001 (written 1E+06) fails the save
// before anything is written. The scenario save checks both files first, so a value of the
// character file, written second, keeps the system file too; and its tables are plain again.
TEST(WriteLimits, EveryWriterRefusesBeforeItWrites) {
    enum class Target { SystemTable, CharacterTable, Floor };
    for (const Target target : {Target::SystemTable, Target::CharacterTable, Target::Floor}) {
        harness::HeadlessGame t;
        builder::fill_scenario(t.g);
        builder::write_scenario(t.g, 1);
        builder::fill_floor(t.g, 1);
        const std::string old_s = t.file("1-S.DAT"), old_c = t.file("1-C.DAT"), old_f = t.file("1-1F.DAT");
        int error = 0;
        if (target == Target::Floor) {
            const int key = harness::next_file_key(t, 5);
            t.g.FLOOR_MAP(3, 4, 0) = static_cast<float>(1000001 - scramble::floor_plane_offset(0, key, 3, 4));
            error = error_of([&] { write_floor_file(t.g, 1); });
        } else {
            // The system key is drawn first, the character key second.
            if (target == Target::SystemTable)
                t.g.ITEMS(5, 3) = 1000001 - item_offset(t.p, harness::next_file_key(t, 5), 5, 3);
            else
                t.g.ROSTER(2, kAge) =
                    1000001 - harness::roster_offset(t.p, harness::next_file_key(t, 5, 1), 2, kAge);
            const float plain_item = t.g.ITEMS(5, 3), plain_age = t.g.ROSTER(2, kAge);
            error = error_of([&] { write_scenario_files(t.g); });
            EXPECT_EQ(t.g.ITEMS(5, 3), plain_item);
            EXPECT_EQ(t.g.ROSTER(2, kAge), plain_age);
        }
        const int n = static_cast<int>(target);
        EXPECT_EQ(error, 67) << n;
        EXPECT_EQ(t.file("1-S.DAT"), old_s) << n;
        EXPECT_EQ(t.file("1-C.DAT"), old_c) << n;
        EXPECT_EQ(t.file("1-1F.DAT"), old_f) << n;
        EXPECT_FALSE(temporaries_left(t.dir)) << n;
    }
}

// The bounds come from the scramble: under every key a writer can draw, a roster holding each
// field's bound in every row stores six digits at most, and some key stores exactly 999,999, so
// the bound is the largest that always fits. The totals likewise stay within 32 bits, the spell
// uses reaching the top.
TEST(WriteLimits, TheBoundsFitEveryKeyAndNoLargerValueDoes) {
    harness::HeadlessGame t;
    auto full = std::make_unique<Game>(t.p);
    for (int row = 0; row < field::roster::rows; ++row) {
        for (int f = 0; f < field::roster::fields; ++f)
            full->ROSTER(row, f) = static_cast<float>(max_storable_roster(f));
        for (int k = 0; k < 6; ++k) full->ROSTER_TOTALS(row, k) = total_ceiling(k);
    }
    double most[field::roster::fields] = {};
    std::int64_t most_total[6] = {};
    auto scratch = std::make_unique<Game>(t.p);
    for (int key = 1000; key <= 9999; ++key) {
        scratch->ROSTER = full->ROSTER;
        scratch->ROSTER_TOTALS = full->ROSTER_TOTALS;
        ASSERT_EQ(error_of([&] { scramble::character_tables(*scratch, key, scramble::Dir::Add); }), 0) << key;
        for (int row = 0; row < field::roster::rows; ++row) {
            for (int f = 0; f < field::roster::fields; ++f)
                most[f] = std::max<double>(most[f], scratch->ROSTER(row, f));
            for (int k = 0; k < 6; ++k)
                most_total[k] = std::max<std::int64_t>(most_total[k], scratch->ROSTER_TOTALS(row, k));
        }
    }
    for (int f = 0; f < field::roster::fields; ++f) EXPECT_EQ(most[f], 999999) << f;
    for (int k = field::roster_totals::holy_now; k < 6; ++k)
        EXPECT_EQ(most_total[k], std::numeric_limits<std::int32_t>::max()) << k;
    EXPECT_EQ(total_ceiling(field::roster_totals::gold), 1000000000);
    EXPECT_EQ(total_ceiling(field::roster_totals::experience), 1000000000);
    EXPECT_EQ(max_storable_roster(kKills), 997302);
    EXPECT_EQ(max_storable_roster(kAge), 997302);
}

TEST(WriteLimits, CountersAreHeldAtTheirBound) {
    const auto top = static_cast<float>(max_storable_roster(kKills));
    ASSERT_EQ(top, max_storable_roster(kAge));
    struct RosterCase {
        void (*add)(Game&, int, int);
        int f;
        float before;
        int n;
        float after;
    };
    const RosterCase roster[] = {
        {add_kills, kKills, 5, 3, 8},
        {add_kills, kKills, top - 1, 1, top},
        {add_kills, kKills, top, 1, top},
        {add_kills, kKills, top - 3, 2000000000, top},
        {add_kills, kKills, top + 50, 0, top},  // a damaged value comes back to the bound
        {add_age_days, kAge, -32000, 365, -31635},
        {add_age_days, kAge, top - 1, 2, top},
    };
    harness::HeadlessGame t;
    for (const RosterCase& c : roster) {
        t.g.ROSTER(6, c.f) = c.before;
        c.add(t.g, 6, c.n);
        EXPECT_EQ(t.g.ROSTER(6, c.f), c.after) << c.f << " " << c.before << " + " << c.n;
    }

    namespace totals = field::roster_totals;
    const std::int32_t spell_top = total_ceiling(totals::holy_max);
    struct TotalCase {
        int k;
        std::int32_t before;
        double n;
        std::int32_t after;
    };
    const TotalCase cases[] = {
        {totals::gold, 100, 250, 350},
        {totals::gold, 100, -30, 70},
        {totals::gold, 999999999, 1, 1000000000},
        {totals::gold, 1000000000, 1, 1000000000},
        {totals::gold, 1500000000, 0, 1000000000},
        {totals::experience, 999999990, 100, 1000000000},
        {totals::experience, 10, 0.5, 10},  // a real share rounds half to even
        {totals::experience, 11, 0.5, 12},
        {totals::holy_max, spell_top - 1, 5, spell_top},
        {totals::magic_now, 0, 3e12, total_ceiling(totals::magic_now)},
    };
    for (const TotalCase& c : cases) {
        t.g.ROSTER_TOTALS(6, c.k) = c.before;
        add_total(t.g, 6, c.k, c.n);
        EXPECT_EQ(t.g.ROSTER_TOTALS(6, c.k), c.after) << c.k << " " << c.before << " + " << c.n;
    }
}

// A kit that keeps a typed requirement's fraction writes it with the file's offset. Such a
// scenario opens, saves under whatever keys are drawn, and opened again admits the same abilities.
TEST(WriteLimits, FineClassRequirementsFromAnotherKitSaveUnderAnyKey) {
    constexpr int k = 2, a = 3;
    constexpr std::size_t line = 614 + 20 * k + field::classes::min_ability + a;  // CLASSES from 614
    for (const float typed : {12.3f, 7.7f, 0.1f}) {
        harness::HeadlessGame t;
        builder::fill_scenario(t.g);
        t.g.CLASSES(k, field::classes::min_ability + a) = 12;
        builder::write_scenario(t.g, 1);
        const std::string file = t.file("1-S.DAT");
        const double stored = plat::val(builder::lines(file)[line - 1]);
        t.dir.write("1-S.DAT", builder::with_line(file, line, plat::print_form(stored - 12 + typed)));

        auto opened = std::make_unique<Game>(t.p);
        opened->FILE_STEMS(1) = "1";
        read_system_file_for_play(*opened);
        const float before = opened->CLASSES(k, field::classes::min_ability + a);
        ASSERT_NEAR(before, typed, 0.001) << typed;
        int refused = 0;
        for (int n = 0; n < 200; ++n)
            if (error_of([&] { write_scenario_files(*opened); }) != 0) ++refused;
        EXPECT_EQ(refused, 0) << typed;

        auto again = std::make_unique<Game>(t.p);
        again->FILE_STEMS(1) = "1";
        read_system_file_for_play(*again);
        const float after = again->CLASSES(k, field::classes::min_ability + a);
        for (int ability = -1; ability <= 41; ++ability)
            EXPECT_EQ(ability < before, ability < after) << typed << " against " << ability;
    }
    // The kept form stays in the same half of its whole step, so the list's rounded figure stays.
    const std::pair<float, float> forms[] = {{12.3f, 12.25f}, {12.6f, 12.75f}, {12.5f, 12.5f},  {12, 12},
                                             {0.1f, 0.25f},   {-0.3f, -0.25f}, {39.99f, 39.75f}};
    for (const auto& [v, kept] : forms) EXPECT_EQ(requirement_in_file_form(v), kept) << v;
}
