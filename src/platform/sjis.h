#pragma once
// Shift-JIS (code page 932) text: the game's own encoding.
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

// Literal text of the program, written in UTF-8 in the source, as Shift-JIS bytes.
// Results are cached; the reference stays valid for the whole run.
const std::string& sj(std::string_view utf8);

// Conversions; characters without a counterpart become "?" (or are refused, see from_utf8_strict).
std::string to_utf8(std::string_view sjis);
std::string from_utf8(std::string_view utf8);
// Empty optional-like result: returns false when any character has no Shift-JIS form.
bool from_utf8_strict(std::string_view utf8, std::string& out);

// True when byte b starts a double-byte character.
constexpr bool is_lead_byte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// Unicode code point of one character (1 or 2 bytes); 0 when it has none.
char32_t to_codepoint(std::string_view sjis_char);

// JIS X 0208 row and cell (0x2121-0x7E7E, row in the high byte) of a double-byte character; 0 for a
// single byte, a broken pair or a lead byte past the standard rows (0xF0 and up).
std::uint16_t to_jis(std::string_view sjis_char);

// The first `bytes` bytes of s, never half a double-byte character.
std::string cut_whole(std::string_view s, std::size_t bytes);

// Length in bytes of the last character of s (0 when empty).
std::size_t last_char_bytes(std::string_view s);

}  // namespace plat
