// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "ui/Number.h"

namespace {

// One value and the exact text that numberText must give for it.
struct TextCase {
    double value;
    const char* text;
};

constexpr double kInf = std::numeric_limits<double>::infinity();

// The cases follow seven significant digits with trailing zeros dropped, in fixed form while the
// decimal exponent is from -4 to 6: 0.0001 and 1234567 stay plain, 1e-05 and 12345678
// (1.234568e+07) do not, and the exponent has at least two digits. Negative zero shows as "0".
const TextCase kTexts[] = {
    {20.75536, "20.75536"},
    {0.320856, "0.320856"},
    {160.428, "160.428"},
    {123456789.0, "1.234568e+08"},
    {1e-5, "1e-05"},
    {0.0001, "0.0001"},
    {1234567.0, "1234567"},
    {12345678.0, "1.234568e+07"},
    {2.0 / 3.0, "0.6666667"},
    {-1.5, "-1.5"},
    {-273.15, "-273.15"},
    {1e100, "1e+100"},
    {5e-324, "4.940656e-324"},
    {0.0, "0"},
    {-0.0, "0"},
    {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    {kInf, "INF"},
    {-kInf, "-INF"},
};

TEST(NumberText, SevenSignificantDigitsAndTheSpecialValues) {
    for (const TextCase& c : kTexts) {
        // Comparing std::string lets gtest print both texts on a mismatch, and the streamed value
        // names the failing case.
        EXPECT_EQ(ui::numberText(c.value).toStdString(), c.text) << "value " << c.value;
    }
}

TEST(NumberText, IntegersArePlainDigits) {
    EXPECT_EQ(ui::numberText(std::int64_t{0}), "0");
    EXPECT_EQ(ui::numberText(std::int64_t{42}), "42");
    EXPECT_EQ(ui::numberText(std::int64_t{-7}), "-7");
    // The largest int64 shows all 19 digits, so integers are not rounded to seven significant
    // digits.
    EXPECT_EQ(ui::numberText(std::numeric_limits<std::int64_t>::max()), "9223372036854775807");
}

struct ParseCase {
    const char* text;
    double value;
};

// A comma or a point is the decimal mark, and spaces or tabs may surround the number but a newline
// may not; anything else that is not a whole finite decimal number, such as hex, digit grouping,
// non-ASCII digits or overflow to infinity, gives 0.
const ParseCase kParses[] = {
    {"12.5", 12.5},
    {"12,5", 12.5},
    {"  12.5\t", 12.5},
    {"\t-3", -3},
    {"+4", 4},
    {"1e3", 1000},
    {"1.5E-2", 0.015},
    {"2,5e+1", 25},
    {".5", 0.5},
    {"5.", 5},
    {"007", 7},
    {"1e-400", 0},  // underflow
    // Not a number as a whole: 0.
    {"", 0},
    {"   ", 0},
    {"put number", 0},
    {"12abc", 0},
    {"12 5", 0},
    {"1.2.3", 0},
    {"1,234.5", 0},
    {"0x1A", 0},
    {"1e", 0},
    {"1e+", 0},
    {"e5", 0},
    {"+", 0},
    {"-", 0},
    {".", 0},
    {",", 0},
    {"--1", 0},
    {"\n12", 0},
    {"\xE2\x88\x92"
     "5",
     0},                              // U+2212 minus sign
    {"\xEF\xBC\x91\xEF\xBC\x92", 0},  // full-width digits
    // Not finite, or too large: 0.
    {"inf", 0},
    {"-inf", 0},
    {"INF", 0},
    {"nan", 0},
    {"NaN", 0},
    {"1e999", 0},
    {"-1e999", 0},
};

TEST(ParseNumber, WholeDecimalNumbersOnly) {
    for (const ParseCase& c : kParses) {
        // fromUtf8 turns each byte string, the multibyte ones included, into the QString that
        // parseNumber receives.
        EXPECT_EQ(ui::parseNumber(QString::fromUtf8(c.text)), c.value) << '"' << c.text << '"';
    }
}

TEST(ParseNumber, NegativeZeroShowsAsZero) {
    // Whatever sign the parsed zero keeps, the shown text must be "0".
    EXPECT_EQ(ui::numberText(ui::parseNumber("-0")), "0");
    EXPECT_EQ(ui::numberText(ui::parseNumber("-0,0e5")), "0");
}

// What a window shows and reads back stays the same number: a shown text parses to a value whose
// text is that text again.
TEST(ParseNumber, ShownTextsReadBackUnchanged) {
    // A fixed seed draws the same 20000 values on every run, so a failure repeats.
    std::mt19937_64 random(20250513);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int i = 0; i < 20000; ++i) {
        // Magnitudes range up to 1e31 and down to 1e-30 with either sign, covering both the fixed
        // and the exponent forms.
        const double value = mantissa(random) * std::pow(10.0, exponent(random));
        const QString shown = ui::numberText(value);
        // ASSERT stops at the first text that fails to survive a round trip instead of reporting
        // thousands.
        ASSERT_EQ(ui::numberText(ui::parseNumber(shown)), shown) << "value " << value;
    }
}

}  // namespace
