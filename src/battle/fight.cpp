// The battle procedure: one loop over its sections, and the readers its sections share.
#include "battle/fight.h"

#include <algorithm>

#include "battle/battle.h"
#include "data/arith.h"
#include "data/characters.h"
#include "data/items.h"
#include "data/rules.h"
#include "data/spells.h"
#include "platform/platform.h"
#include "ui/errors.h"
#include "ui/text.h"

namespace fight {

namespace {

// Runs one section of the battle and returns the section to go on at. DONE falls out of the switch
// to the final return, so calling this with DONE just gives DONE back and FIGHT's loop stops.
Step run(Game& g, Step s) {
    switch (s) {
        case Step::OPENING:
            return OPENING(g);
        case Step::ENCOUNTER_OPENING:
            return ENCOUNTER_OPENING(g);
        case Step::SURPRISE:
            return SURPRISE(g);
        case Step::FULL_ENCOUNTER:
            return FULL_ENCOUNTER(g);
        case Step::NEXT_ROUND:
            return NEXT_ROUND(g);
        case Step::ROUND_MUSIC:
            return ROUND_MUSIC(g);
        case Step::START_COMMANDS:
            return START_COMMANDS(g);
        case Step::ASK_MEMBER:
            return ASK_MEMBER(g);
        case Step::SHOW_COMMANDS:
            return SHOW_COMMANDS(g);
        case Step::WAIT_COMMAND:
            return WAIT_COMMAND(g);
        case Step::RESTART_COMMANDS:
            return RESTART_COMMANDS(g);
        case Step::CHOOSE_ITEM:
            return CHOOSE_ITEM(g);
        case Step::CHOOSE_SPELL:
            return CHOOSE_SPELL(g);
        case Step::SPELL_PROMPT:
            return SPELL_PROMPT(g);
        case Step::CONFIRM_SPELL_COST:
            return CONFIRM_SPELL_COST(g);
        case Step::SHOW_CHOSEN_SPELL:
            return SHOW_CHOSEN_SPELL(g);
        case Step::CHOOSE_SPELL_TARGET:
            return CHOOSE_SPELL_TARGET(g);
        case Step::CHOOSE_MEMBER_TARGET:
            return CHOOSE_MEMBER_TARGET(g);
        case Step::CHOOSE_GROUP_TARGET:
            return CHOOSE_GROUP_TARGET(g);
        case Step::MEMBER_DONE:
            return MEMBER_DONE(g);
        case Step::CONFIRM_COMMANDS:
            return CONFIRM_COMMANDS(g);
        case Step::BACK_ONE_MEMBER:
            return BACK_ONE_MEMBER(g);
        case Step::COMMANDS_CONFIRMED:
            return COMMANDS_CONFIRMED(g);
        case Step::TRY_ESCAPE:
            return TRY_ESCAPE(g);
        case Step::ESCAPE_FAILED:
            return ESCAPE_FAILED(g);
        case Step::CHOOSE_MONSTER_ACTIONS:
            return CHOOSE_MONSTER_ACTIONS(g);
        case Step::ACTION_PHASE:
            return ACTION_PHASE(g);
        case Step::NEXT_ACTOR:
            return NEXT_ACTOR(g);
        case Step::MEMBER_MELEE:
            return MEMBER_MELEE(g);
        case Step::MEMBER_SPELL_ITEM:
            return MEMBER_SPELL_ITEM(g);
        case Step::MONSTER_TURN:
            return MONSTER_TURN(g);
        case Step::ROUND_END:
            return ROUND_END(g);
        case Step::CHECK_VICTORY:
            return CHECK_VICTORY(g);
        case Step::VICTORY:
            return VICTORY(g);
        case Step::CHARGE_DRAINED_LEVELS:
            return CHARGE_DRAINED_LEVELS(g);
        case Step::MARK_ROOM_CLEARED:
            return MARK_ROOM_CLEARED(g);
        case Step::LEAVE_BATTLE:
            return LEAVE_BATTLE(g);
        case Step::BATTLE_FINALE:
            return BATTLE_FINALE(g);
        case Step::DONE:
            break;
    }
    return Step::DONE;
}

// Rounds first and then clamps, so a rule stored as 10.5 with bounds 0-10 rounds to 11 and is held
// to 10; std::clamp needs lo not above hi.
long long held(double v, long long lo, long long hi) { return std::clamp(arith::round_away(v), lo, hi); }

}  // namespace

// Each random test in the shown sections draws through here, so the order of calls decides which
// draw each test sees.
double rnd(Game& g) { return g.p.rnd(); }
int members(const Game& g) { return party_size(g); }
int row_of(const Game& g, int slot) { return member_row(g, slot); }
long long status_of(const Game& g, int r) { return condition_code(g, r); }
// A negative row is refused before condition_code is read, so callers may pass the -1 that row_of
// gives for an empty slot.
bool can_act(const Game& g, int r) { return r >= 0 && able(condition_code(g, r)); }
// Holding the rule to 0-10 keeps every 1..item_slots loop within ten slots, whatever the rules
// data holds.
int item_slots(const Game& g) { return static_cast<int>(held(g.RULES(field::rules::item_slots), 0, 10)); }
int front_attackers(const Game& g) {
    return static_cast<int>(held(g.RULES(field::rules::front_attackers), 0, 8));
}
int party_max(const Game& g) { return static_cast<int>(held(g.RULES(field::rules::party_max), 0, 8)); }
int reach_groups(const Game& g) { return rule_short_range_groups(g); }
bool weapon_range_on(const Game& g) { return g.RULES(field::rules::weapon_range) != 0; }
// Only the exact stored value 2 selects points mode; 1.9 or 3 do not.
bool points_mode(const Game& g) { return g.RULES(field::rules::spell_use_mode) == 2; }
int spell_effect(const Game& g, int s) {
    return static_cast<int>(held(g.SPELLS(s, field::spells::effect), -99, 99));
}
int spell_scope(const Game& g, int s) {
    return static_cast<int>(held(g.SPELLS(s, field::spells::parameters), -99, 99));
}
long long ival(double v) { return arith::round_away(v); }
// Both return references, so a write through ms or mon changes the stored state directly; ms takes
// the party slot counted from 0.
float& ms(Game& g, int slot0, int f) { return g.MEMBER_STATE(slot0, f); }
float& mon(Game& g, int group, int index, int f) { return g.MONSTER_STATE(group, index, f); }

// The group's monster row is the rounded GROUPS value. The second name index is 0 while
// GROUP_UNIDENTIFIED is 0, otherwise 1.
const std::string& group_name(const Game& g, int group) {
    const int m = static_cast<int>(ival(g.GROUPS(group)));
    return g.MONSTER_NAMES(m, g.GROUP_UNIDENTIFIED(group) == 0 ? 0 : 1);
}

void clear_messages(Game& g) {
    // Nine rows, 7 through 15 inclusive, are cleared.
    for (int row = 7; row <= 15; ++row) blanks(g, row, 12, 56);
}

bool item_counts(const Game& g, double code, int bit) {
    const int i = slot_item(code);
    // Any one of the three is enough: any nonzero equip code, item kind 6, or the carry mask
    // having `bit` set.
    return slot_equip(code) != 0 || item_kind(g, i) == 6 || packing::bit(item_carry_mask(g, i), bit) == 1;
}

bool resists_corrosion(Game& g, int i) {
    // With 30 stored, protection is 70. A draw of 0.5 gives 50 < 70, so the item holds, but only
    // if its resist cell is switched on (10000 or more). The draw is taken even when the switch is
    // off, so the random stream always advances by one.
    const double protection = 100 - item_corrosion_resist_stored(g, i);
    const bool switched = item_resist_cell(g, i, ItemResist::corrosion) >= 10000;
    const double d = rnd(g);
    return switched && protection > d * 100;
}

bool item_fits(const Game& g, int item, int r) {
    // The three rule checks are independent; the first one that refuses returns false.
    const double profile = g.ROSTER(r, field::roster::profile);
    if (g.RULES(field::rules::use_alignments) != 0) {
        const int a = item_alignment(g, item);
        // The member's alignment is digit 2 of the profile. An item alignment of 0 fits everyone,
        // and each member alignment refuses its own three item values.
        const int al = packing::digit(profile, 2);
        if (a != 0) {
            if (al == 1 && (a == 2 || a == 3 || a == 5)) return false;
            if (al == 2 && (a == 1 || a == 3 || a == 6)) return false;
            if (al == 3 && (a == 1 || a == 2 || a == 4)) return false;
        }
    }
    if (g.RULES(field::rules::use_sexes) != 0) {
        const int sex = item_sex(g, item);
        // A profile above 9999 counts as female here; items marked 2 refuse others and items
        // marked 1 refuse females.
        const bool female = profile > 9999;
        if ((!female && sex == 2) || (female && sex == 1)) return false;
    }
    // Unlike the alignment and sex checks, this one runs unless the rule equals exactly 1. A set
    // race bit in a nonzero mask refuses the member.
    if (g.RULES(field::rules::use_races) != 1) {
        const int mask = item_race_mask(g, item);
        const int race = packing::digit(profile, 3);
        if (mask != 0 && packing::bit(mask, race) == 1) return false;
    }
    return true;
}

bool item_type_flag(const Game& g, int item, int type) { return item_protects(g, item, type); }

double roll(Game& g, int faces, int count, int constant) {
    double v = constant;
    // Each draw gives 1..faces. For faces 6, count 2, constant 3 with draws 0.5 and 0.9, the
    // result is 3 + 4 + 6 = 13. A count of 0 or less returns just the constant.
    for (int k = 0; k < count; ++k) v += arith::int_floor(rnd(g) * faces + 1);
    return v;
}

}  // namespace fight

void FIGHT(Game& g) {
    using fight::Step;
    // The battle state is reset before the first section so that nothing from an earlier battle
    // carries into OPENING.
    g.BATTLE = Battle{};
    Step s = Step::OPENING;
    try {
        while (s != Step::DONE) s = fight::run(g, s);
    } catch (const plat::GameError& e) {
        // Only a picture step expects an error; anything else is beyond the battle's repair.
        g.p.picture_release();
        // Only plat::GameError is caught; any other exception leaves FIGHT with the picture still
        // held.
        FATAL_ERROR_SCREEN(g, e);
    }
}
