// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the number texts (decimal, real with 15 significant digits, fixed-point) and the rounding helpers,
// each checked by reading the text back.
#include "fuzz.h"
#include "zahlen.h"

#include <cmath>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    const auto whole = in.take<std::int64_t>();
    const auto real = in.take<double>();
    const int decimals = static_cast<int>(in.range(0, 4));
    const int width = static_cast<int>(in.range(0, 12));

    // Decimal text: only an optional "-" and digits, no leading zeros, and it reads back to the number.
    const QString d = num::decimalText(whole);
    const std::string ds = d.toStdString();
    FUZZ_CHECK(std::strtoll(ds.c_str(), nullptr, 10) == whole && ds.find_first_not_of("-0123456789") == std::string::npos
                   && (ds == "0" || ds[ds[0] == '-' ? 1 : 0] != '0'),
               "%lld gave «%s»", static_cast<long long>(whole), ds.c_str());

    // Number text of a real: digits with at most one decimal comma, no exponent, no trailing zero after the
    // comma, and the value rounded to 15 significant digits.
    const QString r = num::realText(real);
    const std::string rs = r.toStdString();
    if (std::isnan(real)) {
        FUZZ_CHECK(rs == "NAN", "NaN gave «%s»", rs.c_str());
    } else if (std::isinf(real)) {
        FUZZ_CHECK(rs == (real < 0 ? "-INF" : "INF"), "infinity gave «%s»", rs.c_str());
    } else {
        FUZZ_CHECK(rs.find_first_not_of("-0123456789,") == std::string::npos && rs.find('-', 1) == std::string::npos,
                   "%.17g gave «%s»", real, rs.c_str());
        const auto comma = rs.find(',');
        FUZZ_CHECK(comma == std::string::npos || (rs.find(',', comma + 1) == std::string::npos && rs.back() != '0'
                                                  && rs.back() != ','),
                   "%.17g gave «%s»", real, rs.c_str());
        std::string dotted = rs;
        if (comma != std::string::npos)
            dotted[comma] = '.';
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.14e", real);
        FUZZ_CHECK(std::strtod(dotted.c_str(), nullptr) == std::strtod(expected, nullptr) && rs != "-0",
                   "%.17g gave «%s», not %s", real, rs.c_str(), expected);
    }

    // Fixed-point text: right-aligned to the width, the given decimals after a point, reads back to the value
    // rounded to those decimals.
    if (std::isfinite(real) && std::fabs(real) < 1e15) {
        const QString f = num::fixedText(real, decimals, width);
        const std::string fs = f.toStdString();
        FUZZ_CHECK(fs.size() >= static_cast<std::size_t>(width), "width %d: «%s»", width, fs.c_str());
        const auto point = fs.find('.');
        FUZZ_CHECK(decimals == 0 ? point == std::string::npos
                                 : point != std::string::npos && fs.size() - point - 1 == std::size_t(decimals),
                   "%d decimals: «%s»", decimals, fs.c_str());
        char expected[400];
        std::snprintf(expected, sizeof expected, "%.*f", decimals, real);
        FUZZ_CHECK(std::strtod(fs.c_str(), nullptr) == std::strtod(expected, nullptr), "«%s» for %.17g", fs.c_str(),
                   real);
    }

    // Rounding: the nearest whole number, halves to the even neighbour; the 64-bit form clamps and maps NaN to 0.
    if (std::isfinite(real)) {
        const double h = num::roundHalfEven(real);
        const double diff = std::fabs(h - real);
        FUZZ_CHECK(h == std::floor(h) && (diff < 0.5 || (diff == 0.5 && std::fmod(h, 2.0) == 0.0)),
                   "%.17g rounded to %.17g", real, h);
        const std::int64_t k = num::roundToInt(real);
        if (std::fabs(h) < 9.2233720368547758e18) // 2^63
            FUZZ_CHECK(static_cast<double>(k) == h, "%.17g to %lld", real, static_cast<long long>(k));
        else
            FUZZ_CHECK(k == (h > 0 ? INT64_MAX : INT64_MIN), "%.17g to %lld", real, static_cast<long long>(k));
    } else {
        const std::int64_t k = num::roundToInt(real);
        FUZZ_CHECK(std::isnan(real) ? k == 0 : k == (real > 0 ? INT64_MAX : INT64_MIN), "%.17g to %lld", real,
                   static_cast<long long>(k));
    }
    return 0;
}
