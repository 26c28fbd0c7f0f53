// SPDX-License-Identifier: GPL-3.0-or-later
// The source of random draws. Every generator takes one by reference, so that the program draws from the clock,
// a long randomised run from a seed, and a test from a script.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <vector>

class Zufall
{
public:
    virtual ~Zufall() = default;

    // Starts a fresh sequence (the program seeds from the clock, so that two exercises opened within a second
    // still get different tasks).
    virtual void neuSaeen() = 0;
    // A uniformly distributed whole number in [0, n); 0 when n <= 0.
    virtual std::int32_t ziehe(std::int32_t n) = 0;

    // A whole number from a to b inclusive: a + ziehe(b − a + 1).
    std::int32_t zwischen(std::int32_t a, std::int32_t b) { return a + ziehe(b - a + 1); }
};

// The program's source: a Mersenne twister seeded from the clock, or, with a fixed seed, from that seed and
// then seed + 1, seed + 2, … at every new sowing (reproducible runs).
class Uhrzufall : public Zufall
{
public:
    explicit Uhrzufall(std::optional<std::uint64_t> festerKeim = std::nullopt);

    void neuSaeen() override;
    std::int32_t ziehe(std::int32_t n) override;

private:
    std::mt19937_64 m_generator;
    std::optional<std::uint64_t> m_festerKeim;
};

// Scripted draws in front of another source: while the script lasts, every draw is its next value (a new sowing
// leaves the script alone); once it is used up, the other source draws. A scripted value outside [0, n) is a fault
// of the script and aborts.
class Skriptzufall : public Zufall
{
public:
    explicit Skriptzufall(Zufall &danach);

    void setzeSkript(const std::vector<std::int32_t> &zuege);
    void leereSkript() { m_skript.clear(); }
    std::size_t uebrig() const { return m_skript.size(); }

    void neuSaeen() override;
    std::int32_t ziehe(std::int32_t n) override;

private:
    Zufall &m_danach;
    std::deque<std::int32_t> m_skript;
};
