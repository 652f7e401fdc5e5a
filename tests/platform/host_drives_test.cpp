/*
 * Tests that map_host_drives gives drive C to the home folder and the next letters to one user's
 * volume folders found under the given mount roots, and returns the letters it assigned. The same
 * Files object then resolves each letter to its folder, so the tests check both the letter string
 * and resolve and find on the mapped paths.
 */
#include "platform/host_drives.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files.h"
#include "support/harness.h"

namespace {

namespace fs = std::filesystem;

TEST(HostDrives, HomeIsCAndTheUsersVolumesFollowInNameOrder) {
    harness::TempDir root;
    fs::create_directories(root.path() / "home");
    fs::create_directories(root.path() / "media/ann/USB");
    fs::create_directories(root.path() / "media/ann/CARD");
    fs::create_directories(root.path() / "run/ann/DISC");
    fs::create_directories(root.path() / "media/bob/OTHER");
    root.write("media/ann/stray-file", "x");
    fs::create_directories(root.path() / "media/ann/USB/RPGBGM");
    root.write("media/ann/USB/RPGBGM/1-CITY.MID", "x");

    plat::Files files(root.path() / "home");
    // CARD, DISC and USB sort by name across both roots, giving D, E and F; bob's volume and the
    // stray file get no letter, so G stays unmapped.
    const std::string letters = plat::map_host_drives(files, root.path() / "home", "ann",
                                                      {root.path() / "media", root.path() / "run"});
    EXPECT_EQ(letters, "CDEF");
    EXPECT_EQ(files.resolve("C:\\"), root.path() / "home");
    EXPECT_EQ(files.resolve("D:\\"), root.path() / "media/ann/CARD");
    EXPECT_EQ(files.resolve("E:\\"), root.path() / "run/ann/DISC");
    EXPECT_EQ(files.find("F:\\RPGBGM\\1-CITY.MID"), std::vector<std::string>{"1-CITY.MID"});
    EXPECT_TRUE(files.resolve("G:\\").empty());
}

// Without a home folder and without volumes, C is still offered: the game folder.
TEST(HostDrives, WithoutAHomeCIsTheGameFolder) {
    harness::TempDir root;
    plat::Files files(root.path());
    // The home folder is missing, so C falls back to the Files root; an empty user name matches no
    // volume.
    EXPECT_EQ(plat::map_host_drives(files, root.path() / "missing", "", {root.path()}), "C");
    EXPECT_EQ(files.resolve("C:\\"), root.path());
    EXPECT_TRUE(files.resolve("D:\\").empty());
}

}  // namespace
