#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editor.h"
#include "editor/editor_files.h"
#include "mapedit/map_editor.h"
#include "mapedit/map_fixture.h"
#include "support/harness.h"
#include "support/scenario_builder.h"
#include "ui/ui.h"

namespace {

using maptest::cols;

// Floor 1 without an up staircase is refused; the warning's prompt is rewritten at every poll and
// turns every 5000 polls without input. Each poll here is one virtual 10 ms step, so the player waits
// exactly one poll between two looks at the prompt.
TEST(UpStairsWarning, ThePromptTurnsAfterFiveThousandPolls) {
    harness::Run r;
    name_click_routine(r.g);
    builder::write_sample(r, 2);
    EditorFiles ef;
    ASSERT_EQ(EDITOR_OPEN_SCENARIO(r.g, ef), EditorSection::EDITOR_TOP_MENU);
    ef.MAP_EDIT.floor = 1;
    r.g.FLOOR_MAP.fill(0);

    constexpr int kPolls = 10000;
    // prompts[n - 1]: row 17 after n polls without input.
    std::vector<std::string> prompts;
    r.p.set_feed([&] {
        const std::string prompt = r.row(17);
        if (!prompt.empty()) prompts.push_back(prompt);
        if (static_cast<int>(prompts.size()) > kPolls) return plat::ScriptItem{plat::ScriptItem::Key, "x"};
        return plat::ScriptItem{plat::ScriptItem::Idle, "", 0, 0, 10};
    });
    EditorSection next = EditorSection::EDITOR_EXIT;
    try {
        SAVE_FLOOR_CHECKED(r.g, ef);
    } catch (const EditorContinueAt& c) {
        next = c.section;
    }
    EXPECT_EQ(next, EditorSection::CLEAR_TEXT_PANEL);
    ASSERT_EQ(prompts.size(), static_cast<std::size_t>(kPolls + 1));

    const std::string click = cols({{31, "Click Left Button"}});
    const std::string key = cols({{34, "Hit Any Key"}});
    struct Case {
        int polls;
        const std::string& prompt;
    };
    const Case cases[] = {{1, click}, {4999, click}, {5000, key}, {9999, key}, {10000, click}};
    for (const Case& c : cases) EXPECT_EQ(prompts[static_cast<std::size_t>(c.polls - 1)], c.prompt) << c.polls;
}

}  // namespace
