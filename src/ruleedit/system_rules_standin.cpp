// STAND-IN for SYSTM until it is built.
#include "ruleedit/ruleedit.h"
#include "ruleedit/standin_screen.h"

void SYSTM(Game& g) { standin_screen(g, "ＳＹＳＴＥＭ エディタ（準備中）"); }
