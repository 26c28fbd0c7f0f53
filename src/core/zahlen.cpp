// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts and number reading shared by every exercise.
#include "zahlen.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace num {

QString decimalText(std::int64_t value)
{
    return QString::number(value);
}

QString realText(double value)
{
    // NaN, the infinities and zero are answered before any formatting; the zero test also matches
    // -0.0, so it prints as "0" without a sign.
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (value == 0.0)
        return QStringLiteral("0");

    // 15 significant digits in scientific form: d.dddddddddddddde±x
    char buf[64];
    // "%.14e" writes one digit before the point and 14 after, which is 15 significant digits
    // already rounded by the C library: 1234.5 gives "1.23450000000000e+03".
    std::snprintf(buf, sizeof buf, "%.14e", value);
    std::string s(buf);
    bool negative = false;
    if (s[0] == '-') {
        negative = true;
        s.erase(0, 1);
    }
    const auto ePos = s.find('e');
    // The exponent is read from the text after the 'e', so "1.23450000000000e+03" gives 3.
    const int exponent = std::atoi(s.c_str() + ePos + 1);
    std::string digits;
    // The mantissa digits are collected without the point ("123450000000000"), then trailing zeros
    // are cut ("12345"); at least one digit always stays.
    for (std::size_t i = 0; i < ePos; ++i)
        if (s[i] != '.')
            digits += s[i];
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    // The first digit has the place value 10^exponent.
    std::string intPart, fracPart;
    // pointPos counts the digits before the comma: exponent 3 gives 4, so "12345" splits into
    // "1234" and "5" and the text is "1234,5".
    const int pointPos = exponent + 1; // digits before the decimal point
    // For 0.00125 the exponent is -3 and pointPos -2, so two zeros go in front of the digits
    // "125": "0,00125".
    if (pointPos <= 0) {
        intPart = "0";
        fracPart = std::string(static_cast<std::size_t>(-pointPos), '0') + digits;
    } else if (static_cast<std::size_t>(pointPos) >= digits.size()) {
        // When the exponent reaches past the digits, zeros pad the whole part: 2.5e5 gives digits
        // "25", pointPos 6, "250000" and no comma.
        intPart = digits + std::string(static_cast<std::size_t>(pointPos) - digits.size(), '0');
    } else {
        intPart = digits.substr(0, static_cast<std::size_t>(pointPos));
        fracPart = digits.substr(static_cast<std::size_t>(pointPos));
    }
    std::string out = negative ? "-" : "";
    out += intPart;
    if (!fracPart.empty())
        out += "," + fracPart;
    return QString::fromStdString(out);
}

QString fixedText(double value, int decimals, int width)
{
    // The C library rounds a value that lies exactly halfway to the even neighbour, as the program rounds
    // everywhere else (Qt's own formatting would round it away from zero).
    const int length = std::snprintf(nullptr, 0, "%*.*f", width, decimals, value);
    // The first call only measured the length; the buffer gets one byte more for the terminating
    // null that snprintf writes, and pop_back removes it. A negative length from a failed format
    // ends as an empty text.
    std::string text(static_cast<std::size_t>(std::max(length, 0)) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%*.*f", width, decimals, value);
    text.pop_back();
    return QString::fromStdString(text);
}

std::optional<std::int32_t> readInteger(const QString &text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    // Only blanks and tabs are skipped, and only here before the sign; nothing is skipped after
    // the digits.
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // The base prefix comes after the sign, so "-$1F" reads as -31 while "$-1F" fails on the
    // minus.
    int base = 10;
    if (i < n && text[i] == u'$') {
        base = 16;
        ++i;
    } else if (i < n && (text[i] == u'x' || text[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        // "0x" is tested after the single "x" and needs a following x, so a lone "0" falls through
        // and reads as decimal zero.
        base = 16;
        i += 2;
    } else if (i < n && text[i] == u'%') {
        base = 2;
        ++i;
    } else if (i < n && text[i] == u'&') {
        base = 8;
        ++i;
    }
    // A text that is empty, only blanks, only a sign or only a prefix ends here without a digit
    // and fails.
    if (i >= n)
        return std::nullopt;

    constexpr std::int64_t limit = std::int64_t{1} << 31; // magnitude of INT32_MIN
    std::int64_t magnitude = 0;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        int digit;
        // Hex letters are taken for every base and then rejected by the base check, so "1A" fails
        // in decimal like any other stray character.
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else
            return std::nullopt;
        if (digit >= base)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        // Reading stops once the magnitude passes 2^31, which keeps the 64-bit product from
        // overflowing on long digit strings.
        if (magnitude > limit)
            return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // 2^31 itself gets through the loop; it is kept only as "-2147483648" and rejected here as a
    // positive value.
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::int32_t readIntegerOrZero(const QString &text)
{
    // A failed reading, an out-of-range number included, gives the same 0 as a typed "0".
    return readInteger(text).value_or(0);
}

double roundHalfEven(double value)
{
    // nearbyint follows the current rounding mode, which the program never changes (to nearest, ties to even).
    return std::nearbyint(value);
}

std::int64_t roundToInt(double value)
{
    // NaN must be caught first, since every comparison with NaN below would be false.
    if (std::isnan(value))
        return 0;
    const double r = roundHalfEven(value);
    // 9.2233720368547758e18 is 2^63, the first double above the int64 range, so the cast below
    // only sees values that fit.
    if (r >= 9.2233720368547758e18)
        return std::numeric_limits<std::int64_t>::max();
    if (r <= -9.2233720368547758e18)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(r);
}

} // namespace num
