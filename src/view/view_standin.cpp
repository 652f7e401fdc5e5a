// STAND-IN for the dungeon view until it is built: the calls exist and draw nothing.
#include "view/view.h"

void CALC(Game&) {}
void CALC2(Game&) {}
void MAP3D(Game&) {}
void XMAP(Game&) {}
void XMAP2(Game&) {}
