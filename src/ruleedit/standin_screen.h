#pragma once
// STAND-IN screen shared by the editors not built yet: one line, then back at the next key or click.
#include "data/game.h"

void standin_screen(Game& g, const char* what);
