// SPDX-License-Identifier: GPL-3.0-or-later
// The task of the coordinate-system window: a point to click, and after five points the question whether they form
// a function.
#pragma once

#include "loesungsweg.h"
#include "schwierigkeit.h"
#include "urteil.h"
#include "zufall.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

struct KoordinatenPunkt {
    // The coordinates are x / nenner and y / nenner: nenner is 1 for whole numbers, 2 for a point in halves (at
    // "schwer"), where at least one coordinate is not whole.
    std::int32_t x = 0, y = 0;
    std::int32_t nenner = 1;

    // x, then y, each from −10 to 10; "leicht" each from −5 to 5; "schwer" each in halves from −10 to 10, drawn
    // again (both) while both are whole.
    static KoordinatenPunkt erzeuge(Zufall &zufall, Schwierigkeit stufe = Schwierigkeit::Mittel);
    // The point the two boxes hold, read as the click is judged; none when either is not a whole number.
    static std::optional<KoordinatenPunkt> gelesen(const QString &xText, const QString &yText);
    // The same where halves are asked for: a coordinate may also be a half in decimals ("2,5", "-0.5").
    static std::optional<KoordinatenPunkt> gelesen(const QString &xText, const QString &yText, bool halbe);

    // «P(3 ¦ -4)», «P(2,5 ¦ -4)», with no-break spaces round the bar, so that a point is never split over two lines.
    QString text() const;
    // A coordinate as "Neuer Punkt" writes it into its box: «-4», «2,5».
    QString xText() const;
    QString yText() const;
    // The coordinates in tenths of a unit, as a click is judged.
    std::int64_t zehntelX() const { return std::int64_t{x} * 10 / nenner; }
    std::int64_t zehntelY() const { return std::int64_t{y} * 10 / nenner; }
    // The pixel of the drawing where the point lies: (200 + 15·x, 170 − 15·y); for a half, one of the two pixels
    // that the click judges right (7.5 pixels lie between them).
    std::int32_t pixelX() const { return 200 + 15 * x / nenner; }
    std::int32_t pixelY() const { return 170 - 15 * y / nenner; }

    // The worked solution of a click judged against this point: the way to it from the origin (first along the
    // x axis, then up or down), and where the click lies against it.
    Loesungsweg loesungsweg(const KlickUrteil &klick) const;

    friend bool operator==(const KoordinatenPunkt &, const KoordinatenPunkt &) = default;
};

// The verdict on a click at pixel (a, b) of the drawing for the point whose coordinates the two texts hold (the
// pupil may have changed them). A text that does not read as a whole number makes the click wrong.
KlickUrteil klickUrteil(std::int32_t a, std::int32_t b, const QString &xText, const QString &yText);
// The same where halves are asked for (the boxes read as gelesen() with halves reads them).
KlickUrteil klickUrteil(std::int32_t a, std::int32_t b, const QString &xText, const QString &yText, bool halbe);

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
    // The x values in halves of a unit.
    std::array<std::int32_t, kLaenge> m_x{};
    int m_anzahl = 0;
};
