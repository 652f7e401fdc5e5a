// Messages, message files, pictures and questions, with the floor's five message texts.
#include <string>
#include <vector>

#include "data/arith.h"
#include "data/floors.h"
#include "mapedit/feature_dialogs.h"
#include "mapedit/feature_inputs.h"
#include "mapedit/feature_packing.h"
#include "mapedit/map_editor.h"
#include "platform/numfmt.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/text.h"

using plat::sj;
using namespace field::features;

namespace {

constexpr std::size_t kMessageBytes = 28;

// A floor message as the screen shows it: at most 28 bytes, whole characters, zero bytes blank.
std::string shown(const std::string& text) {
    std::string s = plat::cut_whole(text, kMessageBytes);
    for (char& c : s)
        if (c == '\0') c = ' ';
    return s;
}

// The five messages on boxes, message i on row 2i + 4 at column `col`, with its digit when
// `numbered`; `sixth` adds the message-file entry. Waits for one; returns 1 to 5 (6).
int choose_message(Game& g, int col, bool numbered, bool sixth) {
    g.scr.color(6);
    std::vector<Option> options;
    for (int i = 1; i <= 5; ++i) {
        const Box b{392, 66 + 36 * i, 632, 96 + 36 * i};
        draw_button(g, b);
        options.push_back({b, std::string(1, static_cast<char>('0' + i))});
        const std::string text = shown(g.MSG_TEXT(i - 1));
        print_at(g, 2 * i + 4, col, numbered ? std::to_string(i) + "  " + text : text);
    }
    if (sixth) {
        draw_button(g, {392, 282, 636, 312});
        print_at(g, 16, 47, sj("6  外部ファイル使用"));
        options.push_back({{392, 282, 632, 312}, "6"});
    }
    return choose(g, options) + 1;
}

// Shows message i (1-5) and reads its new text: an empty line keeps a text there is, anything else
// becomes the text cut to 28 bytes at a whole character and padded with blanks.
void edit_message(Game& g, int i, const char* question, int col) {
    std::string& text = g.MSG_TEXT(i - 1);
    write_at(g, 17, col, 7, sj(question));
    print_at(g, 23, 47, shown(text));
    write_at(g, 19, 51, 6, sj("２８字（全角１４字）以内"));
    if (!text.empty()) print_at(g, 20, 49, sj("変更しない時は Hit Return Key"));
    g.scr.locate(22, 47);
    const std::string line = g.p.input_line("");
    if (!text.empty() && line.empty()) return;
    text = plat::cut_whole(line, kMessageBytes);
    text.resize(kMessageBytes, ' ');
}

// The facing condition, then the cell: `code` + 100 x `number`, P1 the condition.
EditorSection shown_with_facing(Game& g, EditorFiles& ef, int code, int number) {
    const MapEdit& m = ef.MAP_EDIT;
    REDRAW_EDITOR_SCREEN(g, ef);
    const int facing = ASK_FACING(g);
    write_planes(g, m.cursor_x, m.cursor_y, pack_shown(read_planes(g, m.cursor_x, m.cursor_y), code, number, facing - 1));
    return EditorSection::FEATURE_DIALOG_END;
}

}  // namespace

EditorSection MESSAGE_DIALOG(Game& g, EditorFiles& ef) {
    const MapEdit& m = ef.MAP_EDIT;
    const bool asks = g.FLOOR_MAP(m.cursor_x, m.cursor_y, field::planes::feature) == question;
    REDRAW_EDITOR_SCREEN(g, ef);
    write_at(g, 3, 47, 7, sj("どのメッセージを表示しますか ?"));
    const int i = choose_message(g, 47, true, !asks);
    if (i == 6) {
        long long file = 0;
        do {
            REDRAW_EDITOR_SCREEN(g, ef);
            write_at(g, 16, 53, 6, "Input 1 - 300");
            print_at(g, 13, 47, sj("何番のファイルを表示しますか ?"));
        } while (!typed_whole(g, 14, 59, 1, 300, file));
        return shown_with_facing(g, ef, file_message, static_cast<int>(file));
    }
    REDRAW_EDITOR_SCREEN(g, ef);
    edit_message(g, i, "メッセージの内容は何ですか ?", 49);
    if (asks) return QUESTION_DIALOG(g, ef, i);
    return shown_with_facing(g, ef, message, i);
}

EditorSection PICTURE_DIALOG(Game& g, EditorFiles& ef) {
    for (;;) {
        REDRAW_EDITOR_SCREEN(g, ef);
        write_at(g, 13, 45, 7, sj("何番のグラフィックを表示しますか ?"));
        write_at(g, 17, 55, 6, "Input  1 - 200");
        g.scr.locate(15, 59);
        bool overflow = false;
        // The whole-number part: 0 (or no number) leaves the cell as it was.
        const double n = arith::int_floor(plat::val(g.p.input_line(""), &overflow));
        if (overflow) continue;
        if (n == 0) return EditorSection::FEATURE_DIALOG_END;
        if (n >= 1 && n <= 200) return shown_with_facing(g, ef, picture, static_cast<int>(n));
    }
}

EditorSection QUESTION_DIALOG(Game& g, EditorFiles& ef, int q) {
    const MapEdit& m = ef.MAP_EDIT;
    Planes p = read_planes(g, m.cursor_x, m.cursor_y);
    p[field::planes::feature] = 100.0 * q + question;
    write_planes(g, m.cursor_x, m.cursor_y, p);
    REDRAW_EDITOR_SCREEN(g, ef);
    write_at(g, 3, 47, 7, sj("質問の答は何番の文章にしますか ?"));
    const int a = choose_message(g, 50, false, false);
    edit_message(g, a, "文章の内容は何ですか ?", 51);
    REDRAW_EDITOR_SCREEN(g, ef);
    write_at(g, 5, 47, 6, sj("この階の中でしか設定できません"));
    print_at(g, 1, 47, sj("答が正解のときのワープ先"));
    const int right_y = ASK_NORTH(g);
    const int right_x = ASK_EAST(g);
    write_at(g, 1, 47, 6, sj("答が違ったときのワープ先"));
    const int wrong_y = ASK_NORTH(g);
    const int wrong_x = ASK_EAST(g);
    g.scr.fill_box(372, 125, 639, 431, 0);
    write_planes(g, m.cursor_x, m.cursor_y, pack_question(p, q, a, right_x, right_y, wrong_x, wrong_y));
    return EditorSection::FEATURE_DIALOG_END;
}
