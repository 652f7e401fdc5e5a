#pragma once
// Rectangles on the canvas: the buttons a screen draws and the areas it tests its clicks against.
#include <limits>

#include "data/game.h"

// Corners inclusive, as the canvas draws them, and contains() takes the corners in too. Clicks come
// in whole pixels, so a screen that tests strictly (x > 269 && x < 371) keeps its test by storing
// the first and last pixel it accepts (270 and 370).
struct Box {
    int x1, y1, x2, y2;
    bool contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// For the side of a click area that its screen never tests: every click on that side is inside.
inline constexpr int kOpenLow = std::numeric_limits<int>::min();
inline constexpr int kOpenHigh = std::numeric_limits<int>::max();

// The one button look: an outline in colour 15 with a box of colour 1 one pixel inside it.
void draw_button(Game& g, const Box& b);
