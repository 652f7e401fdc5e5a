// The cell letters of the feature map: every stored value draws one letter in its own text cell and
// nothing else, whatever a damaged floor holds.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "mapedit/feature_fixture.h"
#include "mapedit/map_editor.h"

namespace {

// The letter each feature code stands for; codes absent here show "!" in colour 3.
std::map<int, char> letters() {
    // Codes 0-38 each appear exactly once, so every code from 39 to 99 has no entry and must draw
    // "!"; for example, 40 draws "!" in colour 3.
    const std::vector<std::pair<char, std::vector<int>>> groups = {
        {' ', {0}},
        {'R', {1}},
        {'E', {2}},
        {'P', {3, 26, 27, 28}},
        {'T', {4}},
        {'A', {5}},
        {'?', {6}},
        {'U', {7}},
        {'D', {8}},
        {'W', {9}},
        {'M', {10}},
        {'I', {11, 24, 33, 34}},
        {'J', {12, 16, 32, 35, 37, 38}},
        {'G', {13}},
        {'F', {14}},
        {'H', {15}},
        {'N', {17}},
        {'S', {18}},
        {'C', {19, 31}},
        {'B', {20, 23, 29, 30}},
        {'X', {21}},
        {'V', {22}},
        {'L', {25}},
        {'K', {36}},
    };
    std::map<int, char> m;
    for (const auto& [letter, codes] : groups)
        for (int c : codes) m[c] = letter;
    return m;
}

// One expected outcome: the letter DRAW_CELL should show for a stored value, and its colour (6 for
// a known code, 3 for "!").
struct Drawn {
    float value;
    char letter;
    int colour;
};

// Text cells and canvas filled with marks, so a stray blank or pixel shows as a change.
void fill_marks(plat::Screen& s) {
    // Canvas colour 4 and an 'x' in colour 5 in every text cell but the last column. Colour 2 is
    // left current, so the later check for colour 6 proves DRAW_CELL set it itself.
    s.fill_box(0, 0, 639, 431, 4);
    s.color(5);
    for (int r = 0; r < plat::kRows; ++r) {
        s.locate(r, 0);
        s.print(std::string(plat::kCols - 1, 'x'));
    }
    s.color(2);
}

TEST(DrawCell, EveryValueDrawsOneLetterInItsOwnCell) {
    std::vector<Drawn> cases;
    const auto table = letters();
    for (int c = 0; c <= 99; ++c) {
        const auto it = table.find(c);
        cases.push_back(it == table.end() ? Drawn{static_cast<float>(c), '!', 3}
                                          : Drawn{static_cast<float>(c), it->second, 6});
    }
    const float inf = std::numeric_limits<float>::infinity();
    // As the expectations encode, a value shows the letter of its rounded last two digits. 1509
    // keeps 09 and shows W, 30031 keeps 31 and shows C, 9.6 rounds to 10 and shows M, and -100
    // leaves 0, a blank. -1 and -1509 show "!".
    const std::vector<Drawn> damaged = {
        {1509, 'W', 6},      {30031, 'C', 6},
        {9.4f, 'W', 6},      {9.6f, 'M', 6},
        {-0.4f, ' ', 6},     {-1, '!', 3},
        {-9, '!', 3},        {-100, ' ', 6},
        {-1509, '!', 3},     {1e10f, ' ', 6},
        {123456792, '!', 3}, {1e30f, ' ', 6},
        {-1e30f, ' ', 6},    {inf, ' ', 6},
        {-inf, ' ', 6},      {std::numeric_limits<float>::quiet_NaN(), ' ', 6},
    };
    cases.insert(cases.end(), damaged.begin(), damaged.end());

    feattest::Editing t;
    plat::Screen& s = t.g.scr;
    // The four corners and one inner cell, so the position mapping is checked at both ends of each
    // axis.
    const int corners[][2] = {{0, 0}, {19, 19}, {0, 19}, {19, 0}, {7, 12}};
    for (const Drawn& d : cases) {
        for (const auto& [x, y] : corners) {
            const std::string what =
                std::to_string(d.value) + " at " + std::to_string(x) + "," + std::to_string(y);
            t.g.FLOOR_MAP(x, y, 0) = d.value;
            fill_marks(s);
            // Snapshot taken after the marks, so any pixel DRAW_CELL draws makes the canvas
            // differ.
            const std::vector<std::uint32_t> canvas = s.canvas();
            EXPECT_EQ(harness::error_of([&] { DRAW_CELL(t.g, x, y); }), 0) << what;
            // Text position of a map cell: (0, 0) is row 21, column 3, and (7, 12) is row 9,
            // column 17.
            const int row = 21 - y, col = 2 * x + 3;
            if (d.letter == ' ') {
                EXPECT_EQ(s.cell_byte(row, col), 0) << what;  // the old mark is erased
            } else {
                EXPECT_EQ(s.cell_byte(row, col), static_cast<unsigned char>(d.letter)) << what;
                EXPECT_EQ(s.cell_colour(row, col), d.colour) << what;
            }
            EXPECT_EQ(s.color(), 6) << what;  // a "!" does not leave the next letter red
            EXPECT_TRUE(s.canvas() == canvas) << what;
            // Every other text cell must still hold its 'x' in colour 5, so the letter went only
            // to its own cell.
            for (int r = 0; r < plat::kRows; ++r)
                for (int c = 0; c < plat::kCols - 1; ++c)
                    if (r != row || c != col) {
                        ASSERT_EQ(s.cell_byte(r, c), 'x') << what << " touched " << r << "," << c;
                        ASSERT_EQ(s.cell_colour(r, c), 5) << what << " touched " << r << "," << c;
                    }
        }
    }
}

}  // namespace
