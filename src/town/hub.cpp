// The town screen: the hub from which the party goes to every place and into the dungeon.
#include "characters/characters.h"
#include "data/arith.h"
#include "data/characters.h"
#include "data/rules.h"
#include "data/treasure.h"
#include "party/party.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "scenario/scenario.h"
#include "town/town.h"
#include "town/town_detail.h"
#include "ui/box.h"
#include "ui/choice.h"
#include "ui/text.h"
#include "ui/ui.h"

using plat::sj;
using namespace town;

namespace {

namespace fr = field::roster;
namespace fp = field::party;
namespace ft = field::terms;

// The menu's entries: 1-9, 10 for "#".
struct Entry {
    // row and col place the label in text cells, and box is the pixel rectangle drawn as its
    // button.
    int row, col;
    Box box;
};
// Index c-1 holds choice c. Choices 1-5 sit in the left column at text column 2 and choices 6-9 in
// the right column at column 39, each row 36 pixels below the last. The "#" entry has no slot
// here, so draw_menu draws it by hand.
constexpr Entry kEntries[] = {
    {4, 2, {30, 64, 300, 98}},     {6, 2, {30, 100, 300, 134}},   {8, 2, {30, 136, 300, 170}},
    {10, 2, {30, 172, 300, 206}},  {12, 2, {30, 208, 300, 242}},  {4, 39, {326, 64, 626, 98}},
    {6, 39, {326, 100, 626, 134}}, {8, 39, {326, 136, 626, 170}}, {10, 39, {326, 172, 626, 206}},
};

// What the town offers now.
struct TownState {
    // in_dungeon means the party is saved inside the dungeon. no_roster means roster row 0 has
    // status 0. empty means the party has no members. pub_open means some roster row is able and
    // has a level below 1000.
    bool in_dungeon, no_roster, empty, pub_open;
};

// Built from scratch on each call, so TOWN_MENU's call for each input sees changes made by the
// places.
TownState town_state(const Game& g) {
    TownState s{};
    s.in_dungeon = party_in_dungeon(g);
    s.no_roster = g.ROSTER(0, fr::status) == 0;
    s.empty = party_size(g) == 0;
    s.pub_open = false;
    for (int r = 0; r < fr::rows; ++r)
        if (able(condition_code(g, r)) && g.ROSTER(r, fr::level) < 1000) s.pub_open = true;
    return s;
}

// The checks of choices 1-8: true when the choice is refused.
bool refused(const TownState& s, int c) {
    // Choices 1-5 need a roster and a party outside the dungeon. Choices 2-5, 7 and 8 need
    // members, the pub needs pub_open, 7 shares the first rule of 1-5, and 8 needs the dungeon.
    // Choice 6 passes every test.
    if (c <= 5 && (s.in_dungeon || s.no_roster)) return true;
    if (((c >= 2 && c <= 5) || c == 7 || c == 8) && s.empty) return true;
    if (c == 1 && !s.pub_open) return true;
    if (c == 7 && (s.in_dungeon || s.no_roster)) return true;
    if (c == 8 && !s.in_dungeon) return true;
    return false;
}

// How an entry is drawn (which differs from its check in a few states).
bool greyed(const TownState& s, int c) {
    // Differs from refused in two ways. Choices 2-5 also grey when the pub is closed yet stay
    // accepted, and 7 stays drawn live without a roster but is refused. Example: a party of two
    // outside the dungeon with no able row below level 1000 shows the shop grey, yet pressing 2
    // enters it.
    const bool pub_grey = s.in_dungeon || s.no_roster || !s.pub_open;
    switch (c) {
        case 1:
            return pub_grey;
        case 2:
        case 3:
        case 4:
        case 5:
            return pub_grey || s.empty;
        case 7:
            return s.empty || s.in_dungeon;
        case 8:
            return !s.in_dungeon;
        default:
            return false;
    }
}

void draw_menu(Game& g) {
    centred(g, 0, 38, 5, g.TERMS(ft::scenario_name));
    write_at(g, 2, 31, 7, sj("どこへ行きますか ?"));
    g.scr.color(6);
    const TownState s = town_state(g);
    const std::string texts[] = {
        sj("1   ") + g.TERMS(ft::pub),
        sj("2   ") + g.TERMS(ft::shop),
        sj("3   ") + g.TERMS(ft::inn),
        sj("4   ") + g.TERMS(ft::temple),
        sj("5   ") + g.TERMS(ft::castle),
        sj("6   ") + g.TERMS(ft::guild),
        sj("7   地下") + g.TERMS(ft::dungeon) + sj("に入る"),
        sj("8   ") + g.TERMS(ft::dungeon) + sj("内でＳＡＶＥしたところから再開"),
        sj("9   ＳＡＶＥしてプログラムを終了する"),
    };
    // A greyed entry gets no button and colour 2, while a live one gets colour 6.
    for (int c = 1; c <= 9; ++c) {
        const Entry& e = kEntries[c - 1];
        const bool grey = greyed(s, c);
        if (!grey) draw_button(g, e.box);
        g.scr.color(grey ? 2 : 6);
        print_in_row(g, e.row, e.col, texts[c - 1]);
    }
    // The "#" entry is always drawn live, in line with refused never checking choice 10.
    g.scr.draw_text(312, 216, sj("#   ＳＡＶＥしないで終了する"), 1);
    g.scr.box(330, 211, 622, 239, 1);
    // The B button for the editor appears only while test_play is nonzero.
    if (g.WORK.test_play != 0) {
        draw_button(g, {464, 33, 626, 57});
        write_at(g, 2, 56, 6, sj("B  シナリオ編集に戻る"));
    }
    g.scr.color(6);
    g.scr.draw_text(104, 246, sj("｢カーソルを合わせて Click Left Button｣  or  ｢Hit 0 - 9 Key｣"), 13);
}

// The choice a click names: 1-10, -1 for the editor, -2 for the hidden corner, 0 for nothing.
int clicked(const Game& g, int x, int y) {
    // Order matters: the editor button and then the 20-pixel top-left corner win before the menu
    // rows. Rows are 36 pixels apart, and the boundary y values (99, 135 and so on) hit nothing.
    // An x above 312 maps a row to the right column, so row 5 on the right gives 10, the "#" box.
    // Example: (400, 150) falls in row 3, giving 8.
    if (g.WORK.test_play > 0 && x > 463 && x < 627 && y > 32 && y < 58) return -1;
    if (x < 20 && y < 20) return -2;
    if (x < 30 || x > 626) return 0;
    int c = 0;
    if (y > 63 && y < 99) c = 1;
    if (y > 99 && y < 135) c = 2;
    if (y > 135 && y < 171) c = 3;
    if (y > 171 && y < 207) c = 4;
    if (y > 207 && y < 243) c = 5;
    if (c == 0) return 0;
    return x > 312 ? c + 5 : c;
}

// The choice a key names, with the same codes.
int keyed(const Game& g, const std::string& key) {
    // B or b means the editor only during a test play. Other keys go through key_value, and
    // TOWN_MENU ignores a 0 result.
    if ((key == "B" || key == "b") && g.WORK.test_play > 0) return -1;
    if (key == "#") return 10;
    return key_value(key);
}

// Sets up a fresh descent from floor 1. The resume flag and the party fields from position through
// light_timed are zeroed, and floor_facing is set to 100. Outside test play, every member with a
// roster row ages by descent_ageing_days, except slots that repeated_member flags.
Section new_expedition(Game& g) {
    g.RESUME_FLAG = 0;
    g.CURRENT_FLOOR = 1;
    g.PARTY(fp::floor_facing) = 100;
    for (int c = fp::position; c <= fp::light_timed; ++c) g.PARTY(c) = 0;
    if (g.WORK.test_play == 0) {
        const int d = descent_ageing_days(g);
        for (int s = 1; s <= party_size(g); ++s) {
            const int r = member_row(g, s);
            if (r >= 0 && !repeated_member(g, s)) add_age_days(g, r, d);
        }
    }
    return Section::NEW_EXPEDITION;
}

// Cases -1, -2, 9, 10 and 6 are handled before the shared music stop. Cases -2 and 10 quit without
// CHWRT, while 9 runs CHWRT first. The guild runs TRAIN in place between its own music calls, then
// returns TOWN_SCREEN for a full redraw.
Section hand_over(Game& g, int c) {
    switch (c) {
        case -1:
            return Section::ENTER_EDITOR;
        case -2:
            return Section::QUIT_PROGRAM;
        case 9:
            CHWRT(g);
            stop_music(g);
            return Section::QUIT_PROGRAM;
        case 10:
            stop_music(g);
            return Section::QUIT_PROGRAM;
        case 6:
            stop_music(g);
            start_place_music(g, "-GUILD.");
            TRAIN(g);
            stop_music(g);
            return Section::TOWN_SCREEN;
        default:
            break;
    }
    // The remaining choices are 1-5, 7 and 8, and each of them ends the town music here.
    stop_music(g);
    if (c == 8) return Section::DUNGEON_ENTRY;
    if (c == 7) return new_expedition(g);
    // Places 1-5 start with the town's four FLOOR_RULES values and a cleared party state from
    // floor_facing through light_timed. kPlaces needs c to be in 1-5.
    static constexpr float kTownRules[] = {0, 2, 1, 0};
    for (int k = 0; k < 4; ++k) g.FLOOR_RULES(k) = kTownRules[k];
    for (int k = fp::floor_facing; k <= fp::light_timed; ++k) g.PARTY(k) = 0;
    static constexpr Section kPlaces[] = {Section::PUB_SCREEN, Section::SHOP_ENTRY, Section::INN_ENTRY,
                                          Section::TEMPLE_ENTRY, Section::CASTLE_ENTRY};
    return kPlaces[c - 1];
}

}  // namespace

// The party panel's box grows 18 pixels per party_limit slot, so a limit of 6 puts its bottom at
// 395. With members present, CCHEC5 and HYOJI draw the panel from row 15. Each member's level
// column is then blanked and reprinted with roster_level, which leaves a slot with no roster row
// blank.
Section TOWN_SCREEN(Game& g) {
    g.scr.cls();
    g.scr.color(6);
    g.scr.fill_box(0, 0, 639, 431, 10);
    g.scr.box(64, 286, 600, 287 + 18 * party_limit(g), 13);
    start_town_music(g);
    const int n = party_size(g);
    if (n > 0) {
        CCHEC5(g);
        g.WORK.panel_row = 15;
        HYOJI(g);
        g.scr.color(6);
        for (int i = 1; i <= n; ++i) {
            const int r = member_row(g, i);
            blanks(g, 15 + i, 69, 8);
            if (r < 0) continue;
            g.scr.locate(15 + i, 69);
            g.scr.print_using("####", {static_cast<double>(roster_level(g, r))});
        }
        g.scr.draw_text(104, 268, sj("名前　　　　　　　　　クラス　　　　ＡＣ　　　ＨＰ　　　LEVEL"), 6);
        if (g.RULES(field::rules::use_alignments) == 1) g.scr.draw_text(236, 268, sj("性格"), 6);
    }
    // The next section, TOWN_MENU, draws the menu over this screen.
    return Section::TOWN_MENU;
}

// Draws the menu once, then waits, rebuilding the state for each input. Choices 9, 10, -1 and -2
// skip refused. A 0 or a refused choice just waits again, with no message.
Section TOWN_MENU(Game& g) {
    draw_menu(g);
    for (;;) {
        const Choice ch = wait_choice(g);
        const int c = ch.click ? clicked(g, ch.x, ch.y) : keyed(g, ch.key);
        if (c == 0) continue;
        if (c >= 1 && c <= 8 && refused(town_state(g), c)) continue;
        return hand_over(g, c);
    }
}

// Routes a place's section to its handler, and any section not listed returns TOWN_SCREEN.
Section TOWN_PLACE(Game& g, Section s) {
    switch (s) {
        case Section::PUB_SCREEN:
            return PUB_SCREEN(g);
        case Section::PUB_COMMANDS:
            return PUB_COMMANDS(g);
        case Section::SHOP_ENTRY:
            return SHOP_ENTRY(g);
        case Section::SHOP_SCREEN:
            return SHOP_SCREEN(g);
        case Section::SHOP_BUY:
            return SHOP_BUY(g);
        case Section::SHOP_SELL:
            return SHOP_SELL(g);
        case Section::SHOP_GATHER:
            return SHOP_GATHER(g);
        case Section::SHOP_IDENTIFY:
            return SHOP_IDENTIFY(g);
        case Section::CASTLE_ENTRY:
            return CASTLE_ENTRY(g);
        case Section::CASTLE_SCREEN:
            return CASTLE_SCREEN(g);
        case Section::LEVEL_JUDGMENT:
            return LEVEL_JUDGMENT(g);
        case Section::POINT_ALLOCATION:
            return POINT_ALLOCATION(g);
        case Section::RANDOM_ABILITY_CHANGES:
            return RANDOM_ABILITY_CHANGES(g);
        case Section::LEVEL_UP_FINISH:
            return LEVEL_UP_FINISH(g);
        case Section::SHORTFALL_SCREEN:
            return SHORTFALL_SCREEN(g);
        case Section::FURTHER_JUDGMENT:
            return FURTHER_JUDGMENT(g);
        case Section::LEAVE_CASTLE:
            return LEAVE_CASTLE(g);
        case Section::GOAL_ENDING:
            return GOAL_ENDING(g);
        case Section::OFFER_GOAL_ITEM:
            return OFFER_GOAL_ITEM(g);
        case Section::TEMPLE_ENTRY:
            return TEMPLE_ENTRY(g);
        case Section::TEMPLE_HELP_LIST:
            return TEMPLE_HELP_LIST(g);
        case Section::TEMPLE_DISPEL:
            return TEMPLE_DISPEL(g);
        case Section::INN_ENTRY:
            return INN_ENTRY(g);
        default:
            return Section::TOWN_SCREEN;
    }
}
