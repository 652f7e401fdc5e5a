// Cells that speak: floor messages, the question, message files and pictures.
#include <algorithm>

#include "data/arith.h"
#include "data/characters.h"
#include "data/floor_file.h"
#include "data/floors.h"
#include "dungeon/dungeon.h"
#include "dungeon/walk.h"
#include "party/party.h"
#include "platform/numfmt.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/errors.h"
#include "ui/text.h"
#include "ui/ui.h"

using plat::sj;
namespace ft = field::features;

namespace walk {

namespace {

constexpr int kTextBytes = 28;

// Message k (1-5) of the floor: its 28 byte codes as bytes.
std::string message_text(const Game& g, int k) { return floor_message(g, k - 1); }

// The place of the last byte that is not a blank, 0 for an all-blank text.
int used_length(const std::string& t) {
    int n = kTextBytes;
    while (n > 0 && t[static_cast<std::size_t>(n - 1)] == ' ') --n;
    return n;
}

// Place by place against the answer, whose blanks accept any byte, also a missing one.
bool right_answer(const std::string& answer, const std::string& typed) {
    for (std::size_t i = 0; i < answer.size(); ++i) {
        if (answer[i] == ' ') continue;
        if (i >= typed.size() || typed[i] != answer[i]) return false;
    }
    return true;
}

int text_number(long long param) { return static_cast<int>(arith::mod(static_cast<double>(param), 10)); }

// A cell whose parameters name nothing acts as plain floor.
Section as_plain_floor(Game& g) {
    if (g.STEP_FLAG == 0) return Section::QUIET_ROLL;
    g.STEP_FLAG = 0;
    return Section::ENCOUNTER_ROLL;
}

// The question's two targets: right (from the digits above the plane-0 and plane-1 parameters),
// wrong (P2, P3).
CellPos question_target(const Game& g, bool right) {
    if (right)
        return {static_cast<int>(arith::int_floor(plane(g, 0) / 1000)),
                static_cast<int>(arith::int_floor(plane(g, 1) / 1000))};
    return {static_cast<int>(std::clamp<long long>(param(g, 2), -1, 20)),
            static_cast<int>(std::clamp<long long>(param(g, 3), -1, 20))};
}

bool question_ok(const Game& g) {
    const int a = text_number(param(g, 1));
    if (a < 1 || a > 5) return false;
    const double rx = arith::int_floor(plane(g, 0) / 1000), ry = arith::int_floor(plane(g, 1) / 1000);
    return rx >= 0 && rx <= 19 && ry >= 0 && ry <= 19 && valid_coord(param(g, 2)) && valid_coord(param(g, 3));
}

// The wait of a message file, whatever the message time says.
void wait_for_reader(Game& g) {
    g.scr.color(4);
    wait_key_or_click(g, 22, 30, "Click Left Button", "   Hit Any Key   ");
}

}  // namespace

Section MESSAGE_CELL(Game& g) {
    const int c = g.CELL_FEATURE;
    if (c == ft::file_message) {
        if (param(g, 0) < 1) return as_plain_floor(g);
        FACING_CONDITION(g);
        return Section::SHOW_MESSAGE_FILE;
    }
    const int k = text_number(param(g, 0));
    if (k < 1 || k > 5 || (c == ft::question && !question_ok(g))) return as_plain_floor(g);
    if (c == ft::message) FACING_CONDITION(g);
    MESSAGE_BOX(g);
    const std::string text = message_text(g, k);
    print_at(g, 9, 40 - (used_length(text) + 1) / 2, text);
    WAIT_ANY_INPUT(g);
    if (c == ft::question) return Section::QUESTION_CELL;
    CLEAR_MESSAGE_ROWS(g);
    REDRAW_VIEW(g);
    return Section::DUNGEON_INPUT;
}

Section QUESTION_CELL(Game& g) {
    CLEAR_MESSAGE_ROWS(g);
    MESSAGE_BOX(g);
    print_at(g, 9, 32, sj("答は何ですか ?"));
    g.scr.locate(11, 26);
    g.KEY_TEXT = g.p.input_line("");
    CLEAR_MESSAGE_ROWS(g);
    MESSAGE_BOX(g);
    g.PARTY(field::party::last_position) = g.PARTY(field::party::position);
    g.scr.locate(10, 36);
    const bool right = right_answer(message_text(g, text_number(param(g, 1))), g.KEY_TEXT);
    g.scr.print(sj(right ? "正解です" : "違います"));
    const CellPos to = question_target(g, right);
    set_party_position(g, to.x, to.y);
    TMWAIT(g);
    CLEAR_MESSAGE_ROWS(g);
    return Section::ARRIVE_CELL;
}

Section SHOW_MESSAGE_FILE(Game& g) {
    g.LOAD_MARK = 5;
    g.scr.color(6);
    const std::string name = plat::hex_form(param(g, 0)) + "C.DAT";
    auto& files = g.p.files();
    bool found = true;
    try {
        files.open_input(name);
    } catch (const plat::GameError& e) {
        found = on_main_error(g, e, {Resume::MESSAGE_NOT_FOUND}) != Resume::MESSAGE_NOT_FOUND;
    }
    if (found) {
        g.scr.cls();
        try {
            for (int i = 1; i <= 20; ++i) {
                // At most the 71 columns from column 9, cut at a whole character.
                const std::string line = plat::cut_whole(files.read_line(), 71);
                write_at(g, i, 9, 6, line);
            }
            files.close_all();
        } catch (const plat::GameError& e) {
            on_main_error(g, e, {Resume::MESSAGE_WAIT});
        }
    } else {
        g.scr.color(3);
        print_at(g, 8, 31, "MESSAGE DATA FILE");
        print_at(g, 10, 36, name);
        print_at(g, 12, 35, "NOT FOUND");
    }
    g.LOAD_MARK = 0;
    wait_for_reader(g);
    g.scr.cls();
    g.scr.color(6);
    g.scr.box(5, 17, 635, 413, 15);
    REDRAW_VIEW(g);
    if (g.WORK.display_mode < 2) {
        g.WORK.panel_row = 15;
        HYOJI(g);
    }
    return Section::DUNGEON_INPUT;
}

Section PICTURE_CELL(Game& g) {
    FACING_CONDITION(g);
    g.LOAD_MARK = 3;
    // The picture goes and the mark is cleared on every way out, the fatal screen's included.
    struct Release {
        Game& g;
        ~Release() {
            g.p.picture_release();
            g.LOAD_MARK = 0;
        }
    } release{g};
    try {
        const long long n = param(g, 0);
        if (n < 0) plat::raise(63);
        g.p.picture_load(plat::hex_form(n) + "G.BMP");
        g.p.picture_draw(260, 155, 120, 120);
    } catch (const plat::GameError& e) {
        if (e.number == 75) {
            // A damaged picture is no reason to end the expedition: it goes as a missing one.
            g.p.files().discard_all();
            write_at(g, 11, 19, 6, std::string(50, ' '));
            g.scr.locate(11, 23);
        } else {
            on_main_error(g, e, {Resume::PICTURE_END});
        }
    }
    g.p.files().discard_all();
    return Section::DUNGEON_INPUT;
}

}  // namespace walk
