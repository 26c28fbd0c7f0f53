// The program-wide random generator.
#include "shell/random.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>

namespace rnd {
namespace {

// One generator shared by every draw and reseed. It is a function-local static, so it is seeded
// from the system clock at its first use.
std::mt19937_64 &engine()
{
    static std::mt19937_64 generator{
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())};
    return generator;
}

// Queue of scripted draws; Random takes them from the front, one per call.
std::deque<std::int32_t> &script()
{
    static std::deque<std::int32_t> draws;
    return draws;
}

std::optional<std::uint64_t> &fixedSeed()
{
    static std::optional<std::uint64_t> seed;
    return seed;
}

} // namespace

void setFixedSeed(std::optional<std::uint64_t> seed)
{
    fixedSeed() = seed;
    if (seed)
        engine().seed(*seed);
}

void Randomize()
{
    if (fixedSeed()) {
        // Pre-increment: after setFixedSeed(5), the first reseed uses 6 and stores 6, and the next
        // uses 7.
        engine().seed(++*fixedSeed());
        return;
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch().count()
                   ^ std::chrono::steady_clock::now().time_since_epoch().count();
    engine().seed(static_cast<std::uint64_t>(now));
}

std::int32_t Random(std::int32_t n)
{
    if (!script().empty()) {
        const std::int32_t value = script().front();
        script().pop_front();
        // A scripted value is removed before it is checked. For n <= 0 the bound is 1, so only 0
        // is accepted; for n = 3 the values 0, 1 and 2 pass.
        if (value < 0 || value >= (n > 0 ? n : 1)) {
            std::fprintf(stderr, "scripted draw %d is outside [0, %d)\n", value, n);
            std::abort();
        }
        return value;
    }
    if (n <= 0)
        return 0;
    std::uniform_int_distribution<std::int32_t> dist(0, n - 1);
    return dist(engine());
}

std::int32_t RandomRange(std::int32_t a, std::int32_t b)
{
    // RandomRange(3, 5) draws Random(3), which gives 0 to 2, so the result is 3 to 5. With b < a,
    // n is 0 or less, and an unscripted draw returns a.
    return a + Random(b - a + 1);
}

void setScript(std::vector<std::int32_t> draws)
{
    // Replaces any draws still left, rather than appending to them.
    script().assign(draws.begin(), draws.end());
}

void clearScript()
{
    script().clear();
}

std::size_t scriptRemaining()
{
    return script().size();
}

} // namespace rnd
