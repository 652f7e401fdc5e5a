/*
 * Converts numbers to and from their written text forms. short_form writes a double with six
 * significant digits, either plain or in E notation. The print and text forms add the sign space
 * and the trailing blank. val reads a leading number from text, and format_using fills a
 * template's "#" and "@" fields from a list of values.
 */
#include "platform/numfmt.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace plat {

std::string short_form(double v) {
    if (v == 0 || !std::isfinite(v)) return "0";
    // Whole numbers of up to six digits, by far the most printed, need no decimal expansion.
    if (std::fabs(v) < 1000000 && v == std::trunc(v)) return std::to_string(static_cast<long long>(v));
    const bool neg = v < 0;
    // The exact decimal expansion (a double never needs more than 767 significant digits), cut
    // after the seventh digit and rounded half up there. printf's own rounding is half-even on
    // exact ties (123456.5), which is not the written form.
    char buf[800];
    std::snprintf(buf, sizeof buf, "%.770e", std::fabs(v));
    // buf: d.ddddd...e[+-]XX
    int six = buf[0] - '0';
    // six holds the first six significant digits: buf[0], then buf[2..6] past the point. The
    // seventh, buf[7], rounds it. Example: 1234567.0 gives "1.234567e+06", so six is 123457.
    for (int i = 2; i < 7; ++i) six = six * 10 + (buf[i] - '0');
    int exp = std::atoi(std::strchr(buf, 'e') + 1);
    if (buf[7] >= '5') ++six;
    // Rounding can carry into a seventh digit: 9999995 gives 999999 + 1, which becomes 100000 with
    // the exponent raised to 7, printing "1E+07".
    if (six == 1000000) {
        six = 100000;
        ++exp;
    }
    std::string digits = std::to_string(six);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int nd = static_cast<int>(digits.size());
    std::string out = neg ? "-" : "";
    // Plain form is used only below 1E+06 and with at most six decimals. 0.000123 (exp -4, digits
    // "123") has 6 decimals and prints ".000123"; 0.0000123 has 7 and prints "1.23E-05".
    const int decimals = nd - 1 - exp;
    if (exp < 6 && decimals <= 6) {
        if (exp >= 0) {
            out += digits.substr(0, std::min<size_t>(digits.size(), static_cast<size_t>(exp + 1)));
            // Restores zeros stripped from the digits: 123000.4 gives digits "123" with exp 5,
            // printing "123000".
            for (int i = nd; i < exp + 1; ++i) out += '0';
            if (nd > exp + 1) out.append(".").append(digits, static_cast<size_t>(exp + 1));
        } else {
            // No zero before the point: 0.5 prints ".5".
            out += ".";
            out.append(static_cast<size_t>(-exp - 1), '0');
            out += digits;
        }
    } else {
        out += digits.substr(0, 1);
        if (nd > 1) out.append(".").append(digits, 1);
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", exp < 0 ? '-' : '+', std::abs(exp));
        out += e;
    }
    return out;
}

std::string print_form(double v) {
    std::string s = short_form(v);
    // A non-negative value gets a leading space where the sign would be; every value gets a
    // trailing blank.
    return (s[0] == '-' ? s : " " + s) + " ";
}

std::string print_form_whole(std::int64_t v) {
    std::string s = std::to_string(v);
    return (v < 0 ? s : " " + s) + " ";
}

std::string text_form(double v) {
    std::string s = short_form(v);
    return s[0] == '-' ? s : " " + s;
}

std::string hex_form(std::int64_t v) {
    char buf[32];
    // Only the low 32 bits are printed, so -1 gives "FFFFFFFF".
    std::snprintf(buf, sizeof buf, "%llX", static_cast<unsigned long long>(v) & 0xFFFFFFFFull);
    return buf;
}

// Reads blanks, a sign, then digits with at most one point, stopping at the first other byte. Text
// with no digit, such as "-.", gives 0. An E or D exponent is kept only when digits follow it.
// overflow is set beyond the float range.
double val(std::string_view t, bool* overflow) {
    if (overflow) *overflow = false;
    size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    std::string num;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) num += t[i++];
    bool any = false, point = false;
    while (i < t.size()) {
        char c = t[i];
        if (c >= '0' && c <= '9') {
            num += c;
            any = true;
        } else if (c == '.' && !point) {
            num += c;
            point = true;
        } else {
            break;
        }
        ++i;
    }
    if (!any) return 0;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        size_t j = i + 1;
        std::string e = "e";
        if (j < t.size() && (t[j] == '-' || t[j] == '+')) e += t[j++];
        size_t k = j;
        while (k < t.size() && t[k] >= '0' && t[k] <= '9') e += t[k++];
        if (k > j) num += e;
    }
    double v = std::strtod(num.c_str(), nullptr);
    if (std::fabs(v) > std::numeric_limits<float>::max() || !std::isfinite(v)) {
        if (overflow) *overflow = true;
    }
    return v;
}

std::string format_using(std::string_view fmt, const std::vector<UsingArg>& args) {
    std::string out;
    size_t next = 0;
    while (true) {
        bool used_field = false;
        // Each run of "#" is one right-aligned field and each "@" takes one value. The output
        // stops at the first field with no value left.
        for (size_t i = 0; i < fmt.size();) {
            char c = fmt[i];
            if (c == '#' || c == '@') {
                if (next >= args.size()) return out;
                used_field = true;
                const UsingArg& a = args[next++];
                if (c == '@') {
                    if (auto* s = std::get_if<std::string>(&a))
                        out += *s;
                    else
                        out += print_form(std::get<double>(a));
                    ++i;
                    continue;
                }
                size_t width = 0;
                while (i < fmt.size() && fmt[i] == '#') ++width, ++i;
                double v =
                    std::holds_alternative<double>(a) ? std::get<double>(a) : val(std::get<std::string>(a));
                // Whole digits of the value rounded half away from zero, also beyond long long.
                char buf[400];
                std::snprintf(buf, sizeof buf, "%.0f", std::isfinite(v) ? std::round(v) : 0.0);
                std::string digits = std::strcmp(buf, "-0") == 0 ? "0" : buf;
                // A value wider than its field is printed whole after a "%": "##" with 123 gives
                // "%123".
                if (digits.size() > width)
                    out += "%" + digits;
                else
                    out += std::string(width - digits.size(), ' ') + digits;
                continue;
            }
            out += c;
            ++i;
        }
        // The template repeats while values remain, but only if it used a field, so a template
        // without fields is written once.
        if (!used_field || next >= args.size()) return out;
    }
}

}  // namespace plat
