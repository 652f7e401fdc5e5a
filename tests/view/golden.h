#pragma once
// Golden screens: the canvas as a PNG and the text layer as UTF-8 lines, kept in tests/view/golden.
// VOLKA_UPDATE_GOLDEN=1 on the test command rewrites them; otherwise a missing golden fails, and a
// mismatch names the first differing pixel or line and leaves the actual frame and a difference
// image in golden-out/ under the test's working folder.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/screen.h"

namespace golden {

// The text layer as it is compared: 24 lines, trailing blanks removed.
std::string text_dump(const plat::Screen& s);

// Compares a canvas and its text dump with the golden `name`; the failure message is returned,
// empty when they match (or were rewritten).
std::string compare(const std::string& name, const std::vector<std::uint32_t>& canvas,
                    const std::string& text);

// The same for a screen whose drawing layer adds nothing: only the text golden `name`.txt.
std::string compare_text(const std::string& name, const std::string& text);

}  // namespace golden
