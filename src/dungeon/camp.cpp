// The camp: its menu, the marching order, and leaving the dungeon from it.
#include <array>

#include "characters/characters.h"
#include "chests/chests.h"
#include "data/arith.h"
#include "data/battle_state.h"
#include "data/characters.h"
#include "data/rules.h"
#include "dungeon/dungeon.h"
#include "dungeon/walk.h"
#include "party/party.h"
#include "platform/numfmt.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "scenario/scenario.h"
#include "shell/shell.h"
#include "spells/spells.h"
#include "ui/box.h"
#include "ui/choice.h"
#include "ui/text.h"
#include "ui/ui.h"

using plat::sj;

namespace walk {

namespace {

// Both are negative, so they can never match a menu number 0-10 that camp_input returns.
constexpr int kEditor = -1, kClickChart = -2;

// Pairs a clickable box and its keys with the value camp_input returns when either one chooses it.
struct Entry {
    Option option;
    int choice;
};

// The menu's boxes with the keys and clicks that choose them; box A goes to the editor in test play.
std::vector<Entry> camp_entries(const Game& g) {
    const bool test = g.WORK.test_play > 0;
    // Box A has no keys and can only be clicked; outside test play it resumes, like P. The last
    // entry's box is empty, so only the keys B and b choose it, and only in test play.
    return {
        {{{18, 256, 187, 287}, ""}, test ? kEditor : 0},
        {{{242, 256, 403, 287}, "Ll1"}, 1},
        {{{458, 256, 611, 287}, "Rr2"}, 2},
        {{{18, 292, 187, 323}, "Dd3"}, 3},
        {{{242, 292, 403, 323}, "Ff4"}, 4},
        {{{458, 292, 611, 323}, "Jj5"}, 5},
        {{{18, 328, 403, 359}, "Ss6"}, 6},
        {{{458, 328, 611, 359}, "Tt7"}, 7},
        {{{18, 364, 187, 395}, "Cc8"}, 8},
        {{{242, 364, 403, 395}, "Vv9"}, 9},
        {{{458, 364, 611, 395}, "MmAa"}, kClickChart},
        {{{20, 402, 401, 429}, "#", {20, 402, 401, kOpenHigh}}, 10},
        {{{458, 400, 611, 431}, "Pp0", {458, 400, 611, kOpenHigh}}, 0},
        {{{0, 0, -1, -1}, test ? "Bb" : ""}, kEditor},
    };
}

void camp_screen(Game& g) {
    g.scr.cls();
    g.scr.color(6);
    g.WORK.panel_row = 2;
    HYOJI(g);
    CCHEC3(g);
    write_at(g, 1, 23, 6, g.TERMS(field::terms::party) + sj("は休息しています"));
    write_at(g, 12, 29, 7, sj("何をしますか ?"));
    const int n = members(g);
    const bool lone = n == 1, full = n == party_max(g);
    // Boxes A to K; a dim entry (C, J for a lone member, E for a full party) has none.
    const auto entries = camp_entries(g);
    // Indexes 0-10 are boxes A to K, so 2 is C, 9 is J and 4 is E. A dimmed box is not drawn, and
    // its label is drawn in colour 5 instead of 13.
    for (std::size_t i = 0; i <= 10; ++i) {
        const bool dimmed = ((i == 2 || i == 9) && lone) || (i == 4 && full);
        if (!dimmed) draw_button(g, entries[i].option.box);
    }
    g.scr.box(20, 402, 401, 429, 1);
    draw_button(g, {458, 400, 611, 431});
    auto label = [&g](int x, int y, const std::string& text, bool dimmed = false) {
        g.scr.draw_text(x, y, text, dimmed ? 5 : 13);
    };
    label(8, 264,
          g.WORK.test_play != 0 ? sj("B シナリオ編集に戻る   (B)  1 キャラクターを見る  (L)")
                                : sj("0 行動を再開する       (P)  1 キャラクターを見る  (L)"));
    label(448, 264, sj("2 順番を変える       (R)"), lone);
    label(8, 300, sj("3 ") + g.TERMS(field::terms::party) + sj("を解散する"));
    label(192, 300, "(D)");
    label(232, 300, sj("4 キャラクターを探す  (F)"), full);
    label(448, 300, sj("5 ") + g.TERMS(field::terms::spell) + sj("の効果を見る"));
    label(616, 300, "(J)");
    label(8, 336, sj("6 現在の状態をＳＡＶＥしゲームを中断する          (S)  7 罠の効果を見る     (T)"));
    label(8, 372, sj("8 設定を変更する       (C)"));
    label(232, 372, sj("9 所持金を分配する    (V)"), lone);
    label(448, 372, sj("A 移動時のClick位置  (M)"));
    g.scr.draw_text(8, 408, sj("# ＳＡＶＥしないで終了する"), 1);
    label(448, 408, sj("0 行動を再開する     (P)"));
}

// Waits until some entry accepts the choice, ignoring any other key or click. The first match in
// list order wins. The key is kept in KEY_TEXT for later readers.
int camp_input(Game& g) {
    const auto entries = camp_entries(g);
    for (;;) {
        const Choice c = wait_choice(g);
        g.KEY_TEXT = c.key;
        for (const Entry& e : entries)
            if (e.option.chosen_by(c)) return e.choice;
    }
}

void erase_menu(Game& g, int x1, int x2) {
    blanks(g, 12, 20, 50);
    g.scr.fill_box(x1, 256, x2, 431, 0);
}

}  // namespace

}  // namespace walk

using namespace walk;

// Redraws the menu after every action until the player resumes or a thrown ContinueAt leaves. The
// music flag lets an ignored choice redraw without restarting the camp music.
void CAMP(Game& g) {
    bool music = true;
    for (;;) {
        if (music) start_place_music(g, "-CAMP.");
        music = true;
        camp_screen(g);
        const int c = camp_input(g);
        // The editor and the click chart are handled before CAMP_CHOICE is stored, and the chart
        // goes straight back to the menu.
        if (c == kEditor) throw ContinueAt{Section::ENTER_EDITOR};
        if (c == kClickChart) {
            MOVE_HELP(g);
            continue;
        }
        // LEAVE_CAMP reads this value to tell disband (3), save and quit (6), and quit without
        // saving (10) apart.
        g.CAMP_CHOICE = c;
        erase_menu(g, 2, 638);
        const int n = members(g);
        // Resuming clears each slot's drained-level count before the walk continues.
        if (c == 0) {
            for (int s = 0; s < n; ++s) g.MEMBER_STATE(s, field::member_state::drained_levels) = 0;
            g.scr.cls();
            stop_music(g);
            return;
        }
        // A dimmed choice is ignored, matching the boxes left undrawn in camp_screen.
        if (((c == 2 || c == 9) && n == 1) || (c == 4 && n == party_max(g))) {
            music = false;
            continue;
        }
        if (c == 1) {
            // Only what this character view leaves counts.
            g.WORK.spell_code = 0;
            CHARA(g);
            if (g.WORK.spell_code == 8000) throw ContinueAt{Section::IN_ROCK};
            if (g.WORK.spell_code == 9000) throw ContinueAt{Section::PARTY_WIPED};
            // A floor of 0 means the character view ended with the party in town.
            g.CURRENT_FLOOR = party_floor(g);
            if (g.CURRENT_FLOOR == 0) {
                stop_music(g);
                throw ContinueAt{Section::TOWN_SCREEN};
            }
            continue;
        }
        if (c == 2) {
            CHANGE_ORDER(g);
            continue;
        }
        erase_menu(g, 1, 639);
        // The default case covers choices 3, 6 and 10, which all ask for confirmation in
        // LEAVE_CAMP.
        switch (c) {
            case 5:
                SPR(g);
                break;
            case 7:
                WND(g);
                break;
            case 8:
                SETTINGS_MENU(g);
                break;
            case 4:
                FIND_CHARACTERS(g);
                break;
            case 9:
                SHARE_GOLD(g);
                break;
            default:
                LEAVE_CAMP(g);
                break;
        }
    }
}

namespace walk {

namespace {

// One line of the old order in the marching-order list.
void order_line(Game& g, int i, int r, bool placed) {
    // Line i spans y from 36i + 103 to 36i + 130; for i = 1 that is 139-166, the same band the
    // click test in CHANGE_ORDER accepts.
    const int top = 36 * i + 103;
    g.scr.fill_box(76, top, 212, top + 27, 0);
    blanks(g, 2 * i + 6, 0, 60);
    if (!placed) draw_button(g, {76, top, 212, top + 27});
    if (r < 0) return;
    const int row = 2 * i + 6;
    print_at(g, row, 7, plat::print_form(i));
    print_at(g, row, 12, g.ROSTER_NAMES(r));
    const int cls = roster_class(g, r);
    if (cls >= 0) print_at(g, row, 30, g.CLASS_NAMES(cls));
    const float change = g.MEMBER_STATE(i - 1, field::member_state::hp_per_step);
    // Shows "-" when the member is poisoned or loses HP each step, and "+" when the member gains
    // HP each step.
    print_at(g, row, 45, poisoned(condition_code(g, r)) || change < 0 ? "-" : change > 0 ? "+" : " ");
    g.scr.locate(row, 46);
    g.scr.print_using("####@", {static_cast<double>(g.ROSTER(r, field::roster::hp)), std::string(" /")});
    print_at(g, row, 52, plat::print_form(g.ROSTER(r, field::roster::max_hp)));
}

}  // namespace

// Copies the member cells and battle rows first, because the write-back reads the old slots while
// it overwrites them. pick[pos] holds the old slot chosen for position pos, and placed marks slots
// already taken. Cancelling returns before anything is written. When all n positions are filled,
// the new order is written and the party checks are rerun.
void CHANGE_ORDER(Game& g) {
    const int n = members(g);
    // The old order and battle rows in tables of their own: no shared cell is overwritten.
    std::array<float, 9> old{};
    Table2<float, 8, 35> copy;
    for (int s = 1; s <= n; ++s) {
        old[static_cast<std::size_t>(s)] = g.PARTY(field::party::members - 1 + s);
        for (int f = 0; f < field::member_state::fields; ++f) copy(s - 1, f) = g.MEMBER_STATE(s - 1, f);
    }
    std::array<int, 9> pick{};
    std::array<bool, 9> placed{};
    int pos = 1;
    g.scr.cls();
    while (pos <= n) {
        g.scr.color(6);
        for (int i = 1; i <= n; ++i) order_line(g, i, member_row(g, i), placed[static_cast<std::size_t>(i)]);
        draw_button(g, {412, 62, 484, 100});
        print_at(g, 4, 50, sj("0   中止"));
        if (pos == 1) {
            g.scr.fill_box(532, 62, 604, 100, 0);
            blanks(g, 4, 65, 10);
        } else {
            draw_button(g, {532, 62, 604, 100});
            print_at(g, 4, 65, sj("9   戻る"));
        }
        write_at(g, 1, 19, 7, plat::print_form(pos) + sj("番目は誰にしますか ?"));
        int chosen = 0;
        bool undo = false;
        while (chosen == 0 && !undo) {
            const Choice c = wait_choice(g);
            g.KEY_TEXT = c.key;
            if (c.click) {
                // The cancel box returns at once, so the party keeps its old order.
                if (c.x > 411 && c.x < 485 && c.y > 61 && c.y < 101) return;
                if (c.x > 531 && c.x < 605 && c.y > 61 && c.y < 101 && pos > 1) {
                    undo = true;
                } else if (c.x >= 76 && c.x <= 212) {
                    for (int i = 1; i <= n && chosen == 0; ++i)
                        if (c.y > 36 * i + 102 && c.y < 36 * i + 131) chosen = i;
                }
            } else {
                if (c.key == "0") return;
                const int v = key_value(c.key);
                if (v == 9 && pos > 1)
                    undo = true;
                else if (v >= 1 && v <= n)
                    chosen = v;
            }
            // A slot that is already placed cannot be chosen twice; the wait simply continues.
            if (chosen != 0 && placed[static_cast<std::size_t>(chosen)]) chosen = 0;
        }
        // Steps back one position and frees the slot chosen there, so it can be picked again.
        if (undo) {
            --pos;
            placed[static_cast<std::size_t>(pick[static_cast<std::size_t>(pos)])] = false;
            pick[static_cast<std::size_t>(pos)] = 0;
            blanks(g, 2 * pos + 6, 63, 17);
            continue;
        }
        pick[static_cast<std::size_t>(pos)] = chosen;
        placed[static_cast<std::size_t>(chosen)] = true;
        write_at(g, 2 * pos + 6, 63, 7, plat::print_form(pos) + " " + name_of(g, member_row(g, chosen)));
        ++pos;
    }
    // For example, with n = 3 and picks {2, 3, 1}, slot 1 receives old slot 2's member and battle
    // row, slot 2 receives old slot 3's, and slot 3 receives old slot 1's.
    for (int p = 1; p <= n; ++p) {
        const int c = pick[static_cast<std::size_t>(p)];
        g.PARTY(field::party::members - 1 + p) = old[static_cast<std::size_t>(c)];
        for (int f = 0; f < field::member_state::fields; ++f) g.MEMBER_STATE(p - 1, f) = copy(c - 1, f);
    }
    blanks(g, 1, 19, 50);
    CCHEC2(g);
    CCHEC3(g);
}

// The answers are index 0 for YES and 1 for NO; NO returns to the camp. Before any exit, each
// member's left place is set to the current floor. Choice 6 saves the characters and quits.
// Otherwise the AC bonuses and member state are cleared, the disbanded party is saved, and play
// goes to town.
void LEAVE_CAMP(Game& g) {
    const int c = g.CAMP_CHOICE;
    blanks(g, 18, 20, 40);
    write_at(g, 20, 25, 7, sj(c == 10 ? "ＳＡＶＥしなくていいですか ?" : "本当に中断してよろしいですか ?"));
    if (c == 3) print_at(g, 20, 31, sj("解散"));
    const Option answers[] = {{{220, 400, 288, 428}, "5+Yy"}, {{308, 400, 376, 428}, "0-Nn"}};
    draw_button(g, answers[0].box);
    g.scr.draw_text(230, 405, sj("ＹＥＳ"), 13);
    draw_button(g, answers[1].box);
    g.scr.draw_text(326, 405, sj("ＮＯ"), 13);
    int answer = -1;
    while (answer < 0) {
        const Choice choice = wait_choice(g);
        g.KEY_TEXT = choice.key;
        answer = chosen_option(answers, choice);
        // A click clears both answer buttons, which span x 220-376.
        if (answer >= 0 && choice.click) g.scr.fill_box(220, 400, 376, 428, 0);
    }
    if (answer == 1) return;
    stop_music(g);
    for (int i = 1; i <= members(g); ++i) {
        const int r = member_row(g, i);
        if (r >= 0) set_roster_left_place(g, r, g.CURRENT_FLOOR);
    }
    if (c == 10) PROGRAM_END(g);
    if (c == 6) {
        SAVE_CHARACTERS(g);
        throw ContinueAt{Section::QUIT_PROGRAM};
    }
    for (int i = 1; i <= members(g); ++i) {
        const int r = member_row(g, i);
        if (r >= 0) g.ROSTER(r, field::roster::ac_bonus) = 0;
    }
    g.MEMBER_STATE.fill(0);
    DISBAND_SAVE(g);
    throw ContinueAt{Section::TOWN_SCREEN};
}

}  // namespace walk
