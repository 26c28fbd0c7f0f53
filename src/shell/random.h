// The program-wide random generator: reseeding from the clock, uniform draws, and scripted draws for tests.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace rnd {

// Reseeds the generator from the clock (nanoseconds, so two reseeds within a second differ).
void Randomize();

// A uniformly distributed integer in [0, n); 0 when n <= 0.
std::int32_t Random(std::int32_t n);

// A random integer from a to b inclusive: a + Random(b - a + 1).
std::int32_t RandomRange(std::int32_t a, std::int32_t b);

// Reproducible runs for tests: while a fixed seed is set, the generator starts from it at once and every
// reseed takes the next value (seed + 1, seed + 2, …) instead of the clock. std::nullopt returns to the clock.
void setFixedSeed(std::optional<std::uint64_t> seed);

// Scripted draws for tests: while a script is set, every draw returns its next value instead of a random one
// (reseeding leaves the script alone). A scripted value outside [0, n) is a fault of the test and aborts.
// When the script runs out, draws are random again.
void setScript(std::vector<std::int32_t> draws);
void clearScript();
// How many scripted draws are still unused.
std::size_t scriptRemaining();

} // namespace rnd
