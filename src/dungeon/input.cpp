// The walk's input loop, and the commands that leave the walking screen: the camp, the map, and in
// test play the display switch and the direct move.
#include <string_view>

#include "data/characters.h"
#include "dungeon/dungeon.h"
#include "dungeon/walk.h"
#include "party/party.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/box.h"
#include "ui/choice.h"
#include "ui/text.h"
#include "ui/ui.h"
#include "view/view.h"

using plat::sj;

namespace walk {

namespace {

// True only for a one-character key found in `keys`, so an empty key text or a longer one never
// matches any command list.
bool one_of(const std::string& key, std::string_view keys) {
    return key.size() == 1 && keys.find(key[0]) != std::string_view::npos;
}

// Cursor-key characters, appended to the digit and letter lists below so that the arrows act like
// 8, 6, 4 and 2.
constexpr char kRight = 28, kLeft = 29, kUp = 30, kDown = 31;

// What a click on the walking screen means: a key character, a section, or nothing ("").
struct ClickMeaning {
    std::string key;
    // `Section::END` means that no section is named; only `click_meaning` sets another section.
    Section section = Section::END;
};

// The tests run in order, so the centre square wins over the outer bands that overlap it, and the
// bands win over the corners.
ClickMeaning click_meaning(const Game& g, int x, int y) {
    const int test = static_cast<int>(g.WORK.test_play);
    if (test == 3 && x > 461 && x < 535 && y > 45 && y < 79) return {"", Section::DIRECT_MOVE};
    if (x > 199 && x < 441 && y > 139 && y < 291) {
        // The centre square, cut along its diagonals.
        const int v = 5 * x / 8;
        // With v = 5x/8, both lines cross at (320, 215). For x = 320, y = 150 both tests hold,
        // giving "8". For x = 420, y = 215 (v = 262) only the rising test holds, giving "6".
        const bool above_falling = y <= 415 - v, above_rising = y <= v + 15;
        if (above_falling && above_rising) return {"8"};
        if (!above_falling && above_rising) return {"6"};
        if (above_falling) return {"4"};
        return {"2"};
    }
    if (x > 199 && x < 441 && y < 201) return {"8"};
    if (x > 439 && y > 139 && y < 291) return {"6"};
    if (x < 201 && y > 139 && y < 291) return {"4"};
    if (x > 199 && x < 441 && y > 289) return {"2"};
    // Corners: top left walks on (G), top right goes through a door (P), bottom left camps (Z).
    // Bottom right switches the display in test play above 1; otherwise it opens the map.
    if (x < 200 && y < 140) return {"G"};
    if (x > 440 && y < 140) return {"P"};
    if (x < 200 && y > 290) return {"Z"};
    if (x > 440 && y > 290 && test > 1) return {"", Section::SWITCH_TEST_DISPLAY};
    // Below map access 2, the bottom-right corner and any other leftover point mean nothing.
    if (g.MAP_ACCESS < 2) return {};
    if (x > 440 && y > 290) return {"V"};
    return {};
}

// The feedback of a command in graphic text, and its pause.
void feedback(Game& g, int x, const char* text, int pause) {
    g.scr.draw_text(x, 206, text, 13);
    g.p.pause(pause);
}

// `by` is added modulo 4: 1 turns right, 3 turns left (facing 0 + 3 = 3), and 2 turns around
// (facing 3 + 2 = 1).
Section turn(Game& g, int by, int x, const char* text, bool shown) {
    set_party_floor_facing(g, party_floor(g), (party_facing(g) + by) % 4);
    STEP_UPKEEP(g);
    if (shown) feedback(g, x, text, 10);
    return Section::ARRIVE_CELL;
}

// Test play 3 gets the full map without frame or panel; every other value gets the 3D view, its
// frame and the party panel from row 15.
void display_redraw(Game& g) {
    g.scr.cls();
    if (g.WORK.test_play == 3) {
        XMAP(g);
        XMAP2(g);
        return;
    }
    MAP3D(g);
    g.scr.box(5, 17, 635, 413, 15);
    g.WORK.panel_row = 15;
    HYOJI(g);
}

}  // namespace

Section DUNGEON_INPUT(Game& g) {
    Work& w = g.WORK;
    for (;;) {
        // The key is read before the auto-walk check, so "=" or "Z" stops an auto walk and opens
        // the camp.
        g.KEY_TEXT = g.p.inkey();
        if (g.KEY_TEXT == "=" || g.KEY_TEXT == "Z") {
            g.AUTO_WALK = 0;
            OPEN_CAMP(g);
            return Section::RESUME_WALK;
        }
        if (g.AUTO_WALK == 1) {
            g.KEY_TEXT = std::string("8");
        } else {
            if (w.test_play >= 3) {
                draw_button(g, {462, 46, 534, 78});
                g.scr.draw_text(466, 54, sj("直接移動"), 13);
            }
            for (;;) {
                const Choice c = wait_choice(g);
                if (!c.click) {
                    g.KEY_TEXT = c.key;
                    break;
                }
                const ClickMeaning m = click_meaning(g, c.x, c.y);
                // A click that names a section leaves at once, so `fixed_encounter` is left as it
                // was.
                if (m.section != Section::END) return m.section;
                if (!m.key.empty()) {
                    g.KEY_TEXT = m.key;
                    break;
                }
            }
        }
        // Every key command starts with this cleared; only the door command sets it again.
        w.fixed_encounter = 0;
        const std::string& k = g.KEY_TEXT;
        // No feedback over a lasting map; the full map of test play shows only the go-straight one.
        const bool shown = w.map_mode == 0 && w.test_play != 3;
        if (one_of(k, std::string("8Ff") + kUp)) {
            g.STEP_FLAG = 1;
            if (shown) feedback(g, 297, "  Go  ", 6);
            return Section::STEP_FORWARD;
        }
        if (one_of(k, std::string("6Rr") + kRight)) return turn(g, 1, 293, " Right ", shown);
        if (one_of(k, std::string("4Ll") + kLeft)) return turn(g, 3, 297, " Left ", shown);
        if (one_of(k, std::string("2BbAa") + kDown)) return turn(g, 2, 297, "Around", shown);
        // Auto walk makes each later pass use "8" until a camp key ends it.
        if (one_of(k, "7Gg/")) {
            if (w.map_mode == 0) feedback(g, 297, "  Go  ", 6);
            g.STEP_FLAG = 1;
            g.AUTO_WALK = 1;
            return Section::STEP_FORWARD;
        }
        if (one_of(k, "9PQOKpqok*")) {
            w.fixed_encounter = 1;
            g.STEP_FLAG = 1;
            return Section::STEP_THROUGH_DOOR;
        }
        // Reaching here means `AUTO_WALK` is 0, because during an auto walk the key is already
        // "8".
        if (one_of(k, "1ZXCSDzxcsd=")) {
            OPEN_CAMP(g);
            return Section::RESUME_WALK;
        }
        // Without test play above 1, "3" falls through to the map test below.
        if (k == "3" && w.test_play > 1) return Section::SWITCH_TEST_DISPLAY;
        // An unknown key, or a map key without map access, goes back for another key.
        if (g.MAP_ACCESS < 2) continue;
        if (one_of(k, "Vv3") && w.map_mode == 0) return Section::MAP_VIEW;
    }
}

// Before the camp, levitation and invisibility below 3 are cleared and values of 3 or more are
// kept. Map mode 1 drops to 0, while other map modes stay.
void OPEN_CAMP(Game& g) {
    g.STEP_FLAG = 1;
    close_walk_music(g);
    float& levitate = g.PARTY(field::party::levitate);
    float& invisible = g.PARTY(field::party::invisible);
    if (levitate < 3) levitate = 0;
    if (invisible < 3) invisible = 0;
    if (g.WORK.map_mode == 1) g.WORK.map_mode = 0;
    CAMP(g);
    g.scr.cls();
}

Section MAP_VIEW(Game& g) {
    // `map_key` is 1 only while `XMAP` runs; the map detail is reset before the view is redrawn.
    g.WORK.map_key = 1;
    XMAP(g);
    g.WORK.map_key = 0;
    g.WORK.map_detail = 0;
    REDRAW_VIEW(g);
    return Section::RESUME_WALK;
}

Section SWITCH_TEST_DISPLAY(Game& g) {
    // 5 − value swaps 2 and 3, so each click or "3" toggles between the plain and the full-map
    // display.
    g.WORK.test_play = 5 - g.WORK.test_play;
    display_redraw(g);
    return Section::DUNGEON_INPUT;
}

Section DIRECT_MOVE(Game& g) {
    for (int row = 18; row <= 23; ++row) blanks(g, row, 50, 28);
    g.scr.fill_box(462, 46, 534, 78, 0);
    print_at(g, 20, 50, sj("マップ上の行きたい所を"));
    print_at(g, 21, 50, sj("左クリックしてください"));
    int x = 0, y = 0;
    do {
        g.WORK.mouse_button = 0;
        // Each pass clears the button and arms the trap again, and it repeats until a press lands
        // inside the map area.
        g.p.arm_click_trap(true);
        while (g.WORK.mouse_button == 0) g.p.wait_idle(-1);
        x = static_cast<int>(g.WORK.mouse_x);
        y = static_cast<int>(g.WORK.mouse_y);
    } while (x < 19 || x > 338 || y < 37 || y > 395);
    // Cells are 16 by 18 pixels and rows count up from the bottom. For example, x = 338 gives
    // column 19; y = 37 gives row 19 and y = 395 gives row 0.
    set_party_position(g, (x - 19) / 16, 19 - (y - 36) / 18);
    display_redraw(g);
    return Section::DUNGEON_INPUT;
}

}  // namespace walk
