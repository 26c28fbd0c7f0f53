// SPDX-License-Identifier: GPL-3.0-or-later
#include "zufall.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// The two clock counts are combined with XOR, mixing wall time with the monotonic clock; the
// signed result is taken as unsigned for the seed.
std::uint64_t uhrzeitKeim()
{
    // Both clocks in nanoseconds: a clock of whole seconds would give the same task twice within a second.
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()
                                      ^ std::chrono::steady_clock::now().time_since_epoch().count());
}

} // namespace

Uhrzufall::Uhrzufall(std::optional<std::uint64_t> festerKeim)
    : m_generator(festerKeim ? *festerKeim : uhrzeitKeim())
    , m_festerKeim(festerKeim)
{
}

void Uhrzufall::neuSaeen()
{
    // The stored seed itself is increased before use, so successive sowings keep counting upward
    // from it.
    m_generator.seed(m_festerKeim ? ++*m_festerKeim : uhrzeitKeim());
}

std::int32_t Uhrzufall::ziehe(std::int32_t n)
{
    // uniform_int_distribution needs a non-empty range, so n <= 0 never reaches it.
    if (n <= 0)
        return 0;
    std::uniform_int_distribution<std::int32_t> gleichverteilt(0, n - 1);
    return gleichverteilt(m_generator);
}

Skriptzufall::Skriptzufall(Zufall &danach)
    : m_danach(danach)
{
}

void Skriptzufall::setzeSkript(const std::vector<std::int32_t> &zuege)
{
    m_skript.assign(zuege.begin(), zuege.end());
}

void Skriptzufall::neuSaeen()
{
    m_danach.neuSaeen();
}

std::int32_t Skriptzufall::ziehe(std::int32_t n)
{
    if (m_skript.empty())
        return m_danach.ziehe(n);
    const std::int32_t wert = m_skript.front();
    m_skript.pop_front();
    // For n <= 0 only 0 is accepted, matching the 0 the other sources give there; the value has
    // already left the script when this check runs.
    if (wert < 0 || wert >= (n > 0 ? n : 1)) {
        std::fprintf(stderr, "scripted draw %d is outside [0, %d)\n", wert, n);
        std::abort();
    }
    return wert;
}
