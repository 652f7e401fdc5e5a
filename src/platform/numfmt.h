#pragma once
// The program's number forms: what a printed or written number looks like, and how text reads as a number.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace plat {

// Six significant digits, no leading "0" before the point, "E" form for large and tiny values:
// 5 -> "5", 0.5 -> ".5", 1000000 -> "1E+06", 0.0000012 -> "1.2E-06".
std::string short_form(double v);

// Screen and file print form of a real: sign or blank, short form, one blank (3 -> " 3 ").
std::string print_form(double v);
// The same for a 32-bit whole number, all digits (9999999 -> " 9999999 ").
std::string print_form_whole(std::int64_t v);
// Text form for graphic text: sign or blank, no trailing blank (3 -> " 3").
std::string text_form(double v);
// Upper-case hexadecimal without leading zeros (300 -> "12C").
std::string hex_form(std::int64_t v);

// Reads a number from the start of text: blanks skipped, sign, digits, one point, optional exponent;
// stops at the first other byte; no number reads 0. `overflow` is set when the value exceeds a single.
double val(std::string_view text, bool* overflow = nullptr);

// Formatted output: a run of "#" is one right-aligned number field, each "@" takes one whole string.
using UsingArg = std::variant<double, std::string>;
std::string format_using(std::string_view format, const std::vector<UsingArg>& args);

}  // namespace plat
