// SPDX-License-Identifier: GPL-3.0-or-later
// A task of the parabola window: a parabola, power, root, reciprocal or exponential function drawn on the grid, the
// answer texts expected for it, its check and the polyline of its graph.
#pragma once

#include "bruch.h"
#include "loesungsweg.h"
#include "rechenaufgabe.h"
#include "schwierigkeit.h"
#include "urteil.h"
#include "zufall.h"

#include <QLine>
#include <QPointF>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <variant>

// What the window asks for, by the menu entry it was opened from.
enum class ParabelArt {
    Normalparabel,        // read a shifted normal parabola, answer in expanded form
    AllgemeineParabel,    // the same with a stretch factor
    Potenzfunktion,       // x^n, 1/x^n or √x, answer in power form
    Exponentialfunktion,  // q^x, answer the base
};

struct ParabelAufgabe {
    enum class Typ { Potenz = 1, Kehrwert = 2, Wurzel = 3, Exponential = 4 };

    Typ typ = Typ::Potenz;
    bool gespiegelt = false;   // mirrored at the x axis
    std::int32_t achseX = 0;   // grid positions of the drawn axes, 0 to 8
    std::int32_t achseY = 0;
    std::int32_t exponent = 0; // 2 to 4 for a power, −1 or −2 for a reciprocal, 0 for the root
    Bruch streckung = 1;       // stretch factor of a general parabola: 2, 3, 4, 1/2, 1/3 or 1/4
    std::int32_t basis = 0;    // base q of an exponential task, 2 to 9 (1/q when kehrwert)
    bool kehrwert = false;
    // An exponential task at "schwer" is a·q^x with q = basis/basisNenner (3/2, 2/3, 1/2, 3, …) and the start value
    // a = f(0) from 2 to 9; every other exponential task has a = 1 and basisNenner = 1.
    std::int32_t basisNenner = 1;
    std::int32_t anfangswert = 1;
    // The form the task was made in: the expanded quadratic form, or the power form.
    bool quadratisch = true;

    // Draws a task. `uebungPotenz`: the power-function exercise, which draws one of the three power types first.
    // `allgemein`: draws a stretch factor. At "mittel" the draws come in the order the window has always made them;
    // "leicht" makes upward graphs with the vertex near the origin (x^n only, whole stretch factors 2 to 4),
    // "schwer" moves the axes further (vertex x from −4 to 5, y from −5 to 5) and adds the factors 3/4 and 4/9.
    static ParabelAufgabe erzeuge(Zufall &zufall, bool quadratisch, bool uebungPotenz, bool allgemein,
                                  Schwierigkeit schwierigkeit = Schwierigkeit::Mittel);
    // q^x: "mittel" q from 2 to 9 or 1/2 to 1/9, "leicht" q from 2 to 5, "schwer" a·q^x (see anfangswert).
    static ParabelAufgabe erzeugeExponential(Zufall &zufall, Schwierigkeit schwierigkeit = Schwierigkeit::Mittel);

    // The base q of an exponential task as an exact fraction.
    Bruch basiswert() const;
    // An exponential task with a start value a ≠ 1: the row reads f(x) = [a] · [q]^x.
    bool mitAnfangswert() const { return typ == Typ::Exponential && anfangswert != 1; }
    // The check of the exponential exercise, which asks for values, not texts: a whole number, a fraction or a
    // decimal ("3", "1/2", "0,5", blanks around allowed). A right value in another form ("2/4", "+3", "0.5") is right,
    // with the wanted form on the second line; an empty box or a text that is no number is sent back unjudged.
    Pruefung pruefeExponential(const std::array<QString, 4> &getippt) const;

    // x and y of the vertex on the drawn axes.
    std::int32_t scheitelX() const { return 5 - achseX; }
    std::int32_t scheitelY() const { return achseY - 5; }

    // The pixel where the drawn axes cross.
    QPoint achsenkreuz() const;

    // The texts expected in the four boxes of the answer row: the quadratic or the power form (as `quadratisch`
    // says, which is the form the window shows now); a general parabola's stretch factor and coefficients when
    // `allgemein`; the base alone for an exponential task.
    std::array<QString, 4> erwartet(bool quadratisch, bool allgemein) const;

    // The boxes the answer row shows, as indices into `erwartet`, from left to right: f(x) = [0] x² + [1] x + [2] in
    // the quadratic form, f(x) = [0] (x + [1])^[3] + [2] in the power form, f(x) = [0]^x for an exponential task.
    QList<int> kaesten(bool quadratisch) const;
    // The window's check: every box the row shows holds exactly its expected text.
    bool richtig(const std::array<QString, 4> &getippt, bool quadratisch, bool allgemein) const;
    // The wanted-form line for typed texts that are judged wrong although each box has the right value in another
    // form ("+3" for 3, "0,5" for 1/2 of a general parabola, "1" or "+" for the empty sign box): the hint of the
    // first such box, from left to right; none where a value is wrong or nothing differs.
    std::optional<QString> formhinweis(const std::array<QString, 4> &getippt, bool quadratisch, bool allgemein) const;

    // The worked solution: the vertex (or the shifted origin of a power function, or the point where an exponential
    // curve shows its base) read off the drawing, the function written from it, and for the quadratic form the vertex
    // form expanded by the binomial formula. Its `eingaben` are the texts of `kaesten` in that order, exactly as
    // `erwartet` wants them.
    Loesungsweg loesungsweg(bool quadratisch, bool allgemein) const;
    // The grid points the worked solution reads off, in grid units of the drawn axes: the vertex (or the shifted
    // origin, or (0 ¦ a) of an exponential task) first, then the point that shows the stretch factor or the base.
    QList<QPoint> markierungen(bool allgemein) const;
    // The same points as pixels of the drawing.
    QList<QPoint> markierungsPixel(bool allgemein) const;

    // The graph as the line segments that join its pixel columns 20 to 320, breaking where the function is undefined
    // or leaves the band of the grid. `allgemein` stretches it.
    QList<QLine> graph(bool quadratisch, bool allgemein) const;
    // The same pieces through the exact points, one for each pixel column: (column, 170 − 30·y) before the row is
    // truncated to a whole pixel. A drawing shown larger than its pixels runs through these, smooth.
    QList<QList<QPointF>> kurven(bool quadratisch, bool allgemein) const;

    // Where a general parabola shows its stretch factor: `schritte` units right of the vertex it has risen (or
    // fallen) by `hub` whole units. {1, a} for a whole factor, {n, n} for 1/n, {2, 3} for 3/4, {3, 4} for 4/9.
    struct Streckpunkt {
        std::int32_t schritte, hub;
    };
    Streckpunkt streckpunkt() const;
};

// The base text of an exponential task: «2» … «9», or «1/2» … «1/9».
QString basisText(std::int32_t basis, bool kehrwert);

// The solution shown with a wrong answer to a general parabola: "y=…x²+…x+…".
QString loesungstext(const std::array<QString, 4> &erwartet);
