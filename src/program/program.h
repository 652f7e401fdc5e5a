#pragma once
// The main program: the loop over the named sections, and the way into the editor.
#include "data/game.h"

// Runs the main program from start-up until it ends; returns the exit code. `first` is the section
// after start-up (tests may enter a later one).
int run_main_program(Game& g, Section first = Section::RESTART);

Section ENTER_EDITOR(Game& g);
