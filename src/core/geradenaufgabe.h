// SPDX-License-Identifier: GPL-3.0-or-later
// A line through two random grid points whose slope m and intercept c the pupil reads off the drawing (the parabola
// window's line entry, and each of the two lines of the line-intersection window).
#pragma once

#include "gerade.h"
#include "loesungsweg.h"
#include "schwierigkeit.h"
#include "urteil.h"
#include "zufall.h"

#include <QList>
#include <QStringList>

#include <optional>
#include <variant>

struct GeradenAufgabe {
    // Both points at the origin: no line yet, nothing to judge.
    QPoint p, q;

    // p, then q, drawn again while both lie on the x axis: a line drawn on the black axis could not be seen.
    // "leicht" draws again until the slope is a whole number and the line meets the y axis at a grid point of the
    // drawing; "schwer" takes its points from the whole grid (−5 to 5) and draws again until the slope is a fraction.
    static GeradenAufgabe erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit = Schwierigkeit::Mittel);

    bool gestellt() const { return p.x() != q.x(); }
    Gerade gerade() const { return Gerade(p, q); }
    // The line is the x axis itself.
    bool liegtAufAchse() const { return gestellt() && p.y() == 0 && q.y() == 0; }

    // m as a reduced fraction or whole number; c as a reduced fraction or whole number.
    QString steigung() const { return gerade().steigung().text(); }
    QString steigungUngekuerzt() const { return gerade().steigungUngekuerzt(); }
    QString achsenabschnitt() const { return gerade().achsenabschnitt().text(); }

    // The grid points of the drawing (x and y from −5 to 5) that lie on the line, from left to right.
    QList<QPoint> gitterpunkte() const;
    // Every slope text judged right: the reduced m, and Δy/Δx of any two of the grid points on the line as a pupil
    // reads them off the drawing, from the left point to the right one, so that the run is positive and the sign
    // stands in front of the rise («-4/2», «0/3», «6/2»); and the unreduced text of p and q.
    // Answers are compared as texts.
    QStringList steigungsformen() const;

    std::variant<KeineAufgabe, GeradenUrteil> pruefe(const QString &m, const QString &c) const;

    // The two grid points the worked solution reads the slope from (p and q, the left one first).
    QPoint dreieckLinks() const { return p.x() < q.x() ? p : q; }
    QPoint dreieckRechts() const { return p.x() < q.x() ? q : p; }

    // The worked solution: m as Δy/Δx from two grid points, reduced, and c read where the line meets the y axis (or
    // computed from a grid point when it meets it between two).
    Loesungsweg loesungsweg() const;
    // The steps of loesungsweg(), without the answer.
    QStringList schritte() const;
    // The same reading in two steps, m and then c, for the line-intersection window, which reads two lines: `name`
    // names the line ("f (blau)"), `index` its m and c ("₁") and `punktnamen` its two grid points ("CD").
    QStringList kurzeSchritte(const QString &name, const QString &index, const QString &punktnamen) const;
    // The wanted-form hint for the typed m and c ("Richtig gerechnet – schreibe 1/2 statt 0,5."), if one applies:
    // the value is right but the text is none the check accepts.
    std::optional<QString> formhinweis(const QString &m, const QString &c) const;
};

// A number for the steps of a worked solution: the program's text with a real minus sign, negatives in brackets
// where `klammer` asks for them: «(−3/4)».
QString zahlImSchritt(const Bruch &wert, bool klammer = false);
// The term of y = m·x + c as a teacher writes it: «1/2 x + 2», «−x − 3», «4».
QString geradenterm(const Bruch &m, const Bruch &c);
