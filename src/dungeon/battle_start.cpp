// Into a battle and back to the walk, the town or the wipe; and the floor change.
#include <algorithm>

#include "battle/battle.h"
#include "data/arith.h"
#include "data/characters.h"
#include "data/floors.h"
#include "dungeon/dungeon.h"
#include "dungeon/walk.h"
#include "party/party.h"
#include "platform/platform.h"
#include "scenario/scenario.h"
#include "ui/text.h"
#include "ui/ui.h"

namespace walk {

namespace {

// The battle reads its kind from WORK.encounter_kind, so it is set before FIGHT: 4 for a placed
// monster, 3 for a random one, 2 for a wandering one in a room, 1 in a corridor. BATTLE_RETURN
// then picks where the walk continues.
Section fight(Game& g, int kind) {
    blanks(g, 12, 34, 12);
    close_walk_music(g);
    g.WORK.encounter_kind = static_cast<float>(kind);
    FIGHT(g);
    return BATTLE_RETURN(g);
}

}  // namespace

// Re-reads the floor from the party record because the battle may have moved the party. Levitation
// and invisibility are cleared only when they equal 1; other values stay. A spell code of 2500
// sends the party to town.
Section BATTLE_RETURN(Game& g) {
    g.CURRENT_FLOOR = party_floor(g);
    float& levitate = g.PARTY(field::party::levitate);
    float& invisible = g.PARTY(field::party::invisible);
    if (levitate == 1) levitate = 0;
    if (invisible == 1) invisible = 0;
    if (g.WORK.spell_code == 2500) {
        // Sent home: no alarm may chain a battle onto the next expedition.
        g.WORK.chained_battle = 0;
        return Section::TOWN_SCREEN;
    }
    for (int i = 1; i <= members(g); ++i) {
        const int r = member_row(g, i);
        if (r < 0) continue;
        float& status = g.ROSTER(r, field::roster::status);
        if (asleep(condition_code(g, r))) status -= 10;
        if (able(condition_code(g, r))) {
            return Section::RESUME_WALK_CLEAR;
        }
    }
    return Section::PARTY_WIPED;
}

Section START_BATTLE(Game& g) {
    g.WORK.fixed_encounter = 1;
    return fight(g, 4);
}

Section START_RANDOM_BATTLE(Game& g) { return fight(g, 3); }

Section START_WANDERING_BATTLE(Game& g) {
    return fight(g, is_room(g.ROOM_STATE(g.PARTY_X, g.PARTY_Y)) ? 2 : 1);
}

}  // namespace walk

// The alignment rule is clamped to -1..7, and 0 lets everyone enter. The first member the rule
// bars sends the whole party to town through KIKAN, and the thrown ContinueAt means this function
// does not return normally in that case.
void CHANGE_FLOOR(Game& g) {
    FLREAD(g);
    const int rule = static_cast<int>(
        std::clamp<long long>(arith::round_away(g.FLOOR_RULES(field::floor_rules::alignments)), -1, 7));
    if (rule == 0) return;
    for (int i = 1; i <= walk::members(g); ++i) {
        const int r = member_row(g, i);
        if (r < 0 || !alignment_barred(rule, roster_alignment(g, r))) continue;
        walk::close_walk_music(g);
        KIKAN(g);
        throw ContinueAt{Section::TOWN_SCREEN};
    }
}
