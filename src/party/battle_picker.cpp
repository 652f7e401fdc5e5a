// The battle screen's member picker.
#include "data/characters.h"
#include "party/battle_screen.h"
#include "party/party.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/box.h"
#include "ui/choice.h"
#include "ui/text.h"

// Draws the back button and shows HYOJI4, then waits until a click or key picks a member or going
// back.
int PICK_BATTLE_MEMBER(Game& g) {
    draw_button(g, {524, 76, 609, 120});
    write_at(g, 5, 64, 6, plat::sj("0    戻る"));
    HYOJI4(g);
    const int n = party_size(g);
    int chosen = -1;
    while (chosen < 0) {
        const Choice c = wait_key_or_click(g, {});
        if (c.click) {
            if (c.x > 523 && c.x < 610 && c.y > 75 && c.y < 121) {
                chosen = 0;
                break;
            }
            // Members lie in two columns 145 pixels apart with four rows of 30; index 5 is column
            // 1, row 1, at x 359 to 480 and y 174 to 202, and gives 6.
            if (c.x < 214 || c.x > 480 || c.y < 144 || c.y > 262) continue;
            for (int s = 0; s < n && chosen < 0; ++s) {
                const int col = s / 4, row = s % 4;
                if (c.x > 213 + 145 * col && c.x < 336 + 145 * col && c.y > 143 + 30 * row &&
                    c.y < 173 + 30 * row)
                    chosen = s + 1;
            }
            // A click inside the grid that hits no member's box is ignored.
            continue;
        }
        if (c.key == "0" || c.key == "O" || c.key == "o") {
            chosen = 0;
        } else if (c.key.size() == 1 && c.key[0] >= '1' && c.key[0] <= '9' && c.key[0] - '0' <= n) {
            chosen = c.key[0] - '0';
        }
    }
    g.BATTLE.chosen_member = static_cast<float>(chosen);
    return chosen;
}
