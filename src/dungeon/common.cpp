// What the walk's files share: the cell under the party, the questions of the message box, and the
// screen's small subroutines.
#include <algorithm>

#include "data/arith.h"
#include "data/characters.h"
#include "data/floors.h"
#include "data/rules.h"
#include "dungeon/dungeon.h"
#include "dungeon/walk.h"
#include "party/party.h"
#include "platform/numfmt.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/choice.h"
#include "ui/text.h"
#include "ui/ui.h"

using plat::sj;

namespace walk {

// Reads plane k of FLOOR_MAP at the party's cell and hands the raw value to cell_param; plane
// returns the same value unconverted.
long long param(const Game& g, int k) { return cell_param(plane(g, k)); }
double plane(const Game& g, int k) { return g.FLOOR_MAP(g.PARTY_X, g.PARTY_Y, k); }

// The floor count is the rule rounded and capped at 15. For example, a count of 20 gives 15, so f
// = 16 returns 0. A count of 0 or less rejects every floor, and 0 doubles as "invalid".
int valid_floor(const Game& g, long long f) {
    const long long count = std::min<long long>(15, arith::round_away(g.RULES(field::rules::floor_count)));
    return f >= 1 && f <= count ? static_cast<int>(f) : 0;
}
// Matches the 20 by 20 maps that find_start_stairs scans.
bool valid_coord(long long c) { return c >= 0 && c <= 19; }

// Capping at max_members keeps loops over members inside the party's member slots even when the
// stored size is too large.
int members(const Game& g) { return std::min(party_size(g), field::party::max_members); }
// The rounded rules are clamped, to 0-10 item slots here and to 0-8 members in party_max.
int item_slots(const Game& g) {
    return static_cast<int>(
        std::clamp<long long>(arith::round_away(g.RULES(field::rules::item_slots)), 0, 10));
}
int party_max(const Game& g) {
    return static_cast<int>(std::clamp<long long>(arith::round_away(g.RULES(field::rules::party_max)), 0, 8));
}
// A negative row, meaning no member, yields an empty name instead of indexing ROSTER_NAMES.
std::string name_of(const Game& g, int r) { return r >= 0 ? g.ROSTER_NAMES(r) : std::string(); }
bool can_go_on(long long code) { return code == 1 || code == 11 || code == 1001 || code == 1011; }
void close_walk_music(Game& g) { stop_music(g); }

bool ask_box_yes_no(Game& g) {
    static const YesNo kBoxQuestion{
        {{240, 210, 308, 238}, "yY+5"}, {{332, 210, 400, 238}, "nN-0"}, 250, 350, 215};
    return ask_yes_no(g, kBoxQuestion);
}

// Box i spans x = 171+30i to 199+30i, so member 1 is at 201-229 and member 2 at 231-259, leaving
// one blank column between boxes.
void draw_member_boxes(Game& g) {
    for (int i = 1; i <= members(g); ++i) {
        draw_button(g, {30 * i + 171, 218, 30 * i + 199, 241});
        g.scr.draw_text(30 * i + 178, 221, plat::text_form(i).substr(1), 13, 2, 1);
    }
}

// Returns 1..n for a member whose row exists, or 0 for back, given by a click on the back box or
// key "0". Every other input waits again, and every read is copied to KEY_TEXT.
int choose_member(Game& g, const std::string& question, int question_x) {
    draw_button(g, {390, 186, 438, 211});
    g.scr.draw_text(374, 190, sj("0  戻る"), 13);
    g.scr.draw_text(question_x, 190, question, 15);
    const int n = members(g);
    for (;;) {
        const Choice c = wait_choice(g);
        g.KEY_TEXT = c.key;
        int i = 0;
        if (c.click) {
            if (c.x >= 390 && c.x <= 438 && c.y >= 190 && c.y <= 211) return 0;
            if (c.y < 218 || c.y > 241 || c.x < 201 || c.x > 30 * n + 199) continue;
            // The columns x = 200+30k lie between boxes. For example, x = 230 gives (230-170)%30 =
            // 0 and is skipped, while x = 231 maps to (231-171)/30 = 2.
            if ((c.x - 170) % 30 == 0) continue;  // the pixel column between two boxes
            i = (c.x - 171) / 30;
        } else {
            if (c.key == "0") return 0;
            i = key_value(c.key);
        }
        // Numbers outside 1..n and slots with no roster row are ignored rather than returned.
        if (i >= 1 && i <= n && member_row(g, i) >= 0) return i;
    }
}

// The strip is cleared both before and after the wait, so the reason never lingers over the next
// question.
void refuse_in_box(Game& g, const char* why) {
    g.scr.fill_box(210, 186, 438, 211, 0);
    g.scr.draw_text(226, 190, sj(why), 7);
    TMWAIT(g);
    g.scr.fill_box(210, 186, 438, 211, 0);
}

}  // namespace walk

using namespace walk;

void MESSAGE_BOX(Game& g) {
    g.scr.box(200, 135, 440, 242, 13);
    g.scr.fill_box(201, 136, 439, 241, 0);
}

void CLEAR_MESSAGE_ROWS(Game& g) {
    g.scr.fill_box(200, 135, 440, 242, 0);
    for (int row = 8; row <= 13; ++row) blanks(g, row, 19, 50);
}

void SHOW_PARTY_AND_BOX(Game& g) {
    g.WORK.panel_row = 15;
    HYOJI(g);
    MESSAGE_BOX(g);
}

void WAIT_ANY_INPUT(Game& g) {
    // Read 1-50 of each 101 shows the click prompt and reads 51-100 show the key prompt. Read 101
    // returns 1 and keeps the key prompt, and read 102 switches back to the click prompt.
    g.scr.color(6);
    // The prompt changes at polls 1 and 51 of every 101; poll 0 of a cycle keeps the last form.
    const Choice c = wait_key_or_click(
        g,
        [](int read) {
            if (read == 0) return -1;
            const int counter = read % 101;
            return counter >= 1 && counter <= 50 ? 0 : 1;
        },
        [&g](int form) { print_at(g, 12, 31, form == 0 ? "Click Left Button" : "   Hit Any Key   "); });
    g.KEY_TEXT = c.key;
    g.scr.color(6);
}

namespace walk {

// Parameter 1 is clamped to -1..15 before facing_allowed checks it. If the party's facing is
// negative or not allowed, the cell's event is skipped by continuing at ENCOUNTER_ROLL; otherwise
// it returns and the caller goes on.
void FACING_CONDITION(Game& g) {
    const long long p1 = std::clamp<long long>(param(g, 1), -1, 15);
    const int f = party_facing(g);
    if (f < 0 || !facing_allowed(static_cast<int>(p1), f)) throw ContinueAt{Section::ENCOUNTER_ROLL};
}

}  // namespace walk
