#pragma once
// A tiny scenario for the data-file tests, written with the program's own writers.
#include <string>
#include <vector>

#include "data/game.h"

namespace fixture {

constexpr float kIdentity = 4321;

// Fills every table of the system and character files with small varied values (negatives, zeros,
// the largest totals, tail columns, Shift-JIS names), FILE_STEMS(1) "1", identity kIdentity.
void fill_scenario(Game& g);
// The plain current floor of floor 1-15: planes, restrictions and messages.
void fill_floor(Game& g, int floor);
// Writes the system and character files, then floors 1 to `floors`.
void write_scenario(Game& g, int floors);

// Every table the two scenario files hold, compared one by one.
void expect_same_tables(const Game& a, const Game& b);

// The lines of a data file without their CR LF, and the first `n` of them back as file bytes.
std::vector<std::string> lines(const std::string& bytes);
std::string first_lines(const std::string& bytes, std::size_t n);
// A file with line `line` (1-based) replaced.
std::string with_line(const std::string& bytes, std::size_t line, const std::string& text);

}  // namespace fixture
