// SPDX-License-Identifier: GPL-3.0-or-later
// How the worked demonstrations write numbers, terms and roots, and how they read the pupil's own numbers, so that
// every demonstration writes "−3/4", "1/2·x²" and "2√3/3" alike.
#pragma once

#include "bruch.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace demotext {

// "−3/4", "5": a number with a true minus sign.
QString zahl(const Bruch &b);
// A number as a factor or an operand after an operator: negative ones in parentheses, "(−3)".
QString faktor(const Bruch &b);
// A number as the base of a power: negative ones and fractions in parentheses, "(−3)", "(3/2)".
QString basis(const Bruch &b);
// "²", "³", "⁴", "⁵": the exponent as a superscript; nothing for 1.
QString hoch(int n);
// One term k·xⁿ: as the first of a sum ("−4x²", "x", "1/2·x³", "−5") or after another ("− 4x²", "+ x", "+ 5").
QString glied(const Bruch &k, int n, bool erstes, const QString &variable = QStringLiteral("x"));
// A polynomial from its coefficients, the highest power first: "2x³ − 3x² + 5"; terms with coefficient 0 are left
// out unless alle is set ("2x³ − 3x² + 0x + 5"). The zero polynomial is "0".
QString polynom(const QList<Bruch> &koeffizienten, bool alle = false, const QString &variable = QStringLiteral("x"));
// The linear factor x − r: "x − 3", "x + 1/2", "x" for r = 0.
QString linearfaktor(const Bruch &r);

// The root sign over a number: "√25", "√(25/4)".
QString wurzelAus(const Bruch &z);
// The square root of a non-negative number, when it is rational.
std::optional<Bruch> rationaleWurzel(const Bruch &z);
// √z exactly, z ≥ 0: "3/2" when rational, else a partial root with its denominator made whole: "√5", "2√2", "√5/2",
// "2√3/3".
QString wurzel(const Bruch &z);

// The pupil's own numbers: one value per box, each as eingabeform reads it, at most `grenze` in size with a
// denominator up to `nennergrenze`; or the German sentence saying which box is wrong and how.
std::variant<QList<Bruch>, QString> leseZahlen(const QStringList &texte, const QStringList &namen, int grenze,
                                              int nennergrenze);

} // namespace demotext
