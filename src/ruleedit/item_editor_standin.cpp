// STAND-IN for ITEM until it is built.
#include "ruleedit/ruleedit.h"
#include "ruleedit/standin_screen.h"

void ITEM(Game& g) { standin_screen(g, "ＩＴＥＭ エディタ（準備中）"); }
