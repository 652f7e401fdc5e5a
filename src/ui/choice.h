#pragma once
// The wait for a menu choice that the shell's screens share.
#include <string>

#include "data/game.h"

struct Choice {
    bool click = false;
    std::string key;  // the key read, when no click came
    int x = 0, y = 0;  // the click's canvas position
};

// Clears WORK.mouse_button, arms the trap, then reads a key and pauses 10 ms until a key or a click
// came. A click wins over a key read in the same pass (the key is lost); on a key the trap is
// switched off here.
Choice wait_choice(Game& g);

// The numeric value of a key: a digit gives its digit, any other key 0.
int key_value(const std::string& key);

// An outline in colour 15 with a box of colour 1 one pixel inside it.
void button(Game& g, int x1, int y1, int x2, int y2);

// 79 blanks from column 0 on each row from `first` to `last`.
void blank_rows(Game& g, int first, int last);

// Writes text at (row, col) in text colour `colour`.
void write_at(Game& g, int row, int col, int colour, const std::string& sjis);

// A 4 x 9 grid of boxes for 36 (or fewer) labels: box i at column i MOD 9, row INT(i / 9); a present
// box is a button with its label in colour 13, an absent one a bare outline in colour 4.
void grid_box(Game& g, int i, bool present, const std::string& label);
