// SPDX-License-Identifier: GPL-3.0-or-later
// The computation of the trigonometry window: grid-to-pixel transform, side lengths in cm, the random right triangle.
#pragma once

#include "loesungsweg.h"
#include "schwierigkeit.h"
#include "zufall.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

namespace dreieck {

// The image rectangle at the window's designed size; the triangle is always computed there.
inline const QRect Bildflaeche{0, 0, 648, 516};

// Grid units (20 pixels each, y up) to pixels of `image` (y down), about the image's centre.
QPoint Trafo(const QRect &image, QPoint p);
// Pixel distance between two grid points, and between a grid point and a pixel point.
double Laenge(const QRect &image, QPoint u, QPoint v);
double Laenge1(const QRect &image, QPoint u, QPoint vPixel);
// A pixel length in centimetres, rounded to two decimals (7.1/12 cm per grid unit).
double zentimeter(double pixels);
// An angle from the cosine (or sine) of the rounded sides, in degrees rounded to one decimal.
double gradArccos(double ratio);
double gradArcsin(double ratio);

struct Dreieck {
    QPoint A;          // grid units
    QPoint B;          // pixels
    QPoint C;          // grid units, the right angle
    double La = 0, Lb = 0, Lc = 0;
    double Alpha = 0, Beta = 0;
};

// The candidate for vertices A and C: B turned from AC by a right angle at C and scaled to a / b = |AC| / 25;
// sides and angles as shown to the pupil.
Dreieck kandidat(const QRect &image, QPoint a, QPoint c);
// Whether a candidate is accepted: b / c strictly between −1 and 1, b > 6 cm, a < 11 cm.
bool zulaessig(const Dreieck &d);
// Draws candidates (A.x, A.y, C.x, C.y each time) until one is accepted.
Dreieck zufallsDreieck(Zufall &zufall, const QRect &image = Bildflaeche);

// The two given quantities for a draw 0 to 8: "ab", "ac", "au", "av", "bc", "bu", "bv", "cu", "cv".
QString auswahl(int draw);
// The pairs a difficulty gives, in the order of their draw.
QStringList auswahlen(Schwierigkeit stufe);

// A task of the trigonometry window: a right triangle and the two quantities given of its five.
struct DreiecksAufgabe {
    // The given quantities as letters: a, b, c for the sides, u for α, v for β; empty before the first task.
    QString gegeben;
    // The construction: the drawing and the given values come from it, the other three values never do.
    Dreieck dreieck;

    // The choice of the given quantities, then the triangle. "leicht" gives only the pairs whose asked sides follow
    // directly (a and b: c = √(a² + b²); c and an angle: a side = c · sin or c · cos) and their values in whole cm
    // and whole degrees; "schwer" gives only the pairs that ask for a division by sin, cos or tan or for Pythagoras
    // with a difference (a and c, b and c, a leg and an angle).
    static DreiecksAufgabe erzeuge(Zufall &zufall, Schwierigkeit stufe = Schwierigkeit::Mittel);

    bool gestellt() const { return !gegeben.isEmpty(); }
    // The quantities by row: 0 a, 1 b, 2 c, 3 α, 4 β. A given quantity is the construction's value as shown; every
    // other is computed from the two given values as a pupil does it (Pythagoras, sine, cosine, tangent, the angle
    // sum), rounded only at the end, as the window rounds (sides to two decimals, angles to one, halves to even).
    double wert(int groesse) const;
    // The same before the last rounding.
    double ungerundet(int groesse) const;
    // Decimals the window gives a quantity: 2 for the sides in cm, 1 for the angles in degrees.
    static int stellen(int groesse);
    // The number as the window writes it and wants it typed: «4,5», «36,9», «8» (no trailing zeros).
    QString zahltext(int groesse) const;
    // «4,5 cm», «36,9 °».
    QString werttext(int groesse) const;
    bool istGegeben(int groesse) const;
    // The row of a letter of `gegeben`, −1 for any other letter.
    static int groesseVon(QChar buchstabe);

    // The worked solution: which ratio of which sides gives each asked quantity and why, with its numbers; the
    // answer boxes' texts are zahltext() of the three asked quantities.
    Loesungsweg loesungsweg() const;
    // The wanted form of a typed answer to an asked quantity: when `getippt` (with a decimal point, "+", blanks, a unit
    // "cm" or "°", or more decimals) rounds as the window rounds to the shown value but is not its text, "Richtig
    // gerechnet – schreibe 6,91 statt 6.91."; none otherwise.
    std::optional<QString> formhinweis(int groesse, const QString &getippt) const;
};

} // namespace dreieck
