#pragma once
// The record editors' typed questions answered at the bottom, the top and inside their ranges.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "data/game.h"
#include "data/system_file.h"
#include "platform/headless.h"
#include "support/file_keys.h"

namespace edtest {

struct TypedQuestion {
    const char* key;                                 // the field's key
    std::vector<const char*> least, most, fraction;  // the typed lines of each answer
};
using TypedAnswers = std::vector<const char*> TypedQuestion::*;
inline constexpr TypedAnswers kEveryAnswer[] = {&TypedQuestion::least, &TypedQuestion::most,
                                                &TypedQuestion::fraction};

// Each question's key followed by its lines of `answers`.
inline plat::Script typed_answers(std::span<const TypedQuestion> questions, TypedAnswers answers) {
    plat::Script s;
    for (const TypedQuestion& q : questions) {
        s.key(q.key);
        for (const char* line : q.*answers) s.line(line);
    }
    return s;
}

// Where an answer goes: the field as the game reads it, and what it holds after each answer.
struct Landing {
    const char* what;
    std::function<double(const Game&)> value;
    std::array<double, 3> held;  // after the least, the most and the fractional answer
};

// Every landing holds its value after `answers`; each of `tables` fits every file key; and the saved
// scenario, read back for play, gives the tables and the landings back exactly.
template <typename... Table>
void expect_landed_and_read_back(Game& g, TypedAnswers answers, std::span<const Landing> landings,
                                 Table Game::*... tables) {
    std::size_t a = 0;
    while (kEveryAnswer[a] != answers) ++a;
    for (const Landing& l : landings) EXPECT_EQ(l.value(g), l.held[a]) << l.what << " after answer " << a;
    const auto fits = [a](const auto& table) {
        EXPECT_EQ(harness::first_misfit(table), -1) << "answer " << a;
    };
    (fits(g.*tables), ...);
    write_scenario_files(g);
    Game again(g.p);
    again.FILE_STEMS(1) = g.FILE_STEMS(1);
    read_system_file_for_play(again);
    const auto same = [a](const auto& read, const auto& saved) {
        EXPECT_TRUE(read == saved) << "answer " << a;
    };
    (same(again.*tables, g.*tables), ...);
    for (const Landing& l : landings)
        EXPECT_EQ(l.value(again), l.held[a]) << l.what << " read back, answer " << a;
}

}  // namespace edtest
