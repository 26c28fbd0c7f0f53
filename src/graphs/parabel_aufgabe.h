// Plain computation of the parabola window: expected answer texts, fraction texts and the graph plot.
#pragma once

#include "shell/toolkit.h"

#include <QString>

#include <cstdint>

namespace parabel {

inline const QString kNormal = QStringLiteral("Normalparabeln");
inline const QString kAllgemein = QStringLiteral("Allgemeine Parabeln");
inline const QString kPotenz = QStringLiteral("Potenzfunktionen");
inline const QString kDemoNormal = QStringLiteral("Demo - Normalparabeln");
inline const QString kDemoAllgemein = QStringLiteral("Demo - Allgemeine Parabeln");
inline const QString kExponential = QStringLiteral("Exponentialfunktionen");
inline const QString kGeraden = QStringLiteral("Geraden");

inline const QString kRichtig = QStringLiteral("Das Ergebnis ist richtig");
inline const QString kFalsch = QStringLiteral("Das Ergebnis ist falsch");
inline const QString kKeineAufgabe = QStringLiteral("Bitte zuerst mit „Neu“ eine Aufgabe stellen.");
inline const QString kGeradenHinweis = QStringLiteral("m und c sind als gekürzte ungemischte Brüche anzugeben.");

// True for the two captions whose tasks carry a stretch factor.
bool istAllgemein(const QString &caption);

// The values one parabola or power task rests on.
struct Aufgabe {
    std::int32_t R = 0;   // 1: mirrored at the x axis
    std::int32_t Vx = 0;  // axis positions, 0 to 8
    std::int32_t Vy = 0;
    std::int32_t Ex = 0;  // exponent of the power form
    double F = 0.0;       // stretch factor of a general parabola
    bool Vi5 = true;      // true: quadratic form, false: power form
    // Task type: 1 parabola or x^n (n = Ex), 2 the reciprocal 1/x^n (Ex = −n), 3 the square root √x,
    // 4 the exponential function q^x (base Basis, or 1/Basis when Kehrwert).
    std::int32_t T = 1;
    std::int32_t Basis = 0;
    bool Kehrwert = false;
    // x of the vertex measured on the drawn axes, and its y.
    std::int32_t d() const { return 5 - Vx; }
    std::int32_t e() const { return Vy - 5; }
};

// The parabola window's caption of the exponential demonstration selects exponential tasks.
bool istExponential(const QString &caption);

// The pixel of the axes' crossing in an exponential task: the x axis lies on the bottom grid line.
constexpr int kExpoNx = 170;
constexpr int kExpoNy = 320;

// The text of an exponential task's base: «2» … «9», or «1/2» … «1/9» for the reciprocal.
QString basisText(std::int32_t basis, bool kehrwert);

// Expected texts of Edit1 to Edit4.
struct Erwartet {
    QString S1, S2, S3, S4;
};

// Turns a number text into a fraction text: «1,5» → «1_1/2», «-0,333333333333333» → «-1/3», «3» → «3».
QString Bruch(const QString &text);

// The x coefficient and constant term of a general parabola with stretch factor W1, as fraction texts.
void Ergberechnung(double W1, QString &T1, QString &T2, const Aufgabe &a);

// Expected texts of a task: the quadratic or power form; for a general parabola (allgemein) the
// stretch factor in S1 and the coefficients through Ergberechnung. The power form expects the exponent
// text of Ex for type 1 and 2 («-1», «-2» for the reciprocals) and «½» for the square root; an exponential
// task expects its base in S1 and nothing else.
Erwartet erwarteteTexte(const Aufgabe &a, bool allgemein);

// The verdict of a wrong general-parabola answer with its solution: "Das Ergebnis ist falsch: y=…x²+…x+…".
QString falschMitLoesung(const Erwartet &s);

// Plots the graph column by column from pixel column 20 to 320 in the pen colour; `D` counts the columns
// plotted in a row and is 0 after a break. Columns where the function is undefined (1/x^n at x = 0, √x for
// x < 0) break the curve like columns outside the band. An exponential task is plotted on its own axes
// (x axis on the bottom grid line): the band is the grid, from 0 to 10 units above that axis.
void plotGraph(tk::Canvas &canvas, const Aufgabe &a, bool allgemein, std::int32_t &D);

} // namespace parabel
