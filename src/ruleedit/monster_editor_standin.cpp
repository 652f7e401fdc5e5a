// STAND-IN for MONST until it is built.
#include "ruleedit/ruleedit.h"
#include "ruleedit/standin_screen.h"

void MONST(Game& g) { standin_screen(g, "ＭＯＮＳＴＥＲ エディタ（準備中）"); }
