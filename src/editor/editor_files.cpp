#include "editor/editor_files.h"

#include <cmath>
#include <cstdint>

#include "data/character_file.h"
#include "data/floor_file.h"
#include "data/rules.h"
#include "data/scramble.h"
#include "data/spells.h"
#include "data/system_file.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/choice.h"
#include "ui/text.h"

using plat::sj;

namespace {

// The keys and buttons of the missing floor's question.
const YesNo kCreateQuestion{{{240, 270, 308, 298}, "Yy+"}, {{332, 270, 400, 298}, "Nn-"}, 250, 350, 275};

// A key ends the wait; a click does not count.
void wait_for_key(Game& g) {
    g.p.arm_click_trap(false);
    while (g.p.inkey().empty()) g.p.wait_input(-1);
}

// After the drive message: "Hit Any Key", a key, both message rows blanked, the step again.
EditorResume wait_and_retry(Game& g) {
    print_at(g, 15, 24, "Hit Any Key");
    wait_for_key(g);
    blanks(g, 11, 24, 40);
    blanks(g, 15, 24, 30);
    return EditorResume::RETRY;
}

// A file refused for a value it cannot store: saying so, with the table when the writer named it.
// Trying again would draw new keys until one happened to fit, so the editor goes back to a menu
// with every edit still in memory: a floor to its edit screen, anything else to the top menu.
EditorResume refuse_unstorable(Game& g, const char* table) {
    std::string text = sj("ＳＡＶＥできない値があります");
    if (table[0] != '\0') text += std::string(" (") + table + ")";
    g.scr.print(text);
    print_at(g, 15, 24, "Hit Any Key");
    wait_for_key(g);
    // Both places draw their screen afresh.
    return g.EDIT_WORK.edit_file_stage == 2 ? EditorResume::MAP_EDIT_START : EditorResume::EDITOR_TOP_MENU;
}

// A key read from a file: its whole value, or 0 when it has none that an int holds (such a file
// fails its checks anyway, and no conversion may overflow).
int whole_key(double key) {
    const double r = std::round(key);
    return r > -2147483648.0 && r < 2147483647.0 ? static_cast<int>(r) : 0;
}

// The floor an argument cell names; 0 (refused by the floor file's name) for anything but 1 to 15.
int floor_of(float arg) {
    const double r = std::round(arg);
    return r >= 1 && r <= 15 ? static_cast<int>(r) : 0;
}

// The scenario name is kept cut to 36 bytes and shown centred under the loading text.
void show_scenario_name(Game& g) {
    std::string& name = g.TERMS(0);
    if (name.empty()) return;
    if (name.size() > 36) name.resize(36);
    print_at(g, 19, 33 - static_cast<int>(name.size()) / 2, sj("シナリオ名   ") + name);
}

// The second half of the floor read: the checks, unless a floor just created is made plain.
void check_floor_read(Game& g, const EditorFiles& ef, const FloorChecks& checks) {
    if (g.EDIT_WORK.edit_recovering == 1) return;
    // A floor of another scenario or floor leaves the other editors' unsaved changes alone.
    if (!floor_checks_pass(g, checks, ef.MAP_EDIT.floor)) EDITOR_DATA_ERROR(g, EditorSection::MAP_EDITOR_MENU);
}

// The repairs older scenarios need: an MP cost from the spell's level, the growth stop at 19.
void repair_old_values(Game& g) {
    repair_spell_costs(g);
    float& stop = g.RULES(field::rules::exp_growth_stop);
    if (stop > 19) stop = 19;
}

// Removes the scramble, asks for the edit password and checks the character file. False when the
// password is refused (the editor is left); a failed check continues at the data error.
bool decode_opened_scenario(Game& g, const CharacterChecks& stored) {
    derive_scenario_identity(g);
    const int key = whole_key(stored.key);
    g.EDIT_WORK.edit_arg = static_cast<float>(key);
    const bool totals_fit = WRTCAL(g, key);

    if (has_password(g)) {
        g.scr.cls();
        const std::string typed = read_password_line(g);
        if (!password_matches(g, typed)) {
            print_at(g, 15, 33, sj("違います !"));
            g.p.pause(100);
            return false;
        }
        g.PASSWORD_INPUT(0) = password_number(typed);
        print_at(g, 15, 35, sj("ＯＫ"));
    }

    scramble::rebuild_level_factors(g, g.RULES(field::rules::file_key));
    const CharacterChecks decoded{stored.key, stored.identity - scramble::character_identity_offset(key),
                                  stored.progress - scramble::progress_offset(key), totals_fit};
    if (verify_character_file(g, decoded) != CharacterCheck::Passed) EDITOR_DATA_ERROR(g);
    g.FLOOR_ENTRY_RULES_COPY = g.FLOOR_ENTRY_RULES;
    repair_old_values(g);
    return true;
}

}  // namespace

// ---- errors and the ways out ----

EditorResume EDITOR_ERROR_HANDLER(Game& g, EditorFiles& ef, const plat::GameError& e) {
    if (g.on_editor_error) g.on_editor_error(e.number);
    // An output cut short must never replace the file it was to renew.
    g.p.files().discard_all();
    blanks(g, 11, 23, 50);
    blanks(g, 15, 23, 40);
    g.scr.locate(11, 23);
    g.scr.color(3);
    const int n = e.number;
    if (g.EDIT_WORK.edit_file_stage == 9 && n == 54) return EditorResume::SYSTEM_FILE_CLOSE;
    switch (n) {
        case 63:
            if (ef.floor_read_mark != 2) return EditorResume::SCENARIO_TYPE_MENU;
            g.scr.cls();
            print_at(g, 8, 20, sj("ＭＡＰ ＤＡＴＡ がありません"));
            return CREATE_MISSING_FLOOR(g, ef);
        case 73:
            g.scr.print(sj("ＤＩＳＫが書き込み禁止です　"));
            return wait_and_retry(g);
        case 72:
            g.scr.print(sj("ＤＩＳＫがセットされてません"));
            return wait_and_retry(g);
        case 67:
            if (e.unstorable) return refuse_unstorable(g, e.unstorable);
            // Ending here would lose every unsaved edit of the visit; the old files are whole, so
            // the author may free some space and try again.
            g.scr.print(sj("ＤＩＳＫにスペースがないです"));
            return wait_and_retry(g);
        default:
            EDITOR_PROGRAM_END(g);
    }
}

bool editor_step(Game& g, EditorFiles& ef, const std::function<void()>& step) {
    // Inside the handler nothing is guarded: the error leaves the editor.
    if (ef.handling) {
        step();
        return true;
    }
    for (;;) {
        try {
            step();
            return true;
        } catch (const plat::GameError& e) {
            EditorResume r;
            ef.handling = true;
            try {
                r = EDITOR_ERROR_HANDLER(g, ef, e);
            } catch (const plat::GameError& inner) {
                ef.handling = false;
                g.p.files().discard_all();
                throw EditorLeft{inner};
            } catch (...) {
                ef.handling = false;
                throw;
            }
            ef.handling = false;
            switch (r) {
                case EditorResume::RETRY:
                    continue;
                case EditorResume::SYSTEM_FILE_CLOSE:
                    return false;
                case EditorResume::SCENARIO_TYPE_MENU:
                    ef.type_menu_after_error = true;
                    throw EditorContinueAt{EditorSection::SCENARIO_TYPE_MENU};
                case EditorResume::MAP_EDITOR_MENU:
                    throw EditorContinueAt{EditorSection::MAP_EDITOR_MENU};
                case EditorResume::MAP_EDIT_START:
                    throw EditorContinueAt{EditorSection::MAP_EDIT_START};
                case EditorResume::EDITOR_TOP_MENU:
                    throw EditorContinueAt{EditorSection::EDITOR_TOP_MENU};
            }
        }
    }
}

void EDITOR_PROGRAM_END(Game& g) {
    g.main_handler_armed = false;
    g.p.files().discard_all();
    g.scr.cls();
    throw plat::ProgramEnd{0};
}

void EDITOR_DATA_ERROR(Game& g, EditorSection next) {
    print_at(g, 15, 29, sj("  ＤＡＴＡが違います  "));
    g.p.pause(100);
    throw EditorContinueAt{next};
}

EditorSection EDITOR_EXIT(Game& g, int run_mode) {
    g.WORK.run_mode = static_cast<float>(run_mode);
    if (run_mode != 99) g.PASSWORD_INPUT(0) = 0;
    return EditorSection::EDITOR_EXIT;
}

// ---- small screens ----

void PLEASE_WAIT(Game& g) { print_at(g, 15, 30, sj("しばらくお待ち下さい")); }

std::string read_password_line(Game& g) {
    g.scr.color(7);
    g.scr.locate(11, 29);
    return g.p.input_line(sj("暗証番号は ?  "), /*masked=*/true);
}

std::int32_t password_number(const std::string& typed) {
    const double v = password_value(typed);
    if (!(v >= -2147483648.0 && v <= 2147483647.0)) plat::raise(plat::kErrOverflow);
    return static_cast<std::int32_t>(v);
}

// ---- opening ----

EditorSection EDITOR_OPEN_SCENARIO(Game& g, EditorFiles& ef) {
    plat::Screen& s = g.scr;
    plat::Files& f = g.p.files();
    // Set again only when this scenario's password is accepted: no password carries over.
    g.PASSWORD_INPUT(0) = 0;

    s.fill_box(37, 195, 604, 390, 6);
    s.fill_box(476, 151, 540, 190, 6);
    blanks(g, 9, 10, 65);
    blanks(g, 23, 8, 70);
    print_at(g, 13, 25, sj("ただいま ＤＡＴＡ 読み込み中"));
    PLEASE_WAIT(g);

    // The system file; a retry reads it again from its first line.
    (void)editor_step(g, ef, [&] {
        // Whatever a short file lacks must not come from the scenario in memory before.
        reset_tail_before_read(g);
        g.EDIT_WORK.edit_file_stage = 1;
        ef.file_name = system_file_name(g);
        f.open_input(ef.file_name);
        s.fill_box(130, 250, 600, 400, 6);
        read_system_name(g);
        show_scenario_name(g);
        read_system_base(g);
        g.EDIT_WORK.edit_file_stage = 9;
        read_system_tail(g);
    });
    // The closing of the system file, also where a tail cut short goes on.
    f.close_all();

    CharacterChecks stored;
    (void)editor_step(g, ef, [&] {
        g.EDIT_WORK.edit_file_stage = 1;
        ef.file_name = character_file_name(g);
        f.open_input(ef.file_name);
        read_character_blocks(g, stored);
        f.close_all();
    });

    bool accepted = true;
    (void)editor_step(g, ef, [&] { accepted = decode_opened_scenario(g, stored); });
    if (!accepted) return EDITOR_EXIT(g, 4);
    return EditorSection::EDITOR_TOP_MENU;
}

// ---- floors ----

void READ_FLOOR_FILE(Game& g, EditorFiles& ef) {
    ef.floor_read_mark = 2;
    FloorChecks checks;
    (void)editor_step(g, ef, [&] {
        g.EDIT_WORK.edit_file_stage = 3;
        ef.file_name = floor_file_name(g, ef.MAP_EDIT.floor);
        checks = read_floor_file(g, ef.MAP_EDIT.floor);
    });
    ef.floor_key = checks.key;
    check_floor_read(g, ef, checks);
}

void WRITE_FLOOR_FILE(Game& g, EditorFiles& ef) {
    (void)editor_step(g, ef, [&] {
        g.EDIT_WORK.edit_file_stage = 2;
        // The floors in memory for a test play no longer match the files.
        g.WORK.play_ready = 0;
        const int floor = floor_of(g.EDIT_WORK.edit_arg);
        ef.file_name = floor_file_name(g, floor);
        ef.floor_key = write_floor_file_or_restore(g, floor);
    });
}

EditorResume CREATE_MISSING_FLOOR(Game& g, EditorFiles& ef) {
    g.p.files().discard_all();
    g.scr.color(7);
    print_at(g, 12, 21, sj("ＭＡＰ ＤＡＴＡ を作成しますか ?"));
    if (!ask_yes_no(g, kCreateQuestion)) return EditorResume::MAP_EDITOR_MENU;

    g.FLOOR_MAP.fill(0);
    for (int r = 0; r < 4; ++r) g.FLOOR_RULES(r) = 0;
    for (int i = 0; i < 5; ++i) g.MSG_TEXT(i).clear();
    g.EDIT_WORK.edit_arg = static_cast<float>(ef.MAP_EDIT.floor);
    WRITE_FLOOR_FILE(g, ef);
    g.EDIT_WORK.edit_recovering = 1;
    unscramble_current_floor(g, ef.floor_key);
    check_floor_read(g, ef, {});
    g.EDIT_WORK.edit_recovering = 0;
    return EditorResume::MAP_EDIT_START;
}

// ---- saving ----

void write_blank_floors(Game& g, EditorFiles& ef, int count) {
    for (int floor = 1; floor <= count; ++floor) {
        g.FLOOR_MAP.fill(0);
        for (int i = 0; i < 5; ++i) g.MSG_TEXT(i) = std::string(28, ' ');
        for (int r = 0; r < 4; ++r) g.FLOOR_RULES(r) = 0;
        g.EDIT_WORK.edit_arg = static_cast<float>(floor);
        WRITE_FLOOR_FILE(g, ef);
    }
}

void SAVE_SCENARIO_FILES(Game& g, EditorFiles& ef) {
    // The writer leaves the tables plain when it fails, so a retry saves from the start.
    (void)editor_step(g, ef, [&] {
        g.FLOOR_ENTRY_RULES_COPY = g.FLOOR_ENTRY_RULES;
        set_password_groups(g, g.PASSWORD_INPUT(0));
        g.EDIT_WORK.edit_file_stage = 0;
        ef.file_name = system_file_name(g);
        const int character_key = write_scenario_files(g);
        ef.file_name = character_file_name(g);
        g.EDIT_WORK.floor_dirty = 0;
        g.EDIT_WORK.edit_arg = static_cast<float>(character_key);
    });
}
