// SPDX-License-Identifier: GPL-3.0-or-later
// The wanted form of a typed number. Each window judges answers by the exact text it wants; where a pupil typed the
// right value in another form ("0,5" for 1/2, "+3", "03", a leading blank, an unreduced fraction), the verdict stays,
// and a second line says that the value is right and shows the form to write.
#pragma once

#include "bruch.h"

#include <QString>

#include <optional>

namespace eingabeform {

// The text without the blanks around it, as a pupil types them. A line break, a tab or another space character pasted
// in stays: it is no part of a typed number, and would break the hint's line.
QString ohneLeerzeichen(const QString &text);

// The value of a number as a pupil may type it: blanks around it, a leading "+" or "-", leading zeros, a decimal
// comma or point ("0,5", ".5"), a fraction "a/b" (also unreduced or with a sign on either part), a mixed number
// "1_1/2", or "½". None for anything else, for a zero denominator and for values beyond what the tasks use.
std::optional<Bruch> lies(const QString &text);

// "Richtig gerechnet – schreibe 1/2 statt 0,5."
QString hinweistext(const QString &gewollt, const QString &getippt);

// The hint when `getippt` is not the text `gewollt` but has its value; none when the texts are equal, when either is
// not a number or when the values differ.
std::optional<QString> hinweis(const QString &getippt, const QString &gewollt);

} // namespace eingabeform
