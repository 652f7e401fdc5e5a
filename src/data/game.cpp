/*
 * Builds the game state, binding it to its platform and that platform's screen.
 */
#include "data/game.h"

#include "platform/platform.h"

Game::Game(plat::Platform& platform) : p(platform), scr(platform.screen()) {}
