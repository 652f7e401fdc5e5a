// The training grounds' existing characters: the list, the command menu, renaming, the class
// change, deleting, reordering, deleting all and starting over.
#include <algorithm>
#include <array>
#include <string>

#include "characters/characters.h"
#include "characters/detail.h"
#include "characters/training.h"
#include "data/arith.h"
#include "data/characters.h"
#include "data/classes.h"
#include "data/rules.h"
#include "data/spells.h"
#include "party/party.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/text.h"
#include "ui/ui.h"

using plat::sj;

namespace chars {

namespace {

namespace ro = field::roster;
namespace tot = field::roster_totals;

// An empty row has status 0; any other value, however damaged, counts as a character.
bool occupied(const Game& g, int r) { return g.ROSTER(r, ro::status) != 0; }
bool in_dungeon(const Game& g, int r) { return roster_left_floor(g, r) > 0; }

// The condition a list shows: the place first, then the worst condition; sleep is not shown.
int list_condition(const Game& g, int r) {
    // The order sets what is shown. A character in the dungeon shows 9 even when dead. Paralysis
    // is tested before poison, so a character with both shows 3. The results index STATUS_NAMES in
    // the list.
    if (in_dungeon(g, r)) return 9;
    const long long s = status_of(g, r);
    if (s == field::condition::lost) return 8;
    if (s == field::condition::soul) return 7;
    if (s == field::condition::dead) return 6;
    // Status values above 9999 that are not lost, soul or dead all show as 5.
    if (s > 9999) return 5;
    if (paralysed(s)) return 3;
    if (poisoned(s)) return 4;
    return 1;
}

// A name from a table that a damaged code may miss: "" for none.
std::string class_name(const Game& g, int k) { return k >= 0 ? g.CLASS_NAMES(k) : std::string(); }

// Clears text rows 21-23 and the pixel strip of the command buttons.
void clear_menu_area(Game& g) {
    blank_rows(g, 21, 23);
    g.scr.fill_box(1, 400, 639, 430, 0);
}

// The roster questions: YES and NO boxes that are also their click areas.
bool ask(Game& g, const Box& yes, const Box& no, int caption_y) {
    // The YES box also answers to the keys "5+Yy" and the NO box to "0-Nn".
    return ask_yes_no(g, YesNo{{yes, "5+Yy"}, {no, "0-Nn"}, 230, 326, caption_y});
}

// Clears a row for deleting all and starting over: the per-floor flag stays, age 15 years.
void clear_row(Game& g, int r) {
    // The floor_done field keeps only whether it was above 9999, stored as 10000, so 12345 becomes
    // 10000 and 500 becomes 0. All other fields and the six totals become 0.
    g.ROSTER_NAMES(r).clear();
    for (int f = 0; f < ro::fields; ++f) {
        float& v = g.ROSTER(r, f);
        if (f == ro::floor_done) {
            v = v > 9999 ? 10000 : 0;
        } else {
            v = 0;
        }
    }
    g.ROSTER(r, ro::age) = -32000;
    for (int k = 0; k < 6; ++k) g.ROSTER_TOTALS(r, k) = 0;
}

// Every roster row is cleared, and PARTY cells 0 to 18 are zeroed, so no party member points at a
// cleared row.
Train clear_all(Game& g) {
    for (int r = 0; r < ro::rows; ++r) clear_row(g, r);
    for (int i = 0; i <= 18; ++i) g.PARTY(i) = 0;
    return Train::TRAINING_MENU;
}

// ---- class change ----

bool may_change_to(const Game& g, int c, int k) {
    // The current class is never offered, even when the character still meets it.
    return k != roster_class(g, c) && meets_class(g, c, k, roster_alignment(g, c));
}

// Uses per level of one school counted from the spells the character knows, each level up to 9.
std::int32_t known_uses(const Game& g, int c, bool holy) {
    // Each of the school's 40 spells is counted at its level, with at most 9 per level. Spells of
    // a level outside 1-9 are ignored, and with_level_uses packs the nine counts into one value.
    std::array<int, 10> tally{};
    const int first = holy ? 1 : field::spells::first_magic;
    for (int s = first; s < first + 40; ++s) {
        if (!knows_spell(g, c, s)) continue;
        const int l = spell_level(g, s);
        if (l >= 1 && l <= 9)
            tally[static_cast<std::size_t>(l)] = std::min(9, tally[static_cast<std::size_t>(l)] + 1);
    }
    std::int32_t max = 0;
    for (int l = 1; l <= 9; ++l) max = with_level_uses(max, l, tally[static_cast<std::size_t>(l)]);
    return max;
}

// Only in-use level 0 or 1 spells with a learning rate of at least 1 qualify. Restriction codes,
// read plus one, of 3, 4 or 7 are excluded.
bool change_candidate(const Game& g, int c, int s, bool holy) {
    if (!spell_in_use(g, s) || spell_learning_rate(g, s) < 1 || spell_level(g, s) > 1) return false;
    const int restriction = spell_restriction(g, s) + 1;
    if (restriction == 3 || restriction == 4 || restriction == 7) return false;
    // Without the schools rule, or for a spell of realm 0, no school test applies.
    if (g.RULES(field::rules::spell_schools) == 0 || spell_realm(g, s) == 0) return true;
    const double schools = g.ROSTER(c, ro::schools);
    // The roster's schools digit 3 picks both schools. With digit 5, holy spells must be of realm
    // 2 (5 % 4 + 1), and no magic spell qualifies because 5 is not below 4.
    const int d = packing::digit(schools, 3);
    if (holy) return d % 4 != 3 && spell_realm(g, s) == d % 4 + 1;
    return d < 4 && spell_realm(g, s) == packing::digit(schools, 4) + 1;
}

// The steps run in the numbered order. The spell steps read the class just set, and the ability
// reset at the end works on the row after everything else has changed.
void apply_class_change(Game& g, int c, int j) {
    // 1. class, 2. experience, 3. level, 4. age
    set_roster_class(g, c, j);
    const double kept = g.RULES(field::rules::class_change_experience);
    // The rule is the percentage of experience kept: 2000 experience with a rule of 30 keeps
    // floor(600) = 600, held between 0 and the total's ceiling.
    const double exp = arith::int_floor(g.ROSTER_TOTALS(c, tot::experience) / 100.0 * kept);
    g.ROSTER_TOTALS(c, tot::experience) =
        static_cast<std::int32_t>(std::clamp<double>(exp, 0, total_ceiling(tot::experience)));
    set_roster_level(g, c, 1);
    const int n = rule_class_change_ageing(g);
    // The age grows by 0-729 random days plus n - 1 whole years: n 1 gives up to two years, and n
    // 3 gives 730-1459 days.
    if (n != 0) add_age_days(g, c, static_cast<int>(arith::int_floor(g.p.rnd() * 730)) + (n - 1) * 365);

    // 5. known spells
    const double rule = g.RULES(field::rules::spells_after_class_change);
    // Rule 0 forgets every known spell and zeroes both schools' current and maximum uses. Rule 1
    // with use mode 2 halves each total, rounding down (7 becomes 3). Rule 1 otherwise recounts
    // only the maximums from the spells still known. Any other rule leaves them.
    if (rule == 0) {
        for (int f = ro::spells; f < ro::fields; ++f) g.ROSTER(c, f) = 0;
        for (int k = tot::holy_now; k <= tot::magic_max; ++k) g.ROSTER_TOTALS(c, k) = 0;
    } else if (rule == 1 && g.RULES(field::rules::spell_use_mode) == 2) {
        for (int k = tot::holy_now; k <= tot::magic_max; ++k)
            g.ROSTER_TOTALS(c, k) = static_cast<std::int32_t>(arith::int_floor(g.ROSTER_TOTALS(c, k) / 2.0));
    } else if (rule == 1) {
        g.ROSTER_TOTALS(c, tot::holy_max) = known_uses(g, c, true);
        g.ROSTER_TOTALS(c, tot::magic_max) = known_uses(g, c, false);
    }

    // 6. starting uses, 7. first spells
    namespace cl = field::classes;
    // Abilities 3 and 2 set the learning bonus for holy and magic spells: ability 14 gives +8, and
    // ability 8 gives -4.
    const int ability_holy = ability(g, c, 3), ability_magic = ability(g, c, 2);
    for (const bool holy : {true, false}) {
        // The new class's flags hold the school in digit 3 for holy and digit 2 for magic.
        const bool has = packing::digit(g.CLASSES(j, cl::flags), holy ? 3 : 2) > 0;
        const double start = g.CLASSES(j, holy ? cl::holy_start : cl::magic_start);
        std::int32_t& now = g.ROSTER_TOTALS(c, holy ? tot::holy_now : tot::magic_now);
        std::int32_t& max = g.ROSTER_TOTALS(c, holy ? tot::holy_max : tot::magic_max);
        // A start value of 1 raises both current and maximum uses to at least 2.
        if (has && start == 1 && max < 2) now = max = 2;
        if (has && start <= 1) {
            const int bonus = ((holy ? ability_holy : ability_magic) - 10) * 2;
            int count = 0;
            const int first = holy ? 1 : field::spells::first_magic;
            // Each qualifying spell is rolled once and learned when its rate plus the bonus
            // reaches the roll times 100. The number of qualifying spells, at most 2, then becomes
            // a floor for the maximum.
            for (int s = first; s < first + 40; ++s) {
                if (!change_candidate(g, c, s, holy)) continue;
                ++count;
                if (spell_learning_rate(g, s) + bonus >= g.p.rnd() * 100) set_knows_spell(g, c, s, true);
            }
            count = std::min(count, 2);
            if (count > max) max = count;
        }
        // Current uses are set to the maximum for both schools, including a school the new class
        // does not have.
        now = max;
    }

    // 8. everything comes off, cursed items too
    for (int s = 1; s <= 10; ++s) {
        float& v = roster_slot(g, c, s);
        v = static_cast<float>(packing::with_digit(v, 3, 0));
    }

    // 9. abilities back to the race's
    if (g.RULES(field::rules::class_change_resets_abilities) != 0 && g.RULES(field::rules::use_races) != 1) {
        const int race = roster_race(g, c);
        // SEI and NCHEC are called with WORK.current_char set to this row.
        g.WORK.current_char = static_cast<float>(c);
        // Cells of unused abilities would keep an earlier call's values; they start from 0.
        for (int a = 0; a < 8; ++a) g.WORK(work_run::sex_adjust + a) = 0;
        if (sexes_in_use(g) && roster_sex(g, c) >= 0) SEI(g);
        if (race >= 0) {
            // Each ability becomes the race's base plus the sex adjustment, rounded away from
            // zero. A negative race code leaves the abilities as they were.
            for (int a = 0; a < 8; ++a)
                set_ability(g, c, a,
                            arith::round_away(g.RACES(race, field::races::base + a) +
                                              g.WORK(work_run::sex_adjust + a)));
        }
        NCHEC(g);
    }
}

}  // namespace

// ---- the list ----

Train character_list(Training& t) {
    Game& g = t.g;
    g.scr.cls();
    write_at(g, 0, 1, 7, sj("キャラクター名"));
    print_at(g, 0, 21, g.TERMS(field::terms::class_));
    print_at(g, 0, 43, sj("レベル      ") + g.TERMS(field::terms::hp));
    int count = 0;
    g.scr.color(6);
    // The list sits at the roster's own rows, so a gap leaves an empty line and the keys follow
    // the row numbers, not a count.
    for (int r = 0; r < ro::rows; ++r) {
        if (!occupied(g, r)) continue;
        ++count;
        draw_button(g, Box{8, 18 * r + 18, 120, 18 * r + 35});
        g.scr.color(6);
        print_at(g, r + 1, 0, row_key(r + 1));
        print_at(g, r + 1, 2, g.ROSTER_NAMES(r));
        if (alignments_in_use(g)) print_at(g, r + 1, 17, g.ALIGNMENT_NAMES(roster_alignment(g, r)));
        print_at(g, r + 1, 20, class_name(g, roster_class(g, r)));
        if (races_in_use(g) && roster_race(g, r) >= 0)
            print_at(g, r + 1, 32, g.RACE_NAMES(roster_race(g, r)));
        g.scr.locate(r + 1, 44);
        g.scr.print_using("###", {static_cast<double>(roster_level(g, r))});
        g.scr.locate(r + 1, 51);
        g.scr.print_using("####@", {g.ROSTER(r, ro::hp), std::string(" /")});
        g.scr.locate(r + 1, 57);
        g.scr.print_number(g.ROSTER(r, ro::max_hp));
        print_at(g, r + 1, 67, g.STATUS_NAMES(list_condition(g, r)));
    }
    for (;;) {
        blanks(g, 22, 19, 55);
        blanks(g, 23, 19, 55);
        draw_button(g, Box{414, 385, 498, 425});
        write_at(g, 22, 50, 6, sj("0    戻る"));
        write_at(g, 22, 19, 7, sj("どのキャラクターですか ?"));
        int row = -1;
        while (row < 0) {
            const Choice c = wait_choice(g);
            if (c.click) {
                // The exclusive bounds match the 0 box drawn at 414-498 by 385-425.
                if (between(c.x, 413, 499) && between(c.y, 384, 426)) return Train::TRAINING_MENU;
                if (c.x < 8 || c.x > 120) continue;
                // Clickable rows only go as far as the number of occupied rows, and keys go from
                // "1" to "K", rows 0-19.
                row = row_band(c.y, 18, count);
            } else if (c.key == "0") {
                return Train::TRAINING_MENU;
            } else {
                row = keyed_index(c.key, 'K');
            }
        }
        // An empty row redraws the prompt and waits again.
        if (occupied(g, row)) {
            t.chosen = row;
            return Train::SHOW_CHOSEN_CHARACTER;
        }
    }
}

Train show_chosen_character(Training& t) {
    Game& g = t.g;
    // Setting current_char makes LOOK show this row; row 4 of the sheet is then blanked for the
    // menu.
    g.WORK.current_char = static_cast<float>(t.chosen);
    LOOK(g);
    blanks(g, 4, 0, 80);
    return Train::CHARACTER_COMMANDS;
}

// ---- the command menu ----

Train character_commands(Training& t) {
    Game& g = t.g;
    const int c = t.chosen;
    const bool no_change = g.RULES(field::rules::no_class_change) == 1;
    blank_rows(g, 21, 23);
    g.scr.fill_box(1, 397, 639, 431, 0);
    write_at(g, 21, 5, 7, sj("      どれにしますか ?"));
    draw_button(g, Box{11, 400, 117, 430});
    draw_button(g, Box{139, 400, 245, 430});
    g.scr.draw_text(1, 406, sj("1  名前の変更   2 登録順の変更"), 13);
    draw_button(g, Box{267, 400, 373, 430});
    // Delete is only greyed unless the character is lost and the level field is at most 999.
    // Option 3 is still accepted, and delete_character gives the reason.
    const bool deletable = status_of(g, c) >= field::condition::lost && g.ROSTER(c, ro::level) <= 999;
    g.scr.draw_text(257, 406, sj("3     削除"), deletable ? 13 : 5);
    if (!no_change) {
        const bool here = !in_dungeon(g, c);
        // Inside the dungeon the class change is greyed without a button, but option 4 is still
        // accepted and change_class refuses it.
        if (here) draw_button(g, Box{395, 400, 501, 430});
        g.scr.draw_text(385, 406, sj("4 ") + g.TERMS(field::terms::class_) + sj("の変更"), here ? 13 : 5);
    }
    draw_button(g, Box{523, 400, 629, 430});
    g.scr.draw_text(513, 406, sj("0     戻る    "), 13);
    for (;;) {
        const Choice ch = wait_choice(g);
        int option = -1;
        if (ch.click) {
            // Only clicks in the y band of the button strip count; x picks the button with
            // exclusive bounds.
            if (ch.y < 399 || ch.y > 431) continue;
            if (between(ch.x, 10, 118))
                option = 1;
            else if (between(ch.x, 138, 246))
                option = 2;
            else if (between(ch.x, 266, 374))
                option = 3;
            else if (between(ch.x, 394, 502) && !no_change)
                option = 4;
            else if (between(ch.x, 522, 630))
                option = 0;
        } else if (ch.key == "0") {
            option = 0;
        } else {
            const int v = key_value(ch.key);
            if (v >= 1 && v <= 4 && !(v == 4 && no_change)) option = v;
        }
        // Indexed by option: 0 the list, 1 rename, 2 reorder, 3 delete, 4 class change.
        static constexpr Train next[] = {Train::CHARACTER_LIST, Train::RENAME_CHARACTER,
                                         Train::REORDER_CHARACTERS, Train::DELETE_CHARACTER,
                                         Train::CHANGE_CLASS};
        if (option >= 0) return next[option];
    }
}

Train rename_character(Training& t) {
    Game& g = t.g;
    const int c = t.chosen;
    clear_menu_area(g);
    write_at(g, 23, 21, 6, sj("１２字（全角６字）以内       現在  ") + g.ROSTER_NAMES(c));
    for (;;) {
        write_at(g, 22, 19, 7, "");
        const std::string typed = g.p.input_line(sj("新しい名前は何にしますか ?  "));
        // An empty line cancels and keeps the old name.
        if (typed.empty()) return Train::CHARACTER_COMMANDS;
        const std::string name = cut_name(typed);
        // The name is cut first and then tested, so the cut form is what gets stored and shown on
        // the sheet's top row. A refusal shows on row 21 and asks again.
        if (storable_name(name)) {
            g.ROSTER_NAMES(c) = name;
            blanks(g, 0, 38, 12);
            print_at(g, 0, 38, name);
            return Train::CHARACTER_COMMANDS;
        }
        blanks(g, 22, 0, 79);
        name_refused(g, 21);
    }
}

// ---- class change ----

Train change_class(Training& t) {
    Game& g = t.g;
    const int c = t.chosen;
    // A character in the dungeon is refused with a short pause of 50 and no wait for a key.
    if (in_dungeon(g, c)) {
        g.scr.fill_box(1, 400, 639, 430, 0);
        blank_rows(g, 21, 23);
        write_at(g, 22, 26, 3, sj("地下にいるキャラクターは変更できません"));
        g.p.pause(50);
        return Train::CHARACTER_COMMANDS;
    }
    g.scr.fill_box(1, 400, 639, 430, 0);
    blank_rows(g, 8, 23);
    bool any = false;
    // Every class in use gets a line at row 9 + k, but only allowed ones get a button and colour
    // 6. The key text pads digits with three spaces and letters with two, so k 9 gives " A  " and
    // the names stay aligned.
    for (int k = 0; k < field::classes::rows; ++k) {
        if (!class_in_use(g, k)) continue;
        const bool ok = may_change_to(g, c, k);
        any = any || ok;
        if (ok) draw_button(g, Box{96, 162 + 18 * k, 224, 179 + 18 * k});
        const std::string key = std::string(" ").append(k < 9 ? std::to_string(k + 1) + "   " : row_key(k + 1) + "  ");
        write_at(g, 9 + k, 9, ok ? 6 : 2, key + g.CLASS_NAMES(k));
    }
    // When no class is allowed, it goes back to the sheet without a prompt.
    if (!any) return Train::SHOW_CHOSEN_CHARACTER;
    draw_button(g, Box{414, 385, 498, 425});
    write_at(g, 22, 50, 6, sj("0    戻る"));
    write_at(g, 14, 39, 7, sj("新しい") + g.TERMS(field::terms::class_) + sj("は何にしますか ?"));
    for (;;) {
        const Choice ch = wait_choice(g);
        int k = -1;
        if (ch.click) {
            if (between(ch.x, 413, 499) && between(ch.y, 384, 426)) return Train::SHOW_CHOSEN_CHARACTER;
            if (ch.x < 96 || ch.x > 224) continue;
            // Clicks are tested against every class row from y 162, and keys go up to "F".
            k = row_band(ch.y, 162, field::classes::rows);
        } else if (ch.key == "0") {
            return Train::SHOW_CHOSEN_CHARACTER;
        } else {
            k = keyed_index(ch.key, 'F');
        }
        // An unused or disallowed class, or a click outside the rows, is ignored and the wait goes
        // on.
        if (k < 0 || !may_change_to(g, c, k)) continue;
        apply_class_change(g, c, k);
        return Train::SHOW_CHOSEN_CHARACTER;
    }
}

// ---- deleting and reordering ----

Train delete_character(Training& t) {
    Game& g = t.g;
    const int c = t.chosen;
    clear_menu_area(g);
    g.scr.color(3);
    // Only lost characters can be deleted, and a level field of 1000 or more is refused with the
    // town message.
    if (status_of(g, c) != field::condition::lost) {
        print_at(g, 22, 19, sj("削除できるのは消失したキャラクターだけです !"));
        WAT(g);
        return Train::CHARACTER_COMMANDS;
    }
    if (g.ROSTER(c, ro::level) >= 1000) {
        print_at(g, 22, 19,
                 sj("削除できるのは") + g.TERMS(field::terms::town) + sj("にいるキャラクターだけです !"));
        WAT(g);
        return Train::CHARACTER_COMMANDS;
    }
    write_at(g, 21, 19, 7, sj("本当に削除してもいいですか ?"));
    if (!ask(g, {220, 401, 288, 427}, {298, 397, 386, 431}, 405)) return Train::CHARACTER_COMMANDS;
    // Party cells hold row + 1. Codes above the deleted one drop by one, and the first cell
    // holding it is removed as the later cells close up. With c 1 (code 2), a party of 3, 2, 5
    // becomes 2, 4 with size 2.
    remove_roster_row(g, c);
    const int n = party_size(g);
    int slot = 0;
    for (int i = 1; i <= n; ++i) {
        const float v = g.PARTY(i);
        if (v == c + 1 && slot == 0) slot = i;
        if (v > c + 1) g.PARTY(i) = v - 1;
    }
    if (slot > 0) {
        for (int i = slot; i < n; ++i) g.PARTY(i) = g.PARTY(i + 1);
        g.PARTY(n) = 0;
        g.PARTY(field::party::size) = static_cast<float>(n - 1);
    }
    return Train::CHARACTER_LIST;
}

Train reorder_characters(Training& t) {
    Game& g = t.g;
    const int c = t.chosen;
    // n is the first empty row, or 20 when every row is full. Rows are taken as filled from the
    // top, and with only one there is no one to swap with.
    int n = ro::rows;
    for (int r = 0; r < ro::rows && n == ro::rows; ++r)
        if (!occupied(g, r)) n = r;
    if (n == 1) return Train::CHARACTER_COMMANDS;
    g.scr.cls();
    write_at(g, 1, 11, 7, g.ROSTER_NAMES(c));
    print_at(g, 1, 33, sj("誰と変更しますか ?"));
    for (int r = 0; r < ro::rows; ++r) {
        if (!occupied(g, r) || r == c) continue;
        draw_button(g, Box{152, 54 + 18 * r, 264, 71 + 18 * r});
        g.scr.color(6);
        print_at(g, r + 3, 17, row_key(r + 1));
        print_at(g, r + 3, 20, g.ROSTER_NAMES(r));
        print_at(g, r + 3, 38, class_name(g, roster_class(g, r)));
    }
    draw_button(g, Box{450, 375, 522, 415});
    g.scr.draw_text(434, 386, sj("0   戻る"), 13);
    int target = -1;
    while (target < 0) {
        const Choice ch = wait_choice(g);
        int r = -1;
        if (ch.click) {
            if (between(ch.x, 449, 523) && between(ch.y, 374, 416)) return Train::SHOW_CHOSEN_CHARACTER;
            if (ch.x < 152 || ch.x > 264) continue;
            r = row_band(ch.y, 54, n);
        } else if (ch.key == "0" || ch.key == "O" || ch.key == "o") {
            return Train::SHOW_CHOSEN_CHARACTER;
        } else {
            r = keyed_index(ch.key, 'K');
        }
        // A row at or past n, or the chosen character itself, is ignored.
        if (r >= 0 && r < n && r != c) target = r;
    }
    // Both tests read the copied codes, so a cell just changed to the other code is not changed
    // back. A party holding c + 1 and target + 1 ends with them exchanged.
    swap_roster_rows(g, c, target);
    // The party follows its members; the copy is local, WORK's cells belong to others.
    std::array<float, 9> copy{};
    const int size = party_size(g);
    for (int i = 1; i <= size; ++i) copy[static_cast<std::size_t>(i)] = g.PARTY(i);
    for (int i = 1; i <= size; ++i) {
        const float v = copy[static_cast<std::size_t>(i)];
        if (v == c + 1) g.PARTY(i) = static_cast<float>(target + 1);
        if (v == target + 1) g.PARTY(i) = static_cast<float>(c + 1);
    }
    return Train::CHARACTER_LIST;
}

// ---- the whole roster ----

Train delete_all(Training& t) {
    Game& g = t.g;
    g.scr.cls();
    write_at(g, 11, 19, 7, sj("本当に全員削除してよろしいですか ?"));
    // YES clears every row and the party; NO leaves everything as it was.
    if (!ask(g, {220, 270, 288, 298}, {298, 260, 386, 308}, 275)) return Train::TRAINING_MENU;
    return clear_all(g);
}

Train start_over(Training& t) {
    Game& g = t.g;
    g.scr.cls();
    write_at(g, 11, 19, 7, sj("本当にすべて更新してよろしいですか ?"));
    if (!ask(g, {220, 270, 288, 298}, {298, 260, 386, 308}, 275)) return Train::TRAINING_MENU;
    // Visited cells of a 20 by 20 map in 3 planes and every floor_done field are zeroed before
    // clear_all runs, so clear_row keeps no floor flag. Shop stock 1-120 goes back to its initial
    // values.
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y)
            for (int p = 0; p < 3; ++p) g.VISITED(x, y, p) = 0;
    for (int r = 0; r < ro::rows; ++r) g.ROSTER(r, ro::floor_done) = 0;
    for (int i = 1; i <= 120; ++i) g.SHOP_STOCK(i) = g.INITIAL_STOCK(i);
    return clear_all(g);
}

}  // namespace chars
