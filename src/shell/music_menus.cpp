#include <string>

#include "platform/platform.h"
#include "platform/sjis.h"
#include "shell/settings.h"
#include "shell/shell.h"
#include "ui/choice.h"
#include "ui/ui.h"

using plat::sj;

namespace {
// The folder search as an existence test: the name holds no wildcard.
bool exists(Game& g, const std::string& name) { return !g.p.files().find(name).empty(); }
}  // namespace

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
    g.scr.print(sj(w.bgm_off == 1 ? "使用しない" : kinds[w.bgm_kind == 0 ? 0 : w.bgm_kind == 1 ? 1 : 2]));
    g.scr.print(")");
    button(g, 16, 363, 162, 431);
    g.scr.draw_text(4, 387, sj("0   戻る"), 13);

    static constexpr const char* labels[] = {"1   ＭＩＤＩファイルを使用", "2   ＷＡＶＥファイルを使用",
                                             "3   ＭＰ３ファイルを使用"};
    bool present[3];
    for (int k = 0; k < 3; ++k) {
        present[k] = town_piece(g, g.FILE_STEMS(2), k);
        const int y = 361 + 24 * k;
        if (present[k]) {
            button(g, 196, y, 452, y + 22);
        } else {
            g.scr.box(196, y, 452, y + 22, 4);
        }
        g.scr.draw_text(184, y + 2, sj(labels[k]), present[k] ? 13 : 4);
    }
    static constexpr const char* more[] = {"4   使用しない", "5   ファイル名変更", "6   ドライブ変更"};
    for (int e = 0; e < 3; ++e) {
        const int y = 361 + 24 * e;
        button(g, 486, y, 638, y + 22);
        g.scr.draw_text(474, y + 2, sj(more[e]), 13);
    }

    int entry = -1;
    while (entry < 0) {
        const Choice c = wait_choice(g);
        if (c.click) {
            const int x = c.x, y = c.y;
            if (y < 361) continue;
            if (x < 163) entry = 0;
            else if (x > 485 && y > 408) entry = 6;
            else if (x > 485 && y < 384) entry = 4;
            else if (x > 485 && y > 384 && y < 408) entry = 5;
            else if (x > 485) continue;
            else if (y > 408 && present[2]) entry = 3;
            else if (y < 384 && present[0]) entry = 1;
            else if (y > 384 && y < 408 && present[1]) entry = 2;
            continue;
        }
        if (c.key == "0") {
            entry = 0;
            continue;
        }
        const int v = key_value(c.key);
        if (v >= 4 && v <= 6) entry = v;
        if (v >= 1 && v <= 3 && present[v - 1]) entry = v;
    }
    switch (entry) {
        case 1:
        case 2:
        case 3:
            w.bgm_off = 0;
            w.bgm_kind = static_cast<float>(entry - 1);
            break;
        case 4:
            w.bgm_off = 1;
            break;
        case 5:
            return SettingsStep::MUSIC_FILE_MENU;
        case 6:
            return SettingsStep::SOUND_FOLDER_MENU;
        default:
            break;
    }
    g.scr.fill_box(1, 361, 638, 431, 0);
    return SettingsStep::SETTINGS_MENU;
}

// ---- the music file chooser ----

SettingsStep MUSIC_FILE_MENU(Game& g) {
    Work& w = g.WORK;
    const std::string folder = sound_folder_part(g.FILE_STEMS(2));
    g.scr.cls();
    for (int i = 0; i < 36; ++i) grid_box(g, i, exists(g, folder + slot_stem(i) + "-CITY." + music_extension(g)), slot_stem(i));
    if (w.bgm_off == 0) {
        write_at(g, 6, 52, 5, g.FILE_STEMS(2) + "-????." + music_extension(g));
    } else {
        write_at(g, 6, 52, 3, sj("現在は使用しない"));
    }
    button(g, 364, 151, 540, 190);
    write_at(g, 9, 44, 6, sj("0     戻る"));
    write_at(g, 6, 16, 7, sj("どのファイルにしますか ?"));

    for (;;) {
        const Choice c = wait_choice(g);
        int set = -1;
        if (c.click) {
            const int x = c.x, y = c.y;
            if (x > 363 && x < 541 && y > 150 && y < 191) return SettingsStep::BACK_TO_MUSIC_MENU;
            if (x > 196 && x < 401 && y > 400 && y < 432) return SettingsStep::SOUND_FOLDER_MENU;
            if (y < 195 || y > 390 || x < 37 || x > 604) continue;
            int col = -1;
            for (int cc = 0; cc <= 8; ++cc)
                if (36 + 64 * cc < x && x < 93 + 64 * cc) col = cc;
            if (col < 0) continue;
            const int row = y > 342 ? 3 : y > 292 ? 2 : y > 242 ? 1 : 0;
            set = 9 * row + col;
        } else {
            const std::string& k = c.key;
            if (k == "0") return SettingsStep::BACK_TO_MUSIC_MENU;
            if (k == "\r") {
                set = 35;
            } else if (k.size() == 1 && k[0] >= 'A' && k[0] <= 'Z') {
                set = k[0] - 'A' + 9;
            } else if (k.size() == 1 && k[0] >= 'a' && k[0] <= 'z') {
                set = k[0] - 'a' + 9;
            } else {
                const int n = key_value(k);
                if (n < 1 || n > 9) continue;
                set = n - 1;
            }
        }
        // The set becomes the prefix even when its town piece is missing; only a found one leaves.
        g.FILE_STEMS(2) = sound_folder_part(g.FILE_STEMS(2)) + slot_stem(set);
        if (exists(g, g.FILE_STEMS(2) + "-CITY." + music_extension(g))) {
            w.bgm_off = 0;
            return SettingsStep::BACK_TO_MUSIC_MENU;
        }
    }
}

// ---- the sound folder chooser ----

namespace {

// A drive exists when the platform maps its letter to a folder of this machine.
bool drive_present(Game& g, char letter) { return !g.p.files().resolve(std::string(1, letter) + ":\\").empty(); }

char choose_drive(Game& g) {
    g.scr.cls();
    bool present[26];
    for (int i = 0; i < 26; ++i) {
        present[i] = drive_present(g, static_cast<char>('A' + i));
        grid_box(g, i, present[i], std::string(1, static_cast<char>('A' + i)));
    }
    write_at(g, 7, 24, 7, sj("どのドライブにしますか ?"));
    for (;;) {
        const Choice c = wait_choice(g);
        int i = -1;
        if (c.click) {
            if (c.y < 195 || c.y > 340 || c.x < 37 || c.x > 604) continue;
            int col = -1;
            for (int cc = 0; cc <= 8; ++cc)
                if (c.x >= 37 + 64 * cc && c.x <= 92 + 64 * cc) col = cc;
            if (col < 0) continue;
            const int row = c.y > 292 ? 2 : c.y > 242 ? 1 : 0;
            i = 9 * row + col;
        } else if (c.key.size() == 1 && c.key[0] >= 'A' && c.key[0] <= 'Z') {
            i = c.key[0] - 'A';
        } else if (c.key.size() == 1 && c.key[0] >= 'a' && c.key[0] <= 'z') {
            i = c.key[0] - 'a';
        }
        if (i >= 0 && i < 26 && present[i]) return static_cast<char>('A' + i);
    }
}

// 1 the drive's root, 2 its RPGBGM folder, 3 a folder of the player's own.
int choose_folder(Game& g, char drive) {
    g.scr.cls();
    const std::string d(1, drive);
    const std::string texts[] = {d + ":\\", d + ":\\RPGBGM", sj("自分で指定する")};
    static constexpr int text_x[] = {88, 88, 72};
    for (int b = 0; b < 3; ++b) {
        const int t = 195 + 50 * b;
        g.scr.box(64, t, 532, t + 45, 15);
        g.scr.fill_box(65, t + 1, 531, t + 44, 1);
        g.scr.draw_text(50, t + 13, std::to_string(b + 1), 13);
        g.scr.draw_text(text_x[b], t + 5, texts[b], 13, 4, 2);
    }
    write_at(g, 7, 14, 7, sj("サウンドデータがあるのは、どのフォルダですか ?"));
    for (;;) {
        const Choice c = wait_choice(g);
        if (c.click) {
            if (c.y < 195 || c.y > 340 || c.x < 64 || c.x > 532) continue;
            return c.y < 243 ? 1 : c.y > 292 ? 3 : 2;
        }
        const int v = key_value(c.key);
        if (v >= 1 && v <= 3) return v;
    }
}

// Asks for a folder name until the player confirms it; returns the new sound prefix.
std::string own_folder(Game& g, char drive, const std::string& stem) {
    for (;;) {
        g.scr.cls();
        g.scr.color(7);
        g.scr.locate(8, 20);
        const std::string name = g.p.input_line(sj("フォルダ名は何にしますか ?  "));
        g.scr.locate(8, 20);
        g.scr.print(std::string(40, ' '));
        const std::string candidate = std::string(1, drive) + ":\\" + name + "\\" + stem;
        g.scr.draw_text(50, 150, candidate + "-????." + music_extension(g), 13, 2, 2);
        write_at(g, 15, 30, 7, sj("よろしいですか ?"));
        button(g, 215, 320, 293, 358);
        button(g, 303, 320, 381, 358);
        g.scr.draw_text(230, 330, sj("ＹＥＳ"), 13);
        g.scr.draw_text(326, 330, sj("ＮＯ"), 13);
        int answer = -1;  // 1 yes, 0 no
        while (answer < 0) {
            const Choice c = wait_choice(g);
            if (c.click) {
                if (c.x < 215 || c.x > 381 || c.y < 320 || c.y > 358) continue;
                if (c.x < 294) answer = 1;
                if (c.x > 302) answer = 0;
                continue;
            }
            if (c.key == "Y" || c.key == "y" || c.key == "5" || c.key == "+") answer = 1;
            if (c.key == "N" || c.key == "n" || c.key == "0" || c.key == "-") answer = 0;
        }
        if (answer == 1) return candidate;
    }
}

}  // namespace

SettingsStep SOUND_FOLDER_MENU(Game& g) {
    const std::string& prefix = g.FILE_STEMS(2);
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
    g.scr.cls();
    return SettingsStep::MUSIC_MENU;
}
