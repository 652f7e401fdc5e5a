/*
 * Tests the number-to-text conversions: the print form with a sign place and a trailing blank, its
 * whole-number and text variants, upper-case hex, val reading a leading number and flagging
 * overflow, and format_using filling # number fields and @ string fields.
 */
#include "platform/numfmt.h"

#include <gtest/gtest.h>

#include "platform/sjis.h"

namespace plat {
namespace {

TEST(NumberForms, PrintFormOfReals) {
    struct Case {
        double v;
        const char* printed;
    };
    // Six significant digits at most: 1000000 needs a seventh, so it turns to E+06, and 0.0000012
    // needs a seventh decimal place, so it turns to E-06. A leading zero before the point is
    // dropped, and -0.0 prints as 0.
    const Case cases[] = {
        {5, " 5 "},
        {-3, "-3 "},
        {0, " 0 "},
        {-0.0, " 0 "},
        {-12, "-12 "},
        {0.5, " .5 "},
        {-0.25, "-.25 "},
        {999999, " 999999 "},
        {-999999, "-999999 "},
        {1000000, " 1E+06 "},
        {1234567, " 1.23457E+06 "},
        {-1234567, "-1.23457E+06 "},
        {0.000001, " .000001 "},
        {0.0000012, " 1.2E-06 "},
        {0.0000001, " 1E-07 "},
        {123456, " 123456 "},
        {120000, " 120000 "},
        {1.5e20, " 1.5E+20 "},
        // Single-precision values as the tables hold them.
        {static_cast<float>(0.1), " .1 "},
        {static_cast<float>(1234.56), " 1234.56 "},
        {static_cast<float>(1.0 / 3), " .333333 "},
        {static_cast<float>(2.0 / 3), " .666667 "},
        // Rounding: half up at the seventh digit, also on exact ties; a carry adds a digit.
        {123456.5, " 123457 "},
        {-123456.5, "-123457 "},
        {1234565, " 1.23457E+06 "},
        {1234564.9, " 1.23456E+06 "},
        {999999.5, " 1E+06 "},
        {999999.4, " 999999 "},
        {0.00000099999995, " .000001 "},
    };
    for (const Case& c : cases) EXPECT_EQ(print_form(c.v), c.printed) << c.v;
}

TEST(NumberForms, WholeTextAndHexForms) {
    // Whole-number form keeps every digit, where print_form would give 9999999 as 1E+07.
    EXPECT_EQ(print_form_whole(9999999), " 9999999 ");
    EXPECT_EQ(print_form_whole(1000000000), " 1000000000 ");
    EXPECT_EQ(print_form_whole(-2147483648LL), "-2147483648 ");
    EXPECT_EQ(print_form_whole(0), " 0 ");

    // Text form is the print form without the trailing blank.
    EXPECT_EQ(text_form(3), " 3");
    EXPECT_EQ(text_form(-3), "-3");
    EXPECT_EQ(text_form(0.5), " .5");
    EXPECT_EQ(text_form(1000000), " 1E+06");

    EXPECT_EQ(hex_form(10), "A");
    EXPECT_EQ(hex_form(200), "C8");
    EXPECT_EQ(hex_form(300), "12C");
    EXPECT_EQ(hex_form(0), "0");
    EXPECT_EQ(hex_form(15), "F");
}

TEST(NumberForms, ValReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        double v;
    };
    // Reading stops at the first character that cannot continue the number, so "1E+" keeps 1; a
    // sign must touch its digits, so "- 5" reads 0.
    const Case cases[] = {
        {"12", 12},        {"  -3.5xyz", -3.5},
        {"+7", 7},         {"1E3", 1000},
        {"1.5E-2", 0.015}, {"  .5", 0.5},
        {"1.2.3", 1.2},    {"12 34", 12},
        {"1e", 1},         {"1E+", 1},
        {"abc", 0},        {"", 0},
        {"- 5", 0},        {".", 0},
        {"  ", 0},         {"007", 7},
        {"-.25", -0.25},
    };
    for (const Case& c : cases) {
        // Preset to true so each case checks that val clears it.
        bool overflow = true;
        EXPECT_DOUBLE_EQ(val(c.text, &overflow), c.v) << '"' << c.text << '"';
        EXPECT_FALSE(overflow) << c.text;
    }
    bool overflow = false;
    // The flag marks values past the single-precision range: 3E38 fits, 1E39 and -1E39 do not.
    val("1E39", &overflow);
    EXPECT_TRUE(overflow);
    val("3E38", &overflow);
    EXPECT_FALSE(overflow);
    val("-1E39", &overflow);
    EXPECT_TRUE(overflow);
}

TEST(NumberForms, FormattedOutput) {
    // Values fill the fields in order: ## right-aligns a number in two places (3 becomes " 3"),
    // and @ takes one whole string.
    EXPECT_EQ(format_using("##@##@##@@@",
                           {3.0, sj("階 北"), 5.0, sj(" 東"), 12.0, std::string(" "), sj("北"), sj("向")}),
              sj(" 3階 北 5 東12 北向"));
    // Double-byte characters count two bytes each: 2+5+2+3+2+1+2+2 gives 19.
    EXPECT_EQ(format_using("##@##@##@@@",
                           {3.0, sj("階 北"), 5.0, sj(" 東"), 12.0, std::string(" "), sj("北"), sj("向")})
                  .size(),
              19u);
    EXPECT_EQ(format_using("####@", {25.0, std::string(" /")}), "  25 /");

    struct Case {
        const char* format;
        double v;
        const char* out;
    };
    // A field too narrow for the digits prints them all after "%".
    const Case cases[] = {
        {"###", 2.5, "  3"},   // halves away from zero
        {"###", -2.5, " -3"},  // and the minus sign takes a digit place
        {"##", -5, "-5"},
        {"##", -12, "%-12"},  // too wide: all digits after "%"
        {"##", 123, "%123"},
        {"##", 0.4, " 0"},
        {"##", -0.4, " 0"},
        {"# pts", 7, "7 pts"},  // literal text after the field
        {"#", 1e20, "%100000000000000000000"},
    };
    for (const Case& c : cases) EXPECT_EQ(format_using(c.format, {c.v}), c.out) << c.format << " " << c.v;
}

}  // namespace
}  // namespace plat
