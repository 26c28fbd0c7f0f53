// SPDX-License-Identifier: GPL-3.0-or-later
// A worked solution, as a teacher writes it on the board: the answer in exactly the form the window wants it typed,
// and the steps that lead to it. Tasks make it from their own values; windows only show it, so that the steps and the
// check can never disagree.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct Loesungsweg {
    // One answer box and the text that belongs in it, in the window's order. The name is the one the pupil sees
    // beside the box ("m", "x₁", "f(x) = … x²"), so that the worked solution can say where each text goes.
    struct Eingabe {
        QString feld;
        QString text;
        friend bool operator==(const Eingabe &, const Eingabe &) = default;
    };

    // The whole answer in one line, as it reads in the window ("f(x) = x² − 4x + 3", "S( 1 ¦ -2 )").
    QString antwort;
    // What to type, box by box; empty where the answer is a click or a choice that `antwort` names.
    QList<Eingabe> eingaben;
    // The steps, each a sentence or an equation, in the order they are worked.
    QStringList schritte;
};
