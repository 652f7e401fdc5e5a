// Golden frames of the editor's shell: entry and a new scenario, the menus, the roster and party
// position, the pickers and the character editor with each of its dialogs. Screens with drawn boxes
// or graphic text keep a PNG as well; the text golden holds each cell's text colour below the text.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/characters.h"
#include "data/rules.h"
#include "editor/editor_fixture.h"
#include "editor/pickers.h"
#include "editor/sections.h"
#include "platform/sjis.h"
#include "ui/text.h"
#include "view/golden.h"

namespace {

using S = EditorSection;
namespace rf = field::roster;

struct Frame {
    std::vector<std::uint32_t> canvas;
    std::string text;
};

// The text layer, then the colour of every cell that holds a character (a hex digit, "." for an
// empty or blank cell), so that a golden also fixes the colours of the texts.
std::string dump(const plat::Screen& s) {
    std::string out = golden::text_dump(s) + "-- colours\n";
    for (int r = 0; r < plat::kRows; ++r) {
        std::string line;
        for (int c = 0; c < plat::kCols; ++c) {
            const unsigned char b = s.cell_byte(r, c);
            line += b == 0 || b == ' ' ? '.' : "0123456789ABCDEF"[s.cell_colour(r, c) & 15];
        }
        out += line.substr(0, line.find_last_not_of('.') + 1) + "\n";
    }
    return out;
}

Frame frame_of(const plat::Screen& s) { return {s.canvas(), dump(s)}; }

// The screen as `call` leaves it at its first wait once `input` is used up; the window is closed
// there, so nothing after the wait runs.
Frame at_wait(edtest::EditorGame& t, const plat::Script& input, const std::function<void()>& call) {
    Frame f;
    bool taken = false;
    t.play(input);
    t.p.set_feed([&] {
        EXPECT_FALSE(taken) << "the frame was taken before";
        taken = true;
        f = frame_of(t.p.screen());
        return plat::ScriptItem{plat::ScriptItem::Close};
    });
    EXPECT_EQ(edtest::ended(call), "end");
    EXPECT_TRUE(taken);
    EXPECT_TRUE(t.p.script_done());
    return f;
}

// The screen `call` leaves behind when it returns without waiting again.
Frame on_return(edtest::EditorGame& t, const plat::Script& input, const std::function<void()>& call) {
    t.play(input);
    EXPECT_EQ(edtest::ended(call), "returned");
    EXPECT_TRUE(t.p.script_done());
    return frame_of(t.p.screen());
}

void check(const std::string& name, const Frame& f) {
    EXPECT_EQ(golden::compare("editor_" + name, f.canvas, f.text), "");
}
void check_text(const std::string& name, const Frame& f) {
    EXPECT_EQ(golden::compare_text("editor_" + name, f.text), "");
}

// The generator of the type menu's entries 2 and 3 only notes that it ran.
const EditorCalls kCalls{nullptr, nullptr, nullptr, nullptr, [](Game&, EditorFiles&) {}};

TEST(EditorGolden, SlotPickerTypeMenuAndPlayOrModify) {
    {
        edtest::EditorGame t;
        for (int i : {0, 4, 12, 34}) t.g.SLOT_USED(i) = 1;
        EditorFiles ef;
        check("slot_picker", at_wait(t, {}, [&] { NEW_SLOT_PICKER(t.g, ef); }));
    }
    for (const bool after_error : {false, true}) {
        edtest::EditorGame t;
        EditorFiles ef;
        ef.type_menu_after_error = after_error;
        const Frame f = at_wait(t, {}, [&] { SCENARIO_TYPE_MENU(t.g, ef, kCalls); });
        check(after_error ? "type_menu_after_error" : "type_menu", f);
    }
    edtest::EditorGame t;
    EditorFiles ef;
    check("play_or_modify", at_wait(t, plat::Script().key("2"), [&] {
              EXPECT_EQ(SCENARIO_TYPE_MENU(t.g, ef, kCalls), S::PLAY_OR_MODIFY_MENU);
              PLAY_OR_MODIFY_MENU(t.g);
          }));
}

TEST(EditorGolden, NewScenarioPasswordAndFileCreation) {
    edtest::EditorGame t;
    EditorFiles ef;
    // The type menu's choice 1 leaves its screen for the notice and the question.
    check("new_scenario_password", at_wait(t, plat::Script().key("1"), [&] {
              EXPECT_EQ(SCENARIO_TYPE_MENU(t.g, ef, kCalls), S::NEW_SCENARIO_DEFAULTS);
              NEW_SCENARIO_DEFAULTS(t.g, ef);
          }));
    edtest::EditorGame made;
    EditorFiles made_ef;
    check_text("new_scenario_files",
               on_return(made, plat::Script().line(""), [&] { NEW_SCENARIO_DEFAULTS(made.g, made_ef); }));
    // The change from the top menu on a cleared screen, at the second, blind question.
    edtest::EditorGame change;
    EditorFiles change_ef;
    check_text("password_change_again",
               at_wait(change, plat::Script().line("1234"), [&] { PASSWORD_CHANGE(change.g, change_ef); }));
}

TEST(EditorGolden, TopHandOverAfterFloorAndEndMenus) {
    for (const int menu_used : {0, 1}) {
        edtest::EditorGame t;
        EditorFiles ef;
        ef.EDIT_SHELL.menu_used = menu_used;
        const Frame f = at_wait(t, {}, [&] { EDITOR_TOP_MENU(t.g, ef, kCalls); });
        // The second form differs only in the seventh label.
        if (menu_used == 0) check("top_menu", f);
        else check_text("top_menu_save_and_end", f);
    }
    {
        edtest::EditorGame t;
        EditorFiles ef;
        check("test_play_hand_over",
              on_return(t, plat::Script().key("7"), [&] { EXPECT_EQ(EDITOR_TOP_MENU(t.g, ef, kCalls), S::EDITOR_EXIT); }));
    }
    {
        edtest::EditorGame t;
        check("after_floor_menu", at_wait(t, {}, [&] { AFTER_FLOOR_MENU(t.g); }));
    }
    edtest::EditorGame t;
    check("end_menu", at_wait(t, {}, [&] { EDIT_END_MENU(t.g); }));
}

TEST(EditorGolden, RosterAndPartyPosition) {
    {
        edtest::EditorGame t;
        for (int r : {0, 8, 9, 19}) t.g.ROSTER(r, rf::status) = 1;
        t.g.ROSTER_NAMES(0) = plat::sj("太郎");
        t.g.ROSTER_NAMES(8) = "ABCDEFGHIJKL";
        t.g.ROSTER_NAMES(9) = plat::sj("花子");
        check("roster", at_wait(t, {}, [&] { ROSTER_EDIT_MENU(t.g); }));
    }
    {
        // In the town, every floor offered.
        edtest::EditorGame t;
        t.g.RULES(field::rules::floor_count) = 15;
        check("party_position_town", at_wait(t, {}, [&] { PARTY_POSITION_EDIT(t.g); }));
    }
    // On floor 2, three floors offered; floor 3 chosen, the north value asked on the value boxes.
    edtest::EditorGame t;
    t.g.RULES(field::rules::floor_count) = 3;
    t.g.PARTY(field::party::floor_facing) = 203;
    t.g.PARTY(field::party::position) = 1407;
    check("party_position_floor", at_wait(t, plat::Script().key("3"), [&] { PARTY_POSITION_EDIT(t.g); }));
}

TEST(EditorGolden, NumberPickerAndNameLists) {
    for (const bool typed : {false, true}) {
        edtest::EditorGame t;
        Game& g = t.g;
        g.EDIT_WORK.pick_value = 0;
        g.EDIT_WORK.pick_max = 100;
        g.WORK.mouse_button = typed ? 2 : 0;
        g.WORK.mouse_x = 63;
        g.WORK.mouse_y = 7;
        write_at(g, 7, 19, 7, plat::sj("いくつにしますか ?"));
        // The typed form after a refused answer: the range again, the line asked at the same place.
        const Frame f = at_wait(t, typed ? plat::Script().line("150") : plat::Script(), [&] { SENTAK(g); });
        if (typed) check_text("picker_typed", f);
        else check("picker_grid", f);
    }
    edtest::EditorGame t;
    t.g.ITEM_NAMES(1, 0) = plat::sj("Aあいうえおか");
    t.g.ITEM_NAMES(20, 0) = plat::sj("長剣");
    t.g.ITEM_NAMES(81, 0) = "SHIELD+2";
    t.g.ITEM_NAMES(120, 0) = "LAST";
    IHYOJI(t.g);
    check("item_list", frame_of(t.p.screen()));
    edtest::EditorGame m;
    m.g.MONSTER_NAMES(0, 0) = plat::sj("スライム");
    m.g.MONSTER_NAMES(119, 0) = "DRAGON";
    MHYOJI(m.g);
    check("monster_list", frame_of(m.p.screen()));
}

// Row 2 of a new scenario, registered and filled in so that every part of the sheet shows.
struct Sheet {
    edtest::EditorGame t;
    Game& g = t.g;
    Sheet() {
        namespace rules = field::rules;
        g.RULES(rules::use_sexes) = 1;
        g.RULES(rules::use_races) = 0;
        g.RULES(rules::spell_schools) = 1;
        g.RULES(rules::ability_in_use + 7) = 0;
        const char* classes[] = {"戦士", "僧侶", "魔法使い", "盗賊"};
        for (int k = 0; k < 4; ++k) g.CLASS_NAMES(k) = plat::sj(classes[k]);
        g.CLASSES(7, 0) = 1101;  // in use: holy and magic
        g.CLASS_NAMES(7) = plat::sj("司教");
        const char* races[] = {"人間", "エルフ", "ドワーフ"};
        for (int r = 0; r < 3; ++r) {
            g.RACES(r, 0) = 1;
            g.RACE_NAMES(r) = plat::sj(races[r]);
        }
        for (int s : {1, 2, 21, 80}) {
            g.SPELLS(s, 0) = 1001;
            g.SPELL_NAMES(s) = "SPELL" + std::to_string(s);
        }
        set_knows_spell(g, 2, 1, true);
        g.ITEM_NAMES(5, 0) = plat::sj("長剣");
        g.ROSTER(2, rf::status) = 1;
        g.ROSTER(2, rf::profile) = 100;
        g.ROSTER(2, rf::level) = 5;
        g.ROSTER(2, rf::hp) = 20;
        g.ROSTER(2, rf::max_hp) = 20;
        g.ROSTER(2, rf::items) = 10005;
        g.ROSTER(2, rf::items + 1) = 10001;
        g.ROSTER_NAMES(2) = plat::sj("太郎");
        g.ROSTER_TOTALS(2, 0) = 12345;
        for (int k = 0; k < 7; ++k) set_ability(g, 2, k, 10 + k);
        g.EDIT_WORK.edit_arg = 2;
    }
};

TEST(EditorGolden, CharacterSheetAndDialogs) {
    {
        Sheet s;
        check("character_sheet", at_wait(s.t, {}, [&] { LOOK2(s.g); }));
    }
    struct Dialog {
        const char* name;
        plat::Script input;  // from the sheet to the dialog's wait
        bool png;            // boxes or graphic text to keep
    };
    const Dialog dialogs[] = {
        {"name", plat::Script().key("1"), false},
        {"class", plat::Script().key("2"), true},
        {"schools", plat::Script().keys("28"), true},  // the holy question of a holy and magic class
        {"alignment", plat::Script().key("3"), true},
        {"sex", plat::Script().key("4"), true},
        {"race", plat::Script().key("5"), true},
        {"level", plat::Script().key("6"), false},
        {"hp", plat::Script().key("7"), false},
        {"age", plat::Script().key("8"), false},
        {"condition", plat::Script().key("9"), true},
        {"ability_typed", plat::Script().key("A"), false},
        {"ability_grid", plat::Script().click(40, 18 * 10 + 9), true},
        {"experience", plat::Script().key("I"), false},
        {"gold", plat::Script().key("J"), false},
        {"spell_points", plat::Script().key("K"), true},
        {"spell_page", plat::Script().key("M"), true},
        {"item_typed", plat::Script().key("O"), false},
        {"item_list", plat::Script().click(360, 18 * 7 + 9), true},
    };
    for (const Dialog& d : dialogs) {
        SCOPED_TRACE(d.name);
        Sheet s;
        const Frame f = at_wait(s.t, d.input, [&] { LOOK2(s.g); });
        const std::string name = std::string("character_") + d.name;
        if (d.png) check(name, f);
        else check_text(name, f);
    }
}

}  // namespace
