// The edit password: its notice, the question that sets it, and its change from the top menu.
#include <cctype>
#include <string>

#include "data/arith.h"
#include "editor/editor_files.h"
#include "editor/sections.h"
#include "platform/numfmt.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/text.h"

using plat::sj;

namespace {

constexpr std::int32_t kLargestPassword = 99999999;

bool digit_at(const std::string& s, std::size_t i) {
    return i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]));
}

// A refused or mismatched answer: the message at row 13 for a second, then the question afresh.
void refuse(Game& g, int col, const char* message) {
    blanks(g, 13, 25, 54);
    write_at(g, 13, col, 3, sj(message));
    g.p.pause(100);
    blanks(g, 13, 25, 54);
    blanks(g, 11, 29, 50);
}

}  // namespace

void PASSWORD_NOTICE(Game& g) {
    write_at(g, 15, 29, 6, sj("８桁以下の正の整数です"));
    print_at(g, 18, 23, sj("設定しないときは０を入力して下さい"));
    print_at(g, 21, 21, sj("一度暗証番号を設定すると,その数字を忘れた場合"));
    print_at(g, 23, 19, sj("シナリオの修正はできなくなりますので注意して下さい"));
}

bool new_password_value(const std::string& typed, std::int32_t& out) {
    const std::string kept = typed.substr(0, 8);
    std::size_t i = kept.find_first_not_of(' ');
    if (i == std::string::npos) {
        out = 0;
        return true;
    }
    if (kept[i] == '+') ++i;
    // A number must begin here; text that only reads as 0 is no password the notice allows.
    if (!digit_at(kept, i) && !(kept[i] == '.' && digit_at(kept, i + 1))) return false;
    bool overflow = false;
    const double v = plat::val(kept, &overflow);
    if (overflow) return false;
    const long long n = arith::round_even(v);
    if (n < 0 || n > kLargestPassword) return false;
    out = static_cast<std::int32_t>(n);
    return true;
}

std::int32_t ask_new_password(Game& g) {
    for (;;) {
        std::int32_t first = 0;
        if (!new_password_value(read_password_line(g), first)) {
            refuse(g, 25, "８桁以下の正の整数を入力して下さい");
            continue;
        }
        if (first == 0) return 0;
        // Typed blind: a slip would lock the author out of the scenario.
        g.scr.color(7);
        g.scr.locate(13, 29);
        std::int32_t second = 0;
        if (new_password_value(g.p.input_line(sj("もう一度 ?  "), /*masked=*/true), second) &&
            second == first)
            return first;
        refuse(g, 34, "一致しません");
    }
}

EditorSection PASSWORD_CHANGE(Game& g, EditorFiles& ef) {
    g.scr.cls();
    PASSWORD_NOTICE(g);
    g.PASSWORD_INPUT(0) = ask_new_password(g);
    g.scr.cls();
    write_at(g, 15, 30, 7, sj("しばらくお待ち下さい"));
    SAVE_SCENARIO_FILES(g, ef);
    return EditorSection::EDITOR_TOP_MENU;
}
