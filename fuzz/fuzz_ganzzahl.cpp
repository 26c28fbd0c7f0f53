// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the integer input (reading an edit box as a whole number) against a reference written from its rules.
#include "fuzz.h"
#include "zahlen.h"

#include <optional>

namespace {

// The rules, one by one: blanks and tabs, a sign, a base prefix, at least one digit of that base, nothing else;
// the value must fit 32 bits.
std::optional<std::int32_t> reference(const QString &t)
{
    qsizetype i = 0;
    while (i < t.size() && (t[i] == u' ' || t[i] == u'\t'))
        ++i;
    bool minus = false;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        minus = t[i++] == u'-';
    int base = 10;
    const QString r = t.mid(i);
    if (r.startsWith(u'$') || r.startsWith(u'x') || r.startsWith(u'X')) {
        base = 16;
        i += 1;
    } else if (r.startsWith(QLatin1String("0x")) || r.startsWith(QLatin1String("0X"))) {
        base = 16;
        i += 2;
    } else if (r.startsWith(u'%')) {
        base = 2;
        i += 1;
    } else if (r.startsWith(u'&')) {
        base = 8;
        i += 1;
    }
    if (i >= t.size())
        return std::nullopt;
    __int128 value = 0;
    for (; i < t.size(); ++i) {
        const char16_t ch = t[i].unicode();
        int digit = -1;
        if (ch >= u'0' && ch <= u'9')
            digit = ch - u'0';
        else if (ch >= u'a' && ch <= u'f')
            digit = ch - u'a' + 10;
        else if (ch >= u'A' && ch <= u'F')
            digit = ch - u'A' + 10;
        if (digit < 0 || digit >= base)
            return std::nullopt;
        value = value * base + digit;
        if (value > (__int128{1} << 40))
            value = __int128{1} << 40; // far beyond 32 bits; stays beyond
    }
    if (minus)
        value = -value;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    // Half the inputs as UTF-16 units (any code unit, surrogate halves included), half as UTF-8 text.
    const bool units = in.take<std::uint8_t>() % 2 == 0;
    const QString text = units ? in.text(4096) : in.rest();
    const std::optional<std::int32_t> got = num::readInteger(text);
    const std::optional<std::int32_t> want = reference(text);
    FUZZ_CHECK(got == want, "«%s»: read %s%d, expected %s%d", c(text), got ? "" : "failure ", got.value_or(0),
               want ? "" : "failure ", want.value_or(0));
    FUZZ_CHECK(num::readIntegerOrZero(text) == want.value_or(0), "«%s»: the failed reading must give 0", c(text));
    return 0;
}
