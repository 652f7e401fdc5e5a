#pragma once
// The party helpers that the play subsystems call. Arguments and results pass through the
// agreed cells: WORK.current_char, WORK.panel_row, WORK.list_mode, WORK.spell_code,
// WORK.list_result, WORK.sex_adjust, EXP_RESULTS(0) and MEMBER_STATE.
#include "data/game.h"

// ---- panels and lists ----
// The party panel, one line per member from row WORK.panel_row + 1; recomputes MEMBER_STATE first.
void HYOJI(Game& g);
// Rewrites the hit-point marks, hit points and fallen conditions of the panel at row 15.
void HYOJI1(Game& g);
// WORK.current_char's items with the price of service WORK.list_mode (0 sale, 1 identify,
// 2 dispel); the number of lines listed goes to WORK.list_result.
void HYOJI2(Game& g);
// One framed box per member with number and name, two columns of four (the battle's chooser).
void HYOJI4(Game& g);
// The town's framed party panel, one member on every second row from row 8.
void HYOJI5(Game& g);
// Blanks the framed panel below base row WORK.panel_row and reprints the names.
void HYOJI6(Game& g);
// Clears the screen and draws the party as a wide table of framed two-line blocks.
void HYOJI7(Game& g);

// What HYOJI2 lists for service `mode` (0 sale, 1 identify, 2 dispel) of item `item` carried by
// roster row `r`. The shop and the temple charge and pay by the same rule.
long long service_price(const Game& g, int r, int mode, int item);

// ---- gold (the town's rules) ----
// Shares the party's gold out evenly; the first members in marching order take the remainder.
void GDD(Game& g);
// Collects all the party's gold into WORK.current_char, unless the total exceeds 1,000,000,000.
void GTAK(Game& g);

// ---- items ----
// WORK.current_char's items on rows 7 and 8, the equipped weight on row 6.
void IHYJ(Game& g);
// Slot WORK.spell_code of WORK.current_char becomes the item its item breaks into, unequipped.
void ITBR(Game& g);

// ---- the party's return to town ----
void KIKAN(Game& g);

// ---- abilities ----
// The sex adjustments of WORK.current_char's abilities into WORK(k + 2).
void SEI(Game& g);
// Switched-off abilities of WORK.current_char take their partner's value.
void NCHEC(Game& g);

// ---- order and derived values ----
// Per-step hit-point upkeep of every member: items, poison, death; cleans up when someone died.
void CCHEC(Game& g);
// Lost members leave; the able go to the front and the fallen to the back; redraws the rows.
void CCHEC2(Game& g);
// Rebuilds every member's equipment, armour class and abilities in MEMBER_STATE.
void CCHEC3(Game& g);
// Puts the party back into MARCHING_ORDER.
void CCHEC4(Game& g);
// Recomputes every member's MEMBER_STATE.hp_per_step.
void CCHEC5(Game& g);

// ---- experience ----
// The total experience WORK.current_char needs for the next level, into EXP_RESULTS(0).
void LVCALC(Game& g);
