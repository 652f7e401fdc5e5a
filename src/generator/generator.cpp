// The generator's two prompts: how many floors and how difficult, then the generation itself.
#include <string>
#include <vector>

#include "generator/generate.h"
#include "generator/generator.h"
#include "platform/errors.h"
#include "platform/sjis.h"
#include "shell/shell.h"
#include "ui/box.h"
#include "ui/choice.h"
#include "ui/text.h"

using plat::sj;

namespace {

constexpr int kFloorBoxes = 15;
constexpr int kDifficultyBoxes = 9;
constexpr int kNumberColour = 13;

// Floor-count box b (0-14): eight in the first row, seven in the second.
Box floor_box(int b) {
    const int c = b % 8, r = b / 8;
    return {80 * c + 19, 54 * r + 200, 80 * c + 78, 54 * r + 245};
}

// Difficulty box of d (1-9); d 0 has no box, only a click area left of x 50.
Box difficulty_box(int d) { return {64 * d - 12, 373, 64 * d + 33, 418}; }

std::string floor_keys(int b) {
    if (b < 9) return std::to_string(b + 1);
    const char upper = static_cast<char>('A' + b - 9);
    return {upper, static_cast<char>(upper - 'A' + 'a')};
}

// A number in the magnified graphic text, with one leading blank.
void big_number(Game& g, int x, int y, int n) {
    g.scr.draw_text(x, y, std::string(" ").append(std::to_string(n)), kNumberColour, 4, 2);
}

int ask_floors(Game& g) {
    std::vector<Option> options;
    g.scr.color(6);
    for (int b = 0; b < kFloorBoxes; ++b) {
        const int c = b % 8, r = b / 8;
        options.push_back({floor_box(b), floor_keys(b)});
        draw_button(g, options.back().box);
        print_at(g, 3 * r + 12, 10 * c + 1, floor_keys(b).substr(0, 1));
        big_number(g, b < 9 ? 80 * c : 80 * c - 16, 54 * r + 205, b + 1);
    }
    g.scr.color(7);
    print_at(g, 8, 25, sj("迷宮は地下何階までですか ?"));
    return choose(g, options) + 1;
}

int ask_difficulty(Game& g) {
    blanks(g, 18, 20, 50);
    std::vector<Option> options{{Box{0, 0, -1, -1}, "0", Box{kOpenLow, 373, 49, 418}}};
    for (int d = 1; d <= kDifficultyBoxes; ++d) {
        options.push_back({difficulty_box(d), std::to_string(d)});
        draw_button(g, options.back().box);
        big_number(g, 64 * d - 37, 378, d);
    }
    g.scr.color(7);
    print_at(g, 18, 32, sj("難易度は ?"));
    return choose(g, options);
}

bool slot_stem_valid(const std::string& stem) {
    for (int i = 0; i < 35; ++i)
        if (stem == slot_stem(i)) return true;
    return false;
}

}  // namespace

void RPGMAKE(Game& g, EditorFiles& ef) {
    const float mode = g.WORK.run_mode;
    if ((mode != 7 && mode != 8) || !slot_stem_valid(g.FILE_STEMS(1))) plat::raise(5);
    const int kind = static_cast<int>(mode) - 6;

    g.scr.cls();
    g.scr.color(4);
    print_at(g, 4, 15, sj("ＶＯＬＫＡ シナリオメーカー  for WINDOWS 95･98･2000･Me"));
    const int floors = ask_floors(g);
    const int difficulty = ask_difficulty(g);
    (void)generate_scenario(g, ef, kind, floors, difficulty);
}
