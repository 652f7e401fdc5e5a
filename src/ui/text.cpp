/*
 * Writes text at text-layer cells. write_at sets the colour and print_at locates, then prints.
 * blanks and blank_rows overwrite cells with spaces and leave the colour unchanged.
 */
#include "ui/text.h"

#include <string>

#include "platform/platform.h"

void print_at(Game& g, int row, int col, std::string_view sjis) {
    g.scr.locate(row, col);
    g.scr.print(sjis);
}

void write_at(Game& g, int row, int col, int colour, std::string_view sjis) {
    g.scr.color(colour);
    print_at(g, row, col, sjis);
}

void blanks(Game& g, int row, int col, int n) {
    print_at(g, row, col, std::string(static_cast<std::size_t>(n), ' '));
}

void blank_rows(Game& g, int first, int last) {
    for (int r = first; r <= last; ++r) blanks(g, r, 0, 79);
}
