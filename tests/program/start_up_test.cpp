/*
 * Runs the program headless on a closing script to check two start-up effects: the generator is
 * seeded from the seconds of the time of day at start, and leftover save temporaries are deleted
 * while the finished file stays.
 */
#include <gtest/gtest.h>

#include "support/harness.h"

namespace {

TEST(StartUp, SeedsTheGeneratorWithTheSecondsOfTheTimeOfDay) {
    auto first_draw = [](std::int64_t start_ms) {
        harness::Run r(plat::Script().close());
        r.p.set_start_time(start_ms);
        r.run();
        return r.p.rnd();
    };
    harness::HeadlessGame reference;
    reference.p.randomize(56);
    const double want = reference.p.rnd();
    // 12:34:56 and 01:02:56.999 both give seed 56, so hours, minutes and milliseconds do not
    // count; 12:34:57 must give a different first draw.
    EXPECT_EQ(first_draw((12 * 3600 + 34 * 60 + 56) * 1000LL), want);
    EXPECT_EQ(first_draw((1 * 3600 + 2 * 60 + 56) * 1000LL + 999), want);
    EXPECT_NE(first_draw((12 * 3600 + 34 * 60 + 57) * 1000LL), want);
}

TEST(StartUp, RemovesTheTemporariesOfSavesCutShort) {
    harness::Run r(plat::Script().close());
    const std::string leftover = "1-C.DAT.tmp" + std::to_string(harness::ended_process()) + "-0";
    r.dir.write(leftover, "half a file");
    r.dir.write("1-C.DAT", "whole");
    r.run();
    EXPECT_FALSE(r.dir.exists(leftover));
    EXPECT_EQ(r.file("1-C.DAT"), "whole");
}

}  // namespace
