// The roster edit menu and the party's position.
#include <algorithm>
#include <string>

#include "data/arith.h"
#include "data/characters.h"
#include "data/rules.h"
#include "editor/sections.h"
#include "platform/numfmt.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/box.h"
#include "ui/choice.h"
#include "ui/text.h"

using plat::sj;

namespace {

constexpr int kRows = field::roster::rows;

// Row r's box covers text row r + 3, where draw_roster prints the name: y 54 + 18r to 71 + 18r.
Box roster_row_box(int r) { return {248, 54 + 18 * r, 408, 71 + 18 * r}; }
const Box kRosterBack{448, 54, 592, 107};
const Box kPartyPlace{448, 126, 592, 179};

bool registered(const Game& g, int r) { return condition_code(g, r) != 0; }

void draw_roster(Game& g) {
    g.scr.cls();
    g.scr.color(6);
    for (int r = 0; r < kRows; ++r) {
        // An unregistered row gets its label but no button; roster_answer can still name it, and
        // ROSTER_EDIT_MENU ignores it.
        if (!registered(g, r)) {
            print_at(g, r + 3, 33, sj("未登録"));
            continue;
        }
        draw_button(g, roster_row_box(r));
        print_at(g, r + 3, 33, plat::cut_whole(g.ROSTER_NAMES(r), 12));
        print_at(g, r + 3, 29, slot_key(r));
    }
    draw_button(g, kRosterBack);
    print_at(g, 4, 54, sj("0        戻る"));
    draw_button(g, kPartyPlace);
    print_at(g, 8, 54, sj("L   パーティの位置"));
    write_at(g, 1, 27, 7, sj("誰を変更しますか ?"));
}

// What an answer on the roster screen names: a row 0-19, or one of these.
constexpr int kNone = -1, kBack = -2, kParty = -3;

int roster_answer(const Choice& c) {
    if (c.click) {
        if (kRosterBack.contains(c.x, c.y)) return kBack;
        if (kPartyPlace.contains(c.x, c.y)) return kParty;
        if (c.x < 248 || c.x > 408 || c.y < 54) return kNone;
        for (int r = 0; r < kRows; ++r)
            if (roster_row_box(r).contains(c.x, c.y)) return r;
        return kNone;
    }
    const std::string& k = c.key;
    // The back and party keys are tested before the letter test, so O and L never name a row.
    if (k == "0" || k == "O" || k == "o") return kBack;
    if (k == "L" || k == "l") return kParty;
    if (k.size() != 1) return kNone;
    const char ch = k[0];
    // Digits 1 to 9 name rows 0 to 8; a letter that letter_index places at l names row l + 9.
    if (const int l = letter_index(k, 'K'); l >= 0) return l + 9;
    if (ch >= '1' && ch <= '9') return ch - '1';
    return kNone;
}

// ---- the party position's grid of numbered boxes ----

Box grid_place(int i) {
    // Five boxes to a row, 96 pixels apart across and 64 down: i = 7 is column 2, row 1, the box
    // (285, 217)-(350, 272).
    const int c = i % 5, r = i / 5;
    return {93 + 96 * c, 153 + 64 * r, 158 + 96 * c, 208 + 64 * r};
}

// Box i showing `value`, labelled by a digit (with its leading blank) or a letter.
void grid_value_box(Game& g, int i, int value, char letter) {
    const Box b = grid_place(i);
    const int c = i % 5, r = i / 5;
    draw_button(g, b);
    // The small label is drawn left of the box; the value is also drawn inside the box, shifted 8
    // pixels right when it has one digit.
    if (letter == 0) {
        g.scr.draw_text(72 + 96 * c, 171 + 64 * r, plat::text_form(value), 13);
    } else {
        g.scr.draw_text(80 + 96 * c, 171 + 64 * r, std::string(1, letter), 13);
    }
    g.scr.draw_text(96 + 96 * c + (value < 10 ? 8 : 0), 163 + 64 * r, plat::text_form(value), 13, 2, 2);
}

int grid_box_at(int x, int y, int boxes) {
    for (int i = 0; i < boxes; ++i)
        if (grid_place(i).contains(x, y)) return i;
    return -1;
}

// The scenario's floors as boxes: a damaged count draws none or at most 15.
int floor_boxes(const Game& g) {
    // Rounded away from zero, then clamped: a count of 17.5 gives 15 boxes, a negative count none.
    return static_cast<int>(
        std::clamp<long long>(arith::round_away(g.RULES(field::rules::floor_count)), 0, 15));
}

const Box kTown{93, 345, 253, 400};
const Box kCancel{381, 345, 541, 400};

void draw_place_question(Game& g) {
    const float ff = g.PARTY(field::party::floor_facing);
    const float pos = g.PARTY(field::party::position);
    g.scr.cls();
    g.scr.color(6);
    print_at(g, 1, 13, sj("パーティの座標はどこにしますか ?"));
    // floor_facing holds the floor in its hundreds and the facing below; position holds east in
    // its hundreds and north below: 305 and 712 read as floor 3, north 12, east 7.
    if (ff < 100) {
        print_at(g, 1, 53, sj("現在は街にいます"));
    } else {
        print_at(g, 1, 50, sj("現在は  地下"));
        g.scr.print_number(arith::int_floor(ff / 100.0));
        g.scr.print(sj("階"));
        print_at(g, 2, 58, sj("北に"));
        g.scr.print_number(arith::mod(pos, 100));
        print_at(g, 3, 58, sj("東に"));
        g.scr.print_number(arith::int_floor(pos / 100.0));
        g.scr.print(sj("  です"));
    }
    write_at(g, 5, 27, 7, sj("地下何階にしますか ?"));
    draw_button(g, kTown);
    g.scr.draw_text(80, 363, "0", 13);
    g.scr.draw_text(109, 355, sj("街に戻す"), 13, 2, 2);
    draw_button(g, kCancel);
    g.scr.draw_text(368, 363, "Z", 13);
    g.scr.draw_text(397, 355, sj("変更中止"), 13, 2, 2);
    // Floors 1 to 9 are labelled by their digit, floor 10 onward by the first character of
    // slot_key(i).
    for (int i = 0; i < floor_boxes(g); ++i)
        grid_value_box(g, i, i + 1, i < 9 ? 0 : slot_key(i)[0]);
}

// The floor chosen: 0 the town, 1-15 a floor, -1 cancelled.
int ask_floor(Game& g) {
    const int count = floor_boxes(g);
    for (;;) {
        const Choice c = wait_choice(g);
        int floor = 0;
        if (c.click) {
            if (kTown.contains(c.x, c.y)) return 0;
            if (kCancel.contains(c.x, c.y)) return -1;
            // Clicks outside the box area are ignored; inside it, a miss gives -1 + 1 = 0, which
            // fails the range test below, so only the town box picks the town.
            if (c.x < 93 || c.x > 542 || c.y < 153 || c.y > 336) continue;
            floor = grid_box_at(c.x, c.y, count) + 1;
        } else {
            const std::string& k = c.key;
            if (k == "Z" || k == "z") return -1;
            if (k == "0" || k == "O" || k == "o") return 0;
            if (k.size() != 1) continue;
            const char ch = k[0];
            if (const int l = letter_index(k, 'F'); l >= 0) floor = l + 10;
            if (ch >= '1' && ch <= '9') floor = ch - '0';
        }
        // Keys for floors beyond the scenario's count are ignored as well.
        if (floor >= 1 && floor <= count) return floor;
    }
}

int ask_coordinate(Game& g, const char* question) {
    write_at(g, 5, 27, 7, sj(question));
    for (;;) {
        const Choice c = wait_choice(g);
        if (c.click) {
            // The area reaches y 400 because the coordinate grid has four rows of five boxes, 0 to
            // 19.
            if (c.x < 93 || c.x > 542 || c.y < 153 || c.y > 400) continue;
            const int i = grid_box_at(c.x, c.y, 20);
            if (i >= 0) return i;
            continue;
        }
        const std::string& k = c.key;
        if (k == "0" || k == "O" || k == "o") return 0;
        if (k.size() != 1) continue;
        const char ch = k[0];
        if (const int l = letter_index(k, 'J'); l >= 0) return l + 10;
        if (ch >= '1' && ch <= '9') return ch - '0';
    }
}

}  // namespace

EditorSection ROSTER_EDIT_MENU(Game& g) {
    draw_roster(g);
    for (;;) {
        const int r = roster_answer(wait_choice(g));
        if (r == kBack) return EditorSection::EDITOR_TOP_MENU;
        if (r == kParty) return EditorSection::PARTY_POSITION_EDIT;
        // A row is edited only when registered; after LOOK2 the section runs again, so the roster
        // is redrawn with the changes.
        if (r == kNone || !registered(g, r)) continue;
        g.EDIT_WORK.edit_arg = static_cast<float>(r);
        LOOK2(g);
        return EditorSection::ROSTER_EDIT_MENU;
    }
}

EditorSection PARTY_POSITION_EDIT(Game& g) {
    draw_place_question(g);
    const int floor = ask_floor(g);
    if (floor < 0) return EditorSection::ROSTER_EDIT_MENU;
    int north = 0, east = 0;
    if (floor > 0) {
        // The clear starts at x 63 so the labels drawn left of the floor boxes go with them; the
        // town and cancel boxes are covered too.
        g.scr.fill_box(63, 153, 553, 400, 0);
        // Boxes 0 to 9 show their digit as label, boxes 10 to 19 the character 55 + i.
        for (int i = 0; i < 20; ++i) grid_value_box(g, i, i, i < 10 ? 0 : static_cast<char>(55 + i));
        north = ask_coordinate(g, "北にいくつにしますか ?");
        east = ask_coordinate(g, "東にいくつにしますか ?");
    }
    // The facing stays as stored.
    float& ff = g.PARTY(field::party::floor_facing);
    // The facing below 100 survives: a stored 305 with floor 4 chosen becomes 405; north 12, east
    // 7 are stored as 712; the town stores floor 0 and position 0.
    ff = static_cast<float>(100.0 * floor + arith::mod(ff, 100));
    g.PARTY(field::party::position) = static_cast<float>(100 * east + north);
    return EditorSection::ROSTER_EDIT_MENU;
}
