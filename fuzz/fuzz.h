// SPDX-License-Identifier: GPL-3.0-or-later
// Shared helpers of the fuzz targets: reading typed values from the fuzzer's bytes, and the check that stops a run.
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Stops the run with a message when a property does not hold; the input that caused it is the fuzzer's crash file.
#define FUZZ_CHECK(cond, ...)                                                                                          \
    do {                                                                                                               \
        if (!(cond)) {                                                                                                 \
            std::fprintf(stderr, "%s:%d: %s: ", __FILE__, __LINE__, #cond);                                            \
            std::fprintf(stderr, __VA_ARGS__);                                                                         \
            std::fputc('\n', stderr);                                                                                  \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)

// Takes values from the front of the input; once it is used up, every value is 0.
class FuzzInput
{
public:
    FuzzInput(const std::uint8_t *data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    template <typename T>
    T take()
    {
        T value{};
        const std::size_t n = std::min(sizeof(T), m_size);
        std::memcpy(&value, m_data, n);
        m_data += n;
        m_size -= n;
        return value;
    }
    // A whole number from lo to hi.
    std::int64_t range(std::int64_t lo, std::int64_t hi)
    {
        const auto v = take<std::uint64_t>();
        return lo + static_cast<std::int64_t>(v % static_cast<std::uint64_t>(hi - lo + 1));
    }
    // A text of up to `maxLength` UTF-16 units from the next bytes.
    QString text(std::size_t maxLength)
    {
        const std::size_t units = std::min(maxLength, static_cast<std::size_t>(range(0, 255)));
        QString s;
        for (std::size_t i = 0; i < units && m_size > 0; ++i)
            s += QChar(take<char16_t>());
        return s;
    }
    // All that is left, as UTF-8.
    QString rest()
    {
        const QString s = QString::fromUtf8(reinterpret_cast<const char *>(m_data), static_cast<qsizetype>(m_size));
        m_size = 0;
        return s;
    }
    std::size_t left() const { return m_size; }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
};

inline const char *c(const QString &s)
{
    static thread_local QByteArray buffer;
    buffer = s.toUtf8();
    return buffer.constData();
}
