// STAND-IN for the battle's member picker until the battle is built: always the first member.
#include "party/battle_screen.h"

int PICK_BATTLE_MEMBER(Game& g) {
    g.BATTLE.chosen_member = 1;
    return 1;
}
