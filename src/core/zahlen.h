// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts and number reading shared by every exercise: decimal, real, fixed-point, integer input, rounding.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace num {

// Decimal text of a whole number: "-" for negatives, digits, no "+", blanks, grouping or leading zeros.
QString decimalText(std::int64_t value);

// Number text of a real: rounded to 15 significant digits, never an exponent, a decimal comma,
// no trailing zeros after the comma and no trailing comma (2.0 -> "2", -5.5 -> "-5,5").
QString realText(double value);

// Fixed-point text: `decimals` digits after a point, right-aligned with blanks to at least `width` characters.
QString fixedText(double value, int decimals, int width);

// Integer input: leading blanks and tabs, an optional sign, an optional base prefix
// ("$", "x", "X", "0x", "0X" hex; "%" binary; "&" octal), then digits of that base and nothing else.
// Empty texts, any other character (a trailing blank included) and values outside 32 bits fail.
std::optional<std::int32_t> readInteger(const QString &text);

// The integer input's value, 0 when the reading fails.
std::int32_t readIntegerOrZero(const QString &text);

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -0.5 -> 0).
double roundHalfEven(double value);

// roundHalfEven as a whole number; values beyond the 64-bit range are clamped, NaN gives 0.
std::int64_t roundToInt(double value);

} // namespace num
