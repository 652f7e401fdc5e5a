// The pub: the waiting characters and the party side by side, where the party is assembled.
#include <optional>

#include "characters/characters.h"
#include "data/arith.h"
#include "data/characters.h"
#include "data/rules.h"
#include "party/party.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "shell/shell.h"
#include "spells/spells.h"
#include "town/town_detail.h"
#include "ui/box.h"
#include "ui/choice.h"
#include "ui/text.h"
#include "ui/ui.h"

using plat::sj;

namespace town {

namespace {

namespace fr = field::roster;
namespace ft = field::terms;

// Slot s is 1-based, and the cell holds roster row + 1, or 0 when empty.
float& party_cell(Game& g, int s) { return g.PARTY(field::party::members - 1 + s); }

bool alignments(const Game& g) { return g.RULES(field::rules::use_alignments) == 1; }

// Gives empty text for a row with no class, and otherwise the class name cut to the given number
// of bytes.
std::string class_name(const Game& g, int r, std::size_t bytes) {
    const int c = roster_class(g, r);
    return c < 0 ? std::string() : plat::cut_whole(g.CLASS_NAMES(c), bytes);
}

// Prints hit points in four places followed by " / ", and callers print the maximum after it.
void hit_points(Game& g, int row, int col, int r) {
    g.scr.locate(row, col);
    g.scr.print_using("####@", {static_cast<double>(g.ROSTER(r, fr::hp)), std::string(" / ")});
}

// The pub's six commands: where each is drawn and where a click chooses it.
struct Command {
    Box box;
    Box area;
};
// Indexes 0-4 are commands 1-5, and index 5 is command 0 (leave). The bottom row's areas run down
// to kOpenHigh, so a click below those buttons still chooses them.
constexpr Command kCommands[] = {
    {{26, 382, 198, 405}, {26, 382, 198, 405}},         {{226, 382, 414, 405}, {226, 382, 414, 405}},
    {{442, 382, 614, 405}, {442, 382, 614, 405}},       {{26, 407, 198, 430}, {26, 407, 198, kOpenHigh}},
    {{226, 407, 414, 430}, {226, 407, 414, kOpenHigh}}, {{442, 407, 614, 430}, {442, 407, 614, kOpenHigh}},
};

// Adding needs at least one waiting character and a free party slot within party_limit.
bool can_add(const Game& g) { return g.WAITING_COUNT >= 1 && free_member_slot(g, party_limit(g)) > 0; }

void draw_commands(Game& g) {
    const bool add = can_add(g);
    const bool members = party_size(g) >= 1;
    // Commands 4, 5 and 0 are always live. A disabled command gets no button and colour 5 text,
    // yet PUB_COMMANDS still hands it over and its dialog declines it.
    const bool on[] = {add, members, members, true, true, true};
    for (int k = 0; k < 6; ++k)
        if (on[k]) draw_button(g, kCommands[k].box);
    const std::string& party = g.TERMS(ft::party);
    g.scr.draw_text(16, 385, sj("1  ") + party + sj("に加える"), add ? 13 : 5);
    g.scr.draw_text(216, 385, sj("2  ") + party + sj("からはずす"), members ? 13 : 5);
    g.scr.draw_text(432, 385, sj("3  キャラクターを見る"), members ? 13 : 5);
    g.scr.draw_text(16, 410, sj("4  設定を変更する　　    5  ") + g.TERMS(ft::spell) + sj("の効果を見る"),
                    13);
    g.scr.draw_text(432, 410, sj("0  外に出る"), 13);
}

// The adding dialog: PUB_SCREEN after a change, PUB_COMMANDS after going back, nothing when the
// command cannot be carried out.
std::optional<Section> add_member(Game& g) {
    // Loops until a character is added or the player backs out. A choice with no waiting row, or
    // an alignment clash, redraws the list with no message.
    for (;;) {
        if (free_member_slot(g, party_limit(g)) == 0) return std::nullopt;
        // Recounts WAITING_COUNT while drawing the buttons.
        SHOW_WAITING_CHOICES(g);
        if (g.WAITING_COUNT == 0) return std::nullopt;
        g.scr.fill_box(16, 382, 618, 430, 0);
        for (int row = 21; row <= 23; ++row) blanks(g, row, 0, 79);
        write_at(g, 22, 19, 6, sj("誰を") + g.TERMS(ft::party) + sj("に加えますか ?"));
        draw_button(g, {428, 390, 484, 420});
        write_at(g, 22, 52, 6, sj("0  戻る"));
        int n = 0;
        bool back = false;
        while (n == 0 && !back) {
            const Choice c = wait_choice(g);
            if (c.click) {
                // The back button is checked first, then the waiting column at x 12..116 with 18
                // pixels per row. A click on neither just waits.
                if (c.x > 431 && c.x < 481 && c.y > 389 && c.y < 421) {
                    back = true;
                } else if (c.x >= 12 && c.x <= 116) {
                    for (int k = 1; k <= g.WAITING_COUNT; ++k)
                        if (c.y > 18 * k - 1 && c.y < 18 * k + 18) n = k;
                }
                continue;
            }
            if (c.key == "0") {
                back = true;
                continue;
            }
            int k = key_value(c.key);
            // Letters reach past 9: A or a is 10 and K or k is 20, accepted only up to
            // WAITING_COUNT.
            if (c.key.size() == 1 && c.key[0] >= 'A' && c.key[0] <= 'K') k = c.key[0] - 55;
            if (c.key.size() == 1 && c.key[0] >= 'a' && c.key[0] <= 'k') k = c.key[0] - 87;
            if (k >= 1 && k <= g.WAITING_COUNT) n = k;
        }
        if (back) {
            HIDE_WAITING_CHOICES(g);
            g.scr.fill_box(428, 390, 484, 420, 0);
            blanks(g, 22, 19, 55);
            return Section::PUB_COMMANDS;
        }
        HIDE_WAITING_CHOICES(g);
        const int r = nth_waiting(g, n);
        if (r < 0) continue;
        // With alignments on and mixing not allowed, alignments 1 and 3 cannot share a party. An
        // alignment of 2 skips the check, and a member without a roster row counts as 0.
        if (alignments(g) && g.RULES(field::rules::mixed_alignments) != 1) {
            const int a = roster_alignment(g, r);
            bool clash = false;
            for (int s = 1; s <= party_size(g) && a != 2; ++s) {
                const int m = member_row(g, s);
                const int b = m < 0 ? 0 : roster_alignment(g, m);
                if ((a == 1 && b == 3) || (a == 3 && b == 1)) clash = true;
            }
            if (clash) continue;
        }
        const int s = free_member_slot(g, party_limit(g));
        // The party size becomes the free slot's number, and then that cell takes row+1.
        g.PARTY(field::party::size) = static_cast<float>(s);
        party_cell(g, s) = static_cast<float>(r + 1);
        CCHEC5(g);
        return Section::PUB_SCREEN;
    }
}

// Takes slot v out. Its row's level keeps only its remainder mod 1000 and left_position is
// cleared, then later cells move up one and the size drops. Example: in a party of 3 with v=1,
// cells 2 and 3 become 1 and 2, and cell 3 becomes 0.
void take_out(Game& g, int v) {
    const int r = member_row(g, v);
    if (r >= 0) {
        g.ROSTER(r, fr::level) =
            static_cast<float>(arith::mod(arith::round_away(g.ROSTER(r, fr::level)), 1000));
        g.ROSTER(r, fr::left_position) = 0;
    }
    const int n = party_size(g);
    party_cell(g, v) = 0;
    for (int j = v; j < n; ++j) {
        party_cell(g, j) = party_cell(g, j + 1);
        party_cell(g, j + 1) = 0;
    }
    g.PARTY(field::party::size) = static_cast<float>(n - 1);
    CCHEC5(g);
}

// The removing dialog, with the same results as the adding one.
std::optional<Section> remove_member(Game& g) {
    const int n = party_size(g);
    // With no members there is nothing to remove, and PUB_COMMANDS keeps waiting.
    if (n < 1) return std::nullopt;
    g.scr.fill_box(16, 382, 618, 431, 0);
    g.scr.color(6);
    for (int i = 1; i <= n; ++i) {
        draw_button(g, {372, 36 * i + 32, 476, 36 * i + 56});
        g.scr.draw_text(355, 36 * i + 36, plat::text_form(i), 13);
        const int r = member_row(g, i);
        if (r >= 0) print_at(g, 2 * i + 2, 47, g.ROSTER_NAMES(r));
    }
    for (int row = 21; row <= 23; ++row) blanks(g, row, 0, 79);
    // A lone member is removed without asking.
    if (n == 1) {
        take_out(g, 1);
        return Section::PUB_SCREEN;
    }
    write_at(g, 22, 18, 7, sj("誰を") + g.TERMS(ft::party) + sj("からはずしますか ?"));
    draw_button(g, {432, 390, 480, 420});
    write_at(g, 22, 52, 6, sj("0  戻る"));
    for (;;) {
        const Choice c = wait_choice(g);
        int v = 0;
        bool back = false;
        if (c.click) {
            // Takes the back button, or a click strictly inside a member's 36-pixel row at x
            // 372..476.
            back = c.x > 431 && c.x < 481 && c.y > 389 && c.y < 421;
            if (!back && c.x >= 372 && c.x <= 476)
                for (int i = 1; i <= n; ++i)
                    if (c.y > 36 * i + 31 && c.y < 36 * i + 57) v = i;
        } else {
            back = c.key == "0";
            const int k = key_value(c.key);
            if (k >= 1 && k <= n) v = k;
        }
        if (back) {
            HIDE_PARTY_CHOICES(g);
            g.scr.fill_box(432, 390, 480, 420, 0);
            blanks(g, 22, 10, 68);
            return Section::PUB_COMMANDS;
        }
        if (v > 0) {
            take_out(g, v);
            return Section::PUB_SCREEN;
        }
    }
}

// A waiting character's sheet, until a key or a click.
void show_waiting(Game& g, int r) {
    // Sets the current character to r before LOOK runs.
    g.scr.cls();
    g.WORK.current_char = static_cast<float>(r);
    LOOK(g);
    g.scr.color(4);
    wait_key_or_click(g, 22, 31, "Click Left Button", "   Hit Any Key   ");
}

}  // namespace

Section PUB_SCREEN(Game& g) {
    // CCHEC3 runs before drawing. Waiting characters fill rows 1..n on the left and party members
    // fill rows 2i+2 on the right. Class names are cut shorter when the alignment column is shown.
    CCHEC3(g);
    g.scr.cls();
    start_place_music(g, "-PUB.");
    const int limit = party_limit(g);
    g.scr.box(0, 17, 360, 380, 9);
    g.scr.box(361, 65, 639, 36 * limit + 58, 11);
    write_at(g, 0, 3, 7, sj("待機中のキャラクター"));
    g.scr.color(7);
    print_in_row(g, 1, 49, g.TERMS(ft::party) + sj("参加のキャラクター"));
    g.scr.draw_text(376, 42, sj("名前"), 7);
    g.scr.draw_text(480, 42, g.TERMS(ft::class_), 7);
    g.scr.draw_text(576, 42, g.TERMS(ft::hp), 7);
    const bool al = alignments(g);
    if (al) g.scr.draw_text(536, 42, sj("性格"), 7);
    centred(g, 0, 40, 6, g.TERMS(ft::pub));
    g.scr.draw_text(372, 354, sj("名前クリックでデータ確認できます"), 13);

    int n = 0;
    for (int r = 0; r < fr::rows; ++r) {
        if (!waiting(g, r)) continue;
        ++n;
        print_at(g, n, 2, g.ROSTER_NAMES(r));
        print_at(g, n, 15, class_name(g, r, al ? 8 : 10));
        if (al) print_at(g, n, 24, g.ALIGNMENT_NAMES(roster_alignment(g, r)));
        g.scr.locate(n, 27);
        g.scr.print_using("@###", {std::string("LV."), static_cast<double>(roster_level(g, r))});
        hit_points(g, n, 34, r);
        g.scr.locate(n, 40);
        g.scr.print_number(g.ROSTER(r, fr::max_hp));
    }
    // PUB_LISTED keeps this count for clicks on listed names, while the show and hide passes
    // recount WAITING_COUNT.
    g.PUB_LISTED = n;
    g.WAITING_COUNT = n;
    for (int i = 1; i <= party_size(g); ++i) {
        const int r = member_row(g, i);
        if (r < 0) continue;
        const int row = 2 * i + 2;
        print_at(g, row, 47, g.ROSTER_NAMES(r));
        print_at(g, row, 60, class_name(g, r, al ? 4 : 6));
        if (al) print_at(g, row, 65, g.ALIGNMENT_NAMES(roster_alignment(g, r)));
        hit_points(g, row, 68, r);
        g.scr.locate(row, 74);
        g.scr.print_number(g.ROSTER(r, fr::max_hp));
    }
    return Section::PUB_COMMANDS;
}

Section PUB_COMMANDS(Game& g) {
    // With nobody waiting and no party, there is nothing to do here, so the pub leaves to town.
    if (g.WAITING_COUNT == 0 && party_size(g) == 0) return leave_facility(g);
    // Removes any waiting buttons left by the add dialog and refreshes WAITING_COUNT.
    HIDE_WAITING_CHOICES(g);
    draw_commands(g);
    for (;;) {
        const Choice c = wait_choice(g);
        int command = -1;
        if (c.click) {
            // Command areas win over names. A party name click opens CHARA for slot i with mouse_y
            // set to i times 1000, and a waiting name shows that character's sheet. Both then
            // redraw the pub.
            for (int k = 0; k < 6 && command < 0; ++k) {
                if (kCommands[k].area.contains(c.x, c.y)) command = k < 5 ? k + 1 : 0;
            }
            if (command < 0 && c.x >= 372 && c.x <= 476) {
                for (int i = 1; i <= party_size(g); ++i) {
                    if (c.y > 36 * i + 30 && c.y < 36 * i + 60 && member_row(g, i) >= 0) {
                        g.WORK.mouse_y = static_cast<float>(i * 1000);
                        CHARA(g);
                        return Section::PUB_SCREEN;
                    }
                }
            }
            if (command < 0 && c.x >= 12 && c.x <= 116) {
                for (int n = 1; n <= g.PUB_LISTED; ++n) {
                    if (c.y > 18 * n - 1 && c.y < 18 * n + 18) {
                        const int r = nth_waiting(g, n);
                        if (r < 0) break;
                        show_waiting(g, r);
                        return Section::PUB_SCREEN;
                    }
                }
            }
        } else if (c.key == "0") {
            command = 0;
        } else {
            const int k = key_value(c.key);
            if (k >= 1 && k <= 5) command = k;
        }
        std::optional<Section> next;
        switch (command) {
            case 0:
                return leave_facility(g);
            case 1:
                next = add_member(g);
                break;
            case 2:
                next = remove_member(g);
                break;
            case 3:
                // Viewing needs a member, and otherwise the loop keeps waiting. Here CHARA is
                // opened with mouse_y 0, unlike the party name click.
                if (party_size(g) < 1) break;
                g.WORK.mouse_y = 0;
                CHARA(g);
                return Section::PUB_SCREEN;
            case 4:
                g.scr.fill_box(1, 320, 638, 430, 0);
                SETTINGS_MENU(g);
                return Section::PUB_SCREEN;
            case 5:
                SPR(g);
                return Section::PUB_SCREEN;
            default:
                break;
        }
        // An empty result means the command could not run, so the loop keeps waiting.
        if (next) return *next;
    }
}

}  // namespace town
