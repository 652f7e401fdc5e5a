// STUB until the scenario loader is written.
#include "data/play_load.h"
Section LOAD_SCENARIO(Game&) { return Section::TOWN_SCREEN; }
Section PREPARE_PLAY(Game&) { return Section::TOWN_SCREEN; }
