// The map editor's way out of a floor: the first floor's staircase check, the restriction screen
// and the floor save.
#include <string>
#include <vector>

#include "data/floors.h"
#include "data/rules.h"
#include "data/treasure.h"
#include "editor/editor_files.h"
#include "mapedit/map_editor.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/choice.h"
#include "ui/text.h"

using plat::sj;

namespace {

// A clickable box around one text row: 3 pixels above the row to 3 below it.
Box row_box(int row, int x1, int x2) {
    return {x1, plat::kCellH * row - 3, x2, plat::kCellH * row + plat::kCellH + 2};
}

// The restriction rows and the column of their change boxes.
constexpr int kChangeCol = 64;
Box change_box(int n) {
    const int row = 2 * n - 3;  // 3 -> row 3, 4 -> 5, 5 -> 7, 6 -> 9
    const int x = plat::kCellW * kChangeCol;
    return row_box(row, x - 4, x + plat::kCellW * 12 + 3);
}

// The three answers at column 19, and the options of a restriction question under them.
constexpr int kChoiceLeft = plat::kCellW * 19 - 4;
constexpr int kChoiceRight = plat::kCellW * 19 + plat::kCellW * 33 + 3;
Box answer_box(int row) { return row_box(row, kChoiceLeft, kChoiceRight); }
// Option i of a question sits on row 15 + i; its box keeps to its own row, so neighbours never overlap.
constexpr int kFirstOptionRow = 15;
Box option_box(int i) {
    const int row = kFirstOptionRow + i;
    return {kChoiceLeft, plat::kCellH * row, kChoiceRight, plat::kCellH * row + plat::kCellH - 1};
}

constexpr int kAnswerSave = 16, kAnswerLeave = 19, kAnswerBack = 22;

const char* const kAlignmentValues[7] = {"Ｎｏ        ", "善のみ      ", "中立のみ    ", "悪のみ      ",
                                         "善と中立のみ", "悪と中立のみ", "善と悪のみ  "};

bool has_up_staircase(const Game& g) {
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y)
            if (cell_code(g.FLOOR_MAP(x, y, field::planes::feature)) == field::features::up_stairs)
                return true;
    return false;
}

// A key or a left click; the prompt under the message alternates every 5000 reads.
void wait_after_refusal(Game& g) {
    (void)wait_key_or_click(
        g, [](int read) { return read % 30001 / 5000 % 2; },
        [&](int phase) { print_at(g, 17, 31, sj(phase == 0 ? "Click Left Button" : "   Hit Any Key   ")); });
}

void show_restrictions(Game& g, int floor, bool alignments) {
    const auto& r = g.FLOOR_RULES;
    g.scr.cls();
    g.scr.color(7);
    g.scr.locate(0, 29);
    g.scr.print(sj("地下"));
    g.scr.print_number(floor);
    g.scr.print(sj("階"));

    struct Line {
        int row;
        const char* text;
        std::string value;
    };
    std::vector<Line> lines = {
        {3, "この階ではすべての魔法が使えない", r(field::floor_rules::no_magic) == 1 ? "Ｙｅｓ" : "Ｎｏ  "},
        {5, "この階では位置確認の魔法が使えない",
         r(field::floor_rules::location_magic) == 2   ? "Ｙｅｓ    "
         : r(field::floor_rules::location_magic) == 1 ? "座標のみ可"
                                                      : "Ｎｏ      "},
        {7, "この階にはテレポートの魔法では来られない",
         r(field::floor_rules::no_teleport) == 1 ? "Ｙｅｓ" : "Ｎｏ  "},
    };
    if (alignments) {
        // A damaged value shows as no restriction.
        const float a = r(field::floor_rules::alignments);
        const int k =
            a >= 0 && a <= 6 && a == static_cast<float>(static_cast<int>(a)) ? static_cast<int>(a) : 0;
        lines.push_back({9, "この階には特定の性格の者しか来られない", kAlignmentValues[k]});
    }
    for (const Line& l : lines) {
        const int n = (l.row + 3) / 2;
        draw_button(g, change_box(n));
        print_at(g, l.row, 9, sj(l.text));
        print_at(g, l.row, 52, sj(l.value));
        print_at(g, l.row, kChangeCol, std::to_string(n) + sj("   設定変更"));
    }
    print_at(g, 13, 23, sj("以上の設定でよろしいですか ?"));
    draw_button(g, answer_box(kAnswerSave));
    draw_button(g, answer_box(kAnswerLeave));
    draw_button(g, answer_box(kAnswerBack));
    print_at(g, kAnswerSave, 19, sj("1   この階のデータをＳＡＶＥする"));
    print_at(g, kAnswerLeave, 19, sj("2   ＳＡＶＥしないで終了する"));
    print_at(g, kAnswerBack, 19, sj("0   この階のデータ修正に戻る"));
}

// 0 to 6: a digit key (O for 0) or a click in a change box or an answer box.
int restriction_choice(Game& g, bool alignments) {
    std::vector<Option> options{
        {answer_box(kAnswerBack), "0Oo"}, {answer_box(kAnswerSave), "1"}, {answer_box(kAnswerLeave), "2"}};
    for (int n = 3; n <= (alignments ? 6 : 5); ++n) options.push_back({change_box(n), std::to_string(n)});
    return choose(g, options);
}

// Asks `question` under the restriction rows and returns the label chosen, 0 to labels.size() - 1.
int ask_restriction(Game& g, const char* question, const std::vector<const char*>& labels) {
    blank_rows(g, 13, 23);
    g.scr.fill_box(0, plat::kCellH * 13 - 4, plat::kWidth - 1, plat::kHeight - 1, 0);
    print_at(g, 13, 23, sj(question));
    std::vector<Option> options;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        options.push_back({option_box(static_cast<int>(i)), std::to_string(i)});
        draw_button(g, options.back().box);
        print_at(g, kFirstOptionRow + static_cast<int>(i), 19, sj(labels[i]));
    }
    return choose(g, options);
}

// A restriction set from a question: a different value marks the scenario files for saving.
void set_restriction(Game& g, int which, int chosen) {
    if (static_cast<float>(chosen) != g.FLOOR_RULES(which)) g.EDIT_WORK.floor_dirty = 1;
    g.FLOOR_RULES(which) = static_cast<float>(chosen);
}

void toggle_restriction(Game& g, int which) {
    g.FLOOR_RULES(which) = 1 - g.FLOOR_RULES(which);
    g.EDIT_WORK.floor_dirty = 1;
}

void save_floor(Game& g, EditorFiles& ef, int floor) {
    if (floor >= 1 && floor <= 15) {
        g.FLOOR_ENTRY_RULES(floor - 1, field::floor_entry_rules::no_teleport) =
            g.FLOOR_RULES(field::floor_rules::no_teleport);
        g.FLOOR_ENTRY_RULES(floor - 1, field::floor_entry_rules::alignments) =
            g.FLOOR_RULES(field::floor_rules::alignments);
    }
    g.EDIT_WORK.edit_arg = static_cast<float>(floor);
    g.WORK.play_ready = 0;
    WRITE_FLOOR_FILE(g, ef);
    // The system file holds the entry rules; a changed restriction saves it with its character file.
    if (g.EDIT_WORK.floor_dirty == 1 || !(g.FLOOR_ENTRY_RULES == g.FLOOR_ENTRY_RULES_COPY))
        SAVE_SCENARIO_FILES(g, ef);
}

}  // namespace

void SAVE_FLOOR_CHECKED(Game& g, EditorFiles& ef) {
    const int floor = ef.MAP_EDIT.floor;
    if (floor == 1 && !has_up_staircase(g)) {
        g.scr.cls();
        print_at(g, 11, 19, sj("地下１階では必ず登り階段を設定して下さい"));
        wait_after_refusal(g);
        g.scr.cls();
        DRAW_FULL_MAP(g, ef);
        throw EditorContinueAt{EditorSection::CLEAR_TEXT_PANEL};
    }
    const bool alignments = g.RULES(field::rules::use_alignments) != 0;
    if (!alignments) g.FLOOR_RULES(field::floor_rules::alignments) = 0;
    for (;;) {
        show_restrictions(g, floor, alignments);
        switch (restriction_choice(g, alignments)) {
            case 3:
                toggle_restriction(g, field::floor_rules::no_magic);
                break;
            case 5:
                toggle_restriction(g, field::floor_rules::no_teleport);
                break;
            case 4:
                set_restriction(
                    g, field::floor_rules::location_magic,
                    ask_restriction(g, "制限はどれにしますか ?",
                                    {"0   制限なし", "1   座標のみで地図は不可", "2   すべて不可"}));
                break;
            case 6:
                set_restriction(g, field::floor_rules::alignments,
                                ask_restriction(g, "侵入可能な性格は ?",
                                                {"0   制限なし", "1   善のみ", "2   中立のみ", "3   悪のみ",
                                                 "4   善と中立のみ", "5   悪と中立のみ", "6   善と悪のみ"}));
                break;
            case 2:
                return;
            case 1:
                save_floor(g, ef, floor);
                return;
            default:
                g.scr.cls();
                DRAW_FULL_MAP(g, ef);
                throw EditorContinueAt{EditorSection::MAP_EDIT_SCREEN};
        }
    }
}
