// Entering the dungeon: the entrance screen, the first floor's start stairs, the camp before the
// first step, and the tail where walking resumes.
#include <algorithm>

#include "data/characters.h"
#include "data/floors.h"
#include "data/rules.h"
#include "dungeon/dungeon.h"
#include "dungeon/walk.h"
#include "party/party.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "scenario/scenario.h"
#include "shell/shell.h"
#include "ui/choice.h"
#include "ui/text.h"
#include "ui/ui.h"

using plat::sj;

namespace {

// A centred line of a renamable term; a damaged term far too long starts at the left edge.
void centred(Game& g, int row, int centre, int half, const std::string& text) {
    // The start column is centre minus half, clipped at 0. For example, a 10-byte term has half =
    // 5 and starts at column 35 around centre 40.
    write_at(g, row, std::max(0, centre - half), 6, text);
}

// Draws the click-position guide. Two frames enclose it, grid lines mark the click regions,
// corridor lines draw a perspective view, and letters label each region.
void draw_click_map(Game& g) {
    auto& s = g.scr;
    s.box(499, 306, 629, 399, 15);
    s.box(500, 307, 628, 398, 11);
    static constexpr int grid[][4] = {{540, 307, 540, 338}, {540, 368, 540, 398}, {588, 307, 588, 338},
                                      {588, 368, 588, 398}, {500, 338, 540, 338}, {588, 338, 628, 338},
                                      {500, 368, 540, 368}, {588, 368, 628, 368}, {540, 338, 588, 368},
                                      {540, 368, 588, 338}};
    for (const auto& l : grid) s.line(l[0], l[1], l[2], l[3], 11);
    s.box(503, 312, 625, 393, 15);
    s.box(559, 349, 567, 356, 15);
    static constexpr int corridor[][4] = {{508, 314, 508, 391}, {620, 314, 620, 391}, {524, 314, 559, 349},
                                          {524, 391, 559, 356}, {567, 349, 602, 314}, {567, 356, 602, 391},
                                          {534, 324, 534, 381}, {592, 324, 592, 381}, {549, 339, 549, 366},
                                          {577, 339, 577, 366}, {556, 346, 556, 359}, {570, 346, 570, 359}};
    for (const auto& l : corridor) s.line(l[0], l[1], l[2], l[3], 15);
    struct Letter {
        int x, y;
        const char* text;
    };
    static constexpr Letter letters[] = {{512, 315, "G"}, {512, 343, "L"}, {512, 373, "Z"}, {556, 315, "F"},
                                         {556, 373, "B"}, {600, 315, "P"}, {600, 343, "R"}};
    for (const Letter& l : letters) s.draw_text(l.x, l.y, l.text, 13, 2, 1);
    // The V region and its key line on the entrance screen both appear only with MAP_ACCESS of 2
    // or more.
    if (g.MAP_ACCESS >= 2) s.draw_text(600, 373, "V", 13, 2, 1);
}

void entrance_screen(Game& g) {
    const std::string& party = g.TERMS(field::terms::party);
    const std::string& name = g.TERMS(field::terms::scenario_name);
    const std::string& title = g.TERMS(field::terms::dungeon_title);
    centred(g, 1, 40, static_cast<int>(party.size() / 2), party + sj("は"));
    // The name's half is capped at 36, so a long name starts no further left than column 4. The
    // other two lines rely on centred's clipping at 0.
    centred(g, 4, 40, std::min(36, static_cast<int>(name.size() / 2)), name + sj(" の"));
    centred(g, 7, 34, static_cast<int>(title.size() / 2), title + sj(" に入っていきます"));
    write_at(g, 15, 19, 4, sj("移動中に使用する Ｋｅｙ"));
    write_at(g, 15, 65, 4, sj("MOUSE使用時の"));
    write_at(g, 16, 63, 4, sj("画面上Click位置"));
    write_at(g, 17, 1, 6, sj("７･Ｇ･／　直進する　 ８･Ｆ･↑  前進する　 ９･Ｐ･＊  扉を開く"));
    write_at(g, 19, 1, 6, sj("４･Ｌ･←　左を向く　 ２･Ｂ･↓　後を向く   ６･Ｒ･→　右を向く"));
    write_at(g, 21, 1, 6, sj("１･Ｚ･＝　休息する"));
    write_at(g, 23, 7, 6, sj("（ ５･Ｙ･＋  Ｙｅｓ　　０･Ｎ･－　Ｎｏ ）"));
    if (g.MAP_ACCESS >= 2) write_at(g, 21, 28, 6, sj("３･Ｖ  地図を見る"));
    draw_click_map(g);
}

// The entrance's two boxes; the clicks count exactly on the pixels of each outline and inside.
const Option kTimeBox{{162, 202, 274, 238}, "cC1"};
const Option kPlayBox{{344, 190, 488, 250}, "pP0"};

// choose returns the index into options, so 0 means the time box and runs TWC; the play box just
// lets entry go on.
void entrance_choice(Game& g) {
    draw_button(g, kTimeBox.box);
    g.scr.draw_text(146, 211, sj("1  表示時間変更  (C)"), 13);
    draw_button(g, kPlayBox.box);
    g.scr.draw_text(328, 211, sj("0    ＰＬＡＹ開始    (P)"), 13);
    const Option options[] = {kTimeBox, kPlayBox};
    if (choose(g, options) == 0) TWC(g);
}

// The start stairs: the up staircase of floor 1 with the smallest x, then the smallest y.
bool find_start_stairs(const Game& g, int& sx, int& sy) {
    // Reads whichever floor map is loaded, so enter calls this only after CHANGE_FLOOR has made
    // the floor current.
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y)
            if (cell_code(g.FLOOR_MAP(x, y, field::planes::feature)) == field::features::up_stairs) {
                sx = x;
                sy = y;
                return true;
            }
    return false;
}

// Entry runs in this order: the entrance screen, a check of the stored place, flag resets, the
// floor change, and placement on the start stairs for a new expedition. The camp comes last. Bad
// stored data continues at DATA_ERROR.
Section enter(Game& g) {
    g.scr.cls();
    // Test plays above 1 skip the entrance screen and its question.
    if (g.WORK.test_play <= 1) {
        entrance_screen(g);
        entrance_choice(g);
    }
    // Clears the strip that held the entrance buttons, even when they were never drawn.
    g.scr.fill_box(146, 190, 548, 250, 0);
    // A test play or a resumed party keeps its stored position. Only a fresh expedition is moved
    // onto the start stairs.
    const bool keep_place = g.WORK.test_play > 0 || g.RESUME_FLAG == 1;
    // A saved party far off any cell or floor has nothing to stand on.
    if (walk::valid_floor(g, g.CURRENT_FLOOR) == 0 || party_floor(g) != g.CURRENT_FLOOR ||
        party_facing(g) < 0 || (keep_place && (party_x(g) < 0 || party_y(g) < 0)))
        return Section::DATA_ERROR;
    g.STEP_FLAG = 1;
    g.AUTO_WALK = 0;
    g.PARTY(field::party::levitate) = 0;
    g.PARTY(field::party::invisible) = 0;
    // SEI leaves its scratch in this cell before any expedition; encounter checks start switched on.
    g.WORK.moved_flag = 0;
    // current_char holds 1000 only while CHANGE_FLOOR runs and is set to 1 after it. CHANGE_FLOOR
    // can continue at TOWN_SCREEN, so the lines below may never run.
    g.WORK.current_char = 1000;
    CHANGE_FLOOR(g);
    g.WORK.current_char = 1;
    if (!keep_place) {
        int x = 0, y = 0;
        if (!find_start_stairs(g, x, y)) return Section::DATA_ERROR;
        set_party_position(g, x, y);
        for (int s = 1; s <= walk::members(g); ++s) {
            const int r = member_row(g, s);
            if (r < 0) continue;
            set_roster_left_floor(g, r, 1);
            // The position is stored as 100*x+y. Stairs at x = 3, y = 12 give 312, which
            // find.cpp's left_x and left_y read back as 3 and 12.
            g.ROSTER(r, field::roster::left_position) = static_cast<float>(100 * x + y);
        }
        // A test play never calls CHWRT.
        if (g.WORK.test_play == 0) CHWRT(g);
    }
    // CAMP returns only when the player chooses to walk; its other choices continue at another
    // section.
    CAMP(g);
    return Section::RESUME_WALK_CLEAR;
}

}  // namespace

// Setting RESUME_FLAG to 1 makes enter keep the stored place. NEW_EXPEDITION uses whatever
// RESUME_FLAG and CURRENT_FLOOR already hold.
Section DUNGEON_ENTRY(Game& g) {
    g.CURRENT_FLOOR = party_floor(g);
    g.RESUME_FLAG = 1;
    return enter(g);
}

Section NEW_EXPEDITION(Game& g) { return enter(g); }

namespace walk {

Section RESUME_WALK_CLEAR(Game& g) {
    g.scr.cls();
    return RESUME_WALK(g);
}

Section RESUME_WALK(Game& g) {
    // Test play 3, or a display mode of 2 or more, skips redrawing the party panel.
    if (g.WORK.test_play != 3 && g.WORK.display_mode < 2) {
        g.WORK.panel_row = 15;
        HYOJI(g);
    }
    start_place_music(g, "-DUNGEO.");
    return Section::ARRIVE_CELL;
}

}  // namespace walk
