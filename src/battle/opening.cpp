// The battle's opening: backdrop and music, the first group, surprise and negotiation, the further
// groups; and the local subroutines that set a group up and show its picture.
#include <algorithm>
#include <string>

#include "battle/fight.h"
#include "data/arith.h"
#include "data/characters.h"
#include "data/floors.h"
#include "data/items.h"
#include "data/monsters.h"
#include "data/rules.h"
#include "party/battle_screen.h"
#include "party/party.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/box.h"
#include "ui/choice.h"
#include "ui/text.h"
#include "ui/ui.h"

using plat::sj;

namespace fight {

namespace {

// Bitmap drawn by backdrop() as a growing square while the encounter opens.
constexpr const char* kBackdrop = "3DVOLKAF.BMP";

Battle& B(Game& g) { return g.BATTLE; }

// The party's cell in the current floor; a damaged position reads as a plain cell.
double cell(Game& g, int plane) {
    const long long x = ival(g.BATTLE.cell_x), y = ival(g.BATTLE.cell_y);
    // Each axis is checked against 0..19, the same bounds MARK_ROOM_CLEARED walks, so an
    // out-of-range position never indexes FLOOR_MAP.
    if (x < 0 || x > 19 || y < 0 || y > 19) return 0;
    return g.FLOOR_MAP(static_cast<int>(x), static_cast<int>(y), plane);
}

// Position is packed as x*100+y, so 1207 gives cell_x 12 and cell_y 7; cell() and
// MARK_ROOM_CLEARED read these stored values.
void take_cell(Game& g) {
    const double pos = g.PARTY(field::party::position);
    B(g).cell_x = static_cast<float>(arith::int_floor(pos / 100));
    B(g).cell_y = static_cast<float>(arith::mod(pos, 100));
}

// Last two decimal digits of plane 0; the part above them (cell/100) is read separately as a
// parameter, so 4523 gives feature 23 and parameter 45.
int feature(Game& g) { return static_cast<int>(arith::mod(cell(g, 0), 100)); }

// For these feature codes FULL_ENCOUNTER takes the low pattern digit and does not cap companions
// at the encounter table's last row.
bool map_monster_feature(int f) { return f == 10 || f == 15 || f == 20 || f == 23 || f == 29 || f == 30; }

// The ENCOUNTERS row of the battle's floor, held to the table.
int floor_row(const Game& g) { return static_cast<int>(std::clamp(ival(g.BATTLE.floor) - 1, 0LL, 14LL)); }

// Column 0 packs group-count digits and the pattern value; columns 2c-1 and 2c hold the first and
// last monster row for category c, so category 2 reads columns 3 and 4.
double encounter_cell(const Game& g, int column) { return g.ENCOUNTERS(floor_row(g), column); }

// backdrop_stage is set before drawing. The load, draw and release run inside picture_step. The
// three calls used all centre on 320,180: 300+20, 280+40 and 240+80.
void backdrop(Game& g, int stage, int x, int y, int size) {
    B(g).backdrop_stage = static_cast<float>(stage);
    picture_step(g, [&] {
        g.p.picture_load(kBackdrop);
        g.p.picture_draw(x, y, size, size);
        g.p.picture_release();
    });
}

// Steps 7 to 24 of the opening: from the encounter music on.
Step encounter(Game& g, bool music) {
    Battle& b = B(g);
    // With music the 40-pixel square from OPENING grows to 80, then to 160. Without music the
    // opening jumps straight to the 160 square.
    if (music) {
        start_place_music(g, "-ENCOUN.");
        g.p.pause(70);
        // Blanks the 40-pixel square drawn at 300,160 before the 80-pixel one covers the larger
        // area.
        g.scr.fill_box(300, 160, 340, 200, 0);
        backdrop(g, 3, 280, 140, 80);
        g.p.pause(70);
    }
    b.backdrop_stage = 4;
    g.scr.fill_box(280, 140, 360, 220, 0);
    backdrop(g, 4, 240, 100, 160);
    // Once the largest square is drawn, backdrop_stage is reset to 0.
    b.backdrop_stage = 0;
    g.p.pause(100);

    // Every per-battle table is zeroed before the first group is chosen, so nothing carries over
    // from the last fight.
    g.EXP_RESULTS(field::exp_results::battle) = 0;
    g.GROUPS.fill(0);
    g.INITIATIVE.fill(0);
    g.MONSTER_AGILITY.fill(0);
    g.GROUP_SIZES.fill(0);
    // Names start known when the party's identify effect is active or the rule's last digit is 1.
    // Otherwise every group starts unidentified, and ROLL_GROUP_SIZE may clear the flag per group.
    const bool known = g.PARTY(field::party::identify) > 0 ||
                       arith::mod(g.RULES(field::rules::unknown_monster_names), 10) == 1;
    g.GROUP_UNIDENTIFIED.fill(known ? 0.0f : 1.0f);
    // Copies the eight party slots into the marching order and zeroes each member's drained
    // levels, bonuses and cover.
    for (int i = 0; i < 8; ++i) {
        g.MARCHING_ORDER(i) = g.PARTY(field::party::members + i);
        for (int f : {field::member_state::drained_levels, field::member_state::damage_bonus,
                      field::member_state::hit_bonus, field::member_state::cover})
            ms(g, i, f) = 0;
    }
    g.MONSTER_STATE.fill(0);

    // Maxima are taken over present members only (row_of >= 0). Ability 2 feeds identification and
    // ability 6 feeds the surprise roll.
    b.best_level = b.best_knowledge = b.best_luck = 0;
    for (int s = 1; s <= members(g); ++s) {
        const int r = row_of(g, s);
        if (r < 0) continue;
        b.best_level = std::max(b.best_level, static_cast<float>(roster_level(g, r)));
        b.best_knowledge = std::max(b.best_knowledge, ms(g, s - 1, field::member_state::abilities + 2));
        b.best_luck = std::max(b.best_luck, ms(g, s - 1, field::member_state::abilities + 6));
    }
    take_cell(g);
    // battle_site keeps the category as asked, before it is clamped below. Later tests such as
    // battle_site < 3 or < 4 therefore still see a fixed-monster value above 3.
    g.WORK.battle_site = b.encounter_category;

    bool rolled = true;
    // A category above 3 takes the monster row from the cell's upper part, so 4523 gives monster
    // 45. A row outside 0..119 falls back to rolling with category 3.
    if (b.encounter_category > 3) {
        b.encounter_category = 3;
        const double m = arith::int_floor(cell(g, 0) / 100);
        if (m >= 0 && m <= 119) {
            g.GROUPS(0) = static_cast<float>(m);
            rolled = false;
        }
    }
    if (rolled) {
        // A weak party lowers the category. With floor 5 and best level 6, the test 6 < 9 caps it
        // at 2, then 6 < 7 forces 1.
        if (b.best_level < b.floor + 4 && b.encounter_category > 1) b.encounter_category = 2;
        if (b.best_level < b.floor + 2) b.encounter_category = 1;
        const int c = static_cast<int>(std::clamp(ival(b.encounter_category), 1LL, 3LL));
        // Both bounds are clamped to the 120 monster rows. span is at least 1, so a reversed
        // first/last pair still gives a range.
        const double first = std::clamp(arith::int_floor(encounter_cell(g, 2 * c - 1)), 0.0, 119.0);
        const double last = std::clamp(arith::int_floor(encounter_cell(g, 2 * c)), 0.0, 119.0);
        const double span = std::max(1.0, last - first + 1);
        // A damaged table cannot keep the roll going: it ends after a thousand draws.
        double m = first;
        // A frequency below 10000 is accepted at once. A higher value passes a second draw: 30000
        // is kept when rnd*10 is at most 3. Both draws count toward the cap, and the last
        // candidate stands if the cap is reached.
        for (int draws = 0; draws < 1000;) {
            m = first + arith::int_floor(rnd(g) * span);
            ++draws;
            if (m > 119) continue;
            const double v = g.ITEMS(static_cast<int>(m), field::items::frequency);
            if (v < 10000) break;
            ++draws;
            if (!(rnd(g) * 10 > arith::int_floor(v / 10000))) break;
        }
        g.GROUPS(0) = static_cast<float>(std::min(m, 119.0));
    }
    // ROLL_GROUP_SIZE and SET_UP_GROUP take their group from group_arg rather than a parameter, so
    // it must be set before each call.
    b.group_arg = 0;
    ROLL_GROUP_SIZE(g);
    // A party below floor+1 meets a rolled group of more than 2 at half size, rounded up: 7
    // becomes 4 and 3 becomes 2. Fixed-monster sites (4 and above) are exempt.
    if (b.best_level < b.floor + 1 && g.GROUP_SIZES(0) > 2 && g.WORK.battle_site < 4)
        g.GROUP_SIZES(0) = static_cast<float>(arith::int_floor((g.GROUP_SIZES(0) + 1) / 2));

    g.scr.fill_box(200, 30, 440, 280, 0);
    blanks(g, 10, 29, 20);
    g.scr.box(140, 14, 500, 93, 15);
    // The party box grows 18 pixels per party slot. A dashed line marks the end of the front
    // attackers, and with weapon range on, another marks the last reachable group when fewer than
    // 4 are in reach.
    g.scr.box(62, 286, 639, 287 + 18 * party_max(g), 15);
    const int front_y = 287 + 18 * front_attackers(g);
    g.scr.dashed_line(62, front_y, 639, front_y, 15);
    const int n = reach_groups(g);
    if (g.RULES(field::rules::weapon_range) == 1 && n < 4)
        g.scr.dashed_line(140, 18 + 18 * n, 500, 18 + 18 * n, 15);
    // Display mode 2 is switched to 5 before CCHEC2, as redraw_party does in the round end.
    if (g.WORK.display_mode == 2) g.WORK.display_mode = 5;
    CCHEC2(g);

    b.group_arg = 0;
    SET_UP_GROUP(g);
    b.surprise = 0;
    // first_type is kept for SURPRISE's weak-type test and for the protective-item check.
    b.first_type = static_cast<float>(monster_type(g, static_cast<int>(g.GROUPS(0))));
    return Step::SURPRISE;
}

// ---- surprise ----

bool alarm_forces_ambush(Game& g) {
    // Only alarm cells force an ambush, and the cell's parameter picks the condition. 0 always
    // ambushes, 1 unless invisible, 2 unless levitating, 3 only when neither applies, and 4 unless
    // both apply. Any other value never ambushes.
    if (feature(g) != field::features::alarm) return false;
    const double p = arith::int_floor(cell(g, 0) / 100);
    const bool invisible = g.PARTY(field::party::invisible) != 0;
    const bool floating = g.PARTY(field::party::levitate) != 0;
    if (p == 0) return true;
    if (p == 1) return !invisible;
    if (p == 2) return !floating;
    if (p == 3) return !floating && !invisible;
    if (p == 4) return !floating || !invisible;
    return false;
}

// A member able to act carries an item that protects against the first group's type.
bool ambush_averted_by_items(Game& g) {
    const int t = static_cast<int>(g.BATTLE.first_type);
    for (int s = 1; s <= members(g); ++s) {
        const int r = row_of(g, s);
        if (!can_act(g, r)) continue;
        // An item counts only when equipped, of kind 6, or with bit 12 of its carry mask set, and
        // only if it fits that member.
        for (int j = 1; j <= item_slots(g); ++j) {
            const double code = roster_slot(g, r, j);
            if (code == 0) continue;
            const int i = slot_item(code);
            if (!(slot_equip(code) > 0 || item_kind(g, i) == 6 ||
                  packing::bit(item_carry_mask(g, i), 12) == 1))
                continue;
            if (!item_fits(g, i, r)) continue;
            if (item_type_flag(g, i, t)) return true;
        }
    }
    return false;
}

void shift_alignments(Game& g, int from, int to) {
    // Does nothing when the alignment rule is off.
    if (g.RULES(field::rules::use_alignments) == 0) return;
    for (int s = 1; s <= members(g); ++s) {
        const int r = row_of(g, s);
        if (r < 0) continue;
        // The draw is taken before the alignment test, so every present member uses one random
        // number whether or not they match.
        const bool draw = rnd(g) * 20 < 3;
        if (roster_alignment(g, r) == from && draw) set_roster_alignment(g, r, to);
    }
}

}  // namespace

Step OPENING(Game& g) {
    Battle& b = B(g);
    g.scr.cls();
    g.WORK.panel_row = 15;
    HYOJI(g);
    b.encounter_category = g.WORK.encounter_kind;
    // floor_facing packs floor*100 plus a smaller part, so 1203 gives floor 12.
    b.floor = static_cast<float>(arith::int_floor(g.PARTY(field::party::floor_facing) / 100));
    g.scr.box(200, 38, 440, 88, 13);
    write_at(g, 3, 29, 7, g.TERMS(field::terms::monster) + sj("と遭遇した"));
    g.scr.color(6);
    // Music plays only when not switched off and place_piece succeeds for the encounter piece.
    // Only then is the first 40-pixel square drawn.
    const bool music = g.WORK.bgm_off != 1 && place_piece(g, "-ENCOUN.");
    if (music) backdrop(g, 1, 300, 160, 40);
    return encounter(g, music);
}

// VICTORY enters here for a chained battle, skipping the screen clear and the encounter message.
// Here the music flag depends only on bgm_off.
Step ENCOUNTER_OPENING(Game& g) { return encounter(g, g.WORK.bgm_off != 1); }

Step SURPRISE(Game& g) {
    Battle& b = B(g);
    const int m0 = static_cast<int>(g.GROUPS(0));
    // A forced ambush skips both surprise rolls but still reaches the negotiation offer below.
    bool ambush = alarm_forces_ambush(g);
    if (!ambush) {
        const bool site = g.WORK.battle_site < 3;
        const bool draw = rnd(g) * 10 > 7;
        const int type = static_cast<int>(b.first_type);
        const bool weak_type = type == 0 || type == 3 || type == 4 || type == 7 || type == 8 || type == 11 ||
                               type == 12 || type == 13;
        // Monsters stay unaware only of an invisible party, at a low site or on a rnd*10 > 7 draw.
        // They must also be either weak, or a monster level whose triple is below best level
        // (level 3 against best level 10 gives 9 < 10).
        const bool unaware = (site || draw) && g.PARTY(field::party::invisible) > 0 &&
                             (monster_level(g, m0) * 3 < b.best_level || weak_type);
        bool party_surprises = unaware;
        bool negotiate_only = false;
        if (!unaware) {
            const int rate = rule_ambush_rate(g);
            // Above the ambush rate, neither side is surprised and only the negotiation offer
            // follows. Otherwise the party surprises unless rnd*600 beats 60*share + 3*luck -
            // 2*difficulty; share 2, luck 15 and difficulty 5 give a threshold of 155.
            if (rnd(g) * 100 > rate) {
                negotiate_only = true;
            } else {
                const int share = rule_ambush_ratio(g);
                party_surprises = !(rnd(g) * 600 > 60 * share + 3 * b.best_luck - 2 * g.WORK.difficulty);
            }
        }
        // A party surprise goes straight to the full encounter, so no negotiation is offered.
        if (party_surprises) {
            write_at(g, 10, 24, g.scr.color(), group_name(g, 0) + sj(" はまだ気づかない"));
            TMWAIT(g);
            b.surprise = 1;
            return Step::FULL_ENCOUNTER;
        }
        if (!negotiate_only) {
            const bool invisible = g.PARTY(field::party::invisible) > 0;
            const bool draw2 = rnd(g) * 10 > 2;
            // The monsters ambush unless an invisible party wins a rnd*10 > 2 draw or a member
            // carries a protective item.
            ambush = !(invisible && draw2) && !ambush_averted_by_items(g);
        }
    }
    if (ambush) {
        print_at(g, 10, 24, group_name(g, 0) + sj(" に不意討ちされた"));
        TMWAIT(g);
        b.surprise = 2;
    }

    // The offer to negotiate.
    if (monster_switch(g, m0, MonsterSwitch::not_negotiable)) return Step::FULL_ENCOUNTER;
    // t starts at 26, and each present member's profile digit moves it by digit-2. The offer is
    // made when rnd*200 is at most t - floor; with t 26 and floor 6, that is 20.
    double t = 26;
    if (g.RULES(field::rules::use_alignments) != 0) {
        for (int s = 1; s <= members(g); ++s) {
            const int r = row_of(g, s);
            if (r >= 0) t -= packing::digit(g.ROSTER(r, field::roster::profile), 2) - 2;
        }
    }
    if (rnd(g) * 200 > t - b.floor) return Step::FULL_ENCOUNTER;
    // Accepting the talk clears any surprise, an ambush included.
    b.surprise = 0;
    print_at(g, 8, 24, group_name(g, 0) + sj(" は交渉を求めています"));
    blanks(g, 10, 24, 50);
    print_at(g, 10, 32, sj("どうしますか ?"));
    draw_button(g, {180, 220, 296, 276});
    draw_button(g, {334, 220, 450, 276});
    g.scr.draw_text(166, 239, "1", 13);
    g.scr.draw_text(206, 230, sj("戦う"), 13, 2, 2);
    g.scr.draw_text(320, 239, sj("2    交渉する"), 13);
    bool fight = false;
    // Waits until key 1 or 2 is pressed or a click lands in the button strip 180..450 by 220..276.
    // A click left of x 305 means fight; other keys and clicks are ignored.
    for (;;) {
        const Choice c = wait_key_or_click(g, {});
        if (c.click) {
            if (c.x < 180 || c.x > 450 || c.y < 220 || c.y > 276) continue;
            fight = c.x < 305;
            break;
        }
        if (c.key == "1" || c.key == "2") {
            fight = c.key == "1";
            break;
        }
    }
    g.scr.fill_box(166, 220, 450, 276, 0);
    for (int row = 8; row <= 10; ++row) blanks(g, row, 14, 50);
    if (fight) {
        // Fighting moves some alignment-1 members to 3. Negotiating moves 3 to 1 whether or not
        // the talk succeeds.
        shift_alignments(g, 1, 3);
        return Step::FULL_ENCOUNTER;
    }
    shift_alignments(g, 3, 1);
    g.scr.locate(10, 24);
    // Success skips the battle and marks the room cleared. Failure falls into the full encounter.
    if (rule_negotiation_rate(g) > rnd(g) * 100) {
        g.scr.print(sj("交渉がうまくいった"));
        TMWAIT(g);
        return Step::MARK_ROOM_CLEARED;
    }
    g.scr.print(sj("交渉は決裂した"));
    TMWAIT(g);
    blanks(g, 10, 24, 30);
    return Step::FULL_ENCOUNTER;
}

Step FULL_ENCOUNTER(Game& g) {
    Battle& b = B(g);
    const double c = encounter_cell(g, 0);
    const int k = static_cast<int>(ival(g.WORK.battle_site));
    // The group limit defaults to 4. Site 1 uses the units digit of column 0, while sites 2 and 3
    // use digit 1 or 2 of that cell when it is non-zero, else the units digit.
    long long limit = 4;
    const long long units = arith::mod(c, 10);
    if (k == 1) limit = units;
    if (k == 2) limit = packing::digit(c, 1) == 0 ? units : packing::digit(c, 1);
    if (k == 3) limit = packing::digit(c, 2) == 0 ? units : packing::digit(c, 2);
    take_cell(g);
    const int f = feature(g);
    const long long p = packing::above(c, 3);
    // Yields 1..5: map-feature cells use p mod 5 and others use (p/5) mod 5, each shifted by 2
    // modulo 5. The residue 0 gives 3 and 3 gives 1, and the double mod keeps negatives in range.
    b.pattern_mode = static_cast<float>(map_monster_feature(f) ? ((p % 5 + 5) % 5 + 2) % 5 + 1
                                                               : (((p / 5) % 5 + 5) % 5 + 2) % 5 + 1);
    // Each later group is the previous group's companion. The first refusal ends the chain, and
    // every remaining slot is set to -1.
    bool chain = true;
    for (int grp = 1; grp <= 3; ++grp) {
        if (chain) {
            const int prev = static_cast<int>(g.GROUPS(grp - 1));
            const int q = monster_companion(g, prev);
            // grp > limit-1 keeps the count within limit, so limit 2 allows only group 1 beyond
            // the first.
            if (grp > limit - 1 || q < 0) {
                chain = false;
            } else if (k >= 1 && k <= 3 && !map_monster_feature(f) && q > encounter_cell(g, 2 * k)) {
                chain = false;
            } else if (monster_companion_chance(g, prev) > rnd(g) * 100) {
                g.GROUPS(grp) = static_cast<float>(q);
                b.group_arg = static_cast<float>(grp);
                ROLL_GROUP_SIZE(g);
                SET_UP_GROUP(g);
                continue;
            } else {
                chain = false;
            }
        }
        g.GROUPS(grp) = -1;
    }
    // GROUP_KILLS starts at monster row*100 for groups with a positive row; empty slots and row 0
    // get 0.
    for (int grp = 0; grp < 4; ++grp) g.GROUP_KILLS(grp) = g.GROUPS(grp) > 0 ? g.GROUPS(grp) * 100 : 0;
    CCHEC3(g);
    stop_music(g);
    return Step::ROUND_MUSIC;
}

// ---- local subroutines ----

void ROLL_GROUP_SIZE(Game& g) {
    const int grp = static_cast<int>(g.BATTLE.group_arg);
    const int m = static_cast<int>(g.GROUPS(grp));
    // The group becomes identified when rnd*3*difficulty is below 2*best_knowledge. With knowledge
    // 15 and difficulty 5, that means rnd*15 under 30.
    if (rnd(g) * 3 * g.WORK.difficulty < 2 * g.BATTLE.best_knowledge) g.GROUP_UNIDENTIFIED(grp) = 0;
    const Dice d = monster_group_dice(g, m);
    // Capped at 9 because each group holds nine monster slots.
    g.GROUP_SIZES(grp) = static_cast<float>(std::min(9.0, roll(g, d.faces, d.count, d.constant)));
}

void SET_UP_GROUP(Game& g) {
    const int grp = static_cast<int>(g.BATTLE.group_arg);
    const int m = static_cast<int>(g.GROUPS(grp));
    // SHOW_MONSTER_PICTURE reads its group from picture_group, which must be set first.
    g.BATTLE.picture_group = static_cast<float>(grp);
    SHOW_MONSTER_PICTURE(g);
    g.scr.color(7);
    g.scr.locate(grp + 1, 20);
    g.scr.print_number(grp + 1);
    write_at(g, grp + 1, 24, 6, group_name(g, grp));
    g.scr.locate(grp + 1, 44);
    g.scr.print_number(g.GROUP_SIZES(grp));
    const Dice agility = monster_agility_dice(g, m);
    const Dice hp = monster_hp_dice(g, m);
    // The clamp keeps the loop within the nine slots even if a stored size is out of range.
    const int n = static_cast<int>(std::clamp(ival(g.GROUP_SIZES(grp)), 0LL, 9LL));
    for (int i = 0; i < n; ++i) {
        g.MONSTER_AGILITY(grp, i) =
            static_cast<float>(roll(g, agility.faces, agility.count, agility.constant));
        mon(g, grp, i, field::monster_state::max_hp) =
            static_cast<float>(roll(g, hp.faces, hp.count, hp.constant));
        // Each monster starts at full hit points.
        mon(g, grp, i, field::monster_state::hp) = mon(g, grp, i, field::monster_state::max_hp);
        mon(g, grp, i, field::monster_state::ac) = static_cast<float>(monster_armour_class(g, m));
        mon(g, grp, i, field::monster_state::spell_resistance) =
            static_cast<float>(packing::above(g.MONSTERS(m, field::monsters::spell_evasion), 2));
        const int holy = monster_holy_spell_level(g, m);
        const int magic = monster_magic_spell_level(g, m);
        // Holy spell uses go in fields 4 and 5, magic in fields 6 and 7.
        if (holy > 0) MONSTER_SPELL_USES(g, grp, i, 4, holy);
        if (magic > 0) MONSTER_SPELL_USES(g, grp, i, 6, magic);
    }
}

void MONSTER_SPELL_USES(Game& g, int group, int index, int first_field, int level) {
    float& a = mon(g, group, index, first_field);
    float& b = mon(g, group, index, first_field + 1);
    // In points mode the first field holds 2*level² points (level 3 gives 18) and the second is
    // zeroed.
    if (points_mode(g)) {
        b = 0;
        a = static_cast<float>(2 * level * level);
        return;
    }
    static constexpr float low[] = {0, 2, 23, 234, 2345, 3456, 4567, 5678, 6789, 7899};
    static constexpr float high[] = {0, 0, 0, 0, 0, 2, 23, 234, 2345, 23456};
    // The level is clamped to 1..9 to index the tables. The second field is written only from
    // level 5 and is otherwise left unchanged.
    const int l = std::clamp(level, 1, 9);
    a = low[l];
    if (l >= 5) b = high[l];
}

void SHOW_MONSTER_PICTURE(Game& g) {
    const int s = static_cast<int>(g.BATTLE.picture_group);
    const int m = static_cast<int>(g.GROUPS(s));
    // Nothing is drawn when monster graphics are off or the group index reaches the configured
    // picture count.
    if (g.RULES(field::rules::monster_graphics) == 0 || g.WORK.monster_pictures <= s) return;
    const int n = g.GROUP_UNIDENTIFIED(s) == 0 ? monster_picture(g, m) : monster_unidentified_picture(g, m);
    // A picture number of 0 means the monster has none.
    if (n == 0) return;
    g.BATTLE.picture_number = static_cast<float>(n);
    // Even groups go left (x 10), odd groups right (x 510); groups 0 and 1 go at the top (y 10), 2
    // and 3 lower (y 150). Group 3 lands at 510,150.
    const int x = s % 2 == 0 ? 10 : 510;
    const int y = s < 2 ? 10 : 150;
    const bool shown = picture_step(g, [&] {
        g.p.picture_load(plat::hex_form(n) + "M.BMP");
        g.p.picture_draw(x, y, 120, 120);
        g.p.picture_release();
    });
    if (shown) return;
    // When the bitmap cannot be shown, a text notice goes in the same quadrant, at 16 or 546
    // across and 72 or 198 down.
    const int x0 = 16 + 530 * (s % 2);
    const int y0 = 72 + 126 * (s / 2);
    g.scr.draw_text(x0 - 8, y0 - 18, "Graphic Data", 15);
    g.scr.draw_text(x0 + 8, y0, "No." + plat::text_form(n), 15);
    g.scr.draw_text(x0, y0 + 18, "Not Found", 15);
}

}  // namespace fight
