#pragma once
// A floor being edited in the map editor, its cursor on one cell, for the floor-feature tests.
#include <array>
#include <functional>
#include <string>

#include "data/rules.h"
#include "editor/editor_files.h"
#include "editor/editor_fixture.h"

namespace feattest {

using Cell = std::array<float, 4>;

struct Editing : edtest::EditorGame {
    // Floor `floor` of `floors`, the cursor on (3, 4); `by_key` as the palette's last input.
    explicit Editing(int floor = 2, int floors = 15, bool by_key = true) {
        g.RULES(field::rules::floor_count) = static_cast<float>(floors);
        ef.MAP_EDIT.floor = floor;
        ef.MAP_EDIT.kind = 2;
        ef.MAP_EDIT.by_keyboard = by_key ? 1 : 0;
        cursor(3, 4);
    }
    void cursor(int x, int y) {
        ef.MAP_EDIT.cursor_x = x;
        ef.MAP_EDIT.cursor_y = y;
        ef.MAP_EDIT.cursor_px = 24 + 16 * x;
        ef.MAP_EDIT.cursor_py = 384 - 18 * y;
    }
    void set(const Cell& c) {
        for (int k = 0; k < 4; ++k) g.FLOOR_MAP(ef.MAP_EDIT.cursor_x, ef.MAP_EDIT.cursor_y, k) = c[k];
    }
    Cell cell() const {
        Cell c{};
        for (int k = 0; k < 4; ++k) c[k] = g.FLOOR_MAP(ef.MAP_EDIT.cursor_x, ef.MAP_EDIT.cursor_y, k);
        return c;
    }
    // Runs `step` on `input`: "returned" (then `next` holds its section), or how it ended.
    std::string run(const std::function<EditorSection()>& step, const plat::Script& input) {
        play(input);
        return edtest::ended([&] { next = step(); });
    }

    EditorFiles ef;
    EditorSection next = EditorSection::EDITOR_EXIT;
};

}  // namespace feattest
