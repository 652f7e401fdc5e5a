// STAND-IN for the chests until they are built.
#include "chests/chests.h"

void OPEN_CHEST(Game&) {}
void WND(Game&) {}
void WANA(Game&) {}
