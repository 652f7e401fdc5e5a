// The sample scenarios of samples/: made again from their seeds they are the same bytes, each opens
// for play and for the editor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/characters.h"
#include "samples.h"
#include "support/harness.h"

namespace {

// Reads a shipped sample's bytes by opening a TempDir on the shipped folder, the same reader the
// test uses for the files it writes itself.
std::string shipped(const std::string& name) {
    return harness::TempDir(samples::shipped_folder()).read(name);
}

// A run whose folder holds the shipped samples, as run.sh leaves a fresh game folder.
struct SampleRun : harness::Run {
    // Before the run, every file that sample_files finds in the shipped folder is written into
    // this run's own dir, so the scripts below can pick each sample by its stem.
    explicit SampleRun(const plat::Script& s) : harness::Run(s) {
        for (const std::string& name : samples::sample_files(samples::shipped_folder()))
            dir.write(name, shipped(name));
    }
};

TEST(SampleScenarios, AreMadeAgainToTheByteFromTheirSeeds) {
    harness::TempDir dir;
    const std::vector<std::string> made = samples::write_all(dir.path());
    const std::vector<std::string> want{"1-1F.DAT", "1-2F.DAT", "1-3F.DAT", "1-4F.DAT", "1-C.DAT",
                                        "1-S.DAT",  "2-1F.DAT", "2-2F.DAT", "2-3F.DAT", "2-C.DAT",
                                        "2-S.DAT",  "3-1F.DAT", "3-2F.DAT", "3-C.DAT",  "3-S.DAT"};
    EXPECT_EQ(made, want);
    // ASSERT stops the test when the shipped list differs, because the loop below reads each made
    // name back from the shipped folder; the message names the script that remakes them.
    ASSERT_EQ(samples::sample_files(samples::shipped_folder()), want) << "run scripts/make_samples.sh";
    for (const std::string& name : made)
        EXPECT_TRUE(dir.read(name) == shipped(name)) << name << " differs: run scripts/make_samples.sh";
}

TEST(SampleScenarios, EachIsPlayedFromTheMainMenuWithItsParty) {
    const struct {
        const char* stem;
        int party;
    } cases[] = {{"1", 6}, {"2", 1}, {"3", 6}};
    for (const auto& c : cases) {
        SampleRun r(plat::Script().key("1").key(c.stem).close());
        r.run();
        EXPECT_EQ(r.ended_by, "end") << c.stem << r.script_note;
        EXPECT_EQ(r.trail.back(), Section::TOWN_MENU) << c.stem;
        EXPECT_EQ(r.g.FILE_STEMS(1), c.stem);
        EXPECT_EQ(party_size(r.g), c.party) << c.stem;
    }
}

TEST(SampleScenarios, EachOpensInTheEditorWithoutAPassword) {
    for (const char* stem : {"1", "2", "3"}) {
        // Key 3 leads to the editor; the check is reaching its prompt with no password typed
        // anywhere in the script.
        SampleRun r(plat::Script().key("3").key(stem).close());
        r.run();
        EXPECT_EQ(r.ended_by, "end") << stem << r.script_note;
        EXPECT_EQ(r.trail.back(), Section::ENTER_EDITOR) << stem;
        EXPECT_EQ(r.at(8, 27), "どれを変更しますか ?") << stem;
    }
}

}  // namespace
