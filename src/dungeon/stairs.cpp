// Stairs and elevators: the floor changes the party asks for.
#include "data/characters.h"
#include "data/floors.h"
#include "dungeon/dungeon.h"
#include "dungeon/walk.h"
#include "party/party.h"
#include "platform/numfmt.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/box.h"
#include "ui/choice.h"
#include "ui/text.h"

using plat::sj;

namespace walk {

namespace {

// Returns on yes; a no goes back to the input loop without a roll.
void STAIRS_PROMPT(Game& g, const char* word) {
    MESSAGE_BOX(g);
    write_at(g, 8, 32, 6, sj(word) + sj("階段があります"));
    write_at(g, 10, 34, 7, sj(word) + sj("ますか ?"));
    const bool yes = ask_box_yes_no(g);
    CLEAR_MESSAGE_ROWS(g);
    REDRAW_VIEW(g);
    if (!yes) throw ContinueAt{Section::DUNGEON_INPUT};
}

// To floor `floor`: the party keeps its facing; `x`, `y` the cell there (the elevator keeps its own).
Section ride(Game& g, int floor, int x, int y) {
    g.WORK.moved_flag = 1;
    g.PARTY(field::party::last_position) = g.PARTY(field::party::position);
    g.PARTY(field::party::last_floor_facing) = g.PARTY(field::party::floor_facing);
    set_party_position(g, x, y);
    set_party_floor_facing(g, floor, party_facing(g));
    g.CURRENT_FLOOR = floor;
    CHANGE_FLOOR(g);
    return Section::ARRIVE_CELL;
}

Section stairs(Game& g, int step) {
    return ride(g, g.CURRENT_FLOOR + step, static_cast<int>(param(g, 1)), static_cast<int>(param(g, 2)));
}

// The button of floor f: two rows, 1-8 above and 9-15 below.
Box floor_button(int f) {
    if (f <= 8) return {30 * f + 171, 188, 30 * f + 199, 211};
    if (f == 9) return {201, 218, 229, 241};
    return {35 * f - 119, 218, 35 * f - 86, 241};
}

// The floor a click names (0 leaves, -1 none).
int clicked_floor(const Game& g, int x, int y) {
    if (y > 163 && y < 186 && x > 389 && x < 439) return g.CURRENT_FLOOR;
    if (y > 241 || y < 188 || x > 439 || x < 201) return -1;
    for (int f = 1; f <= 8; ++f)
        if (y < 212 && x > 30 * f + 170 && x < 30 * f + 200) return f;
    if (y > 217 && x > 200 && x < 230) return 9;
    for (int f = 10; f <= 15; ++f)
        if (y > 217 && x > 35 * f - 120 && x < 35 * f - 85) return f;
    return -1;
}

int keyed_floor(const Game& g, const std::string& k) {
    if (k == "0") return g.CURRENT_FLOOR;
    if (k.size() == 1) {
        const char c = static_cast<char>(k[0] | 0x20);
        if (c >= 'a' && c <= 'f') return 10 + (c - 'a');
    }
    const int v = key_value(k);
    return v >= 1 ? v : -1;
}

}  // namespace

Section STAIRS_UP(Game& g) {
    STAIRS_PROMPT(g, "登り");
    if (g.CURRENT_FLOOR == 1) {
        close_walk_music(g);
        KIKAN(g);
        return Section::TOWN_SCREEN;
    }
    return stairs(g, -1);
}

Section STAIRS_DOWN(Game& g) {
    STAIRS_PROMPT(g, "下り");
    return stairs(g, 1);
}

Section ELEVATOR(Game& g) {
    const long long top = param(g, 0), bottom = param(g, 1);
    // Only floors the scenario has are served.
    auto served = [&](long long f) { return f >= top && f <= bottom && valid_floor(g, f) != 0; };
    MESSAGE_BOX(g);
    write_at(g, 8, 29, 6, sj("エレベーターがあります"));
    g.scr.draw_text(216, 164, sj("どの階へ行きますか ?"), 15);
    draw_button(g, {390, 164, 438, 185});
    g.scr.draw_text(398, 166, sj("出る"), 13);
    for (int f = 1; f <= 15; ++f) {
        if (!served(f)) continue;
        const Box b = floor_button(f);
        draw_button(g, b);
        // From 10 up the label keeps its leading blank, which stands left of the button.
        const std::string label = f <= 9 ? std::to_string(f) : plat::text_form(f);
        g.scr.draw_text(b.x1 + 7 - (f >= 10 ? 22 : 0), b.y1 + 3, label, 13, 2, 1);
    }
    int chosen = -1;
    while (chosen < 0) {
        const Choice c = wait_choice(g);
        g.KEY_TEXT = c.key;
        const int f = c.click ? clicked_floor(g, c.x, c.y) : keyed_floor(g, c.key);
        if (f == g.CURRENT_FLOOR || (f > 0 && served(f))) chosen = f;
    }
    CLEAR_MESSAGE_ROWS(g);
    REDRAW_VIEW(g);
    if (chosen == g.CURRENT_FLOOR) return Section::DUNGEON_INPUT;
    return ride(g, chosen, party_x(g), party_y(g));
}

}  // namespace walk
