/*
 * Handles the music settings: the kind of music or none, the set of music files, and the folder
 * they come from. All of these screens work on FILE_STEMS(2), the sound prefix, which is a folder
 * path followed by a set's stem, and sound_folder_part splits off the folder. Each screen returns
 * the SettingsStep that run_settings runs next: the kind menu can lead to the file chooser or the
 * folder chooser, the file chooser to the folder chooser or back to the kind menu, and the folder
 * chooser always to the file chooser.
 */
#include <string>

#include "platform/platform.h"
#include "platform/sjis.h"
#include "shell/settings.h"
#include "shell/shell.h"
#include "ui/choice.h"
#include "ui/text.h"
#include "ui/ui.h"

using plat::sj;

// Drops the last character, the set's stem, from a prefix: "D:\RPGBGM\A" gives "D:\RPGBGM\". An
// empty prefix, or one that already ends in a backslash, comes back whole.
std::string sound_folder_part(const std::string& prefix) {
    if (prefix.empty() || prefix.back() == '\\') return prefix;
    return prefix.substr(0, prefix.size() - 1);
}

// ---- the choice of kind ----

SettingsStep MUSIC_MENU(Game& g) {
    Work& w = g.WORK;
    stop_music(g);
    write_at(g, 19, 20, 7, sj("ＢＧＭサウンドはどれにしますか ?"));
    static constexpr const char* kinds[] = {"ＭＩＤＩ", "ＷＡＶＥ", "ＭＰ３"};
    write_at(g, 19, 56, 6, sj("(現在は"));
    // A kind of 0 shows MIDI, 1 shows WAVE and any other value shows MP3; bgm_off equal to 1
    // overrides the kind.
    g.scr.print(sj(w.bgm_off == 1 ? "使用しない" : kinds[w.bgm_kind == 0 ? 0 : w.bgm_kind == 1 ? 1 : 2]));
    g.scr.print(")");
    // Entry n is option n. Clicks go by columns and rows rather than by the buttons: anything left
    // of the kinds goes back, and the rows between two buttons count for neither.
    static const Option entries[] = {
        {{16, 363, 162, 431}, "0", {kOpenLow, 361, 162, kOpenHigh}},
        {{196, 361, 452, 383}, "1", {163, 361, 485, 383}},
        {{196, 385, 452, 407}, "2", {163, 385, 485, 407}},
        {{196, 409, 452, 431}, "3", {163, 409, 485, kOpenHigh}},
        {{486, 361, 638, 383}, "4", {486, 361, kOpenHigh, 383}},
        {{486, 385, 638, 407}, "5", {486, 385, kOpenHigh, 407}},
        {{486, 409, 638, 431}, "6", {486, 409, kOpenHigh, kOpenHigh}},
    };
    draw_button(g, entries[0].box);
    g.scr.draw_text(4, 387, sj("0   戻る"), 13);

    static constexpr const char* labels[] = {"1   ＭＩＤＩファイルを使用", "2   ＷＡＶＥファイルを使用",
                                             "3   ＭＰ３ファイルを使用"};
    // present[k] records whether town_piece finds kind k for the current prefix. A missing kind
    // gets a plain outline in colour 4 and a label in colour 4 instead of a button.
    bool present[3];
    for (int k = 0; k < 3; ++k) {
        const Box& b = entries[k + 1].box;
        present[k] = town_piece(g, g.FILE_STEMS(2), k);
        if (present[k]) {
            draw_button(g, b);
        } else {
            g.scr.box(b.x1, b.y1, b.x2, b.y2, 4);
        }
        g.scr.draw_text(184, b.y1 + 2, sj(labels[k]), present[k] ? 13 : 4);
    }
    static constexpr const char* more[] = {"4   使用しない", "5   ファイル名変更", "6   ドライブ変更"};
    for (int e = 0; e < 3; ++e) {
        const Box& b = entries[e + 4].box;
        draw_button(g, b);
        g.scr.draw_text(474, b.y1 + 2, sj(more[e]), 13);
    }

    int entry = -1;
    while (entry < 0) {
        // A negative result from chosen_option keeps the loop waiting.
        entry = chosen_option(entries, wait_choice(g));
        // A kind without its town piece is shown but cannot be chosen.
        if (entry >= 1 && entry <= 3 && !present[entry - 1]) entry = -1;
    }
    switch (entry) {
        case 1:
        case 2:
        case 3:
            // Choosing a kind also turns the music on.
            w.bgm_off = 0;
            w.bgm_kind = static_cast<float>(entry - 1);
            break;
        case 4:
            // Only the off flag changes; bgm_kind keeps its value.
            w.bgm_off = 1;
            break;
        case 5:
            // Entries 5 and 6 leave this band as drawn, because the next screen starts by clearing
            // the whole screen.
            return SettingsStep::MUSIC_FILE_MENU;
        case 6:
            return SettingsStep::SOUND_FOLDER_MENU;
        default:
            break;
    }
    // Entry 0 and each of the kinds end here. The dialog's band is blanked before the settings
    // menu is drawn again.
    g.scr.fill_box(1, 361, 638, 431, 0);
    return SettingsStep::SETTINGS_MENU;
}

// ---- the music file chooser ----

namespace {

// The back button, an unmarked area under the grid that leads to the folder chooser, then the 36 sets.
enum { kFileBack, kFileFolder, kFileFirstSet };

std::vector<Option> music_file_options() {
    // The folder area has an empty key, so only a click inside it can choose it.
    std::vector<Option> options{{{364, 151, 540, 190}, "0"}, {{197, 401, 400, 431}, ""}};
    for (int i = 0; i < 36; ++i) options.push_back({grid_button(i), slot_keys(i), grid_area(i, 4)});
    return options;
}

}  // namespace

SettingsStep MUSIC_FILE_MENU(Game& g) {
    Work& w = g.WORK;
    const std::string folder = sound_folder_part(g.FILE_STEMS(2));
    g.scr.cls();
    // A set is drawn as present when its -CITY file, with the current kind's extension, exists in
    // the prefix's folder.
    for (int i = 0; i < 36; ++i)
        grid_box(g, i, music_file_exists(g, folder + slot_stem(i) + "-CITY." + music_extension(g)),
                 slot_stem(i));
    if (w.bgm_off == 0) {
        write_at(g, 6, 52, 5, g.FILE_STEMS(2) + "-????." + music_extension(g));
    } else {
        write_at(g, 6, 52, 3, sj("現在は使用しない"));
    }
    const std::vector<Option> options = music_file_options();
    draw_button(g, options[kFileBack].box);
    write_at(g, 9, 44, 6, sj("0     戻る"));
    write_at(g, 6, 16, 7, sj("どのファイルにしますか ?"));

    for (;;) {
        const int i = choose(g, options);
        if (i == kFileBack) return SettingsStep::BACK_TO_MUSIC_MENU;
        if (i == kFileFolder) return SettingsStep::SOUND_FOLDER_MENU;
        // Options from 2 on are the sets, so option 2 is set 0.
        const int set = i - kFileFirstSet;
        // The set becomes the prefix even when its town piece is missing; only a found one leaves.
        g.FILE_STEMS(2) = sound_folder_part(g.FILE_STEMS(2)) + slot_stem(set);
        // Set 35 has an empty stem. Choosing it leaves the prefix as the folder alone, ending in a
        // backslash, and the file sought becomes the folder followed by "-CITY.".
        if (music_file_exists(g, g.FILE_STEMS(2) + "-CITY." + music_extension(g))) {
            w.bgm_off = 0;
            return SettingsStep::BACK_TO_MUSIC_MENU;
        }
    }
}

// ---- the sound folder chooser ----

namespace {

// A drive exists when the platform maps its letter to a folder of this machine.
bool drive_present(Game& g, char letter) {
    return !g.p.files().resolve(std::string(1, letter) + ":\\").empty();
}

char choose_drive(Game& g) {
    g.scr.cls();
    bool present[26];
    std::vector<Option> drives;
    for (int i = 0; i < 26; ++i) {
        const char letter = static_cast<char>('A' + i);
        present[i] = drive_present(g, letter);
        grid_box(g, i, present[i], std::string(1, letter));
        // Each drive answers to its letter in upper or lower case. An absent drive can still be
        // picked, but the loop keeps waiting until a present one is.
        drives.push_back({grid_button(i), {letter, static_cast<char>('a' + i)}, grid_area(i, 3)});
    }
    write_at(g, 7, 24, 7, sj("どのドライブにしますか ?"));
    for (;;) {
        const int i = choose(g, drives);
        if (present[i]) return static_cast<char>('A' + i);
    }
}

// 1 the drive's root, 2 its RPGBGM folder, 3 a folder of the player's own.
int choose_folder(Game& g, char drive) {
    g.scr.cls();
    const std::string d(1, drive);
    const std::string texts[] = {d + ":\\", d + ":\\RPGBGM", sj("自分で指定する")};
    static constexpr int text_x[] = {88, 88, 72};
    std::vector<Option> folders;
    for (int b = 0; b < 3; ++b) {
        const int t = 195 + 50 * b;
        // Buttons sit 50 pixels apart, starting at y 195. choose returns 0 to 2, and the caller
        // receives 1 to 3.
        folders.push_back({{64, t, 532, t + 45}, std::to_string(b + 1), row_area(64, 532, b, 3)});
        draw_button(g, folders.back().box);
        g.scr.draw_text(50, t + 13, std::to_string(b + 1), 13);
        g.scr.draw_text(text_x[b], t + 5, texts[b], 13, 4, 2);
    }
    write_at(g, 7, 14, 7, sj("サウンドデータがあるのは、どのフォルダですか ?"));
    return choose(g, folders) + 1;
}

// Asks for a folder name until the player confirms it; returns the new sound prefix.
std::string own_folder(Game& g, char drive, const std::string& stem) {
    // Y, y, 5 or + confirm the folder; N, n, 0 or - ask for the name again.
    static const YesNo kConfirm{
        {{215, 320, 293, 358}, "Yy5+"}, {{303, 320, 381, 358}, "Nn0-"}, 230, 326, 330};
    for (;;) {
        g.scr.cls();
        g.scr.color(7);
        g.scr.locate(8, 20);
        const std::string name = g.p.input_line(sj("フォルダ名は何にしますか ?  "));
        g.scr.locate(8, 20);
        g.scr.print(std::string(40, ' '));
        // Example: drive D, name MUSIC and stem A give D:\MUSIC\A.
        const std::string candidate = std::string(1, drive) + ":\\" + name + "\\" + stem;
        g.scr.draw_text(50, 150, candidate + "-????." + music_extension(g), 13, 2, 2);
        write_at(g, 15, 30, 7, sj("よろしいですか ?"));
        if (ask_yes_no(g, kConfirm)) return candidate;
    }
}

}  // namespace

SettingsStep SOUND_FOLDER_MENU(Game& g) {
    const std::string& prefix = g.FILE_STEMS(2);
    // The stem is copied before FILE_STEMS(2), which prefix refers to, is overwritten below. A
    // prefix ending in a backslash has no stem.
    const std::string stem = prefix.empty() || prefix.back() == '\\' ? "" : prefix.substr(prefix.size() - 1);
    const char drive = choose_drive(g);
    const std::string d(1, drive);
    switch (choose_folder(g, drive)) {
        case 1:
            g.FILE_STEMS(2) = d + ":\\" + stem;
            break;
        case 2:
            g.FILE_STEMS(2) = d + ":\\RPGBGM\\" + stem;
            break;
        default:
            g.FILE_STEMS(2) = own_folder(g, drive, stem);
            break;
    }
    stop_music(g);
    return SettingsStep::MUSIC_FILE_MENU;
}

SettingsStep BACK_TO_MUSIC_MENU(Game& g) {
    // MUSIC_MENU draws only in the bottom band, so the file chooser's full-screen grid has to be
    // cleared first.
    g.scr.cls();
    return SettingsStep::MUSIC_MENU;
}
