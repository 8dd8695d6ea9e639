// SPDX-License-Identifier: MIT
// The one number text and the one number parse of the program; no locale is ever consulted.
#pragma once

#include <QString>
#include <cstdint>

namespace ui {

// Up to 7 significant digits as printf("%.7g") gives them in the C locale; "NaN", "INF", "-INF";
// negative zero as "0".
QString numberText(double value);
// An integer (an iteration count) as plain decimal digits.
QString numberText(std::int64_t value);

// Blanks and tabs around are ignored; the rest must be a decimal number as a whole (sign, digits
// with at most one '.' or ',', optional exponent). Anything else, an overflow or a value that is
// not finite gives 0.
double parseNumber(const QString& text);

}  // namespace ui
