/*
 * Runs one picture step; any of the picture-loading error numbers releases the picture and gives
 * false, while every other error is rethrown.
 */
#include "party/battle_screen.h"

#include "platform/errors.h"
#include "platform/platform.h"

bool picture_step(Game& g, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const plat::GameError& e) {
        g.p.picture_release();
        switch (e.number) {
            case 60:
            case 63:
            case 72:
            case 75:
            case 1003:
                return false;
            default:
                throw;
        }
    }
}
