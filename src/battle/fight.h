#pragma once
// What the battle's files share: FIGHT's sections and the small readers every section uses.
#include <string>

#include "data/game.h"

namespace fight {

// FIGHT's named sections; each returns the one to go on at.
enum class Step {
    OPENING,
    ENCOUNTER_OPENING,
    SURPRISE,
    FULL_ENCOUNTER,
    NEXT_ROUND,
    ROUND_MUSIC,
    START_COMMANDS,
    ASK_MEMBER,
    SHOW_COMMANDS,
    WAIT_COMMAND,
    RESTART_COMMANDS,
    CHOOSE_ITEM,
    CHOOSE_SPELL,
    SPELL_PROMPT,
    CONFIRM_SPELL_COST,
    SHOW_CHOSEN_SPELL,
    CHOOSE_SPELL_TARGET,
    CHOOSE_MEMBER_TARGET,
    CHOOSE_GROUP_TARGET,
    MEMBER_DONE,
    CONFIRM_COMMANDS,
    BACK_ONE_MEMBER,
    COMMANDS_CONFIRMED,
    TRY_ESCAPE,
    ESCAPE_FAILED,
    CHOOSE_MONSTER_ACTIONS,
    ACTION_PHASE,
    NEXT_ACTOR,
    MEMBER_MELEE,
    MEMBER_SPELL_ITEM,
    MONSTER_TURN,
    ROUND_END,
    CHECK_VICTORY,
    VICTORY,
    CHARGE_DRAINED_LEVELS,
    MARK_ROOM_CLEARED,
    LEAVE_BATTLE,
    BATTLE_FINALE,
    DONE,
};

// ---- sections, by file ----
Step OPENING(Game& g);
Step ENCOUNTER_OPENING(Game& g);
Step SURPRISE(Game& g);
Step FULL_ENCOUNTER(Game& g);
Step NEXT_ROUND(Game& g);
Step ROUND_MUSIC(Game& g);
Step START_COMMANDS(Game& g);

Step ASK_MEMBER(Game& g);
Step SHOW_COMMANDS(Game& g);
Step WAIT_COMMAND(Game& g);
Step RESTART_COMMANDS(Game& g);
Step CHOOSE_ITEM(Game& g);
Step CHOOSE_SPELL(Game& g);
Step SPELL_PROMPT(Game& g);
Step CONFIRM_SPELL_COST(Game& g);
Step SHOW_CHOSEN_SPELL(Game& g);
Step CHOOSE_SPELL_TARGET(Game& g);
Step CHOOSE_MEMBER_TARGET(Game& g);
Step CHOOSE_GROUP_TARGET(Game& g);
Step MEMBER_DONE(Game& g);
Step CONFIRM_COMMANDS(Game& g);
Step BACK_ONE_MEMBER(Game& g);
Step COMMANDS_CONFIRMED(Game& g);
Step TRY_ESCAPE(Game& g);

Step ESCAPE_FAILED(Game& g);
Step CHOOSE_MONSTER_ACTIONS(Game& g);

Step ACTION_PHASE(Game& g);
Step NEXT_ACTOR(Game& g);
Step MEMBER_MELEE(Game& g);
Step MEMBER_SPELL_ITEM(Game& g);
Step MONSTER_TURN(Game& g);

Step ROUND_END(Game& g);
Step CHECK_VICTORY(Game& g);
Step VICTORY(Game& g);
Step CHARGE_DRAINED_LEVELS(Game& g);
Step MARK_ROOM_CLEARED(Game& g);
Step LEAVE_BATTLE(Game& g);
Step BATTLE_FINALE(Game& g);

// ---- local subroutines ----
void ROLL_GROUP_SIZE(Game& g);
void SET_UP_GROUP(Game& g);
void SHOW_MONSTER_PICTURE(Game& g);
void MONSTER_SPELL_USES(Game& g, int group, int index, int first_field, int level);
void ANNOUNCE_MIRACLE(Game& g, int slot0);
// The monsters' whole choice of action for a round (the surprise round aside).
void choose_all_monsters(Game& g);

// ---- readers ----
double rnd(Game& g);
int members(const Game& g);           // PARTY.size, 0-8
int row_of(const Game& g, int slot);  // roster row of party slot 1-8, -1 for none
long long status_of(const Game& g, int r);
bool can_act(const Game& g, int r);  // condition exactly 1 or 1001
int item_slots(const Game& g);       // RULES.item_slots held to 0-10
int front_attackers(const Game& g);  // held to 0-8
int party_max(const Game& g);        // held to 0-8
int reach_groups(const Game& g);     // the short-range groups, 0-9
bool weapon_range_on(const Game& g);
bool points_mode(const Game& g);         // RULES.spell_use_mode is 2
int spell_effect(const Game& g, int s);  // SPELLS.effect of spell 0-80 as stored
int spell_scope(const Game& g, int s);
long long ival(double v);              // rounded half away from zero
float& ms(Game& g, int slot0, int f);  // MEMBER_STATE of party slot slot0 + 1
float& mon(Game& g, int group, int index, int f);
// The shown name of group `group` (identified or not).
const std::string& group_name(const Game& g, int group);
// Blanks text rows 7-15 from column 12 (56 blanks each), the message area.
void clear_messages(Game& g);
// Whether an item in a slot whose code is `code` works for a power whose carry bit is `bit`.
bool item_counts(const Game& g, double code, int bit);
// Whether item i's corrosion protection holds against one draw.
bool resists_corrosion(Game& g, int i);
// Whether an item's alignment, sex and race rules let member row r use it.
bool item_fits(const Game& g, int item, int r);
// The item's flag against monster type `type` (0-14); false for other types.
bool item_type_flag(const Game& g, int item, int type);
// Adds to the battle's experience, held within its 32 bits.
void add_experience(Game& g, double points);
// One more kill in group slot `grp`, the count held at 99.
void add_group_kill(Game& g, int grp);
// A monster a member (roster row r, or -1) killed: kills, experience, group counts.
void book_kill(Game& g, int grp, int k, int r);
// One roll of a dice triple: constant + count draws of INT(RND x faces + 1).
double roll(Game& g, int faces, int count, int constant);

}  // namespace fight
