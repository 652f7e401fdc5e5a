#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/dungeon.h"
#include "support/headless_game.h"

namespace {

// The dungeon's any-input wait turns its prompt at polls 1 and 51 of every 101; poll 0 of a cycle
// keeps what was shown. Each poll here is one virtual 10 ms step without input.
TEST(WaitAnyInput, ThePromptTurnsAtTheFirstAndFiftyFirstPollOfEachCycle) {
    harness::HeadlessGame t;
    constexpr int kPolls = 210;
    std::vector<std::string> prompts;  // prompts[n - 1]: row 12 after n polls
    t.p.set_feed([&] {
        const std::string prompt = t.row(12);
        if (!prompt.empty()) prompts.push_back(prompt);
        if (static_cast<int>(prompts.size()) > kPolls) return plat::ScriptItem{plat::ScriptItem::Key, "k"};
        return plat::ScriptItem{plat::ScriptItem::Idle, "", 0, 0, 10};
    });
    WAIT_ANY_INPUT(t.g);
    EXPECT_EQ(t.g.KEY_TEXT, "k");
    ASSERT_EQ(prompts.size(), static_cast<std::size_t>(kPolls + 1));

    const std::string click = std::string(31, ' ') + "Click Left Button";
    const std::string key = std::string(34, ' ') + "Hit Any Key";
    struct Case {
        int polls;
        const std::string& prompt;
    };
    const Case cases[] = {{1, click},   {50, click}, {51, key},   {100, key},
                          {101, key},   {102, click}, {151, click}, {152, key}};
    for (const Case& c : cases) EXPECT_EQ(prompts[static_cast<std::size_t>(c.polls - 1)], c.prompt) << c.polls;
}

}  // namespace
