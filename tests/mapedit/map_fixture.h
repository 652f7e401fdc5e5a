#pragma once
// What the map editor's tests share: text rows by column and the run of its sections.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "editor/editor.h"
#include "editor/editor_files.h"
#include "mapedit/map_editor.h"
#include "platform/errors.h"
#include "support/harness.h"

namespace maptest {

// A text row built from (column, text) pieces; a non-ASCII character takes two columns.
inline std::string cols(const std::vector<std::pair<int, std::string>>& pieces) {
    std::string out;
    int width = 0;
    for (const auto& [col, t] : pieces) {
        out.append(static_cast<std::size_t>(col - width), ' ');
        width = col;
        for (std::size_t i = 0; i < t.size();) {
            const auto b = static_cast<unsigned char>(t[i]);
            i += b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
            width += b < 0x80 ? 1 : 2;
        }
        out += t;
    }
    return harness::trimmed(out);
}

// Runs the map editor's sections from `s` until one of `stops` comes next, which it returns; the
// script running out returns EDITOR_EXIT.
inline EditorSection run_sections(Game& g, EditorFiles& ef, EditorSection s, const std::set<EditorSection>& stops) {
    try {
        do {
            try {
                s = run_map_editor_section(g, ef, s);
            } catch (const EditorContinueAt& c) {
                s = c.section;
            }
        } while (!stops.contains(s));
    } catch (const plat::ScriptEnded&) {
        return EditorSection::EDITOR_EXIT;
    }
    return s;
}

}  // namespace maptest
