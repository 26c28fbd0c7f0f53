// SPDX-License-Identifier: GPL-3.0-or-later
// The task of the coordinate-system window: a point to click, and after five points the question whether they form
// a function.
#pragma once

#include "loesungsweg.h"
#include "urteil.h"
#include "zufall.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

struct KoordinatenPunkt {
    std::int32_t x = 0, y = 0;

    // x, then y, each from −10 to 10.
    static KoordinatenPunkt erzeuge(Zufall &zufall);
    // The point the two boxes hold, read as the click is judged; none when either is not a whole number.
    static std::optional<KoordinatenPunkt> gelesen(const QString &xText, const QString &yText);

    // «P(3 ¦ -4)», with no-break spaces round the bar, so that a point is never split over two lines.
    QString text() const;
    // The pixel of the drawing where the point lies: (200 + 15·x, 170 − 15·y).
    std::int32_t pixelX() const { return 200 + 15 * x; }
    std::int32_t pixelY() const { return 170 - 15 * y; }

    // The worked solution of a click judged against this point: the way to it from the origin (first along the
    // x axis, then up or down), and where the click lies against it.
    Loesungsweg loesungsweg(const KlickUrteil &klick) const;

    friend bool operator==(const KoordinatenPunkt &, const KoordinatenPunkt &) = default;
};

// The verdict on a click at pixel (a, b) of the drawing for the point whose coordinates the two texts hold (the
// pupil may have changed them). A text that does not read as a whole number makes the click wrong.
KlickUrteil klickUrteil(std::int32_t a, std::int32_t b, const QString &xText, const QString &yText);

// The five points of one round: whether no two of them share an x value.
class Punktreihe
{
public:
    static constexpr int kLaenge = 5;

    int anzahl() const { return m_anzahl; }
    bool voll() const { return m_anzahl == kLaenge; }
    void neu() { m_anzahl = 0; }
    // Only while the round is not full.
    void fuegeHinzu(const KoordinatenPunkt &p);
    bool istFunktion() const;
    AntwortUrteil beurteile(bool antwortJa) const { return {antwortJa == istFunktion()}; }

private:
    std::array<std::int32_t, kLaenge> m_x{};
    int m_anzahl = 0;
};
