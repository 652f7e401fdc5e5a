#pragma once
// Training grounds, the character menu and the character sheet.
#include "data/game.h"

void TRAIN(Game& g);    // the training grounds
void CHARA(Game& g);    // the character menu
void LOOK(Game& g);     // the character sheet of WORK.current_char
void SETUMEI(Game& g);  // the scenario rules description
