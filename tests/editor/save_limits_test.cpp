#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/characters.h"
#include "editor/editor_files.h"
#include "support/file_keys.h"
#include "support/headless_game.h"
#include "support/scenario_builder.h"

namespace {

// The editor's save of a damaged negative age: what reads back is saved and opens again; what does
// not is refused, reported as a value the file cannot store, naming its table, and waits for a key
// (here the window is closed instead), with both old files whole and the tables plain.
TEST(EditorSaveLimits, TheEditorSaveWritesWhatReadsBackAndOtherwiseEndsWithTheOldFiles) {
    constexpr int kAge = field::roster::age;
    struct Case {
        double stored;  // ROSTER(7, age) plus the character key's offset
        bool saved;
    };
    const Case cases[] = {{-999999, true}, {-1000000, true}, {-1000001, false}, {-1314339, false}};
    for (const Case& c : cases) {
        harness::HeadlessGame t;
        builder::fill_scenario(t.g);
        builder::write_scenario(t.g, 0);
        const std::string old_s = t.file("1-S.DAT"), old_c = t.file("1-C.DAT");
        // The system key is drawn first.
        const int key = harness::next_file_key(t, 3, 1);
        const auto age = static_cast<float>(c.stored - harness::roster_offset(t.p, key, 7, kAge));
        t.g.ROSTER(7, kAge) = age;
        EditorFiles ef;
        if (!c.saved) {
            t.play(plat::Script().close());
            EXPECT_THROW(SAVE_SCENARIO_FILES(t.g, ef), plat::ProgramEnd) << c.stored;
            EXPECT_EQ(t.file("1-S.DAT"), old_s) << c.stored;
            EXPECT_EQ(t.file("1-C.DAT"), old_c) << c.stored;
            EXPECT_EQ(t.g.ROSTER(7, kAge), age) << c.stored;
            EXPECT_EQ(harness::trimmed(t.row(11)), std::string(23, ' ') + "ＳＡＶＥできない値があります (ROSTER)");
            continue;
        }
        SAVE_SCENARIO_FILES(t.g, ef);
        auto reopened = std::make_unique<Game>(t.p);
        reopened->FILE_STEMS(1) = "1";
        EditorFiles ef2;
        EXPECT_EQ(EDITOR_OPEN_SCENARIO(*reopened, ef2), EditorSection::EDITOR_TOP_MENU) << c.stored;
        EXPECT_EQ(reopened->ROSTER(7, kAge), age) << c.stored;
    }
}

}  // namespace
